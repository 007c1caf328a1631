/*
 * Runs the altar, where boons are taken against the party's SP. `DungeonSaidanInit` fills the
 * buttons and counters, then `DungeonSaidanCtrl` steps `selGrp` from choosing, by way of a card
 * list for the removal boon, to an effect, after which the boon is granted and the choice returns.
 * Two shared counters pace it: `req_efe_idx` for effects still awaited and `saidan_efe_card_idx`
 * for changed cards still to be shown. The drawing half changes none of this and greys out a
 * button by the same test that refuses it.
 */
#include "labyrinth/services/altar.h"

#include <algorithm>
#include <string_view>

#include "battle/cards/pile_viewers.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/windows.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "labyrinth/floor/square_dissolve.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/service_state.h"
#include "menus/collections/cards.h"
#include "pictures/labyrinth_services.h"
#include "platform/input/game_pads.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/geometry.h"
#include "shell/screen_parts.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/layout/layout_types.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"
#include "ui/tabs.h"

namespace cathedrion {
namespace {

// Both the drawn message and the check that closes it use this key, so the two have to agree.
constexpr int kAltarMessageKey = KEY_DIR_21;

const DungeonSaidanMenuLayoutData& AltarLayout() { return LayoutData::Get().dungeonSaidanMenuData; }

bool IsOutOfReach(gameSystem& game, const SaidanButtonData& button) {
  // A cost equal to the SP is within reach: with 30 SP a boon of 30 passes and one of 31 does not.
  return button.onUsed || GetSaidanSP(game, button.id) > game.gameLibWork.scr_hensu[var::kPartySp];
}

// Empty when the boon can be taken.
std::u16string_view BoonRefusal(gameSystem& game, const SaidanButtonData& button) {
  if (button.onUsed) return u"この恩恵は既に選択済みです。";
  if (IsOutOfReach(game, button)) return u"ＳＰが足りません。";
  // Compares with the number of cards that could still be upgraded, counted when the altar was
  // opened.
  if (CardsUpgradedBy(button.id) > game.saidan_kyoka_cnt)
    return u"強化できるカードがないため、選択できません。";
  if (!GetSaidanDeleteButtonFlag(game, button))
    return u"デッキの枚数が５枚を下回るため、選択できません。";
  return {};
}

void StartPrayer(gameSystem& game) {
  // Counts the light only if the request reports success; otherwise `StepAltar` would wait for an
  // effect that never ends.
  if (draw_3d_req(game, fx::kAltarLight, -1, 0, 0, 1000, 0, false)) ++game.req_efe_idx;
  game.gameLibWork.selGrp = altar_step::kEffect;
}

void AskForBoon(gameSystem& game) {
  auto& app = game.gameLibWork;
  const SaidanButtonData& button = game.saidan_button_tbl[app.selPos];
  PlayDecideSound(game);
  if (const auto refusal = BoonRefusal(game, button); !refusal.empty())
    return ShowAltarMessage(game, refusal);
  // Only the removal boon needs a card picked first. The others go straight to the effect.
  if (button.id != boon::kRemoveCard) return StartPrayer(game);
  DungeonSaidanDeckInit(game);
  app.selGrp = altar_step::kCardList;
  app.sftKeyChg = soft_key_label::kBack;
  app.not_flip_cnt = 2;
}

void ChooseBoon(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Takes no input until the last effect has ended and every changed card has been shown.
  if (game.req_efe_idx > 0 || game.saidan_efe_card_idx >= 0) return;
  const auto& buttons = game.saidan_button_tbl;
  // The altar closes by itself once something has been taken and nothing else can be. With one
  // boon taken and 10 SP left, it closes if the others cost 11 or more. A party that could afford
  // nothing from the start has taken nothing, so it leaves by itself with back.
  game.saidan_end_flag =
      std::ranges::any_of(buttons, &SaidanButtonData::onUsed) &&
      std::ranges::all_of(buttons, [&](const auto& button) { return IsOutOfReach(game, button); });

  const int tapped = ReleasedButton(game, KEY_DIR_0, kAltarButtons);
  // The cursor moves to the tapped button first, because `AskForBoon` reads the choice from
  // `selPos`.
  if (tapped >= 0) app.selPos = tapped;
  if (OnCancel(game)) {
    PlayDecideSound(game);
    if (InBeginnerLabyrinth(game)) return ShowAltarMessage(game, u"恩恵を選択して下さい。");
    DungeonSaidanEnd(game);
  } else if (OnSelect(game, tapped)) {
    AskForBoon(game);
  } else {
    const int before = app.selPos;
    tab_ctrl(game, kAltarButtons, app.selPos);
    if (app.selPos != before) PlayCursorSound(game);
  }
}

void ReturnToBoons(GameLib& app) {
  app.selGrp = altar_step::kChoosing;
  app.sftKeyChg = soft_key_label::kNext;
}

// Cancelling only starts the fade, and the group stays `kCardList` meanwhile. The boons return
// some calls later, when the list reports `RESULT_FADE_END`.
void PickCardForAltar(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (DungeonSaidanDeckCtrl(game)) {
    case ListData::RESULT_FADE_END: return ReturnToBoons(app);
    case ListData::RESULT_ON_SELECT:
      app.sftKeyChg = soft_key_label::kNext;
      StartPrayer(game);
      return PlayDecideSound(game);
    case ListData::RESULT_ON_CANCEL:
      app.deckWindowFadeOutTime = kListFadeOutFrames;
      return PlayDecideSound(game);
  }
}

void StepAltar(gameSystem& game) {
  auto& app = game.gameLibWork;
  switch (app.selGrp) {
    case altar_step::kChoosing: return ChooseBoon(game);
    case altar_step::kCardList: return PickCardForAltar(game);
    case altar_step::kEffect:
      // The boon takes effect only when the light has ended, which is why `BackOutOfAltar` refuses
      // to go back during this group.
      if (game.req_efe_idx > 0) return;
      OnSaidan(game);
      app.selGrp = altar_step::kChoosing;
      return draw_2d_req_init(game);  // so that the boon's own effects are not waited for
    case altar_step::kMessage:
      if (!get_ok_key(game, KeyBit(kAltarMessageKey))) return;
      PlayDecideSound(game);
      return ReturnToBoons(app);
    case altar_step::kLeaving: app.isSaidanMode = false; return DungeonObjDelete(game);
  }
}

// Shows one card at a time, from the end of the table to its start, each waiting for the effect of
// the one before. With two changed cards the index starts at 1, shows entries 1 and 0, and ends at
// -1, which means none are left.
void ShowNextChangedCard(gameSystem& game) {
  if (game.req_efe_idx > 0 || game.saidan_efe_card_idx < 0) return;
  const LayoutPoint corner = AltarLayout().topData.card_pos;
  CardDrawReq(game, game.saidan_efe_card_tbl[game.saidan_efe_card_idx--],
              paint::kMiddleX + corner.x, kScreenHeight / 2 + corner.y, 0, 0, 0, 0,
              flight::kSwingBack, false, false);
  PlayAwaitedEffect(game, game.saidan_efeID, paint::kMiddleX, kScreenHeight / 2, 1000);
}

}  // namespace

void DungeonSaidanInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonPha = LabyrinthStep::kAltar;
  app.isSaidanHihouEfeSet = false;
  app.selPos = 0;
  ReturnToBoons(app);
  set_dungeon_saidan_list(game);
  game.saidan_kakin_point_add_num = 0;
  // Must be -1 and not 0, since 0 would mean that one card is waiting and would hold up
  // `ChooseBoon`.
  game.saidan_efe_card_idx = -1;
  game.req_efe_idx = 0;
  game.saidan_end_flag = false;
  game.saidan_end_wait_time = 30;
  game.saidan_kyoka_cnt = CreateKajiyaList(game).length;
}

