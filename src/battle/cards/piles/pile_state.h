#pragma once

#include <array>
#include <cstdint>

#include "battle/flow/battle_steps.h"

namespace cathedrion {

constexpr int kHandSlots = 5;
constexpr int kPileSize = 100;  // of the deck, of the graveyard, and of both with the hand
constexpr int kExileSize = 1000;
constexpr int kSheepSlots = 3;
constexpr int kMaxDrawRequests = 10;

constexpr int kNoSlot = -1;
constexpr int kLockedSlot = -99;  // in place of a card id
constexpr int kNoReplacement = -100;

template <typename T>
using PerHandSlot = std::array<T, kHandSlots>;

// Bits of a card's flag word.
namespace card_flg {
constexpr int32_t kKept = 0x1;  // stays in the hand when the turn ends
constexpr int32_t kFreeAsLastCard = 0x2;
constexpr int32_t kFree = 0x4;
constexpr int32_t kLastingCost = 0x8;  // its cost delta outlives the hand
constexpr int32_t kExileWhenUsed = 0x10;
constexpr int32_t kLastingPower = 0x20;  // its power delta outlives the hand
constexpr int32_t kNoDamage = 0x40;
constexpr int32_t kCostsOne = 0x80;
constexpr int32_t kLeavesRunDeck = 0x100;  // for good, when it is used
constexpr int32_t kKeptByEffect = 0x200;
constexpr int32_t kCostUntilUsed = 0x400;  // kLastingCost ends with the next use
constexpr int32_t kFreeUntilUsed = 0x800;
constexpr int32_t kSliding = 0x1000;  // it is closing a gap in the hand
constexpr int32_t kFreeThisTurn = 0x2000;

constexpr int32_t kAnyKept = kKept | kKeptByEffect;
constexpr int32_t kAnyFree = kFreeAsLastCard | kFree | kFreeUntilUsed | kFreeThisTurn;
constexpr int32_t kHandOnly = kAnyKept | kFreeAsLastCard | kNoDamage;
constexpr int32_t kCarriesCost = kFree | kLastingCost | kFreeUntilUsed | kFreeThisTurn;
}  // namespace card_flg

// A wish for cards from the deck.
struct DrawRequest {
  int32_t count{};     // cards still to draw
  int32_t position{};  // in the deck, 0 for the top
  int32_t flags{};     // `card_flg` bits that each card gets, -1 for none
};

// The piles of a battle, as parallel arrays; `Pile` (pile.h) reads and moves whole cards. But for
// its flag words the deck lies in the save variables.
struct PileState {
  PileState();

  PerHandSlot<int16_t> btl_ply_tefuda_card{};            // card id, kNoCard or kLockedSlot
  PerHandSlot<int16_t> btl_ply_tefuda_card_lv_sub{};     // level
  PerHandSlot<int16_t> btl_ply_tefuda_card_cost_sub{};   // cost delta
  PerHandSlot<int16_t> btl_ply_tefuda_card_power_sub{};  // power delta
  PerHandSlot<int32_t> tefuda_card_flg{};                // `card_flg` bits
  PerHandSlot<int16_t> tefuda_glow_deck_idx{};           // a growing card's place in the run deck
  PerHandSlot<int32_t> btl_tefuda_lock_cnt{};            // turns for which a slot stays locked
  int32_t btl_tefuda_lock_idx{};                         // the slot locked last
  PerHandSlot<int32_t> tefuda_card_cost_tbl{};           // each cost as last worked out, or -1
  PerHandSlot<int32_t> tefuda_card_no_tbl{};             // each base id likewise
  bool power_replace_flg{};                              // the attack cards have traded powers
  PerHandSlot<int32_t> power_replace_tbl{};              // the power of each, or kNoReplacement
  int8_t tefudaIdx{};                                    // the selected slot

  PerHandSlot<int8_t> btl_ply_card_draw_time{};  // frames left of a card's entry
  PerHandSlot<int8_t> btl_ply_card_draw_wait{};  // frames before it starts

  std::array<int32_t, kPileSize> btl_deck_card_flg{};  // the deck's flag words

  // The graveyard, oldest card first.
  int16_t btl_ply_bochi_num{};
  std::array<int16_t, kPileSize> btl_ply_bochi_card{}, btl_ply_bochi_card_lv_sub{};
  std::array<int16_t, kPileSize> btl_ply_bochi_card_cost_sub{}, btl_ply_bochi_card_power_sub{};
  std::array<int32_t, kPileSize> btl_bochi_card_flg{};
  std::array<int16_t, kPileSize> bochi_glow_deck_idx{};

