/*
 * Puts a new game object into its starting state, in an order that game_sys_init fixes: first
 * input and deletion marks, then the work record through appCanvas, and the menu last. appCanvas
 * resets the random channel and the system save, looks up scene objects and shaders, and then sets
 * up the font, names, device paths and drawing. The small init functions each reset a few fields
 * of the shared gameSystem and can be called on their own.
 */
#include "shell/startup.h"

#include <algorithm>

#include "data/name_texts.h"
#include "draw2d/font.h"
#include "draw2d/image_tweens.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "economy/currencies.h"
#include "effects/components/components.h"
#include "effects/requests.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/system/clock.h"
#include "engine/system/device.h"
#include "field/player/walking.h"
#include "field/scenery/lights.h"
#include "platform/device/services.h"
#include "platform/input/key_cursor.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "platform/input/tilt.h"
#include "platform/input/touch.h"
#include "script/field/event_patterns.h"
#include "shell/game_system.h"
#include "shell/phase_machine.h"
#include "shell/random.h"
#include "shell/screen_parts.h"
#include "ui/menu_stack.h"
#include "ui/ui_object.h"

namespace cathedrion {
namespace {

constexpr int kTiltDeadZone = 9;

// Every element that is not listed starts at 0.
constexpr auto kSystemSaveDefaults = std::to_array<std::pair<int, int8_t>>({
    {sys::kMusicVolume, 50},
    {sys::kVibration, 1},
    {sys::kMessageSpeed, 1},
    {sys::kEffectsShown, 1},
    {sys::kDifficulty, 1},
    {sys::kEffectVolume, 50},
    {sys::kMoveKeyMode, move_key_mode::kPad},
    {sys::kStartCounter, 1},
    {sys::kHomeIconAlpha, 100},
    {sys::kTapEffect, 1},
    {sys::kSpareOption19, 2},
    {sys::kSpareOption20, 1},
    {sys::kSpareOption23, 1},
    {sys::kMiniMapSteps, 1},
    {sys::kDateHour, 1},
    {sys::kDateHour + 1, 1},
    {sys::kFieldIconAlpha, 100},
    {sys::kRouletteSetting, 3},
    {sys::kSpareOption33, 1},
    {sys::kMiniMapOn, 1},
    {sys::kMiniMapOpacity, 6},
    {sys::kTickets, kTicketOffset},  // no tickets, where a system save is read in part
});
// These elements, counted from sys::kReserved, are an exception to the table above:
// ResetSystemSave sets them to 1.
constexpr int kReservedSystemElements = 7;

// The comparison is case-sensitive and finds a part anywhere in the text, so a longer device name
// that contains a listed one matches too.
bool ContainsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::ranges::any_of(parts,
                             [&](std::string_view part) { return text.find(part) != text.npos; });
}

// Each object is used only if the scene has it. Without "camPos" or the light, camPosTrans and
// d_lightTrans keep their previous values, so they are not evidence that the lookup succeeded.
void FindSceneObjects(gameSystem& game) {
  auto& app = game.gameLibWork;
  game.eventSystem = engine::FindObject("EventSystem");
  if (game.eventSystem) game.eventSystem->SetActive(false);
  if (auto* camera_position = engine::FindObject("camPos"))
    game.camPosTrans = &camera_position->transform();

  app.d_light = engine::FindComponent<engine::Light>("Directional light");
  if (app.d_light) {
    app.d_lightTrans = &app.d_light->transform();
    app.d_light->SetEnabled(false);
  }
  AttachSceneEffects(game);
  RegisterUiObjectComponents(game);
}

void FindShaders(gameSystem& game) {
  game.customStandardSurface = engine::FindShader("Custom/Custom Standard Surface");
  game.customMobile = engine::FindShader("Custom/Mobile-Diffuse");
  game.tilemapShader = engine::FindShader("Custom/TilemapShader");
  game.battleBackShader = engine::FindShader("Custom/BattleBackGround");
  // The material is built from customMobile, so this has to follow that shader's lookup.
  game.MaterialCustomMobile = std::make_shared<engine::Material>(game.customMobile);
}

void NameTheParty(GameLib& app) {
  constexpr int kStandIn = 3;  // whose name the seventh place borrows
  // Fills indices 0 to kPartySlots - 1; the line after it writes index kPartySlots, so
  // ply_name_tbl needs one element more than there are party slots.
  std::copy_n(GDAT::chr_name_tbl.begin(), kPartySlots, app.ply_name_tbl.begin());
  app.ply_name_tbl[kPartySlots] = GDAT::chr_name_tbl[kStandIn];
}

void AskDeviceForPaths(gameSystem& game) {
  // Both queries are made between the plugin's init and end calls.
  Binding::qxv_plugin_init();
  game.mem_path = Binding::get_mem_path();
  game.pack_name = Binding::get_package_name();
  Binding::qxv_plugin_end();
}

}  // namespace

