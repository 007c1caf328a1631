#include "engine/system/screen.h"

#include "engine/runtime.h"

namespace engine {

Size ScreenSize() { return TheRuntime().backend->ScreenSize(); }

Size Resolution() { return TheRuntime().resolution; }

void SetResolution(Size size) {
  if (size.width > 0 && size.height > 0) TheRuntime().resolution = size;
}

void Quit() { TheRuntime().quit_requested = true; }

}  // namespace engine
