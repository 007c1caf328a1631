/*
 * Runs an event script one frame at a time. While a message is open, a frame goes to the message
 * step; otherwise instructions are fetched at scr_idx and executed until one ends the frame, asks
 * to be repeated, opens a message or stops the script. Each instruction reads its operands through
 * a reader, jumps and calls only move that reader, and the main loop then takes its position as
 * the next scr_idx. What must outlast a frame, such as the position, the return stack and the open
 * message, is kept in the shared game state.
 */
#include "script/interpreter/interpreter.h"

#include <functional>

#include "script/field/made_objects.h"
#include "script/field/scripted_moves.h"
#include "script/field/triggers.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/interpreter/game_opcodes.h"
#include "script/interpreter/opcodes.h"
#include "script/interpreter/operands.h"
#include "script/interpreter/treasure.h"
#include "script/messages/message_step.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kMaxOpenCalls = 7;
constexpr int kMaxInstructionsInFrame = 100'000;
constexpr int kComposeLastItem = 6666;  // in the cell of Opcode::kComposeNumber
constexpr int kMessageWithheld = 8888;

// The label is read even when the condition fails; otherwise its bytes would be run as the next
// instruction.
void JumpIf(Operands& operands, bool holds) {
  const int target = operands.Address();
  if (holds) operands.JumpTo(target);
}

// The operands are read into named values first, because C++ does not fix the order in which the
// arguments of `compare` are evaluated.
void JumpByComparison(Operands& operands, auto compare) {
  const int left = operands.Value();
  const int right = operands.Value();
  JumpIf(operands, compare(left, right));
}

void JumpByFlag(gameSystem& game, Operands& operands) {
  const int held = flg_chk_data_get(game, operands.Value());
  JumpIf(operands, held == operands.Value());
}

void JumpByVariable(gameSystem& game, Operands& operands) {
  const int test = operands.Value();
  const int variable = operands.Number();
  // The value is read before the label, since arguments are evaluated before the body of JumpIf
  // starts.
  JumpIf(operands, chk_hensu(game, variable, operands.Value(), test));
}

// Entries are as wide as an operand, two bytes, and count from 0, so entry 3 lies 6 bytes into the
// table.
int TableEntry(gameSystem& game, Operands& operands) {
  const int table = operands.Address();
  return get_scr_code(game, table + kOperandSize * operands.Value(), Fetch::kAddress);
}

// The caller has already read the target, so next() is the position behind the whole instruction,
// and that is where Return leads. Seven calls may be open at once; an eighth stops the script.
void Call(gameSystem& game, Operands& operands, int target) {
  auto& app = game.gameLibWork;
  if (app.ret_cnt >= kMaxOpenCalls) return StopScript(game, "calls are nested too deeply");
  app.ret_idx[app.ret_cnt++] = operands.next();
  operands.JumpTo(target);
}

void Return(GameLib& app, Operands& operands) {
  // Without an open call, the script simply goes on with the next instruction.
  if (app.ret_cnt > 0) operands.JumpTo(app.ret_idx[--app.ret_cnt]);
}

// The cell is both the left operand and the destination: a cell holding 10 with the value 3
// becomes 7 under kSubtract.
void Calculate(gameSystem& game, Operands& operands, auto operation) {
  const int cell = operands.Address();
  const int result = operation(getScrShortData(game, cell), operands.Value());
  set_scr_work(game, cell, result);
}

// Writes what `read` makes of the remaining operands into the cell that comes first.
void Load(gameSystem& game, Operands& operands, auto read) {
  // The cell comes first in the script, so it is read before `read` takes the operands behind it.
  const int cell = operands.Address();
  set_scr_work(game, cell, read());
}

void StoreNonZero(gameSystem& game, Operands& operands) {
  const int value = operands.Value();
  const int cell = operands.Address();
  // Zero and negative values are stored as 1, and 5 stays 5. Here the cell is the second operand,
  // and a reference of -1 stores nothing.
  if (cell != -1) set_scr_work(game, cell, std::max(value, 1));
}

void LoadParameter(gameSystem& game, Operands& operands) {
  auto& app = game.gameLibWork;
  const int index = operands.Value();
  const int cell = operands.Address();
  // A parameter that the event does not have leaves the cell unchanged, so a script can put a
  // default there beforehand.
  if (index < app.makParCnt) set_scr_work(game, cell, app.makParDat[index]);
}

