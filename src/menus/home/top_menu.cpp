/*
 * Runs the home menu of the base and the town, from which the other screens are opened and the
 * party moves between the two places. `KyotenMenuInit` stores the player's place, stills the field
 * and changes its light; after it `KyotenMenuCtrl` and `KyotenMenuDraw` run once a frame, and
 * `RestoreFieldLight` gives the light back. A tap goes through `ChosenHomeKey` to `PressHomeKey`,
 * which opens a screen, refuses with a dialog or starts a move that `StepBaseMove` finishes. The
 * drawing greys buttons by the same conditions that refuse them, so change both together.
 */
#include "menus/home/top_menu.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/formation.h"
#include "data/economy_texts.h"
#include "data/quest_tables.h"
#include "data/shell_script_tables.h"
#include "draw2d/fills.h"
#include "draw2d/image_groups.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "economy/achievement_screen.h"
#include "economy/achievements.h"
#include "economy/gacha/boxes.h"
#include "effects/queues.h"
#include "effects/transitions.h"
#include "engine/graphics/light.h"
#include "field/characters/saved_places.h"
#include "field/map/map_info.h"
#include "field/route/route_following.h"
#include "menus/collections/hub.h"
#include "menus/collections/status.h"
#include "menus/driver.h"
#include "menus/home/quest_screen.h"
#include "menus/home/quests.h"
#include "menus/home/shop_hub.h"
#include "menus/home/warp_menu.h"
#include "menus/menu_layers.h"
#include "menus/settings/configuration.h"
#include "pictures/home.h"
#include "pictures/labyrinth_header.h"
#include "pictures/labyrinth_services.h"
#include "pictures/widgets.h"
#include "platform/input/hard_keys.h"
#include "platform/input/soft_keys.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/party/belongings.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The key cursor numbers the buttons by their keys, counted from the first.
constexpr int kBaseKey = KEY_DIR_0;
constexpr int kShopKey = KEY_DIR_1;
constexpr int kCollectionKey = KEY_DIR_2;
constexpr int kGateKey = KEY_DIR_3;
constexpr int kAchievementKey = KEY_DIR_4;
constexpr int kQuestKey = KEY_DIR_5;
constexpr int kSettingsKey = KEY_DIR_6;
constexpr int kPortraitKey = KEY_DIR_7;
constexpr int kTownKey = KEY_DIR_8;
// A soft key id outside the `KEY_DIR` row; `ChosenHomeKey` reports it as `kSettingsKey`.
constexpr int kSettingsScreenButton = 123;
constexpr int kHomeCursorGrid = 6;

// Values of var::kStoryProgress.
constexpr int kGateOpens = 80;
// From 160 on the base button leads to the later base. The charts have their own steps: progress
// 80 to 179 starts the first one, 180 and up the later one, and below 80 there is none.
constexpr int kLaterBaseOpens = 160;
constexpr int kLaterChartOpens = 180;

constexpr int kLitBar = 1;  // `colMode` of a button
constexpr int kDimBar = 2;

bool IsGateOpen(const GameLib& app) { return app.scr_hensu[var::kStoryProgress] >= kGateOpens; }

// Either of the two script flags is enough to block moves.
bool AreMovesBlocked(const GameLib& app) {
  return app.scr_hensu[var::kMapChangeForbidden] != 0 ||
         app.scr_hensu[var::kMapChangeForbidden2] != 0;
}

int BasePoint(const GameLib& app) {
  return app.scr_hensu[var::kStoryProgress] >= kLaterBaseOpens ? warp_point::kLaterBase
                                                               : warp_point::kFirstBase;
}

// Stores position and facing of the player's own character in script variables, and then the
// characters of the current map and place.
void KeepPlayerPlace(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_hensu[var::kSavedPlayerX] = app.gchr_x[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerY] = app.gchr_y[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerFacing] = app.gchr_muki[app.plyIdx];
  ply_next_pos_init(game);
  sp_chr_save(game, app.scr_hensu[var::kMap], app.scr_hensu[var::kPlace]);
}

