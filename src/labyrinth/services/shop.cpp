/*
 * Rolls the stock of the shops and runs a visit to one of them. DungeonShopCtrl steps the slide
 * and, once it rests, hands the frame to the step in `shopGrp`; DungeonShopEnd answers the back
 * key for the same steps. A purchase is checked and its price noted first, then the deck is
 * changed, and PayForSlot takes the gold and empties the slot last. Putting a card into a removal
 * box runs as a nested screen with its own step in `shopJyokyoPha`. The stock lies in the run's
 * variables, while the cursor, steps and timers belong to the visit.
 */
#include "labyrinth/services/shop.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "battle/cards/card_model.h"
#include "battle/cards/pile_viewers.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/stage/effect_requests.h"
#include "data/card_tables.h"
#include "data/labyrinth_tables.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "effects/effect_ids.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/service_state.h"
#include "menus/collections/cards.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/screen_parts.h"
#include "ui/dialogs.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_records.h"

namespace cathedrion {
namespace {

constexpr int kShopDrawTable = 6;
constexpr int kEventShop = 2;
constexpr int kShopPalette = 120;
constexpr int kBuyPadButton = 120;

void RollShopStock(gameSystem& game, int shop) {
  constexpr int kMostRedraws = 100;
  constexpr int kSecondBoxPercent = 20;
  // A view into the run's variables, so each assignment below changes the shop's stored stock
  // directly.
  const auto stock =
      std::span(game.gameLibWork.scr_hensu).subspan(GDAT::shopHensuTbl[shop], kShopSlots);
  for (int slot = 0; slot < kShopSlots - 1; ++slot) {
    int redraws = 0;
    do {
      // Only the slots before this one are compared, so what an earlier roll left in later slots
      // does not count. After the first draw and 100 redraws a duplicate is accepted, which keeps
      // the loop finite when few cards can be offered.
      stock[slot] = DrawOfferedCard(game, kShopDrawTable, false);
    } while (IsDShopDuplicateCard(game, stock[slot], shop, slot) && redraws++ < kMostRedraws);
  }
  stock[kShopSlots - 1] = kRemovalBox;
  // The random number is drawn first, so it is used up whether or not the relic is held. Rolls of
  // 0 to 19 out of 100 give the second box, which replaces the card already drawn for that slot.
  if (srnd(game) % 100 < kSecondBoxPercent || HihouKoukaChk(game, relic::kTwoRemovalBoxes) >= 1)
    stock[kShopSlots - 2] = kRemovalBox;
}

std::u16string_view RefusalText(int check, int goods) {
  switch (check) {
    case purchase_check::kTooDear:
      return goods == kRemovalBox ? u"ＧＯＬＤがたりないため、使用できません。"
                                  : u"ＧＯＬＤがたりないため、購入できません。";
    case purchase_check::kDeckFull: return u"デッキの上限を超えるため、購入できません。";
    case purchase_check::kDeckTooSmall: return u"デッキの枚数が５枚を下回るため、使用できません。";
    default: return u"購入済みです。";
  }
}

// Decides what pressing the buy button leads to. Nothing is paid here: ShopBuyChk only notes the
// price, and the later steps settle it. If a removal is then cancelled, the noted price stays
// until the next allowed check overwrites it.
void TryToBuy(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int goods = ShopStock(game, app.shopSel);
  PlayDecideSound(game);
  app.shopPha = ShopBuyChk(game, goods);
  if (app.shopPha != purchase_check::kAllowed) {
    app.shopGrp = shop_step::kMessage;
    SetDialogText(game, RefusalText(app.shopPha, goods));
  } else if (goods == kRemovalBox) {
    app.shopGrp = shop_step::kRemoval;
    DungeonShopJyokyoInit(game);
  } else {
    app.shopGrp = shop_step::kAccepted;
    app.selAsk = 0;
  }
}

// Moves one cell in the grid and wraps within the same row or column. Adding 2 before the
// remainder by 3 steps back without going negative: left from slot 3 gives column 2 of row 1, slot
// 5. The column count also serves as the row count, which holds because nine slots make three
// rows. With no key held the slot comes back unchanged.
int SteeredShopSlot(gameSystem& game, int slot) {
  int column = slot % kShopColumns;
  int row = slot / kShopColumns;
  if (OnHoldLeftKey(game)) {
    column += kShopColumns - 1;
  } else if (OnHoldRightKey(game)) {
    ++column;
  } else if (OnHoldUpKey(game)) {
    row += kShopColumns - 1;
  } else if (OnHoldDownKey(game)) {
    ++row;
  }
  return row % kShopColumns * kShopColumns + column % kShopColumns;
}

void SelectShopSlot(gameSystem& game, int slot) {
  // The old slot is returned by the exchange, so the sound plays only when the cursor really
  // moves, not on each frame.
  if (std::exchange(game.gameLibWork.shopSel, slot) != slot) PlayCursorSound(game);
}

void Browse(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Touching a slot only selects it; the buy input is not looked at in that frame.
  if (const int slot = ReleasedButton(game, KEY_DIR_0, kShopSlots); slot >= 0) {
    SelectShopSlot(game, slot);
  } else if (OnTap(game, KeyBit(shop_key::kBuy), kBuyPadButton) || OnSelect(game, -1)) {
    TryToBuy(game);
  }
  // A buy that was accepted must keep its slot, which is paid for and delivered later: moving on in
  // the same frame would put another slot's card, or a sold slot, into the deck at this slot's
  // price. A refused one takes nothing and moves on as any other frame does.
  if (app.shopGrp == shop_step::kBrowsing || app.shopGrp == shop_step::kMessage)
    SelectShopSlot(game, SteeredShopSlot(game, app.shopSel));
}

// Settles a purchase or a removal after the deck has changed. The slot must be read before this
// call, because it is emptied here. The noted price is already negative, so adding it takes the
// gold, and swapping it for 0 prevents a second charge.
void PayForSlot(gameSystem& game) {
  auto& app = game.gameLibWork;
  BtlEndDeckReset(game);
  ShopStock(game, app.shopSel) = kNoCard;
  hen_gold_add(game, std::exchange(app.shopCardPrice, 0));
  ++app.shopCardBuyCnt;
}

void DeliverCard(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Waits until the counter reaches zero, and also goes on at once if it is already zero, which is
  // how the back key skips the flight. Set to 30, it delivers on the thirtieth call.
  if (app.shopCardDeckInActionTime > 0 && --app.shopCardDeckInActionTime > 0) return;
  const int card = ShopStock(game, app.shopSel);
  CardDeckAdd(game, card);
  // The relic's second copy is free: PayForSlot charges the single price noted at the check.
  if (HihouKoukaChk(game, relic::kDoublePurchases) != 0) CardDeckAdd(game, card);
  PayForSlot(game);
  app.shopGrp = shop_step::kBought;
  SetDialogText(game, u"購入しました。");
}

void StepShop(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.shopGrp) {
    case shop_step::kBrowsing: return Browse(game);
    // Lasts one frame, which plays the coins and starts the flight counter that both DeliverCard
    // and the drawing read.
    case shop_step::kAccepted:
      snd_req_sub(game, sound::kCoins);
      app.shopGrp = shop_step::kCardFlying;
      app.shopCardDeckInActionTime = kPurchaseFlightFrames;
      return;
    case shop_step::kCardFlying: return DeliverCard(game);
    case shop_step::kRemoval: return DungeonShopJyokyoCtrl(game);
    // Covers kMessage and kBought, which both wait for the message to be confirmed; only the
    // latter adds a sound here.
    default:
      if (!get_ok_key(game, KeyBit(shop_key::kMessage))) return;
      if (app.shopGrp == shop_step::kBought) PlayDecideSound(game);
      app.shopGrp = shop_step::kBrowsing;
  }
}

void ChooseCardToRemove(gameSystem& game) {
  auto& app = game.gameLibWork;
  int tab = 0;
  const int result =
      item_list_ctrl(game, game.listData, game.scrollData, tab, 0, CardMenuData::GetKeyData());
  if (result == ListData::RESULT_ON_SELECT || result == ListData::RESULT_ON_SOFT)
    PlayDecideSound(game);
  // Selecting a row only makes a sound; the question opens on the other result. The row is kept in
  // `shopJyokyoIdx`, since drawing and deletion need it after the list stops being controlled.
  if (result != ListData::RESULT_ON_SOFT) return;
  app.shopJyokyoIdx = game.scrollData.idx;
  app.shopJyokyoPha = removal_step::kAsking;
}

void ConfirmRemoval(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!shop_dialog_ctrl(game, FreeKeyMask(shop_key::kFirstAnswer, 2),
                        shop_key::kFirstAnswer - KEY_DIR_0, 0, true, false))
    return;
  // Answer 0 is the cancel button, the first in the drawn list, and returns to the card list with
  // nothing changed.
  if (app.selAsk == 0) {
    app.shopJyokyoPha = removal_step::kChoosing;
    return;
  }
  app.shopJyokyoPha = removal_step::kFading;
  app.DeckCardJyokyoFadeTime = kRemovalFadeFrames;
  // The position was stored by shop_jyokyo_card_button_draw when it last drew the active card, so
  // the effect lands on that card's middle.
  PlayAwaitedEffect(game, fx::kCardVanishes, app.shopEfePosX, app.shopEfePosY, 2000);
}

