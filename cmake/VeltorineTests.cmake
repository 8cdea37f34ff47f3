# veltorine_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [SERIAL])
# One GoogleTest executable per code folder, on the shared test main. SERIAL: its tests never
# run beside another test (they share a display's focus and pointer with nothing else).
set(VELTORINE_TEST_DEFINITIONS VELTORINE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")

function(veltorine_add_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ${VELTORINE_TEST_DEFINITIONS})
  veltorine_build_speed(${name} tests)
  set(props TIMEOUT 120)
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endfunction()

# veltorine_add_xdisplay_twin(<test executable> <gtest filter>)
# Registers the tests of an existing executable that match the filter a second time, named
# "xdisplay.<test>" and labelled xdisplay, so scripts/test runs them again on a real X display.
function(veltorine_add_xdisplay_twin name filter)
  gtest_discover_tests(${name}
    TEST_FILTER "${filter}"
    TEST_PREFIX "xdisplay."
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120 LABELS xdisplay)
endfunction()
