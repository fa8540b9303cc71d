# Shared build settings for every target of the project.
add_library(zanth_warnings INTERFACE)
target_compile_options(zanth_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)

if(ZANTH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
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
  gtest_discover_tests(${Z_NAME} DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "ZANTH_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
