/*
 * Draws single rows of the scrolling lists as texts, pictures and touch keys at the cell's
 * position. Each painter first checks idx against listData.length, as the arrays behind it are
 * read without a further check. Entry ids come from have_item_list or shop_item_list, and in lists
 * with headings a negative id marks one. The cell's keyID gives the row its touch key, 0 meaning
 * none, and clip_uy and clip_dy bound the visible band, so cells built here for parts of a row
 * carry these values along.
 */
#include "ui/lists/row_painters.h"

#include "data/menu_tables.h"
#include "data/option_tables.h"
#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/achievement_screen.h"
#include "economy/secret_room.h"
#include "labyrinth/result/encyclopedia.h"
#include "menus/collections/event_items.h"
#include "menus/collections/monsters.h"
#include "menus/home/quests.h"
#include "menus/home/warp_menu.h"
#include "menus/settings/help.h"
#include "menus/settings/options.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// A row's second key lies this far from its first: an option's name below, a level-up above.
constexpr int kSecondKeyDistance = 10;
// Compared with the achievement's entry in shop_item_list; other values draw the row as not yet
// claimed.
constexpr int kRewardClaimed = 2;
constexpr int kOnBoostSwitch = 0;  // values of `selPos` in the secret room
constexpr int kOnBoostLevelUp = 1;

// `group` counts from 0 and indexes opt_group_str directly. The heading registers no key, so it
// cannot be tapped.
void DrawOptionHeading(gameSystem& game, int group, const ButtonData& cell) {
  const auto& layout = LayoutData::Get().optionMenuData.buttonData;
  paint::Font(game, 20, color::kWhite);
  paint::TextLeft(game, GDAT::opt_group_str[group], cell.win_x + layout.label_name_x(),
                  cell.win_y + layout.label_name_y());
  draw_win_line(game, cell.win_x + layout.line_x(), cell.win_y + layout.line_y(), layout.line_w(),
                kFullBrightness);
}

void DrawVolumeGauge(gameSystem& game, int option_id, const ButtonData& cell) {
  const auto& layout = LayoutData::Get().optionMenuData.buttonData;
  const int x = cell.win_x + layout.btn_x();
  const int y = cell.win_y + layout.btn_y();
  paint::Window(game, x, y, layout.btn_w(), layout.btn_h(), window_style::kKeyCap);
  // Centres the gauge in its frame by sharing the spare width: a frame of 200 and a gauge of 160
  // leave 20 on each side.
  const int gauge_x = x + (layout.btn_w() - layout.vol_w()) / 2;
  const int gauge_y = y + (layout.btn_h() - layout.vol_h()) / 2;
  vol_gage_draw(game, GetOptionItemValue(game, option_id), 100, gauge_x, gauge_y, layout.vol_w());
  // Key 0 is none: a gauge whose top has scrolled out of the band takes no taps.
  if (cell.keyID == 0 || gauge_y < cell.clip_uy) return;
  // The key reaches vol_ofs beyond the gauge at both ends, so a finger slightly past either end
  // still hits it. The width grows by twice vol_ofs because the left edge has moved out by one.
  sys_key_req(game, cell.keyID, gauge_x - layout.vol_ofs, gauge_y,
              layout.vol_w() + 2 * layout.vol_ofs, layout.vol_h());
}

// Draws the option's name, then its gauge or button on the same row. The name and the control get
// separate keys, so a tap on either can be told apart.
void DrawOption(gameSystem& game, int option_id, const ButtonData& cell) {
  const auto& layout = LayoutData::Get().optionMenuData.buttonData;
  paint::Font(game, paint::kUsualFontSize, cell.active ? color::kYellow : color::kWhite);
  paint::TextLeft(game, GDAT::opt_idx_str[option_id], cell.win_x + layout.name_x(),
                  cell.win_y + layout.name_y());
  // A row without a key must skip this, or 0 would turn into key -10. Key 25, for example, gives
  // the name key 15.
  if (cell.keyID != 0) {
    ButtonData name_key = cell;
    name_key.keyID = cell.keyID - kSecondKeyDistance;
    RegisterClippedKey(
        game, name_key,
        {cell.win_x + layout.key_x(), cell.win_y + layout.key_y(), layout.key_w(), layout.key_h()});
  }
  // Both volumes show a gauge in place of the button, and the gauge takes over the cell's own key.
  if (option_id == option::kMusicVolume || option_id == option::kEffectVolume)
    return DrawVolumeGauge(game, option_id, cell);

  const ButtonData button(cell.win_x + layout.btn_x(), cell.win_y + layout.btn_y(), cell.active,
                          cell.keyID, GetOptionButtonRGB(game, option_id), cell.clip_uy,
                          cell.clip_dy);
  button_draw(game, GetOptionButtonText(game, option_id), layout.btn_w(), layout.btn_h(),
              window_style::kKeyCap, button, color::kWhite);
}

// Makes a cell for one part of a row. `place` is relative to the row, while the clip band is
// copied unchanged because it belongs to the whole list; a part that lost it could be drawn or
// tapped outside the list.
ButtonData PartOfCell(const ButtonData& cell, const LayoutRect& place, bool active, int key,
                      int rgb) {
  return ButtonData(cell.win_x + place.x, cell.win_y + place.y, active, key, rgb, cell.clip_uy,
                    cell.clip_dy);
}

}  // namespace

// One painter serves two lists whose ids look alike, so `mode` decides how the id is read. Any
// other mode draws nothing.
void quest_list_button_draw(gameSystem& game, int mode, const ListData& listData, const ScrollData&,
                            int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const int id = listData.have_item_list[idx];
  if (mode == list_mode::kQuests) quest_button_draw(game, id, btnData);
  if (mode == list_mode::kEvents) event_button_draw(game, id, btnData);
}

