/*
 * Turns a map's character recipes into live characters, held as one value per slot in the arrays
 * of gameLibWork. gctrl_gchr_init clears what the last map left and must run before gchr_Chara,
 * which adds bits to the flag words instead of replacing them. gchr_Chara then fills a slot in
 * stages: place, kind, look, motion, special behaviour and role, where later stages overwrite
 * values from earlier ones. The player's slot also draws on a pending warp or on saved script
 * variables, and writes its final place back to them.
 */
#include "field/characters/creation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "data/shell_field_tables.h"
#include "field/characters/character_bits.h"
#include "field/characters/facing.h"
#include "field/characters/patterns.h"
#include "field/characters/record.h"
#include "field/characters/saved_places.h"
#include "field/characters/slots.h"
#include "field/characters/think.h"
#include "field/map/cells.h"
#include "field/map/entry_event.h"
#include "field/map/map_info.h"
#include "field/map/view.h"
#include "field/movement/heights.h"
#include "field/movement/moving_floors.h"
#include "field/player/actions.h"
#include "field/player/vehicles.h"
#include "field/route/route_following.h"
#include "field/scenery/lights.h"
#include "field/scenery/map_effects.h"
#include "field/scenery/treasure_boxes.h"
#include "script/field/vehicle_marks.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/maths.h"

