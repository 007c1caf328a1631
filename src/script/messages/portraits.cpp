/*
 * Keeps up to three portraits in slots, chooses sides for them and remembers a portrait and a look
 * for speakers. `changeBustupPosition` turns a position code into a slot and a number; `bup_set`
 * loads that picture and stores its pattern and corner in the game state, and `msg_bup_draw`
 * paints a portrait from its arguments. While messages are skipped, `bup_set` just notes the
 * request, and `Bup_skip_reset` replays the last one. The tables of sides and speakers use -1 for
 * nothing, so `initBustupPosition` and `init_name_bust_up` must run before them.
 */
#include "script/messages/portraits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "data/shell_script_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/patterns.h"
#include "field/map/field_frame.h"
#include "menus/menu_layers.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr std::array<int, portrait_slot::kCount> bup_pos_tbl = {500, 176, 890};  // centres
// The row of `face_pos_tbl` that an empty slot holds.
constexpr int kNobodysFace = 30;
constexpr int kNobodySpeaks = 99;
// Picture 12 is file 28, while portrait 5 is file 4.
constexpr int kWholePictureFileOffset = 16;
// In `face_ptn_ofs_tbl` the plain eyes start at 0, the mouths at 18 and the eyes with a blush at
// 36.
constexpr int kFirstMouthPart = 18;
constexpr int kFirstBlushPart = 36;

// Columns of `bup_num_tbl`.
enum SetColumn { kSetPattern = 0, kSetCharacter = 2, kSetOffsetX, kSetOffsetY };

// `kAll` equals `kCount` and so is no slot; `bup_set` has to deal with it before this test.
bool IsPortraitSlot(int pos) { return pos >= 0 && pos < portrait_slot::kCount; }

// 0 passes too, so `bup_set` handles `kNoPortrait` earlier: its table row would be 0 - 1 = -1.
bool IsPortraitNumber(int num) { return num >= 0 && num < kPortraitNumbers; }

bool IsAnyPortraitSet(const GameLib& app) {
  return std::ranges::any_of(app.bupNum, [](int pattern) { return pattern != 0; });
}

// Whole pictures share the first image slot wherever they are shown. The others have an image slot
// for each place, which is emptied before the new picture is loaded.
void LoadIntoSlot(gameSystem& game, int num, int pos) {
  auto& app = game.gameLibWork;
  const bool whole = num >= kFirstWholePicture;
  app.bup_read_img_idx = static_cast<int16_t>(whole ? 0 : pos);
  app.bup_read_idx = static_cast<int16_t>(whole ? num + kWholePictureFileOffset : num - 1);
  const int slot = image_slot::kPortrait + app.bup_read_img_idx;
  if (!whole) image_delete(game, slot, false);
  LoadPortrait(game, app.bup_read_idx, slot);
}

Pos2Int WholePictureCorner(gameSystem& game) {
  // A negative texture is no index into `tex_width`, so it counts as width 0.
  const int texture = game.shared_data.all_img[image_slot::kPortrait];
  return {kScreenWidth / 2 - (texture < 0 ? 0 : game.tex_width[texture]) / 2, 0};
}

// What the parts of one portrait share while it is drawn. A part's own pattern is counted from
// `pattern`.
struct PortraitBase {
  int x;
  int y;
  int character;
  int pattern;
  int rgb;
  int alpha;
};

void DrawFacePart(gameSystem& game, const PortraitBase& base, int part, Pos2Int usual) {
  // Eyes of type 0 without a blush arrive as part -1 and draw nothing, which leaves those of the
  // base picture.
  if (part < 0 || part >= std::ssize(face_ptn_ofs_tbl)) return;
  const int pattern = base.pattern + face_ptn_ofs_tbl[part];
  Pos2Int at = usual;
  if (const int row = GetTokusyuFacePosDataIdx(base.character, face_ptn_ofs_tbl[part]); row != -1)
    at = {tokusyu_face_pos_data[row].x, tokusyu_face_pos_data[row].y};
  // Mirrored, a part lies as far from the right edge as it usually does from the left: on a base
  // 300 wide, a part 80 wide at 120 goes to 300 - 120 - 80 = 100.
  if (game.shared_data.sprite_hanten_flg != 0)
    at.x = get_ptn_width(game, base.pattern) - usual.x - get_ptn_width(game, pattern);
  draw_ptn_sub2(game, pattern, base.x + at.x, base.y + at.y, 100, 100, 0, base.alpha, base.rgb);
}

}  // namespace

