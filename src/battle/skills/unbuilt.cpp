/*
 * Defines a wide set of battle functions that do no work: each gives a fixed answer whatever it is
 * passed, and none changes the game state or its arguments. Those with a result return the zero
 * value of their type, meaning false, 0 or an empty vector, while the two that return a card row
 * hand out the first row of the skill table. No data passes between them, so they can be called in
 * any order. The headers included here declare the functions, and the definitions must keep to
 * those signatures to link.
 */
#include <string_view>
#include <vector>

#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/pile.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/skills/action/drain.h"
#include "battle/skills/action/multi_hit.h"
#include "battle/skills/action/normal_attack.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/action/stat_changes.h"
#include "battle/skills/action/steal.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/damage/calculation.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/damage/queue.h"
#include "battle/skills/damage/requests.h"
#include "battle/skills/damage/self_damage.h"
#include "battle/skills/on_hit/on_hit.h"
#include "battle/skills/outcomes.h"
#include "battle/skills/triggers/after_action.h"
#include "battle/skills/triggers/battle_start.h"
#include "battle/skills/triggers/card_draw.h"
#include "battle/skills/triggers/pile_hooks.h"
#include "battle/skills/triggers/relic_counters.h"
#include "battle/skills/triggers/turn_end.h"
#include "data/card_tables.h"
#include "engine/base/math.h"