namespace cathedrion {
namespace {

constexpr int kFacesDownForGood = 15;  // as a recipe's facing

// A recipe's char_think is used directly as one of these values and as the index into kThinkBits,
// so both lists must keep the same order. For example, 7 is kHops and picks the entry with
// kHopping. An entry forgotten at the end of the table would be zero and set no bits.
enum ThinkType {
  kPlain,
  kFrozen,
  kBlinks,
  kFacesOneWay,
  kTurnedByScripts,
  kPosedByScripts,
  kSpins,
  kHops,
  kTrembles,
  kGlows,
  kFloats,
  kAboveOthers,
  kMirrorImage,
  kMarked,
  kSeenWhenZoomed,
  kThinkTypeCount
};

// The chr_bit and chr_bit2 of each.
constexpr std::array<std::pair<int32_t, int32_t>, kThinkTypeCount> kThinkBits = {
    {{0, 0},
     {chr_bit::kAnimationHeld, 0},
     {chr_bit::kBlinking, 0},
     {chr_bit::kFacingHeld, 0},
     {chr_bit::kFacingHeld, chr_bit2::kScriptTurns},
     {chr_bit::kPoseHeld, chr_bit2::kScriptTurns},
     {chr_bit::kSpinsForward, 0},
     {chr_bit::kHopping, 0},
     {chr_bit::kTrembling, 0},
     {0, 0},
     {0, chr_bit2::kFloating},
     {0, chr_bit2::kOnTop},
     {0, chr_bit2::kMirrored},
     {chr_bit::kMarked, 0},
     {chr_bit::kFadesWithZoom, 0}}};

// The place is in map units, already multiplied by kCellSize, not in cells.
struct Stance {
  Pos2Int at;
  int muki;
};

// A pending warp replaces the place that the map gives the player.
void TakeWarpArrival(gameSystem& game, Stance& stance) {
  auto& app = game.gameLibWork;
  // The map's own place and facing are noted before the warp overwrites them. The facing goes into
  // kMadeCharacter.
  app.scr_hensu[var::kMadeX] = stance.at.x;
  app.scr_hensu[var::kMadeY] = stance.at.y;
  app.scr_hensu[var::kMadeCharacter] = stance.muki;
  // A negative worpPosX means that the warp names no place, and the one from the map stands.
  if (app.worpPosX >= 0) stance = {{app.worpPosX, app.worpPosY}, app.worpMuki};
  // Without a walk distance, SetUpPlayer leaves the player on the arrival point instead of some
  // cells behind it.
  if (app.worpFlg == warp_kind::kToPlace || app.worpFlg == warp_kind::kEscape) app.worpWalk = 0;
  app.worpFlg = warp_kind::kNone;
}

// Up to 100 an offset moves the character; above, only its picture.
void ApplyOffset(int offset, int32_t& position, int8_t& drawing_offset) {
  // An offset of 8 adds 8 to the position, while 108 leaves the position alone and gives a drawing
  // offset of 8. The drawing offset is an int8_t, so offsets above 227 do not fit.
  if (offset > 100) {
    drawing_offset = offset - 100;
  } else {
    position += offset;
  }
}

void SetStance(gameSystem& game, int num, Stance stance) {
  auto& app = game.gameLibWork;
  SetHome(game, num, stance.at);
  app.gchr_muki[num] = app.gchr_move_muki[num] = app.gchr_make_muki[num] = stance.muki;
}

// Needs gchr_image_num to be set already, since the ornate box reads several recipe fields
// differently.
void SetUpKind(gameSystem& game, int num, const CharacterRecipe& recipe) {
  auto& app = game.gameLibWork;
  app.gchr_char_type[num] = recipe.char_type;
  app.gchr_move_type[num] = recipe.move_type;
  app.gchr_spc[num] = recipe.char_type == char_type::kSubKind ? recipe.move_type : -1;
  // These two sub-kinds become still blocks, which SetUpRole later hands to sp_chr_req. gchr_spc
  // keeps the 5 or 6, so they can still be told apart.
  if (app.gchr_spc[num] == 5 || app.gchr_spc[num] == 6) {
    app.gchr_char_type[num] = char_type::kBlock;
    app.gchr_move_type[num] = move_type::kStill;
  }
  app.gchr_eve[num] = recipe.char_eve;
  app.gchr_atr_type[num] = 1;
  app.gchr_flg[num] |= chr_bit::kExists;

  const bool box = app.gchr_image_num[num] == chr_picture::kOrnateBox;
  // Width and height come from the recipe in cells, but an ornate box is one cell each way
  // whatever its recipe says.
  app.gchr_atr_size_x[num] = (box ? 1 : recipe.char_str) * kCellSize;
  app.gchr_atr_size_y[num] = (box ? 1 : recipe.char_def1) * kCellSize;
  if (isPlayerHoseiY(game, num)) app.gchr_atr_size_y[num] -= PlayerHoseiY(game);
  // For an ornate box char_hp is a parameter and goes to gchr_para1; for others it is the special
  // type. Hit points start at 1 for the box and 0 for the rest, until SetUpRole raises some of
  // them.
  app.gchr_spc_type[num] = box ? 0 : recipe.char_hp;
  app.gchr_hp[num] = box;
  if (box) {
    app.gchr_para1[num] = recipe.char_hp;
    app.gchr_hp_max[num] = 1;
  }
}

void SetUpLook(gameSystem& game, int num, const CharacterRecipe& recipe) {
  auto& app = game.gameLibWork;
  constexpr int kFirstScale = 10;  // from here on, the angle is a scale in percent
  // One byte serves two purposes: 3 means angle 3 at full size, while 50 means angle 0 at a scale
  // of 0.5. The mask makes a negative char read as 128 to 255.
  const int angle = recipe.char_ang & 0xFF;
  app.gchr_scaleW[num] = app.gchr_scaleH[num] = app.gchr_make_scaleW[num] =
      app.gchr_make_scaleH[num] = angle >= kFirstScale ? angle / 100.f : 1;
  app.gchr_ang[num] = app.gchr_make_ang[num] = angle >= kFirstScale ? 0 : angle;

  int alpha = recipe.char_alp & 0xFF;
  // The 1 stands for invisible and turns into 0 below. It replaces the recipe's value, so that
  // cannot switch off the shadow here.
  if (num == app.plyIdx && game.m_MapInEveTyp == EMapInEveTyp::HidePlayer) alpha = 1;
  if (alpha > 100) {
    app.gchr_flg[num] |= chr_bit::kNoShadow;
    alpha -= 100;
  }
  // 0 means unset and gives 100, 1 gives 0, and 2 to 100 stay as they are. A recipe value of 150
  // has become 50 without a shadow by now, and 230 has become 130, which is capped at 100.
  app.gchr_alpha[num] = alpha == 1 ? 0 : alpha == 0 || alpha > 100 ? 100 : alpha;
}

// Must run before SetUpThinking, whose hopping and trembling start from values in the fields
// cleared here.
void ClearMotion(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  app.gchr_spd[num] = 12;
  app.gchr_bas_spd[num] = 8;
  app.gchr_object_muki[num] = app.gchr_talk_flg[num] = facing::kNone;
  app.gchr_ptn_cnt[num] = app.gchr_think_cnt[num] = app.gchr_act_cnt[num] = app.gchr_muki_chg[num] =
      app.gchr_stp_cnt[num] = 0;
  app.gchr_z[num] = app.gchr_object_z[num] = app.gchr_old_z[num] = app.gchr_make_z[num] =
      app.gchr_bef_z[num] = 0;
  app.gchr_add_pru[num] = app.gchr_add_pru_cnt[num] = app.gchr_rot_add[num] =
      app.gchr_rot_add_frame[num] = 0;
  app.gchr_ang_idx[num] = app.gchr_blend_add_cnt[num] = app.gchr_furu_cnt[num] = 0;
}

void AttachGlow(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  // The slot may still hold the glow of an earlier character. It has to go before the pointer is
  // overwritten, or nothing here could reach it again.
  if (app.gchr_efe_obj[num]) engine::Destroy(&app.gchr_efe_obj[num]->object());
  MapEffect* glow = MapEffect::Create(1, app.gchr_x[num], app.gchr_y[num], 800);
  if (glow) glow->SetAlpha(0.8f);
  // Stored even when creation failed, so that the slot holds null and not the destroyed glow.
  app.gchr_efe_obj[num] = glow;
}

void SetUpThinking(gameSystem& game, int num, int think) {
  auto& app = game.gameLibWork;
  constexpr int kHopRow = 2;
  // Keeps an unknown value from indexing past kThinkBits; such a character simply gets no special
  // behaviour.
  if (think < 0 || think >= kThinkTypeCount) return;
  app.gchr_flg[num] |= kThinkBits[think].first;
  app.gchr_flg2[num] |= kThinkBits[think].second;
  switch (think) {
    case kHops:
      // Row 2 gives 21, with the row in the tens and a 1 in the units. The row here and the one
      // used for the speed below must agree.
      app.gchr_old_z[num] = 10 * kHopRow + 1;
      app.gchr_object_z[num] = app.gchr_make_z[num] = pyon_spd_tbl[kHopRow].speed;
      app.gchr_pyon_wait[num] = app.gchr_pyon_wait_add[num] = 2;
      break;
    case kTrembles: app.gchr_add_pru[num] = app.gchr_add_pru_cnt[num] = 1; break;
    case kGlows: AttachGlow(game, num); break;
    case kFloats: StartGchrFloating(game, num); break;
  }
}

// Puts the player back where SetUpPlayer last stored it, overriding both the recipe and a warp.
// The mask keeps the saved facing within 0 to 7.
void ResumeSavedPlayer(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  SetStance(game, num,
            {{app.scr_hensu[var::kSavedPlayerX], app.scr_hensu[var::kSavedPlayerY]},
             app.scr_hensu[var::kSavedPlayerFacing] & 7});
  app.gchr_make_x[num] = app.scr_hensu[var::kMadePlayerX];
  app.gchr_make_y[num] = app.scr_hensu[var::kMadePlayerY];
  app.gchr_ang[num] = app.gchr_make_ang[num] = 0;
  // Cleared so that the next creation of the player uses the map or a warp again.
  app.continue_flg = 0;
  app.ply_old_x = app.gchr_x[num];
  app.ply_old_y = app.gchr_y[num];
}

void SetUpPlayer(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  if (app.continue_flg) {
    ResumeSavedPlayer(game, num);
  } else if (app.worpWalk != 0 && !facing::IsDiagonal(app.gchr_muki[num])) {
    // Moves the player back from the arrival point, against its facing, to leave room to walk in.
    // A worpWalk of 8 gives 2 cells. Diagonal facings are left out and start on the point itself.
    StandAt(game, num,
            PositionOf(game, num) -
                facing::Vector(app.gchr_muki[num]) * (app.worpWalk / 4 * kCellSize));
    app.gchr_old_x[num] = app.gchr_x[num];
    app.gchr_old_y[num] = app.gchr_y[num];
  }
  if (IsOnWorldMap(game)) {
    app.scr_hensu[var::kMapX] = app.gchr_x[num];
    app.scr_hensu[var::kMapY] = app.gchr_y[num];
  }
  app.gchr_hp[num] = app.gchr_hp_max[num] = 1;
  // ResumeSavedPlayer reads these five variables, so both places must keep to the same set. They
  // are written after the step back above, and hold the place where the walk begins.
  app.scr_hensu[var::kSavedPlayerX] = app.gchr_x[num];
  app.scr_hensu[var::kSavedPlayerY] = app.gchr_y[num];
  app.scr_hensu[var::kMadePlayerX] = app.gchr_make_x[num];
  app.scr_hensu[var::kMadePlayerY] = app.gchr_make_y[num];
  app.scr_hensu[var::kSavedPlayerFacing] = app.gchr_muki[num];

  chara_worp(game, app.gchr_object_x[num], app.gchr_object_y[num], app.gchr_muki[num]);
  app.gchr_flg[num] |= chr_bit::kAlwaysActive | chr_bit::kNeedsHp;
  app.scr_hensu[var::kPlayerFacing] = app.gchr_muki[num];
  gctrl_play_make(game, num);
  if (isAirShipWorp2Char(game)) {
    // The request is cleared before it is carried out, so it is served once.
    clearAirShipWorp2Char(game);
    changeCharAirShipWorp2Char(game);
  }
}

// The vehicle's place comes from its stored marks and replaces the one SetStance took from the
// recipe. The angle from SetUpLook is dropped as well, but the scale stays.
void ParkVehicle(gameSystem& game, int num, int kind) {
  auto& app = game.gameLibWork;
  SetStance(game, num,
            {{world_ride_pos_get(game, kind, vehicle_mark::kX),
              world_ride_pos_get(game, kind, vehicle_mark::kY)},
             world_ride_pos_get(game, kind, vehicle_mark::kFacing)});
  app.gchr_ang[num] = app.gchr_make_ang[num] = 0;
  if (kind == vehicle::kAirship) app.gchr_flg[num] |= chr_bit::kAnimationHeld;
}

void SetUpPlaceholder(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  enum { kWarpTrigger, kMonster, kObject };
  // Assigned, not added, so the chr_bit2 bits from SetUpThinking are lost, even for a move type
  // that the switch does not know.
  app.gchr_flg2[num] = chr_bit2::kPlaceholder;
  switch (app.gchr_move_type[num]) {
    case kWarpTrigger: app.worp_chr_idx = num; break;
    // Keeps the lowest slot of its sort, whatever the order of creation: 12 followed by 9 leaves
    // 9. The warp trigger above differs, as the last one created wins.
    case kMonster: app.mst_chr_idx = std::min(app.mst_chr_idx, num); break;
    case kObject: app.obj_chr_idx = std::min(app.obj_chr_idx, num); break;
    default: return;
  }
  // Only the three known sorts get here. The move type is overwritten below, so it had to be read
  // by the switch first.
  app.gchr_flg[num] |= chr_bit::kDormant;
  app.gchr_char_type[num] = char_type::kTrigger;
  app.gchr_move_type[num] = move_type::kStill;
}

// The first match wins, so the order of the tests matters: a box picture is registered as a
// treasure box even if its type is kBlock. A vehicle needs both its own slot and its own picture;
// otherwise it goes on through the later tests.
void SetUpRole(gameSystem& game, int num, const CharacterRecipe& recipe) {
  auto& app = game.gameLibWork;
  const int picture = app.gchr_image_num[num];
  if (num == app.plyIdx) return SetUpPlayer(game, num);
  if (num == vehicle_slot::kAirship && picture == chr_picture::kAirship) {
    return ParkVehicle(game, num, vehicle::kAirship);
  }
  if (num == vehicle_slot::kShip && picture == chr_picture::kShip) {
    return ParkVehicle(game, num, vehicle::kShip);
  }
  if (picture == chr_picture::kWoodenBox || picture == chr_picture::kOrnateBox) {
    // Box numbers count from 1 in the recipe and from 0 here, so 1 becomes 0, and 0 becomes -1.
    return RegisterTreasureBox(game, num, recipe.char_dam - 1);
  }
  if (app.gchr_char_type[num] == char_type::kBlock) return sp_chr_req(game, num);
  if (app.gchr_char_type[num] == char_type::kLandmark) return;
  if (app.gchr_char_type[num] == char_type::kPlaceholder) return SetUpPlaceholder(game, num);
  if (app.gchr_move_type[num] == move_type::kLift) return mov_flor_init(game, num);
  if (KeepsGoing(game, num)) {
    // Replaces the 0 hit points from SetUpKind and the speeds of 12 and 8 from ClearMotion.
    app.gchr_hp[num] = 1;
    app.gchr_spd[num] = app.gchr_bas_spd[num] = 6;
  }
}

// Covers every slot, because the map may not create a character in each; SetUpLook sets the scale
// again for those it does.
void ClearScales(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int num = 0; num < kCharacterSlots; ++num) {
    app.gchr_scaleW[num] = app.gchr_scaleH[num] = app.gchr_make_scaleW[num] =
        app.gchr_make_scaleH[num] = 1;
    app.gchr_scale_wait_cnt[num] = app.gchr_scaleW_cnt[num] = app.gchr_scaleH_cnt[num] = 0;
    app.gchr_scaleW_add[num] = app.gchr_scaleH_add[num] = 0;
  }
}

void ResetPlayerForMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.gchr_rinsetu_idx = app.bk_talk_id = app.now_hit_worp_idx = app.now_hit_chr_num = -1;
  app.move_masu_flg = app.movKey = app.magTrg = app.magSelFlg = app.play_lock_cnt = app.iniMesFlg =
      0;
  app.mov_vec = app.mov_joy_old = game.cntPlayMoveStop = 0;
  // The value left for this map becomes the current one and its store is emptied, so it lasts for
  // one map.
  app.player_walk_end_flg = std::exchange(app.player_walk_end_flg_bk, 0);
  app.ply_ent_flg = app.ply_sub_num = app.ply_jmp_cnt = app.ply_srp_cnt = app.ply_srp_flg = 0;
  app.ply_act_flg = player_action::kNone;
  app.ply_act_num = app.old_ply_act_num = -1;
  // An effect of this one kind goes on across the change of map, with its counter untouched.
  if (app.ply_efe_num != player_effect::kKeptOverWarps) app.ply_efe_num = app.ply_efe_cnt = -1;
  ply_npc_init(game);
  ply_next_pos_init(game);
  app.top_chg_flg = 0;
  app.top_chg_x = app.top_chg_y = -1;
  // The id is used as an index, so -1 must be kept out. The exchange yields the old id for the
  // index and leaves -1 behind in one step.
  if (app.gchr_talk_id != -1)
    app.gchr_talk_flg[std::exchange(app.gchr_talk_id, -1)] = facing::kNone;
}

