/*
 * Finds ways over a grid on which a walker covers two by two cells. searchRoute() takes a chain of
 * nodes and bends a leg that is not free through a relay block, then treats the new legs the same
 * way until they are straight or a depth or time limit stops it. chk_big_area() is a separate
 * search that leads out of narrow places. Both rest on isStreet(), so the window from LookAround()
 * and the fields `now`, `goal` and `first` must be set before; StartClock() starts the time
 * allowed.
 */
#include "field/route/route_search.h"

#include <algorithm>
#include <cstdlib>

#include "engine/system/clock.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

// Codes of the search grid.
constexpr uint8_t kFreeCell = 0, kSolidCell = 1, kDeadEndCell = 4;

constexpr int kSearchedSize = 600;
constexpr int kBlock = 2;

constexpr Point2D Offset(Point2D from, Point2D step, int times = 1) {
  return {from.x + step.x * times, from.y + step.y * times};
}

constexpr int SignOf(int value) { return (value > 0) - (value < 0); }

// What turning back against the last step along an axis costs.
int TurnPenalty(int step, int last_step) {
  if (step > 0 && last_step < 0) return 2;
  return step < 0 && last_step > 0 ? 20 : 0;
}

}  // namespace

void Node::insert(Point2D point) {
  // The old chain is taken out before the new node goes in, then hung behind it: A, C becomes A,
  // B, C.
  auto rest = std::move(next);
  setNext(point);
  next->next = std::move(rest);
}

void Node::Advance() {
  // The point must be copied before the node that holds it is removed. There must be a next node.
  MoveTo(*next);
  removeNext();
}

RouteSearch::RouteSearch(RouteGrid& search_grid, const RouteGrid& image, int szx, int szy,
                         bool map_set_flg)
    : mapInfo(search_grid) {
  RouteMapChg(image, szx, szy, map_set_flg);
}

void RouteSearch::RouteMapChg(const RouteGrid& image, int szx, int szy, bool map_set_flg) {
  level_over_flg = false;
  move_add_ofsx = move_add_ofsy = 0;
  big_area_next = {-1, -1};
  // The grid belongs to the caller and outlives this object, so without the flag the cells of an
  // earlier fill stay in use.
  if (!map_set_flg) return;
  for (auto& column : mapInfo) column.fill(kFreeCell);
  for (int x = 0; x < szx; ++x) {
    // Codes other than open and dead end become solid, which includes cells taken by characters.
    std::transform(image[x].begin(), image[x].begin() + szy, mapInfo[x].begin(), [](uint8_t code) {
      return code == route_cell::kOpen      ? kFreeCell
             : code == route_cell::kDeadEnd ? kDeadEndCell
                                            : kSolidCell;
    });
  }
}

void RouteSearch::LookAround(Point2D centre) {
  // The window includes `st` and excludes `ed`. Blocks outside it count as unusable, so a route
  // cannot leave it.
  st = {std::max(centre.x - route_chk_size_half, 0), std::max(centre.y - route_chk_size_half, 0)};
  ed = {std::min(centre.x + route_chk_size_half, kSearchedSize),
        std::min(centre.y + route_chk_size_half, kSearchedSize)};
}

void RouteSearch::StartClock() { chk_start_time = engine::WorkTimeSinceStart(); }

bool RouteSearch::IsBudgetSpent() {
  chk_now_time = engine::WorkTimeSinceStart() - chk_start_time;
  return chk_now_time >= limit_time;
}

bool RouteSearch::IsUsable(Point2D block) const {
  const auto [x, y] = block;
  // The window test comes first because it keeps negative positions from being used as indexes.
  // `one_time_hit` is a map cell: (6, 3) bars blocks from (12, 6) to (13, 7).
  if (x < st.x || x >= ed.x || y < st.y || y >= ed.y ||
      Point2D{x / kBlock, y / kBlock} == one_time_hit)
    return false;
  // Dead ends do not matter here: 4 | 0 has no solid bit, while 4 | 1 does.
  return !((mapInfo[x][y] | mapInfo[x + 1][y] | mapInfo[x][y + 1] | mapInfo[x + 1][y + 1]) &
           kSolidCell);
}