void bup_set(gameSystem& game, int num, int pos) {
  auto& app = game.gameLibWork;
  // A newer request overwrites the one before, and the slots stay untouched until skipping ends.
  if (app.scr_hensu[var::kMessageSkip] != 0) {
    game.bustup_skip = true;
    game.skil_butup_num = num;
    game.skil_butup_pos = pos;
    return;
  }
  app.map_rewrite_flg = 1;
  if (num == kNoPortrait) {
    for (int slot = 0; slot < portrait_slot::kCount; ++slot) {
      if (pos == slot || pos == portrait_slot::kAll) bup_clr(game, slot);
    }
    return;
  }
  if (!IsPortraitSlot(pos) || !IsPortraitNumber(num)) return;

  const bool whole = num >= kFirstWholePicture;
  // Whole pictures all use the row at index 11.
  const auto& set = bup_num_tbl[std::min(num, kFirstWholePicture) - 1];
  const int pattern = set[kSetPattern];
  // Since whole pictures share a pattern, only the number tells them apart. Another portrait needs
  // no loading if its slot already has the pattern.
  if (app.bupImg[pos] != num && (whole || app.bupNum[pos] != pattern)) LoadIntoSlot(game, num, pos);
  app.bupNum[pos] = set[kSetPattern];
  app.bupChr[pos] = set[kSetCharacter];
  app.bupImg[pos] = app.bupOldNum[pos] = static_cast<int8_t>(num);
  app.bup_active_pos = static_cast<int16_t>(whole ? portrait_slot::kNone : pos);

  // The table gives the middle of a slot, so a picture 300 wide with offset 0 starts at 176 - 150
  // = 26 on the left. Whole pictures are centred on the screen, whatever the slot.
  const Pos2Int corner =
      whole ? WholePictureCorner(game)
            : Pos2Int{bup_pos_tbl[pos] + set[kSetOffsetX] - get_ptn_width(game, pattern) / 2,
                      set[kSetOffsetY] + game.screen_ofy + kScreenHeight -
                          get_ptn_height(game, pattern)};
  app.bupPosX[pos] = static_cast<int16_t>(corner.x);
  app.bupPosY[pos] = static_cast<int16_t>(corner.y);
  app.cptDrw |= layer::kPortraits;
  game.m_IsBupKeep = true;
}

// The slots share one layer bit, so it goes off only with the last portrait. The look stored for
// the slot is kept.
void bup_clr(gameSystem& game, int pos) {
  auto& app = game.gameLibWork;
  if (!IsPortraitSlot(pos)) return;
  app.bupNum[pos] = 0;
  app.bupChr[pos] = kNobodysFace;
  app.bupImg[pos] = app.bupOldNum[pos] = kNoPortrait;
  if (pos == app.bup_active_pos) app.bup_active_pos = portrait_slot::kNone;
  if (!IsAnyPortraitSet(app)) app.cptDrw &= ~layer::kPortraits;
}

// A request kept during skipping is dropped as well. The layer bit in `cptDrw` and the remembered
// sides stay as they are.
void bup_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.bupNum = {};
  app.bupChr.fill(kNobodysFace);
  app.bupImg = app.bupOldNum = {};
  app.face_type = app.mouth_type = app.tere_type = app.face_sub_type = app.mouth_sub_type = {};
  app.bup_active_num = kNobodySpeaks;
  app.bup_active_pos = portrait_slot::kNone;
  game.bustup_skip = false;
}

int bup_disp_chk(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return (Scr_lock_chk(game) || app.scr_msg_wait != msg_wait::kReading) && IsAnyPortraitSet(app);
}

void Bup_skip_reset(gameSystem& game) {
  if (game.gameLibWork.scr_hensu[var::kMessageSkip] != 0) return;
  // Reading the flag also clears it, so a kept request is shown once.
  if (std::exchange(game.bustup_skip, false))
    bup_set(game, game.skil_butup_num, game.skil_butup_pos);
}

void msg_bup_draw(gameSystem& game, int x, int y, int bup_chr, int base_ptn, int face_type,
                  int mouth_type, int tere_type, int /*bup_cnt*/, int rgb, int alpha) {
  draw_ptn_sub2(game, base_ptn, x, y, 100, 100, 0, alpha, rgb);
  if (bup_chr < 0 || bup_chr >= std::ssize(face_pos_tbl)) return;

  const PortraitBase base{x, y, bup_chr, base_ptn, rgb, alpha};
  const FacePosition& face = face_pos_tbl[bup_chr];
  // With a blush, eye type 0 has a part of its own, 36; without one, type 3 is part 2.
  DrawFacePart(game, base, tere_type != 0 ? kFirstBlushPart + face_type : face_type - 1,
               {face.eye_x, face.eye_y});
  if (mouth_type >= 1)
    DrawFacePart(game, base, kFirstMouthPart + mouth_type - 1, {face.mouth_x, face.mouth_y});
}

