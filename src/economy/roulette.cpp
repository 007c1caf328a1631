/*
 * Runs a prize wheel of eight panels with a limited number of spins. `Spin` draws, pays and saves
 * the prize at once; the turning afterwards only leads the arrow to a result already fixed.
 * `RouletteCtrl` moves the arrow, then follows which panel it is on, and once the wheel rests and
 * the effect has ended, `AnnouncePrize` shows the message and frees the button. `RouletteDraw` is
 * part of the motion too: it wraps the arrow's angle and plays the ticks, so control and drawing
 * have to alternate.
 */
#include "economy/roulette.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "battle/stage/effect_requests.h"
#include "data/economy_texts.h"
#include "data/item_tables.h"
#include "data/menu_tables.h"
#include "data/table_types.h"
#include "draw2d/fills.h"
#include "draw2d/image_slots.h"
#include "draw2d/layout_items.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/sprites.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/achievements.h"
#include "economy/currencies.h"
#include "economy/inventory.h"
#include "economy/reward_effect.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "menus/home/save_load.h"
#include "menus/home/shop_hub.h"
#include "menus/menu_layers.h"
#include "pictures/home.h"
#include "pictures/windows.h"
#include "platform/files/save_slots.h"
#include "platform/input/game_pads.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/party/belongings.h"
#include "shell/random.h"
#include "shell/system_record.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/layout/economy_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/cursor.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kPanels = 8;
constexpr int kJackpotPlace = 2;
constexpr int kSpinKey = KEY_DIR_0;
constexpr int kRouletteOkKey = KEY_DIR_10;
constexpr int kHubSlot = 67;
constexpr int kHubFile = 34;
constexpr int kArrowSlot = 68;
constexpr int kArrowFile = 35;
constexpr int kMostOfAnItem = 999;

// Values of `selGrp`.
constexpr int kAtWheel = 0;
constexpr int kWheelMessage = 1;

// Values of `RouletteCount`.
constexpr int kFirstTurningLap = 7;
constexpr int kLastFastLap = 10;
constexpr int kLastLap = 19;

constexpr int kTopSpeed = 20;
constexpr int kBlinkFrames = 10;
constexpr int kBlinks = 5;

const RouletteTopLayoutData& WheelLayout() { return LayoutData::Get().rouletteMenuData.topData; }

Pos2Int PanelCorner(int panel) {
  const auto& layout = WheelLayout();
  const TablePoint cell = GDAT::rlt_panel_pos_tbl[panel];
  return {paint::kMiddleX - layout.main.w / 2 + layout.win.x + cell.x * layout.win_margin.x,
          layout.main.y + layout.win.y + cell.y * layout.win_margin.y};
}

// The table holds a weight for each panel, and the roll is reduced by each weight that it passes.
// With weights of 30 and 20 at the start, a roll of 45 leaves 15 and stops on panel 1. The weights
// together must exceed the highest roll, or the loop would leave the table.
int ChoosePanel(gameSystem& game) {
  int roll = srnd_i(game, 100);
  int panel = 0;
  while (roll >= GDAT::rlt_item_tbl[panel]) roll -= GDAT::rlt_item_tbl[panel++];
  return panel;
}

