# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The window: start-up (bench/startup/run.sh, with an empty Qt window as the
# floor and a probe that waits for a program's window) and the cost of
# showing huge results and typing after a huge answer.
if(TARGET calculator_screen)
  add_executable(empty_qt_window ${CMAKE_CURRENT_LIST_DIR}/startup/empty_window.cpp)
  target_link_libraries(empty_qt_window PRIVATE Qt6::Widgets)
  add_executable(qt_text_window ${CMAKE_CURRENT_LIST_DIR}/startup/empty_window.cpp)
  target_compile_definitions(qt_text_window PRIVATE FLOOR_WITH_TEXT)
  target_link_libraries(qt_text_window PRIVATE Qt6::Widgets)

  find_package(X11)
  if(X11_FOUND)
    add_executable(startup_probe ${CMAKE_CURRENT_LIST_DIR}/startup/startup_probe.cpp)
    target_link_libraries(startup_probe PRIVATE X11::X11)
  endif()

  add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
  target_link_libraries(window_bench PRIVATE my_app calculator_screen history_window parser benchmark::benchmark)
endif()
