#pragma once

#include <cstdint>

// What the fields of a field character hold.
namespace cathedrion {

// Bits of `gchr_flg`.
namespace chr_bit {
constexpr int32_t kExists = 0x1;          // the slot is in use
constexpr int32_t kStepsHeld = 0x2;       // starts no new step
constexpr int32_t kOnGrid = 0x8;          // its steps end on the walking grid
constexpr int32_t kDormant = 0x10;        // keeps its slot, but is not alive
constexpr int32_t kHidden = 0x20;         // neither drawn nor met
constexpr int32_t kAnimationHeld = 0x40;  // its walking pattern stands still
constexpr int32_t kFacingHeld = 0x80;     // neither steps nor talkers turn it
constexpr int32_t kPoseHeld = kAnimationHeld | kFacingHeld;
constexpr int32_t kBlinking = 0x100;
constexpr int32_t kInStep = 0x200;  // cleared whenever a new step may start
constexpr int32_t kShoved = 0x400;  // bumped into, or pushed by a belt
constexpr int32_t kOnIce = 0x800;
constexpr int32_t kTrembling = 0x1000;     // for good
constexpr int32_t kAlwaysActive = 0x2000;  // also off screen and during events
constexpr int32_t kNeedsHp = 0x4000;       // acts only while it has hit points
constexpr int32_t kLongProbe = 0x8000;     // searches with all four corners
constexpr int32_t kThinksOffScreen = 0x10000;
constexpr int32_t kCarried = 0x20000;   // by `gchr_bur_chr`, which it does not collide with
constexpr int32_t kScripted = 0x40000;  // a move script walks it, also through walls
constexpr int32_t kStunned = 0x80000;
constexpr int32_t kKnockedBack = 0x100000;  // a shove lasts until it is blocked
constexpr int32_t kMarked = 0x200000;       // nothing reads it
constexpr int32_t kFadesWithZoom = 0x400000;
constexpr int32_t kSpinsForward = 0x800000;
constexpr int32_t kHurled = 0x1000000;  // animates twice as fast, and goes out when blocked
constexpr int32_t kThrown = 0x2000000;
constexpr int32_t kNeverOut = 0x4000000;
constexpr int32_t kSpinsBackward = 0x10000000;
constexpr int32_t kStartsNoEvent = 0x20000000;  // as an opened box
constexpr int32_t kNoShadow = 0x40000000;
constexpr int32_t kHopping = INT32_MIN;  // for good
}  // namespace chr_bit

// Bits of `gchr_flg2`.
namespace chr_bit2 {
constexpr int32_t kPlaceholder = 0x2;
constexpr int32_t kScriptTurns = 0x8;  // scripted steps turn it although its facing is held
constexpr int32_t kNoCollision = 0x80;
constexpr int32_t kCollidesOnLevel = 0x200;  // only with those that share a height level
constexpr int32_t kHeightFrozen = 0x400;
constexpr int32_t kIgnoresTalker = 0x8000;   // never turns to one
constexpr int32_t kFadeRunsAlong = 0x10000;  // its fade does not hold its move
constexpr int32_t kOnTop = 0x20000;          // drawn above the others
constexpr int32_t kTurnBackwards = 0x40000;  // in `move_flg2_clr`: the way of a gradual turn
constexpr int32_t kTurnForwards = 0x80000;   // likewise
constexpr int32_t kMirrored = 0x100000;
constexpr int32_t kFloating = 0x200000;
}  // namespace chr_bit2

// Values of `gchr_char_type`.
namespace char_type {
constexpr int kPlayer = 0;
constexpr int kPerson = 1;   // starts no event
constexpr int kTrigger = 2;  // a cell object: stepped on, not bumped into
constexpr int kSolid = 3;    // blocks even without a picture
constexpr int kBlock = 4;    // can be pushed; its place is saved
constexpr int kSubKind = 5;
constexpr int kBox = 8;
constexpr int kFloorObject = 9;   // a cell object
constexpr int kTall = 10;         // blocks the airship too
constexpr int kAirTrigger = 11;   // a cell object that only the airship sets off
constexpr int kLandmark = 12;     // a cell object shown on the mini map
constexpr int kPlaceholder = 13;  // becomes a dormant kTrigger
constexpr int kScenery = 14;      // never met
constexpr int kGround = 15;       // drawn under the others
}  // namespace char_type

// Values of `gchr_move_type`.
namespace move_type {
constexpr int kPlayer = 0;
constexpr int kStill = 1;
constexpr int kLift = 5;  // a moving floor, or without a row of `flo_thk_tbl` a fixed one
constexpr int kTwoCells = 9;
constexpr int kSlidesBack = 10;  // this and the next three keep going by themselves
constexpr int kFlying = 11;      // turns round when blocked
constexpr int kVanishes = 12;    // when blocked
constexpr int kSettles = 13;     // when blocked
constexpr int kGhost = 14;       // passes over cell objects
constexpr int kContact = 16;
constexpr int kSwitch = 17;
constexpr int kVanishingBox = 19;
}  // namespace move_type

// Values of `gchr_image_num`.
namespace chr_picture {
constexpr int kNone = 0;
constexpr int kLeader = 1;
constexpr int kFirstMember = 2;
constexpr int kFirstFourWay = 6;  // those before it have eight facings
constexpr int kRaft = 8;          // a lift that has an event
constexpr int kFirstTownsperson = 15;
constexpr int kLastWalker = 46;
constexpr int kWoodenBox = 51;  // from kLastWalker to here nothing is drawn
constexpr int kOrnateBox = 53;
constexpr int kSwitchOff = 55;
constexpr int kSwitchOn = 56;
constexpr int kFirstFlat = 63;  // lie on the ground
constexpr int kLastFlat = 70;
constexpr int kCreature = 85;  // from here to kLastFigure, drawn as walkers are
constexpr int kLastFigure = 94;
constexpr int kShip = 107;
constexpr int kAirship = 108;
constexpr int kCount = 118;
}  // namespace chr_picture

// Bits of var::kPlayerStatus.
namespace player_status {
constexpr int kSeparate = 0x2;  // the partner is on the map by itself
constexpr int kCarriesPartner = 0x4;
constexpr int kCarriesObject = 0x8;
constexpr int kCarrying = kCarriesPartner | kCarriesObject;
constexpr int kJumping = 0x10;
constexpr int kActing = 0x20;
constexpr int kBusy = kJumping | kActing;
constexpr int kStaysSeparate = 0x40;
constexpr int kLinked = 0x80;  // with kSeparate: the two walk in step
constexpr int kThrowing = 0x400;
constexpr int kArrivesAtEntry = 0x800;
constexpr int kOnlyPlayerActs = 0x1000;
}  // namespace player_status

// Bits of `player_walk_end_flg`.
namespace walk_bit {
constexpr int kWalking = 0x1;
constexpr int kStarted = 0x2;
constexpr int kEnded = 0x4;  // or was blocked
}  // namespace walk_bit

// Modes of `fukidasi_ctrl`. As a signed byte in `gchr_fuk_mode`, each keeps a balloon until then.
namespace balloon {
constexpr int kRemoveAll = -1;
constexpr int kTick = 100;
constexpr int kScripted = 252;
constexpr int kNextMessage = 253;
constexpr int kWindowCleared = 254;
}  // namespace balloon

// Values of `move_muki`, besides the facings.
namespace move_facing {
constexpr int kGradually = 0x10;  // added to one
constexpr int kWayOfTravel = 127;
}  // namespace move_facing

}  // namespace cathedrion
