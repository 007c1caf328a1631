/*
 * Gives a wide set of battle functions bodies that do no work: the `void` ones return at once, and
 * the others return the value-initialised result of their type, which is false, zero, an empty
 * string or an array of zeros. No argument is read and no game state changes, so calls may come in
 * any order and repeat without effect. Each signature has to match its header declaration exactly,
 * or it becomes a separate overload and the declared function stays undefined. The tutorial
 * functions at the end are also defined in `tutorial.cpp`, so one program can link only one of the
 * two definitions.
 */
#include "battle/flow/action_end.h"
#include "battle/flow/battlers/ally_call.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/formation.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/list_cursor.h"
#include "battle/flow/battlers/party.h"
#include "battle/flow/battlers/placement.h"
#include "battle/flow/battlers/scene.h"
#include "battle/flow/battlers/setup.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/command_step.h"
#include "battle/flow/enemy/behaviour.h"
#include "battle/flow/enemy/events.h"
#include "battle/flow/outcome/battle_end.h"
#include "battle/flow/outcome/game_over.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/outcome/level_up.h"
#include "battle/flow/outcome/revival.h"
#include "battle/flow/outcome/rewards.h"
#include "battle/flow/phases.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/status/action_order.h"
#include "battle/flow/status/ailments.h"
#include "battle/flow/status/buffs.h"
#include "battle/flow/status/parameters.h"
#include "battle/flow/status/status_check.h"
#include "battle/flow/status/turn_start.h"
#include "battle/flow/tickers.h"
#include "battle/flow/tutorial.h"