void QuietenField(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.map_name_pha = 0;
  MapNameEffectClear(game);
  app.jidou_muki = -1;
  app.genCnt = 0;
  game.shared_data.key_spr_not_draw = 1;
  app.scr_msg_skip_disp_flg = false;
  app.scr_hensu[var::kMessageSkip] = 0;
  game.m_IsEnableScriptSkip = false;
  app.mini_map_alpha = 255;
}

// Opens the light to every layer (a mask of -1 has all bits set) at full intensity and keeps the
// old values. A second call before `RestoreFieldLight` would keep the opened values instead and
// lose the field's own.
void LightWholeScene(GameLib& app) {
  if (!app.d_light) return;
  app.keepCullingMask = std::exchange(app.d_light->culling_mask, -1);
  app.keepIntensity = std::exchange(app.d_light->intensity, 1.f);
}

// Refusals go through here so that the dialog and the clearing of `joyOldOffTrg` stay together.
void RefuseButton(gameSystem& game, std::u16string_view reason) {
  dialog(game, reason);
  game.gameLibWork.joyOldOffTrg = 0;
}

void StepBaseMove(gameSystem& game) {
  auto& app = game.gameLibWork;
  disp_efe_ctrl(game);
  // The map changes only once the transition has ended, so the swap is hidden behind it. Until
  // then `isKyotenWarp` stays set, which leads each frame here and leaves the buttons without
  // keys.
  if (!(app.efe_draw_flg & transition::kEnded)) return;
  menu_warp(game, IsNowKyotenMap(game) ? warp_point::kTown : BasePoint(app), false);
  app.scr_hensu[var::kHomeBaseOpen] = 0;
  app.isKyotenMenuOpen = false;
  app.isKyotenWarp = false;
}

// The button of the place where the party already is closes the menu.
void ChoosePlace(gameSystem& game, bool base) {
  auto& app = game.gameLibWork;
  if (app.isGachaEvent) return KyotenErrMsgSet(game);
  // Tested before the block on moves, because closing the menu is no move and must work while
  // other maps are forbidden.
  if (IsNowKyotenMap(game) == base) return StartClosingHomeMenu(game);
  if (AreMovesBlocked(app)) return RefuseButton(game, u"現在別のマップへ移動できません。");
  efe_set(game, transition::kIrisClose, 10, transition::kAtScreenCentre,
          transition::kAtScreenCentre, 0);
  app.isKyotenWarp = true;
}

// The screen asks for the home menu again when it closes.
void GiveWayToScreen(GameLib& app) {
  app.mnuFlg = (app.mnuFlg & ~layer::kHomeMenu) | layer::kStacked;
  app.joyOldOffTrg = 0;
}

void ChooseGate(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isGachaEvent) return KyotenErrMsgSet(game);
  // The refusals come before `GiveWayToScreen`; after it the home layer is already off, and a
  // refusal would leave the player without a menu.
  if (AreMovesBlocked(app)) return RefuseButton(game, u"現在は使用できません。");
  if (!IsGateOpen(app)) return RefuseButton(game, u"ストーリー０２まで進めると解放されます。");
  GiveWayToScreen(app);
  menu_warp_init(game);
}

// The first tapped key in this order wins when several are tapped in one frame. `kNoKey` means
// that none was.
int ChosenHomeKey(gameSystem& game) {
  for (const int key : {kBaseKey, kTownKey, kShopKey, kCollectionKey, kGateKey, kAchievementKey,
                        kQuestKey, kSettingsKey, kPortraitKey}) {
    if (OnTap(game, KeyBit(key))) return key;
  }
  if (IsButtonDownSoftKey(game, kSettingsScreenButton, true)) return kSettingsKey;
  return kNoKey;
}

