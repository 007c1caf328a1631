/*
 * Draws cards: their faces, empty slots, list buttons and the description window. BtlCardDraw
 * works out a card's level, cost, power and hits from the game's state and hands them to CardDraw
 * as a CardData; callers that already hold a CardData go there directly or through the list
 * buttons. CardDraw paints with a short-lived CardFace, whose parts share a position and an alpha
 * that some steps change, so their order matters. Digits go through draw_kazu_scale, and the
 * functions at the end choose patterns.
 */
#include "battle/cards/card_faces.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/targeting.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "data/battle_tables.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "pictures/card_frames.h"
#include "pictures/special_cards.h"
#include "pictures/windows.h"
#include "platform/input/game_pads.h"
#include "platform/input/soft_keys.h"
#include "shell/game_system.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/layout/layout_data.h"

namespace cathedrion {
namespace {

// Alphas are percentages here and are converted to 0 to 255 for text colours: 50 becomes 127.
constexpr int kOpaque = 100;
constexpr int kHalfAlpha = 50;
constexpr int kSecondLevelColor = 0xFF8C00;
constexpr int kDoubledDigits = 50;  // the `scale` of the digit rows whose advance counts twice

const CardMenuLayoutData& CardLayout() { return LayoutData::Get().cardMenuData; }

// Gives 1 for 0 and for negative values too, so callers that may hold a negative number raise it
// to 0 first.
int DigitCount(int value) { return value < 10 ? 1 : 1 + DigitCount(value / 10); }

// Draws one face, part by part.
class CardFace {
 public:
  // The initialisers look the card up in its table, so the id must have passed IsCard.
  CardFace(gameSystem& game, const CardData& data, const ButtonData& button, int alpha, int zoom)
      : game_(game),
        data_(data),
        button_(button),
        layout_(CardLayout().cardData),
        card_(data.cardID),
        base_(GetCardBacePtn(card_, CardGroup(card_))),
        zoom_(zoom),
        alpha_(alpha),
        x_(button.win_x),
        y_(button.win_y),
        centre_(x_ + HalfWidth(base_)) {}

  // The plate's offsets are plain pixels that do not follow the zoom.
  void DrawPlate() {
    Draw(ptn::kPowerPlate, x_, y_ + 59);
    Draw(IsSheepCard(card_) ? ptn::kSheepPlateRim : ptn::kPowerPlateRim + GetCardRank(card_), x_,
         y_ + 59);
    // DrawPower places itself relative to y_, so this shift moves the icon and digits onto the
    // plate. It must come after the plate and before the power.
    y_ -= 11;
  }

  // Painted from back to front: the frame covers the picture's edges, and the cost and name lie on
  // top of both.
  void DrawCard() {
    Draw(base_, x_, y_);
    const int picture = GetCardImage(card_);
    if (picture != -1) Draw(picture, centre_ - HalfWidth(picture), y_ + Scaled(layout_.img_y()));
    Draw(GetCardWakuPtn(card_, GetCardRank(card_)), x_, y_);
    if (!IsSheepCard(card_)) DrawCost();
    DrawName();
    // A button whose key is 0 or less is drawn but takes no input.
    if (button_.keyID > 0) RegisterKey();
  }

  void DrawPower() const {
    const int icon_y = y_ + Scaled(layout_.icon_y);
    const bool unplayable = RowOf(card_).effect_b == effect::kUnplayable;
    const int icon = (unplayable ? ptn::kUnplayableKindIcon : ptn::kKindIcon) + CardGroup(card_);
    // Other cards show no number, just the icon in the middle.
    if (!IsAttackCard(card_)) return Draw(icon, centre_ - HalfWidth(icon), icon_y);

    const int power = std::max(data_.power, 0);
    // The icon and digits are centred as one group. At zoom 50 a digit is 11 wide, so with a
    // scaled icon_ofs of 20 the power 125 gives a width of 53; its last digit starts at centre +
    // 15 and the icon at centre - 27.
    const int width = Scaled(layout_.icon_ofs) + DigitCount(power) * DigitWidth();
    const int last_digit =
        IsBtlSkillMultiAttackType(card_) ? DrawHits(width) : centre_ - DigitWidth() + width / 2;
    DrawNumber(power, last_digit);
    const int icon_x = last_digit + DigitWidth() - width;
    if (!data_.isAtkIconMirrorChg) return Draw(icon, icon_x, icon_y);
    // This pattern does not vary with the card's group, and its zoom is fixed at 49 whatever the
    // face's own zoom is.
    draw_ptn_sub2(game_, ptn::kReflectedAttackIcon, icon_x, icon_y, 49, 49, 0, alpha_, button_.rgb);
  }

