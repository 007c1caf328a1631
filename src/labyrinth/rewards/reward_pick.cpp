/*
 * Draws the offers of treasure chests and runs the pick from them, after a battle as well as on
 * the floor map. The offers lie in four banks of the run's variables, for the first and the second
 * chest, before and after an exchange, and GetHousyuuHensuu finds the bank in use.
 * BtlPhaHousyuuCtrl runs a frame: animations first, then an open chart, then the input that takes,
 * exchanges or skips. A taken offer is queued as a gain and its slot emptied; CloseChest counts
 * what is left over and goes on to the second chest or to the closing step.
 */
#include "labyrinth/rewards/reward_pick.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "battle/cards/card_model.h"
#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/tutorial.h"
#include "battle/skills/effect_kinds.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/model_slots.h"
#include "data/card_tables.h"
#include "data/monster_look_tables.h"
#include "data/relic_tables.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "effects/spawning.h"
#include "engine/scene/object.h"
#include "engine/system/input.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/reward_state.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/sheep_cards.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/service_parts.h"
#include "platform/device/ads.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/screen_parts.h"
#include "shell/system_record.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/lists/list_control.h"

namespace cathedrion {
namespace {

constexpr int kOfferPassed = 1;  // what an offer adds to its count
constexpr int kOfferTaken = 3;
constexpr int kExchangeFrames = 10;
constexpr int kSecondChestFrames = 10;
constexpr int kOfferDepth = 3000;

// The span looks straight into the run's variables, so a write to it changes the stored offers.
std::span<int16_t> OfferBlock(gameSystem& game, int first, int words = kChestOffers) {
  return std::span(game.gameLibWork.scr_hensu).subspan(first, words);
}

// A pool without three different cards leaves the rest of the block empty.
template <typename Draw>
void FillWithDifferentCards(std::span<int16_t> offers, Draw draw) {
  constexpr int kMostDraws = 1000;
  // The free words hold kNoItem, so a draw of kNoItem also counts as a repeat and isn't entered.
  // Draws of 5, 5, 9 and 2 leave 5, 9, 2 after four tries; the cap ends the loop for a pool that
  // is too small.
  std::ranges::fill(offers, kNoItem);
  int filled = 0;
  for (int tries = 0; tries < kMostDraws && filled < kChestOffers; ++tries) {
    const int card = draw();
    if (std::ranges::count(offers, card) == 0) offers[filled++] = card;
  }
}

void PlayChestOpening(gameSystem& game, int slot) {
  BtlObjAnimationSet(game, slot, GDAT::emy_anime_name_tbl[enemy_motion::kDeath]);
}

void OpenSecondChest(gameSystem& game) {
  PlayChestOpening(game, model_slot::kSecondChest);
  auto& glow = game.gameLibWork.tboxOpenEfe[1];
  // A second chest comes through here twice, from BtlPhaHousyuuEnd and when its wait runs out, so
  // a glow that already stands is kept and not spawned again.
  if (!glow) glow = SpawnLastingEffect(game, GetTakaraEffectNo(game), {-4.2f, 1, 12.5f});
}

// True while a chest or its window is still moving.
bool StepChestAnimation(gameSystem& game) {
  // A frame moves one stage on: the first chest opens, the second waits and opens, the window
  // unfolds, an exchange plays out. A stage's last frame still answers true, so input starts with
  // the frame after it.
  auto& app = game.gameLibWork;
  if (app.btlWinEffectWait > 0) {
    if (--app.btlWinEffectWait == 0) PlayChestOpening(game, model_slot::kFirstChest);
  } else if (app.housyuuWakuAnimeWait > 0) {
    if (--app.housyuuWakuAnimeWait > 0) return true;
    OpenSecondChest(game);
    // The sheep cards are looked for in the second chest's bank, which needs `getHousyuuIdx` to be
    // 1 already; RewindChest sets it before the wait starts.
    if (IsSheepCard(CurrentOffers(game)[0])) BtlChartSet(game, chart::kSheepCards);
    app.sftKeyChg = soft_key_label::kNext;
  } else if (app.housyuuWakuAnime < kOfferWindowFrames) {
    ++app.housyuuWakuAnime;
  } else if (app.housyuuChgAnime > 0) {
    if (--app.housyuuChgAnime == 0) app.isHousyuuChg = true;
  } else {
    return false;
  }
  return true;
}

void ExchangeOffers(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.housyuuChgAnime = kExchangeFrames;
  app.selectHousyuuIdx = 0;
  // Set at the press and not when the new set appears, so IsHousyuuChgDraw refuses another
  // exchange from this frame on.
  app.scr_hensu[var::kRewardChange] = 1;
  PanelMissionCounterAdd(game, mission::kRewardExchanges, 1);
  // `isHousyuuChg` is still false, so these are the offers that go away, and they count as passed.
  const auto offers = CurrentOffers(game);
  for (int slot = 0; slot < kChestOffers; ++slot) {
    if (offers[slot] == kNoItem) continue;
    NonSelectCountAdd(game, offers[slot], kOfferPassed);
    PlayAwaitedEffect(game, fx::kCardVanishes, 192 + 104 * slot, 218, kOfferDepth);
  }
  if (TboxChgRequestShowVornaAds(game)) WriteSystemSave(game);
}

void MoveOfferCursor(gameSystem& game, int step) {
  int16_t& cursor = game.gameLibWork.selectHousyuuIdx;
  // Three tries go round once, so with nothing left the cursor ends where it began. Adding
  // kChestOffers keeps the remainder from going negative: one step left from 0 gives (0 - 1 + 3) %
  // 3 = 2.
  for (int tries = 0; tries < kChestOffers; ++tries) {
    cursor = (cursor + step + kChestOffers) % kChestOffers;
    if (CurrentOffers(game)[cursor] != kNoItem) break;
  }
  PlayCursorSound(game);
}

void CloseChest(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The glow and the offers are looked up by the current chest, so both are dealt with before the
  // calls below may move on to the second. Taken slots are empty by now and aren't counted as
  // passed too.
  LoopEfeEnd(app.tboxOpenEfe[app.getHousyuuIdx].get());
  for (const int offer : CurrentOffers(game)) {
    if (offer != kNoItem) NonSelectCountAdd(game, offer, kOfferPassed);
  }
  app.selectHousyuuValue = 0;
  if (app.isBtlHousyuuGetPha) {
    BtlPhaHousyuuEnd(game, true);
  } else {
    DungeonTakaraGetEnd(game);
  }
}

void SkipChest(gameSystem& game) {
  // Reckoned first, because CloseChest sets the number of picks taken back to 0 and may already
  // turn to the second chest, which would change PicksLeft.
  const int gold = SkipGold(game);
  PlayDecideSound(game);
  CloseChest(game);
  hen_gold_add(game, gold);
}

void StartGain(gameSystem& game, int offer, Pos2Int from) {
  constexpr int kSheepSlotsX = 175;
  constexpr int kIconBounceWait = 30;
  if (offer >= kRelicIdOffset) {
    HihouAddReq(game, offer - kRelicIdOffset, kFlightFrames);
    HihouDrawReq(game, offer - kRelicIdOffset, from.x, from.y, 0, 0, 0, 0);
    return PlayAwaitedEffect(game, fx::kGainSparkle, from.x + 50, from.y + 70, kOfferDepth);
  }
  const int to_x = IsSheepCard(offer) ? kSheepSlotsX : kDeckIconX;
  // The gain waits as long as the picture flies, so the card is added as its picture arrives.
  CardDeckAddReq(game, offer, kFlightFrames);
  CardDrawReq(game, offer, from.x, from.y, 0, to_x, 0, 0, flight::kSwingBack, false, false);
  // Counted just when draw_2d_req answers true, as BtlPhaHousyuuCtrl stands still while
  // `req_efe_idx` is above 0.
  if (draw_2d_req(game, fx::kGainSparkle, game.screen_ofx + from.x + 50,
                  game.screen_ofy + from.y + 70, kOfferDepth, 0, true, game.screen_ofx + to_x,
                  game.screen_ofy, kFlightFrames, 0))
    ++game.req_efe_idx;
  // Comes on top of the flight's 40 frames from TakeOffer, which makes 70 for a card that goes to
  // the deck.
  if (!IsSheepCard(offer)) game.gameLibWork.housyuuEndWait += kIconBounceWait;
}

void TakeOffer(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto offers = CurrentOfferSlots(game);
  const int slot = app.selectHousyuuIdx;
  const int offer = offers[slot];
  if (offer == kNoItem) return;
  PlayDecideSound(game);
  app.housyuuEndWait = kFlightFrames;
  // A refusal leaves the offer, its count and the picks as they were, so the player can take
  // another or skip.
  if (const auto refusal = OfferRefusal(game, offer); !refusal.empty())
    return dialog(game, refusal);

  // The position has to be read while the slot is still full: OfferPosition asks the first slot
  // whether relics are on offer.
  StartGain(game, offer, OfferPosition(game, slot));
  NonSelectCountAdd(game, offer, kOfferTaken);
  offers[slot] = kNoItem;
  // The same slot of the exchanged bank is emptied too, so a later exchange brings no new offer
  // into the place of a taken one.
  OfferBlock(game, GetHousyuuHensuu(game, true, app.isDEventTakaraB), kOfferSlots)[slot] = kNoItem;
  ++app.selectHousyuuValue;
  // A relic ends the pick whatever PicksLeft says, for that judges a relic chest by its first
  // slot, which may be the one just emptied. For cards with one extra pick, the first take leaves
  // 1 and the second 0, which closes the chest.
  if (offer >= kRelicIdOffset || PicksLeft(game) <= 0) return CloseChest(game);
  const auto next = std::ranges::find_if(offers, [](int item) { return item != kNoItem; });
  app.selectHousyuuIdx = next == offers.end() ? 0 : next - offers.begin();
}

// True when the offer under the cursor was tapped.
bool SteerOfferCursor(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A first tap moves the cursor, and a tap on the offer under it takes that offer. The branches
  // go by precedence, so a frame with several inputs acts on one of them.
  if (const int slot = ReleasedButton(game, KEY_DIR_0, kOfferSlots); slot >= 0) {
    if (slot == app.selectHousyuuIdx) return true;
    app.selectHousyuuIdx = slot;
    PlayCursorSound(game);
  } else if (OnTap(game, _KEY_DIR_4) || engine::JoystickDown(engine::JoystickButton::kY)) {
    if (IsHousyuuChgDraw(game)) ExchangeOffers(game);
  } else if (OnHoldLeftKey(game)) {
    MoveOfferCursor(game, -1);
  } else if (OnHoldRightKey(game)) {
    MoveOfferCursor(game, 1);
  }
  return false;
}

// On the floor map the labyrinth's own header takes these buttons.
void ReadBattleHeader(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int sheep_slot = ReleasedButton(game, KEY_DIR_27, kSheepSlots);
  if (OnTap(game, _KEY_DIR_31) || engine::JoystickDown(engine::JoystickButton::kRightBumper)) {
    PlayDecideSound(game);
    BtlDeckInit(game, false);
  } else if ((sheep_slot >= 0 || engine::JoystickDown(engine::JoystickButton::kLeftBumper)) &&
             !(app.other_flg & action_bit::kDecided)) {
    if (sheep_slot >= 0) game.sheep.selPos = sheep_slot;
    PlayDecideSound(game);
    SheepCardDialogInit(game);
    app.kepp_btl_pha = app.btl_pha;
    app.btl_pha = BattleStep::kSheepCardDialog;
  } else {
    hihou_icon_list_ctrl(game);
  }
}

// A change whose chest was closed in its own frame ends with that chest, or the next chest would
// open on its change set.
void RewindChest(GameLib& app, int chest) {
  app.getHousyuuIdx = chest;
  app.isHousyuuChg = false;
  app.housyuuChgAnime = 0;
  app.selectHousyuuIdx = app.selectHousyuuValue = app.housyuuWakuAnime = 0;
}

}  // namespace

int DrawOfferedCard(gameSystem& game, int randTblIdx, bool isYarinaosi) {
  const int card = GetDungeonPopCard(game, randTblIdx, isYarinaosi);
  // A card that starts above level 0 is exchanged here, so FillWithDifferentCards compares the ids
  // as they will be offered.
  return GetInitCardLv(game, card) > 0 ? GetKyoukaChangeSkillNo(game, card, 0, 1) : card;
}

void HousyuuCardSet(gameSystem& game, int henStart, int randTblIdx, bool isYarinaosi) {
  FillWithDifferentCards(OfferBlock(game, henStart),
                         [&] { return DrawOfferedCard(game, randTblIdx, isYarinaosi); });
}

void HousyuuSheepCardSet(gameSystem& game, int henStart, int randTblIdx) {
  FillWithDifferentCards(OfferBlock(game, henStart),
                         [&] { return GetDungeonPopSheepCard(game, randTblIdx); });
}

void HousyuuHihouSet(gameSystem& game, int henStart, int randTblIdx, bool isBossMode,
                     bool isYarinaosi, bool isHanyou) {
  constexpr int kTriesBeforeFallback = 100;
  auto& app = game.gameLibWork;
  app.errorPopIdx = 0;
  int filled = 0;
  const auto offer = [&](int relic_id) {
    app.scr_hensu[henStart + filled++] = relic_id + kRelicIdOffset;
    ++app.hihouSetValue[relic_id];
  };
  // A repeated relic is passed over, but after 100 tries each further one also puts in a fallback
  // relic without that test, so the loop ends by try 103 at the latest.
  for (int tries = 1; filled < kChestOffers; ++tries) {
    const int relic_id = GetDungeonPopHihou(game, randTblIdx, isBossMode, isYarinaosi, isHanyou);
    if (std::ranges::count(OfferBlock(game, henStart).first(filled), relic_id + kRelicIdOffset) ==
        0)
      offer(relic_id);
    // When the draw of the same try has just taken the last offer, this one goes to the block's
    // fourth word.
    if (tries > kTriesBeforeFallback) offer(GetErrorPopHihouID(game));
  }
}

void HanyouHihouSet(gameSystem& game, int henStart, int randTblIdx, bool isYarinaosi) {
  HousyuuHihouSet(game, henStart, randTblIdx, false, isYarinaosi, true);
}

void HousyuuDataInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kNext;
  RewindChest(app, 0);
  app.housyuuWakuAnimeWait = 0;
  app.housyuuDeathTime = app.housyuuDeathTimeWait = 40;
}

void BtlPhaHousyuuCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (game.req_efe_idx > 0 || StepChestAnimation(game)) return;
  // Whichever chart the chest opened (the sheep cards, or a special card on the floor map) holds
  // the pick until it is read; in a battle the battle's own chart step closes it.
  if (menu_chart_ctrl(game, app.menu_chart_mode, false)) return;
  // A change leaves the skip and the pick of its own frame to run, on the offers still shown.
  const bool tapped = SteerOfferCursor(game);
  if (OnCancel(game)) {
    SkipChest(game);
  } else if (tapped || OnSelect(game, -1)) {
    // Decide counts on its press, as in the dialog that refuses an offer: its release must not ask
    // again for the offer that the dialog has just refused.
    TakeOffer(game);
  } else if (app.isBtlHousyuuGetPha) {
    ReadBattleHeader(game);
  }
}

void BtlPhaHousyuuEnd(gameSystem& game, bool isBtl) {
  auto& app = game.gameLibWork;
  app.isHousyuuChg = false;
  app.sftKeyChg = soft_key_label::kEmpty;
  // With two chests, the first pass starts the second chest and stays in this step; the next pass
  // finds the index at 1 and goes on. The label emptied above comes back when StepChestAnimation
  // ends the wait of 10 frames.
  if (!IsHousyuuOne(game) && app.getHousyuuIdx == 0) {
    RewindChest(app, 1);
    app.housyuuWakuAnimeWait = kSecondChestFrames;
    OpenSecondChest(game);
  } else if (isBtl) {
    app.btl_pha = BattleStep::kChestDissolve;
  } else {
    app.dungeonPha = LabyrinthStep::kTreasureClose;
  }
}

