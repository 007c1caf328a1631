#pragma once

// The instructions of event scripts. Operands follow the opcode, two bytes each: `cell`, `label`
// and `table` are references, the others may be literals too. The assembler reads its mnemonics
// and their operands from this list.

namespace cathedrion {

enum class Opcode {
  kEndFrame = 0,         //
  kJump = 1,             // label
  kOpenMessage = 2,      // label
  kStoreNonZero = 3,     // value cell
  kJumpByTable = 4,      // table cell
  kMakeCharacters = 6,   // table
  kChooseEventKind = 7,  // table
  kChooseMessage = 8,    // table
  kJumpIfEqual = 9,      // value value label
  kJumpIfUnequal = 10,   // value value label
  kJumpIfLess = 11,      // value value label
  kJumpIfGreater = 12,   // value value label
  kJumpIfAtMost = 13,    // value value label
  kJumpIfAtLeast = 14,   // value value label
  kAdd = 15,             // cell value
  kSubtract = 16,        // cell value
  kMultiply = 17,        // cell value
  kDivide = 18,          // cell value
  kRemainder = 19,       // cell value
  kStore = 21,           // cell value
  kOpenNumbered = 22,    // label value
  kSetFlag = 23,         // value value
  kSetVariable = 24,     // number value
  kJumpIfFlag = 25,      // value value label
  kJumpIfVariable = 26,  // value number value label
  kLoadFlag = 27,        // cell value
  kLoadVariable = 28,    // cell number
  kCall = 29,            // label
  kCallPosition = 30,    // value
  kReturn = 31,          //
  kLoadAddress = 32,     // cell label
  kWarp = 33,            // value
  kMove = 34,            // label
  kCallByTable = 35,     // table cell
  kCheckItem = 36,       // value value value
  kOpenNumberedAt = 37,  // value value
  kComposeNumber = 38,   // cell
  kOpenTreasure = 39,    // cell
  kLoadFromTable = 40,   // cell table cell
  kLoadParameter = 41,   // value cell
  kTransition = 42,      // value value value value value
  kMusic = 43,           // value
  kIgnoreOperand = 44,   // number
  kSound = 45,           // value
  kBuildTable = 46,      // value table
  kLabelMarker = 255,    // number
};

}  // namespace cathedrion
