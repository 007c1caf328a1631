#pragma once

#include <cstdint>

namespace cathedrion {

struct gameSystem;

constexpr int kAutoSaveSlot = 3;
constexpr int kSaveRows = 5;  // of the save and load lists, which leave the auto-save out

// The slot of a row of those lists, and the record of a slot.
constexpr int SlotOfRow(int row) { return row < kAutoSaveSlot ? row : row + 1; }
constexpr int RecordOfSlot(int slot) { return slot <= kAutoSaveSlot ? slot + 2 : slot + 5; }

// Elements of a row of `sav_tmp_dat`. "+ j" is a position of the formation.
namespace slot_summary {
constexpr int kPresent = 0;  // 0 for an empty slot, else 1 + 2 * the clear marks
constexpr int kMapName = 1;
constexpr int kHours = 2;
constexpr int kMinutes = 3;  // minutes * 256 + seconds
constexpr int kQuest = 4;    // negative for none
constexpr int kSpare = 5;
constexpr int kGold = 6;           // pair
constexpr int kPartyOrder = 8;     // + j
constexpr int kLevel = 16;         // + j
constexpr int kHpLow = 24;         // + j
constexpr int kMp = 32;            // + j
constexpr int kNextExpLow = 40;    // + j
constexpr int kMaxHpLow = 48;      // + j
constexpr int kMaxMp = 56;         // + j
constexpr int kTrust = 64;         // + j
constexpr int kHpHigh = 89;        // + j
constexpr int kMaxHpHigh = 97;     // + j
constexpr int kNextExpHigh = 105;  // + j
constexpr int kMember = 113;       // + j; -1 for nobody
constexpr int kDifficulty = 121;
constexpr int kAreaName = 122;
constexpr int kCoins = 125;  // pair
constexpr int kMaxAp = 127;  // + j
constexpr int kTickets = 135;
}  // namespace slot_summary

// Writes the game to a slot, with `timew` as its play time. Answers the bytes written, or -1.
int game_save(gameSystem& game, int64_t timew, int save_no);
// Writes the auto-save with the play time as it is now.
int AutoSave(gameSystem& game);
// Goes on from a slot. If that is missing or damaged, answers false and changes nothing.
bool game_load(gameSystem& game, int load_no);
// Starts play from the save arrays as they stand; `qflg` when they are the auto-save's.
void load_set(gameSystem& game, bool qflg);
// Rebuilds the summaries that the save and load lists show. A damaged slot is set aside, and shows
// as empty.
void save_item_make(gameSystem& game);
// Whether there is an auto-save that `game_load` would take.
bool quick_save_chk(gameSystem& game);
// Makes the game as last saved into one that has been cleared.
void clear_save_make(gameSystem& game);
// Tells the scripts the graphics quality.
void QualityScriptHensuuSet(gameSystem& game);

}  // namespace cathedrion
