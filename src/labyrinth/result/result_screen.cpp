/*
 * Shows the result of a run in two views, a summary with winnings, stop counts and a small list,
 * and a full list with descriptions. Both views share the open list, with selPha holding the view
 * and selTab choosing cards or relics. ShowResultList is the way from one view or tab to another,
 * because it changes these fields and reopens the list together. Control and drawing each branch
 * on selPha, and the summary's rarity counts are taken from the open list, so the init function
 * has to run first.
 */
#include "labyrinth/result/result_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/relics/relics.h"
#include "data/card_tables.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "economy/gacha/screens.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/service_parts.h"
#include "menus/collections/cards.h"
#include "pictures/floor_map.h"
#include "pictures/labyrinth_header.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "platform/sound/sound_requests.h"
#include "script/messages/history.h"
#include "shell/game_system.h"
#include "shell/screen_parts.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/list_layouts.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

constexpr int kResultTabs = 2;
// The full list's tabs are drawn with this same key. The two views are not drawn in one frame, so
// the meanings do not collide.
constexpr int kFullListKey = KEY_DIR_20;
constexpr int kFullListPadButton = 102;
constexpr int kSummaryDragKey = KEY_DIR_24;
// The scrolling converts between cards and rows with this number, so it has to agree with how many
// the summary's list draws in a row.
constexpr int kSummaryColumns = 6;
constexpr int kHalfSize = 50;

void ShowResultList(gameSystem& game, int view, int tab) {
  auto& app = game.gameLibWork;
  // The comparison needs the old view, so it comes before selPha is overwritten. A mere change of
  // tab leaves the soft key's label as it is.
  if (view != app.selPha)
    app.sftKeyChg = view == result_view::kSummary ? soft_key_label::kNext : soft_key_label::kBack;
  app.selPha = view;
  app.selTab = tab;
  set_dungeon_result_list(game, view, tab);
}

void StepFullResultList(gameSystem& game) {
  // Control works on a copy of the tab. selTab itself changes in ShowResultList, together with the
  // list, so tab and rows cannot disagree.
  int tab = game.gameLibWork.selTab;
  const int result = item_list_ctrl(game, game.listData, game.scrollData, tab, kResultTabs,
                                    CardMenuData::GetKeyData());
  if (result != ListData::RESULT_ON_TAB && result != ListData::RESULT_ON_CANCEL) return;
  PlayDecideSound(game);
  // A tab change stays in the full view with the other list, while cancel returns to the summary.
  // Either way the list is opened again, as the two views use different layouts.
  ShowResultList(
      game, result == ListData::RESULT_ON_TAB ? result_view::kDetail : result_view::kSummary, tab);
}

// Moves by whole rows. From index 14 the row is 2; one step down gives row 3, index 18 and a
// position of 3 margins, so the index always lands on a row's first card after a key move.
void ScrollSummary(gameSystem& game) {
  ScrollData& scroll = game.scrollData;
  const int row = scroll.idx / kSummaryColumns;
  const int new_row = GetScrollListKeyMove(game, row, 0, game.listData.length / kSummaryColumns, 0);
  // The drag is handled only when the keys have not moved the row, so the two do not both set the
  // position in one frame.
  if (new_row == row) return UpdateScrollPos(game, scroll, KeyBit(kSummaryDragKey));
  scroll.idx = new_row * kSummaryColumns;
  scroll.pos = new_row * scroll.margin;
}

// A tap on the other list button, or the open-list button, is taken first; the back key, the
// sideways keys and the scrolling then have their turn in the same frame.
void StepSummary(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (const int tapped = ReleasedButton(game, KEY_DIR_0, kResultTabs); tapped >= 0) {
    // A tap on the list already shown does nothing; opening it again would lose the scroll
    // position for no gain.
    if (tapped != app.selTab) {
      PlayCursorSound(game);
      ShowResultList(game, app.selPha, tapped);
    }
  } else if (OnTap(game, KeyBit(kFullListKey), kFullListPadButton)) {
    PlayDecideSound(game);
    ShowResultList(game, result_view::kDetail, app.selTab);
  }
  // The back key ends the step here, so a sideways key or a scroll in the same frame has no
  // effect.
  if (OnCancel(game)) return;
  if (app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    PlayCursorSound(game);
    // With two tabs, 1 - selTab is the other one, so left and right do the same and wrap round. A
    // third tab would need a real step here.
    ShowResultList(game, app.selPha, 1 - app.selTab);
  } else {
    ScrollSummary(game);
  }
}

// The karma share is stored apart from the amount, and the sum is made only for the text. With 120
// coins, level 3 and a share of 30, the line reads 獲得コイン：120枚 + (カルマLV3 + 30枚) = 150枚. Below level
// 1 it stops after the first amount.
std::u16string WinningsText(gameSystem& game, std::u16string_view currency,
                            std::u16string_view unit, PendingReward earned,
                            PendingReward karma_share) {
  const int amount = GetPendingReward(game, earned);
  const int share = GetPendingReward(game, karma_share);
  const std::u16string text = StringUtils::Format(u"獲得{0}：{1}{2}", currency, amount, unit);
  const int level = GetDungeonKarmaLv(game);
  if (level < 1) return text;
  return text + StringUtils::Format(u" + (カルマLV{0} + {1}{2}) = {3}{2}", level, share, unit,
                                    amount + share);
}

