/*
 * Runs the message commands that name a speaker and set the portraits, chosen by letter in
 * RunPortraitCommand. Each handler moves walk.next past its fixed-width text before it can return,
 * so a pass that takes no action still skips the command. The request in Walk carries the speaker
 * and the only-note switch to later commands, so 'N' and 'v' affect an 'l' that stands after them.
 * Expressions are kept per slot in GameLib, apart from the portrait that bup_set puts there.
 */
#include <cstdint>

#include "menus/menu_layers.h"
#include "script/markup/walk.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"

namespace cathedrion::markup {
namespace {

constexpr int kOtherSpeaker = 13;  // in `bup_active_num`, for whoever has no portrait set
// Splits a two-digit face or mouth number: 23 is sub type 2 and type 3.
constexpr int kSubTypeUnit = 10;

struct Look {
  int face = 0;
  int mouth = 0;
  int blush = 0;
  int face_sub = 0;
  int mouth_sub = 0;
};

void SetLook(GameLib& app, int slot, const Look& look) {
  app.face_type[slot] = static_cast<int8_t>(look.face);
  app.mouth_type[slot] = static_cast<int8_t>(look.mouth);
  app.tere_type[slot] = static_cast<int8_t>(look.blush);
  app.face_sub_type[slot] = static_cast<int8_t>(look.face_sub);
  app.mouth_sub_type[slot] = static_cast<int8_t>(look.mouth_sub);
}

// The sub types stay as they are; SetLook with an empty Look clears those too.
void ClearExpression(GameLib& app, int slot) {
  app.face_type[slot] = app.mouth_type[slot] = app.tere_type[slot] = 0;
}

// True when the slot shows the portrait already, which then only becomes the speaker's.
bool KeepPortrait(Walk& walk, int portrait, int slot) {
  auto& app = walk.app;
  // The range test comes first because a position beyond the slots would read past bupOldNum.
  if (slot >= portrait_slot::kCount || app.bupOldNum[slot] != portrait) return false;
  app.cptDrw |= layer::kPortraits | layer::kBase;
  // An empty slot or a whole picture leaves the speaker's position as it was.
  if (portrait != kNoPortrait && portrait < kFirstWholePicture)
    app.bup_active_pos = static_cast<int16_t>(slot);
  walk.game.m_IsBupKeep = true;
  return true;
}

void NameSpeaker(Walk& walk) {
  auto& app = walk.app;
  walk.next = walk.command + 5;
  const int speaker = walk.Digits(1, 3);
  if (walk.Draws() || speaker == -1) return;
  // Stored before the tests below, so a later 'l' is noted for this speaker even when the name
  // plate does not change.
  walk.request.speaker = speaker;
  if (walk.request.only_note || app.msg_not_clr_cnt != 0 || speaker == app.name_win_cod) return;

  app.name_win_cod = static_cast<int16_t>(speaker);
  if (speaker == kNoNamePlate) {
    app.bup_active_num = -1;
    return;
  }
  // Not reached for kNoNamePlate, so the index still holds the last speaker who had a plate.
  app.name_win_idx = app.name_win_cod;
  app.bup_active_num = static_cast<int16_t>(speaker < kFirstWholePicture ? speaker : kOtherSpeaker);
  set_name_bust_up(walk.game, speaker);
}

void PlacePortrait(Walk& walk) {
  auto& app = walk.app;
  walk.next = walk.command + 5;
  if (walk.Draws()) return;
  int pos = 0;
  int portrait = 0;
  changeBustupPosition(walk.game, walk.text, walk.command + 2, pos, portrait);
  if (pos == -1 || portrait == -1) return;

  if (pos == portrait_slot::kAll) {
    // Clearing all the slots is guarded by a flag; a position for one slot is not.
    if (!walk.Once(app.bup_all_clr_flg)) return;
    for (int slot = 0; slot < portrait_slot::kCount; ++slot) ClearExpression(app, slot);
  } else {
    ClearExpression(app, pos % portrait_slot::kCount);
  }
  // Both blushing rows of positions, from 4 and from 7, name the same three slots.
  if (pos >= kFirstBlush) {
    // Position 5 gives (5 - 4) % 3 = 1, and position 8 gives (8 - 4) % 3 = 1 as well.
    pos = (pos - kFirstBlush) % portrait_slot::kCount;
    app.tere_type[pos] = 1;
  }
  if (!KeepPortrait(walk, portrait, pos)) bup_set(walk.game, portrait, pos);
}

// Takes the blush out of `pos`, and the sub types out of the face and the mouth that have them.
Look DecodeLook(int& pos, int face, int mouth) {
  // Sub types exist in this row alone: position 8 with face 23 becomes slot 1, blush 2, face 3 and
  // sub type 2, while below it face 23 stays 23.
  if (pos >= kSecondBlush) {
    pos -= kSecondBlush;
    return {face % kSubTypeUnit, mouth % kSubTypeUnit, 2, face / kSubTypeUnit,
            mouth / kSubTypeUnit};
  }
  if (pos < kFirstBlush) return {face, mouth};
  pos -= kFirstBlush;
  return {face, mouth, 1};
}

void NoteLook(Walk& walk, int portrait, int pos, const Look& look) {
  req_name_bust_up(walk.game, walk.request.speaker, portrait, pos, look.face, look.mouth,
                   look.blush, look.face_sub, look.mouth_sub);
}

void OnlyNoteLook(Walk& walk, int portrait, int pos, Look look) {
  auto& last = walk.request;
  // A blushing look belongs to the portrait noted last, which is -1 when this text has noted none.
  if (look.blush != 0) portrait = last.portrait;
  // The caller has emptied the look for this position, so the one noted last is repeated in its
  // place.
  if (pos == portrait_slot::kAll) look = {last.face, last.mouth, last.blush};
  look.face_sub = look.mouth_sub = 0;
  NoteLook(walk, portrait, pos, look);
  last.portrait = portrait;
  last.face = look.face;
  last.mouth = look.mouth;
  last.blush = look.blush;
}

void ShowPortrait(Walk& walk) {
  auto& app = walk.app;
  // Two characters for the command, three for position and portrait, two for the face and two for
  // the mouth.
  walk.next = walk.command + 9;
  const int face = walk.Digits(4, 2);
  const int mouth = walk.Digits(6, 2);
  if (!walk.first_pass || face == -1 || mouth == -1) return;
  int pos = 0;
  int portrait = 0;
  changeBustupPosition(walk.game, walk.text, walk.command + 2, pos, portrait);
  if (pos == -1 || portrait == -1) return;

  Look look = DecodeLook(pos, face, mouth);
  if (pos == portrait_slot::kAll) {
    if (!walk.Once(app.bup_all_clr_flg)) return;
    look = {};
    for (int slot = 0; slot < portrait_slot::kCount; ++slot) SetLook(app, slot, look);
  } else {
    // When only noting, the slot goes back to a plain expression and the look read goes to
    // OnlyNoteLook.
    SetLook(app, pos, walk.request.only_note ? Look{} : look);
  }
  if (walk.request.only_note) return OnlyNoteLook(walk, portrait, pos, look);
  // SetLook has already given the slot its new expression, so a portrait that stays is neither
  // noted nor set again.
  if (KeepPortrait(walk, portrait, pos)) return;
  NoteLook(walk, portrait, pos, look);
  bup_set(walk.game, portrait, pos);
}

void StartNoting(Walk& walk) {
  walk.next = walk.command + 2;
  if (walk.first_pass) walk.request.only_note = true;
}

}  // namespace

// True means that the letter belongs here, even if the command was refused.
bool RunPortraitCommand(Walk& walk, char16_t letter) {
  switch (letter) {
    case u'N': NameSpeaker(walk); break;
    case u'h': PlacePortrait(walk); break;
    case u'l': ShowPortrait(walk); break;
    case u'v': StartNoting(walk); break;
    default: return false;
  }
  return true;
}

}  // namespace cathedrion::markup
