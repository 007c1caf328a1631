#pragma once

// Elements of `scr_flg`, the 8-bit half of a save slot, in number order. The numbers are a contract
// with the event scripts and with stored saves.
namespace cathedrion::flag {

constexpr int kScriptState = 0;  // set when a script starts
constexpr int kMessageState = 1;
constexpr int kItemResult = 2;  // answer of the last item change or check
constexpr int kMessageState2 = 3;
constexpr int kSwitchPressed = 6;  // bit 2 << slot: that party slot stands on a switch
constexpr int kBitSelector = 10;   // bit that scripts address in flags 6 to 9
constexpr int kViewLocked = 13;
constexpr int kCharactersReady = 15;
constexpr int kFieldViewState = 16;
constexpr int kKeptFormation = 19;  // + entry: the party as a scene has put it aside
constexpr int kFollowersWalk = 21;
constexpr int kWarpToSavedPosition = 27;
constexpr int kMapLoadState = 28;
constexpr int kVehicle3Facing = 31;
constexpr int kScriptedMove = 35;
constexpr int kEventRunning = 36;  // a script holds the player
constexpr int kRide = 37;          // 0 on foot, 2 and 3 airship, 1 and 4 other vehicles
constexpr int kBattleLost = 38;
constexpr int kVehicle1Facing = 39;
constexpr int kVehicle2Facing = 40;
constexpr int kKeptPartyOrder = 41;  // + slot: likewise
constexpr int kKeptFormationRows = 47;  // + m: likewise
constexpr int kFirstStoryFlag = 53;  // scripts may always write from here to the quest flags
constexpr int kShipPresent = 54;
constexpr int kTalkCanBeLeft = 55;  // the back key answers a choice
constexpr int kScreenTint = 56;  // blend mode of the tint + 1; 0 none
constexpr int kAirshipPresent = 58;
constexpr int kScreenCover = 59;  // 0 none, 1 black, 3 white
constexpr int kMapEntryFade = 60;
constexpr int kAirshipLaunch = 62;  // 2 starts the player in the air
constexpr int kScrollState = 63;
constexpr int kTintAlpha = 64;  // percent
constexpr int kThirdVehiclePresent = 65;
constexpr int kKeepMapName = 71;
constexpr int kBattleWithoutRestart = 73;
constexpr int kFairiesShown = 74;
constexpr int kMapMusicOverride = 75;
constexpr int kThickFog = 78;
constexpr int kTranslucentMember = 79;
constexpr int kCharactersBlock = 82;
constexpr int kTownInDanger = 100;  // the world, the town and the home base play battle music
constexpr int kLoadingStyle = 101;  // 0 black with the animation, 2 white, otherwise black
constexpr int kReturnToBase = 108;
constexpr int kFairiesRegrouped = 109;  // any write gathers the followers
constexpr int kStoryMark = 133;
constexpr int kRestartScript = 134;  // 1 stops the player and has the map entered afresh
constexpr int kMoveEffects = 136;    // 2 mutes the transitions of scripted moves
constexpr int kStoryMark2 = 137;
constexpr int kDifficulty = 140;  // 0 beginner, 1 normal
constexpr int kArenaActive = 142;
constexpr int kEventPointGoal = 145;  // threshold for var::kEventPoints
constexpr int kTrophies = 160;        // five grades, 1 to 3
constexpr int kEasedMoves = 168;
constexpr int kMapNameSuppressed = 169;
constexpr int kSkipForbidden = 174;  // messages cannot be skipped
constexpr int kOpeningCover = 177;
constexpr int kEndingCover = 178;
constexpr int kTopMessageBand = 179;  // 1 lays a band behind top messages
constexpr int kReviewOpened = 185;  // the store's review page has been opened
constexpr int kSaveAfterBattle = 198;
constexpr int kTellRecordDamage = 201;  // messages print var::kDamageRecord
constexpr int kTellBattleDamage = 202;  // or else the last battle's damage
constexpr int kMillionDamage = 203;  // dealt in one damage trial
constexpr int kNewDamageRecord = 204;
constexpr int kMenuKeyDisabled = 219;
constexpr int kEventsSeen = 230;        // + automatic event
constexpr int kAfterwardsScenes = 324;  // six scenes of the story after the ending
constexpr int kAfterwardsLastScene = 331;
constexpr int kQuests = 400;             // + quest: 0 unknown, 1 active, 2 reward ready, 3 done
constexpr int kEventItemCountLow = 600;  // + event item
constexpr int kItemCountLow = 720;       // + item
constexpr int kNames = 1272;             // + 20 m: a length byte, then UTF-8
constexpr int kWarpAlwaysReloads = 1448;
constexpr int kMonstersSeen = 1449;  // byte bit set: bit 2 * monster
constexpr int kPlayerSwitchLocked = 1652;
constexpr int kForceCrossingLayers = 1661;
constexpr int kEventItemCountHigh = 2000;  // + event item
constexpr int kItemCountHigh = 2120;       // + item
constexpr int kMapEntryEvents = 6800;      // + map: one-shot entry event type
constexpr int kLateStoryFlag = 6990;       // scripts may always write it

}  // namespace cathedrion::flag