void game_sys_init(gameSystem& game) {
  key_old_posi_work_init(game);
  sys_key_init(game, kScreenHeight, kScreenWidth);
  sys_key_req_init(game);
  obj_del_flg_ini(game);
  sjis_tbl_set(game);
  appCanvas(game);
  menu_init(game);
}

// A field whose starting value is a constant has it where it is declared.
void appCanvas(gameSystem& game) {
  auto& app = game.gameLibWork;
  efe_all_reset(game);
  ClearSoftLabels(game);
  ResetGeneralChannel(game);
  game.old_font_size = game.font_size = kDefaultFontSize;
  ResetSystemSave(game);
  app._init_flg = 1;

  FindSceneObjects(game);
  FindShaders(game);
  // Mode 0 leaves the decision to the name of the graphics device.
  game.shadow_use_flg = hard_shadow_chk(0);
  // An empty slot is marked by -1, but the array itself starts at 0, which would read as a texture
  // number.
  game.shared_data.all_img.fill(-1);
  font_init(game);
  NameTheParty(app);
  AskDeviceForPaths(game);

  g2d_init(game, game.screen_width, game.screen_height);
  initImgCtrl(game);
  news_window_init(game);
  initNotifySaveNow(game);
  initLockJoy(game);
  version_data_init(game);
  initTapMoveCancelArea(game);
  // Measured only now because the font size and type have been set above.
  app.kazuSmallSize = str_getWidth(game, u"1");
  InitEvePtnCtrl(game);
  InitMapLightCtrl(game);
}

void ResetSystemSave(gameSystem& game) {
  auto& save = game.gameLibWork.sys_save;
  // Clearing has to come first, as the steps below write their values into the same array,
  // including the gacha words.
  save.fill(0);
  for (const auto& [element, value] : kSystemSaveDefaults) save[element] = value;
  std::fill_n(save.begin() + sys::kReserved, kReservedSystemElements, 1);
  // Restarts the gacha channel in memory as well as in the save. Adding 1 keeps the seed above 0:
  // millisecond 0 gives seed 1, and 999 gives 1000.
  SeedGachaChannel(game, engine::LocalNow().millisecond + 1);
  game.modName = engine::Device().name;
  // Stores 1 when the device name contains one of these models and 0 otherwise.
  save[sys::kCameraMode] =
      ContainsAny(game.modName, {"SHV43", "UMIDIGI A3", "UMIDIGI Power 3", "SHV40", "SH-01K"});
  icade_btn_data_init(game);
}

void _setSoftLabel(gameSystem& game, int mode, std::u16string_view msg, int tblIdx) {
  auto& app = game.gameLibWork;
  const int side = mode == 0 ? 0 : 1;
  app.soft_label[side] = msg;
  // The code is kept in eight bits, so only values from -128 to 127 come back unchanged.
  app.c_menu_return[side] = static_cast<int8_t>(tblIdx);
}

void sys_key_init(gameSystem& game, int /*sx*/, int /*sy*/) {
  dim_key_work_init(game);
  icade_init(game);
  touch_ctrl_init(game);
  sys_key_work_init(game);
  drag_area_init(game);
  game.sys_key_spd_x = 0;
  game.sys_key_spd_y = 0;
  sys_katamuki_init(game, 0, kTiltDeadZone);
}

void obj_del_flg_ini(gameSystem& game) {
  game.cobj_data_del_flg.fill(false);
  game.cobj_tex_del_flg.fill(false);
  // A call does more than clear the marks: it also drops these two flags, whatever state they were
  // in.
  game.suspendReleaseModeBtl = false;
  game.game_btl_flg = false;
}

void font_init(gameSystem& game) { set_font_type(game, 0); }

void news_window_init(gameSystem& game) { game.news_flg = false; }

void initNotifySaveNow(gameSystem& game) {
  game.timerNotifySaveNow = 0;
  game.codeNotifySaveNow.clear();
}

void initLockJoy(gameSystem& game) {
  // The lock and the three remembered key words are cleared together, so no key state from before
  // the call remains in them.
  game.isJoyLock = false;
  game.memJoy = game.memJoyCnt = game.memJoyTrg = 0;
}

void initTapMoveCancelArea(gameSystem& game) {
  clearTapMoveCancelArea(game);
  game.nowTapMoveCancelArea = false;
}

void version_data_init(gameSystem& game) { game.ver_data = {}; }

int hard_shadow_chk(int mode) {
  // A mode other than 0 gives 1 without asking the device. Otherwise a name that contains a listed
  // part gives 0; two entries include a model number, so a name with a different number gives 1.
  return mode != 0 || !ContainsAny(engine::Device().graphics_device,
                                   {"Tegra", "Adreno (TM) 205", "Adreno (TM) 220", "PowerVR"});
}

}  // namespace cathedrion
