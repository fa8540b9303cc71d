# Shared build settings for every target of the project.
add_library(zanth_warnings INTERFACE)
target_compile_options(zanth_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

# GCC leaves float-to-int overflow out of "undefined"; a number from data must never convert silently.
if(ZANTH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

# Fuzzing (clang only, see fuzz/run.sh): every library is instrumented for coverage and checked by
# the sanitizers, so the fuzzer sees the code under test; only the fuzz executables link libFuzzer's
# main (fuzz/CMakeLists.txt). UB stops the run so the fuzzer records it as a finding. Clang 14
# cannot emit the function-type check beside coverage instrumentation ("Cannot represent a
# difference across sections"), so that one check of "undefined" is left out.
option(ZANTH_FUZZ "Instrument everything for libFuzzer and link the fuzz targets with it (clang only)" OFF)
if(ZANTH_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ZANTH_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize=function -fno-sanitize-recover=all -fno-omit-frame-pointer
                      -gline-tables-only)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize=function)
endif()

# Adds every subfolder of the current folder that has a CMakeLists.txt.
function(zanth_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# zanth_library(NAME <target> [DEPS ...]): a static library of every .cpp in the current folder
# and its subfolders; headers are included as "engine/core/Log.h" style paths from the repo root.
function(zanth_library)
  cmake_parse_arguments(Z "" "NAME" "DEPS;SOURCES" ${ARGN})
  if(NOT Z_SOURCES)
    file(GLOB_RECURSE Z_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${Z_NAME} STATIC ${Z_SOURCES})
  target_include_directories(${Z_NAME} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${Z_NAME} PUBLIC ${Z_DEPS} PRIVATE zanth_warnings)
endfunction()

# zanth_test(NAME <target> DEPS ...): one GoogleTest executable of every .cpp in the current folder.
function(zanth_test)
  cmake_parse_arguments(Z "" "NAME" "DEPS;SOURCES" ${ARGN})
  if(NOT Z_SOURCES)
    file(GLOB Z_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${Z_NAME} ${Z_SOURCES})
  target_link_libraries(${Z_NAME} PRIVATE ${Z_DEPS} GTest::gtest GTest::gtest_main GTest::gmock zanth_warnings)
  target_compile_definitions(${Z_NAME} PRIVATE ZANTH_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               ZANTH_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${Z_NAME} DISCOVERY_MODE PRE_TEST)
  # Every test gets ZANTH_TEST_ENVIRONMENT (top-level CMakeLists.txt). gtest_discover_tests would
  # split a list-valued property into separate arguments, so a script that ctest reads after the
  # discovered tests sets it on the list of their names instead.
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${Z_NAME}_environment.cmake)
  file(GENERATE OUTPUT ${script} CONTENT
       "if(${Z_NAME}_TESTS)\n  set_tests_properties(\${${Z_NAME}_TESTS} PROPERTIES ENVIRONMENT\n    [==[${ZANTH_TEST_ENVIRONMENT}]==])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()
