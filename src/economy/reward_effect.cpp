/*
 * Plays one reward effect at a time: starting resets the effect queue and records the name of the
 * effect's object, by which stopping finds and destroys that object before it resets the queue
 * again.
 */
#include "economy/reward_effect.h"

#include "effects/queues.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "shell/game_system.h"
#include "shell/text_util.h"

namespace cathedrion {

void StartRewardEffect(gameSystem& game, int number, int x, int y, int depth) {
  draw_2d_req_init(game);
  if (draw_2d_req_2(game, number, x + game.screen_ofx, y + game.screen_ofy, depth, 0, 1, 0, 0, 0,
                    0))
    ++game.req_efe_idx;
  game.gameLibWork.gouseiDelEfeName = u"ef" + ToText(number);
}

void StopRewardEffect(gameSystem& game) {
  engine::Destroy(
      engine::FindObject(engine::ToUtf8(game.gameLibWork.gouseiDelEfeName) + "(Clone)"));
  draw_2d_req_init(game);
}

}  // namespace cathedrion
