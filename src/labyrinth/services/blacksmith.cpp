/*
 * Runs the blacksmith, who upgrades a card of the run's deck, and holds the upgrade routines that
 * relics and other services share. `DungeonKajiyaInit` lists the cards below their top level, and
 * `DungeonKajiyaCtrl` takes `kajiGrp` from the choice through the effect to the finished upgrade,
 * a message and the way out. Card numbers, levels and power changes sit in parallel stretches of
 * `scr_hensu`, indexed by deck position. A list row is a different number and has to go through
 * `DeckPositionOfRow` first, which is what the `isIdxChange` arguments are about.
 */
#include "labyrinth/services/blacksmith.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/pile_state.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/windows.h"
#include "economy/achievements.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/service_parts.h"
#include "menus/collections/cards.h"
#include "pictures/cursors.h"
#include "pictures/labyrinth_services.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/random.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

using Smithy = DungeonKajiyaData;

// Takes a deck position, not a list row. It returns a reference into the run's variables, so
// `CardUpgrade` can raise the level through it.
int16_t& LevelAt(gameSystem& game, int position) {
  return game.gameLibWork.scr_hensu[var::kRunDeckLevels + position];
}

// Has a meaning only for a list with cards in it, so the length is checked before this is called.
int CardUnderCursor(gameSystem& game) { return game.listData.have_item_list[game.scrollData.idx]; }

void ChooseCardToForge(gameSystem& game) {
  auto& app = game.gameLibWork;
  int tab = 0;
  const int result =
      item_list_ctrl(game, game.listData, game.scrollData, tab, 0, Smithy::GetKeyData());
  // The length is tested before the cursor's card is read, since an empty list has none.
  if (result != ListData::RESULT_ON_SOFT || game.listData.length == 0) return;
  PlayDecideSound(game);
  if (ChkCardMaxLv(game, CardUnderCursor(game), game.scrollData.idx, true)) {
    app.kajiGrp = Smithy::GROUP_OK;
    SetDialogText(game, u"最大まで強化されているため、アップグレードできません。");
  } else {
    // Nothing is asked in this group: the next `StepSmithy` goes straight on to the effect.
    app.kajiGrp = Smithy::GROUP_DIALOG;
    app.selAsk = 0;
  }
}

void FinishForging(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The list is not rebuilt, so this stays the card's old number even after the upgrade. The name
  // below still comes out right, because it is looked up with the level that `CardUpgrade` has
  // just raised; the order of the two calls matters.
  const int card = CardUnderCursor(game);
  app.kajiGrp = Smithy::GROUP_EFE_END;
  // Lets the player leave in the beginner labyrinth, where `DungeonKajiyaEnd` asks for one upgrade
  // first.
  app.kajiKyokaFlg = true;
  CardUpgrade(game, card, game.scrollData.idx, true, true);
  SetDialogText(game, StringUtils::Format(u"{0}にアップグレードしました。",
                                          GetCardName(game, card, game.scrollData.idx, 0, false)));
}

void LeaveSmithy(gameSystem& game) {
  // Only starts the fade. The step changes later, when `DungeonKajiyaCtrl` finds the list closed.
  game.gameLibWork.deckWindowFadeOutTime = kListFadeOutFrames;
  FadeToMapMusic(game);
}

void StepSmithy(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.kajiGrp) {
    case Smithy::GROUP_MAIN: return ChooseCardToForge(game);
    case Smithy::GROUP_DIALOG:
      app.kajiGrp = Smithy::GROUP_EFE_WAIT;
      // Clears earlier requests first, so that the wait in the next group is for this effect
      // alone.
      draw_2d_req_init(game);
      return PlayAwaitedEffect(game, fx::kCardUpgraded, app.shopEfePosX, app.shopEfePosY, 2000);
    case Smithy::GROUP_EFE_WAIT:
      if (game.req_efe_idx <= 0) FinishForging(game);
      return;
    // Any group with a message ends here on the OK key. Only the one after an upgrade also leaves;
    // the others return to the list.
    default:
      if (!get_ok_key(game, Smithy::OK_KEY)) return;
      PlayDecideSound(game);
      if (app.kajiGrp == Smithy::GROUP_EFE_END) LeaveSmithy(game);
      app.kajiGrp = Smithy::GROUP_MAIN;
  }
}

