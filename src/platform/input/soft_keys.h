#pragma once

#include "platform/input/key_ids.h"

// Soft keys: areas that can be tapped. A screen registers its keys again in every frame.
namespace cathedrion {

struct gameSystem;

// Registers a key for this frame, at least a finger wide and high. A rectangle of four -1 releases
// it. `key_dir` is a key number, or one of kAllKeys and its neighbours.
void sys_key_req(gameSystem& game, int key_dir, int x, int y, int szx, int szy,
                 int draw_proc = KEY_DRAW_PROC, int on_proc = KEY_ON_PROC);
// The same at any size, with an analog offset.
void sys_key_req_sub(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int ana_x,
                     int ana_y, int draw_proc, int on_proc, bool enableKey);
void sys_key_req_ana(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int ana_x,
                     int ana_y, int draw_proc, int on_proc);
// `sys_key_req` in half-size coordinates.
void sys_key_reqS(gameSystem& game, int key_dir, int x, int y, int szx, int szy, int draw_proc,
                  int on_proc);
// Lets the pad cursor reach the key registered next, as entry `num` with a `key_tag::`.
void sys_key_req_num_tag(gameSystem& game, int num, int tag);
// Whether the analog pad is registered.
bool chk_key_req_ana(gameSystem& game);

// A finger comes down, moves or is lifted on the canvas. With `mode` 0 it only probes: the keys
// that it meets are noted in `in_key_work` or `out_key_work`.
void sys_key_button_on(gameSystem& game, int x, int y, int mode);
void sys_key_button_move(gameSystem& game, int x, int y, int mode);
void sys_key_button_off(gameSystem& game, int x, int y, int mode);

// The press programs of a gauge and of the analog pad, for a SYS_KEY_BUTTON event.
void key_on_proc(gameSystem& game, int slot, int event);
void key_on_proc_ana(gameSystem& game, int slot, int event);
// Centres the analog pad.
void ClearAnalogDirection(gameSystem& game);

// Lets go of every key, which stays registered.
void sys_key_req_init(gameSystem& game);
// Forgets every key, and resets the pad cursor.
void sys_key_work_init(gameSystem& game);
// Frees every slot and empties the key buffers: the share of that which `key_buf_clear` wants.
void ClearSoftKeys(gameSystem& game);
// Frees one slot, leaving its bits as they are.
void sys_key_release(gameSystem& game, int slot);
// Takes from the pad cursor the keys that have not been registered for two frames.
void sys_key_time_chk(gameSystem& game);

// Empties the drag slots.
void drag_area_init(gameSystem& game);
// Marks them before a frame is drawn, and afterwards empties those that no screen has used.
void drag_area_reset(gameSystem& game);
void drag_area_clr(gameSystem& game);
// Whether the drum of a drag slot is being dragged or still moves.
bool drag_button_stat_chk(gameSystem& game, int drag_id);

// Hooks that this platform leaves empty.
constexpr void key_on_proc_menu() {}
constexpr void sys_key_all_draw_proc() {}

}  // namespace cathedrion
