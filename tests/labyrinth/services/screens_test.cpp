#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/cards/card_model.h"
#include "battle/cards/pile_viewers.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/outcome/knock_out.h"
#include "battle/flow/state_machine.h"
#include "battle/flow/tutorial.h"
#include "data/relic_tables.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/requests.h"
#include "economy/currencies.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/squares.h"
#include "labyrinth/result/encyclopedia.h"
#include "labyrinth/result/records.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/screen.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/karma_choice.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/collections/cards.h"
#include "menus/menu_layers.h"
#include "pictures/labyrinth_header.h"
#include "playtest/driver.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"
#include "shell/party/new_game.h"
#include "shell/party/parameters.h"
#include "shell/text_util.h"

namespace cathedrion {
namespace {

using enum LabyrinthStep;

// The real game, played by taps, with a party of three at the gate of an ordinary labyrinth.
class ServiceScreens : public testing::Test {
 protected:
  ServiceScreens() {
    Await([&] { return app.gamPha == Phase::kTitle; });
    player.Step(60);
    game_data_init(game);
    for (int place = 0; place < 3; ++place)
      vars[var::kPartyOrder + place] = vars[var::kFormation + place] =
          vars[var::kFormationRow + place] = place;
    vars[var::kMap] = 5;
    vars[var::kStoryProgress] = 200;
    sint_set(vars, var::kChartsShown, -1);
    app.scr_flg[flag::kDifficulty] = 1;
    vars[var::kLabyrinthOpen] = 1;
  }

  void Enter() { app.gamPha = Phase::kMapChange; }

  void StartRun() {
    Enter();
    Await(kSquareChoice);
  }

  void Await(const std::function<bool()>& done) {
    if (!player.StepUntil(done))
      throw playtest::Failure("stuck in labyrinth step " +
                              std::to_string(static_cast<int>(app.dungeonPha)));
  }

  void Await(LabyrinthStep step) {
    Await([&] { return app.dungeonPha == step && game.req_efe_idx <= 0; });
    player.Step(30);
  }

  void Visit(int kind, LabyrinthStep step, int content = 0) {
    const int column = vars[var::kLabyrinthColumn];
    int row = 0;
    while (!IsLineConnect(game, column, vars[var::kLabyrinthRow], row)) ++row;
    SquareAt(game, column, row).kind = kind;
    SquareAt(game, column, row).content = content;
    Press(KEY_DIR_0);
    Await(step);
  }

  void Press(int key) {
    player.Press(key);
    player.Step(15);
  }

  // Whether the screen shows a text. With CATHEDRION_SHOTS set, its picture goes to that folder.
  bool Shows(std::u16string_view text, const std::string& picture) {
    const bool shown = player.StepUntil([&] { return player.Shows(text); }, 600);
    player.Step(12);
    if (const char* folder = std::getenv("CATHEDRION_SHOTS"))
      player.Shot(std::string(folder) + "/" + picture + ".png");
    return shown;
  }

  int Hp() { return chr_para_get(game, 0, party_parameter::kHp); }

  // Presses the pad's buttons for the header's settings and deck, and checks that neither opened.
  void PressHeaderButtons(LabyrinthStep step) {
    using engine::JoystickButton;
    for (const JoystickButton button : {JoystickButton::kLeftStick, JoystickButton::kRightBumper}) {
      SCOPED_TRACE(testing::Message()
                   << "step " << static_cast<int>(step) << ", button " << static_cast<int>(button));
      player.Hit(button);
      player.Step(10);
      EXPECT_FALSE(game.config.dungeonFlag) << "no settings";
      EXPECT_EQ(app.dungeonPha, step);
      game.config.dungeonFlag = false;
      app.dungeonPha = step;
    }
  }

  // Whether a shown refusal, closed with the decide key, stays closed.
  bool ClosesForGoodWithTheDecideKey(std::u16string_view refusal) {
    EXPECT_TRUE(player.StepUntil([&] { return player.Shows(refusal); }, 120));
    player.Step(30);
    player.Hit(engine::Key::kLeft);  // the tap left the keys; the first key only brings them back
    player.Step(10);
    player.Hit(engine::Key::kReturn);
    player.Step(30);
    return !player.Shows(refusal);
  }

  // Holds a key for a while and lets it go; answers what `probe` read in the frame in which the
  // game saw the key go down.
  int PressKey(engine::Key key, const std::function<int()>& probe) {
    player.engine().input().SetKey(key, true);
    player.StepUntil([&] { return app.joyNowTrg != 0; }, 5);
    const int seen = probe();
    player.Step(20);
    player.engine().input().SetKey(key, false);
    player.Step(10);
    return seen;
  }

