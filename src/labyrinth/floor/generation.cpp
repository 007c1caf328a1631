/*
 * Builds a floor: the number of squares in each column, their kinds and the lines between them.
 * `DungeonPieceSet` takes a fixed, rare or random layout, lets story columns overwrite parts of
 * the latter two, and only then draws lines, because these depend on the final sizes.
 * `ColumnSizes` carries the counts through these steps and must change with any column that is
 * rewritten. Special squares on a random floor replace plain battles and events, so whatever is
 * placed earlier has the better chance of finding room.
 */
#include "labyrinth/floor/generation.h"

#include <algorithm>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "data/floor_tables.h"
#include "data/labyrinth_tables.h"
#include "economy/gacha/stickers.h"
#include "economy/secret_room.h"
#include "labyrinth/floor/rare_markers.h"
#include "labyrinth/floor/reachability.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/table_rules.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/services/boons.h"
#include "labyrinth/services/karma.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kRestColumn = 6;
// Bounds the random search for a square to replace. When every try misses, the special square is
// left out and the floor goes without it.
constexpr int kPlacementTries = 201;

using FixedSquares = std::array<GDAT::FixedSquare, kFloorRows>;

// Answers the number of squares that the column then has.
int WriteColumn(gameSystem& game, int column, const FixedSquares& squares) {
  // Writes all rows, absent ones included, so nothing of the previous floor stays behind.
  // `SquareRef` refers into the saved grid, so assigning through it changes the floor itself.
  for (int row = 0; row < kFloorRows; ++row) {
    const SquareRef square = SquareAt(game, column, row);
    square.kind = squares[row].type;
    square.content = squares[row].content;
    square.extra = squares[row].extra;
  }
  return GetPieceValue(game, column, false);
}

ColumnSizes LayOutBeginnerFloor(gameSystem& game) {
  ColumnSizes sizes{};
  for (int column = 0; column < kFloorColumns; ++column)
    sizes[column] = WriteColumn(game, column, GDAT::dungeonPieceData[0][column].squares);
  return sizes;
}

bool IsShopKind(int kind) { return kind == square::kShop || kind == square::kBargainShop; }

ColumnSizes LayOutRareFloor(gameSystem& game) {
  const auto& layout = RandomEntry(game, GDAT::dungeonRarePieceData);
  ColumnSizes sizes{};
  for (int column = 0; column < kFloorColumns; ++column) {
    FixedSquares squares{};
    for (int row = 0; row < kFloorRows; ++row) {
      const auto [kind, content] = layout[column][row];
      // A content of 0 in the table becomes `kUnrolledContent`, to be filled in later. Shops keep
      // it, because 0 is a valid shop number there.
      squares[row] = {kind, content != 0 || IsShopKind(kind) ? content : kUnrolledContent, 0};
    }
    sizes[column] = WriteColumn(game, column, squares);
  }
  return sizes;
}

// What a floor's earlier rolls allow of the next.
struct WidthCounters {
  int narrow_columns = 0;
  // Counts the rolls for three squares, including those cut down to two, so once the allowance is
  // spent it stays spent for the floor.
  int wide_rolls = 0;
};

// Rolls again until the size is allowed. One square is refused in the first column, right after
// another single and after two singles on the floor. Up to labyrinth 5, only labyrinth + 1 columns
// may be rolled three wide: in labyrinth 2 the fourth such roll gives 2. The loop ends because the
// other two outcomes always return.
int RollColumnSize(gameSystem& game, int labyrinth, int column, int previous_size,
                   WidthCounters& counters) {
  constexpr int kLastNarrowLabyrinth = 5;
  for (;;) {
    const int roll = srnd(game) % 3;
    if (roll == 2) {
      ++counters.wide_rolls;
      return labyrinth > kLastNarrowLabyrinth || counters.wide_rolls <= labyrinth + 1 ? 3 : 2;
    }
    if (roll == 1 || column == 0) return 2;
    if (previous_size != 1 && counters.narrow_columns < 2) {
      ++counters.narrow_columns;
      return 1;
    }
  }
}

