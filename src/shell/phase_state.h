#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/fwd.h"
#include "shell/geometry.h"
#include "shell/vocabulary/phase.h"

namespace cathedrion {

// The phase machine's part of the work record.
struct PhaseState {
  Phase gamPha = Phase::kRecordStartUp;        // storing a new one changes phase at the next step
  Phase bk_gamPha = Phase::kRecordStartUp;     // where a menu screen returns to
  Phase gamPhaMem = Phase::kRecordStartUp;     // cleared at start-up; not otherwise used
  StartStep gamMod = StartStep::kOpenRecords;  // sub-state of the two start-up phases
  StartStep gamModNext = StartStep::kOpenRecords;  // sub-state after the fade
  StartStep gamModBack = StartStep::kOpenRecords;  // sub-state that a quit or error dialog ended
  int16_t efe_end_next_pha = 0;  // phase stored by the end of a transition; -1 after use
  int32_t mnuFlg = 0;            // bits of the menu layers open on the field
  int32_t bk_bgm = 0;            // music to return to with `bk_gamPha`

  int32_t _init_flg = 0;        // start-up has finished
  int32_t init_flg = 0;         // the first drawing pass has run
  int32_t init_fade = 0;        // cleared at start-up; not otherwise used
  int8_t paint_sub_flg = 0;     // 1 while `paint_sub` runs
  int8_t get_res_mode = 0;      // loading sequence: 0 none, 1 start-up, 2 map
  int8_t get_res_mode_idx = 0;  // position in that sequence
  int16_t not_flip_cnt = 0;     // n > 0 asks for n + 1 hidden passes in this frame
  int16_t not_flip_cnt_w = 0;   // hidden passes still to run

  int32_t sysTim = 0;         // frame counter
  int32_t mapTim = 0;         // counts the frames without a menu background
  int32_t curTim = 0;         // fast cursor animation, 0 to 2
  int32_t curTim2 = 0;        // slow cursor animation, 0 to 2
  float curMov = 0;           // how far the cursor has bobbed
  int64_t startGameTime = 0;  // milliseconds: start of play-time counting
  int64_t suspendTime = 0;    // milliseconds: start of the suspension; 0 none

  int32_t sftKeyChg = 0;     // left soft label asked for (soft_key_label)
  int32_t sftKeyNum = 0;     // left soft label shown
  int32_t sftKeyChg2 = 0;    // right soft label asked for
  int32_t sftKeyNum2 = 0;    // right soft label shown
  int32_t sftKeyDelCnt = 0;  // requests to drop before the left label may change

  int32_t genCnt = 0;               // general counter of the current screen
  int32_t genFlg = 0;               // general state of the current screen
  int32_t fade_cnt = 0;             // frames of a start-up or title fade
  bool fade_read_flg = false;       // the start screen has loaded its picture
  int32_t vib_cnt = 0;              // frames of vibration left
  uint8_t now_loading_type = 0;     // style of the loading animation, 1 to 3; 0 not chosen
  int8_t continue_flg = 0;          // the map change follows a load
  bool game_load_flg = false;       // a save was loaded inside field play
  bool qualityLevelSetFlg = false;  // the quality option changed: apply it at the map change
  bool isAutoSaveRestart = false;   // skip the title and load the auto-save
  bool isNewGameMode = false;       // offer a new game although an auto-save exists

  QuitDialog game_end_flg = QuitDialog::kClosed;  // state of the quit dialog
  uint8_t end_idx = 0;                            // its selected button: 0 confirm, 1 cancel
  int16_t end_y_anime = 0;                        // x of the figure that walks below it
  int16_t end_y_anime_add = 0;                    // the figure's direction, -1 or 1
  uint8_t end_y_spd = 0;                          // its speed
  bool end_y_jump = false;                        // it is hopping
  uint8_t end_jump_time = 0;                      // frame of the hop

