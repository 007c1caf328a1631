#pragma once

// The effects that relics carry, in number order. v stands for what `HihouKoukaChk` answers: the
// effect's value summed over the relics held.
namespace cathedrion::relic {

// An empty effect slot.
constexpr int kNone = 0;
// Attack cards gain v power.
constexpr int kAttackPower = 1;
// Hits from enemies deal v less.
constexpr int kDamageReduction = 2;
// A change heals the member in front by v.
constexpr int kChangeHealsFront = 3;
// On gain: every member's maximum HP rises by v.
constexpr int kMaxHp = 4;
// On gain: every member's speed rises by v.
constexpr int kSpeed = 5;
// On gain: v gold.
constexpr int kGold = 6;
// Card shops always offer two removals.
constexpr int kTwoRemovalBoxes = 7;
// v damage to every enemy as the battle opens.
constexpr int kOpeningDamage = 8;
// A turn begun in the back row heals v more.
constexpr int kBackRowHeal = 9;
// Every enemy starts with weakness v.
constexpr int kOpeningWeakness = 10;
// v shield on the first turn in the front row.
constexpr int kFrontRowShield = 11;
// Strong and boss battles open with a heal of v percent.
constexpr int kHealBeforeStrongBattle = 12;
// Attack cards gain v power in a member's first turn.
constexpr int kFirstTurnPower = 13;
// The first damage of a battle is 0.
constexpr int kFirstHitBlocked = 14;
// On gain: v skill points.
constexpr int kSkillPoints = 15;
// Running out of mana draws a card.
constexpr int kDrawAtZeroMana = 16;
// Attack cards gain the combo divided by v.
constexpr int kPowerFromCombo = 17;
// v mana on the first turn of strong and boss battles.
constexpr int kStrongBattleMana = 18;
// A refill in the front row gives v more mana.
constexpr int kFrontRowMana = 19;
// An enemy that takes v damage in a turn flinches.
constexpr int kFlinchOnHeavyDamage = 20;
// The member at the back heals v as the battle opens.
constexpr int kOpeningHealsBack = 21;
// Slash cards gain v power.
constexpr int kSlashPower = 22;
// Attack cards gain v power from a combo of 10.
constexpr int kPowerAtLongCombo = 23;
// Attack cards gain v power in a turn in which a card cost gold.
constexpr int kPowerAfterGoldLoss = 24;
// The deck list shows the next v draws first.
constexpr int kShowNextDraws = 25;
// Attack cards gain v power in the middle row.
constexpr int kMiddleRowPower = 26;
// Cards 0 and 1 gain v percent.
constexpr int kFirstThemeStarterPower = 27;
// The first change of a battle gives v mana.
constexpr int kFirstChangeMana = 28;
// Winning with the hand's last card raises maximum HP by v.
constexpr int kMaxHpOnLastCardWin = 29;
// A turn begun with strength up heals v for each point.
constexpr int kHealFromBuff = 30;
// Turns start with v more mana.
constexpr int kStartingMana = 31;
// The last hand slot is locked.
constexpr int kLockLastSlot = 32;
// A reshuffle gives every member v strength.
constexpr int kStrengthOnReshuffle = 33;
// A turn begun with speed up deals v percent of it.
constexpr int kDamageFromHaste = 34;
// v damage when a change restores the starting rows.
constexpr int kDamageOnFullRotation = 35;
// v gold for each event square.
constexpr int kGoldOnEventSquare = 36;
// A card's damage to its user gives v shield for each point.
constexpr int kShieldFromSelfDamage = 37;
// Slash cards cost v less.
constexpr int kSlashCostDown = 38;
// Taking a sheep card heals every member by v.
constexpr int kSheepHealsParty = 39;
// Every v combo hits give 1 mana.
constexpr int kManaFromCombo = 40;
// Lost gold divided by v is dealt as damage.
constexpr int kDamageFromGoldLoss = 41;
// Attacks on all enemies cost v less.
constexpr int kAreaAttackCostDown = 42;
// Shields given to the party are v larger.
constexpr int kShieldBonus = 43;
// v damage to every enemy for each 10 HP that cards take.
constexpr int kDamageFromHpSpent = 44;
// Gaining a chain card raises maximum HP by v.
constexpr int kMaxHpPerChainCard = 45;
// A card with a copy in hand gains v power.
constexpr int kPowerWithNamesake = 46;
// Cards 70 and 71 gain v percent.
constexpr int kSecondThemeStarterPower = 47;
// A turn ended with no cards comes again v percent sooner.
constexpr int kHastenOnEmptyHand = 48;
// An empty hand draws a card, once in a turn.
constexpr int kDrawOnEmptyHand = 49;
// Discarding two cards of one name gives 1 mana, once in a turn.
constexpr int kManaForDiscardedPair = 50;
// A card of cost 4 or more gives v strength.
constexpr int kStrengthAfterDearCard = 51;
// A refill below v HP gives 1 more mana.
constexpr int kManaAtLowHp = 53;
// Cards deal v less to their user.
constexpr int kSelfDamageReduction = 54;
// A chain card starts on top of the deck.
constexpr int kOpeningChainCard = 55;
// Every v cards used in a turn give 1 mana.
constexpr int kManaPerCardsUsed = 56;
// What a card heals is also dealt to an enemy.
constexpr int kDamageFromHealing = 57;
// Every v cards that effects discard in a turn give 1 mana.
constexpr int kManaPerDiscards = 58;
// The party's shields do not expire.
constexpr int kShieldsLast = 59;
// Chain cards cost v less.
constexpr int kChainCostDown = 60;
// A card that takes HP deals v for each copy of it.
constexpr int kDamagePerCopyOnHpSpent = 61;
// A kill gives every enemy weakness v.
constexpr int kWeaknessOnKill = 62;
// A random enemy starts with slowness v.
constexpr int kOpeningSlowness = 63;
// An attack card used for 1 mana gains v power.
constexpr int kCheapAttacksGrow = 64;
// Every v cards exiled in a turn give 1 mana.
constexpr int kManaPerExiles = 65;
// Taking a sheep card heals the actor by v.
constexpr int kSheepHealsActor = 66;
// Attack cards that cost v or more gain their cost.
constexpr int kPowerFromHighCost = 67;
// Each exiled card deals v to a random enemy.
constexpr int kDamageOnExile = 68;
// Attack cards gain v power while an enemy is weakened.
constexpr int kPowerAgainstWeakened = 69;
// Using the same card twice in a row deals v.
constexpr int kDamageOnRepeat = 70;
// Each card that an effect adds to the deck deals v to every enemy.
constexpr int kDamageOnDeckAdd = 71;
// Cards that exile themselves cost v less in the party's first turn.
constexpr int kFirstTurnExileCostDown = 72;
// A card put into the hand lends v strength.
constexpr int kStrengthOnHandAdd = 73;
// Every 30 points of ailments on enemies deal v.
constexpr int kDamagePerEnemyAilments = 74;
// Every v-th exile goes to the graveyard instead.
constexpr int kSpareFromExile = 75;
// An attack that would deal nothing deals v.
constexpr int kDamageForPowerless = 76;
// Lasting cost and power changes are doubled.
constexpr int kDoubleCardChanges = 77;
// Using a sheep card gives the member in front v shield.
constexpr int kSheepShieldsFront = 78;
// The exile pile joins a reshuffle, once in a battle.
constexpr int kExileJoinsReshuffle = 79;
// Resting heals v percent more.
constexpr int kBetterRest = 80;
// Attack cards gain the floor divided by v.
constexpr int kPowerFromFloor = 81;
// Falling below 10 HP gives v shield.
constexpr int kShieldAtLowHp = 82;
// The party starts with its level divided by v as strength.
constexpr int kStrengthFromLevel = 83;
// v more cards may be picked from a reward.
constexpr int kExtraRewardPicks = 84;
// A change moves twice.
constexpr int kDoubleChange = 85;
// A change costs no mana.
constexpr int kFreeChange = 86;
// A change deals v to the member in front.
constexpr int kChangeHurtsFront = 87;
// On gain: maximum HP falls by v percent.
constexpr int kMaxHpLoss = 88;
// Hits from enemies deal v percent less.
constexpr int kDamageReductionPercent = 90;
// The party starts v percent of a turn sooner.
constexpr int kOpeningHasten = 91;
// Every enemy starts with poison v.
constexpr int kOpeningPoison = 92;
// Each card that an effect draws deals v to every enemy.
constexpr int kDamageAllOnDraw = 93;
// A fall gives the next member 1 mana.
constexpr int kManaAfterFall = 94;
// A win heals each member by the sum of its ailments.
constexpr int kHealAilmentsAfterWin = 95;
// Poison deals v more to enemies.
constexpr int kStrongerPoison = 96;
// A fall deals v to every enemy.
constexpr int kDamageOnFall = 97;
// A change hastens the other members by v percent of a turn.
constexpr int kChangeHastens = 98;
// Two particular cards are drawn into the opening hand.
constexpr int kOpeningDrawNamed = 99;
// A revived member gains v strength and speed.
constexpr int kBoostOnRevival = 100;
// Attack cards gain v power at every fifth party level.
constexpr int kPowerAtRoundLevel = 101;
// A kill delays every enemy by v percent of a turn.
constexpr int kDelayOnKill = 102;
// A turn begun with an ailment gives v shield.
constexpr int kShieldWhenAiling = 103;
// Every 30 points of ailments on the party deal v.
constexpr int kDamagePerPartyAilments = 104;
// Poison of v, doubled for bosses, kills.
constexpr int kPoisonKills = 105;
// v random cards, free until used, join the deck.
constexpr int kOpeningFreeCards = 106;
// Cards delay and hasten v percent further.
constexpr int kStrongerTimeShifts = 107;
// Every v cards that effects add to the deck give 1 mana.
constexpr int kManaPerDeckAdds = 108;
// Reflected damage is doubled.
constexpr int kDoubleReflection = 109;
// Each card that an effect draws deals v to a random enemy.
constexpr int kDamageOnDraw = 110;
// Gambles succeed v percent more often.
constexpr int kBetterGambles = 111;
// The member in front starts with reflection v.
constexpr int kOpeningReflectFront = 112;
// Being healed by a card gives v strength.
constexpr int kStrengthWhenHealed = 113;
// Drawing an unplayable card deals v to every enemy.
constexpr int kDamageOnUnplayableDraw = 114;
// A turn ended with v mana is followed by another.
constexpr int kExtraTurnForMana = 115;
// An unplayable card's hit gives weakness v.
constexpr int kUnplayableWeakens = 116;
// A turn without damage gives the member in front v shield.
constexpr int kShieldAfterPeacefulTurn = 117;
// A card that goes from the hand to the deck gains v power.
constexpr int kReturnedCardsGrow = 118;
// Cards that cost nothing gain v power.
constexpr int kFreeCardPower = 119;
// Each hit counts v more for the combo.
constexpr int kExtraComboHits = 120;
// Every v gambles won in a row give 1 mana.
constexpr int kManaPerGambleStreak = 121;
// A turn's draw of at most v cards gives 1 strength.
constexpr int kStrengthOnSmallDraw = 122;
// Each unplayable card deals v at the end of the turn.
constexpr int kDamagePerUnplayableHeld = 123;
// A lost gamble makes the next one certain.
constexpr int kSureGambleAfterLoss = 124;
// A turn begun with v kept cards gives 1 mana.
constexpr int kManaForKeptCards = 125;
// Every 10 party turns deal v.
constexpr int kDamagePerTenTurns = 126;
// Using a free card deals v to every enemy.
constexpr int kDamageOnFreeCard = 127;
// A change that puts battler 0 at the back heals it by v.
constexpr int kFirstMemberHealsAtBack = 128;
// Battler 1 starts with v strength.
constexpr int kSecondMemberStrength = 129;
// A kill in character 2's turn gives v gold.
constexpr int kThirdMemberKillGold = 130;
// Battler 0's attack cards gain the combo divided by v.
constexpr int kFirstMemberComboPower = 131;
// Battler 1 has v more mana in its first turn.
constexpr int kSecondMemberMana = 132;
// A change that puts battler 2 in front gives it v shield.
constexpr int kThirdMemberFrontShield = 133;
// Battler 0 taking a sheep card gives the others v strength.
constexpr int kFirstMemberSheepStrength = 134;
// A win heals battler 1 by v percent.
constexpr int kSecondMemberHealAfterWin = 135;
// Battler 2 starts with v speed.
constexpr int kThirdMemberHaste = 136;
// Battler 0 starts with resistance v.
constexpr int kFirstMemberResistance = 137;
// Battler 1's attack cards gain the party level divided by v.
constexpr int kSecondMemberLevelPower = 138;
// On gain: character 2's speed rises by v.
constexpr int kThirdMemberSpeed = 139;
// Each hit in battler 0's turn deals v more.
constexpr int kFirstMemberExtraDamage = 140;
// Battler 1 starts with reflection v.
constexpr int kSecondMemberReflect = 141;
// A turn of battler 2 without an attack gives it v speed.
constexpr int kThirdMemberPeacefulHaste = 142;
// v coins at the end of the run.
constexpr int kResultCoins = 143;
// v of the premium currency at the end of the run.
constexpr int kResultPremium = 144;
// v gold is paid to survive a deadly hit.
constexpr int kGoldAvertsFall = 145;
// Starting mana and its maximum are v.
constexpr int kFixedMana = 146;
// Every member acts twice in a turn.
constexpr int kPartyActsTwice = 147;
// Enemies give no gold.
constexpr int kNoGoldFromEnemies = 148;
// Sheep cards are offered v percent more often.
constexpr int kMoreSheepRewards = 149;
// On gain: v percent more gold.
constexpr int kGoldPercent = 150;
// The first to act on each side acts twice.
constexpr int kFirstActorsActTwice = 151;
// A card bought in a shop is gained twice.
constexpr int kDoublePurchases = 152;
// On gain: v random cards are upgraded.
constexpr int kUpgradeRandomCards = 153;
// Cards of cost 0 cost 1 more, and cards of cost 3 cost 1 less.
constexpr int kEvenOutCosts = 154;
// Only the foremost enemy can be aimed at.
constexpr int kFrontTargetOnly = 155;
// The card of kLeftmostCardReturns costs 1 less until used.
constexpr int kReturnedCardCostDown = 156;
// The leftmost card goes to the bottom of the deck as the turn ends.
constexpr int kLeftmostCardReturns = 157;
// 1 more starting mana for v party turns, then 1 less.
constexpr int kBorrowedMana = 158;
// From the next floor, strong enemies and bosses lack v percent of their HP.
constexpr int kWeakerStrongEnemies = 159;
// Enemies of one kind fall together.
constexpr int kKinFallTogether = 160;
// The next floor is a rare one, once.
constexpr int kRareNextFloor = 161;
// Sheep cards used in a battle stay in the run deck.
constexpr int kSheepCardsStay = 162;
// Every member starts with v strength and speed.
constexpr int kOpeningBoost = 163;
// v more maximum mana, but every card used is exiled.
constexpr int kExileUsedCards = 164;
// The altar's favours cost v less.
constexpr int kAltarDiscount = 165;
// Unspent mana gives the next member 1 mana.
constexpr int kCarryOverMana = 166;
// A wiped-out party rises again, once.
constexpr int kReviveParty = 167;
// v percent more experience.
constexpr int kMoreExperience = 168;
// v percent less experience.
constexpr int kLessExperience = 169;
// v percent more gold from battles.
constexpr int kMoreGold = 170;
// v percent less gold from battles.
constexpr int kLessGold = 171;
// A refill gives 0 to v mana.
constexpr int kRandomMana = 172;
// A turn of nothing but attacks deals v to every enemy.
constexpr int kDamageAfterAttacksOnly = 173;
// Event squares deal no damage.
constexpr int kNoEventDamage = 174;
// Card shops ask v percent less.
constexpr int kShopDiscount = 175;
// The gold left is kept for the next run.
constexpr int kCarryOverGold = 176;
// The gold left, divided by v, becomes coins.
constexpr int kGoldToCoins = 177;
// A free attack card of the theme joins the opening hand.
constexpr int kOpeningFreeAttack = 178;
// The first ailment of a battle is cancelled.
constexpr int kFirstAilmentBlocked = 179;
// The v-th party turn heals the actor by v.
constexpr int kHealEveryTenTurns = 180;
// That turn also gives v mana.
constexpr int kManaEveryTenTurns = 181;

}  // namespace cathedrion::relic
