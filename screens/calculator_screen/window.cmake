# widget target: calculator_screen
# The calculator screen's widgets over the entry model: the display panel,
# the display field, the result line, the button grid and the help dialog.
# The button images are compiled in (assets/images.qrc).
add_library(calculator_screen STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/calculator_screen.h
  ${CMAKE_CURRENT_SOURCE_DIR}/calculator_screen.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/button_table.h
  ${CMAKE_CURRENT_SOURCE_DIR}/button_table.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_style.h
  ${CMAKE_CURRENT_SOURCE_DIR}/screen_style.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/char_advances.h
  ${CMAKE_CURRENT_SOURCE_DIR}/char_advances.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/text_ruler.h
  ${CMAKE_CURRENT_SOURCE_DIR}/text_ruler.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/display_field.h
  ${CMAKE_CURRENT_SOURCE_DIR}/display_field.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/result_view.h
  ${CMAKE_CURRENT_SOURCE_DIR}/result_view.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/display_panel.h
  ${CMAKE_CURRENT_SOURCE_DIR}/display_panel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/help_dialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/help_dialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/modal_barrier.h
  ${CMAKE_CURRENT_SOURCE_DIR}/modal_barrier.cpp
  ${PROJECT_SOURCE_DIR}/assets/images.qrc
)
target_include_directories(calculator_screen PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(calculator_screen
  PUBLIC Qt6::Widgets Qt6::Svg calculator_screen_state reusable_widgets)
set_target_properties(calculator_screen PROPERTIES AUTOMOC ON AUTORCC ON)

include(${CMAKE_CURRENT_SOURCE_DIR}/widget_tests/widget_tests.cmake)