namespace cathedrion {

void BtlPhaEnd(gameSystem&) {}
// `return {}` makes a `bool` false. The same answer comes from `BtlWinChk` and `IsPartyWipedOut`
// below, so a caller that polls these three sees neither side finished.
bool IsBtlEmyZenmetu(gameSystem&) { return {}; }
void BtlNextTernInit(gameSystem&) {}
bool IsBtlRepeat(int) { return {}; }
int BtlAttackRangeChangeCheck(gameSystem&, int, int) { return {}; }
// The empty braces build a fresh empty string that the caller owns, so its length is 0 and it can
// be read or appended to at once.
std::u16string BtlEmyNameGetArea(gameSystem&, int) { return {}; }
int BtlComboDamageUpGet(gameSystem&, int, bool) { return {}; }
void BtlNakamaYobuCtrl(gameSystem&) {}
void BtlEmyNakamaYobuDataSet(gameSystem&, int) {}
void BtlEmyDataCopy(gameSystem&, int, int, bool) {}
// Zero is also a valid index, so the result cannot be told from a real first battler.
// `OpenTurnTutorial` uses such a result to index `btl_chr_turn` and `btl_chr_pos`, where it would
// select entry 0.
int ActingBattler(const gameSystem&) { return {}; }
// A loop bounded by this count runs zero times. Code that divides by it needs its own check, since
// integer division by zero is undefined.
int PartyCount(const gameSystem&) { return {}; }
// False puts every battler on the side that is not the enemy. In a test such as the one in
// `OpenTurnTutorial`, the condition for `kEnemyTurn` fails, while the negated one for `kBackRow`
// passes its side check.
bool IsEnemy(const gameSystem&, int) { return {}; }
int EnemyOf(const gameSystem&, int) { return {}; }
bool IsDoll(const gameSystem&, int) { return {}; }
int RowOfEnemyArea(int) { return {}; }
int BtlAreaChrGet(gameSystem&, int) { return {}; }
int BtlEmyAreaIdxGet(gameSystem&, int) { return {}; }
int BtlEmyAreaIdxAdd(gameSystem&, int, int) { return {}; }
void BtlChrPosSet(gameSystem&) {}
int BtlChrAreaGet(gameSystem&, int) { return {}; }
int BtlHitogataCountGet(gameSystem&, int) { return {}; }
// An overload of the function above, without the index. Each parameter list is a function of its
// own to the linker, so both need a definition, and changing one leaves the other as it is.
int BtlHitogataCountGet(gameSystem&) { return {}; }
int BtlPlyHitogataCountGet(gameSystem&) { return {}; }
int BtlHitogataHaichiChk(gameSystem&, int) { return {}; }
// The maximum is 0 for every index, so a ratio of current to maximum must not be formed from it
// without a check for zero.
int GetCharaMaxHP(gameSystem&, int) { return {}; }
int GetCharaMaxMP(gameSystem&, int) { return {}; }
int GetCharaATK(gameSystem&, int) { return {}; }
int GetCharaDEF(gameSystem&, int) { return {}; }
int GetCharaSTR(gameSystem&, int) { return {}; }
int GetCharaVIT(gameSystem&, int) { return {}; }
int GetCharaINT(gameSystem&, int) { return {}; }
int GetCharaSPD(gameSystem&, int) { return {}; }
// The braces value-initialise all eight elements, so indices 0 to 7 read as zero and none is left
// indeterminate.
std::array<int, 8> GetCharaStatus(gameSystem&, int) { return {}; }
std::u16string GetCharaName(gameSystem&, int) { return {}; }
int GetCharaID(gameSystem&, int) { return {}; }
bool IsChrInParty(gameSystem&, int) { return {}; }
bool CanSoubiItem(int, int) { return {}; }
int GetCharaAcc(gameSystem&, int, int) { return {}; }
// Nothing is stored, and `GetCharaAcc` above returns 0 whatever it is asked. Setting 5 and reading
// the same place back therefore gives 0, not 5.
void SetCharaAcc(gameSystem&, int, int, int) {}
// False here means "not empty", while `IsHaveItem` below answers "not held" with the same value.
// Opposite questions get one constant, so the answers need not fit together.
bool IsSelectEquEmpty(gameSystem&, int, int) { return {}; }
bool IsHaveItem(gameSystem&, int) { return {}; }
bool IsHaveKyoukaItem(gameSystem&) { return {}; }
int BtlSoubiKyoukaHoseiGet(gameSystem&, int, int) { return {}; }
int BtlWeaponGet(int, int, int, int, int, int) { return {}; }
int BtlArmorGet(int, int, int, int, int, int) { return {}; }
void soubi_para_draw(int, int, int, int) {}
int GetSkillShouhi(gameSystem&, int, int) { return {}; }
bool IsMpShouhiSkill(int) { return {}; }
bool IsThisTougijyouRank(gameSystem&, int) { return {}; }
bool IsSkillMaster(gameSystem&, int, int) { return {}; }
// This and the next two functions share one parameter list and differ only in name, so a call to
// the wrong one still compiles. A default for the last `bool` could be given only in the header,
// because repeating it here is an error.
int PassiveParamGet(gameSystem&, int, int, bool) { return {}; }
int PassiveParamGet2(gameSystem&, int, int, bool) { return {}; }
int PassiveParamGet3(gameSystem&, int, int, bool) { return {}; }
int HaveSkillListFlgChk(gameSystem&, int) { return {}; }
// The question is put in the negative, so false says that the exemption does not apply. A caller
// that writes `!IsNotReflectSkill(game)` gets true.
bool IsNotReflectSkill(gameSystem&) { return {}; }
bool IsNotMukouSkill(gameSystem&) { return {}; }
int SkillTargetCheckAreaTblIdxGet(int) { return {}; }
int SkillTabMaxGet(gameSystem&, int) { return {}; }
void UseSkillTypeSet(gameSystem&, int) {}
void UseSkillTypeSetAll(gameSystem&, int) {}
void magic_list_set(gameSystem&, int, int, int) {}
int zukan_no_get(int) { return {}; }
int GetSkillLv(int, int) { return {}; }
int GetSkillLevel(int, int) { return {}; }
int getSkillLevelAdd(int, int) { return {}; }
int SkillMasterValueGet(int, int) { return {}; }
int ChrShoukaSkillValueGet(int, int) { return {}; }
int FarstRoleKoukaGet(int, int) { return {}; }
int SecondRoleKoukaGet(int, int) { return {}; }
int ThirdRoleKoukaGet(int, int) { return {}; }
void PassiveSkillMaster(int, int) {}
void PassiveSkillMasterAdd(int, int) {}
// Used as an upper bound, 0 makes an empty range: a loop from 0 while below the maximum does not
// enter its body.
int bcom_set_max_get(int) { return {}; }
int bcom_parts_set_max_get(int, int) { return {}; }
int combo_cost_get(int, int) { return {}; }
int get_skill_icon(int) { return {}; }
void bcom_name_set(int, int) {}
void bcname_data_get(int, int) {}
void bskill_data_chk(int, int) {}
int skillSetumeiTblIdxGet(int, int) { return {}; }
void PhaBtlInitEmyMake(gameSystem&, bool) {}
void BtlEmyDatainit(gameSystem&) {}
void BtlEmyGroupSet(gameSystem&, int) {}
void BtlEmySet(gameSystem&) {}
void BtlEmyNameSet(gameSystem&) {}
std::u16string BtlEmyNameGet(gameSystem&, int, int) { return {}; }
// The first parameter is 64 bits wide while the result is an `int`. Narrowing the parameter here
// alone would define another overload and leave the declared function without a body.
int BtlEmyDataGet(int64_t, int, int) { return {}; }
int BtlEmyNanidoChangeStatusGet(gameSystem&, int, int, int) { return {}; }
void BtlEmySkillSet(gameSystem&, int, int) {}
void BtlJyouchuuKoukaChk(gameSystem&, int, int) {}
// Five zeros, against the eight of `GetCharaStatus`. The two array types do not convert into each
// other, so code that handles both has to take the length from the type.
std::array<int, 5> GetBtlEmyStatOfs(int, int) { return {}; }
bool IsBtlEmyStatusUwanose(int, int) { return {}; }
bool IsBtlEmyMimikku(int) { return {}; }
void BtlEmyMimikkuOpen(gameSystem&, int) {}
void hen_player_reset(gameSystem&) {}
void tairetu_koritu_chk(gameSystem&) {}
void fairy_narabi_reset(gameSystem&) {}
void tairetu_tandoku_chk(gameSystem&) {}
void narabiErrChk(gameSystem&) {}
int hen_narabi_idx_get(gameSystem&, int, int) { return {}; }
int hen_tairetu_idx_get(gameSystem&, int, int) { return {}; }
int tairetu_idx_get(gameSystem&, int) { return {}; }
int hen_tairetu_Xth_chr_get(gameSystem&, int) { return {}; }
int sav_tairetu_idx_get(gameSystem&, int, int) { return {}; }
int tairetu_num_get(gameSystem&) { return {}; }
int sub_num_get() { return {}; }
int getPositionChr(gameSystem&, int) { return {}; }
void PositionChange(gameSystem&, int, int) {}
void jinkei_set(int) {}
bool IsBtlPlayer(gameSystem&, int) { return {}; }
bool IsThisCharacter(gameSystem&, int, int) { return {}; }
std::u16string BtlChrNameGet(gameSystem&, int) { return {}; }
int PoisonRateGet(gameSystem&) { return {}; }
int BtlTokusyuTargetSkillChk() { return {}; }
void BtlEmyMessageSet(gameSystem&, int, int) {}
void BtlMessageClear(gameSystem&, int) {}
void btl_use_item(gameSystem&, int) {}
bool IsBtlItemUseOK(gameSystem&, int) { return {}; }
bool IsBtlExpUpItemUseOK(gameSystem&, int) { return {}; }
int BtlGetItemTarget(gameSystem&, int, int) { return {}; }
void BtlItemListSet(gameSystem&, int, int, int) {}
void BtlItemListInit(gameSystem&, int) {}
void BtlItemCursorSet(gameSystem&) {}
void BtlItemKoukaMesageSet(gameSystem&, int, int) {}
int ItemIdxStartGet(gameSystem&) { return {}; }
int BtlItemIdxStartGet(int) { return {}; }
// The last parameter is a reference through which a result could be passed back, but it is not
// written. The caller's variable keeps its earlier value, so it has to be initialised before the
// call.
bool list_ctrl(gameSystem&, int, int, int&) { return {}; }
bool canFlick(gameSystem&, int) { return {}; }
bool IsListEmpty(gameSystem&) { return {}; }
bool OnChangeChara(gameSystem&) { return {}; }
bool OnShousai(gameSystem&) { return {}; }
void PhaBtlInitPlyMake(gameSystem&, bool) {}
// `BattlerValues` is taken by value, so its full definition must be visible here and not just a
// forward declaration. The parameter is a separate object, destroyed when the call completes.
void BtlChrMake(gameSystem&, BattlerValues, bool) {}
void BtlEmyAreaDataSet(gameSystem&, int, int, int) {}
void BtlEmyAreaDataDelete(gameSystem&, int) {}
void BtlEmyAreaDataDeleteAll(gameSystem&) {}
int BtlEmyAreaPlacedCount(gameSystem&, int) { return {}; }
int BtlTopAreaEmyIdxGet(gameSystem&, int) { return {}; }
// This and the five checks that follow it all refuse. A search that repeats until one of them
// accepts a place would not end on these answers, so it needs a bound of its own.
bool IsBtlEmyAreaFree(gameSystem&, int, int, bool) { return {}; }
bool IsBtlEmyTopAreaFree(gameSystem&, int, int, bool) { return {}; }
bool IsBtlEmyAreaFreeMulti(gameSystem&, int, int, int, int, bool) { return {}; }
bool IsBtlEmyTopAreaFreeMulti(gameSystem&, int, int, int, int, bool) { return {}; }
bool IsBtlEmyVerticalFree(gameSystem&, int) { return {}; }
bool IsBtlEmyCanPlaced(gameSystem&, int, int, bool) { return {}; }
int BtlEmySetAreaGet(gameSystem&, int, int, int) { return {}; }
void BtlEmyPostionMove(gameSystem&, int, int) {}
float BtlEmyPositionDataGet(gameSystem&, int, int, int, int) { return {}; }
// For a `float` the braces give 0.0f. Dividing by it yields infinity or NaN under IEEE arithmetic
// instead of stopping the program, so a scale computed from this size can spread silently into
// later results.
float BtlEmyDefaultSizeGet(gameSystem&, int, int) { return {}; }
float BtlEmyUnionDefaultSizeGet(gameSystem&, int) { return {}; }
void SetDefaultEnemyScale(gameSystem&, int) {}
bool IsBtlDefaultHantenEmy(int) { return {}; }
bool IsBtlDefaultHantenHitogata(int) { return {}; }
bool IsDamageCutBtl(gameSystem&) { return {}; }
bool IsBtlEmyAreaFront(gameSystem&, int, int) { return {}; }
void BtlEmyTuigekiSkillList(gameSystem&, int) {}
void BtlLightInit(gameSystem&) {}
bool IsBtbgLightTypeException(gameSystem&) { return {}; }
void BtlImageAndObjectInit(gameSystem&, bool) {}
void BtlEndDataReset(gameSystem&, int) {}
void FieldImageSet(gameSystem&, int) {}
void BtlRetryInit(gameSystem&) {}
// The game state passed in is left exactly as it was. Values from before the call stay in place,
// so code that runs next cannot count on any field having been reset.
void BtlInit(gameSystem&) {}
bool IsNormalBtl(gameSystem&) { return {}; }
bool IsNonHeniEmy(int) { return {}; }
void BtlChrPosDataSet(gameSystem&, int, int) {}
// The answer is 0 on every call. Asking twice to place two battlers gives both position 0, even if
// the first has already taken it.
int GetFreeBtlPos(gameSystem&) { return {}; }
int BtlChrInitZokuGet(int) { return {}; }
void BtlCameraSlideSet(gameSystem&) {}
void BtlActTblCopy(gameSystem&) {}
void BtlEmyKeepActionSetAll(gameSystem&) {}
void BtlEmyPowerUpCntSet(gameSystem&) {}
void BtlManaReset(gameSystem&, int, bool) {}
void BtlDeckCardCostChange(gameSystem&, int, int, int) {}
void BtlEmyTapAreaDataClear(gameSystem&) {}
// The overload without an index; the one that takes an `int` stands further up among the item and
// message functions. Which one runs depends only on the number of arguments.
void BtlMessageClear(gameSystem&) {}
void AddAnimationClear(gameSystem&) {}
void BtlChrCommandKeepReset(gameSystem&) {}
void BtlEmyTakaraItemSet(int, int) {}
void BtlEmyStatusDrawReset() {}
int BtlPlayerMaxGet(gameSystem&) { return {}; }
int BtlLivingCountGet(gameSystem&, int) { return {}; }
// The result is the fixed index 0 and no random number is drawn. Together with `BtlLivingCountGet`
// returning 0, the index lies outside the range of that count, so the count should be tested
// first.
int BtlRandomChrGet(gameSystem&, int) { return {}; }
// The tutorial controls read false as no confirm key pressed. They still act on the direction bits
// and on taps, which they take straight from `joyCnt` and `joyOldOffTrg`.
bool OnSelect(gameSystem&) { return {}; }
int BtlAtkRangeTyepGet(gameSystem&) { return {}; }
bool IsBtlAtkRangeTypeZen(gameSystem&) { return {}; }
bool IsBtlOneTargetKoukaEffective(gameSystem&, int, int) { return {}; }
bool IsBtlAllTargetKoukaEffective(gameSystem&, int) { return {}; }
bool IsBtlHitogataSkillEffective(int) { return {}; }
int BtlTargetCountGet(gameSystem&) { return {}; }
bool IsLockSkill(int) { return {}; }
int BtlSkillTargetChk(gameSystem&, int) { return {}; }
bool IsBtlTagCurSePlay(gameSystem&, int) { return {}; }
void BtlFastTargetSet(gameSystem&, int, int) {}
void TargetAreaEfectRset(gameSystem&, int) {}
int BtlSkillTabGet(int) { return {}; }
void BtlPlyCommandCtrl(gameSystem&) {}
void PushReturnStep(gameSystem&) {}
void BtlEmyKeepActionSet(gameSystem&, int) {}
void BtlEmyKeepActionResetAll(gameSystem&) {}
void BtlEmyActionSet(gameSystem&, int) {}
int BtlEmyUseSkillSet(gameSystem&, int, int, int) { return {}; }
bool BtlEmyAdditionalConditionCheck(gameSystem&, int) { return {}; }
void BtlEmyActonChk(gameSystem&, int, bool) {}
void BtlEmyCommandCtrl(gameSystem&) {}
void BtlEmyFastTargetSet(gameSystem&) {}
void BtlEmySkillTargetSet(gameSystem&, int, int) {}
void BtlEmySkillTargetAreaSet(gameSystem&) {}
void BtlActionEscapeEmy(gameSystem&) {}
bool IsBtlBerserkerMode(gameSystem&, int) { return {}; }
bool IsBtlEmyEscapeKinsi(gameSystem&) { return {}; }
int BtlEmyRandomLvGet(gameSystem&) { return {}; }
int BtlGyousiTaregtChangeCheck(gameSystem&, int, int) { return {}; }
int BtlEmyKyouseiTargetChk(gameSystem&) { return {}; }
bool IsBtlEmyKeepSet(gameSystem&, int) { return {}; }
float BtlEmyAreaScoreGet(int) { return {}; }
bool otameshi_group_chk(gameSystem&) { return {}; }
int BtlEmyEventChk(gameSystem&, int) { return {}; }
// The overload may return `void` where the one above returns `int` only because the parameter
// lists differ; a different return type alone would not compile.
void BtlEmyEventChk(gameSystem&) {}
bool IsBtlEmyEventErr(gameSystem&, int, int) { return {}; }
void BtlEmyEventEndSet(gameSystem&, int) {}
void SpendPlannedEvent(gameSystem&, int) {}
void RearmEnemyEvents(gameSystem&) {}
void ClearEnemyEvents(gameSystem&, int) {}
float BtlEmyScaleOfsGet(gameSystem&, int, float, int) { return {}; }
void PhaBtlEndInit(gameSystem&) {}
void PhaBtlEndCtrl(gameSystem&) {}
void PhaBtlGameOverInit(gameSystem&) {}
void PhaBtlGameOverCtrl(gameSystem&) {}
// Takes no game state, unlike the init and control functions beside it, so the call has to be
// written without an argument.
void PhaBtlGameOverDraw() {}
void BtlGameOverCtrl(gameSystem&) {}
bool IsNoRestartBtl(gameSystem&) { return {}; }
void BtlRetry(gameSystem&) {}
void BtlDeathSet(gameSystem&, int, int) {}
void BtlEmyKnockOutTypeCounterAdd(gameSystem&, int) {}
int GetBtlEndCardKouka(gameSystem&, int) { return {}; }
bool BtlChrChk(gameSystem&, int, int) { return {}; }
bool IsRrevivalSkillUseBtl(gameSystem&) { return {}; }
bool IsReraysSkillUseBtl(gameSystem&) { return {}; }
void MoveAimOff(gameSystem&, int) {}
int BtlEmyExpRateGet(int) { return {}; }
int BtlEmySpGet(int) { return {}; }
bool IsBtlEnemyTakarabako(int) { return {}; }
void BtlEmyDropItemSet(int) {}
int SoubiChrIdxGet(int) { return {}; }
void ResultLvUp(gameSystem&, int) {}
int exp_dat_set(gameSystem&, int, int) { return {}; }
bool IsChrLvMax(int) { return {}; }
// A caller that waits for this to turn true stays in its wait, because neither repeated calls nor
// `ResultLvUp` change the answer.
bool BtlResultLvUpEndChk(gameSystem&, int) { return {}; }
void InitGetSkillTable(gameSystem&) {}
void get_skill_tbl_clear(gameSystem&) {}
void get_skill_tbl_top_clear(gameSystem&) {}
int BtlGetSkillValue(gameSystem&, int) { return {}; }
int BtlGetSkillID(gameSystem&, int, int) { return {}; }
int BtlResultSkillGetChk(gameSystem&, int) { return {}; }
// The view does not own its characters and need only stay valid during the call. The returned
// string is independent of it, and is empty even when the view is not.
std::u16string GetSkillSyutokuName(int, int, std::u16string_view) { return {}; }
int rp_dat_set(int, int, int) { return {}; }
void magic_master_chk(int, int, int) {}
void BtlRevivalSet(gameSystem&, int, int, bool) {}
// Three `bool` parameters stand in a row, so swapping two of them at a call still compiles. Their
// order has to be checked against the header by eye.
void BtlChrChange(gameSystem&, int, int, bool, bool, bool) {}
void ChangeAfterFall(gameSystem&) {}
void BtlPosDataSet(gameSystem&, int, int) {}
int TefudaCardChangeDam(gameSystem&, int) { return {}; }
void BtlExpGoldGet(gameSystem&) {}
bool BtlWinChk(gameSystem&) { return {}; }
void BtlPhaHousyuuInit(gameSystem&) {}
void BtlEmyDropEfectAreaSet(gameSystem&, int, int) {}
int LivingChrGet() { return {}; }
int BtlBreakChk() { return {}; }
int BtlEmyHakoRandomGet() { return {}; }
int BtlEmyIwaRandomGet() { return {}; }
int BtlEmyMetalRandomGet() { return {}; }
int BtlEmyHakoNoGet(gameSystem&, int) { return {}; }
int BtlEmyIwaNoGet(gameSystem&, int) { return {}; }
void PhaBtlInit(gameSystem&) {}
void PhaBtlRetryInit(gameSystem&) {}
void PhaBtlInitImg(gameSystem&) {}
void PhaBtlInitData(gameSystem&) {}
void PhaBtlInitData2(gameSystem&) {}
// The call returns with `btl_pha` untouched, so a battle does not move to another step through it,
// however often it is called.
void PhaBtlMain(gameSystem&) {}
bool IsRealShadowDraw(gameSystem&) { return {}; }
void snd_req_ctrl(gameSystem&) {}
void BtlEmyObjVisibleCamera(gameSystem&) {}
int PartyOutModelDeleteCtrl() { return {}; }
void btl_main_ctrl(gameSystem&) {}
void BtlActionCtrl(gameSystem&) {}
void BtlChrSelectCtrl(gameSystem&) {}
void BtlEmySelectCtrl(gameSystem&) {}
void BtlSelectItemAndSkillCtrl(gameSystem&) {}
void BtlHihouCtrl(gameSystem&) {}
void BtlKyouseiWinEfeSet(gameSystem&) {}
void BtlKyouseiWinDeathSet(gameSystem&) {}
void BtlChrHpHensuuKousin(gameSystem&) {}
int BtlPlyStatusRockCountGet(gameSystem&) { return {}; }
int BtlPlyLivingHitogataGet(gameSystem&) { return {}; }
bool IsPartyWipedOut(gameSystem&) { return {}; }
void EndAction(gameSystem&) {}
void BeginStatusCheck(gameSystem&) {}
// Takes the game as `const`, so it can be called from code that holds only a read-only reference.
// The length is 0, which is unusable as a divisor or as the right side of `%`.
int TurnLength(const gameSystem&) { return {}; }
int EarliestActionTime(const gameSystem&) { return {}; }
void BtlActQueInit(gameSystem&) {}
int BtlChrAverageSpdGet(gameSystem&) { return {}; }
void BtlActQueDataSet(gameSystem&, int) {}
void BtlActQueTblInit(gameSystem&) {}
void BtlActQueTimeCntInit(gameSystem&, int) {}
void BtlActQueCtrl(gameSystem&, bool, bool) {}
void BtlActiveTurnChrChk(gameSystem&) {}
void BtlActQueTblSort(gameSystem&) {}
void BtlActEndTimeSet(gameSystem&, int, bool) {}
int BtlActQueTimeWaitGet(gameSystem&, int, bool) { return {}; }
void BtlActOrderTblSet(gameSystem&) {}
void BtlKouchokuSet(gameSystem&, int, int) {}
void BtlAttackKouchokuSet(gameSystem&, int, int, bool) {}
int BtlActQueTblIdxGet(gameSystem&, int, int) { return {}; }
void BtlActQueTblIdxDelete(gameSystem&, int) {}
// The index names battler 0, while `BtlCanActChk` just below refuses that battler like any other.
// A loop that asks for the next one until it may act would keep getting the same pair of answers.
int GetNextActChrIdx(gameSystem&, int) { return {}; }
bool BtlCanActChk(gameSystem&, int) { return {}; }
int CanActGet(gameSystem&, int) { return {}; }
void BtlChrCommandKeep(gameSystem&, int, int, int, int) {}
bool IsBtlShoukanAction(gameSystem&) { return {}; }
void BtlStatusCounterSet(gameSystem&, int, int, int, int) {}
bool BtlStatusCounterCtrl(gameSystem&, int, int, int32_t, int) { return {}; }
bool BtlStatusCounterCtrlDown(gameSystem&, int, int, int32_t, int) { return {}; }
// The span is passed by value, which copies a pointer and a length but not the elements. The
// caller keeps ownership of the array, and the `const` element type rules out changes through the
// span.
void AgeStatuses(gameSystem&, int, std::span<const TimedStatus>) {}
void BtlTurnEndStatCounterUpdate(gameSystem&, int) {}
void BtlStatFlgSet(gameSystem&, int, int32_t, int) {}
void BtlStatusIjyouSet(gameSystem&, int, int, int) {}
int BtlStatusIjyouRandomValueGet(int, int, int) { return {}; }
// Seven plain `int` arguments follow the game, and the compiler cannot tell one from another.
// Adding or moving one means updating the header and each call together.
void BtlBadStatusSet(gameSystem&, int, int, int, int, int, int, int) {}
void HirumuSet(gameSystem&, int, int, int) {}
bool IsStatusNonDown(gameSystem&, int, bool) { return {}; }
void BtlStatusFlgOff(gameSystem&, int, int32_t) {}
void BtlBadStatusClear(gameSystem&, int) {}
void BtlAllStatIjyouReset(gameSystem&, int) {}
void PoisonEfeReq(gameSystem&, int, int) {}
int GetBtlButStatValue(gameSystem&, int) { return {}; }
int GetBtlChrButStatTotalCount(gameSystem&, int) { return {}; }
int GetButStatAllNum(gameSystem&, int) { return {}; }
int BtlStatusUpDownCountGet(gameSystem&, int, int) { return {}; }
bool IsBtlAllStatusDown(gameSystem&, int) { return {}; }
bool ChkEmyStatDown(gameSystem&) { return {}; }
bool IsBtlSkillLock(gameSystem&) { return {}; }
bool IsBtlItemLock(gameSystem&) { return {}; }
// The setters take the `int` first and the `int32_t` second, but the checks below take them the
// other way round. Where `int32_t` is `int`, as on common platforms, swapped arguments compile
// without a warning.
void BtlChrFlgSet(gameSystem&, int, int32_t) {}
void BtlChrFlgSet2(gameSystem&, int, int32_t) {}
void BtlChrFlgSet3(gameSystem&, int, int32_t) {}
// The checks do not depend on the setters above: passing a flag of 4 to a setter and then to its
// check still gives false.
bool BtlChrFlgChk(gameSystem&, int32_t, int) { return {}; }
bool BtlChrFlgChk2(gameSystem&, int32_t, int) { return {}; }
bool BtlChrFlgChk3(gameSystem&, int32_t, int) { return {}; }
void BtlShieldAdd(gameSystem&, int, int) {}
int GetBtlBuffValue(gameSystem&, int, bool) { return {}; }
bool IsBtlEnemyBuff(gameSystem&, bool) { return {}; }
void BtlStatUpDelete(gameSystem&, int) {}
void BtlReflectAndMukouFlgReset(gameSystem&, int) {}
void BtlChrOtherFlgOff(gameSystem&, int) {}
void BtlChangeParameterClear(gameSystem&, int, bool) {}
int BtlHitogataRinsetuCountGet(gameSystem&, int, int) { return {}; }
bool HihouEnemyFuryouDataCtrl(gameSystem&, int, int, int, bool) { return {}; }
bool IsBtlChr(gameSystem&, int) { return {}; }
bool IsBtlChara(gameSystem&, int, int) { return {}; }
void RaiseParameter(gameSystem&, int, int, int, int) {}
// Unlike `RaiseParameter`, this reports a result and takes one more argument. The result is false
// whatever amount is passed.
bool LowerParameter(gameSystem&, int, int, int, int, int) { return {}; }
void BtlAllParameterUpSet(gameSystem&, int, int, int) {}
int BtlAllParameterDownSet(gameSystem&, int, int, int, int, int, int) { return {}; }
void BtlRandParameterDownSet(gameSystem&, int, int, int, int, int, int) {}
int BtlRandomChgStatsGet(gameSystem&, int, int) { return {}; }
void BtlHihouStrUp(gameSystem&, int, int) {}
void BtlSkillStatSpdChangeSet(gameSystem&, int, int, int, bool) {}
void Hasten(gameSystem&, int, int, bool) {}
void BtlSkillKasokuSet(gameSystem&, int, int, bool) {}
void BtlSkillKouchokuSet(gameSystem&, int, int, bool) {}
void BtlSkillQuickSet(gameSystem&, int, int) {}
void BtlEmyKeepActionDamageReset(gameSystem&, int) {}
void ActMoveChgChk(gameSystem&) {}
void BtlSkillCriticalChk(int, int, bool) {}
// The text comes in by value and is not handed back: passing "abc" returns an empty string. A
// caller that assigns the result to its own text loses that text.
std::u16string BtlSkillTextChgChk(int, int, std::u16string) { return {}; }
void BtlStatusChk(gameSystem&) {}
bool IsBtlStatusChk(gameSystem&) { return {}; }
void BtlManaHeal(gameSystem&, int) {}
void BtlHoziCardKoukaChk(gameSystem&, bool) {}
void BtlInitEveryTurn(gameSystem&) {}
void BtlComboResetChk(gameSystem&) {}
void ResetCombo(gameSystem&) {}
void BtlChrOtherFlgChk(gameSystem&, int) {}
bool IsBtlEmyDeathCounterAdd(int) { return {}; }
void BtlHihouaOffReset(gameSystem&, int) {}
void BtlDrawCardAnimetion(gameSystem&) {}
void BtlMessageCtrl(gameSystem&) {}
void BtlTimeCtrl(gameSystem&) {}
void BtlCritiaclVibrationCtrl(gameSystem&) {}
void BtlComboDrawControl(gameSystem&) {}
void AddAnimationReq(gameSystem&, int, int, int, int, int) {}
void AddAnimationCtrl(gameSystem&) {}
void BtlActIcomMoveTimeCtrl(gameSystem&) {}
// False means that nothing is moving, so a wait that lasts while this is true ends on its first
// test.
bool IsBtlActIconMove(gameSystem&) { return {}; }
void BtlLoopEffectSpeedReset() {}
// Per the header, false means that no chart shows. A caller that stops on true carries on with the
// battle, and the chart number is not remembered for later.
bool BtlChartSet(gameSystem&, int) { return {}; }
void BtlChartCtrl(gameSystem&, bool) {}
bool IsBeginnerChart(gameSystem&) { return {}; }
bool BtlDeathChgChart(gameSystem&) { return {}; }
bool BtlShieldChart(gameSystem&) { return {}; }
// No interruption is reported and neither `btl_pha` nor `kepp_btl_pha` is written, so the turn
// goes on from the step it was in.
bool OpenTurnTutorial(gameSystem&) { return {}; }
bool BtlKeySetInit(gameSystem&, int) { return {}; }
// No answer is taken and no step is restored, so this cannot lead out of `BattleStep::kKeyGuide`.
// `BtlKeySetInit` above does not enter that step either.
void BtlKeySetCtrl(gameSystem&) {}

}  // namespace cathedrion