// worpFlg, worpPosX, worpPosY and worpMuki are left alone on purpose: they describe the arrival
// that TakeWarpArrival and gctrl_play_make have yet to read.
void ResetWarpsForMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.worp_flg.fill(0);
  app.worp_chr_idx = app.worp_name_bk = -1;
  app.worpPosXSub = app.worpPosYSub = app.worpMukiSub = -1;
  app.worpPosAddX = app.worpPosAddY = 0;
}

void ResetFloorsForMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.flo_idx_max = app.flo_ply_sub_flg = app.lif_thw_flg = 0;
  app.flo_start_idx =
      get_map_item_num2(game, app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace], 0);
  for (auto& column : app.map_data) {
    // Only the held bit goes; the other bits of the cell belong to the map and must survive.
    for (int32_t& cell : column) cell &= ~cell_bit::kHeld;
  }
  app.yuka_dam_posx = app.yuka_dam_ptn = -1;
  if (app.scr_hensu[var::kDamageFloorPattern] <= 0) return;
  app.yuka_dam_posx = app.scr_hensu[var::kDamageFloorX];
  app.yuka_dam_posy = app.scr_hensu[var::kDamageFloorY];
  // The pattern is taken out of the script variable, so a later map does not find it again. Zero
  // or less means there is none to restore.
  app.yuka_dam_ptn = std::exchange(app.scr_hensu[var::kDamageFloorPattern], 0);
}

}  // namespace

