#pragma once

#include <memory>
#include <optional>

#include "field/route/route_state.h"

// Finds ways round obstacles. Coordinates are route cells, and a block is the two by two of them
// that a walker covers.
namespace cathedrion {

constexpr int route_chk_size_half = 25;  // how far round the walker a search looks

// Codes of `root_map`.
namespace route_cell {
constexpr uint8_t kOpen = ' ';
constexpr uint8_t kBlocked = '#';
constexpr uint8_t kDeadEnd = '%';
constexpr uint8_t kOccupied = '&';
}  // namespace route_cell

// A waypoint, which owns those that follow it.
class Node : public Point2D {
 public:
  explicit Node(Point2D point = {}) : Point2D(point) {}

  Point2D point() const { return *this; }
  void MoveTo(Point2D to) { Point2D::operator=(to); }
  Node* getNext() const { return next.get(); }
  // Replaces all that follows by one waypoint.
  void setNext(Point2D point) { next = std::make_unique<Node>(point); }
  // Puts a waypoint right after this one.
  void insert(Point2D point);
  void removeNext() { next = std::move(next->next); }
  // Becomes the next waypoint.
  void Advance();

 private:
  std::unique_ptr<Node> next;
};

// Splits the legs of a route until each is a straight, free line.
class RouteSearch {
 public:
  static constexpr int SEARCH_LEVEL = 1;  // from this level on, a relay point is itself refined
  static constexpr int SEARCH_LEVEL_MAX = 60;

  // Whose open area `chk_big_area` looks out of.
  enum class Area { kWalker, kGoal, kStart };

  // Searches `search_grid`, which with `map_set_flg` is first made from `image`.
  RouteSearch(RouteGrid& search_grid, const RouteGrid& image, int szx, int szy, bool map_set_flg);
  // Starts over, in the same way.
  void RouteMapChg(const RouteGrid& image, int szx, int szy, bool map_set_flg);
  // Centres the window that is searched.
  void LookAround(Point2D centre);
  // Starts the time that one update may take.
  void StartClock();

  // Whether a block may be entered.
  bool isStreet(Point2D block) const;
  // Whether it makes a good relay point.
  bool isStreetNonTurn(Point2D block) const;
  // Whether it is plainly free, and not where the player last stood.
  bool isStreetQ(Point2D block) const;
  // Whether two blocks share a row or a column along which every block may be entered.
  bool isStraight(Point2D from, Point2D to) const;
  // The same from a waypoint to the next.
  bool isStraight(const Node& node) const;

  // Refines the route from `node` on.
  void searchRoute(Node& node, int level);
  // A point to pass between a waypoint and the next.
  std::optional<Point2D> searchRelayNode(const Node& node);
  // Where the open area round a block can be left towards the goal; the block itself if nowhere.
  Point2D chk_big_area(Point2D from, Area mode);
  // Notes the walker's step.
  void move_add_record(int ofsx, int ofsy);
  static int countNode(const Node& node);

  Point2D first, goal;                       // of the route
  Point2D now;                               // the walker
  Point2D route_old_pos;                     // where the player last stood on the grid
  Point2D big_area_next{-1, -1};             // the block beyond the exit that `chk_big_area` found
  Point2D one_time_hit{-1, -1};              // a map cell that counts as blocked in this update
  bool level_over_flg = false;               // a search has gone too deep
  float limit_time = 1.2f;                   // seconds that an update may take
  int nodeMax = 0;                           // the most waypoints that a refinement has left
  Point2D chk_big_area_w1, chk_big_area_w2;  // the nearer and the farther way out last found

 private:
  bool IsUsable(Point2D block) const;
  bool IsClear(Point2D block) const;
  bool IsBudgetSpent();
  void SidestepGoal(Node& node) const;
  std::optional<Point2D> ScanForRelay(Point2D centre, Point2D step, int reach) const;
  int chk_near_dis(Point2D from, Point2D to) const;
  int chk_near_move_dis(Point2D from, Point2D along, Point2D side) const;
  int ChooseWay(Point2D from, Point2D axis, bool prefer_far) const;
  Point2D ChooseAxis(Point2D from, int across, int down) const;
  Point2D WalkToExit(Point2D from, Point2D along, Area mode);
  Point2D chk_big_area_sub(Point2D from, Area mode, bool prefer_far);

  RouteGrid& mapInfo;
  Point2D st, ed;                            // the window; its end is exclusive
  int move_add_ofsx = 0, move_add_ofsy = 0;  // the walker's last step along each axis
  Area chk_near_dis_mode = Area::kWalker;
  float chk_start_time = 0;
  float chk_now_time = 0;  // seconds that the update had taken at its last relay search
};

}  // namespace cathedrion