 private:
  // Fractions are cut off, not rounded: at zoom 50 a length of 45 becomes 22.
  int Scaled(int length) const {
    return static_cast<int>(static_cast<float>(zoom_) / 100 * static_cast<float>(length));
  }
  // Dividing by 200 takes the percentage and the half in one step: a pattern 200 wide at zoom 50
  // gives 50.
  int HalfWidth(int pattern) const { return get_ptn_width(game_, pattern) * zoom_ / 200; }
  int DigitWidth() const { return Scaled(22); }
  int NumberY() const { return y_ + Scaled(layout_.num_y); }

  void Draw(int pattern, int x, int y) const {
    draw_ptn_sub2(game_, pattern, x, y, zoom_, zoom_, 0, alpha_, button_.rgb);
  }

  // x is the place of the last digit, since draw_kazu_scale works leftward from it.
  void DrawNumber(int value, int x) const {
    const int style = data_.isAtkIconMirrorChg ? card_digits::kReflectedPower : card_digits::kPower;
    draw_kazu_scale(game_, value, 1, x, NumberY(), style, zoom_, alpha_, button_.rgb);
  }

  // A second digit grows to the left, so a two-digit cost starts 8 pixels further right and uses
  // the narrower digits to stay on its spot.
  void DrawCost() const {
    const bool two_digits = data_.cost >= 10;
    draw_kazu_scale(game_, data_.cost, 1, x_ + Scaled(layout_.cost_x()) + (two_digits ? 8 : 0),
                    y_ + Scaled(layout_.cost_y()),
                    two_digits ? card_digits::kNarrowCost : card_digits::kCost, zoom_, alpha_,
                    button_.rgb);
  }

  // A levelled card's name shows the level by its colour, and dims by its alpha.
  void DrawName() {
    const bool dimmed = button_.rgb != kFullBrightness;
    const int plain = dimmed ? color::kDisabled : color::kWhite;
    int name_color = plain;
    // Levels other than 1 and 2 keep the plain colour, and so do sheep cards.
    if (!IsSheepCard(card_) && (data_.lv == 1 || data_.lv == 2)) {
      name_color = data_.lv == 1 ? color::kYellow : kSecondLevelColor;
      // The level's colour takes the place of the disabled one, so the lower alpha is what shows a
      // dimmed card here.
      if (dimmed) alpha_ = kHalfAlpha;
    }
    setFont(game_, 0, Scaled(36));
    __setColor(game_, name_color, alpha_ * 255 / 100);
    int y = y_ + Scaled(layout_.name_y) + game_.gameLibWork.fonty;
    for (const auto& part : GetCardNameTable(card_)) {
      _drawStringWidthCenter(game_, part, centre_, y);
      y += Scaled(layout_.name_margin_y);
    }
    // DrawPower runs later with the same alpha_, so the name's dimming has to end here or the icon
    // and digits would fade with it.
    if (!IsSheepCard(card_) && alpha_ == kHalfAlpha) alpha_ = kOpaque;
    __setColor(game_, plain, alpha_ * 255 / 100);
  }

  void RegisterKey() const {
    int top = y_;
    int bottom = y_ + get_ptn_height(game_, base_) * zoom_ / 100;
    // Clipping needs both bounds; a 0 in either turns it off.
    if (button_.clip_uy != 0 && button_.clip_dy != 0) {
      // The touch area shrinks to the part inside the clip band, at one end or the other. A face
      // from 100 to 300 under a clip_uy of 150 keeps its lower 150 pixels; with clip_dy at 250
      // instead, its upper 150.
      if (top < button_.clip_uy) {
        top = button_.clip_uy;
      } else {
        bottom = std::min(bottom, button_.clip_dy);
      }
    }
    sys_key_req(game_, button_.keyID, x_, top, get_ptn_width(game_, base_) * zoom_ / 100,
                bottom - top);
  }

