file(GLOB_RECURSE script_sources CONFIGURE_DEPENDS
  ${CATHEDRION_CONTENT_DIR}/*.script ${CATHEDRION_CONTENT_DIR}/*.library
  ${CATHEDRION_TOOLS_DIR}/scripts/*.py
  ${PROJECT_SOURCE_DIR}/src/script/*.h ${PROJECT_SOURCE_DIR}/src/shell/vocabulary/*.h)
set(script_stamp ${PROJECT_BINARY_DIR}/scripts.stamp)
add_custom_command(OUTPUT ${script_stamp}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/assemble_scripts.py
    --source ${PROJECT_SOURCE_DIR}/src --content ${CATHEDRION_CONTENT_DIR}
    --output ${CATHEDRION_DATA_DIR}/resources
  COMMAND ${CMAKE_COMMAND} -E touch ${script_stamp}
  DEPENDS ${script_sources} ${CATHEDRION_CONTENT_DIR}/cast.txt
    ${CATHEDRION_TOOLS_DIR}/assemble_scripts.py
  COMMENT "Assembling event scripts")
cathedrion_resources(${script_stamp})