void set_dungeon_saidan_list(gameSystem& game) {
  // The offers lie side by side in the run's variables from `kAltarOffers` on. Each button starts
  // as not taken.
  for (int slot = 0; slot < kAltarButtons; ++slot)
    game.saidan_button_tbl[slot] = {game.gameLibWork.scr_hensu[var::kAltarOffers + slot], false};
}

void DungeonSaidanCtrl(gameSystem& game) {
  if (game.saidan_end_flag) {
    // Starting from 30, this returns 29 times and closes on the 30th. Neither input nor cards are
    // handled meanwhile.
    if (--game.saidan_end_wait_time > 0) return;
    game.saidan_end_flag = false;
    return DungeonSaidanEnd(game);
  }
  StepAltar(game);
  ShowNextChangedCard(game);
}

void DungeonSaidanEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  // With the card list open this only closes the list, so leaving the altar from there takes a
  // second call.
  if (app.selGrp == altar_step::kCardList) return ReturnToBoons(app);
  app.sftKeyChg = soft_key_label::kEmpty;
  app.housyuuDeathTime = kFigureDissolveFrames;
  // `StepAltar` then calls `DungeonObjDelete` on each pass while the figure dissolves.
  app.selGrp = altar_step::kLeaving;
  FadeToMapMusic(game);
}

void ShowAltarMessage(gameSystem& game, std::u16string_view text) {
  SetDialogText(game, text);
  game.gameLibWork.selGrp = altar_step::kMessage;
  game.gameLibWork.sftKeyChg = soft_key_label::kBack;
}

bool GetSaidanDeleteButtonFlag(gameSystem& game, const SaidanButtonData& button) {
  // The deck must be larger than the limit before the removal, so that it is no smaller than the
  // limit afterwards.
  return button.id != boon::kRemoveCard || RunDeckSize(game) > kSmallestDeck;
}