// The number of the message that belongs to the event's target and parameters.
int MessageNumberOfEvent(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const auto& parameters = app.makParDat;
  const int target = app.scr_hensu[var::kEventTarget];
  // Only the last three digits of the target count: 2005 gives 5. With one parameter of 3 the
  // message is then 3005.
  const int speaker = target == kNoEventCharacter ? 0 : target % 1000;
  switch (app.makParCnt) {
    case 0: return speaker;
    case 1: return speaker + parameters[0] * 1000;
    case 2: return parameters[1] % 1000 + parameters[0] * 1000;
  }
  // Parameters 2, 5 and 7 give 20000 + 500 + 7 + 30000 = 50507.
  const int number = parameters[2] % 100 + parameters[0] * 10000 + parameters[1] * 100 + 30000;
  if (app.makParCnt == 3) return number;
  // With a fourth parameter, the third one also names a flag that decides whether the message is
  // offered. A fourth parameter of 0 asks for that flag to be 0, any other for it to be 1, 2 or 4.
  const int state = static_cast<uint8_t>(flg_chk_data_get(game, parameters[2]));
  const bool offered = parameters[3] == 0 ? state == 0 : state == 1 || state == 2 || state == 4;
  return offered ? number : kMessageWithheld;
}

void ComposeNumber(gameSystem& game, int cell) {
  auto& app = game.gameLibWork;
  if (getScrShortData(game, cell) == kComposeLastItem) {
    // The item is taken as unsigned so that the shift cannot give a negative high byte. Item
    // 0x0203 becomes 2 * 1000 + 3 + 20000 = 22003.
    const int item = static_cast<uint16_t>(app.scr_hensu[var::kLastItem]);
    return set_scr_work(game, cell, (item >> 8) * 1000 + (item & 0xFF) + 20000);
  }
  const int number = MessageNumberOfEvent(game);
  // A number above 65535 does not fit a cell, so it waits here for OpenNumberedMessage and the
  // cell keeps its old value: a first parameter of 4 with two zeros gives 70000. A smaller number
  // resets the field, so that no earlier one is used by mistake.
  app.scr_work32 = number > 0xFFFF ? number : 0;
  if (app.scr_work32 == 0) set_scr_work(game, cell, number);
}

// If no block of the list applies, the event kind stays as it was. For a talk or automatic event
// with the player's gchr_flg at 0, the characters are made first and the script goes on behind
// this instruction in the next frame.
Flow ChooseEventKind(gameSystem& game, int list) {
  auto& app = game.gameLibWork;
  const int block = WalkList(game, BlockList::kEvents, list);
  if (block < 0) return Flow::kGoOn;
  const int kind = get_byte_code(game, block + 1);
  app.scr_hensu[var::kEventKind] = static_cast<int16_t>(kind);
  const bool speaks = kind == event_kind::kTalk || kind == event_kind::kAutomatic;
  if (!speaks || app.gchr_flg[app.plyIdx] != 0) return Flow::kGoOn;
  char_make_ctrl(game);
  return Flow::kEndFrame;
}

void ChooseMessage(gameSystem& game, int list) {
  const int block = WalkList(game, BlockList::kMessages, list);
  // Setting the position opens the message and so ends the run of instructions. If no block
  // applies, the script goes on without one.
  if (block >= 0) game.gameLibWork.scr_msg_idx = get_scr_code(game, block + 1, Fetch::kAddress);
}

