#pragma once

// What a card or an enemy skill does besides its damage: the values of a card row's `effect_a` and
// `effect_b`, in number order. Each kind gives its own meaning to the row's three parameters. The
// files of content/cards name their effects from this list.
namespace cathedrion::effect {

// An empty effect column.
constexpr int kNone = -1;
// Raises speed by the power.
constexpr int kHaste = 0;
// Raises strength by the power.
constexpr int kStrength = 1;
// Lowers speed.
constexpr int kSlow = 4;
// Lowers strength.
constexpr int kWeaken = 5;
// Poisons by param3.
constexpr int kPoison = 9;
// Brings a fallen ally back.
constexpr int kRevive = 22;
// Gives reflection.
constexpr int kReflect = 31;
// A guard for the turn, with an ally next to the user.
constexpr int kGuardBesideAlly = 36;
// An enemy calls an ally.
constexpr int kCallAlly = 45;
// An enemy calls several.
constexpr int kCallAllies = 47;
// An enemy's action that is only announced, after its name.
constexpr int kIdle = 63;
// Knocks the target out.
constexpr int kInstantDeath = 74;
// Puts the target's turn back.
constexpr int kDelay = 78;
// Works on enemies that take 1 from every hit.
constexpr int kPiercesMetal = 79;
// The target acts next.
constexpr int kQuick = 84;
// A ward that each battler can raise once.
constexpr int kOncePerBattleWard = 108;
// The target loses turns.
constexpr int kFlinch = 124;
// The user endures a deadly hit, once in a battle.
constexpr int kSubstitute = 135;
// Skips every further condition of use.
constexpr int kAlwaysUsable = 245;
// Changes the user's speed.
constexpr int kSelfSpeed = 301;
// Robs an enemy, once.
constexpr int kStealGold = 302;
// Needs a raised parameter and another living member.
constexpr int kShareBuffs = 325;
// Brings the target's turn forward.
constexpr int kHasten = 359;
// Raises up to two random parameters.
constexpr int kRandomBoosts = 466;
// Cures and heals in full, for a user with 1 HP.
constexpr int kFullRestore = 555;
// Damage grows by the target's shield.
constexpr int kAddTargetShield = 559;
// Raises strength, from the middle row.
constexpr int kMiddleRowStrength = 561;
// One more hit for each level.
constexpr int kHitsPerLevel = 600;
// The card is exiled when used.
constexpr int kExile = 601;
// Pays param2 gold to lower strength and speed.
constexpr int kBribeWeaken = 602;
// Rotates the rows backward, else hastens the member in front.
constexpr int kReverseChangeOrHaste = 606;
// Rotates the rows and heals the member at the back.
constexpr int kChangeAndHealBack = 609;
// param1 more hits while the user has strength up.
constexpr int kHitsWhenStrong = 614;
// Costs param1 less for each turn that it stays in the hand.
constexpr int kCheaperWhileKept = 615;
// A chosen hand card goes to the bottom of the deck.
constexpr int kChosenToDeckBottom = 617;
// Discards the hand, and counts its cost.
constexpr int kDiscardHand = 619;
// Costs all the user's mana.
constexpr int kCostsAllMana = 620;
// param1 hits for each mana paid.
constexpr int kHitsPerMana = 621;
// Gives mana on coming back from the graveyard.
constexpr int kManaWhenReturned = 623;
// Pays param1 gold to heal.
constexpr int kPayGoldToHeal = 625;
// Takes a random slash card from the graveyard.
constexpr int kRecoverSlash = 626;
// Draws cards that then cost param3.
constexpr int kDrawAtFixedCost = 627;
// A chosen graveyard card goes on top of the deck.
constexpr int kGraveyardToDeckTop = 629;
// Takes random cards from the graveyard.
constexpr int kRecoverRandom = 630;
// The party cannot change rows.
constexpr int kBind = 632;
// Costs up to param1 gold.
constexpr int kLoseRandomGold = 633;
// A stronger hand card is cast for free.
constexpr int kCastStrongerCard = 635;
// Costs one less for each slash card in hand.
constexpr int kCheaperPerSlash = 636;
// Costs nothing when it was the last card of the deck.
constexpr int kFreeOnEmptyDeck = 639;
// Hits as often as the gold leaves over when divided by param1.
constexpr int kHitsFromGold = 642;
// Damage grows by the gold divided by param1.
constexpr int kPowerFromGold = 648;
// Raises speed by the changes made in this turn.
constexpr int kHastePerChange = 650;
// Raises strength and lowers speed.
constexpr int kStrengthForSlowness = 652;
// Discards param1 chosen cards.
constexpr int kDiscardChosen = 656;
// A hand card of the same name is cast for free.
constexpr int kCastSameName = 659;
// Damages whoever takes it into the hand.
constexpr int kHurtsWhenDrawn = 660;
// Puts copies of itself into the graveyard.
constexpr int kCopiesToGraveyard = 663;
// Gives the user's hit points to an ally.
constexpr int kLifeGift = 665;
// Draws a chain card.
constexpr int kDrawChain = 666;
// Draws, and strikes again for an attack card.
constexpr int kDrawAndStrike = 667;
// Adds a dearer copy of itself to the deck.
constexpr int kDearerCopyToDeck = 669;
// One hit for each card discarded.
constexpr int kHitsPerDiscard = 672;
// Discards every chain card in hand.
constexpr int kDiscardChains = 673;
// Hit points make up for missing mana.
constexpr int kPayWithHp = 676;
// Damage grows by the hit points spent.
constexpr int kPowerFromHpSpent = 677;
// The member at the back cannot use it.
constexpr int kNotFromBackRow = 678;
// Costs as much as there are cards in hand.
constexpr int kCostsHandSize = 679;
// Turns into a copy of a chosen hand card.
constexpr int kBecomeChosenCard = 680;
// Draws the namesake of a chosen hand card.
constexpr int kDrawSameName = 681;
// A chosen deck card goes to the graveyard.
constexpr int kDeckCardToGraveyard = 682;
// Changes a chosen card's cost, and may play it.
constexpr int kChangeCostAndPlay = 683;
// Gains param1 power whenever it enters the hand.
constexpr int kGrowsInHand = 686;
// Draws until an attack card comes.
constexpr int kDrawUntilAttack = 689;
// A random attack card of the graveyard is cast.
constexpr int kCastFromGraveyard = 690;
// Discards param1 chosen cards for mana.
constexpr int kDiscardForMana = 696;
// Needs param2 cards used in this turn.
constexpr int kAfterCardsUsed = 697;
// Cards that cost 2 or more cost less.
constexpr int kDearCardsCostDown = 698;
// Shields the user by the damage that the target plans.
constexpr int kShieldFromPlan = 699;
// Gives mana when param3 hand cards share a cost.
constexpr int kManaForEqualCosts = 700;
// Sends param1 cards from the deck to the graveyard, for their cost in damage.
constexpr int kMill = 701;
// Is cast when an effect sends it to the graveyard.
constexpr int kFiresInGraveyard = 702;
// Makes the target flinch, for a user with at most param1 HP.
constexpr int kFlinchAtLowHp = 703;
// Needs five hand cards of one cost.
constexpr int kFullHandOfOneCost = 705;
// Discards every hand card that costs param1 or more.
constexpr int kDiscardDear = 706;
// A chosen graveyard card comes into the hand.
constexpr int kGraveyardToHand = 707;
// Takes back the card used before.
constexpr int kTakeBackLastUsed = 708;
// Gains param1 power with each use.
constexpr int kGrowsWhenUsed = 712;
// Costs one more after each use.
constexpr int kDearerWhenUsed = 713;
// The rows rotate before it acts.
constexpr int kChangeFirst = 714;
// Lowers speed, then strength.
constexpr int kSlowAndWeaken = 715;
// Gives param1 mana when an effect exiles it.
constexpr int kManaWhenExiled = 717;
// Raises the allies' strength and speed, from the middle row.
constexpr int kRallyFromMiddleRow = 718;
// Lowers speed in a turn in which the rows rotated.
constexpr int kSlowAfterChange = 720;
// Goes to a random place in the deck when used.
constexpr int kReturnsToDeck = 721;
// Goes on top of the deck when used.
constexpr int kReturnsToDeckTop = 722;
// param1 chosen cards are discarded before it acts.
constexpr int kDiscardFirst = 725;
// Changes a chosen card's cost.
constexpr int kChangeChosenCost = 726;
// Costs less whenever it enters the deck.
constexpr int kCheaperWhenReturned = 727;
// Its holder deals no damage.
constexpr int kNoDamageWhileHeld = 728;
// Comes back to the hand, once in a turn.
constexpr int kReturnsToHand = 729;
// A chosen attack card gains power.
constexpr int kPowerUpChosen = 730;
// Exiles a chosen dear card for mana.
constexpr int kExileDearForMana = 731;
// Multiplies the target's lowerings for the turn.
constexpr int kDeepenDowns = 732;
// Damage falls by param1 for each card in the deck.
constexpr int kWeakerPerDeckCard = 733;
// Takes random cards from the exile pile.
constexpr int kRecoverExiled = 744;
// Fills a sheep slot, and leaves the run deck for good.
constexpr int kGainSheep = 750;
// Gains param1 power whenever it enters the deck.
constexpr int kGrowsWhenReturned = 751;
// Reverses the cost and power changes of a chosen card.
constexpr int kReverseChanges = 753;
// One more hit for each card returned to the deck in this turn.
constexpr int kHitsPerReturn = 754;
// Copies a chosen card of cost 1 into the deck.
constexpr int kCopyCheapCard = 756;
// Gives param1 mana on going from the hand to the deck.
constexpr int kManaWhenReturnedToDeck = 757;
// Returns the hand to the deck and draws anew.
constexpr int kRedraw = 760;
// A chosen graveyard attack comes back, free and without power.
constexpr int kRecoverAttackPowerless = 761;
// Strengthens allies and weakens enemies; costs one more after each use.
constexpr int kStrengthBySide = 762;
// Takes the target's lowerings as the user's raises.
constexpr int kAbsorbDowns = 763;
// One hit for each card exiled in this turn.
constexpr int kHitsPerExile = 764;
// Gives up a chosen attack card, for its power in damage.
constexpr int kExileAttackForDamage = 765;
// Restores the deck and hand of the battle's start, once.
constexpr int kRewindCards = 766;
// One more hit for each sheep card held.
constexpr int kHitsPerSheep = 767;
// A chosen hand card goes on top of the deck first.
constexpr int kChosenToDeckTop = 768;
// Gives mana while no sheep card is held.
constexpr int kManaWithoutSheep = 769;
// Is exiled when it costs nothing.
constexpr int kExileWhenFree = 772;
// Copies a chosen card that exiles itself into the deck.
constexpr int kCopyExilingCard = 773;
// A chosen attack card without power gains some.
constexpr int kEmpowerPowerless = 775;
// Draws a card, which is free if it was dear.
constexpr int kDrawDearForFree = 776;
// Exiles the hand, for strength and speed.
constexpr int kExileHandForBoost = 777;
// Draws the card that param3 selects.
constexpr int kDrawNamedCard = 779;
// Heals the target by the power, and is exiled.
constexpr int kHealTargetAndExile = 785;
// Swaps hit points with the member in front.
constexpr int kSwapHp = 786;
// Puts the target's turn back, from the front row.
constexpr int kDelayFromFrontRow = 787;
// Ends the user's turn.
constexpr int kEndTurn = 789;
// A chosen deck card comes into the hand.
constexpr int kDeckCardToHand = 790;
// Stays in the hand, and gives its holder param1 strength.
constexpr int kStrengthWhileHeld = 791;
// Shuffles the graveyard into the deck.
constexpr int kGraveyardIntoDeck = 793;
// Removes every buff and ailment.
constexpr int kClearStatuses = 795;
// Raises the user's parameters and poisons it.
constexpr int kBoostWithPoison = 796;
// Is exiled when used, like kExile.
constexpr int kExileAfterUse = 799;
// Draws random cards, which are exiled when used.
constexpr int kDrawRandomToExile = 800;
// Gives mana while a member has at most 1 HP.
constexpr int kManaWhenAllyDying = 804;
// Copies a random deck card, which costs param3 until used.
constexpr int kCopyRandomAtCost = 811;
// Spreads the target's poison over the other enemies.
constexpr int kSpreadPoison = 812;
// Turns the user's lowerings into raises.
constexpr int kReverseDowns = 813;
// Stays in the hand, and costs param2 less for each card added.
constexpr int kCheaperPerAddedCard = 815;
// Needs ailments of param1 in all on the user.
constexpr int kNeedsAilments = 816;
// Costs nothing for a user with 1 HP.
constexpr int kFreeAtOneHp = 818;
// Stays in the hand at the end of the turn.
constexpr int kKeep = 824;
// Can never be played.
constexpr int kUnplayable = 827;
// Is exiled however it leaves a pile.
constexpr int kAlwaysExiled = 828;
// Its cost changes by param2 whenever it reaches the graveyard.
constexpr int kCostChangesInGraveyard = 830;
// Damage grows by param1 for each mana of its cost.
constexpr int kPowerFromCost = 831;
// Takes the card last added to a pile.
constexpr int kTakeBackLastAdded = 833;
// Gets cheaper and stronger whenever it enters the deck, until used.
constexpr int kRipensInDeck = 834;
// The attack cards in hand trade powers.
constexpr int kShufflePowers = 837;
// Brings a random fallen ally back.
constexpr int kReviveRandom = 838;
// Its holder gains param1 strength and cannot be healed.
constexpr int kBeastWhileHeld = 844;
// Takes a hit for the member in front while it is held.
constexpr int kSubstitutePlate = 845;
// Discards a chosen unplayable card and draws.
constexpr int kDiscardUnplayableToDraw = 850;
// Keeps its power changes until it is used.
constexpr int kPowerUntilUsed = 852;
// Swaps the hand for the bottom of the deck.
constexpr int kSwapHandWithDeck = 853;
// param1 chosen cards go on top of the deck.
constexpr int kReturnChosen = 855;
// Rotates the rows and hastens the allies.
constexpr int kChangeAndHasten = 857;
// A chosen card stays in the hand from now on.
constexpr int kGiveKeep = 858;
// Hits param1 times if the gamble is won.
constexpr int kGambleHits = 860;
// Discards a chosen card that stays in the hand.
constexpr int kDiscardKept = 863;
// Trades the shield for reflection.
constexpr int kShieldToReflect = 864;
// Needs param3 hand cards of one name.
constexpr int kSameNameInHand = 865;
// Copies a chosen card on top of the deck.
constexpr int kCopyToDeckTop = 867;
// Draws, and gives mana for a card that is no attack.
constexpr int kDrawManaForSupport = 868;
// Needs a turn and a hand without attack cards.
constexpr int kWithoutAttacks = 869;
// Needs a combo of exactly param1.
constexpr int kAtExactCombo = 871;
// Knocks out a target with fewer hit points than the user.
constexpr int kSlayWeaker = 874;
// No other effect changes its cost.
constexpr int kFixedCost = 875;
// The next ally's cards that are no attacks cost less, once.
constexpr int kAwaken = 876;
// Follows up other attacks while it is held.
constexpr int kStrikesWhileHeld = 877;
// Is exiled unless enough mana is left.
constexpr int kExileWhenShortOfMana = 881;
// Exiles every card that is no attack, and makes the target flinch.
constexpr int kExileNonAttacks = 883;
// Gives reflection whenever its cost falls to nothing.
constexpr int kReflectWhenFree = 884;
// Adds two free cards to the deck.
constexpr int kAddFreePair = 886;
// Discards every card that cannot be played or stays in the hand.
constexpr int kDiscardUnplayableAndKept = 888;
// An obstacle that is exiled however it leaves a pile.
constexpr int kAlwaysExiledObstacle = 890;
// Gets cheaper with each draw, and goes off at nothing.
constexpr int kBomb = 891;
// Gives param1 shield.
constexpr int kShield = 894;
// Copies a random deck card, which is free until used.
constexpr int kCopyRandomForFree = 895;
// Adds a bubble card for each one used.
constexpr int kAddBubbles = 897;
// Raises the speed of the target and of the user.
constexpr int kHasteBoth = 901;
// Takes param1 random buffs from the target.
constexpr int kStealBuffs = 902;
// Two chosen cards of one cost are free for the turn.
constexpr int kFreePair = 904;
// Brings the other allies' turns forward.
constexpr int kHastenOthers = 907;
// Costs one more for every param1 party levels.
constexpr int kDearerWithLevel = 908;
// Wards off ailments.
constexpr int kResistance = 916;
// The target acts once more before it falls.
constexpr int kLastStand = 922;
// Discards a chosen chain card.
constexpr int kDiscardChosenChain = 936;
// Raises strength and speed.
constexpr int kStrengthAndHaste = 939;
// The user falls back and is cured.
constexpr int kRetreatAndCleanse = 946;
// Two particular cards in hand gain power.
constexpr int kPowerUpPair = 949;
// Gives mana that the other members then lack.
constexpr int kBorrowMana = 951;
// Rotates the rows, else hastens the target.
constexpr int kChangeOrHasten = 952;

}  // namespace cathedrion::effect
