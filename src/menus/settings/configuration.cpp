/*
 * Runs the configuration screen as a small state machine in game.config, where selView names the
 * view that is up and selGrp the step within it. Control and drawing both branch on selView, and
 * the functions that leave a view put the cursor back on its button in the top view. Outside a
 * labyrinth the screen lives on the menu stack; inside one nothing is pushed, and dungeonFlag
 * decides how it closes. The back view goes from a question through a fade to either the title or
 * the end of the run.
 */
#include "menus/settings/configuration.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/target_queries.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/windows.h"
#include "economy/currencies.h"
#include "effects/transitions.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "menus/driver.h"
#include "menus/home/quest_screen.h"
#include "menus/home/quests.h"
#include "menus/menu_layers.h"
#include "menus/settings/help.h"
#include "menus/settings/options.h"
#include "pictures/home.h"
#include "pictures/story_settings.h"
#include "pictures/widgets.h"
#include "platform/device/ads.h"
#include "platform/game_time.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "shell/globals.h"
#include "shell/logical_screen.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The steps of the back view.
constexpr int kLeaveQuestion = 0;
constexpr int kLeaveFade = 1;
constexpr int kLeaveRefused = 2;

constexpr int64_t kLeaveAnswerKeys = _KEY_DIR_0 | _KEY_DIR_1;
constexpr int kCloseScreenButton = 108;
constexpr int kMapWithoutRetiring = 4;

// selGrp is shared by the views, so the step reached in the one being left must not carry over.
void ShowConfigTop(ConfigMenuData& config, int pos) {
  config.selView = ConfigMenuData::VIEW_TOP;
  config.selGrp = 0;
  config.selPos = pos;
}

// Reads selPos, so a tap has to move the cursor before this is called. The play information has
// its selView set here, while the back view sets its own.
void OpenConfigView(gameSystem& game) {
  OnSoundOK(game);
  switch (game.config.selPos) {
    case ConfigMenuData::POS_OPTION: return menu_config_option_init(game);
    case ConfigMenuData::POS_HELP: return menu_config_help_init(game);
    case ConfigMenuData::POS_INFO:
      game.config.selView = ConfigMenuData::VIEW_INFO;
      return set_info_list(game);
    default: return menu_config_back_init(game);
  }
}

// The game time comes in milliseconds. Within a labyrinth the time at which the run began is taken
// off: a total of 7500 seconds and a start at 1:58:20, which is 7100 seconds, leave 400, shown as
// 0:06:40.
int ShownPlaySeconds(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const int total = static_cast<int>(now_get_game_time(game) / 1000);
  if (!game.config.dungeonFlag) return total;
  return total - (app.scr_hensu[var::kRunStartHours] * 3600 +
                  app.scr_hensu[var::kRunStartMinutes] * 60 + app.scr_hensu[var::kRunStartSeconds]);
}

// Does nothing until the dialog has been answered. Answer 0 is the cancelling one, and the order
// of the texts in DrawLeaveQuestion has to agree with that.
void StepLeaveQuestion(gameSystem& game) {
  if (!dialog_ctrl(game, kLeaveAnswerKeys, 0, 0, true, false)) return;
  if (game.gameLibWork.selAsk == 0) return menu_config_back_ret(game);
  StartLeavingFade(game);
  game.config.selGrp = kLeaveFade;
}

void StepLeaveFade(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!StepLeavingFade(game)) return;
  game.config.openFlag = false;
  // Reads dungeonFlag and clears it in one step, so the screen is fully closed on either route.
  // Only a run goes on to the lines below, which hand over to the labyrinth through dungeonPha and
  // its two flags.
  if (!std::exchange(game.config.dungeonFlag, false)) return OnTitleBack(game);
  app.dungeonPha = LabyrinthStep::kRunEnd;
  app.isBtlZenmetu = true;
  app.isConfigEnd = true;
}

// The retiring texts are held here, while the title question comes from the system texts by its
// row. Both are answered through the same selAsk.
void DrawLeaveQuestion(gameSystem& game) {
  constexpr std::array<std::u16string_view, 2> kRetire = {u"ラビリンス探索を終了しますか？", u""};
  constexpr std::array<std::u16string_view, 2> kRetireAnswers = {u"キャンセル", u"終了する"};
  if (game.config.dungeonFlag) return sel_dialog_draw(game, kRetire, kRetireAnswers, KEY_DIR_0);
  sel_dialog_draw(game, kTitleQuestionRow, KEY_DIR_0);
}

}  // namespace

