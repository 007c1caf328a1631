#pragma once

#include "data/table_types.h"

// Texts of the home base, the shops and the labyrinth screens.
namespace cathedrion::GDAT {

// Buttons of the home-base menu.
inline constexpr std::array<Text, 3> kyotenButtonStr = {u"ショップ", u"コレクション",
                                                        u"ラビリンスゲートへ"};

// Icon of each of those buttons.
inline constexpr std::array<int16_t, 3> kyotenButtonIcon = {86, 87, 270};

// Description of each button of the shop hub.
extern const std::array<std::array<Text, 2>, 8> kakin_top_setumei;

// Introduction of the shop hub.
extern const std::array<Text, 3> kakinShopMessageTable;

// What the shop keeper says, each with a line break.
extern const std::array<Text, 3> fukidasiShopMessageTable;

// The gacha help: a heading, then its lines.
extern const std::array<std::array<Text, 25>, 1> gatya_help_str;

// Name of each achievement.
extern const std::array<Text, 100> jissekiStr;

// Introduction of the secret room.
extern const std::array<Text, 9> himitu_setumei_tbl;

// Name of each sticker.
extern const std::array<Text, 25> stickerName;

// Three description lines for each sticker.
extern const std::array<Text, 75> stickerSetumei;

// Name and effect of each karma.
extern const std::array<Text, 96> karmaSetumei;

// Label and title of each theme.
extern const std::array<Text, 10> DeckThemeName;

// Four lines on each theme, its title first.
extern const std::array<Text, 20> DeckThemeSetumei;

// Four lines shown while a theme is locked.
extern const std::array<Text, 20> DeckThemeUnLockSetumei;

// Rank and title of each roulette prize.
extern const std::array<Text, 16> roulette_odai_tbl;

// Choice and result of the two things to do at a rest square.
extern const std::array<Text, 4> kyuukeiText;

// Name and effect of the front and the back row.
extern const std::array<Text, 4> tairetuSetumei;

}  // namespace cathedrion::GDAT
