/*
 * Runs the move commands of a text, which send a field character, the view or a battle figure
 * along a list of steps, and the related command that pauses the message. RunMoveCommand finds the
 * mover, puts its present place into step 0 of the draft, and has ReadSteps fill the draft one
 * bracketed list at a time. On the first pass Register then copies the draft into the mover's
 * slot. The draft lies in gameLibWork and is shared by all move commands, so it has to be
 * registered before the next one is read. Later passes read the same text again just to get past
 * it.
 */
#include <cstdint>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/formation.h"
#include "field/characters/character_bits.h"
#include "field/characters/move_slot_state.h"
#include "field/map/cells.h"
#include "field/map/event_camera.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/markup/move_steps.h"
#include "shell/game_system.h"
#include "shell/maths.h"

namespace cathedrion::markup {
namespace {

constexpr int kFigureSpeed = 8;
constexpr int kUsualSpeed = 12;
constexpr int kNoPlace = 99;  // in var::kPartyWorkPlace
constexpr int kNoViewTarget = 9999;
// EventCharacterCoordinate counts up to this: from 0, the first axis read gives 1, and each axis
// on which the player stands at the character's middle adds 1. A match on both X and Y gives 3, on
// one of them 2, on neither 1.
constexpr int kMeetsPlayer = 3;

struct MoveOptions {
  bool beside_player = false;
  bool event_follows = false;
  bool loops = false;
};

Pos2Int StartOfView(Move& move) {
  gameSystem& game = move.walk.game;
  auto& app = move.walk.app;
  Pos2Int at{app.scr_now_x, app.scr_now_y};
  // Other views start from the target set for them, axis by axis, and from the present scroll
  // where an axis has none.
  if (move.target != view_mover::kCamera) {
    at = {game.scrViewX != kNoViewTarget ? game.scrViewX : app.v2_scr_x[0],
          game.scrViewY != kNoViewTarget ? game.scrViewY : app.v2_scr_y[0]};
  }
  // Later passes read the command while its move is under way.
  if (!move.walk.first_pass) return at;
  app.view_x = app.view_object_x = at.x;
  app.view_y = app.view_object_y = at.y;
  if (move.target == view_mover::kCamera) {
    game.m_ViewMoveX = game.m_ViewMoveY = 0;
    ClearViewPosition(game);
  }
  return at;
}

// Gives step 0 the mover's present place, speed and height, so that a step naming only X keeps its
// Y. It must run before ReadSteps, because BeginStep copies these four fields from an earlier step
// only from step 1 on.
void PlaceFirstStep(Move& move) {
  gameSystem& game = move.walk.game;
  auto& app = move.walk.app;
  const int target = move.target;
  int speed = 0;
  app.wk_move_height[0] = 0;
  if (move.IsFigure()) {
    const int battler = target >= mover::kFirstBattler
                            ? target - mover::kFirstBattler
                            : hen_narabi_idx_get(game, target - mover::kFirstMemberFigure, 0);
    move.start = {app.btl_chr_cen_x[battler], app.btl_chr_cen_y[battler]};
    speed = kFigureSpeed;
  } else if (move.IsView()) {
    move.start = StartOfView(move);
    // One cell in cel_move_cnt frames, the count that the game keeps for a move by a cell.
    speed = SafeDiv(kCellSize, game.cel_move_cnt);
  } else if (IsFieldCharacter(target)) {
    move.start = {app.gchr_x[target], app.gchr_y[target]};
    speed = app.gchr_bas_spd[target];
    app.wk_move_height[0] = app.gchr_height[target][0];
  }
  app.wk_move_pos_x[0] = static_cast<int16_t>(move.start.x);
  app.wk_move_pos_y[0] = static_cast<int16_t>(move.start.y);
  app.wk_move_spd[0] = static_cast<int16_t>(speed);
}

// Resets a step before its items are read, as the draft still holds what an earlier command left
// there. Fields for which 0 is a real value, such as the alpha, get -1 for "not given"; scales and
// some speeds get 1. Place, speed and height are left to BeginStep and PlaceFirstStep.
void ClearStep(MoveDraft& draft, int step) {
  const auto set = [step](auto value, auto&... fields) { ((fields[step] = value), ...); };
  set(0, draft.wk_move_wait, draft.wk_move_jmp, draft.wk_move_muki_wait, draft.wk_gchr_muki_cnt,
      draft.wk_move_ang, draft.wk_move_ang_cnt);
  set(0, draft.wk_move_flg_set, draft.wk_move_flg_clr, draft.wk_move_flg2_set,
      draft.wk_move_flg2_clr);
  set(0, draft.wk_move_pyon_cnt, draft.wk_move_pyon_rot, draft.wk_move_pyon_rot_cnt,
      draft.wk_move_pyon_rot_frame, draft.wk_move_pos_z);
  set(0, draft.wk_move_pru_cnt, draft.wk_move_furu_dat, draft.wk_move_kubifuri_cnt,
      draft.wk_move_kubifuri_wait, draft.wk_move_kubifuri_img);
  set(0, draft.wk_move_draw_ofx, draft.wk_move_draw_ofy, draft.wk_move_alpha_time,
      draft.wk_move_blend_add_cnt, draft.wk_move_blend_add_time, draft.wk_gchr_scale_time);
  set(-1, draft.wk_move_alpha, draft.wk_move_blend_add, draft.wk_move_ptn_num);
  set(1, draft.wk_move_zspd, draft.wk_move_ptn_spd, draft.wk_gchr_scaleW, draft.wk_gchr_scaleH);
  draft.wk_move_muki[step] = move_facing::kWayOfTravel;
  draft.wk_move_efe_para[step] = {};
  draft.wk_move_snd_para[step] = {kNoMoveSound, 0};
  draft.wk_move_fset_para[step] = draft.wk_move_hset_para[step] = {-1, 0};
  draft.wk_move_cmd_para[step] = {};
}

// False when there is no room for another.
bool BeginStep(Move& move) {
  auto& app = move.walk.app;
  const int step = move.step;
  if (step >= kMoveSteps) return false;
  // A step starts from where the one before it ends, so directions and distances add up from step
  // to step.
  if (step > 0) {
    app.wk_move_pos_x[step] = app.wk_move_pos_x[step - 1];
    app.wk_move_pos_y[step] = app.wk_move_pos_y[step - 1];
    app.wk_move_spd[step] = app.wk_move_spd[step - 1];
    app.wk_move_height[step] = app.wk_move_height[step - 1];
  }
  ClearStep(app, step);
  move.flag_rows = move.variable_rows = move.command_rows = 0;
  return true;
}

void AddStep(Move& move) {
  auto& app = move.walk.app;
  // The list is still passed over, so that the walk goes on behind its bracket and not in the
  // middle of its items.
  if (!BeginStep(move)) return move.walk.SkipList();
  ReadMoveStep(move);
  const bool walks =
      Pos2Int{app.wk_move_pos_x[move.step], app.wk_move_pos_y[move.step]} != move.start;
  // A character whose own speed is 0 would never reach a new place. Later steps inherit the speed
  // set here.
  if (IsFieldCharacter(move.target) && walks && app.wk_move_spd[move.step] == 0)
    app.wk_move_spd[move.step] = kUsualSpeed;
  // A list that only sets offsets is no step: the index stays, and the next list uses the same
  // entry again.
  if (!move.only_offsets) ++move.step;

  // JoinCharacter asks for this extra step, which takes the character to 0, 0 by a jump once it
  // has arrived. The request is cleared even when there is no room for the step.
  if (!std::exchange(move.vanishes, false) || !BeginStep(move)) return;
  app.wk_move_pos_x[move.step] = app.wk_move_pos_y[move.step] = 0;
  app.wk_move_jmp[move.step++] = 1;
}

MoveOptions ReadSteps(Move& move) {
  Walk& walk = move.walk;
  MoveOptions options;
  const auto accept_option = [&](std::u16string_view word) {
    if (!walk.Accept(word)) return false;
    // Two more characters belong to each option and are passed over unread.
    walk.next += 2;
    return true;
  };
  // The first list is read without looking for a bracket, since RunMoveCommand has already
  // consumed it with the number. The loop ends at the first text that is neither a list nor an
  // option, and leaves the walk there.
  for (AddStep(move);;) {
    if (walk.Accept(u"+(")) {
      AddStep(move);
    } else if (accept_option(u"+A")) {
      options.beside_player = true;
    } else if (accept_option(u"+E")) {
      options.beside_player = options.event_follows = true;
    } else if (accept_option(u"+L")) {
      options.loops = true;
    } else {
      return options;
    }
  }
}

// Copies whole rows, including entries past the last step; move_pos_cnt tells how many count.
// Places are not copied here, because Register adds the script's offsets to them. A new draft
// field needs a line here to have any effect.
void CopySteps(GameLib& app, int slot) {
  app.move_spd[slot] = app.wk_move_spd;
  app.move_wait[slot] = app.wk_move_wait;
  app.move_muki[slot] = app.wk_move_muki;
  app.move_muki_wait[slot] = app.wk_move_muki_wait;
  app.move_muki_cnt[slot] = app.wk_gchr_muki_cnt;
  app.move_jmp[slot] = app.wk_move_jmp;
  app.move_height[slot] = app.wk_move_height;
  app.move_pos_z[slot] = app.wk_move_pos_z;
  app.move_zspd[slot] = app.wk_move_zspd;
  app.move_pyon_cnt[slot] = app.wk_move_pyon_cnt;
  app.move_pyon_wait[slot] = app.wk_move_pyon_wait;
  app.move_pyon_rot[slot] = app.wk_move_pyon_rot;
  app.move_pyon_rot_cnt[slot] = app.wk_move_pyon_rot_cnt;
  app.move_pyon_rot_frame[slot] = app.wk_move_pyon_rot_frame;
  app.move_flg_set[slot] = app.wk_move_flg_set;
  app.move_flg_clr[slot] = app.wk_move_flg_clr;
  app.move_flg2_set[slot] = app.wk_move_flg2_set;
  app.move_flg2_clr[slot] = app.wk_move_flg2_clr;
  app.move_ang[slot] = app.wk_move_ang;
  app.move_ang_cnt[slot] = app.wk_move_ang_cnt;
  app.move_alpha[slot] = app.wk_move_alpha;
  app.move_alpha_time[slot] = app.wk_move_alpha_time;
  app.move_draw_ofx[slot] = app.wk_move_draw_ofx;
  app.move_draw_ofy[slot] = app.wk_move_draw_ofy;
  app.move_blend_add[slot] = app.wk_move_blend_add;
  app.move_blend_add_cnt[slot] = app.wk_move_blend_add_cnt;
  app.move_blend_add_time[slot] = app.wk_move_blend_add_time;
  app.move_scaleW[slot] = app.wk_gchr_scaleW;
  app.move_scaleH[slot] = app.wk_gchr_scaleH;
  app.move_scale_time[slot] = app.wk_gchr_scale_time;
  app.move_pru_cnt[slot] = app.wk_move_pru_cnt;
  app.move_furu_dat[slot] = app.wk_move_furu_dat;
  app.move_kubifuri_cnt[slot] = app.wk_move_kubifuri_cnt;
  app.move_kubifuri_wait[slot] = app.wk_move_kubifuri_wait;
  app.move_kubifuri_img[slot] = app.wk_move_kubifuri_img;
  app.move_ptn_num[slot] = app.wk_move_ptn_num;
  app.move_ptn_spd[slot] = app.wk_move_ptn_spd;
  app.move_efe_para[slot] = app.wk_move_efe_para;
  app.move_snd_para[slot] = app.wk_move_snd_para;
  app.move_fset_para[slot] = app.wk_move_fset_para;
  app.move_hset_para[slot] = app.wk_move_hset_para;
  app.move_cmd_para[slot] = app.wk_move_cmd_para;
}

void Register(const Move& move, int target, const MoveOptions& options) {
  gameSystem& game = move.walk.game;
  auto& app = move.walk.app;
  // The offset can turn one character number into another, so the kind of mover is judged again
  // from the sum.
  const int num = target + app.wk_scr_ofs_chr;
  const bool is_view = num >= view_mover::kCorner && num <= view_mover::kCamera;
  const int slot = is_view || IsFieldCharacter(num) ? move_chr_make_idx_get(game, num) : -1;
  if (slot < 0) return;

  if (options.event_follows) app.move_aft_eve = target;
  if (options.beside_player) app.move_act_flg |= 1;
  if (options.loops) app.move_lop_chr = target;
  app.move_lop_flg[slot] = options.loops;
  app.move_wait_time[slot] = app.move_pos_idx[slot] = 0;
  app.move_pos_cnt[slot] = move.step;
  if (is_view) {
    app.scr_flg[flag::kViewLocked] = 1;
  } else {
    app.move_chr_spd_mem[slot] = app.gchr_spd[num];
  }

  CopySteps(app, slot);
  // PlaceStep has taken the same offsets off, so a place it stored comes out as it was, while one
  // written as a plain cell is shifted.
  for (int step = 0; step < move.step; ++step) {
    const int x = app.move_pos_x[slot][step] =
        static_cast<int16_t>(app.wk_move_pos_x[step] + app.wk_scr_ofs_x);
    const int y = app.move_pos_y[slot][step] =
        static_cast<int16_t>(app.wk_move_pos_y[step] + app.wk_scr_ofs_y);
    if (!is_view && (x != app.gchr_x[num] || y != app.gchr_y[num])) game.scr_move_set = 2;
  }
  // Replaces the facings of all steps, also those that the text gave. When the mover ends at the
  // player's own place it takes over the event character's facing.
  if (move.meeting != 0)
    app.move_muki[slot].fill(move.meeting == kMeetsPlayer ? app.gchr_muki[app.eve_chr_num]
                                                          : move_facing::kWayOfTravel);
}

void PauseMessage(Walk& walk) {
  walk.next = walk.command + 4;
  // Read in each pass, so that the walk gets past the number, though only the first pass sets the
  // wait.
  const int frames = walk.Number(kListEnd);
  if (walk.first_pass)
    walk.app.scr_msg_wait_time = walk.app.scr_hensu[var::kMessageSkip] != 0 ? 0 : frames;
}

}  // namespace

bool Move::IsView() const { return target >= view_mover::kCorner && target <= view_mover::kCamera; }

// Turns a number from the text into a character. A party place is looked up by way of a second
// table: for the second place, an entry of 99 gives member 1 of the work list, an entry of 3 gives
// member 3, and one outside the party gives -1. Numbers outside the special range come back
// unchanged.
int ResolveMover(const GameLib& app, int number) {
  if (number == mover::kCalledWith) return app.wk_scr_gosub_chr;
  if (number < mover::kFirstPartyPlace || number > mover::kCalledWith) return number;
  const int order = number - mover::kFirstPartyPlace;
  const int place = app.scr_hensu[var::kPartyWorkPlace + order];
  if (place == kNoPlace) return app.scr_hensu[var::kPartyWorkMembers + order];
  return place >= 0 && place < kPartySlots ? app.scr_hensu[var::kPartyWorkMembers + place] : -1;
}

void RunMoveCommand(Walk& walk) {
  if (walk.Argument(2) == u'w') return PauseMessage(walk);
  walk.next = walk.command + 2;
  const int number = walk.Number(u"(");
  if (walk.app.str_end_cod != u'(') return walk.SkipList();

  // This number moves two characters by one list: the leader, from whose place the steps are read,
  // and then character 0 with the same draft.
  const bool with_player = number == mover::kLeaderAndPlayer;
  Move move{walk, ResolveMover(walk.app, with_player ? mover::kFirstPartyPlace : number)};
  PlaceFirstStep(move);
  const MoveOptions options = ReadSteps(move);
  // Offsets take effect while they are read, so a command that only sets them has nothing to
  // register.
  if (!walk.first_pass || move.only_offsets) return;
  Register(move, move.target, options);
  if (with_player) Register(move, 0, options);
}

}  // namespace cathedrion::markup