  playtest::Driver player{{.allow_missing_assets = true}};
  gameSystem& game = player.game();
  GameLib& app = game.gameLibWork;
  decltype(GameLib::scr_hensu)& vars = app.scr_hensu;
};

TEST_F(ServiceScreens, ShopSellsACardAndRemovesOneAtARisingPrice) {
  StartRun();
  hen_gold_add(game, 1000 - GetGold(game));
  Visit(square::kShop, kShop);
  EXPECT_TRUE(Shows(u"購入", "shop"));
  const int price = GetCardPrice(game, ShopStock(game, 0));
  Press(shop_key::kBuy);
  EXPECT_TRUE(Shows(u"購入しました。", "shop_bought"));
  EXPECT_EQ(RunDeckSize(game), 9);
  EXPECT_EQ(GetGold(game), 1000 - price);
  Press(shop_key::kMessage);

  Press(KEY_DIR_8);
  Press(shop_key::kBuy);
  EXPECT_TRUE(Shows(u"使用する", "shop_removal"));
  Press(KEY_DIR_26);
  EXPECT_TRUE(Shows(u"を回収箱に入れますか？", "shop_question"));
  Press(shop_key::kFirstAnswer + 1);
  Press(shop_key::kMessage);
  EXPECT_TRUE(Shows(u"使用済回収箱です。", "shop_sold"));
  EXPECT_EQ(RunDeckSize(game), 8);
  EXPECT_EQ(GetGold(game), 900 - price);
  EXPECT_EQ(GetCardPrice(game, kRemovalBox), 150);
  Press(KEY_DIR_SOFT1);
  Await(kSquareChoice);
  EXPECT_EQ(vars[var::kLabyrinthColumn], 1);
}

// A card that a sticker upgrades is sold as its upgraded card, and described as its base card at
// the level that it starts at: the cost and the power described are those of the card sold.
TEST_F(ServiceScreens, ShopDescribesAnUpgradedCardByItsBaseAsTheCardItSells) {
  constexpr int kGatheredStrength = 49;  // its upgrade draws a card besides
  StartRun();
  const int support = GetCardID(kGatheredStrength, 1);
  const int attack = GetCardID(card_id::kSilentRecoil, 1);
  ShopStock(game, 0) = support;
  ShopStock(game, 1) = attack;
  Visit(square::kShop, kShop);
  EXPECT_TRUE(Shows(u"コスト：" + ToText(RowOf(support).cost), "shop_upgraded"));
  Press(KEY_DIR_1);
  EXPECT_TRUE(Shows(u"威力：" + ToText(RowOf(attack).power), "shop_upgraded_attack"));
}

// In the shop and the blacksmith the relic row gives way to one relic button, which is left out
// while there is no relic to show or a dialog takes the input.
TEST_F(ServiceScreens, TheRelicButtonOfTheShopAndTheBlacksmithIsShownOnlyWhenItWorks) {
  const auto relic_button_drawn = [&] {
    req_init(game);
    g2d_req_init(game, 1);
    DungeonMenuDraw(game, false);
    return IsPatternRequested(game, ptn::kRelicCaption);
  };
  StartRun();
  for (int relic_id = 0; relic_id < kRelicCount; ++relic_id) {
    if (const int held = vars[var::kRunRelicCounts + relic_id]; held > 0)
      AddDungeonHihou(game, relic_id, -held);
  }
  ASSERT_EQ(game.hihouListData.length, 0);
  Visit(square::kShop, kShop);
  EXPECT_TRUE(Shows(u"購入", "shop_without_relics"));
  EXPECT_FALSE(relic_button_drawn());

  AddDungeonHihou(game, 20, 1);
  EXPECT_TRUE(Shows(u"購入", "shop_with_a_relic"));
  EXPECT_TRUE(relic_button_drawn());
  Press(KEY_DIR_20);
  Await(kRelicViewer);
  Press(KEY_DIR_SOFT1);
  Await(kShop);
  Press(KEY_DIR_SOFT1);
  Await(kSquareChoice);

  AddDungeonHihou(game, 20, -1);
  Visit(square::kBlacksmith, kBlacksmith);
  EXPECT_TRUE(Shows(u"＋", "blacksmith_without_relics"));
  EXPECT_FALSE(relic_button_drawn());
}

TEST_F(ServiceScreens, BlacksmithUpgradesOneCardAndLeaves) {
  StartRun();
  Visit(square::kBlacksmith, kBlacksmith);
  EXPECT_TRUE(Shows(u"＋", "blacksmith"));
  Press(KEY_DIR_21);
  EXPECT_TRUE(Shows(u"＋にアップグレードしました。", "blacksmith_done"));
  EXPECT_EQ(vars[var::kRunDeckLevels], 1);
  Press(KEY_DIR_24);
  Await(kSquareChoice);
}

TEST_F(ServiceScreens, RestHealsOrTrains) {
  StartRun();
  const int full = Hp();
  vars[var::kHpLow] = 1;
  Visit(square::kRest, kRest);
  EXPECT_TRUE(Shows(u"休憩する", "rest"));
  Press(KEY_DIR_1);
  Await(kSquareChoice);
  EXPECT_EQ(Hp(), 1 + full * 3 / 10);
  Visit(square::kRest, kRest);
  Press(KEY_DIR_0);
  Await(kSquareChoice);
  EXPECT_EQ(vars[var::kPartyExp], 50);
}

// The rest's two panels answer the keys in the frame in which they go down.
TEST_F(ServiceScreens, TheRestAnswersAKeyAsItGoesDown) {
  StartRun();
  Visit(square::kRest, kRest);
  const auto choice = [&] { return app.kyuukeiSel; };
  const int first = PressKey(engine::Key::kLeft, choice);  // switches from touch to the keys
  EXPECT_EQ(PressKey(engine::Key::kDown, choice), 1 - first);
  EXPECT_EQ(app.kyuukeiSel, 1 - first) << "one switch for one press";
  EXPECT_EQ(PressKey(engine::Key::kUp, choice), first);
  EXPECT_EQ(
      PressKey(engine::Key::kReturn, [&] { return static_cast<int>(app.kyuukeiPha); }),
      app.kyuukeiSel == rest_action::kTrain ? rest_step::kTraining : rest_step::kFallingAsleep);
}

TEST_F(ServiceScreens, AltarSpendsItsPointsAndClosesWhenNothingIsAffordable) {
  StartRun();
  const int full = Hp();
  vars[var::kPartySp] = 5;
  std::ranges::copy(
      std::array{boon::kMemberMaxHp, boon::kUpgradeOne, boon::kRemoveCard, boon::kBossMana},
      &vars[var::kAltarOffers]);
  Visit(square::kAltar, kAltar);
  Press(KEY_DIR_0);
  Await([&] { return vars[var::kPartySp] == 4; });
  EXPECT_EQ(Hp(), full + 2);
  EXPECT_TRUE(Shows(u"受ける恩恵", "altar"));
  Press(KEY_DIR_3);
  EXPECT_TRUE(player.Shows(u"ＳＰが足りません。"));
  Press(KEY_DIR_21);
  Press(KEY_DIR_2);
  EXPECT_TRUE(Shows(u"ライト", "altar_removal"));
  player.Hit(engine::Key::kLeft);  // the first key only shows the cursor
  player.Step(10);
  player.Hit(engine::Key::kReturn);
  Await(kSquareChoice);
  EXPECT_EQ(vars[var::kPartySp], 0);
  EXPECT_EQ(RunDeckSize(game), 7);
}

TEST_F(ServiceScreens, AltarThatIsLeavingStaysLeftWhenBackIsPressedAgain) {
  StartRun();
  vars[var::kPartySp] = 5;
  Visit(square::kAltar, kAltar);
  Press(KEY_DIR_SOFT1);
  ASSERT_EQ(app.selGrp, altar_step::kLeaving);
  player.Hit(engine::JoystickButton::kY);  // the pad's back button, while the altar dissolves
  player.Step(2);
  EXPECT_EQ(app.selGrp, altar_step::kLeaving);
  Shows(u"", "altar_back_while_leaving");
  Await(kSquareChoice);
}

// A shop or a blacksmith that slides away on the pad's back button answers the back button again
// as it did the first time: its slide and the music's fade start over.
// The deck viewer's button opens nothing over it and leaves it sliding.
TEST_F(ServiceScreens, ServicesThatAreLeavingAnswerBackAgainAndOpenNothingOverThemselves) {
  using engine::JoystickButton;
  struct Case {
    int square_kind;
    LabyrinthStep step;
    JoystickButton next;
    bool answered;
  };
  StartRun();
  for (const auto [square_kind, step, next, answered] : {
           Case{square::kShop, kShop, JoystickButton::kY, true},
           Case{square::kBlacksmith, kBlacksmith, JoystickButton::kY, true},
           Case{square::kBlacksmith, kBlacksmith, JoystickButton::kRightBumper, false},
           Case{square::kShop, kShop, JoystickButton::kRightBumper, false},
       }) {
    SCOPED_TRACE(testing::Message()
                 << "step " << static_cast<int>(step) << ", button " << static_cast<int>(next));
    Visit(square_kind, step);
    player.Hit(JoystickButton::kY);
    const int music_fade = game.bgm_fadeCount;
    ASSERT_GT(music_fade, 0) << "the first press leaves";
    player.Hit(next);
    EXPECT_NE(app.dungeonPha, kDeckViewer);
    if (answered) {
      EXPECT_EQ(game.bgm_fadeCount, music_fade) << "the music's fade starts over";
    } else {
      EXPECT_LT(game.bgm_fadeCount, music_fade) << "the music goes on fading";
    }
    int frames = 6;  // the two presses
    while ((app.dungeonPha == step || app.dungeonPha == kDeckViewer) && frames < 60) {
      player.Step();
      ++frames;
    }
    // With the frame that sees the first press and the one that leaves the step.
    if (answered) {
      EXPECT_GT(frames, kListFadeOutFrames + 2) << "the slide starts over";
    } else {
      EXPECT_LE(frames, kListFadeOutFrames + 2) << "the slide is not started again";
    }
    Await(kSquareChoice);
  }
}

// The same holds for the cards for the removal box, a list that slides away back to the shop. The
// relic viewer over the shop goes on leaving whatever is pressed.
TEST_F(ServiceScreens, ListsThatAreLeavingTheShopAnswerAsTheShopDoes) {
  using engine::JoystickButton;
  struct Case {
    std::function<void()> open;
    std::function<bool()> is_open;
    JoystickButton next;
    bool answered;
  };
  const auto open_removal = [&] {
    Press(KEY_DIR_8);
    Press(shop_key::kBuy);
  };
  const auto removal_open = [&] { return app.shopGrp == shop_step::kRemoval; };
  const auto open_relics = [&] { Press(KEY_DIR_20); };
  const auto relics_open = [&] { return app.dungeonPha == kRelicViewer; };
  StartRun();
  hen_gold_add(game, 1000 - GetGold(game));
  AddDungeonHihou(game, 20, 1);
  Visit(square::kShop, kShop);
  int list = 0;
  for (const auto& [open, is_open, next, answered] : {
           Case{open_relics, relics_open, JoystickButton::kY, false},
           Case{open_removal, removal_open, JoystickButton::kY, true},
           Case{open_removal, removal_open, JoystickButton::kRightBumper, false},
       }) {
    SCOPED_TRACE(testing::Message() << "case " << list++);
    open();
    player.Step(30);
    ASSERT_TRUE(is_open());
    player.Hit(JoystickButton::kY);
    player.Hit(next);
    int frames = 6;  // the two presses
    while ((is_open() || app.dungeonPha == kDeckViewer) && frames < 60) {
      player.Step();
      ++frames;
    }
    if (answered) {
      EXPECT_GT(frames, kListFadeOutFrames + 2) << "the slide starts over";
    } else {
      EXPECT_LE(frames, kListFadeOutFrames + 2) << "the slide is not started again";
    }
    ASSERT_EQ(app.dungeonPha, kShop);
    ASSERT_EQ(app.shopGrp, shop_step::kBrowsing);
  }
}

TEST_F(ServiceScreens, FormationSwapsTwoMembersAndOpensAgain) {
  StartRun();
  Press(KEY_DIR_4);
  Press(KEY_DIR_0);
  EXPECT_TRUE(Shows(u"隊列変更", "formation"));
  Press(KEY_DIR_2);
  EXPECT_EQ(vars[var::kFormationRow], 2);
  EXPECT_EQ(vars[var::kFormationRow + 2], 0);
  Press(KEY_DIR_SOFT1);
  Await(kSquareChoice);
  Press(KEY_DIR_4);
  player.Step(60);
  EXPECT_EQ(app.dungeonPha, kFormation);

  // A key shows the cursor: the member under it glows and is pointed at. Left walks to the back.
  player.Hit(engine::Key::kLeft);  // the first key only shows the cursor
  player.Step(10);
  EXPECT_NE(app.sys_save[sys::kKeyCursor], 0);
  player.Hit(engine::Key::kLeft);
  player.Step(10);
  EXPECT_EQ(app.tairetutCurIdx, 1);
  EXPECT_TRUE(Shows(u"隊列変更", "formation_key_cursor"));
}

TEST_F(ServiceScreens, EventAsksForACardAndTakesTheMarkedOne) {
  constexpr int kTwoPedestals = 21;
  StartRun();
  Visit(square::kEvent, kEvent, kTwoPedestals);
  EXPECT_TRUE(Shows(u"閉じた扉に", "event_page"));
  for (int page = 0; page < 8 && !player.Shows(u"右の台座にカードを入れてみる"); ++page)
    Press(KEY_DIR_0);
  EXPECT_TRUE(Shows(u"右の台座にカードを入れてみる", "event_choice"));
  Press(KEY_DIR_0);
  EXPECT_TRUE(Shows(u"挿入するカードを選択して下さい。(0/1)", "event_removal_list"));
  const int deck = RunDeckSize(game);
  Press(KEY_DIR_0);
  EXPECT_TRUE(Shows(u"選択したカードを挿入しますか？", "event_removal_question"));
  Press(KEY_DIR_21);
  EXPECT_EQ(RunDeckSize(game), deck - 1);
}

TEST_F(ServiceScreens, BattleHeaderShowsTheRunAboveTheFight) {
  StartRun();
  for (int relic_id = 20; relic_id < 26; ++relic_id) AddDungeonHihou(game, relic_id, 1);
  vars[var::kBattleKey] = key_guide::kTargeting + 1;  // both ways of playing were chosen before
  const int column = vars[var::kLabyrinthColumn];
  int row = 0;
  while (!IsLineConnect(game, column, vars[var::kLabyrinthRow], row)) ++row;
  SquareAt(game, column, row).kind = square::kBattle;
  Press(KEY_DIR_0);
  Await([&] { return app.gamPha == Phase::kBattle && app.btl_pha == BattleStep::kCommand; });
  EXPECT_TRUE(Shows(u"ダメージを与える", "battle_header"));

  // The won battle's reward pick keeps the header, with what the battle brought in place of its
  // buttons, and a card taken there joins the run's deck.
  for (int battler = 0; battler < app.btl_chr_max; ++battler)
    if (IsEnemy(game, battler)) BtlDeathSet(game, battler, knock_out::kOrdinary);
  EndAction(game);
  Await([&] { return app.btl_pha == BattleStep::kRewardPick && app.housyuuWakuAnime == 10; });
  std::ranges::copy(std::array{10, 30, 65}, CurrentOffers(game).begin());
  player.Step(120);
  EXPECT_TRUE(Shows(u"獲得ＥＸＰ：", "battle_reward"));
  const int deck = RunDeckSize(game);
  Press(KEY_DIR_1);
  Press(KEY_DIR_1);
  Await([&] { return app.gamPha == Phase::kField && app.dungeonPha == kSquareChoice; });
  EXPECT_EQ(RunDeckSize(game), deck + 1);
  EXPECT_EQ(vars[var::kRunDeck + deck], 30);
}

TEST_F(ServiceScreens, TreasureGivesARelicThatTheViewerLists) {
  StartRun();
  for (int relic_id = 20; relic_id < 34; ++relic_id)
    AddDungeonHihou(game, relic_id, 1 + relic_id % 2);
  Visit(square::kTreasure, kTreasurePick);
  std::ranges::copy(std::array{1002, 1003, 1005}, CurrentOffers(game).begin());
  EXPECT_TRUE(Shows(u"獲得する秘宝", "reward_relics"));
  std::ranges::copy(std::array{10, 30, 65}, CurrentOffers(game).begin());
  EXPECT_TRUE(Shows(u"デッキに加えるカードを１つ", "reward_cards"));
  CurrentOffers(game)[0] = 1002;
  Press(KEY_DIR_0);
  Await(kSquareChoice);
  EXPECT_GE(vars[var::kRunRelicCounts + 2], 1);
  player.Tap({60, 76});
  EXPECT_TRUE(Shows(u"レア度", "relic_viewer"));
  Press(KEY_DIR_SOFT1);
  Await(kSquareChoice);
}

// A sheep chest whose first offer was taken, with a pick left, still asks for a sheep card.
TEST_F(ServiceScreens, ASheepChestThatLostItsFirstOfferStillAsksForSheepCards) {
  StartRun();
  Visit(square::kTreasure, kTreasurePick);
  std::ranges::copy(std::array{-1, 361, 362}, CurrentOffers(game).begin());
  EXPECT_TRUE(Shows(u"入手するシープカードを１つ選択して下さい", "reward_sheep_left"));
  EXPECT_FALSE(player.Shows(u"デッキに加えるカードを"));
}

TEST_F(ServiceScreens, ThemeAndKarmaShapeTheRunAndItsResult) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_4);
  EXPECT_TRUE(player.Shows(u"未解放のテーマ"));
  Press(KEY_DIR_7);
  Press(KEY_DIR_0);
  EXPECT_TRUE(Shows(u"テーマ①", "theme"));
  Press(KEY_DIR_5);
  Await(kKarma);
  Press(KEY_DIR_5);
  EXPECT_TRUE(Shows(u"『８０％報酬アップ』", "karma"));
  Press(KEY_DIR_2);
  Press(KEY_DIR_12);
  Press(KEY_DIR_10);
  Await(kSquareChoice);
  EXPECT_EQ(GetKarmaTotalValue(game, 1), 20);
  EXPECT_EQ(karma_kouka_chk(game, karma::kEnemySpeed1), 2);
  EXPECT_EQ(karma_kouka_chk(game, karma::kExtraFloor), 0);

