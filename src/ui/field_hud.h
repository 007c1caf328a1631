#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// What the action button shows.
namespace action_button {
inline constexpr int kNone = 0;
inline constexpr int kPlain = 1;
inline constexpr int kBoardAirship = 2;
inline constexpr int kDismount = 3;
inline constexpr int kRiding = 4;
inline constexpr int kLandAirship = 5;
inline constexpr int kBoardShip = 6;
inline constexpr int kLeaveShip = 7;
inline constexpr int kPicture = 8;
}  // namespace action_button

// Where a soft button stands on the bottom edge.
namespace soft_button {
inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;
inline constexpr int kSecondFromRight = 2;
inline constexpr int kThirdFromRight = 3;
}  // namespace soft_button

// The buttons of `menu_ckpt_item_draw`.
namespace hud_item {
inline constexpr int kBack = 0;
inline constexpr int kFieldMenu = 1;
inline constexpr int kTitle = 3;
inline constexpr int kHistory = 5;
inline constexpr int kNext = 6;
}  // namespace hud_item

// Draws everything that lies over the field: menus, messages, fills, transitions and controls.
void cock_disp(gameSystem& game);
// Draws the field's controls and the soft-key bar.
void cock_waku_draw(gameSystem& game, int mode = 0);
// The `action_button::` that fits what the player rides or stands beside.
int select_btn_typ_get(gameSystem& game);
// Draws the action button.
void select_btn_draw(gameSystem& game, int btnTyp, int wx, int wy, int alpha);
// Draws the dash button.
void DashBtnDraw(gameSystem& game);
// Draws the buttons that the two soft-key labels ask for.
void SoftKeyDraw(gameSystem& game);
// Draws one `hud_item::` button.
void menu_ckpt_item_draw(gameSystem& game, int menu_item, int x, int y, int menu_item_type,
                         int menu_item_sel, int key_req, int def_scale);
// A square button with an icon and a caption at a `soft_button::` place.
void MenuSoftButtonDraw(gameSystem& game, int iconIdx, int mjIdx, int buttonMode, int key,
                        int rgb = 100, int alpha = 100, bool isActive = false);
// As the key of `DungeonButtonIconDraw`: no key; in the labyrinth's shop and blacksmith, no button.
inline constexpr int kNoButtonKey = -1;
// An icon button with a caption below it.
void DungeonButtonIconDraw(gameSystem& game, int x, int y, int key, int btn_icon, int mjPtn,
                           int iconScale);
// Whether the soft-key bar may be shown.
bool IsSoftKeyDraw(gameSystem& game);
// 1 when both soft-key labels are about to change.
int soft_all_chg_chk(gameSystem& game);

// Steps the fade of the field controls; answers the opacity of the action button and the pad.
int TopMenuIconAlphaGet(gameSystem& game);
// The opacity of the dash and menu buttons, which vanish while the player walks.
int get_top_field_menu_icon_alpha2(gameSystem& game);
// Their opacity without the vanishing.
int get_top_field_menu_icon_alpha(gameSystem& game);
// Starts the controls faded when the player is already walking, else fully shown.
void cock_half_wait_init(gameSystem& game);
// Counts the frames in which the player stood with no key held, up to when the controls fade.
void CountHudIdleFrames(gameSystem& game);

// How far controls keep from the edge of a notched display.
int iPhoneXOfsXGet(gameSystem& game);
// How far the on-screen pad and its area keep from the rounded corners of a wide display.
int PadCornerInset(const gameSystem& game);
// Gives the controller button kept in system-save element `idx` the action `type`.
void icase_joy_act_req(gameSystem& game, int idx, int type);
// Left-aligned text in the current colour and size.
void _drawString(gameSystem& game, std::u16string_view str, int x, int y);
// Clears what must not carry over into a new field game.
void gctrl_game_init(gameSystem& game);
// Advances every running image tween by a frame.
void execImgCtrl(gameSystem& game);

}  // namespace cathedrion
