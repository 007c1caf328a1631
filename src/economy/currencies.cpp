#include "economy/currencies.h"

#include <algorithm>
#include <array>

#include "economy/achievements.h"
#include "menus/home/shop_hub.h"
#include "platform/files/records.h"
#include "shell/game_system.h"
#include "shell/packed_values.h"

namespace cathedrion {
namespace {

// Elements of the premium record.
constexpr int kPremiumAmount = 0;     // pair, masked
constexpr int kPremiumCreated = 2;    // 1 once the record exists
constexpr int kPremiumAmountEnd = 6;  // bytes a record needs for its amount to count

constexpr int kTicketCountElement = 17;  // of `ticket_hensu`
constexpr int kMaxGoldSpent = 99'999'999;

// The sum is taken in 64 bits, so that no amount can wrap round a limit.
int SumWithin(int64_t amount, int64_t change, int limit) {
  return static_cast<int>(std::clamp<int64_t>(amount + change, 0, limit));
}

// The premium balance and the tickets have a cap and no floor: whoever takes some away checks
// first that there are enough.
int SumBelow(int64_t amount, int64_t change, int limit) {
  return static_cast<int>(std::min<int64_t>(amount + change, limit));
}

// Storage that was never written holds 0, and reads as empty.
int Unmask(int32_t stored) { return stored == 0 ? 0 : stored ^ kCurrencyMask; }

void RecordGoldSpent(gameSystem& game, int spent) {
  auto& variables = game.gameLibWork.scr_hensu;
  sint_set(variables, var::kGoldSpent,
           SumWithin(sint_get(variables, var::kGoldSpent), spent, kMaxGoldSpent));
  trophy_data_chk(game, var::kGoldSpent);
}

}  // namespace

int kakin_dat_get(gameSystem& game) {
  return Unmask(sint_get(game.gameLibWork.kakin_hensu, kPremiumAmount));
}

void kakin_dat_set(gameSystem& game, int num, bool save_flg) {
  sint_set(game.gameLibWork.kakin_hensu, kPremiumAmount, num ^ kCurrencyMask);
  if (save_flg) WritePremiumRecord(game);
}

void kakin_dat_add(gameSystem& game, int num, bool save_flg) {
  kakin_dat_set(game, SumBelow(kakin_dat_get(game), num, kMaxPremium), save_flg);
}

void kakin_point_add(gameSystem& game, int addPoint, bool req) {
  if (req) {
    game.kakin_point_add_req = addPoint;
  } else {
    kakin_dat_add(game, addPoint, true);
  }
}

void kakin_point_add_ctrl(gameSystem& game) {
  if (game.kakin_point_add_req == 0) return;
  kakin_point_add(game, game.kakin_point_add_req, false);
  game.kakin_point_add_req = 0;
}

int kakin_dat_cmp(gameSystem& game, int chk) { return kakin_dat_get(game) - chk; }

void kakin_dat_init(gameSystem& game) { game.gameLibWork.kakin_hensu.fill(0); }

// A record of another length gives the elements it holds, and is played on as it stands; one of
// 2 to 5 bytes, which ends before the mark that it was made, gives an amount of 0, and one that
// gives no element or cannot be read leaves the record in memory as it stands. The game's next
// write of it sets it aside, tells the player, and writes it whole.
void kakin_dat_read(gameSystem& game) {
  auto& record = game.gameLibWork.kakin_hensu;
  const int count =
      data_idx_load_short(game, record, record::kPremium, 2 * static_cast<int>(record.size()));
  if (count == 0) return;
  if (2 * count < kPremiumAmountEnd) sint_set(record, kPremiumAmount, 0);
}

void WritePremiumRecord(gameSystem& game) {
  data_idx_save_short(game, game.gameLibWork.kakin_hensu, record::kPremium, 0,
                      kPremiumRecordLength);
}

void CreateCurrencyRecords(gameSystem& game) {
  kakin_dat_init(game);
  InitTicket(game);
  kakin_dat_read(game);

  auto& created = game.gameLibWork.kakin_hensu[kPremiumCreated];
  if (created != 0) return;
  created = 1;
  kakin_dat_set(game, 0, true);
}

void kakin_game_save(gameSystem& game) { requestSaveKakinShop(game, false); }

bool isKakinShop(gameSystem& game) { return game.gameLibWork.kakin_shop_flg != 0; }

int hen_coin_get(gameSystem& game) {
  return Unmask(sint_get(game.gameLibWork.scr_hensu, var::kCoinsMasked));
}

void hen_coin_set(gameSystem& game, int coin) {
  auto& variables = game.gameLibWork.scr_hensu;
  sint_set(variables, var::kCoins, coin);
  sint_set(variables, var::kCoinsMasked, coin ^ kCurrencyMask);
}

void hen_coin_add(gameSystem& game, int coin) {
  hen_coin_set(game, SumWithin(hen_coin_get(game), coin, kMaxCoins));
}

int GetGold(gameSystem& game) { return sint_get(game.gameLibWork.scr_hensu, var::kGold); }

void hen_gold_add(gameSystem& game, int gold) {
  auto& app = game.gameLibWork;
  const int before = GetGold(game);
  const int after = SumWithin(before, gold, kMaxGold);
  const int change = after == 0 && gold < 0 ? -before : gold;
  if (gold < 0) RecordGoldSpent(game, -change);

  sint_set(app.scr_hensu, var::kGold, after);
  if (change < 0 && app.battle_flg) app.isLostGold = true;
  PanelMissionCounterSet(game, mission::kHoardGold, after);
  if (gold > 0) Update_Counter(game, var::kGoldGained, gold);
}

int GetTicket(gameSystem& game) { return game.gameLibWork.ticket_hensu[kTicketCountElement]; }

void AddTicket(gameSystem& game, int value) {
  const int count = SumBelow(GetTicket(game), value, kMaxTickets);
  game.gameLibWork.sys_save[sys::kTickets] = static_cast<int8_t>(count + kTicketOffset);
  SetTicket(game);
  setRecord(game, record::kSystem, game.gameLibWork.sys_save, kSystemSaveSize);
}

void SetTicket(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.ticket_hensu.fill(static_cast<int8_t>(app.sys_save[sys::kTickets] - kTicketOffset));
}

void InitTicket(gameSystem& game) {
  game.gameLibWork.ticket_hensu.fill(0);
  AddTicket(game, 0);
}

bool CheckGatyaTicket(gameSystem&) { return false; }

void GatyaTicketPhase(gameSystem&) {}

// The publisher's plug-in has no counterpart here, so the balance goes nowhere.
void kakin_point_update(gameSystem& /*game*/) {}

}  // namespace cathedrion
