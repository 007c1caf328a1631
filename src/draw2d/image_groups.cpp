/*
 * Loads and releases pictures in groups, each picture having a fixed slot in shared_data.all_img,
 * where -1 means empty. Screens ask for groups through the bits of char_font_set or through the
 * narrower functions for cards, characters and portraits. For a pause, map_img_free drops the
 * pictures but keeps or records the numbers that say which were loaded. Afterwards map_img_set
 * rebuilds them step by step from that state, so a change to what one of the two covers usually
 * needs a matching change in the other.
 */
#include "draw2d/image_groups.h"

#include <initializer_list>
#include <utility>

#include "battle/stage/model_loading.h"
#include "data/labyrinth_tables.h"
#include "data/shell_field_tables.h"
#include "draw2d/font.h"
#include "draw2d/image_slots.h"
#include "draw2d/materials.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/graphics/material.h"
#include "engine/scene/object.h"
#include "field/map/map_files.h"
#include "field/movement/special_floors.h"
#include "labyrinth/events/presentation.h"
#include "menus/menu_layers.h"
#include "script/messages/portraits.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// A picture "`family`_`file`" and where it goes.
struct SheetFile {
  int slot;
  std::string_view family;
  int file;
  // Null for a picture without patterns of its own; LoadSheet then passes an empty table, and
  // first_pattern stays -1.
  const PatternTable* table = nullptr;
  int first_pattern = -1;
};

// The position in this list is the set number that LoadSystemSheet takes and that isSysLoad is
// indexed by, so the order matters.
constexpr std::array<SheetFile, 9> kSystemSheets = {{
    {image_slot::kSystem0, "set", 7, &nsys00_ptn, 0},
    {image_slot::kSystem1, "set", 19, &nsys01_ptn, 477},
    {image_slot::kSystem2, "set", 18, &sys02_ptn, 769},
    {image_slot::kSystem3, "set", 36, &sys03_ptn, 774},
    {image_slot::kSystem4, "set", 20, &sys04_ptn, 774},
    {image_slot::kSystem5, "set", 56, &nsys05_ptn, 758},
    {image_slot::kSystem6, "set", 22, &sys06_ptn, 808},
    {image_slot::kSystem7, "set", 25, &sys07_ptn, 816},
    {image_slot::kSystem8, "set", 27, &sys08_ptn, 853},
}};
constexpr std::array<SheetFile, 2> kCardSheets = {{
    {image_slot::kCardFrames, "set", 23, &card00_ptn, 861},
    {image_slot::kCommonCards, "set", 54, &card01_ptn, 1775},
}};
constexpr std::array<SheetFile, 2> kMenuBackdrops = {
    {{image_slot::kMenuBackdrop, "set", 12}, {image_slot::kMenuBackdrop2, "set", 8}}};
constexpr std::array<SheetFile, 3> kCharacterSheets = {{
    {image_slot::kCharacters, "set", 2},
    {image_slot::kCharacters2, "set1", 21},
    {image_slot::kCharacters3, "set1", 46},
}};
constexpr std::array<SheetFile, 2> kStoryPictures = {
    {{image_slot::kStoryBackdrop, "set", 26}, {image_slot::kStoryPicture, "set", 27}}};
constexpr SheetFile kSpecialCardSheet{image_slot::kSpecialCards, "set", 55, &card07_ptn, 1940};
constexpr SheetFile kTownObjectSheet{image_slot::kTownObjects, "set1", 20};
// The three cloud sheets share one slot, so loading one takes the place of another.
constexpr SheetFile kWorldCloudSheet{image_slot::kClouds, "set1", 24, &kumo01_ptn, 1980};
constexpr SheetFile kMistSheet{image_slot::kClouds, "set1", 26, &kumo02_ptn, 1983};
constexpr SheetFile kTownCloudSheet{image_slot::kClouds, "set1", 27, &kumo00_ptn, 1980};

constexpr int kEventPositions = 3;
constexpr int kHomePortraits = 3;
constexpr int kDefaultBackdropImage = 12;
// No step leads to this phase, but its pictures are kept across a pause like any other's.
constexpr Phase kStoryPicturePhase{41};

void LoadSheet(gameSystem& game, const SheetFile& sheet) {
  image_ptn_set_name_png(game, sheet.family, sheet.slot,
                         sheet.table ? *sheet.table : PatternTable{}, sheet.first_pattern,
                         sheet.file);
}

