/*
 * Fits effects to their depth, screen and language. The sorting components renew their layers in
 * every frame, so they follow an object that moves or a root that is sorted anew. Size and
 * language are applied once, at creation or start; after that, a change of language has to come
 * through SetJPN or SetENG.
 */
#include "effects/components/setters.h"

#include <algorithm>

#include "data/battle_tables.h"
#include "effects/components/spawners.h"
#include "engine/base/text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kFrontmostBand = SortEffect::EffectLayerName.size() - 1;

int DepthBandOf(float z) {
  for (int band = 0; band < std::ssize(GDAT::btl_chr_pos_dat_sub) / 3; ++band) {
    if (z < GDAT::sortingLineData.base + GDAT::sortingLineData.step * band) return band;
  }
  return kFrontmostBand;
}

}  // namespace

// In band 2, a group of order -1 goes one layer back to "Default", order 5 stays on "TopLayer",
// and order 100 goes to "AllTopLayer". Band 0 has nothing behind it, hence the max.
void SortEffect::OnLateFrame() {
  const int band = DepthBandOf(transform().Position().z);
  for (engine::SortingGroup* group : GetParticleComponent(object()).sortingGroups) {
    if (!group) continue;
    const int order = group->sorting_order;
    group->sorting_layer = EffectLayerName[order < 0    ? std::max(band, 1) - 1
                                           : order > 99 ? kFrontmostBand
                                                        : band];
  }
}

void SortingGroupUpdater::OnStart() {
  // The search comes before a group is added below; otherwise it could find the object's own new
  // group.
  parent = transform().Root().object().GetInTree<engine::SortingGroup>();
  if (!parent) return;
  group = object().Get<engine::SortingGroup>();
  if (!group) group = object().Add<engine::SortingGroup>();
}

void SortingGroupUpdater::OnFrame() {
  if (!parent || !group) return;
  group->sorting_layer = parent->sorting_layer;
  group->sorting_order = parent->sorting_order;
}

void MenuEfeSizeChg::OnCreate() {
  auto* particles = object().Get<engine::ParticleSystem>();
  if (particles && !game_.gameLibWork.battle_flg) particles->ScaleStartSize(ChangeScale);
}

void LanguageSetter::OnStart() { Apply(game_.japan); }

void TextSetter::SetText(bool japan) {
  if (auto* mesh = object().Get<engine::TextMesh>()) mesh->text = japan ? JPN : ENG;
}

void TextSetter::Read(const engine::Data& settings) {
  JPN = engine::ToUtf16(settings["JPN"].AsString());
  ENG = engine::ToUtf16(settings["ENG"].AsString());
}

}  // namespace cathedrion