bool RouteSearch::IsClear(Point2D block) const {
  const auto [x, y] = block;
  // Stricter than IsUsable(): a dead-end cell makes the result 4, so the block fails. The caller
  // must keep the position inside the grid.
  return (mapInfo[x][y] | mapInfo[x + 1][y] | mapInfo[x][y + 1] | mapInfo[x + 1][y + 1]) ==
         kFreeCell;
}

bool RouteSearch::isStreet(Point2D block) const {
  if (!IsUsable(block)) return false;
  // A dead end is open only near the walker's row or column, so that it can leave one but is not
  // sent into one far off. With `now` at (20, 20), a dead end at (40, 21) is open and one at (40,
  // 30) is not.
  return mapInfo[block.x][block.y] != kDeadEndCell || std::abs(block.x - now.x) <= kBlock ||
         std::abs(block.y - now.y) <= kBlock;
}

bool RouteSearch::isStreetNonTurn(Point2D block) const {
  constexpr int kLastNeighbour = 597;
  const auto [x, y] = block;
  if (!IsUsable(block)) return false;
  if (block == goal || !isStreet(block)) return true;
  // A relay is passed through, so it needs one clear neighbour to come from and another to go to.
  // The goal is exempt, as the route may end there.
  const int ways = (x - kBlock > 0 && IsClear({x - kBlock, y})) +
                   (x + kBlock <= kLastNeighbour && IsClear({x + kBlock, y})) +
                   (y - kBlock >= 0 && IsClear({x, y - kBlock})) +
                   (y + kBlock <= kLastNeighbour && IsClear({x, y + kBlock}));
  return ways >= 2;
}

bool RouteSearch::isStreetQ(Point2D block) const {
  const auto [x, y] = block;
  if (x < st.x || x >= ed.x || y < st.y || y >= ed.y) return false;
  const bool holds_old = (x == route_old_pos.x || x + 1 == route_old_pos.x) &&
                         (y == route_old_pos.y || y + 1 == route_old_pos.y);
  return !holds_old && IsClear(block);
}

bool RouteSearch::isStraight(Point2D from, Point2D to) const {
  if (from.x != to.x && from.y != to.y) return false;
  const Point2D step{SignOf(to.x - from.x), SignOf(to.y - from.y)};
  // With a shared row or column, single steps are sure to meet `to`. Both end blocks are tested as
  // well.
  for (; from != to; from = Offset(from, step)) {
    if (!isStreet(from)) return false;
  }
  return isStreet(to);
}

bool RouteSearch::isStraight(const Node& node) const {
  return node.getNext() && isStraight(node, *node.getNext());
}

void RouteSearch::searchRoute(Node& node, int level) {
  if (!node.getNext()) return;
  if (!isStreet(*node.getNext())) return SidestepGoal(node);
  if (isStraight(node)) return;
  // People::update() reads the flag and ends the walk, so it has to be cleared before each new
  // search.
  if (level >= SEARCH_LEVEL_MAX) {
    level_over_flg = true;
    return;
  }
  const auto point = searchRelayNode(node);
  if (!point) return;
  node.insert(*point);
  Node& relay = *node.getNext();
  // If the relay sees past the old end of the leg, that node is a needless detour and goes.
  if (const Node* beyond = relay.getNext()->getNext(); beyond && isStraight(relay, *beyond))
    relay.removeNext();
  // At lower levels the far leg stays rough, and the walker has it planned when it gets there.
  // Where it is refined, the increment also counts for the near leg: from level 3 the far leg gets
  // 4 and the near one 5.
  if (level >= SEARCH_LEVEL) searchRoute(relay, ++level);
  searchRoute(node, level + 1);
  nodeMax = std::max(nodeMax, countNode(node));
}

void RouteSearch::SidestepGoal(Node& node) const {
  Node& end = *node.getNext();
  if (end.point() != goal) return;
  // From (10, 10) to a blocked goal at (20, 12) the way runs mainly across, so the end moves up or
  // down: first to (20, 10), on the walker's side, then to (20, 14). If both are closed it stays.
  const int dx = node.x - end.x, dy = node.y - end.y;
  const Point2D side =
      std::abs(dx) > std::abs(dy) ? Point2D{0, dy >= 0 ? 1 : -1} : Point2D{dx >= 0 ? 1 : -1, 0};
  for (const int distance : {kBlock, -kBlock}) {
    if (const Point2D block = Offset(end, side, distance); isStreet(block))
      return end.MoveTo(block);
  }
}