void StepRemoval(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.shopJyokyoPha) {
    case removal_step::kChoosing: return ChooseCardToRemove(game);
    case removal_step::kAsking: return ConfirmRemoval(game);
    // The card is still in the deck during the fade and the message; it leaves only when the
    // message is confirmed.
    case removal_step::kFading:
      if (app.DeckCardJyokyoFadeTime > 0 && --app.DeckCardJyokyoFadeTime > 0) return;
      app.shopJyokyoPha = removal_step::kDone;
      return SetDialogText(game, u"回収しました。");
    case removal_step::kDone:
      if (!get_ok_key(game, KeyBit(shop_key::kMessage))) return;
      PlayDecideSound(game);
      return DungeonShopCardDelete(game);
  }
}

// Before the answer, back undoes one step. After it, the removal can no longer be called off: back
// cuts the fade short, or confirms the message and deletes the card as the normal key would.
void BackOutOfRemoval(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.shopJyokyoPha) {
    case removal_step::kChoosing: app.deckWindowFadeOutTime = kListFadeOutFrames; return;
    case removal_step::kAsking: app.shopJyokyoPha = removal_step::kChoosing; return;
    case removal_step::kFading: app.DeckCardJyokyoFadeTime = 0; return;
    case removal_step::kDone: return DungeonShopCardDelete(game);
  }
}

