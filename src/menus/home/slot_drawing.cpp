/*
 * Draws save slots as a scrolling list, a single page and a detail panel, and also draws currency
 * amounts, stat differences and portraits. The slot functions work from the two summaries of a
 * slot, `SaveButtonData` for a list row and `SaveInfoData` for the details, and take a short path
 * with a placeholder text when `exist` is false. List and panel positions come mostly from the
 * shared `m_saveMenuData` layout plus the caller's offsets. Drawing also registers touch keys and
 * drag areas, and the list stores its first visible row in `itemIdxSta`, so skipping a draw
 * changes more than the picture.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/image_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "field/characters/drawing.h"
#include "field/characters/facing.h"
#include "menus/home/save_load.h"
#include "menus/home/shop_hub.h"
#include "menus/settings/configuration.h"
#include "pictures/widgets.h"
#include "platform/files/save_slots.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/drag_flick.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr std::u16string_view kNothingSaved = u"表示できるデータがありません。";
constexpr int kFirstMemberPicture = 2;  // character c has picture c + 2
// The one `mode` for which `ply_stat_one_draw` draws something.
constexpr int kStatusChangesMode = 3;

// The amount ends at its point: its last digit stands there and the higher ones to its left.
void DrawAmount(gameSystem& game, int icon, int amount, int x, int y, int digits_x) {
  // `digits_x` is measured from the icon's left edge: a gold icon at x 200 puts the last digit at
  // 308, so each currency passes a distance that leaves room for its longest amount.
  paint::Picture(game, icon, x, y, CurrencyIconScale(100));
  draw_kazu_img_sub(game, amount, 1, x + digits_x, y + 5, 50, 50, digit_color::kWhite,
                    digit_set::kExtraLarge, 0, 0, 0, 255);
}

// Draws the walkers in a row centred on the inset window, whose middle is left + 40 + 350 / 2 =
// left + 215. With a margin of 100, an offset of 20 and three members the row starts (300 - 20) /
// 2 = 140 to the left of that, at left + 75, and goes on at 175 and 275. An empty party leaves
// just the window.
void DrawSavedParty(gameSystem& game, const SaveInfoData& data, int left, int top) {
  const auto& layout = LayoutData::Get().m_saveMenuData;
  paint::Window(game, left + 40, top + 52, 350, 120, window_style::kInset);
  int x = left + 215 -
          (layout.chara_margin_x * static_cast<int>(data.party.size()) - layout.chara_ofs_x) / 2;
  const int y = top + 52 + layout.chara_y;
  for (const auto& member : data.party) {
    const int cell =
        WalkerCell(game, kFirstMemberPicture + member.charaID, facing::kLeft, 0, /*standing=*/true);
    gchr_draw_chr(game, image_slot::kCharacters, x, y, cell, 100, 100, 0.8f, 0.8f, 0, 0, 0);
    // `lv` is already the level as shown, because the summary added one to the stored value.
    draw_kazu_str_sub(game, member.lv, 1, x + layout.chara_lv_num.x, y + layout.chara_lv_num.y,
                      digit_width::kHalf, text_style::kCentred, -1, 0);
    x += layout.chara_margin_x;
  }
}

// An empty slot can be saved to but not loaded, so it is greyed on the load screen alone. The grey
// is only a look: the key is registered either way.
void DrawSlotPageButton(gameSystem& game, bool exists, int x, int y) {
  const auto& app = game.gameLibWork;
  const bool loading = app.selSys == slot_screen::kLoad;
  text_button_draw(game,
                   loading                  ? u"ロード"
                   : GetSaveKakinMode(game) ? u"ここにセーブ"
                                            : u"セーブ",
                   x, y, 200, 48, app.sys_save[sys::kKeyCursor] != 0, KEY_DIR_0,
                   loading && !exists ? kGreyedOut : kFullBrightness);
}

}  // namespace

