# Fails when building a target does not bring along what the program reads
# beside its executable at run time: every file of the Help and translations
# folders of the sources, copied into the build folder, and the network
# module. It asks Ninja for the target's build graph and builds, deletes or
# touches nothing, so it may run beside tests that read those files.
#
#   cmake -DNINJA=<ninja> -DBUILD_DIR=<build folder> -DSOURCES=<resources folder>
#         -DTARGET=<target> -DMODULE=<network module file> -P CheckRuntimeFiles.cmake

cmake_minimum_required(VERSION 3.25)

foreach(var NINJA BUILD_DIR SOURCES TARGET MODULE)
    if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
        message(FATAL_ERROR "CheckRuntimeFiles: pass -D${var}=...")
    endif()
endforeach()

execute_process(
    COMMAND "${NINJA}" -C "${BUILD_DIR}" -t graph "${TARGET}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE graph
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Ninja gave no build graph of ${TARGET}:\n${errors}")
endif()

# The files the program reads, from the top of the build folder.
set(wanted)
foreach(folder Help translations)
    file(GLOB_RECURSE files RELATIVE "${SOURCES}" "${SOURCES}/${folder}/*")
    if(NOT files)
        message(FATAL_ERROR "No files in ${SOURCES}/${folder}")
    endif()
    list(APPEND wanted ${files})
endforeach()
file(RELATIVE_PATH module "${BUILD_DIR}" "${MODULE}")
list(APPEND wanted "${module}")
list(SORT wanted)

# Ninja names a node of the graph from the top of the build folder or by
# its full path.
set(missing 0)
foreach(file ${wanted})
    string(FIND "${graph}" "[label=\"${file}\"]" relative)
    string(FIND "${graph}" "[label=\"${BUILD_DIR}/${file}\"]" absolute)
    if(relative EQUAL -1 AND absolute EQUAL -1)
        message("${TARGET} does not bring along ${file}")
        math(EXPR missing "${missing} + 1")
    endif()
endforeach()

list(LENGTH wanted count)
if(missing GREATER 0)
    message(FATAL_ERROR "Building ${TARGET} leaves ${missing} of the ${count} files it reads at run time out of the build folder")
endif()
message("Building ${TARGET} brings along all ${count} files it reads at run time")
