file(GLOB layout_sources CONFIGURE_DEPENDS ${CATHEDRION_CONTENT_DIR}/layout/*.layout)
set(layout_asset ${CATHEDRION_DATA_DIR}/resources/LayoutData.txt)
add_custom_command(OUTPUT ${layout_asset}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/layout.py ${layout_asset} ${layout_sources}
  DEPENDS ${layout_sources} ${CATHEDRION_TOOLS_DIR}/layout.py
  COMMENT "Joining the layout files")
cathedrion_resources(${layout_asset})