  // The exile pile, likewise.
  int16_t btl_ply_jyogai_num{};
  std::array<int16_t, kExileSize> btl_ply_jyogai_card{}, btl_ply_jyogai_card_lv_sub{};
  std::array<int16_t, kExileSize> btl_ply_jyogai_card_cost_sub{}, btl_ply_jyogai_card_power_sub{};
  std::array<int32_t, kExileSize> btl_jyogai_card_flg{};
  std::array<int16_t, kExileSize> jyogai_glow_deck_idx{};

  std::array<int32_t, kSheepSlots> btl_sheep_card_flg{};  // the flag word of each sheep card

  // The deck and the hand as the battle began; their ids lie in the save variables.
  std::array<int16_t, kPileSize> start_deck_card_lv_sub{}, start_deck_glow_idx{};
  std::array<int16_t, kPileSize> start_deck_card_cost_sub{}, start_deck_card_power_sub{};
  std::array<int32_t, kPileSize> start_deck_card_flg{};
  PerHandSlot<int16_t> start_tefuda_card_lv_sub{}, start_tefuda_glow_idx{};
  PerHandSlot<int16_t> start_tefuda_card_cost_sub{}, start_tefuda_card_power_sub{};
  PerHandSlot<int32_t> start_tefuda_card_flg{};

  std::array<DrawRequest, kMaxDrawRequests> btlDrawCardReq{};   // the first is being served
  std::array<int32_t, kMaxDrawRequests> BtlDrawCardReqSkill{};  // the card that asked, or kNoCard
  std::array<int32_t, kMaxDrawRequests> BtlDrawCardReqHihou{};  // the relic effect that did, or -1
  uint8_t btlDrawCardReqMax{};                                  // how many are waiting
  BattleStep btlDrawCardNextPha{};                              // the step after the last of them
  uint8_t btlDrawCardReqWait{};  // frames before the next card enters

  int32_t DrawCardID{};            // the card drawn last
  int32_t DrawCardTefudaIdx{};     // its slot
  int32_t skill_draw_num{};        // cards that the running effect has drawn
  int32_t turn_draw_total{};       // cards that effects have drawn in this turn
  int8_t oneTurnDrawCardValue{};   // the same, for the achievements
  int32_t turn_first_total{};      // cards of this turn's own draw
  bool isTefudaZeroDrawUse{};      // the relic that refills an empty hand has acted in this turn
  bool bochi_all_deck_flg{};       // a card has forced the reshuffle
  int32_t turn_return_card_num{};  // cards that effects have returned to the deck in this turn

  int32_t turn_jyogai_card_num{};         // cards exiled in this turn
  int8_t oneTurnJogaiValue{};             // the same, for the achievements
  bool ply_card_jyogai_flg{};             // a hand card was exiled in this action
  bool jyogai_cancel_flg{};               // a relic sent one to the graveyard instead
  int32_t keep_jyogai_card_cost{};        // the cost of the hand card exiled last
  int32_t keep_jyogai_card_power{};       // its power
  int32_t keep_send_card_cost{};          // the cost of the cards milled, in all
  int32_t tefuda_migawari_idx = kNoSlot;  // the substitute plate that took a hit
  bool use_migawari_card{};               // it has still to leave the hand

  int32_t keep_deck_add_card_idx = -1;   // where the card last added to the deck lies
  int32_t keep_bochi_add_card_idx = -1;  // likewise for the graveyard
  int32_t add_card_mode{};               // 1 when the later of the two went to the deck
  int32_t deck_add_damage_cnt{};         // additions for which a relic has still to deal damage
  bool BochiReturnCardTefudaFlg{};       // a card came back from the graveyard to the hand
  bool BochiReturnCardDeckFlg{};         // or to the deck
  int32_t BochiReturnCardID{};           // which card
  int32_t BochiReturnCardCnt{};          // how many of them give mana for it
  bool mana_add_flg{};                   // cards that moved give mana after the action
  int32_t mana_add_num{};                // how much

  int32_t bochiEfeCounter{};  // cards on their way to the graveyard icon
  int32_t deckEfeCounter{};   // and to the deck icon
};

}  // namespace cathedrion
