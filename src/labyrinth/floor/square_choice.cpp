/*
 * Runs the choice of the next square, from the buttons on screen to the step that follows.
 * `DMasuSelectCtrl` turns input into a cursor move, a formation change, a death ticket or a
 * decision, and `DMasuSelectDraw` paints the buttons. A decision copies the square into the
 * `actionPiece` fields, starts the slide out and sets `dungeonNextPha`, by kind, to what opens
 * afterwards. The cursor `selPieceY` is a place among the squares on offer, not a row;
 * `DungeonPieceActSelYGet` turns it into one.
 */
#include "labyrinth/floor/square_choice.h"

#include <algorithm>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/character_queries.h"
#include "data/event_tables.h"
#include "data/floor_tables.h"
#include "data/monster_tables.h"
#include "draw2d/fills.h"
#include "economy/currencies.h"
#include "economy/secret_room.h"
#include "effects/effect_ids.h"
#include "effects/queues.h"
#include "engine/system/input.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/result/run_statistics.h"
#include "labyrinth/run/death_ticket.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/screen.h"
#include "labyrinth/run/slides.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/formation.h"

#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/music_fade.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kApproachFrames = 40;
constexpr int kSquaresPerEnemyLevel = 8;

// The kind that a story square, or a ticket's chest, is a form of.
int BaseKind(int kind) {
  // A kind that the table does not list is its own base.
  const auto alias =
      std::ranges::find(GDAT::convertingNormalPieceTbl, kind, &GDAT::SquareAlias::type);
  return alias == GDAT::convertingNormalPieceTbl.end() ? kind : alias->base_type;
}

void ApproachFigure(gameSystem& game, int figure) {
  DungeonObjLoad(game, figure, 0);
  DungeonObjInScreenSet(game);
}

void ApproachService(gameSystem& game, LabyrinthStep opening, int figure, int tune) {
  auto& app = game.gameLibWork;
  app.dungeonNextPha = opening;
  ApproachFigure(game, figure);
  // The tune now playing is noted before the fade to the service's own is requested.
  app.bk_bgm = game.shared_data.bgm_no;
  FadeMusicInto(game, tune);
}

void PayForEventSquare(gameSystem& game) {
  const int gold = HihouKoukaChk(game, relic::kGoldOnEventSquare);
  if (gold == 0) return;
  hen_gold_add(game, gold);
  // A negative index, for nobody in that position, falls back to the first member.
  ShowEffectOnMember(game, fx::kGoldFound, std::max(GetThatPosChrIdx(game, 0), 0));
}

void ApproachEvent(gameSystem& game) {
  constexpr int kShowsBattle = 6;
  constexpr int kShowsChests = 7;
  auto& app = game.gameLibWork;
  const int event = app.actionPieceData;
  const int shown = IsSimpleEventID(event) ? GDAT::simpleEventObjIdx[event - kFirstSimpleEvent]
                                           : square_figure::kEvent;
  // Set before the branches, because `DungeonBtlMigration` replaces it with the battle step; set
  // after them, it would undo that.
  app.dungeonNextPha = LabyrinthStep::kEventOpen;
  if (shown == kShowsChests) {
    DungeonTakaraInScreenSet(game);
  } else if (shown == kShowsBattle) {
    DungeonBtlMigration(game, app.actionPieceDataSub);
  } else {
    ApproachFigure(game, shown);
  }
  PayForEventSquare(game);
}

// Everything but the battles and events, whose story forms differ from them.
void ApproachPlace(gameSystem& game, int kind) {
  using enum LabyrinthStep;
  // Story forms and ticket chests are reduced to their base kind first, so one case serves them
  // all. A kind without a case leaves the next step unchanged.
  switch (BaseKind(kind)) {
    case square::kTreasure:
    case square::kRareTreasure:
      game.gameLibWork.dungeonNextPha = kTreasureOpen;
      DungeonTakaraInScreenSet(game);
      break;
    case square::kShop:
    case square::kBargainShop:
      ApproachService(game, kShopOpen, square_figure::kShop, music::kHome);
      break;
    case square::kBlacksmith:
      ApproachService(game, kBlacksmithOpen, square_figure::kBlacksmith, music::kHome);
      break;
    case square::kRest: ApproachService(game, kRestOpen, square_figure::kCamp, music::kRest); break;
    case square::kAltar:
      ApproachService(game, kAltarOpen, square_figure::kAltar, music::kTown);
      break;
  }
}

