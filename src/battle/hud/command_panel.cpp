/*
 * Draws the player's command panel for one frame and holds the rules behind it: what a formation
 * change costs, how much mana a member can have, whether the hand is playable and when a tap on
 * the enemies counts. BtlCommandDraw first gathers a CommandPanel, and the drawing helpers share
 * it, so they agree on who commands, how far the panel has slid and whether its keys work. Drawing
 * order is layering here: what comes later lies over what came before. The state is in
 * game.gameLibWork, and the buttons use the same rule queries that decide whether an action is
 * possible.
 */
#include "battle/hud/command_panel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/status_bits.h"
#include "battle/hud/damage_numbers.h"
#include "battle/hud/draw_pass.h"
#include "battle/hud/hand.h"
#include "battle/hud/menu_layer.h"
#include "battle/hud/target_markers.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "labyrinth/services/karma.h"
#include "pictures/battle_hud.h"
#include "platform/input/soft_keys.h"
#include "shell/curves.h"
#include "shell/game_system.h"
#include "ui/charts.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kPanelTop = 458, kPanelHeight = 178;
constexpr int kDimmedButton = 25;
// Also the stride of the text table: card n owns the rows from 4n to 4n + 3.
constexpr int kTextLines = 4;

// What the parts of the panel have in common in one frame.
struct CommandPanel {
  int battler;     // who commands
  bool is_member;  // and whether the player does so for it
  // False while something covers the panel or an action is decided; the buttons are then drawn
  // with key 0.
  bool has_keys;
  int drop;  // how far the panel has slid down
};

// The slide follows btl_start_mov_wait: at 20 or less the panel is in place, at 30 the curve is
// halfway through its time, and from 40 on the panel lies 200 pixels down.
CommandPanel PanelOfFrame(gameSystem& game) {
  using enum BattleStep;
  const auto& app = game.gameLibWork;
  const bool decided = app.other_flg & action_bit::kDecided;
  const int battler = decided ? app.counterDeathChrIdx : ActingBattler(game);
  const bool covered = IsBtlChartDraw(game) || app.dialogFlg != 0 ||
                       IsStepAmong(app.btl_pha, {kGraveyardSkillList, kDiscardChoice,
                                                 kDeckSkillList, kStatusList, kSheepCardDialog});
  const auto slid = static_cast<float>(std::clamp(2 * app.btl_start_mov_wait - 40, 0, 40));
  return {battler, battler >= 0 && battler < PartyCount(game), !covered && !decided,
          static_cast<int>(Curve2D::SineOut(slid, 40, {0, 0}, {200, 0}).x)};
}

// Returns how far the button is pressed in.
int DrawPanelButton(gameSystem& game, int pattern, int x, int y, int brightness, int key) {
  // A key of 0 draws the button without tying it to a soft key.
  return PushPtnDraw(game, pattern, x, y, get_ptn_width(game, pattern),
                     get_ptn_height(game, pattern), 100, brightness, key, 0);
}

// At half size, centred on `x`.
void DrawButtonCaption(gameSystem& game, int pattern, int x, int y, int brightness) {
  // Half size makes the picture half as wide, so a quarter of the full width lies on each side of
  // `x`: a pattern 80 wide starts 20 to the left.
  paint::Picture(game, pattern, x - get_ptn_width(game, pattern) / 4, y, 50, 100, brightness);
}

int DrawEndButton(gameSystem& game, const CommandPanel& panel) {
  const int brightness = panel.is_member ? 100 : kDimmedButton;
  // The button lights up when no card in the hand can be used. The press depth it returns is added
  // to both coordinates of the icon and caption, so they move with the button.
  const int press =
      DrawPanelButton(game, IsUnusableAllCard(game) ? ptn::kLitEndButton : ptn::kEndButton, 1034,
                      panel.drop + 496, brightness, panel.has_keys ? KEY_DIR_0 : 0);
  const int y = panel.drop + press;
  paint::Picture(game, ptn::kEndTurnIcon, press + 1044, y + 507, 100, 100, brightness);
  DrawButtonCaption(game, ptn::kEndTurnCaption, press + 1084, y + 546, brightness);
  return press;
}

int DrawChangeButton(gameSystem& game, const CommandPanel& panel) {
  const auto& app = game.gameLibWork;
  int brightness = kDimmedButton;
  // The membership test must come first, since IsBtlChangeUseOk uses the battler as an index into
  // the party's mana.
  if (panel.is_member && IsBtlChangeUseOk(game, panel.battler))
    brightness = app.isChangeActive ? PulsingBrightness(game) : 100;
  const int press =
      DrawPanelButton(game, app.isChangeActive ? ptn::kLitChangeButton : ptn::kChangeButton, 3,
                      panel.drop + 519, brightness, panel.has_keys ? KEY_DIR_6 : 0);
  const int y = panel.drop + press;
  paint::Picture(game, ptn::kChangeIcon, press + 23, y + 555, 100, 100, brightness);
  DrawButtonCaption(game, ptn::kChangeCaption, press + 63, y + 591, brightness);
  BtlNumDraw(game, GetBtlChangeCost(game), 1, press + 55, y + 534, number_color::kWhite,
             battle_digits::kCost);
  // The turns left of a binding are drawn over the dimmed button. Numbers grow leftwards from
  // their last digit, so two digits start 12 pixels further right than one.
  if (const int turns = app.btl_sokubaku_cnt; turns >= 1) {
    DrawButtonCaption(game, ptn::kBinding, press + 58, y + 544, 100);
    BtlNumDraw(game, turns, 1, press + (turns >= 10 ? 60 : 48), y + 569);
  }
  return press;
}

