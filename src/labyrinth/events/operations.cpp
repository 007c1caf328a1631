/*
 * Carries out what an event gives or takes: cards, relics, HP, maximum HP and speed. Gains noted
 * while a page runs are started together by DEventCardAddReqCtrl; DEventCardAdd shows each one and
 * puts it, with a delay, in the request table cardHihouAddReqData, which CardDeckAddReqCtrl works
 * through. Cards and relics share that path, a relic being told apart by kRelicIdOffset added to
 * its id. Losses skip the table and change the run's variables at once, so only their effects are
 * staggered. The member functions take a place in the party and turn it into a character id before
 * they touch a value.
 */
#include "labyrinth/events/operations.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/character_queries.h"
#include "data/event_tables.h"
#include "data/relic_tables.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/service_parts.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/parameters.h"
#include "shell/random.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

// A gain is shown for the first span and its sparkle flies for the second, so a card with no wait
// of its own enters the deck after 90 + 40 = 130 frames.
constexpr int kGainShownFrames = 90;
constexpr int kGainFlightFrames = 40;
constexpr int kLossStagger = 30;

// Takes the first slot whose id is -1, the mark of a free one. When no slot is free the request is
// not stored.
void QueueGain(GameLib& app, int id, int wait) {
  const auto free = std::ranges::find_if(app.cardHihouAddReqData,
                                         [](const auto& request) { return request[0] == -1; });
  if (free != app.cardHihouAddReqData.end()) *free = {id, wait};
}

// Upgrades `count` cards at once and then shows them one after another. saidan_efe_card_idx is the
// last index in use, not a count: at 2, the cards 2, 1 and 0 appear at waits 0, 100 and 200, and
// housyuuEndWait grows by 300 to cover them.
void UpgradeRandomCards(gameSystem& game, int count) {
  constexpr int kFramesEach = 100;
  const auto& layout = LayoutData::Get().dungeonSaidanMenuData.topData;
  KajiyaListSet(game);
  HihouRanCardUpGrade(game, count);
  for (int card = game.saidan_efe_card_idx, wait = 0; card >= 0; --card, wait += kFramesEach) {
    CardDrawReq(game, game.saidan_efe_card_tbl[card], layout.card_x() + 568, layout.card_y() + 320,
                wait, 0, 0, 0, 0, false, false);
    // The effect count rises only when the request was accepted; counting a refused one would
    // leave a wait for an effect that does not exist.
    if (draw_2d_req(game, game.saidan_efeID, game.screen_ofx + 568, game.screen_ofy + 320, 1000,
                    wait, true, 0, 0, 0, 0))
      ++game.req_efe_idx;
    game.gameLibWork.housyuuEndWait += kFramesEach;
  }
}

// HP is kept in two variables per character, a low and a high part, so it has to be written
// through this pair and not as a single variable.
void SetHp(gameSystem& game, int character, int hp) {
  sint_set2(game.gameLibWork.scr_hensu, var::kHpLow + character, var::kHpHigh + character, hp);
}

int HpOf(gameSystem& game, int character) {
  return chr_para_get(game, character, party_parameter::kHp);
}

void ShowGrowth(gameSystem& game, int place, int effect) {
  ShowEffectOnMember(game, fx::kGrowth, place);
  ShowEffectOnMember(game, effect, place);
}

}  // namespace

// dEventGetItemIdx is both the number of gains noted and the next place to write. Once the list is
// full, further gains are not noted.
void DEventCardAddReq(gameSystem& game, int cardID, int wait) {
  auto& app = game.gameLibWork;
  if (app.dEventGetItemIdx < std::ssize(app.dEventGetItem))
    app.dEventGetItem[app.dEventGetItemIdx++] = {cardID, wait};
}

void DEventHihouAddReq(gameSystem& game, int hihouID, int wait) {
  DEventCardAddReq(game, hihouID + kRelicIdOffset, wait);
}

void DEventCardAddReqCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Reading the count also empties the list, so the same gains cannot be started twice.
  const int count = std::exchange(app.dEventGetItemIdx, 0);
  // The position table has a row for each number of gains side by side. With three gains the last
  // uses row 2, column 2 and waits 20 frames plus its own wait; gains beyond the widest row start
  // again at its first column. With no gains the loop does not run, so row -1 is not read.
  const int side_by_side = std::min<int>(count, GDAT::drawCardReqPosX.size());
  for (int place = 0; place < count; ++place) {
    const EventGain gain = app.dEventGetItem[place];
    DEventCardAdd(game, gain.id, GDAT::drawCardReqPosX[side_by_side - 1][place % side_by_side],
                  kGainStagger * place + gain.wait);
  }
}

// The sparkle is the uncounted copy of the gain sparkle: nothing waits for it, so it raises no
// effect count, and the counted one would lower, once played, the count that another step waits on.
void DEventCardAdd(gameSystem& game, int cardID, int ofsX, int wait) {
  constexpr int kDeckIconX = 1000;
  const int x = ofsX + 568;
  // The sparkle's place includes the screen offset, while the card picture's starting place is
  // given without it.
  const int sparkle_x = ofsX + game.screen_ofx + 618;
  const int sparkle_y = game.screen_ofy + 320;
  if (cardID < kRelicIdOffset) {
    // The card joins the deck just as the sparkle, which sets out at wait + 90 and flies for 40
    // frames, reaches the deck icon.
    CardDeckAddReq(game, cardID, wait + kGainShownFrames + kGainFlightFrames);
    CardDrawReq(game, cardID, x, 250, 0, kDeckIconX, game.screen_ofy, kGainShownFrames, 0, false,
                false);
    draw_2d_req(game, fx::kUnawaitedGainSparkle, sparkle_x, sparkle_y, 3000,
                wait + kGainShownFrames, true, game.screen_ofx + kDeckIconX, game.screen_ofy,
                kGainFlightFrames, 0);
  } else {
    HihouAddReq(game, cardID - kRelicIdOffset, kGainShownFrames + kGainFlightFrames);
    // The picture carries the offset twice: the draw queue takes one off and the relic picture
    // the other, so it shows the relic itself.
    CardDrawReq(game, cardID + kRelicIdOffset, x, 250, 0, 0, 0, kGainShownFrames, 0, false, false);
    draw_2d_req(game, fx::kUnawaitedGainSparkle, sparkle_x, sparkle_y, 3000,
                wait + kGainShownFrames, true, 0, 0, 0, 0);
  }
}

void DEventHihouAdd(gameSystem& game, int hihouID, int ofsX, int wait) {
  DEventCardAdd(game, hihouID + kRelicIdOffset, ofsX, wait);
}

void CardDeckAddReq(gameSystem& game, int cardID, int wait) {
  QueueGain(game.gameLibWork, cardID, wait);
}

// `cardID` is a bare relic id here; the offset is added for the table, so relic 5 is stored as
// 1005. The card upgrades do not wait for the relic to arrive.
void HihouAddReq(gameSystem& game, int cardID, int wait) {
  QueueGain(game.gameLibWork, cardID + kRelicIdOffset, wait);
  const int upgrades = HihouKoukaChk(game, cardID, relic::kUpgradeRandomCards, false);
  if (upgrades != 0) UpgradeRandomCards(game, upgrades);
}

// Waits are cleared in free slots too, which changes nothing, since their id stays -1.
void SettlePendingGains(gameSystem& game) {
  for (auto& request : game.gameLibWork.cardHihouAddReqData) request[1] = 0;
  CardDeckAddReqCtrl(game);
}

int GetRandHousyuuHensuu(gameSystem& game) {
  return var::kRewardBank3 + RewardBankOffset(game.gameLibWork.scr_hensu[var::kLabyrinthColumn],
                                              DungeonPieceActSelYGet(game));
}

void DEventRandomDeleteCard(gameSystem& game, int delVaule) {
  const auto& vars = game.gameLibWork.scr_hensu;
  // The deck size is read again for each loss, because every deletion shrinks the deck. The test
  // against 0 also protects the remainder below from a division by zero.
  for (int loss = 0; loss < delVaule && vars[var::kRunDeckSize] > 0; ++loss) {
    const int position = srnd(game) % vars[var::kRunDeckSize];
    // The effect is requested before the deletion, while `position` still refers to the card that
    // is lost. Losses start 30 frames apart: 0, 30, 60.
    DungeonDeleteItemEffectReq(game, vars[var::kRunDeck + position], kLossStagger * loss, false);
    CardDeckDelete(game, position);
  }
  BtlEndDeckReset(game);
}

