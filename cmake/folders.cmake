# vorrand_folder(NAME FOLDER [DEPENDENCY...]) makes a library of the sources in src/FOLDER.
#
# Its headers are reached through an include directory that holds a link to that folder alone, so
# that including a header of a folder that is not among the dependencies does not compile.
function(vorrand_folder name folder)
  set(sources_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${sources_dir} ${include_dir}/${folder} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${sources_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
