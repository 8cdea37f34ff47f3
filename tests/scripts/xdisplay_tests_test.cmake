# The X-display runner on a PATH without xvfb-run must fail and say why, never pass by
# running nothing.
# cmake -DSCRIPT=<scripts/xdisplay_tests> -DBUILD=<build folder> -DWORK=<scratch folder> -P xdisplay_tests_test.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/bin")
# Only ctest on the PATH: xvfb-run is out of reach.
file(CREATE_LINK "${CMAKE_CTEST_COMMAND}" "${WORK}/bin/ctest" SYMBOLIC)
execute_process(COMMAND ${CMAKE_COMMAND} -E env PATH=${WORK}/bin /bin/bash "${SCRIPT}" "${BUILD}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the runner passed without xvfb-run:\n${out}${err}")
endif()
if(NOT err MATCHES "xvfb-run is missing")
  message(FATAL_ERROR "the runner failed without naming xvfb-run:\n${out}${err}")
endif()
