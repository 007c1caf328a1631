#pragma once

#include <array>
#include <string>

namespace cathedrion {

struct gameSystem;
struct ButtonData;

// The name, the description lines and the icon also take an id with kRelicIdOffset added. Every
// text of kNoRelic is empty.

// A relic's name on one line, and on two.
std::u16string GetHihouName(int relic_id);
std::array<std::u16string, 2> GetHihouNameTable(int relic_id);
// One of its three description lines, with the members' names put in.
std::u16string GetBtlHihouSetumei(gameSystem& game, int relic_id, int line);
// Those lines, followed at once by a line of rarity and type.
std::array<std::u16string, 4> GetHihouDescription(gameSystem& game, int relic_id);
// Its flavour text.
std::array<std::u16string, 5> GetHihouFlavor(gameSystem& game, int relic_id);
// The two parts of the line of rarity and type.
std::u16string GetHihouRankText(int relic_id);
std::u16string GetHihouTypeText(int relic_id);

// Draws a relic's icon, which is tappable unless `key` is 0.
void BtlHihouDraw(gameSystem& game, int x, int y, int relic_id, int key, int alpha);
// Draws a relic, or an empty slot, as a button of a list.
void hihou_button_draw(gameSystem& game, int relic_id, const ButtonData& button);

}  // namespace cathedrion