// The stacked layer is asked for only by the screens that open, so that a refused move of the town
// button leaves no empty stack in charge of the menu's input.
void PressHomeKey(gameSystem& game, int key) {
  auto& app = game.gameLibWork;
  OnSoundOK(game);
  // Every button but the base one takes the message window down, even if its action is then
  // refused.
  if (key != kBaseKey) app.cptDrw &= ~layer::kMessageWindow;
  switch (key) {
    case kBaseKey:
    case kTownKey: return ChoosePlace(game, key == kBaseKey);
    case kGateKey: return ChooseGate(game);
    // The shop and the settings keep the home layer on and only add the stacked one. The screens
    // that go through `GiveWayToScreen` switch the home layer off.
    case kShopKey: app.mnuFlg |= layer::kStacked; return menu_kakin_init(game);
    case kSettingsKey:
      app.mnuFlg |= layer::kStacked;
      app.joyOldOffTrg = 0;
      return menu_config_init(game, false);
    case kCollectionKey: GiveWayToScreen(app); return menu_collection_init(game);
    case kAchievementKey: GiveWayToScreen(app); return menu_jisseki_init(game);
    case kQuestKey: GiveWayToScreen(app); return menu_quest_init(game);
    case kPortraitKey: GiveWayToScreen(app); return menu_stat_init(game, app.kyotenDrawchr);
    default: return;
  }
}

// A key of 0 makes a button deaf. All buttons of this menu get their keys from here, so none
// answers while a chart is up or a move is running.
int LiveKey(const GameLib& app, int key) {
  return app.menu_chart_mode == kNoChart && !app.isKyotenWarp ? key : 0;
}

// The cursor holds a key's distance from `kBaseKey`, so the order of the key constants is also the
// numbering of the cursor. Nothing is marked when the cursor is switched off in the settings.
bool IsUnderCursor(const GameLib& app, int key) {
  return app.sys_save[sys::kKeyCursor] != 0 && app.hard_key_now == key - kBaseKey;
}

// The offset of a part that slides in or out. Callers add it for the right and lower parts and
// subtract it for the buttons on the left, so 0 is the resting layout.
int SlideOf(const GameLib& app, int timer) {
  return static_cast<int>(ExponentValueGet(612, app.menuActTime[timer], 18));
}

void DrawLeader(gameSystem& game, int slide) {
  auto& app = game.gameLibWork;
  const int member = app.scr_hensu[var::kFormation + app.kyotenDrawchr];
  // An empty place in the formation is negative and draws nobody. The upper bound is that of
  // `chara_offset` alone, so `stat_bup_start_tbl` must have an entry for each of its members.
  if (member < 0 || member >= std::ssize(chara_offset)) return;
  const int portrait = stat_bup_start_tbl[member];
  paint::PictureCentred(game, portrait, 819 + chara_offset[member] + slide,
                        kScreenHeight + 2 * game.screen_ofy - get_ptn_height(game, portrait));
  // The touch area stays where it is while the portrait slides.
  if (LiveKey(app, kPortraitKey) != 0) sys_key_req(game, kPortraitKey, 668, 53, 300, 395);
}

// The last shown quest in the order of the list, not the highest number. It falls back to quest 0
// when none is shown, so `DrawStory` always has an index to work with.
int LatestMainQuest(gameSystem& game) {
  int latest = 0;
  for (const int quest : QuestsOf(0)) {
    if (IsShowQuest(game, quest)) latest = quest;
  }
  return latest;
}

void DrawStory(gameSystem& game, int y) {
  KyotenScenarioWindow(game, 656, y);
  const int quest = LatestMainQuest(game);
  paint::Font(game, 24, color::kWhite);
  paint::TextLeft(game, GDAT::ScenarioChapterTitle[GetChapterIdx(quest)], 696, y + 22);
  // Quests count from 0 in the tables and from 1 on the screen: quest 4 is headed as number 5.
  paint::TextLeft(
      game,
      get_str_large_num(quest + 1, 2) + u"．" + get_pname_chg(game, GDAT::quest_name_tbl[quest]),
      696, y + 64);

  const auto& hint = GDAT::siorData[game.gameLibWork.scr_hensu[var::kHomeTalkRow]];
  paint::Picture(game, hint.picture, 700, y + 95);
  paint::FontSize(game, paint::kUsualFontSize);
  paint::TextLeft(game, get_pname_chg(game, hint.line1), 769, y + 104);
  paint::TextLeft(game, get_pname_chg(game, hint.line2), 769, y + 126);
}