  EndingStep proPha = EndingStep::kStart;  // step of the ending scroll
  int32_t pro_fill_ht = 0;                 // height of the ending's letterbox bars
  int32_t pro_str_idx = 0;                 // row of the ending text on the top line
  int32_t credit_idx = 0;                  // row of the credits
};

// An empty text with room made for `characters`.
inline std::u16string ReservedText(size_t characters) {
  std::u16string text;
  text.reserve(characters);
  return text;
}

// The frame loop's part of the game object.
struct FrameState {
  int32_t not_render_flg = 0;  // another logic pass runs before the frame is shown
  int8_t coroutine_make_flg = task_request::kNone;  // task to start after this frame's step
  int8_t coroutine_make_flg_req = 0;                // task to ask for after a fade; -1 none
  int8_t coroutine_pha = task_progress::kFinished;  // progress of the map-resource task
  int32_t map_img_set_flg = 0;      // 0 normal, -1 release asked for, -2 released, 1 rebuilding
  uint8_t map_img_set_cnt = 0;      // rebuild step, 0 to 5
  bool res_unload_req_flg = false;  // unload unreferenced assets after this pass
  int32_t scr_zoom = 0;             // 1 while the resolution is reduced
  float timeAmplitude = 0;          // seconds of frame time since construction
  uint8_t camResetCount = 0;        // frames for which the camera zoom is reset
  uint8_t back_draw_cnt = 0;        // black frames left
  uint8_t back_enable_flg = 0;      // the back key may open the quit dialog
  int32_t back_sys_key_mode = -1;   // move-key mode to restore after this step; -1 none
  int32_t final_gage_len = -1;      // largest download progress shown so far, 16.16
  bool japan = true;                // texts and pictures are taken in their Japanese form

  // Scratch texts for whoever builds one within a frame; `fStr3` holds the last Shift-JIS text,
  // text with the party's names filled in or battle message joined there.
  std::u16string fStr = ReservedText(300);
  std::u16string fStr2 = ReservedText(300);
  std::u16string fStr3 = ReservedText(300);
  std::u16string fStr4 = ReservedText(100);
  engine::Handle<engine::Camera> camera;            // the main camera, whose size is the display's
  engine::Handle<engine::SceneObject> eventSystem;  // active only while text is being entered
  uint8_t storage_mode = 0;  // where the bundles are: 1 external storage, 0 the application's own
  std::string sdcard_path;   // folder on external storage; empty when there is none
  int16_t data_download_hash_chk_flg = 0;  // the digest check is switched off; nothing does that
  std::string modName;                     // the device's name
  int32_t ios_flg = 0;                     // 1 when the game runs on iOS, which it never does
  uint8_t touch_mode = 1;                  // a tap on a button that is not selected decides at once
  int32_t draw_pos_bai_flg = 0;            // positions are given at half scale; nothing sets it
  int32_t draw_cut_bai_flg = 0;            // and source rectangles; nothing sets or reads it
  int32_t bgm_fadeCount = 0;               // frames left of the music's fade
  int32_t bgm_fade_nextNo = 0;             // music to start when it ends
};

// The logical screen, as `set_screen_size` computed it.
struct ScreenState {
  int32_t screen_width = kScreenWidth;    // with both margins
  int32_t screen_height = kScreenHeight;  // always 640
  int32_t screen_ofx = 0;                 // margin left of the design area
  int32_t screen_ofy = 0;                 // margin above it; always 0
  int32_t disp_size_ofs = 0;              // the side margin, as soft keys and layout use it
  float draw_ofx = 0;                     // added to every 2D vertex
  float draw_ofy = 0;
  uint8_t screen_rotate = 0;    // always 0
  bool kadomaruFlg = false;     // the display is taken to have rounded corners
  bool frame_flg = false;       // the display shows bars
  bool frame_flg_wide = false;  // ...because it is too wide
  bool iphoneX = false;         // the display has a notch
  bool is701SH = false;         // the notch is that of one particular model
};

}  // namespace cathedrion
