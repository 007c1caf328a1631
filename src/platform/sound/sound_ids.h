#pragma once

// Sound numbers: rows of `GTbl::sample_table`. The clips are made from content/audio/.

namespace cathedrion::music {

constexpr int kStrongBattle = 0;  // a strong enemy or a floor boss
constexpr int kBossBattle = 1;    // a labyrinth's last boss
constexpr int kLastBattle = 2;    // the end of the last labyrinth and of the tower
constexpr int kTown = 3;          // the castle town, and the altar
constexpr int kHome = 4;          // the title, the home base, shop and blacksmith
constexpr int kRuins = 5;         // labyrinths of stone
constexpr int kForest = 6;        // labyrinths under the sky
constexpr int kDepths = 7;        // labyrinths under the ground
constexpr int kSanctum = 8;       // the last labyrinth
constexpr int kElegy = 9;         // defeat and farewell
constexpr int kRest = 10;         // the rest square
constexpr int kOmen = 11;         // a scene of danger
constexpr int kWorld = 12;        // the world map
constexpr int kFinale = 13;       // the ending

}  // namespace cathedrion::music

namespace cathedrion::sound {

constexpr int kItemJingle = 14;     // an item is received
constexpr int kClearJingle = 15;    // a labyrinth is cleared
constexpr int kVictoryJingle = 16;  // a battle is won

constexpr int kStrike = 18;       // a blunt blow lands
constexpr int kHit = 19;          // someone is hit
constexpr int kSleep = 20;        // sleep falls
constexpr int kHeal = 21;         // hit points return
constexpr int kLullaby = 22;      // lying down to rest
constexpr int kShatter = 23;      // a pot or a crystal breaks
constexpr int kScrape = 24;       // something is pushed, or dashes off
constexpr int kSlash = 25;        // a blade cuts
constexpr int kCursor = 26;       // the cursor moves
constexpr int kDecide = 27;       // a choice is made
constexpr int kCancel = 28;       // a choice is taken back
constexpr int kRefuse = 29;       // something cannot be done
constexpr int kPage = 30;         // a page turns
constexpr int kSwitch = 31;       // a lever or a switch
constexpr int kCreak = 32;        // a door, a lid or a loose stone
constexpr int kEncounter = 33;    // a battle begins
constexpr int kDamage = 34;       // the party is hurt
constexpr int kThrust = 35;       // a point pierces
constexpr int kCrash = 36;        // rock or wood gives way
constexpr int kArrow = 37;        // an arrow flies
constexpr int kVanish = 38;       // something appears or fades away
constexpr int kFire = 39;         // flames flare
constexpr int kRumble = 40;       // the ground shakes
constexpr int kDeathCry = 41;     // a monster falls
constexpr int kIce = 42;          // frost forms
constexpr int kPulse = 43;        // dark power throbs
constexpr int kThunder = 44;      // lightning strikes
constexpr int kClash = 45;        // a blow is caught on steel
constexpr int kGlimmer = 46;      // something glints
constexpr int kCurse = 47;        // a dark card is played
constexpr int kWind = 48;         // a gust
constexpr int kHoly = 49;         // holy light
constexpr int kPuff = 50;         // spores or smoke burst out
constexpr int kHorn = 51;         // a horn is blown
constexpr int kDrop = 52;         // something falls from above
constexpr int kPoison = 53;       // poison bites
constexpr int kChurn = 54;        // a jar rattles and bubbles
constexpr int kTreasure = 55;     // a chest or a relic is received
constexpr int kWhoosh = 56;       // a leap or a quick pull
constexpr int kExplosion = 57;    // an explosion
constexpr int kPowerUp = 58;      // strength or speed rises
constexpr int kPowerDown = 59;    // strength or speed falls
constexpr int kShield = 60;       // a shield is raised
constexpr int kSplash = 61;       // water splashes
constexpr int kCoins = 62;        // gold changes hands
constexpr int kGain = 63;         // experience or a blessing is gained
constexpr int kReflect = 64;      // a blow is thrown back
constexpr int kMana = 65;         // mana fills
constexpr int kDrain = 66;        // life is drawn off
constexpr int kBind = 67;         // chains close
constexpr int kStun = 68;         // a head spins
constexpr int kPetrify = 69;      // flesh turns to stone
constexpr int kRoar = 70;         // a great beast roars
constexpr int kBite = 71;         // jaws snap
constexpr int kClaw = 72;         // claws rake
constexpr int kCast = 73;         // a spell is woven
constexpr int kRevive = 74;       // the fallen rise
constexpr int kTick = 75;         // the roulette passes a panel
constexpr int kLevelUp = 76;      // a level is gained
constexpr int kAnvil = 77;        // the blacksmith's hammer
constexpr int kBell = 78;         // a great bell tolls
constexpr int kBleat = 79;        // a sheep bleats
constexpr int kCapsule = 80;      // a capsule rolls out
constexpr int kCapsuleOpen = 81;  // a capsule opens
constexpr int kRare = 82;         // a rare prize shows itself
constexpr int kSteps = 83;        // running feet
constexpr int kWarp = 84;         // a warp
constexpr int kSteal = 85;        // something is snatched
constexpr int kMiss = 86;         // a blow misses
constexpr int kBlock = 87;        // a shield takes a blow
constexpr int kSummon = 88;       // an ally is called
constexpr int kShuffle = 89;      // the deck is shuffled
constexpr int kDiscard = 90;      // a card is thrown away
constexpr int kExile = 91;        // a card burns away
constexpr int kCardPlay = 92;     // a card is played
constexpr int kCardDraw = 93;     // a card enters the hand

}  // namespace cathedrion::sound

namespace cathedrion::channel {

constexpr int kMusic = 0;
constexpr int kEffect = 1;  // the same effect is not started twice within two frames
constexpr int kEffect2 = 2;
constexpr int kJingle = 3;  // silences the music while it plays

}  // namespace cathedrion::channel