void DrawHomeHeader(gameSystem& game, bool at_base) {
  MenuHeaderDraw(game, at_base ? u"拠　点" : u"城下町", at_base ? ptn::kBaseIcon : ptn::kTownIcon);
  menu_time_gold_drawF(game, 672, 10 - game.screen_ofy, money_panel::kWithExtraItem, false);
  const int x = 1078 + game.screen_ofx;
  const int y = 4 - game.screen_ofy;
  // The scale brings the icon to a height of about 44 whatever the picture's own: one 88 high is
  // drawn at 4400 / 88 = 50 percent. The touch area is fixed and reaches a little past the icon.
  draw_menu_icon_button(
      game, ptn::kHeaderSettingsIcon, x, y, 4400 / get_ptn_height(game, ptn::kHeaderSettingsIcon),
      LiveKey(game.gameLibWork, kSettingsKey), 100, kFullBrightness, x - 10, y - 4, 68, 53);
}

void DrawPlaceButton(gameSystem& game, bool base, int x, int y) {
  const auto& app = game.gameLibWork;
  const bool here = IsNowKyotenMap(game) == base;
  // The same conditions as in `ChoosePlace`: the button of the place where the party is stays
  // bright when moves are blocked, as it still closes the menu.
  const bool grey = app.isGachaEvent || (!here && AreMovesBlocked(app));
  const int key = base ? kBaseKey : kTownKey;
  KyotenButtonDraw(game,
                   here   ? u"探索"
                   : base ? u"拠点へ"
                          : u"城下町へ",
                   base ? ptn::kBaseIcon : ptn::kTownIcon, x, y, 240, IsUnderCursor(app, key),
                   LiveKey(app, key), base ? kLitBar : kDimBar,
                   grey ? kGreyedOut : kFullBrightness);
  // Marks the button whose destination is the next one of the story.
  if (IsNextMap(game, base ? BasePoint(app) : warp_point::kTown))
    paint::Picture(game, ptn::kNextDestination, x + 120, y - 5);
}

void DrawListButtons(gameSystem& game, int x) {
  const auto& app = game.gameLibWork;
  const bool gate_closed = AreMovesBlocked(app) || !IsGateOpen(app) || app.isGachaEvent;
  for (int row = 0; row < std::ssize(GDAT::kyotenButtonStr); ++row) {
    // The rows of the two button tables must follow the order of the keys from `kShopKey` on: row
    // 0 is the shop, row 1 the collection and row 2 the gate, which is at y 528 and is the one row
    // 400 wide.
    const int key = kShopKey + row;
    KyotenButtonDraw(game, GDAT::kyotenButtonStr[row], GDAT::kyotenButtonIcon[row], x,
                     328 + 100 * row, key == kGateKey ? 400 : 350, IsUnderCursor(app, key),
                     LiveKey(app, key), 0,
                     key == kGateKey && gate_closed ? kGreyedOut : kFullBrightness);
  }
  // The badge sits on the shop's row and lights when roulette spins are left, the coins pay for
  // ten draws or the gacha event is waiting.
  if (app.sys_save[sys::kRouletteSpins] != 0 || app.isGachaEvent || IsAllowedToCoin10RenGatya(game))
    paint::Icon(game, ptn::kAlertBadge, x + 150, 366);
}

}  // namespace