// Follows the order of the POS_ constants, as the names in GetButtonName do, so a new button needs
// an entry at the same place in both. The index must be 0 to 3.
int ConfigMenuData::GetButtonIcon(int index) {
  constexpr std::array icon_tbl = {ptn::kSettingsIcon, ptn::kHelpIcon, ptn::kPlayRecordIcon,
                                   ptn::kGateIcon};
  return icon_tbl[index];
}

std::u16string_view ConfigMenuData::GetButtonName(int index) const {
  constexpr std::array<std::u16string_view, DISP_MAX> name_tbl = {u"オプション", u"ヘルプ",
                                                                  u"プレイ情報", u"タイトルへ"};
  return index == POS_BACK && dungeonFlag ? u"リタイア" : name_tbl[index];
}

void menu_config_init(gameSystem& game, bool dungeonFlag) {
  auto& app = game.gameLibWork;
  // The fourth button is barred only inside a labyrinth on map 4; outside one the map is not
  // looked at. The whole record is replaced, which also puts the cursor on the first button.
  game.config =
      ConfigMenuData(dungeonFlag, !dungeonFlag || app.scr_hensu[var::kMap] != kMapWithoutRetiring);
  if (!dungeonFlag) add_menu(game, menu_config_ctrl, menu_config_draw, menu_config_ctrl);
  // Has to follow the replacement of the record above, which would wipe the label. menu_config_ret
  // puts it back on closing.
  game.config.sftKeyChg = app.c_menu_return[0];
  app.sftKeyChg = soft_key_label::kBack;
}

void menu_config_ctrl(gameSystem& game) {
  switch (game.config.selView) {
    case ConfigMenuData::VIEW_OPTION: return menu_config_option_ctrl(game);
    case ConfigMenuData::VIEW_HELP: return menu_config_help_ctrl(game);
    case ConfigMenuData::VIEW_INFO: return menu_config_info_ctrl(game);
    case ConfigMenuData::VIEW_BACK: return menu_config_back_ctrl(game);
    default: return menu_config_top_ctrl(game);
  }
}

// The cases have to match those of menu_config_ctrl: a view missing from one of the two would be
// drawn or controlled as the top view.
void menu_config_draw(gameSystem& game) {
  back_mesh_draw(game, paint::kHalfDim);
  switch (game.config.selView) {
    case ConfigMenuData::VIEW_OPTION: return menu_config_option_draw(game);
    case ConfigMenuData::VIEW_HELP: return menu_config_help_draw(game);
    case ConfigMenuData::VIEW_INFO: return menu_config_info_draw(game);
    case ConfigMenuData::VIEW_BACK: return menu_config_back_draw(game);
    default: return menu_config_top_draw(game);
  }
}

void menu_config_ret(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.not_flip_cnt = 1;
  app.sftKeyChg = game.config.sftKeyChg;
  game.config.openFlag = false;
  // Inside a labyrinth nothing was put on the menu stack, so this route must return before
  // kill_menu, which would take off a menu that is not this one.
  if (std::exchange(game.config.dungeonFlag, false)) {
    // Drawing the top view may have left a quest number in this shared index, so it goes back to
    // the first row for the blacksmith.
    if (app.dungeonPha == LabyrinthStep::kBlacksmith) game.scrollData.idx = 0;
    return;
  }
  kill_menu(game);
  app.mnuFlg |= layer::kHomeMenu;
}

// The order matters: a tap moves the cursor first, so that the selection below opens the tapped
// button, and closing is tested before selecting. The cursor keys count only when neither has
// happened.
void menu_config_top_ctrl(gameSystem& game) {
  int32_t& cursor = game.config.selPos;
  int tapped = -1;
  if (get_tap_key(game, ConfigMenuData::LIST_KEY, ConfigMenuData::LIST_KEY_OFFSET, tapped))
    cursor = tapped;
  if (OnCancel(game) || OnTap(game, _KEY_DIR_ITEM, kCloseScreenButton)) {
    OnSoundCancel(game);
    return menu_config_ret(game);
  }
  if (OnSelect(game, tapped)) return OpenConfigView(game);
  const int moved = GetCursorMove(game, cursor, ConfigMenuData::X_MAX, ConfigMenuData::Y_MAX,
                                  ConfigMenuData::DISP_MAX);
  // Stores the new position and compares it with the old one, so the sound plays only when the
  // cursor has really moved.
  if (std::exchange(cursor, moved) != moved) OnSoundCur(game);
}

