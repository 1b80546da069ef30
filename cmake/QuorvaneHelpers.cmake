# Warning flags and test registration for every target of the project.
# Including this file sets nothing by itself; the floating-point flags are in
# the top-level CMakeLists.txt.

function(quorvane_set_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
    -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Werror=return-type)
  # The test command's builds treat a warning in the project's own code as an
  # error, on GCC and on clang; other builds (cross compilers of other
  # versions) only show them.
  if(QUORVANE_WARNINGS_AS_ERRORS)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ON)
  endif()
endfunction()

# quorvane_add_gtest(<name> SOURCES <files...> [LIBRARIES <libs...>])
# One GoogleTest executable, registered with CTest test by test. A Windows
# program lists its tests under Wine: when ctest runs, not during the build.
function(quorvane_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quorvane_set_warnings(${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE quorvane_core GTest::gtest GTest::gtest_main ${ARG_LIBRARIES})
  if(EMSCRIPTEN)
    # Under Node, starting a program (compiling its module) outweighs most
    # tests: one CTest test per executable.
    # The code is compiled optimised; linking without Binaryen's whole-module
    # passes saves most of a test program's link time.
    quorvane_wasm_node_program(${name})
    target_link_options(${name} PRIVATE -O1)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      ENVIRONMENT "QUORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUORVANE_LANG=C")
    return()
  endif()
  if(WIN32)
    set(discovery_mode PRE_TEST)
  else()
    set(discovery_mode POST_BUILD)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE ${discovery_mode}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    PROPERTIES ENVIRONMENT "QUORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUORVANE_LANG=C"
    DISCOVERY_TIMEOUT 60
    NO_PRETTY_VALUES)
endfunction()

# quorvane_add_qttest(<name> SOURCES <files...> [LIBRARIES <libs...>])
# One QtTest executable, run on the offscreen platform.
# Every test runs with QUORVANE_LANG=C, the texts as always, whatever the
# developer's own language; the tests of the languages choose theirs.
function(quorvane_add_qttest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  quorvane_set_warnings(${name})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBRARIES})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR};QUORVANE_LANG=C")
endfunction()

include(GoogleTest)
