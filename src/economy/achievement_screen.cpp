/*
 * Runs the achievement list, from building its rows to paying out a reward. menu_jisseki_init
 * builds the list and pushes the menu; from then on menu_jisseki_ctrl acts by `selGrp`, which goes
 * from the list through the effect to the message and back, or through a refusal straight back.
 * The selected row in `scrollData` identifies the achievement throughout a claim, so it must not
 * move before the message is closed. The drawing side reads the same state and registers the touch
 * keys of rows and receive buttons.
 */
#include "economy/achievement_screen.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "battle/flow/battlers/target_queries.h"
#include "data/economy_texts.h"
#include "data/shell_menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/achievements.h"
#include "economy/reward_effect.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The screen's steps (`selGrp`).
enum MissionStep { kMissionList, kRewardEffect, kRewardMessage, kClaimRefused };

// What a row holds beside its achievement, in the order of the list.
enum MissionStatus { kCleared, kInProgress, kClaimed };

constexpr int kMissionRows = 6;
// The difference of two single-bit masks holds the bits from the lower up to, but not including,
// the higher: 64 - 1 = 63 is six bits, one for each visible row.
constexpr int64_t kMissionRowKeys = _KEY_DIR_6 - _KEY_DIR_0;
// The six bits after the row keys, in the same order; reward_button_draw adds the same
// kMissionRows to a row's key, so both must change together.
constexpr int64_t kReceiveKeys = kMissionRowKeys << kMissionRows;
constexpr int kMissionOkKey = KEY_DIR_12;

// Claimed is tested first, because an achievement can still meet its condition after its reward
// was taken and would otherwise count as claimable again.
MissionStatus StatusOfMission(gameSystem& game, int missionNo) {
  if (jissekiGetItemChk(game, missionNo)) return kClaimed;
  return jissekiClearChk(game, missionNo) ? kCleared : kInProgress;
}

int CurrentMission(gameSystem& game) { return GetJissekiNo(game, game.scrollData.idx); }

void RefuseClaim(gameSystem& game, std::u16string_view reason) {
  SetMessage(game, reason);
  game.gameLibWork.selGrp = kClaimRefused;
}

// Only starts the claim: the reward itself is handed over in menu_jisseki_ctrl once the message is
// closed. The sound comes before the checks, so a refused claim is heard too.
void TryToClaim(gameSystem& game) {
  const int number = CurrentMission(game);
  OnSoundOK(game);
  if (jissekiGetItemChk(game, number)) return RefuseClaim(game, u"既に報酬受け取り済みです。");
  if (!jissekiClearChk(game, number)) return RefuseClaim(game, u"まだ条件をクリアしていません。");
  if (jissekiGetItemMaxChk(game, number))
    return RefuseClaim(game, u"ＧＯＬＤの所持上限を超えるため、報酬を受け取れません。");
  game.gameLibWork.selGrp = kRewardEffect;
  StartRewardEffect(game, fx::kAchievementReward, 466, 320, 0);
}

void StepMissionList(gameSystem& game) {
  ScrollData& scroll = game.scrollData;
  int cell = -1;
  if (get_tap_key(game, kMissionRowKeys, 0, cell))
    return MoveListCursor(game, scroll, scroll.GetStartIdx() + cell);
  // A receive button on another row only moves the cursor there. On the selected row the tap falls
  // through to the checks below, so claiming by button needs its row selected first.
  if (get_tap_key(game, kReceiveKeys, kMissionRows, cell) &&
      scroll.GetStartIdx() + cell != scroll.idx)
    return MoveListCursor(game, scroll, scroll.GetStartIdx() + cell);
  if (OnCancel(game)) {
    OnSoundCancel(game);
    return menu_jisseki_ret(game);
  }
  if (OnSelect(game, cell)) return TryToClaim(game);
  if (!StepListRows(game, scroll, game.listData.length) && !IsKeyPad(game))
    UpdateScrollPos(game, scroll, kMissionRowKeys | _KEY_DIR_24);
}

