# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a tracked C++ file does not match .clang-format, and names it.
# Run: cmake -DGIT=... -DCLANG_FORMAT=... -DSOURCE_DIR=... -P format_test.cmake
execute_process(
  COMMAND ${GIT} -C ${SOURCE_DIR} ls-files -- *.cpp *.h
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "git ls-files failed in ${SOURCE_DIR}")
endif()
string(REPLACE "\n" ";" files "${listing}")
list(FILTER files EXCLUDE REGEX "^$")
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no tracked C++ files found in ${SOURCE_DIR}")
endif()
execute_process(
  COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR}
  RESULT_VARIABLE status ERROR_VARIABLE remarks)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Not in the project's format (run clang-format -i on "
                      "these files):\n${remarks}")
endif()
message(STATUS "${count} C++ files in the project's format")
