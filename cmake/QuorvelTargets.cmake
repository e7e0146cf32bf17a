# How every folder of the project becomes a target and wires its tests.
#
# quorvel_expose_headers(<target> <include-name>)
#   Consumers of <target> include its headers as "<include-name>/<file>.h"
#   and see no other folder: the build tree holds a link named
#   <include-name> to the target's own source folder, and only that link's
#   parent goes on the include path.
#
# quorvel_gtest_suite(<executable> LABEL <label> SOURCES ... LIBRARIES ...)
#   A GoogleTest program; each test case becomes a CTest test named
#   "<label>.<Suite>.<Case>" and carries <label>, so `ctest -L <label>` and
#   `ctest -R '^<label>\.'` both select the suite.
#
# quorvel_qt_test(<executable> LABEL <label> SOURCES ... LIBRARIES ...)
#   A Qt Test program run as one CTest test "<label>.<executable>" on the
#   offscreen platform.

function(quorvel_expose_headers target include_name)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(link_parent "${root}/${include_name}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${include_name}"
       SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

function(quorvel_gtest_suite executable)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${executable} ${ARG_SOURCES})
  target_link_libraries(${executable} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  set_target_properties(${executable} PROPERTIES AUTOMOC OFF)
  gtest_discover_tests(${executable}
    TEST_PREFIX "${ARG_LABEL}."
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

function(quorvel_qt_test executable)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${executable} ${ARG_SOURCES})
  target_link_libraries(${executable} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  target_compile_definitions(${executable} PRIVATE
    TEST_OUTPUT_DIR="${CMAKE_CURRENT_BINARY_DIR}")
  set_target_properties(${executable} PROPERTIES AUTOMOC ON)
  add_test(NAME ${ARG_LABEL}.${executable} COMMAND ${executable})
  set_tests_properties(${ARG_LABEL}.${executable} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    LABELS ${ARG_LABEL}
    TIMEOUT 300)
endfunction()
