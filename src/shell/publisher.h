#pragma once

#include <array>
#include <string_view>

// Settings of whoever distributes the game.
namespace cathedrion::publisher {

// The catalogue code that the support mail quotes.
constexpr std::string_view kCatalogueCode = "QR04270000";

// The social page, in Japanese and in any other language.
constexpr std::string_view kSocialPage = "https://cathedrion.example/social/ja";
constexpr std::string_view kSocialPageAbroad = "https://cathedrion.example/social/en";

// The interstitial-advertisement units of the triggers that have one.
constexpr std::string_view kAdUnitResult = "cathedrion-interstitial-result";
constexpr std::string_view kAdUnitMovedPiece = "cathedrion-interstitial-halfway";
constexpr std::string_view kAdUnitTitleReturn = "cathedrion-interstitial-title";
constexpr std::string_view kAdUnitChestChange = "cathedrion-interstitial-chest";
constexpr std::string_view kAdUnitFloorChange = "cathedrion-interstitial-floor";

// A distribution channel: a word of the package name, and the letter it adds to the version.
struct Edition {
  std::string_view capitalised;
  std::string_view lower_case;
  char16_t letter;
};

constexpr char16_t kDefaultEdition = u'g';

// A later match replaces an earlier one.
constexpr std::array<Edition, 3> kEditions = {
    {{"Kiosk", "kiosk", u'k'}, {"Arcade", "arcade", u'a'}, {"Direct", "direct", u'd'}}};

}  // namespace cathedrion::publisher
