/*
 * Turns the JSON resource "efe/work" into typed records and answers lookups by card and by effect
 * number. The first call that needs the table loads it into the `gameSystem`, and later calls
 * share that copy. Numbers outside the table get default records, so callers need no range check
 * of their own.
 */
#include "effects/work_table.h"

#include "effects/requests.h"
#include "engine/assets/data.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

SkillWorkData ReadSkillWork(const engine::Data& entry) {
  SkillWorkData work;
  // An absent or empty list runs the loop zero times and leaves the vector empty.
  for (const engine::Data& link : entry["anime_link"].items())
    work.anime_link.push_back({link["efeID"].AsInt(), link["wait"].AsInt()});
  work.damWaitType = static_cast<EffectDamWaitType>(entry["damWaitType"].AsInt());
  for (const engine::Data& wait : entry["damWait"].items()) work.damWait.push_back(wait.AsInt());
  work.randomFlag = entry["randomFlag"].AsBool();
  work.randomEfeID = entry["randomEfeID"].AsInt();
  work.randomEfeWait = entry["randomEfeWait"].AsInt();
  // The one flag that reads as true when absent, matching the default in `SkillWorkData`.
  work.randomFrameFlag = entry["randomFrameFlag"].AsBool(true);
  work.ranEndFlag = entry["ranEndFlag"].AsBool();
  work.ranEndEfeID = entry["ranEndEfeID"].AsInt();
  work.ranEndEfeWait = entry["ranEndEfeWait"].AsInt();
  work.ranEndFrameFlag = entry["ranEndFrameFlag"].AsBool();
  return work;
}

EffectWorkData ReadEffectWork(const engine::Data& entry) {
  // A malformed entry still yields a default record, because skipping it would shift the numbers
  // of all effects after it.
  if (!entry.is_object()) return {};
  return {static_cast<EffectPosType>(entry["posType"].AsInt()),
          static_cast<EffectHoseiType>(entry["hoseiType"].AsInt()),
          static_cast<EffectClass>(entry["class"].AsInt())};
}

std::shared_ptr<const EffectWorkTable> LoadWorkTable() {
  const std::optional<engine::Data> data = engine::LoadData("efe/work");
  if (!data) return nullptr;
  auto table = std::make_shared<EffectWorkTable>();
  for (const auto& entry : (*data)["skills"].items()) table->skills.push_back(ReadSkillWork(entry));
  for (const auto& entry : (*data)["items"].items()) table->items.push_back(ReadSkillWork(entry));
  for (const auto& entry : (*data)["effects"].items())
    table->effects.push_back(ReadEffectWork(entry));
  return table;
}

}  // namespace

const EffectWorkTable& EffectWorkTable::Main(gameSystem& game) {
  static const EffectWorkTable kEmpty;
  // A failed load leaves the pointer null, so the next call tries again.
  if (!game.effect_work_table) game.effect_work_table = LoadWorkTable();
  return game.effect_work_table ? *game.effect_work_table : kEmpty;
}

const SkillWorkData& EffectWorkTable::GetSkillData(int index) const {
  static const SkillWorkData kBlank;
  if (index < 0 || index >= std::ssize(skills) + std::ssize(items)) return kBlank;
  // Items are numbered on from the skills. With 100 skills and 20 items, index 105 gives
  // `items[5]` and 120 gives the blank record.
  return index < std::ssize(skills) ? skills[index] : items[index - skills.size()];
}

const SkillWorkData& SkillWorkOf(gameSystem& game, int card) {
  return EffectWorkTable::Main(game).GetSkillData(card);
}

EffectWorkData EffectWorkOf(gameSystem& game, int efe_no) {
  const auto& effects = EffectWorkTable::Effects(game);
  if (efe_no >= 0 && efe_no < std::ssize(effects)) return effects[efe_no];
  // Outside the table the number alone picks the class; the position stays `Foot` and the
  // correction `None`.
  return {.effect_class =
              efe_no < kFirstUncountedEffect ? EffectClass::kFirst : EffectClass::kUncounted};
}

bool IsEffectCentred(gameSystem& game, int efe_no) {
  return EffectWorkOf(game, efe_no).posType == EffectPosType::Center;
}

}  // namespace cathedrion
