#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "script/interpreter/interpreter.h"
#include "script/interpreter/script_store.h"
#include "script/markup/markup.h"
#include "script/messages/history.h"
#include "script/messages/message_reset.h"
#include "script/messages/message_step.h"
#include "script/messages/portraits.h"
#include "shell/party/new_game.h"
#include "support/widget_fixture.h"
#include "ui/field_hud.h"

namespace cathedrion {

// A new game whose frames run only the script's step and the overlay.
class MessageTest : public WidgetTest {
 protected:
  static constexpr int kArea = 100;  // where the messages lie in the store
  static constexpr int kCounter = var::kStoryWork;
  static constexpr int kMark = 90;  // a flag that scripts may write

  MessageTest() {
    // Messages can save the game, so the data folder has to be the test's own.
    namespace fs = std::filesystem;
    for (const auto& bundle : fs::directory_iterator(CATHEDRION_DATA_DIR "/bundles"))
      fs::create_symlink(bundle, game.mem_path / bundle.path().filename());
    LoadSystemSheet(game, 0);
    LoadSystemSheet(game, 1);
    game_data_init(game);
    scr_init(game, 0);
    bup_init(game);
    msg_rireki_init(game);
    app.gamPha = Phase::kField;
    app.scr_hensu[var::kMenuReturn] = 0;
    app.scr_hensu[var::kMessageArea] = kArea;
    app.scr_flg[flag::kScreenCover] = 0;
    screen = [this] { RunMessageFrame(); };
  }

  // Opens a message area in which each line break ends a line.
  void Open(std::u16string_view text) {
    std::map<char16_t, int> codes;
    for (const auto& [code, character] : game.uni) codes[character] = code;
    int at = kArea;
    const auto put = [&](int byte) { app.scr_data[at++] = static_cast<int8_t>(byte); };
    for (const char16_t character : text) {
      const int code = character == u'\n' ? 0 : character < 0x80 ? character : codes.at(character);
      if (code > 0xFF) put(code >> 8);
      put(code);
    }
    for (const int byte : {0, 0xFF, 0xFC, 0}) put(byte);
    scr_msg_clr(game);
    app.scr_msg_idx = kArea;
  }

  void TapWindow() {
    Tap(568, 570);
    Frames(8);
  }

  // Lets the page type out, and turns it.
  void ReadOn() {
    Frames(120);
    TapWindow();
  }

  int Walk(std::u16string_view text, int pass = markup_pass::kFirstCommands) {
    return _code_drawString(game, text, 0, kWholeText, 0, 0, 0, pass, 0, 0);
  }

 private:
  void RunMessageFrame() {
    game.shared_data.sys_window_flg = 0;
    if (app.not_flip_cnt > 0) --app.not_flip_cnt;
    if (IsMessageOpen(game)) scr_go(game, 0);
    cock_disp(game);
    if (game.shared_data.sys_window_flg & sys_window::kMessage)
      sys_key_req(game, KEY_DIR_SELECT, 0, 64, kScreenWidth, kScreenHeight - 64);
  }
};

}  // namespace cathedrion
