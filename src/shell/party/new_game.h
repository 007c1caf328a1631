#pragma once

// The state of a new story, and the bit sets of what the player owns and knows.
namespace cathedrion {

struct gameSystem;

// Lengths of the bit sets, in save variables.
constexpr int kCardsOwnedLength = 50;
constexpr int kRelicsOwnedLength = 13;
constexpr int kEventsKnownLength = 13;
constexpr int kWorldPointsLength = 4;
constexpr int kMemberSkillsLength = 27;

// Wipes the save slot's arrays and builds the state of a new story.
void game_data_init(gameSystem& game);

// Empties the queue of story notices.
void story_notify_init(gameSystem& game);

// A hook of the new story with nothing to do.
void bcombo_data_init(gameSystem& game);

// Gives the cards, and the relics, that a theme starts with.
void defaultUnLockCard(gameSystem& game, int themeID);
void defaultUnLockHihou(gameSystem& game, int themeID);

// Marks the labyrinth events that are known from the start.
void defaultUnLockEvent(gameSystem& game);

// Sets whether a card, or a relic, is owned.
void SetCardFlag(gameSystem& game, int cardID, bool flag);
void SetHihouFlag(gameSystem& game, int hihouID, bool flag);

// Sets the flag of the store's review page from the system save, as a new story and a load do.
void SetReviewOpenedFlag(gameSystem& game);

// Gives the rewards of everything bought in the secret room once more.
void OnUpdateHimituCard(gameSystem& game);

// Opens a point of the world map.
void MapBitSet(gameSystem& game, int pointID);

// Arms the events that play when certain maps are first entered.
void initScrFlgMapInEveTyp(gameSystem& game);

}  // namespace cathedrion
