/*
 * Runs the game in an SDL window with OpenGL ES 3. RunOnDesktop builds the back end first, so that
 * a GL context is current, then hands it to the Engine and drives both through Run. Each round of
 * that loop passes waiting events to the engine, runs the steps that are due, draws once and
 * sleeps until the next step. While the window is minimized the loop only waits for events.
 */
#include "engine/backend/desktop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/backend/backend.h"
#include "engine/backend/mixer_speaker.h"
#include "engine/backend/sdl_input.h"
#include "engine/gl/scene_painter.h"
#include "engine/system/clock.h"
#include "engine/system/screen.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDesignLines = 640;
// A machine that cannot keep up draws fewer frames; beyond this the game slows down instead.
constexpr int kMaxStepsPerDraw = 4;

// Adds SDL's own message, so call it straight after the SDL call that failed, before another can
// replace the error.
[[noreturn]] void FailToStart(std::string_view what) {
  throw StartupError(std::string(what) + ": " + SDL_GetError());
}

class SdlSession {
 public:
  SdlSession() {
    // The hints go before SDL_Init, which picks the video driver. With this one a touch arrives as
    // finger events alone; sent as mouse events too, it would press a second pointer.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Left to itself, SDL would fall back on a driver whose window nobody can see. The variable
    // SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) FailToStart("cannot open the display");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      LogWarning(std::string("playing without pads: ") + SDL_GetError());
    }
  }
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
  ~SdlSession() { SDL_Quit(); }
};

using WindowPtr = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextPtr = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

WindowPtr OpenWindow(const WindowOptions& options) {
  // SDL uses these attributes for the window as well as the context, so they are set before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);

  const uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  WindowPtr window(
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.size.width, options.size.height, flags),
      SDL_DestroyWindow);
  if (!window) FailToStart("cannot open a window with OpenGL ES 3");
  SDL_SetWindowMinimumSize(window.get(), kSmallestScreen.width, kSmallestScreen.height);
  // SDL can start with text input on. HandleEvents turns it on again when the engine wants text.
  SDL_StopTextInput();
  return window;
}

ContextPtr OpenContext(SDL_Window* window) {
  ContextPtr context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) FailToStart("cannot start OpenGL ES 3");
  // Applies to the current context, which SDL_GL_CreateContext has just set. Swaps then wait for
  // the display's refresh.
  SDL_GL_SetSwapInterval(1);
  return context;
}

// In full screen the scene takes the size of the first display; if that cannot be read, it takes
// the size asked for. SDL's video must already be running.
Size StartingScreen(const WindowOptions& options) {
  SDL_DisplayMode mode;
  if (options.fullscreen && SDL_GetDesktopDisplayMode(0, &mode) == 0) return {mode.w, mode.h};
  return options.size;
}

class DesktopBackend final : public Backend {
 public:
  explicit DesktopBackend(const WindowOptions& options)
      : window_(OpenWindow(options)),
        context_(OpenContext(window_.get())),
        screen_(StartingScreen(options)) {
    painter_.Resize(screen_);
  }

  Size ScreenSize() const override { return screen_; }
  Image Capture() override { return painter_.ReadPicture(); }
  Speaker& speaker() override { return *speaker_; }
  void Vibrate(int milliseconds) override { input_.Rumble(milliseconds); }

