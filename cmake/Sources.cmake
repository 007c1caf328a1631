# Sources are found, not listed: a new file is part of the next build.

# Sets `result` to the .cpp files below `folder`, relative to the project's root.
function(cathedrion_glob result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

# Adds sources to `target`. Nearly every file reads the game object, and parsing that once for a
# folder instead of once for a file makes a full build several times faster. CMake's own unity
# files name their sources by absolute path, which would keep checkouts from sharing a cache.
function(cathedrion_add_folders target)
  if(NOT CATHEDRION_UNITY)
    target_sources(${target} PRIVATE ${ARGN})
    return()
  endif()

  set(units)
  foreach(source IN LISTS ARGN)
    cmake_path(GET source PARENT_PATH folder)
    string(REPLACE "/" "-" unit ${folder})
    # A leaner name keeps diagnostics readable: the include path already holds src/ and tools/.
    string(REGEX REPLACE "^(src|tools)/(.*)" "\\2" included ${source})
    list(APPEND units ${unit})
    string(APPEND text_${unit} "#include \"${included}\"\n")
  endforeach()

  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    set(file ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text_${unit}}")
    target_sources(${target} PRIVATE ${file})
  endforeach()
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
