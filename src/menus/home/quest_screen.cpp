/*
 * Runs the quest screen with its three tabs, the notebook that leads to it, and the smaller quest
 * panels used elsewhere. menu_quest_init fills the shared list and puts the screen on the menu
 * stack; the control function then rebuilds that list at each change of tab, and the draw function
 * shows it beside a description of the chosen quest. Both the quest screen and the notebook can
 * open the message log over themselves, and menu_memo_jump tells their control and draw functions
 * that it is up. The panels for the map work on a list of one quest.
 */
#include "menus/home/quest_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "data/quest_tables.h"
#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "menus/collections/events.h"
#include "menus/driver.h"
#include "menus/home/quests.h"
#include "menus/menu_layers.h"
#include "menus/settings/configuration.h"
#include "pictures/home.h"
#include "pictures/widgets.h"
#include "platform/input/keys.h"
#include "script/messages/history.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/layout/collection_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

// The same key as QuestMenuData::SOFT_KEY, so a press on the drawn button comes back from
// item_list_ctrl as RESULT_ON_SOFT. The two must change together.
constexpr int kHistoryKey = KEY_DIR_20;
constexpr int kMissionsNamedFrom = 175;  // of var::kStoryProgress
// Sizes the label array, the loop that draws the buttons and the key mask that listens to them.
constexpr int kMemoButtons = 3;
constexpr std::u16string_view kNoQuests = u"表示できるクエストがありません。";

const QuestMenuLayoutData& QuestLayout() { return LayoutData::Get().m_questMenuLayoutData; }

// From the next frame on, menu_memo_jump sends the control of the calling screen to the log, so
// the log has to be prepared here first.
void OpenHistory(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundOK(game);
  app.menu_memo_jump = true;
  rireki_init(game);
  app.rireki_disp_flg = 0;
  app.not_flip_cnt = 2;
}

void DrawQuestPanes(gameSystem& game) {
  const auto& layout = QuestLayout();
  // An empty list has no row for scrollData.idx to name, so both panes show the notice and return
  // before the index is used.
  if (game.listData.length == 0) {
    empty_win_draw(game, layout.listData, kNoQuests);
    return empty_win_draw(game, layout.descriptionData, kNoQuests);
  }
  // Under the open log the rows are still painted but get no keys, so a touch on the log cannot
  // pick or drag a row behind it.
  const bool covered = game.gameLibWork.menu_memo_jump;
  scroll_list_draw(game, ListData::MENU_QUEST, QuestMenuData::LIST_MODE_QUEST, game.listData,
                   game.scrollData, layout.listData, covered ? kNoListKey : KEY_DIR_0,
                   covered ? kNoListKey : KEY_DIR_24);
  quest_description_draw(game, game.listData.have_item_list[game.scrollData.idx], 0, 0);
}

}  // namespace

// Every opening starts on the main tab. The tab must be set before the list is built from it, and
// the list before the screen goes on the stack, because control and drawing both read it.
void menu_quest_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selPha = 0;
  app.selTab = QuestMenuData::TAB_MAIN;
  app.sftKeyChg = soft_key_label::kBack;
  menu_set_quest_list(game, app.selTab);
  UpdateSubQuestClearFlag(game);
  game.tabData = GetQuestTabData();
  add_menu(game, menu_quest_ctrl, menu_quest_draw, menu_quest_ctrl);
}

void menu_quest_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // This test comes first so that keys meant for the log do not also move the list or close the
  // screen.
  if (app.menu_memo_jump) return rireki_ctrl(game);
  switch (item_list_ctrl(game, game.listData, game.scrollData, app.selTab, QuestMenuData::TAB_MAX,
                         QuestMenuData::GetKeyData())) {
    case ListData::RESULT_ON_SOFT: return OpenHistory(game);
    // The tabs share one listData, so a change of tab has to rebuild it along with its scroll
    // position.
    case ListData::RESULT_ON_TAB: OnSoundOK(game); return menu_set_quest_list(game, app.selTab);
    case ListData::RESULT_ON_CANCEL: OnSoundCancel(game); return menu_quest_ret(game);
    default: return;
  }
}

