/*
 * Stands each monster of the encyclopedia in turn in the first enemy place, photographs it and
 * requires its picture to differ clearly from the empty stage. Show rewrites the enemy's record
 * and loads its model, Cell cuts out the area around its feet, and Paste puts that cut on a sheet.
 * The sheets are built in every run but written to disk only when a folder is given. The battle is
 * staged once and reused, so Show has to set whatever differs between monsters.
 */
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/flow/battlers/monster_record.h"
#include "battle/stage/stage_fixture.h"
#include "data/monster_look_tables.h"
#include "data/monster_tables.h"

namespace cathedrion {
namespace {

constexpr int kCellWidth = 270;
constexpr int kCellHeight = 340;
constexpr int kSheetColumns = 10;
constexpr int kSheetRows = 6;
constexpr int kPerSheet = kSheetColumns * kSheetRows;

class MonsterSheet : public StageTest {
 protected:
  // Stands the monster alone in the front row, as its record makes it.
  void Show(int monster) {
    const GDAT::MonsterRow& row = GDAT::monster_dat_tbl2[monster];
    auto& record = app.monster_dat_tbl[0];
    record[monster_column::kModel] = row.picture;
    record[monster_column::kSize] = row.size;
    record[monster_column::kScale] = row.scale;
    const int battler = kFoe;
    // The picture number packs two values: the low byte is the image and the bits above it the
    // colour. 515, for example, is 2 * 256 + 3 and gives image 3 in colour 2.
    app.btl_chr_img_no[battler] = row.picture & 0xFF;
    app.btl_chr_col_no[battler] = row.picture >> 8;
    SetDefaultEnemyScale(game, 0);
    // Copied after the default scale is set, since a copy taken earlier would hold the previous
    // monster's scale.
    app.btl_chr_scale_kp[battler] = app.btl_chr_scale[battler];
    app.btl_chr_col[battler] = {1, 1, 1};
    app.btl_chr_alpha_now[battler] = 1;
    BtlEmyObjLoad(game, battler, app.btl_chr_area[battler]);
    BtlChrCenterBoneTransformIdxSet(game, battler);
    DrawFrames(2);
  }

  // The part of the screen around the enemy's feet, in screen pixels.
  engine::Image Cell(const engine::Image& screen) const {
    // The capture may be larger than the game's own screen: 1920 pixels for a game width of 960
    // gives 2, and the feet are scaled by it.
    const float scale = static_cast<float>(screen.width) / game.screen_width;
    const int middle = (app.btl_chr_down_x[kFoe] + game.screen_ofx) * scale;
    const int feet = (app.btl_chr_down_y[kFoe] + game.screen_ofy) * scale;
    engine::Image cell{.width = kCellWidth, .height = kCellHeight};
    cell.rgba.resize(kCellWidth * kCellHeight * 4);
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        const int from_x = std::clamp(middle - kCellWidth / 2 + x, 0, screen.width - 1);
        // The feet come to row 320 of the 340, which leaves 20 rows below them for the shadow and
        // ground. Near the screen's border the clamp repeats the edge pixels instead of reading
        // outside the image.
        const int from_y = std::clamp(feet - kCellHeight + 20 + y, 0, screen.height - 1);
        std::copy_n(&screen.rgba[(from_y * screen.width + from_x) * 4], 4,
                    &cell.rgba[(y * kCellWidth + x) * 4]);
      }
    }
    return cell;
  }

  static void Paste(engine::Image& sheet, const engine::Image& cell, int place) {
    // Place 23 is column 3 of row 2, so its cell starts at 3 * 270 = 810 across and 2 * 340 = 680
    // down.
    const int left = place % kSheetColumns * kCellWidth, top = place / kSheetColumns * kCellHeight;
    for (int y = 0; y < cell.height; ++y)
      std::copy_n(&cell.rgba[y * cell.width * 4], cell.width * 4,
                  &sheet.rgba[((top + y) * sheet.width + left) * 4]);
  }
};

// Every monster of the encyclopedia stands where it can be seen, and with CATHEDRION_SHOTS set the
// monsters are pictured in the encyclopedia's order, ten to a row and sixty to a sheet, for the
// eye to judge.
TEST_F(MonsterSheet, EveryMonsterCanBeSeen) {
  Stage({0});
  DrawFrames();
  ObjLayerDisable(game, model_slot::kFirstEnemy);
  ObjLayerDisable(game, model_slot::kFirstEnemyShadow);
  DrawFrames();
  const engine::Image empty = Cell(engine::CaptureScreen());
  engine::Image sheet;
  int shown = 0;
  const char* folder = std::getenv("CATHEDRION_SHOTS");
  for (const int monster : GDAT::mon_zukan_narabi_tbl2) {
    if (monster < 0) continue;
    if (shown % kPerSheet == 0) {
      sheet = {.width = kSheetColumns * kCellWidth, .height = kSheetRows * kCellHeight};
      sheet.rgba.assign(sheet.width * sheet.height * 4, 0);
    }
    Show(monster);
    const engine::Image cell = Cell(engine::CaptureScreen());
    EXPECT_GT(Difference(cell, empty), 800) << "monster " << monster << " is hardly seen";
    Paste(sheet, cell, shown % kPerSheet);
    ++shown;
    // The last sheet is not full: 179 monsters make two sheets of 60 and one of 59, so the final
    // count also triggers a write. The counter has already moved on, hence the shown - 1 that
    // numbers the sheets 0, 1 and 2.
    if (folder && (shown % kPerSheet == 0 || shown == 179)) {
      const std::string name = "/monster_sheet_" + std::to_string((shown - 1) / kPerSheet) + ".png";
      engine::WriteFile(folder + name, engine::EncodePng(sheet));
    }
  }
  EXPECT_EQ(shown, 179);
}

}  // namespace
}  // namespace cathedrion