  // Draws "x hits" at the right of a group with the power, and returns where the power ends.
  int DrawHits(int power_width) const {
    // kVariableHits is a marker and must not be printed as a number, so it takes the width of one
    // digit and its own pattern.
    const bool variable = data_.atkNum == kVariableHits;
    const int hits_width = (variable ? 1 : DigitCount(data_.atkNum)) * DigitWidth();
    // The whole group is centred, and the 2 stands for a pixel on each side of the sign. At zoom
    // 50, a power_width of 53, a scaled sign of 10 and 3 hits put right at centre + 38 and sign_x
    // at centre + 16. The result is centre + 4, from which DrawPower puts the icon at centre - 38.
    const int right =
        centre_ + (power_width + Scaled(get_ptn_width(game_, ptn::kHitsSign)) + hits_width + 2) / 2;
    if (variable) {
      Draw(ptn::kVariableHitsMark, right - DigitWidth(), NumberY());
    } else {
      DrawNumber(data_.atkNum, right - DigitWidth());
    }
    const int sign = data_.isAtkIconMirrorChg ? ptn::kReflectedHitsSign : ptn::kHitsSign;
    const int sign_x = right - hits_width - Scaled(get_ptn_width(game_, sign)) - 1;
    Draw(sign, sign_x, NumberY());
    return sign_x - DigitWidth() - 1;
  }

