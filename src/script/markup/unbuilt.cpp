#include "script/markup/markup.h"

namespace cathedrion {

int _code_drawString(gameSystem&, std::u16string_view, int, int, int, int, int, int, int, int) {
  return {};
}

}  // namespace cathedrion
