#pragma once

// What a card or an enemy skill does besides its damage: the values of a card row's `effect_a` and
// `effect_b`, in number order. The files of content/cards name their effects from this list, and
// tools read it, so every entry has the same form: what it does, then indented `key: value` lines.
//
// The first of those is "path: P, column: C, user: U, aim: A".
//   path    the cards on which it works. attack: those that deal damage; hit: those and hindrances;
//           heal: healing cards; support: those and other support cards; hit+support and any: all.
//   column  the effect column in which it has to stand: a, b or any.
//   user    who can make use of it: party, enemies or both.
//   aim     whom its card should be aimed at: a foe, an ally (the user included) or any.
// The others say what it makes of the row's power, param1, param2 and param3. `amount` is param1 in
// column a and param2 in column b. In param3, 98, 99 and 100 pick variants. Two effects of one card
// share the three parameters.
namespace cathedrion::effect {

// An empty effect column.
constexpr int kNone = -1;

// Raises speed.
//   path: hit+support, column: any, user: both, aim: ally
//   power: the amount
//   param1: the amount with 99, the percent of a turn with 100
//   param3: 99 takes param1 for the power, 100 also hastens (support)
constexpr int kHaste = 0;

// Raises strength.
//   path: hit+support, column: any, user: both, aim: ally
//   power: the amount
//   param1: the heal with 100
//   param3: 100 also heals (support)
constexpr int kStrength = 1;

// Asks for a raise of defence, which changes nothing.
//   path: support, column: any, user: both, aim: ally
//   power: the amount
//   param1: the amount with 99
//   param3: 99 takes param1, 98 may double it
constexpr int kDefenceUp = 2;

// Asks for a raise of mind, which changes nothing.
//   path: support, column: any, user: both, aim: ally
//   power: the amount
//   param1: the amount with 99
//   param3: 99 takes param1, 98 may double it
constexpr int kMindUp = 3;

// Lowers speed.
//   path: hit+support, column: any, user: both, aim: foe
//   amount: the lowering
constexpr int kSlow = 4;

// Lowers strength.
//   path: hit, column: any, user: both, aim: foe
//   amount: the lowering
//   param3: 99 doubles it half of the time
constexpr int kWeaken = 5;

// Asks for a lowering of defence, which only spends resistance.
//   path: hit, column: any, user: both, aim: foe
//   amount: the lowering
//   param3: 99 may double it
constexpr int kDefenceDown = 6;

// Asks for a lowering of mind, which only spends resistance.
//   path: hit, column: any, user: both, aim: foe
//   amount: the lowering
//   param3: 99 may double it
constexpr int kMindDown = 7;

// Poisons the target.
//   path: hit+support, column: any, user: both, aim: any
//   param3: the poison
constexpr int kPoison = 9;

// An ailment that never takes hold.
//   path: hit, column: any, user: both, aim: foe
constexpr int kParalyse = 10;

// An ailment that never takes hold.
//   path: hit+support, column: any, user: both, aim: foe
constexpr int kSeal = 11;

// An ailment that never takes hold.
//   path: hit, column: any, user: both, aim: foe
constexpr int kFreeze = 12;

// An ailment that never takes hold.
//   path: hit, column: any, user: both, aim: foe
constexpr int kCurse = 13;

// An ailment that never takes hold.
//   path: hit, column: any, user: both, aim: foe
constexpr int kDaze = 15;

// An ailment that never takes hold.
//   path: hit, column: any, user: both, aim: foe
constexpr int kFavour = 16;

// Brings a fallen ally back.
//   path: support, column: a, user: both, aim: ally
//   power: percent of its HP
//   param1: percent of a turn with 98
//   param3: 99 refills SP, 98 hastens
constexpr int kRevive = 22;

// May knock the target out at once.
//   path: hit, column: any, user: both, aim: foe
//   param1: the chance
constexpr int kKnockOut = 23;

// Heals by the damage dealt.
//   path: attack, column: any, user: both, aim: foe
//   param1: 0 the user, 1 its SP, 3 each ally with SP, 4 shared, 5 shared as SP
//   param2: percent
//   param3: divisor of the SP
constexpr int kDrain = 24;

// Raises every parameter.
//   path: support, column: any, user: both, aim: ally
//   power: the amount
//   param3: 99 leaves out mind, 98 defence
constexpr int kRaiseAll = 27;

// A guard for one turn that only replaces reflection.
//   path: support, column: any, user: both, aim: ally
constexpr int kGuard36 = 29;

// Gives lasting regeneration.
//   path: support, column: any, user: both, aim: ally
constexpr int kRegeneration = 30;

// Gives reflection.
//   path: support, column: any, user: both, aim: ally
//   param1: charges
//   param2: charges in the middle row with 99
//   param3: 99 tells the rows apart
constexpr int kReflect = 31;

// A guard for one turn that only replaces reflection.
//   path: support, column: any, user: both, aim: ally
constexpr int kGuard14 = 32;

// The target takes no damage.
//   path: support, column: any, user: both, aim: ally
//   power: 0 for one turn, else two
constexpr int kInvulnerable = 33;

// A guard for the turn, with an ally next to the user.
//   path: support, column: any, user: party, aim: ally
constexpr int kGuardBesideAlly = 36;

// Power falls with the user's share of its HP.
//   path: attack, column: a, user: both, aim: foe
constexpr int kPowerByHp = 40;

// Its effects reach a target that evades.
//   path: any, column: any, user: both, aim: foe
constexpr int kIgnoresEvasion = 41;

// An enemy calls an ally.
//   path: support, column: a, user: enemies, aim: ally
constexpr int kCallAlly = 45;

// An enemy calls several.
//   path: support, column: a, user: enemies, aim: ally
//   power: 2 lets them join
constexpr int kCallAllies = 47;

// Power grows with the share of HP that the user lacks.
//   path: attack, column: a, user: both, aim: foe
constexpr int kPowerByLostHp = 49;

// Restores SP.
//   path: support, column: any, user: both, aim: ally
//   power: percent of the maximum
constexpr int kRestoreSp = 57;

// Heals a share of the maximum HP.
//   path: support, column: any, user: both, aim: ally
//   power: percent
//   param1: the most that 99 adds
//   param3: 99 adds a random percent
constexpr int kHealPercent = 59;

// The target comes back when it falls.
//   path: support, column: any, user: both, aim: ally
//   param1: percent of its HP
//   param3: 99 replaces a better mark
constexpr int kComeBack = 60;

// An enemy's action that is only announced, after its name.
//   path: any, column: b, user: enemies, aim: any
constexpr int kIdle = 63;

// Leaves the user with 1 HP afterwards.
//   path: any, column: any, user: both, aim: any
constexpr int kDropToOneHp = 69;

// Heals exactly the printed power.
//   path: heal, column: any, user: both, aim: ally
//   power: the heal
constexpr int kHealFixed = 72;

// Steals an item.
//   path: hit, column: any, user: party, aim: foe
//   param1: luck 1 or 2, or the attempts of a multi-hit card
//   param2: grade rule 0 to 4
//   param3: 99 never fails
constexpr int kSteal = 74;

// Cures ailments and heals.
//   path: support, column: any, user: both, aim: ally
//   power: percent of the maximum
//   param3: above 0 leaves lowerings
constexpr int kCureAndHeal = 76;

// Puts the target's turn back.
//   path: hit, column: any, user: both, aim: foe
//   param1: percent of a turn
constexpr int kDelay = 78;

// Works on enemies that take 1 from every hit.
//   path: any, column: any, user: party, aim: foe
constexpr int kPiercesMetal = 79;

// Lowers every parameter.
//   path: hit, column: any, user: both, aim: foe
//   param1: the change, negative
constexpr int kLowerAll = 80;

// Does nothing unless the gamble (kGamble in column b) is won.
//   path: any, column: any, user: party, aim: any
constexpr int kMissesOnLostGamble = 81;

// The target evades normal attacks.
//   path: support, column: any, user: both, aim: ally
//   param1: turns
constexpr int kEvadeAttacks = 83;

// The target acts next.
//   path: support, column: any, user: both, aim: ally
//   power: 1 only from within half a turn
//   param1: speed with 99
//   param3: 99 also raises speed
constexpr int kQuick = 84;

// Power is multiplied while the user has 1 HP.
//   path: attack, column: a, user: both, aim: foe
//   param3: the factor
constexpr int kPowerAtOneHp = 89;

// Revives a fallen member, or cures and fully heals a living target.
//   path: heal, column: a, user: both, aim: ally
//   power: percent of its HP
constexpr int kReviveOrRestore = 92;

// Raises strength, mind and speed.
//   path: support, column: any, user: both, aim: ally
//   param1: the amount
constexpr int kRaiseThree = 98;

// A ward that each battler can raise once.
//   path: support, column: b, user: both, aim: ally
constexpr int kOncePerBattleWard = 108;

// Lowers one to four random parameters.
//   path: hit, column: any, user: both, aim: foe
//   power: 1 lowers only one
//   param1: the lowering
//   param3: 99 lowers only one
constexpr int kRandomDowns = 111;

// Gains a random amount of power.
//   path: attack, column: a, user: both, aim: foe
//   param3: the most
constexpr int kRandomPower = 112;

// Counts as magic.
//   path: any, column: b, user: both, aim: any
constexpr int kMagic = 118;

// Does not count as magic.
//   path: any, column: b, user: both, aim: any
constexpr int kNotMagic = 119;

// Makes kPush take its direction from param2.
//   path: any, column: any, user: both, aim: foe
constexpr int kPushByParam2 = 120;

// The target loses turns.
//   path: hit, column: any, user: both, aim: foe
//   param1: turns
//   param3: 99 also makes the card's change of speed
constexpr int kFlinch = 124;

// Damage grows by the user's HP.
//   path: attack, column: any, user: both, aim: foe
constexpr int kAddUserHp = 130;

// Poisons by 0.
//   path: hit, column: any, user: both, aim: foe
constexpr int kPoisonMark = 134;

// The user endures a deadly hit, once in a battle.
//   path: support, column: a, user: both, aim: ally
constexpr int kSubstitute = 135;

// The user falls afterwards.
//   path: any, column: any, user: both, aim: any
//   param3: 99 says nothing about it
constexpr int kUserFalls = 137;

// The user acts again.
//   path: hit+support, column: any, user: both, aim: any
//   param3: 99 without a turn being counted
constexpr int kActAgain = 141;

// May multiply its power.
//   path: attack, column: a, user: both, aim: foe
//   param2: the chance
//   param3: percent
constexpr int kLuckyPower = 143;

// May turn the target round.
//   path: hit, column: any, user: both, aim: foe
//   param2: the chance
constexpr int kTurnAround = 144;

// Each hit of a multi-hit card may miss.
//   path: attack, column: a, user: both, aim: foe
//   param2: the chance
constexpr int kHitsMayMiss = 145;

// Cannot be repeated.
//   path: any, column: any, user: both, aim: any
constexpr int kUnrepeatable = 147;

// Power is a percent given by a play counter.
//   path: attack, column: a, user: both, aim: foe
//   param3: the highest percent
constexpr int kPowerByPlayCount = 154;

// Strengthens an ally, or weakens an opponent.
//   path: hit, column: any, user: both, aim: any
//   power: the amount
constexpr int kStrengthOrWeaken = 162;

// Damages the user afterwards.
//   path: any, column: any, user: both, aim: any
//   param3: the damage
constexpr int kRecoil = 165;

// Only counts as a hit.
//   path: hit, column: any, user: both, aim: foe
constexpr int kAlwaysHits = 187;

// Cures ailments and lowerings.
//   path: support, column: any, user: both, aim: ally
//   power: 1 also heals in full
constexpr int kCleanse = 202;

// May knock out a target of one element.
//   path: hit, column: any, user: both, aim: foe
//   param1: the chance
//   param3: the element
constexpr int kKnockOutElement = 205;

// Does nothing.
//   path: support, column: any, user: both, aim: ally
constexpr int kRest = 207;

// Damage grows for the member in front (shown for the one in the middle; goes with kChangeFirst).
//   path: attack, column: any, user: party, aim: foe
//   param1: percent
constexpr int kPowerInFront = 209;

// Heals a share of the target's maximum HP, and on a healing card of the user's first.
//   path: support, column: any, user: both, aim: ally
//   power: percent of the user's
//   param1: percent of the target's
constexpr int kHealByUserHp = 221;

// Adds to the combo.
//   path: support, column: any, user: party, aim: ally
//   param1: hits
constexpr int kAddCombo = 225;

// Like kPowerByLostHp.
//   path: attack, column: a, user: both, aim: foe
constexpr int kPowerByWounds = 233;

// Raises the count that the target's behaviour reads.
//   path: support, column: any, user: enemies, aim: ally
//   power: the amount
constexpr int kCountUp = 239;

// Resets the user's count.
//   path: hit, column: any, user: enemies, aim: foe
constexpr int kCountReset = 240;

// The user returns to its first size.
//   path: hit, column: any, user: enemies, aim: foe
constexpr int kRestoreSize = 242;

// An enemy's preparation, after which it is free to choose again.
//   path: any, column: a, user: enemies, aim: any
constexpr int kAnnouncedSkill = 243;

// Skips every further condition of use.
//   path: any, column: a, user: party, aim: any
constexpr int kAlwaysUsable = 245;

// Marks the battle for a rare drop.
//   path: hit, column: any, user: party, aim: foe
constexpr int kRareDrop = 261;

// Has another power when it reaches only one target.
//   path: attack, column: a, user: both, aim: foe
//   param3: that power
constexpr int kPowerOnOneTarget = 267;

// The battle gives half as much gold again.
//   path: support, column: any, user: party, aim: ally
constexpr int kMoreGold = 282;

// The battle gives more skill points.
//   path: support, column: any, user: party, aim: ally
constexpr int kMoreSkillPoints = 283;

// The battle gives half as much experience again.
//   path: support, column: any, user: party, aim: ally
constexpr int kMoreExperience = 284;

// Raises the count that the user's behaviour reads by one.
//   path: any, column: any, user: enemies, aim: any
constexpr int kCountsUse = 297;

// The last enemy uses another skill on itself instead.
//   path: any, column: b, user: enemies, aim: any
//   param3: that skill
constexpr int kSelfWhenAlone = 298;

// An enemy aims it at an ally of a certain kind.
//   path: support, column: b, user: enemies, aim: ally
//   param3: the monster
constexpr int kAimsAtMonster = 299;

// Changes the user's speed.
//   path: any, column: any, user: both, aim: any
//   amount: the change
//   param3: 99 lowers speed instead when the gamble is lost
constexpr int kSelfSpeed = 301;

// Robs an enemy, once.
//   path: hit, column: any, user: party, aim: foe
//   param1: percent of its gold
constexpr int kStealGold = 302;

// A guard mark without a rule.
//   path: support, column: any, user: both, aim: ally
constexpr int kStanceGuard = 312;

// Goes ahead without a target.
//   path: any, column: a, user: both, aim: any
constexpr int kNeedsNoTarget = 319;

// Shows a gain of action points.
//   path: support, column: any, user: party, aim: ally
//   power: the number
constexpr int kRestoreAp = 320;

// Needs a raised parameter and another living member.
//   path: any, column: a, user: party, aim: ally
constexpr int kShareBuffs = 325;

// Restores SP, without the healing bonus.
//   path: support, column: any, user: both, aim: ally
//   param1: percent of the maximum
constexpr int kRestoreSpShare = 328;

// Its hit leaves the target 1 HP.
//   path: attack, column: any, user: both, aim: foe
constexpr int kSpares = 330;

// Ignores part of the defence, which no damage depends on.
//   path: attack, column: a, user: both, aim: foe
//   param1: percent
constexpr int kIgnoresDefence = 334;

// Damage grows when the user stands in front.
//   path: attack, column: any, user: party, aim: foe
//   param1: percent
constexpr int kPowerAsFrontCharacter = 336;

// Pushes an enemy by one place.
//   path: hit, column: any, user: party, aim: foe
//   param2: the direction with kPushByParam2
//   param3: 1 or 2 sideways, 3 forward, 4 back
constexpr int kPush = 343;

// Passes a random ailment of the user's on to the target.
//   path: hit, column: any, user: both, aim: foe
constexpr int kPassAilment = 344;

// Asks to move mind to the user, which only spends resistance.
//   path: hit, column: any, user: both, aim: foe
//   param1: the amount
constexpr int kDrainMind = 350;

// Power grows with the SP that the user lacks.
//   path: attack, column: a, user: both, aim: foe
constexpr int kPowerBySpentSp = 351;

// Power grows with the user's weapon.
//   path: attack, column: a, user: party, aim: foe
//   param1: percent
constexpr int kPowerByWeapon = 353;

// The user goes on with a normal attack.
//   path: hit, column: any, user: both, aim: foe
constexpr int kFollowUpAttack = 354;

// Turns the target's raises into lowerings.
//   path: hit, column: any, user: both, aim: foe
constexpr int kInvertBuffs = 356;

// Damage grows from a combo on.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
//   param3: the combo
constexpr int kPowerAtCombo = 358;

// Brings the target's turn forward.
//   path: support, column: any, user: both, aim: ally
//   param1: percent of a turn
//   param2: speed with 98
//   param3: 98 also raises speed
constexpr int kHasten = 359;

// Strengthens a member; an enemy only spends resistance.
//   path: hit, column: any, user: both, aim: any
//   param1: the amount
constexpr int kStrengthForMember = 362;

// An enemy's power is multiplied by the living enemies.
//   path: attack, column: a, user: enemies, aim: foe
constexpr int kPowerByEnemies = 366;

// Cannot be evaded, and passes every protection but reflection.
//   path: attack, column: a, user: both, aim: foe
constexpr int kPierces = 379;

// Every lowering of the target falls to the limit.
//   path: hit, column: any, user: both, aim: foe
constexpr int kDeepestDowns = 381;

// Raises an ally's strength and defence, or lowers an opponent's.
//   path: hit, column: any, user: both, aim: any
//   param1: the amount
constexpr int kGuardOrBreak = 385;

// Only counts as a hit.
//   path: hit, column: any, user: both, aim: foe
constexpr int kSureHit = 391;

// Raises the user's strength afterwards.
//   path: any, column: any, user: both, aim: any
//   amount: the amount
constexpr int kSelfStrength = 400;

// May knock the target out, the likelier the more HP it lacks.
//   path: hit, column: b, user: both, aim: foe
//   param1: the chance at 0 HP
constexpr int kKnockOutWounded = 414;

// Raises the user's agility, by at most 20 percent in all.
//   path: hit, column: any, user: party, aim: foe
//   param1: percent
constexpr int kGatherSpeed = 427;

// Cures every ailment.
//   path: support, column: any, user: both, aim: ally
constexpr int kCure = 437;

// Raises every parameter to the limit.
//   path: support, column: any, user: both, aim: ally
constexpr int kRaiseAllToLimit = 438;

// Like kRaiseAllToLimit.
//   path: support, column: any, user: both, aim: ally
constexpr int kOverdrive = 450;

// Raises up to two random parameters.
//   path: support, column: any, user: both, aim: ally
//   power: the amount
constexpr int kRandomBoosts = 466;

// Each hit counts one more for the combo.
//   path: attack, column: a, user: party, aim: foe
constexpr int kDoubleCombo = 473;

// Sets a mark without a rule.
//   path: support, column: any, user: party, aim: ally
constexpr int kEvasionMark = 479;

// Knocks out a target with at most half its HP, and may any other.
//   path: hit, column: a, user: both, aim: foe
//   param1: the chance
constexpr int kKnockOutAtHalf = 481;

// Raises the combo's damage bonus, which no damage depends on.
//   path: attack, column: a, user: party, aim: foe
//   param1: percent
constexpr int kComboBonus = 484;

// Does not count as magic.
//   path: any, column: b, user: both, aim: any
constexpr int kPhysical = 490;

// Poisons by 0.
//   path: hit, column: any, user: both, aim: foe
constexpr int kVenomMark = 495;

// Power grows with the user's level.
//   path: attack, column: a, user: party, aim: foe
//   param1: for each level
//   param3: the most
constexpr int kPowerByCharacterLevel = 498;

// Poisons by 0.
//   path: hit, column: any, user: both, aim: foe
constexpr int kToxinMark = 499;

// Makes kSteal take the rare and then the very rare item.
//   path: hit, column: b, user: party, aim: foe
constexpr int kStealRarities = 500;

// Against a favoured target, sets a mark without a rule.
//   path: hit, column: any, user: both, aim: foe
constexpr int kSeizeFavoured = 501;

// Brings the turns of the allies next to the user forward.
//   path: hit, column: any, user: party, aim: foe
//   param1: percent of a turn
constexpr int kHastenNeighbours = 502;

// Lowers speed, and poisons by 0.
//   path: hit, column: any, user: both, aim: foe
//   param1: the lowering
constexpr int kSlowAndPoisonMark = 514;

// The user's next turn comes sooner.
//   path: any, column: a, user: both, aim: any
//   param1: percent of a turn
constexpr int kNextTurnSooner = 516;

// Notes that it has felled an enemy.
//   path: attack, column: any, user: party, aim: foe
constexpr int kMarksKill = 519;

// May be cast again when it fells an enemy.
//   path: attack, column: any, user: party, aim: foe
//   param1: the chance
constexpr int kRepeatsOnKill = 527;

// In its first turn the user acts again.
//   path: hit, column: any, user: both, aim: foe
constexpr int kFirstTurnActAgain = 528;

// Restores shares of HP and SP.
//   path: heal, column: any, user: both, aim: ally
//   param1: percent of HP
//   param2: percent of SP
constexpr int kHealHpAndSp = 530;

// Power grows while no combo is shown.
//   path: attack, column: a, user: party, aim: foe
//   param1: percent
constexpr int kPowerOpeningCombo = 536;

// Power grows with one action point left.
//   path: attack, column: a, user: party, aim: foe
//   param1: percent
constexpr int kPowerAtLastAp = 539;

// Takes random raised parameters from the target.
//   path: hit, column: any, user: both, aim: foe
//   param1: how many
constexpr int kStealRaises = 546;

// Each hit's power is multiplied by a die, which is never thrown: 0.
//   path: attack, column: a, user: both, aim: foe
constexpr int kPowerByDice = 549;

// Removes every buff.
//   path: hit, column: any, user: both, aim: foe
constexpr int kRemoveBuffs = 553;

// Cures and heals in full, for a user with 1 HP.
//   path: support, column: any, user: both, aim: ally
constexpr int kFullRestore = 555;

// Damage grows with the share of HP that the user lacks.
//   path: attack, column: any, user: both, aim: foe
//   param1: percent at 0 HP
constexpr int kDamageByLostHp = 556;

// Damage grows by the target's shield.
//   path: attack, column: any, user: both, aim: foe
constexpr int kAddTargetShield = 559;

// Raises strength, from the middle row.
//   path: support, column: any, user: both, aim: ally
//   power: the amount
constexpr int kMiddleRowStrength = 561;

// Lowers strength and speed.
//   path: hit, column: any, user: both, aim: foe
//   amount: the lowering
constexpr int kWeakenAndSlow = 565;

// One more hit for each level, which a card's text counts only in the first column.
//   path: attack, column: a, user: party, aim: foe
constexpr int kHitsPerLevel = 600;

// The card is exiled when used.
//   path: any, column: any, user: party, aim: any
constexpr int kExile = 601;

// Pays param2 gold to lower strength and speed.
//   path: hit, column: any, user: party, aim: foe
//   power: strength
//   param1: speed
//   param2: gold
constexpr int kBribeWeaken = 602;

// Damage grows in a turn in which the rows rotated.
//   path: attack, column: any, user: party, aim: foe
//   param1: percent
constexpr int kPowerAfterChange = 603;

// Gives mana to a user with speed up.
//   path: hit, column: any, user: party, aim: foe
//   param1: mana
constexpr int kManaWhenSwift = 604;

// The rows rotate afterwards.
//   path: any, column: any, user: party, aim: any
constexpr int kChangeAfter = 605;

// Rotates the rows backward, else hastens the member in front.
//   path: support, column: any, user: party, aim: ally
//   param1: speed
constexpr int kReverseChangeOrHaste = 606;

// While it is held, each change damages a random enemy.
//   path: any, column: any, user: party, aim: any
//   param1: the damage
constexpr int kStrikesOnChange = 607;

// Damage grows when the user stands at the back.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
constexpr int kPowerFromBack = 608;

// Rotates the rows and heals the member at the back.
//   path: support, column: any, user: party, aim: ally
//   power: the heal
constexpr int kChangeAndHealBack = 609;

// Gives mana when its hit deals an exact amount.
//   path: attack, column: any, user: party, aim: foe
//   param1: that amount
//   param2: mana
constexpr int kManaOnExactDamage = 610;

// Gives gold.
//   path: hit, column: any, user: party, aim: foe
//   param1: the least
//   param3: how many amounts there are
constexpr int kGainGold = 611;

// Draws cards.
//   path: hit+support, column: any, user: party, aim: any
//   amount: cards
//   param3: in column a, 98 puts them back on the deck, 99 discards them when the gamble is lost
constexpr int kDraw = 612;

// Gives mana in a turn in which the rows rotated.
//   path: support, column: any, user: party, aim: ally
//   amount: mana
constexpr int kManaAfterChange = 613;

// param1 more hits while the user has strength up.
//   path: attack, column: any, user: party, aim: foe
//   param1: hits
constexpr int kHitsWhenStrong = 614;

// Costs param1 less for each turn that it stays in the hand.
//   path: any, column: any, user: party, aim: any
//   param1: mana
constexpr int kCheaperWhileKept = 615;

// Felling an enemy heals the member in front.
//   path: attack, column: any, user: party, aim: foe
//   param1: the heal
constexpr int kHealsOnKill = 616;

// A chosen hand card goes to the bottom of the deck.
//   path: any, column: any, user: party, aim: any
//   param3: the cards that the hand needs
constexpr int kChosenToDeckBottom = 617;

// Damage grows by the cost of what kDiscardHand discarded.
//   path: attack, column: any, user: party, aim: foe
constexpr int kPowerFromDiscardedCost = 618;

// Discards the hand, and counts its cost.
//   path: any, column: any, user: party, aim: any
constexpr int kDiscardHand = 619;

// Costs all the user's mana, which a card's text shows only in the first column.
//   path: any, column: a, user: party, aim: any
constexpr int kCostsAllMana = 620;

// param1 hits for each mana paid.
//   path: attack, column: any, user: party, aim: foe
//   param1: hits
constexpr int kHitsPerMana = 621;

// The next member to act gets more mana.
//   path: support, column: any, user: party, aim: ally
//   amount: mana
//   param3: 99 also gives it 1 strength and speed
constexpr int kManaForNextAlly = 622;

// Gives mana on coming back from the graveyard.
//   path: any, column: any, user: party, aim: any
//   param1: mana
constexpr int kManaWhenReturned = 623;

// Removes strength, speed, reflection, resistance and shield.
//   path: hit, column: any, user: both, aim: foe
//   power: buffs needed for the mana
//   param1: mana with 99
//   param3: 99 gives mana, 100 removes only strength and speed
constexpr int kDispel = 624;

// Pays gold to heal.
//   path: heal, column: any, user: party, aim: ally
//   power: percent of the maximum
//   param1: gold
constexpr int kPayGoldToHeal = 625;

// Takes a random slash card from the graveyard.
//   path: support, column: any, user: party, aim: ally
//   param1: its cost falls by this
constexpr int kRecoverSlash = 626;

// Draws cards that then cost param3.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
//   param3: their cost
constexpr int kDrawAtFixedCost = 627;

// Damage grows by what the target plans to deal.
//   path: attack, column: any, user: party, aim: foe
constexpr int kAddPlannedDamage = 628;

// A chosen graveyard card goes on top of the deck.
//   path: support, column: any, user: party, aim: ally
constexpr int kGraveyardToDeckTop = 629;

// Takes random cards from the graveyard.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
constexpr int kRecoverRandom = 630;

// The user's next change is free.
//   path: support, column: any, user: party, aim: ally
constexpr int kFreeChange = 631;

// The party cannot change rows.
//   path: hit+support, column: any, user: both, aim: any
//   amount: turns
constexpr int kBind = 632;

// Costs up to param1 gold.
//   path: hit, column: any, user: party, aim: foe
//   param1: the most
//   param3: how many amounts there are
constexpr int kLoseRandomGold = 633;

// The user's next spear card is cast twice.
//   path: any, column: a, user: party, aim: any
constexpr int kNextSpearTwice = 634;

// A stronger hand card is cast for free.
//   path: attack, column: any, user: party, aim: foe
constexpr int kCastStrongerCard = 635;

// Costs one less for each slash card in hand.
//   path: any, column: any, user: party, aim: any
constexpr int kCheaperPerSlash = 636;

// Damage grows by the user's speed up.
//   path: attack, column: any, user: both, aim: foe
//   param3: 99 counts it twice
constexpr int kAddSpeed = 637;

// Gives mana.
//   path: support, column: any, user: party, aim: ally
//   amount: mana
//   param3: 99 blocks the other members' next refill, 98 also gives 1 strength
constexpr int kMana = 638;

// Costs nothing when it was the last card of the deck.
//   path: any, column: any, user: party, aim: any
constexpr int kFreeOnEmptyDeck = 639;

// Discards the hand and draws as many cards.
//   path: support, column: any, user: party, aim: ally
//   param1: further cards
constexpr int kDiscardAndRedraw = 640;

// The user's strength counts twice.
//   path: attack, column: any, user: both, aim: foe
constexpr int kAddStrength = 641;

// Hits as often as the gold leaves over when divided, and costs that much.
//   path: attack, column: any, user: party, aim: foe
//   param1: the divisor
constexpr int kHitsFromGold = 642;

// Damage grows with the coin cards in the graveyard.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each
constexpr int kPowerPerCoinCard = 643;

// Gives back the gold spent in this turn.
//   path: support, column: any, user: party, aim: ally
constexpr int kRefundGold = 644;

// Damage grows with the combo.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each hit
constexpr int kPowerPerComboHit = 645;

// The slash cards in hand gain power.
//   path: any, column: a, user: party, aim: any
//   param1: percent
constexpr int kSharpenSlashes = 646;

// The target's next attack deals more.
//   path: support, column: any, user: party, aim: ally
//   param1: percent
constexpr int kNextAttackUp = 647;

// Damage grows by the gold divided by param1.
//   path: attack, column: any, user: party, aim: foe
//   param1: the divisor
constexpr int kPowerFromGold = 648;

// Costs all the gold.
//   path: any, column: any, user: party, aim: any
constexpr int kSpendAllGold = 649;

// Raises speed by the changes made in this turn.
//   path: support, column: any, user: party, aim: ally
//   param1: added to them
constexpr int kHastePerChange = 650;

// The target's attacks reach the whole side.
//   path: support, column: any, user: party, aim: ally
//   param1: turns
constexpr int kAttacksHitAll = 651;

// Raises strength and lowers speed.
//   path: hit, column: any, user: both, aim: any
//   param1: strength
//   param2: speed
constexpr int kStrengthForSlowness = 652;

// Shields a user that stands in front.
//   path: any, column: a, user: party, aim: any
//   param1: shield
constexpr int kShieldInFront = 653;

// Damage grows in a turn in which cards have cost HP.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
constexpr int kPowerAfterHpSpent = 654;

// Heals the member at the back afterwards.
//   path: any, column: a, user: party, aim: any
//   param1: the heal
constexpr int kHealBack = 655;

// Discards param1 chosen cards.
//   path: any, column: any, user: party, aim: any
//   param1: cards
constexpr int kDiscardChosen = 656;

// A chosen card is discarded afterwards.
//   path: any, column: a, user: party, aim: any
constexpr int kDiscardAfter = 657;

// Damage falls with the cards in hand.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each
constexpr int kWeakerPerHandCard = 658;

// A hand card of the same name is cast for free.
//   path: hit, column: any, user: party, aim: foe
constexpr int kCastSameName = 659;

// Damages whoever takes it into the hand.
//   path: any, column: any, user: party, aim: any
//   param1: the damage
//   param3: 100 also deals it to a random enemy
constexpr int kHurtsWhenDrawn = 660;

// Gives mana when enough is left.
//   path: any, column: a, user: party, aim: any
//   param1: mana needed
//   param3: mana given
constexpr int kManaWhenRich = 661;

// Damage grows when the hand has an exact cost.
//   path: attack, column: any, user: party, aim: foe
//   param1: that cost
//   param3: percent
constexpr int kPowerAtHandCost = 662;

// Puts copies of itself into the graveyard.
//   path: hit+support, column: any, user: party, aim: any
//   amount: copies
constexpr int kCopiesToGraveyard = 663;

// Draws when an effect sends it to the graveyard.
//   path: any, column: any, user: party, aim: any
//   param1: cards
constexpr int kDrawsWhenDiscarded = 664;

// Gives the user's hit points to an ally.
//   path: support, column: any, user: both, aim: ally
//   param1: HP
//   param3: 99 also gives 1 speed
constexpr int kLifeGift = 665;

// Draws a chain card.
//   path: hit, column: a, user: party, aim: foe
constexpr int kDrawChain = 666;

// Draws, and strikes again for an attack card.
//   path: any, column: a, user: party, aim: any
constexpr int kDrawAndStrike = 667;

// Gives mana when an effect sends it to the graveyard.
//   path: any, column: any, user: party, aim: any
//   param1: mana
//   param3: 99 only from the deck
constexpr int kManaWhenDiscarded = 668;

// Adds a dearer copy of itself to the deck.
//   path: any, column: a, user: party, aim: any
constexpr int kDearerCopyToDeck = 669;

// Damage grows by the cards in the graveyard.
//   path: attack, column: any, user: party, aim: foe
constexpr int kPowerFromGraveyard = 670;

// Cards no longer damage the target when it uses them.
//   path: support, column: any, user: party, aim: ally
constexpr int kNoSelfDamage = 671;

// One hit for each card discarded.
//   path: attack, column: any, user: party, aim: foe
constexpr int kHitsPerDiscard = 672;

// Discards every chain card in hand.
//   path: any, column: any, user: party, aim: any
constexpr int kDiscardChains = 673;

// Shields the target, which takes as much damage at its next turn.
//   path: support, column: any, user: both, aim: ally
//   param1: shield
constexpr int kBorrowedShield = 674;

// Shuffles the graveyard's dear cards into the deck.
//   path: support, column: any, user: party, aim: ally
//   param1: the least cost
//   param3: 100 also draws a card
constexpr int kDearCardsToDeck = 675;

// Hit points make up for missing mana.
//   path: any, column: a, user: party, aim: any
//   param1: HP for each mana
constexpr int kPayWithHp = 676;

// Heals the hit points that cards have cost in this turn.
//   path: heal, column: any, user: party, aim: ally
constexpr int kPowerFromHpSpent = 677;

// The member at the back cannot use it.
//   path: any, column: b, user: party, aim: any
constexpr int kNotFromBackRow = 678;

// Costs as much as there are cards in hand.
//   path: any, column: any, user: party, aim: any
constexpr int kCostsHandSize = 679;

// Turns into a copy of a chosen hand card.
//   path: support, column: any, user: party, aim: ally
constexpr int kBecomeChosenCard = 680;

// Draws the namesake of a chosen hand card.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
constexpr int kDrawSameName = 681;

// A chosen deck card goes to the graveyard.
//   path: hit+support, column: any, user: party, aim: any
//   power: the heal for each mana of its cost
//   param3: 99 heals the user
constexpr int kDeckCardToGraveyard = 682;

// Changes a chosen card's cost, and may play it.
//   path: support, column: any, user: party, aim: ally
//   param1: the change
//   param3: 99 lowers, 100 raises and plays it for free
constexpr int kChangeCostAndPlay = 683;

// Draws cards afterwards.
//   path: any, column: any, user: party, aim: any
//   amount: cards
//   param3: 99 draws one for each card exiled instead
constexpr int kDrawAfter = 684;

// For this turn every hit of the target deals a fixed amount.
//   path: support, column: any, user: party, aim: ally
//   param1: added to a quarter of the party level
constexpr int kFixedDamage = 685;

// Gains param1 power whenever it enters the hand.
//   path: attack, column: any, user: party, aim: foe
//   param1: power
constexpr int kGrowsInHand = 686;

// Strikes again for each card used before in this turn.
//   path: attack, column: a, user: party, aim: foe
//   param1: the damage
constexpr int kStrikesPerCardUsed = 687;

// A random hand card that costs exactly so much more is cast for free.
//   path: hit, column: any, user: party, aim: foe
//   param1: mana
constexpr int kCastDearerCard = 688;

// Draws until an attack card comes.
//   path: any, column: a, user: party, aim: any
//   param1: cards at a time
constexpr int kDrawUntilAttack = 689;

// A random attack card of the graveyard is cast.
//   path: any, column: any, user: party, aim: foe
constexpr int kCastFromGraveyard = 690;

// Damage grows by the HP that the user lacks.
//   path: attack, column: any, user: both, aim: foe
constexpr int kAddLostHp = 691;

// Damage grows by the user's shield.
//   path: attack, column: any, user: both, aim: foe
constexpr int kAddShield = 692;

// Copies the card just drawn, if it is a chain card.
//   path: any, column: b, user: party, aim: any
//   param2: copies
constexpr int kCopyDrawnChain = 693;

// Adds copies of card 78 to the hand.
//   path: support, column: any, user: party, aim: ally
//   param1: copies
constexpr int kAddShards = 694;

// A random attack card of the hand is cast for free.
//   path: any, column: any, user: party, aim: foe
constexpr int kCastRandomAttack = 695;

// Discards param1 chosen cards for mana.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
//   param3: mana
constexpr int kDiscardForMana = 696;

// Needs param2 cards used in this turn.
//   path: any, column: b, user: party, aim: any
//   param2: cards
constexpr int kAfterCardsUsed = 697;

// Cards that cost 2 or more cost less.
//   path: support, column: any, user: party, aim: ally
constexpr int kDearCardsCostDown = 698;

// Shields the user by the damage that the target plans.
//   path: hit, column: any, user: party, aim: foe
//   param1: further shield
constexpr int kShieldFromPlan = 699;

// Gives mana when param3 hand cards share a cost.
//   path: support, column: any, user: party, aim: ally
//   param1: mana for each point of that cost
//   param3: cards
constexpr int kManaForEqualCosts = 700;

// Sends param1 cards from the deck to the graveyard, for their cost in damage.
//   path: attack, column: any, user: party, aim: foe
//   param1: cards, and the damage for each mana
constexpr int kMill = 701;

// Is cast when an effect sends it to the graveyard.
//   path: attack, column: any, user: party, aim: foe
//   param3: 99 only from the deck
constexpr int kFiresInGraveyard = 702;

// Makes the target flinch, for a user with at most param1 HP.
//   path: hit, column: any, user: both, aim: foe
//   param1: HP
//   param3: turns
constexpr int kFlinchAtLowHp = 703;

// Fills the hand with the graveyard's chain cards.
//   path: any, column: any, user: party, aim: any
constexpr int kRecoverChains = 704;

// Needs five hand cards of one cost.
//   path: any, column: a, user: party, aim: any
constexpr int kFullHandOfOneCost = 705;

// Discards every dear hand card, for a card and a mana each.
//   path: support, column: any, user: party, aim: ally
//   param1: the least cost
//   param3: 99 gives no mana
constexpr int kDiscardDear = 706;

// A chosen graveyard card comes into the hand.
//   path: support, column: any, user: party, aim: ally
//   param3: 99 makes it free, and exiled when used
constexpr int kGraveyardToHand = 707;

// Takes back the card used before.
//   path: support, column: any, user: party, aim: ally
constexpr int kTakeBackLastUsed = 708;

// The target takes the damage that cards deal to the user.
//   path: hit, column: any, user: party, aim: foe
//   param3: 99 to every member
constexpr int kContract = 709;

// Damage grows while the user has little HP.
//   path: attack, column: any, user: both, aim: foe
//   param1: percent
//   param3: at most this HP
constexpr int kPowerAtLowHp = 710;

// The next card used brings its namesakes back from the graveyard.
//   path: support, column: any, user: party, aim: ally
constexpr int kFriendship = 711;

// Gains param1 power with each use.
//   path: attack, column: any, user: party, aim: foe
//   param1: power
constexpr int kGrowsWhenUsed = 712;

// Costs one more after each use.
//   path: any, column: any, user: party, aim: any
constexpr int kDearerWhenUsed = 713;

// The rows rotate before it acts.
//   path: any, column: any, user: party, aim: any
constexpr int kChangeFirst = 714;

// Lowers speed, then strength.
//   path: hit, column: any, user: both, aim: foe
//   power: speed
//   param1: strength
constexpr int kSlowAndWeaken = 715;

// Damage grows against a target with an ailment.
//   path: attack, column: any, user: both, aim: foe
//   param1: the addition
constexpr int kPowerAgainstAiling = 716;

// Gives param1 mana when an effect exiles it.
//   path: any, column: any, user: party, aim: any
//   param1: mana
constexpr int kManaWhenExiled = 717;

// Raises the allies' strength and speed, from the middle row.
//   path: support, column: any, user: both, aim: ally
//   power: strength
//   param1: speed
constexpr int kRallyFromMiddleRow = 718;

// Raises strength by the cards used before in this turn.
//   path: support, column: any, user: party, aim: ally
//   power: for each
//   param1: the least
constexpr int kStrengthPerCardUsed = 719;

// Lowers speed in a turn in which the rows rotated.
//   path: hit, column: any, user: party, aim: foe
//   param1: the lowering
constexpr int kSlowAfterChange = 720;

// Goes to a random place in the deck when used.
//   path: any, column: any, user: party, aim: any
constexpr int kReturnsToDeck = 721;

// Goes on top of the deck when used.
//   path: any, column: any, user: party, aim: any
constexpr int kReturnsToDeckTop = 722;

// Is cast once more from a combo on.
//   path: attack, column: any, user: party, aim: foe
//   param1: the combo
constexpr int kRepeatsAtCombo = 723;

// Damage grows while the graveyard is small.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
//   param3: at most these cards
constexpr int kPowerWithSmallGraveyard = 724;

// param1 chosen cards are discarded before it acts.
//   path: any, column: any, user: party, aim: any
//   param1: cards
constexpr int kDiscardFirst = 725;

// Changes a chosen card's cost.
//   path: support, column: any, user: party, aim: ally
//   param1: the change
//   param3: 99 lowers it
constexpr int kChangeChosenCost = 726;

// Costs less whenever it enters the deck.
//   path: any, column: any, user: party, aim: any
//   param1: mana
constexpr int kCheaperWhenReturned = 727;

// Its holder deals no damage.
//   path: any, column: any, user: party, aim: any
constexpr int kNoDamageWhileHeld = 728;

// Comes back to the hand, once in a turn.
//   path: hit, column: any, user: party, aim: foe
constexpr int kReturnsToHand = 729;

// A chosen attack card gains power.
//   path: support, column: any, user: party, aim: ally
//   amount: power
constexpr int kPowerUpChosen = 730;

// Exiles a chosen dear card for mana.
//   path: support, column: any, user: party, aim: ally
//   power: the least cost, by which its cost is divided
//   param1: cards
constexpr int kExileDearForMana = 731;

// Multiplies the target's lowerings for the turn.
//   path: hit, column: any, user: both, aim: foe
//   param1: the factor added
constexpr int kDeepenDowns = 732;

// Damage falls by param1 for each card in the deck.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each
constexpr int kWeakerPerDeckCard = 733;

// Takes random cards from the exile pile.
//   path: support, column: a, user: party, aim: ally
//   param1: cards
constexpr int kRecoverExiled = 744;

// Damage grows after a change has put the user at the back.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
constexpr int kPowerAfterRetreat = 745;

// Rotates the rows.
//   path: support, column: any, user: party, aim: ally
constexpr int kChange = 746;

// Shields the member in front while a sheep card is owned.
//   path: any, column: any, user: party, aim: any
//   param1: shield
constexpr int kShieldWithSheep = 747;

// Damage grows while the hand holds a sheep card.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
constexpr int kPowerWithSheepInHand = 748;

// Loses power with each use.
//   path: attack, column: any, user: party, aim: foe
//   param1: power
constexpr int kWearsOut = 749;

// Fills a sheep slot, and leaves the run deck for good.
//   path: support, column: any, user: party, aim: ally
constexpr int kGainSheep = 750;

// Gains param1 power whenever it enters the deck.
//   path: attack, column: any, user: party, aim: foe
//   param1: power
constexpr int kGrowsWhenReturned = 751;

// Damage grows with the target's lowerings.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each point
constexpr int kPowerFromDowns = 752;

// Reverses the cost and power changes of a chosen card.
//   path: support, column: any, user: party, aim: ally
constexpr int kReverseChanges = 753;

// One more hit for each card returned to the deck in this turn.
//   path: attack, column: any, user: party, aim: foe
constexpr int kHitsPerReturn = 754;

// A random dear hand card is cast for free.
//   path: any, column: any, user: party, aim: foe
//   param1: the least cost
constexpr int kCastRandomDear = 755;

// Copies a chosen card of cost 1 into the deck.
//   path: support, column: any, user: party, aim: ally
constexpr int kCopyCheapCard = 756;

// Gives param1 mana on going from the hand to the deck.
//   path: any, column: any, user: party, aim: any
//   param1: mana
constexpr int kManaWhenReturnedToDeck = 757;

// Puts a cheaper copy of itself into the graveyard.
//   path: any, column: any, user: party, aim: any
//   amount: mana
constexpr int kCheaperCopyToGraveyard = 758;

// The next card used goes on top of the deck.
//   path: any, column: any, user: party, aim: any
constexpr int kNextCardReturns = 759;

// Returns the hand to the deck and draws anew.
//   path: support, column: any, user: party, aim: ally
//   param1: further cards
constexpr int kRedraw = 760;

// A chosen graveyard attack comes back, free and without power.
//   path: support, column: any, user: party, aim: ally
constexpr int kRecoverAttackPowerless = 761;

// Strengthens allies and weakens enemies; costs one more after each use.
//   path: hit, column: any, user: both, aim: any
//   power: the amount
constexpr int kStrengthBySide = 762;

// Takes the target's lowerings as the user's raises.
//   path: hit, column: any, user: both, aim: foe
constexpr int kAbsorbDowns = 763;

// One hit for each card exiled in this turn.
//   path: attack, column: any, user: party, aim: foe
constexpr int kHitsPerExile = 764;

// Gives up chosen attack cards, for their power in damage.
//   path: hit, column: any, user: party, aim: foe
//   param1: cards
constexpr int kExileAttackForDamage = 765;

// Restores the deck and hand of the battle's start, once.
//   path: support, column: any, user: party, aim: ally
constexpr int kRewindCards = 766;

// One more hit for each sheep card held.
//   path: attack, column: any, user: party, aim: foe
constexpr int kHitsPerSheep = 767;

// A chosen hand card goes on top of the deck first.
//   path: any, column: any, user: party, aim: any
constexpr int kChosenToDeckTop = 768;

// Gives mana while no sheep card is held.
//   path: support, column: any, user: party, aim: ally
//   param1: mana
//   param3: 100 also draws a card
constexpr int kManaWithoutSheep = 769;

// Damage grows while the piles hold few cards.
//   path: attack, column: any, user: party, aim: foe
//   param1: percent
//   param3: at most these cards
constexpr int kPowerWithFewCards = 770;

// Comes back to the hand, cheaper, when the target has an ailment.
//   path: hit, column: any, user: party, aim: foe
//   param1: mana
constexpr int kReturnsCheaper = 771;

// Is exiled when it costs nothing.
//   path: any, column: any, user: party, aim: any
constexpr int kExileWhenFree = 772;

// Copies a chosen card that exiles itself into the deck.
//   path: support, column: any, user: party, aim: ally
//   param1: copies
constexpr int kCopyExilingCard = 773;

// Damage grows straight after a sheep card.
//   path: attack, column: any, user: party, aim: foe
//   param1: percent
constexpr int kPowerAfterSheep = 774;

// A chosen attack card without power gains some.
//   path: support, column: any, user: party, aim: ally
//   power: power
constexpr int kEmpowerPowerless = 775;

// Draws a card, which is free if it was dear.
//   path: support, column: any, user: party, aim: ally
//   power: the least cost
constexpr int kDrawDearForFree = 776;

// Exiles the hand, for strength and speed.
//   path: support, column: any, user: party, aim: ally
//   param1: for each card
constexpr int kExileHandForBoost = 777;

// The user's next turn comes sooner.
//   path: hit+support, column: any, user: both, aim: any
//   param1: percent of a turn
constexpr int kHastenAtTurnEnd = 778;

// Draws the card that param3 selects.
//   path: any, column: any, user: party, aim: any
//   param1: cards
//   param3: 0 a chain card, 1 to 5 a named card
constexpr int kDrawNamedCard = 779;

// Damage grows by half the party level.
//   path: attack, column: any, user: party, aim: foe
constexpr int kPowerFromLevel = 780;

// Gives mana when no attack card is left in hand.
//   path: any, column: any, user: party, aim: any
//   param1: mana, announced as 4
constexpr int kManaWithoutAttacks = 781;

// Felling an enemy gives mana.
//   path: attack, column: any, user: party, aim: foe
//   param1: mana
constexpr int kManaOnKill = 782;

// Damage grows by the sum of the user's ailments.
//   path: attack, column: any, user: both, aim: foe
constexpr int kAddOwnAilments = 783;

// Damage grows once a member has fallen.
//   path: attack, column: any, user: party, aim: foe
//   param1: percent
constexpr int kPowerAfterFall = 784;

// Heals the target by the power, and is exiled.
//   path: hit, column: any, user: party, aim: any
//   power: the heal
constexpr int kHealTargetAndExile = 785;

// Swaps hit points with the member in front.
//   path: support, column: any, user: party, aim: ally
//   param1: the heal with 99
//   param3: 99 also heals the user
constexpr int kSwapHp = 786;

// Puts the target's turn back, from the front row.
//   path: hit, column: any, user: party, aim: foe
//   param1: percent of a turn
constexpr int kDelayFromFrontRow = 787;

// Damage grows by the target's poison.
//   path: attack, column: any, user: party, aim: foe
constexpr int kAddTargetPoison = 788;

// Ends the user's turn.
//   path: any, column: a, user: party, aim: any
//   param3: 99 discards the hand
constexpr int kEndTurn = 789;

// A chosen deck card comes into the hand.
//   path: support, column: any, user: party, aim: ally
constexpr int kDeckCardToHand = 790;

// Stays in the hand, and gives its holder param1 strength.
//   path: any, column: any, user: party, aim: any
//   param1: strength
//   param3: poison at the end of the turn
constexpr int kStrengthWhileHeld = 791;

// Shuffles the graveyard into the deck.
//   path: support, column: any, user: party, aim: ally
//   param1: cards drawn then
constexpr int kGraveyardIntoDeck = 793;

// Lowers the user's strength afterwards.
//   path: any, column: any, user: both, aim: any
//   amount: the lowering
constexpr int kSelfWeaken = 794;

// Removes every buff and ailment.
//   path: hit, column: any, user: both, aim: any
//   param3: 99 gives a mana for each ailment of the user
constexpr int kClearStatuses = 795;

// Slows and poisons the user afterwards.
//   path: any, column: any, user: both, aim: any
//   amount: the amount
//   param3: 100 also draws a card
constexpr int kBoostWithPoison = 796;

// From the back row, each hit poisons.
//   path: attack, column: any, user: party, aim: foe
//   param3: the poison
constexpr int kPoisonFromBackRow = 797;

// Each hit of the user's next attack delays its target.
//   path: support, column: any, user: party, aim: ally
//   param1: percent of a turn
constexpr int kNextAttackDelays = 798;

// Is exiled when used, like kExile.
//   path: any, column: any, user: party, aim: any
//   amount: percent more experience while it is in the deck or the graveyard at the end
constexpr int kExileAfterUse = 799;

// Draws random cards, which are free and exiled when used.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
constexpr int kDrawRandomToExile = 800;

// Gives the party level as shield.
//   path: support, column: any, user: both, aim: ally
constexpr int kShieldByLevel = 801;

// The target keeps 1 HP for this turn.
//   path: support, column: any, user: both, aim: ally
constexpr int kCannotFall = 802;

// Gives the mana of the next refill now.
//   path: support, column: any, user: party, aim: ally
constexpr int kAdvanceMana = 803;

// Gives mana while a member has at most 1 HP.
//   path: support, column: any, user: party, aim: ally
//   param1: mana
//   param2: strength and speed with 99
//   param3: 99 also raises them
constexpr int kManaWhenAllyDying = 804;

// Heals the printed power, and poisons.
//   path: heal, column: any, user: both, aim: ally
//   power: the heal
//   param3: the poison
constexpr int kHealWithPoison = 805;

// For this turn each hit of an attack card poisons by 2.
//   path: support, column: any, user: party, aim: ally
constexpr int kPoisonedAttacks = 806;

// Raises the target's poison.
//   path: hit, column: any, user: both, aim: foe
//   param1: percent
constexpr int kGrowPoison = 807;

// Damages a user with enough HP afterwards.
//   path: any, column: any, user: both, aim: any
//   param1: HP needed
//   param3: the damage
constexpr int kRecoilWhenHealthy = 808;

// Fills the hand and the user's mana.
//   path: support, column: any, user: party, aim: ally
constexpr int kRefillHandAndMana = 809;

// Damages the whole party afterwards.
//   path: any, column: any, user: party, aim: any
//   param3: the damage
constexpr int kPartyRecoil = 810;

// Copies a random deck card, which costs param3 until used.
//   path: support, column: any, user: party, aim: ally
//   param1: copies
//   param3: their cost
constexpr int kCopyRandomAtCost = 811;

// Spreads the target's poison over the other enemies.
//   path: hit, column: any, user: party, aim: foe
constexpr int kSpreadPoison = 812;

// Turns the user's lowerings into raises.
//   path: support, column: any, user: both, aim: ally
constexpr int kReverseDowns = 813;

// A target with enough poison loses a turn.
//   path: hit, column: any, user: both, aim: foe
//   param1: poison needed
constexpr int kFlinchWhenPoisoned = 814;

// Stays in the hand, and costs param2 less for each card added.
//   path: any, column: any, user: party, aim: any
//   param2: mana
constexpr int kCheaperPerAddedCard = 815;

// Needs ailments of param1 in all on the user.
//   path: any, column: a, user: party, aim: any
//   param1: the sum
constexpr int kNeedsAilments = 816;

// Adds copies of a card to the hand.
//   path: hit+support, column: any, user: party, aim: any
//   param1: copies
//   param3: the card
constexpr int kAddCards = 817;

// Costs nothing for a user with 1 HP.
//   path: any, column: any, user: party, aim: any
constexpr int kFreeAtOneHp = 818;

// The user falls when it ends its turn.
//   path: support, column: any, user: party, aim: ally
constexpr int kFallAtTurnEnd = 819;

// Poisons the user afterwards.
//   path: any, column: any, user: both, aim: any
//   amount: the poison
constexpr int kSelfPoison = 820;

// Held at the end of the turn, damages a random enemy.
//   path: any, column: any, user: party, aim: any
//   param1: the damage
constexpr int kStrikesAtTurnEnd = 821;

// Every few uses in a turn draw cards.
//   path: any, column: any, user: party, aim: any
//   param1: cards
//   param3: uses
constexpr int kRelay = 822;

// The target wins every gamble.
//   path: support, column: any, user: party, aim: ally
constexpr int kGamblesSucceed = 823;

// Stays in the hand at the end of the turn.
//   path: any, column: any, user: party, aim: any
constexpr int kKeep = 824;

// Held at the end of the turn, gains power.
//   path: attack, column: any, user: party, aim: foe
//   param1: power
//   param3: 100 keeps it outside the hand
constexpr int kGrowsAtTurnEnd = 825;

// Shields whoever draws it.
//   path: any, column: any, user: party, aim: any
//   param1: shield
constexpr int kShieldWhenDrawn = 826;

// Can never be played.
//   path: any, column: b, user: party, aim: any
constexpr int kUnplayable = 827;

// Is exiled however it leaves a pile.
//   path: any, column: any, user: party, aim: any
constexpr int kAlwaysExiled = 828;

// Draws cards for a target in the back row.
//   path: support, column: any, user: party, aim: ally
//   amount: cards
constexpr int kDrawFromBackRow = 829;

// Its cost changes by param2 whenever it reaches the graveyard.
//   path: any, column: any, user: party, aim: any
//   param2: the change
constexpr int kCostChangesInGraveyard = 830;

// Damage grows by param1 for each mana of its cost.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each mana
constexpr int kPowerFromCost = 831;

// Puts card 355 into the graveyard, free after card 213.
//   path: support, column: any, user: party, aim: ally
constexpr int kDragonToGraveyard = 832;

// Takes the card last added to a pile.
//   path: support, column: any, user: party, aim: ally
constexpr int kTakeBackLastAdded = 833;

// Gets cheaper and stronger whenever it enters the deck, until used.
//   path: attack, column: any, user: party, aim: foe
//   param1: the cost it loses
//   param2: the power it gains
constexpr int kRipensInDeck = 834;

// Raises HP and its maximum for the battle, and poisons.
//   path: support, column: any, user: party, aim: ally
//   power: percent
//   param1: the poison
//   param2: strength with 99
//   param3: 99 also raises strength
constexpr int kDoping = 835;

// Adds random attack cards to the hand, free for the turn.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
constexpr int kAddRandomAttacks = 836;

// The attack cards in hand trade powers.
//   path: support, column: any, user: party, aim: ally
constexpr int kShufflePowers = 837;

// Brings a random fallen ally back.
//   path: support, column: any, user: party, aim: ally
//   power: percent of its HP
constexpr int kReviveRandom = 838;

// The first of the four fires.
//   path: hit, column: any, user: party, aim: foe
constexpr int kFire = 839;

// The second of the four fires.
//   path: hit, column: any, user: party, aim: foe
constexpr int kFlame = 840;

// The third of the four fires.
//   path: hit, column: any, user: party, aim: foe
constexpr int kBlaze = 841;

// The last of the four fires.
//   path: hit, column: any, user: party, aim: foe
constexpr int kFlare = 842;

// Damage grows once all four fires have been used.
//   path: attack, column: any, user: party, aim: foe
//   param1: the addition
constexpr int kPowerAfterFires = 843;

// Its holder gains param1 strength and cannot be healed.
//   path: any, column: any, user: party, aim: any
//   param1: strength
constexpr int kBeastWhileHeld = 844;

// Takes a hit for the member in front while it is held.
//   path: any, column: any, user: party, aim: any
//   param1: the damage left
constexpr int kSubstitutePlate = 845;

// Damage grows with the cards that effects have drawn in this turn.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each
constexpr int kPowerPerDraw = 846;

// Gives mana when it is drawn after the turn's own draw.
//   path: any, column: any, user: party, aim: any
//   power: the heal with 99
//   param1: mana
//   param3: 99 also heals
constexpr int kManaWhenDrawn = 847;

// Held at the end of the turn, heals its holder.
//   path: any, column: any, user: party, aim: ally
//   param1: the heal
constexpr int kHealsAtTurnEnd = 848;

// Shares the party's HP evenly, reviving the fallen.
//   path: support, column: any, user: party, aim: ally
constexpr int kPoolHp = 849;

// Discards a chosen unplayable card and draws.
//   path: support, column: any, user: party, aim: ally
//   param3: cards
constexpr int kDiscardUnplayableToDraw = 850;

// Raises strength if the gamble is won, else lowers it.
//   path: support, column: any, user: party, aim: ally
//   param1: the amount
constexpr int kGambleStrength = 851;

// Keeps its power changes until it is used.
//   path: attack, column: any, user: party, aim: foe
constexpr int kPowerUntilUsed = 852;

// Swaps the hand for the bottom of the deck.
//   path: support, column: any, user: party, aim: ally
constexpr int kSwapHandWithDeck = 853;

// Damage grows with the unplayable cards in hand.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each
constexpr int kPowerPerUnplayable = 854;

// param1 chosen cards go on top of the deck.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
constexpr int kReturnChosen = 855;

// Damages a random enemy when it is drawn.
//   path: any, column: any, user: party, aim: any
//   param1: the damage
constexpr int kStrikesWhenDrawn = 856;

// Rotates the rows and hastens the allies.
//   path: support, column: any, user: party, aim: ally
//   param1: percent of a turn
//   param3: 100 leaves the user out
constexpr int kChangeAndHasten = 857;

// A chosen card stays in the hand from now on.
//   path: support, column: any, user: party, aim: ally
constexpr int kGiveKeep = 858;

// Gambles succeed more often in this turn.
//   path: support, column: any, user: party, aim: ally
//   param1: percent
constexpr int kBetterGambles = 859;

// Hits param1 times if the gamble is won.
//   path: attack, column: a, user: party, aim: foe
//   param1: hits
constexpr int kGambleHits = 860;

// Is a gamble itself, and makes the next one certain.
//   path: hit, column: a, user: party, aim: foe
constexpr int kSureGamble = 861;

// Reaches the whole side while the user has reflection.
//   path: attack, column: any, user: party, aim: foe
constexpr int kHitsAllWithReflection = 862;

// Discards chosen cards that stay in the hand.
//   path: any, column: any, user: party, aim: any
//   param1: cards
constexpr int kDiscardKept = 863;

// Trades the shield for reflection.
//   path: support, column: any, user: both, aim: ally
//   param1: charges
constexpr int kShieldToReflect = 864;

// Returns hand cards of one name to the deck for mana.
//   path: support, column: any, user: party, aim: ally
//   param1: mana
//   param3: cards
constexpr int kSameNameInHand = 865;

// Held at the start of a turn outside the middle row, raises speed.
//   path: any, column: any, user: party, aim: any
//   param1: speed
constexpr int kSpeedWhileHeld = 866;

// Copies a chosen card on top of the deck.
//   path: support, column: any, user: party, aim: ally
constexpr int kCopyToDeckTop = 867;

// Draws, and gives mana for a card that is no attack.
//   path: any, column: a, user: party, aim: any
//   param1: cards
constexpr int kDrawManaForSupport = 868;

// Needs a turn and a hand without attack cards.
//   path: any, column: b, user: party, aim: any
constexpr int kWithoutAttacks = 869;

// Gives mana if the gamble is won.
//   path: support, column: any, user: party, aim: ally
//   power: mana
//   param1: speed and strength with 99
//   param3: 99 also raises them
constexpr int kGambleMana = 870;

// Needs a combo of exactly param1.
//   path: any, column: a, user: party, aim: any
//   param1: the combo
//   param2: percent of a felled enemy's gold with 99
//   param3: 99 changes the gold
constexpr int kAtExactCombo = 871;

// Deals its power to every enemy when it is drawn.
//   path: attack, column: any, user: party, aim: foe
constexpr int kStrikesAllWhenDrawn = 872;

// Hits the enemies if its own gamble is won, else the party.
//   path: attack, column: a, user: party, aim: foe
//   param3: 100, so that kGamble does not roll again
constexpr int kGambleSide = 873;

// Knocks out a target with fewer hit points than the user.
//   path: hit, column: a, user: both, aim: foe
//   param1: the chance against any other
constexpr int kSlayWeaker = 874;

// No other effect changes its cost, which falls while it is kept.
//   path: any, column: any, user: party, aim: any
//   param1: the fall at the start of each turn in the hand
//   param3: its cost change in boss battles
constexpr int kFixedCost = 875;

// The next ally's cards that are no attacks cost less, once.
//   path: support, column: any, user: party, aim: ally
constexpr int kAwaken = 876;

// Follows up other attacks while it is held.
//   path: attack, column: any, user: party, aim: foe
constexpr int kStrikesWhileHeld = 877;

// Takes part of the target's HP away until the turn ends.
//   path: hit, column: any, user: both, aim: foe
//   param1: percent
constexpr int kHoldBackHp = 878;

// Gives mana when it is drawn, and stays in the hand.
//   path: any, column: any, user: party, aim: any
//   param1: mana
//   param2: strength with 99
//   param3: 99 also raises strength
constexpr int kManaAndKeepWhenDrawn = 879;

// Is exiled unless enough mana is left.
//   path: any, column: any, user: party, aim: any
//   param1: mana
constexpr int kExileWhenShortOfMana = 881;

// Exiles every card that is no attack, and makes the target flinch.
//   path: hit, column: any, user: party, aim: foe
constexpr int kExileNonAttacks = 883;

// Gives reflection whenever its cost falls to nothing.
//   path: any, column: any, user: party, aim: any
//   amount: charges
constexpr int kReflectWhenFree = 884;

// Damages every enemy if the card drawn last is unplayable.
//   path: support, column: any, user: party, aim: ally
//   power: the damage
constexpr int kStrikeOnUnplayableDraw = 885;

// Adds copies of cards 300 and 299 to the deck.
//   path: support, column: any, user: party, aim: ally
//   param1: copies of each
constexpr int kAddFreePair = 886;

// Ends the turn, and damages a random enemy if no attack card was used in it.
//   path: any, column: a, user: party, aim: any
//   power: the damage
constexpr int kStrikeAndEndTurn = 887;

// Discards every card that cannot be played or stays in the hand; damage is multiplied by them.
//   path: attack, column: any, user: party, aim: foe
constexpr int kDiscardUnplayableAndKept = 888;

// Held at the end of the turn, damages its holder.
//   path: any, column: any, user: party, aim: any
//   param1: the damage
constexpr int kBurn = 889;

// An obstacle that is exiled however it leaves a pile.
//   path: any, column: any, user: party, aim: any
constexpr int kAlwaysExiledObstacle = 890;

// Gets cheaper with each draw, and goes off at nothing.
//   path: any, column: any, user: party, aim: any
//   param1: the damage
//   param3: mana for each draw
constexpr int kBomb = 891;

// Adds card 356 to the deck.
//   path: any, column: a, user: party, aim: any
constexpr int kDragonToDeck = 892;

// Raises the whole party's strength afterwards.
//   path: any, column: any, user: party, aim: any
//   param1: the amount
constexpr int kPartyStrength = 893;

// Gives param1 shield.
//   path: support, column: any, user: both, aim: ally
//   param1: shield
constexpr int kShield = 894;

// Copies a random deck card, which is free until used.
//   path: support, column: any, user: party, aim: ally
constexpr int kCopyRandomForFree = 895;

// The target's next card is cast twice, and exiled.
//   path: support, column: any, user: party, aim: ally
constexpr int kNextCardTwice = 896;

// Adds a copy of card 287 to the hand for each one used, at most five.
//   path: support, column: any, user: party, aim: ally
constexpr int kAddBubbles = 897;

// The target falls, and comes back with its HP and with mana.
//   path: support, column: any, user: party, aim: ally
//   param1: its revival value
//   param3: mana
constexpr int kAfterlife = 898;

// Removes every status and mark.
//   path: hit, column: any, user: both, aim: any
constexpr int kClearEverything = 899;

// Raises the strength of the target and of the user.
//   path: hit, column: any, user: both, aim: ally
//   power: the target's
//   param1: the user's
constexpr int kStrengthBoth = 900;

// Raises the speed of the target and of the user.
//   path: hit, column: any, user: both, aim: ally
//   power: the target's
//   param1: the user's
constexpr int kHasteBoth = 901;

// Takes param1 random buffs from the target.
//   path: hit, column: any, user: both, aim: foe
//   param1: how many
//   param3: 10 any buff, 2 only strength and speed
constexpr int kStealBuffs = 902;

// Tosses a coin, whose result the other effect reads.
//   path: any, column: b, user: party, aim: any
//   param3: 100 only shows the toss of kGambleSide
constexpr int kGamble = 903;

// Two chosen cards of one cost are free for the turn.
//   path: support, column: any, user: party, aim: ally
//   param1: cards
constexpr int kFreePair = 904;

// Heals the whole party afterwards.
//   path: any, column: any, user: party, aim: any
//   amount: the heal
constexpr int kHealParty = 905;

// The order preview of a card in hand brings the other allies' turns forward; using it does not.
//   path: any, column: any, user: party, aim: any
//   param1: percent of a turn
constexpr int kHastenOthers = 907;

// Costs one more for every param1 party levels.
//   path: any, column: any, user: party, aim: any
//   param1: levels
constexpr int kDearerWithLevel = 908;

// Adds obstacles to the party's deck.
//   path: hit, column: any, user: enemies, aim: foe
//   param1: cards
//   param3: which, 0 to 3, or 100 for random ones
constexpr int kObstaclesToDeck = 909;

// Hits on the target add burns to the deck.
//   path: support, column: any, user: enemies, aim: ally
//   param1: hits
constexpr int kFlameShield = 910;

// Steals the party's gold, until the user falls.
//   path: hit, column: any, user: enemies, aim: foe
//   power: gold for each point of strength
constexpr int kRobParty = 911;

// Lowers strength, at a cost to the user.
//   path: hit, column: any, user: both, aim: foe
//   power: the user's damage
//   param1: the lowering
constexpr int kWeakenWithRecoil = 912;

// Adds obstacles to the party's graveyard.
//   path: hit, column: any, user: enemies, aim: foe
//   param1: cards
//   param3: which, 0 to 3, or 100 for random ones
constexpr int kObstaclesToGraveyard = 913;

// Shields the user afterwards.
//   path: any, column: any, user: both, aim: any
//   amount: shield
constexpr int kSelfShield = 914;

// Locks a hand slot.
//   path: hit, column: any, user: enemies, aim: foe
//   amount: turns
constexpr int kLockSlot = 915;

// Wards off ailments.
//   path: support, column: any, user: both, aim: ally
//   amount: charges
constexpr int kResistance = 916;

// While the user lives, the party discards two cards in every turn.
//   path: hit, column: any, user: enemies, aim: foe
constexpr int kForceDiscards = 917;

// For one turn the target takes 1 from every hit.
//   path: support, column: any, user: both, aim: ally
constexpr int kNullify = 918;

// The target takes damage at the start of its turns.
//   path: hit, column: any, user: enemies, aim: foe
//   param1: the damage
constexpr int kCapture = 919;

// The target strikes back at every hit.
//   path: support, column: any, user: both, aim: ally
//   param1: the damage
constexpr int kBarrier = 920;

// The cards that the target draws get random costs.
//   path: hit, column: any, user: enemies, aim: foe
//   param1: turns
constexpr int kPanic = 921;

// The target acts once more before it falls.
//   path: support, column: b, user: party, aim: ally
constexpr int kLastStand = 922;

// Takes the target's strength up and speed up.
//   path: hit, column: any, user: enemies, aim: foe
constexpr int kDevour = 923;

// Reverses the target's changes of strength and speed.
//   path: hit, column: any, user: both, aim: foe
constexpr int kInvertChanges = 924;

// Gives mana and draws a card.
//   path: support, column: any, user: party, aim: ally
//   amount: mana
constexpr int kManaAndDraw = 925;

// For this turn the target takes the damage that cards deal to the user.
//   path: hit, column: any, user: party, aim: foe
constexpr int kTurnContract = 935;

// Discards chosen chain cards.
//   path: any, column: any, user: party, aim: any
//   param1: cards
//   param3: the chain cards that the hand needs while it is held
constexpr int kDiscardChosenChain = 936;

// Gives 1 mana when the target's ailments add up to enough.
//   path: hit, column: any, user: party, aim: foe
//   param1: the sum
constexpr int kManaAgainstAiling = 937;

// Draws cards that cost nothing.
//   path: any, column: a, user: party, aim: any
//   param1: cards
constexpr int kDrawFreeCards = 938;

// Raises strength and speed.
//   path: support, column: any, user: both, aim: ally
//   power: the amount
constexpr int kStrengthAndHaste = 939;

// Damage grows with the copies of card 0.
//   path: attack, column: any, user: party, aim: foe
//   param1: for each
constexpr int kPowerPerLightSlash = 940;

// Removes every buff and ailment, for a mana each.
//   path: support, column: any, user: party, aim: ally
constexpr int kStatusesToMana = 941;

// Ends the turn, and the next follows without a wait.
//   path: any, column: a, user: party, aim: any
constexpr int kSkipTurn = 942;

// Damage grows by a share of the combo.
//   path: attack, column: any, user: party, aim: foe
//   param1: the divisor
constexpr int kPowerFromCombo = 943;

// Adds copies of card 162 to the hand, free until used.
//   path: any, column: any, user: party, aim: any
//   param1: copies
constexpr int kAddFreeCards = 945;

// The user falls back and is cured.
//   path: support, column: any, user: party, aim: ally
constexpr int kRetreatAndCleanse = 946;

// Adds card 256 to a deck that holds none.
//   path: any, column: any, user: party, aim: any
constexpr int kLayEgg = 947;

// Exiles a deck card, to heal and strengthen the user.
//   path: any, column: any, user: party, aim: any
//   param1: the heal
//   param2: strength
//   param3: 0 a chain card, 1 to 5 a named card
constexpr int kDevourDeckCard = 948;

// Two particular cards in hand gain power.
//   path: support, column: any, user: party, aim: ally
//   param1: power for card 284
//   param2: power for card 302
constexpr int kPowerUpPair = 949;

// Shields the whole party afterwards.
//   path: any, column: any, user: party, aim: any
//   amount: shield
constexpr int kPartyShield = 950;

// Gives mana that the other members then lack.
//   path: support, column: any, user: party, aim: ally
//   param1: mana
//   param3: times the target's maximum on top
constexpr int kBorrowMana = 951;

// Rotates the rows, else hastens the target.
//   path: support, column: any, user: party, aim: ally
//   param1: percent of a turn
constexpr int kChangeOrHasten = 952;

}  // namespace cathedrion::effect