  void Sleep(int milliseconds) override { SDL_Delay(milliseconds); }
  double SecondsSinceStart() const override {
    return std::chrono::duration<double>(Clock::now() - started_).count();
  }
  int64_t UnixMilliseconds() const override {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  }
  // The offset in force now, summer time included: nine hours ahead gives 32,400 s, so 32,400,000
  // ms. It is 0 if the local time cannot be had.
  int64_t ZoneOffsetMilliseconds() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? local.tm_gmtoff * 1000 : 0;
  }

  void Paint() override {
    Draw();
    glFinish();
  }

  StepReport Run(Engine& engine, int step_limit) {
    step_limit_ = step_limit;
    Clock::time_point next_step = Clock::now();
    while (!Done(engine)) {
      // With a null event SDL only waits and leaves the event in the queue, where HandleEvents
      // then polls it.
      if (minimized_) SDL_WaitEvent(nullptr);
      HandleEvents(engine);
      if (minimized_) continue;
      RunDueSteps(engine, next_step);
      Draw();
      std::this_thread::sleep_until(next_step);
    }
    return std::move(report_);
  }

 private:
  bool Done(const Engine& engine) const {
    return engine.quit_requested() || (step_limit_ > 0 && steps_ >= step_limit_);
  }

  // Reads the clock before the step runs, so the first entry in the report is 0 and the others
  // count from it.
  void CountStep() {
    const Clock::time_point now = Clock::now();
    if (steps_++ == 0) first_step_ = now;
    if (step_limit_ > 0)
      report_.starts.push_back(std::chrono::duration<double>(now - first_step_).count());
  }

  // Runs at least one step, then as many as the clock has passed. A long delay is cut short: at 60
  // steps a second, a loop 100 ms late is over the limit of 4 periods (67 ms), so next_step moves
  // to 3 periods ago and exactly 4 steps run. The rest of the lost time is dropped, as it is after
  // the window was minimized.
  void RunDueSteps(Engine& engine, Clock::time_point& next_step) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / TargetFrameRate();
    const Clock::time_point now = Clock::now();
    if (now - next_step > kMaxStepsPerDraw * period)
      next_step = now - (kMaxStepsPerDraw - 1) * period;
    do {
      CountStep();
      engine.Step();
      next_step += period;
    } while (next_step <= now && !Done(engine));
  }

  void HandleEvents(Engine& engine) {
    // SDL's text input follows the engine's wish, and is switched only when the two differ.
    if (IsTextEntryOn() != (SDL_IsTextInputActive() == SDL_TRUE)) {
      (IsTextEntryOn() ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    // Mouse positions come in window units, so this box is measured in them; Draw measures its own
    // in pixels, which can be more on a high-density display.
    Size window;
    SDL_GetWindowSize(window_.get(), &window.width, &window.height);
    const Letterbox box(window, screen_);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) Quit();
      if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window, engine);
      input_.Translate(event, box, engine.input());
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        minimized_ = false;
        focused_ = true;
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
      default: break;
    }
    engine.SetPaused(minimized_);
    // Another window taking the keyboard is a loss of focus of its own, short of a pause.
    engine.SetFocused(focused_);
  }

  void Draw() {
    Size pixels;
    SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
    const Letterbox box(pixels, screen_);
    // The scene is painted at the reduced size, and Present then fits that picture to the whole
    // area of the box.
    painter_.Resize(RenderSize(box.area, screen_, Resolution()));
    painter_.Paint();
    painter_.Present(box.left, box.top, box.area);
    SDL_GL_SwapWindow(window_.get());
  }

  // The order of these members matters. SDL opens before the window, the window before the
  // context, and the context before the painter; they close in reverse, so pads and sound are also
  // released before SDL_Quit.
  SdlSession session_;
  WindowPtr window_;
  ContextPtr context_;
  Size screen_;
  ScenePainter painter_;
  SdlInput input_;
  std::unique_ptr<Speaker> speaker_ = OpenSpeaker();
  Clock::time_point started_ = Clock::now();
  bool minimized_ = false;
  bool focused_ = true;
  int step_limit_ = 0;
  int steps_ = 0;
  Clock::time_point first_step_;
  StepReport report_;
};

}  // namespace

// Scales the height and lets the width follow the shape of `shown`. For a picture shown at
// 1920x1080, a screen 640 high and a resolution 320 high, `reduced` is 540; the clamp lifts it to
// 640, and the width becomes 1920 * 640 / 1080 = 1137. A picture shown below 640 lines keeps its
// own height. Both heights used as divisors must be above 0.
Size RenderSize(Size shown, Size screen, Size resolution) {
  const int reduced = shown.height * resolution.height / screen.height;
  const int lines = std::clamp(reduced, std::min(shown.height, kDesignLines), shown.height);
  return {std::max(shown.width * lines / shown.height, 1), lines};
}

StepReport RunOnDesktop(Settings settings, const WindowOptions& window,
                        const std::function<void()>& start) {
  auto owned = std::make_unique<DesktopBackend>(window);
  // The engine takes over the back end below, so this reference is good only while the engine
  // lives.
  DesktopBackend& backend = *owned;
  if (const GLubyte* name = glGetString(GL_RENDERER)) {
    settings.device.graphics_device = reinterpret_cast<const char*>(name);
  }
  Engine engine(std::move(settings), std::move(owned));
  start();
  return backend.Run(engine, window.step_limit);
}

}  // namespace engine