ColumnSizes LayOutRandomFloor(gameSystem& game, int labyrinth) {
  constexpr GDAT::FixedSquare kAbsent{square::kNone, kUnrolledContent, 0};
  // The loop further down sets kinds only, so every square needs its unrolled content from here.
  for (int column = 0; column < kFloorColumns; ++column)
    WriteColumn(game, column, {kAbsent, kAbsent, kAbsent});

  // The roll runs from 0 to 99 and must exceed the bar to give an event: a bar of 60 makes 61 in
  // 100 battles, a bar of 90 makes 91.
  const int battle_bar = karma_kouka_chk(game, karma::kMoreBattles) != 0 ? 90 : 60;
  ColumnSizes sizes{};
  WidthCounters counters;
  for (int column = 0; column < kBossColumn; ++column) {
    const int rolled =
        RollColumnSize(game, labyrinth, column, column > 0 ? sizes[column - 1] : 0, counters);
    // The rest's column is rolled as well and uses up the counters, though it then gets its full
    // three squares.
    sizes[column] = column == kRestColumn ? kFloorRows : rolled;
    for (int row = 0; row < sizes[column]; ++row)
      SquareAt(game, column, row).kind =
          srnd(game) % 100 > battle_bar ? square::kEvent : square::kBattle;
  }
  SquareAt(game, kBossColumn, 0).kind = square::kBoss;
  return sizes;
}

void WriteLines(gameSystem& game, int column, const std::array<uint8_t, kLinesPerColumn>& lines) {
  for (int line = 0; line < kLinesPerColumn; ++line) LineInto(game, column, line) = lines[line];
}

// Takes the sizes by value because it sets the boss column to 1; a random layout leaves that entry
// at 0, which would pick the wrong lines. Two squares leading to three use entry (2 - 1) * 3 + 3 -
// 1 = 5.
void DrawUpLines(gameSystem& game, ColumnSizes sizes) {
  sizes[kBossColumn] = 1;
  for (int column = 0; column < kFloorColumns; ++column) {
    const int from = column == 0 ? 1 : sizes[column - 1];
    WriteLines(game, column, GDAT::pieceLineNumTbl[(from - 1) * kFloorRows + sizes[column] - 1]);
  }
  for (int column = 1; column < kFloorColumns; ++column) {
    if (sizes[column - 1] < 2 || sizes[column] < 2) continue;
    const auto [first, count] = GDAT::pieceLineChgTblIdx[sizes[column - 1] - 2][sizes[column] - 2];
    // Variant 0 keeps the usual lines. With a `count` of 3 the roll is 0 to 3, and 2 picks entry
    // `first` + 1.
    const int variant = srnd(game) % (count + 1);
    if (variant != 0) WriteLines(game, column, GDAT::pieceLineChgTbl[first + variant - 1]);
  }
}

// With these lines the rest before the boss can be reached from every square. They are drawn
// for a full column; a story column with fewer squares keeps its usual lines, which lead only to
// squares that are there.
void LeadLinesToTheRest(gameSystem& game, const ColumnSizes& sizes) {
  const int from = sizes[kRestColumn - 1];
  if (from < 2) return;
  const int variant = RandomEntry(game, GDAT::lastAreaLineChgTbl[from - 2]);
  if (sizes[kRestColumn] == kFloorRows)
    WriteLines(game, kRestColumn, GDAT::pieceLineChgTbl[variant]);
}

bool AreRareKindsOpen(gameSystem& game) {
  return game.gameLibWork.scr_hensu[var::kStoryProgress] > kFirstChapterEnd ||
         GetHimituValue(game, boost::kOpenLabyrinths) != 0;
}

int UsualOrRare(gameSystem& game, int usual, int rare, int odds_sticker) {
  if (!AreRareKindsOpen(game)) return usual;
  // The odds are in thousandths: 50 without a sticker, and a sticker value of 20 makes them 7 in
  // 100.
  return srnd(game) % 1000 < GetStickerData(game, odds_sticker) + 50 ? rare : usual;
}

void PlaceStrongEnemies(gameSystem& game, const ColumnSizes& sizes, bool is_first_floor) {
  int count = srnd(game) % 2 + 1;
  for (const int effect :
       {karma::kMoreStrongEnemies1, karma::kMoreStrongEnemies2, karma::kMoreStrongEnemies3})
    count += karma_kouka_chk(game, effect);
  for (; count > 0; --count)
    TokusyuPieceSet(game, is_first_floor ? 5 : 2, sizes, square::kStrongEnemy);
}

