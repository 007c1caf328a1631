file(GLOB map_sources CONFIGURE_DEPENDS
  ${CATHEDRION_CONTENT_DIR}/maps/* ${CATHEDRION_CONTENT_DIR}/scripts/*.library
  ${CATHEDRION_CONTENT_DIR}/art/tiles/*.py ${CATHEDRION_CONTENT_DIR}/art/kit/*.py
  ${CATHEDRION_CONTENT_DIR}/tables/*.tables ${CATHEDRION_TOOLS_DIR}/maps/*.py)
set(maps_stamp ${PROJECT_BINARY_DIR}/maps.stamp)
add_custom_command(OUTPUT ${maps_stamp}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/convert_maps.py
    --source ${PROJECT_SOURCE_DIR}/src --content ${CATHEDRION_CONTENT_DIR}
    --icons ${CATHEDRION_ICONS_JSON} --cache ${CATHEDRION_CACHE_DIR}/pictures
    --output ${CATHEDRION_DATA_DIR}/resources
  COMMAND ${CMAKE_COMMAND} -E touch ${maps_stamp}
  DEPENDS ${map_sources} ${CATHEDRION_TOOLS_DIR}/convert_maps.py
  COMMENT "Converting the maps")
cathedrion_resources(${maps_stamp})
