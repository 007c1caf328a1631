#pragma once

#include "data/labyrinth_tables.h"
#include "data/table_types.h"

// The cards and enemy skills. Each is written as one record under content/cards (docs/cards.md).
namespace cathedrion {

// The rarity of a card or a relic.
namespace rarity {
constexpr int kN = 0;
constexpr int kR = 1;
constexpr int kHR = 2;
constexpr int kSR = 3;
constexpr int kUR = 4;
constexpr int kCount = 5;
}  // namespace rarity

// What a card is, `CardRow::kind`. Every kind up to kLastAttack deals its power as damage.
namespace card_kind {
constexpr int kAttack = 0;
constexpr int kMagicHits = 1;        // several hits on the target
constexpr int kRandomMagicHits = 2;  // each hit on a random target
constexpr int kHits = 3;             // several hits on the target
constexpr int kRandomHits = 4;       // each hit on a random target
constexpr int kPhysical = 6;
constexpr int kEnemyAttack7 = 7;
constexpr int kEnemyAttack8 = 8;
constexpr int kLastAttack = 10;
constexpr int kHindrance = 11;  // aimed at an enemy, without damage
constexpr int kHeal = 12;
constexpr int kSupport = 13;
constexpr int kPassive = 14;
}  // namespace card_kind

// How a kind is shown: its face and its icon.
namespace card_group {
constexpr int kAttack = 0;
constexpr int kSupport = 1;
constexpr int kHindrance = 2;
constexpr int kPassive = 3;
}  // namespace card_group

// Whom a card reaches, `CardRow::target`. The other codes up to 20 are patterns of areas.
namespace card_target {
constexpr int kOne = 0;  // the battler in the chosen area
constexpr int kUser = 1;
constexpr int kSelf = 2;
constexpr int kFront = 3;
constexpr int kFrontAndMiddle = 4;
constexpr int kBack = 5;
constexpr int kMiddleRow = 6;
constexpr int kColumn = 7;
constexpr int kOwnColumn = 8;
constexpr int kRow = 10;
constexpr int kTwoRows = 11;
constexpr int kFixedPattern = 12;
constexpr int kCentreBlock = 14;
constexpr int kSelfBlock = 16;
constexpr int kNeighbours = 17;
constexpr int kSide = 21;  // every battler of the chosen side
constexpr int kEverybody = 22;
constexpr int kEverybodyElse = 23;
}  // namespace card_target

// Parameter values that are marks rather than amounts.
namespace card_mark {
constexpr int kNotSelf = -6;    // in param2: the card cannot aim at its user
constexpr int kVariantA = 99;   // in param3: each effect kind says what it adds
constexpr int kVariantB = 100;  // likewise
constexpr int kVariantC = 98;   // likewise
}  // namespace card_mark

// How the user moves as a skill starts, `skl_hatudou_motion_type`.
namespace card_motion {
constexpr int kNone = 0;
constexpr int kMagic = 1;
constexpr int kAttack = 2;
constexpr int kStill = 3;  // none either
}  // namespace card_motion

constexpr int kNoCard = -1;

// The blocks of card ids, and the cards that a rule knows by id.
namespace card_id {
constexpr int kPerTheme = 70;
constexpr int kFirstSpecial = 350;  // obstacles, which enemies and karma force on the party
constexpr int kFirstDragon = 355;
constexpr int kFirstSheep = 360;
constexpr int kLastSheep = 377;
constexpr int kLastSheepRow = 379;  // two spare rows still count as sheep on screen
constexpr int kFirstUpgraded = 560;
constexpr int kFirstEnemySkill = 660;
constexpr int kCount = 872;
constexpr int kNoSkill = 999;  // in tables that have no use for kNoCard

constexpr int kLightSlash = 0;
constexpr int kDoubleSpear = 1;
constexpr int kRemembersTarget = 52;
constexpr int kChainWhip = 70;
constexpr int kBloodBlow = 71;
constexpr int kShard = 78;
constexpr int kNamesakeDraw = 91;  // picks a card with a namesake in the deck
constexpr int kAnnouncedRecoil = 102;
constexpr int kSilentRecoil = 115;
constexpr int kOpeningChain = 122;
constexpr int kChainRecovery = 134;  // never picks another of its own from the graveyard
constexpr int kExileChosen = 161;    // what it picks is exiled
constexpr int kFreeGift = 162;
constexpr int kDollTheft = 166;
constexpr int kGrowing = 175;      // its power grows for the whole run
constexpr int kReversal = 180;     // picks a card whose cost or power has changed
constexpr int kCheapCopy = 186;    // picks a card of cost 1
constexpr int kExileAttack = 196;  // picks an attack card, which is exiled
constexpr int kExileCopy = 203;    // picks a card that exiles itself
constexpr int kEmpower = 205;      // picks an attack card without power
constexpr int kExileHand = 208;    // exiles the hand that it discards
constexpr int kDragonCall = 213;
constexpr int kEverDearer = 231;  // costs one more after each use
constexpr int kDragonEgg = 256;
constexpr int kPairFirst = 284;  // with kPairSecond, what `effect::kPowerUpPair` strengthens
constexpr int kBubble = 287;
constexpr int kBeast = 290;              // strengthens its holder
constexpr int kDiscardUnplayable = 296;  // picks an unplayable card
constexpr int kAddedSecond = 299;
constexpr int kAddedFirst = 300;
constexpr int kPairSecond = 302;
constexpr int kDiscardKept = 316;  // picks a card that stays in the hand
constexpr int kNamesakes = 319;    // asks for several hand cards of one name
constexpr int kFreePair = 344;     // picks two cards of one cost
constexpr int kBurn = 351;
constexpr int kTimeBomb = 353;
constexpr int kSecondDragon = 356;
constexpr int kSummoningSheep = 367;
constexpr int kOpeningChainUpgraded = 569;
constexpr int kSilentRecoilUpgraded = 584;
constexpr int kEnemyDiscard = 733;  // the enemy skill that discards a hand card
}  // namespace card_id

namespace GDAT {

// The letters of each `rarity` + 1; the first is that of a sticker.
inline constexpr std::array<Text, 6> rank_tbl = {u"S", u"N", u"R", u"HR", u"SR", u"UR"};

// A card or an enemy skill.
struct CardRow {
  int16_t rank;    // its `rarity`
  int16_t cost;    // mana
  int16_t levels;  // it has levels 0 to this - 1
  int16_t magic;   // not 0 makes a card without damage count as magic
  int16_t kind;    // a `card_kind`
  int16_t target;  // a `card_target`
  int16_t hits;    // 0 when they are worked out in battle
  int16_t power_per_level;
  int16_t power;     // for an enemy skill, a percent of the user's strength
  int16_t effect_a;  // an `effect`
  int16_t effect_b;
  int16_t param1;  // the effects say what these three mean
  int16_t param2;
  int16_t param3;
};

// Every card and skill, by id.
extern const std::array<CardRow, card_id::kCount> skill_data_tbl;

// The `card_motion` of each.
extern const std::array<uint8_t, card_id::kCount> skl_hatudou_motion_type;

// The `card_group` of each kind.
inline constexpr std::array<uint8_t, 15> skillTypeTbl = {0, 0, 0, 0, 0, 0, 0, 0,
                                                         0, 0, 0, 2, 1, 1, 3};

// A card that becomes another from level 1 on.
struct CardUpgrade {
  int32_t base;  // `card_id::kNoSkill` for a spare row
  int32_t upgraded;
};
extern const std::array<CardUpgrade, 85> skillNoChangeTbl;

// Cards that cost one less for each level.
extern const std::array<int32_t, 93> skillCostDownTbl;

// The families that rules count: slash, spear, chain, gambling and coin cards.
extern const std::array<int32_t, 9> skillSlashNoTbl;
extern const std::array<int32_t, 9> skillSpearNoTbl;
extern const std::array<int32_t, 12> skillChainNoTbl;
extern const std::array<int32_t, 9> skillTobakuNoTbl;
extern const std::array<int32_t, 6> skillZeniNoTbl;

// Cards whose additions to the deck count as returned cards.
extern const std::array<int32_t, 21> skillReturnDeckNoTbl;

// Cards that the relic which exiles every used card leaves alone.
extern const std::array<int32_t, 7> skillNotUseBochiNoTbl;

// Skills that start without an effect.
inline constexpr std::array<int16_t, 3> nonEffectSkillTbl = {273, 597, card_id::kNoSkill};

// Skills that never count as magic.
inline constexpr std::array<int16_t, 1> bskillTypeTbl = {card_id::kNoSkill};

// Skills that always count as magic.
inline constexpr std::array<int16_t, 1> mskillTypeTbl = {card_id::kNoSkill};

// Skills that reach the back row unhindered.
inline constexpr std::array<int32_t, 1> nonHoseiSkillTbl = {card_id::kNoSkill};

// Skills whose start effect the battle does not wait for.
inline constexpr std::array<int32_t, 1> nonWaitSkillTbl = {card_id::kNoSkill};

// Some copies of a card.
struct DeckEntry {
  int16_t card;
  int16_t copies;
};

// The starting deck of each theme.
extern const std::array<std::array<DeckEntry, 4>, kThemeCount> defaultDeckTbl;

// When each sheep card may be offered; variable 0 means always.
extern const std::array<VariableGate, 20> sheepPopRequirementTbl;

// The values of each kind of doll. Only the thief's chance to steal, in percent, is read.
constexpr int kDollStealChance = 6;
extern const std::array<std::array<int32_t, 9>, 25> hitogataStatusTbl;

// The areas next to each area of a side.
extern const std::array<List<uint8_t>, 6> areaRinsetuChkTbl;

// A step from the chosen area.
struct AreaOffset {
  int16_t row;
  int16_t column;
};

// The patterns of areas that wide skills hit.
extern const std::array<List<AreaOffset>, 15> skillTargetCheckAreaTbl;

// Marks the user's own area in `targetRangeKijyunAreaIdxTbl`.
constexpr int kUsersArea = 99;
// The area from which the pattern of each target type is measured.
extern const std::array<int16_t, 24> targetRangeKijyunAreaIdxTbl;

// A bit of the status word, with its counter.
struct StatusPair {
  int32_t bit;
  int32_t counter;
};

// The raised and the lowered parameters, as the effects that remove them walk them.
inline constexpr std::array<StatusPair, 4> chk_stup_list = {{{2, 8}, {4, 9}, {1, 10}, {8, 11}}};
inline constexpr std::array<StatusPair, 4> chk_stdown_list = {
    {{32, 8}, {64, 9}, {16, 10}, {128, 11}}};

// The maximum action points at each level of the demon sword.
inline constexpr std::array<uint8_t, 11> maxApAddTbl = {3, 4, 4, 4, 4, 5, 5, 6, 6, 7, 8};

}  // namespace GDAT

namespace ISTR {

// Two name parts for each id. The table reaches two ids past the rows, and half its size is the
// bound of enemy skill ids.
constexpr int kCardNameParts = 2;
extern const std::array<Text, 1749> skill_name_tbl;

// Four description lines for each card up to the last upgraded one.
constexpr int kCardTextLines = 4;
extern const std::array<Text, 2585> skill_setumei_tbl;

}  // namespace ISTR

}  // namespace cathedrion
