# Runs calculator --help and --version with no display to open a window on:
# both must answer and exit 0 without starting the toolkit.
# Called with -DCALCULATOR=<program> -DVERSION=<project version>.

function(run label expected_regex)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            QT_QPA_PLATFORM=xcb ${CALCULATOR} ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0" OR NOT err STREQUAL "")
    message(SEND_ERROR "${label}: exit status ${status}, standard error [${err}]")
  endif()
  if(NOT out MATCHES "${expected_regex}")
    message(SEND_ERROR "${label}: [${out}] !~ ${expected_regex}")
  endif()
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
run("--version" "^calculator \\(Quorvel Calculator\\) ${version}\n$" --version)
run("--help" "^Usage: calculator \\[--help \\| --version\\].*\n +--help .*\n +--version .*man calculator\n$" --help)
run("--help among Qt's options" "^Usage: calculator " -style fusion --help)
