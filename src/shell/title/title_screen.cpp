/*
 * Runs the title: draws its menu and links, reads their keys and hands over to the chosen screen.
 * title_draw does both drawing and input. Until the first tap it shows the picture alone; after
 * that it sets up the buttons in each call, and reads the menu's keys only when no notice is open
 * and the animation is over. A menu choice goes through DecideTitleChoice, which turns to the
 * agreement or calls changeNextPhasePhaTit. Screens change by way of gamPha, and returnIcadeCursor
 * keeps the choice that the cursor is to come back to.
 */
#include "shell/title/title_screen.h"

#include "data/battle_tables.h"
#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/push_buttons.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/light.h"
#include "engine/system/device.h"
#include "platform/device/consent.h"
#include "platform/device/services.h"
#include "platform/files/save_slots.h"
#include "platform/input/key_cursor.h"
#include "platform/input/key_ids.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_driver.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "shell/bootstrap.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "shell/publisher.h"
#include "shell/screen_parts.h"
#include "shell/title/story_settings.h"
#include "shell/title/title_picture.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/cursor.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

namespace title_key {
constexpr int kNewGame = KEY_DIR_0;
constexpr int kHelp = KEY_DIR_1;
constexpr int kLoad = KEY_DIR_2;
constexpr int kOptions = KEY_DIR_3;
constexpr int kUnderCursor = KEY_DIR_4;
constexpr int kReview = KEY_DIR_5;
constexpr int kCloseNotice = KEY_DIR_6;
constexpr int kAgreement = KEY_DIR_7;
constexpr int kConsentSettings = KEY_DIR_8;
constexpr int kSupport = KEY_DIR_10;
constexpr int kSocialPage = KEY_DIR_11;
constexpr int kContinue = KEY_DIR_12;
}  // namespace title_key

constexpr int kTitleCursorChoices = 5;

bool IsTitleAnimating(const GameLib& app) { return app.fade_cnt != 0 || app.titleAnimTime != 0; }

// The title_choice whose key was released, or -1.
int ReleasedTitleChoice(const gameSystem& game) {
  // The first match wins. kUnderCursor stands for selNum, so TakeTitleMenuInput sees no move and
  // takes it as confirming the current choice.
  const auto choices = std::to_array<std::pair<int, int>>({
      {title_key::kNewGame, title_choice::kNewGame},
      {title_key::kHelp, title_choice::kHelp},
      {title_key::kLoad, title_choice::kLoad},
      {title_key::kOptions, title_choice::kOptions},
      {title_key::kReview, title_choice::kReview},
      {title_key::kContinue, title_choice::kContinue},
      {title_key::kUnderCursor, game.gameLibWork.selNum},
  });
  for (const auto& [key, choice] : choices) {
    if (KeyReleased(game, key)) return choice;
  }
  return -1;
}

void WaitForFirstTap(gameSystem& game) {
  auto& app = game.gameLibWork;
  RegisterScreenAsSelectKey(game);
  if (!KeyPressed(game, KEY_DIR_SELECT)) return;
  // While the fade or the animation runs, a press only ends it; the next press clears tapStartFlg
  // and so brings up the menu.
  if (IsTitleAnimating(app)) {
    SkipTitleAnimation(game);
  } else {
    app.tapStartFlg = false;
  }
}

void DrawSupportButton(gameSystem& game) {
  auto& app = game.gameLibWork;
  // As long as the wait lasts, the button and its key are missing, and clearing joyTrg takes the
  // presses held there from whatever runs later in the frame. Each call uses up one count.
  if (game.otoiawase_wait > 0) {
    --game.otoiawase_wait;
    app.joyTrg = 0;
    return;
  }
  const bool chosen = app.selNum == title_choice::kSupport && app.sys_save[sys::kKeyCursor] != 0;
  const int key = app.titleDataLoadErr ? 0 : title_key::kSupport;
  // Behind the no-save notice the button has no key, and the number that no key takes is replaced
  // by the social page's.
  sys_key_req_num_tag(game, title_choice::kSupport, key_tag::kListEntry);
  // A side margin in from the design area's corner, which is itself a margin in from the display's.
  draw_win_cur_area(game, game.screen_ofx + 25, game.screen_ofy + 5, 210, 48,
                    window_style::kDimPanel | (chosen ? window_style::kHighlighted : 0),
                    back_fill::kOnce, 100, 100, key, 0, -8, 0, 16, false);
  setFont(game, 0, kDefaultFontSize);
  DrawButtonCaption(game, u"攻略/お問合せ", game.screen_ofx + 130, game.screen_ofy + 19, key,
                    chosen);
}

