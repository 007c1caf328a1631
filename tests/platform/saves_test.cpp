#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "data/card_tables.h"
#include "economy/currencies.h"
#include "engine/system/files.h"
#include "field/characters/facing.h"
#include "field/map/cells.h"
#include "labyrinth/floor/squares.h"
#include "platform/device/services.h"
#include "platform/files/record_notices.h"
#include "platform/files/records.h"
#include "platform/files/save_slots.h"
#include "platform/game_time.h"
#include "platform/sound/sound_ids.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "shell/startup.h"
#include "shell/system_record.h"
#include "support/bytes_read.h"
#include "support/game_fixture.h"
#include "ui/banners.h"

namespace cathedrion {
namespace {

constexpr int kFirstStoryMap = 4;  // one that the game has, as a save must name
// A place in its first room, as the party's saved place must be.
constexpr Pos2Int kInTheFirstRoom{12 * kCellSize, 5 * kCellSize};

class SavesTest : public GameTest {
 protected:
  SavesTest() {
    game.mem_path = Binding::get_mem_path();
    ResetSystemSave(game);
    app.scr_hensu[var::kMap] = kFirstStoryMap;
    PlaceParty();
  }

  void PlaceParty() {
    app.scr_hensu[var::kSavedPlayerX] = app.gchr_object_x[app.plyIdx] = kInTheFirstRoom.x;
    app.scr_hensu[var::kSavedPlayerY] = app.gchr_object_y[app.plyIdx] = kInTheFirstRoom.y;
  }

