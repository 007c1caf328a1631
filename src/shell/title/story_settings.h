#pragma once

namespace cathedrion {

struct gameSystem;

// Opens, draws and runs the settings that precede a new story.
void start_menu_init(gameSystem& game);
void start_menu_draw(gameSystem& game);
void start_menu_ctrl(gameSystem& game);

// Draws and runs the request for a store review.
void menu_review_draw(gameSystem& game);
void menu_review_ctrl(gameSystem& game);

// Opens the store page, and records that it was opened.
void review_jump_set(gameSystem& game);

}  // namespace cathedrion
