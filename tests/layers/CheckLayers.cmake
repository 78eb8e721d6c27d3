# Fails when a source file includes a file of a higher layer. The layers,
# lowest first (docs/architecture.md):
#   platform -> model -> app -> windows/base
#   -> windows/dialogs and windows/material_editor -> windows/main
# A file may include files of its own layer or lower ones. app/main.cpp,
# which puts the program together, may include anything; tests/ and bench/
# are not looked at. Every quoted include names its file from the top of
# the tree ("model/theHinge.h"), so a quoted include outside the layers is
# refused too: it could hide an upward one.
#
#   cmake -DROOT=<top of the tree> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT OR NOT IS_DIRECTORY "${ROOT}")
    message(FATAL_ERROR "CheckLayers: pass -DROOT=<top of the source tree>")
endif()

# Folder and rank; equal ranks are one layer.
set(_layers
    "platform/=0"
    "model/=1"
    "app/=2"
    "windows/base/=3"
    "windows/dialogs/=4"
    "windows/material_editor/=4"
    "windows/main/=5")
set(_exempt "app/main.cpp")

# The rank of a path from the top of the tree in out_rank, -1 outside the
# layers; its folder in out_layer.
function(layer_of path out_rank out_layer)
    foreach(entry IN LISTS _layers)
        string(REPLACE "=" ";" pair "${entry}")
        list(GET pair 0 folder)
        list(GET pair 1 rank)
        string(FIND "${path}" "${folder}" at)
        if(at EQUAL 0)
            string(REGEX REPLACE "/$" "" folder "${folder}")
            set(${out_rank} ${rank} PARENT_SCOPE)
            set(${out_layer} "${folder}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${out_rank} -1 PARENT_SCOPE)
    set(${out_layer} "" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE _sources RELATIVE "${ROOT}" LIST_DIRECTORIES false
     "${ROOT}/platform/*.h" "${ROOT}/platform/*.cpp"
     "${ROOT}/model/*.h" "${ROOT}/model/*.cpp"
     "${ROOT}/app/*.h" "${ROOT}/app/*.cpp"
     "${ROOT}/windows/*.h" "${ROOT}/windows/*.cpp")
list(SORT _sources)

set(_offences 0)
foreach(source IN LISTS _sources)
    if(source IN_LIST _exempt)
        continue()
    endif()
    layer_of("${source}" rank layer)
    if(rank LESS 0)
        message("${source}: lies in a folder of no layer")
        math(EXPR _offences "${_offences} + 1")
        continue()
    endif()
    # Only the include lines are read: a whole file read as a CMake list
    # would be cut at its semicolons and joined at its brackets.
    file(STRINGS "${ROOT}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
            continue()
        endif()
        set(included "${CMAKE_MATCH_1}")
        layer_of("${included}" includedRank includedLayer)
        if(includedRank LESS 0 OR included MATCHES "(^|/)\\.\\.(/|$)")
            message("${source}: includes \"${included}\", which names no layer from the top of the tree")
            math(EXPR _offences "${_offences} + 1")
        elseif(includedRank GREATER rank)
            message("${source}: includes \"${included}\" of ${includedLayer}, a layer above ${layer}")
            math(EXPR _offences "${_offences} + 1")
        endif()
    endforeach()
endforeach()

list(LENGTH _sources _count)
if(_offences GREATER 0)
    message(FATAL_ERROR "${_offences} offence(s) against the layer order")
endif()
message("${_count} source files keep to the layer order")