void save_scroll_list_draw(gameSystem& game, int list_mode, bool activeFlag, int keyID, int ofs_x,
                           int ofs_y) {
  auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().m_saveMenuData;
  const int x = layout.list_win.x + ofs_x;
  const int top = layout.list_win.y + ofs_y;
  const int bottom = top + game.scroll_clip_size;
  const int pitch = layout.btn_margin_y;
  const int visible = GetScrollDispMax(game);
  // The first row that is at least partly in view. With a pitch of 100 and a scroll of 250 it is
  // row 2, drawn 50 above its resting place and cut by the clip. The lower bound of 0 covers a
  // list pulled past its top, which would give a negative row.
  app.itemIdxSta = std::max(0, SafeDiv(game.scroll_pos_y, pitch));

  setClipPush(game);
  setClip(game, x, top, layout.list_win.w, game.scroll_clip_size);
  for (int i = 0; i < visible; ++i) {
    const int row = app.itemIdxSta + i;
    const int y = top + layout.btn_win.y + pitch * row - game.scroll_pos_y;
    // Rows only go down from here, so the first one below the window ends the loop. Leave by
    // `break`, not by `return`, or the clip pushed above would stay in force for later drawing.
    if (y >= bottom) break;
    // Places past the last slot get an empty grey cap, without text or key, so that the window
    // looks filled to its end.
    if (row >= kSaveRows) {
      paint::Window(game, x + layout.btn_win.x, y, layout.btn_win.w, layout.btn_win.h,
                    window_style::kKeyCap, 100, kGreyedOut);
      continue;
    }
    const SaveButtonData slot = GetSaveButtonData(game, row);
    // Keys are numbered by place on the screen, not by slot: key `keyID + i` stands for slot
    // `itemIdxSta + i`. A row has no key when the list has none or while `scroll_key` is off. In
    // list mode 1 empty slots are greyed.
    save_button_draw(game, slot,
                     {x + layout.btn_win.x, y, activeFlag && row == app.itemIdx,
                      keyID != kNoListKey && game.scroll_key ? keyID + i : 0,
                      list_mode == 1 && !slot.exist ? kGreyedOut : kFullBrightness, top, bottom});
  }
  setClipPop(game);

  // A list drawn without keys takes no drags either. The drag area uses the same window, button
  // size and pitch as the rows above, so change them together.
  if (keyID != kNoListKey)
    drag_area_set(game, 0, x, top, layout.list_win.w, game.scroll_clip_size, 0, 0, visible, 1,
                  layout.btn_win.w, layout.btn_win.h, 0, pitch);
  DrawScrollListBar(game, ofs_x + 478, ofs_y + 84, 422, game.scroll_pos_y, game.scroll_clip_size,
                    game.scroll_list_size);
}

void save_button_draw(gameSystem& game, const SaveButtonData& saveData, const ButtonData& data) {
  const auto& layout = LayoutData::Get().m_saveMenuData;
  // `button_draw` returns how far the pressed button moves, and all text is placed from the
  // shifted corner so that it moves along.
  const int press = button_draw(game, layout.btn_win.w, layout.btn_win.h, data, color::kWhite);
  const int x = data.win_x + press;
  const int y = data.win_y + press;
  const int middle = x + layout.btn_win.w / 2;
  const std::u16string name = GetSaveFileName(game, saveData.dataID);
  paint::FontSize(game, paint::kUsualFontSize);
  if (!saveData.exist)
    return paint::TextCentred(game, name + u"：No data", middle,
                              paint::TextTop(game, y + layout.btn_win.h / 2));

  paint::TextLeft(game, name, x + layout.btn_name.x, y + layout.btn_name.y);
  paint::Divider(game, middle, y + layout.btn_line_y, layout.btn_line_w);
  menu_time_draw(game, x + layout.btn_time.x, y + layout.btn_time.y, saveData.hour,
                 saveData.minutes, saveData.seconds);
  paint::TextLeft(game, StringUtils::Format(u"シナリオ{0}", saveData.storyNo), x + layout.btn_str.x,
                  y + layout.btn_str.y);
  // The font size stays at 16 after this, which is why each row sets the usual size before its
  // first text.
  paint::FontSize(game, 16);
  paint::TextRight(game, GetMapName(saveData.mapID), x + layout.btn_map.x, y + layout.btn_map.y);
}

