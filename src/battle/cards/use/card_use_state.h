#pragma once

#include <array>
#include <cstdint>

#include "battle/cards/piles/pile_state.h"

namespace cathedrion {

constexpr int kMaxQueuedUses = 10;
constexpr int kMaxGraveyardTriggers = 5;

// A card that has been played and waits for its turn.
struct QueuedUse {
  int16_t card{};
  int16_t slot{};            // where it still lies in the hand
  int16_t x{}, y{};          // where it is shown
  int16_t selection_slot{};  // that place's entry of `btlSelectionPosTbl`, -1 for none
  int16_t area{};            // the enemy area that it aims at
};

// A card's way from the player's finger to the battler's command.
struct CardUseState {
  bool isBtlCardSelectPha{};             // the hand takes input
  bool isChangeActive{};                 // the key cursor stands on the change command
  bool IsBtlTefudaDrag{};                // a finger holds the selected card
  int16_t btlCardTouchTime{};            // for so many frames, up to the time at which it follows
  int32_t selectCardX{}, selectCardY{};  // where it has followed to; 0, 0 before that
  int32_t selectCardXKeep{}, selectCardYKeep{};  // where it was let go
  PerHandSlot<int16_t> btl_ply_card_move_x{},
      btl_ply_card_move_y{};                      // where a card slides back from
  PerHandSlot<int16_t> btl_ply_card_move_time{};  // frames left of that

  bool isTargetSelectionMode{};   // the selected card waits for its enemy
  int32_t selectionCardPosIdx{};  // at this entry of `btlSelectionPosTbl`
  int32_t btl_cash_area_idx{};    // the enemy area that the player has chosen
  int8_t area_check{};            // the area that the action aims at
  bool tap_key_select{};          // the target step acts as if its target had been tapped

  std::array<QueuedUse, kMaxQueuedUses> btl_keep_card_data{};  // the first starts next
  int8_t btl_keep_use_card_idx{};                              // how many wait
  QueuedUse started_use{};  // the use that left the queue last: the card in use
  bool use_takes_card{};    // a use is taking its card from the hand: that card, and no other
  bool IsCostZeroUse{};     // the next use is free

  // What the effects need to know of the card in use, which has left the hand by then.
  int32_t keep_tefuda_num{};         // cards in hand before the use, or after the last draw
  int32_t keep_tefuda_total_cost{};  // their cost
  bool keep_tefuda_dam_zero_flg{};   // the card deals no damage
  bool keep_tefuda_ei_power_flg{};   // its power delta lasts
  int32_t keep_pow_sub_num{};        // that delta
  int32_t tefudaLvKeep{};            // its level
  int32_t tefudaReplaceKeep{};       // its entry of `power_replace_tbl`
  int32_t keep_power{};              // its power
  int32_t keep_cost{};               // its cost, even if it was free
  int32_t keep_mana{};               // the user's mana before paying
  int32_t turn_use_card_num{};       // cards used in this turn
  int8_t oneTurnUseCardValue{};      // those that the player queued, for the achievements
  bool first_chr_cost_down_flg{};    // this is the first turn that the party takes

  // A pick from the hand.
  int16_t tefuda_select_cnt{};                   // cards picked
  int16_t tefuda_select_cnt_max{};               // cards to pick
  PerHandSlot<int32_t> tefuda_select_idx_tbl{};  // their slots in order, then kNoSlot
  PerHandSlot<int32_t> tefuda_select_id_tbl{};   // their ids
  int8_t select_card_wait{};                     // frames before it takes input
  bool isActEndTefudaDelete{};                   // it follows its card's action

  // What a card did to the hand as it was used.
  int16_t tefuda_discard_num{};         // cards discarded
  int32_t tefuda_discard_total_cost{};  // their cost
  int32_t all_jyogai_num{};             // cards exiled
  int32_t reload_cnt{};                 // cards returned to the deck
  int32_t healMana{};                   // the cost that enough of the hand shared

  // The cards that effects have sent to the graveyard in this action.
  std::array<int16_t, kPileSize> btl_kouka_bochi_card{};
  int32_t btl_kouka_bochi_card_num{};

  // An extra action with another card.
  bool doubleMagicFlg{};           // one is due after this action
  int32_t doubleMagicIdx{};        // its card
  int16_t doubleMagicTargetIdx{};  // its target area
  int32_t doubleMagicTefudaIdx{};  // the card's hand slot
  bool cardKoukaMagicFlg{};        // the card comes from the graveyard instead
  int32_t doubleMagicBochiIdx{};   // its position there
  int32_t doubleMagicKeepPower{};  // its power delta
  int32_t doubleMagicKeepLv{};     // its level
  bool doubleMagicBochiJyogai{};   // it exiles itself

  // Cards that wait to act because they reached the graveyard: id, level and power.
  std::array<int16_t, kMaxGraveyardTriggers> btl_bochi_hatudou_card{};
  std::array<int16_t, kMaxGraveyardTriggers> btl_bochi_hatudou_card_lv{};
  std::array<int16_t, kMaxGraveyardTriggers> btl_bochi_hatudou_card_power{};
  int32_t btl_bochi_hatudou_idx{};  // how many
  bool btl_bochi_hatudou_flg{};     // they may act now
};

}  // namespace cathedrion
