#pragma once

#include <cstdint>

namespace cathedrion {

// What the collection screens keep in the work record.
struct CollectionState {
  int32_t camLayerChgCount = 0;  // frames in which a monster's model is moved to the camera's layer
  bool isTopSubBtnPush = false;  // the status screen is hidden
};

// What they keep in the game object.
struct CollectionSystemState {
  int32_t collection_pos = 0;       // the hub's cursor
  int32_t cardSortID = 0;           // the order of the card list, a `card_sort::` value
  bool cardShowFlag = false;        // it lists only the cards owned
  bool zukanModelDrawFlag = false;  // a monster's model is ready
};

}  // namespace cathedrion
