# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs calculator --help and --version with no display to open a window on:
# both must answer and exit 0 without starting the toolkit.
# Called with -DCALCULATOR=<program> -DVERSION=<project version>.

# run(LABEL EXPECTED_REGEX [LANGUAGE=... LANG=...] ARGUMENT...): the
# language variables are set for the run alone.
function(run label expected_regex)
  set(language --unset=LC_ALL --unset=LANGUAGE LANG=C)
  while(ARGN MATCHES "^(LANG|LANGUAGE|LC_ALL)=[^;]*")
    list(POP_FRONT ARGN variable)
    list(APPEND language ${variable})
  endwhile()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=LC_MESSAGES QT_QPA_PLATFORM=xcb ${language} ${CALCULATOR} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT err STREQUAL "")
    message(SEND_ERROR "${label}: exit status ${status}, standard error [${err}]")
  endif()
  if(NOT out MATCHES "${expected_regex}")
    message(SEND_ERROR "${label}: [${out}] !~ ${expected_regex}")
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
# The GNU coding standards' --version: name and version, then the licence.
set(version_text "^calculator \\(Quorvel Calculator\\) ${version}
Copyright \\(C\\) 2026 The Quorvel Calculator developers
License GPLv3\\+: GNU GPL version 3 or later <https://gnu\\.org/licenses/gpl\\.html>\\.
This is free software: you are free to change and redistribute it\\.
There is NO WARRANTY, to the extent permitted by law\\.
$")
run("--version" "${version_text}" --version)
run("--version in Slovak" "${version_text}" LANG=sk_SK.UTF-8 --version)
run("--help" "^Usage: calculator \\[--help \\| --version\\].*\n +--help .*\n +--version .*man calculator\n$" --help)
run("--help among Qt's options" "^Usage: calculator " -style fusion --help)

# The help follows the user's language: LC_ALL, LANG, and LANGUAGE before
# them.
set(slovak_help "^Použitie: calculator \\[--help \\| --version\\] \\[VOĽBA-QT\\]\\.\\.\\.\nOtvorí okno Kalkulačky Quorvel.*\n +--help +zobrazí .*\n +--version +vypíše .*man calculator\n$")
run("--help in Slovak" "${slovak_help}" LANG=sk_SK.UTF-8 --help)
run("--help with LC_ALL Slovak" "${slovak_help}" LC_ALL=sk_SK.UTF-8 LANG=C --help)
run("--help in English under LANG=en_US.UTF-8" "^Usage: calculator " LANG=en_US.UTF-8 --help)
run("--help with LANGUAGE=en in a Slovak session" "^Usage: calculator "
  LANG=sk_SK.UTF-8 LANGUAGE=en --help)