void LeaveShop(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The beginner labyrinth keeps the player in until something is bought. Using a removal box
  // counts as well, since PayForSlot raises the same counter.
  if (InBeginnerLabyrinth(game) && app.shopCardBuyCnt == 0) {
    app.shopGrp = shop_step::kMessage;
    return SetDialogText(game, u"カードを購入してみましょう。");
  }
  app.sftKeyChg = soft_key_label::kEmpty;
  app.shopWindowFadeOutTime = kListFadeOutFrames;
  FadeToMapMusic(game);
}

}  // namespace

void DungeonShopCardSet(gameSystem& game) {
  for (int shop = 0; shop < std::ssize(GDAT::shopHensuTbl); ++shop) RollShopStock(game, shop);
}

// With `setMax` at 0 the span is empty and the answer is false, as for the first slot of a roll.
bool IsDShopDuplicateCard(gameSystem& game, int cardID, int shopNo, int setMax) {
  return std::ranges::count(
             std::span(game.gameLibWork.scr_hensu).subspan(GDAT::shopHensuTbl[shopNo], setMax),
             cardID) > 0;
}

// Returns a reference, so assigning to it changes the stored stock. It depends on `shopNo`, which
// must be set before the first call of a visit.
int16_t& ShopStock(gameSystem& game, int slot) {
  auto& app = game.gameLibWork;
  return app.scr_hensu[GDAT::shopHensuTbl[app.shopNo] + slot];
}

int GetCardPrice(gameSystem& game, int cardID) {
  const auto& app = game.gameLibWork;
  int price = cardID == kRemovalBox ? GDAT::shopDeletePriceTbl[app.scr_hensu[var::kCardRemovals]]
                                    : GDAT::shopCardPriceTbl[GetSkillNoBeforeChange(cardID)];
  // The order of the steps decides the rounding. For a removal with a base of 75, the karma makes
  // 150, a relic value of 15 takes off 22 (22.5 rounded down) to leave 128, and a bargain shop
  // halves that to 64.
  if (cardID == kRemovalBox && karma_kouka_chk(game, karma::kDearerRemoval) != 0) price *= 2;
  price -= price * HihouKoukaChk(game, relic::kShopDiscount) / 100;
  return app.actionPieceID == square::kBargainShop ? price / 2 : price;
}

// Has no side effects, so the drawing can call it every frame to grey the button. A sold slot is
// ruled out before any price is looked up, and gold equal to the price is enough. The deck limits
// differ by goods: a card needs room, while a removal needs a deck above the minimum.
int CheckPurchase(gameSystem& game, int goods) {
  if (goods == kNoCard) return purchase_check::kSold;
  if (RunGold(game) < GetCardPrice(game, goods)) return purchase_check::kTooDear;
  if (goods != kRemovalBox && IsRunDeckFull(game)) return purchase_check::kDeckFull;
  if (goods == kRemovalBox && RunDeckSize(game) <= kSmallestDeck)
    return purchase_check::kDeckTooSmall;
  return purchase_check::kAllowed;
}

