/*
 * Shows cards in motion: entering the hand, leaving it, or going from the shown card's place to
 * the graveyard. None of this moves a card between piles. The hand functions read the slot for the
 * picture and its start, so they must run while the card still lies there. Flights to a pile icon
 * go through FlyToPile, which counts them, while an entry is just a pair of timers and a sound.
 */
#include "battle/cards/piles/piles.h"

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/hud/hand.h"
#include "battle/stage/effect_requests.h"
#include "draw2d/patterns.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "labyrinth/rewards/gain_requests.h"
#include "pictures/card_frames.h"
#include "platform/sound/sound_ids.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

constexpr Pos2Int kPileIcons = {940, 0};
constexpr int kEntryFrames = 15;

constexpr int kVanishDepth = 3000;
constexpr int kVanishRise = 50;
constexpr int kVanishFrames = 40;

Pos2Int SlotPosition(gameSystem& game, int slot) {
  return GetTefudaCardDrawPos(game, slot, 0, false, false);
}

bool WouldBeReflected(gameSystem& game, int card) {
  return IsAtkIconMirroChg(game, GetCardTargetIdx(game), card, false);
}

}  // namespace

CardData GetTefudaCardData(gameSystem& game, int slot) {
  const PileCard card = Hand(game)[slot];
  CardData data{card.id, card.level, HandCardCost(game, slot)};
  // Power and hits are worked out for attack cards alone; cost and the mirror mark are set for
  // each card.
  if (IsAttackCard(card.id)) {
    data.power = HandCardPower(game, slot);
    data.atkNum = HandHits(game, card.id, ActingBattler(game), card.level, slot);
  }
  data.isAtkIconMirrorChg = WouldBeReflected(game, card.id);
  return data;
}

void TefudaCardMoveTefuda(gameSystem& game, int slot) {
  const Pos2Int from = SlotPosition(game, slot);
  // The card drops to the bottom edge at the middle of the screen. No counter records this flight,
  // so nothing waits for it by way of FlyToPile's counts.
  CardDrawReq(game, GetTefudaCardData(game, slot), from.x, from.y, 0,
              game.screen_ofx + kScreenWidth / 2, kScreenHeight, 0, 0, false, false);
}

void TefudaCardMoveBochi(gameSystem& game, int slot) {
  FlyToPile(game, GetTefudaCardData(game, slot), SlotPosition(game, slot), 0, false);
}

void TefudaCardDelete(gameSystem& game, int slot) {
  const Pos2Int from = SlotPosition(game, slot);
  // The card ends kVanishRise above its slot, and the effect requested below climbs by the same
  // 50, so both cover the same height.
  CardDrawReq(game, GetTefudaCardData(game, slot), from.x, from.y, 0, from.x, from.y - kVanishRise,
              0, 0, false, false);
  ShowCardVanishing(game, from, false);
}

void DeckCardMoveBochi(gameSystem& game, int card, int level, int power, int cost, int hits,
                       int wait) {
  // The parameters give power before cost, but CardData takes cost first, so the two change places
  // here.
  FlyToPile(game, {card, level, cost, power, hits, 0, WouldBeReflected(game, card)},
            ShownCardPosition(), wait, false);
}

Pos2Int ShownCardPosition() {
  // The layout values are offsets from the middle of the screen, not from its corner.
  const auto& altar = LayoutData::Get().dungeonSaidanMenuData.topData;
  return {kScreenWidth / 2 + altar.card_x(), kScreenHeight / 2 + altar.card_y()};
}

bool ShowCardVanishing(gameSystem& game, Pos2Int corner, bool awaited) {
  // A quarter of the pattern's width is half a card when the card is drawn at half size: a width
  // of 200 would give 50. The same offset serves for x and y.
  const int half_card = get_ptn_width(game, ptn::kCardBase) / 4;
  const int x = game.screen_ofx + corner.x + half_card;
  const int y = game.screen_ofy + corner.y + half_card;
  return draw_2d_req(game, awaited ? fx::kCardVanishes : fx::kUnawaitedCardVanishes, x, y,
                     kVanishDepth, 0, true, x, y - kVanishRise, kVanishFrames, 0);
}

// The draw step waits for the flights that are counted, so a dropped one must not be.
void FlyToPile(gameSystem& game, const CardData& card, Pos2Int from, int wait, bool to_deck) {
  auto& app = game.gameLibWork;
  if (CardDrawReq(game, card, from.x, from.y, wait, kPileIcons.x, kPileIcons.y, 0, 0, to_deck,
                  !to_deck)) {
    ++(to_deck ? app.deckEfeCounter : app.bochiEfeCounter);
  }
}

void ShowHandEntry(gameSystem& game, int slot, int wait) {
  auto& app = game.gameLibWork;
  app.btl_ply_card_draw_time[slot] = kEntryFrames;
  // The wait is stored in 8 bits and has to stay at 127 or less to match the wait given to the
  // sound.
  app.btl_ply_card_draw_wait[slot] = static_cast<int8_t>(wait);
  snd_req_sub(game, sound::kCardDraw, channel::kEffect, wait);
}

}  // namespace cathedrion