Flow Execute(gameSystem& game, Opcode opcode, Operands& operands) {
  auto& app = game.gameLibWork;
  using enum Opcode;
  switch (opcode) {
    case kEndFrame: mes_chr_make_chk(game); return Flow::kEndFrame;
    case kJump: JumpIf(operands, true); break;
    case kJumpByTable: operands.JumpTo(TableEntry(game, operands)); break;
    case kJumpIfEqual: JumpByComparison(operands, std::equal_to{}); break;
    case kJumpIfUnequal: JumpByComparison(operands, std::not_equal_to{}); break;
    case kJumpIfLess: JumpByComparison(operands, std::less{}); break;
    case kJumpIfGreater: JumpByComparison(operands, std::greater{}); break;
    case kJumpIfAtMost: JumpByComparison(operands, std::less_equal{}); break;
    case kJumpIfAtLeast: JumpByComparison(operands, std::greater_equal{}); break;
    case kJumpIfFlag: JumpByFlag(game, operands); break;
    case kJumpIfVariable: JumpByVariable(game, operands); break;
    case kCall: Call(game, operands, operands.Address()); break;
    case kCallPosition: Call(game, operands, operands.Value()); break;
    case kCallByTable: Call(game, operands, TableEntry(game, operands)); break;
    case kReturn: Return(app, operands); break;

    case kAdd: Calculate(game, operands, std::plus{}); break;
    case kSubtract: Calculate(game, operands, std::minus{}); break;
    case kMultiply: Calculate(game, operands, std::multiplies{}); break;
    // A divisor of 0 gives 0 here and for the remainder, as C++ leaves the division undefined.
    case kDivide: Calculate(game, operands, [](int a, int b) { return b ? a / b : 0; }); break;
    case kRemainder: Calculate(game, operands, [](int a, int b) { return b ? a % b : 0; }); break;
    case kStore: Load(game, operands, [&] { return operands.Value(); }); break;
    case kStoreNonZero: StoreNonZero(game, operands); break;
    case kLoadAddress: Load(game, operands, [&] { return operands.Address(); }); break;
    case kLoadFromTable: Load(game, operands, [&] { return TableEntry(game, operands); }); break;
    case kLoadFlag:
      Load(game, operands, [&] { return flg_chk_data_get(game, operands.Value()); });
      break;
    case kLoadVariable:
      Load(game, operands, [&] { return VariableOrZero(game, operands.Number()); });
      break;
    case kLoadParameter: LoadParameter(game, operands); break;
    case kComposeNumber: ComposeNumber(game, operands.Address()); break;

    case kMakeCharacters: MakeObjectsOfList(game, operands.Address()); break;
    case kChooseEventKind: return ChooseEventKind(game, operands.Address());
    case kChooseMessage: ChooseMessage(game, operands.Address()); break;
    case kOpenMessage: OpenMessageAt(game, operands.Address()); break;
    case kOpenNumbered: OpenNumberedMessage(game, operands.Address(), operands); break;
    case kOpenNumberedAt: OpenNumberedMessage(game, operands.Value(), operands); break;
    case kSetFlag: SetFlagByOpcode(game, operands); break;
    case kSetVariable: SetVariableByOpcode(game, operands); break;
    case kWarp: WarpByParameters(game, operands.Value()); break;
    // Until the move is finished the same instruction is run again, once each frame.
    case kMove: return chr_mov_ctrl(game, operands.Address()) ? Flow::kGoOn : Flow::kRepeat;
    case kCheckItem: CheckItemByOpcode(game, operands); break;
    case kOpenTreasure: OpenTreasureBox(game, operands.Address()); break;
    case kTransition: return RunTransitionByOpcode(game, operands);
    case kMusic: PlayMusicByOpcode(game, operands.Value()); break;
    case kSound: PlaySoundByOpcode(game, operands.Value()); break;
    case kBuildTable: BuildTableByOpcode(game, operands); break;
    // The operand is read only to move the reader past it.
    case kIgnoreOperand:
    case kLabelMarker: operands.Number(); break;
  }
  return Flow::kGoOn;
}

void RunInstructions(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int count = 0; count < kMaxInstructionsInFrame; ++count) {
    if (app.scr_idx == -1) return;
    const auto opcode = static_cast<Opcode>(get_scr_code(game, app.scr_idx, Fetch::kOpcode));
    // Checked again because the fetch itself can stop the script.
    if (app.scr_idx == -1) return;
    Operands operands(game, app.scr_idx + 1);
    const Flow flow = Execute(game, opcode, operands);
    // This must come before scr_idx is written: moving on would restart a script that its
    // instruction has just stopped, and a repeated instruction needs scr_idx to stay on its
    // opcode.
    if (app.scr_idx == -1 || flow == Flow::kRepeat) return;
    // Catches a jump or return that leads outside the store before the position is taken over.
    if (operands.next() < 0 || operands.next() >= kScriptStoreSize) {
      return StopScript(game, "it leaves the store");
    }
    app.scr_idx = operands.next();
    // The position has already moved on, so once the message closes the script continues behind
    // the instruction that opened it.
    if (flow == Flow::kEndFrame || app.scr_msg_idx != -1) return;
  }
  // Reached after 100,000 instructions without a pause; stopping the script keeps the game from
  // hanging in this frame.
  StopScript(game, "a loop never ends its frame");
}

}  // namespace

// The result comes from the message step, and a frame of instructions gives 0. A message opened by
// those instructions is first stepped in the next call. The scripted move flag is cleared only
// after instructions have run, not in message frames.
int scr_go_sub(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  game.fStr.clear();
  game.fStr2.clear();
  if (IsMessageOpen(game)) return StepMessage(game, mode);

  app.uin_sindo = 0;
  app.scr_msg_shop_msg_flg = 0;
  RunInstructions(game);
  app.scr_flg[flag::kScriptedMove] = 0;
  return 0;
}

// Either field is enough: a wait can still be pending when the position is already -1.
bool IsMessageOpen(gameSystem& game) {
  return game.gameLibWork.scr_msg_idx != -1 || game.gameLibWork.scr_msg_wait != 0;
}

}  // namespace cathedrion
