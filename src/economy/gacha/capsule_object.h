#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/gacha_tables.h"
#include "engine/scene/object.h"
#include "engine/scene/task.h"

namespace cathedrion {
struct gameSystem;
}

// The capsules of the older draw: after an opening effect, one effect for each prize drawn, by its
// rank, in a row across the screen; and where each result then stands.
namespace cathedrion::Gatya {

struct Item {
  int32_t Rarity = 0;
  int16_t ItemID = 0;
  std::u16string text;

  Item() = default;
  Item(int32_t rarity, int16_t id) : Rarity(rarity), ItemID(id) {}
};

class Object : public engine::Component {
 public:
  explicit Object(gameSystem& game) : game_(&game) {}

  // Makes an object of its own with the component, for an opening effect `efe` at (x, y).
  static Object* Init(gameSystem& game, int x, int y, int efe);

  void SetItemList(const Item& item) { list.push_back(item); }
  std::span<const Item> GetList() const { return list; }

  // Plays the effects, once; ends by itself.
  void StartAnimation();
  // Stops them and removes the gacha effects left in the scene.
  void EndAnimation();

  // Where result `index` stands, around `center`: two rows of half the results each.
  int GetResultPosX(int index, int center) const;
  int GetResultPosY(int index, int center) const;

  // The result chosen, always one of the list (0 for an empty list).
  int select() const { return m_select; }
  void set_select(int value);

  gameSystem& app() const { return *game_; }
  static constexpr int efeIndex = GDAT::gatya_efe_num;
  static constexpr float waitStartTime = GDAT::gatya_start_wait;
  static constexpr auto& efeName = GDAT::gatya_efe_names;

  void Destroy() { engine::Destroy(&object()); }

  int X = 0;
  int Y = 0;
  int efeID = 0;
  bool isAnimation = false;
  bool endAnimation = false;
  bool endFlag = false;  // no gacha effect was left when it ended
  int key = 0;

 private:
  engine::Task Animation();
  int Size() const { return static_cast<int>(list.size()); }
  static int offSetX(int i, int max);
  static int offSetY(int i, int max);

  gameSystem* game_;
  std::vector<Item> list;
  int m_select = 0;
};

}  // namespace cathedrion::Gatya