namespace cathedrion {

// Returns a reference, so it needs an object that outlives the call. `return {}` would bind the
// reference to a temporary that is gone once the function returns. Row 0 of the table serves for
// any index, negative or too large ones included, because the argument is never used to look
// anything up.
const GDAT::CardRow& RowOrBlank(int) { return GDAT::skill_data_tbl[0]; }
const GDAT::CardRow& RowInUse(const gameSystem&) { return GDAT::skill_data_tbl[0]; }
// False for every battler, so a caller that branches on it takes its non-member path even for
// index 0.
bool IsMember(const gameSystem&, int) { return {}; }
// An empty vector is a valid result: a loop over it runs no times. Taking its first element
// without a check is undefined behaviour, so callers have to test for empty.
std::vector<int> LivingMembers(gameSystem&) { return {}; }
std::vector<int> LivingPartySide(gameSystem&) { return {}; }
std::vector<int> EnemiesWith(gameSystem&, const PerBattler<int32_t>&) { return {}; }
std::vector<int> ShownEnemies(gameSystem&) { return {}; }
// 0 is an ordinary battler index, not a mark for nobody. A caller that uses the result as an index
// reaches the first entry of a per-battler array.
int RandomEnemy(gameSystem&) { return {}; }
int PartyLevelOf(gameSystem&) { return {}; }
int PartyGold(gameSystem&) { return {}; }
void PayGold(gameSystem&, int) {}
void ShowSecondMessage(gameSystem&, std::u16string_view) {}
// False for every chance, so even a roll at 100 percent fails.
bool RollPercent(gameSystem&, int) { return {}; }
void GiveMana(gameSystem&, int, int) {}
// Nothing is remembered between calls: after GiveMana with 5, this still answers 0. The counter
// functions below behave alike, so CounterOf gives 0 after SetCounter or AddToCounter.
int ManaOf(gameSystem&, int) { return {}; }
void Afflict(gameSystem&, int, int, int, int) {}
int CounterOf(gameSystem&, int, int) { return {}; }
void SetCounter(gameSystem&, int, int, int) {}
void AddToCounter(gameSystem&, int, int, int) {}
void RefreshPlan(gameSystem&, int) {}
int64_t QueueAmount(gameSystem&, int, int64_t, int, int) { return {}; }
void QueueHit(gameSystem&, int, int64_t, int, int, int) {}
// Takes six parameters, though the turn-end code passes four or five. Default arguments belong to
// the declaration in the header and can't be repeated in a definition that sees it, so the full
// list stands here without them.
int64_t DealEffectDamage(gameSystem&, int, int64_t, int, int, int) { return {}; }
void DealComboDamage(gameSystem&, int, int64_t, int) {}
// The flag comes in by reference and is left as it was, so a caller that tests it afterwards sees
// its own earlier value.
void PlaySoundingOnce(gameSystem&, int, int, int, bool&) {}
void ShowHastening(gameSystem&, int) {}
void PlayScreenEffect(gameSystem&, int, int, int) {}
void DrawForCard(gameSystem&, int, int) {}
void CastNext(gameSystem&, int, int) {}
void CastHandCardNext(gameSystem&, int, int) {}
void QueueFreeUse(gameSystem&, int) {}
void QueueRandomFreeUse(gameSystem&, int, int, int) {}
void ShowCardLimit(gameSystem&) {}
void AddNewCardToDeck(gameSystem&, int, bool) {}
// Answers 0 whatever number of cards is asked for, so a caller that adds up the results stays at
// its starting sum.
int AddNewCardsToDeck(gameSystem&, int, int, bool) { return {}; }
void AddCardsToHand(gameSystem&, int, int, int, bool) {}
bool AddCopyToGraveyard(gameSystem&, const PileCard&) { return {}; }
int RecoverFromGraveyard(gameSystem&, int, int) { return {}; }
void DiscardSlot(gameSystem&, int) {}
// With false for every slot, a scan such as the one in ApplyHeldCards skips the whole hand and
// returns a wait of 0.
bool HoldsCard(gameSystem&, int) { return {}; }
bool IsSkillFlgSame(int, int) { return {}; }
int GetBtlSkillWithFlg(gameSystem&, int, int) { return {}; }
// This and its opposite below are both false for the same skill. Code that tests only one of them
// and takes the other for granted comes to a different result from code that tests both.
bool IsDamageTypeSkill(int) { return {}; }
bool IsNonDamageTypeSkill(int) { return {}; }
bool IsBtlRandomSkill(int) { return {}; }
bool IsSkillTypeMagic(int) { return {}; }
bool IsIllegalButuriSkillType(int) { return {}; }
bool IsIllegalMagicSkillType(int) { return {}; }
bool IsBtlSkillRepeatOk(int) { return {}; }
bool IsPlayerAreaShoukanSkill(int) { return {}; }
bool IsBtlSkillSelect(gameSystem&) { return {}; }
bool IsBtlButuriKougeki(gameSystem&) { return {}; }
bool IsBtlEmySkillKoukaOk(gameSystem&, int) { return {}; }
bool BtlChrFreeAreaExists(gameSystem&) { return {}; }
int SkillIdxStartGet(int) { return {}; }
void BtlSkillCursorSave(gameSystem&, int, int) {}
void EnaUseSkillSet(gameSystem&) {}
bool IsReflect(int) { return {}; }
// Gives 0 for any skill and level, so a product built on it is 0 too. Dividing by it is not
// allowed for integers, which a caller has to rule out itself.
int SkillPowerGet(int, int, int, bool) { return {}; }
int SkillHandouGet(int, int, int, bool) { return {}; }
int SkillWepIdxGet(int, int) { return {}; }
bool IsBtlMagicMukou(int) { return {}; }
bool IsBtlButuriMukou(int) { return {}; }
bool IsMakenSkill(int) { return {}; }
void SemAutoDataSet(int, int, int, int) {}
void BtlSkillMukoukaChk() {}
// No targets come back, so a loop that applies an action to each target has nothing to do.
std::vector<int> TargetsOfAction(gameSystem&) { return {}; }
void BtlTargetReset(gameSystem&) {}
int BtlTargetSet(gameSystem&, int, bool) { return {}; }
void BtlTargetSetRange(gameSystem&, int, int, bool) {}
int skillTargetGet(gameSystem&, int, int) { return {}; }
bool IsBtlTargetSetOk(gameSystem&, int) { return {}; }
bool IsBtlAliveChr(gameSystem&, int) { return {}; }
bool IsRevivalExpected(gameSystem&, int) { return {}; }
bool IsRevivalUseOk(gameSystem&) { return {}; }
bool IsBtlActiveChr(gameSystem&, int) { return {}; }
bool IsNonMeSkill(int) { return {}; }
// Answers 0, not the target that was passed in: a caller that overwrites its target with the
// result ends up on battler 0.
int BtlChangeDeathTarget(gameSystem&, int, int) { return {}; }
int BtlRandomTargetGet(gameSystem&, int, int) { return {}; }
int GetUseHpMigawariEnemy(gameSystem&, int) { return {}; }
// Start and end are both 0. A loop that runs while the index is below the end does nothing, while
// one that includes the end runs once, for index 0.
int BtlTargetGroupStartGet(gameSystem&, int) { return {}; }
int BtlTargetGroupEndGet(gameSystem&, int) { return {}; }
bool IsBtlChrGroupSame(gameSystem&, int, int) { return {}; }
int GetBtlForwardChrIdx(gameSystem&) { return {}; }
int GetBtlMiddleChrIdx(gameSystem&) { return {}; }
bool IsBtlAreaRinsetu(int, int) { return {}; }
bool IsEnemySelection(gameSystem&, int) { return {}; }
bool IsKyouseiKeyOn(gameSystem&, int) { return {}; }
void BtlTargetSelectionRet(gameSystem&) {}
bool IsBackAreaAimNonHoseiSkill(int) { return {}; }
void BtlSkillActionDataSet(gameSystem&) {}
void BtlSkillActionInit(gameSystem&) {}
void BtlActionSkill(gameSystem&) {}
void RollGamble(gameSystem&, bool) {}
int RequestEffectBetween(gameSystem&, int, int, int, int, int, bool) { return {}; }
int BtlSkillModeGet(int) { return {}; }
bool IsHatudouEffectWait(gameSystem&, int) { return {}; }
bool IsBtlEffectWaitNonSkill(int) { return {}; }
bool IsNonEffectSkill(int) { return {}; }
void BtlEffectWaitSet(gameSystem&) {}
void BtlEffectWaitClear(gameSystem&) {}
bool IsBtlEffectDrawEnd(gameSystem&) { return {}; }
bool IsBtlSkillNotTarget(gameSystem&, int) { return {}; }
bool IsTargetCheckFromBehind(gameSystem&) { return {}; }
void BtlSkillUseCountAdd(gameSystem&) {}
void BtlSkillUseDataSet(gameSystem&, int, int) {}
bool IsSkillHatudouMiss() { return {}; }
void BtlSkillHatudouMissEnd(gameSystem&) {}
void BtlSkillExpAdd(int, int) {}
void UseSkillCountAdd(int, int, int) {}
void BtlActionNorAttack(gameSystem&) {}
bool BtlNormalAttackCtrl(gameSystem&, int) { return {}; }
// Takes the vector by value, so its full type must be known here; a forward declaration would do
// for the header but not for this definition.
int BtlNormalAttackEffectSet(gameSystem&, int, int, int, engine::Vec3, int) { return {}; }
void BtlNormalAttackHitChk(gameSystem&, int, int) {}
void BtlNormalAttackCriticalChk(int, int) {}
void BtlNormalAttackKoukaChk(gameSystem&, int, int) {}
void BtlNormalAttackFlgClear(gameSystem&) {}
int BtlAttackChrIdxGet(gameSystem&) { return {}; }
bool IsBtlCounter(gameSystem&, int) { return {}; }
int BtlNormalAttackRangeGet(int) { return {}; }
int BtlNormalAttackAreaChk(gameSystem&, int) { return {}; }
void BtlNormalAttackMultiDamageSet(gameSystem&, int, int64_t, int, int, int, int) {}
int BtlNormalAtkKaisuuGet(gameSystem&) { return {}; }
int BtlNormalAttackKaisuuGet(int) { return {}; }
int64_t BtlNormalAttackDamageUpChk(int, int) { return {}; }
int BtlNormalAttackEffectGet(gameSystem&, int, int) { return {}; }
void BtlMultiAttackSkillCtrl(gameSystem&) {}
void BtlMultiAttackSkillWorkInit(gameSystem&) {}
int SkillDrawDamageWaitGet(gameSystem&, int, int) { return {}; }
void BeginDrain(gameSystem&, int, int64_t) {}
void BtlActionDrain(gameSystem&) {}
void DrainCtrl(gameSystem&, int, int64_t, int) {}
int BtlDrainHealEffectGet(int) { return {}; }
void BtlSkillStealSet(gameSystem&, int, int, int) {}
void BtlStealItemSet(gameSystem&) {}
int BtlDropItemEffectNoGet(int, int) { return {}; }
// The result is 0 for any mix of the eleven arguments, and no battler's status changes.
int BtlStatusChangeCtrl(gameSystem&, int, int, int, int, int, int, int, int, int, bool) {
  return {};
}
bool ChangeParameter(gameSystem&, int, int, int, int, bool) { return {}; }
int64_t BtlBaceDamageGet(gameSystem&, int, int, int, bool, bool) { return {}; }
int64_t BtlSkillDamageGet(gameSystem&, int) { return {}; }
int GetBtlEmyKeepDamage(gameSystem&, int) { return {}; }
int BtlSkillIryokuGet(gameSystem&, int, int, int) { return {}; }
bool IsBtlKoukaMukou(gameSystem&, int) { return {}; }
int BtlActStrGet(gameSystem&, int) { return {}; }
int64_t BtlIsNotSkillDamageGet(gameSystem&, int, int64_t) { return {}; }
int64_t BtlLostShildNum(gameSystem&, int, int64_t) { return {}; }
void RecordAbsorption(gameSystem&, int64_t) {}
int64_t AbsorbByShield(gameSystem&, int, int64_t) { return {}; }
int BtlChrZokuGet(gameSystem&, int) { return {}; }
int BtlTargetDefGet(gameSystem&, int) { return {}; }
// Does not pass the amount through: 500 goes in and 0 comes out. The other damage steps here act
// alike, so an amount sent through a chain of them is lost at the first one.
int64_t BtlDamageOverflowChk(int64_t, int) { return {}; }
// Takes 64-bit values and returns an int. The answer is 0 for any pair, which a caller that writes
// it back as HP stores as no HP left.
int BtlHpCalc(int64_t, int64_t) { return {}; }
bool IsCriticalDamage(gameSystem&, int, int, int, bool) { return {}; }
bool IsBossSquare(gameSystem&) { return {}; }
int64_t BtlDamageChangeKoukaChk(gameSystem&, int, int, int64_t, int, int, int, int, bool, bool) {
  return {};
}
int64_t BtlDamageReqCtrl(gameSystem&, int, int64_t, int, int, int, bool, int) { return {}; }
int64_t BtlDamageReqCtrl_O(gameSystem&, int, int64_t, int, int, bool, int) { return {}; }
int64_t ResistDrawRequest(gameSystem&, int, int) { return {}; }
int64_t MissDrawRequest(gameSystem&, int, int) { return {}; }
bool BtlDamageCutCardKoukaChk(gameSystem&, int) { return {}; }
bool IsHpDamageType(int) { return {}; }
int ReflectionEffectOf(gameSystem&, int) { return {}; }
void ClearDamageQueue(gameSystem&) {}
void BtlDamageReq(gameSystem&, int64_t, int, int, int, int, int) {}
// The last parameter is a reference that stays untouched, so the caller must give that variable a
// value beforehand if it reads it later.
int BtlDamageWaitDuplicationChk(gameSystem&, int, int, int, int16_t&) { return {}; }
int BtlDamageBunkaiSet(int64_t) { return {}; }
void BtlDamageCommit(gameSystem&, bool) {}
void SaveSkillPoints(gameSystem&, int) {}
bool BtlNonDeathChk(gameSystem&, int, bool) { return {}; }
bool BtlOverKillChk(gameSystem&, int, int) { return {}; }
void BtlSkillHealSet(gameSystem&, int, int, int) {}
void HealEfeReq(gameSystem&, int, int) {}
void BtlPlayerHealRanEmyDamage(gameSystem&, int, int) {}
int BtlHealPowUpValue(gameSystem&, int, int) { return {}; }
int heal_hp_damage_get(int, int) { return {}; }
void BtlManaAdd(gameSystem&, int, int, bool) {}
void BtlKoukaBochiMana(gameSystem&) {}
void SkillTobakuHitCountSet(gameSystem&) {}
void BtlComboNumAdd(gameSystem&, int) {}
void BtlComboNumForDrawCtrlAdd(gameSystem&, int, bool) {}
int SkillUseCountGet(int, int) { return {}; }
void BtlCardSelfDamage(gameSystem&, int, int, int, int, int, bool) {}
void ShowRecoilMessage(gameSystem&, bool) {}
void BtlBombDamage(gameSystem&) {}
void BtlDeckAddDamage(gameSystem&) {}
void BtlAddTefudaStatUp(gameSystem&) {}
// From here to GivePendingMana and on to the turn-end function, the signatures match those defined
// in relic_counters.cpp, pile_hooks.cpp and turn_end.cpp. A program may hold only one definition
// of each non-inline function, so this file and those can't be linked together. A change to one of
// the signatures has to be made in the header and in both places.
bool HihouDataCtrl(gameSystem&, int, int, int) { return {}; }
void CountAilmentPoints(gameSystem&, int, int) {}
// The answer is 0, not the count passed in. A caller that stores it as its new count, as the
// discard and exile hooks do, therefore starts again from 0 on each call.
int PayManaAtCount(gameSystem&, int, int) { return {}; }
void SendBochiCardKoukaChk(gameSystem&, int, int, int, bool) {}
void GivePendingMana(gameSystem&) {}
void BtlJyogaiRanEmyDamageSet(gameSystem&) {}
void BtlTurnJyogaiManaAdd(gameSystem&) {}
void ReturnCardKoukaChk(gameSystem&, int) {}
void BtlSkillKoukaSet(gameSystem&, int) {}
void PhaBtlInitKoukaChk(gameSystem&) {}
void BtlDrawCardKoukaChk(gameSystem&, int, int, bool) {}
void SheepCardDeckAdd(gameSystem&, int) {}
// Always false, whatever state the battle is in, so a caller that waits for true would not move
// on.
bool BtlPhaActEndSkillKoukaChk(gameSystem&, int) { return {}; }
void BtlTurnEndTefudaCardKouka(gameSystem&, int) {}

}  // namespace cathedrion