void DEventRandomDeleteHihou(gameSystem& game, int delVaule) {
  for (int loss = 0; loss < delVaule && GetNowHaveTotalHihouValue(game) > 0; ++loss) {
    // Draws a copy, not a kind, so a relic owned twice is twice as likely to go. The + 1 is needed
    // because GetDeleteHihouIdx counts copies from 1.
    const int relic = GetDeleteHihouIdx(game, srnd(game) % GetNowHaveTotalHihouValue(game) + 1);
    DungeonDeleteItemEffectReq(game, relic, kLossStagger * loss, true);
    AddDungeonHihou(game, relic, -1);
  }
}

// Adds up the copies in id order until the wanted one is reached. With two copies of relic 0 and
// one of relic 3, copies 1 and 2 give relic 0 and copy 3 gives relic 3.
int GetDeleteHihouIdx(gameSystem& game, int deleteCount) {
  int copies = 0;
  for (int relic = 0; relic < kRelicCount; ++relic) {
    copies += game.gameLibWork.scr_hensu[var::kRunRelicCounts + relic];
    if (copies >= deleteCount) return relic;
  }
  return 0;
}

int GetNowHaveTotalHihouValue(gameSystem& game) {
  const auto copies =
      std::span(game.gameLibWork.scr_hensu).subspan(var::kRunRelicCounts, kRelicCount);
  return std::accumulate(copies.begin(), copies.end(), 0);
}

// With 80 of 100 HP, a heal of 30 ends at 100.
void RestoreMemberHp(gameSystem& game, int idx, int addHp) {
  const int character = GetCharaID(game, idx);
  SetHp(game, character,
        std::min(HpOf(game, character) + addHp,
                 chr_para_get(game, character, party_parameter::kMaxHp)));
}

void DungeonHealChrHp(gameSystem& game, int idx, int addHp) {
  RestoreMemberHp(game, idx, addHp);
  ChrStatusMotionChk(game, idx);
  ShowEffectOnMember(game, fx::kPartyHeal, idx);
}

void DungeonDamageChrHp(gameSystem& game, int idx, int addHp) {
  const int character = GetCharaID(game, idx);
  // The negative amount is added, then the result is raised to 1 if needed: 10 HP and -25 give
  // -15, stored as 1.
  SetHp(game, character, std::max(HpOf(game, character) + addHp, 1));
  ChrStatusMotionChk(game, idx);
  QueueEffectOnMember(game, fx::kEventDamage, idx, 0);
}

// A fall is cut short at 1, so that nobody is left with no maximum HP or speed.
void ChangeMemberMaxHp(gameSystem& game, int idx, int change) {
  const int character = GetCharaID(game, idx);
  // HP is read before the maximum changes, so the new HP is worked out from the old one.
  const int hp = HpOf(game, character);
  // With a maximum of 30, a change of -50 becomes -29 and leaves 1. HP then moves by the same
  // shortened amount: 30 falls to 1, and 20 would fall to -9 but is held at 1.
  change = std::max(change, 1 - chr_para_get(game, character, party_parameter::kMaxHp));
  stat_add_set(game, character, party_stat::kMaxHp, change, layer_change::kAdd);
  SetHp(game, character, std::max(hp + change, 1));
  if (change > 0) ShowGrowth(game, idx, fx::kMaxHpGained);
}

void ChangeMemberSpeed(gameSystem& game, int idx, int change) {
  const int character = GetCharaID(game, idx);
  // The same limit as for maximum HP: at speed 3, a change of -5 becomes -2. A fall shows no
  // effect.
  change = std::max(change, 1 - chr_para_get(game, character, party_parameter::kSpd));
  stat_add_set(game, character, party_stat::kSpd, change, layer_change::kAdd);
  if (change > 0) ShowGrowth(game, idx, fx::kSpeedGained);
}

}  // namespace cathedrion
