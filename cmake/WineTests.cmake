# Tests of a Windows build that run under Wine in a prefix of their own: a
# copy of the run's one prefix (made once, by the fixture wine_template) that
# tests/win32/in_own_prefix.sh makes before the test and removes after it.
#
#   add_wine_test(NAME name [DISPLAY] TIMEOUT seconds [LABELS labels...]
#                 COMMAND words...)
#     DISPLAY: on an X display (Xvfb) of its own too, for a window program;
#     the test carries the labels wine, display with DISPLAY, and LABELS
#     (display for a test that starts its own X server).
#   add_wine_program_test(TARGET target [TIMEOUT seconds])
#     a GoogleTest program of this build that opens windows, run whole under
#     Wine with a prefix and a display of its own; the test is named after
#     the target. A new Windows window test program is registered with it.
function(add_wine_test)
  cmake_parse_arguments(arg "DISPLAY" "NAME;TIMEOUT" "COMMAND;LABELS" ${ARGN})
  if(NOT arg_NAME OR NOT arg_TIMEOUT OR NOT arg_COMMAND)
    message(FATAL_ERROR "add_wine_test: NAME, TIMEOUT and COMMAND are needed")
  endif()
  set(options "")
  set(labels wine ${arg_LABELS})
  if(arg_DISPLAY)
    set(options --display)
    list(APPEND labels display)
  endif()
  list(REMOVE_DUPLICATES labels)
  add_test(NAME ${arg_NAME}
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/win32/in_own_prefix.sh ${options}
                   ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}.prefix ${arg_COMMAND})
  set_tests_properties(${arg_NAME} PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS "${labels}"
                       FIXTURES_REQUIRED wine_template)
endfunction()

function(add_wine_program_test)
  cmake_parse_arguments(arg "" "TARGET;TIMEOUT" "" ${ARGN})
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 600)
  endif()
  add_wine_test(NAME ${arg_TARGET} DISPLAY TIMEOUT ${arg_TIMEOUT}
                COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${arg_TARGET}>)
endfunction()

# The fixture that makes the run's one prefix: once, before the first test
# that copies it (and not again while build/wine-template holds it).
function(add_wine_template_fixture)
  add_test(NAME wine_template COMMAND ${PROJECT_SOURCE_DIR}/scripts/windows.sh template)
  set_tests_properties(wine_template PROPERTIES TIMEOUT 300 LABELS wine FIXTURES_SETUP wine_template)
endfunction()
