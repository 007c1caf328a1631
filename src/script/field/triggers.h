#pragma once

#include <cstdint>
#include "field/map/entry_event.h"
#include "script/script_state.h"

namespace cathedrion {

struct gameSystem;

// Values of var::kEventRequest: why the common script's loop has work to do.
namespace event_request {
constexpr int kNone = 0;
constexpr int kCommon = 1;     // the event of var::kEventKind
constexpr int kCharacter = 2;  // talk, touch or warp
constexpr int kMapEntered = 3;
constexpr int kAfterMove = 4;  // a scripted move has ended
}  // namespace event_request

// Values of var::kEventKind that the code knows; the others are the scripts' own.
namespace event_kind {
constexpr int kNone = 0;
constexpr int kTalk = 4;
constexpr int kWarp = 6;  // the common script's kind for the warp trigger
constexpr int kTreasure = 13;
constexpr int kAutomatic = 22;
constexpr int kLeaveShip = 27;
constexpr int kBoardAirship = 28;
constexpr int kAirshipLanded = 29;
constexpr int kSkippableCounter = 31;  // its pages can be skipped, and its choices left
constexpr int kNotice = 39;            // of a pick-up, or of points reached
constexpr int kBoardMount = 40;
constexpr int kFall = 46;
constexpr int kContact = 58;  // with a move_type::kContact
}  // namespace event_kind

constexpr int kNoEventCharacter = 230;    // in var::kEventTarget and var::kEventActor
constexpr int kRecordedEventCount = 170;  // automatic events that have a flag from kEventsSeen on
constexpr int kSameMap = 207;             // as the target of a warp

// Starts the event of field character `ev_num`. A `mode` other than 0 only asks whether it would.
bool Scr_event_go_chk_sub(gameSystem& game, int ev_num, int mode);
// The character that `num` meets at a place, as `talk_chk_sub` finds it, noting where.
int talk_chk(gameSystem& game, int num, int x, int y, int vec, int mode);
// The enclosure that character `num` stands in, or -1.
int kakoi_hit_chk(gameSystem& game, int num);
// Makes and removes characters if a flag or variable has changed since the last time.
void mes_chr_make_chk(gameSystem& game);
// Carries out the warp that a message has asked for, if any.
void mes_worp_chk(gameSystem& game);

// Builds the current map's table of automatic events from the values at `idx`, once.
void make_eve_field_map_tbl(gameSystem& game, int idx);
// Reads the rows of such a table.
AutoEventTable calc_eve_field_map_tbl(gameSystem& game, int idx);
// The first automatic event of a map that has not been seen and whose conditions hold; kNoEvent
// when there is none.
int16_t chk_event(gameSystem& game, int chk_num);
// Chooses the current map's automatic event, and prepares its message.
bool eve_msg_go_chk(gameSystem& game);
// Prepares the message of an automatic event; false when it has none.
bool eve_msg_go_chk_sub(gameSystem& game, int ev_num);
// The number of an automatic event's message.
constexpr int map_eve_msg_key_get(int ev_num) { return ev_num + 10000; }
// Whether having seen an automatic event is recorded.
bool flg_eve_sys_set_chk(int eve);
// Uncovers the screen that was held for an automatic event that did not come.
void SetDisableAutoEveFadeOutStart(gameSystem& game);

// Applies the way in which a map is entered.
void setMapInEveTyp(gameSystem& game, EMapInEveTyp typ);
// The way in which the current map was entered.
EMapInEveTyp getMapInEveTyp(gameSystem& game);
// Ends it, and shows the player if it hid them.
void clearMapInEveTyp(gameSystem& game);
// Whether a flag holds the way in which some map is next entered.
bool isFlgMapInEveTyp(int idx);

}  // namespace cathedrion
