# What every step that reads the cards or the relics depends on.
file(GLOB CATHEDRION_CARD_SOURCES CONFIGURE_DEPENDS
  ${CATHEDRION_CONTENT_DIR}/cards/*.tables ${CATHEDRION_CONTENT_DIR}/relics/*.tables)
list(APPEND CATHEDRION_CARD_SOURCES ${CATHEDRION_TOOLS_DIR}/cards.py ${CATHEDRION_TOOLS_DIR}/card_checks.py
  ${PROJECT_SOURCE_DIR}/src/data/card_tables.h ${PROJECT_SOURCE_DIR}/src/data/relic_tables.h
  ${PROJECT_SOURCE_DIR}/src/battle/skills/effect_kinds.h
  ${PROJECT_SOURCE_DIR}/src/battle/cards/relics/relic_effects.h)
