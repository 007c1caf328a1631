/*
 * Holds the common script and the current map's script as one run of bytes, and gives the
 * interpreter its reads and writes there. LoadMapScript copies the two files one behind the other,
 * then scr_init clears the event state and scans the bytes for label markers, which fills
 * scr_label and sets scr_idx. References in operands are resolved through that table by
 * get_scr_code, so the scan has to come before the first fetch. A label, reference, cell or file
 * that does not fit ends in StopScript, which logs the place and leaves scr_idx at -1.
 */
#include "script/interpreter/script_store.h"

#include <algorithm>
#include <span>
#include <string>

#include "data/item_tables.h"
#include "data/map_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "field/map/event_camera.h"
#include "field/player/walking.h"
#include "field/scenery/lights.h"
#include "platform/files/resources.h"
#include "script/field/made_objects.h"
#include "script/field/triggers.h"
#include "script/interpreter/conditions.h"
#include "script/messages/game_calls.h"
#include "script/messages/message_reset.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

// A marker is 0xFF, 0xFC and one byte with the label's number.
constexpr int kMarkerSize = 3;
// An operand whose first byte is 252, 253 or 254 is a reference. 255 is not among them; it is the
// byte that opens a marker.
constexpr int kFirstReferenceByte = 252;
constexpr int kLastReferenceByte = 254;
constexpr int kNoMapScript = 999;  // in var::kMapName

bool HoldsMarker(int idx) { return idx >= 0 && idx <= kScriptStoreSize - kMarkerSize; }

// What a script file gave: the bytes copied, and whether that was the whole file.
struct ScriptRead {
  int size = 0;
  bool whole = true;
};

// A missing file gives nothing. A file that overruns the store is cut at its end.
ScriptRead ReadScriptFile(gameSystem& game, int number, std::string_view suffix, int position) {
  const std::string name = "mstr_" + ZeroFillName(number, 3) + std::string(suffix);
  const engine::ByteView file = sysFile::fread_buff(game, name, game.japan);
  const int room = kScriptStoreSize - position;
  const int size = std::min(static_cast<int>(file.size()), room);
  // The store keeps signed bytes, so 0xFF goes in as -1 and get_byte_code has to undo that.
  std::transform(file.begin(), file.begin() + size, game.gameLibWork.scr_data.begin() + position,
                 [](uint8_t byte) { return static_cast<int8_t>(byte); });
  return {size, size == std::ssize(file)};
}

void FindLabels(gameSystem& game, int size) {
  auto& app = game.gameLibWork;
  app.scr_label.fill(0);
  app.scr_idx = -1;
  // The loop wants at least one byte behind a marker, so a marker in the last three bytes gives no
  // label.
  for (int i = 0; i < size - kMarkerSize; ++i) {
    if (!isScrLabelData(game, i)) continue;
    const int label = get_byte_code(game, i + 2);
    if (label >= kScriptLabelCount) return StopScript(game, "a label is past the table");
    i += kMarkerSize - 1;
    // A marker at 10 gives position 13, the first byte after it. A number that occurs twice keeps
    // its later place, so a map's own label replaces a common one.
    app.scr_label[label] = i + 1;
    // The script starts at the first label found, whatever its number.
    if (app.scr_idx == -1) app.scr_idx = i + 1;
  }
}

void ResetEventElements(GameLib& app) {
  for (const int element :
       {flag::kScriptState, flag::kViewLocked, flag::kFieldViewState, flag::kEventRunning}) {
    app.scr_flg[element] = 0;
  }
  std::fill_n(app.scr_flg.begin() + flag::kSwitchPressed, kSwitchFlagCount, 0);
  for (const int element : {var::kShopGreeting, var::kEventRequest, var::kEventEndCode,
                            var::kMenuReturn, var::kBoxMessageMode, var::kTreasureMessageMode}) {
    app.scr_hensu[element] = 0;
  }
  app.scr_hensu[var::kMessageMode] = kNoEvent;
}

