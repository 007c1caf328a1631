/*
 * Turns option ids into saved values, captions, brightness and descriptions, and carries out a
 * change of quality. Most values are read and written straight in `sys_save`, at the element that
 * `sys_sav_tbl` names. The quality is different: the choice waits in `qualitySettingValue` until
 * `OnChangeQualitySetting` finds that it differs from the saved one, stores it and drops the
 * models and materials made for the old level.
 */
#include <algorithm>

#include "battle/stage/camera_components.h"
#include "data/option_tables.h"
#include "draw2d/requests.h"
#include "effects/image_effects.h"
#include "engine/graphics/renderer.h"
#include "engine/system/screen.h"
#include "field/scenery/map_effects.h"
#include "menus/settings/configuration.h"
#include "menus/settings/options.h"
#include "shell/game_system.h"
#include "shell/system_record.h"
#include "ui/button_data.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/menu_frame.h"
#include "ui/menu_stack.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kPartyModels = 3;
constexpr int kFirstPartyShadowSlot = 26;
constexpr int kBattleMapModelSlot = 38;
constexpr int64_t kTileMaterialKey = 11'010'000;

// Guards the tables that are indexed by id; headings, with their negative ids, fail it.
bool IsKnownOption(int id) { return id >= 0 && id < option::kCount; }

// The next battle dresses the bare party in the materials of the new quality, and loads the
// shadows and the battle map again.
void DropQualityModels(gameSystem& game) {
  for (int slot = 0; slot < kPartyModels; ++slot) {
    if (!game.isCobj3dLoad[slot]) continue;
    if (!game.obj_renderer[slot].empty()) game.obj_renderer[slot].front()->materials.clear();
    game.res_unload_req_flg = true;
    // Party slots 0 to 2 have their shadows in 26 to 28.
    const int shadow = kFirstPartyShadowSlot + slot;
    if (!game.isCobj3dLoad[shadow]) continue;
    ReleaseFollowers(game, shadow);
    game.cobj_data_del_flg[shadow] = true;
  }
  // Outside the loop, so the battle map is dropped even when no party model is loaded.
  game.cobj_data_del_flg[kBattleMapModelSlot] = true;
  game.gameLibWork.isBtlMapLoad = game.gameLibWork.isBtlMarukage = false;
}

}  // namespace

int GetOptionItemValue(gameSystem& game, int itemID) {
  // An option without a saved element has a negative entry and reads as 0, like an unknown id.
  const int element = IsKnownOption(itemID) ? GDAT::sys_sav_tbl[itemID] : -1;
  return element < 0 ? 0 : game.gameLibWork.sys_save[element];
}

void SetOptionItemValue(gameSystem& game, int itemID, int value) {
  if (IsKnownOption(itemID) && GDAT::sys_sav_tbl[itemID] >= 0)
    game.gameLibWork.sys_save[GDAT::sys_sav_tbl[itemID]] = value;
}

bool IsOptionVolume(int itemID) {
  return itemID == option::kMusicVolume || itemID == option::kEffectVolume;
}

// Any id but the effect volume gives 0, so ask `IsOptionVolume` first.
int GetOptionVoluemType(int itemID) { return itemID == option::kEffectVolume ? 1 : 0; }

ListData GetOptionListData() {
  ListData list(GDAT::opt_dat_idx.size());
  for (const int id : GDAT::opt_dat_idx)
    if (id != option::kVoiceVolume) list.Add(id, 0, 0);
  return list;
}

std::u16string GetOptionButtonText(gameSystem& game, int itemID) {
  if (!IsKnownOption(itemID)) return {};
  if (itemID == option::kDifficulty && game.gameLibWork.title_jump) return u"タイトルでは変更不可";
  // The quality shows the pending choice, which may not be saved yet.
  const int value =
      itemID == option::kQuality ? game.qualitySettingValue : GetOptionItemValue(game, itemID);
  const auto& texts = GDAT::opt_dat_str[itemID];
  return std::u16string(value >= 0 && value < std::ssize(texts) ? texts[value] : u"");
}

// Gives a brightness for the button, not a colour.
int GetOptionButtonRGB(gameSystem& game, int itemID) {
  if (itemID == option::kDifficulty && game.gameLibWork.title_jump) return kGreyedOut;
  const bool fixed_for_run =
      itemID == option::kDifficulty || itemID == option::kPadPosition || itemID == option::kQuality;
  return fixed_for_run && game.config.dungeonFlag ? kGreyedOut : kFullBrightness;
}

std::array<std::u16string_view, 3> GetOptionDescription(int itemID) {
  if (!IsKnownOption(itemID)) return {};
  const auto& lines = GDAT::opt_setumei_tbl;
  return {lines[3 * itemID], lines[3 * itemID + 1], lines[3 * itemID + 2]};
}

int GetTapPosValue(gameSystem& game, int win_x, int win_w, int max) {
  // The division is done in floating point, before the scaling: 65 pixels into a bar of 260 is
  // 0.25, or 25 of 100. The result isn't bounded, so callers clamp it.
  return static_cast<int>(
      static_cast<float>(std::ranges::max(game.touch_pos_x) - win_x - game.screen_ofx) / win_w *
      max);
}

void OnChangeQualitySetting(gameSystem& game) {
  if (game.qualitySettingValue == GetOptionItemValue(game, option::kQuality)) return;
  // Storing the value first makes a second call return at the test above.
  SetOptionItemValue(game, option::kQuality, game.qualitySettingValue);
  WriteSystemSave(game);
  engine::SetQualityLevel(game.qualitySettingValue);
  if (!game.gameLibWork.title_jump) FadeInWhiteFogFromClear(game, 1, GetWhiteFogAlpha(game));
  game.gameLibWork.joy_wait = 10;
  DropQualityModels(game);
  ApplyQualitySetting(game);
}

void ApplyQualitySetting(gameSystem& game) {
  OnTitleBackQualityReset(game);
  ImageEffectRset(game);
  MapBloomOff(game, false);
  game.gameLibWork.not_flip_cnt = 1;
  RemoveNormalMapMaterial(game);
}

void RemoveNormalMapMaterial(gameSystem& game) {
  for (const int texture : {51, 52, 53, 1, 12, 13, 18}) {
    // Taking the entry out of the dictionary keeps later lookups from finding the emptied slot.
    // Its value is the index shared by the three tables below; a tile that has no entry is
    // skipped.
    const auto entry = game.mtl_dict.extract(kTileMaterialKey + texture);
    if (!entry) continue;
    game.mtl_tbl[entry.mapped()] = nullptr;
    game.mtlSetTexNo[entry.mapped()] = -1;
    game.nor_mtl_set[entry.mapped()] = false;
  }
}

}  // namespace cathedrion
