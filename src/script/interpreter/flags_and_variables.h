#pragma once

namespace cathedrion {

struct gameSystem;

// How scripts read and write the save arrays. A number outside its array reads as 0 and is not
// written.

constexpr int kEventBitCount = 144;
constexpr int kUnprotectVariable = 9999;  // writing 1 to it lifts the write protection

// Values of a script's music request, besides the music numbers.
namespace script_music {
constexpr int kMapMusic = 95;
constexpr int kResume = 98;
constexpr int kSuspend = 99;
}  // namespace script_music

// Whether `scr_flg` has such an element.
bool IsFlagNumber(int idx);
// Whether `scr_hensu` has such an element.
bool IsVariableNumber(int idx);
// A variable as it is stored.
int VariableOrZero(gameSystem& game, int idx);
// A flag.
int flg_chk_data_get(gameSystem& game, int flg_no);
// A variable for a test against `num`; a few stand for values that are worked out.
int hensu_chk_data_get(gameSystem& game, int hensu_no, int num);
// The number of places taken in the field order.
int get_party_cnt(gameSystem& game);

// Writes a flag that is open to scripts, and does what that write sets off.
void scr_flg_set(gameSystem& game, int idx, int data);
// Writes a variable that is open to scripts, and does what that write sets off.
void scr_hensu_set(gameSystem& game, int idx, int data);
// Marks an automatic event as seen, if it is one that is recorded.
void flg_eve_sys_set(gameSystem& game, int eve);
// Stores a random number below `rmax` in a flag (`typ` 0) or a variable. It is not `rnot`, where
// -2 stands for the present value, unless no other is possible.
void flg_hen_rnd_set(gameSystem& game, int typ, int ridx, int rmax, int rnot);
// Draws the random number that a script has asked for, when `idx` is the variable that holds it.
void hen_calc_chk(gameSystem& game, int idx);
// `hiki` within the range that variable `hikisu` allows.
int hensu_min_max_chk(int hikisu, int hiki);

// 1 when a variable passes the test of the block_item `mode` against `num`.
int chk_hensu(gameSystem& game, int hensu_no, int num, int mode);
// 1 when a flag passes the test of the block_item `mode` against `num`.
int chk_flg(gameSystem& game, int flg_no, int num, int mode);
// 1 when holding `cnt` of an item (1) or not (0) is `param`.
int chk_data(gameSystem& game, int chk_code, int param, int cnt);

// The event bits, numbered from 0.
bool IsHenBitOn(gameSystem& game, int bitID);
bool IsHenBitOff(gameSystem& game, int bitID);
bool IsHenBitEqual(gameSystem& game, int bitID, int chkNum);
void HenBitOn(gameSystem& game, int bitID);
void HenBitOff(gameSystem& game, int bitID);

// Track 0 takes music or a script_music, track 1 a sound effect, any other a jingle.
void scr_snd_req(gameSystem& game, int track, int num);
// The sound number of a script's sound.
constexpr int ChgSoundSeIdx(int hiki) { return hiki + 13; }

}  // namespace cathedrion