void ResetFieldHooks(gameSystem& game) {
  game.gameLibWork.ply_atr_now_eve_set_flg = 1;
  game.gameLibWork.mini_map_wait = 0;
  game.eve_field_map_tbl = {};
  clearTapMoveCancelArea(game);
  game.nowTapMoveCancelArea = 0;
  initEatKeep(game);
  ResetEventCamera(game);
  game.evePtnCtrl.Clear();
  ClearMapLightCtrl(game);
  CreateMapLightCtrl(game);
}

}  // namespace

void LoadMapScript(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ScriptRead common = ReadScriptFile(game, 0, "", 0);
  // Without a script of the map's own, scr_init does not run, and scr_label and scr_idx stay as
  // they were.
  if (app.scr_hensu[var::kMapName] == kNoMapScript) {
    app.scr_hensu[var::kEventEndCode] = event_end::kNone;
    return;
  }
  const int swap = GetScrChgIdx(game);
  // Number 0 is the common script, so a table entry of 4 means file 5. Its bytes go right behind
  // the common ones.
  const ScriptRead own = ReadScriptFile(game, GetScrFileNum(app.scr_hensu[var::kMap]) + 1,
                                        swap < 0 ? "" : GDAT::scrChgData[swap].suffix, common.size);
  scr_init(game, common.size + own.size);
  app.scr_hensu[var::kEventRequest] = event_request::kMapEntered;
  // The stop has to come last: scr_init sets scr_idx and the line above sets the request, and
  // either would undo it.
  if (!common.whole || !own.whole) StopScript(game, "the files do not fit the store");
}

void scr_init(gameSystem& game, int size) {
  auto& app = game.gameLibWork;
  ResetMessagesForMap(game);
  game.isGetItemTbox = false;
  app.auto_ev_flg = false;
  app.ret_cnt = 0;
  app.chrMakChk = false;
  app.makParCnt = 0;
  app.set_par_flg = 0;
  app.scr_unprotect_flg = 0;
  app.scr_work32 = 0;
  ResetEventElements(app);
  FindLabels(game, std::min(size, kScriptStoreSize));
  initScrSub(game);
  ResetFieldHooks(game);
}

void initScrSub(gameSystem& game) {
  clearUpdateBustupPosition(game);
  clearTbxPicChange(game);
  initMessageGameWait(game);
}

void StopScript(gameSystem& game, std::string_view reason) {
  auto& app = game.gameLibWork;
  // The log comes first because it prints the scr_idx that is cleared next.
  engine::LogError(engine::Format("Script of map {0} stopped at {1}: {2}", app.scr_hensu[var::kMap],
                                  app.scr_idx, reason));
  app.scr_idx = -1;
  app.scr_hensu[var::kEventRequest] = event_request::kNone;
  app.scr_hensu[var::kEventKind] = event_kind::kNone;
  app.scr_flg[flag::kEventRunning] = 0;
}

int GetScrFileNum(int mapNum) { return GDAT::scrFileNumTable[mapNum]; }

int GetScrChgIdx(gameSystem& game) {
  const auto& variables = game.gameLibWork.scr_hensu;
  const int file = GetScrFileNum(variables[var::kMap]);
  // The rows are tried from last to first, so when several have reached their threshold, the one
  // furthest down the table wins.
  for (int row = std::ssize(GDAT::scrChgData) - 1; row >= 0; --row) {
    const auto& swap = GDAT::scrChgData[row];
    if (swap.file == file && variables[swap.variable] >= swap.threshold) return row;
  }
  return -1;
}

