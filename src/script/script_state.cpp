/*
 * Points the treasure spans at the built-in tables, which they do not own.
 */
#include "script/script_state.h"

#include "data/shell_field_tables.h"
#include "data/shell_script_tables.h"

namespace cathedrion {

ScriptSystemState::ScriptSystemState() : treasure_rows(tbox_data), treasure_moves(tbox_move_tbl) {}

}  // namespace cathedrion
