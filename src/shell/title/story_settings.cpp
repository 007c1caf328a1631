/*
 * Lets the player choose the difficulty and some options before a new story, and then starts it.
 * start_menu_init copies the saved options into startOptionData, and start_menu_ctrl changes that
 * copy alone, so going back to the title leaves the save as it was. Confirming the last row runs
 * StartNewStory, which sets up the game data, stores the copy and moves on to the map change.
 * Drawing reads the same copy and the cursor in startOptionIdx.
 */
#include "shell/title/story_settings.h"

#include "data/option_tables.h"
#include "draw2d/fills.h"
#include "draw2d/text.h"
#include "draw2d/window_pieces.h"
#include "draw2d/windows.h"
#include "pictures/story_settings.h"
#include "platform/files/save_slots.h"
#include "platform/input/key_ids.h"
#include "platform/sound/sound_ids.h"
#include "platform/sound/sound_requests.h"
#include "script/messages/history.h"
#include "shell/bootstrap.h"
#include "shell/game_system.h"
#include "shell/party/new_game.h"
#include "shell/phase_machine.h"
#include "shell/screen_parts.h"
#include "shell/title/title_picture.h"
#include "shell/title/title_screen.h"
#include "ui/button_data.h"
#include "ui/buttons.h"
#include "ui/field_hud.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

constexpr int kDifficultyRow = 0;
constexpr int kDecideRow = kStoryOptionRows;
constexpr int kSettingsRows = kStoryOptionRows + 1;
// Row keys count up from here, one for each row with the decide row last, so they must end before
// kPreviousValueKey.
constexpr int kFirstRowKey = KEY_DIR_10;
constexpr int kPreviousValueKey = KEY_DIR_15;
constexpr int kNextValueKey = KEY_DIR_16;
constexpr int kNormalDifficulty = 1;
constexpr int kExplanationFontSize = 22;
constexpr int kNoMapName = 999;
constexpr int kPlayerPicture = 1;
constexpr int kFirstLeaderPattern = 69;

int8_t& StoredOption(GameLib& app, int row) {
  // Two steps lead to the byte: the row gives an option number, and that gives its place in
  // sys_save. The decide row has no option, so callers stay below kStoryOptionRows.
  return app.sys_save[GDAT::sys_sav_tbl[GDAT::startOptionTbl[row]]];
}

List<Text> ValueNames(int row) { return GDAT::opt_dat_str[GDAT::startOptionTbl[row]]; }

void DrawSettingsRow(gameSystem& game, int row) {
  auto& app = game.gameLibWork;
  const int y = 220 + 60 * row;
  const bool current = row == app.startOptionIdx;
  const Text label = row == kDecideRow ? u"決　定" : ValueNames(row)[app.startOptionData[row]];
  setFont(game, 0, kDefaultFontSize);
  button_draw(game, label, 220, 52, window_style::kKeyCap,
              ButtonData(row == kDecideRow ? 458 : 758, y, current, kFirstRowKey + row),
              color::kWhite);
  if (row == kDecideRow) return;

  setFont(game, 0, kExplanationFontSize);
  __setColor(game, color::kWhite);
  drawString_sub(game, GDAT::opt_idx_str[GDAT::startOptionTbl[row]], 150, y + 8,
                 text_style::kOutline);
  if (current)
    menu_arrow_draw(game, 868, y + 26, 120 + static_cast<int>(app.curMov), 100, kPreviousValueKey,
                    kNextValueKey, kFullBrightness);
}

void DrawSettingsExplanation(gameSystem& game) {
  constexpr std::array<Text, 2> kDecideLines = {
      u"この設定でストーリーを始めます。",
      u"設定は『設定メニュー』⇒『オプション』からいつでも変更できます。"};
  const auto& app = game.gameLibWork;
  const int row = app.startOptionIdx;
  // Each value has two lines in the table, so value 1 starts at entry 2, and lines[0] and lines[1]
  // are entries 2 and 3.
  const List<Text> lines =
      row == kDecideRow ? List<Text>(kDecideLines)
                        : GDAT::startOptionSetumei[row].subspan(2 * app.startOptionData[row]);
  setFont(game, 0, kExplanationFontSize);
  DrawButtonCaption(game, lines[0], kScreenWidth / 2, 126, 0, false);
  DrawButtonCaption(game, lines[1], kScreenWidth / 2, 152, 0, false);
}

void StepOptionValue(GameLib& app, int step) {
  const int count = static_cast<int>(ValueNames(app.startOptionIdx).size());
  int8_t& value = app.startOptionData[app.startOptionIdx];
  // Adding count keeps the left side of % from going negative: with three values, a step of -1
  // from value 0 gives (0 - 1 + 3) % 3 = 2. The cursor must be on an option row, as ValueNames
  // supplies the count.
  value = static_cast<int8_t>((value + step + count) % count);
}

