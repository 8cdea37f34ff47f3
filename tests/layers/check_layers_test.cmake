# Runs the layering check over a small tree of violations and compares what it
# reports with the expected list: every violation found, nothing allowed flagged.
# cmake -DCHECK=<scripts/check_layers> -DTREE=<tree> -DEXPECTED=<file> -P check_layers_test.cmake
execute_process(COMMAND "${CHECK}" "${TREE}" RESULT_VARIABLE status ERROR_VARIABLE reported OUTPUT_QUIET)
file(READ "${EXPECTED}" expected)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree full of violations")
endif()
if(NOT reported STREQUAL expected)
  message(FATAL_ERROR "the check reported:\n${reported}\ninstead of:\n${expected}")
endif()
