/*
 * Builds, queues and plays the movements of event portraits. DEventMoveDataSet reads the letters
 * of a motion tag into the slot just past the queue, and raising dMoveDataMax queues that slot.
 * DEventMoveCtrl then steps the first queued motion of each portrait once per frame, so different
 * portraits move together while the motions of one portrait follow each other. The frame and hop
 * counters are kept per portrait, not per motion, and have to be reset between motions. Endless
 * hops and shakes are switched on by a motion but live in the portrait, and run on after the
 * motion has left the queue.
 */
#include "labyrinth/events/motions.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "data/shell_menu_tables.h"
#include "platform/sound/sound_requests.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/geometry.h"

namespace cathedrion {
namespace {

constexpr int kShakeWidth = 3;
constexpr int kUnchanged = PortraitMotion::kUnchanged;

// The slot is one past the queued motions, so it exists only while HasRoomForMotion is true.
PortraitMotion& MotionBeingBuilt(gameSystem& game) {
  return game.gameLibWork.dEventMoveData[game.gameLibWork.dMoveDataMax];
}

bool HasRoomForMotion(const GameLib& app) {
  return app.dMoveDataMax < std::ssize(app.dEventMoveData);
}

int ReadSigned(gameSystem& game, ScriptCursor& cursor) {
  // The number has to be read first, since isDMoveDataMinus belongs to the number read last.
  const int value = GetMoveNumData(game, cursor);
  return game.gameLibWork.isDMoveDataMinus ? -value : value;
}

// A time or a speed, which is `when_skipping` while the player skips. 0 would never arrive.
int ReadPace(gameSystem& game, ScriptCursor& cursor, int when_skipping) {
  const int value = GetMoveNumData(game, cursor);
  return value > 1 && game.gameLibWork.isDEventSkipOn ? when_skipping : std::max(value, 1);
}

// Measures from the visible edge, which lies screen_ofx outside the nominal screen on either side.
// An offset of -20 from the right ends 20 inside that edge.
void ReadScreenEdge(gameSystem& game, ScriptCursor& cursor) {
  const bool from_right = cursor.Take() == u'R';
  const int offset = ReadSigned(game, cursor);
  MotionBeingBuilt(game).target_x =
      offset + (from_right ? kScreenWidth + game.screen_ofx : -game.screen_ofx);
}

void ReadFade(gameSystem& game, ScriptCursor& cursor) {
  if (cursor.Take() == u'L') {
    MotionBeingBuilt(game).target_alpha = GetMoveNumData(game, cursor);
  } else {
    MotionBeingBuilt(game).fade_frames = ReadPace(game, cursor, 1);
  }
}

// The digits of a hop are its kind, its wait and its count or switch.
void ReadHopOrShake(gameSystem& game, ScriptCursor& cursor, bool is_endless) {
  const bool is_shake = cursor.Accept(is_endless ? u'r' : u'R');
  // Read even when it is then dropped, so that the cursor stands on the next letter. Skipping
  // drops counted hops and shakes, but endless ones still take effect because they change how the
  // portrait goes on.
  const int value = GetMoveNumData(game, cursor);
  if (!is_endless && game.gameLibWork.isDEventSkipOn) return;
  if (is_shake) {
    (is_endless ? DEventMoveInfPuruSet : DEventMovePuruSet)(game, value);
  } else {
    // 213 means kind 2, wait 1 and 3 hops. A kind beyond the table uses its last row.
    const int kind = std::min<int>(value / 100, bup_pyon_spd_tbl.size() - 1);
    (is_endless ? DEventMoveInfPyonSet : DEventMovePyonSet)(game, kind, value / 10 % 10,
                                                            value % 10);
  }
}

// Moves the portrait while the tag is being read, before queued motions have played. A target of 0
// leaves that axis alone.
void JumpToTarget(gameSystem& game, int position) {
  const PortraitMotion& motion = MotionBeingBuilt(game);
  EventPortrait& portrait = game.gameLibWork.dEventBupData[position];
  if (motion.target_x != 0) portrait.x = motion.target_x;
  if (motion.target_y != 0) portrait.y = motion.target_y;
}

void ReadMotionSound(gameSystem& game, ScriptCursor& cursor) {
  // Steps over the three characters between the asterisk and the number.
  cursor.at += 3;
  const int sound = ChgSoundSeIdx(GetMoveNumData(game, cursor));
  if (!game.gameLibWork.isDEventSkipOn) MotionBeingBuilt(game).sound = sound;
}

// Each letter reads its own arguments, so the order of letters matters: J jumps to the targets
// given before it. Unlisted letters are ignored.
void ReadMotionLetter(gameSystem& game, int position, char16_t letter, ScriptCursor& cursor) {
  PortraitMotion& motion = MotionBeingBuilt(game);
  const auto number = [&] { return GetMoveNumData(game, cursor); };
  switch (letter) {
    case u'X': motion.target_x = ReadSigned(game, cursor); break;
    case u'Y': motion.target_y = ReadSigned(game, cursor); break;
    case u'V': ReadScreenEdge(game, cursor); break;
    case u'R': DEventRelativeMoveSetX(game, position, number()); break;
    case u'L': DEventRelativeMoveSetX(game, position, -number()); break;
    case u'D': DEventRelativeMoveSetY(game, position, number()); break;
    case u'U': DEventRelativeMoveSetY(game, position, -number()); break;
    // While skipping, a speed of 100 covers 1000 units per frame.
    case u'S': DEventMoveTimeSet(game, ReadPace(game, cursor, 100), Travel::kBySpeed); break;
    case u'T': DEventMoveTimeSet(game, ReadPace(game, cursor, 1), Travel::kEven); break;
    case u'E': DEventMoveTimeSet(game, ReadPace(game, cursor, 1), Travel::kEasedOut); break;
    case u'A': ReadFade(game, cursor); break;
    case u'P':
    case u'p': ReadHopOrShake(game, cursor, letter == u'p'); break;
    case u'M':
      cursor.Take();
      DEventMoveMirrorSet(game, number());
      break;
    case u'W':
      // The number is read before the wait is dropped for skipping, to move the cursor past it.
      motion.wait = number();
      if (game.gameLibWork.isDEventSkipOn) motion.wait = 0;
      break;
    case u'J': JumpToTarget(game, position); break;
    case u'*': ReadMotionSound(game, cursor); break;
  }
}

// Gives the distance covered since the start, so rounding does not build up from frame to frame.
// By speed, a time of 5 covers 50 per frame: a distance of 250 is at 150 on frame 3 and arrives on
// frame 5. Evenly, 90 over 30 frames is at 30 on frame 10. Eased out, 80 is already at 70 halfway,
// because 1 - 0.5 * 0.5 * 0.5 = 0.875.
int Travelled(const PortraitMotion& motion, int distance, int frame) {
  if (motion.travel == Travel::kBySpeed) {
    const int reach = 10 * motion.time * frame;
    return std::clamp(distance, -reach, reach);
  }
  if (frame >= motion.time) return distance;
  if (motion.travel == Travel::kEven) return distance * frame / motion.time;
  const float left = static_cast<float>(frame) / motion.time - 1;
  return static_cast<int>(distance * (left * left * left + 1));
}

void StepTravel(GameLib& app, PortraitMotion& motion) {
  EventPortrait& portrait = app.dEventBupData[motion.position];
  int16_t& frame = app.dMoveTime[motion.position];
  // The start is taken when the motion begins to play, not when it was read, because earlier
  // motions may have moved the portrait. A target of 0 becomes the current place, which StepMotion
  // needs for its test of arrival.
  if (frame == 1) {
    motion.start_x = portrait.x;
    motion.start_y = portrait.y;
    motion.start_alpha = portrait.alpha;
    if (motion.target_x == 0) motion.target_x = portrait.x;
    if (motion.target_y == 0) motion.target_y = portrait.y;
  }
  // Leaves the frame at 1, so a portrait that stands still takes its start values anew on each
  // frame.
  if (motion.target_x == motion.start_x && motion.target_y == motion.start_y) return;
  portrait.x = motion.start_x + Travelled(motion, motion.target_x - motion.start_x, frame);
  portrait.y = motion.start_y + Travelled(motion, motion.target_y - motion.start_y, frame);
  ++frame;
}

void StepFade(GameLib& app, PortraitMotion& motion) {
  EventPortrait& portrait = app.dEventBupData[motion.position];
  // Nothing to fade. The target becomes the present alpha, so that StepMotion sees the fade as
  // done.
  if (motion.target_alpha == motion.start_alpha) {
    motion.target_alpha = portrait.alpha;
    return;
  }
  // Capped at fade_frames, so the alpha stops on its target: from 100 to 0 over 20 frames, frame 5
  // gives 75.
  const int frame = std::min<int>(app.dMoveAlphaTime[motion.position]++, motion.fade_frames);
  portrait.alpha =
      motion.start_alpha + (motion.target_alpha - motion.start_alpha) * frame / motion.fade_frames;
}

// kHeld means the height did not change on this frame, kLanded that a hop has just ended.
enum class HopStep { kHeld, kFlying, kLanded };

// The first call only sets the speed. After that the height changes on one call in `wait`, or on
// each call when `wait` is 0 or 1. A speed of 10 with a gravity of 4 gives heights 6, 8, 6 and 0,
// and then the portrait has landed.
HopStep StepHop(GameLib& app, int position, int kind, int wait) {
  EventPortrait& portrait = app.dEventBupData[position];
  int32_t& speed = app.dMovePyonY[position];
  if (!std::exchange(portrait.in_the_air, true)) {
    speed = bup_pyon_spd_tbl[kind].speed;
    return HopStep::kHeld;
  }
  if (++app.dMovePyonWait[position] < wait) return HopStep::kHeld;
  app.dMovePyonWait[position] = 0;
  speed -= bup_pyon_spd_tbl[kind].gravity;
  portrait.hop_height += speed;
  if (portrait.hop_height >= 1) return HopStep::kFlying;
  portrait.hop_height = 0;
  portrait.in_the_air = false;
  return HopStep::kLanded;
}

// False when the rest of the motion waits for a later frame.
bool StepHops(GameLib& app, PortraitMotion& motion) {
  EventPortrait& portrait = app.dEventBupData[motion.position];
  if (app.dMovePyonCnt[motion.position] < motion.hops) {
    const HopStep step = StepHop(app, motion.position, motion.hop_kind, motion.hop_wait);
    if (step == HopStep::kLanded) ++app.dMovePyonCnt[motion.position];
    return step != HopStep::kHeld;
  }
  // Reached only after the counted hops. The switch is taken out of the motion as it is applied,
  // so later frames do not apply it again.
  if (motion.endless_hop != kUnchanged) {
    portrait.endless_hop_wait = motion.hop_wait;
    portrait.endless_hop_kind = motion.hop_kind;
    portrait.hops_endlessly = std::exchange(motion.endless_hop, kUnchanged) != 0;
    portrait.hop_height = 0;
  }
  return true;
}

void Tremble(const GameLib& app, EventPortrait& portrait) {
  // Flips the offset between 0 and 3 on even values of sysTim.
  if (app.sysTim % 2 == 0) portrait.shake_offset = kShakeWidth - portrait.shake_offset;
}

void StepShake(GameLib& app, PortraitMotion& motion) {
  EventPortrait& portrait = app.dEventBupData[motion.position];
  if (app.dMovePuruCnt[motion.position] < motion.shake_frames) {
    Tremble(app, portrait);
    ++app.dMovePuruCnt[motion.position];
  }
  // The endless switch waits until the counted shake is over.
  if (app.dMovePuruCnt[motion.position] < motion.shake_frames || motion.endless_shake == kUnchanged)
    return;
  portrait.shakes_endlessly = std::exchange(motion.endless_shake, kUnchanged) != 0;
  portrait.shake_offset = 0;
}

// True when the motion is over.
bool StepMotion(gameSystem& game, PortraitMotion& motion) {
  auto& app = game.gameLibWork;
  EventPortrait& portrait = app.dEventBupData[motion.position];
  // Nothing else in the motion starts before its wait has run out.
  if (motion.wait > 0) {
    --motion.wait;
    return false;
  }
  // Has to come before StepFade, which works from the start alpha taken here.
  StepTravel(app, motion);
  StepFade(app, motion);
  // On a held frame of a counted hop the shake, the mirroring and the sound wait too.
  if (!StepHops(app, motion)) return false;
  StepShake(app, motion);
  if (motion.mirror != kUnchanged)
    portrait.mirrored = std::exchange(motion.mirror, kUnchanged) != 0;
  // Taken out of the motion as it is played, or the sound would start again on each frame the
  // motion lasts.
  if (motion.sound != kUnchanged) snd_req_sub(game, std::exchange(motion.sound, kUnchanged));
  // The motion lasts as long as its slowest part; travel, fade, hops and shake must all be done.
  return portrait.x == motion.target_x && portrait.y == motion.target_y &&
         portrait.alpha == motion.target_alpha &&
         app.dMovePyonCnt[motion.position] >= motion.hops &&
         app.dMovePuruCnt[motion.position] >= motion.shake_frames;
}

}  // namespace

void DEventMoveDataSet(gameSystem& game, int bupPos, ScriptCursor& cursor) {
  auto& app = game.gameLibWork;
  // With a full queue the tag has no effect.
  if (!HasRoomForMotion(app)) return;
  app.isDMoveDataNext = false;
  // Aims the first motion at the portrait's present place, so a tag without a target does not move
  // it.
  DEventMoveBupIDSet(game, bupPos);
  while (!cursor.AtEnd()) {
    const char16_t letter = cursor.Take();
    if (letter != u'+') {
      ReadMotionLetter(game, bupPos, letter, cursor);
      continue;
    }
    // A plus sign queues the motion so far and opens another for the same portrait, to be played
    // after it.
    ++app.dMoveDataMax;
    if (!HasRoomForMotion(app)) return;
    MotionBeingBuilt(game) = {.position = bupPos};
  }
  // The last motion is queued only if the flag cleared above was raised while the letters were
  // read.
  if (app.isDMoveDataNext) ++app.dMoveDataMax;
}

void DEventMoveBupIDSet(gameSystem& game, int bupPos) {
  const EventPortrait& portrait = game.gameLibWork.dEventBupData[bupPos];
  MotionBeingBuilt(game) = {.target_x = portrait.x, .target_y = portrait.y, .position = bupPos};
}

// Measures from where the portrait stands while the tag is read, not from where motions still in
// the queue will leave it.
void DEventRelativeMoveSetX(gameSystem& game, int bupPos, int posX) {
  MotionBeingBuilt(game).target_x = game.gameLibWork.dEventBupData[bupPos].x + posX;
}

void DEventRelativeMoveSetY(gameSystem& game, int bupPos, int posY) {
  MotionBeingBuilt(game).target_y = game.gameLibWork.dEventBupData[bupPos].y + posY;
}

// For Travel::kBySpeed `time` is a speed in tens of units per frame; otherwise it is a number of
// frames.
void DEventMoveTimeSet(gameSystem& game, int time, Travel timeMode) {
  MotionBeingBuilt(game).time = time;
  MotionBeingBuilt(game).travel = timeMode;
}

void DEventMovePuruSet(gameSystem& game, int pruNum) {
  MotionBeingBuilt(game).shake_frames = pruNum;
}

// 0 stops the endless shake and other values start it, while a motion that does not call this
// leaves it as it was.
void DEventMoveInfPuruSet(gameSystem& game, int puruFlg) {
  MotionBeingBuilt(game).endless_shake = puruFlg;
}

void DEventMovePyonSet(gameSystem& game, int pyonHeigth, int pyonTTime, int pyonNum) {
  PortraitMotion& motion = MotionBeingBuilt(game);
  motion.hop_kind = pyonHeigth;
  motion.hop_wait = pyonTTime;
  motion.hops = pyonNum;
}

// Shares the kind and the wait with counted hops, so when one motion has both, the values read
// last serve both.
void DEventMoveInfPyonSet(gameSystem& game, int pyonHeigth, int pyonTTime, int pyonFlg) {
  PortraitMotion& motion = MotionBeingBuilt(game);
  motion.hop_kind = pyonHeigth;
  motion.hop_wait = pyonTTime;
  motion.endless_hop = pyonFlg;
}

void DEventMoveMirrorSet(gameSystem& game, int mirrorFlg) {
  MotionBeingBuilt(game).mirror = mirrorFlg;
}

void DEventMoveCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int position = 0; position < kEventPortraits; ++position) {
    // Taken anew for each portrait, because finishing a motion shortens the queue.
    const auto queue = std::span(app.dEventMoveData).first(app.dMoveDataMax);
    // Finds the oldest motion of this portrait. In a queue for portraits 0, 1 and 0, the first two
    // play together and the third waits for the first.
    const auto motion = std::ranges::find(queue, position, &PortraitMotion::position);
    if (motion == queue.end() || !StepMotion(game, *motion)) continue;
    DEventMoveOver(game, motion - queue.begin());
    // The next motion needs frame 1 to take its start values.
    app.dMoveTime[position] = app.dMoveAlphaTime[position] = 1;
    // An endless shake or hop keeps its count when a motion ends.
    if (!app.dEventBupData[position].shakes_endlessly) app.dMovePuruCnt[position] = 0;
    if (!app.dEventBupData[position].hops_endlessly) app.dMovePyonCnt[position] = 0;
  }
}