void SaveDescriptionDraw(gameSystem& game, const SaveInfoData& data, int ofs_x, int ofs_y) {
  const auto& layout = LayoutData::Get().m_saveMenuData;
  // This changes the font size, so the panel below sets its own font afterwards.
  SaveQuestDraw(game, data, layout.quest_win.x + ofs_x, layout.quest_win.y + ofs_y);
  const int x = layout.info_win.x + ofs_x;
  const int y = layout.info_win.y + ofs_y;
  const int middle = x + layout.info_win.w / 2;
  paint::Window(game, x, y, layout.info_win.w, layout.info_win.h, window_style::kPanel);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  if (!data.exist)
    return paint::TextCentred(game, kNothingSaved, middle,
                              paint::TextTop(game, y + layout.info_win.h / 2));

  paint::TextCentred(game, u"現在のパーティー", middle, y + layout.info_str_y);
  DrawSavedParty(game, data, x, y);
  menu_gold_draw(game, data.gold, x + layout.gold.x, y + layout.gold.y);
  menu_guild_draw(game, data.guild, x + layout.guild.x, y + layout.guild.y);
  // The premium amount comes from the running game, whereas the gold and the coins come from the
  // slot: it reads the same whichever slot is shown.
  menu_kakin_draw(game, kakin_dat_get(game), x + layout.kakin.x, y + layout.kakin.y);
  paint::Divider(game, middle, y + layout.info_line.y, layout.info_line.w);
}

void SaveQuestDraw(gameSystem& game, const SaveInfoData& data, int win_x, int win_y) {
  const auto& layout = LayoutData::Get().m_saveMenuData;
  const int middle = win_x + layout.quest_win.w / 2;
  paint::Window(game, win_x, win_y, layout.quest_win.w, layout.quest_win.h, window_style::kPanel);
  paint::Divider(game, middle, win_y + layout.quest_line_y, layout.quest_line_w);
  paint::Font(game, 16, color::kWhite);
  if (!data.exist)
    return paint::TextCentred(game, kNothingSaved, middle, win_y + layout.quest_title.y);

  // The slot's index goes along with the quest, because names in the text are those saved in that
  // slot, not those of the running game.
  paint::TextRight(game, GetSaveQuestTitle(game, data.dataID, data.questID),
                   win_x + layout.quest_title.x, win_y + layout.quest_title.y);
  paint::Lines(game, GetSaveQuestText(game, data.dataID, data.questID), win_x + layout.quest_str.x,
               win_y + layout.quest_str.y, layout.quest_str_margin_y);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextLeft(game, StringUtils::Format(u"シナリオ{0}", data.storyNo),
                  win_x + layout.quest_pos.x, win_y + layout.quest_pos.y);
}

void menu_gold_draw(gameSystem& game, int num, int icon_x, int icon_y) {
  DrawAmount(game, ptn::kGoldIcon, num, icon_x, icon_y, 108);
}

void menu_guild_draw(gameSystem& game, int num, int icon_x, int icon_y) {
  DrawAmount(game, ptn::kCoinIcon, num, icon_x, icon_y, 66);
}

void menu_kakin_draw(gameSystem& game, int num, int icon_x, int icon_y) {
  DrawAmount(game, ptn::kPremiumIcon, num, icon_x, icon_y, 76);
}

