/*
 * Opens the treasure box of the current event, or only looks into it when the script asks for
 * that. OpenTreasureBox reads the box's row, and Find sorts it by content into coins, gold, a
 * monster, nothing or an item, and returns a Finding. PrepareBoxMessage then spreads the Finding
 * over the fields that the message markup and the script read, and LiftLid plays the sound and
 * marks the box as open. The steps also talk through flag::kItemResult, which has to be settled
 * before the message and the sound are chosen.
 */
#include "script/interpreter/treasure.h"

#include <string>

#include "data/item_tables.h"
#include "draw2d/numbers.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "field/scenery/treasure_boxes.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "script/field/treasure_rows.h"
#include "script/interpreter/script_store.h"
#include "script/messages/message_window.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/belongings.h"

namespace cathedrion {
namespace {

constexpr int kOnlyCheckBox = 99;  // in flag::kMessageState2
// This goes into the script's cell for money and empty boxes, where it reads back as 65535.
constexpr int kNoBoxItem = 0xFFFF;
constexpr int kNothingInside = 3;  // in flag::kItemResult

// What flag::kMessageState2 tells the script about a box, besides the item groups.
enum ShownKind { kShownGold = 5, kShownCoins = 6, kShownEmpty = 10, kShownMonster = 11 };

// What the message says about a box.
struct Finding {
  // -1 stands for no icon; the colour command of the markup tests for it.
  int icon = -1;
  int colour = 10;
  std::u16string name;
  int number = 0;
  int shown_kind = kShownEmpty;
  int item = kNoBoxItem;
};

// Answers the new balance, which the caller stores unless the box is only checked.
int CountMoney(GameLib& app, int found, int held, int cap, bool only_check) {
  const int total = found + held;
  // Only a check reports a full purse. With 95 held, 20 found and a cap of 100, a check answers
  // kFull, while opening the box answers kHeld and the balance becomes 100, so 15 are lost.
  const int result = only_check && total > cap ? item_result::kFull : item_result::kHeld;
  app.scr_flg[flag::kItemResult] = static_cast<int8_t>(found == 0 ? kNothingInside : result);
  return std::min(total, cap);
}

Finding FindCoins(gameSystem& game, int found, bool only_check) {
  const int total = CountMoney(game.gameLibWork, found, hen_coin_get(game), kMaxCoins, only_check);
  if (!only_check) hen_coin_set(game, total);
  const auto name = found == 0 ? u"" : u"ゾルコイン " + get_str_large_num(found, 1) + u" 枚";
  // The amount is already part of the name. The number 1 ends up in var::kTreasureMessageMode,
  // where a value other than 0 makes InsertWord use the item colour.
  return {.icon = 187, .colour = 14, .name = name, .number = 1, .shown_kind = kShownCoins};
}

Finding FindGold(gameSystem& game, int found, bool only_check) {
  auto& app = game.gameLibWork;
  const int total = CountMoney(app, found, GetGold(game), kMaxGold, only_check);
  if (!only_check) sint_set(app.scr_hensu, var::kGold, total);
  const auto name = found == 0 ? u"" : get_str_large_num(found, 1) + u" ＧＯＬＤ";
  return {.icon = 186, .colour = 14, .name = name, .number = 1, .shown_kind = kShownGold};
}

Finding FindMonster(gameSystem& game, const TreasureRow& box, int cell) {
  auto& app = game.gameLibWork;
  // With this result checkGetItemTbox notes that the box gave nothing.
  app.scr_flg[flag::kItemResult] = item_result::kFull;
  app.scr_hensu[var::kMonsterGroup] = static_cast<int16_t>(box.amount);
  // This takes back the 1 that OpenTreasureBox set before it called Find.
  app.scr_tbox_msg_flg = 0;
  // For a monster the cell receives the multiplier less one: 3 gives 2, and both 1 and 0 give 0.
  set_scr_work(game, cell, box.multiplier == 0 ? 0 : box.multiplier - 1);
  return {.number = box.amount, .shown_kind = kShownMonster, .item = box_content::kMonster};
}

Finding FindItem(gameSystem& game, const TreasureRow& box) {
  // item_chk takes no amount as an argument, so the count has to be in place before the call. Only
  // room is asked for here; the item's number reaches the script through the cell.
  game.gameLibWork.item_chk_cnt = box.amount;
  item_chk(game, box.content, item_change::kCheckRoom);
  const int group = get_item_group(box.content);
  return {get_item_icon(box.content),
          group + 10,
          GetItemName(box.content),
          box.amount,
          group,
          box.content};
}

Finding Find(gameSystem& game, const TreasureRow& box, int cell, bool only_check) {
  // A multiplier of 0 counts as 1: an amount of 50 gives 50 with 0 and 150 with 3.
  const int money = box.amount * (box.multiplier == 0 ? 1 : box.multiplier);
  if (box.content == box_content::kCoins) return FindCoins(game, money, only_check);
  if (box.content == box_content::kMonster) return FindMonster(game, box, cell);
  if (box.content == box_content::kEmpty) {
    // When an empty box is opened rather than checked, kItemResult keeps its earlier value, and
    // LiftLid picks the sound by that.
    if (only_check) game.gameLibWork.scr_flg[flag::kItemResult] = item_result::kHeld;
    return {.number = box.amount};
  }
  // The special contents have to be sorted out above, since whatever else lies past the item table
  // is taken for gold.
  if (box.content > std::ssize(GDAT::item_dat_tbl)) return FindGold(game, money, only_check);
  return FindItem(game, box);
}

void PrepareBoxMessage(gameSystem& game, const Finding& finding) {
  auto& app = game.gameLibWork;
  app.item_col_idx2 = finding.icon;
  app.item_col_idx = finding.colour;
  app.code_put_work_str[0] = finding.name;
  app.code_put_work[0] = finding.number;
  checkDisableMessageSound(game);
  checkGetItemTbox(game);
  app.scr_hensu[var::kTreasureMessageMode] = static_cast<int16_t>(finding.number);
  app.scr_flg[flag::kMessageState2] = static_cast<int8_t>(finding.shown_kind);
  // TboxMsgModeSet reads var::kTreasureMessageMode, so it has to follow the line that sets it.
  TboxMsgModeSet(game, finding.item);
}

void LiftLid(gameSystem& game, const Finding& finding) {
  auto& app = game.gameLibWork;
  if (finding.shown_kind == kShownMonster || app.scr_flg[flag::kItemResult] == kNothingInside) {
    snd_req_sub(game, sound::kDecide, channel::kEffect);
  } else {
    snd_req_sub(game, sound::kItemJingle, channel::kJingle);
  }
  const int map = app.scr_hensu[var::kMap];
  // Box characters are numbered from tboxIdx on: with tboxIdx 40, character 43 is box 3. If the
  // event's character is no box of this map, the sound has played but nothing is marked as open.
  const int box = app.eve_chr_num - app.tboxIdx;
  if (box >= std::ssize(game.itemNumTbxTbl) || box < 0 || box >= get_map_item_cnt(game, map))
    return;
  tbox_open(game, map, box);
  tbx_open_set(game, app.eve_chr_num);
}

}  // namespace

void OpenTreasureBox(gameSystem& game, int cell) {
  auto& app = game.gameLibWork;
  const TreasureRow box = TreasureRowAt(game, app.makParDat[0]);
  const bool monster = box.content == box_content::kMonster;
  // The request has to be read here, because PrepareBoxMessage overwrites the same flag with the
  // kind found. A monster box cannot be merely checked, so it is opened in either case.
  const bool only_check = !monster && app.scr_flg[flag::kMessageState2] == kOnlyCheckBox;

  app.scr_tbox_msg_flg = 1;
  const Finding finding = Find(game, box, cell, only_check);
  PrepareBoxMessage(game, finding);
  if (!only_check) LiftLid(game, finding);
  // FindMonster has already written the cell, and a check must leave it alone.
  if (!only_check && !monster) set_scr_work(game, cell, finding.item);
  app.msgSendWait = 20;
}

void TboxMsgModeSet(gameSystem& game, int itemIdx) {
  constexpr int kSeveralTickets = 6;
  auto& variables = game.gameLibWork.scr_hensu;
  const bool several = itemIdx == item::kTickets && variables[var::kTreasureMessageMode] >= 2;
  variables[var::kBoxMessageMode] = several ? kSeveralTickets : 0;
}

void checkGetItemTbox(gameSystem& game) {
  const int result = game.gameLibWork.scr_flg[flag::kItemResult];
  // kNone counts as given too, so a result that was not set does not read as a refusal.
  game.isGetItemTbox = result == item_result::kNone || result == item_result::kHeld;
}

}  // namespace cathedrion
