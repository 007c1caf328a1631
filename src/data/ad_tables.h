#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shell/publisher.h"
#include "shell/vocabulary/system_save.h"

// The moments at which an interstitial advertisement may be shown, and how often.
namespace cathedrion {

// What counts towards an advertisement.
enum class TypeVornaAds : int8_t {
  Result = 0,      // a run's result
  MovedPiece = 1,  // halfway along a labyrinth floor
  MapWarp = 2,     // a warp on the field
  TitleRet = 3,    // a return to the title
  TboxChg = 4,     // a chest that changed
  FloorChg = 5,    // a new labyrinth floor
};

inline constexpr int kAdTriggerCount = 6;

// One trigger: its advertisement unit, its counter in the system save, and how many triggers
// show an advertisement, online and offline, before the first show and after it.
struct VornaAdsData {
  TypeVornaAds Type;
  std::string_view AdID;  // empty: nothing to show
  int SaveIdx;
  int CntOnline;
  int CntOffline;
  int CntOnline2;
  int CntOffline2;
};

// The interstitial-advertisement table, by trigger.
inline constexpr std::array<VornaAdsData, kAdTriggerCount> m_VornaAdmobDataTbl = {{
    {TypeVornaAds::Result, publisher::kAdUnitResult, sys::kAdCounters + 0, 1, 1, 1, 1},
    {TypeVornaAds::MovedPiece, publisher::kAdUnitMovedPiece, sys::kAdCounters + 1, 1, 1, 1, 1},
    {TypeVornaAds::MapWarp, {}, sys::kAdCounters + 2, 8, 8, 6, 6},
    {TypeVornaAds::TitleRet, publisher::kAdUnitTitleReturn, sys::kAdCounters + 3, 1, 1, 1, 1},
    {TypeVornaAds::TboxChg, publisher::kAdUnitChestChange, sys::kAdCounters + 4, 1, 1, 1, 1},
    {TypeVornaAds::FloorChg, publisher::kAdUnitFloorChange, sys::kAdCounters + 5, 1, 1, 1, 1},
}};

}  // namespace cathedrion