// The social page has no button: only the key cursor reaches it, on the support button's row. Its
// key covers no pixel that a finger could tap, and stands further right than the support button's
// area grows for the cursor, so confirming the one never presses the other. It stays behind the
// no-save notice too, where confirming it does nothing: the notice takes its own key alone.
void RegisterSocialPageTarget(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool chosen = app.selNum == title_choice::kSocialPage && app.sys_save[sys::kKeyCursor] != 0;
  __setColor(game, chosen ? color::kYellow : color::kWhite);
  sys_key_req_num_tag(game, title_choice::kSocialPage, key_tag::kListEntry);
  sys_key_req(game, title_key::kSocialPage, game.screen_ofx + 260, game.screen_ofy, 0, 0);
}

void OpenNoSaveNotice(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.titleDataLoadErr = true;
  app.returnIcadeCursor = app.selNum;
  app.dialogAniTime = 0;
  sys_key_work_init(game);
}

void RunNoSaveNotice(gameSystem& game) {
  auto& app = game.gameLibWork;
  OpenNextLayer(game);
  dialog_style_msg_draw(game, u"セーブデータがありません。セーブデータ作成後選択できます。",
                        title_key::kCloseNotice);
  if (!KeyPressed(game, title_key::kCloseNotice)) return;
  PlayDecideSound(game);
  app.titleDataLoadErr = false;
  sys_key_work_init(game);
  // -1 means that there is nothing to restore. The exchange uses the value up, so that it is
  // applied once.
  if (app.returnIcadeCursor != -1) PlaceTitleCursor(game, std::exchange(app.returnIcadeCursor, -1));
}

void DecideTitleChoice(gameSystem& game) {
  auto& app = game.gameLibWork;
  news_window_release(game);
  ClearSoftLabels(game);
  app.joy_wait = 2;
  app.continue_flg = false;
  app.worpFlg = warp_kind::kNone;
  app.efe_draw_flg = 0;
  PlayDecideSound(game);
  // A choice that needs the agreement is put aside in selNumMemEula, and the phase goes to the
  // agreement; the others go on at once. The resets above hold for both ways.
  if (!isChangeEulaQuestion(game, app.selNum)) return changeNextPhasePhaTit(game, app.selNum);
  game.selNumMemEula = app.selNum;
  app.gamPha = Phase::kAgreementOpen;
}

// Answers whether a key of the menu was used.
bool TakeTitleMenuInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int choice = ReleasedTitleChoice(game);
  // A false answer lets title_draw try the links. It is also given while daily_bonus_flg is set or
  // MenuActTimeEndChk fails.
  if (choice < 0 || game.daily_bonus_flg || !MenuActTimeEndChk(game)) return false;

  const bool moved = choice != app.selNum;
  if (moved) app.selNum = game.shared_data._selNum = choice;
  // A choice without its save opens the notice even on the first release, so this test goes before
  // the one for a move. kLoad depends on ttlDsp, and kContinue on the result of the quick-save
  // check.
  if ((choice == title_choice::kLoad && !app.ttlDsp) ||
      (choice == title_choice::kContinue && game.game_q_save_data == 0)) {
    OpenNoSaveNotice(game);
  } else if (moved && game.touch_mode == 0) {
    // With touch_mode 0 the first release only moves the cursor, and a second one on the same
    // choice decides. Otherwise one release does both.
    PlayCursorSound(game);
  } else {
    DecideTitleChoice(game);
  }
  return true;
}

void TakeLinkInput(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto selected = [&](int choice) {
    return app.selNum == choice && KeyPressed(game, KEY_DIR_SELECT) && !game.daily_bonus_flg;
  };
  const bool support = KeyReleased(game, title_key::kSupport) || selected(title_choice::kSupport);
  if (!support && !KeyPressed(game, title_key::kSocialPage) && !selected(title_choice::kSocialPage))
    return;
  PlayDecideSound(game);
  app.gamPha = support ? Phase::kSupportMailOpen : Phase::kSocialPageOpen;
}