  engine::Bytes File(const std::string& name) {
    return engine::ReadFile(game.mem_path + name).value_or(engine::Bytes{});
  }
  void Put(const std::string& name, const engine::Bytes& bytes) {
    ASSERT_TRUE(engine::WriteFile(game.mem_path + name, bytes));
  }
  // The banners of the records' trouble that the title asks for. The player watches each to its
  // end, touching the screen to let a locked one go.
  std::vector<std::u16string> Told() {
    std::vector<std::u16string> told = Asked();
    game.touch_pos_x[0] = 0;
    for (int frame = 0;
         frame < 10000 && (game.notify_req_cnt > 0 || game.notify_pha != banner_step::kIdle);
         ++frame) {
      notify_ctrl(game);
      TellOfRecordTrouble(game);
    }
    game.touch_pos_x[0] = kNoTouch;
    notify_ctrl_init(game);
    return told;
  }
  // The banners that the title asks for, in the order they wait.
  std::vector<std::u16string> Asked() {
    app.gamPha = Phase::kTitle;
    TellOfRecordTrouble(game);
    return {game.notify_mes.begin(), game.notify_mes.begin() + game.notify_req_cnt};
  }
};

int64_t PeakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(SavesTest, RecordsArePlainBytes) {
  std::array<int16_t, 3> values = {0x0102, -2, 7};
  EXPECT_EQ(data_idx_load_short(game, values, 10, 6), 0);
  EXPECT_EQ(data_idx_save_short(game, values, 10, 0, 3), 6);
  EXPECT_EQ(File("savedata10"), (engine::Bytes{2, 1, 0xFE, 0xFF, 7, 0}));
  values = {};
  EXPECT_EQ(data_idx_load_short(game, values, 10, 5), 2);
  EXPECT_EQ(values, (std::array<int16_t, 3>{0x0102, -2, 0}));
}

// Nothing of a longer file survives a write, nor is more of it read than a record can hold.
TEST_F(SavesTest, AWriteReplacesTheWholeFile) {
  const std::string path = game.mem_path + "transfer";
  Put("transfer", engine::Bytes(100, 9));
  const std::array<uint8_t, 3> data = {1, 2, 3};
  EXPECT_EQ(setRecord_fname(path, data, 3, false), 3);
  EXPECT_EQ(File("transfer"), (engine::Bytes{1, 2, 3}));

  Put("savedata0", engine::Bytes(kSystemSaveSize + 44, 1));
  EXPECT_EQ(setRecord(game, record::kSystem, app.sys_save, kSystemSaveSize), kSystemSaveSize);
  EXPECT_EQ(std::ssize(File("savedata0")), kSystemSaveSize);
  EXPECT_EQ(std::ssize(File("savedata0.damaged")), kSystemSaveSize + 44);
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

// The record store's other forms: a named file, and an array handed first. A folder that is not
// there fails each of them.
TEST_F(SavesTest, ANamedRecordAndAnArrayRecordAreWrittenAndReadAsTheNumberedOnes) {
  const std::array<int8_t, 4> data = {1, 2, -3, 4};
  EXPECT_EQ(setRecordName(game, "named", data, 3), 3);
  EXPECT_EQ(File("named"), (engine::Bytes{1, 2, 0xFD}));
  EXPECT_EQ(data_idx_save(game, data, 7, 2, 3), 3);
  EXPECT_EQ(File("savedata7"), (engine::Bytes{1, 2, 0xFD}));

  std::array<int8_t, 4> read = {9, 9, 9, 9};
  EXPECT_EQ(data_idx_load(game, read, 7, 2), 2);
  EXPECT_EQ(read, (std::array<int8_t, 4>{1, 2, 9, 9}));
  EXPECT_EQ(data_idx_load(game, read, 7, 4), 3);
  EXPECT_EQ(read, (std::array<int8_t, 4>{1, 2, -3, 9}));
  EXPECT_EQ(data_idx_load(game, read, 8, 4), -1);
  EXPECT_EQ(read, (std::array<int8_t, 4>{1, 2, -3, 9}));

  const std::array<uint8_t, 2> bytes = {5, 6};
  EXPECT_EQ(setRecord_fname(game.mem_path + "savedata7", bytes, 2, true), 2);
  EXPECT_EQ(File("savedata7"), (engine::Bytes{5, 6}));

  game.mem_path = game.mem_path + "absent/";
  EXPECT_EQ(setRecordName(game, "named", data, 3), -1);
  EXPECT_EQ(data_idx_save(game, data, 7, 0, 3), -1);
  EXPECT_EQ(data_idx_load(game, read, 7, 4), -1);
  EXPECT_EQ(setRecord_fname(game.mem_path + "transfer", bytes, 2, true), -1);
}

// A system save of another length gives the values that it holds, as far as it goes, and the rest
// keep their defaults: the start is not a first one, and the tickets and the levels bought in the
// secret room are kept. The game's next write of it sets it aside, names it, and writes it whole.
// Only an empty one, or what is not a file, makes the start a first one.
TEST_F(SavesTest, ASystemSaveOfAnotherLengthIsReadAsFarAsItGoesAndSetAsideWhenWritten) {
  SystemSave defaults = app.sys_save;
  SystemSave good = defaults;
  good[sys::kRecordWritten] = 1;
  good[sys::kMusicVolume] = 30;
  good[sys::kTickets] = static_cast<int8_t>(kTicketOffset + 5);
  const std::u16string told = u"「システムデータ」は読めないため、別の名前で保管しました。";
  struct Case {
    int length;
    const char* kept_as;
    int tickets;
  };
  for (const auto [length, kept_as, tickets] :
       {Case{100, "savedata0.damaged", 0}, Case{143, "savedata0.damaged2", 5},
        Case{kSystemSaveSize + 1, "savedata0.damaged3", 5}}) {
    SCOPED_TRACE(testing::Message() << length << " bytes");
    engine::Bytes bytes(engine::AsBytes(good).begin(), engine::AsBytes(good).end());
    bytes.resize(length, 9);
    Put("savedata0", bytes);
    app.sys_save = defaults;
    _initRecordStore(game);
    EXPECT_EQ(app.gamIniFlg, 0);
    ReadSystemSave(game);
    SetTicket(game);
    EXPECT_EQ(app.sys_save[sys::kMusicVolume], 30);
    EXPECT_EQ(GetTicket(game), tickets);
    EXPECT_EQ(File("savedata0"), bytes);
    EXPECT_EQ(Told(), std::vector<std::u16string>{});

    WriteSystemSave(game);
    EXPECT_EQ(File(kept_as), bytes);
    EXPECT_EQ(std::ssize(File("savedata0")), kSystemSaveSize);
    EXPECT_EQ(Told(), std::vector{told});
  }

  Put("savedata0", {});
  _initRecordStore(game);
  EXPECT_EQ(app.gamIniFlg, 1);
  std::filesystem::remove(game.mem_path + "savedata0");
  ASSERT_TRUE(engine::MakeDirectories(game.mem_path + "savedata0/inside"));
  _initRecordStore(game);
  EXPECT_EQ(app.gamIniFlg, 1);
  EXPECT_TRUE(std::filesystem::is_directory(game.mem_path + "savedata0.damaged4/inside"));
  EXPECT_EQ(Told(), std::vector{told});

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
  PlaceParty();
  app.scr_flg[6999] = -5;
  app.scr_hensu[8999] = 0x1234;
  app.scr_flg[flag::kNames] = 100;  // a length beyond the 19 bytes of a name
  std::fill_n(app.scr_flg.begin() + flag::kNames + 1, 19, int8_t{'a'});
  item_set(game, item::kTickets, 300, false);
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
  EXPECT_EQ(app.sav_tmp_dat[3][slot_summary::kTickets], 300);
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
  unknown_map[kFlagCount + 2 * var::kMap] = kMapCount;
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

// A save is playable only if every value that chooses data names data that the game has. Whatever
// else stands where a slot belongs is set aside when the slots are listed, as at the title, and the
// player is told which save it was; a save that the game wrote stays where it is.
TEST_F(SavesTest, AnUnplayableSlotIsSetAsideAndThePlayerIsTold) {
  ASSERT_EQ(AutoSave(game), kSaveSlotSize) << game.refused_save;
  const engine::Bytes good = File("savedata5");
  const auto with_map = [&](int map, int place) {
    engine::Bytes save = good;
    save[kFlagCount + 2 * var::kMap] = static_cast<uint8_t>(map);
    save[kFlagCount + 2 * var::kPlace] = static_cast<uint8_t>(place);
    return save;
  };
  // The leader chooses the hero's walker.
  const auto with_leader = [&](int16_t leader) {
    engine::Bytes save = good;
    save[kFlagCount + 2 * var::kLeader] = static_cast<uint8_t>(leader);
    save[kFlagCount + 2 * var::kLeader + 1] = static_cast<uint8_t>(leader >> 8);
    return save;
  };
  // A formation row places a member in battle, the scenery choice names a model, the party is put
  // back where it was saved, which must be a place that its map shows, and a labyrinth is opened
  // again only on a labyrinth's map.
  const auto with = [&](int element, int16_t value, engine::Bytes save) {
    save[kFlagCount + 2 * element] = static_cast<uint8_t>(value);
    save[kFlagCount + 2 * element + 1] = static_cast<uint8_t>(value >> 8);
    return save;
  };
  // The castle town shows only its streets and its hall, which lie far from its top left corner.
  constexpr int kTown = 3;
  const auto in_town = [&](int16_t x, int16_t y) {
    return with(var::kSavedPlayerY, y, with(var::kSavedPlayerX, x, with_map(kTown, 0)));
  };
  engine::Bytes longer = good;
  longer.push_back(0);
  const std::u16string told = u"「自動セーブデータ」は読めないため、別の名前で保管しました。";

  int unplayable = 0, playable_row = 0;
  for (const engine::Bytes& damaged :
       {engine::Bytes(kSaveSlotSize), with_map(0, 0), with_map(40, 0), with_map(kMapCount - 1, 3),
        with_leader(99), with_leader(-30000), with(var::kFormationRow, -1, good),
        with(var::kFormationRow + 2, 3, good), with(var::kMapModelChoice, 1, good),
        with(var::kMapModelChoice, 32767, good), with(var::kMapModelChoice, -32768, good),
        with(var::kSavedPlayerX, -1, good), with(var::kSavedPlayerY, -32768, good),
        with(var::kSavedPlayerX, 32767, good), in_town(0, 0), in_town(3720, 0),
        with(var::kLabyrinthOpen, 1, in_town(3720, 4980)), with(var::kLabyrinthOpen, 2, good),
        longer}) {
    SCOPED_TRACE(testing::Message() << "unplayable save " << unplayable++);
    Put("savedata5", damaged);
    save_item_make(game);
    EXPECT_FALSE(quick_save_chk(game));
    EXPECT_EQ(File("savedata5.damaged"), damaged);
    EXPECT_EQ(Told(), std::vector{told});
    engine::RemoveFile(game.mem_path + "savedata5.damaged");
  }

  for (const engine::Bytes& playable :
       {with(var::kMapModelChoice, -1, good), with(var::kMapModelChoice, 2, good),
        in_town(3720, 4980), with(var::kLabyrinthOpen, 1, good), good}) {
    SCOPED_TRACE(testing::Message() << "playable save " << playable_row++);
    Put("savedata5", playable);
    save_item_make(game);
    EXPECT_TRUE(quick_save_chk(game));
    EXPECT_EQ(Told(), std::vector<std::u16string>{});
  }

  // Set aside only once the title stands, so that the start screens do not hide it.
  Put("savedata2", engine::Bytes(7, 7));
  save_item_make(game);
  app.gamPha = Phase::kStartScreen;
  TellOfRecordTrouble(game);
  EXPECT_EQ(game.notify_req_cnt, 0);
  EXPECT_EQ(Told(),
            std::vector<std::u16string>{u"「データ．１」は読めないため、別の名前で保管しました。"});
}

// Values that are each admitted, but that a later screen cannot use together: a battle is fought
// by the members in the leading places of the formation, from the first on with none missing
// between, and only those whom the formation screen draws can stand there; a deck's count takes in
// only cards; an event square names an event; a run under way offers a square to go on to, and
// each square that it offers is one to enter. Such a save is set aside as damaged, and the player
// is told.
TEST_F(SavesTest, ValuesThatDoNotFitTogetherAreSetAside) {
  constexpr int kDeckCards = 10;
  for (int position = 0; position < kDeckCards; ++position) {
    app.scr_hensu[var::kRunDeck + position] = static_cast<int16_t>(position);
    app.scr_hensu[var::kBattleDeck + position] = static_cast<int16_t>(kDeckCards - position);
  }
  app.scr_hensu[var::kRunDeck + kDeckCards] = app.scr_hensu[var::kBattleDeck + kDeckCards] = -1;
  app.scr_hensu[var::kRunDeckSize] = app.scr_hensu[var::kBattleDeckSize] = kDeckCards;
  const std::array<int16_t, 3> party{0, 1, 2};
  std::ranges::copy(party, app.scr_hensu.begin() + var::kFormation);
  ASSERT_EQ(AutoSave(game), kSaveSlotSize) << game.refused_save;
  const engine::Bytes good = File("savedata5");
  using Values = std::vector<std::pair<int, int16_t>>;
  const auto with = [&](const Values& values) {
    engine::Bytes save = good;
    for (const auto& [element, value] : values) {
      save[kFlagCount + 2 * element] = static_cast<uint8_t>(value);
      save[kFlagCount + 2 * element + 1] = static_cast<uint8_t>(value >> 8);
    }
    return save;
  };
  const auto formation = [&](int16_t first, int16_t second, int16_t third) {
    return with(
        {{var::kFormation, first}, {var::kFormation + 1, second}, {var::kFormation + 2, third}});
  };
  // In a run under way, lines lead from the party's row 1 into all three rows of column 3.
  const auto in_a_run = [&](const std::array<int16_t, 3>& kinds) {
    Values values{{var::kLabyrinthResumed, 1}, {var::kLabyrinthColumn, 3}, {var::kLabyrinthRow, 1}};
    for (int row = 0; row < 3; ++row) {
      values.push_back({var::kSquareLines + 3 * kLinesPerColumn + 3 + row, 1});
      values.push_back({var::kSquareTypes + 9 + row, kinds[row]});
    }
    return with(values);
  };
  const std::u16string told = u"「自動セーブデータ」は読めないため、別の名前で保管しました。";

  int row = 0;
  for (const engine::Bytes& damaged :
       {formation(-1, 1, 2),
        formation(0, -1, 2),
        formation(-1, -1, 2),
        formation(-1, -1, -1),
        formation(3, 1, 2),
        formation(0, 7, 2),
        formation(0, 1, 5),
        with({{var::kFormation + 3, 7}}),
        with({{var::kFormation + 5, 3}}),
        with({{var::kPartyOrder + 3, 7}}),
        with({{var::kRunDeckSize, kDeckCards + 1}}),
        with({{var::kRunDeckSize, 15}}),
        with({{var::kRunDeckSize, 70}}),
        with({{var::kBattleDeck, 32767}}),
        with({{var::kBattleDeckSize, kDeckCards + 1}}),
        with({{var::kBattleDeckSize, 101}}),
        with({{var::kBattleDeck + 3, -1}}),
        with({{var::kRunDeckGlow, 100}}),
        with({{var::kBattleDeckGlow + 2, -2}}),
        with({{var::kSquareTypes + 4, square::kEvent}, {var::kSquareContents + 4, 300}}),
        in_a_run({square::kTaken, square::kBattle, square::kEvent}),
        in_a_run({square::kBattle, square::kNone, square::kEvent}),
        in_a_run({square::kNone, square::kNone, square::kNone}),
        with({{var::kLabyrinthResumed, 1}, {var::kLabyrinthColumn, 3}})}) {
    SCOPED_TRACE(testing::Message() << "damaged save " << row++);
    Put("savedata5", damaged);
    save_item_make(game);
    EXPECT_FALSE(quick_save_chk(game));
    EXPECT_EQ(File("savedata5.damaged"), damaged);
    EXPECT_EQ(Told(), std::vector{told});
    engine::RemoveFile(game.mem_path + "savedata5.damaged");
  }

  row = 0;
  for (const engine::Bytes& playable :
       {good, formation(0, -1, -1), formation(2, 0, -1), formation(1, 2, 0),
        with({{var::kRunDeckSize, 0}, {var::kBattleDeckSize, 0}}),
        with({{var::kRunDeckSize, kDeckCards - 1}}), with({{var::kBattleDeck + kDeckCards + 5, 9}}),
        with({{var::kRunDeck + 4, card_id::kFirstSheep}}),
        with({{var::kRunDeck + 4, card_id::kFirstUpgraded}}), with({{var::kRunDeckGlow + 3, 3}}),
        with({{var::kSquareTypes + 4, square::kEvent}, {var::kSquareContents + 4, 105}}),
        with({{var::kSquareTypes + 4, square::kBattle}, {var::kSquareContents + 4, 300}}),
        in_a_run({square::kEvent, square::kBattle, square::kRest}),
        in_a_run({square::kEvent, square::kBattle, square::kNone}),
        with({{var::kLabyrinthResumed, 1}, {var::kLabyrinthColumn, kFloorColumns}}),
        with({{var::kSquareLines + 3 * kLinesPerColumn + 3, 1},
              {var::kLabyrinthColumn, 3},
              {var::kLabyrinthRow, 1},
              {var::kSquareTypes + 9, square::kTaken}})}) {
    SCOPED_TRACE(testing::Message() << "playable save " << row++);
    Put("savedata5", playable);
    save_item_make(game);
    EXPECT_TRUE(quick_save_chk(game));
    EXPECT_EQ(Told(), std::vector<std::u16string>{});
  }
}

// What the player has still to be told of outlives the game: one that is ended between setting a
// save aside and showing its banner tells it at the next start, and only until it has been shown.
TEST_F(SavesTest, ASetAsideSaveIsToldAtTheNextStartUntilItHasBeenShown) {
  const std::u16string told = u"「自動セーブデータ」は読めないため、別の名前で保管しました。";
  const auto next_start = [&] {
    game.set_aside_records.clear();
    _initRecordStore(game);
  };
  // The game ends each time after the banner was asked for and before it was shown.
  const auto asked_and_quit = [&] {
    const std::vector<std::u16string> asked = Asked();
    notify_ctrl_init(game);
    next_start();
    return asked;
  };
  Put("savedata5", engine::Bytes(100, 1));
  save_item_make(game);
  next_start();
  EXPECT_EQ(asked_and_quit(), std::vector{told});
  EXPECT_EQ(asked_and_quit(), std::vector{told});

  EXPECT_EQ(Told(), std::vector{told});
  next_start();
  EXPECT_EQ(Told(), std::vector<std::u16string>{});
  EXPECT_EQ(File("savedata5.damaged"), engine::Bytes(100, 1));
}

// Only a plain file is a marker. A folder at a marker's name, or a link even to a file, left there
// or met when the record is set aside, is not the game's: it is left alone, and the record is told
// once.
TEST_F(SavesTest, WhatIsNotAFileAtAMarkersNameBringsNoBannerBack) {
  const std::u16string told = u"「自動セーブデータ」は読めないため、別の名前で保管しました。";
  const auto next_start = [&] {
    game.set_aside_records.clear();
    _initRecordStore(game);
  };
  const std::string marker = game.mem_path + "savedata5.damaged.untold";
  Put("elsewhere", engine::Bytes{1});
  const struct {
    const char* name;
    std::function<void()> make;
    std::filesystem::file_type type;
  } kinds[] = {
      {"empty folder", [&] { engine::MakeDirectories(marker); },
       std::filesystem::file_type::directory},
      {"folder with a file", [&] { engine::MakeDirectories(marker + "/inside"); },
       std::filesystem::file_type::directory},
      {"link to a file",
       [&] { std::filesystem::create_symlink(game.mem_path + "elsewhere", marker); },
       std::filesystem::file_type::symlink},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    for (const auto& entry : std::filesystem::directory_iterator(game.mem_path)) {
      if (entry.path().filename().string().starts_with("savedata5")) remove_all(entry.path());
    }
    kind.make();
    Put("savedata5", engine::Bytes(100, 1));
    save_item_make(game);
    EXPECT_EQ(Told(), std::vector{told});
    for (int start = 0; start < 2; ++start) {
      next_start();
      EXPECT_EQ(Told(), std::vector<std::u16string>{});
    }
    EXPECT_EQ(File("savedata5.damaged2"), engine::Bytes(100, 1));
    EXPECT_EQ(std::filesystem::symlink_status(marker).type(), kind.type);

    // One left beside a record set aside before.
    Put("savedata5.damaged", engine::Bytes(100, 2));
    next_start();
    EXPECT_EQ(Told(), std::vector<std::u16string>{});
    EXPECT_EQ(std::filesystem::symlink_status(marker).type(), kind.type);
  }
  EXPECT_EQ(File("elsewhere"), engine::Bytes{1});
}

// Ten later banners can push a waiting one out of the queue before the player has seen it: it is
// then asked for again, and until it is shown the next start tells it too.
TEST_F(SavesTest, ASetAsideSavePushedOutOfTheQueueUnseenIsStillTold) {
  const std::u16string told = u"「自動セーブデータ」は読めないため、別の名前で保管しました。";
  Put("savedata5", engine::Bytes(100, 1));
  save_item_make(game);
  app.gamPha = Phase::kTitle;
  notify_req(game, u"お知らせ", u"画面にある", true);
  notify_ctrl(game);
  TellOfRecordTrouble(game);
  ASSERT_EQ(game.notify_mes[1], told);
  for (char16_t later = u'0'; later <= u'9'; ++later)
    notify_req(game, u"お知らせ", std::u16string(1, later), false);
  TellOfRecordTrouble(game);
  EXPECT_NE(game.notify_mes[1], told);

  // Once the queue has room again it is asked for once more, and only once.
  notify_ctrl_init(game);
  TellOfRecordTrouble(game);
  TellOfRecordTrouble(game);
  EXPECT_EQ(std::vector(game.notify_mes.begin(), game.notify_mes.begin() + game.notify_req_cnt),
            std::vector{told});

  notify_ctrl_init(game);
  game.set_aside_records.clear();
  _initRecordStore(game);
  EXPECT_EQ(Told(), std::vector{told});
}

TEST_F(SavesTest, AFolderWhereASaveBelongsIsSetAsideAndTheGameSaves) {
  // The title sets it aside before anything is written there.
  ASSERT_TRUE(engine::MakeDirectories(game.mem_path + "savedata2/inside"));
  save_item_make(game);
  EXPECT_TRUE(std::filesystem::is_directory(game.mem_path + "savedata2.damaged/inside"));
  EXPECT_FALSE(engine::PathExists(game.mem_path + "savedata2"));
  EXPECT_EQ(Told(),
            std::vector<std::u16string>{u"「データ．１」は読めないため、別の名前で保管しました。"});

  ASSERT_TRUE(engine::MakeDirectories(game.mem_path + "savedata5/inside"));
  EXPECT_EQ(AutoSave(game), kSaveSlotSize);
  EXPECT_EQ(std::ssize(File("savedata5")), kSaveSlotSize);
  EXPECT_TRUE(std::filesystem::is_directory(game.mem_path + "savedata5.damaged/inside"));
  EXPECT_EQ(Told(), std::vector<std::u16string>{
                        u"「自動セーブデータ」は読めないため、別の名前で保管しました。"});
}

// A huge save costs no more to start from than a whole one, and the next save is whole again.
TEST_F(SavesTest, AHugeSaveIsReadOnlyAsFarAsASaveGoes) {
  ASSERT_EQ(AutoSave(game), kSaveSlotSize);
  ASSERT_EQ(truncate((game.mem_path + "savedata5").c_str(), int64_t{1} << 30), 0);
  const int64_t peak_before = PeakMemoryKiB();
  save_item_make(game);
  EXPECT_LT(PeakMemoryKiB() - peak_before, 64 * 1024);
  EXPECT_EQ(engine::FileSize(game.mem_path + "savedata5.damaged"), int64_t{1} << 30);
  EXPECT_EQ(AutoSave(game), kSaveSlotSize);
  EXPECT_EQ(engine::FileSize(game.mem_path + "savedata5"), kSaveSlotSize);
}

// A save is read no further than one byte past its length, as every record is: just far enough to
// tell a longer file from a whole one.
TEST_F(SavesTest, ASaveIsReadOneBytePastItsLength) {
  constexpr int kReads = 1000;
  Put("savedata5", engine::Bytes(2 * kSaveSlotSize));
  const int64_t first = BytesReadSoFar();
  const int64_t asking = BytesReadSoFar() - first;
  int offered = 0;
  for (int read = 0; read < kReads; ++read) offered += quick_save_chk(game);
  const int64_t read = BytesReadSoFar() - first - 2 * asking;
  EXPECT_EQ(offered, 0);
  EXPECT_EQ((read + kReads / 2) / kReads, kSaveSlotSize + 1);
}

// A premium record of another length gives the elements it holds, one of 2 to 5 bytes no amount,
// and is played on as it stands: reading it, at every title, neither moves nor writes it. The
// game's next write of it, as a save to a slot makes, sets it aside, names it, and writes it whole
// with the values read.
TEST_F(SavesTest, APremiumRecordOfAnotherLengthIsReadAsFarAsItGoesAndSetAsideWhenWritten) {
  struct Case {
    int length;
    int16_t first;
  };
  for (const auto [length, first] : {Case{39, 5}, Case{41, 5}, Case{5, 0}, Case{3, 0}}) {
    SCOPED_TRACE(testing::Message() << length << " bytes");
    app.kakin_hensu.fill(0);
    app.kakin_hensu[19] = 7;
    engine::Bytes bytes(length, 0);
    bytes[0] = 5;
    Put("savedata6", bytes);
    for (int title = 0; title < 2; ++title) {
      kakin_dat_read(game);
      EXPECT_EQ(app.kakin_hensu[0], first);
      EXPECT_EQ(app.kakin_hensu[19], length >= 40 ? 0 : 7);
      EXPECT_EQ(File("savedata6"), bytes);
      EXPECT_FALSE(engine::PathExists(game.mem_path + "savedata6.damaged"));
      EXPECT_TRUE(Told().empty());
    }

    WritePremiumRecord(game);
    EXPECT_EQ(File("savedata6.damaged"), bytes);
    engine::Bytes whole(40, 0);
    whole[0] = static_cast<uint8_t>(first);
    whole[38] = length >= 40 ? 0 : 7;
    EXPECT_EQ(File("savedata6"), whole);
    EXPECT_EQ(Told(), std::vector<std::u16string>{
                          u"「邪光石のデータ」は読めないため、別の名前で保管しました。"});
    kakin_dat_read(game);
    WritePremiumRecord(game);
    EXPECT_EQ(File("savedata6"), whole);
    EXPECT_TRUE(Told().empty());
    engine::RemoveFile(game.mem_path + "savedata6.damaged");
  }
}

TEST_F(SavesTest, AFailedSaveLeavesTheLastGoodOneAndIsShown) {
  AutoSave(game);
  const engine::Bytes good = File("savedata5");
  app.sys_save[sys::kAutoSaved] = 0;
  app.scr_hensu[var::kPlace] = 4;
  EXPECT_EQ(AutoSave(game), -1);
  EXPECT_EQ(game.refused_save, "variable 461 is 4, outside 0 to 3");
  game.refused_save.clear();
  const std::u16string told = u"「自動セーブデータ」を書き込めません。前のデータは残っています。";
  EXPECT_EQ(Told(), std::vector{told});
  app.scr_hensu[var::kPlace] = 0;
  app.scr_hensu[var::kLeadCharacter] = 255;  // the controlled slot's low byte, -1
  EXPECT_EQ(AutoSave(game), -1);
  EXPECT_EQ(game.refused_save, "variable 4729 is 255, outside 0 to 1");
  game.refused_save.clear();
  EXPECT_EQ(Told(), std::vector{told});
  app.scr_hensu[var::kLeadCharacter] = 0;

  app.scr_hensu[var::kPlace] = 0;
  engine::MakeDirectories(game.mem_path + "savedata5.tmp");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(AutoSave(game), -1);
    EXPECT_EQ(Told(), std::vector{told});
  }
  EXPECT_EQ(File("savedata5"), good);
  EXPECT_EQ(app.sys_save[sys::kAutoSaved], 0);

  std::filesystem::remove(game.mem_path + "savedata5.tmp");
  EXPECT_EQ(AutoSave(game), kSaveSlotSize);
  EXPECT_EQ(Told(), std::vector<std::u16string>{});
}

// Whether the store's review page has been opened belongs to the installation, not to the slot.
TEST_F(SavesTest, ALoadTakesTheReviewFlagFromTheSystemSave) {
  for (const bool opened : {true, false}) {
    app.scr_flg[flag::kReviewOpened] = !opened;
    AutoSave(game);
    app.sys_save[sys::kReviewOpened] = opened;
    ASSERT_TRUE(game_load(game, kAutoSaveSlot));
    EXPECT_EQ(app.scr_flg[flag::kReviewOpened], opened ? 1 : 0);
  }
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

// Five errands once counted their delivery as 30; their townspeople now pay from the quest's own
// threshold, so a save made between delivery and payment is brought up to it. Other counters,
// and these at any other value, load as they were saved.
TEST_F(SavesTest, LoadingBringsAnOlderDeliveredErrandToItsQuestsThreshold) {
  struct Case {
    int variable;
    int16_t saved, loaded;
  };
  for (const Case& each : {Case{75, 30, 40},
                           {79, 30, 40},
                           {85, 30, 50},
                           {88, 30, 50},
                           {92, 30, 50},
                           {75, 20, 20},
                           {92, 99, 99},
                           {85, 50, 50},
                           {60, 30, 30},
                           {72, 30, 30}}) {
    app.scr_hensu[each.variable] = each.saved;
    AutoSave(game);
    app.scr_hensu[each.variable] = 0;
    ASSERT_TRUE(game_load(game, kAutoSaveSlot));
    EXPECT_EQ(app.scr_hensu[each.variable], each.loaded) << each.variable << " " << each.saved;
    app.scr_hensu[each.variable] = 0;
  }
}

// A cleared game goes on from its last save, placed at the depths' entrance facing down.
TEST_F(SavesTest, ClearDataStartsFromTheLastSavedState) {
  app.mem_flg.fill(0);
  app.mem_hensu.fill(0);
  app.mem_flg[flag::kEndingCover] = 1;
  app.mem_hensu[var::kGold] = 42;
  app.scr_flg.fill(3);
  app.scr_hensu.fill(3);
  clear_save_make(game);
  EXPECT_EQ(app.scr_hensu[var::kGold], 42);
  EXPECT_EQ(app.scr_flg[flag::kMapEntryFade], 1);
  EXPECT_EQ(app.scr_flg[flag::kEndingCover], 0);
  EXPECT_EQ(app.scr_hensu[var::kMapMusicRequest], music::kDepths);
  EXPECT_EQ(app.scr_hensu[var::kMap], 15);
  EXPECT_EQ(app.scr_hensu[var::kMapName], 15);
  EXPECT_EQ(app.scr_hensu[var::kPlace], 0);
  EXPECT_EQ(app.scr_hensu[var::kSavedPlayerX], 5760);
  EXPECT_EQ(app.scr_hensu[var::kSavedPlayerY], 1560);
  EXPECT_EQ(app.scr_hensu[var::kSavedPlayerFacing], facing::kDown);
  EXPECT_EQ(app.mem_flg[flag::kMapEntryFade], 0);
}

TEST_F(SavesTest, ScriptsSeeTheGraphicsQualityHighestFirst) {
  struct Case {
    int8_t option;
    int16_t seen;
  };
  for (const Case& each :
       {Case{quality::kHigh, 1}, {quality::kMiddle, 2}, {quality::kLow, 3}, {3, 77}, {-1, 77}}) {
    app.scr_hensu[var::kScriptQuality] = 77;
    app.sys_save[sys::kQuality] = each.option;
    QualityScriptHensuuSet(game);
    EXPECT_EQ(app.scr_hensu[var::kScriptQuality], each.seen) << int{each.option};
  }
}

// Only a load from the list remembers its row, and only a row of the list; the auto-save leaves
// a battle to return to as it was.
TEST_F(SavesTest, TheLoadsTailKeepsTheListRowAndTheBattleReturnOnlyForTheList) {
  struct Case {
    bool quick;
    int menu_sel;
    Phase back, back_after;
    int8_t row;
  };
  for (const Case& each : {Case{false, 3, Phase::kBattle, Phase::kLoad, 3},
                           {false, 4, Phase::kField, Phase::kField, 4},
                           {false, 5, Phase::kBattle, Phase::kLoad, 9},
                           {true, 2, Phase::kBattle, Phase::kBattle, 9}}) {
    app.sys_save[sys::kLastSlotRow] = 9;
    app.menu_sel = each.menu_sel;
    app.bk_gamPha = each.back;
    app.scr_flg[flag::kDifficulty] = 1;
    load_set(game, each.quick);
    EXPECT_EQ(app.sys_save[sys::kLastSlotRow], each.row) << each.menu_sel;
    EXPECT_EQ(app.bk_gamPha, each.back_after) << each.menu_sel;
    EXPECT_EQ(app.sys_save[sys::kDifficulty], 1);
    EXPECT_EQ(app.gamPha, Phase::kMapChange);
    EXPECT_EQ(app.fldNum, -1);
    EXPECT_EQ(app.plaNum, -1);
  }
}

}  // namespace
}  // namespace cathedrion
