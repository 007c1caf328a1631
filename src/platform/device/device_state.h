#pragma once

#include <cstdint>
#include <string>

#include "engine/fwd.h"

namespace cathedrion {

class RuntimePermissionHelper;

// What the device's services keep in the work record.
struct DeviceState {
  int8_t share_req_wait = 0;           // a screenshot has been asked for
  bool share_album_mode_flag = false;  // the share menu shows its album
  bool shareMenuFlag = false;          // the share menu is open
  int32_t shareIconHalfTime = 0;       // frames for which the share icon is dimmed
};

// What they keep in the game object.
struct DeviceSystemState {
  std::string pack_name;     // the application's identifier
  bool VornaAdvPop = false;  // the news pop-up has been made
  bool IsAdOpen = false;     // it is open
  bool eulaAndroid = false;  // the terms object has been made; nothing here makes it

  bool share_updateFlag = false;      // the permission window is to be stepped; nothing sets it
  bool permissionWindowFlag = false;  // that window is open
  int32_t permissionWindowSel = 0;    // its selected button; 1 grants
  bool requestedActionFlag = false;   // the storage permission was held after the last request
  engine::Handle<RuntimePermissionHelper> permission_helper;  // made on first use

  int8_t m_PhaseVornaAds = 0;  // the interstitial advertisement's `ad_phase::`
  bool m_IsEnableAds = false;  // the device can show interstitial advertisements
  bool ads_created = false;    // the advertisement service has been set up
  bool ads_online = false;     // the device was online when it was set up
  bool ad_shown_once = false;  // an advertisement has been shown since the game started

  std::string topic_code;       // the topic of push messages
  bool analytics_init = false;  // the analytics service is ready; nothing sets it
};

}  // namespace cathedrion