  for (int card = 10; card < 34; ++card) CardDeckAdd(game, card);
  app.isBtlZenmetu = true;
  app.dungeonPha = kRunEnd;
  Await(kResult);
  EXPECT_TRUE(Shows(u"(カルマLV2 + ", "result"));
  Press(KEY_DIR_20);
  EXPECT_TRUE(Shows(u"レア度", "result_list"));
}

// The karma grid's cursor steps in the frame in which an arrow key goes down, once for each press.
TEST_F(ServiceScreens, TheKarmaCursorStepsAsAnArrowKeyGoesDown) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_5);
  Await(kKarma);
  ASSERT_EQ(app.karmaIdx, 0);
  const auto press = [&](engine::Key key) { return PressKey(key, [&] { return app.karmaIdx; }); };
  press(engine::Key::kLeft);  // the first key only switches from touch to the keys
  ASSERT_EQ(app.karmaIdx, 0);
  EXPECT_EQ(press(engine::Key::kRight), 1);
  EXPECT_EQ(app.karmaIdx, 1) << "no second step while it is held or as it is let go";
  EXPECT_EQ(press(engine::Key::kDown), 4) << "the middle row runs right to left";
  EXPECT_EQ(press(engine::Key::kLeft), 5);
  press(engine::Key::kUp);
  press(engine::Key::kUp);
  EXPECT_EQ(app.karmaGrp, karma_focus::kSortieButton) << "up from the top row";
  press(engine::Key::kDown);
  EXPECT_EQ(app.karmaGrp, karma_focus::kGrid);
  EXPECT_EQ(app.karmaIdx, 1) << "down from the sortie button";
  EXPECT_TRUE(Shows(u"『", "karma_cursor"));
}

