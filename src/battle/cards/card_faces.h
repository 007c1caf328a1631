#pragma once

#include "battle/cards/card_data.h"

namespace cathedrion {

struct gameSystem;
struct ButtonData;

// The zoom at which cards and relics are normally shown.
constexpr int kCardZoom = 50;
// The brightness of a card that cannot be used or picked.
constexpr int kDimmedCard = 25;

// The rows of `btlDrawNumTbl` that faces use.
namespace card_digits {
constexpr int kCost = 2;
constexpr int kPower = 3;
constexpr int kNarrowCost = 4;
constexpr int kReflectedPower = 5;
}  // namespace card_digits

// Draws a card's face and registers its key. `power_only` draws just the power on a plate, and
// `without_power` everything but the power and the icon.
void CardDraw(gameSystem& game, const CardData& data, const ButtonData& button, int alpha, int zoom,
              bool power_only, bool without_power);
// Draws the card of hand slot `tefudaIdxKeep` as it stands for a battler, dimmed if it is of no
// use now. Without `with_battle_data` it shows its plain power.
void BtlCardDraw(gameSystem& game, int x, int y, int battler, int card, int key,
                 bool with_battle_data, int alpha, int level, int brightness, bool power_only,
                 bool without_power);
// Draws a card, or an empty slot, as a button of a list.
void card_button_draw(gameSystem& game, int card, const ButtonData& button, int alpha);
void card_button_draw(gameSystem& game, const CardData& data, const ButtonData& button, int alpha);
// The same with the card at `alpha` percent, which the list buttons above leave opaque; an empty
// slot and the cursor frame stay opaque.
void DrawFadingCardButton(gameSystem& game, const CardData& data, const ButtonData& button,
                          int alpha);
// Draws the window with a card's number, name and description.
void card_description_draw(gameSystem& game, const CardData& data, int offset_x, int offset_y);
// Draws a number of at least `digits` digits leftward from its last, in a row of `btlDrawNumTbl`.
void draw_kazu_scale(gameSystem& game, int value, int digits, int x, int y, int style, int zoom,
                     int alpha, int brightness);
// Whether a card would hit an enemy that reflects. `on_target` asks for the chosen enemy alone.
bool IsAtkIconMirroChg(gameSystem& game, int battler, int card, bool on_target);
// The patterns of a card: its picture (-1 for none), its base by `card_group`, and its frame.
int GetCardImage(int card);
int GetCardBacePtn(int card, int group);
int GetCardWakuPtn(int card, int rank);

}  // namespace cathedrion
