set(bundle_listing ${CATHEDRION_CONTENT_DIR}/tables/bundles.tables)
set(bundles_stamp ${PROJECT_BINARY_DIR}/bundles.stamp)
add_custom_command(OUTPUT ${bundles_stamp}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/bundles.py
    --listing ${bundle_listing}
    --resources ${CATHEDRION_DATA_DIR}/resources
    --output ${CATHEDRION_DATA_DIR}/bundles
  COMMAND ${CMAKE_COMMAND} -E touch ${bundles_stamp}
  DEPENDS ${CATHEDRION_RESOURCES} ${bundle_listing} ${CATHEDRION_TOOLS_DIR}/bundles.py
  COMMENT "Packing the data bundles")
cathedrion_resources(${bundles_stamp})
