/*
 * Runs the timed requests that accompany gaining and losing cards and relics: pictures that fly,
 * items that join the deck or the relics after a delay, and deleted items that fade away. Each
 * kind has a fixed table in `gameLibWork` where `kNoItem` marks a free row; a request fills a row
 * and a function called each frame counts it down and frees it. Cards and relics share one number
 * range, with relics moved up by `kRelicIdOffset`. A flight is only a picture, so the gain itself
 * needs its own row in `cardHihouAddReqData`.
 */
#include "labyrinth/rewards/gain_requests.h"

#include <algorithm>
#include <array>

#include "battle/cards/card_data.h"
#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/relics/relic_texts.h"
#include "battle/hud/menu_layer.h"
#include "data/relic_tables.h"
#include "draw2d/patterns.h"
#include "effects/effect_ids.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/reward_state.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/services/service_parts.h"
#include "pictures/card_frames.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "ui/button_data.h"

namespace cathedrion {
namespace {

constexpr int kOwnFace = 9999;  // as an item: the row's entry of `cardDrawReqData`
constexpr int kVanishFrames = 20;

// Returns null when all rows are taken, so callers have to test it.
FlyingItem* FreeFlightRow(gameSystem& game) {
  auto& rows = game.gameLibWork.cardHihouDrawReqData;
  const auto row = std::ranges::find(rows, kNoItem, &FlyingItem::id);
  return row == rows.end() ? nullptr : &*row;
}

// Starts the bounce of the icon the item has reached. The deck icon wins if both are set, and the
// counters stop at 0 when more items land than were counted.
void Arrive(GameLib& app, const FlyingItem& item) {
  if (item.dIconAnime) {
    app.deckIconAnime = kIconBounceFrames;
    if (app.deckEfeCounter > 0) --app.deckEfeCounter;
  } else if (item.bIconAnime) {
    app.bochiIconAnime = kIconBounceFrames;
    if (app.bochiEfeCounter > 0) --app.bochiEfeCounter;
  }
}

Pos2Int FlightPosition(const FlyingItem& item) {
  const Pos2Int start{item.drawX, item.drawY};
  // A target of 0, 0 means that the item stays where it is, so the exact corner cannot be a
  // destination.
  if (item.moveX == 0 && item.moveY == 0) return start;
  // The timer is still full while the item waits, so the elapsed time is 0 and it stands at its
  // start.
  const int elapsed = kFlightFrames - item.timer;
  engine::Vec2 offset(item.moveX - item.drawX, item.moveY - item.drawY);
  // Any other move type leaves the offset whole, which shows the item at its target at once.
  if (item.moveType == flight::kSwingBack) {
    offset = Curve2D::BackIn(elapsed, kFlightFrames, {0, 0}, offset, Curve2D::kBackOvershoot);
  } else if (item.moveType == flight::kEaseIn || item.moveType == flight::kEaseInToo) {
    offset = Curve2D::SineIn(elapsed, kFlightFrames, {0, 0}, offset);
  }
  return start + Pos2Int{static_cast<int>(offset.x), static_cast<int>(offset.y)};
}

int FlightAlpha(const FlyingItem& item) {
  constexpr int kLongestStand = 90;
  // Fades in while standing and out at the end of the flight. A stand of 90 frames starts at 0,
  // reaches 50 with 85 left and 100 with 80 left; a shorter stand starts further along. In flight,
  // 5 frames left give 50.
  return std::clamp((item.moveWait > 0 ? kLongestStand - item.moveWait : item.timer) * 10, 0, 100);
}

void DrawItem(gameSystem& game, int item, Pos2Int at, int level, int alpha) {
  if (item >= kRelicIdOffset) {
    BtlHihouDraw(game, at.x, at.y, item - kRelicIdOffset, 0, alpha);
  } else {
    BtlCardDraw(game, at.x, at.y, 0, item, 0, false, alpha, level, kFullBrightness, false, false);
  }
}

void GainItem(gameSystem& game, int item) {
  // Relics return here, so the deck and its icon are left alone.
  if (item >= kRelicIdOffset) return AddDungeonHihou(game, item - kRelicIdOffset, 1);
  CardDeckAdd(game, item);
  if (!IsSeepCard(item)) game.gameLibWork.deckIconAnime = kIconBounceFrames;
  // Follows `CardDeckAdd`, so that it works on a deck that already holds the new card.
  BtlEndDeckReset(game);
}

int HalfCardWidth(gameSystem& game) { return get_ptn_width(game, ptn::kCardBase) / 4; }

}  // namespace

// Gives the icon's size in percent and uses up one frame per call, so call it once per drawn
// frame. The size grows from 100 to 130 in the first half and shrinks back in the second; with no
// frames left it stays at 100.
int StepIconBounce(int16_t& frames_left) {
  constexpr int kHalf = kIconBounceFrames / 2;
  constexpr engine::Vec2 kGrowth{30, 0};
  if (frames_left <= 0) return 100;
  const int left = frames_left--;
  if (left >= kHalf)
    return 100 + static_cast<int>(Curve2D::CubicIn(2 * kHalf - left, kHalf, {}, kGrowth).x);
  return 100 + static_cast<int>(kGrowth.x) -
         static_cast<int>(Curve2D::CubicOut(kHalf - left, kHalf, {}, kGrowth).x);
}

bool CardDrawReq(gameSystem& game, int item, int x, int y, int wait, int to_x, int to_y,
                 int move_wait, int move_type, bool to_deck_icon, bool to_graveyard_icon) {
  // With no free row the request is dropped and the caller gets false.
  FlyingItem* row = FreeFlightRow(game);
  if (!row) return false;
  *row = {item, x,         y,         wait,         kFlightFrames,    to_x,
          to_y, move_wait, move_type, to_deck_icon, to_graveyard_icon};
  return true;
}

bool CardDrawReq(gameSystem& game, const CardData& card, int x, int y, int wait, int to_x, int to_y,
                 int move_wait, int move_type, bool to_deck_icon, bool to_graveyard_icon) {
  auto& app = game.gameLibWork;
  // The card goes into the row of the same index as its flight. The call below finds that same
  // row, since nothing fills it in between; when the table is full, neither is written.
  if (const FlyingItem* row = FreeFlightRow(game))
    app.cardDrawReqData[row - app.cardHihouDrawReqData.data()] = card;
  return CardDrawReq(game, kOwnFace, x, y, wait, to_x, to_y, move_wait, move_type, to_deck_icon,
                     to_graveyard_icon);
}

void HihouDrawReq(gameSystem& game, int hihouID, int x, int y, int wait, int to_x, int to_y,
                  int move_wait) {
  CardDrawReq(game, hihouID + kRelicIdOffset, x, y, wait, to_x, to_y, move_wait, flight::kSwingBack,
              false, false);
}

void CardHihouDrawReqDataClear(gameSystem& game, int idx) {
  game.gameLibWork.cardHihouDrawReqData[idx] = {};
}

void CardHihouDrawReqInit(gameSystem& game) { game.gameLibWork.cardHihouDrawReqData.fill({}); }

void CardHihouDrawReqCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (FlyingItem& item : app.cardHihouDrawReqData) {
    if (item.id == kNoItem) continue;
    // One counter runs at a time: hidden, then standing, then flying. A wait of 2 and a stand of 3
    // make the item land on call 5 + `kFlightFrames`.
    if (item.wait > 0) {
      --item.wait;
    } else if (item.moveWait > 0) {
      --item.moveWait;
    } else if (--item.timer <= 0) {
      // `Arrive` reads the row, so it has to run before the row is cleared.
      Arrive(app, item);
      item = {};
    }
  }
}

void CardHihouDrawReqDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int row = 0; row < kFlyingItemSlots; ++row) {
    const FlyingItem& item = app.cardHihouDrawReqData[row];
    if (item.id == kNoItem || item.wait > 0) continue;
    const Pos2Int at = FlightPosition(item);
    // Tested before anything looks the number up, because it stands for a stored card and is not
    // an item's id.
    if (item.id == kOwnFace) {
      CardDraw(game, app.cardDrawReqData[row], ButtonData(at.x, at.y, false, 0), FlightAlpha(item),
               kCardZoom, false, false);
    } else {
      DrawItem(game, item.id, at, IsCard(item.id) ? GetInitCardLv(game, item.id) : 0,
               FlightAlpha(item));
    }
  }
}

void ClearGainRequests(gameSystem& game) {
  CardHihouDrawReqInit(game);
  CardDeckAddReqInit(game);
  DungeonDeleteItemEffectReqInit(game);
}

void CardDeckAddReqInit(gameSystem& game) {
  game.gameLibWork.cardHihouAddReqData.fill({kNoItem, -1});
}

void CardDeckAddReqCtrl(gameSystem& game) {
  // The bindings are references, so the countdown is written back to the table.
  for (auto& [item, wait] : game.gameLibWork.cardHihouAddReqData) {
    if (item == kNoItem) continue;
    // A wait of 0 is granted on the next call and a wait of 3 on the fourth. Rows do not hold each
    // other up, so several items can arrive in one frame.
    if (wait > 0) {
      --wait;
    } else {
      GainItem(game, item);
      item = kNoItem;
    }
  }
}

