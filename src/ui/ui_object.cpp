/*
 * Supports interface controls built as scene objects: placing them, easing their movement, writing
 * full-width numbers and choosing between two language variants. The variant component reads its
 * two children from the template before its start shows one of them.
 */
#include "ui/ui_object.h"

#include "engine/scene/transform.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {

void uGUIObject::LayOnScreen(gameSystem& game, engine::SceneObject& root, int layer) {
  root.SetLayerOfTree(layer);
  const engine::Vec3 at = root.transform().Position();
  // Only x and y are replaced; z keeps its depth.
  root.transform().SetPosition({game.draw_ofx, game.draw_ofy, at.z});
}

// Follows 3t² - 2t³: a quarter of the time covers about 16% of the way. From `count` = `time` on,
// it answers `end`, which also avoids dividing when both are 0.
engine::Vec3 uGUIObject::EaseInOut(engine::Vec3 start, engine::Vec3 end, float count, float time) {
  const float t = count < time ? count / time : 1;
  return start + (end - start) * (t * t * (3 - 2 * t));
}

std::u16string uGUIObjectUtility::Em(int number) {
  std::u16string text = ToText(number);
  for (char16_t& character : text) {
    // The minus sign stays half-width.
    if (character != u'-') character += u'０' - u'0';
  }
  return text;
}

void SceneObjectActiveSetter::SetSceneObjectActive(bool japan) {
  if (game_.japan || japan) {
    SetJPN();
  } else {
    SetENG();
  }
}

void SceneObjectActiveSetter::SetJPN() { ShowVariant(true); }

void SceneObjectActiveSetter::SetENG() { ShowVariant(false); }

void SceneObjectActiveSetter::ShowVariant(bool japanese) {
  if (JPN) JPN->SetActive(japanese);
  if (ENG) ENG->SetActive(!japanese);
}

void SceneObjectActiveSetter::Read(const engine::Data& settings) {
  const auto find = [&](std::string_view field) -> engine::SceneObject* {
    // Without a setting, the field's own name serves as the path.
    const engine::Transform* child = transform().Find(settings[field].AsString(field));
    return child ? &child->object() : nullptr;
  };
  JPN = find("JPN");
  ENG = find("ENG");
}

void SceneObjectActiveSetter::OnStart() { SetSceneObjectActive(false); }

void RegisterUiObjectComponents(gameSystem& game) {
  engine::RegisterComponent<SceneObjectActiveSetter>("SceneObjectActiveSetter", game);
}

}  // namespace cathedrion
