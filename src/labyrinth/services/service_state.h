#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/cards/card_data.h"

namespace cathedrion {

constexpr int kShopSlots = 9;
constexpr int kKarmaSlots = 9;
constexpr int kAltarButtons = 4;
constexpr int kRemovalFadeFrames = 30;  // of a card taken out of the run deck

// The screens of the service squares and of a run's set-up. None of this is saved.
struct ServiceState {
  int8_t shopGrp = 0;                              // a `shop_step`
  int8_t shopPha = 0;                              // the `purchase_check` made last
  int8_t shopSel = 0;                              // the slot under the cursor
  int8_t shopNo = 0;                               // which of the floor's shops is open
  int32_t shopCardPrice = 0;                       // minus what is about to be paid
  uint8_t shopCardDeckInActionTime = 0;            // frames left of a bought card's flight
  int32_t shopCardBuyCnt = 0;                      // purchases and removals of this visit
  std::array<int32_t, kShopSlots> shopCardData{};  // the stock as the shop opened
  int16_t shopWindowFadeInTime = 0;                // frames left of its slide in
  int16_t shopWindowFadeOutTime = 0;               // and of its slide out
  int8_t shopJyokyoPha = 0;                        // a `removal_step`
  int32_t shopJyokyoIdx = 0;                       // the row being removed
  bool shopDeleteFlg = false;                      // it is gone
  uint8_t DeckCardJyokyoFadeTime = 0;              // frames left of its fade, kRemovalFadeFrames
  int32_t shopEfePosX = 0;                         // the middle of the card under a list's cursor
  int32_t shopEfePosY = 0;

  int8_t kajiGrp = 0;         // the blacksmith's step, a `DungeonKajiyaData::GROUP_`
  bool kajiKyokaFlg = false;  // the blacksmith has upgraded a card

  int8_t kyuukeiSel = 0;   // the `rest_action` under the cursor
  uint8_t kyuukeiPha = 0;  // a `rest_step`
  int16_t tanrenTime = 0;  // frames left of that step

  bool isSaidanMode = false;         // cleared when the altar closes
  bool isSaidanHihouEfeSet = false;  // the relic that lowers its costs has flashed

  int16_t tairetuChgAniTime = 0;     // how far the formation window has opened
  int16_t tairetutCurIdx = 0;        // the member under its cursor, counted from the front
  int16_t tairetuChgIdx = -1;        // the member picked for a swap, or -1
  uint8_t tairetuChgChrAniTime = 0;  // the clock of their sprites
  bool isTairetuChgClose = false;    // it is closing
  bool isChrRunSet = false;          // the party has been set running

  int16_t selectGrp = 0;                    // a `theme_focus`
  int16_t selectPos = 0;                    // the theme under the cursor
  int16_t selectPha = 0;                    // a `theme_view`
  bool IsDeckSelectOK = false;              // the theme is chosen before the karma
  int16_t deckSelectWindowFadeOutTime = 0;  // frames left of the slide from theme to karma
  int16_t karmaWindowFadeOutTime = 0;       // and of the slide back

  int8_t karmaGrp = 0;                            // a `karma_focus`
  int8_t keepKarmaGrp = 0;                        // the one from which the question was opened
  int8_t karmaPha = 0;                            // picks the sortie question's text; 1 once asked
  int16_t karmaIdx = 0;                           // the slot under the cursor
  std::array<int16_t, kKarmaSlots> karma_list{};  // the karma of each slot; 0 while locked
  std::array<int16_t, kKarmaSlots> karma_chk_list{};  // 1 where it is selected
  int32_t karmaBounsNum = 0;                          // percent that those add to the rewards
  bool karmaSortieFlg = false;                        // the cursor has left the grid
};

// One of the altar's buttons.
struct SaidanButtonData {
  int32_t id = 0;       // its `boon`
  bool onUsed = false;  // taken at this visit
};

// The altar's fields of the game object itself.
struct ServiceSystemState {
  std::array<SaidanButtonData, kAltarButtons> saidan_button_tbl{};
  bool saidan_end_flag = false;               // nothing more can be afforded, so it closes
  int32_t saidan_end_wait_time = 0;           // frames until it does
  int32_t saidan_kyoka_cnt = 0;               // cards of the deck that can be upgraded
  std::vector<CardData> saidan_efe_card_tbl;  // the cards that a boon or a relic has changed
  int32_t saidan_efe_card_idx = -1;           // the next of them to show, counting down
  int32_t saidan_efeID = 0;                   // the effect shown with each
  int32_t saidan_kakin_point_add_num = 0;     // premium currency due when the square is finished
};

}  // namespace cathedrion