void LoadSheets(gameSystem& game, std::span<const SheetFile> sheets) {
  for (const SheetFile& sheet : sheets) LoadSheet(game, sheet);
}

void DeleteImages(gameSystem& game, std::initializer_list<int> slots) {
  for (const int slot : slots) image_delete(game, slot);
}

void DeleteSheets(gameSystem& game, std::span<const SheetFile> sheets) {
  for (const SheetFile& sheet : sheets) image_delete(game, sheet.slot);
}

void DeleteMenuPortraits(gameSystem& game) {
  using namespace image_slot;
  DeleteImages(game, {kPortrait, kPortrait + 1, kPortrait + 2, kHomePortrait});
}

// Themes share one pattern table and differ in picture and first pattern. A theme outside the
// table loads nothing and leaves the slot as it is.
void LoadThemeCards(gameSystem& game, int slot, int theme) {
  if (theme < 0 || theme >= std::ssize(GDAT::cardImageDefine)) return;
  const auto& pictures = GDAT::cardImageDefine[theme];
  LoadSheet(game, {slot, "set", pictures.image_set, &card01_ptn, pictures.first_pattern});
}

void LoadCardGroup(gameSystem& game) {
  image_set_tbl(game, kDefaultBackdropImage);
  LoadSheets(game, kCardSheets);
  LoadSheets(game, kMenuBackdrops);
  // ReloadCards looks at this after a pause; without it only the two card sheets would come back,
  // not the backdrops or theme cards.
  game.gameLibWork.sys_img_read = true;
}

void LoadFieldGroup(gameSystem& game) {
  constexpr int kCell = 60;
  auto& app = game.gameLibWork;
  // Rounds up so that a partly visible cell counts: a screen of 1136 by 640 needs 19 by 11 cells
  // of 60, which cover 1140 by 660.
  app.map_put_size_x = static_cast<int16_t>((game.screen_width + kCell - 1) / kCell);
  app.map_put_size_y = static_cast<int16_t>((game.screen_height + kCell - 1) / kCell);
  app.map_cel_size = kCell;
  app.map_cel_line_x = app.map_put_size_x;
  mov_yuka_chk_init(game);
  app_image_load(game);
  LoadSheets(game, kCharacterSheets);
}

void LoadPartyModel(gameSystem& game) {
  const int position = game.gameLibWork.ply_fbx_load_idx;
  // A position that already has a model asks for a reload instead of a first load.
  BtlPlyObjLoad(game, position,
                HasPartyModel(game, position) ? model_read::kReload : model_read::kFirstLoad);
}

// Image 0 keeps its pattern because the loop starts at 1. The hero's pattern replaces the one from
// the table, so it has to be set after the loop.
void ResetCharacterPatterns(GameLib& app) {
  constexpr int kHeroImage = 1, kHeroPattern = 69;
  for (size_t image = 1; image < chr_ptn_idx_tbl.size(); ++image) {
    app.image_ptn[image] = static_cast<int16_t>(chr_ptn_idx_tbl[image].pattern);
  }
  app.image_ptn[kHeroImage] = kHeroPattern;
}

void LoadTownScenery(gameSystem& game) {
  constexpr int kClearSky = -1, kMisty = 2;
  LoadSheet(game, kTownObjectSheet);
  // Map 1 is row 0. Map 0 and maps past the table have no row and get the object sheet without any
  // sky.
  const int row = game.gameLibWork.scr_hensu[var::kMap] - 1;
  if (row < 0 || row >= std::ssize(top_obj_make_area_tbl)) return;
  const int sky = top_obj_make_area_tbl[row].kind;
  if (sky != kClearSky) LoadSheet(game, sky == kMisty ? kMistSheet : kTownCloudSheet);
}

bool IsFieldShown(const GameLib& app) {
  return app.gamPha == Phase::kField && !(app.mnuFlg & layer::kLabyrinth);
}

// Returns a reference, so callers can also change the number; -1 means that nobody is shown there.
int16_t& EventCharacterAt(GameLib& app, int position) {
  return app.dEventBupIdx[position].character;
}

void ReleaseFieldImages(gameSystem& game) {
  using namespace image_slot;
  DeleteSheets(game, kCharacterSheets);
  DeleteImages(game, {kTownObjects, kClouds, kMapTiles, kMapTiles + 1, kMapTiles + 2, kMiniMap});
}