// An arrow held down steps the cursor once, even when the decide key goes down meanwhile.
TEST_F(ServiceScreens, AHeldArrowStepsOnceWhenTheDecideKeyIsPressedMeanwhile) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_5);
  Await(kKarma);
  PressKey(engine::Key::kLeft, [] { return 0; });  // switches from touch to the keys
  ASSERT_EQ(app.karmaIdx, 0);
  auto& input = player.engine().input();
  input.SetKey(engine::Key::kRight, true);
  player.Step(10);
  ASSERT_EQ(app.karmaIdx, 1);
  input.SetKey(engine::Key::kReturn, true);
  player.Step(10);
  input.SetKey(engine::Key::kReturn, false);
  player.Step(10);
  input.SetKey(engine::Key::kRight, false);
  player.Step(10);
  EXPECT_NE(app.karma_chk_list[1], 0) << "the decide key toggled slot 1";
  EXPECT_EQ(app.karmaIdx, 1) << "one press of the arrow, one step";
}

// The decide key acts in the frame in which it goes down, as the arrows do, so that an arrow
// pressed just after it is not lost.
TEST_F(ServiceScreens, TheKarmaGridAnswersTheDecideKeyAsItGoesDown) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_5);
  Await(kKarma);
  PressKey(engine::Key::kLeft, [] { return 0; });  // switches from touch to the keys
  EXPECT_EQ(PressKey(engine::Key::kReturn, [&] { return app.karma_chk_list[0]; }), 1);
  EXPECT_EQ(app.karma_chk_list[0], 1) << "toggled once";

  // Set down together, the two keys fire a frame apart: the decide key first.
  auto& input = player.engine().input();
  input.SetKey(engine::Key::kReturn, true);
  input.SetKey(engine::Key::kRight, true);
  player.Step(20);
  input.SetKey(engine::Key::kReturn, false);
  input.SetKey(engine::Key::kRight, false);
  player.Step(10);
  EXPECT_EQ(app.karma_chk_list[0], 0) << "the decide key cleared slot 0";
  EXPECT_EQ(app.karmaIdx, 1) << "and the arrow still stepped";

  PressKey(engine::Key::kUp, [] { return 0; });
  ASSERT_EQ(app.karmaGrp, karma_focus::kSortieButton);
  EXPECT_EQ(PressKey(engine::Key::kReturn, [&] { return static_cast<int>(app.karmaGrp); }),
            karma_focus::kAskingToStart);
}

