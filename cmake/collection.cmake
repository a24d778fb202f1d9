# How programs and their data get into the collection.

set(ILVOTEK_GENERATED "${PROJECT_BINARY_DIR}/generated")
file(MAKE_DIRECTORY "${ILVOTEK_COLLECTION}" "${ILVOTEK_GENERATED}")

# Adds every folder below the current one that has a CMakeLists.txt.
function(ilvotek_add_subdirectories)
  file(GLOB lists CONFIGURE_DEPENDS "*/CMakeLists.txt")
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory("${folder}")
  endforeach()
endfunction()

# ilvotek_program(NAME SOURCES...)
# The executable NAME from main.cpp, and the library NAME_program that the tests run as well.
function(ilvotek_program name)
  add_library(${name}_program STATIC ${ARGN})
  target_link_libraries(${name}_program PUBLIC common)
  add_dependencies(${name}_program ${name}_data)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_program)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${ILVOTEK_COLLECTION}"
    BUILD_WITH_INSTALL_RPATH ON
    INSTALL_RPATH "$ORIGIN")
endfunction()

# The two functions below run `TOOL OPTIONS... SOURCES... OUTPUT` in the current source folder, and
# again whenever the tool, a source or a file under DEPENDS changes. They add to the target
# OWNER_data, where OWNER is the top-level folder that calls them.

# ilvotek_data_file(FILE_NAME TOOL tool [OPTIONS ...] SOURCES ... [DEPENDS ...])
# A file that lies beside the programs.
function(ilvotek_data_file name)
  _ilvotek_compile("${ILVOTEK_COLLECTION}/${name}" ${ARGN})
  _ilvotek_add_to_owner("${ILVOTEK_COLLECTION}/${name}")
endfunction()

# ilvotek_embedded_data(CamelName TOOL tool [OPTIONS ...] SOURCES ... [DEPENDS ...])
# The header "OWNER/data/camel_name.h", with the bytes as the std::array OWNER::data::CamelName.
function(ilvotek_embedded_data name)
  _ilvotek_owner(owner)
  string(REGEX REPLACE "(.)([A-Z])" "\\1_\\2" stem ${name})
  string(TOLOWER ${stem} stem)
  set(stem "${ILVOTEK_GENERATED}/${owner}/data/${stem}")
  file(MAKE_DIRECTORY "${ILVOTEK_GENERATED}/${owner}/data")
  _ilvotek_compile("${stem}.bin" ${ARGN})
  _ilvotek_compile("${stem}.h" TOOL embed OPTIONS ${owner}::data ${name} SOURCES "${stem}.bin")
  _ilvotek_add_to_owner("${stem}.h")
endfunction()

function(_ilvotek_compile output)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TOOL" "OPTIONS;SOURCES;DEPENDS")
  cmake_path(GET output FILENAME name)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${arg_TOOL} ${arg_OPTIONS} ${arg_SOURCES} "${output}"
    DEPENDS ${arg_TOOL} ${arg_SOURCES} ${arg_DEPENDS}
    WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
    COMMENT "Compiling ${name}"
    VERBATIM)
endfunction()

function(_ilvotek_owner result)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REGEX MATCH "^[^/]+" owner "${folder}")
  set(${result} ${owner} PARENT_SCOPE)
endfunction()

function(_ilvotek_add_to_owner output)
  _ilvotek_owner(owner)
  if(NOT TARGET ${owner}_data)
    add_custom_target(${owner}_data ALL)
  endif()
  cmake_path(GET output FILENAME name)
  string(MAKE_C_IDENTIFIER "${owner}_data_${name}" target)
  add_custom_target(${target} DEPENDS "${output}")
  add_dependencies(${owner}_data ${target})
endfunction()