void ReleaseStoryPictures(gameSystem& game) {
  using namespace image_slot;
  auto& app = game.gameLibWork;
  DeleteImages(game, {kStoryBackdrop, kStoryPicture, kStoryPicture2, kStoryOverlay, kTitleLogo});
  app.titleLogoMat = nullptr;
  // The object must be destroyed while the pointer still leads to it; clearing it afterwards
  // leaves nothing pointing at a destroyed object.
  engine::Destroy(app.titleLogoObj.get());
  app.titleLogoObj = nullptr;
}

// The cached materials would otherwise keep every released picture in memory.
void UnbindReleasedTextures(gameSystem& game) {
  for (int cached = 0; cached < game.mtl_idx; ++cached) {
    int16_t& slot = game.mtlSetTexNo[cached];
    // Tests for -1 before using the slot as an index. Entries whose picture is still loaded are
    // left alone, which is why this has to run after the releases.
    if (!game.mtl_tbl[cached] || (slot != -1 && game.isTexLoadSuccess[slot])) continue;
    game.mtl_tbl[cached]->main_texture = nullptr;
    slot = -1;
  }
}

void ReloadCards(gameSystem& game) {
  auto& app = game.gameLibWork;
  LoadSheets(game, kCardSheets);
  // map_op_del_flg selects between theme cards and menu backdrops, the same choice that
  // map_img_free makes when releasing.
  if (app.sys_img_read && app.map_op_del_flg) {
    CardImageLoad(game, app.scr_hensu[var::kRunTheme]);
    CardImageLoad2(game, app.scr_hensu[var::kRunTheme2]);
    SheepCardImageLoad(game);
  } else if (app.sys_img_read) {
    LoadSheets(game, kMenuBackdrops);
  }
  if (IsFieldShown(app)) app_image_load(game);
  app.dialogSuspendWait = false;
}

void ReloadSystemAndField(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (size_t set = 0; set < kSystemSheets.size(); ++set) {
    // The flags are not cleared by the release, so they still tell which sets were in use.
    if (app.isSysLoad[set]) LoadSheet(game, kSystemSheets[set]);
  }
  // Outside the field and the story pictures there is nothing more to bring back in this step.
  if (app.gamPha != kStoryPicturePhase && !IsFieldShown(app)) return;
  const int map = app.scr_hensu[var::kMap];
  LoadSheets(game, kCharacterSheets);
  // Map numbers below 1 get the world's clouds, the others the scenery of their town.
  char_font_set(game, map < 1 ? image_group::kWorldClouds : image_group::kTownScenery);
  gctrl_map_png_set(game, map, app.scr_hensu[var::kPlace]);
  if (app.gamPha == kStoryPicturePhase) LoadSheets(game, kStoryPictures);
}

void ReloadPortraits(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (int offset = 0; offset < std::ssize(game.released_portraits); ++offset) {
    // Taking the number out clears the record; one left behind would bring an old portrait back
    // after a later pause.
    const int number = std::exchange(game.released_portraits[offset], -1);
    // The latest portrait is loaded after the loop from bup_read_idx, so its slot is skipped here
    // to avoid loading it twice.
    const bool is_latest = app.bup_read_idx != -1 && offset == app.bup_read_img_idx;
    if (number != -1 && !is_latest) LoadPortrait(game, number, image_slot::kPortrait + offset);
  }
  if (app.bup_read_idx != -1)
    LoadPortrait(game, app.bup_read_idx, image_slot::kPortrait + app.bup_read_img_idx);
  // Passing -1 loads nothing and stores -1 again.
  KyotenBupLoad(game, app.bup_read_img_idx_kyoten);
  for (int position = 0; position < kEventPositions; ++position) {
    // The position must read -1 before the call, since DungeonEventBupLoad returns early when the
    // character is already the one recorded. It then writes the number back.
    const int character = std::exchange(EventCharacterAt(app, position), -1);
    if (character != -1) DungeonEventBupLoad(game, character, position, true);
  }
}

// The number of the portrait that a slot holds, or -1.
int PortraitInSlot(gameSystem& game, int slot) {
  constexpr std::string_view kPrefix = "set1_";
  const std::string_view file = game.image_files[slot];
  // The file name alone is not enough, so the slot must also be in use. "set1_5" gives 5, while
  // "set_7" belongs to another family and gives -1.
  if (game.shared_data.all_img[slot] == -1 || !file.starts_with(kPrefix)) return -1;
  return engine::ParseInt(file.substr(kPrefix.size())).value_or(-1);
}

}  // namespace