void ApproachStory(gameSystem& game, int kind) {
  auto& app = game.gameLibWork;
  app.isScenarioMode = true;
  if (kind == square::kStoryBattle || kind == square::kStoryBoss) {
    // The content of a story square is its scene, so the monster group comes from the extra value.
    // Returning here keeps the battle as the next step.
    DungeonBtlMigration(game, app.actionPieceDataSub);
    return;
  }
  if (kind == square::kStoryEvent) {
    ApproachFigure(game, square_figure::kEvent);
  } else {
    ApproachPlace(game, kind);
  }
  // Replaces the step that `ApproachPlace` chose: the figure and tune of the place stay, but the
  // scene opens first.
  app.dungeonNextPha = LabyrinthStep::kEventOpen;
}

void CountStep(GameLib& app) {
  // The eighth step sets the count back to 0 and adds one round.
  if (++app.scr_hensu[var::kSquareSteps] < kSquaresPerEnemyLevel) return;
  app.scr_hensu[var::kSquareSteps] = 0;
  ++app.scr_hensu[var::kSquareRounds];
}

void TakeSquare(gameSystem& game) {
  auto& app = game.gameLibWork;
  const SquareRef square =
      SquareAt(game, app.scr_hensu[var::kLabyrinthColumn], DungeonPieceActSelYGet(game));
  // The square is copied into the action fields before anything else, as the approach functions
  // and the choice of music read them from there.
  const int kind = app.actionPieceID = square.kind;
  app.actionPieceData = square.content;
  app.actionPieceDataSub = square.extra;
  app.dungeonPha = LabyrinthStep::kSlideOut;
  app.dungeonMenuOutActionTime = app.dungeonBtnOutActionTime = 0;
  app.housyuuDeathTime = app.btl_start_mov_wait = kApproachFrames;
  DungeonPieceStopCountAdd(game, kind);
  CountStep(app);

  // Depends on the order of the kinds: everything from `kBattle` to `kBoss` is a fight whose
  // content is its monster group.
  if (kind >= square::kBattle && kind <= square::kBoss) {
    DungeonBtlMigration(game, app.actionPieceData);
    PlayDecideSound(game);
  } else if (kind == square::kEvent) {
    ApproachEvent(game);
  } else if (kind >= square::kStoryEvent && kind <= square::kStoryAltar) {
    ApproachStory(game, kind);
  } else {
    ApproachPlace(game, kind);
  }
  // `DungeonBtlMigration` has set the battle phase if the square leads straight into a fight;
  // otherwise the party runs to it.
  if (app.gamPha != Phase::kBattleInit) BtlChrRunSet(game);
}

void RequestTicket(gameSystem& game) {
  PlayDecideSound(game);
  // A ticket can be used while none has been and a battle can still be reached before the boss.
  // The second test reads the marks of `RebuildReachability`.
  if (game.gameLibWork.scr_hensu[var::kDeathTicketUsed] == 0 && IsDungeonAheadBtlPiece(game)) {
    DungeonTicketInit(game);
  } else {
    dialog(game, u"進行方向にバトルマスがありません。");
  }
}

void DecideSquare(gameSystem& game) {
  PlayDecideSound(game);
  if (game.gameLibWork.isDTicket) {
    RequestTicket(game);
  } else {
    TakeSquare(game);
  }
}

void OpenFormation(gameSystem& game) {
  PlayDecideSound(game);
  DungeonTairetuChgInit(game);
}

int ReachableSquares(gameSystem& game) {
  return GetPieceValue(game, game.gameLibWork.scr_hensu[var::kLabyrinthColumn], true);
}

void MoveSquareCursor(gameSystem& game) {
  auto& app = game.gameLibWork;
  const bool sideways = (app.joyTrg & (_KEY_DIR_LEFT | _KEY_DIR_RIGHT)) != 0;
  if (!app.isDTicket && (app.joyTrg & (_KEY_DIR_UP | _KEY_DIR_DOWN))) {
    // At least 1, because the count is a divisor below.
    const int squares = std::max(ReachableSquares(game), 1);
    PlayCursorSound(game);
    // Wraps at both ends: with 3 squares, up from place 0 gives (0 + 2) % 3 = 2, and down from
    // place 2 gives 0.
    app.selPieceY = (app.selPieceY + (app.joyTrg & _KEY_DIR_UP ? squares - 1 : 1)) % squares;
  }
  // Moving onto the ticket needs one in hand, while moving off it is possible without.
  if (sideways && (app.isDTicket || HasDeathTicket(game))) {
    PlayCursorSound(game);
    app.isDTicket = !app.isDTicket;
  }
}