void menu_quest_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& list = QuestLayout().listData;
  back_mesh_draw(game, paint::kHalfDim);
  MenuHeaderDraw(game, GetQuestTitle(app.selTab), GetQuestTitleIcon(app.selTab));
  // The tab keys start at KEY_DIR_10, which matches TAB_KEY_OFFSET in the key data given to
  // item_list_ctrl.
  menu_tab_draw(game, game.tabData, app.selTab, KEY_DIR_10, list.main.x, list.main.y + list.tab_y);
  DrawQuestPanes(game);
  if (!app.menu_memo_jump)
    return MenuSoftButtonDraw(game, ptn::kHistoryIcon, ptn::kHistoryCaption, soft_button::kLeft,
                              kHistoryKey);
  rireki_draw(game);
  // Over this screen the log can be dragged from its header band as well.
  paint::KeyOverDisplay(game, KEY_DIR_0);
}

// Leaving raises the home menu's layer bit again before this screen is taken off the stack. The
// notebook closes through here too.
void menu_quest_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.not_flip_cnt = 1;
  app.mnuFlg |= layer::kHomeMenu;
  kill_menu(game);
}

ListData GetQuestListData(gameSystem& game, int tabID) {
  // An unknown tab answers an empty list, which the screen shows as its notice.
  if (tabID < 0 || tabID >= QuestMenuData::TAB_MAX) return {};
  // Side quests and offers come from the same row of ids, so the tab number alone does not
  // separate them.
  const auto quests = QuestsOf(tabID == QuestMenuData::TAB_MAIN ? 0 : 1);
  ListData list(static_cast<int>(quests.size()));
  for (const int quest : quests) {
    // The second test compares two truths: the offer tab keeps the quests that are offers, and the
    // other two tabs keep those that are not. Hidden quests are left out everywhere.
    if (IsShowQuest(game, quest) && IsOfferQuest(quest) == (tabID == QuestMenuData::TAB_OFFER))
      list.Add(quest, 0, 0);
  }
  return list;
}

// The order matters: GetNowQuestIndex reads game.listData, so the new list must be in place before
// the cursor is worked out, and the scroll position follows from both.
void menu_set_quest_list(gameSystem& game, int tabID) {
  game.listData = GetQuestListData(game, tabID);
  game.scrollData =
      CreateScrollData(GetNowQuestIndex(game), game.listData, QuestLayout().listData, 0);
  SetScrollPos(game.scrollData.idx, game.scrollData);
}

// With rows that are cleared, cleared and active the answer is 2. A side quest whose reward is
// still waiting already counts as cleared and is passed over. An empty list gives 0, so a caller
// must check the length before using the row.
int GetNowQuestIndex(gameSystem& game) {
  for (int row = 0; row < game.listData.length; ++row) {
    if (!IsQuestClear(game, game.listData.have_item_list[row])) return row;
  }
  return 0;
}

TabData GetQuestTabData() {
  // An icon and a caption for each tab, in the order of the TAB_ constants.
  return {TabData::MODE_ICON,
          {ptn::kScenarioIcon, ptn::kScenarioTab, ptn::kQuestIcon, ptn::kQuestTab, ptn::kOfferIcon,
           ptn::kOfferTab}};
}

// Any value other than the side and offer tabs falls back to the main one, as it does for the icon
// below.
std::u16string_view GetQuestTitle(int tabID) {
  if (tabID == QuestMenuData::TAB_SUB) return u"クエスト";
  return tabID == QuestMenuData::TAB_OFFER ? u"オファー" : u"シナリオ";
}

int GetQuestTitleIcon(int tabID) {
  if (tabID == QuestMenuData::TAB_SUB) return ptn::kQuestIcon;
  return tabID == QuestMenuData::TAB_OFFER ? ptn::kOfferIcon : ptn::kScenarioIcon;
}

int GetQuestIcon() { return ptn::kScenarioIcon; }

// The half star marks a side quest that is cleared but not yet rewarded. A main quest has no such
// step and gets the full star as soon as it is cleared.
int GetQuestClearIcon(gameSystem& game, int questID) {
  if (!IsQuestClear(game, questID)) return ptn::kEmptyStar;
  return IsSubQuest(questID) && QuestState(game, questID) == quest_state::kCleared ? ptn::kHalfStar
                                                                                   : ptn::kFullStar;
}

