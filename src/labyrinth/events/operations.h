#pragma once

namespace cathedrion {

struct gameSystem;

constexpr int kGainStagger = 10;  // frames between two gains that are shown side by side

// Notes a card, or a relic + 1000, that is gained when the page stops.
void DEventCardAddReq(gameSystem& game, int cardID, int wait);
// The same by relic id.
void DEventHihouAddReq(gameSystem& game, int hihouID, int wait);
// Starts the noted gains, side by side.
void DEventCardAddReqCtrl(gameSystem& game);
// Shows a card, or a relic + 1000, `ofsX` from the centre, and queues its gain.
void DEventCardAdd(gameSystem& game, int cardID, int ofsX, int wait);
// The same by relic id.
void DEventHihouAdd(gameSystem& game, int hihouID, int ofsX, int wait);
// Adds a card to the run's deck after `wait` frames.
void CardDeckAddReq(gameSystem& game, int cardID, int wait);
// Adds a relic after `wait` frames; one that upgrades cards does so at once.
void HihouAddReq(gameSystem& game, int cardID, int wait);
// Applies at once every gain that is still on its way.
void SettlePendingGains(gameSystem& game);
// The first variable of the chosen square's second reward.
int GetRandHousyuuHensuu(gameSystem& game);

// Takes so many random cards from the deck.
void DEventRandomDeleteCard(gameSystem& game, int delVaule);
// Takes so many random relics.
void DEventRandomDeleteHihou(gameSystem& game, int delVaule);
// The relic of the n-th copy owned, counted from 1 in id order; 0 when there are fewer.
int GetDeleteHihouIdx(gameSystem& game, int deleteCount);
// The copies owned of all relics.
int GetNowHaveTotalHihouValue(gameSystem& game);

// Heals the member at a place in the party, up to their maximum.
void RestoreMemberHp(gameSystem& game, int idx, int addHp);
// The same, with its effect.
void DungeonHealChrHp(gameSystem& game, int idx, int addHp);
// Changes their HP by a negative `addHp`, never below 1.
void DungeonDamageChrHp(gameSystem& game, int idx, int addHp);
// Changes their maximum HP, and their HP with it, for the run.
void ChangeMemberMaxHp(gameSystem& game, int idx, int change);
// Changes their speed for the run.
void ChangeMemberSpeed(gameSystem& game, int idx, int change);

}  // namespace cathedrion