void DrawEmptySmithy(gameSystem& game, int slide) {
  const auto& layout = LayoutData::Get().cardMenuData;
  const LayoutRect& list = layout.listData.main;
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, u"表示できるカードがありません", list.x + list.w / 2,
                     list.y + list.h / 2 + slide);
  empty_win_draw(game, layout.descriptionData, u"強化できるカードがありません。", 0, slide);
}

}  // namespace

bool ChkCardMaxLv(gameSystem& game, int cardID, int cardIdx, bool isIdxChange) {
  // Levels count from 0, so the top one is the maximum less one: a card with a maximum of 2 is
  // finished at level 1. With `isIdxChange` true the index is a list row, otherwise a deck
  // position.
  return LevelAt(game, isIdxChange ? DeckPositionOfRow(game, cardIdx) : cardIdx) >=
         GetCardMaxLv(cardID) - 1;
}

// Does not check the top level itself, so callers ask `ChkCardMaxLv` beforehand.
void CardUpgrade(gameSystem& game, int cardID, int cardIdx, bool isKajiya, bool isIdxChange) {
  const int position = isIdxChange ? DeckPositionOfRow(game, cardIdx) : cardIdx;
  // The level goes up first, because the next call chooses the upgraded card number by finding a
  // level above 0. From level 0 to 1 the deck's entry is replaced by the new number.
  ++LevelAt(game, position);
  const int upgraded = GetKyoukaChangeSkillNo(game, cardID, position, 0);
  if (upgraded != cardID) game.gameLibWork.scr_hensu[var::kRunDeck + position] = upgraded;
  BtlEndDeckReset(game);
  if (isKajiya) PanelMissionCounterAdd(game, mission::kCardsForged, 1);
}

// A positive `addLv` gives the upgraded number without changing the deck, which the preview of the
// next level relies on.
int GetKyoukaChangeSkillNo(gameSystem& game, int cardID, int cardIdx, int addLv) {
  return addLv > 0 || LevelAt(game, cardIdx) > 0 ? GetCardID(cardID, 1) : cardID;
}

ListData CreateKajiyaList(gameSystem& game) {
  const ListData deck = CreateDeckCardList(game);
  ListData list(kPileSize);
  for (int row = 0; row < deck.length; ++row) {
    const int card = deck.have_item_list[row];
    // `shop_item_list` holds the deck position plus 1, and the number is carried over unchanged.
    // If position 0 is at its top level and position 1 is not, the new row 0 carries 2 and still
    // leads to position 1.
    if (!ChkCardMaxLv(game, card, deck.shop_item_list[row] - 1, false))
      list.Add(card, deck.shop_item_list[row], 0);
  }
  return list;
}

void KajiyaListSet(gameSystem& game) {
  OpenList(game, CreateKajiyaList(game), LayoutData::Get().cardMenuData.listData);
}

// Upgrades up to `cntMax` different cards at random and queues them for the altar's display. Draws
// that hit a finished or already chosen card use up a try, so the limit ends the loop when too few
// cards qualify, and fewer may be upgraded than asked.
void HihouRanCardUpGrade(gameSystem& game, int cntMax) {
  constexpr int kMostTries = 301;
  const auto& vars = game.gameLibWork.scr_hensu;
  game.saidan_efeID = fx::kCardUpgraded;
  game.saidan_efe_card_tbl.assign(cntMax, {});
  std::vector<int> chosen;
  for (int tries = 0; tries < kMostTries && std::ssize(chosen) < cntMax && RunDeckSize(game) > 0;
       ++tries) {
    // The loop's test for an empty deck protects this remainder from a division by zero. With 10
    // cards, a draw of 23 gives position 3.
    const int position = srnd(game) % RunDeckSize(game);
    // Kept as a reference on purpose: after `CardUpgrade` it reads the deck's new number, so the
    // table below shows the upgraded card.
    const int16_t& card = vars[var::kRunDeck + position];
    if (ChkCardMaxLv(game, card, position, false) || std::ranges::count(chosen, position) > 0)
      continue;
    CardUpgrade(game, card, position, false, false);
    game.saidan_efe_card_tbl[chosen.size()] = GetCardData(card, 0, 0, 1, 0, false);
    chosen.push_back(position);
  }
  // Index of the last filled entry, from which the altar counts down. It is -1 if nothing was
  // upgraded, so the unfilled rest of the table is not shown.
  game.saidan_efe_card_idx = std::ssize(chosen) - 1;
}