void menu_config_top_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const ConfigMenuData& config = game.config;
  const auto& layout = LayoutData::Get().configMenuData.topData;
  const auto [x, y, width, height] = layout.main;
  paint::Window(game, x, y, width, height, window_style::kGeneral);
  paint::Font(game, 24, color::kWhite);
  paint::TextRight(game, config.dungeonFlag ? u"ラビリンスタイム" : u"総プレイ時間",
                   x + layout.time_str_x(), y + layout.time_str_y());
  const int seconds = ShownPlaySeconds(game);
  // 3725 seconds, for example, become 1, 62 % 60 = 2 and 5.
  menu_time_draw(game, x + layout.time_x(), y + layout.time_y(), seconds / 3600, seconds / 60 % 60,
                 seconds % 60);
  paint::Divider(game, x + width / 2, y + layout.line_y(), layout.line_w());

  for (int i = 0; i < ConfigMenuData::DISP_MAX; ++i) {
    // A barred button is only greyed. It can still be chosen, and the back view then opens with
    // the message that refuses it.
    const bool usable = i != ConfigMenuData::POS_BACK || config.backFlag;
    config_button_draw(game, ConfigMenuData::GetButtonIcon(i), config.GetButtonName(i),
                       {x + layout.btn_x(), y + layout.btn_y() + i * layout.margin_y(),
                        app.sys_save[sys::kKeyCursor] != 0 && i == config.selPos, KEY_DIR_0 + i,
                        usable ? kFullBrightness : kGreyedOut});
  }

  const int quest = get_now_quest(app.scr_flg, 0);
  if (quest == -1) return;
  // The scroll record belongs to the whole game, not to this screen: config has one of its own
  // that is left alone here.
  game.scrollData.idx = quest;
  quest_description_draw(game, quest, layout.quest_ofs_x(), layout.quest_ofs_y());
}

void menu_config_back_init(gameSystem& game) {
  ConfigMenuData& config = game.config;
  // Both copies of the answer are cleared, so that the question opens on cancel. StepLeaveQuestion
  // reads the one in gameLibWork.
  config.selAsk = game.gameLibWork.selAsk = 0;
  config.selView = ConfigMenuData::VIEW_BACK;
  config.selGrp = config.backFlag ? kLeaveQuestion : kLeaveRefused;
  if (!config.backFlag) SetMessage(game, u"このラビリンスでは使用できません");
}

// What remains after the two tests is the refusal, which waits for its message to be confirmed and
// returns to the top view.
void menu_config_back_ctrl(gameSystem& game) {
  if (game.config.selGrp == kLeaveQuestion) return StepLeaveQuestion(game);
  if (game.config.selGrp == kLeaveFade) return StepLeaveFade(game);
  if (ConfirmMessage(game, KEY_DIR_0)) menu_config_back_ret(game);
}

void menu_config_back_draw(gameSystem& game) {
  if (game.config.selGrp == kLeaveRefused) return menu_dialog_draw(game, KEY_DIR_0, color::kWhite);
  DrawLeaveQuestion(game);
  // The question stays on screen while the fade is drawn over it.
  if (game.config.selGrp == kLeaveFade) efe_draw(game);
}

void StartLeavingFade(gameSystem& game) { efe_set(game, transition::kFadeOut, 10, 0, 0, 0); }

// Moves the effect on as well as testing it, so it should be called once a frame, and only after
// StartLeavingFade.
bool StepLeavingFade(gameSystem& game) {
  disp_efe_ctrl(game);
  return (game.gameLibWork.efe_draw_flg & transition::kEnded) != 0;
}

void menu_config_back_ret(gameSystem& game) {
  ShowConfigTop(game.config, ConfigMenuData::POS_BACK);
}

// While title_jump is set, the configuration record is left as it is.
void menu_config_help_ret(gameSystem& game) {
  if (!game.gameLibWork.title_jump) ShowConfigTop(game.config, ConfigMenuData::POS_HELP);
}

