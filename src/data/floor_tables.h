#pragma once

#include "data/table_types.h"

// The squares and lines of labyrinth floors.
namespace cathedrion::GDAT {

// Name of each square type.
extern const std::array<Text, 22> pieceStr;

// Icon of each square type.
inline constexpr std::array<int16_t, 22> pieceTypeIconTbl = {261, 262, 263, 264, 264, 443, 280, 265,
                                                             281, 283, 282, 279, 444, 0,   280, 261,
                                                             264, 265, 283, 263, 281, 282};

// A square type that counts as another.
struct SquareAlias {
  uint8_t type;
  uint8_t base_type;
};

// Scenario and variant types.
inline constexpr std::array<SquareAlias, 10> convertingNormalPieceTbl = {
    {{14, 6}, {15, 0}, {16, 3}, {4, 3}, {5, 3}, {17, 7}, {18, 9}, {19, 2}, {20, 8}, {21, 10}}};

// Variable that counts the visits to each base type.
inline constexpr std::array<int16_t, 13> dungeonPieceStopCountHensuu = {
    4349, 4350, 4351, 4352, 4352, 4352, 4353, 4354, 4355, 4356, 4357, 4358, 4359};

// A square; type -1 is an empty row.
struct FixedSquare {
  int16_t type;
  int16_t content;  // monster group or event, -1 for a drawn one
  int16_t extra;    // monster group of a scenario battle or an event
};

// A test of the save.
struct SquareCondition {
  int16_t kind;  // 0 variable, 1 flag, 2 event bit
  int16_t index;
  int16_t value;
  int16_t compare;  // 0 equal, 1 at least, 2 not equal (for a bit, off)
};

// A column that replaces a generated one while all its conditions hold.
struct FixedColumn {
  int16_t floor;
  int16_t column;
  List<SquareCondition> conditions;
  std::array<FixedSquare, 3> squares;
};

// Story columns of each labyrinth; entry 0 is the eight columns of the beginner floor.
extern const std::array<List<FixedColumn>, 23> dungeonPieceData;

// A square of a rare floor; type -1 is an empty row.
struct RareSquare {
  int16_t type;
  int16_t content;
};

// The rare floors, by layout, column and row.
extern const std::array<std::array<std::array<RareSquare, 3>, 8>, 8> dungeonRarePieceData;

// Standard lines from r squares to s, at row 3 (r - 1) + s - 1; flag 3 * from + to.
extern const std::array<std::array<uint8_t, 9>, 9> pieceLineNumTbl;

// A run of rows of `pieceLineChgTbl`.
struct LineVariants {
  uint8_t first;
  uint8_t count;
};

// Variants from r squares to s, at [r - 2][s - 2].
inline constexpr std::array<std::array<LineVariants, 2>, 2> pieceLineChgTblIdx = {
    {{{{0, 3}, {3, 3}}}, {{{6, 2}, {8, 23}}}}};

// The alternative line patterns.
extern const std::array<std::array<uint8_t, 9>, 32> pieceLineChgTbl;

// Patterns of the lines into column 6, by the squares of column 5 less 2.
extern const std::array<List<uint8_t>, 2> lastAreaLineChgTbl;

// Position of each square of a column of n, at row n - 1.
extern const std::array<List<TablePoint>, 3> piecePosTbl;

// The row of `pieceLineDataTbl` that draws each line flag.
extern const std::array<std::array<uint8_t, 9>, 9> pieceLineDataIdxTbl;

// A line, placed from the square that it leaves.
struct LinePicture {
  int16_t pattern;
  int16_t x;
  int16_t y;
};

// The line pictures.
extern const std::array<LinePicture, 13> pieceLineDataTbl;

}  // namespace cathedrion::GDAT
