#pragma once

#include <span>

namespace cathedrion {

struct gameSystem;

// Enables the map's bloom, `cameraBloom[cameraBloomIdx]`.
void EnableMapBloom(gameSystem& game);

// Switches the white fog off, if there is one.
void DisableWhiteFog(gameSystem& game);

// Switches the map's bloom off if it is on, or with `isKyousei` in any case.
void MapBloomOff(gameSystem& game, bool isKyousei);

// Sets bloom, vignette and sunlight as the current area asks.
void ImageEffectRset(gameSystem& game);

// Switches every image effect of the camera off.
void ResetVortex(gameSystem& game);

// Empties the list of running image effects.
void ResetImageEfeList(gameSystem& game);

// Hides the battle map behind the quit dialog; with `chkFlg`, shows it again in a labyrinth.
void EndDialogBtlMapChk(gameSystem& game, bool chkFlg);

// Sets up the image effects on the layers' cameras.
void ImageEffectInit(gameSystem& game);

// Disables the white fog of layer 1, and gives the cameras of layers 3 to 11 a FogOffCamera.
void SwitchOffLayerFog(gameSystem& game);

// Switches the area's vignette on.
void MapVignetteOn(gameSystem& game);

// Switches it off.
void MapVignetteOff(gameSystem& game);

// Calls `FadeIn` of the white fog, if there is one.
void FadeInWhiteFog(gameSystem& game, float time, float alpha);

// Switches on the bloom of a battle background.
void BtlBloomOn(gameSystem& game, int btbgIdx);

// Switches on the battle's vignette.
void BtlVignetteOn(gameSystem& game, int btbgIdx);

// Adds a Twirl of the camera to the running effects; `num` is on or off, the angle and the frames.
void StartTwirl(gameSystem& game, std::span<const int> num);

// Restarts the list's one Vortex likewise.
void StartVortex(gameSystem& game, std::span<const int> num);

// Adds a Vignette likewise; its target is in percent.
void StartVignette(gameSystem& game, std::span<const int> num);

// Adds a Bloom likewise.
void StartBloom(gameSystem& game, std::span<const int> num);

// Adds a SepiaTone, which is only on or off.
void StartSepiaTone(gameSystem& game, std::span<const int> num);

// Adds an InvertColor likewise.
void StartInvertColor(gameSystem& game, std::span<const int> num);

// Calls `FadeOut` of the white fog, if there is one.
void FadeOutWhiteFog(gameSystem& game, float time);

// Switches the camera's WaveFog on, in a colour 0xRRGGBB.
void EnableWaveFog(gameSystem& game, int color, float blend, float waveSpeed, float waveWidth);

// Switches it off.
void DisableWaveFog(gameSystem& game);

// Calls `FadeIn` or `FadeOut` of the camera's FadeShader.
void StartShaderFade(gameSystem& game, bool fade_in, float time);

// Switches the area's bloom, vignette and sunlight off.
void ImageEffectOff(gameSystem& game);

// Applies the area's bloom.
void MapBloomSet(gameSystem& game);

// Applies the area's vignette.
void MapVignetteSet(gameSystem& game);

// Applies the area's sunlight.
void MapDLightOn(gameSystem& game);

// Runs the script's image effects over what the field has drawn so far.
void DrawImageEffects(gameSystem& game);

// Tells the white fog where the view is.
void MoveWhiteFog(gameSystem& game, int x, int y);

}  // namespace cathedrion
