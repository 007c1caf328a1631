/*
 * Keeps loaded effect templates in two caches, so that an effect can be spawned again without
 * another load. The lite cache has a fixed slot for each number in its table; the pool holds the
 * five loaded last and drops the oldest. In both, a caller looks up the index first, loads on -1,
 * and passes just a valid index to the getter.
 */
#include "data/battle_tables.h"
#include "effects/spawning.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// `loaded` picks the use: true finds a template that is ready, false a slot still to be filled. A
// failed load leaves the slot unfilled, so it can be tried again.
int FindLiteSlot(const GameLib& app, int efe_no, bool loaded) {
  for (int slot = 0; slot < kLiteEffectSlots; ++slot) {
    if (GDAT::liteParticleTbl[slot] == efe_no && app.isRecycleEffectLoad[slot] == loaded)
      return slot;
  }
  return -1;
}

}  // namespace

std::string EffectTemplateName(int efe_no) { return engine::Format("efe/ef{0:D3}", efe_no); }

std::string EffectObjectName(int efe_no) { return engine::Format("ef{0:D3}(Clone)", efe_no); }

int PoolEffectIdxGet(gameSystem& game, int efeNo) {
  const auto& app = game.gameLibWork;
  for (int slot = 0; slot < kPooledEffects; ++slot) {
    // Releasing the pool leaves the numbers behind, so a number counts only together with its
    // flag.
    if (app.poolEffectNo[slot] == efeNo && app.isPoolEffectLoad[slot]) return slot;
  }
  return -1;
}

engine::TemplatePtr PoolEffectGet(gameSystem& game, int idx) {
  return game.gameLibWork.poolEffectObject[idx];
}

engine::TemplatePtr PoolEffectSet(gameSystem& game, int efeNo) {
  auto& app = game.gameLibWork;
  const auto put = [&](int slot, int number, engine::TemplatePtr source) {
    app.poolEffectNo[slot] = number;
    // The null test has to come before the move, which empties `source`.
    app.isPoolEffectLoad[slot] = source != nullptr;
    app.poolEffectObject[slot] = std::move(source);
  };
  put(kPooledEffects - 1, app.poolEffectNo.back(), nullptr);
  // Going from the back, each template is copied on before its slot is overwritten. Slot 0 is free
  // for the new one only after this.
  for (int slot = kPooledEffects - 2; slot >= 0; --slot) {
    if (app.isPoolEffectLoad[slot])
      put(slot + 1, app.poolEffectNo[slot], app.poolEffectObject[slot]);
  }
  put(0, efeNo, engine::LoadTemplate(EffectTemplateName(efeNo)));
  return app.poolEffectObject[0];
}

void PoolEffectRelease(gameSystem& game) {
  game.gameLibWork.poolEffectObject = {};
  game.gameLibWork.isPoolEffectLoad = {};
}

bool IsLiteParticleReq(int no) { return IsListed(GDAT::liteParticleTbl, no); }

int RecycleEffectIdxGet(gameSystem& game, int efeNo) {
  return FindLiteSlot(game.gameLibWork, efeNo, true);
}

engine::TemplatePtr RecycleEffectGet(gameSystem& game, int idx) {
  return game.gameLibWork.recycleEffectObject[idx];
}

int RecycleEffectInit(gameSystem& game, int efeNo) {
  auto& app = game.gameLibWork;
  const int slot = FindLiteSlot(app, efeNo, false);
  if (slot == -1) return -1;
  app.recycleEffectObject[slot] = engine::LoadTemplate(EffectTemplateName(efeNo));
  app.isRecycleEffectLoad[slot] = app.recycleEffectObject[slot] != nullptr;
  return slot;
}

void RecycleEffectRelease(gameSystem& game) {
  game.gameLibWork.recycleEffectObject = {};
  game.gameLibWork.isRecycleEffectLoad = {};
}

}  // namespace cathedrion
