# The runtime-files check run on a target that brings none of them along
# (the core library): it must fail and name a file of each kind.
#
#   cmake -DCHECK=<CheckRuntimeFiles.cmake> <its arguments but TARGET> -P TestCheckRuntimeFiles.cmake

cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND "${CMAKE_COMMAND}" -DNINJA=${NINJA} -DBUILD_DIR=${BUILD_DIR} -DSOURCES=${SOURCES}
            -DTARGET=arvelo_core -DMODULE=${MODULE} -P "${CHECK}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a target that brings nothing along:\n${output}")
endif()
get_filename_component(module "${MODULE}" NAME)
foreach(file Help/EN/index.html translations/de.json ${module})
    if(NOT output MATCHES "arvelo_core does not bring along ${file}\n")
        message(FATAL_ERROR "The check did not name ${file}:\n${output}")
    endif()
endforeach()
message("The check fails a target that brings nothing along, naming what it leaves out")
