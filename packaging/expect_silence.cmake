# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake [-DDISCARD_STDOUT=ON] -P expect_silence.cmake COMMAND [ARG]...
# Runs a checker and fails unless it exits 0 and says nothing: no remark on
# standard error, nor on standard output unless that carries the product
# (DISCARD_STDOUT).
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
if(DISCARD_STDOUT)
  set(out "")
endif()
if(NOT status STREQUAL "0" OR NOT out STREQUAL "" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${command}\nexit status ${status}\n${out}${err}")
endif()
