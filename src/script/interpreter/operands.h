#pragma once

#include "script/interpreter/script_store.h"

namespace cathedrion {

struct gameSystem;

// What an instruction asks of the interpreter once it has run.
enum class Flow {
  kGoOn,      // run the next instruction
  kEndFrame,  // run the next instruction in the next frame
  kRepeat,    // run this instruction again in the next frame
};

// Reads an instruction's operands in order, and knows where the next instruction is.
class Operands {
 public:
  Operands(gameSystem& game, int position) : game_(game), next_(position) {}

  int Value() { return Read(Fetch::kValue); }
  int Address() { return Read(Fetch::kAddress); }
  int Number() { return Read(Fetch::kNumber); }

  int next() const { return next_; }
  void JumpTo(int position) { next_ = position; }

 private:
  int Read(Fetch mode) {
    next_ += kOperandSize;
    return get_scr_code(game_, next_ - kOperandSize, mode);
  }

  gameSystem& game_;
  int next_;
};

}  // namespace cathedrion