void DungeonDeleteItemEffectReqInit(gameSystem& game) {
  game.gameLibWork.deleteItemEfeReqTbl.fill({});
}

void DungeonDeleteItemEffectReq(gameSystem& game, int itemNo, int wait, bool isHihou) {
  constexpr std::array<int, 3> kCentres = {568, 418, 718};
  // The row decides the place: the first item stands at 568, the others 150 to its left and right.
  // The table may not have more rows than there are centres here.
  constexpr int kHoldFrames = 30;
  auto& rows = game.gameLibWork.deleteItemEfeReqTbl;
  const auto row = std::ranges::find(rows, kNoItem, &VanishingItem::id);
  if (row == rows.end()) return;
  // Rows store the top left corner, so half a card is taken off the centre in both directions.
  const int half = HalfCardWidth(game);
  *row = {itemNo + (isHihou ? kRelicIdOffset : 0),
          kCentres[row - rows.begin()] - half,
          kScreenHeight / 2 - half,
          kVanishFrames,
          kHoldFrames,
          wait};
}

// Drawing also moves the counters on, so a second call in the same frame would make the items
// vanish faster.
void DungeonDeleteItemDraw(gameSystem& game) {
  for (VanishingItem& item : game.gameLibWork.deleteItemEfeReqTbl) {
    if (item.id == kNoItem) continue;
    if (item.wait > 0) {
      --item.wait;
      continue;
    }
    // The fade value stays at 20 during the hold, which gives full opacity; at 10 the item is half
    // transparent.
    DrawItem(game, item.id, {item.x, item.y}, 0, item.fade * 100 / kVanishFrames);
    if (item.hold > 0) {
      --item.hold;
      continue;
    }
    const int half = HalfCardWidth(game);
    // True on the first fading frame only, as the value drops right after, so the effect starts
    // once. Adding the half width leads back to the card's centre.
    if (item.fade == kVanishFrames)
      PlayAwaitedEffect(game, fx::kCardVanishes, item.x + half, item.y + half, 3000);
    if (--item.fade == 0) item = {};
  }
}

void PieceRareEfeInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.rarePieceEfeMax = 0;
  app.rarePieceEfeObj.fill({});
  // These elements are containers, so each is emptied in turn and not overwritten by a fill.
  for (auto& transforms : app.rarePieceEfeTrans) transforms.clear();
  app.isRarePieceEfeLoad.fill(false);
  app.setRarePieceIdx.fill(0);
}

}  // namespace cathedrion
