/*
 * Puts a run's variables, party and floor into their starting state, and offers small helpers for
 * healing, effects and the figures on squares. ResetRun clears the old run, and DungeonDataSet
 * then fills in the card, relic and event pools and either lays out a first floor or rebuilds a
 * resumed one. Nearly all of it lives in scr_hensu, where a block of variables is addressed as a
 * base index plus a character, slot or relic number. Members are reached by place in the party,
 * which GetCharaID turns into a character.
 */
#include "labyrinth/run/run_start.h"

#include <algorithm>

#include "battle/cards/piles/pile.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/presentation.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/model_materials.h"
#include "battle/stage/model_slots.h"
#include "battle/stage/object_requests.h"
#include "data/labyrinth_scripts.h"
#include "data/labyrinth_tables.h"
#include "data/name_texts.h"
#include "data/relic_tables.h"
#include "draw2d/numbers.h"
#include "economy/currencies.h"
#include "economy/gacha/stickers.h"
#include "economy/secret_room.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/spawning.h"
#include "engine/scene/object.h"
#include "engine/stage/text_mesh.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/floor/generation.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/result/records.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/rest.h"
#include "menus/home/warp_menu.h"
#include "platform/game_time.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"

namespace cathedrion {
namespace {

void FillVariables(gameSystem& game, int first, int count, int value) {
  // The range from `first` to `first + count - 1` must lie inside scr_hensu; nothing checks it
  // here.
  std::fill_n(game.gameLibWork.scr_hensu.begin() + first, count, value);
}

void SetStartingGold(gameSystem& game) {
  constexpr int kStartingGold = 50;
  auto& vars = game.gameLibWork.scr_hensu;
  // Carried gold is paid out once, as the exchange leaves 0 behind: with 20 from stickers and 30
  // carried the run starts with 50 + 20 + 30 = 100, and a second reset would give 70.
  const int gold = kStartingGold + GetStickerData(game, sticker::kStartingGold) +
                   std::exchange(vars[var::kCarriedGold], 0);
  sint_set(vars, var::kGold, gold);
  sint_set(vars, var::kRunStartGold, gold);
  sint_set(vars, var::kRunStartCoins, hen_coin_get(game));
}

void ResetMember(gameSystem& game, int character) {
  constexpr int kEasyModeHp = 10;
  auto& app = game.gameLibWork;
  // Each entry is the base of a block indexed by character, so adding `character` clears that
  // member's value alone.
  for (const int cleared : {var::kAddedMaxHpLow, var::kAddedMaxHpHigh, var::kBonusMaxHpLow,
                            var::kBonusMaxHpHigh, var::kAddedSpd, var::kBonusSpd, var::kLevel})
    app.scr_hensu[cleared + character] = 0;
  lvup_dat_set(game, character, exp_step::kSet);
  // The sticker numbers for HP and speed go up in twos, so character 3 uses kFirstMemberHp + 6.
  // The bonuses follow lvup_dat_set so that they come on top of the values for the level.
  MaxHpAdd(game, character, GetStickerData(game, sticker::kFirstMemberHp + 2 * character));
  // Added to what kBaseSpd holds; that variable is not among those cleared above.
  app.scr_hensu[var::kBaseSpd + character] +=
      GetStickerData(game, sticker::kFirstMemberSpeed + 2 * character);
  if (IsEasyMode(game)) MaxHpAdd(game, character, kEasyModeHp);
}

void ResumeFloor(gameSystem& game) {
  // Hand and graveyard start empty, since a resumed run goes on from the floor map and not from
  // inside a battle.
  for (int slot = 0; slot < kHandSlots; ++slot) Hand(game).Take(slot);
  Graveyard(game).Clear();
  RebuildReachability(game);
  PieceRareEfeSet(game);
}

}  // namespace

void ResetRun(gameSystem& game) {
  DungeonDataClear(game);
  stat_add_all_reset(game);
  // Must come before PartyParamDataInit, which may grant starting levels: the other way round,
  // this would set the level back to 0.
  PartyLvDataInit(game);
  PartyParamDataInit(game);
  DungeonPieceStopCountClear(game);
  DungeonEventSelectCountClear(game);
  ClearPendingRewards(game);
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kRunDeckSize] = 0;
  // The relics that answer once in a run keep their use through every battle of it, and only
  // here begin again; the save does not hold it, so a resumed run starts afresh as well.
  app.isFastDamDisable = app.hihou_nuno_flg = false;
}

void DungeonDataClear(gameSystem& game) {
  constexpr int kFirstRunEventBit = 51;
  constexpr int kLastRunEventBit = 60;
  auto& vars = game.gameLibWork.scr_hensu;
  vars[var::kLabyrinthFloor] = vars[var::kLabyrinthColumn] = vars[var::kLabyrinthRow] = 0;
  FillVariables(game, var::kRunStatistics, 4, 0);
  FillVariables(game, var::kSheepCards, SheepCardMenuData::CARD_MAX, -1);
  // Both ends are included, so ten bits are turned off.
  for (int bit = kFirstRunEventBit; bit <= kLastRunEventBit; ++bit) HenBitOff(game, bit);

  vars[var::kRunRelicTotal] = 0;
  FillVariables(game, var::kRunRelicCounts, kRelicCount, 0);
  hihou_icon_list_init(game);
  FillVariables(game, var::kCardOffers, 600, 0);
  FillVariables(game, var::kRelicOffers, 200, 0);
  // Where karma levels apply, the nine choices are left alone, so choices already made survive the
  // reset.
  if (!IsDungeonKarmaLVSet(game, CurrentLabyrinth(game)))
    FillVariables(game, var::kKarmaChoices, 9, 0);
  // The offset of the column after the last is also the length of a bank, so this fills one bank
  // from end to end with -1 and stops before whatever follows it.
  for (const int bank : {var::kRewardBank, var::kRewardBank2, var::kRewardBank3, var::kRewardBank4})
    FillVariables(game, bank, RewardBankOffset(kFloorColumns, 0), -1);
  SetStartingGold(game);
}