void gchr_Chara(gameSystem& game, int num, const CharacterRecipe& recipe) {
  auto& app = game.gameLibWork;
  if (!IsFieldCharacter(num)) return;
  ResetGchrFloating(game, num);
  Stance stance{Pos2Int{recipe.x, recipe.y} * kCellSize, recipe.muki};
  app.gchr_flg2[num] &= ~chr_bit2::kIgnoresTalker;
  // The special value is no real facing, so it is replaced before SetStance can store it. The bit
  // cleared just above is set again only for this case.
  if (recipe.muki == kFacesDownForGood) {
    app.gchr_flg2[num] |= chr_bit2::kIgnoresTalker;
    stance.muki = facing::kDown;
  }
  // Comes before the offsets are applied, so the recipe's offsets also shift the place where a
  // warp lands.
  if (num == app.plyIdx && app.worpFlg != warp_kind::kNone) TakeWarpArrival(game, stance);

  app.gchr_image_num[num] = recipe.image_num & 0xFF;
  app.gchr_ofs_x[num] = app.gchr_ofs_y[num] = 0;
  // An ornate box does not use these two recipe fields as offsets, so it stays on its cell.
  if (app.gchr_image_num[num] != chr_picture::kOrnateBox) {
    ApplyOffset(recipe.char_def2, stance.at.x, app.gchr_ofs_x[num]);
    ApplyOffset(recipe.char_spd, stance.at.y, app.gchr_ofs_y[num]);
  }
  SetStance(game, num, stance);
  SetUpKind(game, num, recipe);
  SetUpLook(game, num, recipe);
  ClearMotion(game, num);
  SetUpThinking(game, num, recipe.char_think);
  // Runs after the general stages because it may replace their place, angle, speed, type and hit
  // points.
  SetUpRole(game, num, recipe);
  // The height is looked up last, as SetUpRole may have moved the player or a vehicle to another
  // cell.
  gchr_hig_get(game, num, app.gchr_x[num], app.gchr_y[num]);
  CreateCharMapLightCtrl(game, num);
}

