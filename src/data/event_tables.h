#pragma once

#include "data/table_types.h"

// Labyrinth events and the warps round a run.
namespace cathedrion::GDAT {

constexpr int kLabyrinthEventCount = 107;

// When an event appears and what it gives.
struct LabyrinthEventRow {
  uint8_t rarity;
  uint8_t reward_level;  // 0 normal, 1 strong, 2 boss
  uint8_t first_reward;  // 0 none, 1 cards, 2 relics, 3 either, any other sheep cards
  uint8_t second_reward;
  uint8_t unlock_index;  // a variable, or an event bit when the threshold is 1
  uint8_t unlock_threshold;
};

// The events.
extern const std::array<LabyrinthEventRow, kLabyrinthEventCount> deventDataTypeTbl;

// Name of each event.
extern const std::array<Text, kLabyrinthEventCount> deventName;

// Percent chance that a drawn event is accepted, by rarity.
inline constexpr std::array<int8_t, 5> eventPopKakurituTbl = {35, 25, 20, 15, 5};

// Events that never appear in the demon castles.
inline constexpr std::array<uint8_t, 14> deventMaoujyouDeleteTbl = {4,  10, 11, 13, 15, 37, 52,
                                                                    56, 59, 63, 65, 75, 77, 83};

// What simple event 100 + i shows: 6 a battle, 7 treasure, otherwise that scene object.
inline constexpr std::array<uint8_t, 6> simpleEventObjIdx = {6, 2, 3, 7, 7, 7};

// What the party must have to take a choice of an event.
struct ChoiceRequirement {
  int16_t event;
  int16_t choice;
  int16_t amount;
};

// Choices that need gold.
inline constexpr std::array<ChoiceRequirement, 5> deventOptionGoldChkTbl = {
    {{9, 0, 25}, {11, 0, 100}, {33, 1, 200}, {37, 0, 100}, {75, 1, 70}}};

// Choices that need cards beyond the five that a deck keeps.
//
// The last row of this table and of the relic table guards choice 1 of event
// 72, the rock giant's toll, which takes a card of the run's deck and a relic.
// The guard belongs on the choice that pays: choice 1 of event 73 is the plain
// road that takes nothing, and an unguarded toll would let a deck of five cards
// give one away.
inline constexpr std::array<ChoiceRequirement, 6> deventOptionCardChkTbl = {
    {{3, 2, 1}, {21, 0, 1}, {21, 1, 1}, {33, 0, 1}, {63, 0, 1}, {72, 1, 1}}};

// Choices that need relics.
inline constexpr std::array<ChoiceRequirement, 6> deventOptionHihouChkTbl = {
    {{13, 0, 1}, {42, 0, 1}, {56, 0, 1}, {72, 1, 1}, {82, 0, 1}, {82, 1, 2}}};

// A test of a script variable.
struct VariableTest {
  int16_t variable;
  int16_t value;
  int16_t mode;  // 0 equal, 1 at least, 2 not equal
};

// Gives `result` on a map while all its conditions hold; the last such rule counts.
struct MapRule {
  int16_t map;
  int16_t result;
  List<VariableTest> conditions;
};

// The event with which a run opens.
extern const std::array<MapRule, 2> dungeonFastEventTbl;

// Events whose battles keep the music that is playing.
inline constexpr std::array<uint8_t, 1> dungeonBossBgmNotChgEvent = {99};

// Position of each portrait slot.
inline constexpr std::array<int32_t, 3> dEventBupPosX = {216, 568, 920};

// Position of the speaker's name, by portrait slot.
inline constexpr std::array<int32_t, 3> dEventNamePosX = {0, 408, 776};

// Offsets of n cards gained at once, at row n - 1.
extern const std::array<List<int16_t>, 4> drawCardReqPosX;

// A place on a map: cell * 60 + offset.
struct PinPointWarp {
  int16_t map;
  int16_t cell_x;
  int16_t cell_y;
  int16_t offset_x;
  int16_t offset_y;
  int16_t facing;
};

// The places to which the story warps the party.
extern const std::array<PinPointWarp, 30> pinPointWarpTbl;

// The warp taken on the way into a labyrinth.
extern const std::array<MapRule, 15> dungeonStartWarpJyoukenTbl;

// The warp taken after clearing a labyrinth.
extern const std::array<MapRule, 32> dungeonClearWarpJyoukenTbl;

}  // namespace cathedrion::GDAT
