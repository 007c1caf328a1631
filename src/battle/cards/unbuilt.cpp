/*
 * Supplies definitions of the battle-card functions whose bodies do nothing: a void one returns at
 * once, and one with a result returns a value-initialised one, such as false, 0 or an empty
 * string. None of them reads or changes the game state, so they share nothing and may be called in
 * any order. Callers compile against the declarations in the included headers and see just these
 * neutral results. Some of the signatures also have full bodies in relics.cpp and usability.cpp,
 * and one program can link only one definition of each.
 */
#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/pile_viewers.h"
#include "battle/cards/piles/adding.h"
#include "battle/cards/piles/changes.h"
#include "battle/cards/piles/checks.h"
#include "battle/cards/piles/drawing.h"
#include "battle/cards/piles/piles.h"
#include "battle/cards/piles/queries.h"
#include "battle/cards/piles/removal.h"
#include "battle/cards/relics/collection_screen.h"
#include "battle/cards/relics/relic_texts.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/usability.h"
#include "battle/cards/use/card_choice.h"
#include "battle/cards/use/discard_choice.h"
#include "battle/cards/use/graveyard_triggers.h"
#include "battle/cards/use/targeting.h"
#include "battle/cards/use/use_queue.h"
#include "ui/lists/list_records.h"

namespace cathedrion {

// Parameters stay unnamed because no body uses them. Their types must match the header exactly: a
// changed type makes a new overload here, and callers of the declared one then fail at link time.
// Default arguments stay in the header, since repeating one here does not compile.
void CardDraw(gameSystem&, const CardData&, const ButtonData&, int, int, bool, bool) {}
void BtlCardDraw(gameSystem&, int, int, int, int, int, bool, int, int, int, bool, bool) {}
// The two overloads differ only in their second parameter, an int or a whole `CardData`, so the
// type of that argument alone picks the function.
void card_button_draw(gameSystem&, int, const ButtonData&, int) {}
void card_button_draw(gameSystem&, const CardData&, const ButtonData&, int) {}
void card_description_draw(gameSystem&, const CardData&, int, int) {}
void draw_kazu_scale(gameSystem&, int, int, int, int, int, int, int, int) {}
// For a bool, `return {}` means false; for an int it means 0. No constructor or lookup is
// involved.
bool IsAtkIconMirroChg(gameSystem&, int, int, bool) { return {}; }
int GetCardImage(int) { return {}; }
int GetCardBacePtn(int, int) { return {}; }
int GetCardWakuPtn(int, int) { return {}; }
// Always false, so in `CanPayMana` the `effect::kPayWithHp` exemption does not apply and the mana
// comparison or `IsCostZeroUse` has to decide.
bool HasEffect(int, int) { return {}; }
// A braced list passed here lives only until the call's full expression ends. A body may read it
// but must not keep a reference to it.
bool HasAnyEffect(int, std::initializer_list<int>) { return {}; }
int EffectAmount(int, int) { return {}; }
bool IsAttackCard(int) { return {}; }
bool IsSupportTypeSkill(int) { return {}; }
bool IsBtlSkillMultiAttackType(int) { return {}; }
bool IsSheepCard(int) { return {}; }
bool IsSlashCard(int) { return {}; }
bool IsChainCard(int) { return {}; }
int CardGroup(int) { return {}; }
int GetCardRank(int) { return {}; }
int GetCardMaxLv(int) { return {}; }
int GetInitCardLv(gameSystem&, int) { return {}; }
int GetCardID(int, int) { return {}; }
int GetSkillNoBeforeChange(int) { return {}; }
int LevelDiscount(int, int) { return {}; }
int BaseCost(int, int) { return {}; }
int BasePower(int, int) { return {}; }
int AttackBoost(gameSystem&, int) { return {}; }
int SklKougekiKaisuuGet(gameSystem&, int, int, int, int, bool, bool, int, bool) { return {}; }
int ListedHits(gameSystem&, int, int, int, bool) { return {}; }
// Four overloads share this name and are told apart by argument count and type; this one alone
// takes no `gameSystem`. Each returns a fresh `CardData` by value, with its fields zeroed or set
// by whatever default initialisers the type declares.
CardData GetCardData(int, int, int, int, int, bool) { return {}; }
CardData GetCardData(gameSystem&, int, const ListData&, int) { return {}; }
CardData GetCardData(gameSystem&, int, const ListData&, const ScrollData&) { return {}; }
CardData GetCardData(gameSystem&, const ListData&, const ScrollData&) { return {}; }
CardData GetZukanCardData(gameSystem&, int, bool) { return {}; }
int GetCharaMax(gameSystem&) { return {}; }
std::u16string GetCardName(int, int) { return {}; }
// The array always has two elements, both empty strings here. Indexing 0 and 1 is valid, but
// `empty()` on the array is false, so a caller looking for text has to test the strings
// themselves. The other array results in this file behave alike with their own sizes.
std::array<std::u16string, 2> GetCardNameTable(int) { return {}; }
std::u16string GetBtlCardSetumei(gameSystem&, int, int, int, int, int, int) { return {}; }
std::u16string GetBtlCardSetumei_sub(gameSystem&, int, int, int, int, int, int) { return {}; }
std::array<std::u16string, 5> GetCardDescription(gameSystem&, const CardData&) { return {}; }
std::u16string GetCardRankText(const CardData&) { return {}; }
std::u16string GetCardCostText(const CardData&) { return {}; }
std::u16string GetCardPowText(gameSystem&, const CardData&) { return {}; }
std::u16string RarityText(int) { return {}; }
void drawStringListLabel(gameSystem&, std::span<const std::u16string>, int, int, int) {}
// A cost of 0 makes `CanPayMana` pass at any mana from 0 up: with 0 mana and three queued uses it
// subtracts 0 three times and then finds 0 >= 0.
int GetBtlCardCost(gameSystem&, int, int, int, int) { return {}; }
int HandCardCost(gameSystem&, int) { return {}; }
int GetBtlCardPower(gameSystem&, int, int, int, int, int) { return {}; }
int HandCardPower(gameSystem&, int) { return {}; }
int GetBtlCardDamCount(int, int) { return {}; }
int GetCardTargetIdx(gameSystem&) { return {}; }
int GetDeckCardPowerChangeKouka(gameSystem&, int, int, int, int) { return {}; }
int GetBochiCardPowerChangeKouka(gameSystem&, int, int, int, int, bool) { return {}; }
int RelicPowerBonus(gameSystem&, int, int) { return {}; }
bool IsNotCostChangeCard(int) { return {}; }
void BtlDeckInit(gameSystem&, bool) {}
void BtlBochiInit(gameSystem&) {}
void SkillBochiInit(gameSystem&, bool) {}
void BtlDeckCtrl(gameSystem&) {}
void SkillBochiCtrl(gameSystem&) {}
void BtlDeckRet(gameSystem&) {}
void DungeonDeckRet(gameSystem&) {}
void BtlDeckListSet(gameSystem&) {}
void BtlBochiListSet(gameSystem&) {}
void DungeonBochiListSet(gameSystem&, bool) {}
void BtlHihouListSet(gameSystem&) {}
// Returned by value, so the caller owns the list and nothing in `game` refers to it. Unless
// `ListData` declares another default its length is 0, and a loop up to `length`, like the one in
// `HihouKoukaChk`, then visits no entry.
ListData CreateBtlDeckCardList(gameSystem&) { return {}; }
ListData CreateBtlBochiCardList(gameSystem&) { return {}; }
ListData CreateBochiCardList(gameSystem&, bool) { return {}; }
TabData GetDeckBochiCollectionTabData() { return {}; }
TabData GetDeckCollectionTabData() { return {}; }
void BtlCardDeckAdd(gameSystem&, int, DeckPlace, int, int, bool, int, bool, int, bool) {}
void BtlCardDeckAddKouka(gameSystem&, int, int, bool, bool, bool) {}
void BtlBochiCardAddDeck(gameSystem&, int, DeckPlace) {}
void BtlBochiCardAddTefuda(gameSystem&, int, int, int) {}
void BtlJyogaiCardAddTefuda(gameSystem&, int, int, int) {}
void DesignationCardTefudaAdd(gameSystem&, int, int, int, int, int) {}
void TefudaCardMoveDeck(gameSystem&, int) {}
void BtlGlowIdxShift(gameSystem&) {}
bool IsBtlDeckAddDamage(gameSystem&, int) { return {}; }
bool IsUseCardEnemy(gameSystem&, int) { return {}; }
bool IsCardCopySkill(int) { return {}; }
void BtlTefudaCardCostChange(gameSystem&, int, int, int, bool) {}
void BtlBochiCardCostChange(gameSystem&, int, int, int) {}
void BtlTefudaCardPowerChange(gameSystem&, int, int, int) {}
void BtlBochiCardPowerChange(gameSystem&, int, int, int, int) {}
void BtlJyogaiCardPowerChange(gameSystem&, int, int, int) {}
void BtlDeckCardPowerChange(gameSystem&, int, int, int) {}
void BtlTefudaCardFlgSet(gameSystem&, int, int32_t) {}
void BtlTefudaCardFlgOff(gameSystem&, int, int32_t) {}
void BtlAddCardKoukaCostDown(gameSystem&, int) {}
void BtlForwardAddReflect(gameSystem&, int, int, int, int) {}
void BtlTurnEndCardFlgFlg(gameSystem&) {}
void BtlEndPowerKeizokuCardSet(gameSystem&) {}
// With 0 from here `HeldAttacks` is 0, so rules that use `HoldsAttack` fail, while
// `effect::kWithoutAttacks` holds as long as `use_atk_card_flg` is clear.
int GetTefudaCardTypeNum(gameSystem&, HandType, int) { return {}; }
// `HasChangeableCost` asks for at least 1, so with 0 from here it fails whatever the size of the
// hand.
int GetCostChangeOKCardNum(gameSystem&, int) { return {}; }
bool ChkTefudaCardCostAdove(gameSystem&, int) { return {}; }
bool ChkTefudaCardCost(gameSystem&, int, int) { return {}; }
bool ChkTefudaCardPower(gameSystem&, int) { return {}; }
bool ChkTefudaCardKoukaJyogai(gameSystem&) { return {}; }
bool ChkTefudaCardChangeCost(gameSystem&, int, int) { return {}; }
bool ChkTefudaCardChangePower(gameSystem&, int, int) { return {}; }
bool ChkTefudaCardCostSame(gameSystem&, int, int) { return {}; }
// Only the trailing bool separates this from the overload above. `HasEqualCosts` calls with three
// arguments and `HasPairOfOneCost` with four; giving the bool a default in the header would make
// the three-argument call ambiguous.
bool ChkTefudaCardCostSame(gameSystem&, int, int, bool) { return {}; }
// The result is a card number, not a yes or no: `HasNamesakes` compares it with `kNoCard`, so a 0
// reads as "none" only if that is the value of `kNoCard`.
int GetTefudaCardNoSame(gameSystem&, int, bool) { return {}; }
bool ChkBochiCard(gameSystem&, GraveyardHas) { return {}; }
// `effect::kDrawUntilAttack` accepts an attack in the deck or in the graveyard. This and
// `ChkBochiCard` both answer false, so neither half can satisfy it.
bool ChkDeckCardTypeAttack(gameSystem&) { return {}; }
bool SameNameDeckCardChk(gameSystem&, int) { return {}; }
int GetJyogaiCardNum(gameSystem&) { return {}; }
int GetBtlAllCardNum(gameSystem&) { return {}; }
// False means no room, so `HasRoom` fails, and with it `CanCopyFromDeck` and `HasCardToCopy`, even
// when the deck and hand hold suitable cards.
bool HasRoomForCard(gameSystem&) { return {}; }
// A count of 0 satisfies `effect::kManaWithoutSheep`. The index returned below is compared with
// `kNoSlot` instead, so the two zeros are not read the same way.
int GetHaveSheepCard(gameSystem&) { return {}; }
int GetHaveSheepCardFreeIdx(gameSystem&) { return {}; }
// The request keeps none of its arguments, and `BtlDrawCardCtrl` looks for none, so calling the
// pair in sequence leaves the piles as they were.
void BtlDrawCardReq(gameSystem&, int, int, BattleStep, int, int, int) {}
void BtlDrawCardCtrl(gameSystem&) {}
int BtlDrawCard(gameSystem&, int, int, bool, int) { return {}; }
void BtlDrawCardReqIdxMoveOverChk(gameSystem&, int, int) {}
void BtlDrawCardReqMoveOver(gameSystem&) {}
void BtlDrawCardEnd(gameSystem&) {}
void BtlDrawCardKoukaChk(gameSystem&, int, int) {}
void BtlCardDrawEmyStrUp(gameSystem&, int) {}
void BtlTefudaZeroDraw(gameSystem&) {}
// False tells a caller that no draw animation is running, so code waiting for one to end goes on
// at once.
bool IsBtlDrawCardAnimetion(gameSystem&) { return {}; }
void BtlDrawCardShuffle(gameSystem&) {}
void BtlBochiRsetInit(gameSystem&) {}
void BtlBochiResetCtrl(gameSystem&) {}
void BtlDrawCardReset(gameSystem&, bool) {}
void BtlBochiCardReset(gameSystem&) {}
void BtlTefudaMoveOver(gameSystem&) {}
void BtlTefudaIdxReset(gameSystem&) {}
void BtlKeepUseCardTIdxChg(gameSystem&, int, int) {}
bool IsBtlRequestedIndex(gameSystem&, int) { return {}; }
void BtlKeepUseCardTblMoveOver(gameSystem&) {}
CardData GetTefudaCardData(gameSystem&, int) { return {}; }
void TefudaCardMoveTefuda(gameSystem&, int) {}
void TefudaCardMoveBochi(gameSystem&, int) {}
void TefudaCardDelete(gameSystem&, int) {}
void DeckCardMoveBochi(gameSystem&, int, int, int, int, int, int) {}
void ShowHandEntry(gameSystem&, int, int) {}
void KeepBtlStartDeckTefudaCard(gameSystem&) {}
void BtlCardReset(gameSystem&) {}
int GetNoneTefudaIdx(gameSystem&) { return {}; }
int GetTefudaFreeNum(gameSystem&) { return {}; }
int GetTefudaLockNum(gameSystem&) { return {}; }
// `IsBtlSkillUseOK` starts from this count and may subtract the queue. From 0 held with 2 queued
// it gets a hand size of -2, which still fails tests such as `HasOtherCard`, because they compare
// signed ints.
int GetTefudaNum(gameSystem&, HandCount) { return {}; }
PerHandSlot<int32_t> GetTefudaCardCost(gameSystem&) { return {}; }
int GetTefudaCostTotal(gameSystem&, int) { return {}; }
PerHandSlot<int32_t> GetTefudaCardNo(gameSystem&) { return {}; }
bool ChkTefudaSpecificCard(gameSystem&, int) { return {}; }
bool ChkTefudaCardTypeSheep(gameSystem&) { return {}; }
bool IsSeepCard(int) { return {}; }
bool ChkSelectCardCostSame(gameSystem&, int) { return {}; }
int GetTefudaCardIdx(gameSystem&, HandPick) { return {}; }
// The span only views the caller's numbers. It owns nothing, so a body must not store it beyond
// the call.
bool DeckCardChk(gameSystem&, std::span<const int32_t>) { return {}; }
int GetBtlDeckCardIdx(gameSystem&, int) { return {}; }
int GetDeckCardTypeAttackTop(gameSystem&) { return {}; }
int GetDeckCardIdx(gameSystem&, int, int) { return {}; }
int GetAllSameCardNum(gameSystem&, int, int) { return {}; }
int GetBochiCardIdx(gameSystem&, GraveyardPick) { return {}; }
int GetBochiCardNum(gameSystem&, GraveyardCount) { return {}; }
bool KoukaBochiSameCardChk(gameSystem&) { return {}; }
int GetJyogaiCardIdx(gameSystem&) { return {}; }
// The vector is empty, so callers have to test for that before they take its front or index it;
// neither is checked by the library.
std::vector<int> SetThemeAttackCardtbl(gameSystem&) { return {}; }
bool IsSkillMetalSkillOK(int) { return {}; }
int GetHousyuuValue(gameSystem&) { return {}; }
bool BtlJyogaiCancelChk(gameSystem&) { return {}; }
int GetHealMana(gameSystem&, int) { return {}; }
int GetPlayerAllActTurn(gameSystem&) { return {}; }
int GetBochiHatudouCardPower(gameSystem&, int, int, int) { return {}; }
bool ChkUseCardJyogai(gameSystem&, int, int, int, bool, bool) { return {}; }
bool ExilesWhenPlayed(gameSystem&, int) { return {}; }
bool ChkSelfJyogaiCard(gameSystem&, int) { return {}; }
bool IsNotUseSendBochiCard(int) { return {}; }
bool isBtlTurnEndReturnDeckBottom(gameSystem&, int, bool, bool) { return {}; }
bool ChkBtlEmyTefudaDeleteFlg(gameSystem&) { return {}; }
// The functions that delete or move cards have no result, so a caller learns nothing about success
// from them and has to look at the piles themselves.
void BtlDeleteCard(gameSystem&, int, bool, bool) {}
void BtlDeleteCardFlgCtrl(gameSystem&, int, int, bool) {}
void BtlTrunEndTefudaAllDelete(gameSystem&) {}
int RandomHandSlot(gameSystem&) { return {}; }
void BtlRanDeleteTefuda(gameSystem&, int, bool) {}
void BtlRanDeleteTefudaCard(gameSystem&) {}
void BtlMigawariPlateDelete(gameSystem&) {}
void BtlDeleteDeckCard(gameSystem&, int) {}
void BtlDeckCardSendBochi(gameSystem&, int) {}
void BtlSkillUseBochiAttackCardMoveBottom(gameSystem&, int) {}
void menu_hihou_collection_init(gameSystem&) {}
void set_hihou_collection_list(gameSystem&, int) {}
ListData CreateHihouCollectionList(gameSystem&) { return {}; }
void menu_hihou_collection_ctrl(gameSystem&) {}
void menu_hihou_collection_ret(gameSystem&) {}
void menu_hihou_collection_draw(gameSystem&) {}
// This overload takes two more arguments than the one above; a call with `game` alone reaches the
// other as long as neither parameter here is given a default.
void menu_hihou_collection_draw(gameSystem&, int, bool) {}
std::u16string GetHihouName(int) { return {}; }
std::array<std::u16string, 2> GetHihouNameTable(int) { return {}; }
std::u16string GetBtlHihouSetumei(gameSystem&, int, int) { return {}; }
std::array<std::u16string, 4> GetHihouDescription(gameSystem&, int) { return {}; }
std::array<std::u16string, 5> GetHihouFlavor(gameSystem&, int) { return {}; }
std::u16string GetHihouRankText(int) { return {}; }
std::u16string GetHihouTypeText(int) { return {}; }
void BtlHihouDraw(gameSystem&, int, int, int, int, int) {}
void hihou_button_draw(gameSystem&, int, const ButtonData&) {}
// relics.cpp has the body that sums over the held relics. Linked from here instead, each effect
// answers 0 as if no held relic had it, nothing flashes, and `checkedBeforeHihouID` keeps its old
// value.
int HihouKoukaChk(gameSystem&, int, bool) { return {}; }
int HihouKoukaChk(gameSystem&, int, int, bool) { return {}; }
bool isCountHihou(int) { return {}; }
void BtlHihouDataReset(gameSystem&) {}
int GetHihouRank(int) { return {}; }
int GetHihouType(int) { return {}; }
// False here means not usable for every card and situation. The body in usability.cpp differs even
// in its first step, answering true outside a battle.
bool IsBtlSkillUseOK(gameSystem&, int, int, UseCheck, int, int, bool) { return {}; }
bool SelectCardChk(gameSystem&, int, int) { return {}; }
bool HasSelectableCard(gameSystem&) { return {}; }
void BtlSelectSkillPhaChk(gameSystem&, int, bool) {}
void BtlUseCardSelectKouka(gameSystem&, int) {}
void BtlCardSelectCtrl(gameSystem&) {}
void CardSelectTblReset(gameSystem&) {}
void JyogaiCardkoukaChk(gameSystem&, int) {}
void BtlNotAtkCardJyogai(gameSystem&) {}
void BtlPlyTefudaCardDeleteCtrl(gameSystem&) {}
void BtlDeleteCardRequest(gameSystem&, int) {}
bool IsExileChoice(gameSystem&) { return {}; }
void BtlDoubleMagicCardRequest(gameSystem&) {}
void AddGraveyardTrigger(gameSystem&, int, int, int) {}
void BtlBochiHatudouCardRequest(gameSystem&) {}
void BtlBochiRandomCardRequest(gameSystem&) {}
void BochiCardHatudou(gameSystem&, int, int, int, int, int, int) {}
void BtlBochiCardJyogai(gameSystem&, int) {}
void BtlPlyCardUseCtrl(gameSystem&) {}
void BtlTargetSelectionCtrl(gameSystem&) {}
void BtlActChgSkillTempSet(gameSystem&) {}
bool IsCardKeyMode(gameSystem&) { return {}; }
bool IsAllowedToBtlCardIdxMove(gameSystem&) { return {}; }
bool SkillPhaseChk(gameSystem&) { return {}; }
bool SkillUseTefudaCard(gameSystem&) { return {}; }
void BtlCardDragBack(gameSystem&, int, bool) {}
// Overloaded with the three-argument form above by argument count: five arguments, `game` and the
// bool included, reach this one.
void BtlCardDragBack(gameSystem&, int, int, int, bool) {}
int GetBtlSelectionCardPosIdx(gameSystem&) { return {}; }
int GetBtlTargetEmy(gameSystem&, EnemyPick) { return {}; }
int BtlEmyFastAreaTargetGet(gameSystem&) { return {}; }
int GetTapNearEmyArea(gameSystem&) { return {}; }
bool IsBtlSelectCommandErr(gameSystem&, int) { return {}; }
// The one function here that takes `gameSystem` as const. It can be called where only read access
// is at hand, and a body cannot change the game's own members through that reference.
int CardInUse(const gameSystem&) { return {}; }
// False reports that no use was accepted. Nothing is written to the queue either, so
// `btl_keep_use_card_idx`, which bounds the loop in `CanPayMana`, does not grow through this call.
bool BtlUseCardRequest(gameSystem&, int, bool) { return {}; }
bool QueueAutomaticUse(gameSystem&, int) { return {}; }
void BtlKeepUseCardCtrl(gameSystem&) {}
void BtlKeepUseCardAllReturn(gameSystem&, bool) {}
void BtlSkillUseInit(gameSystem&, int) {}
void BtlFastTargetSet(gameSystem&, int) {}
bool IsShoukanChk(gameSystem&) { return {}; }
bool IsBtlActOverSkillFlg(int, int) { return {}; }
// An int result like this one does not say whether 0 is a real value or the lack of one; the
// caller has to settle that with its own check, for example the bool query above.
int GetBtlActOverSkillOtherData(gameSystem&, int, int) { return {}; }
bool IsBtlActOverSkillTypeSinjyuu(gameSystem&) { return {}; }
void BtlActOverRevivalTargetMark(gameSystem&, int, int) {}
void BtlRevivalTargetMarkDelete(gameSystem&) {}

}  // namespace cathedrion
