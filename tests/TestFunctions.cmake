# SPDX-FileCopyrightText: 2026-2027 The Ahorcado developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Writes the CTest entries of one Qt Test binary as the binary itself lists
# its functions and their data rows: one entry per function, and a function
# with data rows one entry per few rows. Run after each build of the binary,
# so a new function or row has its entry without anyone listing it.
#   BINARY, NAME, OUTPUT, ENVIRONMENT (its items between |), LABELS
cmake_policy(VERSION 3.21)
set(rows_per_entry 4)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ${BINARY} -datatags
    OUTPUT_VARIABLE listed
    RESULT_VARIABLE status)
# Lines read "<class> <function>" or "<class> <function> <row>"; a row's tag
# may hold spaces, and CMake's lists want no semicolons inside.
string(REPLACE ";" "\\;" listed "${listed}")
string(REPLACE "\n" ";" lines "${listed}")
set(functions "")
foreach(line IN LISTS lines)
    if(line MATCHES "^[^ ]+ ([A-Za-z_][A-Za-z0-9_]*)( (.+))?$")
        set(function ${CMAKE_MATCH_1})
        if(NOT function IN_LIST functions)
            list(APPEND functions ${function})
            set(rows_${function} "")
        endif()
        if(CMAKE_MATCH_3)
            list(APPEND rows_${function} "${function}:${CMAKE_MATCH_3}")
        endif()
    endif()
endforeach()
if(NOT status EQUAL 0 OR NOT functions)
    message(FATAL_ERROR "${NAME} did not list its test functions (exit ${status}):\n${listed}")
endif()

string(REPLACE "|" ";" environment "${ENVIRONMENT}")
set(entries "# Written by TestFunctions.cmake from ${NAME} -datatags.\n")
macro(add_entry entry arguments)
    string(APPEND entries "add_test([=[${entry}]=] [=[${BINARY}]=]")
    foreach(argument IN LISTS ${arguments})
        string(APPEND entries " [=[${argument}]=]")
    endforeach()
    string(APPEND entries ")\nset_tests_properties([=[${entry}]=] PROPERTIES ENVIRONMENT [=[${environment}]=] LABELS [=[${LABELS}]=])\n")
endmacro()
foreach(function IN LISTS functions)
    list(LENGTH rows_${function} count)
    if(count EQUAL 0)
        set(arguments ${function})
        add_entry(${NAME}.${function} arguments)
        continue()
    endif()
    set(part 1)
    set(arguments "")
    foreach(row IN LISTS rows_${function})
        list(APPEND arguments "${row}")
        list(LENGTH arguments taken)
        if(taken EQUAL rows_per_entry)
            add_entry(${NAME}.${function}.${part} arguments)
            math(EXPR part "${part} + 1")
            set(arguments "")
        endif()
    endforeach()
    if(arguments)
        add_entry(${NAME}.${function}.${part} arguments)
    endif()
endforeach()
file(WRITE ${OUTPUT} "${entries}")