void gctrl_gchr_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.gchr_flg.fill(0);
  app.gchr_flg2.fill(0);
  ClearScales(game);
  app.eveChrCnt = app.squ_hit_cnt = 0;
  app.pshCnt = app.pshChr = app.tboxIdx = app.brkChrIdx = app.omori_wit = app.omori_wit_old = -1;
  app.scr_flg[flag::kCharactersReady] = 0;
  move_chr_init(game);

  app.selEqu = app.selItm = app.selMnu = app.selSys = app.mnuFlg = 0;
  app.item_chk_cnt = 1;
  // Rounds the screen height up to whole cells: with cells of 16, a height of 200 gives 208.
  app.draw_chr_line = (game.screen_height + kCellSize - 1) / kCellSize * kCellSize;
  app.chr_disp_off_x = app.draw_fall_line = app.draw_fall_line_fall[0] = app.chr_eve_fal_siz = 0;
  app.next_sroll_init = 2;
  app.scr_x = app.scr_y = kViewUnplaced;

  ResetPlayerForMap(game);
  ResetWarpsForMap(game);
  ResetFloorsForMap(game);
}

void gctrl_play_make(gameSystem& game, int num) {
  auto& app = game.gameLibWork;
  const int step = WalkStep(game);
  // A type of 1 asks for the warp's place instead of the current one, and is reset by the same
  // read.
  const Pos2Int at = std::exchange(app.chr_make_pos_typ, 0) == 1
                         ? Pos2Int{app.worpPosX, app.worpPosY}
                         : PositionOf(game, num);
  // Puts the character on a multiple of the walking step; with a step of 4, x = 37 becomes 36. The
  // entry variables below record this rounded place.
  SetHome(game, num, Pos2Int{SafeDiv(at.x, step), SafeDiv(at.y, step)} * step);
  if (num == app.plyIdx) app.ply_sub_num = kCharacterSlots - 1;
  SyncFinePosition(game, num);
  gctrl_play_muki_set(game, num);
  // Adding the slot number gives each slot its own variable, so the three ranges must not overlap
  // for the slots used.
  app.scr_hensu[var::kEntryMap + num] = CurrentMapCode(game);
  app.scr_hensu[var::kEntryX + num] = app.gchr_x[num];
  app.scr_hensu[var::kEntryY + num] = app.gchr_y[num];
}