bool IsHousyuuOne(gameSystem& game) {
  switch (game.gameLibWork.actionPieceID) {
    case square::kBattle:
    case square::kTicketTreasure: return !IsSeepCardDrop(game);
    case square::kTreasure:
    case square::kStoryTreasure:
    case square::kRareTreasure: return true;
    case square::kEvent:
    case square::kStoryBattle: return !game.gameLibWork.isHousyuuDouble;
    // Squares not named above, such as kBoss, count as having two chests.
    default: return false;
  }
}

bool IsHousyuuChgDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return !app.isHousyuuChg && app.scr_hensu[var::kRewardChange] == 0 && !InBeginnerLabyrinth(game);
}

int GetHousyuuHensuu(gameSystem& game, bool isHChg, bool isSecond) {
  constexpr std::array<int, 4> kBanks = {var::kRewardBank, var::kRewardBank2, var::kRewardBank3,
                                         var::kRewardBank4};
  const auto& app = game.gameLibWork;
  // The arguments can turn a flag on but not off: with false, the state of the current chest
  // decides.
  const bool second = isSecond || app.getHousyuuIdx == 1;
  const bool exchanged = isHChg || app.isHousyuuChg;
  // The index is 0 for the first chest, 1 for its exchange, 2 for the second chest and 3 for its
  // exchange; the offset then leads to the words of the current square.
  return kBanks[2 * second + exchanged] +
         RewardBankOffset(app.scr_hensu[var::kLabyrinthColumn], DungeonPieceActSelYGet(game));
}

