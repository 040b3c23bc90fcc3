# vorrand_folder(NAME FOLDER [DEPENDENCY...]) makes a library of the sources in src/FOLDER.
#
# Its headers are reached through an include directory that holds a link to that folder alone. The
# headers of a dependency include those of its own dependencies, so those come onto the include
# path too; what keeps a folder to the folders that it may use is the check below, which fails the
# configuration if a file of the folder includes a header of any other folder than its own and
# those of the folder libraries among DEPENDENCY.
function(vorrand_folder name folder)
  set(sources_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  set(include_dir ${PROJECT_BINARY_DIR}/include/${name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_dir}/${parent})
  file(CREATE_LINK ${sources_dir} ${include_dir}/${folder} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${sources_dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_property(TARGET ${name} PROPERTY VORRAND_FOLDER ${folder})
  target_include_directories(${name} PUBLIC ${include_dir})
  target_link_libraries(${name} PUBLIC ${ARGN})

  set(may_use ${folder})
  foreach(dependency ${ARGN})
    if(TARGET ${dependency})
      get_property(used TARGET ${dependency} PROPERTY VORRAND_FOLDER)
      list(APPEND may_use ${used})
    endif()
  endforeach()
  file(GLOB files ${sources_dir}/*.cpp ${sources_dir}/*.h)
  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+/[^\"/]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)/[^\"/]+\".*" "\\1" included "${line}")
      if(NOT included IN_LIST may_use)
        message(FATAL_ERROR "${file} includes a header of ${included}, but ${folder} may use "
                            "only ${may_use}")
      endif()
    endforeach()
  endforeach()
endfunction()