// The prize is paid and saved before the wheel moves, so that quitting cannot change it.
void Spin(gameSystem& game) {
  auto& app = game.gameLibWork;
  OnSoundOK(game);
  if (app.sys_save[sys::kRouletteSpins] == 0) {
    SetMessage(game, u"本日のルーレットは終了しました。");
    app.diaSubStr = u"次回の更新時間は、午前０時です。(※更新にはアプリの再起動が必要です )";
    app.selGrp = kWheelMessage;
    return;
  }
  // The spin is spent even if the prize turns out to be refused.
  --app.sys_save[sys::kRouletteSpins];
  app.genCnt = 1;
  app.PushRouletteButtonFlg = false;
  app.RouletteGetItemNum = app.RouletteIndex = app.RouletteGetItemPos = ChoosePanel(game);
  const auto& prize = GDAT::rouletteItemTbl[app.RouletteGetItemNum];
  app.RouletteGetItemId = prize.item;
  app.item_chk_cnt = prize.amount;
  // The limit has to be tested before the payment, which would already raise the amount owned.
  // `item_chk_cnt` is set earlier still, because `RouletteGetItem` reads the amount from it.
  app.GetItemMaxChk = RouletteGetItemMaxChk(game, prize.item, prize.amount);
  RouletteGetItem(game, prize.item, app.GetItemMaxChk);
  PanelMissionCounterAdd(game, mission::kRouletteSpins, 1);
  RouletteSaveFirst(game);
  app.ActiveWinNo = -1;
  app.PlayRoulette = app.MoveRouletteFlg = true;
}

int StopAngle(const GameLib& app) { return GDAT::rlt_stop_arrow_tbl[app.RouletteGetItemPos].stop; }

// Used for a natural stop and for a skip alike, so it puts the arrow on the prize itself.
// `tubo_efe_set` hands over to `RouletteCtrl`, which then announces the prize.
void EndWheelMotion(GameLib& app) {
  app.RouletteArrowRotAdd = app.ActiveWinCnt = app.RouletteCount = 0;
  app.RouletteArrowRot = StopAngle(app);
  app.PlayRoulette = app.MoveRouletteFlg = app.RouletteBlinkFlg = app.RouletteSkipFlg = false;
  app.tubo_efe_set = true;
}

// Laps below 7 are a lead-in with the arrow still, counted each time the unseen position reaches
// the last panel. From 7 on, a lap ends at the prize's panel. The arrow stays there for several
// frames, so `RouletteCountUp` is taken back on the first of them and the lap counts once.
void CountLap(GameLib& app) {
  if (app.RouletteCount < kFirstTurningLap && app.RouletteNowNo == kPanels - 1) ++app.RouletteCount;
  if (app.RouletteCount < kFirstTurningLap) return;
  if (app.RouletteCount == kFirstTurningLap) {
    app.RouletteMoveStartFlg = true;
    app.RouletteArrowIdxKeep = -1;
  }
  if (app.RouletteNowNo == app.RouletteIndex && std::exchange(app.RouletteCountUp, false))
    ++app.RouletteCount;
}

// The speed is 20 degrees a frame up to lap 10 and loses 2 with each further lap: 18 in lap 11, 4
// in lap 18. In lap 19 it drops to 3 six panels before the prize and to 1 four panels before it,
// and stays there after the lap ends.
void SetWheelSpeed(GameLib& app) {
  if (app.RouletteCount < kFirstTurningLap || app.RouletteCount > kLastLap) return;
  if (app.RouletteCount < kLastLap) {
    app.RouletteArrowRotAdd = kTopSpeed - 2 * std::max(0, app.RouletteCount - kLastFastLap);
    return;
  }
  const int panels_to_go = (app.RouletteIndex - app.RouletteNowNo + kPanels) % kPanels;
  if (panels_to_go == 6) app.RouletteArrowRotAdd = 3;
  if (panels_to_go != 4) return;
  app.RouletteArrowRotAdd = 1;
  app.ActiveWinFlg = true;
}

void RestOnPrize(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.RouletteArrowRotAdd = 0;
  app.RouletteBlinkFlg = true;
  // Waits until the panel has lit up again for the fifth time. A refused prize gets no effect, so
  // its message follows directly.
  if (app.ActiveWinCnt < kBlinks || !app.ActiveWinFlg) return;
  EndWheelMotion(app);
  if (app.GetItemMaxChk) return;
  const Pos2Int corner = PanelCorner(app.RouletteGetItemPos);
  StartRewardEffect(game, fx::kRoulettePrize, corner.x + WheelLayout().win.w / 2,
                    corner.y + WheelLayout().win.h / 2 + 100, 1000);
}

