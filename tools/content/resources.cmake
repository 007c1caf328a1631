# What lies under content/resources/ is a resource as it stands: templates and small data files.
set(plain_dir ${CATHEDRION_CONTENT_DIR}/resources)
file(GLOB_RECURSE plain_resources CONFIGURE_DEPENDS RELATIVE ${plain_dir} ${plain_dir}/*)
foreach(name IN LISTS plain_resources)
  set(copy ${CATHEDRION_DATA_DIR}/resources/${name})
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${plain_dir}/${name} ${copy}
    DEPENDS ${plain_dir}/${name})
  cathedrion_resources(${copy})
endforeach()