// The place among the reachable squares of the button or the square that was tapped; -1 for none.
int TappedSquare(int64_t keys) {
  // Two blocks of keys stand for the same places. The first block is asked first, and within a
  // block the lowest place wins.
  for (const int first_key : {KEY_DIR_0, KEY_DIR_24}) {
    for (int place = 0; place < kFloorRows; ++place) {
      if (keys & KeyBit(first_key + place)) return place;
    }
  }
  return -1;
}

int BossMusic(gameSystem& game) {
  constexpr int kLastStoryMap = 15;
  constexpr int kFirstDeepFloor = 5;
  // Bosses before the last floor, and those of the beginner labyrinth, share the strong enemies'
  // tune.
  if (!IsDungeonLastArea(game) || InBeginnerLabyrinth(game)) return music::kStrongBattle;
  const auto& vars = game.gameLibWork.scr_hensu;
  // Floors count from 0, so this holds from the sixth floor on, and only on the last story map or
  // in the tower.
  const bool is_final = (vars[var::kMap] == kLastStoryMap || InTower(game)) &&
                        vars[var::kLabyrinthFloor] >= kFirstDeepFloor;
  return is_final ? music::kLastBattle : music::kBossBattle;
}

void DrawChoiceButton(gameSystem& game, const SquareRef& square, int place, int x, int y,
                      int width) {
  const auto& app = game.gameLibWork;
  const bool has_cursor =
      app.sys_save[sys::kKeyCursor] != 0 && place == app.selPieceY && !app.isDTicket;
  // Outside the choice itself, or under an open chart, the button is given key 0 and reacts to no
  // tap.
  const bool takes_taps =
      app.dungeonPha == LabyrinthStep::kSquareChoice && app.menu_chart_mode == kNoChart;
  // Fades by 10 a frame and is gone after 10 frames.
  const int alpha = std::max(100 - 10 * app.dungeonBtnOutActionTime, 0);
  const int sunk = DungeonButtonDraw(game, GDAT::pieceStr[square.kind],
                                     GetPieceType(game, square.kind, square.content), x, y, width,
                                     has_cursor, takes_taps ? KEY_DIR_0 + place : 0, alpha);

  const bool is_story = square.kind == square::kStoryBattle;
  if (!is_story && square.kind != square::kBattle && square.kind != square::kStrongEnemy) return;
  // A story battle keeps its scene in the content and its monsters in the extra value.
  const int group = is_story ? square.extra : square.content;
  // Starts further left the more enemies there are, so that the row ends at the same place: 3
  // icons begin at 408 - 111 = 297 and the last stands at 371, where a single one would. `sunk`
  // moves them along with the pressed button.
  EnemyGroupIconDraw(game, x + sunk + 408 - 37 * EnemyCountInGroup(group), y + sunk + 22, group,
                     37);
}

std::vector<int> MonstersOfGroup(int group) {
  std::vector<int> monsters;
  // A number outside the table gives an empty list, which counts as no enemies and draws nothing.
  if (group < 0 || group >= std::ssize(GDAT::monster_group_tbl)) return monsters;
  const auto& row = GDAT::monster_group_tbl[group];
  // A row holds its entries in pairs, with the monster first and -1 for an empty place.
  for (size_t area = 0; area < row.size(); area += 2) {
    if (row[area] != -1) monsters.push_back(row[area]);
  }
  return monsters;
}

}  // namespace

void DMasuSelectCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  // While one of these charts takes the input, nothing below may act on it.
  if (menu_chart_ctrl(game, chart::kFormationChange, false) ||
      menu_chart_ctrl(game, chart::kRareSquare, false))
    return;
  // Must come before the input is read, so that a decision uses a place this column has.
  KeepSquareCursorInColumn(game);

  const int tapped = TappedSquare(app.joyTrg);
  if (tapped >= 0) {
    // A tap moves the cursor and decides at once, since the decision works from `selPieceY`.
    app.selPieceY = tapped;
    DecideSquare(game);
  } else if (app.joyTrg & _KEY_DIR_SELECT) {
    DecideSquare(game);
  } else if ((app.joyTrg & _KEY_DIR_4) || engine::JoystickDown(engine::JoystickButton::kY)) {
    OpenFormation(game);
  } else if (app.joyTrg & _KEY_DIR_22) {
    RequestTicket(game);
  } else {
    MoveSquareCursor(game);
  }
}