std::optional<Point2D> RouteSearch::ScanForRelay(Point2D centre, Point2D step, int reach) const {
  // Works outwards on both sides in turn, so the relay closest to the centre wins.
  for (int distance = 0; distance <= reach; ++distance) {
    for (const Point2D block : {Offset(centre, step, distance), Offset(centre, step, -distance)}) {
      if (isStreetNonTurn(block)) return block;
    }
  }
  return std::nullopt;
}

std::optional<Point2D> RouteSearch::searchRelayNode(const Node& node) {
  constexpr int kStraightReach = 53, kDiagonalReach = 32;
  if (IsBudgetSpent()) return std::nullopt;
  const Point2D from = node, to = *node.getNext();
  const Point2D middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  // In a straight line the middle serves even when the scan finds nothing; on a diagonal the
  // answer can be empty, and searchRoute() then leaves the leg as it is.
  if (from.x == to.x) return ScanForRelay(middle, {1, 0}, kStraightReach).value_or(middle);
  if (from.y == to.y) return ScanForRelay(middle, {0, 1}, kStraightReach).value_or(middle);
  for (const Point2D corner : {Point2D{from.x, to.y}, Point2D{to.x, from.y}}) {
    if (isStraight(from, corner) && isStraight(corner, to)) return corner;
  }
  // Scans at right angles to the leg: from (10, 10) to (30, 20) the middle is (20, 15), followed
  // by (21, 14) and (19, 16).
  return ScanForRelay(middle, {1, -SignOf(to.x - from.x) * SignOf(to.y - from.y)}, kDiagonalReach);
}

int RouteSearch::chk_near_dis(Point2D from, Point2D to) const {
  // From the goal's end the way is measured back to the start. The turn penalties are left out
  // there, as they concern the walker's own last steps.
  const Point2D aim = chk_near_dis_mode == Area::kGoal ? first : goal;
  const int distance = std::abs(to.x - aim.x) + std::abs(to.y - aim.y) +
                       (to.x != from.x && from.y == aim.y) + (to.y != from.y && from.x == aim.x);
  if (chk_near_dis_mode == Area::kGoal) return distance;
  return distance + TurnPenalty(to.x - from.x, move_add_ofsx) +
         TurnPenalty(to.y - from.y, move_add_ofsy);
}

// Counts the steps until the passage opens three cells deep to the side. A wall before that costs
// 600, more than the 26 for finding no opening in reach.
int RouteSearch::chk_near_move_dis(Point2D from, Point2D along, Point2D side) const {
  constexpr int kReach = 26;
  for (int steps = 0; steps < kReach; ++steps, from = Offset(from, along)) {
    if (!isStreet(from)) return kSearchedSize;
    if (isStreet(Offset(from, side)) && isStreet(Offset(from, side, 2)) &&
        isStreet(Offset(from, side, 3)))
      return steps;
  }
  return kReach;
}

// The open way along an axis: -1, 1, or 0 for none.
int RouteSearch::ChooseWay(Point2D from, Point2D axis, bool prefer_far) const {
  const Point2D back = Offset(from, axis, -1), forth = Offset(from, axis);
  if (!isStreet(back) || !isStreet(forth)) return isStreet(forth) - isStreet(back);
  int back_cost = chk_near_dis(back, back), forth_cost = chk_near_dis(forth, forth);
  // Costs tie when the aim lies square to the axis: at x 10 with the aim at x 10, both 9 and 11
  // are 1 away. The way with the nearer side opening is then the cheaper one.
  if (back_cost == forth_cost) {
    const Point2D side =
        axis.x != 0 ? Point2D{0, goal.y > from.y ? 1 : -1} : Point2D{goal.x > from.x ? 1 : -1, 0};
    back_cost = chk_near_move_dis(back, {-axis.x, -axis.y}, side);
    forth_cost = chk_near_move_dis(forth, axis, side);
  }
  return (prefer_far ? back_cost > forth_cost : back_cost < forth_cost) ? -1 : 1;
}

