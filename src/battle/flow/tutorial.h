#pragma once

namespace cathedrion {

struct gameSystem;

// Opens a tutorial chart unless it has been seen. True when a chart now shows.
bool BtlChartSet(gameSystem& game, int chart);
// Turns the open chart's page on a key, or at once with `is_select`.
void BtlChartCtrl(gameSystem& game, bool is_select);
// Whether the charts for beginners are on.
bool IsBeginnerChart(gameSystem& game);
// Opens the chart about fallen members when it is due.
bool BtlDeathChgChart(gameSystem& game);
// Opens the chart about shields when it is due.
bool BtlShieldChart(gameSystem& game);
// Opens the first chart or key guide that is due at the start of this turn.
bool OpenTurnTutorial(gameSystem& game);

// The pages on which the player picks how to play, `keySetMode`.
namespace key_guide {
constexpr int kCardUse = 0;
constexpr int kTargeting = 1;
}  // namespace key_guide

// Opens a key guide unless it has been answered. True when it opened.
bool BtlKeySetInit(gameSystem& game, int guide);
// Takes the player's answer and stores it as an option.
void BtlKeySetCtrl(gameSystem& game);

}  // namespace cathedrion
