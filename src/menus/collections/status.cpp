/*
 * Runs the status screen: a party member's portrait and profile, tabs to change the member, and a
 * page for renaming. selPha holds the page and decides which input and drawing run; selTab and
 * show_chr hold the place in the party, which CharacterInPlace turns into a character. Opening,
 * changing tabs and closing reload the member's pictures and texts through menu_chr_data_reset.
 * Going back leaves the rename page first and closes the screen after that.
 */
#include "menus/collections/status.h"

#include "data/name_texts.h"
#include "data/shell_script_tables.h"
#include "draw2d/image_groups.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "engine/scene/object.h"
#include "menus/collections/cards.h"
#include "menus/driver.h"
#include "menus/items/item_menus.h"
#include "menus/menu_layers.h"
#include "pictures/collections.h"
#include "script/messages/name_entry.h"
#include "script/messages/names.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/system_record.h"
#include "ui/buttons.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"
#include "ui/tabs.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

constexpr int kProfilePage = 0;
constexpr int kRenamePage = 3;
constexpr int kEmptyPlaceCharacter = 3;
constexpr int kRenameScreenButton = 116;
constexpr int kPortraitMiddle = 818;

// A negative formation value means that nobody stands there, and character 3 is given in its
// place, so callers get no negative index.
int CharacterInPlace(const gameSystem& game, int place) {
  const int character = game.gameLibWork.scr_hensu[var::kFormation + place];
  return character < 0 ? kEmptyPlaceCharacter : character;
}

void ShowStatusOf(gameSystem& game, int place) {
  auto& app = game.gameLibWork;
  // Choosing the tab already open does nothing: no sound and no reloading.
  if (place == app.selTab) return;
  OnSoundCur(game);
  app.show_chr = app.selTab = place;
  menu_chr_data_reset(game, place);
}

void DrawStatusPortrait(gameSystem& game, int character) {
  if (character >= std::ssize(chara_offset)) return;
  const int portrait = stat_bup_start_tbl[character];
  // Centred on x 818 and standing on the lower edge. A portrait 300 wide with an offset of 10
  // starts at 818 - 150 + 10 + 1 = 679.
  paint::Picture(game, portrait,
                 kPortraitMiddle - get_ptn_width(game, portrait) / 2 + chara_offset[character] + 1,
                 kScreenHeight + 2 * game.screen_ofy - get_ptn_height(game, portrait));
}

void DrawProfile(gameSystem& game, int character) {
  const auto& layout = LayoutData::Get().stateMenuData;
  const int x = layout.main.x;
  const int y = layout.main.y;
  const std::u16string name = get_chr_name(game, character);
  paint::FontSize(game, 30);
  paint::TextLeft(game, name, x + layout.name.x, y + layout.name.y);
  // The pen follows the end of the name, so its place changes with the name's width at the font
  // size set above.
  const int pen_x = x + layout.name_btn.x + get_str_width(game, name);
  const int pen_y = y + layout.name_btn.y;
  // The touch area reaches 20 beyond the icon on every side, hence -20 and +40. While a dialog is
  // open the key is 0, so the pen does not answer to KEY_DIR_10.
  draw_menu_icon_button(game, ptn::kRenameIcon, pen_x, pen_y, 100,
                        game.gameLibWork.dialogFlg ? 0 : KEY_DIR_10, 100, kFullBrightness,
                        pen_x - 20, pen_y - 20, get_ptn_width(game, ptn::kRenameIcon) + 40,
                        get_ptn_height(game, ptn::kRenameIcon) + 40);
  draw_win_line(game, x + layout.line.x, y + layout.line.y, layout.line.w, kFullBrightness);
  // Characters beyond the profile table get the name, the pen and the line, but no title or
  // profile.
  if (character >= std::ssize(GDAT::personal_data)) return;

  paint::Font(game, 20, color::kWhite);
  paint::TextLeft(
      game, get_pname_chg(game, GDAT::shougouNameTbl[character][shougouIdxGet(game, character)]),
      x + layout.shougou_str.x, y + layout.shougou_str.y);
  paint::FontSize(game, 24);
  for (int i = 0; i < std::ssize(GDAT::personal_data_idx); ++i) {
    paint::TextLeft(game,
                    std::u16string(GDAT::personal_data_idx[i]) +
                        get_pname_chg(game, GDAT::personal_data[character][i]),
                    x + layout.prof_str.x, y + layout.prof_str.y + i * layout.prof_margin_y);
  }
}

void ActivateEventSystem(gameSystem& game, bool active) {
  if (game.eventSystem) game.eventSystem->SetActive(active);
}