// A literal is stored low byte first: 44 and 1 read as 44 + 1 * 256 = 300. The bytes 253 and 4 are
// a reference to label (253 - 252) * 256 + 4 = 260. A literal with a low byte of 252 to 254
// therefore comes out as itself only in mode kNumber.
int get_scr_code(gameSystem& game, int idx, Fetch mode) {
  const int first = get_byte_code(game, idx);
  const int second = get_byte_code(game, idx + 1);
  if (mode == Fetch::kNumber || first < kFirstReferenceByte || first > kLastReferenceByte) {
    if (mode == Fetch::kAddress) return -1;
    return mode == Fetch::kOpcode ? first : first + second * 256;
  }

  const int label = (first - kFirstReferenceByte) * 256 + second;
  if (label >= kScriptLabelCount) {
    StopScript(game, "a reference is past the label table");
    return mode == Fetch::kAddress ? -1 : 0;
  }
  // A label that no marker defined still has the 0 that FindLabels filled in, which is the start
  // of the store.
  const int position = game.gameLibWork.scr_label[label];
  if (mode == Fetch::kAddress) return position;
  return mode == Fetch::kOpcode ? get_byte_code(game, position) : getScrShortData(game, position);
}

void set_scr_work(gameSystem& game, int idx, int num) {
  if (idx < 0 || idx > kScriptStoreSize - kOperandSize) {
    return StopScript(game, "a cell is outside the store");
  }
  // 300 is kept as 44 and 1. Only the low 16 bits survive, so -1 reads back as 65535 through
  // getScrShortData.
  game.gameLibWork.scr_data[idx] = static_cast<int8_t>(num);
  game.gameLibWork.scr_data[idx + 1] = static_cast<int8_t>(num >> 8);
}

int get_byte_code(gameSystem& game, int idx) {
  if (idx < 0 || idx >= kScriptStoreSize) return 0;
  // Without the cast a stored 0xFF would come out as -1, and isScrLabelData would find no marker.
  return static_cast<uint8_t>(game.gameLibWork.scr_data[idx]);
}

bool isScrLabelData(gameSystem& game, int idx) {
  return HoldsMarker(idx) && get_byte_code(game, idx) == 0xFF &&
         get_byte_code(game, idx + 1) == 0xFC;
}

int getScrShortData(gameSystem& game, int idx) {
  // Reading as kNumber keeps a cell that holds 252 from being followed as a reference.
  return HoldsMarker(idx) ? get_scr_code(game, idx, Fetch::kNumber) : 0;
}

// Message text is compared byte by byte, not fetched as an opcode: in Shift-JIS the bytes 252 to
// 254 are parts of characters, not label references, and reading them through the label table
// would find a backslash inside a character or stop the script at a label past the table.
int chk_scr_dat(gameSystem& game, int start, int chk_dat) {
  for (int i = start; HoldsMarker(i) && !isScrLabelData(game, i); ++i) {
    // The mask lets a byte that was passed as a negative number match: -4 finds 252.
    if (get_byte_code(game, i) == (chk_dat & 0xFF)) return i;
  }
  return -1;
}

int getIdxScrCode(gameSystem& game, int scrIdx, int code) {
  for (int i = scrIdx; HoldsMarker(i); ++i) {
    const int byte = get_byte_code(game, i);
    // The code is tested before the end of the list, so kEndOfList itself can be searched for. A
    // label does not end this search, unlike that of chk_scr_dat.
    if (byte == code) return i + 1;
    if (byte == block_item::kEndOfList) break;
  }
  return -1;
}

int getItemNumScrData(gameSystem& game, int scrIdx) {
  // Three groups stand for rewards that are not items.
  constexpr std::array<std::pair<int, int>, 3> kRewards = {{{5, 10000}, {6, 11000}, {10, 12000}}};
  const int group = get_byte_code(game, scrIdx);
  for (const auto& [reward_group, number] : kRewards) {
    if (group == reward_group) return number;
  }
  // Any other group must be a row of item_base_tbl. With a base of 200 and a second byte of 7, the
  // item is 207.
  return GDAT::item_base_tbl[group] + get_byte_code(game, scrIdx + 1);
}

int AddressInVariable(gameSystem& game, int variable) {
  // A position above 32767 is negative in a signed 16-bit variable; the cast turns -25536 back
  // into 40000.
  return static_cast<uint16_t>(game.gameLibWork.scr_hensu[variable]);
}

}  // namespace cathedrion
