#pragma once

#include <cstdint>

#include "engine/graphics/texture.h"

namespace engine {

// Where sound goes. This one plays nothing.
class Speaker {
 public:
  virtual ~Speaker() = default;

  // `voice` is a new number, by which the other calls name this sound.
  virtual void Play(int /*voice*/, const AudioClipPtr& /*clip*/, float /*volume*/, bool /*loop*/) {}
  virtual void SetVolume(int /*voice*/, float /*volume*/) {}
  virtual void SetPaused(int /*voice*/, bool /*paused*/) {}
  virtual void Stop(int /*voice*/) {}
};

// All that differs between the desktop and a headless run.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual Size ScreenSize() const = 0;
  // Draws the scene as it stands, and reads the picture back.
  virtual Image Capture() = 0;
  // Draws the scene as it stands, and waits until the picture is finished.
  virtual void Paint() = 0;
  virtual Speaker& speaker() = 0;
  virtual void Vibrate(int /*milliseconds*/) {}

  virtual void BeginStep() {}
  virtual void Sleep(int milliseconds) = 0;
  // Called for each poll of a transfer: a clock that outruns real time must give the peer some.
  virtual void WaitForNetwork() {}
  virtual double SecondsSinceStart() const = 0;
  // Seconds since the start, read to bound the work of one step; it never goes back.
  virtual double WorkSecondsSinceStart() { return SecondsSinceStart(); }
  virtual int64_t UnixMilliseconds() const = 0;
  // How far the local time is ahead of UTC.
  virtual int64_t ZoneOffsetMilliseconds() const = 0;
};

}  // namespace engine