std::span<int16_t> CurrentOffers(gameSystem& game) {
  return CurrentOfferSlots(game).first(kChestOffers);
}

std::span<int16_t> CurrentOfferSlots(gameSystem& game) {
  return OfferBlock(game, GetHousyuuHensuu(game, false, game.gameLibWork.isDEventTakaraB),
                    kOfferSlots);
}

bool OffersRelics(gameSystem& game) { return CurrentOffers(game)[0] >= kRelicIdOffset; }

Pos2Int OfferPosition(gameSystem& game, int slot) {
  return {122 + 124 * slot, OffersRelics(game) ? 160 : 148};
}

std::u16string_view OfferRefusal(gameSystem& game, int offer) {
  if (offer >= kRelicIdOffset) return {};
  if (IsSheepCard(offer) && GetHaveSheepCard(game) == kSheepSlots)
    return u"シープカード枠に空きがありません！";
  // Sheep cards that have a free slot come this far as well, so a full deck refuses them too.
  if (IsRunDeckFull(game)) return u"デッキが最大枚数に達しているため入手できません！";
  return {};
}

int PicksLeft(gameSystem& game) {
  if (OffersRelics(game)) return 1;
  return 1 + HihouKoukaChk(game, relic::kExtraRewardPicks) - game.gameLibWork.selectHousyuuValue;
}