// While the sortie button has the focus only the keys act: a tap on a slot, on the reset button
// or on the sortie button does nothing, and the pad's button 2 still selects or clears them all.
TEST_F(ServiceScreens, TheSortieButtonsFocusAnswersNoTaps) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 3;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_5);
  Await(kKarma);
  PressKey(engine::Key::kLeft, [] { return 0; });  // switches from touch to the keys
  PressKey(engine::Key::kUp, [] { return 0; });
  ASSERT_EQ(app.karmaGrp, karma_focus::kSortieButton);
  for (const int key : {KEY_DIR_1, KEY_DIR_11, KEY_DIR_12}) {
    SCOPED_TRACE(testing::Message() << "key " << key);
    app.karmaGrp = karma_focus::kSortieButton;
    karma_reset(game);
    Press(key);
    EXPECT_EQ(app.karmaGrp, karma_focus::kSortieButton);
    EXPECT_EQ(app.karma_chk_list[0] + app.karma_chk_list[1], 0) << "nothing selected";
  }
  player.Hit(engine::JoystickButton::kX);
  player.Step(10);
  EXPECT_EQ(app.karma_chk_list[2], 1) << "the pad's button selected every unlocked slot";
  EXPECT_EQ(app.karmaGrp, karma_focus::kSortieButton);
}