// The bits can be combined, and the groups load in the order written here. World clouds and town
// scenery can both fill the cloud slot, so with both bits the town's sky goes in last.
void char_font_set(gameSystem& game, int flg) {
  if (flg & image_group::kSystem) LoadSystemSheet(game, 0);
  if (flg & image_group::kCards) LoadCardGroup(game);
  if (flg & image_group::kField) LoadFieldGroup(game);
  if (flg & image_group::kPartyModel) LoadPartyModel(game);
  if (flg & image_group::kCharacterPatterns) ResetCharacterPatterns(game.gameLibWork);
  if (flg & image_group::kWorldClouds) LoadSheet(game, kWorldCloudSheet);
  if (flg & image_group::kTownScenery) LoadTownScenery(game);
}

// `set` must be 0 to 8, as it is not checked.
void LoadSystemSheet(gameSystem& game, int set) { LoadSheet(game, kSystemSheets[set]); }

void map_chr_img_set(gameSystem& game, int /*map_num*/) { LoadSheets(game, kCharacterSheets); }

void map_chr_img_free(gameSystem& game) { DeleteSheets(game, kCharacterSheets); }

// Fills only the empty slots, so repeating it while the sheets are loaded does nothing.
void map_chr_img_load_chk(gameSystem& game) {
  for (const SheetFile& sheet : kCharacterSheets) {
    if (game.shared_data.all_img[sheet.slot] == -1) LoadSheet(game, sheet);
  }
}

void CardImageLoad(gameSystem& game, int themeID) {
  LoadThemeCards(game, image_slot::kThemeCards, themeID);
}

void CardImageLoad2(gameSystem& game, int themeID) {
  LoadThemeCards(game, image_slot::kSecondThemeCards, themeID);
}

void SheepCardImageLoad(gameSystem& game) { LoadSheet(game, kSpecialCardSheet); }

void CardImageRelease(gameSystem& game) {
  DeleteImages(game,
               {image_slot::kThemeCards, image_slot::kSecondThemeCards, image_slot::kSpecialCards});
}

PatternTable PortraitTable(int number) {
  static constexpr std::array kTables = {&bup00_ptn, &bup01_ptn, &bup02_ptn, &bup03_ptn,
                                         &bup04_ptn, &bup05_ptn, &bup06_ptn, &bup07_ptn,
                                         &bup08_ptn, &bup09_ptn, &bup10_ptn};
  // Numbers outside 0 to 10 get an empty table, which callers take as having no patterns.
  return number >= 0 && number < std::ssize(kTables) ? *kTables[number] : PatternTable{};
}

// The first pattern is looked up only when the table is not empty, which keeps an unknown number
// from indexing past stat_bup_start_tbl2.
void LoadPortrait(gameSystem& game, int number, int imgIdx) {
  const PatternTable table = PortraitTable(number);
  image_ptn_set_name_png(game, "set1", imgIdx, table,
                         table.empty() ? -1 : stat_bup_start_tbl2[number], number);
}

// Numbers 0 to 2 have a portrait here. Any other loads nothing and is recorded as -1, but a
// picture already in the slot stays. ReloadPortraits reads the record after a pause.
void KyotenBupLoad(gameSystem& game, int chr) {
  const bool has_portrait = chr >= 0 && chr < kHomePortraits;
  if (has_portrait) LoadPortrait(game, chr, image_slot::kHomePortrait);
  game.gameLibWork.bup_read_img_idx_kyoten = static_cast<int16_t>(has_portrait ? chr : -1);
}

// With isImgResetOnly just the picture is replaced, and the position's colour and other data stay,
// as a reload after a pause needs.
void DungeonEventBupLoad(gameSystem& game, int chrID, int pos, bool isImgResetOnly) {
  const int slot = image_slot::kEventPortrait + pos;
  int16_t& shown = EventCharacterAt(game.gameLibWork, pos);
  // Comes before the early return, so the colour is set even when the same character is asked for
  // again.
  if (!isImgResetOnly) DungeonEventBupRgbSet(game, pos);
  if (shown == chrID) return;
  if (shown != -1) image_delete(game, slot);
  if (!isImgResetOnly) DEventBupDataClear(game, pos);

  const PatternTable table = PortraitTable(chrID);
  // The first pattern goes by position here, whereas LoadPortrait takes it by portrait number.
  if (!table.empty())
    image_ptn_set_name_png(game, "set1", slot, table, stat_bup_start_tbl2[pos], chrID);
  // Recorded even when no picture was loaded, so passing -1 empties the position.
  shown = static_cast<int16_t>(chrID);
}