// Leaves `dungeonPha` alone, unlike `DungeonDeckInit`, so the list runs inside the altar's own
// step.
void DungeonSaidanDeckInit(gameSystem& game) {
  DungeonDeckListSet(game);
  game.tabData.length = 0;
  game.card_list_mode = CardMenuData::LIST_MODE_D_DECK;
  StartListFadeIn(game);
}

int DungeonSaidanDeckCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ListFade fade = StepListFade(game);
  if (fade == ListFade::kOpened && !app.isDEventMode) app.sftKeyChg = soft_key_label::kBack;
  if (fade == ListFade::kClosed) return ListData::RESULT_FADE_END;
  // Input reaches the list only when it is fully open and at rest, so nothing can be picked during
  // a fade.
  if (fade != ListFade::kAtRest) return ListData::RESULT_NONE;
  // The list has no tabs, but the control needs a variable to write to.
  int tab = 0;
  return item_list_ctrl(game, game.listData, game.scrollData, tab, 0, CardMenuData::GetKeyData());
}

void DungeonSaidanDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& layout = AltarLayout().topData;
  const auto [x, y, width, height] = layout.main;
  window_draw(game, x, y, width, height, window_style::kBalloon | window_style::kWithTail,
              back_fill::kOnce, kFullBrightness, 100, layout.fukidasiX);
  paint::Font(game, 24, color::kWhite);
  paint::TextCentred(game, u"受ける恩恵を選んでください。", x + width / 2, y + layout.str_y);
  DrawCentredDivider(game, x + width / 2, y + layout.line_y(), layout.line_w());
  // With a message, the list or the settings open, the buttons are still drawn but get key 0, so
  // they do not answer from beneath.
  const bool takes_keys = app.selGrp == altar_step::kChoosing && !game.config.openFlag;
  for (int slot = 0; slot < kAltarButtons; ++slot) {
    const SaidanButtonData& button = game.saidan_button_tbl[slot];
    saidan_button_draw(
        game, button,
        ButtonData(x + layout.btn_x() + layout.btn_margin_x * slot, y + layout.btn_y(),
                   IsKeyPad(game) && slot == app.selPos, takes_keys ? KEY_DIR_0 + slot : 0,
                   GetSaidanButtonRGB(game, button)));
  }
  paint::FontSize(game, paint::kUsualFontSize);
  draw_2d_req_draw_sub(game, game.cam_layer, 0);
  // Message and list are drawn last, to lie over the buttons.
  if (app.selGrp == altar_step::kMessage) menu_dialog_draw(game, kAltarMessageKey, color::kWhite);
  if (app.selGrp == altar_step::kCardList) DungeonDeckDraw(game, false);
}

int GetSaidanButtonRGB(gameSystem& game, const SaidanButtonData& button) {
  return BoonRefusal(game, button).empty() ? kFullBrightness : kGreyedOut;
}

void saidan_button_draw(gameSystem& game, const SaidanButtonData& button,
                        const ButtonData& btnData) {
  const auto& layout = AltarLayout().buttonData;
  // The pressed button reports how far it has sunk, and everything on it is shifted by the same
  // amount to move along with it.
  const int sunk = button_draw(game, layout.win_w(), layout.win_h(), window_style::kDimPanel,
                               btnData, color::kWhite);
  const int x = btnData.win_x + sunk;
  const int y = btnData.win_y + sunk;
  sp_win_draw(game, GetSaidanSP(game, button.id), x + layout.sp_win_x(), y + layout.sp_win_y(),
              btnData.rgb);
  const auto [first, second] = GetSaidanName(game, button.id);
  paint::FontSize(game, 20);
  paint::TextCentred(game, first, x + layout.win_w() / 2, y + layout.name_y);
  paint::TextCentred(game, second, x + layout.win_w() / 2,
                     y + layout.name_y + layout.name_margin_y);
  // Drawn at full brightness, since the taken button itself is greyed out.
  if (button.onUsed)
    draw_ptn_center(game, ptn::kBoonTaken, x + layout.win_w() / 2, y + layout.win_h() / 2,
                    kFullBrightness);
}

void sp_win_draw(gameSystem& game, int num, int x, int y, int rgb) {
  const auto& layout = AltarLayout().buttonData;
  paint::Picture(game, ptn::kCostBadge, x, y, layout.win_scale, 100, rgb);
  paint::Picture(game, ptn::kSpLabel, x + layout.sp_x(), y + layout.sp_y(), layout.sp_scale, 100,
                 rgb);
  DrawDigits(game, num, x + layout.num_x(), y + layout.num_y(), digit_set::kLarge,
             rgb == kGreyedOut ? digit_color::kDark : digit_color::kWhite, 100);
}

}  // namespace cathedrion