// The question whether to go back to the base leaves the slot windows their keys; the sortie
// question and a message take them away.
TEST_F(ServiceScreens, TheKarmaSlotsKeepTheirKeysUnderTheReturnQuestion) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 3;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_5);
  Await(kKarma);
  for (const auto& [focus, keyed] : {std::pair{karma_focus::kAskingToReturn, true},
                                     {karma_focus::kAskingToStart, false},
                                     {karma_focus::kMessage, false}}) {
    SCOPED_TRACE(testing::Message() << "focus " << static_cast<int>(focus));
    app.karmaGrp = focus;
    player.Step(3);
    EXPECT_EQ(player.FindSoftKey(KEY_DIR_0).has_value(), keyed);
  }
}

// The theme choice, the result screen and an event's list of cards to give up do not show the
// labyrinth's header, so the pad's buttons for its settings and its deck do nothing there: no
// settings with their retire over the result, no run deck in place of the themes or of the list.
TEST_F(ServiceScreens, HeaderButtonsThatAreNotShownDoNothing) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  PressHeaderButtons(kTheme);
  app.isBtlZenmetu = true;
  app.dungeonPha = kRunEnd;
  Await(kResult);
  PressHeaderButtons(kResult);
}

TEST_F(ServiceScreens, AnEventsListOfCardsToGiveUpKeepsItsMarkWhenTheDeckButtonIsPressed) {
  constexpr int kTwoPedestals = 21;
  StartRun();
  Visit(square::kEvent, kEvent, kTwoPedestals);
  for (int page = 0; page < 8 && !player.Shows(u"右の台座にカードを入れてみる"); ++page)
    Press(KEY_DIR_0);
  Press(KEY_DIR_0);
  ASSERT_TRUE(Shows(u"挿入するカードを選択して下さい。(0/1)", "event_removal_list"));
  game.listData.shop_buy_num_list[3] = 1;  // marked
  PressHeaderButtons(kEvent);
  EXPECT_EQ(game.listData.shop_buy_num_list[3], 1);
}