int quest_button_draw(gameSystem& game, int questID, const ButtonData& btnData) {
  const auto& layout = QuestLayout().buttonData;
  // button_draw answers how far the button is pushed in, and the icons and text move by the same
  // amount. With win_y 100, a height of 60 and a press of 2, the contents are centred on 132.
  const int press =
      button_draw(game, layout.win.w, layout.win.h, window_style::kKeyCap, btnData, color::kWhite);
  const int x = btnData.win_x + press;
  const int middle = btnData.win_y + press + layout.win.h / 2;
  paint::Icon(game, GetQuestClearIcon(game, questID), x + layout.star_x, middle, layout.star_scale,
              btnData.rgb);
  paint::Icon(game, GetQuestIcon(), x + layout.icon_x, middle, layout.icon_scale, btnData.rgb);
  paint::FontSize(game, 20);
  paint::TextLeft(game, GetQuestName(game, questID), x + layout.name_x,
                  paint::TextTop(game, middle));
  return press;
}

int event_button_draw(gameSystem& game, int eventID, const ButtonData& btnData) {
  const auto& layout = QuestLayout().eventButtonData;
  const int press =
      button_draw(game, layout.win.w, layout.win.h, window_style::kKeyCap, btnData, color::kWhite);
  const int x = btnData.win_x + press;
  const int middle = btnData.win_y + press + layout.win.h / 2;
  paint::Icon(game, ptn::kQuestIcon, x + layout.icon_win.x, middle, layout.m_icon_scale,
              btnData.rgb);
  paint::FontSize(game, 20);
  paint::TextLeft(game, GetEventName(game, eventID), x + layout.name_pos.x,
                  paint::TextTop(game, middle));
  return press;
}

// Two blocks in one window: the name with its state, client and place above the second divider,
// the request and rewards below it. The offsets move the whole panel.
void sub_quest_description_draw(gameSystem& game, int questID, int ofs_x, int ofs_y) {
  const auto& layout = QuestLayout().subData;
  const int x = layout.main.x + ofs_x;
  const int y = layout.main.y + ofs_y;
  const int middle = x + layout.main.w / 2;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  paint::Font(game, 20, color::kWhite);
  paint::TextCentred(game, u"説　明", middle, y + layout.name_pos.y);
  paint::Divider(game, middle, y + layout.line.y, layout.line.w);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::Lines(game, GetSubQuestDescription(game, questID), x + layout.str_pos.x,
               y + layout.str_pos.y, layout.str_margin_y);
  paint::Divider(game, middle, y + layout.line_y2, layout.line.w);
  paint::Lines(game, GetSubQuestDescription2(game, questID), x + layout.str_pos.x,
               y + layout.str_y2, layout.str_margin_y);
}

void map_set_quest_list(gameSystem& game, int quest_no) {
  auto& app = game.gameLibWork;
  const auto& layout = QuestLayout();
  app.itemIdx = app.itemIdxSta = app.itemIdxStaKeep = 0;
  app.selTab = QuestMenuData::TAB_SUB;
  if (IsListed(QuestsOf(1), quest_no)) {
    app.have_item_list[0] = static_cast<int16_t>(quest_no);
    // Marks the row as known, which makes quest_list_draw show its star and GetQuestButtonText its
    // name instead of question marks.
    app.shop_item_list[0] = 1;
  }
  app.have_item_list_max = 1;
  InitScrollPos(game, 0, layout.list.h, layout.list_margin_y, layout.drag_area.w,
                layout.drag_area.h, 0, 1);
}

void map_quest_draw(gameSystem& game, int quest_no, int /*tab*/, int /*list_max*/) {
  const auto& layout = QuestLayout().subListData;
  // The list is built anew for each call, so the shared listData and its cursor are left alone.
  // Without list keys the single row can be neither picked nor dragged.
  ListData list(1);
  list.Add(quest_no, 0, 0);
  back_mesh_draw(game, paint::kHalfDim);
  MenuHeaderDraw(game, u"クエスト", ptn::kScenarioIcon);
  scroll_list_draw(game, ListData::MENU_QUEST, QuestMenuData::LIST_MODE_QUEST, list,
                   CreateScrollData(0, list, layout, 0), layout, kNoListKey, kNoListKey);
  quest_description_draw(game, quest_no, 0, 0);
}

