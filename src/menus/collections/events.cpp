/*
 * Lists the dungeon events and reveals an event's name, choices and outcomes once its choices are
 * recorded as taken. The texts come from DEVE::eventSclipt, where event n owns entry 2n, the
 * script lines with the choices among them, and entry 2n + 1, with two outcome lines for each
 * choice. The saved record is checked before a text is read, so an untaken choice gives question
 * marks instead. The drawing asks for the texts again each frame and keeps none of them.
 */
#include "menus/collections/events.h"

#include "data/event_tables.h"
#include "data/labyrinth_scripts.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "labyrinth/floor/square_contents.h"
#include "menus/collections/browsing.h"
#include "menus/collections/hub.h"
#include "pictures/home.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr std::u16string_view kHiddenChoice = u"？？？？？？？";
// Two characters, a backslash and a P; the text of a choice follows them in its script line.
constexpr std::u16string_view kChoiceMark = u"\\P";

}  // namespace

ListData GetEventList(gameSystem& game) {
  const int count = GetDungeonEventMax(game);
  ListData list(count);
  // Row and event number are the same here, and the second column stays 0, so the list itself does
  // not tell which events have been seen.
  for (int event = 0; event < count; ++event) list.Add(event, 0, 0);
  return list;
}

void set_event_list(gameSystem& game) { OpenCollectionList(game, GetEventList(game)); }

void menu_event_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selGrp = app.selTab = app.selPos = 0;
  set_event_list(game);
  add_menu(game, menu_event_ctrl, menu_event_draw, menu_event_ctrl);
}

void menu_event_ctrl(gameSystem& game) { BrowseCollectionList(game); }

void menu_event_ret(gameSystem& game) { kill_menu(game); }

void menu_event_draw(gameSystem& game) {
  DrawCollectionHeader(game, CollectionMenuData::POS_EVENT);
  DrawCollectionList(game, ListData::MENU_QUEST, list_mode::kEvents);
  const int row = game.scrollData.idx;
  // An empty list or a cursor outside it falls through to the empty window.
  if (row >= 0 && row < game.listData.length)
    return event_description_draw(game, game.listData.have_item_list[row], 0, 0);
  empty_win_draw(game, LayoutData::Get().m_questMenuLayoutData.eventDescriptionData,
                 u"表示できる内容がありません。");
}

int GetEventIcon(int /*eventID*/) { return ptn::kQuestIcon; }

std::array<std::u16string, 2> GetEventZukanText(int /*eventID*/) { return {}; }

// One taken choice is enough to reveal the name. An event without choices never enters the loop
// and keeps its question marks.
std::u16string GetEventName(gameSystem& game, int eventID) {
  for (int choice = 0; choice < GetDungeonEventLength(eventID); ++choice) {
    if (IsDEventSelectSaved(game, eventID, choice))
      return get_pname_chg(game, GDAT::deventName[eventID]);
  }
  return u"？？？？？？";
}

std::u16string GetDungeonEventText(gameSystem& game, int eventID, int idx) {
  // This has to come before the loop, which counts idx down and so loses the choice's number.
  if (!IsDEventSelectSaved(game, eventID, idx)) return std::u16string(kHiddenChoice);
  for (std::u16string_view line : DEVE::eventSclipt[2 * eventID]) {
    const size_t mark = line.find(kChoiceMark);
    // Only marked lines are counted, since an unmarked one never reaches the decrement. For idx 1,
    // the first marked line lowers it to 0 and is skipped, and the second one is used.
    if (mark == line.npos || idx-- > 0) continue;
    line.remove_prefix(mark + kChoiceMark.size());
    // A backslash in the second-to-last place means that the line ends in a two-character code.
    // The text is then cut at its first backslash, so Leave\x becomes Leave.
    if (line.size() >= 2 && line[line.size() - 2] == u'\\') line = line.substr(0, line.find(u'\\'));
    return get_pname_chg(game, line);
  }
  // Reached when the script has fewer marked lines than the choice asked for.
  return {};
}

std::u16string GetDungeonEventText2(gameSystem& game, int eventID, int selIdx, int idx) {
  // Only the first line shows question marks; the second is empty, so the window draws one line
  // for a hidden outcome.
  if (!IsDEventSelectSaved(game, eventID, selIdx))
    return std::u16string(idx == 0 ? kHiddenChoice : u"");
  return get_pname_chg(game, DEVE::eventSclipt[2 * eventID + 1][2 * selIdx + idx]);
}

void event_description_draw(gameSystem& game, int eventID, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_questMenuLayoutData.eventDescriptionData;
  const int left = layout.main.x + ofs_x;
  const int top = layout.main.y + ofs_y;
  paint::Window(game, left, top, layout.main.w, layout.main.h, window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  paint::TextCentred(game, u"選択肢", left + layout.main.w / 2, top + layout.name_pos.y);
  paint::Divider(game, left + layout.main.w / 2, top + layout.line.y, layout.line.w);

  const int x = left + layout.str_pos.x;
  int y = top + layout.str_pos.y;
  for (int choice = 0; choice < GetDungeonEventLength(eventID); ++choice) {
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    paint::TextLeft(game, GetDungeonEventText(game, eventID, choice), x, y);
    for (const int line : {0, 1}) {
      const std::u16string outcome = GetDungeonEventText2(game, eventID, choice, line);
      // Without a second line the loop ends before moving down, so the choice takes three line
      // steps instead of four.
      if (line == 1 && outcome.empty()) break;
      y += layout.str_margin_y;
      // Both prefixes are two characters long, so the second line starts under the text of the
      // first and not under its arrow.
      _code_drawString2(game, (line == 0 ? u"　⇒" : u"　　") + outcome, x,
                        y + game.gameLibWork.fonty, 0, 0, 0);
    }
    y += 2 * layout.str_margin_y;
  }
}

}  // namespace cathedrion
