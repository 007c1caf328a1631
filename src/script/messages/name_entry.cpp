/*
 * Runs the naming of a character, for a script or from the menu, in up to three steps: choosing,
 * editing and confirming. Each call of name_input_ctrl asks NameEntryStep for the current step and
 * hands the keys to its handler, which moves on through SetNameEntryStep. `name_menu_input_mode`
 * decides how `show_chr` is read and where StoreName returns to. A script has to call
 * name_input_init first, which creates the text field and clears that flag.
 */
#include <cstdint>

#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "engine/scene/object.h"
#include "menus/menu_layers.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "script/messages/game_calls.h"
#include "script/messages/name_entry.h"
#include "script/messages/names.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "ui/lists/cursor.h"
#include "ui/menu_stack.h"
#include "ui/text_entry.h"

namespace cathedrion {
namespace {

constexpr int kAskForCharacter = -1;  // in `selGrp`
constexpr int kUnlistedMember = 3;    // who is named without being in the formation
constexpr int kPortraitSoon = 20;     // in `menu_stat_img_set_flg`
// Subtracting one single-bit key from a higher one sets the bits from the lower up to just below
// the higher, as 32 - 1 = 31 sets five. The mask thus leaves out _KEY_DIR_5 itself.
constexpr int64_t kMemberKeys = _KEY_DIR_5 - _KEY_DIR_0;

void ActivateEventSystem(gameSystem& game, bool active) {
  if (game.eventSystem) game.eventSystem->SetActive(active);
}

void RemoveNameField(gameSystem& game) {
  game.gameLibWork.not_flip_cnt = 1;
  game.gameLibWork.nameInputMode = 0;
  TextInput::Delete(game);
  ActivateEventSystem(game, false);
}

void ReturnToScript(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A result of kFinished and a cleared request hand control back to the script. Leaving the
  // choice of a character also ends here, with no name stored, and the script gets the same
  // result.
  app.scr_hensu[var::kFunctionResult] = game_call::kFinished;
  app.scr_hensu[var::kFunctionRequest] = 0;
  app.cptDrw &= ~layer::kNameEntry;
  game.shared_data.key_spr_not_draw = 0;
  RemoveNameField(game);
}

void StoreName(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int character = CharacterBeingNamed(game);
  // The name is read before RemoveNameField deletes the field that holds it. The menu then goes
  // back to the phase in `selPhaKeep`, while a script's entry also gives up its portrait.
  name_data_set(game, EnteredName(game), character);
  name_str_set(game, character);
  if (app.name_menu_input_mode) {
    app.selPha = app.selPhaKeep;
    return RemoveNameField(game);
  }
  image_delete(game, image_slot::kPortrait);
  app.bup_read_idx = -1;
  app.sftKeyChg = soft_key_label::kEmpty;
  ReturnToScript(game);
}

void ShowMemberAt(gameSystem& game, int place) {
  auto& app = game.gameLibWork;
  app.selNum = place;
  // The menu keeps the place itself, which CharacterBeingNamed later looks up in the formation. A
  // script's entry looks it up at once: if place 2 of the party order holds 4, `show_chr` becomes
  // 4.
  app.show_chr = static_cast<int8_t>(
      app.name_menu_input_mode ? place : app.scr_hensu[var::kPartyOrder + place]);
}

void StartEditing(gameSystem& game) {
  auto& app = game.gameLibWork;
  PlayDecideSound(game);
  app.selPos = name_cursor::kDecide;
  TextInput::Mode(game, TextInput::kEdit);
  TextInput::DefaultText(game, get_chr_name(game, CharacterBeingNamed(game)));
  // The request names no character and only holds the status screen's own portrait back; over the
  // field no menu serves it, so a script's entry loads the chosen member's portrait itself.
  if (app.name_menu_input_mode) {
    game.menu_stat_img_set_flg = kPortraitSoon;
  } else {
    name_bup_init(game, app.show_chr);
  }
}

void ShowNameNotice(gameSystem& game, bool shown) {
  game.gameLibWork.nameErr = shown;
  if (TextInput::IsInstanceCreate(game)) TextInput::Active(game, !shown);
}

void TypeIntoField(gameSystem& game) {
  if (TextInput::IsInstanceCreate(game)) TextInput::OnInputField(game);
}

void LeaveEditing(gameSystem& game) {
  auto& app = game.gameLibWork;
  // One key serves both ways: with the notice up, `!nameErr` is false and closes it; with an
  // unacceptable name and no notice, it is true and opens it. In both cases the step stays.
  if (app.nameErr || !IsEnteredNameAcceptable(game)) return ShowNameNotice(game, !app.nameErr);
  // An entry that began with a choice goes back to it; one for a given character has no list to
  // return to and goes on to the confirmation.
  if (app.selGrp == kAskForCharacter) return SetNameEntryStep(game, TextInput::kChooseCharacter);
  app.selPos = name_cursor::kDecide;
  SetNameEntryStep(game, TextInput::kConfirm);
}

void SelectInEditing(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selPos == name_cursor::kField) return TypeIntoField(game);
  if (!IsEnteredNameAcceptable(game)) return;
  app.selAsk = name_cursor::kCancel;
  SetNameEntryStep(game, TextInput::kConfirm);
}

void StepNameEntry(gameSystem& game) {
  switch (NameEntryStep(game)) {
    case -1: return;
    case TextInput::kChooseCharacter: return name_input_ctrl0(game);
    case TextInput::kEdit: return name_input_ctrl1(game);
    default: return name_input_ctrl2(game);
  }
}

}  // namespace

