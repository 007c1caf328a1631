file(GLOB_RECURSE table_sources CONFIGURE_DEPENDS ${CATHEDRION_CONTENT_DIR}/*.tables
  ${PROJECT_SOURCE_DIR}/src/data/*.h ${PROJECT_SOURCE_DIR}/src/shell/vocabulary/*.h
  ${CATHEDRION_TOOLS_DIR}/tables*.py)
set(table_code ${CATHEDRION_GENERATED_DIR}/data/tables.cpp)
set(monster_file ${CATHEDRION_DATA_DIR}/resources/set1_023.bin)
add_custom_command(OUTPUT ${table_code} ${monster_file}
  COMMAND ${CATHEDRION_PYTHON} ${CATHEDRION_TOOLS_DIR}/tables.py
    --source ${PROJECT_SOURCE_DIR}/src --content ${CATHEDRION_CONTENT_DIR}
    --code ${table_code} --monsters ${monster_file}
  DEPENDS ${table_sources} ${CATHEDRION_CARD_SOURCES}
    ${CATHEDRION_TOOLS_DIR}/content_files.py ${CATHEDRION_TOOLS_DIR}/cpp_tables.py
  COMMENT "Building the fixed tables")
cathedrion_generated_code(${table_code})
cathedrion_resources(${monster_file})
