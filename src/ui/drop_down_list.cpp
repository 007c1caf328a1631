/*
 * Opens, steers and draws a list of choices, using scene objects as its state: the list counts as
 * open exactly while a child named "Dropdown List" exists, and OpenList looks it up each time.
 * Show builds that branch with one Toggle per option. OnFrame turns a finished touch into Show,
 * Hide or Toggle::Set, and a row's callback leads back to SetValue and Hide. OnLateFrame has to
 * run before anything can be drawn, as it loads the font without which WorldMesh answers null.
 */
#include "ui/drop_down_list.h"

#include <algorithm>

#include "engine/assets/data.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/text_quads.h"
#include "engine/scene/transform.h"

namespace cathedrion {
namespace {

constexpr engine::Color kGround = engine::ColorFromRgb(0x0E0C24);
constexpr engine::Color kFrame = engine::ColorFromRgb(0x9C7F45);
constexpr engine::Color kChosenRow = engine::ColorFromRgb(0x2E4C8C);
constexpr engine::Color kText = engine::ColorFromRgb(0xFFFFFF);
constexpr engine::Color kLockedText = engine::ColorFromRgb(0x808080);
constexpr float kFrameWidth = 2;
constexpr float kTextInset = 12;
constexpr int kListSortingOrder = 10000;
constexpr std::u16string_view kArrow = u"▼";

void AddBox(engine::Mesh& mesh, engine::Rect box, engine::Color color) {
  const float right = box.x + box.width, bottom = box.y + box.height;
  mesh.AddQuad({{box.x, box.y}, {}, color}, {{right, box.y}, {}, color},
               {{right, bottom}, {}, color}, {{box.x, bottom}, {}, color});
}

// The frame is a full box with a smaller one laid over it, so the order of the two calls matters.
void AddFramedBox(engine::Mesh& mesh, engine::Rect box) {
  AddBox(mesh, box, kFrame);
  AddBox(mesh,
         {box.x + kFrameWidth, box.y + kFrameWidth, box.width - 2 * kFrameWidth,
          box.height - 2 * kFrameWidth},
         kGround);
}

// All four edges count as inside, so a point on the edge shared by the box and its open part lies
// in both; OnFrame tests the box first.
bool Holds(engine::Rect area, engine::Vec3 at) {
  return at.x >= area.x && at.x <= area.x + area.width && at.y >= area.y &&
         at.y <= area.y + area.height;
}

}  // namespace

void Toggle::Set(bool on) {
  if (on == is_on) return;
  is_on = on;
  // The callback comes last because a row's callback closes the list and destroys the object that
  // holds this toggle; nothing here may touch members after it.
  if (on_changed) on_changed(on);
}

void DropDownList::SetValue(int value) {
  // The outer max makes an empty list give 0 rather than -1. With 5 options, 9 becomes 4 and -3
  // becomes 0.
  value = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
  if (value == value_) return;
  // Stored before the callback, so that a listener calling value() reads the new choice.
  value_ = value;
  if (on_value_changed) on_value_changed();
}

void DropDownList::Show() {
  if (OpenList() || !interactable) return;
  engine::Transform* content = &transform();
  // Each pass hangs the new object under the last one, so `content` ends as the innermost of the
  // three, the path that OnFrame, RowAt and WorldMesh look up.
  for (const char* name : {"Dropdown List", "Viewport", "Content"}) {
    content = &engine::CreateObject(name, content)->transform();
  }
  for (int i = 0; i < std::ssize(options); ++i) {
    const std::string name = engine::Format("Item {0}: {1}", i, std::u16string_view(options[i]));
    Toggle* row = engine::CreateObject(name, content)->Add<Toggle>();
    // Written directly rather than through Set, so that opening the list reports no change.
    row->is_on = i == value_;
    row->on_changed = [this, i](bool on) {
      if (!on) return;
      // The choice is made while the list is still open, so on_value_changed sees it open; Hide
      // follows.
      SetValue(i);
      Hide();
    };
  }
}

void DropDownList::Hide() {
  engine::Transform* list = OpenList();
  if (!list) return;
  // Detached first, so that OpenList answers null from here on, whenever Destroy gets rid of the
  // object.
  list->SetParent(nullptr);
  engine::Destroy(&list->object());
}

engine::Transform* DropDownList::OpenList() const { return transform().Find("Dropdown List"); }

engine::Rect DropDownList::WorldBox() const {
  const engine::Vec3 at = transform().Position();
  return engine::Moved(box, at.x, at.y);
}

void DropDownList::Read(const engine::Data& settings) {
  engine::Renderer::Read(settings);
  const engine::Data& area = settings["box"];
  box = {area[0].AsFloat(box.x), area[1].AsFloat(box.y), area[2].AsFloat(box.width),
         area[3].AsFloat(box.height)};
  item_height = settings["item_height"].AsFloat(item_height);
  text_size = settings["text_size"].AsFloat(text_size);
  list_height = settings["list_height"].AsFloat(list_height);
}

void DropDownList::OnCreate() {
  materials = {engine::MakeMaterial("db0bi0"), engine::MakeMaterial("db0bi1co1")};
  sorting_order = kListSortingOrder;
}

void DropDownList::OnFrame() {
  if (!interactable) return;
  for (const engine::Vec3 at : engine::TouchesOnLayer(object().layer, engine::TouchPhase::kEnded)) {
    // The first touch that means something ends the loop, so one frame handles at most one. While
    // the list is closed, touches beside the box are passed over.
    if (Holds(WorldBox(), at)) {
      OpenList() ? Hide() : Show();
      if (on_pointer_click) on_pointer_click();
      return;
    }
    engine::Transform* content = OpenList() ? OpenList()->Find("Viewport/Content") : nullptr;
    if (!content) continue;
    const int row = RowAt(at);
    // A tap outside the rows closes the list without a choice. So does one on the chosen row,
    // whose toggle is already on and would ignore Set(true).
    if (row < 0 || row == value_) return Hide();
    // Rows are created in option order, so the row number is also the child index. The toggle's
    // callback then sets the value and closes the list.
    if (Toggle* toggle = content->children()[row]->object().Get<Toggle>()) toggle->Set(true);
    return;
  }
}

int DropDownList::RowAt(engine::Vec3 at) const {
  const engine::Transform* open = OpenList();
  const engine::Transform* content = open ? open->Find("Viewport/Content") : nullptr;
  if (!content || item_height <= 0) return -1;
  const engine::Rect area = WorldBox();
  const float top = area.y + area.height;
  // Rejects points outside the visible part before any row is worked out, so rows scrolled out of
  // view cannot be hit.
  if (!Holds({area.x, top, area.width, list_height}, at)) return -1;
  // With rows 48 high, a point 102 below the top and a scroll of 24, this gives 126 / 48, so row
  // 2.
  const int row = static_cast<int>((at.y - top + content->local_position.y) / item_height);
  return row >= 0 && row < std::ssize(content->children()) ? row : -1;
}

void DropDownList::OnLateFrame() {
  if (!font) font = engine::LoadFont("font/");
  font->Request(kArrow);
  for (const std::u16string& option : options) font->Request(option);
  // Taken after the requests, so that the material gets the atlas as it stands once these glyphs
  // have been asked for.
  materials.back()->main_texture = font->atlas();
  // `value_` indexes `options` unchecked here and in WorldMesh. It is clamped in SetValue alone,
  // so code that shortens `options` has to set the value again.
  if (!options.empty()) engine::NoteDrawnText(options[value_]);
}

const engine::Mesh* DropDownList::WorldMesh(const engine::Camera& /*camera*/,
                                            engine::Mesh& scratch) const {
  if (!font || options.empty()) return nullptr;
  const engine::Rect area = WorldBox();
  scratch.Clear();
  AddFramedBox(scratch, area);

  // The open part: the rows that its content, scrolled up by its y, leaves in view.
  const engine::Transform* content = nullptr;
  if (const engine::Transform* open = OpenList()) content = open->Find("Viewport/Content");
  const float top = area.y + area.height;
  const float scrolled = content ? content->local_position.y : 0;
  std::vector<std::pair<int, float>> rows;  // option and the y of its middle
  if (content) {
    AddFramedBox(scratch, {area.x, top, area.width, list_height});
    for (int i = 0; i < std::ssize(options); ++i) {
      const float row_top = top + i * item_height - scrolled;
      // Nothing clips the mesh, so a row that would stick out at either end is left out whole.
      // With rows of 48, a list height of 120 and no scroll, rows 0 and 1 show, while row 2 would
      // end at 144.
      if (row_top < top || row_top + item_height > top + list_height) continue;
      if (i == value_) {
        AddBox(scratch, {area.x + kFrameWidth, row_top, area.width - 2 * kFrameWidth, item_height},
               kChosenRow);
      }
      // Kept for later, because the row texts must follow all the boxes in the index list.
      rows.emplace_back(i, row_top + item_height / 2);
    }
  }

  // The glyphs start a sub-mesh of their own, since they need the material that carries the font
  // atlas.
  scratch.sub_meshes.push_back({static_cast<int>(scratch.indices.size()), 0});
  const engine::Color color = interactable ? kText : kLockedText;
  const float middle = area.y + area.height / 2;
  engine::TextLine{*font, options[value_], text_size}.AddTo(scratch, {area.x + kTextInset, middle},
                                                            engine::kRight, -engine::kUp, color);
  const engine::TextLine arrow{*font, kArrow, text_size * 0.6f};
  arrow.AddTo(scratch, {area.x + area.width - kTextInset - arrow.Width(), middle}, engine::kRight,
              -engine::kUp, color);
  for (const auto& [option, y] : rows) {
    engine::TextLine{*font, options[option], text_size}.AddTo(scratch, {area.x + kTextInset, y},
                                                              engine::kRight, -engine::kUp, kText);
  }
  return &scratch;
}

}  // namespace cathedrion