TEST_F(ServiceScreens, ALabyrinthOfOneThemeSaysWhichThemeOpensTheChoice) {
  vars[var::kMap] = 7;
  vars[var::kStoryProgress2] = 110;
  Enter();
  Await(kTheme);
  EXPECT_EQ(vars[var::kRunTheme], 1);
  Press(KEY_DIR_0);
  EXPECT_TRUE(Shows(u"このラビリンスでは、テーマ②でクリアすると", "theme_refused"));
  EXPECT_TRUE(player.Shows(u"別テーマを選択できるようになります。"));
  EXPECT_EQ(vars[var::kRunTheme], 1);
}

// A refusal closes on the press of the decide key; the screen under it must not take the same press
// a frame later and ask again, or the message could never be closed with the keys.
TEST_F(ServiceScreens, ALockedThemeIsRefusedWithAMessageThatTheDecideKeyCloses) {
  vars[var::kMap] = 7;  // a labyrinth of one theme, whose other themes are refused
  vars[var::kStoryProgress2] = 110;
  Enter();
  Await(kTheme);
  Press(KEY_DIR_0);
  EXPECT_TRUE(ClosesForGoodWithTheDecideKey(u"このラビリンスでは、テーマ②でクリアすると"));
}

// With the focus on the row of buttons, reached by the keys, taps on a theme or on the next button
// do nothing; the decide key goes on with the highlighted theme.
TEST_F(ServiceScreens, TheThemeButtonRowAnswersTheKeysAlone) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  app.selectGrp = theme_focus::kNextButton;
  Press(KEY_DIR_0 + 1);
  EXPECT_EQ(app.selectGrp, theme_focus::kNextButton);
  EXPECT_EQ(app.selectPos, 0);
  EXPECT_EQ(vars[var::kRunTheme], 0);
  Press(KEY_DIR_5);
  player.Step(30);
  EXPECT_EQ(app.dungeonPha, kTheme);
  player.Hit(engine::Key::kLeft);  // the taps left the keys; the first key only brings them back
  player.Step(10);
  player.Hit(engine::Key::kReturn);
  Await(kKarma);
  EXPECT_EQ(vars[var::kRunTheme], 0);
}