void PlaceTreasures(gameSystem& game, const ColumnSizes& sizes, int first_column) {
  const auto roll_kind = [&] {
    return UsualOrRare(game, square::kTreasure, square::kRareTreasure, sticker::kRareTreasureOdds);
  };
  TokusyuPieceSet(game, first_column, sizes, roll_kind());
  // Rolled before the boost is checked, so the random numbers drawn up to this point are the same
  // with and without it.
  const int second = roll_kind();
  if (GetHimituValue(game, boost::kExtraTreasure) > 0)
    TokusyuPieceSet(game, first_column, sizes, second);
}

// From the second floor on, a service is sometimes there twice: once in each half.
bool RollSecondService(gameSystem& game, bool is_first_floor) {
  return !is_first_floor && srnd(game) % 100 < 30;
}

void PlaceShops(gameSystem& game, const ColumnSizes& sizes, int first_column, bool twice) {
  const auto roll_kind = [&] {
    return UsualOrRare(game, square::kShop, square::kBargainShop, sticker::kBargainShopOdds);
  };
  if (!twice) {
    TokusyuPieceSet(game, first_column, sizes, roll_kind());
    return;
  }
  // The number goes into the square's content and tells the two shops apart: 0 in the front half,
  // 1 in the back. A single shop is number 0.
  for (const int shop : {0, 1}) TokusyuPieceSetFB(game, shop == 0, sizes, roll_kind(), shop);
}

void PlaceBlacksmiths(gameSystem& game, const ColumnSizes& sizes, bool twice) {
  if (!twice) {
    TokusyuPieceSet(game, 1, sizes, square::kBlacksmith);
    return;
  }
  for (const bool is_front : {true, false})
    TokusyuPieceSetFB(game, is_front, sizes, square::kBlacksmith, 0);
}

// The rest is written without regard to what stands in its square, so it must come before the
// random placements; a shop or treasure put there earlier would be lost. Altars and second
// services appear from the second floor on.
void PlaceSpecialSquares(gameSystem& game, const ColumnSizes& sizes) {
  const bool is_first_floor = game.gameLibWork.scr_hensu[var::kLabyrinthFloor] == 0;
  const int first_column = is_first_floor ? 2 : 1;
  // The rest stands in the middle row; a story column of one square has none, and a square
  // below it would stand in a gap with no line leading in.
  if (sizes[kRestColumn] > 1) SquareAt(game, kRestColumn, 1).kind = square::kRest;
  if (RollSecondService(game, is_first_floor))
    TokusyuPieceSetFB(game, true, sizes, square::kRest, 0);
  PlaceStrongEnemies(game, sizes, is_first_floor);
  PlaceTreasures(game, sizes, first_column);
  if (!is_first_floor) TokusyuPieceSet(game, first_column, sizes, square::kAltar);
  PlaceShops(game, sizes, first_column, RollSecondService(game, is_first_floor));
  PlaceBlacksmiths(game, sizes, RollSecondService(game, is_first_floor));
}

// Squares of other kinds stay, whether a story column brought them or an earlier placement did.
bool IsReplaceable(const SquareRef& square) {
  return square.kind == square::kBattle || square.kind == square::kEvent;
}

// The karma that adds a floor moves the last floor's story onto it.
int FloorOfColumn(gameSystem& game, int labyrinth, const GDAT::FixedColumn& fixed) {
  const bool moves = fixed.floor + 1 == GDAT::dungeonData[labyrinth].floors &&
                     karma_kouka_chk(game, karma::kExtraFloor) != 0;
  return fixed.floor + (moves ? 1 : 0);
}

}  // namespace

bool StoryConditionHolds(gameSystem& game, const GDAT::SquareCondition& condition) {
  enum { kVariable, kFlag, kEventBit };
  const auto& app = game.gameLibWork;
  switch (condition.kind) {
    case kVariable:
      return Compares(app.scr_hensu[condition.index], condition.compare, condition.value);
    case kFlag: return Compares(app.scr_flg[condition.index], condition.compare, condition.value);
    case kEventBit:
      // For a bit, `kUnequal` asks that it be clear and any other comparison that it be set;
      // `condition.value` plays no part.
      return IsHenBitOn(game, condition.index) != (condition.compare == comparison::kUnequal);
    default: return true;
  }
}