void MoveSettingsCursor(gameSystem& game, int row) {
  PlayCursorSound(game);
  // The row may lie one step outside: -1 wraps to the decide row and kSettingsRows to the first.
  game.gameLibWork.startOptionIdx = static_cast<int8_t>((row + kSettingsRows) % kSettingsRows);
}

void StoreStoryOptions(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.scr_flg[flag::kDifficulty] = app.startOptionData[kDifficultyRow];
  for (int row = 0; row < kStoryOptionRows; ++row)
    StoredOption(app, row) = app.startOptionData[row];
  WriteSystemSave(game);
  CHK_GSYS::setQuality(app.sys_save[sys::kQuality]);
  app.qualityLevelSetFlg = true;
  QualityScriptHensuuSet(game);
}

void StartNewStory(gameSystem& game) {
  auto& app = game.gameLibWork;
  // The quality in force until now is applied before the title's pictures go, and the chosen
  // one once it is stored.
  CHK_GSYS::setQuality(app.sys_save[sys::kQuality]);
  app.qualityLevelSetFlg = true;
  snd_stop(game, channel::kMusic);
  ReleaseTitlePicture(game);
  // Runs before StoreStoryOptions, so that nothing it sets can overwrite what that stores, and
  // before the map and leader variables are read below.
  game_data_init(game);
  StoreStoryOptions(game);

  const int16_t map_name = app.scr_hensu[var::kMapName];
  // kNoMapName becomes index 0, while the area name is taken as it is.
  app.map_name_idx = map_name == kNoMapName ? 0 : map_name;
  app.map_name_idx2 = app.scr_hensu[var::kAreaName];
  app.map_name_cancel = 0;
  app.map_name_pha = 0;
  app.map_name_cnt = 0;
  app.mini_map_alpha = 255;
  app.image_ptn[kPlayerPicture] =
      static_cast<int16_t>(app.scr_hensu[var::kLeader] + kFirstLeaderPattern);
  app.battle_flg = 0;
  msg_rireki_init(game);

  app.startGameTime = currentTimeMillis();
  app.suspendTime = 0;
  app.sftKeyChg = soft_key_label::kEmpty;
  app.gamPha = Phase::kMapChange;
  app.not_flip_cnt = 1;
}

}  // namespace

void start_menu_init(gameSystem& game) {
  auto& app = game.gameLibWork;
  ShowTitleLogo(game, false);
  app.sftKeyChg = soft_key_label::kBack;
  app.startOptionIdx = 0;
  for (int row = 0; row < kStoryOptionRows; ++row)
    app.startOptionData[row] = StoredOption(app, row);
  // Has to follow the loop, which has just copied the stored difficulty: the screen opens on value
  // 1 whatever was last saved.
  app.startOptionData[kDifficultyRow] = kNormalDifficulty;
}

void start_menu_draw(gameSystem& game) {
  draw_title(game);
  MenuHeaderDraw(game, u"初期設定", ptn::kSettingsIcon);
  DrawWideWindow(game, 102, 422, window_style::kGeneral, back_fill::kTwice);
  drawSikiriLine(game, 25 - game.screen_ofx, 190, 2 * game.screen_ofx + kScreenWidth - 50);
  for (int row = 0; row < kSettingsRows; ++row) DrawSettingsRow(game, row);
  DrawSettingsExplanation(game);
  cock_waku_draw(game);
}

void start_menu_ctrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (KeyReleased(game, KEY_DIR_SOFT1)) {
    PlayDecideSound(game);
    app.sftKeyChg = soft_key_label::kEmpty;
    app.gamPha = Phase::kTitleEntry;
    app.returnIcadeCursor = title_choice::kNewGame;
    return;
  }

  const int tapped = ReleasedButton(game, kFirstRowKey, kSettingsRows);
  // Worked out before the cursor moves. A tap on another row therefore only moves there, and a
  // second tap on it decides; computed afterwards, the first tap would do both.
  const bool decided = tapped == app.startOptionIdx || KeyPressed(game, KEY_DIR_SELECT);
  const bool previous = KeyReleased(game, kPreviousValueKey) || (app.joyCnt & _KEY_DIR_LEFT);
  const bool next = KeyReleased(game, kNextValueKey) || (app.joyCnt & _KEY_DIR_RIGHT);
  if (tapped >= 0) {
    if (tapped != app.startOptionIdx) MoveSettingsCursor(game, tapped);
  } else if (previous || next) {
    if (app.startOptionIdx != kDecideRow) {
      PlayCursorSound(game);
      StepOptionValue(app, previous ? -1 : 1);
    }
  } else if (app.joyCnt & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    MoveSettingsCursor(game, app.startOptionIdx + (app.joyCnt & _KEY_DIR_UP ? -1 : 1));
  }

  if (!decided) return;
  PlayDecideSound(game);
  if (app.startOptionIdx == kDecideRow) return StartNewStory(game);
  // Confirming an option row steps it forward, so its values can be cycled without the arrows.
  StepOptionValue(app, 1);
}

}  // namespace cathedrion