void KyotenMenuInit(gameSystem& game, bool posSave, bool isEvent) {
  auto& app = game.gameLibWork;
  if (!isEvent) app.scr_hensu[var::kMenuReturn] = 1;
  // Set ahead of the rest because it decides which buttons refuse for as long as the menu is up.
  app.isGachaEvent = app.scr_flg[flag::kReturnToBase] != 0;
  app.mnuFlg = layer::kHomeMenu;
  app.sftKeyChg = app.sftKeyChg2 = soft_key_label::kEmpty;
  draw_2d_req_init(game);
  if (posSave) KeepPlayerPlace(game);
  QuietenField(game);

  app.topMenuSelX = 0;
  app.menuActTimeForceEndCount = 0;
  app.player_max = static_cast<int8_t>(player_num_get(game));
  app.isSubTabDraw = app.isKyotenWarp = false;
  app.subTabMoveXTime = app.subTabMoveYTime = app.subTabCloseTime = 0;
  // `kyotenDrawchr` is a place in the formation, not a character, hence the lookup on the next
  // line to load the portrait. `DrawLeader` makes the same lookup.
  app.kyotenDrawchr =
      static_cast<int8_t>(hen_tairetu_idx_get(game, app.scr_hensu[var::kLeader], 0));
  KyotenBupLoad(game, app.scr_hensu[var::kFormation + app.kyotenDrawchr]);
  hard_key_init(game, kHomeCursorGrid, 0, 3, 0, 0);
  LightWholeScene(app);
  CollectionCompleteChk(game);

  if (app.scr_hensu[var::kStoryProgress] >= kLaterChartOpens) {
    menu_chart_init(game, chart::kLaterHomeMenu);
  } else if (IsGateOpen(app)) {
    menu_chart_init(game, chart::kHomeMenu);
  }
}

// Each stage takes the whole frame from those after it: the settings, then a chart, a running
// move, a transition or slide, the cursor, and last the buttons. Moving a stage down would let
// buttons answer beneath whatever covers them.
void KyotenMenuCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.isGachaEvent) app.cptDrw |= layer::kGacha;
  if (game.config.openFlag) return menu_config_ctrl(game);
  if (menu_chart_ctrl(game, chart::kHomeMenu, false) ||
      menu_chart_ctrl(game, chart::kLaterHomeMenu, false))
    return;
  if (app.isKyotenWarp) return StepBaseMove(game);
  if (app.efe_wait_pha != warp_transition::kIdle || !MenuActTimeEndChk(game)) return;
  if (app.joyCnt & DEF_KEY_MOVE) return hard_key_ctrl(game, true);
  // The select key presses the button under the cursor, which then answers next frame's release
  // like a tap.
  if (app.joyTrg & _KEY_DIR_SELECT) app.joyTrg |= KeyBit(kBaseKey + app.hard_key_now);
  if (const int key = ChosenHomeKey(game); key != kNoKey) PressHomeKey(game, key);
}

void KyotenMenuDraw(gameSystem& game) {
  // The settings keep the home layer, so they are drawn from here and take the place of the whole
  // menu.
  if (game.config.openFlag) return menu_config_draw(game);
  const auto& app = game.gameLibWork;
  const int story_slide = SlideOf(app, 0);
  const int slide = SlideOf(app, 3);
  DrawLeader(game, story_slide);
  DrawStory(game, 446 + story_slide);
  DrawHomeHeader(game, IsNowKyotenMap(game));
  DrawPlaceButton(game, true, -slide, 60);
  DrawPlaceButton(game, false, -slide, 170);
  DrawListButtons(game, -slide);
  KyotenButtonIconDraw(game, 1058 + slide, 62, IsUnderCursor(app, kAchievementKey),
                       LiveKey(app, kAchievementKey), ptn::kAchievementIcon,
                       ptn::kAchievementCaption);
  KyotenButtonIconDraw(game, 1058 + slide, 172, IsUnderCursor(app, kQuestKey),
                       LiveKey(app, kQuestKey), ptn::kScenarioIcon, ptn::kQuestsCaption);
  // The chart comes after the buttons so that it lies on top, and the transition after that so
  // that it covers everything.
  if (app.menu_chart_mode != kNoChart) menu_chart_draw(game);
  efe_draw(game);
}

void KyotenErrMsgSet(gameSystem& game) {
  RefuseButton(game, u"【ショップ】⇒【zuzガチャ】からzuzガチャを引いてみましょう。");
}

// The counterpart of `LightWholeScene`, which must have run before, or the kept values are not
// those of the field.
void RestoreFieldLight(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!app.d_light) return;
  app.d_light->culling_mask = app.keepCullingMask;
  app.d_light->intensity = app.keepIntensity;
}

