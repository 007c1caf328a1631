#pragma once

#include <string_view>

#include "engine/fwd.h"

// The buffer through which battle effects are asked for. Positions are in hundredths of a world
// unit, but `tag` (the source) and `tag2` (the target) in whole ones. `mode` is the battler that
// the effect belongs to plus 1, or 0. With `mo_flg` clear the effect is a silent copy. Every
// request answers with the slot that it took, or -1.
namespace cathedrion {

struct gameSystem;

constexpr int kNoEffect = -1;
constexpr int kFirstUncountedEffect = 3000;
constexpr int kFirstAreaEffect = 4000;    // + an effect, which is placed by its area correction
constexpr int kFirstLinkedEffect = 5100;  // + an entry of the work table

// Stores one request. A positive `wait` is in frames, a negative one in hundredths of a second.
int efe_req(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait, int actMode,
            float size, engine::Vec3 tag, engine::Vec3 tag2, int mo_flg);

// Requests a battle effect, an area effect or a linked animation, whichever the number is.
int effect_request_sub(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                       float size, int act_mode, engine::Vec3 tag, engine::Vec3 tag2, int sLayer,
                       int mo_flg);
int effect_request(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                   float size, engine::Vec3 tag, engine::Vec3 tag2, int sLayer, int mo_flg);

// The same for one that the battle does not wait for.
int effect_request2(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                    float size, engine::Vec3 tag, engine::Vec3 tag2, int mo_flg, int sLayer);

// Likewise, but a plain effect is not moved to the battler's centre.
int effect_request3(gameSystem& game, int efe_no, int x, int y, int z, int mode, int wait,
                    float size, engine::Vec3 tag, engine::Vec3 tag2, int mo_flg, int sLayer);

// Requests every effect of a linked animation; `wait` is in frames.
int ani_link_req(gameSystem& game, int ani_no, int x, int y, int z, int mode, int wait, float size,
                 engine::Vec3 tag, engine::Vec3 tag2, int area, int mo_flg);

// Requests an area effect; one with a negative number plays once in a turn.
int ani_link_req2(gameSystem& game, int ani_no, int x, int y, int z, int mode, int wait, float size,
                  engine::Vec3 tag, engine::Vec3 tag2, int area, int mo_flg);

// Whether an effect that plays once in a turn has done so, and notes that it has.
bool one_draw_efe_chk(gameSystem& game, int no, int wait);
void one_draw_efe_no_set(gameSystem& game, int no, int wait);

// Counts the waits down, and spawns the effects that are due.
void draw_req_effect(gameSystem& game, int mode = 0, int z_mode = 0);

// Frees the buffer once the effects have ended.
void efe_control(gameSystem& game);

// Empties a slot.
void efe_init(gameSystem& game, int buff_no);

// Frees a slot that was in use; nothing for -1.
void efe_kill(gameSystem& game, int buff_no);

// Empties every slot.
void efe_all_reset(gameSystem& game);
void effect_work_init(gameSystem& game);

// Starts afresh if a request has found the buffer full.
void EfeAllClearChk(gameSystem& game);

// Asks the menus' effects to end.
void MenuEffectDestroy(gameSystem& game);

// Destroys the effects that must not outlast a battle; true if there were any.
bool next_btl_efe_delete_wait(gameSystem& game);

// Notes who acts, for the effects requested from now on.
void BtlEffectRequestInit(gameSystem& game, engine::SceneObject* obj, int objIdx,
                          std::string_view motionName, engine::Vec3 pos, engine::Vec3 scale);

// Whether the graphics quality option is at its lowest.
bool IsSysLowQuality(gameSystem& game);

// Whether the options switch battle effects off.
bool IsBtlEffectLight(gameSystem& game);

// The effect with which the acting battler starts a skill.
int BtlSkillHatudouEffectNoGet(gameSystem& game);

// Starts a warp's iris, centred on the player; `pha` is a `warp_transition`.
void efe_wait_set(gameSystem& game, int pha);

// Shows on a relic's icon that it acts.
void BtlHihouKoukaHatudouEfectPlay(gameSystem& game, int relic_id);

}  // namespace cathedrion
