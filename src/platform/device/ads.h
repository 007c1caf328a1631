#pragma once

#include <string_view>

#include "data/ad_tables.h"

// Interstitial advertisements: triggers are counted in the system save, and an advertisement is
// shown when a trigger's count reaches its threshold.
namespace cathedrion {

struct gameSystem;

namespace ad_phase {
constexpr int kStopped = 0;  // no advertisement on the screen
constexpr int kShowing = 1;  // one is up, until the device says it has closed
}  // namespace ad_phase

// The device's side. This machine has no advertisement service: nothing can be shown, and the
// advertisements stay disabled.
constexpr bool DeviceOffersAds() { return false; }
constexpr bool DeviceIsOnline() { return false; }
constexpr void ShowInterstitialAd(std::string_view) {}
constexpr bool InterstitialAdClosed() { return true; }

// Stops the advertisements and forgets the service, as at start-up.
void InitVornaAds(gameSystem& game);
// Sets the service up once, when the terms have been agreed; later calls do nothing.
void CreateVornaAds(gameSystem& game);
// Once a pass: notices that a shown advertisement has closed.
void UpdateVornaAds(gameSystem& game);

// Counts one trigger and shows an advertisement when its count reaches the threshold. Answers
// whether the counter changed, so that the caller writes the system save; false while disabled
// or while an advertisement is up.
bool RequestShowVornaAds(gameSystem& game, TypeVornaAds type);
// The same for the return to the title, a new floor, a move halfway along a floor, a changed
// chest and a run's result.
bool TitleRequestShowVornaAds(gameSystem& game);
bool FloorChgRequestShowVornaAds(gameSystem& game);
bool MovedPieceRequestShowVornaAds(gameSystem& game);
bool TboxChgRequestShowVornaAds(gameSystem& game);
bool ResultRequestShowVornaAds(gameSystem& game);

}  // namespace cathedrion
