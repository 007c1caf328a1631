# Sources are found, not listed: a new file is part of the next build.

# Sets `result` to the .cpp files below `folder`, relative to the project's root.
function(cathedrion_glob result folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

set(CATHEDRION_UNITY_BATCH_SIZE 12 CACHE STRING
  "A folder with more sources than this is compiled as several units of about equal size")

# Adds sources to `target`. Nearly every file reads the game object, and parsing that once for a
# folder instead of once for a file makes a full build several times faster. A large folder is cut
# into a few units, so that an edit recompiles a part of it and the debug build is ready again
# within seconds. CMake's own unity files name their sources by absolute path, which would keep
# checkouts from sharing a cache.
function(cathedrion_add_folders target)
  if(NOT CATHEDRION_UNITY)
    target_sources(${target} PRIVATE ${ARGN})
    return()
  endif()

  set(folders)
  foreach(source IN LISTS ARGN)
    cmake_path(GET source PARENT_PATH folder)
    string(REPLACE "/" "-" folder ${folder})
    list(APPEND folders ${folder})
    list(APPEND sources_${folder} ${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)

  set(units)
  foreach(folder IN LISTS folders)
    list(LENGTH sources_${folder} count)
    math(EXPR batches "(${count} + ${CATHEDRION_UNITY_BATCH_SIZE} - 1) / ${CATHEDRION_UNITY_BATCH_SIZE}")
    set(index 0)
    foreach(source IN LISTS sources_${folder})
      set(unit ${folder})
      if(batches GREATER 1)
        math(EXPR batch "${index} * ${batches} / ${count}")
        set(unit ${folder}-${batch})
      endif()
      # A leaner name keeps diagnostics readable: the include path already holds src/ and tools/.
      string(REGEX REPLACE "^(src|tools)/(.*)" "\\2" included ${source})
      list(APPEND units ${unit})
      string(APPEND text_${unit} "#include \"${included}\"\n")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()

  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    set(file ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${text_${unit}}")
    target_sources(${target} PRIVATE ${file})
  endforeach()
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()
