/*
 * Answers yes-or-no questions about cards, commands and battlers that decide how a skill is
 * handled. Questions about a card are settled by its row or by fixed lists of cards and kinds, and
 * IsSkillFlgSame is the shared test for an effect kind. Questions about the battle read the
 * command, the hand and the battlers' state. The functions at the end ignore the battle and give
 * fixed answers.
 */
#include "battle/skills/action/predicates.h"

#include <algorithm>

#include "battle/cards/card_model.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kSkillsPerPage = 7;

}  // namespace

bool IsSkillFlgSame(int card, int effect_kind) {
  const auto& row = RowOrBlank(card);
  return row.effect_a == effect_kind || row.effect_b == effect_kind;
}

int GetBtlSkillWithFlg(gameSystem& game, int, int effect_kind) {
  auto& app = game.gameLibWork;
  return IsSkillFlgSame(app.selectSkillIdx, effect_kind) ? app.selectSkillIdx : kNoCard;
}

bool IsDamageTypeSkill(int card) { return IsAttackCard(card); }

bool IsNonDamageTypeSkill(int card) {
  const int kind = RowOrBlank(card).kind;
  return kind == card_kind::kHindrance || kind == card_kind::kSupport;
}

bool IsBtlRandomSkill(int card) {
  const int kind = RowOrBlank(card).kind;
  return kind == card_kind::kRandomHits || kind == card_kind::kRandomMagicHits;
}

bool IsSkillTypeMagic(int card) { return BtlSkillModeGet(card) == command_kind::kCard; }

bool IsIllegalButuriSkillType(int card) { return IsListed(GDAT::bskillTypeTbl, card); }

bool IsIllegalMagicSkillType(int card) { return IsListed(GDAT::mskillTypeTbl, card); }

// Support cards are refused outright; any other card is refused if either of its effect columns
// holds a kind from the list.
bool IsBtlSkillRepeatOk(int card) {
  return !IsSupportTypeSkill(card) && std::ranges::none_of(GDAT::non_rep_skl_tbl, [&](int kind) {
    return IsSkillFlgSame(card, kind);
  });
}

bool IsPlayerAreaShoukanSkill(int card) {
  return card == card_id::kFirstSheep || card == card_id::kSummoningSheep;
}

// kSecondCardForm passes both this test and IsBtlButuriKougeki, so the two don't exclude each
// other.
bool IsBtlSkillSelect(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.btl_com_dat == command_kind::kCard || app.btl_com_dat == command_kind::kSecondCardForm;
}

bool IsBtlButuriKougeki(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.btl_com_dat == command_kind::kAttack ||
         app.btl_com_dat == command_kind::kSecondCardForm;
}

bool IsBtlEmySkillKoukaOk(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  // Without a held card, or for a battler that is no enemy, nothing speaks against the target. The
  // check for a held card must come first, because tefudaIdx is used below as an index into the
  // hand.
  if (!HoldsCard(game, app.tefudaIdx) || !IsEnemy(game, battler)) return true;
  const int32_t status = app.btl_chr_stat[battler];
  switch (RowOf(app.btl_ply_tefuda_card[app.tefudaIdx]).effect_a) {
    case effect::kDeepenDowns: return status & (ailment::kStrengthDown | ailment::kSpeedDown);
    case effect::kSlayWeaker:
      // Equal HP is enough: an actor with 300 may slay an enemy with 300, but not one with 301.
      return app.btl_chr_hp_write[ActingBattler(game)] >= app.btl_chr_hp_write[battler];
    // Gold can be taken from an enemy only while its flag is unset.
    case effect::kStealGold: return !app.emy_steal_gold_flg[EnemyOf(game, battler)];
    case effect::kAbsorbDowns: return status & ailment::kAnyDown;
    case effect::kSpreadPoison: return status & ailment::kPoison;
    default: return true;
  }
}

bool BtlChrFreeAreaExists(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int slot = 0; slot < app.btl_ply_max; ++slot) {
    if (!game.isCobj3dLoad[slot]) return true;
  }
  return false;
}

// The integer division drops the place within the page: entry 16 is on the third page, which
// starts at 14.
int SkillIdxStartGet(int index) { return index / kSkillsPerPage * kSkillsPerPage; }

void BtlSkillCursorSave(gameSystem& game, int battler, int card) {
  auto& app = game.gameLibWork;
  const int character = GetCharaID(game, battler);
  // A negative number means no character and would index a slot in front of the saved cards, so
  // nothing is stored.
  if (character >= 0) app.scr_hensu[var::kLastSkill + character] = card;
}

void EnaUseSkillSet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Only the count is set to 0; the entries of the list stay as they are.
  app.have_item_list_max = 0;
}

bool IsReflect(int) { return false; }

int SkillPowerGet(int, int, int power, bool) { return power; }

int SkillHandouGet(int, int, int, bool) { return 0; }

int SkillWepIdxGet(int, int) { return 0; }

bool IsBtlMagicMukou(int) { return false; }

bool IsBtlButuriMukou(int) { return false; }

bool IsMakenSkill(int) { return false; }

void SemAutoDataSet(int, int, int, int) {}

void BtlSkillMukoukaChk() {}

}  // namespace cathedrion
