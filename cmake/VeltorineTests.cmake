# veltorine_add_test(<name> SOURCES ... LIBS ... [LABELS ...] [SERIAL])
# One GoogleTest executable per code folder, on the shared test main. SERIAL: its tests never
# run beside another test (they share a display's focus and pointer with nothing else).
set(VELTORINE_TEST_DEFINITIONS VELTORINE_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")

# Every test runs on fonts the suite chooses, not the machine's, and at the scale the pictures
# and geometries were drawn at, whatever the desktop that starts it has set. The wide set gives
# the checks of whole texts a desktop whose sans font runs wider.
set(VELTORINE_TEST_FONTS "${CMAKE_SOURCE_DIR}/tests/fonts/suite.conf")
set(VELTORINE_TEST_WIDE_FONTS "${CMAKE_SOURCE_DIR}/tests/fonts/noto.conf")
set(VELTORINE_DESKTOP_SCALE
  QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING)

# The ENVIRONMENT_MODIFICATION list of a test on the given fontconfig file.
# A test's time limit; the sanitizers make every program several times slower.
if(VELTORINE_SANITIZE)
  set(VELTORINE_TEST_TIMEOUT 600)
else()
  set(VELTORINE_TEST_TIMEOUT 120)
endif()

function(veltorine_test_environment_of out fonts)
  set(mods "FONTCONFIG_FILE=set:${fonts}")
  foreach(variable IN LISTS VELTORINE_DESKTOP_SCALE)
    list(APPEND mods "${variable}=unset:")
  endforeach()
  set(${out} "${mods}" PARENT_SCOPE)
endfunction()

# veltorine_test_environment(<test> ...): the suite's environment for tests made by add_test.
function(veltorine_test_environment)
  veltorine_test_environment_of(mods "${VELTORINE_TEST_FONTS}")
  set_tests_properties(${ARGN} PROPERTIES ENVIRONMENT_MODIFICATION "${mods}")
endfunction()

# gtest_discover_tests with the environment on the given fonts. Discovery hands its PROPERTIES
# on as one flat list, which splits a list value, so the environment comes from a file ctest
# reads after the discovered tests, naming them by the discovery's list.
function(veltorine_discover_tests name list fonts)
  gtest_discover_tests(${name} TEST_LIST ${list} DISCOVERY_TIMEOUT 60 ${ARGN})
  veltorine_test_environment_of(mods "${fonts}")
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${list}_environment.cmake")
  file(WRITE "${file}"
    "if(${list})\n"
    "  set_tests_properties(\${${list}} PROPERTIES ENVIRONMENT_MODIFICATION [==[${mods}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

function(veltorine_add_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE test_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE ${VELTORINE_TEST_DEFINITIONS})
  veltorine_build_speed(${name} tests)
  set(props TIMEOUT ${VELTORINE_TEST_TIMEOUT})
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  if(ARG_SERIAL)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  veltorine_discover_tests(${name} ${name}_TESTS "${VELTORINE_TEST_FONTS}"
    PROPERTIES ${props})
endfunction()

# veltorine_add_xdisplay_twin(<test executable> <gtest filter>)
# Registers the tests of an existing executable that match the filter a second time, named
# "xdisplay.<test>" and labelled xdisplay, so scripts/test runs them again on a real X display.
# They run alone: the display's focus and pointer are shared with nothing else.
function(veltorine_add_xdisplay_twin name filter)
  veltorine_discover_tests(${name} xdisplay_${name}_TESTS "${VELTORINE_TEST_FONTS}"
    TEST_FILTER "${filter}"
    TEST_PREFIX "xdisplay."
    PROPERTIES TIMEOUT ${VELTORINE_TEST_TIMEOUT} LABELS xdisplay RUN_SERIAL TRUE)
endfunction()

# veltorine_add_wide_fonts_twin(<test executable> <gtest filter>)
# Registers the tests of an existing executable that match the filter a second time, named
# "widefonts.<test executable>.<test>", on the wide font set.
function(veltorine_add_wide_fonts_twin name filter)
  veltorine_discover_tests(${name} widefonts_${name}_TESTS "${VELTORINE_TEST_WIDE_FONTS}"
    TEST_FILTER "${filter}"
    TEST_PREFIX "widefonts.${name}."
    PROPERTIES TIMEOUT ${VELTORINE_TEST_TIMEOUT} LABELS widefonts)
endfunction()
