# One library target per folder, built from every source file in it.
function(timing_warning_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers
    # GCC 12 reports false -Wrestrict hits inside std::string at -O2 and above, and false
    # -Wstringop-overflow and -Warray-bounds hits there at -O3 (engine/core/Uri.cpp).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-stringop-overflow>
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<NOT:$<CONFIG:Debug>>>:-Wno-array-bounds>)
  if(TIMING_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Two precompiled headers, each built once and reused by every target of its layers: the standard
# library, Boost.Describe and the engine's events for the engine; the framework's umbrella besides for
# everything above it. A reusing target compiles with the donor's flags (global options, warnings,
# -pthread), so the header stays valid for it.
set(TIMING_PCH_ENGINE <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <unordered_map> <utility> <variant> <vector> <boost/describe.hpp>
    ${PROJECT_SOURCE_DIR}/engine/core/Event.h)
set(TIMING_PCH_FRAMEWORK ${TIMING_PCH_ENGINE} ${PROJECT_SOURCE_DIR}/framework/Framework.h)
function(timing_pch_donor name deps headers)
  if(TARGET ${name})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// The translation unit that builds the precompiled header.\n")
  endif()
  add_library(${name} STATIC ${source})
  # The include folders of what the headers need, without linking it (which would make the library that
  # reuses the header wait for itself). No definitions: a unit may define more than the header saw, not
  # fewer.
  foreach(dep ${deps})
    target_include_directories(${name} PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_link_libraries(${name} PRIVATE Threads::Threads Boost::headers)
  timing_warning_options(${name})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# Reuses the precompiled header of the target's layers: the engine's for engine/, the framework's above.
function(timing_precompiled_headers target)
  if(NOT TIMING_PCH)
    return()
  endif()
  get_target_property(dir ${target} SOURCE_DIR)
  if(dir MATCHES "^${PROJECT_SOURCE_DIR}/engine(/|$)")
    timing_pch_donor(timing_pch_engine "engine_core" "${TIMING_PCH_ENGINE}")
    target_precompile_headers(${target} REUSE_FROM timing_pch_engine)
  else()
    timing_pch_donor(timing_pch_framework "framework" "${TIMING_PCH_FRAMEWORK}")
    target_precompile_headers(${target} REUSE_FROM timing_pch_framework)
  endif()
endfunction()

# Every target of ours: the warnings, and the precompiled header of its layers.
function(timing_warnings target)
  timing_warning_options(${target})
  timing_precompiled_headers(${target})
endfunction()

# timing_library(<name> [DEPS <targets>...] [PRIVATE <targets>...] [EXCLUDE <sub-folders>...]
#                [FOLDERS <sub-folders>...])
# Globs the calling folder's *.cpp (recursively) into a static library <name>. DEPS are what its
# headers need (passed on to users); PRIVATE what only its sources need; EXCLUDE names sub-folders
# that another library builds; FOLDERS, when given, globs only these sub-folders (a lower layer of
# the same subsystem).
# Headers are included from the project root: #include "engine/core/Log.h".
function(timing_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE;EXCLUDE;FOLDERS" ${ARGN})
  set(roots ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_FOLDERS)
    list(TRANSFORM ARG_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE roots)
  endif()
  list(TRANSFORM roots APPEND /*.cpp OUTPUT_VARIABLE source_globs)
  list(TRANSFORM roots APPEND /*.h OUTPUT_VARIABLE header_globs)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_globs})
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${header_globs})
  foreach(folder ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    list(FILTER headers EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE})
    timing_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# timing_executable(<name> SOURCES <files>... [DEPS <targets>...]): a program, installed to the prefix's bin.
function(timing_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  timing_warnings(${name})
  include(GNUInstallDirs)
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${name})
endfunction()

# timing_test(<folder> DEPS <targets>...): one GoogleTest program per tests/ folder.
function(timing_test folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  timing_warnings(${target})
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "${folder}."
    PROPERTIES ENVIRONMENT "TIMING_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()

# Collects the library targets defined in <dir> and its sub-directories into <out>.
function(timing_collect_libraries dir out)
  set(found "")
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "STATIC_LIBRARY|INTERFACE_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    timing_collect_libraries(${subdir} more)
    list(APPEND found ${more})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# timing_check_library_layers(): fails the configuration when two of the project's libraries link
# each other, directly or through others: every library links only downwards.
function(timing_check_library_layers)
  timing_collect_libraries(${PROJECT_SOURCE_DIR} libraries)
  foreach(library IN LISTS libraries)
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${library} LINK_LIBRARIES)
    endif()
    set(links_of_${library} "")
    foreach(link IN LISTS links)
      if(link IN_LIST libraries)
        list(APPEND links_of_${library} ${link})
      endif()
    endforeach()
  endforeach()
  foreach(library IN LISTS libraries)
    set(reached "")
    set(pending ${links_of_${library}})
    while(pending)
      list(POP_FRONT pending next)
      if(next STREQUAL library)
        message(FATAL_ERROR "The library ${library} links itself through the libraries it links: "
                            "a lower layer links a higher one")
      endif()
      if(NOT next IN_LIST reached)
        list(APPEND reached ${next})
        list(APPEND pending ${links_of_${next}})
      endif()
    endwhile()
  endforeach()
endfunction()
