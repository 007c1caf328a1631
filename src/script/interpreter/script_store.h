#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// How `get_scr_code` reads an operand, which is either a literal or a reference to a label.
enum class Fetch {
  kOpcode,   // one byte; through a reference, the byte at the label
  kValue,    // the literal; through a reference, the value of the cell at the label
  kAddress,  // the label's position; -1 for a literal
  kNumber,   // the two bytes as they stand
};

constexpr int kOperandSize = 2;

// Reads the common script and the current map's, and starts them.
void LoadMapScript(gameSystem& game);
// Resets scripts and messages for a store of `size` bytes, and finds its labels.
void scr_init(gameSystem& game, int size);
// Forgets the portraits' places, the boxes' items and the wait for a called game.
void initScrSub(gameSystem& game);
// Ends a script that has gone astray, and frees the player. It runs again at the next map load.
void StopScript(gameSystem& game, std::string_view reason);

// The number of a map's script file, less one.
int GetScrFileNum(int mapNum);
// The row of `scrChgData` that swaps the current map's script for a later one, or -1.
int GetScrChgIdx(gameSystem& game);

// The opcode or operand at `idx`. A reference past the label table stops the script.
int get_scr_code(gameSystem& game, int idx, Fetch mode);
// Writes a cell. An address outside the store stops the script.
void set_scr_work(gameSystem& game, int idx, int num);
// The byte at `idx`, 0 to 255; 0 outside the store.
int get_byte_code(gameSystem& game, int idx);
// Whether a label's marker stands at `idx`.
bool isScrLabelData(gameSystem& game, int idx);
// The unsigned 16-bit value at `idx`; 0 outside the store.
int getScrShortData(gameSystem& game, int idx);
// The first position from `start` on that holds a byte; -1 if a label comes first.
int chk_scr_dat(gameSystem& game, int start, int chk_dat);
// The position after the first byte `code`; -1 if the end of a block list comes first.
int getIdxScrCode(gameSystem& game, int scrIdx, int code);
// The item that a record of group and number names.
int getItemNumScrData(gameSystem& game, int scrIdx);
// The store position that a script variable holds.
int AddressInVariable(gameSystem& game, int variable);

}  // namespace cathedrion