int NameEntryStep(const gameSystem& game) {
  if (TextInput::IsInstanceCreate(game)) return TextInput::Mode(game);
  // Without a field only editing and confirming count, since choosing needs the field's own step;
  // any other value gives -1, on which StepNameEntry does nothing.
  const int step = game.gameLibWork.nameInputMode;
  return step == TextInput::kEdit || step == TextInput::kConfirm ? step : -1;
}

void SetNameEntryStep(gameSystem& game, int step) {
  if (TextInput::IsInstanceCreate(game)) return TextInput::Mode(game, step);
  game.gameLibWork.nameInputMode = static_cast<int8_t>(step);
}

std::u16string EnteredName(gameSystem& game) {
  if (TextInput::IsInstanceCreate(game)) return TextInput::InputText(game);
  return get_chr_name(game, CharacterBeingNamed(game));
}

// A script's entry keeps the character's own number in `show_chr`, so that its default text,
// portrait, profile and stored name all belong to one character, whatever the order of the party.
int CharacterBeingNamed(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!app.name_menu_input_mode) return app.show_chr;
  // Here `show_chr` is a place in the formation, and an empty place, -1, stands for the unlisted
  // member.
  const int member = app.scr_hensu[var::kFormation + app.show_chr];
  return member == -1 ? kUnlistedMember : member;
}

bool IsEnteredNameAcceptable(gameSystem& game) { return CheckString(game, EnteredName(game)); }

void name_input_init(gameSystem& game, int chr) {
  auto& app = game.gameLibWork;
  ActivateEventSystem(game, true);
  app.sftKeyChg = soft_key_label::kBack;
  app.name_menu_input_mode = false;
  app.show_chr =
      static_cast<int8_t>(chr == kAskForCharacter ? app.scr_hensu[var::kPartyOrder] : chr);
  TextInput::Init(game, get_chr_name(game, app.show_chr));

  app.selPos = name_cursor::kField;
  app.selGrp = chr;
  app.selEqu = 0;
  app.selUse = 0;
  app.player_max = static_cast<int8_t>(player_num_get(game));
  if (chr == kAskForCharacter)
    sel_ctrl_sub_init(game, selection::kHorizontal, 0, app.player_max, 1, 0);
  TextInput::Mode(game, chr == kAskForCharacter ? TextInput::kChooseCharacter : TextInput::kEdit);
  // For kAskForCharacter this loads nothing, as name_bup_init turns negative numbers away; the
  // portrait then comes from StartEditing, once a member is chosen.
  name_bup_init(game, chr);
}

