/*
 * Turns one script line into text, choices and changes to the shared event state. ReadEventLine
 * makes a new LineReader for each line, so the colour starts at 0 each time, while the page itself
 * lives on in gameLibWork. The reader takes one item at a time: a backslash code, a tag between
 * percent signs or a plain character. Characters gather into a run, which goes to DEventMsgSet at
 * a change of colour or when reading stops.
 */
#include "labyrinth/events/language.h"

#include <algorithm>
#include <string>

#include "draw2d/image_groups.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/events/operations.h"
#include "script/messages/history.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "ui/button_data.h"

namespace cathedrion {
namespace {

// Bounds the items read from one line; whatever follows is left out.
constexpr int kItemsPerLine = 201;
constexpr int kNoSpeaker = 999;

class LineReader {
 public:
  LineReader(gameSystem& game, std::u16string_view line)
      : game_(game), app_(game.gameLibWork), cursor_{line} {}

  // True when the line has ended the page.
  bool Read() {
    for (int item = 0; item < kItemsPerLine && state_ == State::kReading && !cursor_.AtEnd();
         ++item)
      ReadItem();
    if (has_text_) {
      DEventMsgSet(game_, text_, colour_, true);
      // An abandoned line does not advance the line number, so the next script line continues on
      // the same one.
      if (state_ == State::kStopped || (state_ == State::kReading && cursor_.AtEnd()))
        ++app_.dEventMsgLine;
    }
    return state_ == State::kStopped;
  }

 private:
  // kStopped ends the page; kAbandoned drops the rest of the line and lets the page go on.
  enum class State { kReading, kStopped, kAbandoned };

  void ReadItem() {
    if (cursor_.Accept(u'\\')) {
      ReadCode(cursor_.Take());
    } else if (cursor_.Accept(u'%')) {
      const std::u16string_view tag = cursor_.TakeUntil(u"%");
      ReadTag(tag);
      cursor_.Take();
    } else {
      Append(std::u16string(1, cursor_.Take()));
    }
  }

  void Append(std::u16string_view text) {
    text_ += text;
    has_text_ = true;
  }

  void ReadCode(char16_t letter) {
    // Other letters, such as the A that marks a choice's outcome, abandon the line, so reading
    // runs on past such a mark.
    if (std::u16string_view(u"KNELP").find(letter) == std::u16string_view::npos) {
      state_ = State::kAbandoned;
      return;
    }
    DEventCardAddReqCtrl(game_);
    if (letter == u'P') {
      // The label ends at the next backslash, which is left for ReadItem: \PYes\PNo\K adds two
      // choices and then stops the page.
      AddChoice(cursor_.TakeUntil(u"\\"));
      return;
    }
    if (letter == u'N') app_.isMsgKeep = true;
    if (letter == u'E') app_.isMsgEnd = true;
    state_ = State::kStopped;
  }

  void AddChoice(std::u16string_view label) {
    if (app_.dEventSelectMax < kEventChoiceLimit)
      app_.dEventSelectStr[app_.dEventSelectMax++] = get_pname_chg(game_, label);
    app_.dEventType = event_step::kChoice;
    app_.dEventNameIdx = -1;
    app_.dEventSelectAlpha = 0;
    // Skipping ends here, so that the player makes the choice.
    app_.isDEventSkipOn = false;
  }

  void ReadTag(std::u16string_view tag) {
    ScriptCursor arguments{tag};
    // Commands are looked up first, so a word beginning with N or C is not taken for a speaker or
    // a colour.
    if (const EventCommand* command = FindEventCommand(arguments.TakeUntil(u"(_"))) {
      arguments.Take();
      command->run(game_, arguments);
      if (command->opens_screen) state_ = State::kStopped;
    } else if (tag.starts_with(u"BU") && tag.size() > 3 && tag[3] == u'A') {
      ChangeAllPortraits(ScriptCursor{tag}.Peek(6));
    } else if (tag.starts_with(u"BU")) {
      ShowPortrait(ScriptCursor{tag, 4});
    } else if (tag.starts_with(u'N')) {
      SetSpeaker(ParseScriptNumber(tag.substr(1, 3)));
    } else if (tag.starts_with(u'C')) {
      SetColour(ParseScriptNumber(tag.substr(1, 1)));
    } else if (tag.starts_with(u'n') && tag.size() >= 3) {
      const std::u16string name = get_chr_name(game_, ParseScriptNumber(tag.substr(1, 1)));
      // The first digit is the character and the second a number of letters: n12 gives the first
      // two letters of character 1's name, n1A the whole name.
      Append(tag[2] == u'A' ? name : name.substr(0, ParseScriptNumber(tag.substr(2, 1))));
    }
  }

  void SetSpeaker(int character) {
    app_.dEventNameIdx = character == kNoSpeaker ? -1 : character;
    if (character != kNoSpeaker)
      msg_rireki_set(game_, get_chr_name(game_, character), character, true, true);
  }

  void SetColour(int colour) {
    // Sends the text so far in the old colour without ending the line. has_text_ stays set, so
    // Read still closes the line when nothing follows.
    if (!text_.empty()) DEventMsgSet(game_, std::exchange(text_, {}), colour_, false);
    colour_ = colour;
  }

  void RemovePortraits() {
    for (EventFace& face : app_.dEventBupIdx) face.character = -1;
  }

  void ChangeAllPortraits(char16_t change) {
    if (change == u'G') app_.dEventBupRgb.fill(kGreyedOut);
    if (change == u'C') RemovePortraits();
  }

  void ShowPortrait(ScriptCursor tag) {
    const bool blushes = tag.Accept(u'T');
    const size_t named = std::u16string_view(u"LCR").find(tag.Take());
    // Without L, C or R the portrait goes where the last one went.
    if (named != std::u16string_view::npos) app_.dEventNameDrawPos = named;
    const int digits = ParseScriptNumber(tag.TakeUntil(u"%"));
    // The number holds the character plus 1, then two digits each for face and mouth: 120304 is
    // character 11, face 3, mouth 4. Below 10000 there is no character, and all portraits go.
    const int character = digits / 10000 - 1;
    if (character < 0) {
      RemovePortraits();
      return;
    }
    DungeonEventBupLoad(game_, character, app_.dEventNameDrawPos, false);
    EventFace& shown = app_.dEventBupIdx[app_.dEventNameDrawPos];
    shown.face = digits / 100 % 100;
    shown.mouth = digits % 100;
    shown.blush = blushes;
    text_.clear();
  }

  gameSystem& game_;
  GameLib& app_;
  ScriptCursor cursor_;
  State state_ = State::kReading;
  std::u16string text_;    // of the run being read
  bool has_text_ = false;  // the line has had some
  int colour_ = 0;
};

}  // namespace

bool ReadEventLine(gameSystem& game, std::u16string_view line) {
  return LineReader(game, line).Read();
}

void IfCmdDataSet(gameSystem& game, ScriptCursor& cursor) {
  auto& app = game.gameLibWork;
  app.dEventIfDataMax = 0;
  // For a=3,5&b=1: the first pass stores 3 and 5, the ampersand starts a second condition, and the
  // colon ends the loop.
  do {
    const int condition = app.dEventIfDataMax++;
    app.dEventIfCmd[condition] = cursor.TakeUntil(u"=");
    cursor.Take();
    for (int32_t& number : app.dEventIfData[condition]) {
      number = ParseScriptNumber(cursor.TakeUntil(u",&:"));
      if (!cursor.Accept(u',')) break;
    }
  } while (cursor.Take() == u'&' && app.dEventIfDataMax < kEventConditionLimit);
}

}  // namespace cathedrion