int GetTokusyuFacePosDataIdx(int chrID, int ptnIdx) {
  for (int row = 0; row < std::ssize(tokusyu_face_pos_data); ++row) {
    const SpecialFacePosition& special = tokusyu_face_pos_data[row];
    // The table counts characters 2 higher than `face_pos_tbl` does: row 5 is looked up as 7.
    if (special.character == chrID + 2 && special.part == ptnIdx) return row;
  }
  return -1;
}

// `105` gives slot 1 and portrait 5. An unknown code leaves `pos` at -1 but still yields the
// number.
void changeBustupPosition(gameSystem& game, std::u16string_view str, int idx, int& pos, int& chr) {
  const char16_t code = CharacterAt(str, idx);
  chr = FixedDigits(str, idx + 1, 2);
  pos = portrait_slot::kNone;
  if (chr == -1) return;

  if (IsAsciiDigit(code)) {
    pos = code - u'0';
    // `300` empties all slots, so the sides are dealt out afresh from here.
    if (pos == portrait_slot::kAll && chr == kNoPortrait &&
        game.updateBustupPosion != portrait_slot::kNone)
      clearUpdateBustupPosition(game);
  } else if (code == u'w') {
    // The number becomes 0, so that `bup_set` with this result empties the slot. If neither side
    // shows the portrait, `pos` is -1 and the number stays.
    pos = getBustupPosition(game, chr, false);
    if (pos == portrait_slot::kNone) return;
    clearCharBustupPosition(game, chr);
    chr = kNoPortrait;
  } else if (code >= u'x' && code <= u'z') {
    // `y` on the right gives 2 + 4 = 6, `z` on the left 1 + 7 = 8. `bup_set` takes bare slots, so
    // the blush must come off first.
    pos =
        getBustupPosition(game, chr, true) + std::array{0, kFirstBlush, kSecondBlush}[code - u'x'];
  }
}

// The right is tried first, and a side that is nobody's goes before one that is merely empty. From
// a clean start portrait 5 gets the right and portrait 7, with 5 still shown, the left.
int getBustupPosition(gameSystem& game, int chrNum, bool make) {
  int empty = portrait_slot::kNone;
  int usable = portrait_slot::kNone;
  for (const int side : {portrait_slot::kRight, portrait_slot::kLeft}) {
    const int shown = game.gameLibWork.bupImg[side];
    if (shown == chrNum) return side;
    if (shown != kNoPortrait) continue;
    if (empty == portrait_slot::kNone) empty = side;
    if (usable == portrait_slot::kNone && isUseCharBustupPosition(game, chrNum, side))
      usable = side;
  }
  if (!make || !IsPortraitNumber(chrNum)) return portrait_slot::kNone;

  const int remembered = game.charBusupPosion[chrNum];
  if (usable != portrait_slot::kNone && remembered != portrait_slot::kNone) return remembered;
  const int side = usable != portrait_slot::kNone ? usable : empty;
  // Both sides are taken, so the newcomer has to share one.
  if (side == portrait_slot::kNone) return getUpdateBustupPosition(game, chrNum);
  setUpdateBustupPosition(game, chrNum, side);
  return side;
}

// The centre is noted but does not affect the choice of later sides. The first left or right side
// also sets the default, which then holds until everything is cleared.
void setUpdateBustupPosition(gameSystem& game, int chrNum, int pos) {
  if (!IsPortraitNumber(chrNum)) return;
  game.charBusupPosion[chrNum] = pos;
  if (pos < portrait_slot::kLeft) return;
  const bool left = pos % 2 != 0;
  game.updateBustupPosion = left ? portrait_slot::kRight : portrait_slot::kLeft;
  if (game.firstBustupPosion != portrait_slot::kNone) return;
  game.firstBustupPosion = game.updateBustupPosion;
  game.defBustupPosion = left ? portrait_slot::kLeft : portrait_slot::kRight;
}

