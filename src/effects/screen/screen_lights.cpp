/*
 * Draws lights over the 2D screen through the map's light controller, and does nothing for them
 * while there is none.
 */
#include "effects/image_effects.h"
#include "field/scenery/light_control.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"

namespace cathedrion {

void Flush2DLight(gameSystem& game) { OpenNextLayer(game); }

void Draw2DLight(gameSystem& game, int key, int x, int y, int col, int alp, int radius) {
  if (!game.mapLightCtrl) return;
  MapLightCtrl& lights = *game.mapLightCtrl;
  x += game.screen_ofx;
  y += game.screen_ofy;
  // A key's first use creates its light; later calls just redraw it at the shifted position.
  if (!lights.IsActive(key)) lights.CreateLight(key, -1, x, y, 0, 0, 0, 0, col, alp, radius, false);
  lights.DrawLight(key, x, y, col, alp, radius);
}

void On2DDirectionalLight(gameSystem& game) {
  if (game.mapLightCtrl) game.mapLightCtrl->OnDirectionalLight();
}

}  // namespace cathedrion
