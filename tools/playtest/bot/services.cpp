/*
 * Steers the bot through rewards, shops, smithies, altars, camps and events that take belongings.
 * Each visit reads which step the game is in and answers that step with at most one touch. Nothing
 * is remembered here: the game's own step and cursor show how far a purchase or choice has come,
 * so one deal takes several calls. Worths come from the judgement functions, and where a card is
 * to be lost their sign is turned round.
 */
#include "playtest/bot/services.h"

#include <algorithm>

#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "menus/collections/cards.h"
#include "playtest/bot/judgement.h"
#include "playtest/bot/touches.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

using namespace cathedrion;

// Below this share the camp is used for sleep and the altar's heals count double.
constexpr double kHurtParty = 0.65;

// The function returned keeps a reference to the game and reads the list when called, so it must
// not outlive the game.
RowValue PoorestCardFirst(const gameSystem& game) {
  return [&game](int row) { return -CardWorth(game.listData.have_item_list[row]); };
}

void BrowseShop(Driver& driver) {
  constexpr double kRemovalWorth = 2;
  gameSystem& game = driver.game();
  const auto& app = game.gameLibWork;
  // In the beginner labyrinth, until a card is bought, goods worth 0 or less are considered too,
  // so the bot does not leave while something can be bought.
  const bool must_buy = InBeginnerLabyrinth(game) && app.shopCardBuyCnt == 0;
  const int slot = BestOf(kShopSlots, [&](int each) {
    const int goods = ShopStock(game, each);
    if (CheckPurchase(game, goods) != purchase_check::kAllowed) return kNever;
    // The removal box is no card, so it has a fixed worth; it wins when no offer is worth more
    // than 2.
    const double worth = goods == kRemovalBox ? kRemovalWorth : OfferWorth(game, goods);
    return worth > 0 || must_buy ? worth : kNever;
  });
  if (slot < 0) {
    TryBack(driver);
  } else {
    // The first call selects the goods; a later one finds them selected and taps the buy key.
    TryKey(driver, slot == app.shopSel ? shop_key::kBuy : KEY_DIR_0 + slot);
  }
}

void HaveCardRemoved(Driver& driver) {
  switch (driver.game().gameLibWork.shopJyokyoPha) {
    case removal_step::kChoosing:
      return ChooseRow(driver, PoorestCardFirst(driver.game()),
                       KEY_DIR_0 + CardMenuData::SOFT_KEY_OFFSET);
    case removal_step::kAsking: TryYes(driver, shop_key::kFirstAnswer); return;
    case removal_step::kDone: TryKey(driver, shop_key::kMessage); return;
  }
}

double BoonWorth(gameSystem& game, const SaidanButtonData& button) {
  // The button's brightness tells whether it can be chosen; a dimmed one is out.
  if (GetSaidanButtonRGB(game, button) != kFullBrightness) return kNever;
  const int price = GetSaidanSP(game, button.id);
  switch (button.id) {
    case boon::kSmallHeal:
    case boon::kHalfHeal:
    // Price stands for worth, so for a hurt party a heal at 4 counts 8 and beats another boon at
    // 6. A worth of 0 is still above kNever, so such a boon is taken when nothing better is lit.
    case boon::kFullHeal: return PartyHealth(game) < kHurtParty ? 2 * price : 0;
    case boon::kCoins:
    case boon::kPremium: return 0;
    default: return price;
  }
}

}  // namespace

void PickReward(Driver& driver) {
  gameSystem& game = driver.game();
  const auto offers = CurrentOffers(game);
  const int slot = BestOf(std::ssize(offers), [&](int each) {
    const int offer = offers[each];
    if (offer == kNoItem || !OfferRefusal(game, offer).empty()) return kNever;
    return OfferWorth(game, offer) > 0 ? OfferWorth(game, offer) : kNever;
  });
  // Offers refused by the game or worth 0 or less leave no slot, and the corner key passes the
  // reward by.
  TryKey(driver, slot < 0 ? KEY_DIR_SOFT1 : KEY_DIR_0 + slot);
}

void VisitShop(Driver& driver) {
  switch (driver.game().gameLibWork.shopGrp) {
    case shop_step::kBrowsing: return BrowseShop(driver);
    case shop_step::kRemoval: return HaveCardRemoved(driver);
    case shop_step::kMessage:
    case shop_step::kBought: TryKey(driver, shop_key::kMessage); return;
  }
}

void VisitBlacksmith(Driver& driver) {
  using Smithy = DungeonKajiyaData;
  const gameSystem& game = driver.game();
  if (game.gameLibWork.kajiGrp != Smithy::GROUP_MAIN) {
    TryKey(driver, KEY_DIR_0 + Smithy::OK_KEY_OFFSET);
  } else if (game.listData.length == 0) {
    TryBack(driver);
  } else {
    // The smith gets the best card in view, the opposite of the choice at a removal.
    ChooseRow(
        driver, [&](int row) { return CardWorth(game.listData.have_item_list[row]); },
        KEY_DIR_0 + Smithy::BUTTON_KEY_OFFSET);
  }
}

void VisitAltar(Driver& driver) {
  gameSystem& game = driver.game();
  switch (game.gameLibWork.selGrp) {
    case altar_step::kChoosing: {
      if (game.saidan_end_flag) return;
      const int slot = BestOf(
          kAltarButtons, [&](int each) { return BoonWorth(game, game.saidan_button_tbl[each]); });
      TryKey(driver, slot < 0 ? KEY_DIR_SOFT1 : KEY_DIR_0 + slot);
      return;
    }
    // No confirm key is given, so the poorest card's row is tapped a second time once the cursor
    // is on it.
    case altar_step::kCardList: return ChooseRow(driver, PoorestCardFirst(game));
    case altar_step::kMessage: TryKey(driver, KEY_DIR_21); return;
  }
}

void VisitCamp(Driver& driver) {
  if (driver.game().gameLibWork.kyuukeiPha != rest_step::kChoice) return;
  const bool is_hurt = PartyHealth(driver.game()) < kHurtParty;
  TryKey(driver, KEY_DIR_0 + (is_hurt ? rest_action::kSleep : rest_action::kTrain));
}

void GiveUpBelongings(Driver& driver) {
  using Removal = DEventCardDeleteMenuData;
  const gameSystem& game = driver.game();
  if (game.dev_del.selGrp == Removal::GROUP_DIALOG) {
    TryYes(driver, KEY_DIR_0 + Removal::DIALOG_KEY_OFFSET);
    return;
  }
  ChooseRow(driver, [&](int row) {
    // Rows with a count other than 0 are passed over, whatever they hold.
    if (game.listData.shop_buy_num_list[row] != 0) return kNever;
    // Outside card mode all remaining rows are equal, so the first in view is taken.
    return game.dev_del.mode == Removal::MODE_CARD ? PoorestCardFirst(game)(row) : 0;
  });
}

}  // namespace playtest
