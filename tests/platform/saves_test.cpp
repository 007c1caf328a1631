#include "engine/system/files.h"
#include "platform/device/services.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "shell/party/new_game.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace cathedrion {
namespace {

class SavesTest : public GameTest {
 protected:
  SavesTest() {
    game.mem_path = Binding::get_mem_path();
    ResetSystemSave(game);
  }

  engine::Bytes File(const std::string& name) {
    return engine::ReadFile(game.mem_path + name).value_or(engine::Bytes{});
  }
  void Put(const std::string& name, const engine::Bytes& bytes) {
    ASSERT_TRUE(engine::WriteFile(game.mem_path + name, bytes));
  }
};

TEST_F(SavesTest, RecordsArePlainBytes) {
  std::array<int16_t, 3> values = {0x0102, -2, 7};
  EXPECT_EQ(data_idx_load_short(game, values, 10, 6), 0);
  EXPECT_EQ(data_idx_save_short(game, values, 10, 0, 3), 6);
  EXPECT_EQ(data_idx_save_short(game, values, 10, 2, 1), 2);
  EXPECT_EQ(File("savedata10"), (engine::Bytes{7, 0, 0xFE, 0xFF, 7, 0}));
  values = {};
  EXPECT_EQ(data_idx_load_short(game, values, 10, 5), 2);
  EXPECT_EQ(values, (std::array<int16_t, 3>{7, -2, 0}));
}

TEST_F(SavesTest, ANamedRecordIsReadFromWhereTheCallerSays) {
  Put("notes", engine::Bytes{1, 2, 3});
  std::array<int8_t, 4> data = {9, 9, 9, 9};
  EXPECT_EQ(getRecordName(game, "notes", data, 2, 1), 2);
  EXPECT_EQ(data, (std::array<int8_t, 4>{9, 1, 2, 9}));
  EXPECT_EQ(getRecordName(game, "notes", data, 3, 5), -1);
  EXPECT_EQ(getRecordName(game, "absent", data, 3, 0), -1);
  EXPECT_EQ(data, (std::array<int8_t, 4>{9, 1, 2, 9}));
}

TEST_F(SavesTest, ADamagedSystemSaveIsSetAsideEachTime) {
  for (const auto& [size, kept_as] :
       {std::pair{100, "savedata0.damaged"}, {1, "savedata0.damaged2"}}) {
    Put("savedata0", engine::Bytes(size, 1));
    _initRecordStore(game);
    EXPECT_EQ(app.gamIniFlg, 1);
    EXPECT_EQ(std::ssize(File(kept_as)), size);
  }
  setRecord(game, record::kSystem, app.sys_save, kSystemSaveSize);
  _initRecordStore(game);
  EXPECT_EQ(app.gamIniFlg, 0);
}

TEST_F(SavesTest, OnlySettingsOutOfRangeFallBackToTheirDefaults) {
  SystemSave expected = app.sys_save;
  expected[sys::kEffectVolume] = 100;
  SystemSave stored = expected;
  stored[sys::kMusicVolume] = 101;
  stored[sys::kMoveKeyMode] = -1;
  stored[sys::kPadButtons] = 77;
  setRecord(game, record::kSystem, stored, kSystemSaveSize);
  ReadSystemSave(game);
  EXPECT_EQ(app.sys_save, expected);
}

TEST_F(SavesTest, ASlotComesBackAndIsSummarised) {
  game_data_init(game);
  app.scr_flg[6999] = -5;
  app.scr_hensu[8999] = 0x1234;
  app.scr_flg[flag::kNames] = 100;  // a length beyond the 19 bytes of a name
  std::fill_n(app.scr_flg.begin() + flag::kNames + 1, 19, int8_t{'a'});
  ASSERT_EQ(game_save(game, 3'725'000, 4), 25'000) << game.refused_save;
  const engine::Bytes file = File("savedata9");
  EXPECT_EQ((engine::Bytes{file[6999], file[24'998], file[24'999]}),
            (engine::Bytes{0xFB, 0x34, 0x12}));
  EXPECT_EQ(app.sys_save[sys::kLastSlotRow], 3);

  app.scr_hensu = {};
  save_item_make(game);
  EXPECT_EQ(app.sav_tmp_dat[0][slot_summary::kPresent], 0);
  EXPECT_EQ(app.sav_tmp_dat[3][slot_summary::kHours], 1);
  EXPECT_EQ(app.sav_tmp_dat[3][slot_summary::kMinutes], 2 * 256 + 5);
  EXPECT_EQ(app.sav_tmp_dat_name[3][0], std::u16string(19, u'a'));

  Step(150);
  ASSERT_TRUE(game_load(game, 4));
  EXPECT_EQ(app.scr_hensu[8999], 0x1234);
  EXPECT_EQ(app.gamPha, Phase::kMapChange);
  Step(120);
  EXPECT_EQ(now_get_game_time(game), 3'727'000);
}

TEST_F(SavesTest, ADamagedSlotIsNeitherLoadedNorLost) {
  engine::Bytes unknown_map(kSaveSlotSize);
  unknown_map[kFlagCount + 2 * var::kMap] = 64;
  for (const engine::Bytes& damaged : {engine::Bytes(100, 1), unknown_map}) {
    Put("savedata5", damaged);
    app.scr_hensu[8999] = 42;
    EXPECT_FALSE(quick_save_chk(game));
    EXPECT_FALSE(game_load(game, kAutoSaveSlot));
    EXPECT_EQ(app.scr_hensu[8999], 42);

    AutoSave(game);
    EXPECT_TRUE(quick_save_chk(game));
    EXPECT_EQ(File("savedata5.damaged"), damaged);
    engine::RemoveFile(game.mem_path + "savedata5.damaged");
  }
}

TEST_F(SavesTest, AFailedSaveLeavesTheLastGoodOne) {
  AutoSave(game);
  const engine::Bytes good = File("savedata5");
  app.sys_save[sys::kAutoSaved] = 0;
  app.scr_hensu[var::kPlace] = 4;
  EXPECT_EQ(AutoSave(game), -1);
  EXPECT_EQ(game.refused_save, "variable 461 is 4, outside 0 to 3");

  app.scr_hensu[var::kPlace] = 1;
  engine::MakeDirectories(game.mem_path + "savedata5.tmp");
  EXPECT_EQ(AutoSave(game), -1);
  EXPECT_EQ(File("savedata5"), good);
  EXPECT_EQ(app.sys_save[sys::kAutoSaved], 0);
}

TEST_F(SavesTest, LoadingMendsTheStorysProgress) {
  using Chapters = std::array<int16_t, 5>;
  struct Case {
    int done_quest;
    int16_t cleared;
    Chapters saved, loaded;
  };
  for (const Case& each : {Case{28, 0, {}, {250, 250, 200, 0, 0}},
                           {0, 1, {}, {250, 250, 200, 240, 0}},
                           {0, 0, {3, 4, 0, 0, 0}, {3, 4, 0, 0, 0}},
                           {0, 1, {0, 5, 0, 0, 5}, {250, 5, 0, 0, 0}},
                           {15, 0, {0, 0, 0, 0, 5}, {0, 0, 0, 0, 5}}}) {
    app.scr_flg = {};
    app.scr_flg[flag::kQuests + each.done_quest] = 3;
    app.scr_hensu[var::kShopSelector] = each.cleared;
    std::ranges::copy(each.saved, app.scr_hensu.begin() + var::kStoryProgress);
    AutoSave(game);
    ASSERT_TRUE(game_load(game, kAutoSaveSlot));
    Chapters loaded;
    std::copy_n(app.scr_hensu.begin() + var::kStoryProgress, loaded.size(), loaded.begin());
    EXPECT_EQ(loaded, each.loaded);
  }
}

}  // namespace
}  // namespace cathedrion
