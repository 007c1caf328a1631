#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "script/markup/markup.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"

namespace cathedrion::markup {

// Style numbers of a run.
namespace run_style {
constexpr int kPlain = 0;
constexpr int kSelected = 2;
constexpr int kYellow = 5;
constexpr int kLastOutlined = 6;
}  // namespace run_style

// Where the list of a command ends, and where each of its values does.
constexpr std::u16string_view kListEnd = u")";
constexpr std::u16string_view kValueEnd = u",)";

// Whether it is the turn of a guarded command, which then counts as done.
bool TakeTurn(int32_t& counter, int32_t& done);

// One pass of the renderer over a text: the pen, the pending run and the reading position.
struct Walk {
  gameSystem& game;
  GameLib& app;
  std::u16string_view text;
  int pass = 0;  // a markup_pass other than kFirstCommands, or how many characters to draw
  bool first_pass = false;

  int command = 0;  // where the '%' of the running command is
  int next = 0;     // where the walk goes on
  bool stopped = false;
  bool result = false;

  int x = 0;
  int y = 0;
  int colour = 0;
  int style = run_style::kPlain;
  bool centred = false;
  bool centre_line = false;  // the next character puts the pen where the line is centred
  bool per_character = false;
  std::u16string& run = game.fStr;  // taken, but not yet drawn; the game's one reusable builder
  int taken = 0;                    // plain characters so far

  // What the portrait commands of this text have asked for.
  struct {
    int speaker = -1;
    bool only_note = false;  // portraits are noted for their speaker, and not shown
    int portrait = -1;
    int face = -1;
    int mouth = -1;
    int blush = -1;
  } request{};

  bool Draws() const { return pass != markup_pass::kCommands; }
  bool Acts() const { return !Draws(); }

  // The character `offset` places after the command's letter, and digits from there on or -1.
  char16_t Argument(int offset = 1) const { return CharacterAt(text, command + 1 + offset); }
  int Digits(int offset, int count) const { return FixedDigits(text, command + 1 + offset, count); }
  // The digit after the letter; 0 when it is none.
  int Digit() const { return std::max(Digits(1, 1), 0); }
  bool HasList() const { return Argument() == u'('; }

  // The character at the reading position; 0 at the end.
  char16_t Peek() const { return CharacterAt(text, next); }
  bool AtEnd() const { return next >= std::ssize(text); }
  // Moves past `word`, if it stands there.
  bool Accept(std::u16string_view word);
  // Reads a number with its terminator. What is none is left unread.
  int Number(std::u16string_view end = kValueEnd, int fallback = 0);
  // Whether another value follows that number.
  bool ListGoesOn() const { return app.str_end_cod == u','; }
  // A number of cells, which may have a fraction, in pixels.
  int Pixels(int cells) const;
  // Reads a keyword with its values; false when there is none to read.
  bool Keyword(std::u16string_view end);
  // Moves past the next ')', or else to the end.
  void SkipList();

  // Whether a command of a guarded family is to act now; it then counts as done.
  bool Once(int32_t& counter, int32_t& done) const { return Acts() && TakeTurn(counter, done); }
  // The same for a command with a flag of its own.
  template <class Flag>
  bool Once(Flag& done) const {
    return Acts() && done == 0 && (done = 1);
  }

  // Draws the pending run at the pen, and moves the pen past it.
  void DrawRun(bool centre);
  // Draws it as far as the typewriter has come, and ends the centring.
  void Flush();
  // Flushes, unless the run is to be drawn as a whole.
  void FlushIfDue();
};

// Where a line of `cur_msg_len` pixels starts when centred `shift` pixels right of the screen's
// middle. The width is used up, so a later line of the same text measures none.
int CentreLine(GameLib& app, int shift = 0);

// The commands, by topic. Each reads its arguments, and answers false for a letter that is not its
// own.
bool RunDisplayCommand(Walk& walk, char16_t letter);
bool RunStateCommand(Walk& walk, char16_t letter);
bool RunFlowCommand(Walk& walk, char16_t letter);
bool RunPortraitCommand(Walk& walk, char16_t letter);

// %t, %m and %c.
void RunWarpCommand(Walk& walk);
void RunMoveCommand(Walk& walk);
void RunNamedCommands(Walk& walk);

}  // namespace cathedrion::markup
