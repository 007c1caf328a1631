#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/fwd.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

constexpr int kChartPageTurnWait = 5;  // frames in which a chart ignores input after a page turn

class DropDown;
class TextInput;
struct gameSystem;

// A handler of a stacked screen: any function of the game object, or nothing.
class Delegate {
 public:
  Delegate() = default;
  template <std::invocable<gameSystem&> Function>
  Delegate(Function function) : function_(std::move(function)) {}

  explicit operator bool() const { return static_cast<bool>(function_); }
  // Runs the handler, if there is one.
  void Invoke(gameSystem& game) const {
    if (function_) function_(game);
  }

 private:
  std::function<void(gameSystem&)> function_;
};

inline constexpr int kMenuStackDepth = 10;
inline constexpr int kMenuHandlers = 3;
inline constexpr int kBannerSlots = 10;
inline constexpr int TAP_CANCEL_AREA_MAX = 4;

// What the widgets keep in the work record.
struct WidgetState {
  int32_t selNum = 0;                      // the shared selection's cursor
  int32_t selMax = 0;                      // its number of entries; 0 switches it off
  int32_t selVec = 0;                      // which keys move it, a `selection::` value
  int32_t selXlen = 0;                     // its columns
  int32_t selLoopMode = 0;                 // 1 keeps left and right inside a row
  std::array<std::u16string, 3> selBuf{};  // texts of a choice

  int32_t itemIdx = 0;         // cursor of the shared item list
  int32_t itemIdxSta = 0;      // its first entry shown
  int32_t itemIdxStaKeep = 0;  // the first entry of the page being slid to
  int8_t item_csr_mode = 0;    // how its cursor wraps, a `csr_wrap::` value
  int32_t menu_csr = 0;        // cursor of the four-row menu
  int32_t menu_idx_start = 0;  // its first row shown

  int32_t menu_pos_add_x = 0;       // offset of the page slide
  int32_t menu_pos_spd_x = 0;       // its direction, -1 or 1; 0 at rest
  int32_t menu_pos_count = 0;       // its frame
  int32_t menu_flick_jump_idx = 0;  // where a slide that wraps round lands
  int32_t menu_flick_jump_csr = 0;  // the cursor after the slide

  int16_t menuFadeTime = 0;      // a sub-menu's travel: from 8 it opens, from -8 it closes
  int16_t menuFadeTime2 = 0;     // likewise the fade of its background
  int16_t menuBackFadeTime = 0;  // fade step of the menu background
  bool menuBackDrawFlg = false;  // the menu background has been drawn

  int32_t dialogFlg = 0;                        // 1 while the system dialog is open
  std::u16string diaStr;                        // a dialog's text
  std::u16string diaSubStr;                     // its second line
  std::u16string diaTtlStr;                     // its title
  std::u16string str_buff;                      // spare; nothing writes it
  std::vector<std::u16string> memo_dialog_str;  // a dialog's lines, as their owner sets them
  std::array<std::u16string, 5> dia_sub_str{};  // its further lines
  int32_t msgIcon = -1;                         // picture before the system dialog's text, or -1
  int32_t diaIcon = -1;                         // picture before a menu dialog's text, or -1
  bool diaCodeDrawFlg = false;                  // the text carries markup
  int16_t dialogAniTime = 0;                    // frames since a dialog opened, up to 5
  int32_t diaTim = 0;                           // stands in for `sysTim` while it is open
  bool draw_gage_flg = false;                   // at start-up, a gauge is shown below the dialog
  int32_t draw_gage_len = 0;                    // how far it is filled
  int32_t selAsk = 0;                           // the answer under the cursor
  int32_t dialogSelectWait = 0;                 // frames until a keyed answer counts

  int8_t cock_half_wait = 0;      // below 40 the field controls fade
  int8_t cock_draw_alpha = 0;     // their opacity in percent
  int32_t soft_key_ret_hide = 0;  // hides the back and next buttons

  int32_t menu_chart_mode = -1;            // the tutorial chart shown, or -1
  int32_t menu_chart_cnt = -1;             // its page
  int32_t chartWait = kChartPageTurnWait;  // frames to ignore input after a page turn

