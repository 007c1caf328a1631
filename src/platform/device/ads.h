#pragma once

// The moments at which an advertisement could be shown. There is no advertisement service, so
// advertisements stay disabled: nothing is counted, and every request answers false.
namespace cathedrion {

struct gameSystem;

// Set the service up, start it once the terms are agreed, and step it.
constexpr void InitVornaAds(gameSystem&) {}
constexpr void CreateVornaAds(gameSystem&) {}
constexpr void UpdateVornaAds(gameSystem&) {}

// On the return to the title, a new floor, a move to a square, a changed chest and a run's result.
constexpr bool TitleRequestShowVornaAds(gameSystem&) { return false; }
constexpr bool FloorChgRequestShowVornaAds(gameSystem&) { return false; }
constexpr bool MovedPieceRequestShowVornaAds(gameSystem&) { return false; }
constexpr bool TboxChgRequestShowVornaAds(gameSystem&) { return false; }
constexpr bool ResultRequestShowVornaAds(gameSystem&) { return false; }

}  // namespace cathedrion