// Icon and count are paired by their position in the two tables. Positions run outwards from the
// middle of the screen, where the kind at kResultIcons / 2 has offset zero.
void DrawStopCounts(gameSystem& game, const DungeonResultTopMenuData& layout) {
  const auto icons = GetDungeonResultIconTable();
  const auto counts = GetDungeonResultIconNumTable(game);
  for (int kind = 0; kind < kResultIcons; ++kind) {
    const int x = paint::kMiddleX + layout.icon_margin_x * (kind - kResultIcons / 2);
    const int y = layout.main_y() + layout.icon_y();
    paint::Picture(game, icons[kind], x, y, layout.icon_scale);
    paint::Picture(game, ptn::kTimesSign, x + layout.x_x(), y + layout.x_y(), kHalfSize);
    DrawDigits(game, counts[kind], x + layout.icon_num_x(), y + layout.icon_num_y(),
               digit_set::kSmall, digit_color::kWhite, kOpaqueDigits);
  }
}

void DrawFullResultList(gameSystem& game) {
  const LayoutData& layouts = LayoutData::Get();
  const ScrollLayoutData& cards = layouts.cardMenuData.listData;
  const ScrollLayoutData& relics = layouts.hihouMenuData.listData;
  const int tab = game.gameLibWork.selTab;
  // The tabs take their place from the card layout in both cases, so they stay put when the relic
  // list, which has its own layout, is shown.
  menu_tab_draw(game, game.tabData, tab, KEY_DIR_20, cards.main_x(), cards.main_y() + cards.tab_y);
  if (tab == list_mode::kResultCards) {
    scroll_list_draw(game, ListData::MENU_CARD, CardMenuData::LIST_MODE_D_DECK, game.listData,
                     game.scrollData, cards, KEY_DIR_0, KEY_DIR_25);
    // The description reads the selected row, so it is skipped when the list is empty.
    if (game.listData.length > 0)
      card_description_draw(
          game, GetCardData(game, CardMenuData::LIST_MODE_D_DECK, game.listData, game.scrollData),
          0, 0);
  } else {
    scroll_list_draw(game, ListData::MENU_HIHOU, CardMenuData::LIST_MODE_DECK, game.listData,
                     game.scrollData, relics, KEY_DIR_0, KEY_DIR_25);
    if (game.listData.length > 0) {
      menu_hihou_description_draw(game, game.listData.have_item_list[game.scrollData.idx], 0, 0);
    } else {
      // Without relics there is no row to describe, so one notice goes to the middle of the list's
      // area and another into the description window.
      paint::Font(game, paint::kUsualFontSize, color::kWhite);
      paint::TextCentred(game, u"表示するものがありません", relics.main_x() + relics.main_w() / 2,
                         paint::TextTop(game, relics.main_y() + relics.main_h() / 2));
      empty_win_draw(game, layouts.cardMenuData.descriptionData, u"秘宝を所持していません。");
    }
  }
}

}  // namespace

void menu_dungeon_result_init(gameSystem& game) {
  // Ends the glow of opened chests before the result screen takes over.
  TBoxOpenEfeDelete(game);
  ShowResultList(game, result_view::kSummary, list_mode::kResultCards);
  // Set outright because ShowResultList changes the label only when the view differs, and selPha
  // may already hold the summary's value from earlier use.
  game.gameLibWork.sftKeyChg = soft_key_label::kNext;
  game.tabData = GetDungeonResultTabData();
}

// The summary has one layout for both tabs, whereas the full view uses the layout of the card menu
// or of the relic menu. A list opened with the wrong one would scroll by another screen's
// measures.
void set_dungeon_result_list(gameSystem& game, int phaseID, int tabID) {
  const LayoutData& layouts = LayoutData::Get();
  const bool cards = tabID == list_mode::kResultCards;
  const ScrollLayoutData& full =
      cards ? layouts.cardMenuData.listData : layouts.hihouMenuData.listData;
  OpenList(game, cards ? GetDungeonResultCardListData(game) : GetDungeonResultHihouListData(game),
           phaseID == result_view::kSummary ? layouts.dungeonResultMenuData.listData : full);
}

ListData GetDungeonResultCardListData(gameSystem& game) { return CreateDeckCardList(game); }

ListData GetDungeonResultHihouListData(gameSystem& game) { return GetDungeonHihouList(game); }

// The pictures come in pairs, icon and caption, first for the cards and then for the relics, which
// is the order of the tab numbers.
TabData GetDungeonResultTabData() {
  return {TabData::MODE_ICON,
          {ptn::kGainedCardIcon, ptn::kCardTabCaption, ptn::kRelicIcon, ptn::kRelicCaption}};
}