  std::array<int32_t, 2> zoom_ofs{};  // keeps a pressed, shrunken icon centred
  int32_t genCnt2 = 0;  // a second general counter; the four-row menu rests while it runs
};

// What the widgets keep in the game object.
struct WidgetSystemState {
  // The stacked screens: a control, a draw and a return handler each.
  std::array<std::array<Delegate, kMenuHandlers>, kMenuStackDepth> menu_func_tbl{};
  int32_t delegate_idx = 0;             // depth of the stack
  int32_t menu_func_exec_idx = 0;       // the `menu_handler::` started last
  int32_t menu_ret_req_flg = 0;         // a screen asks for its return handler
  int32_t menu_ret_snd_cancel_flg = 0;  // the next return is silent
  int32_t menu_ret_cancel_flg = 0;      // the back key goes to the control handler

  ListData listData;      // the rows of the open list screen
  ScrollData scrollData;  // its cursor and scroll position
  TabData tabData;        // its tabs

  int32_t scroll_pos_y = 0;         // position of the shared scroll
  int32_t scroll_btn_h = 0;         // height of its rows
  int32_t scroll_btn_margin_y = 0;  // their pitch
  int32_t scroll_spd_y = 0;         // coasting speed
  int32_t scroll_sta_y = 0;         // position when the drag began, or -1
  int32_t scroll_pos_y_bk = 0;      // position sampled for the speed
  int32_t scroll_cnt = 0;           // frames until the next sample
  int32_t scroll_list_size = 0;     // height of the content
  int32_t scroll_clip_size = 0;     // height of the visible band
  int32_t scroll_offset = 0;        // index of the first row
  int32_t scroll_length = 0;        // number of rows
  bool scroll_key = false;          // rows can be tapped

  bool isBtlDialog = false;          // the battle goes on, and draws the system dialog itself
  int32_t dialog_draw_out = 0;       // the phase goes on, and the frame's tail draws the dialog
  std::u16string sys_dialog_titile;  // a system message that waits to be shown
  std::u16string sys_dialog_msg;

  int32_t draw_btn_spc = 0;  // frames the action button stays hidden after a vehicle stops

  std::array<std::u16string, kBannerSlots> notify_tit{};  // titles of the queued banners
  std::array<std::u16string, kBannerSlots> notify_mes{};  // their messages
  std::array<bool, kBannerSlots> notify_lok{};            // which of them wait for a touch
  int32_t notify_req_idx = 0;                             // the slot to fill next
  int32_t notify_req_cnt = 0;                             // banners still to show
  int32_t notify_draw_idx = 0;                            // the slot to show next
  int32_t notify_pha = 0;                                 // a `banner_step::` value
  std::u16string notify_draw_tit;                         // title of the banner on screen
  std::u16string notify_draw_mes;                         // its message
  bool notify_pause = false;                              // it waits for a touch
  int32_t notify_x = 0;                                   // its box
  int32_t notify_y = 0;
  int32_t notify_w = 0;
  int32_t notify_h = 0;
  int32_t notify_th = 0;    // height of its title row
  int32_t notify_mh = 0;    // height of its message row
  int32_t notify_dy = 0;    // where it comes to rest
  int32_t notify_spd = 0;   // pixels it slides in a frame
  int32_t notify_wait = 0;  // frames left to show it

  std::u16string codeNotifySaveNow;  // the image tween of the save notice; empty for none
  float timerNotifySaveNow = 0;      // seconds it has left

  engine::Handle<TextInput> text_input;                  // the name-entry field, while there is one
  engine::Handle<DropDown> dropdown;                     // the date picker, while there is one
  engine::Handle<engine::SceneObject> selected_control;  // which of them has the focus

  // Where a tap does not make the player walk, in touch coordinates. Width 0 is off.
  std::array<int32_t, TAP_CANCEL_AREA_MAX> tapCancelAreaX{};
  std::array<int32_t, TAP_CANCEL_AREA_MAX> tapCancelAreaY{};
  std::array<int32_t, TAP_CANCEL_AREA_MAX> tapCancelAreaW{};
  std::array<int32_t, TAP_CANCEL_AREA_MAX> tapCancelAreaH{};
};

}  // namespace cathedrion