std::u16string GetCardName(gameSystem& game, int cardID, int cardIdx, int addLv, bool shopFlg) {
  if (shopFlg) return GetCardName(cardID, 0);
  // Held at the top level, so a preview beyond it repeats the last name: with a maximum of 2,
  // level 1 plus 1 gives 1.
  return GetCardName(cardID, std::min(LevelAt(game, DeckPositionOfRow(game, cardIdx)) + addLv,
                                      GetCardMaxLv(cardID) - 1));
}

// `cardIdx` is a deck position and `listIdx` the list row of the same card. With `addLv` 1 it
// describes the next level.
std::vector<std::u16string> GetCardSetumei(gameSystem& game, int cardID, int cardIdx, int listIdx,
                                           int addLv) {
  const int level = LevelAt(game, cardIdx) + addLv;
  const int card = GetKyoukaChangeSkillNo(game, cardID, cardIdx, addLv);
  // Not held at the top like the name: with a maximum of 2, level 1 plus 1 reaches 2 and gives
  // this text in place of a description.
  if (level >= GetCardMaxLv(card)) return {u"最大まで強化されています。"};
  const int power =
      game.gameLibWork.scr_hensu[var::kRunDeckPowerChanges + DeckPositionOfRow(game, listIdx)];
  const auto lines = GetCardDescription(
      game, GetCardData(card, level, -LevelDiscount(card, level), 1, power, false));
  return {lines.begin(), lines.end()};
}

void DungeonKajiyaInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The cursor is reset before the new list is set, since a row left over from another list might
  // lie beyond its end.
  ResetListSelection(game);
  app.housyuuDeathTime = 60;
  app.dungeonPha = LabyrinthStep::kBlacksmith;
  app.kajiGrp = Smithy::GROUP_MAIN;
  app.kajiKyokaFlg = false;
  game.card_list_mode = CardMenuData::LIST_MODE_D_DECK;
  KajiyaListSet(game);
  game.tabData.length = 0;
  StartListFadeIn(game);
  app.not_flip_cnt = 1;
}

void DungeonKajiyaCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ListFade fade = StepListFade(game);
  // The smithy takes input only while the list is at rest, so a second upgrade cannot begin during
  // the fade-out.
  if (fade == ListFade::kAtRest) StepSmithy(game);
  if (fade == ListFade::kOpened) app.sftKeyChg = soft_key_label::kNext;
  if (fade != ListFade::kClosed) return;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.dungeonPha = LabyrinthStep::kBlacksmithClose;
}

void DungeonKajiyaEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The upgrade is made only after the effect, so leaving now would lose it.
  if (app.kajiGrp == Smithy::GROUP_EFE_WAIT) return;
  // With no card to upgrade there is no upgrade to make, and the hint would keep the blacksmith
  // open for good.
  if (InBeginnerLabyrinth(game) && !app.kajiKyokaFlg && game.listData.length > 0) {
    app.kajiGrp = Smithy::GROUP_DIALOG_END;
    return SetDialogText(game, u"カードを強化してみましょう。");
  }
  // Takes away an open message, which would otherwise be drawn throughout the fade.
  app.kajiGrp = Smithy::GROUP_MAIN;
  app.sftKeyChg = soft_key_label::kEmpty;
  LeaveSmithy(game);
}

void DungeonKajiyaDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // `DungeonKajiyaInit` has not run yet in this step, so the list may still be that of another
  // screen.
  if (app.dungeonPha == LabyrinthStep::kBlacksmithOpen) return;
  const int slide = DimBehindList(game);
  // The background stays dimmed, but the cards make way for whatever lies over them.
  if (IsDungeonDialogFlag(game)) return;
  const bool choosing = app.kajiGrp == Smithy::GROUP_MAIN;
  kajiya_card_draw(game, slide, choosing);
  if (game.listData.length == 0) {
    DrawEmptySmithy(game, slide);
  } else {
    const LayoutPoint button = LayoutData::Get().kajiyaMenuData.btn;
    kajiya_card_description_draw(game, CardUnderCursor(game), slide);
    KyoukaButtonDraw(game, ptn::kUpgradeButton, button.x, button.y,
                     choosing ? KEY_DIR_0 + Smithy::BUTTON_KEY_OFFSET : 0, CardUnderCursor(game),
                     slide);
  }
  // Messages are recognised by their group's number, so a new group that shows one must not be
  // numbered below `GROUP_EFE_END`.
  if (app.kajiGrp >= Smithy::GROUP_EFE_END)
    menu_dialog_draw(game, KEY_DIR_0 + Smithy::OK_KEY_OFFSET, color::kWhite);
}

void kajiya_card_draw(gameSystem& game, int ofsY, bool keyFlg) {
  // Without `keyFlg` the list is drawn the same but takes neither taps nor drags, as during the
  // effect or a message.
  scroll_list_draw(game, ListData::MENU_SHOP, CardMenuData::LIST_MODE_D_DECK, game.listData,
                   game.scrollData, LayoutData::Get().cardMenuData.listData,
                   keyFlg ? KEY_DIR_0 : kNoListKey,
                   keyFlg ? KEY_DIR_0 + Smithy::DRAG_KEY_OFFSET : kNoListKey, 0, ofsY);
}

void kajiya_card_description_draw(gameSystem& game, int cardID, int ofsY) {
  const auto& layout = LayoutData::Get().kajiyaMenuData;
  const int row = game.scrollData.idx;
  const int x = layout.win_x();
  // Draws two windows, first the card as it is and then one level higher, with a row of arrows
  // after them. The printed number is the card's number plus 1, so card 41 reads No.42 in both.
  for (int added = 0; added <= 1; ++added) {
    const int y = layout.win_y() + layout.win_margin_y * added + ofsY;
    paint::Window(game, x, y, layout.win_w(), layout.win_h(), window_style::kGeneral);
    paint::Font(game, 20, color::kWhite);
    paint::TextLeft(game, StringUtils::Format(u"No.{0}", cardID + 1), x + layout.skill_no_x(),
                    y + layout.skill_no_y());
    paint::TextLeft(game, GetCardName(game, cardID, row, added, false), x + layout.name_x(),
                    y + layout.name_y());
    DrawCentredDivider(game, x + layout.win_w() / 2, y + layout.line_y(), layout.line_w());
    paint::FontSize(game, paint::kUsualFontSize);
    drawStringListLabel(game,
                        GetCardSetumei(game, cardID, DeckPositionOfRow(game, row), row, added),
                        x + layout.str_x(), y + layout.str_y(), layout.str_margin_y);
  }
  for (int arrow = 0; arrow < 3; ++arrow)
    paint::Picture(game, ptn::kCursor, layout.arrow_x() + layout.arrow_margin_x * arrow,
                   layout.arrow_y() + ofsY);
}

void KyoukaButtonDraw(gameSystem& game, int pattern, int x, int y, int key, int cardID, int ofsY) {
  DrawPressablePicture(
      game, pattern, x, y + ofsY, key,
      ChkCardMaxLv(game, cardID, game.scrollData.idx, true) ? kGreyedOut : kFullBrightness);
  // Key 0 means that the button is only drawn, so no touch area is registered for it.
  if (key != 0)
    RegisterExactKey(game, key, x, y, get_ptn_width(game, pattern), get_ptn_height(game, pattern));
}

// Tells whether something lies over the labyrinth's lists. The altar counts in every group but the
// choice of a boon, and a battle counts unless `isBtlBack` is set.
bool IsDungeonDialogFlag(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.dungeonPha == LabyrinthStep::kFormation ||
         app.dungeonPha == LabyrinthStep::kDeathTicket || IsDungeonHaveListFlg(game) ||
         (app.dungeonPha == LabyrinthStep::kAltar && app.selGrp != altar_step::kChoosing) ||
         game.config.dungeonFlag || game.sheep.dialogFlag || (app.battle_flg && !app.isBtlBack) ||
         app.menu_chart_mode != kNoChart || app.dialogFlg != 0 || app.isEventRirekiDraw;
}

}  // namespace cathedrion
