#pragma once

#include <string_view>

namespace cathedrion {

struct gameSystem;

// A block list is a run of blocks, each a header and then items that test or act. The end byte of
// one block is the first byte of the next one's header.
namespace block_item {
constexpr int kLastOperand = 220;  // a list of operands runs until a byte above this
constexpr int kBitsClear = 222;
constexpr int kBitsSet = 223;
constexpr int kWarpFollows = 224;
constexpr int kAnyAtMost = 225;  // one "any" test that passes makes its block hold
constexpr int kAnyAtLeast = 226;
constexpr int kAnyUnequal = 227;
constexpr int kAnyEqual = 228;
constexpr int kDigitUnequal = 229;
constexpr int kDigitEqual = 230;
constexpr int kPosition = 231;
constexpr int kSwitchCharacters = 232;
constexpr int kChangeItem = 233;
constexpr int kSetVariable = 234;
constexpr int kSetFlag = 235;
constexpr int kParameters = 236;
constexpr int kTarget = 237;
constexpr int kActor = 238;
constexpr int kItemHeld = 239;
constexpr int kFlagUnequal = 240;
constexpr int kFlagEqual = 241;
constexpr int kFlagLess = 242;
constexpr int kFlagGreater = 243;
constexpr int kFlagAtMost = 244;
constexpr int kFlagAtLeast = 245;
constexpr int kVariableUnequal = 246;
constexpr int kVariableEqual = 247;
constexpr int kVariableLess = 248;
constexpr int kVariableGreater = 249;
constexpr int kVariableAtMost = 250;
constexpr int kVariableAtLeast = 251;
constexpr int kFlagsClear = 252;
constexpr int kFlagsSet = 253;
constexpr int kEndOfList = 254;
constexpr int kEndOfBlock = 255;
}  // namespace block_item

// Flags from flag::kSwitchPressed on that are sets of bits, chosen by flag::kBitSelector.
constexpr int kSwitchFlagCount = 4;

// The lists of a map's script; rows of `tbl_make_base` and `tbl_make_makFlg`.
enum class BlockList { kMake, kEvents, kMessages };

// 1 when a condition word such as "HEQ" fails, 0 when it holds. An unknown word holds.
int ScrIfChk(gameSystem& game, std::u16string_view str, int dat1, int dat2, int dat3);

// Walks a list whose headers have `base_size` bytes. Mode `makFlg` 0 answers the first block that
// holds, or -1; mode 2 does too, going on from the last answer; mode 1 notes every block in
// `makFlgIdx` or `makWorpIdx`, and answers 0. With `chk_mode` no action is taken.
int scr_action_chk_sub(gameSystem& game, int start_idx, int base_size, int makFlg, int chk_mode);
int scr_action_chk(gameSystem& game, int start_idx, int base_size, int makFlg);
// Walks a list in the way that is usual for its kind.
int WalkList(gameSystem& game, BlockList list, int start, bool only_check = false);

}  // namespace cathedrion