void LeaveRenaming(gameSystem& game) {
  // Going back from the confirm step returns to editing; a second time leaves the page and
  // restores the one kept in selPhaKeep.
  if (NameEntryStep(game) == TextInput::kConfirm) return SetNameEntryStep(game, TextInput::kEdit);
  game.gameLibWork.selPha = game.gameLibWork.selPhaKeep;
  game.gameLibWork.nameInputMode = 0;
  TextInput::Delete(game);
  ActivateEventSystem(game, false);
}

}  // namespace

void menu_stat_init(gameSystem& game, int selectIdx) {
  auto& app = game.gameLibWork;
  app.sftKeyChg = soft_key_label::kBack;
  app.show_chr = app.selTab = selectIdx;
  app.genCnt = app.genFlg = 0;
  // Opens on the page that was saved when the screen was last closed.
  app.selPha = app.sys_save[sys::kStatusScreen];
  app.name_menu_input_mode = true;
  app.player_max = player_num_get(game);
  game.tabData = GetCharaTabData(game);
  menu_chr_data_reset(game, selectIdx);
  add_menu(game, menu_stat_ctrl, menu_stat_draw, menu_stat_ret);
}

// Takes a place in the party, not a character; name_chg_init takes the character.
void menu_chr_data_reset(gameSystem& game, int cidx) {
  menu_stat_img_set(game, CharacterInPlace(game, cidx));
  StatShousaiStrSet(game);
  sshousai_init(game);
}

void name_chg_init(gameSystem& game, int chr) {
  auto& app = game.gameLibWork;
  app.selPos = 0;
  app.selSys = 1;
  app.nameErr = false;
  ActivateEventSystem(game, true);
  TextInput::Delete(game);
  // Outside the Japanese setting the edit step is recorded in nameInputMode and no TextInput is
  // set up with the old name.
  if (!game.japan) {
    app.nameInputMode = TextInput::kEdit;
    return;
  }
  TextInput::Init(game, get_chr_name(game, chr));
  TextInput::Mode(game, TextInput::kEdit);
}

void menu_stat_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The rename page takes over the input, so the tabs and the pen do not react while a name is
  // being entered.
  if (app.selPha == kRenamePage) return menu_name_input_ctrl(game);
  if (int tapped = -1; get_tap_key(game, _KEY_DIR_3 - _KEY_DIR_0, 0, tapped))
    return ShowStatusOf(game, tapped);
  if (OnTap(game, _KEY_DIR_10, kRenameScreenButton)) {
    OnSoundOK(game);
    // Kept before selPha is overwritten, because LeaveRenaming goes back to this page.
    app.selPhaKeep = app.selPha;
    app.selPha = kRenamePage;
    return name_chg_init(game, CharacterInPlace(game, app.show_chr));
  }
  // Steps through the party and round again: with three members, place 2 is followed by (2 + 1) %
  // 3 = 0.
  if (app.player_max > 1 && IsButtonDownSoftKey(game, screen_button::kPageLeft, true))
    ShowStatusOf(game, (app.selTab + 1) % app.player_max);
}

void menu_stat_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.isTopSubBtnPush) return;
  const auto& layout = LayoutData::Get().stateMenuData;
  const int character = CharacterInPlace(game, app.show_chr);
  const bool renaming = app.selPha == kRenamePage;
  MenuHeaderDraw(game, u"ステータス", ptn::kMemberIcon);
  DrawStatusPortrait(game, character);
  paint::Window(game, layout.main.x, layout.main.y,
                layout.main.w + (renaming ? layout.main_add.x : 0),
                layout.main.h + (renaming ? layout.main_add.y : 0), window_style::kGeneral);
  paint::Font(game, paint::kUsualFontSize, color::kWhite);
  if (renaming) menu_name_input_draw(game);
  if (app.selPha == kProfilePage) DrawProfile(game, character);
  // The tabs stand over the window wherever they meet it.
  OpenNextLayer(game);
  if (app.selPha == kProfilePage) {
    menu_tab_draw(game, game.tabData, app.selTab, KEY_DIR_0, layout.main.x + layout.tab.x,
                  layout.main.y + layout.tab.y);
  }
  paint::FontSize(game, paint::kUsualFontSize);
}

void menu_stat_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Must come before the closing steps. It keeps the screen open, and it keeps the rename page
  // from being saved as the page to open next time.
  if (app.selPha == kRenamePage) return LeaveRenaming(game);
  app.genCnt = 0;
  app.name_menu_input_mode = false;
  app.bup_read_idx = -1;
  // The reload is needed just when another place was being viewed than the one in kyotenDrawchr.
  if (app.show_chr != app.kyotenDrawchr) menu_chr_data_reset(game, app.kyotenDrawchr);
  // The page has to be in sys_save before WriteSystemSave is called.
  app.sys_save[sys::kStatusScreen] = app.selPha;
  WriteSystemSave(game);
  kill_menu(game);
  app.not_flip_cnt = 1;
  app.mnuFlg |= layer::kHomeMenu;
}

}  // namespace cathedrion
