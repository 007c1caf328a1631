#include "battle/hud/messages.h"

#include <string>
#include <utility>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr int kMessageFadeFrames = 10;

void SetMessageLine(GameLib& app, int line, std::u16string text, int frames) {
  app.btl_msg_log_tbl[line] = std::move(text);
  app.btl_msg_log_time[line] =
      static_cast<int16_t>(frames > 0 ? frames + kMessageFadeFrames : frames);
  app.moji_time = static_cast<int16_t>(frames + kMessageFadeFrames);
}

}  // namespace

void BtlMessageReq(gameSystem& game, std::u16string_view text, std::u16string_view more, int frames,
                   bool /*is_enemy*/) {
  auto& app = game.gameLibWork;
  SetMessageLine(app, 0, std::u16string(text).append(more), frames);
  app.btl_skl_msg_flg = false;
  app.isSkillNameReq = false;
}

void BtlMessageReq2(gameSystem& game, std::u16string_view text, int frames, bool /*is_enemy*/) {
  SetMessageLine(game.gameLibWork, 1, std::u16string(text), frames);
}

}  // namespace cathedrion
