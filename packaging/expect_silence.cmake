# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake [-DDISCARD_STDOUT=ON] [-DFORBID=REGEX] -P expect_silence.cmake
#       COMMAND [ARG]...
# Runs a checker and fails unless it exits 0 and says nothing: no remark on
# standard error, nor on standard output unless that carries the product
# (DISCARD_STDOUT). With FORBID, the product must not match REGEX either
# (the text "<newline>" in it stands for a line end): a rendered page's
# hyphenated line end, say.
set(command)
set(after_script -1)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
  if(after_script EQUAL 1)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "-P")
    set(after_script 0)
  elseif(after_script EQUAL 0)
    set(after_script 1)
  endif()
endforeach()
execute_process(COMMAND ${command}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(DEFINED FORBID)
  string(REPLACE "<newline>" "\n" forbid "${FORBID}")
  if(out MATCHES "${forbid}")
    message(FATAL_ERROR "${command}\nwrites [${CMAKE_MATCH_0}], "
                        "which matches [${FORBID}]:\n${out}")
  endif()
endif()
if(DISCARD_STDOUT)
  set(out "")
endif()
if(NOT status STREQUAL "0" OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${command}\nexit status ${status}\n${out}${err}")
endif()
