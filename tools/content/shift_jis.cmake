set(shift_jis_table ${CATHEDRION_DATA_DIR}/resources/sjis.bin)
add_custom_command(OUTPUT ${shift_jis_table}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/shift_jis.py ${shift_jis_table}
  DEPENDS ${CATHEDRION_TOOLS_DIR}/shift_jis.py
  COMMENT "Writing the Shift-JIS table")
cathedrion_resources(${shift_jis_table})