void menu_config_info_ret(gameSystem& game) {
  ShowConfigTop(game.config, ConfigMenuData::POS_INFO);
}

// The press offset is added to the icon and the name so that they move with the button. The
// brightness in the button data is also given to the icon, which greys it together with its
// button.
int config_button_draw(gameSystem& game, int iconID, std::u16string_view name,
                       const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().configMenuData.buttonData;
  const int press = button_draw(game, layout.win.w, layout.win.h, window_style::kChoiceBar, btnData,
                                color::kWhite);
  const int x = btnData.win_x + press;
  const int middle = btnData.win_y + press + layout.win.h / 2;
  paint::Icon(game, iconID, x + layout.icon_pos.x, middle, layout.icon_scale, btnData.rgb);
  paint::FontSize(game, 30);
  paint::TextLeft(game, name, x + layout.name_pos.x, paint::TextTop(game, middle));
  return press;
}

// The three numbers start 22, 64 and 106 to the right of the clock picture, with the separators at
// 35 and 77 between them. Changing kPitch moves both kinds together.
void menu_time_draw(gameSystem& game, int icon_x, int icon_y, int hour, int minutes, int second) {
  constexpr int kPitch = 42;
  paint::Picture(game, ptn::kClockIcon, icon_x, icon_y, 50);
  const int left = icon_x + get_ptn_width(game, ptn::kClockIcon, 50);
  const int y = icon_y + 3;
  paint::Picture(game, ptn::kTimeSeparator, left + 35, y, 50);
  paint::Picture(game, ptn::kTimeSeparator, left + 35 + kPitch, y, 50);
  int x = left + 22;
  for (const int part : {hour, minutes, second}) {
    // Tests the hour and not the part being drawn, so an hour of -1 turns all three numbers into
    // dashes.
    if (hour == -1) {
      minus_draw_img(game, x, y, 1, digit_set::kLarge, 0, digit_color::kWhite);
    } else {
      draw_kazu_img_sub(game, part, 2, x, y, 50, 50, digit_color::kWhite, digit_set::kLarge, 0, 0,
                        0, 255);
    }
    x += kPitch;
  }
}

// The offsets are added to the place in the layout, which lets the same window stand elsewhere on
// another screen. Side quests are passed on, offsets included, to a drawing of their own.
void quest_description_draw(gameSystem& game, int questID, int ofs_x, int ofs_y) {
  if (IsSubQuest(questID)) return sub_quest_description_draw(game, questID, ofs_x, ofs_y);
  const auto& layout = LayoutData::Get().m_questMenuLayoutData.descriptionData;
  const int x = layout.main.x + ofs_x;
  const int y = layout.main.y + ofs_y;
  paint::Window(game, x, y, layout.main.w, layout.main.h, window_style::kGeneral);
  paint::Font(game, 20, color::kWhite);
  paint::TextLeft(game, GetQuestName(game, questID), x + layout.name_pos.x, y + layout.name_pos.y);
  paint::Divider(game, x + layout.main.w / 2, y + layout.line.y, layout.line.w);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::Lines(game, GetQuestDescription(game, questID), x + layout.str_pos.x, y + layout.str_pos.y,
               layout.str_margin_y);
}

void OnTitleBack(gameSystem& game) {
  auto& app = game.gameLibWork;
  // After the leaving fade this still holds the ended bit that StepLeavingFade tests, so it is
  // cleared before the title takes over.
  app.efe_draw_flg = transition::kNone;
  // The amount is set to 0 as it is read, so a second call cannot add it again.
  if (const int owed = std::exchange(app.btl_shouhi_agp_num, 0); owed != 0)
    kakin_dat_add(game, owed, true);
  app.gamPha = Phase::kTitleSetUp;
  menuTopObjRelease(game);
  app.titleBackDrawFlg = false;
  TitleRequestShowVornaAds(game);
  OnTitleBackQualityReset(game);
}

void OnTitleBackQualityReset(gameSystem& game) {
  CHK_GSYS::setQuality(game.gameLibWork.sys_save[sys::kQuality]);
  CHK_GSYS::ScreenResolutionReset();
  // Reads the level from Wk, so it must stay after setQuality. The zoom is on for the speed level
  // and off for the others.
  game.scr_zoom = Wk.qualityLevel == quality_level::kSpeed;
  cameraReset(game);
  game.camResetCount = 5;
}

}  // namespace cathedrion
