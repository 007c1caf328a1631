/*
 * Prepares the values a battle starts or restarts from, such as the retry copy, positions, action
 * order, enemy power-up count, mana and card costs. The functions are independent steps that write
 * to gameLibWork, and several expect the battlers to be in place because they go by btl_chr_max
 * and btl_chr_hp_write.
 */
#include "battle/flow/battlers/setup.h"

#include <algorithm>
#include <span>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_kind.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/clear.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/presentation.h"
#include "battle/flow/tickers.h"
#include "battle/stage/object_requests.h"
#include "data/battle_tables.h"
#include "economy/secret_room.h"
#include "labyrinth/services/formation.h"
#include "shell/game_system.h"

namespace cathedrion {

// The copies hold whatever the script state is at the moment of the call, so this has to run
// before the battle changes flags or variables.
void BtlRetryInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.mem_flg_btl = app.scr_flg;
  app.mem_hensu_btl = app.scr_hensu;
  app.mem_scr_btl_field = app.scr_btl_field;
  app.btl_retry_flg = 0;
}

// With a nonzero function result the battle is normal only if a request is set and the mode is not
// a losable one.
bool IsNormalBtl(gameSystem& game) {
  const auto& vars = game.gameLibWork.scr_hensu;
  return vars[var::kFunctionResult] == 0 ||
         (vars[var::kFunctionRequest] != 0 && !IsLosableMode(game));
}

bool IsNonHeniEmy(int monster) {
  return monster >= kFirstTreasureBox && monster <= kLastTreasureBox;
}

// Uses the first slot of the given row, and the same angles for everyone. The row is not checked
// and must be a valid battle row.
void BtlChrPosDataSet(gameSystem& game, int battler, int row) {
  const auto& place = GDAT::btl_chr_pos_dat_sub[row * kAreasPerRow];
  const auto& angles = GDAT::btl_chr_angle_data;
  game.gameLibWork.btl_chr_pos_dat[battler] = {place.x,  place.y,  place.z,
                                               angles.x, angles.y, angles.z};
}

// Searches from the front. A full party side also gives the front row, so the result does not
// prove that the row is empty.
int GetFreeBtlPos(gameSystem& game) {
  for (int row = 0; row < battle_row::kCount; ++row) {
    if (GetThatPosChrIdx(game, row) == kNoBattler) return row;
  }
  return battle_row::kFront;
}

int BtlChrInitZokuGet(int /*battler*/) { return 0; }

// The target is relative to where the camera is now, so a second call lowers it further.
void BtlCameraSlideSet(gameSystem& game) {
  MoveCamera(game, CameraPosition(game) - kBattleCameraDrop, game.gameLibWork.btl_start_mov_wait,
             move_curve::kEaseOut);
}

void BtlActTblCopy(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int place = 0; place < kMaxBattlers; ++place) {
    auto& icon = app.keep_act_order_tbl[place];
    icon[order_icon::kBattler] = app.btl_act_order_tbl[place];
    icon[order_icon::kTimer] = 0;
    icon[order_icon::kPlace] = -1;
  }
}

// The end of the enemies is read again after each plan.
void BtlEmyKeepActionSetAll(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int battler = app.btl_ply_max; battler < app.btl_chr_max; ++battler) {
    if (app.btl_chr_hp_write[battler] > 0) BtlEmyKeepActionSet(game, battler);
  }
}

void BtlEmyPowerUpCntSet(gameSystem& game) {
  constexpr int kTurnsEach = 5;
  auto& app = game.gameLibWork;
  // Living battlers of both sides count. With 5 alive the count is 25; a strong enemy battle adds
  // half, rounded down, for 37, and a boss battle doubles that to 74.
  int turns =
      kTurnsEach * std::ranges::count_if(std::span(app.btl_chr_hp_write).first(app.btl_chr_max),
                                         [](int hp) { return hp > 0; });
  if (IsStrongEnemyBattle(game)) turns += turns / 2;
  if (IsBossBattle(game)) turns *= 2;
  app.btlEmyPowerUpCnt = turns;
}

void BtlManaReset(gameSystem& game, int battler, bool /*is_turn_start*/) {
  constexpr int kBaseMana = 3;
  auto& app = game.gameLibWork;
  if (!IsBtlPlayer(game, battler)) return;
  int mana = kBaseMana + HihouKoukaChk(game, relic::kStartingMana, true) +
             GetHimituValue(game, boost::kMana);
  // The relic's value is a number of turns. With a value of 3 the member gains 1 mana while the
  // turn counter is 0 to 2, and loses 1 from then on.
  if (const int turns = HihouKoukaChk(game, relic::kBorrowedMana); turns != 0)
    mana += turns > app.btl_player_all_trun ? 1 : -1;
  // A fixed amount replaces all that was added so far, while the blessing below still comes on top
  // of it in a boss battle. Moving either line would change the total.
  if (const int fixed = HihouKoukaChk(game, relic::kFixedMana); fixed != 0) mana = fixed;
  if (IsBossBattle(game) && app.scr_hensu[var::kAltarBlessing3] != 0) ++mana;
  app.btl_ply_mana[battler] = app.btl_ply_mana_max[battler] = mana;
}

void BtlDeckCardCostChange(gameSystem& game, int deck_index, int change, int extra_change) {
  auto& vars = game.gameLibWork.scr_hensu;
  const int printed =
      BaseCost(vars[var::kBattleDeck + deck_index], vars[var::kBattleDeckLevels + deck_index]);
  // The relic doubles `change` alone; `extra_change` is added as it is.
  if (HihouKoukaChk(game, relic::kDoubleCardChanges, true) != 0) change *= 2;
  int16_t& delta = vars[var::kBattleDeckCostChanges + deck_index];
  // Changes add up over calls, and the lower limit keeps the final cost from falling below 0. For
  // a printed cost of 2 with a delta of -1, a doubled change of -1 gives -3, which is held at -2.
  delta = std::max(delta + change + extra_change, -printed);
}

// Only the count is reset; the old entries stay until they are overwritten.
void BtlEmyTapAreaDataClear(gameSystem& game) { game.gameLibWork.btlEmyTapAreaDataMax = 0; }

void BtlMessageClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.btl_msg_log_tbl, app.btl_msg_log_time, app.btl_skl_msg_flg);
}

void AddAnimationClear(gameSystem& game) {
  auto& app = game.gameLibWork;
  Clear(app.addAnimationReqValue, app.hihouListInvokedKoukaWait);
  // Pattern -1 marks a row as unused. The other columns keep their old values.
  for (auto& row : app.addAnimationData) row[pop_up::kPattern] = -1;
}

void BtlChrCommandKeepReset(gameSystem& game) { Clear(game.gameLibWork.main_koudou_data); }

void BtlEmyTakaraItemSet(int /*enemy*/, int /*size*/) {}

void BtlEmyStatusDrawReset() {}

}  // namespace cathedrion