void DrawMana(gameSystem& game, const CommandPanel& panel, int press) {
  const auto& app = game.gameLibWork;
  // The mana table is indexed only for a party member; for anyone else the panel reads 0 of 0.
  const int mana = panel.is_member ? app.btl_ply_mana[panel.battler] : 0;
  const int most = panel.is_member ? GetBtlManaMax(game, panel.battler, false) : 0;
  // In a party of one there is no change button, and the mana sits 36 pixels lower.
  const int y = game.screen_ofy + panel.drop + press + (app.player_max == 1 ? 489 : 453);
  const int x = press + (most >= 10 ? 12 : 0);
  paint::Picture(game, ptn::kManaPanel, press + 3, y);
  paint::Picture(game, ptn::kManaSlash, x + 50, y + 28);
  BtlNumDraw(game, mana, 1, x + 29, y + 27);
  BtlNumDraw(game, most, 1, x + 69, y + 27);
}

void DrawButtonsAndMana(gameSystem& game, const CommandPanel& panel) {
  const auto& app = game.gameLibWork;
  int press = IsAllowedToEndButtonDraw(game) ? DrawEndButton(game, panel) : 0;
  // The mana moves with the change button, not with the end button. Without a change button, or
  // over the status list, it stays still.
  if (app.player_max < 2) {
    press = 0;
  } else if (app.btl_pha != BattleStep::kStatusList) {
    press = DrawChangeButton(game, panel);
  }
  DrawMana(game, panel, press);
}

void DrawActiveCardText(gameSystem& game, const CommandPanel& panel) {
  const auto& app = game.gameLibWork;
  // Set ahead of the early return, so the font size is in force even when the text window is left
  // out.
  paint::FontSize(game, paint::kUsualFontSize);
  if (app.btl_pha == BattleStep::kGraveyardSkillList) return;
  paint::Window(game, 689, panel.drop + kPanelTop, 348, kPanelHeight, window_style::kOrnamentedBar);
  const int card = ActiveCard(game);
  if (!panel.is_member || !IsCard(card)) return;
  __setColor(game, color::kWhite);
  const int lines = GetBtlCardSetumeiGyou(card);
  for (int line = 0; line < lines; ++line) {
    const std::u16string text =
        GetBtlCardSetumei(game, card, line, app.btl_ply_tefuda_card_lv_sub[app.tefudaIdx],
                          GetCharaID(game, panel.battler), 0, app.tefudaIdx);
    // Lines are 24 pixels apart, so four of them start at 494, 518, 542 and 566, inside a window
    // that spans 458 to 636.
    const int y = panel.drop + 494 + 24 * line;
    if (line < lines - 1) {
      paint::TextLeft(game, text, 708, y);
    } else {
      drawStringLabel(game, text, 708, y);
    }
  }
}

}  // namespace

// After a victory nothing is drawn, and isBtlCardSelectPha keeps the value it had.
void BtlCommandDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.btlWinFlg) return;
  const CommandPanel panel = PanelOfFrame(game);
  DrawButtonsAndMana(game, panel);
  // Dimming sits between the buttons and the hand: the buttons and mana drawn so far go dark,
  // while the cards and text drawn afterwards keep their brightness.
  if (IsStepAmong(app.btl_pha, {BattleStep::kDiscardChoice, BattleStep::kCardChoice}))
    DimTwice(game);
  paint::Window(game, 128, panel.drop + kPanelTop, 556, kPanelHeight, window_style::kOrnamentedBar);
  DrawRestingCards(game, panel.battler, panel.drop);
  DrawActiveCardText(game, panel);
  // Moving cards come after the text window so that they pass over it rather than under it.
  if (panel.is_member) DrawMovingCards(game, panel.battler, panel.drop);
  if (IsAllowedToEmyTapAreaSet(game)) {
    TargetAreaEffectCtrl(game);
    RegisterEnemyTapArea(game);
  }
  app.isBtlCardSelectPha = true;
}

// Half a sine wave over 91 frames: remainder 0 gives 100, 15 gives 85, 45 gives the lowest value
// of 69, and 90 is back at 100, so the cycle restarts without a jump.
int PulsingBrightness(const gameSystem& game) {
  return 100 -
         static_cast<int>(31 * std::sin(std::numbers::pi * (game.gameLibWork.sysTim % 91) / 90));
}

