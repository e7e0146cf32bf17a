# SPDX-FileCopyrightText: 2026 The Quorvel Calculator developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How every folder of the project becomes a target and wires its tests.
#
# quorvel_expose_headers(<target> <include-name>)
#   Consumers of <target> include its headers as "<include-name>/<file>.h"
#   and see no other folder: the build tree holds a link named
#   <include-name> to the target's own source folder, and only that link's
#   parent goes on the include path.
#
# quorvel_gtest_suite(<executable> LABEL <label> [OWN_MAIN]
#                     SOURCES ... LIBRARIES ...)
#   A GoogleTest program; each test case becomes a CTest test named
#   "<label>.<Suite>.<Case>" and carries <label>, so `ctest -L <label>` and
#   `ctest -R '^<label>\.'` both select the suite. OWN_MAIN: the sources
#   bring their own main (to set something up before any test runs).
#
# quorvel_qt_test(<executable> LABEL <label> [ON_PRIVATE_DESKTOP]
#                 SOURCES ... LIBRARIES ...)
#   A Qt Test program run as one CTest test "<label>.<executable>" on the
#   offscreen platform. ON_PRIVATE_DESKTOP runs it on X instead, for what
#   needs a platform with an accessibility bridge: on its own Xvfb in its own
#   D-Bus session (see quorvel_private_desktop_command).
#
# quorvel_private_desktop_command(<variable>)
#   Sets <variable> to the command prefix that runs a program on a private
#   desktop: a new D-Bus session (which starts the AT-SPI registry on demand)
#   and a new Xvfb on a free display. QUORVEL_DEBIAN_PYTHON is the Python
#   that has the AT-SPI bindings.

function(quorvel_expose_headers target include_name)
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(link_parent "${root}/${include_name}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${include_name}"
       SYMBOLIC)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()

function(quorvel_gtest_suite executable)
  cmake_parse_arguments(ARG "OWN_MAIN" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${executable} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${executable} PRIVATE ${ARG_LIBRARIES} GTest::gtest)
  else()
    target_link_libraries(${executable} PRIVATE ${ARG_LIBRARIES} GTest::gtest_main)
  endif()
  set_target_properties(${executable} PROPERTIES AUTOMOC OFF)
  gtest_discover_tests(${executable}
    TEST_PREFIX "${ARG_LABEL}."
    PROPERTIES LABELS ${ARG_LABEL}
    DISCOVERY_TIMEOUT 60)
endfunction()

# Debian's own Python: the AT-SPI and GObject bindings are Debian packages.
find_program(QUORVEL_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)

# The tests' one private desktop (Xvfb, a D-Bus session and the AT-SPI bus):
# the command that runs a test on it.
function(quorvel_private_desktop_command variable)
  set(${variable}
    ${QUORVEL_DEBIAN_PYTHON} -B
    ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/private_display.py
    PARENT_SCOPE)
endfunction()

function(quorvel_qt_test executable)
  cmake_parse_arguments(ARG "ON_PRIVATE_DESKTOP" "LABEL" "SOURCES;LIBRARIES"
    ${ARGN})
  add_executable(${executable} ${ARG_SOURCES})
  target_link_libraries(${executable} PRIVATE ${ARG_LIBRARIES} Qt6::Test)
  set_target_properties(${executable} PROPERTIES AUTOMOC ON)
  if(ARG_ON_PRIVATE_DESKTOP)
    quorvel_private_desktop_command(prefix)
    set(environment "QT_QPA_PLATFORM=xcb")
  else()
    set(prefix "")
    set(environment "QT_QPA_PLATFORM=offscreen")
  endif()
  add_test(NAME ${ARG_LABEL}.${executable}
    COMMAND ${prefix} $<TARGET_FILE:${executable}>)
  set_tests_properties(${ARG_LABEL}.${executable} PROPERTIES
    ENVIRONMENT "${environment}"
    LABELS ${ARG_LABEL}
    TIMEOUT 300)
endfunction()
