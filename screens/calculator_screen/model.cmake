# entry model target: calculator_screen_state
# The screen's whole mutable model (segments, display text, result, answer,
# entry modes) with its button and key handlers. Qt Core only: it runs in
# tests without a window.
add_library(calculator_screen_state STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/calculator_screen_state.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/display_update.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/power_root_entry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/symbol_deletion.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/keyboard_input.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/segment_layout.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/to_superscript.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/calculator_input_formatter.cpp
)
target_include_directories(calculator_screen_state
  PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(calculator_screen_state PUBLIC Qt6::Core parser)
set_target_properties(calculator_screen_state PROPERTIES AUTOMOC OFF)

add_executable(calculator_screen_state_tests
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/entry_test_support.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/to_superscript_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/input_formatter_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/symbol_entry_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/display_update_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/power_root_entry_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/symbol_deletion_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/keyboard_input_test.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tests/random_sequence_test.cpp
)
target_link_libraries(calculator_screen_state_tests
  PRIVATE calculator_screen_state GTest::gtest_main)
set_target_properties(calculator_screen_state_tests PROPERTIES AUTOMOC OFF)
gtest_discover_tests(calculator_screen_state_tests TEST_PREFIX "entry_model.")