void MoveWheel(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.RouletteSkipFlg) {
    OnSoundOK(game);
    StopRewardEffect(game);
    return EndWheelMotion(app);
  }
  CountLap(app);
  SetWheelSpeed(app);
  // The test for equality works because the arrow now moves one degree a frame and cannot step
  // over the stop. It comes before the move, so that the speed of 0 set by `RestOnPrize` already
  // holds the arrow there in this frame.
  if (app.RouletteCount > kLastLap && app.RouletteArrowRot == StopAngle(app)) RestOnPrize(game);
  app.RouletteArrowRot += app.RouletteArrowRotAdd;
}

// The light changes every 10 frames, and only its returns are counted. `SetWheelSpeed` has set it
// before the stop, so the fifth return comes with the tenth change, after 100 frames.
void StepBlink(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (++app.RouletteblinkTime < kBlinkFrames) return;
  app.RouletteblinkTime = 0;
  app.ActiveWinFlg = !app.ActiveWinFlg;
  if (app.ActiveWinFlg) ++app.ActiveWinCnt;
  snd_req_sub(game, sound::kTick);
}

// In the lead-in the position advances one panel a frame. Later it advances only when the arrow
// has passed the panel's upper bound. After the last lap it stands still, so `ActiveWinNo` stays
// on the prize for the blinking.
void FollowArrow(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.RouletteCount > kLastLap && app.RouletteBlinkFlg) return StepBlink(game);
  if (!app.PlayRoulette || app.RouletteCount > kLastLap) return;
  if (app.RouletteCount >= kFirstTurningLap) {
    if (app.RouletteArrowRot <= GDAT::rlt_stop_arrow_tbl[app.RouletteNowNo].upper) return;
    app.RouletteCountUp = true;
  }
  app.ActiveWinNo = app.RouletteNowNo = (app.RouletteNowNo + 1) % kPanels;
}

std::u16string_view CounterWord(int item_no) {
  return item_no == item::kCoins || item_no == item::kTickets ? u"枚" : u"個";
}

void AnnouncePrize(gameSystem& game) {
  auto& app = game.gameLibWork;
  const auto& prize = GDAT::rouletteItemTbl[app.RouletteGetItemNum];
  std::u16string text = GetItemName(prize.item);
  if (app.GetItemMaxChk) {
    text += u"は所持限界数を超えるため受け取れませんでした。";
  } else {
    if (prize.amount != 1)
      text.append(get_str_large_num(prize.amount, 1)).append(CounterWord(prize.item));
    text += u"　が当たりました！！";
  }
  SetMessage(game, text);
  app.diaIcon = get_item_icon(prize.item);
  app.selGrp = kWheelMessage;
  app.genCnt = 0;
  app.item_chk_cnt = 1;
  app.PushRouletteButtonFlg = true;
  // From -1 the first step of the next lead-in arrives at panel 0. Until then -1 must not index
  // the sector table, which `FollowArrow` ensures by returning while `PlayRoulette` is false.
  app.RouletteNowNo = app.ActiveWinNo = -1;
  app.tubo_efe_set = app.RouletteMoveStartFlg = app.PlayRoulette = false;
}

void PressBackOnWheel(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The wheel has already moved in this frame, so the skip takes effect in the next one. At rest,
  // the same key starts the slide out, at whose end `RouletteCtrl` closes the screen.
  if (app.MoveRouletteFlg) {
    app.RouletteSkipFlg = true;
    return;
  }
  OnSoundCancel(game);
  app.menuFadeTime = app.menuFadeTime2 = -kSubmenuFadeFrames;
}

