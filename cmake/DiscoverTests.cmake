# Registers the tests of a GoogleTest program with CTest, each with a time
# limit of TIMEOUT seconds, so that a test that hangs fails. The tests that
# the LONG filter (gtest syntax, "Suite.Test:Other.*") names carry the label
# `long` too: `ctest -LE long` leaves them out, the full run keeps them.
function(discover_tests target)
  cmake_parse_arguments(arg "" "TIMEOUT;LONG" "PROPERTIES" ${ARGN})
  if(NOT arg_TIMEOUT)
    message(FATAL_ERROR "discover_tests(${target}): a TIMEOUT is needed")
  endif()
  if(arg_LONG)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${arg_LONG}" TEST_LIST ${target}_short
                         PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "${arg_LONG}" TEST_LIST ${target}_long
                         PROPERTIES TIMEOUT ${arg_TIMEOUT} LABELS long ${arg_PROPERTIES})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${arg_TIMEOUT} ${arg_PROPERTIES})
  endif()
endfunction()