// An untouched card chest gives 20 without extra picks and 40 with one; after a take from the
// latter it is 20 again.
int SkipGold(gameSystem& game) { return 20 * PicksLeft(game); }

int BtlHousyuuCardMax() { return kChestOffers; }

int GetTakaraEffectNo(gameSystem& game) {
  const int kind = game.gameLibWork.actionPieceID;
  return kind == square::kRareTreasure || kind == square::kBoss || kind == square::kStoryBoss
             ? fx::kRichChestGlow
             : fx::kChestGlow;
}

bool TokusyuCardChart(gameSystem& game, int card, bool /*isBtl*/) {
  if (card < 0) return false;
  // The first match settles it: a card that is both unplayable and kept asks for the chart of
  // unplayable cards alone.
  if (IsBeginnerChart(game)) {
    if (card >= card_id::kFirstSpecial && card < card_id::kFirstDragon)
      return BtlChartSet(game, chart::kObstacleCards);
    if (HasEffect(card, effect::kExile)) return BtlChartSet(game, chart::kExiledCards);
  }
  if (HasEffect(card, effect::kUnplayable)) return BtlChartSet(game, chart::kUnplayableCards);
  return HasAnyEffect(card, {effect::kKeep, effect::kGiveKeep}) &&
         BtlChartSet(game, chart::kKeptCards);
}

// Offers of rarity kN are left out. A card counts under the id that GetSkillNoBeforeChange gives,
// so forms that share this id share one count; passed in one chest and taken in another, it has
// gained 1 + 3 = 4.
void NonSelectCountAdd(gameSystem& game, int dataID, int add) {
  auto& vars = game.gameLibWork.scr_hensu;
  if (dataID >= kRelicIdOffset) {
    const int relic_id = dataID - kRelicIdOffset;
    if (GetHihouRank(relic_id) != rarity::kN) vars[var::kRelicOffers + relic_id] += add;
  } else if (const int card = GetSkillNoBeforeChange(dataID); GetCardRank(card) != rarity::kN) {
    vars[var::kCardOffers + card] += add;
  }
}

}  // namespace cathedrion