int getUpdateBustupPosition(gameSystem& game, int chrNum) {
  if (!IsPortraitNumber(chrNum)) return portrait_slot::kNone;
  if (game.charBusupPosion[chrNum] != portrait_slot::kNone) return game.charBusupPosion[chrNum];
  int side = game.defBustupPosion;
  // `firstBustupPosion` is opposite the first side given out, so its opposite is that first side
  // again: if portrait 5 began on the right, a third portrait goes there too.
  if (game.updateBustupPosion >= portrait_slot::kLeft)
    side = game.firstBustupPosion == portrait_slot::kRight ? portrait_slot::kLeft
                                                           : portrait_slot::kRight;
  setUpdateBustupPosition(game, chrNum, side);
  return side;
}

bool isUseCharBustupPosition(gameSystem& game, int chrNum, int pos) {
  if (IsPortraitNumber(chrNum) && game.charBusupPosion[chrNum] == pos) return true;
  return std::ranges::count(game.charBusupPosion, pos) == 0;
}

void clearCharBustupPosition(gameSystem& game, int chrNum) {
  if (IsPortraitNumber(chrNum)) game.charBusupPosion[chrNum] = portrait_slot::kNone;
}

void clearUpdateBustupPosition(gameSystem& game) {
  game.charBusupPosion.fill(portrait_slot::kNone);
  game.defBustupPosion = portrait_slot::kRight;
  game.updateBustupPosion = portrait_slot::kNone;
  game.firstBustupPosion = portrait_slot::kNone;
}

// The array starts as zeros, which would mean that every portrait belongs in the centre.
void initBustupPosition(gameSystem& game) { clearUpdateBustupPosition(game); }

// Zeros would read as speaker 0 in every entry, with none free.
void init_name_bust_up(gameSystem& game) { game.def_face_name.fill(-1); }

// Entries fill from the front and are never freed singly, so a known speaker is found before the
// first free entry. Once all 50 are taken, a new speaker is dropped.
void req_name_bust_up(gameSystem& game, int name_no, int chr_no, int posi, int face_type,
                      int mouth_type, int tere_type, int face_sub_type, int mouth_sub_type) {
  if (name_no == -1) return;
  const auto found = std::ranges::find_if(game.def_face_name,
                                          [&](int name) { return name == name_no || name == -1; });
  if (found == game.def_face_name.end()) return;
  const auto entry = found - game.def_face_name.begin();
  // The same portrait may update its look and slot; a different one changes nothing.
  if (*found == name_no && game.def_face_chr[entry] != chr_no) return;

  *found = std::max(name_no, 0);
  game.def_face_chr[entry] = std::max(chr_no, 0);
  game.def_face_posi[entry] = std::max(posi, 0);
  game.def_face_type[entry] = std::max(face_type, 0);
  game.def_face_mouth[entry] = std::max(mouth_type, 0);
  game.def_face_tere[entry] = std::max(tere_type, 0);
  game.def_face_sub_type[entry] = std::max(face_sub_type, 0);
  game.def_face_mouth_sub_type[entry] = std::max(mouth_sub_type, 0);
}

// The look goes into the slot before `bup_set`, which does not touch it. A noted portrait of 0
// empties the slot instead.
void set_name_bust_up(gameSystem& game, int name_no) {
  auto& app = game.gameLibWork;
  const auto entry = std::ranges::find(game.def_face_name, name_no) - game.def_face_name.begin();
  if (entry == kRegisteredSpeakers) return;
  const int pos = game.def_face_posi[entry];
  if (IsPortraitSlot(pos)) {
    app.face_type[pos] = static_cast<int8_t>(game.def_face_type[entry]);
    app.mouth_type[pos] = static_cast<int8_t>(game.def_face_mouth[entry]);
    app.tere_type[pos] = static_cast<int8_t>(game.def_face_tere[entry]);
    app.face_sub_type[pos] = static_cast<int8_t>(game.def_face_sub_type[entry]);
    app.mouth_sub_type[pos] = static_cast<int8_t>(game.def_face_mouth_sub_type[entry]);
  }
  bup_set(game, game.def_face_chr[entry], pos);
}

void HoseiBupNameEnN(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto read = std::span(app.scr_msg)
                        .first(static_cast<size_t>(std::clamp(
                            app.scr_msg_line + 1, 0, static_cast<int>(app.scr_msg.size()))));
  const bool moves_start_a_transition = std::ranges::any_of(
      read, [](const std::u16string& line) { return line.find(u"*E(") != line.npos; });
  // Portraits stay only if one was set and none of those lines contains `*E(`; otherwise the name
  // plate is told to close.
  if (game.m_IsBupKeep && !moves_start_a_transition) {
    app.bup_not_clr = true;
  } else {
    app.name_win_cod = kNamePlateClosing;
  }
}

}  // namespace cathedrion