void EnterTitleMenuScreen(gameSystem& game, Phase phase) {
  game.gameLibWork.gamPha = phase;
  // Tells the review screen that it was opened from the title, so that declining leads back there;
  // title_draw clears it again.
  game.gameLibWork.title_jump = true;
  ShowTitleLogo(game, false);
}

engine::Color ToLightColour(const std::array<float, 3>& rgb) {
  return {rgb[0] / 255, rgb[1] / 255, rgb[2] / 255, 1};
}

// The load screen shows the saved parties as models, lit as in the first battle field.
void LightLoadScreen(GameLib& app) {
  if (!app.d_light) return;
  // The old mask and intensity are put aside before anything changes, and on low quality too,
  // where the light then stays as it is. The cast keeps the mask's bit pattern.
  app.keepCullingMask = static_cast<int32_t>(app.d_light->culling_mask);
  app.keepIntensity = app.d_light->intensity;
  if (app.sys_save[sys::kQuality] == quality::kLow) return;

  const DirectionalLightRow& sun = GDAT::btl_d_light_tbl[0];
  app.d_light->SetEnabled(true);
  app.d_lightTrans->SetEuler({sun.angles.x, sun.angles.y, sun.angles.z});
  app.d_light->color = ToLightColour(sun.colour);
  app.d_light->culling_mask = ~0u;
  app.d_light->intensity = 1;
  engine::SceneAtmosphere().ambient = ToLightColour(GDAT::btlAmbientLightTbl[0]);
}

}  // namespace

void title_draw(gameSystem& game) {
  auto& app = game.gameLibWork;
  // -1 means not looked up yet, so the answer of quick_save_chk is kept for later frames.
  if (game.game_q_save_data == -1) game.game_q_save_data = quick_save_chk(game);
  game.shared_data.enable_vol = 1;
  app.title_jump = false;
  bgm_req(game, music::kHome);
  // While the notice is open selNum stays still, so the choice behind it does not change.
  if (!app.titleDataLoadErr) app.selNum = icade_key_csr_get(game, app.selNum);
  draw_title(game);
  __setColor(game, color::kYellow);
  setHutiColor(game, color::kBlack, 255);

  if (app.tapStartFlg) {
    WaitForFirstTap(game);
    return title_fade_draw(game);
  }
  title_menu_draw(game);
  if (!IsTitleAnimating(app)) news_window_ctrl(game);
  DrawSupportButton(game);
  RegisterSocialPageTarget(game);
  // Both exits come before the input below: the menu stays drawn behind the notice or the fade,
  // but its keys are not read.
  if (app.titleDataLoadErr) return RunNoSaveNotice(game);
  if (IsTitleAnimating(app)) return title_fade_draw(game);
  if (!TakeTitleMenuInput(game)) TakeLinkInput(game);
}

void title_menu_draw(gameSystem& game) {
  const auto& layout = LayoutData::Get().titleMenuData.topMenuData;
  const int x = layout.btn_x();
  // Sets the two rows evenly about btn_y: with btn_y 400 and a margin of 60 they stand at 370 and
  // 430. The review button is half a column in, between the two above it.
  const int y = layout.btn_y() - layout.btn_margin_y() / 2;
  const auto button = [&](Text japanese, Text english, int left, int top, int key, int choice) {
    draw_ptn_key(game, game.japan ? japanese : english, left, top, key, choice,
                 game.gameLibWork.selNum, 0);
  };
  // Continue and new game share one place, so only one of their keys is drawn. title_draw has
  // looked up the -1 by now.
  if (game.game_q_save_data != 0) {
    button(u"つづきから", u"CONTINUE", x, y, title_key::kContinue, title_choice::kContinue);
  } else {
    button(u"ニューゲーム", u"NEW GAME", x, y, title_key::kNewGame, title_choice::kNewGame);
  }
  button(u"オプション", u"OPTION", x + layout.btn_margin_x(), y, title_key::kOptions,
         title_choice::kOptions);
  button(u"レビュー", u"REVIEW", x + layout.btn_margin_x() / 2, y + layout.btn_margin_y(),
         title_key::kReview, title_choice::kReview);
}

// title_draw reads the menu's keys itself, which leaves nothing to do here.
void title_menu_ctrl(gameSystem&) {}

