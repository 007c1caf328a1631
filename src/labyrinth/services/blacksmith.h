#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

struct gameSystem;

// The upgrading of the run's cards, and the blacksmith, who upgrades one at each visit.

// The keys and steps of the blacksmith's screen.
struct DungeonKajiyaData {
  static constexpr int LIST_KEY_OFFSET = 0;
  static constexpr int64_t LIST_KEY = _KEY_DIR_20 - _KEY_DIR_0;
  static constexpr int BUTTON_KEY_OFFSET = 21;
  static constexpr int64_t BUTTON_KEY = _KEY_DIR_21;
  static constexpr int DIALOG_KEY_OFFSET = 22;
  static constexpr int64_t DIALOG_KEY = _KEY_DIR_22 | _KEY_DIR_23;
  static constexpr int OK_KEY_OFFSET = 24;
  static constexpr int64_t OK_KEY = _KEY_DIR_24;
  static constexpr int DRAG_KEY_OFFSET = 25;
  static constexpr int64_t DRAG_KEY = _KEY_DIR_25;

  static constexpr int GROUP_MAIN = 0;        // choosing
  static constexpr int GROUP_DIALOG = 1;      // a card has been chosen
  static constexpr int GROUP_EFE_WAIT = 2;    // it is being forged
  static constexpr int GROUP_EFE_END = 3;     // the message that it has been
  static constexpr int GROUP_OK = 4;          // the message that it cannot be
  static constexpr int GROUP_DIALOG_END = 5;  // the beginner's hint

  static constexpr ListKeyData GetKeyData() {
    return {LIST_KEY, LIST_KEY_OFFSET, 0, 0, BUTTON_KEY, BUTTON_KEY_OFFSET, DRAG_KEY};
  }
};

// Whether a card is at its highest level. `cardIdx` is its position in the deck, or with
// `isIdxChange` its row of the open list.
bool ChkCardMaxLv(gameSystem& game, int cardID, int cardIdx, bool isIdxChange);

// Raises such a card by a level.
void CardUpgrade(gameSystem& game, int cardID, int cardIdx, bool isKajiya, bool isIdxChange);

// The id that the card at a position has with `addLv` more levels.
int GetKyoukaChangeSkillNo(gameSystem& game, int cardID, int cardIdx, int addLv);

// The rows of the deck's list that can be upgraded.
ListData CreateKajiyaList(gameSystem& game);

// Makes them the open list.
void KajiyaListSet(gameSystem& game);

// Upgrades up to `cntMax` different cards at random, and notes them to be shown.
void HihouRanCardUpGrade(gameSystem& game, int cntMax);

// The name of a row of the open list with `addLv` more levels; with `shopFlg` without any.
std::u16string GetCardName(gameSystem& game, int cardID, int cardIdx, int addLv, bool shopFlg);

// The description, with `addLv` more levels, of the card at a position and in a row of that list.
std::vector<std::u16string> GetCardSetumei(gameSystem& game, int cardID, int cardIdx, int listIdx,
                                           int addLv);

// Opens the blacksmith's screen.
void DungeonKajiyaInit(gameSystem& game);

// One frame of it.
void DungeonKajiyaCtrl(gameSystem& game);

// What the back key does there.
void DungeonKajiyaEnd(gameSystem& game);

// Draws it.
void DungeonKajiyaDraw(gameSystem& game);

// Draws the open list of deck cards, `ofsY` below its place.
void kajiya_card_draw(gameSystem& game, int ofsY, bool keyFlg);

// Describes the card under its cursor as it is and as it would be.
void kajiya_card_description_draw(gameSystem& game, int cardID, int ofsY);

// Draws the button that upgrades it.
void KyoukaButtonDraw(gameSystem& game, int pattern, int x, int y, int key, int cardID, int ofsY);

// Whether a list, a dialog or a battle covers the labyrinth's screen.
bool IsDungeonDialogFlag(gameSystem& game);

}  // namespace cathedrion
