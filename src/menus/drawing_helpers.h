#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace cathedrion {

struct gameSystem;

// A rating of `value` stars, or of `value` half stars out of `s_max`.
void MenuStarDraw(gameSystem& game, int x, int y, int value, int s_max, bool isHalfStar);
// A bar of two caps and a stretched middle picture.
void DrawBarV(gameSystem& game, int x, int y, int height, int up, int center, int down);
void DrawBarH(gameSystem& game, int x, int y, int width, int left, int center, int right);
// A description box with one line.
void MenuHanyouSetumeiDraw(gameSystem& game, std::u16string_view str);
// A question with two buttons, on keys `key` and `key` + 1.
void MenuYesNoDraw(gameSystem& game, std::u16string_view str, int cursor, int alpha, int key);
// The name of a weapon.
void MenuWepNameDraw(gameSystem& game, int wepListID, std::span<const int16_t> wepData, int wepID,
                     int x, int y, int mojiType);
// The name of a piece of armour; answers its left edge.
int MenuAmrNameDraw(gameSystem& game, int amrListID, std::span<const int16_t> amrData, int amrID,
                    int x, int y, int mojiType);
// The item that the item screens work on, or -1.
int SelectItemIdxGet(gameSystem& game);
// Whether the pad button that skips the battle results went down.
bool BattleResultOnCancel(gameSystem& game);

// Weapons and armour have no parameters of their own: these answer 0.
int WeaponParamGet(int chr, int wepListID, std::span<const int16_t> wepData);
int WeaponParamGet(std::span<const int16_t> wepData);
int ArmorParamGet(int chr, int amrListNo, std::span<const int16_t> amrData);
int ArmorParamGet(std::span<const int16_t> amrData);
int MenuArmorParamIdxGet(int listIdx);

// Tabs have no line and armour has no description box: these draw nothing.
void MenuTabLineDraw(int lineX, int lineY, int lineW, int lineH, bool isActive);
void MenuTabLineDrawF(float lineX, float lineY, int lineW, int lineH, bool isActive);
void MenuArmorSetumeiDraw(int amrListID, std::span<const int16_t> amrData);
void MenuArmorSetumeiDraw(int x, int y, int amrListID, std::span<const int16_t> amrData);

}  // namespace cathedrion