// Confirming cuts the effect short. The step then waits until `req_efe_idx` is 0 before it shows
// the message, whether the effect was stopped or ran out.
void StepRewardEffect(gameSystem& game) {
  if (ConfirmMessage(game, kMissionOkKey)) StopRewardEffect(game);
  if (game.req_efe_idx != 0) return;
  SetMessage(game, GetJissekiDialogStr(CurrentMission(game)));
  game.gameLibWork.selGrp = kRewardMessage;
}

// The area is cut to the list's band already, so it needs no correction.
void RegisterRowKey(gameSystem& game, int key, int x, int y, int w, int h, const ButtonData& row) {
  // With a band from 100 to 500, a row at 460 that is 80 high keeps a touch area of 40. A row
  // wholly outside the band gets none.
  const int top = std::max(y, row.clip_uy);
  const int bottom = std::min(y + h, row.clip_dy);
  if (key == 0 || bottom <= top) return;
  game.gameLibWork.sys_key_req_hosei_flg = 0;
  sys_key_req(game, key, x, top, w, bottom - top);
  game.gameLibWork.sys_key_req_hosei_flg = 1;
}

}  // namespace

void menu_jisseki_init(gameSystem& game) {
  game.gameLibWork.sftKeyChg = soft_key_label::kBack;
  game.gameLibWork.selGrp = kMissionList;
  set_jisseki_list(game);
  add_menu(game, menu_jisseki_ctrl, menu_jisseki_draw, menu_jisseki_ctrl);
  menu_chart_init(game, chart::kAchievements);
}

void menu_jisseki_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (menu_chart_ctrl(game, chart::kAchievements, false)) return;
  if (app.selGrp == kMissionList) return StepMissionList(game);
  if (app.selGrp == kRewardEffect) return StepRewardEffect(game);
  // The exchange runs only after a confirmation, so an open message keeps its step. It returns to
  // the list in either case, and the old step tells a reward message, which goes on to pay out,
  // from a refusal, which ends here.
  if (!ConfirmMessage(game, kMissionOkKey) ||
      std::exchange(app.selGrp, kMissionList) != kRewardMessage)
    return;
  const int number = CurrentMission(game);
  GetJissekiRewardItem(game, number, jisseki_data_tbl[number].reward_type);
}

void menu_jisseki_draw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = LayoutData::Get().jissekiMenuData;
  // Outside the plain list the rows get no keys, so a tap meant for a dialog or chart cannot land
  // on a row behind it.
  const bool live = app.selGrp == kMissionList && app.menu_chart_mode == kNoChart;
  back_mesh_draw(game, paint::kHalfDim);
  MenuHeaderDraw(game, u"実績", ptn::kAchievementIcon);
  scroll_list_draw(game, ListData::MENU_JISSEKI, 0, game.listData, game.scrollData, layout.listData,
                   live ? KEY_DIR_0 : kNoListKey, live ? KEY_DIR_24 : kNoListKey);
  paint::Font(game, 24, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, StringUtils::Format(u"達成率{0}％", GetJissekiProgress(game)),
                 paint::kMiddleX, layout.jissekiData.progress.y,
                 text_style::kCentred | text_style::kOutline);
  if (app.selGrp == kRewardEffect) {
    // The key registered here is the one StepRewardEffect reads to skip the effect.
    draw_2d_req_draw_sub(game, game.cam_layer, 0);
    paint::KeyBelowTopBand(game, kMissionOkKey);
  } else if (app.selGrp != kMissionList) {
    menu_dialog_draw(game, kMissionOkKey, color::kWhite);
  }
  menu_chart_draw(game);
}

void menu_jisseki_ret(gameSystem& game) {
  game.gameLibWork.mnuFlg |= layer::kHomeMenu;
  game.gameLibWork.not_flip_cnt = 1;
  kill_menu(game);
  CollectionCompleteChk(game);
}