// Uses the same hop state as counted hops. A landing clears in_the_air, so the following call
// starts the next hop.
void DEventInfinityPyonCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int position = 0; position < kEventPortraits; ++position) {
    const EventPortrait& portrait = app.dEventBupData[position];
    if (!portrait.hops_endlessly) continue;
    const HopStep step =
        StepHop(app, position, portrait.endless_hop_kind, portrait.endless_hop_wait);
    if (step == HopStep::kHeld) return;
    if (step == HopStep::kLanded) app.dMovePyonCnt[position] = 0;
  }
}

void DEventInfinityPuruCtrl(gameSystem& game) {
  for (EventPortrait& portrait : game.gameLibWork.dEventBupData) {
    if (portrait.shakes_endlessly) Tremble(game.gameLibWork, portrait);
  }
}

void DEventMoveDataClear(gameSystem& game, int tblIdx) {
  game.gameLibWork.dEventMoveData[tblIdx] = {};
}

// Closes the gap and keeps the order, on which the sequence of each portrait's motions depends.
// Removing 1 from a queue of four moves 2 and 3 down and empties slot 3, where the next motion
// will be built. Pointers into the queue refer to other motions afterwards.
void DEventMoveOver(gameSystem& game, int tblIdx) {
  auto& app = game.gameLibWork;
  std::shift_left(app.dEventMoveData.begin() + tblIdx,
                  app.dEventMoveData.begin() + app.dMoveDataMax, 1);
  DEventMoveDataClear(game, --app.dMoveDataMax);
}

}  // namespace cathedrion