// One frame handles one view. If the full list is closed here, the summary gets its first step in
// the next frame, so the same key press is not read by both.
void menu_dungeon_result_ctrl(gameSystem& game) {
  if (game.gameLibWork.selPha == result_view::kDetail) return StepFullResultList(game);
  StepSummary(game);
}

void menu_dungeon_result_draw(gameSystem& game) {
  if (game.gameLibWork.selPha == result_view::kDetail) return DrawFullResultList(game);
  dungeon_result_top_draw(game);
}

void dungeon_result_top_draw(gameSystem& game) {
  constexpr std::array<std::u16string_view, kResultTabs> kTabNames = {u"スキルカード一覧",
                                                                      u"秘宝一覧"};
  const auto& screen = LayoutData::Get().dungeonResultMenuData;
  const auto& layout = screen.topData;
  const int tab = game.gameLibWork.selTab;
  const int top = layout.main_y();
  // The small list is given no row keys, only the drag key that ScrollSummary reads. Its cards can
  // be scrolled but not picked.
  scroll_list_draw(game, ListData::MENU_DUNGEON_RESULT, tab, game.listData, game.scrollData,
                   screen.listData, kNoListKey, kSummaryDragKey);
  paint::Font(game, 24, color::kWhite);
  paint::TextCentred(game, GetDungeonResultCoinText(game), paint::kMiddleX, top + layout.str_y);
  paint::TextCentred(game, GetDungeonResultKakinPointText(game), paint::kMiddleX,
                     top + layout.str_y + layout.str_margin_y);
  DrawStopCounts(game, layout);
  DrawCentredDivider(game, paint::kMiddleX, top + layout.line_y(), layout.line_w());
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, GetDungeonResultCardText(game, tab), paint::kMiddleX,
                     top + layout.str_y2);
  for (int button = 0; button < kResultTabs; ++button) {
    // Centres the pair of buttons: with a width of 200 and a margin of 220 the first starts 210
    // left of the middle and the second ends 210 right of it.
    const int x =
        paint::kMiddleX - (layout.btn_w() + layout.btn_margin_x) / 2 + layout.btn_margin_x * button;
    button_draw(game, kTabNames[button], layout.btn_w(), layout.btn_h(), 0,
                ButtonData(x, top + layout.btn_y(), button == tab, KEY_DIR_0 + button),
                color::kWhite);
  }
  MenuSoftButtonDraw(game, ptn::kCardListIcon, ptn::kDetailsCaption, soft_button::kLeft,
                     kFullListKey);
}

// The order is tied to the stop variables that GetDungeonResultIconNumTable reads; an icon moved
// here alone would show another kind's count.
std::array<int, kResultIcons> GetDungeonResultIconTable() {
  return {ptn::kBattleIcon,      ptn::kStrongEnemyIcon, ptn::kTreasureIcon, ptn::kEventIcon,
          ptn::kShopIcon,        ptn::kBlacksmithIcon,  ptn::kRestIcon,     ptn::kAltarIcon,
          ptn::kBargainShopIcon, ptn::kRareTreasureIcon};
}

std::array<int, kResultIcons> GetDungeonResultIconNumTable(gameSystem& game) {
  constexpr int kBossStops = 2;
  std::array<int, kResultIcons> counts{};
  for (int kind = 0; kind < kResultIcons; ++kind)
    counts[kind] = game.gameLibWork.scr_hensu[var::kSquareStops + kind + (kind >= kBossStops)];
  return counts;
}

std::u16string GetDungeonResultCoinText(gameSystem& game) {
  return WinningsText(game, u"コイン", u"枚", PendingReward::kCoins, PendingReward::kKarmaCoins);
}

std::u16string GetDungeonResultKakinPointText(gameSystem& game) {
  return WinningsText(game, u"邪光石", u"個", PendingReward::kPremium,
                      PendingReward::kKarmaPremium);
}

// Counts the rows of the open list by rarity, so that list must belong to `tabID`: the same number
// is looked up as a card or as a relic, and the wrong table would give a meaningless rank. An
// empty list gives zeros throughout.
std::u16string GetDungeonResultCardText(gameSystem& game, int tabID) {
  const bool cards = tabID == list_mode::kResultCards;
  std::array<int, rarity::kCount> counts{};
  for (int row = 0; row < game.listData.length; ++row) {
    const int id = game.listData.have_item_list[row];
    // The rank is used directly as an index, so both rank functions must answer with the rarity
    // constants, below rarity::kCount.
    ++counts[cards ? GetCardRank(id) : GetHihouRank(id)];
  }
  return StringUtils::Format(u"{0}：{1}　ＵＲ：{2}　ＳＲ：{3}　ＨＲ：{4}　Ｒ：{5}　Ｎ：{6}",
                             std::u16string_view(cards ? u"カード" : u"秘宝"), game.listData.length,
                             counts[rarity::kUR], counts[rarity::kSR], counts[rarity::kHR],
                             counts[rarity::kR], counts[rarity::kN]);
}

}  // namespace cathedrion
