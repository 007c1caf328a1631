#pragma once

#include <string_view>

#include "script/markup/walk.h"
#include "shell/geometry.h"

namespace cathedrion::markup {

// Who a move is for, besides the field characters and the view_movers.
namespace mover {
constexpr int kFirstMemberFigure = 210;  // + member: their battler
constexpr int kFirstBattler = 220;       // + battler
constexpr int kLastBattler = 223;
constexpr int kFirstPartyPlace = 249;  // + place, in the order of `set_party_work`
constexpr int kCalledWith = 255;       // whom the running message call was given
constexpr int kLeaderAndPlayer = 256;
}  // namespace mover

// A move while it is read. Its steps are in the work record's MoveDraft.
struct Move {
  Walk& walk;
  int target = 0;
  Pos2Int start{};
  int step = 0;
  int flag_rows = 0;          // flags that this step has written
  int variable_rows = 0;      // and variables
  int command_rows = 0;       // and commands
  bool only_offsets = false;  // it sets the offsets of later moves, and is none itself
  bool vanishes = false;      // a step follows that takes the target off the map
  int meeting = 0;  // 0 unless it aims at the event's character; 3 if the player is right there

  bool IsFigure() const {
    return target >= mover::kFirstMemberFigure && target <= mover::kLastBattler;
  }
  bool IsView() const;
};

// The character that a number from mover::kFirstPartyPlace on stands for; any other is itself.
int ResolveMover(const GameLib& app, int number);

// Reads the items of the move's present step, up to the one that ends with ')'.
void ReadMoveStep(Move& move);

// Reads a step's direction at `str_num_idx`, after its first letter `cod`: a facing, or with a
// number of cells a walk. Numbers end at a character of `cp_str`.
void SetCommandMoveMuki(gameSystem& game, std::u16string_view menustr, std::u16string_view cp_str,
                        int pcnt, char16_t cod);

// Reads the list at `str_num_idx` into step `pcnt`: the flag (`cod` U, D, F), variable (H),
// transition (E) or command (V) that goes with it. A step has room for row `idxcnt` 0 only.
void scr_eve_move_para_set(gameSystem& game, std::u16string_view menustr,
                           std::u16string_view cp_str, char16_t cod, int pcnt, int idxcnt,
                           int pmax);

}  // namespace cathedrion::markup
