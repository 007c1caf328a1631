#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "script/field/event_patterns.h"

namespace cathedrion {

constexpr int kScriptStoreSize = 280'000;
constexpr int kScriptLabelCount = 200;
constexpr int kScriptedMapCount = 24;  // maps that can have automatic events and an entry type

// The store of the running script, and the interpreter's place in it.
struct ScriptState {
  std::array<int8_t, kScriptStoreSize> scr_data{};     // the common file, then the map's
  std::array<int32_t, kScriptLabelCount> scr_label{};  // position of each label; 0 if undefined
  int32_t scr_idx = -1;              // the next instruction; -1 when no script runs
  int32_t ret_cnt = 0;               // calls that are open
  std::array<int32_t, 8> ret_idx{};  // where each of them returns to
  int32_t scr_work32 = 0;            // a message number too large for a cell
  int8_t scr_unprotect_flg = 0;      // 1 lets guarded writes reach every flag and variable

  bool chrMakChk = false;                 // the make list must be walked again
  int16_t makFlgCnt = 0;                  // character blocks of the last make walk
  std::array<int32_t, 229> makFlgIdx{};   // the address of each, or 0 if it did not hold
  int32_t makWorpCnt = 0;                 // warp blocks of the last make walk
  std::array<int32_t, 120> makWorpIdx{};  // the address of each, or 0
  int32_t makMstCnt = 0;                  // sub-monster blocks; no walk finds any
  std::array<int32_t, 10> makMstIdx{};    // their addresses
  int32_t makObjCnt = 0;                  // sub-object blocks; no walk finds any
  std::array<int32_t, 60> makObjIdx{};    // their addresses
  int32_t makParCnt = 0;                  // parameters of what started the event
  std::array<int32_t, 64> makParDat{};    // their values
  int32_t set_par_flg = 0;                // the last walk met a parameter item that ran

  int32_t eve_chr_num = 0;   // the character whose event runs
  bool auto_ev_flg = false;  // an automatic event is pending
  int32_t map_msg_eve = 0;   // the automatic event chosen last

  int8_t chr_mov_flg = 0;   // a move_script state
  int8_t chr_mov_num = 0;   // the character that the move script walks
  int8_t chr_mov_cod = 0;   // the direction of its step
  int8_t chr_mov_ply = 0;   // the script has moved the player
  int8_t chr_mov_spd = 0;   // pixels a frame
  int16_t chr_mov_dis = 0;  // pixels a step
  int32_t chr_mov_idx = 0;  // the next byte, from the script's start
  int16_t chr_mov_x = 0;    // where a boarding step leads; -1 for a step by direction
  int16_t chr_mov_y = 0;    // likewise
};

// Rows of an event number and its conditions.
using AutoEventTable = std::vector<std::vector<int16_t>>;

// The scripts' part of the game object.
struct ScriptSystemState {
  ScriptSystemState();

  std::array<AutoEventTable, kScriptedMapCount> eve_field_map_tbl{};  // automatic events by map
  int32_t scr_snd_memo = 0;                 // music that the script has put aside
  bool isGetItemTbox = false;               // the opened box gave its content
  std::array<int32_t, 32> itemNumTbxTbl{};  // the item in each box of the map
  int32_t itemNumTbxTblMax = 0;             // how many boxes there are
  int32_t gchr_tbox_flg = 0;                // the boxes of `tbox_data` have been made
  int32_t itemEatKeep = -1;                 // a pick-up kept for the next notice
  int32_t hensuEatKeep = -1;                // the variable that it sets
  int32_t numEatKeep = 0;                   // and the value
  int32_t scr_move_set = 0;                 // frames since a script asked for a move, counting down
  std::span<const int16_t> treasure_rows;   // `tbox_data`, unless a test brings its own
  std::span<const std::span<const int32_t>> treasure_moves;  // likewise `tbox_move_tbl`
  EvePtnCtrl evePtnCtrl;                                     // event animations of field characters
};

}  // namespace cathedrion
