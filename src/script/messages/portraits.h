#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// Added to a slot in a position code: the portrait blushes, in one of two ways.
constexpr int kFirstBlush = 4;
constexpr int kSecondBlush = 7;

// Shows portrait `num` in slot `pos`; kNoPortrait empties it, or with portrait_slot::kAll all
// three.
void bup_set(gameSystem& game, int num, int pos);

// Empties one slot.
void bup_clr(gameSystem& game, int pos);

// Empties all slots, and forgets the speaker.
void bup_init(gameSystem& game);

// 1 while an event shows a portrait.
int bup_disp_chk(gameSystem& game);

// Shows the portrait that was last asked for during skipping, once that has stopped.
void Bup_skip_reset(gameSystem& game);

// Draws one portrait with its eyes and mouth; `rgb` and `alpha` are percent.
void msg_bup_draw(gameSystem& game, int x, int y, int bup_chr, int base_ptn, int face_type,
                  int mouth_type, int tere_type, int bup_cnt, int rgb, int alpha);

// The row of `tokusyu_face_pos_data` for a character's face part, or -1.
int GetTokusyuFacePosDataIdx(int chrID, int ptnIdx);

// Reads a position code and a portrait number from the three characters at `idx`; -1 for either
// that is none. The code is a digit, w for the slot to leave, or x, y or z for a free side.
void changeBustupPosition(gameSystem& game, std::u16string_view str, int idx, int& pos, int& chr);

// The side that shows a portrait. If none does: one for it with `make`, else -1.
int getBustupPosition(gameSystem& game, int chrNum, bool make);

// Remembers a portrait's side.
void setUpdateBustupPosition(gameSystem& game, int chrNum, int pos);

// Its remembered side, which is chosen now if it has none.
int getUpdateBustupPosition(gameSystem& game, int chrNum);

// Whether a side is the portrait's own, or nobody's.
bool isUseCharBustupPosition(gameSystem& game, int chrNum, int pos);

// Forgets one portrait's side.
void clearCharBustupPosition(gameSystem& game, int chrNum);

// Forget every portrait's side.
void clearUpdateBustupPosition(gameSystem& game);
void initBustupPosition(gameSystem& game);

// Forgets which portrait each speaker has.
void init_name_bust_up(gameSystem& game);

// Notes a speaker's portrait and its look, unless they have another portrait already.
void req_name_bust_up(gameSystem& game, int name_no, int chr_no, int posi, int face_type,
                      int mouth_type, int tere_type, int face_sub_type, int mouth_sub_type);

// Shows the portrait noted for a speaker.
void set_name_bust_up(gameSystem& game, int name_no);

// Decides whether the portraits stay while the next page's characters move.
void HoseiBupNameEnN(gameSystem& game);

}  // namespace cathedrion