// Labyrinth 0 returns early, as its table already holds the contents. Elsewhere the contents come
// last, when kinds and lines are final and the event counts have been reset. Rare floors keep the
// squares of their layout and get no random special ones.
void DungeonPieceSet(gameSystem& game, int mapNo) {
  if (mapNo == 0) {
    DrawUpLines(game, LayOutBeginnerFloor(game));
    DungeonMovablePieceCheckInit(game, true);
    return;
  }
  const bool is_rare = IsRareAreaSet(game, mapNo);
  ColumnSizes sizes = is_rare ? LayOutRareFloor(game) : LayOutRandomFloor(game, mapNo);
  DungeonTokusyuPieceSet(game, mapNo, sizes);
  if (is_rare)
    DrawUpLines(game, sizes);
  else
    FinishRandomFloor(game, sizes);
  DungeonMovablePieceCheckInit(game, true);
  DungeonEventSetValueReset(game);
  FillSquareContents(game, mapNo);
}

// The order matters: `LeadLinesToTheRest` overwrites lines that `DrawUpLines` has just written.
void FinishRandomFloor(gameSystem& game, const ColumnSizes& sizes) {
  DrawUpLines(game, sizes);
  LeadLinesToTheRest(game, sizes);
  PlaceSpecialSquares(game, sizes);
}

// The floor number must be raised before this call, since the story columns are chosen by it. The
// markers for rare squares come after the squares they look for.
void DungeonNextFloorDataSet(gameSystem& game) {
  DungeonPieceSet(game, CurrentLabyrinth(game));
  PieceRareEfeSet(game);
  DungeonPopHousyuuSet(game);
  set_saidan_random(game);
}

void DungeonTokusyuPieceSet(gameSystem& game, int mapNo, ColumnSizes& setAreaValueKeep) {
  if (mapNo == 0) return;
  const auto holds = [&](const auto& condition) { return StoryConditionHolds(game, condition); };
  for (const GDAT::FixedColumn& fixed : GDAT::dungeonPieceData[mapNo]) {
    if (FloorOfColumn(game, mapNo, fixed) != game.gameLibWork.scr_hensu[var::kLabyrinthFloor])
      continue;
    // A column is placed only if all its conditions hold. If two entries for the same column
    // qualify, the later one in the table wins. The new size is stored so that the lines fit.
    if (std::ranges::all_of(fixed.conditions, holds))
      setAreaValueKeep[fixed.column] = WriteColumn(game, fixed.column, fixed.squares);
  }
}

// Columns run from `tokusyuStart` up to the one before the boss. Each of them needs at least one
// square, because the row is a remainder by the column's size. Content is left as it was, except
// that a shop gets number 0.
void TokusyuPieceSet(gameSystem& game, int tokusyuStart, const ColumnSizes& areaValue,
                     int setPiece) {
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    const int column = tokusyuStart + srnd(game) % (kBossColumn - tokusyuStart);
    const SquareRef square = SquareAt(game, column, srnd(game) % areaValue[column]);
    if (!IsReplaceable(square)) continue;
    square.kind = setPiece;
    if (IsShopKind(setPiece)) square.content = 0;
    return;
  }
}

// The front half is columns 1 to 3, the back half 4 to 6. Unlike `TokusyuPieceSet`, this writes
// the content for every kind.
void TokusyuPieceSetFB(gameSystem& game, bool isFront, const ColumnSizes& areaValue, int setPiece,
                       int setData) {
  for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
    int column = 1 + srnd(game) % 3;
    if (!isFront) column = 4 + srnd(game) % 3;
    const SquareRef square = SquareAt(game, column, srnd(game) % areaValue[column]);
    if (!IsReplaceable(square)) continue;
    square.kind = setPiece;
    square.content = setData;
    return;
  }
}

// Asking has a cost: an unspent relic makes the floor rare for certain, in any labyrinth, and is
// spent by the call, so ask once per floor. Otherwise the chance is 200 in 10000, or 2 in 100,
// plus the sticker's value, and a labyrinth other than the two named must have been cleared.
bool IsRareAreaSet(gameSystem& game, int mapNo) {
  if (HihouKoukaChk(game, relic::kRareNextFloor) != 0 &&
      GetBtlHihouData(game, relic::kRareNextFloor) != relic_mark::kSpentForRun) {
    BtlHihouDataUpdate(game, relic::kRareNextFloor, relic_mark::kSpentForRun);
    game.gameLibWork.scr_hensu[var::kRareFloorRelicUsed] = 1;
    return true;
  }
  if (srnd(game) % 10000 >= GetStickerData(game, sticker::kRareFloorOdds) + 200) return false;
  return mapNo == kAbyssLabyrinth || mapNo == kTowerLabyrinth || IsClearedDungeon(game, mapNo);
}

}  // namespace cathedrion