// Ticks as the arrow enters the panel.
bool LightPanel(gameSystem& game, int panel) {
  auto& app = game.gameLibWork;
  if (!app.RouletteMoveStartFlg) return false;
  // At rest the light follows the blinking instead of the angle.
  if (app.RouletteArrowRotAdd == 0) return panel == app.ActiveWinNo && app.ActiveWinFlg;
  const auto& sector = GDAT::rlt_stop_arrow_tbl[panel];
  // Panel 0 lies across the zero angle. If the last panel ended at 337, an arrow at 350 would be
  // tested as -10 against panel 0. The bounds themselves belong to no panel.
  const bool wraps = panel == 0 && app.RouletteArrowRot > GDAT::rlt_stop_arrow_tbl.back().upper;
  const int angle = app.RouletteArrowRot - (wraps ? 360 : 0);
  if (angle <= sector.lower || angle >= sector.upper) return false;
  if (std::exchange(app.RouletteArrowIdxKeep, panel) != panel) snd_req_sub(game, sound::kTick);
  return true;
}

void DrawPrizePanel(gameSystem& game, int panel) {
  const LayoutRect& size = WheelLayout().win;
  const auto [x, y] = PanelCorner(panel);
  const int middle = x + size.w / 2;
  // This has to run for the jackpot too, since it also plays the tick.
  const bool lit = LightPanel(game, panel);
  if (panel == kJackpotPlace) {
    paint::PictureCentred(game, ptn::kJackpotPanel, middle, y);
    if (lit) paint::Window(game, x, y, size.w, size.h, window_style::kOutline);
    return;
  }
  const auto& prize = GDAT::rouletteItemTbl[panel];
  paint::Window(game, x, y, size.w, size.h,
                window_style::kDimPanel | (lit ? window_style::kHighlighted : 0));
  paint::Font(game, paint::kUsualFontSize, lit ? color::kYellow : color::kWhite);
  paint::BlackOutline(game);
  int title_y = y + 12;
  // Each panel has two lines of title: panel 3 uses entries 6 and 7.
  for (const std::u16string_view title : std::span(GDAT::roulette_odai_tbl).subspan(2 * panel, 2)) {
    drawString_sub(game, title, middle, title_y, text_style::kCentred | text_style::kOutline);
    title_y += 24;
  }
  constexpr int kDividerZoom = 106;
  paint::Stretched(game, ptn::kDivider,
                   middle - get_ptn_width(game, ptn::kDivider, kDividerZoom) / 2, y + 57,
                   kDividerZoom, 100);
  const std::u16string name = GetItemName(prize.item);
  paint::Picture(game, get_item_icon(prize.item), middle - get_str_width(game, name) / 2 - 14,
                 y + 70, 30);
  paint::TextCentred(game, name, middle + 10, y + 70);
  paint::TextCentred(game, ToText(prize.amount).append(prize.item == item::kCoins ? u"枚" : u"個"),
                     middle, y + 94);
}

void DrawWheelPart(gameSystem& game, int slot, int angle) {
  constexpr int kShadow = 5;
  const auto& layout = WheelLayout();
  const int texture = game.shared_data.all_img[slot];
  if (texture == -1) return;
  const int half_w = Iget_image_width(game, slot) / 2;
  const int half_h = Iget_image_height(game, slot) / 2;
  const int x = paint::kMiddleX + layout.ofs.x - half_w;
  const int y = layout.main.y + layout.main.h / 2 + layout.ofs.y - half_h;
  // The shadow is requested first and turns by the same angle, so it lies under the part, 5 to the
  // right and down.
  SprReqSub(game, texture, x + kShadow, y + kShadow, -1, -1, -1, -1, half_w, half_h, 100, 100,
            angle, 0, 0, 50, 0);
  SprReqSub(game, texture, x, y, -1, -1, -1, -1, half_w, half_h, 100, 100, angle, 0, 0, 100, 100);
}

