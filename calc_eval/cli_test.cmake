# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs calc-eval as a shell would and checks what it prints and how it exits.
# Called with -DCALC_EVAL=<program> -DVERSION=<project version>
# -DWORK_DIR=<a folder of the test's own>.

file(MAKE_DIRECTORY "${WORK_DIR}")
set(input_file "${WORK_DIR}/calc_eval_input.txt")

# English messages, whatever the session's language; the other languages
# come at the end.
set(ENV{LC_ALL} C)
unset(ENV{LANGUAGE})

# The program loads no Qt library: it starts as fast as the engine allows.
execute_process(COMMAND ldd ${CALC_EVAL} OUTPUT_VARIABLE libraries RESULT_VARIABLE status)
if(NOT status STREQUAL "0" OR libraries MATCHES "libQt")
  message(SEND_ERROR "calc-eval's libraries (ldd ${status}): ${libraries}")
endif()

# check(LABEL ACTUAL EXPECTED)
function(check label actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${label}: expected [${expected}] got [${actual}]")
  endif()
endfunction()

# run(LABEL STATUS <exit status> [OUT <standard output>]
#     [ERR <regex standard error must match; none: it must be empty>]
#     [INPUT <standard input>] [TO <file standing for standard output>]
#     ARGS <arguments>...)
function(run label)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "STATUS;OUT;ERR;INPUT;TO" "ARGS")
  set(redirect)
  if(DEFINED arg_INPUT)
    file(WRITE "${input_file}" "${arg_INPUT}")
    list(APPEND redirect INPUT_FILE "${input_file}")
  endif()
  if(DEFINED arg_TO)
    list(APPEND redirect OUTPUT_FILE "${arg_TO}")
  endif()
  execute_process(COMMAND ${CALC_EVAL} ${arg_ARGS} ${redirect}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  check("${label}: exit status" "${status}" "${arg_STATUS}")
  if(DEFINED arg_OUT)
    check("${label}: output" "${out}" "${arg_OUT}")
  endif()
  if(DEFINED arg_ERR)
    if(NOT err MATCHES "${arg_ERR}")
      message(SEND_ERROR "${label}: standard error [${err}] !~ ${arg_ERR}")
    endif()
  elseif(NOT err STREQUAL "")
    message(SEND_ERROR "${label}: unexpected standard error [${err}]")
  endif()
endfunction()

# Results, one a line, and the exit status they give.
execute_process(COMMAND ${CALC_EVAL} "2+3*4" "" "1/0" "3*-5" "007"
  OUTPUT_VARIABLE out RESULT_VARIABLE status)
check("mixed results" "${out}" "14\n\nMath Error\nSyntax Error\n007\n")
check("mixed results: exit status" "${status}" "1")
execute_process(COMMAND ${CALC_EVAL} "" OUTPUT_VARIABLE out RESULT_VARIABLE status)
check("empty expression" "${out}" "\n")
check("empty expression: exit status" "${status}" "0")
run("numbers only" STATUS 0 OUT "1024\n2.\n-2\n" ARGS "pow(2;10)" "2." "root(-8;3)")
run("a syntax error alone" STATUS 1 OUT "Syntax Error\n" ARGS "2--1")
run("a math error alone" STATUS 1 OUT "Math Error\n" ARGS "root(-4;)")
run("failure after numbers" STATUS 1 OUT "1\n2\nMath Error\n" ARGS 1 2 "1/0")

# Blanks are dropped wherever they stand; the results are not touched.
run("blanks" STATUS 0 OUT "3\n6\n4\n8\n120\n"
  ARGS " 1 + 2 " "\t2\t*\t3" "4\r" "pow( 2 ; 3 )" "5 !")
run("only blanks" STATUS 0 OUT "\n" ARGS " \t ")

# Unicode's spaces too, read as UTF-8, as the window's paste drops them: a
# no-break space, an ideographic space and a line separator.
set(no_break_space " ")
set(ideographic_space "　")
set(line_separator " ")
set(narrow_no_break_space " ")
run("Unicode blanks" STATUS 0 OUT "3\n6\n4\n"
  ARGS "1${no_break_space}+${no_break_space}2"
       "2${ideographic_space}*${ideographic_space}3"
       "${line_separator}4${line_separator}")
run("Unicode blanks on standard input" STATUS 0 OUT "3\n"
  INPUT "${no_break_space}1${ideographic_space}+ 2\r\n")

# The signs documents write for the operators, as the window's paste reads
# them: the multiplication sign and the middle dot multiply, the division
# sign and the ratio divide, the minus sign subtracts; a no-break space and
# a narrow no-break space inside a number are blanks. A comma is no decimal
# point.
run("signs of documents" STATUS 0 OUT "3200\n2\n42\n3\n-3\n1234568\n"
  ARGS "80×40" "80÷40" "7·6" "9∶3" "5−8" "1${narrow_no_break_space}234${no_break_space}567+1")
run("signs of documents on standard input" STATUS 0 OUT "-10\n"
  INPUT "−5×2\r\n")
run("look-alikes of signs" STATUS 1 OUT "Syntax Error\nSyntax Error\n"
  ARGS "2⋅3" "5–2")
run("a comma in a number" STATUS 1 OUT "Syntax Error\n" ARGS "1,234")

# Standard input: one expression a line, CRLF or LF, last line unended.
run("standard input" STATUS 0 OUT "3\n\n1024\n0.333333333333333\n2\n"
  INPUT "1 + 2\r\n\r\npow(2;10)\r\n1/3\nroot(4;)")
run("standard input with a failure" STATUS 1 OUT "1\nSyntax Error\n5\n"
  INPUT "1\n3*-5\n5\n")
run("empty standard input" STATUS 0 OUT "" INPUT "")

# Options.
set(licence_lines [=[
Copyright (C) 2026 The Quorvel Calculator developers
License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
]=])
set(version_text "calc-eval (Quorvel Calculator) ${VERSION}\n${licence_lines}")
run("--version" STATUS 0 OUT "${version_text}" ARGS --version)
run("--help" STATUS 0 ARGS --help)
execute_process(COMMAND ${CALC_EVAL} --help OUTPUT_VARIABLE help)
foreach(part "^Usage: calc-eval \\[OPTION\\]\\.\\.\\. \\[--\\] \\[EXPRESSION\\]"
    "\n +--help " "\n +--version " "\nExit status:\n 0 " "\n 1 " "\n 2 ")
  if(NOT help MATCHES "${part}")
    message(SEND_ERROR "--help: no match for ${part} in [${help}]")
  endif()
endforeach()
run("the first of two options wins" STATUS 0 OUT "${version_text}"
  ARGS --version --help)
# A usage error is one message and the hint, both our own (getopt's are off).
set(try_help "\nTry '[^']*calc-eval --help' for more information\\.\n$")
run("an unknown long option" STATUS 2 OUT ""
  ERR "^[^\n]*calc-eval: unrecognized option '--bogus'${try_help}"
  ARGS --bogus 1+1)
run("an unknown long option with a value" STATUS 2 OUT ""
  ERR "^[^\n]*calc-eval: unrecognized option '--bogus=3'${try_help}"
  ARGS --bogus=3)
run("an unknown short option" STATUS 2 OUT ""
  ERR "^[^\n]*calc-eval: invalid option -- 'x'${try_help}" ARGS -x)
run("an expression that looks like an option" STATUS 2 OUT ""
  ERR "^[^\n]*calc-eval: invalid option -- '5'${try_help}" ARGS "-5")
run("an option that takes no argument" STATUS 2 OUT ""
  ERR "^[^\n]*calc-eval: option '--help' doesn't allow an argument${try_help}"
  ARGS --help=all)
run("an abbreviated option" STATUS 0 OUT "${version_text}" ARGS --vers)
run("after --" STATUS 0 OUT "-5\n2\n" ARGS -- "-5" "-1+3")
run("after --, options are expressions" STATUS 1 OUT "Syntax Error\n"
  ARGS -- --help)
run("-- alone reads standard input" STATUS 0 OUT "4\n" INPUT "2*2\n" ARGS --)

# Lost output is an error, not a silent success.
if(EXISTS /dev/full)
  run("results to a full disk" STATUS 2 ERR "write error" TO /dev/full ARGS 1+1)
  run("--version to a full disk" STATUS 2 ERR "write error" TO /dev/full
    ARGS --version)
endif()

# Ctrl+C: SIGINT in the middle of a long evaluation ends the program with
# status 130. The evaluation (300 factorials of about a million digits each)
# lasts far longer than the second before the signal on any machine; only the
# status is checked, not how fast it comes. env gives SIGINT its default
# action, which a shell running this test in the background would have set
# to ignore.
set(factorials "200000!%7")
foreach(k RANGE 200001 200299)
  string(APPEND factorials "+${k}!%7")
endforeach()
execute_process(
  COMMAND env --default-signal=INT
          timeout --preserve-status --kill-after=60 --signal=INT 1
          ${CALC_EVAL} 1+1 "${factorials}"
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
check("Ctrl+C: exit status" "${status}" "130")
check("Ctrl+C: results before it are printed" "${out}" "2\n")
check("Ctrl+C: standard error" "${err}" "")

# The user's language, as the C library reads it: LANGUAGE first (a list,
# ignored in the C locale), then LC_ALL, LC_MESSAGES and LANG. The locales
# are compiled for the test into a folder of its own (LOCPATH), so that
# nothing installed is needed. Results, failure texts and exit statuses are
# the same in every language; the help, the version's first line and the
# messages follow it, the licence lines stay English.
# (No ';' in the arguments: CMake would split them.)
file(MAKE_DIRECTORY "${WORK_DIR}/locales")
foreach(locale sk_SK en_US)
  if(EXISTS "${WORK_DIR}/locales/${locale}.UTF-8/LC_CTYPE")
    continue()  # compiled by an earlier run
  endif()
  execute_process(COMMAND localedef -i ${locale} -f UTF-8
                          "${WORK_DIR}/locales/${locale}.UTF-8"
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "localedef ${locale}.UTF-8 failed (${status}): ${out}${err}")
  endif()
endforeach()
set(ENV{LOCPATH} "${WORK_DIR}/locales")
set(results_args "2+3*4" "1/3" "25!" "0.5*3" "2/3*3" "7.5%2" "1/0" "3*-5" " 1 , 5")
set(results_input "2+3*4\r\n1/3\n1.5+1.5\npow(2;-2)\nroot(2;)\n")
execute_process(COMMAND ${CALC_EVAL} ${results_args}
  OUTPUT_VARIABLE english_results RESULT_VARIABLE english_status)
file(WRITE "${input_file}" "${results_input}")
execute_process(COMMAND ${CALC_EVAL} INPUT_FILE "${input_file}"
  OUTPUT_VARIABLE english_input_results)
check("English results" "${english_status}" "1")
unset(ENV{LC_ALL})
set(slovak_help "^Použitie: calc-eval \\[VOĽBA\\]\\.\\.\\. \\[--\\] \\[VÝRAZ\\]\\.\\.\\.\n.*\n +--help .*\nNávratový kód:\n 0 .*„Syntax Error“.*Úplná dokumentácia: man calc-eval\n$")
set(english_help "^Usage: calc-eval \\[OPTION\\]")
foreach(setting
    "LANG=sk_SK.UTF-8|slovak" "LANG=en_US.UTF-8|english" "LANG=C|english"
    "LANG=sk_SK.UTF-8;LANGUAGE=en|english"
    "LANG=en_US.UTF-8;LC_MESSAGES=sk_SK.UTF-8|slovak"
    "LANG=en_US.UTF-8;LC_ALL=sk_SK.UTF-8|slovak"
    "LANG=en_US.UTF-8;LANGUAGE=de:sk|slovak" "LANG=C;LANGUAGE=sk|english"
    "LANG=sk_SK.UTF-8;LC_ALL=C|english")
  string(REPLACE "|" ";" setting "${setting}")
  list(POP_BACK setting language)
  unset(ENV{LANGUAGE})
  unset(ENV{LC_ALL})
  unset(ENV{LC_MESSAGES})
  foreach(variable ${setting})
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${variable}")
    set(ENV{${CMAKE_MATCH_1}} "${CMAKE_MATCH_2}")
  endforeach()
  run("results under ${setting}" STATUS 1 OUT "${english_results}" ARGS ${results_args})
  run("standard input under ${setting}" STATUS 0 OUT "${english_input_results}"
    INPUT "${results_input}")
  execute_process(COMMAND ${CALC_EVAL} --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
  check("--help under ${setting}: exit status" "${status}" "0")
  if(NOT help MATCHES "${${language}_help}")
    message(SEND_ERROR "--help under ${setting} is not ${language}: [${help}]")
  endif()
  run("--version under ${setting}" STATUS 0 OUT "${version_text}" ARGS --version)
  if(language STREQUAL "slovak")
    # One language from the first word to the last.
    set(slovak_try_help "\nViac informácií vypíše „[^“]*calc-eval --help“\\.\n$")
    run("an unknown option under ${setting}" STATUS 2 OUT ""
      ERR "^[^\n]*calc-eval: neznáma voľba „--bogus“${slovak_try_help}" ARGS --bogus)
    run("an unknown short option under ${setting}" STATUS 2 OUT ""
      ERR "^[^\n]*calc-eval: neplatná voľba -- „x“${slovak_try_help}" ARGS -x)
    run("an option that takes no argument under ${setting}" STATUS 2 OUT ""
      ERR "^[^\n]*calc-eval: voľba „--version“ nepripúšťa argument${slovak_try_help}"
      ARGS --version=1)
    if(EXISTS /dev/full)
      run("a full disk under ${setting}" STATUS 2 ERR "^calc-eval: chyba zápisu\n$"
        TO /dev/full ARGS 1+1)
    endif()
  else()
    run("an unknown option under ${setting}" STATUS 2 OUT ""
      ERR "^[^\n]*calc-eval: unrecognized option '--bogus'${try_help}" ARGS --bogus)
  endif()
endforeach()
