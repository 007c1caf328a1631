#pragma once

#include "draw2d/image_tables.h"

namespace cathedrion {

struct gameSystem;

// What `char_font_set` loads.
namespace image_group {
constexpr int kSystem = 1;
constexpr int kCharacterPatterns = 2;
constexpr int kPartyModel = 16;
constexpr int kWorldClouds = 32;
constexpr int kTownScenery = 64;
constexpr int kField = 128;
constexpr int kCards = 256;
}  // namespace image_group

// Loads the groups whose bits are set.
void char_font_set(gameSystem& game, int flg);
// Loads system sheet `set`, 0 to 8, into its slot of `sysImgDefineTbl`.
void LoadSystemSheet(gameSystem& game, int set);

// The sheets of the field characters: load, release, and load those that are absent.
void map_chr_img_set(gameSystem& game, int map_num);
void map_chr_img_free(gameSystem& game);
void map_chr_img_load_chk(gameSystem& game);

// The card pictures of a run's first and second theme, the special ones, and their release.
void CardImageLoad(gameSystem& game, int themeID);
void CardImageLoad2(gameSystem& game, int themeID);
void SheepCardImageLoad(gameSystem& game);
void CardImageRelease(gameSystem& game);
// Does nothing: relics are on the system sheets.
inline void HihouImageLoad(gameSystem& /*game*/) {}

// The table of portrait `number`; empty when there is no such portrait.
PatternTable PortraitTable(int number);
// Loads portrait `number` into a slot, with its own patterns if it has any.
void LoadPortrait(gameSystem& game, int number, int imgIdx);
// Loads the home-base portrait of character 0, 1 or 2.
void KyotenBupLoad(gameSystem& game, int chr);
// Shows a character at position `pos` of a labyrinth event.
void DungeonEventBupLoad(gameSystem& game, int chrID, int pos, bool isImgResetOnly);
// Removes the three portraits of a labyrinth event.
void DEventImageClear(gameSystem& game);
// Releases the portraits of messages, the status menu and the home base.
void ctl_img_free(gameSystem& game);
// Asks for the status menu's portrait to be loaded in a few frames.
void menu_stat_img_set(gameSystem& game, int chr);
// Does nothing.
inline void menu_bup_img_set(gameSystem& /*game*/) {}

// Releases the pictures before a pause.
void map_img_free(gameSystem& game);
// Does step `map_img_set_cnt` of loading them again; 1 when the caller may go on to the next.
int map_img_set(gameSystem& game);

// Loads the frames of the cards and relics.
void LoadCardFrames(gameSystem& game);

}  // namespace cathedrion
