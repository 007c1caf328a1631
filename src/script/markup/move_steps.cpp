/*
 * Reads the items inside one bracketed list of a move command and writes them into the current
 * step of the draft in gameLibWork. ReadMoveStep matches the text against the words of kStepItems
 * and calls the reader of the word it finds, until a reader leaves a closing bracket in
 * str_end_cod. Each reader therefore has to consume its own value and the character that ends it.
 * SetCommandMoveMuki and scr_eve_move_para_set open a walk of their own over the same text, so the
 * position travels to them and back through str_num_idx. Items act in the order of the text, and a
 * later one may overwrite or build on an earlier one.
 */
#include "script/markup/move_steps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "effects/transitions.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "field/player/directions.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/belongings.h"

namespace cathedrion::markup {
namespace {

// What an X or a Y may be instead of a cell.
constexpr int kAtPlayer = 255;
constexpr int kAtLeader = 256;
constexpr int kAtEventCharacter = 257;

constexpr int kAtOnce = 999;  // as a speed
// Stored in front of a step's command value, to tell a filled entry from the empty one that
// ClearStep leaves.
constexpr int16_t kStepCommand = u'V';
constexpr int kNodPicture = 100;
constexpr int kShakePicture = 98;

// Narrows a value to a step's field.
template <class T>
void Put(const Move& move, PerStep<T>& field, auto value) {
  // The cast wraps without notice: 40000 in a 16-bit field becomes -25536.
  field[move.step] = static_cast<T>(value);
}

// For places taken from the map, which must not shift. Register adds the offsets again: 320 with
// an offset of 32 is stored as 288 and registered as 320.
void PlaceStep(Move& move, int x, int y) {
  Put(move, move.walk.app.wk_move_pos_x, x - move.walk.app.wk_scr_ofs_x);
  Put(move, move.walk.app.wk_move_pos_y, y - move.walk.app.wk_scr_ofs_y);
}

// For the items that end without a number.
void TakeTerminator(Walk& walk) {
  // Has to be read before the walk moves on, because ReadMoveStep decides by it whether the list
  // is over.
  walk.app.str_end_cod = walk.Peek();
  ++walk.next;
}

// Falls back to the player when the first party place holds no field character, so that the result
// can be used as an index.
int LeadingCharacter(const GameLib& app) {
  const int leader = ResolveMover(app, mover::kFirstPartyPlace);
  return IsFieldCharacter(leader) ? leader : app.plyIdx;
}

// One of the two axes, with what belongs to it.
struct Axis {
  Axis(gameSystem& game, bool is_x) : Axis(game, game.gameLibWork, is_x) {}
  Axis(gameSystem& game, GameLib& app, bool x)
      : is_x(x),
        steps(x ? app.wk_move_pos_x : app.wk_move_pos_y),
        characters(x ? app.gchr_x : app.gchr_y),
        offset(x ? app.wk_scr_ofs_x : app.wk_scr_ofs_y),
        view_target(x ? game.scrViewX : game.scrViewY) {}

  int Of(Pos2Int point) const { return is_x ? point.x : point.y; }