void name_input_ctrl(gameSystem& game, int input_mode) {
  // Set before the step, because the step may end the entry: ReturnToScript clears the layer, and
  // setting it afterwards would bring it back.
  if (input_mode == name_entry::kFromScript) game.gameLibWork.cptDrw |= layer::kNameEntry;
  StepNameEntry(game);
}

void name_input_ctrl0(gameSystem& game) {
  auto& app = game.gameLibWork;
  // A tap on a member is ignored while `joyCnt` has a movement or select key, so the two ways of
  // choosing do not mix in one frame.
  const int64_t tapped =
      app.joyCnt & (DEF_KEY_MOVE | _KEY_DIR_SELECT) ? 0 : app.joyOldOffTrg & kMemberKeys;
  if (tapped != 0) ShowMemberAt(game, get_sc_key_idx(tapped));

  if (app.joyTrg & _KEY_DIR_SOFT1) {
    PlayDecideSound(game);
    ReturnToScript(game);
  } else if (tapped != 0 || (app.joyTrg & _KEY_DIR_SELECT)) {
    StartEditing(game);
  } else if (app.player_max > 1) {
    ShowMemberAt(game, sel_ctrl(game));
  }
}

void name_input_ctrl1(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.joyOldOffTrg & _KEY_DIR_SOFT1) {
    PlayDecideSound(game);
    LeaveEditing(game);
  } else if (app.joyOldOffTrg & KeyBit(name_key::kBack)) {
    PlayDecideSound(game);
    // With the notice up, this key only closes it, and the field is left alone until the next
    // press.
    app.nameErr ? ShowNameNotice(game, false) : TypeIntoField(game);
  } else if (app.joyOldOffTrg & KeyBit(name_key::kDecide)) {
    PlayDecideSound(game);
    SetNameEntryStep(game, TextInput::kConfirm);
  } else if (app.joyTrg & _KEY_DIR_SELECT) {
    PlayDecideSound(game);
    SelectInEditing(game);
  } else if ((app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN)) && app.sys_save[sys::kKeyCursor] != 0) {
    PlayCursorSound(game);
    app.selPos = app.selPos == name_cursor::kField ? name_cursor::kDecide : name_cursor::kField;
    if (!TextInput::IsInstanceCreate(game)) return;
    if (app.selPos == name_cursor::kField) TextInput::SetEventSystem(game);
    TextInput::OffInputField(game);
  }
}

void name_input_ctrl2(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool selected = app.joyTrg & _KEY_DIR_SELECT;
  if (app.joyOldOffTrg & (_KEY_DIR_SOFT1 | KeyBit(name_key::kBack))) {
    PlayDecideSound(game);
    // The back key moves the cursor to the decide side for the next confirmation, while the soft
    // key leaves it where it was.
    if (!(app.joyOldOffTrg & _KEY_DIR_SOFT1)) app.selAsk = name_cursor::kDecide;
    SetNameEntryStep(game, TextInput::kEdit);
  } else if ((app.joyOldOffTrg & KeyBit(name_key::kDecide)) ||
             (selected && app.selAsk == name_cursor::kDecide)) {
    PlayDecideSound(game);
    StoreName(game);
  } else if (selected) {
    SetNameEntryStep(game, TextInput::kEdit);
  } else if (app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) {
    PlayCursorSound(game);
    app.selAsk = app.selAsk == name_cursor::kCancel ? name_cursor::kDecide : name_cursor::kCancel;
  }
}

void menu_name_input_ctrl(gameSystem& game) { name_input_ctrl(game, name_entry::kFromMenu); }

void menu_name_input_ret(gameSystem& game) {
  game.gameLibWork.sftKeyChg = soft_key_label::kBack;
  game.gameLibWork.sftKeyChg2 = soft_key_label::kEmpty;
  RemoveNameField(game);
  kill_menu(game);
}

void name_bup_init(gameSystem& game, int chr) {
  // Numbers outside the named members leave the loaded portrait and its record untouched.
  if (chr < 0 || chr >= kNamedMembers) return;
  LoadPortrait(game, chr, image_slot::kPortrait);
  game.gameLibWork.bup_read_img_idx = 0;
  game.gameLibWork.bup_read_idx = static_cast<int16_t>(chr);
}

}  // namespace cathedrion