// `idx` is the page's position and only picks its number from `menu_one_page_data`; `sel` is the
// slot that everything else is read from.
void save_item_draw(gameSystem& game, int idx, int x, int y, int sel, int ofsY) {
  const SaveInfoData info = GetSaveInfoData(game, sel);
  const int middle = x + 330;
  paint::Window(game, x, y, 660, 210, window_style::kPanel);
  // While the pages scroll only the panel with the quest moves; the button, the party windows, the
  // heading and the money panel come back when it rests.
  if (!IsScroll(game)) {
    DrawSlotPageButton(game, info.exist, x + 230, y + 190);
    const int members = static_cast<int>(info.party.size());
    // Windows 183 wide stand 189 apart, so a row of n takes 189 * n - 6, the last gap not counted.
    // Three take 561 and start 280 to the left of the screen's middle.
    for (int i = 0; i < members; ++i)
      paint::Window(game, paint::kMiddleX - (189 * members - 6) / 2 + 189 * i, y + 250, 183, 96,
                    window_style::kPanel);
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    const int map = GetSaveButtonData(game, sel).mapID;
    paint::TextCentred(game,
                       StringUtils::Format(u"{0}{1}　{2} {3}", SaveSlotMark(game, sel),
                                           game.gameLibWork.menu_one_page_data[idx],
                                           GetMapName(map), GetMapSubName(map)),
                       paint::kMiddleX, ofsY + 33);
    menu_time_gold_drawF(game, 176, ofsY + 475,
                         info.exist ? money_panel::kFirstSaveSlot + sel : money_panel::kEmptySlot,
                         false);
  }
  paint::Font(game, 20, color::kWhite);
  paint::TextCentred(
      game, info.exist ? GetSaveQuestTitle(game, sel, info.questID) : u"－－－－－－－－－－",
      middle, y + 40);
  if (!info.exist) return;
  paint::FontSize(game, 14);
  paint::TextCentred(game, u"シナリオ" + get_str_large_num(info.storyNo, 1), middle, y + 20);
  paint::FontSize(game, 16);
  paint::Lines(game, GetSaveQuestText(game, sel, info.questID), middle, y + 88, 26, true);
}

void ply_stat_one_draw(gameSystem& game, int x, int y, int party_idx, int mode, int /*act_flg*/,
                       int /*tag_flg*/, int /*alpha*/) {
  if (mode == kStatusChangesMode) BtlChangeStatusDraw(game, party_idx, x, y);
}

// Shows how far `num` is from `num2` without a sign, the colour giving the direction: 12 against 9
// is a blue 3, 9 against 12 a red 3. Equal values show the value itself in white, so 9 against 9
// is 9 and not 0.
void para_num_draw(gameSystem& game, int num, int num2, int x, int y, int size) {
  const int colour = num > num2   ? digit_color::kBlue
                     : num < num2 ? digit_color::kRed
                                  : digit_color::kWhite;
  draw_kazu_img_sub(game, num == num2 ? num : std::abs(num - num2), 1, x, y, 50, 50, colour, size,
                    0, 0, 0, 255);
}

// Unlike `para_num_draw` this has no colour for the direction, and equal values show 0.
void para_num_str_draw(gameSystem& game, int num, int num2, int x, int y, int /*size*/, int mode,
                       int ofx) {
  draw_kazu_str_sub(game, std::abs(num - num2), 1, x, y, mode, text_style::kPlain, ofx, 0);
}

void menu_bup_draw_sub(gameSystem& game, int x, int y, int /*chr*/, int mode, int /*hyoujyou*/,
                       int gray_flg, int ofs_w, int /*sin*/, int key, int cen_flg, int def_ptn,
                       int /*def_face_ptn*/, int alpha) {
  const int ptn = mode + def_ptn;
  // A missing pattern draws nothing and registers no key; the sizes below need one that exists.
  if (!FindPattern(game, ptn)) return;
  const int width = get_ptn_width(game, ptn);
  const int height = get_ptn_height(game, ptn);
  // Any `cen_flg` but 0 makes `x` the middle of the picture, and 2 also makes `y` its lower edge.
  // A picture 200 wide at x 400 starts at 300.
  if (cen_flg != 0) x -= width / 2;
  if (cen_flg == 2) y -= height;
  const int rgb = gray_flg == 1 ? kGreyedOut : gray_flg == 3 ? 50 : kFullBrightness;
  // `ofs_w` cuts the picture on its right side, while the touch area below keeps the full width.
  draw_ptn_clip(game, ptn, x, y, 100, 100, 0, alpha, rgb, x, y, width - ofs_w, height);
  if (key != 0) sys_key_req(game, key, x, y, width, height);
}

}  // namespace cathedrion
