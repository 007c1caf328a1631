#pragma once

#include <cstdint>
#include <span>

// The effects on the first layer's camera. The fastest quality level has no bloom, and only the
// highest has the vignette and the sunlight.
namespace cathedrion {

struct gameSystem;

// Gives the camera its effects, all switched off.
void ImageEffectInit(gameSystem& game);

// Binds the map's bloom, and its vignette, to the camera.
void MapBloomInit(gameSystem& game);
void MapVignetteInit(gameSystem& game);

// Disables the white fog of layer 1, and gives the cameras of layers 3 to 11 a FogOffCamera.
void SwitchOffLayerFog(gameSystem& game);

// Switches every image effect of the camera off.
void ResetVortex(gameSystem& game);

// Timed effects. `num` is on or off, the value to reach, and the frames that it takes.

// The value of a twirl and of the one vortex is an angle.
void StartTwirl(gameSystem& game, std::span<const int> num);
void StartVortex(gameSystem& game, std::span<const int> num);

// That of a vignette and of a bloom is in percent.
void StartVignette(gameSystem& game, std::span<const int> num);
void StartBloom(gameSystem& game, std::span<const int> num);

// These are only on or off.
void StartSepiaTone(gameSystem& game, std::span<const int> num);
void StartInvertColor(gameSystem& game, std::span<const int> num);

// One step of them all.
void DrawImageEffects(gameSystem& game);

// Forgets them; the camera stays as it is.
void ResetImageEfeList(gameSystem& game);

// Fogs and fades. Times are in frames.

// Fades the white fog to an opacity, or away.
void FadeInWhiteFog(gameSystem& game, float time, float alpha);
void FadeOutWhiteFog(gameSystem& game, float time);
// Switches the white fog off at strength 0, else lets it thicken to that strength from clear.
void FadeInWhiteFogFromClear(gameSystem& game, float time, float alpha);

// Switches it off.
void DisableWhiteFog(gameSystem& game);

// Tells it how far the map has scrolled.
void MoveWhiteFog(gameSystem& game, int x, int y);

// Switches the wavering fog on, in a colour 0xRRGGBB, or off.
void EnableWaveFog(gameSystem& game, int color, float blend, float waveSpeed, float waveWidth);
void DisableWaveFog(gameSystem& game);

// Fades the picture into two tones, or back.
void StartShaderFade(gameSystem& game, bool fade_in, float time);

// The effects of a map's areas.

// Each applies the row of the area in view, if that has changed.
void MapBloomSet(gameSystem& game);
void MapVignetteSet(gameSystem& game);
void MapDLightOn(gameSystem& game);

// The bloom's row for that area, and the vignette's.
int MapBloomTblIdxGet(gameSystem& game);
int MapVignetteIdxGet(gameSystem& game);

// Which of `cameraBloom` maps use.
constexpr int MapBloomIdxGet() { return 0; }

// Whether an area is among every `ofs`-th element of a table from `startIdx` on.
bool IsMapBloomSetArea(int area, std::span<const int16_t> table, int startIdx, int ofs);

// Where an area stands in a table of (area, row) pairs, or -1.
int MapBloomSetAreaGet(int area, std::span<const int16_t> table);
constexpr auto MapVignetteSetAreaGet = MapBloomSetAreaGet;
constexpr auto MapLightSetAreaGet = MapBloomSetAreaGet;

// Enables the map's bloom, `cameraBloom[cameraBloomIdx]`.
void EnableMapBloom(gameSystem& game);

// Switches the map's bloom off if it is on, or with `isKyousei` in any case.
void MapBloomOff(gameSystem& game, bool isKyousei);

// Switches one of `cameraBloom` on, or off. On does nothing at the lowest quality.
void MapBloomOnAt(gameSystem& game, int camIdx);
void MapBloomOffAt(gameSystem& game, int camIdx);

// Switches the area's vignette on, or off.
void MapVignetteOn(gameSystem& game);
void MapVignetteOff(gameSystem& game);

// Switches the sunlight off.
void MapDLightOff(gameSystem& game);

// Each switches its effect on or off as the quality level asks; the last does all three.
void MapBloomRset(gameSystem& game, bool isKyousei);
void MapVignetteRset(gameSystem& game);
void MapDLightRset(gameSystem& game);
void ImageEffectRset(gameSystem& game);

// Switches all three off.
void ImageEffectOff(gameSystem& game);

// The field's 2D lights.

// Closes the draw layer and opens the next, so that the lights lie over what has been drawn.
void Flush2DLight(gameSystem& game);

// Shows a light at a point of the screen for this frame; `col` is 0xRRGGBB and `alp` in percent.
void Draw2DLight(gameSystem& game, int key, int x, int y, int col, int alp, int radius);

// Shows the directional light for this frame.
void On2DDirectionalLight(gameSystem& game);

// The effects of a battle.

// Switches on the bloom of a battle background, and the battle's vignette.
void BtlBloomOn(gameSystem& game, int btbgIdx);
void BtlVignetteOn(gameSystem& game, int btbgIdx);

// Switch the bloom, the vignette or both as they stand.
void BtlBloomOn(gameSystem& game);
void BtlBloomOff(gameSystem& game);
void BtlVignetteOn(gameSystem& game);
void BtlVignetteOff(gameSystem& game);
void BtlImageEffectOn(gameSystem& game);
void BtlImageEffectOff(gameSystem& game);

// Hides the battle map behind the quit dialog; with `chkFlg`, shows it again in a labyrinth.
void EndDialogBtlMapChk(gameSystem& game, bool chkFlg);

}  // namespace cathedrion