  // Members are initialised in the order declared here, and that order counts: base_ needs card_,
  // and centre_ needs game_, base_, zoom_ and x_. The references mean that a face must not outlive
  // the arguments of CardDraw.
  gameSystem& game_;
  const CardData& data_;
  const ButtonData& button_;
  const CardLayoutData& layout_;
  int card_;
  int base_;
  int zoom_;
  int alpha_;
  int x_;
  int y_;
  int centre_;
};

bool IsOfNoUse(gameSystem& game, int battler, int card, int slot, bool with_battle_data) {
  const auto& app = game.gameLibWork;
  if (!app.battle_flg) return false;
  // This test comes first, so it applies even while the flag or the phase below rules out the full
  // check.
  if (with_battle_data && !SelectCardChk(game, card, slot)) return true;
  return !app.isBtlHousyuuGetPha && !SkillPhaseChk(game) &&
         !IsBtlSkillUseOK(game, battler, card, UseCheck::kFull, slot, app.btl_cash_area_idx, true);
}

// The key covers the button size of the list layout, not the size of the pattern.
void DrawEmptyCardSlot(gameSystem& game, const ButtonData& button) {
  const auto& list = CardLayout().listData;
  draw_ptn_sub2(game, ptn::kEmptyCardSlot, button.win_x, button.win_y, kCardZoom, kCardZoom, 0,
                kOpaque, button.rgb);
  if (button.keyID > 0)
    sys_key_req(game, button.keyID, button.win_x, button.win_y, list.btn_w(), list.btn_h());
}

void DrawCardCursor(gameSystem& game, const ButtonData& button) {
  const auto& list = CardLayout().listData;
  if (button.active)
    window_draw(game, button.win_x, button.win_y, list.btn_w(), list.btn_h(),
                window_style::kOutline);
}

// The battler is used as an index unchecked, so kNoBattler has to be ruled out first.
bool Reflects(const GameLib& app, int battler) {
  return app.btl_chr_flg[battler] & chr_flg::kReflect;
}

}  // namespace

void CardDraw(gameSystem& game, const CardData& data, const ButtonData& button, int alpha, int zoom,
              bool power_only, bool without_power) {
  if (!IsCard(data.cardID)) return;
  CardFace face(game, data, button, alpha, zoom);
  if (power_only) {
    face.DrawPlate();
  } else {
    face.DrawCard();
  }
  // This must follow DrawPlate, which moves the position that the power is drawn at.
  if (!without_power) face.DrawPower();
}

void BtlCardDraw(gameSystem& game, int x, int y, int battler, int card, int key,
                 bool with_battle_data, int alpha, int level, int brightness, bool power_only,
                 bool without_power) {
  const auto& app = game.gameLibWork;
  if (!IsCard(card)) return;
  // In battle the hand slot comes from tefudaIdxKeep, not from an argument, so it must be set
  // before the call.
  const int slot = app.battle_flg ? app.tefudaIdxKeep : kNoSlot;
  CardData data{card, level, GetBtlCardCost(game, battler, card, slot, level)};
  // In battle the slot's own level replaces the argument, and while isBtlHousyuuGetPha is set the
  // starting level of a new copy replaces either. The power and hits below read the result.
  if (slot != kNoSlot) data.lv = app.btl_ply_tefuda_card_lv_sub[slot];
  if (app.isBtlHousyuuGetPha) data.lv = GetInitCardLv(game, card);
  // A plate shows the power against the chosen enemy, so it asks about that one alone, while a
  // full face may ask about the whole side.
  data.isAtkIconMirrorChg = IsAtkIconMirroChg(game, battler, card, power_only);
  if (IsAttackCard(card)) {
    data.power = with_battle_data ? GetBtlCardPower(game, GetCharaID(game, battler), card, data.lv,
                                                    slot, GetCardTargetIdx(game))
                                  : BtlSkillIryokuGet(game, card, 0, 0);
    data.atkNum = HandHits(game, card, battler, data.lv, slot);
    // Outside battle a count of 0 means that the row gives no fixed number, so the face shows "X".
    // In battle 0 stays 0.
    if (data.atkNum == 0 && !app.battle_flg) data.atkNum = kVariableHits;
  }
  // This overrides the caller's brightness, and DrawName takes any brightness below full as its
  // sign to dim the text.
  if (IsOfNoUse(game, battler, card, slot, with_battle_data)) brightness = kDimmedCard;
  CardDraw(game, data, ButtonData(x, y, false, key, brightness), alpha, kCardZoom, power_only,
           without_power);
}

// Here the figures are worked out for the member of the tab selTab, with level 0 as the starting
// point; the overload below draws a CardData that is already filled in.
void card_button_draw(gameSystem& game, int card, const ButtonData& button, int alpha) {
  if (card == kNoCard) {
    DrawEmptyCardSlot(game, button);
  } else {
    BtlCardDraw(game, button.win_x, button.win_y, GetCharaID(game, game.gameLibWork.selTab), card,
                button.keyID, false, alpha, 0, kFullBrightness, false, false);
  }
  DrawCardCursor(game, button);
}

void card_button_draw(gameSystem& game, const CardData& data, const ButtonData& button,
                      int /*alpha*/) {
  DrawFadingCardButton(game, data, button, kOpaque);
}

void DrawFadingCardButton(gameSystem& game, const CardData& data, const ButtonData& button,
                          int alpha) {
  // An invalid id other than kNoCard gets no slot picture: CardDraw returns at once, and the
  // cursor alone may appear.
  if (data.cardID == kNoCard) {
    DrawEmptyCardSlot(game, button);
  } else {
    CardDraw(game, data, button, alpha, kCardZoom, false, false);
  }
  DrawCardCursor(game, button);
}

void card_description_draw(gameSystem& game, const CardData& data, int offset_x, int offset_y) {
  const auto& layout = CardLayout().descriptionData;
  const int x = offset_x + layout.main_x();
  const int y = offset_y + layout.main_y();
  window_draw(game, x, y, layout.main_w(), layout.main_h(), window_style::kGeneral);

  const int name_y = y + layout.name_y() + game.gameLibWork.fonty;
  setFont(game, 0, 20);
  __setColor(game, color::kWhite);
  // An upgraded card shows the number of the card it came from, and numbers start at 1 for id 0.
  _drawStringWidth(game, StringUtils::Format(u"No.{0}", GetSkillNoBeforeChange(data.cardID) + 1),
                   x + layout.name_x(), name_y);
  _drawStringWidth(game, GetCardName(data.cardID, data.lv), x + layout.name_x2, name_y);
  // The divider is stretched in width alone and centred: a line of 300 in a window of 400 starts
  // 50 pixels in.
  draw_ptn_sub2(game, ptn::kDivider, x + layout.main_w() / 2 - layout.line_w() / 2,
                y + layout.line_y(), DividerZoom(layout.line_w()), 100, 0, kOpaque,
                kFullBrightness);
  setFont(game, 0, 18);
  drawStringListLabel(game, GetCardDescription(game, data), x + layout.str_x(), y + layout.str_y(),
                      layout.str_margin_y);
}

void draw_kazu_scale(gameSystem& game, int value, int digits, int x, int y, int style, int zoom,
                     int alpha, int brightness) {
  const auto& row = GDAT::btlDrawNumTbl[style];
  // An advance of 10 at zoom 50 gives a step of 5, or 10 in a row with doubled digits.
  const int step = row.advance * (row.scale == kDoubledDigits ? 2 : 1) * zoom / 100;
  // A cost lowered past nothing is paid as nothing; below 0 the last digit would leave the row.
  value = std::max(value, 0);
  // The body runs at least once, so 0 is drawn as a digit. 120 with digits at 1 draws 0, 2 and 1;
  // 7 with digits at 2 draws 7 and then a leading 0.
  do {
    draw_ptn_sub2(game, row.zero + value % 10, x, y, zoom, zoom, 0, alpha, brightness);
    value /= 10;
    x -= step;
  } while (--digits > 0 || value > 0);
}

bool IsAtkIconMirroChg(gameSystem& game, int battler, int card, bool on_target) {
  const auto& app = game.gameLibWork;
  const int target = GetCardTargetIdx(game);
  // Without a chosen target nothing is marked, not even a card that hits the whole side.
  if (target == kNoBattler) return false;
  if (skillTargetGet(game, card, battler) != card_target::kSide) {
    // With selection setting 0 and no key pad, the mark shows before the player starts to aim;
    // otherwise it waits for target selection mode.
    const bool aims_ahead = app.sys_save[sys::kBattleSelection] == 0 && !IsKeyPad(game);
    return Reflects(app, target) && (aims_ahead || app.isTargetSelectionMode);
  }
  if (on_target) return Reflects(app, target);
  // Enemies hold the indexes from btl_ply_max up. One living enemy that reflects is enough, and
  // the fallen are passed over.
  for (int enemy = app.btl_ply_max; enemy < app.btl_chr_max; ++enemy) {
    if (app.btl_chr_hp_write[enemy] > 0 && Reflects(app, enemy)) return true;
  }
  return false;
}

int GetCardImage(int card) {
  if (IsSheepCard(card)) return ptn::kSheepCards + card - card_id::kFirstSheep;
  if (card >= card_id::kFirstDragon && card < card_id::kFirstSheep)
    return ptn::kDragonCards + card - card_id::kFirstDragon;
  if (card >= card_id::kFirstSpecial && card < card_id::kFirstDragon)
    return ptn::kObstacleCards + card - card_id::kFirstSpecial;
  // An upgraded card borrows the picture of its base card, and an id without a pair comes back
  // unchanged. What still lies outside the theme cards has no picture.
  const int base = GetSkillNoBeforeChange(card);
  if (base < 0 || base >= card_id::kFirstSpecial) return -1;
  // The quotient picks the theme and the remainder the place in it: were kPerTheme 20, card 45
  // would be at offset 5 of theme 2.
  return GDAT::cardThemeImageStart[base / card_id::kPerTheme] + base % card_id::kPerTheme;
}

// Bases lie in the order of the groups, so the group is added as an offset; sheep cards share one
// base and ignore it.
int GetCardBacePtn(int card, int group) {
  return IsSheepCard(card) ? ptn::kSheepCardBase : ptn::kCardBase + group;
}

int GetCardWakuPtn(int card, int rank) {
  return IsSheepCard(card) ? ptn::kSheepCardFrame : ptn::kCardFrame + rank;
}

}  // namespace cathedrion