void KyotenScenarioWindow(gameSystem& game, int x, int y) {
  paint::Picture(game, ptn::kStoryWindowEdge, x, y);
  // The width is rounded up in steps of 100 so that the ground reaches the right edge on wider
  // screens too: at x 656 without a side margin, 442 becomes 400 + 100 = 500.
  paint::Stretched(game, ptn::kStoryWindowGround, x + 38, y,
                   (2 * game.screen_ofx - x + 1098) / 100 * 100 + 100, 100);
  paint::Picture(game, ptn::kHeadingRule, x + 33, y + 50);
  paint::Picture(game, ptn::kHeadingRule, x + 34, y + 92);
}

// The table holds the last quest of each chapter and must be in ascending order for the search.
// With last quests 4 and 9, quest 4 is still in chapter 0 and quest 5 in chapter 1. A quest past
// the last entry gives 0.
int GetChapterIdx(int nowQuestIdx) {
  const auto& last_quests = GDAT::ScenarioChapterMax;
  const auto chapter = std::ranges::lower_bound(last_quests, nowQuestIdx);
  return chapter == last_quests.end() ? 0 : static_cast<int>(chapter - last_quests.begin());
}

// The cursor's style overrides the one of `colMode`. Returns the shift of a pressed button, which
// the label and the icon follow.
int KyotenButtonDraw(gameSystem& game, std::u16string_view str, int ptnIcon, int x, int y, int w,
                     bool isActive, int key, int colMode, int rgb) {
  int style = window_style::kWideBar;
  if (colMode == kLitBar) style = window_style::kLitChoiceBar;
  if (colMode == kDimBar) style = window_style::kChoiceBar;
  if (isActive) style = window_style::kBar;
  // The side margin is rounded up to an even number, and the bar grows to the left by it while its
  // right edge stays: with a margin of 7, a bar at x 0 and 240 wide runs from -8 to 240.
  const int margin = game.screen_ofx + game.screen_ofx % 2;
  const int press = draw_win_cur_area(game, x - margin, y, w + margin, 76,
                                      style | window_style::kOpenLeft, key, false);

  paint::Font(game, 30, paint::LabelColour(color::kWhite, isActive, rgb == kGreyedOut));
  paint::BlackOutline(game);
  drawString_sub(game, str, x + 18 + press, y + 23 + press, text_style::kOutline);
  paint::Picture(game, ptnIcon, x + w - 86 + press, y + 6 + press, 100, 100, rgb);
  paint::FontSize(game, paint::kUsualFontSize);
  return press;
}

void KyotenButtonIconDraw(gameSystem& game, int x, int y, bool isActive, int key, int btn_icon,
                          int mjPtn) {
  const int width = get_ptn_width(game, btn_icon);
  // The button under the cursor pulses in brightness; the others stay at full.
  const int rgb = isActive ? ping_pong_num_get(game, kFullBrightness, 30, 1) : kFullBrightness;
  // The touch area starts 20 to the left of the icon and 10 above it, and ends 30 below it, so
  // that the caption can be tapped too.
  draw_menu_icon_button(game, btn_icon, x, y, 100, key, 100, rgb, x - 20, y - 10, width + 20,
                        get_ptn_height(game, btn_icon) + 40);
  // The achievements are checked only for their own icon and not during the gacha event, when the
  // badge is left to the shop.
  if (btn_icon == ptn::kAchievementIcon && !game.gameLibWork.isGachaEvent && jissekiAllChk(game))
    paint::PictureCentred(game, ptn::kAlertBadge, x + width - 6, y - 6);
  paint::PictureCentred(game, mjPtn, x + width / 2, y + 65, 50);
}

// True once no open box has anything left. Boxes that are not open do not count, so it is also
// true when none is open.
bool IsAllGatyaEnd(gameSystem& game) {
  for (int box = 0; box < kGachaBoxes; ++box) {
    if (GetGatyaOpenFlag(game, box) && GetGatyaBoxLeftNum(game, box) > 0) return false;
  }
  return true;
}

}  // namespace cathedrion