// The card list of the theme choice opens on its button in place of the themes, changes theme by
// its tabs, and closes on the back button; back on the themes asks to return, and a refusal is
// put away by it.
TEST_F(ServiceScreens, TheThemesCardListAndTheBackButton) {
  vars[var::kStoryProgress2] = 110;
  vars[var::kKarmaUnlocked + 1] = 6;
  Enter();
  Await(kTheme);
  ASSERT_TRUE(player.Shows(u"～information～"));
  Press(KEY_DIR_6);
  EXPECT_EQ(app.selectPha, theme_view::kCardList);
  EXPECT_EQ(app.selTab, 0);
  EXPECT_EQ(game.card_list_mode, CardMenuData::LIST_MODE_DECK);
  EXPECT_EQ(game.listData.have_item_list[0], 0);
  player.Step(10);
  EXPECT_FALSE(player.Shows(u"～information～")) << "the list alone";
  Press(KEY_DIR_21);
  EXPECT_EQ(app.selTab, 1);
  EXPECT_EQ(game.listData.have_item_list[0], 70);
  player.Hit(engine::JoystickButton::kY);
  player.Step(10);
  EXPECT_EQ(app.selectPha, theme_view::kThemes);
  EXPECT_EQ(app.selectGrp, theme_focus::kThemes);
  EXPECT_TRUE(player.Shows(u"～information～"));

  player.Hit(engine::JoystickButton::kY);
  EXPECT_TRUE(Shows(u"拠点へ戻りますか？", "theme_return"));
  EXPECT_EQ(app.selectGrp, theme_focus::kAskingToReturn);
  EXPECT_EQ(app.selAsk, 0);
  Press(KEY_DIR_8);
  EXPECT_EQ(app.selectGrp, theme_focus::kThemes);
  EXPECT_EQ(app.dungeonPha, kTheme);

  Press(KEY_DIR_4);
  ASSERT_EQ(app.selectGrp, theme_focus::kMessage);
  player.Hit(engine::JoystickButton::kY);
  player.Step(10);
  EXPECT_EQ(app.selectGrp, theme_focus::kThemes);

  player.Hit(engine::JoystickButton::kY);
  EXPECT_TRUE(Shows(u"拠点へ戻りますか？", "theme_return"));
  Press(KEY_DIR_9);
  Await([&] { return app.gamPha == Phase::kField && app.mnuFlg != layer::kLabyrinth; });
  EXPECT_EQ(vars[var::kLabyrinthOpen], 0);
}

TEST_F(ServiceScreens, AShopRefusesACardTooDearWithAMessageThatTheDecideKeyCloses) {
  StartRun();
  hen_gold_add(game, -GetGold(game));
  Visit(square::kShop, kShop);
  Press(shop_key::kBuy);
  EXPECT_TRUE(ClosesForGoodWithTheDecideKey(u"ＧＯＬＤがたりないため、購入できません。"));
}

TEST_F(ServiceScreens, AnAltarRefusesABoonTooDearWithAMessageThatTheDecideKeyCloses) {
  StartRun();
  vars[var::kPartySp] = 1;
  std::ranges::copy(
      std::array{boon::kMemberMaxHp, boon::kUpgradeOne, boon::kRemoveCard, boon::kBossMana},
      &vars[var::kAltarOffers]);
  Visit(square::kAltar, kAltar);
  Press(KEY_DIR_3);
  EXPECT_TRUE(ClosesForGoodWithTheDecideKey(u"ＳＰが足りません。"));
}

TEST_F(ServiceScreens, AClearedRunShowsItsRewardsWithTheKarmaShare) {
  StartRun();
  const int labyrinth = vars[var::kMap] - kFirstLabyrinthMap;
  vars[var::kKarmaLevel + labyrinth] = 1;
  vars[var::kKarmaChoices] = karma::kEnemyHp1;
  vars[var::kLabyrinthFloor] = GetDungeonKaisouMax(game, labyrinth, false) - 1;
  vars[var::kLabyrinthColumn] = kBossColumn;
  DungeonAdvanceCell(game);
  app.dungeonPha = kRunEnd;  // as the last boss's battle leaves it
  Await(kResult);
  EXPECT_TRUE(Shows(u"獲得コイン：167枚 + (カルマLV1 + 16枚) = 183枚", "result_cleared"));
  EXPECT_TRUE(player.Shows(u"獲得邪光石：6個 + (カルマLV1 + 0個) = 6個"));
}

}  // namespace
}  // namespace cathedrion
