#pragma once

#include <cstdint>

// Gold, coins, the premium currency and gacha tickets. Nothing else touches their storage.
namespace cathedrion {

struct gameSystem;

constexpr int kMaxGold = 9'999;
constexpr int kMaxCoins = 999'999;
constexpr int kMaxPremium = 99'999;
constexpr int kMaxTickets = 99;

// Coins and the premium currency are stored XOR-ed with this, tickets with the offset added.
// Storage that was never written holds 0 and reads as an empty amount.
constexpr int32_t kCurrencyMask = -0x2C6B5A39;
constexpr int kTicketOffset = 23;

// The scale that draws a gold, coin or premium picture where a place lays it out at `scale`
// percent. The pictures are 60 pixels square, as large as the icons beside them in the money
// panel, the battle header and the item slots; the shop's purse and the inn plate, a currency in
// a line of text, the save slots' money row, the secret room's count dialog and a shop row's
// price box lay out a picture half that size.
constexpr int CurrencyIconScale(int scale) { return scale / 2; }

// The premium balance as it was stored.
int kakin_dat_get(gameSystem& game);
// Stores a premium balance, whatever it is; `save_flg` writes its record at once.
void kakin_dat_set(gameSystem& game, int num, bool save_flg);
// Adds to the premium balance, up to its cap. Whoever subtracts checks the balance first.
void kakin_dat_add(gameSystem& game, int num, bool save_flg);
// Adds to the premium balance and saves it; with `req`, not before the next frame.
void kakin_point_add(gameSystem& game, int addPoint, bool req);
// Carries out the waiting request of `kakin_point_add`. Called once a frame.
void kakin_point_add_ctrl(gameSystem& game);
// The premium balance less `chk`.
int kakin_dat_cmp(gameSystem& game, int chk);
// Zeroes the premium record in memory, which then reads as an empty balance.
void kakin_dat_init(gameSystem& game);
// Reads the premium record; what the file lacks stays as it is.
void kakin_dat_read(gameSystem& game);
// Writes the premium record.
void WritePremiumRecord(gameSystem& game);
// At the very first start: no tickets, and a premium record unless an earlier one is there.
void CreateCurrencyRecords(gameSystem& game);
// Asks for the autosave of the shop hub.
void kakin_game_save(gameSystem& game);
// Whether the shop hub is open.
bool isKakinShop(gameSystem& game);

// The coins as they were stored.
int hen_coin_get(gameSystem& game);
// Stores the coins, plain and masked, whatever they are.
void hen_coin_set(gameSystem& game, int coin);
// Adds coins, or takes them away, within 0 to kMaxCoins.
void hen_coin_add(gameSystem& game, int coin);

// The party's gold.
int GetGold(gameSystem& game);
// Adds gold, or takes it away, within 0 to kMaxGold, and keeps the records of both.
void hen_gold_add(gameSystem& game, int gold);

// The gacha tickets as the system save holds them.
int GetTicket(gameSystem& game);
// Changes the tickets, up to their cap, and writes the system save. Whoever takes tickets away
// checks the count first.
void AddTicket(gameSystem& game, int value);
// Reloads the tickets from the system save.
void SetTicket(gameSystem& game);
// Starts with no tickets and writes the system save.
void InitTicket(gameSystem& game);
// Whether a ticket is waiting to be handed out: never.
bool CheckGatyaTicket(gameSystem& game);
// The step that would hand it out; it does nothing.
void GatyaTicketPhase(gameSystem& game);

// Reports the premium balance to the publisher.
void kakin_point_update(gameSystem& game);

}  // namespace cathedrion
