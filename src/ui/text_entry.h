#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace cathedrion {

struct gameSystem;

// The field into which a name is typed. There is at most one, kept by the game object. All but
// `Init`, `Delete` and `IsInstanceCreate` need it to exist.
class TextInput : public engine::Component {
 public:
  // The steps of a name entry.
  static constexpr int kChooseCharacter = 0;  // the field is hidden
  static constexpr int kEdit = 1;
  static constexpr int kConfirm = 2;  // the field is shown, but locked

  // A finished entry is cut to this many displayed characters.
  static constexpr int kLongestName = 5;

  // Makes the field with `defaultText` in it, unless there is one.
  static void Init(gameSystem& game, std::u16string_view defaultText);
  // Removes the field, if there is one.
  static void Delete(gameSystem& game);
  static bool IsInstanceCreate(const gameSystem& game);
  static TextInput* InputInstance(const gameSystem& game);
  // The field's root: put it on a 2D layer with `SetLayerOfTree` to have it drawn.
  static engine::SceneObject* Object(const gameSystem& game);

  // Where the field stands on the design screen.
  static engine::Rect Box(const gameSystem& game);

  // Whether the screen has put the field on its layer.
  static bool InitFlag(const gameSystem& game);
  static void InitFlag(gameSystem& game, bool value);
  // The step; setting it shows, hides and locks the field.
  static int Mode(const gameSystem& game);
  static void Mode(gameSystem& game, int value);
  // Whether the field is shown.
  static bool Active(const gameSystem& game);
  static void Active(gameSystem& game, bool value);
  // Whether an edit has ended since the frame step last cleared this.
  static bool EndFlag(const gameSystem& game);
  static void EndFlag(gameSystem& game, bool value);
  // The name that replaces an empty entry; setting it also puts it into the field.
  static std::u16string DefaultText(const gameSystem& game);
  static void DefaultText(gameSystem& game, std::u16string_view value);
  // What the field holds.
  static std::u16string InputText(const gameSystem& game);

  // Puts `str` into the field, with "？" for whatever the font lacks. Always true.
  static bool CheckString(gameSystem& game, std::u16string_view str);
  // Makes the field the selected control.
  static void SetEventSystem(gameSystem& game);
  // Gives the field the keyboard, and takes it away.
  static void OnInputField(gameSystem& game);
  static void OffInputField(gameSystem& game);

  // Mends an empty or overlong entry.
  void OnEndEdit();
  // Nothing is checked while the player types, since an input method may still be composing.
  void OnValueChanged() {}
  // Loads the field's font again.
  engine::Task LoadTextAsync();

  // The two methods above, for the template's field to call.
  std::function<void()> Method(std::string_view name) override;
  void OnCreate() override;
  void OnPause(bool paused) override;
  void OnFocus(bool focused) override;

 private:
  engine::Handle<engine::InputField> m_field;
  std::u16string defaultText;
  int mode = kChooseCharacter;
  bool m_InitFlag = false;
  bool endFlag = false;
};

}  // namespace cathedrion