void PartyLvDataInit(gameSystem& game) {
  auto& vars = game.gameLibWork.scr_hensu;
  vars[var::kPartySp] = GetStickerData(game, sticker::kStartingSp);
  vars[var::kPartyLevel] = vars[var::kPartyExp] = 0;
}

void PartyParamDataInit(gameSystem& game) {
  for (int place = 0; place < game.gameLibWork.player_max; ++place)
    ResetMember(game, GetCharaID(game, place));
  // Granted after the loop, because ResetMember sets a member's level to 0 and would wipe out
  // levels given earlier.
  const int levels = GetHimituValue(game, boost::kStartingLevel);
  if (levels > 0) PartyLvAdd(game, levels, 30);
}

void DungeonPieceStopCountClear(gameSystem& game) { FillVariables(game, var::kSquareStops, 15, 0); }

void DungeonEventSelectCountClear(gameSystem& game) {
  FillVariables(game, var::kEventPlays, DEVE::kEventCount, 0);
}

void DungeonDataSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // These four stand before the branch because a resumed run needs them as well and returns early.
  DungeonPopCardInit(game);
  DungeonPopSheepCardInit(game);
  DungeonPopHihouInit(game);
  DungeonPopEventInit(game, false);
  if (app.isDungeonReStart) {
    ResumeFloor(game);
    return;
  }
  const int theme = app.scr_hensu[var::kRunTheme];
  // RouteSetUp leaves -1 here when the run has no second theme, and the calls below receive that
  // value unchanged.
  const int second_theme = app.scr_hensu[var::kRunTheme2];
  DungeonNextFloorDataSet(game);
  DefaultDeckSet(game, theme, second_theme);
  BtlDrawCardInit(game);
  DungeonFastEventChk(game);
  DungeonFastHihouSet(game, theme, second_theme);
  StoreClockTime(game, var::kRunStartHours, now_get_game_time(game) / 1000);
}

void KaisouEfeSet(gameSystem& game) {
  constexpr int kBannerLayer = 3;
  constexpr int kSideways = 1;
  const auto& app = game.gameLibWork;
  const int x = game.screen_ofx + 568;
  const int y = 30 - game.screen_ofy;
  Draw2dEfeSet(game, fx::kFloorBanner, x, y, 450, kBannerLayer, false);
  const auto lettering = Draw2dEfeSet(game, fx::kFloorBannerText, x, y, 500, kBannerLayer, false);
  // Without the lettering the banner simply appears bare.
  if (!lettering) return;

  std::u16string text(GDAT::map_str[app.scr_hensu[var::kMap]]);
  // The stored floor counts from 0, so 2 on a map with 5 floors reads 3／5階.
  text += u"　" + get_str_large_num(app.scr_hensu[var::kLabyrinthFloor] + 1, 1);
  text += u"／" + get_str_large_num(GetDungeonKaisouMax(game, CurrentLabyrinth(game), false), 1);
  // A map that slides sideways shows the bare numbers, without the word for a storey.
  if (GDAT::dungeonSlideDirection[app.keep_btl_field] != kSideways) text += u"階";
  if (auto* mesh = lettering->GetInTree<engine::TextMesh>(true)) mesh->text = text;
}

void PlyChrHpAllHeal(gameSystem& game, int par, bool isEfeReq) {
  for (int place = 0; place < game.gameLibWork.player_max; ++place) {
    // Multiplies before dividing, since par / 100 alone would be 0 for anything under 100. The
    // result is rounded down: 30 percent of 55 is 1650 / 100 = 16.
    const int amount =
        par * chr_para_get(game, GetCharaID(game, place), party_parameter::kMaxHp) / 100;
    (isEfeReq ? DungeonHealChrHp : RestoreMemberHp)(game, place, amount);
  }
}

// The party's battlers are numbered by place; the place becomes the character's model only when
// the effect fires.
bool QueueEffectOnMember(gameSystem& game, int effect, int place, int wait) {
  return draw_3d_req(game, effect, place, 0, 0, 0, wait, true);
}

// Only a queued effect is waited for: one the full queue turned away would hold the flow for ever.
void ShowEffectOnMember(gameSystem& game, int effect, int place, int wait) {
  if (QueueEffectOnMember(game, effect, place, wait)) ++game.req_efe_idx;
}

void DungeonObjLoad(gameSystem& game, int idx, int colIdx) {
  // The figures are numbered from 1, directly after the chest's model: kShop loads kChestModel +
  // 2.
  DungeonObjResourceLoad(game, kChestModel + idx, colIdx);
  // Sets the tint to white after the load, so a colour given to an earlier figure in this slot
  // does not carry over.
  g3d_col_set(game, model_slot::kLabyrinthMonster, engine::kWhite);
}

void DungeonObjInScreenSet(gameSystem& game) {
  SetModelActive(game, model_slot::kLabyrinthMonster, true);
  // The starting shift has to precede the move request, which brings the figure to x -3.2 with
  // height 0 and depth 10 unchanged. At the area's end it starts much further out, at -68 instead
  // of -17.6.
  M_postTranslate2(game, model_slot::kLabyrinthMonster, IsDungeonAreaEnd(game) ? -68.0f : -17.6f, 0,
                   10);
  BtlObjPositionChgReq(game, kLabyrinthMonsterObject, {-3.2f, 0, 10}, kBattleFieldOfView,
                       game.gameLibWork.btl_start_mov_wait, 0, move_curve::kEaseOut);
}

}  // namespace cathedrion