// The row drawn is the one at itemIdxSta; quest_no does not choose it but is only compared with it
// for the state of the button.
void quest_list_draw(gameSystem& game, int quest_no) {
  const auto& app = game.gameLibWork;
  const auto& layout = QuestLayout();
  const LayoutRect& row = layout.list;
  const int quest = app.have_item_list[app.itemIdxSta];
  const int middle = row.y + row.h / 2;
  button_draw(game, row.w, row.h, {row.x, row.y, quest == quest_no, 0}, color::kWhite);
  if (app.shop_item_list[app.itemIdxSta] != 0) {
    // The star fills only once the reward has been taken, so a quest that is merely cleared still
    // shows an empty one here, unlike in GetQuestClearIcon.
    const bool done = QuestState(game, quest) == quest_state::kRewarded;
    paint::Icon(game, done ? ptn::kFullStar : ptn::kEmptyStar, row.x + layout.buttonData.star_x,
                middle);
  }
  paint::Icon(game, ptn::kQuestIcon, row.x + layout.buttonData.icon_x, middle,
              layout.buttonData.icon_scale);
  paint::TextLeft(game, GetQuestButtonText(game, app.itemIdxSta), row.x + layout.buttonData.name_x,
                  paint::TextTop(game, middle));
  DrawScrollListBar(game, layout.bar.x, layout.bar.y, layout.bar.h, game.scroll_pos_y,
                    game.scroll_clip_size, game.scroll_list_size);
}

std::u16string GetQuestButtonText(gameSystem& game, int row) {
  const auto& app = game.gameLibWork;
  const int quest = app.have_item_list[row];
  // The number is the distance from the first side quest plus one, so the fifth id gives 5. Offers
  // are counted along with the rest, which GetQuestName does not do.
  return StringUtils::Format(u"{0}.{1}", get_str_large_num(quest - GDAT::kFirstSubQuest + 1, 2),
                             app.shop_item_list[row] != 0
                                 ? get_pname_chg(game, GDAT::quest_name_tbl[quest])
                                 : u"？？？？？？？？");
}

// The notebook goes on the stack first and the quest screen on top of it, so the quest screen is
// what opens.
void menu_memo_init(gameSystem& game) {
  add_menu(game, menu_memo_ctrl, menu_memo_draw, menu_memo_ret);
  menu_quest_init(game);
}

void menu_memo_ctrl(gameSystem& game) {
  if (game.gameLibWork.menu_memo_jump) return rireki_ctrl(game);
  if (IsButtonDownSoftKey(game, screen_button::kListExtra, true)) return OpenHistory(game);
  // The mask covers all three buttons and does not tell them apart: each opens the quest screen on
  // its main tab.
  if (!OnTap(game, FreeKeyMask(KEY_DIR_1, kMemoButtons))) return;
  OnSoundOK(game);
  menu_quest_init(game);
}

void menu_memo_draw(gameSystem& game) {
  const bool named = game.gameLibWork.scr_hensu[var::kStoryProgress] >= kMissionsNamedFrom;
  const std::array<std::u16string_view, kMemoButtons> labels = {
      u"シナリオ", u"クエスト", named ? u"ミッション" : u"？？？？？"};
  // The buttons stand at x 248, 468 and 688, 20 pixels apart, and take KEY_DIR_1 to KEY_DIR_3, the
  // keys that menu_memo_ctrl listens to.
  for (int i = 0; i < kMemoButtons; ++i)
    text_button_draw(game, labels[i], 248 + 220 * i, 479, 200, 48, false, KEY_DIR_1 + i,
                     kFullBrightness);
  if (game.gameLibWork.menu_memo_jump) rireki_draw(game);
}

void menu_memo_ret(gameSystem& game) { menu_quest_ret(game); }

}  // namespace cathedrion