void DrawArrow(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Wrapping keeps the angle comparable with the sectors and the stop, which `MoveWheel` tests for
  // equality. Before the turning the arrow is held at 0; while a message is open it stays on the
  // prize.
  if (app.RouletteMoveStartFlg) {
    app.RouletteArrowRot %= 360;
  } else if (app.dialogFlg == 0) {
    app.RouletteArrowRot = 0;
    app.ActiveWinFlg = false;
  }
  DrawWheelPart(game, kArrowSlot, app.RouletteArrowRot);
  DrawWheelPart(game, kHubSlot, 0);
}

void DrawSpinButton(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool live = app.dialogFlg == 0 && app.genCnt == 0 && app.menu_chart_mode == kNoChart &&
                    app.selGrp == kAtWheel;
  int rgb = IsKeyPad(game) ? ping_pong_num_get(game, kFullBrightness, 30, 1) : kFullBrightness;
  // The last spin is already deducted while the wheel plays, so `PlayRoulette` keeps the button
  // from greying until the prize is announced. A greyed button can still be pressed, and `Spin`
  // answers with the message.
  if (app.sys_save[sys::kRouletteSpins] == 0 && !app.PlayRoulette) rgb = kGreyedOut;
  DrawStartButton(game, ptn::kSpinButton,
                  paint::kMiddleX - get_ptn_width(game, ptn::kSpinButton) / 2,
                  kScreenHeight - get_ptn_height(game, ptn::kSpinButton, 150), live ? kSpinKey : 0,
                  0, rgb, 100);
}

}  // namespace

void RouletteDatInit(gameSystem& game) { game.gameLibWork.roulette_hensu = {}; }

void RouletteInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The last prize stays on record.
  const int prize = app.RouletteGetItemNum;
  const int prize_item = app.RouletteGetItemId;
  const bool prize_refused = app.GetItemMaxChk;
  // Only the `RouletteState` part is reset; the rest of the work area is left alone.
  static_cast<RouletteState&>(app) = {};
  app.RouletteGetItemNum = prize;
  app.RouletteGetItemId = prize_item;
  app.GetItemMaxChk = prize_refused;
  app.PushRouletteButtonFlg = true;
  app.sftKeyChg = soft_key_label::kBack;
  app.sftKeyChg2 = soft_key_label::kEmpty;
  app.selPos = app.selectWait = app.selSys = app.selAsk = app.selSubMnu = app.selGrp = app.genCnt =
      0;
  app.menuFadeTime = app.menuFadeTime2 = kSubmenuFadeFrames;
  game.shared_data.key_spr_not_draw = 1;
  app.kakin_img_read = true;
  image_ptn_set_name_png(game, "set", kHubSlot, {}, 0, kHubFile);
  image_ptn_set_name_png(game, "set", kArrowSlot, {}, 0, kArrowFile);
  draw_2d_req_init(game);
  app.gouseiDelEfeName.clear();
  menu_chart_init(game, chart::kRoulette);
}

void RouletteCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  bool slid_out = false;
  if (menu_fade_update(game, slid_out)) {
    if (slid_out) RouletteEnd(game);
    return;
  }
  if (menu_chart_ctrl(game, chart::kRoulette, false)) return;
  if (app.selGrp == kWheelMessage) {
    if (ConfirmMessage(game, kRouletteOkKey)) app.selGrp = kAtWheel;
    return;
  }
  if (app.dialogFlg != 0) return;

  if (app.MoveRouletteFlg) MoveWheel(game);
  // `MoveWheel` may have just set this, so a skipped spin can be announced in the same frame.
  // Otherwise the message waits for the effect, and no new spin can begin meanwhile.
  if (app.tubo_efe_set) {
    if (game.req_efe_idx == 0) AnnouncePrize(game);
  } else if (app.PushRouletteButtonFlg &&
             ((app.joyTrg & KeyBit(kSpinKey)) || (app.joyCnt & _KEY_DIR_SELECT))) {
    Spin(game);
  }
  if (OnCancel(game)) PressBackOnWheel(game);
  FollowArrow(game);
}

void RouletteDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = WheelLayout();
  MenuHeaderDraw(game, u"ルーレット", ptn::kStoreIcon);
  paint::Window(game, paint::kMiddleX - layout.main.w / 2, layout.main.y, layout.main.w,
                layout.main.h, window_style::kGeneral);
  for (int panel = 0; panel < kPanels; ++panel) DrawPrizePanel(game, panel);
  DrawArrow(game);
  if (const int spins = app.sys_save[sys::kRouletteSpins]; app.genCnt == 0) {
    paint::Font(game, paint::kUsualFontSize, color::kWhite);
    paint::TextCentred(game,
                       spins == 0 ? u"本日のルーレットは終了しました"
                                  : u"本日の残り回数　：　" + get_str_large_num(spins, 1) + u"回",
                       paint::kMiddleX, layout.main.y + layout.str_y);
  }
  if (!app.RouletteMoveStartFlg) DrawSpinButton(game);
  if (app.selGrp == kWheelMessage) menu_dialog_draw(game, kRouletteOkKey, color::kYellow);
  menu_chart_draw(game);
  draw_2d_req_draw_sub(game, game.cam_layer, 0);
}

void RouletteEnd(gameSystem& game) {
  // With an effect still running, this call only cuts it short and leaves the screen open.
  if (game.req_efe_idx != 0) return StopRewardEffect(game);
  if (game.gameLibWork.gamPha != Phase::kRoulette) return menu_kakin_ret(game);
  game.gameLibWork.gamPha = Phase::kField;
  game.shared_data.key_spr_not_draw = 0;
}

// A prize that would not fit is refused whole, not cut down: with 994 owned, 5 more make 999 and
// are taken, but with 995 they are refused. Coins and the premium currency have limits of their
// own and are tested first; for other negative numbers only the amount itself is compared.
bool RouletteGetItemMaxChk(gameSystem& game, int itemNo, int getNum) {
  if (itemNo == item::kCoins) return getNum + hen_coin_get(game) > kMaxCoins;
  if (itemNo == item::kPremium) return getNum + kakin_dat_get(game) > kMaxPremium;
  if (itemNo < 0) return getNum > kMostOfAnItem;
  return getNum + item_get(game, itemNo, false) > kMostOfAnItem;
}

void RouletteGetItem(gameSystem& game, int GetItem, bool MaxChack) {
  if (MaxChack) return;
  const int count = game.gameLibWork.item_chk_cnt;
  switch (GetItem) {
    case item::kCoins: return hen_coin_add(game, count);
    case item::kPremium: return kakin_dat_add(game, count, true);
    case item::kTickets:
      // The ticket count is raised first, because the item's count is then set to the new total.
      AddTicket(game, count);
      return item_set(game, item::kTickets, GetTicket(game), false);
    default: item_chk(game, GetItem, 1);
  }
}

void RouletteSaveFirst(gameSystem& game) {
  AutoSave(game);
  WritePremiumRecord(game);
  WriteSystemSave(game);
}

void Roulette_chk_ctrl(gameSystem& game) {
  if (game.gameLibWork.sys_save[sys::kShopHubIntroduced] == 0) return;
  setupSaveChar(game);
  RouletteSave(game);
  game.shared_data.key_spr_not_draw = 1;
}

void setupSaveChar(gameSystem& game) {
  changeSaveCharMsg(game);
  changeSaveCharHyo(game);
}

// The two selections are kept in `selOpt` and `selUse`, and the party size and the player's
// position recorded, before the save menu is opened.
void RouletteSave(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.selOpt = app.selSys;
  app.selUse = app.selGrp;
  app.mnuFlg = layer::kStacked | layer::kFieldCursor;
  app.player_max = static_cast<int8_t>(player_num_get(game));
  app.scr_hensu[var::kSavedPlayerX] = app.gchr_x[app.plyIdx];
  app.scr_hensu[var::kSavedPlayerY] = app.gchr_y[app.plyIdx];
  menu_save_init(game);
}

}  // namespace cathedrion
