/*
 * Counts triggers in the system save and shows an advertisement when a trigger reaches its
 * threshold. Creation has to follow initialisation, which clears the flags that creation sets, and
 * the update ends the showing phase that blocks further requests. While the device offers no
 * advertisements, a request returns at its first test and no counter moves.
 */
#include "platform/device/ads.h"

#include <algorithm>

#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Each trigger has four thresholds: the second pair applies once an advertisement has been shown
// since initialisation.
int ShowThreshold(const gameSystem& game, const VornaAdsData& entry) {
  if (game.ad_shown_once) return game.ads_online ? entry.CntOnline2 : entry.CntOffline2;
  return game.ads_online ? entry.CntOnline : entry.CntOffline;
}

}  // namespace

void InitVornaAds(gameSystem& game) {
  game.m_PhaseVornaAds = ad_phase::kStopped;
  game.m_IsEnableAds = false;
  game.ads_created = false;
  game.ads_online = false;
  game.ad_shown_once = false;
}

void CreateVornaAds(gameSystem& game) {
  if (game.ads_created) return;
  game.ads_created = true;
  game.m_IsEnableAds = DeviceOffersAds();
  game.ads_online = DeviceIsOnline();
}

void UpdateVornaAds(gameSystem& game) {
  if (!game.m_IsEnableAds) return;
  if (game.m_PhaseVornaAds == ad_phase::kShowing && InterstitialAdClosed())
    game.m_PhaseVornaAds = ad_phase::kStopped;
}

bool RequestShowVornaAds(gameSystem& game, TypeVornaAds type) {
  // A trigger that comes while an advertisement is up is not counted.
  if (!game.m_IsEnableAds || game.m_PhaseVornaAds == ad_phase::kShowing) return false;
  const VornaAdsData& entry = m_VornaAdmobDataTbl[static_cast<int>(type)];
  auto& counter = game.gameLibWork.sys_save[entry.SaveIdx];
  // A damaged save's negative count starts again from none.
  const int count = std::max<int>(counter, 0) + 1;
  // With a threshold of 3, the first two triggers store 1 and 2, and the third resets the counter
  // and shows.
  if (count < ShowThreshold(game, entry)) {
    counter = static_cast<int8_t>(count);
    return true;
  }
  counter = 0;
  // The counter has been reset by now, so the caller must still write the save even without an
  // advertisement to show.
  if (entry.AdID.empty()) return true;
  ShowInterstitialAd(entry.AdID);
  game.m_PhaseVornaAds = ad_phase::kShowing;
  game.ad_shown_once = true;
  return true;
}

bool TitleRequestShowVornaAds(gameSystem& game) {
  return RequestShowVornaAds(game, TypeVornaAds::TitleRet);
}

bool FloorChgRequestShowVornaAds(gameSystem& game) {
  return RequestShowVornaAds(game, TypeVornaAds::FloorChg);
}

bool MovedPieceRequestShowVornaAds(gameSystem& game) {
  return RequestShowVornaAds(game, TypeVornaAds::MovedPiece);
}

bool TboxChgRequestShowVornaAds(gameSystem& game) {
  return RequestShowVornaAds(game, TypeVornaAds::TboxChg);
}

bool ResultRequestShowVornaAds(gameSystem& game) {
  return RequestShowVornaAds(game, TypeVornaAds::Result);
}

}  // namespace cathedrion
