# Qt Test programs that drive the real widgets (offscreen).
set(_widget_test_dir ${CMAKE_CURRENT_SOURCE_DIR}/widget_tests)

add_library(calculator_test_window STATIC
  ${_widget_test_dir}/test_window.h ${_widget_test_dir}/test_window.cpp)
target_link_libraries(calculator_test_window PUBLIC my_app Qt6::Test)
target_include_directories(calculator_test_window PUBLIC ${_widget_test_dir})

foreach(_test IN ITEMS
    calculator_button_test display_widgets_test layout_test entry_test
    help_dialog_test accessibility_test huge_values_test)
  add_executable(${_test} ${_widget_test_dir}/${_test}.cpp)
  target_link_libraries(${_test} PRIVATE calculator_test_window calculator_screen Qt6::Test)
  target_compile_definitions(${_test} PRIVATE
    WIDGET_TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  set_target_properties(${_test} PROPERTIES AUTOMOC ON)
  add_test(NAME widget.${_test} COMMAND ${_test})
  set_tests_properties(widget.${_test} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS widget
    TIMEOUT 300)
endforeach()