int ShopBuyChk(gameSystem& game, int cardID) {
  const int check = CheckPurchase(game, cardID);
  if (check == purchase_check::kAllowed)
    game.gameLibWork.shopCardPrice = -GetCardPrice(game, cardID);
  return check;
}

void DungeonShopInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kShop;
  app.shopNo = app.isDEventMode ? kEventShop : std::clamp<int>(app.actionPieceData, 0, kEventShop);
  app.shopGrp = shop_step::kBrowsing;
  app.shopPha = purchase_check::kAllowed;
  app.shopSel = app.shopCardPrice = app.shopCardDeckInActionTime = app.shopCardBuyCnt = 0;
  // Needs `shopNo` set above. This copy stays as it was while slots are emptied, so the drawing
  // can still tell a used removal box from a bought card.
  for (int slot = 0; slot < kShopSlots; ++slot) app.shopCardData[slot] = ShopStock(game, slot);
  image_ptn_set_name_png(game, "set", image_slot::kShopLeft, {}, -1, 37, kShopPalette);
  image_ptn_set_name_png(game, "set", image_slot::kShopRight, {}, -1, 38, kShopPalette);
  app.shopWindowFadeInTime = kShopSlideFrames;
  app.shopWindowFadeOutTime = 0;
}

void DungeonShopCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ListFade fade = StepFade(app.shopWindowFadeInTime, app.shopWindowFadeOutTime);
  // The shop takes no step while it slides, so a purchase cannot begin on a screen that is still
  // moving.
  if (fade == ListFade::kAtRest) StepShop(game);
  if (fade == ListFade::kOpened) app.sftKeyChg = soft_key_label::kNext;
  if (fade != ListFade::kClosed) return;
  app.dungeonPha = LabyrinthStep::kShopClose;
  image_delete(game, image_slot::kShopLeft);
  image_delete(game, image_slot::kShopRight);
}

void DungeonShopEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.shopGrp) {
    case shop_step::kBrowsing: return LeaveShop(game);
    case shop_step::kCardFlying: app.shopCardDeckInActionTime = 0; return;
    case shop_step::kRemoval: return BackOutOfRemoval(game);
    // Closes a message. In the single frame of kAccepted it drops the purchase, with no gold taken
    // and no card given yet.
    default: app.shopGrp = shop_step::kBrowsing;
  }
}

void DungeonShopJyokyoInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  ResetListSelection(game);
  app.shopJyokyoPha = removal_step::kChoosing;
  app.shopJyokyoIdx = app.DeckCardJyokyoFadeTime = 0;
  // Still set from an earlier removal, this would keep the chosen card's description hidden.
  app.shopDeleteFlg = false;
  DungeonDeckListSet(game);
  game.tabData.length = 0;
  StartListFadeIn(game);
  app.not_flip_cnt = 1;
}

void DungeonShopJyokyoCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ListFade fade = StepListFade(game);
  if (fade == ListFade::kAtRest) StepRemoval(game);
  if (fade == ListFade::kOpened) app.sftKeyChg = soft_key_label::kBack;
  if (fade != ListFade::kClosed) return;
  app.sftKeyChg = soft_key_label::kNext;
  app.shopGrp = shop_step::kBrowsing;
}

void DungeonShopCardDelete(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The list row is translated first, as it is not itself a position in the deck.
  CardDeckDelete(game, DeckPositionOfRow(game, app.shopJyokyoIdx));
  PayForSlot(game);
  int16_t& removals = app.scr_hensu[var::kCardRemovals];
  // The counter indexes the price table and so stops at its last entry: with five prices it climbs
  // to 4 and stays there. It rises after PayForSlot, and the price was noted earlier, so only the
  // next removal costs more.
  if (removals + 1 < std::ssize(GDAT::shopDeletePriceTbl)) ++removals;
  PanelMissionCounterAdd(game, mission::kCardRemovals, 1);
  app.shopDeleteFlg = true;
  app.deckWindowFadeOutTime = kListFadeOutFrames;
  // The list is already sliding out, so no step runs before DungeonShopJyokyoCtrl returns to the
  // shop.
  app.shopJyokyoPha = removal_step::kChoosing;
}

bool shop_dialog_ctrl(gameSystem& game, int64_t DIALOG_KEY, int DIALOG_KEY_OFFSET, int KEY_CANCEL,
                      bool seFlag, bool isSelectWait) {
  return dialog_ctrl(game, DIALOG_KEY, DIALOG_KEY_OFFSET, KEY_CANCEL, seFlag, isSelectWait);
}

}  // namespace cathedrion
