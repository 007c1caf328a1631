#pragma once

namespace cathedrion {

struct gameSystem;

// Whether the player holds a ticket, in a labyrinth that admits them.
bool HasDeathTicket(gameSystem& game);
// Asks whether to use a death ticket.
void DungeonTicketInit(gameSystem& game);
// One frame of the question, or of the ticket's effect.
void DungeonTicketCtrl(gameSystem& game);
// Draws the question.
void DungeonTicketDraw(gameSystem& game);
// Closes it.
void DungeonTicketRet(gameSystem& game);
// Draws the ticket's button; `isActive` when it holds the key cursor.
void DungeonDTicketBtn(gameSystem& game, int moveOfsY, bool isActive);

}  // namespace cathedrion
