/*
 * Runs the single name-entry field through static functions that reach the instance held by the
 * game object. Creation fills in the default name, and the step then decides whether the field is
 * visible and editable. When typing ends, the field's event arrives through `Method` at
 * `OnEndEdit`, which repairs the text and raises a flag for the screen to poll and clear.
 */
#include "ui/text_entry.h"

#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/graphics/font.h"
#include "engine/graphics/input_field.h"
#include "shell/game_system.h"
#include "ui/ui_object.h"

namespace cathedrion {
namespace {

constexpr std::string_view kEntryFont = "font/PixelMplusRegular_0";

}  // namespace

// A second call leaves the existing text alone. The component is registered before the template is
// copied, so that its name is known by then. Creation can answer null, hence the second check
// before the text is written.
void TextInput::Init(gameSystem& game, std::u16string_view defaultText) {
  if (IsInstanceCreate(game)) return;
  engine::RegisterComponent<TextInput>("TextInput");
  game.text_input = uGUIObject::Create<TextInput>("TextInputMenu");
  if (IsInstanceCreate(game)) DefaultText(game, defaultText);
}

void TextInput::Delete(gameSystem& game) {
  if (!IsInstanceCreate(game)) return;
  // The object is reached through the handle, so it is destroyed before the handle is cleared.
  // Clearing lets `Init` make a new field.
  engine::Destroy(Object(game));
  game.text_input = nullptr;
}

bool TextInput::IsInstanceCreate(const gameSystem& game) { return InputInstance(game) != nullptr; }

TextInput* TextInput::InputInstance(const gameSystem& game) { return game.text_input.get(); }

engine::SceneObject* TextInput::Object(const gameSystem& game) {
  return &game.text_input->object();
}

engine::Rect TextInput::Box(const gameSystem& game) { return game.text_input->m_field->box; }

bool TextInput::InitFlag(const gameSystem& game) { return game.text_input->m_InitFlag; }

void TextInput::InitFlag(gameSystem& game, bool value) { game.text_input->m_InitFlag = value; }

int TextInput::Mode(const gameSystem& game) { return game.text_input->mode; }

// Step 0 hides the field, 1 shows it unlocked, 2 shows it locked. Calling `Active` alone leaves
// the stored step unchanged.
void TextInput::Mode(gameSystem& game, int value) {
  game.text_input->mode = value;
  Active(game, value != kChooseCharacter);
  game.text_input->m_field->interactable = value != kConfirm;
}

bool TextInput::Active(const gameSystem& game) {
  return game.text_input->m_field->object().active();
}

void TextInput::Active(gameSystem& game, bool value) {
  game.text_input->m_field->object().SetActive(value);
}

bool TextInput::EndFlag(const gameSystem& game) { return game.text_input->endFlag; }

void TextInput::EndFlag(gameSystem& game, bool value) { game.text_input->endFlag = value; }

std::u16string TextInput::DefaultText(const gameSystem& game) {
  return game.text_input->defaultText;
}

// Overwrites whatever has been typed.
void TextInput::DefaultText(gameSystem& game, std::u16string_view value) {
  game.text_input->defaultText = value;
  game.text_input->m_field->text = value;
}

std::u16string TextInput::InputText(const gameSystem& game) {
  return game.text_input->m_field->text;
}

// Each UTF-16 unit is tested by itself and replaced one for one, so the length stays the same. The
// text is not cut to `kLongestName` here.
bool TextInput::CheckString(gameSystem& game, std::u16string_view str) {
  engine::InputField& field = *game.text_input->m_field;
  if (!field.font) field.font = engine::LoadFont(kEntryFont);
  std::u16string checked(str);
  for (char16_t& unit : checked) {
    if (!field.font->HasCharacter(unit)) unit = u'？';
  }
  field.text = checked;
  return true;
}

void TextInput::SetEventSystem(gameSystem& game) { game.selected_control = Object(game); }

void TextInput::OnInputField(gameSystem& game) {
  SetEventSystem(game);
  game.text_input->m_field->Activate();
}

void TextInput::OffInputField(gameSystem& game) { game.text_input->m_field->Deactivate(); }

// The default goes in before the cut, so an overlong default is shortened too. The cut counts
// displayed characters, not code units: seven plain letters become five. The flag comes last, when
// the text is final.
void TextInput::OnEndEdit() {
  std::u16string& text = m_field->text;
  if (text.empty()) text = defaultText;
  text.resize(engine::FirstTextElements(text, kLongestName).size());
  if (m_field->IsEditing()) m_field->Deactivate();
  endFlag = true;
}

// Replaces the font even if one is set, unlike `CheckString`.
engine::Task TextInput::LoadTextAsync() {
  m_field->font = engine::LoadFont(kEntryFont);
  co_return;
}

// Unknown names get an empty function. The handlers capture `this`, so they must not outlive the
// component.
std::function<void()> TextInput::Method(std::string_view name) {
  if (name == "OnEndEdit") return [this] { OnEndEdit(); };
  if (name == "OnValueChanged") return [this] { OnValueChanged(); };
  return {};
}

// The field's events reach this component through the template's own bindings.
void TextInput::OnCreate() {
  m_field = object().GetInTree<engine::InputField>(/*include_inactive=*/true);
}

void TextInput::OnPause(bool paused) {
  if (!paused) StartTask(LoadTextAsync());
}

void TextInput::OnFocus(bool focused) {
  if (focused) StartTask(LoadTextAsync());
}

}  // namespace cathedrion