  bool is_x;
  // References into the game's state: writing through a const Axis still changes the draft or the
  // view's target.
  PerStep<int16_t>& steps;
  std::span<const int16_t> characters;
  int offset;
  int32_t& view_target;
};

// What the player's place means depends on the mover. Character 0 gets it rounded down to a whole
// cell, so 2.5 cells become 2, and others get it to the pixel. For the view the call also changes
// the view's state, which is why later passes return early.
int PlayerCoordinate(Move& move, const Axis& axis) {
  auto& app = move.walk.app;
  const int player = axis.characters[app.plyIdx] - axis.offset;
  if (!move.IsView()) return move.target == 0 ? player / kCellSize * kCellSize : player;
  if (!move.walk.first_pass) return player;

  if (move.target == view_mover::kCamera) {
    // The call for the first axis fills in both coordinates below. When the second axis finds its
    // entry already different from the start, it keeps that value and does not work it out again.
    if (axis.steps[move.step] != axis.Of(move.start)) return axis.steps[move.step];
    Pos2Int home = move.start;
    GetPlayerScrollPointerViewMove(move.walk.game, home.x, home.y);
    Put(move, app.wk_move_pos_x, home.x);
    Put(move, app.wk_move_pos_y, home.y);
    return axis.Of(home);
  }
  (axis.is_x ? app.view_x : app.view_y) = (axis.is_x ? app.view_object_x : app.view_object_y) =
      axis.Of({app.v2_scr_x[0], app.v2_scr_y[0]});
  // The same number as kNoViewTarget in the move command: from here on StartOfView takes this axis
  // from the present scroll.
  axis.view_target = 9999;
  return player;
}

// Finds the cell in the middle of the event character, and notes in move.meeting whether the
// player stands there on this axis. Without an event character the step keeps the coordinate it
// has.
int EventCharacterCoordinate(Move& move, const Axis& axis) {
  const auto& app = move.walk.app;
  const int num = app.eve_chr_num;
  if (!IsFieldCharacter(num)) return axis.steps[move.step];
  const int size = axis.Of({app.gchr_atr_size_x[num], app.gchr_atr_size_y[num]});
  // Both divisions drop the remainder, so the result lies on a cell's edge: a character at 4.5
  // cells that is 3 cells wide gives 4 + 1 = 5 cells.
  const int middle = (axis.characters[num] / kCellSize + size / (2 * kCellSize)) * kCellSize;
  move.meeting = std::max(move.meeting, 1) + (middle == axis.characters[app.plyIdx]);
  return middle;
}

void ReadCoordinate(Move& move, bool is_x) {
  auto& app = move.walk.app;
  const Axis axis(move.walk.game, is_x);
  const int number = move.walk.Number();
  int pixels = move.walk.Pixels(number);
  // Figures are placed in pixels, not cells. For them 255 means the place where they started, and
  // 256 and 257 are ordinary numbers.
  if (move.IsFigure()) {
    pixels = number == kAtPlayer ? axis.Of(move.start) - axis.offset : number;
  } else if (number == kAtPlayer) {
    pixels = PlayerCoordinate(move, axis);
  } else if (number == kAtLeader) {
    pixels = axis.characters[LeadingCharacter(app)] - axis.offset;
    // The leader's facing comes along with either coordinate; a direction later in the list
    // replaces it.
    Put(move, app.wk_move_muki, app.gchr_muki[LeadingCharacter(app)]);
  } else if (number == kAtEventCharacter) {
    pixels = EventCharacterCoordinate(move, axis);
  }
  Put(move, axis.steps, pixels);
}

// Puts the step just outside the visible part of the map, on the one axis that the letter names.
// On the left and upper sides a whole cell is added to the distance, because a place marks a
// character's left and upper edge: L with 0 is one cell left of the view, R with 0 lies right at
// its edge.
void ReadPlaceOutsideView(Move& move) {
  Walk& walk = move.walk;
  auto& app = walk.app;
  const char16_t side = CharacterAt(walk.text, walk.next++);
  const int beyond = walk.Pixels(walk.Number());
  if (side == u'L') Put(move, app.wk_move_pos_x, app.scr_x - kCellSize - beyond);
  if (side == u'R') Put(move, app.wk_move_pos_x, app.scr_x + app.scr_put_dot_size_x + beyond);
  if (side == u'U') Put(move, app.wk_move_pos_y, app.scr_y - kCellSize - beyond);
  if (side == u'D') Put(move, app.wk_move_pos_y, app.scr_y + app.scr_put_dot_size_y + beyond);
}

void Appear(Move& move) {
  Put(move, move.walk.app.wk_move_jmp, 1);
  TakeTerminator(move.walk);
}

// A view that is placed, not moved, tells the field that it jumped.
void Jump(Move& move) {
  Appear(move);
  if (move.IsView()) move.walk.app.map_jamp_flg = 1;
}

void AppearAt(Move& move, int x, int y, int facing) {
  PlaceStep(move, x, y);
  Put(move, move.walk.app.wk_move_muki, facing);
  Appear(move);
}

// Looks along the longer of the two distances: with dx -64 and dy 32 the answer is left. When both
// are equal, also when both are 0, there is no such axis, and the facing is taken from the event
// character, or from the mover itself in an automatic event or without an event character.
int FacingTowards(const Move& move, int other) {
  const auto& app = move.walk.app;
  const int num = move.target + app.wk_scr_ofs_chr;
  if (!IsFieldCharacter(num)) return move_facing::kWayOfTravel;
  const int dx = app.gchr_x[other] - app.gchr_x[num];
  const int dy = app.gchr_y[other] - app.gchr_y[num];
  if (j_abs(dx) > j_abs(dy)) return dx < 0 ? facing::kLeft : facing::kRight;
  if (j_abs(dx) < j_abs(dy)) return dy < 0 ? facing::kUp : facing::kDown;
  return app
      .gchr_muki[app.auto_ev_flg || !IsFieldCharacter(app.eve_chr_num) ? num : app.eve_chr_num];
}

// Walks up to a character, and vanishes there.
void JoinCharacter(Move& move, int other) {
  auto& app = move.walk.app;
  PlaceStep(move, app.gchr_x[other], app.gchr_y[other]);
  if (!move.walk.Accept(u"N")) Put(move, app.wk_move_muki, FacingTowards(move, other));
  // AddStep sees this after the list and appends the step that takes the character away.
  move.vanishes = true;
  move.walk.SkipList();
  // The rest of the list has been skipped, so the bracket is reported here to end the loop in
  // ReadMoveStep. Items behind this one have no effect.
  app.str_end_cod = u')';
}

// The number is consumed even when it names no field character; the step then keeps its place.
void CopyPlace(Move& move, bool x, bool y) {
  auto& app = move.walk.app;
  const int other = move.walk.Number();
  if (!IsFieldCharacter(other)) return;
  if (x) Put(move, app.wk_move_pos_x, app.gchr_x[other]);
  if (y) Put(move, app.wk_move_pos_y, app.gchr_y[other]);
}

void TurnToCharacter(Move& move) {
  Walk& walk = move.walk;
  auto& app = walk.app;
  // A single digit in front of the equals sign is the wait: MCM5=12 waits 5 and turns to character
  // 12, while MCM=12 leaves the wait at 0.
  if (IsAsciiDigit(walk.Peek())) Put(move, app.wk_move_muki_wait, walk.text[walk.next++] - u'0');
  walk.Accept(u"=");
  const int other = walk.Number();
  if (!IsFieldCharacter(other) || !IsFieldCharacter(move.target)) return;
  // Reckoned from the place that the step has so far, so an X or Y has to stand before this item
  // to count.
  const int facing =
      GetMoveMuki(walk.game, move.target, app.wk_move_pos_x[move.step],
                  app.wk_move_pos_y[move.step], app.gchr_x[other], app.gchr_y[other]);
  Put(move, app.wk_move_muki, facing | move_facing::kGradually);
}

void ReadDirection(Move& move) {
  Walk& walk = move.walk;
  walk.app.str_num_idx = walk.next;
  // The letter that chose this reader has been consumed already, so it is fetched from one
  // character back.
  SetCommandMoveMuki(walk.game, walk.text, kValueEnd, move.step, walk.text[walk.next - 1]);
  walk.next = walk.app.str_num_idx;
}

// The value 999 is no speed: it marks the step as a jump of kind 2 and leaves the inherited speed
// alone.
void ReadSpeed(Move& move) {
  const int speed = move.walk.Number();
  speed == kAtOnce ? Put(move, move.walk.app.wk_move_jmp, 2)
                   : Put(move, move.walk.app.wk_move_spd, speed);
}

void ReadWait(Move& move) {
  auto& app = move.walk.app;
  const int frames = move.walk.Number();
  // While messages are skipped a wait shrinks to one frame, even where the text says 0.
  Put(move, app.wk_move_wait, app.scr_hensu[var::kMessageSkip] != 0 ? 1 : frames);
}

// Stores the quarter turn as U 0, R 1, D 2, L 3, with 4 added for the mirrored ones, so GMD gives
// 6. A number behind the letter is the count; if the item ends at once there is none to read, and
// its terminator has to be taken here.
void ReadAngle(Move& move) {
  constexpr std::u16string_view kQuarterTurns = u"URDL";
  Walk& walk = move.walk;
  const size_t mirrored = walk.Accept(u"M") ? kQuarterTurns.size() : 0;
  const size_t turns = kQuarterTurns.find(CharacterAt(walk.text, walk.next++));
  if (turns != kQuarterTurns.npos) Put(move, walk.app.wk_move_ang, mirrored + turns);
  if (kValueEnd.find(walk.Peek()) != kValueEnd.npos) return TakeTerminator(walk);
  Put(move, walk.app.wk_move_ang_cnt, walk.Number());
}

// A step carries one mask of bits to set and one to clear. A bit in neither is left as the
// character has it, which is why switching off has to be recorded too.
void SwitchBit(Move& move, int32_t bit, bool on) {
  (on ? move.walk.app.wk_move_flg_set : move.walk.app.wk_move_flg_clr)[move.step] |= bit;
}

void SwitchBit2(Move& move, int32_t bit, bool on) {
  (on ? move.walk.app.wk_move_flg2_set : move.walk.app.wk_move_flg2_clr)[move.step] |= bit;
}

// Two values in one number: 305 means 5 hops with a wait of 3.
void SetHops(Move& move, int hops) {
  Put(move, move.walk.app.wk_move_pyon_cnt, hops % 100);
  Put(move, move.walk.app.wk_move_pyon_wait, hops / 100);
}

// Zero only clears the bit; the count and wait of the step stay as they are.
void ReadEndlessHops(Move& move) {
  const int hops = move.walk.Number();
  SwitchBit(move, chr_bit::kHopping, hops != 0);
  if (hops != 0) SetHops(move, hops);
}

void ReadEndlessTrembling(Move& move) {
  const bool on = move.walk.Number() == 1;
  SwitchBit(move, chr_bit::kTrembling, on);
  if (on) Put(move, move.walk.app.wk_move_pru_cnt, 1);
}

// The last digit is the direction and the rest the count: 32 stores 3, sets the forward bit and
// clears the backward one. A last digit of 0 clears both.
void ReadSpin(Move& move) {
  const int spin = move.walk.Number();
  Put(move, move.walk.app.wk_gchr_muki_cnt, spin / 10);
  SwitchBit(move, chr_bit::kSpinsBackward, spin % 10 == 1);
  SwitchBit(move, chr_bit::kSpinsForward, spin % 10 == 2);
}

// Codes 10 to 29 hold a kind and a count one higher than the stored one: 23 gives kind 2 and count
// 2, and 20 gives kind 2 and count 0. Codes below 10 are the kind itself, and from 30 on just odd
// or even matters: 30 gives 1 and 31 gives 2.
void ReadRotation(Move& move) {
  auto& app = move.walk.app;
  const int code = move.walk.Number();
  const bool counted = code >= 10 && code < 30;
  const int uncounted = code < 10 ? code : 1 + code % 2;
  Put(move, app.wk_move_pyon_rot, counted ? code / 10 : uncounted);
  Put(move, app.wk_move_pyon_rot_cnt, counted ? std::max(code % 10 - 1, 0) : 0);
}

void ReadHeadShake(Move& move, int picture) {
  auto& app = move.walk.app;
  const int shakes = move.walk.Number();
  // Checked after the number is read, so that the walk is past it when the item is dropped.
  if (all_chr_soubi_chk(item::kTickets) != 0) return;
  Put(move, app.wk_move_kubifuri_cnt, shakes + 2);
  Put(move, app.wk_move_kubifuri_wait, 10);
  Put(move, app.wk_move_kubifuri_img, picture);
}

void ReadLookAround(Move& move) {
  const int looks = move.walk.Number();
  // Zero or less stands for the usual 11.
  Put(move, move.walk.app.wk_move_furu_dat, looks < 1 ? 11 : looks);
}

void ReadFade(Move& move) {
  Walk& walk = move.walk;
  ++walk.next;
  // An item without an alpha changes nothing in the step, not even its wait.
  const int alpha = walk.Number(kValueEnd, -1);
  if (alpha == -1) return;
  constexpr int kUsualFrames = 12;
  Put(move, walk.app.wk_move_wait, -1);
  Put(move, walk.app.wk_move_alpha, alpha);
  // The frames are optional, and 12 are used when the list ends after the alpha. They are kept in
  // a signed byte, so 127 is the most that fits.
  Put(move, walk.app.wk_move_alpha_time,
      static_cast<int8_t>(walk.ListGoesOn() ? walk.Number(kValueEnd, kUsualFrames) : kUsualFrames));
}

// Reads width, height and frames, with one character between them passed over each time. Scales
// are written in hundredths, so 150 becomes 1.5. A time of 0 is raised to 1 frame, since 0 is what
// ClearStep leaves in a step without scaling.
void ReadScale(Move& move) {
  Walk& walk = move.walk;
  for (auto* scale : {&walk.app.wk_gchr_scaleW, &walk.app.wk_gchr_scaleH}) {
    Put(move, *scale, static_cast<float>(walk.Number()) / 100);
    ++walk.next;
  }
  const int frames = walk.Number();
  Put(move, walk.app.wk_gchr_scale_time, frames == 0 ? 1 : frames);
}

int ReadPercent(Move& move) { return std::clamp(move.walk.Number(), 0, 100); }

int8_t ReadCount(Move& move) { return static_cast<int8_t>(std::max(move.walk.Number(), 0)); }

// Joins the whole part with the fraction that the same reading left behind: for 2.5 these are 5
// and 10, which adds half of BFIXED. No other number may be read in between.
int ReadFixed(Move& move) {
  const int whole = move.walk.Number();
  return whole * BFIXED + SafeDiv(move.walk.app.str_num_dec * BFIXED, move.walk.app.str_num_car);
}

// The offset is written straight to the game's state, in each pass, and stays for later commands.
// The flag then keeps the whole command from being registered as a move.
void ReadOffset(Move& move, int32_t& offset, int unit) {
  offset = move.walk.Number() * unit;
  move.only_offsets = true;
}

// Only row 0 is stored, so of several flag lists in one step the first one wins, and the same
// holds for variables. The count limits what is stored, not what is read.
void ReadList(Move& move, int row, int values) {
  Walk& walk = move.walk;
  walk.app.str_num_idx = walk.next;
  scr_eve_move_para_set(walk.game, walk.text, kValueEnd, walk.text[walk.next - 1], move.step, row,
                        values);
  walk.next = walk.app.str_num_idx;
}

// A step keeps one command, as it keeps one row of flags and one of variables; later ones are
// read and left.
void ReadStepCommand(Move& move) {
  const int value = move.walk.Number();
  if (move.command_rows++ != 0) return;
  move.walk.app.wk_move_cmd_para[move.step] = {kStepCommand, static_cast<int16_t>(value)};
}

// The hundreds are the track and the rest the sound: 305 is sound 5 on track 3, passed through
// ChgSoundSeIdx. On track 0 the number is kept as written.
void ReadStepSound(Move& move) {
  const int code = move.walk.Number();
  const int track = code / 100;
  move.walk.app.wk_move_snd_para[move.step] = {
      static_cast<int8_t>(track),
      static_cast<int8_t>(track == 0 ? code % 100 : ChgSoundSeIdx(code % 100))};
}

// One word of the step language with its reader. The reader starts right behind the word.
struct StepItem {
  std::u16string_view word;
  void (*read)(Move& m, GameLib& app);
};

// A word comes before the shorter ones that it begins with.
// clang-format off
constexpr auto kStepItems = std::to_array<StepItem>({
    {u"X", [](Move& m, GameLib&) { ReadCoordinate(m, true); }},
    {u"Y", [](Move& m, GameLib&) { ReadCoordinate(m, false); }},
    {u"V", [](Move& m, GameLib&) { ReadPlaceOutsideView(m); }},
    {u"U", [](Move& m, GameLib&) { ReadDirection(m); }},
    {u"D", [](Move& m, GameLib&) { ReadDirection(m); }},
    {u"L", [](Move& m, GameLib&) { ReadDirection(m); }},
    {u"R", [](Move& m, GameLib&) { ReadDirection(m); }},
    {u"S", [](Move& m, GameLib&) { ReadSpeed(m); }},
    {u"W", [](Move& m, GameLib&) { ReadWait(m); }},
    {u"J", [](Move& m, GameLib&) { Jump(m); }},
    {u"F", [](Move& m, GameLib& app) {
       // The place comes from script variables and not from the text, so no number follows and
       // Jump takes the terminator.
       const auto& saved = app.scr_hensu;
       PlaceStep(m, saved[var::kMadeX], saved[var::kMadeY]);
       Put(m, app.wk_move_muki, saved[var::kMadeCharacter]);
       Jump(m); }},
    {u"PO", [](Move& m, GameLib& app) {
       AppearAt(m, app.gchr_x[app.plyIdx], app.gchr_y[app.plyIdx], app.gchr_muki[app.plyIdx]); }},
    {u"PC", [](Move& m, GameLib& app) { JoinCharacter(m, app.plyIdx); }},
    {u"PD", [](Move& m, GameLib& app) { JoinCharacter(m, LeadingCharacter(app)); }},
    {u"MC=", [](Move& m, GameLib&) { CopyPlace(m, true, true); }},
    {u"MCX=", [](Move& m, GameLib&) { CopyPlace(m, true, false); }},
    {u"MCY=", [](Move& m, GameLib&) { CopyPlace(m, false, true); }},
    {u"MCM", [](Move& m, GameLib&) { TurnToCharacter(m); }},
    {u"MR", [](Move& m, GameLib&) { SwitchBit2(m, chr_bit2::kMirrored, m.walk.Number() == 1); }},
    {u"MC", [](Move& m, GameLib&) { m.walk.Number(); }},
    {u"M", [](Move& m, GameLib&) { m.walk.Number(); }},

    {u"HIG", [](Move& m, GameLib& app) { Put(m, app.wk_move_height, m.walk.Number()); }},
    {u"TOP", [](Move& m, GameLib&) { SwitchBit2(m, chr_bit2::kOnTop, m.walk.Number() == 1); }},
    {u"H", [](Move& m, GameLib&) { SwitchBit(m, chr_bit::kNoShadow, m.walk.Number() == 1); }},
    {u"C", [](Move& m, GameLib&) { SwitchBit(m, chr_bit::kHidden, m.walk.Number() == 1); }},
    {u"Q", [](Move& m, GameLib&) { SwitchBit(m, chr_bit::kAnimationHeld, m.walk.Number() == 1); }},
    {u"T", [](Move& m, GameLib&) { SwitchBit(m, chr_bit::kBlinking, m.walk.Number() == 1); }},
    {u"fl", [](Move& m, GameLib&) { SwitchBit2(m, chr_bit2::kFloating, m.walk.Number() != 0); }},

    {u"pr", [](Move& m, GameLib&) { ReadEndlessTrembling(m); }},
    {u"p", [](Move& m, GameLib&) { ReadEndlessHops(m); }},
    {u"PR", [](Move& m, GameLib& app) { Put(m, app.wk_move_pru_cnt, m.walk.Number()); }},
    {u"PTS", [](Move& m, GameLib& app) { Put(m, app.wk_move_ptn_spd, m.walk.Number()); }},
    {u"PT", [](Move& m, GameLib& app) { Put(m, app.wk_move_ptn_num, m.walk.Number()); }},
    {u"P", [](Move& m, GameLib&) { SetHops(m, m.walk.Number()); }},
    {u"r", [](Move& m, GameLib&) { ReadSpin(m); }},
    {u"KO", [](Move& m, GameLib&) { ReadHeadShake(m, kNodPicture); }},
    {u"BU", [](Move& m, GameLib&) { ReadHeadShake(m, kShakePicture); }},
    {u"K", [](Move& m, GameLib&) { ReadRotation(m); }},
    {u"k", [](Move& m, GameLib& app) { Put(m, app.wk_move_pyon_rot_frame, m.walk.Number()); }},
    {u"fr", [](Move& m, GameLib&) { ReadLookAround(m); }},
    {u"za", [](Move& m, GameLib& app) { Put(m, app.wk_move_pos_z, ReadFixed(m)); }},
    {u"zs", [](Move& m, GameLib& app) { Put(m, app.wk_move_zspd, ReadFixed(m)); }},

    {u"G", [](Move& m, GameLib&) { ReadAngle(m); }},
    {u"O", [](Move& m, GameLib& app) { Put(m, app.wk_move_draw_ofx, m.walk.Number()); }},
    {u"o", [](Move& m, GameLib& app) { Put(m, app.wk_move_draw_ofy, m.walk.Number()); }},
    {u"f", [](Move& m, GameLib&) { ReadFade(m); }},
    {u"AL", [](Move& m, GameLib& app) { Put(m, app.wk_move_alpha, ReadPercent(m)); }},
    {u"AS", [](Move& m, GameLib& app) { Put(m, app.wk_move_alpha_time, ReadCount(m)); }},
    {u"AAN", [](Move& m, GameLib& app) { Put(m, app.wk_move_blend_add, ReadPercent(m)); }},
    {u"AAC", [](Move& m, GameLib& app) { Put(m, app.wk_move_blend_add_cnt, ReadCount(m)); }},
    {u"AAS", [](Move& m, GameLib& app) { Put(m, app.wk_move_blend_add_time, ReadCount(m)); }},
    {u"Z", [](Move& m, GameLib&) { ReadScale(m); }},

    {u"B", [](Move& m, GameLib& app) { ReadOffset(m, app.wk_scr_ofs_x, kCellSize); }},
    {u"b", [](Move& m, GameLib& app) { ReadOffset(m, app.wk_scr_ofs_y, kCellSize); }},
    {u"c", [](Move& m, GameLib& app) { ReadOffset(m, app.wk_scr_ofs_chr, 1); }},

    {u"*U", [](Move& m, GameLib&) { ReadList(m, m.flag_rows++, 1); }},
    {u"*D", [](Move& m, GameLib&) { ReadList(m, m.flag_rows++, 1); }},
    {u"*F", [](Move& m, GameLib&) { ReadList(m, m.flag_rows++, 2); }},
    {u"*H", [](Move& m, GameLib&) { ReadList(m, m.variable_rows++, 2); }},
    {u"*E", [](Move& m, GameLib&) { ReadList(m, 0, 5); }},
    {u"*M", [](Move& m, GameLib&) { ReadStepSound(m); }},
    {u"*V", [](Move& m, GameLib&) { ReadStepCommand(m); }},
});
// clang-format on

// A step keeps its transition in bytes, so the values that can be larger spill into the last two.
void StoreTransitionValue(std::array<int8_t, 7>& row, int index, int value) {
  // Entry 0 is the kind of transition and decides how the others are split, so the values must be
  // stored in rising order. For an iris, 300 at index 2 becomes 44 there and 1 at index 5; index 3
  // spills into 6. For a colour pulse, 0x123456 at index 3 is spread as 0x56, 0x34 at 5 and 0x12
  // at 6. Readers have to treat the parts as unsigned bytes.
  row[index] = static_cast<int8_t>(value);
  const bool iris = row[0] == transition::kIrisOpen || row[0] == transition::kIrisClose;
  if (iris && (index == 2 || index == 3)) row[index + 3] = static_cast<int8_t>(value >> 8);
  if (row[0] != transition::kColourPulse || index != 3) return;
  row[5] = static_cast<int8_t>(value >> 8);
  row[6] = static_cast<int8_t>(value >> 16);
}

}  // namespace

void ReadMoveStep(Move& move) {
  Walk& walk = move.walk;
  // After an earlier step the closing bracket is still in here, and the loop would end before it
  // began.
  walk.app.str_end_cod = 0;
  while (walk.app.str_end_cod != u')' && !walk.AtEnd()) {
    // Accept consumes the word it matches, so the search both finds the item and moves past it. A
    // character that begins no item is taken as a terminator: separators are passed over, and a
    // closing bracket ends the loop.
    const auto item =
        std::ranges::find_if(kStepItems, [&](const StepItem& it) { return walk.Accept(it.word); });
    item != kStepItems.end() ? item->read(move, walk.app) : TakeTerminator(walk);
  }
}

// Reads what follows a direction letter. With a terminator right behind it the item is a facing,
// and with a number it is a distance from the place the step has so far. The caller sets
// str_num_idx to the position behind the letter, and finds it moved behind the item.
void SetCommandMoveMuki(gameSystem& game, std::u16string_view menustr, std::u16string_view cp_str,
                        int pcnt, char16_t cod) {
  // Indexed by the direction code: right, up, left, down, then the diagonals up-right, up-left,
  // down-left and down-right. Y grows downwards.
  constexpr std::array<Pos2Int, 8> kWays = {
      {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};
  auto& app = game.gameLibWork;
  Walk walk{game, app, menustr};
  walk.next = app.str_num_idx;
  const int direction = GetMukiChar2Vec(cod, walk.Peek());
  // The next character was only looked at; it is consumed when it made the direction a diagonal.
  if (direction >= facing::kUpRight) ++walk.next;

  int turn = 0;
  if (direction != -1)
    turn = walk.Accept(u"+")   ? chr_bit2::kTurnBackwards
           : walk.Accept(u"-") ? chr_bit2::kTurnForwards
                               : 0;
  app.wk_move_flg2_clr[pcnt] |= turn;
  if (direction != -1 && cp_str.find(walk.Peek()) != cp_str.npos) {
    app.wk_move_muki[pcnt] =
        static_cast<int8_t>(direction + (turn != 0 ? move_facing::kGradually : 0));
    TakeTerminator(walk);
    // No number was read on this path, so the position has to be handed back explicitly.
    app.str_num_idx = walk.next;
    return;
  }
  // Read before the direction is checked, so that the walk gets past the number even when the
  // letters name no direction.
  const int distance = walk.Pixels(walk.Number(cp_str));
  if (direction == -1) return;
  // Direction 4 over two cells adds two cells to X and takes two from Y.
  app.wk_move_pos_x[pcnt] += static_cast<int16_t>(kWays[direction].x * distance);
  app.wk_move_pos_y[pcnt] += static_cast<int16_t>(kWays[direction].y * distance);
}

// Reads a bracketed list of numbers inside a step and stores it in the field that the letter
// names. The whole list is consumed first, whatever its length and row, so the checks behind that
// can return without upsetting the position.
void scr_eve_move_para_set(gameSystem& game, std::u16string_view menustr,
                           std::u16string_view cp_str, char16_t cod, int pcnt, int idxcnt,
                           int pmax) {
  auto& app = game.gameLibWork;
  Walk walk{game, app, menustr};
  // Passes over the character between the letter and the first number.
  walk.next = app.str_num_idx + 1;
  std::vector<int> values;
  // Runs at least once, so values has a first entry even for an empty list.
  do {
    values.push_back(walk.Number(cp_str));
  } while (walk.ListGoesOn());
  if (app.str_end_cod != u')') walk.SkipList();
  // The list has a closing bracket of its own, which would end the step if it stayed in
  // str_end_cod. Taking the next character puts the step's own separator or bracket there instead.
  TakeTerminator(walk);
  app.str_num_idx = walk.next;
  // A step has one row of flags and one of variables, each a number and a value. A later row would
  // lie past them, and so would the on/off flag that a 'U' or 'D' list of several numbers puts
  // after what it read: that flag is not stored, and the value there stays.
  if (idxcnt != 0) return;

  const int count = std::min<int>(pmax, values.size());
  const auto store = [&](std::array<int16_t, 2>& row) {
    for (int i = 0; i < count; ++i) row[i] = static_cast<int16_t>(values[i]);
  };
  const auto store_with_flag = [&](std::array<int16_t, 2>& row, int16_t flag) {
    // For a single flag the switch goes in behind the number: a U list with 12 gives 12 and 1, a D
    // list with 12 gives 12 and 0.
    store(row);
    if (values.size() < row.size()) row[values.size()] = flag;
  };
  const auto first = static_cast<int16_t>(values.front());
  switch (cod) {
    case u'U': store_with_flag(app.wk_move_fset_para[pcnt], 1); break;
    case u'D': store_with_flag(app.wk_move_fset_para[pcnt], 0); break;
    case u'F': store(app.wk_move_fset_para[pcnt]); break;
    case u'H': store(app.wk_move_hset_para[pcnt]); break;
    case u'V': app.wk_move_cmd_para[pcnt] = {kStepCommand, first}; break;
    // ReadStepItems of this kind pass row 0 each time, so a second transition in a step writes
    // over the first, unlike flags and variables.
    case u'E':
      for (int i = 0; i < count; ++i)
        StoreTransitionValue(app.wk_move_efe_para[pcnt], i, values[i]);
      break;
    default: break;
  }
}

}  // namespace cathedrion::markup
