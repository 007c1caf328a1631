#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/piles/pile.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "engine/base/text.h"
#include "support/battle_fixture.h"

namespace cathedrion {

// Three members with 50 HP against three enemies with 100, in which the first member is about to
// act with an empty hand. Every card is a plain attack of cost 1 until a test defines it.
class SkillTest : public BattleTest {
 protected:
  static constexpr int kTestCard = 400;
  static constexpr int kOtherCard = 401;
  static constexpr int kPlainCard = 402;

  // A card row in which only what matters has to be written.
  struct Card {
    int kind = card_kind::kAttack;
    int target = card_target::kOne;
    int cost = 1;
    int hits = 1;
    int power = 0;
    int per_level = 0;
    int a = effect::kNone;
    int b = effect::kNone;
    int param1 = 0;
    int param2 = 0;
    int param3 = 0;
  };

  SkillTest() {
    card_rows = rows_.get();
    for (int card = 0; card < card_id::kCount; ++card) Define(card, {.power = 5});
    StartBattle({{.agility = 30}, {}, {}}, std::vector<Foe>(3, {.hp = 100}));
    RunToCommand();
    SetHand({});
    SetDeck(std::vector<int>(10, kPlainCard));
    Graveyard(game).Clear();
    app.btl_ply_mana[0] = 3;
    *start_ = app;
  }
  ~SkillTest() override { card_rows = &GDAT::skill_data_tbl; }

  // Goes back to the battle as it was set up, for the next case of a table.
  void Restart() {
    app = *start_;
    game.hihouListData = no_relics_;
  }

  void Define(int id, const Card& card) {
    const auto narrow = [](int value) { return static_cast<int16_t>(value); };
    (*rows_)[id] = {.cost = narrow(card.cost),
                    .levels = 1,
                    .kind = narrow(card.kind),
                    .target = narrow(card.target),
                    .hits = narrow(card.hits),
                    .power_per_level = narrow(card.per_level),
                    .power = narrow(card.power),
                    .effect_a = narrow(card.a),
                    .effect_b = narrow(card.b),
                    .param1 = narrow(card.param1),
                    .param2 = narrow(card.param2),
                    .param3 = narrow(card.param3)};
  }

  void LetAct(int battler) {
    std::iter_swap(app.btl_act_que_tbl.begin(), std::ranges::find(app.btl_act_que_tbl, battler));
    app.act_chr_idx = battler;
  }

  // Plays a card at a battler, from its set-up to the commit of its damage.
  void Play(const Card& card, int target = kFoe, int id = kTestCard) {
    Define(id, card);
    const int actor = ActingBattler(game);
    app.btl_chr_skill[actor] = id;
    app.btl_chr_skill_tag[actor] = app.btl_chr_area[target];
    app.started_use.card = id;
    app.keep_power = card.power;
    app.BtlSkillActionDataSetFlg = app.btl_act_end_kouka_chk = false;
    BtlSkillActionDataSet(game);
    app.btl_moji_flg = 0;  // as the HUD does when the message has run out
    RunUntil([&] {
      return app.btl_pha == BattleStep::kDamageCommit || app.btl_pha == BattleStep::kDiscardChoice;
    });
    BtlDamageCommit(game, false);
  }

  // The same for a card without damage, at an enemy or at an ally.
  void Hinder(Card card, int target = kFoe) {
    card.kind = card_kind::kHindrance;
    Play(card, target);
  }
  void Support(Card card, int target = 0) {
    card.kind = card_kind::kSupport;
    Play(card, target);
  }

  void SetHp(int battler, int hp) { app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = hp; }
  int Hp(int battler) const { return app.btl_chr_hp[battler]; }
  int PoisonOf(int battler) { return CounterOf(game, battler, status_counter::kPoison); }
  std::string Message(int line = 0) const { return engine::ToUtf8(app.btl_msg_log_tbl[line]); }
  static std::vector<int> Ids(const Pile& pile) {
    return {pile.cards().begin(), pile.cards().end()};
  }

 private:
  ListData no_relics_ = game.hihouListData;
  using Rows = std::array<GDAT::CardRow, card_id::kCount>;
  std::unique_ptr<Rows> rows_ = std::make_unique<Rows>();
  std::unique_ptr<GameLib> start_ = std::make_unique<GameLib>();
};

}  // namespace cathedrion
