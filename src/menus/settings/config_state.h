#pragma once

#include <cstdint>
#include <string_view>

#include "platform/input/key_ids.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

// The configuration screen of the home base and of a labyrinth run.
struct ConfigMenuData {
  static constexpr int VIEW_TOP = 0, VIEW_OPTION = 1, VIEW_HELP = 2, VIEW_INFO = 3, VIEW_BACK = 4;
  static constexpr int POS_OPTION = 0, POS_HELP = 1, POS_INFO = 2, POS_BACK = 3;
  static constexpr int X_MAX = 1, Y_MAX = 4, DISP_MAX = 4;
  static constexpr int64_t LIST_KEY = _KEY_DIR_4 - _KEY_DIR_0;
  static constexpr int LIST_KEY_OFFSET = 0;

  ConfigMenuData() = default;
  ConfigMenuData(bool dungeonFlag, bool backFlag)
      : dungeonFlag(dungeonFlag), openFlag(true), backFlag(backFlag) {}

  // The picture and the text of a button of the top view.
  static int GetButtonIcon(int index);
  std::u16string_view GetButtonName(int index) const;

  int32_t selView = VIEW_TOP;
  int32_t selGrp = 0;        // the step within the view
  int32_t selPos = 0;        // its cursor
  int32_t selPosKeep = 0;    // the cursor to come back to from the pad-position screen
  bool dungeonFlag = false;  // open inside a labyrinth
  ListData listData;         // the rows of a list view
  ScrollData scrollData;
  int32_t selAsk = 0;  // the answer of the view's own dialog
  bool openFlag = false;
  bool backFlag = false;  // the fourth button may be used
  int32_t sftKeyChg = 0;  // the soft key's label to restore
};

struct ConfigSystemState {
  ConfigMenuData config;
};

}  // namespace cathedrion
