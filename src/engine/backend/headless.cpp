#include "engine/backend/headless.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/gl/scene_painter.h"
#include "engine/system/clock.h"

namespace engine {
namespace {

// An OpenGL ES 3 context with no window and no display.
class OffscreenContext {
 public:
  OffscreenContext()
      : display_(
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr std::array<EGLint, 3> kAttributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes.data());
    }
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      throw StartupError("cannot start OpenGL ES 3 without a display; is Mesa installed?");
    }
  }
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;

  // The display stays open: loading the driver is slow, and the next engine will want it too.
  ~OffscreenContext() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

 private:
  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options) : options_(options) {}

  Size ScreenSize() const override { return options_.screen; }

  Image Capture() override {
    PaintScene();
    return painter_->ReadPicture();
  }

  void Paint() override {
    PaintScene();
    glFinish();
  }

  Speaker& speaker() override { return options_.speaker ? *options_.speaker : silence_; }

  void BeginStep() override { ++steps_; }
  void Sleep(int milliseconds) override { slept_milliseconds_ += milliseconds; }
  void WaitForNetwork() override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }

  double SecondsSinceStart() const override {
    return static_cast<double>(steps_) / kStepsPerSecond +
           static_cast<double>(slept_milliseconds_) / 1000;
  }
  // A headless step takes no time, so each reading is charged a fixed cost instead: the work that
  // fits in a time budget is the same on every run and every machine.
  double WorkSecondsSinceStart() override {
    constexpr double kSecondsPerReading = 0.42 / 20'000;
    return SecondsSinceStart() + static_cast<double>(++work_readings_) * kSecondsPerReading;
  }
  int64_t UnixMilliseconds() const override {
    return options_.unix_milliseconds + steps_ * 1000 / kStepsPerSecond + slept_milliseconds_;
  }
  int64_t ZoneOffsetMilliseconds() const override { return kJapanOffsetMilliseconds; }

 private:
  void PaintScene() {
    if (!context_) context_.emplace();
    if (!painter_) painter_.emplace();
    painter_->Resize(options_.screen);
    painter_->Paint();
  }

  HeadlessOptions options_;
  Speaker silence_;
  int64_t steps_ = 0;
  int64_t slept_milliseconds_ = 0;
  int64_t work_readings_ = 0;
  std::optional<OffscreenContext> context_;
  std::optional<ScenePainter> painter_;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(HeadlessOptions options) {
  return std::make_unique<HeadlessBackend>(options);
}

}  // namespace engine