void changeNextPhasePhaTit(gameSystem& game, int selNum) {
  auto& app = game.gameLibWork;
  switch (selNum) {
    case title_choice::kNewGame: app.gamPha = Phase::kStorySettings; return start_menu_init(game);
    case title_choice::kContinue: return LoadAutoSave(game);
    case title_choice::kLoad:
      app.not_flip_cnt = 1;
      app.selGrp = app.selSys = 1;
      LightLoadScreen(app);
      return EnterTitleMenuScreen(game, Phase::kLoadOpen);
    case title_choice::kOptions:
      app.sftKeyChg = soft_key_label::kEmpty;
      app.selOpt = app.selOptSta = 0;
      app.not_flip_cnt = 1;
      app.selGrp = app.selSys = 4;
      return EnterTitleMenuScreen(game, Phase::kOptionsOpen);
    case title_choice::kHelp:
      app.sftKeyChg = soft_key_label::kEmpty;
      app.help_idx = app.help_sub_idx = app.help_idx_sta = 0;
      app.selGrp = app.selSys = 3;
      return EnterTitleMenuScreen(game, Phase::kHelpOpen);
    case title_choice::kReview:
      app.not_flip_cnt = 1;
      return EnterTitleMenuScreen(game, Phase::kReviewOpen);
    default: return;
  }
}

// On success the next phase is left to game_load; only a failure sets one here.
void LoadAutoSave(gameSystem& game) {
  auto& app = game.gameLibWork;
  bgm_stop(game);
  ReleaseTitlePicture(game);
  // The title's pictures are gone by now, so an auto-save that cannot be read sends the game back
  // to the title's set-up, which loads them again, rather than on with an empty title.
  if (!game_load(game, kAutoSaveSlot)) app.gamPha = Phase::kTitleSetUp;
  app.not_flip_cnt = 2;
}

bool isChangeEulaQuestion(gameSystem&, int selNum) {
  // Relies on the order of title_choice: every value from kNewGame to kLoad is covered, and
  // eulaCheck is asked for those alone.
  return selNum >= title_choice::kNewGame && selNum <= title_choice::kLoad && eulaCheck();
}

void SelectTitleChoice(gameSystem& game, int choice) {
  // The list has five places, and a choice beyond them, such as 5, selects 0. PlaceTitleCursor
  // still gives the key cursor the choice itself.
  sel_ctrl_init(game, selection::kVertical, choice < kTitleCursorChoices ? choice : 0,
                kTitleCursorChoices);
}

void PlaceTitleCursor(gameSystem& game, int choice) {
  PlaceKeyCursor(game, choice);
  SelectTitleChoice(game, choice);
}

void news_window_ctrl(gameSystem& game) {
  // The flag makes the request go out once; news_window_release clears it and so allows the next.
  if (std::exchange(game.news_flg, true)) return;
  const float percent = CHK_GSYS::IsIPhoneWideType() ? 70 : game.scr_zoom == 1 ? 66.666664f : 0;
  const auto on_display = [&](int pixels) {
    // A percent of 0 means no conversion. At 70, 140 pixels become 140 / 70 * 100 = 200.
    return percent == 0 ? pixels : static_cast<int>(static_cast<float>(pixels) / percent * 100);
  };
  Binding::news_req(game, on_display(static_cast<int>(game.view_x + 4)),
                    on_display(game.camera->PixelHeight() - 100));
}

void news_window_release(gameSystem& game) {
  if (std::exchange(game.news_flg, false)) Binding::news_release(game);
}

void otoiawase_req(gameSystem&) { Binding::otoiawase_req(publisher::kCatalogueCode); }

int jump_web_page2(std::string_view url, std::string_view /*err_url*/) {
  engine::OpenUrl(url);
  return 0;
}

std::u16string PeriodDelete(std::u16string_view str) {
  std::u16string text(str);
  // Removes the ASCII full stop only: 1.2.3 becomes 123, and the Japanese one stays.
  std::erase(text, u'.');
  return text;
}

void initButtonEula(gameSystem& game) {
  game.keyButtonEula = title_key::kAgreement;
  game.keyButtonEulaSetting = title_key::kConsentSettings;
  game.eula_wait = 0;
}

bool HasTitleMenuClosed(gameSystem& game) {
  // TakeTitleMenuInput makes the same time check for a menu that is open, so the time alone does
  // not mean closed; the flag has to be set as well.
  return MenuActTimeEndChk(game) && game.gameLibWork.title_menu_end_flg;
}

void title_menu_back(gameSystem& game) {
  if (!HasTitleMenuClosed(game)) draw_menu_back(game, kCurrentBackFade);
}

}  // namespace cathedrion
