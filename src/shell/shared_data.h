#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cathedrion {

// Display offset of a virtual key.
struct KeyOfs {
  int16_t ofsX = 0;
  int16_t ofsY = 0;
};

// Flags that input, sound, drawing and effects share.
struct SHARED_DATA {
  int64_t menuKeyChk = 0;                    // menu keys to trigger at the next key poll
  int64_t analog_key_dir_flg = 0;            // direction bits of the analog pad
  int64_t analog_key_dir_flg_old = 0;        // the same, last frame
  int32_t analog_key_dir_idx_old = 0;        // analog direction index, last frame
  int32_t analog_gage_y = 0;                 // vertical analog gauge
  std::array<int32_t, 4> analog_gage_x_w{};  // recent gauge values
  std::array<int32_t, 4> analog_gage_y_w{};
  int32_t key_deg = 0;                    // analog direction in 4096ths of a turn; -1 none
  int32_t touch_sensor_flg = 0;           // touch state of the touch handler
  int32_t sys_key_req_wait = 0;           // frames before soft keys are accepted again
  int32_t sys_window_flg = 0;             // bits of sys_window
  int32_t syswindow_key_on_wait = 0;      // frames before keys reach the system window
  int32_t key_spr_not_draw = 0;           // hides the virtual keys
  int32_t menu_select_flg = 0;            // one-shot selection request of the pad configuration
  int32_t _selNum = 0;                    // choice under the key cursor; -1 none
  int32_t err_code = 0;                   // resource reads fail while it is not 0
  int32_t not_sel_cnt = 0;                // key-repeat counter
  int32_t key_off_stop_cnt = 0;           // frames for which unregistered soft keys are kept
  std::array<KeyOfs, 11> key_disp_ofs{};  // entry 0 is the movement pad

  float sound_main_vol = 0;  // master volume
  int32_t bgm_no = 0;        // music playing or last requested
  int32_t enable_vol = 0;    // set by the title; never read

  std::array<int32_t, 256> all_img{};      // texture of each image slot; -1 empty
  std::array<int32_t, 13> sys_tex_font{};  // textures of the system patterns and fonts
  int32_t offwidth = 0;                    // added to the map-buffer draws
  int32_t offheight = 0;
  int32_t now_col = 0;            // remembered draw colour, 0xRRGGBB
  int32_t now_alpha = 0;          // its alpha, 0 to 255
  int8_t alpha_mode = 0;          // blend mode of fills and polygons
  int8_t sprite_hanten_flg = 0;   // mirrors the next sprites
  int32_t map_write_texture = 0;  // texture of the map tiles being drawn
  int32_t sys_flag_3gs = 0;       // map drawing mode
  int32_t sys_spc_col_flg = 0;    // set by the map image loading; never read
  int32_t fill_tex_no = 0;        // set by the map drawing; never read
  int32_t frate_high = 0;         // set by field characters; never read

  std::array<int16_t, 200> efe_buff_data_x{};  // positions of the effect requests
  std::array<int16_t, 200> efe_buff_data_y{};
  std::array<int16_t, 200> efe_buff_data_z{};
  std::array<int16_t, 200> efe_buff_data_efe_no{};  // their effect numbers
  int16_t efe_req_idx_start = 0;                    // first free effect request
  std::array<int16_t, 35> one_draw_efe_idx{};       // effects played once in a battle turn
  int8_t effect_req_cnt = 0;                        // effect requests pending
  int8_t effect_data_num = 0;                       // effect bookkeeping
  int8_t now_effect_draw_flg = 0;
  int8_t draw_3d_flg = 0;
  int8_t back_shake = 0;  // shake of the battle background

  // Carried by the record; nothing reads or writes them.
  int32_t sound_init_flg = 0, se_not_req = 0, sound_all_stop_flg = 0, _soundFlg = 0, bgm_wait = 0;
  int32_t dialog_put_flg = 0, spc_record_flg = 0, spr_req_cnt = 0, chr_key_icon_flg = 0;
  int32_t system_nor_font = 0, system_small_font = 0, system_font = 0, not_chg_bgm = 0;
  int32_t StringEdgeFlg = 0, texture_spr_zoom = 0, main_menu_flg = 0, menu_str_num = 0;
  int32_t menu_spr_start_no = 0, draw_string_add_x = 0, code_string_add_x_w = 0;
  int32_t old_color_r = 0, old_color_g = 0, old_color_b = 0, old_color_a = 0;
  int32_t dl_file_per = 0, dl_file_mode = 0, chg_bgm = 0, scr_bgm_stop = 0, menu_one_select = 0;
  int32_t _cur_sel_wait = 0, _cur_next = 0, _cur = 0, menu_timer = 0, efe_pri = 0;
  int32_t eve_skip_adr = 0, kyu_timer = 0;
  int32_t btl_scr_ofs_x = 0, btl_scr_ofs_x_sub = 0, btl_scr_ofs_spd = 0;
  int32_t sys_2d_ofs_x = 0, sys_2d_ofs_y = 0;  // moves the texts of _drawString
  int16_t cut_cen_idx = 0;
  int8_t pause_flg = 0, scr_bgm_set_flg = 0, system_key_wait = 0, wait_ofs = 0;
  bool gamIniFlg = false;
};

// The passes that the game step goes through before it registers the system keys.
enum class StartUpMode : int32_t { kFirstStep, kSecondStep, kWaiting, kLastStep, kRunning };

// The start-up mode, and the raw state of keys and the analog pad.
struct GameWork {
  int64_t analog_key_dir_flg = 0;      // direction bits of the analog pad
  int64_t analog_key_dir_flg_old = 0;  // the same, last frame
  int32_t analog_key_dir_idx = 0;      // analog direction index
  int32_t analog_key_dir_idx_old = 0;  // the same, last frame
  int32_t key_deg = 0;                 // analog direction
  int32_t key_dis = 0;                 // analog distance
  int32_t analog_gage_x = 0;           // analog gauges
  int32_t analog_gage_y = 0;
  int32_t analog_gage_x_w = 0;
  int32_t analog_gage_y_w = 0;
  std::u16string msg;    // start-up message
  int64_t key_buff = 0;  // raw key words: buffered
  int64_t key = 0;       // held
  int64_t key_trg = 0;   // pressed
  int64_t up_key = 0;    // released
  StartUpMode gameMode = StartUpMode::kFirstStep;
};

}  // namespace cathedrion
