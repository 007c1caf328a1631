#pragma once

#include <array>
#include <cstdint>

#include "shell/vocabulary/flags.h"
#include "shell/vocabulary/options.h"
#include "shell/vocabulary/save_values.h"
#include "shell/vocabulary/system_save.h"
#include "shell/vocabulary/variables.h"

namespace cathedrion {

constexpr int kVariableCount = 9000;
constexpr int kFlagCount = 7000;
constexpr int kSystemSaveSize = 356;
constexpr int kSaveSlotSize = kFlagCount + 2 * kVariableCount;  // the flags, then the variables
constexpr int kFileBufferSize = 0x80000;

using Variables = std::array<int16_t, kVariableCount>;
using Flags = std::array<int8_t, kFlagCount>;
using SystemSave = std::array<int8_t, kSystemSaveSize>;

// Everything that persists, and the buffer through which it reaches storage.
struct SaveArrays {
  Variables scr_hensu{};      // script variables, indexed by var::
  Flags scr_flg{};            // script flags, indexed by flag::
  SystemSave sys_save{};      // options and counters of the installation, indexed by sys::
  Variables mem_hensu{};      // the variables as last saved
  Flags mem_flg{};            // the flags as last saved
  Variables mem_hensu_btl{};  // the variables at battle set-up, for a retry
  Flags mem_flg_btl{};        // the flags at battle set-up, for a retry
  std::array<int8_t, kFileBufferSize> any_buff{};  // general file and record buffer
  int8_t clr_save_flg = 0;                         // set while the story-clear save is made
  int32_t errNum = 0;                              // resource reads fail while it is not 0
};

// The two xorshift128 channels; element c of each array belongs to channel c.
struct RandomState {
  std::array<int64_t, 2> srnd_x{};
  std::array<int64_t, 2> srnd_y{};
  std::array<int64_t, 2> srnd_z{};
  std::array<int64_t, 2> srnd_w{};
  std::array<int64_t, 4> srndSeedKeep{};  // channel 0, set aside by `draw_title_init`
};

}  // namespace cathedrion