void item_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                           int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  item_button_draw(game, GetEventItemData(game, listData, idx), btnData);
}

void zukan_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                            int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const int id = listData.have_item_list[idx];
  // Headings of areas share the array with the monsters. The heading's name is looked up by its
  // place in the list, not by its id alone.
  if (id < 0) {
    zukan_label_button_draw(game, GetZukanLabelIcon(id), GetZukanLabelName(game, listData, idx),
                            btnData);
  } else {
    zukan_button_draw(game, GetZukanIcon(game, id), GetZukanName(game, id), false, btnData);
  }
}

void dungeon_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                              int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  // The labyrinth comes from shop_item_list here, not from have_item_list.
  dungeon_button_draw(game, listData.shop_item_list[idx], false, btnData);
}

void option_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                             int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const int id = listData.have_item_list[idx];
  if (id < 0) {
    // Group ids start at -1, since 0 is already an option: -1 gives group 0 and -3 gives 3 - 1 =
    // 2.
    DrawOptionHeading(game, -id - 1, btnData);
  } else {
    DrawOption(game, id, btnData);
  }
}

// The row number itself selects the statistic and the list supplies only its length, which must
// therefore not exceed the size of jyouhouHensuuTbl.
void info_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                           int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const auto& layout = LayoutData::Get().infoMenuData.buttonData;
  const int x = btnData.win_x;
  const int y = btnData.win_y;
  paint::Font(game, 24, color::kWhite);
  paint::TextLeft(game, GetInfoText(idx), x + layout.str_x(), y + layout.str_y());
  const int64_t value = JouhouDataGet(game, idx);
  const int maximum = GDAT::jyouhouHensuuTbl[idx].maximum;
  // A maximum of 0 means the statistic has no upper limit, so the value stands alone instead of
  // before a slash.
  if (maximum != 0) {
    draw_kazu_str_slash(game, value, maximum, x + layout.num_x(), y + layout.num_y(), 0,
                        text_style::kPlain, game.font_size / 2, 1);
  } else {
    draw_kazu_str_sub(game, value, 1, x + layout.num_x(), y + layout.num_y(), 0, text_style::kPlain,
                      game.font_size / 2, false);
  }
  draw_win_line(game, x + layout.line_x(), y + layout.line_y(), layout.line_w(), kFullBrightness);
}

void warp_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                           int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const auto& layout = LayoutData::Get().warpMenuData().buttonData;
  const int point = listData.have_item_list[idx];
  // The button reports an offset, which is added to both coordinates of the marker below so that
  // the two shift together.
  const int offset =
      warp_button_draw(game, GetWarpIcon(game, point), GetWarpName(game, point), btnData);
  if (!IsNextMap(game, point)) return;
  paint::Picture(game, ptn::kNextDestination, btnData.win_x + offset + layout.pop_x,
                 btnData.win_y + offset - layout.pop_y, layout.pop_scale);
}

void jisseki_list_button_draw(gameSystem& game, int, const ListData& listData, const ScrollData&,
                              int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const int mission = listData.have_item_list[idx];
  // shop_item_list runs parallel to have_item_list: the same idx gives the achievement and its
  // reward state. Reordering one without the other would show claims on the wrong rows.
  jisseki_button_draw(game, mission, listData.shop_item_list[idx] == kRewardClaimed, btnData);
  reward_button_draw(game, mission, btnData);
}

void himitu_list_button_draw(gameSystem& game, int, const ListData& listData,
                             const ScrollData& scrollData, int idx, ButtonData btnData) {
  if (idx >= listData.length) return;
  const auto& layout = LayoutData::Get().himituMenuData().buttonData;
  const int boost = listData.have_item_list[idx];
  const int level = GetHimituLv(game, boost);
  const int top_level = GetHimituValueMax(game, boost);
  // selPos applies to the cursor's row alone. Elsewhere -1 matches neither part, so no button
  // there is drawn as active.
  const int place = idx == scrollData.idx ? game.gameLibWork.selPos : -1;

  const ButtonData main =
      PartOfCell(btnData, layout.btn_win, place == kOnBoostSwitch, btnData.keyID,
                 IsOpenHimitu(game, boost) ? btnData.rgb : kGreyedOut);
  button_draw(game, GetHimituButtonText(game, boost), layout.btn_win_w(), layout.btn_win_h(),
              window_style::kKeyCap, main, color::kWhite);
  // Key 0 has to stay 0: adding the distance would give a row without taps a working key 10. Key
  // 25 gives 35.
  const int level_up_key = btnData.keyID == 0 ? 0 : btnData.keyID + kSecondKeyDistance;
  himitu_open_button_draw(
      game, boost,
      PartOfCell(btnData, layout.open_win, place == kOnBoostLevelUp, level_up_key,
                 level < top_level ? kFullBrightness : kGreyedOut));

  const int y = btnData.win_y + layout.str_y();
  // The title follows the switch button's state, so it needs `main` to be built first: it is
  // highlighted and greyed together with that button, whatever the level-up button shows.
  __setColor(game, paint::LabelColour(color::kWhite, main.active, main.rgb == kGreyedOut));
  paint::TextLeft(game, GetHimituTitleText(game, boost), btnData.win_x + layout.str_x(), y);
  paint::TextLeft(game, StringUtils::Format(u"所持数{0}/{1}", level, top_level),
                  btnData.win_x + layout.str_sub_x, y);
}

}  // namespace cathedrion
