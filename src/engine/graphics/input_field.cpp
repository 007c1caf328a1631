/*
 * Runs a one-line text box that is edited in place and draws it as a mesh. Activate starts an
 * edit, OnFrame feeds it the typed characters, and Enter, Escape, a touch outside or a lock ends
 * it through Deactivate. OnLateFrame then has the font place the characters in its atlas, which
 * must happen before WorldMesh lays them out. The flag for editing is shared by all these steps
 * and changes together with the system's text entry.
 */
#include "engine/graphics/input_field.h"

#include "engine/assets/data.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_quads.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/system/clock.h"
#include "engine/system/input.h"

namespace engine {
namespace {

constexpr Color kFieldGround = ColorFromRgb(0x0E0C24);
constexpr Color kFieldFrame = ColorFromRgb(0x9C7F45);
constexpr Color kFieldFrameEditing = ColorFromRgb(0xF2D68A);
constexpr Color kComposingColor = ColorFromRgb(0x9FD4FF);
constexpr float kFieldFrameWidth = 2;
constexpr int kCaretBlinkFrames = 30;
constexpr int kFieldSortingOrder = 10000;

// A surrogate pair or a mark typed at the limit joins the last character rather than adding one.
bool FitsLimit(std::u16string_view text, int max_length) {
  return FirstTextElements(text, max_length).size() == text.size();
}

void AddBox(Mesh& mesh, Rect box, Color color) {
  const float right = box.x + box.width, bottom = box.y + box.height;
  mesh.AddQuad({{box.x, box.y}, {}, color}, {{right, box.y}, {}, color},
               {{right, bottom}, {}, color}, {{box.x, bottom}, {}, color});
}

// Lowers the count until the prefix is shorter than the text, so a surrogate pair goes whole: a
// letter and a pair are three units but two elements, so counts 3 and 2 still give everything and
// 1 leaves the letter. Empty text stays empty.
void EraseLastElement(std::u16string& text) {
  int count = static_cast<int>(text.size());
  while (count > 0 && FirstTextElements(text, count).size() == text.size()) --count;
  text.resize(FirstTextElements(text, count).size());
}

}  // namespace

void InputField::Activate() {
  if (editing_ || !interactable || !IsRunning()) return;
  editing_ = true;
  activated_frame_ = FrameCount();
  SetTextEntry(true);
}

void InputField::Deactivate() {
  // The flag is cleared before the callback runs, so a second call, even from within the callback,
  // does nothing and the end is told once.
  if (!std::exchange(editing_, false)) return;
  SetTextEntry(false);
  if (on_end_edit) on_end_edit();
}

Rect InputField::WorldBox() const {
  const Vec3 at = transform().Position();
  return Moved(box, at.x, at.y);
}

void InputField::Read(const Data& settings) {
  const Data& area = settings["box"];
  box = {area[0].AsFloat(box.x), area[1].AsFloat(box.y), area[2].AsFloat(box.width),
         area[3].AsFloat(box.height)};
  text_size = settings["text_size"].AsFloat(text_size);
  max_length = settings["max_length"].AsInt(max_length);
  // A callback set earlier stays when the settings bind none.
  if (auto bound = BindEvent(transform(), settings["on_value_changed"])) {
    on_value_changed = std::move(bound);
  }
  if (auto bound = BindEvent(transform(), settings["on_end_edit"])) on_end_edit = std::move(bound);
}

void InputField::OnCreate() {
  // The order matters: OnLateFrame gives the font's atlas to the last material, and WorldMesh puts
  // the text in the last sub-mesh.
  materials = {MakeMaterial("db0bi0"), MakeMaterial("db0bi1co1")};
  sorting_order = kFieldSortingOrder;
}

void InputField::OnFrame() {
  // Input from the frame of activation is passed over, so a touch that began in it cannot close
  // the field at once.
  if (!editing_ || FrameCount() == activated_frame_) return;
  // A field locked while it was being edited takes nothing more.
  if (!interactable) return Deactivate();
  // Walks a copy, as the callbacks run by Type may do anything. Once a character ends the edit,
  // the rest are dropped.
  for (const char16_t character : std::u16string(TypedText())) {
    if (editing_) Type(character);
  }
  if (KeyDown(Key::kEscape) || IsTouchedOutside()) Deactivate();
}

void InputField::OnLateFrame() {
  if (!font) font = LoadFont("font/");
  font->Request(text);
  font->Request(ComposingText());
  materials.back()->main_texture = font->atlas();
  NoteDrawnText(text);
}

void InputField::OnDisable() {
  // Unlike Deactivate, this ends the edit without calling on_end_edit.
  if (std::exchange(editing_, false)) SetTextEntry(false);
}

void InputField::Type(char16_t character) {
  if (character == u'\n') return Deactivate();
  if (character == u'\b') {
    EraseLastElement(text);
  } else if (character >= u' ' && FitsLimit(text + character, max_length)) {
    text += character;
  } else {
    // A refused character leaves before on_value_changed is called; a backspace calls it even when
    // the text was already empty.
    return;
  }
  if (on_value_changed) on_value_changed();
}

bool InputField::IsTouchedOutside() const {
  const Rect area = WorldBox();
  // The box's edges count as inside, and a single point beyond them is enough.
  for (const Vec3 at : TouchesOnLayer(object().layer, TouchPhase::kBegan)) {
    if (at.x < area.x || at.x > area.x + area.width || at.y < area.y ||
        at.y > area.y + area.height) {
      return true;
    }
  }
  return false;
}

const Mesh* InputField::WorldMesh(const Camera& /*camera*/, Mesh& scratch) const {
  if (!font) return nullptr;
  const Rect area = WorldBox();
  TextLine typed{*font, text, text_size};
  TextLine composing{*font, editing_ ? ComposingText() : u"", text_size};
  // A long entry shrinks to fit.
  const float room = area.width - text_size;
  // With a text size of 40 and a box 240 wide there is room for 200, so an entry 250 wide is drawn
  // at 40 * 200 / 250 = 32.
  if (const float width = typed.Width() + composing.Width(); width > room) {
    typed.size = composing.size = text_size * room / width;
  }
  const float width = typed.Width() + composing.Width();
  const Vec3 start{area.x + (area.width - width) / 2, area.y + area.height / 2};

  scratch.Clear();
  // The frame is a full box that the ground then covers except for a border, so it has to be added
  // first.
  AddBox(scratch, area, editing_ ? kFieldFrameEditing : kFieldFrame);
  AddBox(scratch,
         {area.x + kFieldFrameWidth, area.y + kFieldFrameWidth, area.width - 2 * kFieldFrameWidth,
          area.height - 2 * kFieldFrameWidth},
         kFieldGround);
  // The caret shows for frames 0 to 29 after activation, hides for 30 to 59, and so on.
  if (editing_ && (FrameCount() - activated_frame_) / kCaretBlinkFrames % 2 == 0) {
    AddBox(scratch, {start.x + width + 2, start.y - text_size / 2, 2, text_size}, kWhite);
  }
  // Starts a second sub-mesh after the boxes, so that the text draws with the atlas material and
  // on top of them.
  scratch.sub_meshes.push_back({static_cast<int>(scratch.indices.size()), 0});
  typed.AddTo(scratch, start, kRight, -kUp, kWhite);
  composing.AddTo(scratch, start + kRight * typed.Width(), kRight, -kUp, kComposingColor);
  return &scratch;
}

}  // namespace engine