ListData CreateJissekiList(gameSystem& game) {
  ListData list(kMissionCount);
  game.gameLibWork.jissekiClearCount = 0;
  // One pass for each status groups the rows while keeping number order within a group: if 0 is
  // claimed, 1 in progress and 2 cleared, the list reads 2, 1, 0. Hidden achievements are left
  // out, of the claimed count as well.
  for (const MissionStatus status : {kCleared, kInProgress, kClaimed}) {
    for (int number = 0; number < kMissionCount; ++number) {
      if (StatusOfMission(game, number) != status || IsMissionHidden(game, number)) continue;
      list.Add(number, status, 0);
      if (status == kClaimed) ++game.gameLibWork.jissekiClearCount;
    }
  }
  return list;
}

void set_jisseki_list(gameSystem& game) {
  // The list goes first, as the scroll data is computed from it.
  game.listData = CreateJissekiList(game);
  game.scrollData =
      CreateScrollData(0, game.listData, LayoutData::Get().jissekiMenuData.listData, 0);
}

// `idx` is a row of the list, not an achievement number, and must be within it; no check is made
// here.
int GetJissekiNo(gameSystem& game, int idx) { return game.listData.have_item_list[idx]; }

void jisseki_button_draw(gameSystem& game, int missionNo, bool claimed, const ButtonData& btnData) {
  const LayoutRect& cell = LayoutData::Get().jissekiMenuData.listData.btn;
  jissekiButtonDraw(game, btnData.win_x, btnData.win_y, cell.w, cell.h,
                    btnData.active ? window_style::kTab : window_style::kDimTab, missionNo,
                    btnData.keyID, claimed ? kGreyedOut : btnData.rgb, btnData);
}

void jissekiButtonDraw(gameSystem& game, int x, int y, int w, int h, int style, int missionNo,
                       int key, int rgb, const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().jissekiMenuData.jissekiData;
  paint::Window(game, x, y, w, h, style, 100, rgb);
  // The row's key stops where the receive button starts: a tap answers the lowest key under it,
  // so a row key under the button would take every tap meant for the button.
  RegisterRowKey(game, key, x, y, layout.btn.x, h, btnData);
  paint::Font(game, 26, paint::LabelColour(color::kWhite, btnData.active, rgb == kGreyedOut));
  paint::TextLeft(game, GDAT::jissekiStr[missionNo], x + layout.name.x, y + layout.name.y);
  draw_win_line(game, x + layout.line.x, y + layout.line.y, layout.line.w, rgb);
  paint::FontSize(game, 20);
  paint::TextLeft(game, GetRewardName(missionNo), x + layout.reward.x, y + layout.reward.y);
  paint::TextCentred(game,
                     StringUtils::Format(u"{0}/{1}", GetJissekiData(game, missionNo),
                                         GetJissekiDataMax(missionNo)),
                     x + layout.num.x, y + layout.num.y);
}

void reward_button_draw(gameSystem& game, int missionNo, const ButtonData& btnData) {
  const LayoutPoint& place = LayoutData::Get().jissekiMenuData.jissekiData.btn;
  const int x = btnData.win_x + place.x;
  const int y = btnData.win_y + place.y;
  // 0 means no key and has to stay 0; adding 6 would turn it into a key.
  const int key = btnData.keyID == 0 ? 0 : btnData.keyID + kMissionRows;
  const int press = key == 0 ? 0 : PressOffset(game, key);
  // A black copy serves as the shadow, and the button moves towards it while pressed. The touch
  // area below stays at the unpressed place.
  paint::Picture(game, ptn::kReceiveButton, x + kPressDepth, y + kPressDepth, 100, 100, 0);
  // Greyed buttons keep their key, so TryToClaim can answer with the reason for refusing.
  paint::Picture(game, ptn::kReceiveButton, x + press, y + press, 100, 100,
                 StatusOfMission(game, missionNo) == kCleared ? kFullBrightness : kGreyedOut);
  RegisterRowKey(game, key, x, y, get_ptn_width(game, ptn::kReceiveButton),
                 get_ptn_height(game, ptn::kReceiveButton), btnData);
}

}  // namespace cathedrion
