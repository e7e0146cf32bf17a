# Runs calc-eval with arguments and with standard input and checks its output.
function(expect_output label actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${label}: expected [${expected}] got [${actual}]")
  endif()
endfunction()

execute_process(COMMAND ${CALC_EVAL} "2+3*4" "" "1/0" "3*-5" "007"
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
expect_output("exit status with arguments" "${rc}" "0")
expect_output("arguments" "${out}" "14\n\nMath Error\nSyntax Error\n007\n")

set(input "${CMAKE_CURRENT_BINARY_DIR}/calc_eval_input.txt")
file(WRITE "${input}" "pow(2;10)\n\nroot(9;)+1\n1/3\n")
execute_process(COMMAND ${CALC_EVAL} INPUT_FILE "${input}"
  OUTPUT_VARIABLE out RESULT_VARIABLE rc)
expect_output("exit status with standard input" "${rc}" "0")
expect_output("standard input" "${out}" "1024\n\n4\n0.333333333333333\n")
