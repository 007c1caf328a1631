/*
 * Passes consent and terms requests to the platform's plugins. The free functions and the
 * component share the same helpers but each go by their own `eulaAndroid` flag, without which the
 * library is not called.
 */
#include "platform/device/consent.h"

#include <utility>

#include "engine/system/device.h"
#include "platform/device/plugins.h"
#include "platform/files/records.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// The stand-in for the terms library knows no version, and never wants the terms agreed again.
std::u16string AskTermsVersion(bool has_library) {
  // The call is made for its effect alone; its answer is not used.
  if (has_library) engine::CallPlugin(plugin::kTerms, "EulaVerCheck");
  return {};
}

void RecordAgreement(bool has_library) {
  if (has_library) engine::CallPlugin(plugin::kTerms, "EulaUpCheckOK");
}

}  // namespace

void eulaView() { plugin::CallWithActivity(plugin::kConsent, "showchoiceDialogView"); }

void eulaReset() { plugin::CallWithActivity(plugin::kConsent, "showResetConsentMessage"); }

std::u16string eulaVer(gameSystem& game) { return AskTermsVersion(game.eulaAndroid); }

void eulaCheckOK(gameSystem& game) { RecordAgreement(game.eulaAndroid); }

int auto_sign_in_chk(gameSystem& game) {
  constexpr int kSignIn = sys::kSpareOption25;
  auto& buffer = game.gameLibWork.any_buff;
  // Loads the stored record over the shared `any_buff`, so its former contents are lost. The
  // option is read only if the record is long enough to hold it.
  return getRecord(game, record::kSystem, buffer, kSystemSaveSize) > kSignIn ? buffer[kSignIn] : 0;
}

void vornaEulaOvrum::eulaInit() {
  // The flag is raised in the same step as it is tested, so a second call makes no second object.
  if (!std::exchange(eulaAndroid, true))
    plugin::CallWithActivity(plugin::kTerms, plugin::kConstructor);
}

std::u16string vornaEulaOvrum::eulaVer() const { return AskTermsVersion(eulaAndroid); }

bool vornaEulaOvrum::eulaCheck() const {
  if (eulaAndroid) engine::CallPlugin(plugin::kTerms, "EulaUpCheck");
  return false;
}

void vornaEulaOvrum::eulaCheckOK() const { RecordAgreement(eulaAndroid); }

void vornaEulaOvrum::eulaView() const { plugin::CallWithActivity(plugin::kTermsPage, "showEula"); }

}  // namespace cathedrion
