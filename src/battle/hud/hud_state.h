#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"
#include "platform/input/key_ids.h"

namespace cathedrion {

// The marker of the area aimed at, and one for each area of a side.
constexpr int kTargetMarkers = 7;

// A row of the status list.
struct LiveraData {
  enum Status {
    LIVERA_POISON,
    LIVERA_STR_DOWN,
    LIVERA_SPD_DOWN,
    LIVERA_HIRUMU,
    LIVERA_HOBAKU,
    LIVERA_PANIC,
    LIVERA_STR_UP,
    LIVERA_SPD_UP,
    LIVERA_TAISEI,
    LIVERA_SHIELD,
    LIVERA_S_KEEP,
    LIVERA_MUKKOU,
    LIVERA_REFLECT,
    LIVERA_POI_HEAL,
    LIVERA_BARRIER,
    LIVERA_YAKEDO,
    LIVERA_MAX,
  };
  // What the screen shows: the list, the question whether to retire, or a refusal.
  enum Group { GROUP_LIST, GROUP_DIALOG, GROUP_OK };

  static constexpr int64_t SOFT_KEY = _KEY_DIR_20;  // the retire button
  static constexpr int SOFT_KEY_OFFSET = 20;
  static constexpr int64_t OK_KEY = _KEY_DIR_13;
  static constexpr int OK_KEY_OFFSET = 13;
  static constexpr int64_t DIALOG_KEY = _KEY_DIR_21 | _KEY_DIR_22;
  static constexpr int DIALOG_KEY_OFFSET = 21;
  static constexpr int KEY_CANCEL = 0;

  int statID = 0;
  std::vector<int> idx_tbl;  // the battlers that have the status
};

struct HudSystemState {
  std::vector<LiveraData> liveraList;
  LiveraData::Group livera_selGrp = LiveraData::GROUP_LIST;
  int64_t dialog_trg = 0;  // the keys that a dialog over the battle reads
  // Where the lower area is drawn, and where it is to go; nothing sets or reads them.
  std::array<int32_t, 3> underAreaDrawPosY{};
  std::array<int32_t, 3> underAreaDrawSetPos{};
};

struct HudState {
  std::array<std::array<int16_t, 6>, 100> addAnimationData{};
  std::array<bool, kTargetMarkers> isTargetAreaEfeLoad{};
  std::array<float, 10> targetAreaEfeDefSizeX{};
  std::array<float, 10> targetAreaEfeDefSizeZ{};
  std::array<int32_t, 6> selAreaPtnID{};
  std::array<bool, 12> isDamHirumiSet{};
  std::array<bool, 12> dam_bar_write_flg{};
  std::array<std::u16string, 2> btl_msg_log_tbl{};
  std::array<bool, 2> isBtlMsgDrawLeft{};
  std::array<int16_t, 2> btl_msg_log_time{};
  std::array<int16_t, 5> btl_tefuda_card_move_x{};
  std::array<int16_t, 5> btl_tefuda_card_move_y{};
  std::array<float, 5> btl_tefuda_card_move_time{};
  bool isBtlHeaderNonDraw = false;   // the battle header is hidden
  int16_t bochiIconAnime = 0;        // frames left of the graveyard icon's bounce
  int32_t moji_time = 0;             // frames for which a message holds the battle
  int16_t addAnimationReqValue = 0;  // rows of `addAnimationData` in use
  int32_t drawEmyNameTime = 0;       // frames for which the name of the enemy aimed at stays
  bool draw_dam_num_chk = false;     // damage numbers are being shown
  uint8_t hitFadeTime = 0;           // frames of the combo number's fade
  int32_t btl_menu_move_time = 0;    // frames of the command panel's slide
  int32_t btl_menu_move_time2 = 0;   // and of its second part
  bool isBtlRetire = false;          // the player has given the battle up
  int32_t keepKijyunAria = 0;        // the area that the target marker stands on
  int16_t btlChrHpDrawPos = 0;       // how far the HP bars have moved with the camera, in percent
  bool btl_auto_flg = false;         // the battle plays itself
  std::array<engine::Handle<engine::SceneObject>, kTargetMarkers>
      targetAreaEfe{};  // the target markers
  std::array<engine::Handle<engine::Transform>, kTargetMarkers> targetAreaTrans{};
  // Room kept for an effect on each of the four kept commands; no command makes one.
  std::array<engine::Handle<engine::SceneObject>, 4> actOverSetEfeObj{};
  std::array<std::vector<engine::Handle<engine::SortingGroup>>, kTargetMarkers>
      targetAreaSortingGroup{};
  std::vector<engine::Handle<engine::Renderer>> targetAreaRenderer;  // of the first area's marker
  // The particle systems of all the markers, marker by marker; filled when they are made.
  std::vector<engine::Handle<engine::ParticleSystem>> targetAreaEfePS;
  bool result_start_flg = false;   // a result screen hides the header and the messages
  bool kaiwa_flg = false;          // a conversation is running
  bool kuisibariWriteFlg = false;  // the next deadly hit on a guarded battler shows 1 HP
  int8_t sensei_msg_wait = 0;      // frames for which all damage numbers are held back
};

}  // namespace cathedrion
