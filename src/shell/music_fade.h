#pragma once

namespace cathedrion {

struct gameSystem;

// Fades the music out, and starts `music` once it is silent.
void FadeMusicInto(gameSystem& game, int music);

// One frame of that fade. A muted game holds it until the volume is raised again.
void StepMusicFade(gameSystem& game);

}  // namespace cathedrion