void DMasuSelectDraw(gameSystem& game) {
  if (IsDungeonDialogFlag(game)) return;
  const auto& app = game.gameLibWork;
  const int column = app.scr_hensu[var::kLabyrinthColumn];
  const int width = 416 + game.screen_ofx;
  const int x = 720 + ChoiceButtonSlide(game, width);
  // Centres the buttons: they stand 94 apart and each moves the top up by half of that, so one
  // starts at 434 and three at 340, 434 and 528.
  const int top = 481 - 47 * ReachableSquares(game);
  setShadowColor(game, color::kBlack, 255);
  int place = 0;
  for (int row = 0; row < kFloorRows; ++row) {
    if (!IsLineConnect(game, column, app.scr_hensu[var::kLabyrinthRow], row)) continue;
    const SquareRef square = SquareAt(game, column, row);
    if (square.kind == square::kNone) continue;
    // Once the buttons leave, only the chosen one is still drawn.
    if (app.dungeonBtnOutActionTime == 0 || place == app.selPieceY)
      DrawChoiceButton(game, square, place, x, top + 94 * place, width);
    ++place;
  }
}

// The cursor keeps its place from the column before, which may have had more squares to choose
// from: past the squares of this one it would stand on a row that no line reaches, and deciding
// would take that square.
void KeepSquareCursorInColumn(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selPieceY >= ReachableSquares(game)) app.selPieceY = 0;
}

int DungeonPieceActSelYGet(gameSystem& game) {
  const auto& app = game.gameLibWork;
  int place = 0;
  for (int row = 0; row < kFloorRows; ++row) {
    if (!IsLineConnect(game, app.scr_hensu[var::kLabyrinthColumn],
                       app.scr_hensu[var::kLabyrinthRow], row))
      continue;
    // Counts the rows that lines lead to: with lines to rows 0 and 2, place 1 gives row 2.
    if (place++ == app.selPieceY) return row;
  }
  return app.selPieceY;
}

void DungeonBtlMigration(gameSystem& game, int btlNo) {
  auto& app = game.gameLibWork;
  app.gamPha = Phase::kBattleInit;
  // Replaces whatever next step was set before, so callers that want another one must set it
  // afterwards.
  app.dungeonNextPha = LabyrinthStep::kBattle;
  app.scr_hensu[var::kMonsterGroup] = btlNo;
  app.not_flip_cnt = 1;
  if (IsDungeonNotBossBgmChgEve(game)) return;
  // Ordinary battles keep the labyrinth's music; the boss's column and strong enemies change it.
  if (!IsDungeonAreaEnd(game) && app.actionPieceID != square::kStrongEnemy) return;
  app.keep_bgm_no = BossMusic(game);
  FadeMusicInto(game, app.keep_bgm_no);
}

bool IsDungeonNotBossBgmChgEve(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The content is an event number only for kinds above `kBoss`. For battles it is a monster
  // group, which could match a listed event by chance.
  return app.actionPieceID > square::kBoss &&
         IsListed(GDAT::dungeonBossBgmNotChgEvent, app.actionPieceData);
}

void DungeonPieceStopCountAdd(gameSystem& game, int pieceID) {
  const int kind = BaseKind(pieceID);
  // A story shop or a ticket's chest counts under its base kind. Kinds from `kTaken` on have no
  // counter, but the statistic below still goes up.
  if (kind >= 0 && kind < square::kTaken)
    ++game.gameLibWork.scr_hensu[GDAT::dungeonPieceStopCountHensuu[kind]];
  DungeonZukanDataAdd(game, run_statistic::kSquares, 1);
}

int EnemyCountInGroup(int emyGroup) { return std::ssize(MonstersOfGroup(emyGroup)); }

void EnemyGroupIconDraw(gameSystem& game, int x, int y, int emyGroup, int margin) {
  constexpr int kFirstModelIcon = 524;
  for (const int monster : MonstersOfGroup(emyGroup)) {
    const GDAT::MonsterRow& row = GDAT::monster_dat_tbl2[monster];
    // A row with a negative picture gets the icon just before the model icons, 523; otherwise
    // model 10 gives 534.
    paint::Picture(game, kFirstModelIcon + (row.picture < 0 ? -1 : row.model()), x, y);
    x += margin;
  }
}

}  // namespace cathedrion
