/*
 * Merges the state of many topics into one record by inheritance, so that code reaches a field
 * directly, as in `app.vib_cnt`, without naming its topic. The price is that field names must
 * differ between the bases: a name found in two of them is ambiguous and does not compile where it
 * is used unqualified. A new topic needs its header included here and its struct in the base list.
 * The bases are constructed in the order listed and destroyed in reverse, whatever order an
 * initialiser might suggest. The game object holds this record as its member `gameLibWork`.
 */
#pragma once

#include "battle/cards/card_state.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/relics/relic_state.h"
#include "battle/cards/use/card_use_state.h"
#include "battle/flow/battlers/battler_state.h"
#include "battle/flow/enemy/enemy_state.h"
#include "battle/flow/flow_state.h"
#include "battle/flow/outcome/outcome_state.h"
#include "battle/flow/status/status_state.h"
#include "battle/hud/hud_state.h"
#include "battle/skills/damage/damage_state.h"
#include "battle/skills/skill_state.h"
#include "battle/stage/stage_state.h"
#include "draw2d/draw_state.h"
#include "economy/economy_state.h"
#include "economy/roulette_state.h"
#include "effects/effect_state.h"
#include "field/characters/character_state.h"
#include "field/map/map_state.h"
#include "field/movement/movement_state.h"
#include "field/player/player_state.h"
#include "field/route/route_state.h"
#include "field/scenery/scenery_state.h"
#include "labyrinth/events/event_state.h"
#include "labyrinth/floor/floor_state.h"
#include "labyrinth/result/result_state.h"
#include "labyrinth/rewards/reward_state.h"
#include "labyrinth/run/run_state.h"
#include "labyrinth/services/service_state.h"
#include "menus/collections/collection_state.h"
#include "menus/driver_state.h"
#include "menus/menu_state.h"
#include "menus/settings/settings_state.h"
#include "platform/device/device_state.h"
#include "platform/files/file_state.h"
#include "platform/input/input_state.h"
#include "platform/sound/sound_state.h"
#include "script/messages/message_state.h"
#include "script/script_state.h"
#include "shell/party/party_state.h"
#include "shell/phase_state.h"
#include "shell/reserved_state.h"
#include "shell/save_arrays.h"
#include "shell/title/title_state.h"
#include "ui/widget_state.h"

namespace cathedrion {

// The work record of the running game, put together from one struct for each topic.
struct GameLib : CardState,
                 PileState,
                 RelicState,
                 CardUseState,
                 BattlerState,
                 EnemyState,
                 FlowState,
                 OutcomeState,
                 StatusState,
                 HudState,
                 DamageState,
                 SkillState,
                 StageState,
                 DrawState,
                 EconomyState,
                 RouletteState,
                 EffectState,
                 CharacterState,
                 MapState,
                 MovementState,
                 PlayerState,
                 TapTargetState,
                 SceneryState,
                 LabyrinthEventState,
                 FloorState,
                 ResultState,
                 RewardState,
                 RunState,
                 ServiceState,
                 CollectionState,
                 MenuDriverState,
                 MenuState,
                 SettingsState,
                 DeviceState,
                 FileState,
                 InputState,
                 SoundState,
                 MessageState,
                 ScriptState,
                 ReservedState,
                 WidgetState,
                 PhaseState,
                 SaveArrays,
                 RandomState,
                 PartyState,
                 TitleState {
  // Being defined in game_system.cpp, it counts as user-provided, so even `GameLib{}` does not
  // zero the record first. A plain number added to a topic struct therefore needs its own
  // initialiser, or it starts with an indeterminate value.
  GameLib();
  // Declaring the destructor also keeps the compiler from generating move operations, so moving a
  // GameLib falls back to copying where the bases allow a copy.
  ~GameLib();
};

}  // namespace cathedrion
