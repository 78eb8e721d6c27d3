# The layer check run on a small tree (tests/fixtures/layers) that breaks
# the order in each way it can, beside includes that keep to it: the check
# must fail and name exactly the offences, nothing that is allowed.
#
#   cmake -DCHECK=<CheckLayers.cmake> -DFIXTURE=<fixture tree> -P TestCheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${CMAKE_COMMAND}" -DROOT=${FIXTURE} -P "${CHECK}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with upward includes:\n${output}")
endif()

set(expected
    "model/Field.cpp: includes \"app/Globals.h\" of app, a layer above model"
    "windows/base/Base.h: includes \"windows/dialogs/Dialog.h\" of windows/dialogs, a layer above windows/base"
    "windows/base/Base.h: includes \"../main/Main.h\", which names no layer from the top of the tree"
    "windows/dialogs/Dialog.cpp: includes \"windows/main/Main.h\" of windows/main, a layer above windows/dialogs"
    "windows/stray/Stray.h: lies in a folder of no layer")

string(REGEX MATCHALL "[^\n]*: (includes|lies in)[^\n]*" found "${output}")
if(NOT found STREQUAL expected)
    list(JOIN expected "\n" expectedText)
    list(JOIN found "\n" foundText)
    message(FATAL_ERROR "The check named\n${foundText}\ninstead of\n${expectedText}")
endif()
list(LENGTH expected count)
if(NOT output MATCHES "${count} offence\\(s\\) against the layer order")
    message(FATAL_ERROR "The check did not sum up its offences:\n${output}")
endif()
message("The check fails the fixture on exactly its ${count} offences")
