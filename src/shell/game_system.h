/*
 * Gathers the whole state of a running game in one object that functions receive as `gameSystem&`.
 * Topic structs that belong to the system side are bases and are reached as `game.x`, while the
 * work record, the shared flags and the start-up state are members with names of their own. The
 * bases are constructed before the members, so a base's initialiser cannot rely on `gameLibWork`.
 */
#pragma once

#include "battle/cards/card_state.h"
#include "battle/flow/flow_state.h"
#include "battle/stage/stage_state.h"
#include "draw2d/draw_state.h"
#include "economy/economy_state.h"
#include "effects/effect_state.h"
#include "field/characters/character_state.h"
#include "field/map/map_state.h"
#include "field/movement/movement_state.h"
#include "field/player/player_state.h"
#include "field/route/route_state.h"
#include "field/scenery/scenery_state.h"
#include "menus/driver_state.h"
#include "menus/settings/config_state.h"
#include "platform/device/device_state.h"
#include "platform/files/file_state.h"
#include "platform/input/input_state.h"
#include "platform/sound/sound_state.h"
#include "script/messages/message_state.h"
#include "script/script_state.h"
#include "shell/game_lib.h"
#include "shell/phase_state.h"
#include "shell/shared_data.h"
#include "shell/title/title_state.h"
#include "ui/drag_state.h"
#include "ui/widget_state.h"

namespace cathedrion {

// The game object, put together from one struct for each topic. It is large: keep it on the heap.
struct gameSystem : CardSystemState,
                    CollectionSystemState,
                    SettingsSystemState,
                    FlowSystemState,
                    RunSystemState,
                    ServiceSystemState,
                    ConfigSystemState,
                    LabyrinthEventSystemState,
                    SkillSystemState,
                    DragState,
                    DeviceSystemState,
                    FileSystemState,
                    InputSystemState,
                    SoundSystemState,
                    EconomySystemState,
                    DrawSystemState,
                    MenuDriverSystemState,
                    MenuSystemState,
                    WidgetSystemState,
                    FrameState,
                    ScreenState,
                    TitleSystemState,
                    MessageSystemState,
                    EffectSystemState,
                    PlayerSystemState,
                    CharacterSystemState,
                    MovementSystemState,
                    StageSystemState,
                    HudSystemState,
                    MapSystemState,
                    RouteSystemState,
                    ScenerySystemState,
                    ScriptSystemState {
  // Besides running the member initialisers, it points or copies `top_half_area_tbl` from the data
  // table of the same name.
  gameSystem();
  ~gameSystem();

  // As a member and not a base, it may repeat a field name of the system side without ambiguity.
  GameLib gameLibWork;      // the work record, called `app` wherever it is used
  // Some window bits in here last a single running pass, as game_exec clears them after
  // registering the system keys.
  SHARED_DATA shared_data;  // flags that input, sound, drawing and effects share
  // Its `gameMode` makes game_exec take start-up steps until it reaches kRunning.
  GameWork gameWork;        // the start-up mode and raw key state
};

}  // namespace cathedrion