// The level normally comes from the cell, except that the origin counts as level 1. For the player
// with a positive kCrossingLevel, that stored level wins where levels cross, because the cell
// alone cannot tell which one the player is on; elsewhere the cell's level stands.
void gchr_hig_get(gameSystem& game, int num, int x, int y) {
  auto& app = game.gameLibWork;
  int level = LevelOfCell(game, x / kCellSize, y / kCellSize);
  if (num != app.plyIdx || app.scr_hensu[var::kCrossingLevel] <= 0) {
    if (x == 0 && y == 0) level = 1;
  } else if (IsCharMultiLevelCrossing(game, x, y, false, -1, false)) {
    game.m_IsMultiLevelCrossing = true;
    game.m_HeiMultiLevelCrossing = level = app.scr_hensu[var::kCrossingLevel];
  }
  gchr_hig_set(game, num, level);
}

void map_name_idx2_reset(gameSystem& game) {
  auto& app = game.gameLibWork;
  map_savplace2_chk(game);
  // With the flag set, map_name_chk gets both names to work from; otherwise the area name is taken
  // over directly.
  if (app.scr_flg[flag::kKeepMapName]) {
    map_name_chk(game, app.scr_hensu[var::kMapName], app.scr_hensu[var::kAreaName]);
  } else {
    app.map_name_idx2 = app.scr_hensu[var::kAreaName];
  }
}

void ply_npc_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.ply_npc_num = app.ply_npc_img = 0;
  app.ply_npc_muki = facing::kDown;
}

}  // namespace cathedrion