bool IsBtlChrActionTurn(gameSystem& game) { return !IsBtlEmyActionTurn(game); }

bool IsBtlEmyActionTurn(gameSystem& game) { return IsEnemy(game, ActingBattler(game)); }

bool IsBtlEnemy(gameSystem& game, int battler) { return IsEnemy(game, battler); }

bool IsBtlCommandDraw(gameSystem& game) {
  return IsBtlChrActionTurn(game) &&
         !(game.gameLibWork.btl_chr_flg[ActingBattler(game)] & chr_flg::kActionFixed);
}

bool IsBtlSkillUse(gameSystem& game) {
  const int command = game.gameLibWork.btl_com_dat;
  return command == command_kind::kCard || command == command_kind::kSecondCardForm;
}

int GetBtlChangeCost(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The mark lasts until its holder's next turn, but frees one change a turn: the change that was
  // free marks the turn, and the next one in it is paid for.
  const bool is_free =
      !app.turn_chage_cost_zero_flg && std::ranges::any_of(std::array{0, 1, 2}, [&](int battler) {
        // A mark on any of the three party battlers frees the change, not just one on the battler
        // whose turn it is.
        return app.btl_chr_flg2[battler] & chr_flg2::kFreeChange;
      });
  if (is_free || HihouKoukaChk(game, relic::kFreeChange) != 0) return 0;
  // The karma effect is a surcharge on the basic cost of 1, so an effect of 1 makes a change cost
  // 2. The free cases above skip it altogether.
  return 1 + karma_kouka_chk(game, karma::kDearerChange);
}

int GetBtlManaMax(gameSystem& game, int battler, bool is_turn_start) {
  if (!IsBtlPlayer(game, battler)) return 0;
  // A fixed maximum replaces the member's own one and also shuts out the bonus added below.
  if (const int fixed = HihouKoukaChk(game, relic::kFixedMana); fixed != 0) return fixed;
  return game.gameLibWork.btl_ply_mana_max[battler] +
         HihouKoukaChk(game, relic::kExileUsedCards, is_turn_start);
}

// The battler must be a valid index into the party's mana. A sole survivor is refused, and mana
// equal to the cost is enough.
bool IsBtlChangeUseOk(gameSystem& game, int battler) {
  const auto& app = game.gameLibWork;
  return BtlLivingCountGet(game, living::kPartySide) != 1 &&
         app.btl_ply_mana[battler] >= GetBtlChangeCost(game) && app.btl_sokubaku_cnt < 1;
}

// Empty slots are passed over, so an empty hand also counts as unusable and lights the end button.
bool IsUnusableAllCard(gameSystem& game) {
  const auto& app = game.gameLibWork;
  for (int slot = 0; slot < kHandSlots; ++slot) {
    const int card = app.btl_ply_tefuda_card[slot];
    if (IsCard(card) && IsBtlSkillUseOK(game, ActingBattler(game), card, UseCheck::kFull, slot,
                                        app.btl_cash_area_idx, false))
      return false;
  }
  return true;
}

int GetBtlCardSetumeiGyou(int card) {
  const auto& texts = ISTR::skill_setumei_tbl;
  const int first = kTextLines * card;
  int lines = 0;
  // Counting stops at the first empty row, so a gap hides whatever follows it. The test for a
  // negative card comes before the table is indexed, and such a card has 0 lines; card 3 reads
  // rows 12 to 15 at most.
  while (card >= 0 && lines < kTextLines && first + lines < std::ssize(texts) &&
         !texts[first + lines].empty())
    ++lines;
  return lines;
}

bool IsAllowedToEndButtonDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (IsStepAmong(app.btl_pha, {BattleStep::kStatusList, BattleStep::kSheepCardDialog}))
    return false;
  // While an enemy is being picked, the button stays only if aiming comes before the choice of a
  // card.
  if (app.btl_pha == BattleStep::kEnemyTarget && !AimsBeforeCard(game)) return false;
  return !app.isTargetSelectionMode;
}

bool IsAllowedToEmyTapAreaSet(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.menu_chart_mode != kNoChart) return false;
  // The setting decides which step takes the tap. At 0 the player aims first, so taps count during
  // the command step; otherwise they count in the target step, and there only with the key cursor
  // setting at 0. An open chart blocks both.
  const bool aims_first = app.sys_save[sys::kBattleSelection] == 0;
  if (app.btl_pha == BattleStep::kEnemyTarget)
    return !aims_first && app.sys_save[sys::kKeyCursor] == 0;
  return app.btl_pha == BattleStep::kCommand && aims_first;
}

void RegisterEnemyTapArea(gameSystem& game) { sys_key_req(game, KEY_DIR_7, 610, 145, 510, 270); }

}  // namespace cathedrion