void DEventImageClear(gameSystem& game) {
  for (int position = 0; position < kEventPositions; ++position) {
    image_delete(game, image_slot::kEventPortrait + position);
    DEventBupDataClear(game, position);
  }
}

void ctl_img_free(gameSystem& game) {
  auto& app = game.gameLibWork;
  bup_init(game);
  DeleteMenuPortraits(game);
  image_delete(game, image_slot::kMenuPicture);
  // With both numbers at -1, a reload after a pause does not bring these portraits back.
  app.bup_read_idx = -1;
  app.bup_read_img_idx_kyoten = -1;
}

void menu_stat_img_set(gameSystem& game, int chr) {
  constexpr int kDelay = 10 << 4;
  image_delete(game, image_slot::kPortrait);
  game.gameLibWork.bup_read_idx = -1;
  // Packs two values into one byte: 10 in the upper four bits and `chr` in the lower four, so
  // `chr` 2 gives 162. It must be 0 to 15 to leave the upper part intact.
  game.menu_stat_img_set_flg = static_cast<uint8_t>(chr + kDelay);
}

void map_img_free(gameSystem& game) {
  auto& app = game.gameLibWork;
  for (size_t set = 0; set < kSystemSheets.size(); ++set) {
    if (app.isSysLoad[set]) image_delete(game, kSystemSheets[set].slot, true);
  }
  DeleteSheets(game, kCardSheets);
  if (app.map_op_del_flg) {
    CardImageRelease(game);
  } else {
    DeleteSheets(game, kMenuBackdrops);
  }

  if (IsFieldShown(app)) {
    app_image_delate(game);
    ReleaseFieldImages(game);
  } else if (app.gamPha == kStoryPicturePhase) {
    ReleaseFieldImages(game);
    ReleaseStoryPictures(game);
  }

  // The message portraits of slots 5 to 7 come back too: showing the same portrait again loads
  // nothing, so one released here would stay missing after the resume. A pause during the reload
  // finds the slots empty, and must not forget what they held.
  for (int offset = 0; offset < std::ssize(game.released_portraits); ++offset) {
    const int number = PortraitInSlot(game, image_slot::kPortrait + offset);
    if (number != -1) game.released_portraits[offset] = number;
  }
  DeleteMenuPortraits(game);
  for (int position = 0; position < kEventPositions; ++position) {
    // Only the picture goes; the character's number stays for ReloadPortraits to read.
    if (EventCharacterAt(app, position) != -1)
      image_delete(game, image_slot::kEventPortrait + position);
  }

  // From here until text_font_reload, GlyphOf finds no font and returns null, so text reserves no
  // requests.
  game.tex_font_res[0] = nullptr;
  deleteTexture(game, texture_slot::kFontAtlas);
  UnbindReleasedTextures(game);
  // Comes last, once the slots, the font and the cached materials have let go of their pictures;
  // whatever is still referenced would not be unloaded.
  engine::UnloadUnusedAssets();
}

// Does the one step that map_img_set_cnt names and returns 1; moving that counter on is left to
// the caller. Other counts are idle: starting from a reset_cnt of 0, nine calls return 0 and the
// tenth returns 1.
int map_img_set(gameSystem& game) {
  constexpr int kIdleSteps = 10;
  enum Step { kFont = 1, kCards, kSystemAndField, kPortraits };
  auto& app = game.gameLibWork;
  game.res_unload_req_flg = true;
  switch (game.map_img_set_cnt) {
    // Mode 0 loads the font whatever text_font_start_flg says. It comes in the first step, so text
    // can be drawn again while the pictures are still loading.
    case kFont: text_font_reload(game, 0); break;
    case kCards: ReloadCards(game); break;
    case kSystemAndField: ReloadSystemAndField(game); break;
    case kPortraits: ReloadPortraits(game); break;
    default:
      if (++app.reset_cnt < kIdleSteps) return 0;
  }
  app.reset_cnt = 0;
  return 1;
}

// Takes the first card sheet, the frames, without the common cards.
void LoadCardFrames(gameSystem& game) { LoadSheet(game, kCardSheets.front()); }

}  // namespace cathedrion