Point2D RouteSearch::ChooseAxis(Point2D from, int across, int down) const {
  if (across == 0 || down == 0) return {across, down};
  const int across_cost = chk_near_dis(from, {from.x + across, from.y});
  const int down_cost = chk_near_dis(from, {from.x, from.y + down});
  // On equal costs the walker goes across if that leads towards the goal, else up or down.
  const bool go_across =
      across_cost != down_cost ? across_cost < down_cost : SignOf(goal.x - from.x) == across;
  return go_across ? Point2D{across, 0} : Point2D{0, down};
}

Point2D RouteSearch::WalkToExit(Point2D from, Point2D along, Area mode) {
  constexpr int kReach = 60;
  const Point2D side =
      along.x != 0 ? Point2D{0, SignOf(goal.y - from.y)} : Point2D{SignOf(goal.x - from.x), 0};
  const auto leave_at = [&](Point2D block, int depth) {
    // Notes the point outside the passage, where People goes after the exit: block (14, 8) opening
    // downwards by 2 gives (14, 10). At the goal's end the passage is entered, not left, so
    // nothing is noted.
    if (mode != Area::kGoal) big_area_next = Offset(block, side, depth);
    return block;
  };
  for (int steps = 1; steps <= kReach; ++steps) {
    const Point2D block = Offset(from, along, steps);
    if (!isStreet(block)) return block;
    if (!isStreet(Offset(block, side))) continue;
    if (mode != Area::kGoal && Offset(block, side) == goal) return leave_at(block, kBlock);
    if (mode != Area::kGoal && Offset(block, side, 2) == goal) return leave_at(block, 2 * kBlock);
    if (!isStreet(Offset(block, side, 2)) || !isStreet(Offset(block, side, 3))) continue;
    // An odd position lies between two map cells, so the exit moves one on if that is open: x 13
    // becomes 14.
    const bool between_cells = (along.x != 0 ? block.x : block.y) % kBlock != 0;
    return leave_at(between_cells && isStreet(Offset(block, along)) ? Offset(block, along) : block,
                    kBlock);
  }
  return Offset(from, along, kReach);
}

Point2D RouteSearch::chk_big_area_sub(Point2D from, Area mode, bool prefer_far) {
  const auto [x, y] = from;
  // chk_near_dis() reads the mode, so it must be set before the ways are compared.
  chk_near_dis_mode = mode;
  const int ways =
      isStreet({x - 1, y}) + isStreet({x + 1, y}) + isStreet({x, y - 1}) + isStreet({x, y + 1});
  // A start or goal with more than one way out is not narrow and stays as it is; a stuck walker is
  // led away regardless.
  if (ways == 0 || (mode != Area::kWalker && ways > 1)) return from;
  const Point2D along =
      ChooseAxis(from, ChooseWay(from, {1, 0}, prefer_far), ChooseWay(from, {0, 1}, prefer_far));
  return WalkToExit(from, along, mode);
}

Point2D RouteSearch::chk_big_area(Point2D from, Area mode) {
  // Tries both the cheaper and the dearer way at each choice, and keeps the exit that ends closer
  // to the aim. An exit equal to `from` means that no way out was found.
  chk_big_area_w1 = chk_big_area_sub(from, mode, false);
  chk_big_area_w2 = chk_big_area_sub(from, mode, true);
  if (chk_big_area_w1 == from) return chk_big_area_w2;
  if (chk_big_area_w2 == from) return chk_big_area_w1;
  return chk_near_dis(chk_big_area_w1, chk_big_area_w1) <
                 chk_near_dis(chk_big_area_w2, chk_big_area_w2)
             ? chk_big_area_w1
             : chk_big_area_w2;
}

void RouteSearch::move_add_record(int ofsx, int ofsy) {
  // A step of 0 keeps the earlier direction: after (3, 0) and (0, -2) the record is 3 and -2.
  if (ofsx != 0) move_add_ofsx = ofsx;
  if (ofsy != 0) move_add_ofsy = ofsy;
}

int RouteSearch::countNode(const Node& node) {
  int count = 0;
  for (const Node* each = &node; each; each = each->getNext()) ++count;
  return count;
}

}  // namespace cathedrion
