#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace cathedrion {

struct gameSystem;

// Whether a member can stand in a leading place of the formation, and so fight: the formation
// screen has pictures of each who can, and the battle a model and level tables.
bool CanLead(int member);
// The first leading place of a formation (the saved places from the first) that a battle cannot be
// fought from, else -1. The first place holds a member; each other is empty, or holds a member
// behind another; each member there can lead.
int FirstUnfitLeadingPlace(std::span<const int16_t> formation);
// The first place of the party's order or of the formation that holds a member whom the formation
// screen, the battle and a run's first relics cannot look up, else -1. An empty place holds nobody.
int FirstUnfitMember(std::span<const int16_t> places);

// Rebuilds the party order from the formation, and finds a new leader if it has to.
void hen_player_reset(gameSystem& game);
// The same.
void tairetu_koritu_chk(gameSystem& game);
// Lines the rest of the party up behind the leader.
void fairy_narabi_reset(gameSystem& game);
// Moves a lone character to the first place of the formation.
void tairetu_tandoku_chk(gameSystem& game);
// Brings the fighters' rows and columns back into range.
void narabiErrChk(gameSystem& game);

// A character's place among the first three of the party order, else `fallback`.
int hen_narabi_idx_get(gameSystem& game, int character, int fallback);
// Its place among the three fighters, which is its battler, else `fallback`.
int hen_tairetu_idx_get(gameSystem& game, int character, int fallback);
// The fighter who stands in a battle row, or kNoBattler when nobody does. In a party of fewer than
// three, a member saved in the middle row stands in the back.
int BattlerInRow(gameSystem& game, int row);
// The fighter in the front row, or kNoBattler.
int FormationTopBattler(gameSystem& game);
// The fighter in the back row, or kNoBattler.
int FormationBackBattler(gameSystem& game);
// Its place in the whole formation, else -1.
int tairetu_idx_get(gameSystem& game, int character);
// The place of the n-th fighter, counted from 0, else -1.
int hen_tairetu_Xth_chr_get(gameSystem& game, int n);
// A character's place in the formation of a save slot, else -1.
int sav_tairetu_idx_get(gameSystem& game, int character, int save_slot);
// The filled places of the formation.
int tairetu_num_get(gameSystem& game);
// The members in reserve: none.
int sub_num_get();
// The character that stands in a party area, else -1.
int getPositionChr(gameSystem& game, int area);
// Stands a character in a party area.
void PositionChange(gameSystem& game, int character, int area);
// There are no named formations to set.
void jinkei_set(int formation);

// Whether a battler is a party member.
bool IsBtlPlayer(gameSystem& game, int battler);
// Whether a formation place holds a character; never during an enemy's turn.
bool IsThisCharacter(gameSystem& game, int place, int character);
// The name of any battler.
std::u16string BtlChrNameGet(gameSystem& game, int battler);
// The percent that poison takes from the actor.
int PoisonRateGet(gameSystem& game);
// Whether the skill in use has a target rule of its own: none has.
int BtlTokusyuTargetSkillChk();
// Shows a message of `btl_msg_tbl`.
void BtlEmyMessageSet(gameSystem& game, int message, int frames);
// Empties one message line.
void BtlMessageClear(gameSystem& game, int line);

}  // namespace cathedrion
