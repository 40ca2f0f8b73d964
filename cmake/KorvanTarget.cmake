# korvan_library(NAME SOURCES... [DEPENDS targets...] [SYSTEM_LIBS libs...])
#
# One static library for each folder of src/. Every folder includes headers by their path below
# src/ ("tessel/core/tessel.h"), and may use only the folders it DEPENDS on, which stand above it in
# the layout. All of them end up inside libkorvan16.so.
function(korvan_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;SYSTEM_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_SYSTEM_LIBS})
  korvan_warnings(${name})
endfunction()

function(korvan_warnings target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wpedantic -Werror -Wshadow -Wnon-virtual-dtor>
    $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra -Wpedantic -Werror>)
  # GCC 12 reports overlapping copies inside std::string's own inlined code when optimising
  # (its bug 105651); the warning says nothing about our code there.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
  endif()
endfunction()

# korvan_test(NAME SOURCES... DEPENDS targets... [AUDIO])
#
# AUDIO: the program plays on the audio device and records what reaches it, so its tests never
# run beside another test that plays.
function(korvan_test name)
  cmake_parse_arguments(ARG "AUDIO" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  korvan_warnings(${name})
  if(ARG_AUDIO)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES RESOURCE_LOCK audio_device)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# korvan_add_subfolders([RECURSE])
#
# Adds every folder below the current one that holds a CMakeLists.txt, in name order, so that a new
# test program, benchmark or tool needs no line anywhere else. RECURSE also finds nested folders
# (tests/tessel/core).
function(korvan_add_subfolders)
  cmake_parse_arguments(ARG "RECURSE" "" "" ${ARGN})
  set(glob GLOB)
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(folder ${list_file} DIRECTORY)
    add_subdirectory(${folder})
  endforeach()
endfunction()
