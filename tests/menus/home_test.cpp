/*
 * Drives the menus around the home base without a window: a test writes input and progress into
 * the shared state of `app` and `game`, calls a menu's init, control or return function, and reads
 * the same state back. Keys are planted as masks in `joyTrg`, `joyCnt` or `joyOldOffTrg`, so one
 * control call stands for one frame of input. An init has to come before its control calls,
 * because it sets the page, cursor and group that they work on. The remaining tests ask the text
 * and data tables for numbers inside and outside their ranges.
 */
#include <gtest/gtest.h>

#include "economy/currencies.h"
#include "labyrinth/result/records.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/collections/stickers.h"
#include "menus/home/quests.h"
#include "menus/home/save_load.h"
#include "menus/home/shop_hub.h"
#include "menus/home/warp_menu.h"
#include "menus/items/descriptions.h"
#include "menus/items/equipment.h"
#include "menus/settings/configuration.h"
#include "menus/settings/options.h"
#include "platform/files/save_slots.h"
#include "platform/input/key_ids.h"
#include "playtest/prepared_run.h"
#include "script/messages/names.h"
#include "shell/party/new_game.h"
#include "support/game_fixture.h"
#include "ui/layout/layout_data.h"
#include "ui/menu_stack.h"

namespace cathedrion {
namespace {

class Home : public GameTest {
 protected:
  // Both calls run before each test body, so a test sets only the variables it is about and takes
  // the rest from a new game standing in its first room.
  Home() {
    game_data_init(game);
    playtest::StandInFirstRoom(game);
  }
};

TEST_F(Home, SideQuestsAreNumberedWithinTheirTabAndNeedEveryCondition) {
  // The number is counted inside the quest's tab and is not the quest minus one shared base: 137
  // gives 7, a distance of 130, while 164 gives 9, a distance of 155.
  EXPECT_EQ(GetQuestNo(137), 7);
  EXPECT_EQ(GetQuestNo(164), 9);
  app.scr_hensu[63] = 10;
  // One of the two variables is not enough. The check turns true only once variable 191 is set as
  // well.
  EXPECT_FALSE(SubQuestClearCheck(game, 3));
  app.scr_hensu[191] = 1;
  EXPECT_TRUE(SubQuestClearCheck(game, 3));
}

TEST_F(Home, AWipeOutDoesNotEarnTheSceneOfAClear) {
  app.scr_hensu[var::kStoryProgress] = 100;
  for (const bool wiped_out : {false, true}) {
    // Set again in each pass because the warp can write the map: after the wipe-out it reads 1,
    // not 5.
    app.scr_hensu[var::kMap] = 5;
    app.isBtlZenmetu = wiped_out;
    menu_warp(game, warp_point::kFirstBase, true);
    EXPECT_EQ(app.scr_hensu[var::kMap], wiped_out ? 1 : 5);
    // Positions are 60 to a cell, so a wipe-out lands at 60 * 18 = 1080 and a clear at 60 * 63 =
    // 3780.
    EXPECT_EQ(app.worpPosX, 60 * (wiped_out ? 18 : 63));
  }
}

TEST_F(Home, OfTheSceneRowsThatHoldForALabyrinthTheLastDecides) {
  app.isBtlZenmetu = false;
  app.scr_hensu[var::kStoryProgress2] = 170;
  for (const auto& [later_row_holds, cell_y] : {std::pair{false, 14}, {true, 13}}) {
    // With 0 only the earlier row holds and y is 60 * 14 = 840. With 10 the later row holds too,
    // and its 60 * 13 = 780 replaces the first answer.
    app.scr_hensu[var::kStoryProgress3] = later_row_holds ? 10 : 0;
    app.scr_hensu[var::kLabyrinthStory] = 3;
    app.scr_hensu[var::kMap] = 9;
    menu_warp(game, warp_point::kFirstBase, true);
    EXPECT_EQ(app.worpMap, 9 * 4);
    EXPECT_EQ(app.worpPosY, 60 * cell_y) << later_row_holds;
  }
}

TEST_F(Home, AGateOpenedByAScriptAsksToBeDrawnAndEndsTheCall) {
  // The value 3 is planted so that the 1 read at the end must have been written by the gate on its
  // way out.
  app.scr_hensu[var::kFunctionResult] = 3;
  menu_warp_init(game);
  app.joyTrg = _KEY_DIR_SELECT;
  game.listData.length = 0;
  menu_warp_ctrl(game);
  EXPECT_EQ(app.selGrp, WarpMenuData::GROUP_LIST);
  // The control call does not draw the list itself; it leaves a bit in `cptDrw` as the request.
  EXPECT_NE(app.cptDrw & 0x1000000, 0);
  app.joyOldOffTrg = _KEY_DIR_SOFT1;
  menu_warp_ctrl(game);
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 1);
  EXPECT_EQ(game.delegate_idx, 0);
}

TEST_F(Home, ASavedRowIsSummarisedAndLoaded) {
  // The quest's offset from `kQuests` is its number, which is why the saved row's summary gives
  // quest 2.
  app.scr_flg[flag::kQuests + 2] = quest_state::kActive;
  app.scr_hensu[var::kStoryProgress] = 90;
  app.menu_csr = 4;
  menu_game_save(game);
  EXPECT_EQ(app.sys_menu_pha, save_step::kSaved);
  // Row 3 is the control: the save went to the row under `menu_csr`, which is 4, and left its
  // neighbour empty.
  EXPECT_FALSE(GetSaveButtonData(game, 3).exist);
  EXPECT_EQ(GetSaveInfoData(game, 4).questID, 2);
  EXPECT_FALSE(IsOldSaveData(game, 4));

  // Cleared first, so that the 90 read afterwards can only come from the saved row.
  app.scr_hensu[var::kStoryProgress] = 0;
  menu_game_load(game, 4);
  EXPECT_EQ(app.scr_hensu[var::kStoryProgress], 90);

  // Quest 2 is hidden again so that it is no longer the active one when the saved quest number is
  // put out of range. The autosave then answers -1.
  app.scr_flg[flag::kQuests + 2] = quest_state::kHidden;
  app.scr_hensu[var::kSavedQuest] = GDAT::kQuestCount;  // a quest that no table has
  EXPECT_EQ(AutoSave(game), -1);
}

TEST_F(Home, ASlotNameShowsOneMarkAndAnOldSlotIsOnePlayedTenMinutesLess) {
  // A reference, so the writes below land in the slot that the name and age functions read.
  auto& header = app.sav_tmp_dat[0];
  // Bit 1 marks the slot as present, 2 asks for one mark and 4 for two. With both set, 1 + 2 + 4 =
  // 7, the bit 2 wins and a single mark is shown.
  const std::pair<int, std::u16string_view> names[] = {{1, u"データ.１"},
                                                       {1 + 2, u"◆ データ.１"},
                                                       {1 + 4, u"◆◆ データ.１"},
                                                       {1 + 2 + 4, u"◆ データ.１"}};
  for (const auto& [marks, name] : names) {
    header[slot_summary::kPresent] = static_cast<int16_t>(marks);
    EXPECT_EQ(GetSaveFileName(game, 0), name) << marks;
  }

  header[slot_summary::kHours] = 1;
  // The high byte holds the minutes, here 55. The low byte takes no part in the comparison: 2:05
  // against 1:55 is ten minutes and old, although the slot's low byte is 59 and the autosave's is
  // 0. At 2:04 the difference is nine and the slot is not old.
  header[slot_summary::kMinutes] = 55 * 256 + 59;
  app.auto_save_hour = 2;
  for (const auto& [minutes, old] : {std::pair{4, false}, {5, true}}) {
    app.auto_save_minutes = static_cast<int16_t>(minutes * 256);
    EXPECT_EQ(IsOldSaveData(game, 0), old) << minutes;
  }
}

TEST_F(Home, TheSlotListOpensOnTheLastRowUsedAndWrapsRoundItsEnds) {
  // The list's rows run from 0 to 4, as the wrap below shows, so a stored 7 names none of them and
  // the cursor opens on 0.
  app.sys_save[sys::kLastSlotRow] = 7;
  menu_load_init(game);
  EXPECT_EQ(app.itemIdx, 0);
  app.joyCnt = _KEY_DIR_UP;
  menu_load_ctrl(game);
  EXPECT_EQ(app.itemIdx, 4);
  app.joyCnt = _KEY_DIR_DOWN;
  menu_load_ctrl(game);
  EXPECT_EQ(app.itemIdx, 0);
}

TEST_F(Home, BothSlotScreensForgetAPageTabTouchWhenTheyOpen) {
  for (const auto open : {menu_load_init, menu_save_init}) {
    // Values other than -1 are planted, so a screen that left them alone would fail here.
    game.page_window_touch_id = 2;
    game.page_window_touch_idx = 1;
    open(game);
    EXPECT_EQ(game.page_window_touch_id, -1);
    EXPECT_EQ(game.page_window_touch_idx, -1);
    // Closes the screen just opened, so that the second one does not open on top of the first.
    kill_menu(game);
  }
}

TEST_F(Home, TheHubsIntroductionStaysUnseenUntilItsOkButton) {
  app.selAsk = 1;
  menu_kakin_init(game);
  EXPECT_EQ(app.selAsk, 0) << "the last answer is not kept";
  EXPECT_EQ(app.selKakin, hub_page::kIntroduction);
  // Leaving by the soft key must not count as having read the introduction. The saved flag stays
  // 0, and the next opening shows the same page again.
  app.joyOldOffTrg = _KEY_DIR_SOFT1;
  menu_kakin_ctrl(game);
  EXPECT_EQ(game.delegate_idx, 0);
  EXPECT_EQ(app.sys_save[sys::kShopHubIntroduced], 0);

  menu_kakin_init(game);
  EXPECT_EQ(app.selKakin, hub_page::kIntroduction);
  app.joyOldOffTrg = _KEY_DIR_0;
  menu_kakin_ctrl(game);
  EXPECT_EQ(app.selKakin, hub_page::kTop);
  EXPECT_EQ(app.sys_save[sys::kShopHubIntroduced], 1);
}

TEST_F(Home, TheHubCursorWrapsByColumnAndAFirstTapOnlyMovesIt) {
  // Without this the hub would open on its introduction instead of the top page whose cursor is
  // tested.
  app.sys_save[sys::kShopHubIntroduced] = 1;
  app.scr_hensu[var::kStoryProgress] = 90;
  menu_kakin_init(game);
  // Writes both inputs on each call, so a direction held in one step does not carry over into the
  // next.
  const auto step = [&](int64_t held, int64_t tapped) {
    app.joyCnt = held;
    app.joyOldOffTrg = tapped;
    kakin_top_ctrl(game);
    return app.selPos;
  };
  // From the gacha, left wraps to the other column and down moves within it. Right wraps back to
  // the gacha, which is alone in its column, so up stays where it is.
  EXPECT_EQ(step(_KEY_DIR_LEFT, 0), KakinMenuData::POS_HIMITU);
  EXPECT_EQ(step(_KEY_DIR_DOWN, 0), KakinMenuData::POS_ROULETTE);
  EXPECT_EQ(step(_KEY_DIR_RIGHT, 0), KakinMenuData::POS_GATYA);
  EXPECT_EQ(step(_KEY_DIR_UP, 0), KakinMenuData::POS_GATYA);
  // The cursor stands on the gacha, so this tap only moves it to the roulette and the page stays.
  // The same tap again, now on the cursor's own button, opens the roulette.
  EXPECT_EQ(step(0, _KEY_DIR_3), KakinMenuData::POS_ROULETTE);
  EXPECT_EQ(app.selKakin, hub_page::kTop);
  step(0, _KEY_DIR_3);
  EXPECT_EQ(app.selKakin, hub_page::kRoulette);
}

// The hub's buttons stand in a grid centred for three columns, of which two hold buttons, and all
// of them inside the hub's window.
TEST_F(Home, TheHubsButtonsStandInAGridOfThreeColumnsInsideItsWindow) {
  app.sys_save[sys::kShopHubIntroduced] = 1;
  menu_kakin_init(game);
  kakin_top_draw(game);
  const auto& layout = LayoutData::Get().m_kakinMenuData.topData;
  // The grid is two steps plus one button wide, since the last column needs no gap after it. With
  // a step of 100 and a button of 80 that is 280, and the first column starts at 568 - 140 = 428.
  const int start = 568 - (3 * layout.btn_margin.x + layout.btn.w - layout.btn_margin.x) / 2;
  const int window = 568 - layout.main.w / 2;
  for (const int pos :
       {KakinMenuData::POS_GATYA, KakinMenuData::POS_HIMITU, KakinMenuData::POS_ROULETTE}) {
    const RectInt area = game.sys_button_key[KEY_DIR_0 + pos].area;
    // The integer division runs first and gives the column: positions 2 and 3 both fall in column
    // 1, one step right of `start`.
    EXPECT_EQ(area.x, start + pos / 2 * layout.btn_margin.x) << pos;
    EXPECT_GE(area.x, window) << pos;
    EXPECT_LE(area.x + area.width, window + layout.main.w) << pos;
    EXPECT_LE(area.y + area.height, layout.main.y + layout.main.h) << pos;
  }
}

TEST_F(Home, TheShopsAutosaveShowsItsNoticeOnlyWhenItWasWritten) {
  app.scr_hensu[var::kFunctionResult] = 3;
  app.scr_hensu[var::kPlace] = 4;  // a save that would not load is refused
  requestSaveKakinShop(game, false);
  EXPECT_EQ(game.timerNotifySaveNow, 0);
  app.scr_hensu[var::kPlace] = 0;
  requestSaveKakinShop(game, false);
  EXPECT_GT(game.timerNotifySaveNow, 0);
  // The refused and the written save both leave the script's result variable as it was, so a
  // script waiting on it does not see the autosave.
  EXPECT_EQ(app.scr_hensu[var::kFunctionResult], 3);
}

TEST_F(Home, TheFirstLabyrinthRefusesARetirementThatTheOthersOffer) {
  for (const auto& [map, usable] : {std::pair{4, false}, {5, true}}) {
    app.scr_hensu[var::kMap] = static_cast<int16_t>(map);
    // Emptied in each pass, because the second one checks that the refusal is absent and the first
    // pass leaves it there.
    app.diaStr.clear();
    menu_config_init(game, true);
    EXPECT_EQ(game.config.GetButtonName(ConfigMenuData::POS_BACK), u"リタイア");
    game.config.selPos = ConfigMenuData::POS_BACK;
    app.joyTrg = _KEY_DIR_SELECT;
    menu_config_ctrl(game);
    app.joyTrg = 0;
    EXPECT_EQ(game.config.selView, ConfigMenuData::VIEW_BACK);
    EXPECT_EQ(app.diaStr == u"このラビリンスでは使用できません", !usable) << map;
    EXPECT_EQ(game.delegate_idx, 0);
  }
}

TEST_F(Home, GoingBackToTheTitleAppliesABattlesPremiumChangeOnce) {
  const int before = kakin_dat_get(game);
  // The first call adds the 30 and clears the field, so the second finds 0 and adds nothing.
  // Without the clearing the balance would grow by 60.
  app.btl_shouhi_agp_num = 30;
  OnTitleBack(game);
  OnTitleBack(game);
  EXPECT_EQ(kakin_dat_get(game), before + 30);
  EXPECT_EQ(app.btl_shouhi_agp_num, 0);
  EXPECT_EQ(app.gamPha, Phase::kTitleSetUp);
}

TEST_F(Home, StickerThemeAndKarmaTextsAreReadByNumber) {
  EXPECT_EQ(GetStickerName(game, 30), u"Ｎｏ.００６カード強化＋１");
  EXPECT_EQ(GetStickerName(game, 24), u"予備");
  EXPECT_EQ(GetStickerName(game, -1), u"");
  // The theme has to be locked for the placeholder texts below. The size is asserted before the
  // lines are indexed, since `subspan(1)` needs at least one.
  ASSERT_FALSE(ChkDeckUnLock(game, 1));
  const auto locked = GetDeckFlavorText(game, 1);
  ASSERT_EQ(locked.size(), 4u);
  EXPECT_EQ(locked[0], u"ラビリンス｢？？｣をクリアすると解放されます。");
  for (const auto line : locked.subspan(1)) EXPECT_EQ(line, u"");
  EXPECT_EQ(GetDeckName(game, 1), u"テーマ②：－－－－－");
  EXPECT_EQ(GetKarmaName(1), u"敵ＨＰ上昇･小");
  EXPECT_EQ(GetKarmaKouka(1), u"通常バトルの敵のＨＰが１０％アップ");
}

TEST_F(Home, ItemsBeyondTheTablesReadAsNothing) {
  using Lines = std::vector<std::u16string>;
  // Numbers 0 to 95 and 400 to 495 read the same entries, 400 apart. The values 96, 399 and 496 in
  // the loop below are the nearest ones outside these two ranges.
  EXPECT_EQ(GetItemDescription(game, 5), GetItemDescription(game, 405));
  EXPECT_EQ(GetItemFlavorText(game, 5), GetItemFlavorText(game, 405));
  // A blank entry still has its three lines, whereas a number outside the ranges gives a single
  // empty line.
  EXPECT_EQ(GetItemDescription(game, 495), (Lines{u"", u"", u""})) << "the last entry is blank";
  EXPECT_EQ(GetItemFlavorText(game, 95).size(), 5u);
  for (const int id : {-1, 96, 399, 496, 999}) {
    EXPECT_EQ(GetItemDescription(game, id), Lines{u""}) << id;
    EXPECT_EQ(GetItemFlavorText(game, id), Lines{u""}) << id;
  }
  EXPECT_EQ(GetItemFlavorText(game, 460),
            (Lines{u"深海５０００ｍ付近に生息する、", u"", u"", u"", u""}));
  app.ply_name_tbl[0] = u"abc";
  EXPECT_EQ(GetItemFlavorText(game, 449)[0], u"名前：abc") << "the name is put in at each read";
  EXPECT_EQ(GetShopWeaponData(-1, 300).atk, 0);
  EXPECT_EQ(GetCharaWeaponData(game, -1, 0).itemID, -1);
}

TEST_F(Home, OptionAndMemberNumbersBeyondTheirTablesGiveTheDefaultOrEmptyText) {
  // `kCount` is the first number past the last option, so the loop covers below, just past and far
  // past the table.
  for (const int id : {-1, option::kCount, 999}) {
    EXPECT_EQ(GetOptionItemValue(game, id), 0) << id;
    EXPECT_EQ(GetOptionButtonText(game, id), u"") << id;
    for (const auto line : GetOptionDescription(id)) EXPECT_EQ(line, u"") << id;
  }
  EXPECT_EQ(GetOptionButtonText(game, option::kCardUseMode), u"スワイプ");
  EXPECT_EQ(GetOptionItemValue(game, option::kResetVolumes), 0) << "a command has no value";
  for (const int member : {-1, 241, 999}) EXPECT_EQ(get_chr_name(game, member), u"") << member;
  EXPECT_EQ(get_chr_name(game, 10), u"モンスター");
  EXPECT_EQ(shougouIdxGet(game, 9), 0);
}

// Back from the secret room the hub's cursor stays where the room left it; on the room's second
// place it is on the gacha, whose tall button fills the place below it too.
TEST_F(Home, BackFromTheSecretRoomTheHubKeepsTheRoomsCursor) {
  for (const auto& [room, hub] :
       {std::pair{0, KakinMenuData::POS_GATYA}, std::pair{1, KakinMenuData::POS_GATYA}}) {
    app.selKakin = hub_page::kSecretRoom;
    // Group and phase start at 1, so the zeros expected below must have been written by the
    // return.
    app.selGrp = app.selPha = 1;
    app.selPos = static_cast<int16_t>(room);
    menu_kakin_ret(game);
    EXPECT_EQ(app.selKakin, hub_page::kTop);
    EXPECT_EQ(app.selGrp, 0);
    EXPECT_EQ(app.selPha, 0);
    EXPECT_EQ(app.selPos, hub) << room;
  }
}

// The gate's key masks are the keys that their offsets name.
TEST(WarpMenuKeys, MasksAndOffsetsAgree) {
  EXPECT_EQ(WarpMenuData::BTN_KEY, KeyBit(KEY_DIR_0 + WarpMenuData::BTN_KEY_OFFSET));
  EXPECT_EQ(WarpMenuData::SOFT_KEY, KeyBit(KEY_DIR_0 + WarpMenuData::SOFT_KEY_OFFSET));
  EXPECT_EQ(WarpMenuData::DRAG_KEY, KeyBit(KEY_DIR_0 + WarpMenuData::DRAG_KEY_OFFSET));
  EXPECT_EQ(WarpMenuData::OK_KEY, KeyBit(KEY_DIR_0));
  EXPECT_EQ(WarpMenuData::DIALOG_KEY, KeyBit(KEY_DIR_0) | KeyBit(KEY_DIR_1));
  // In hexadecimal this is 0xffc000, a run of ten neighbouring bits from 14 to 23.
  EXPECT_EQ(WarpMenuData::LIST_KEY, 16760832);
}

}  // namespace
}  // namespace cathedrion
