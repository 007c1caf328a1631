#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "shell/game_system.h"

namespace cathedrion::markup {

// The values of a named command. Those that it lacks are what earlier commands have left.
using Values = std::array<int32_t, kCommandValues>;

// A command of "%c(KEYWORD=1,2,KEYWORD=3)".
struct NamedCommand {
  std::u16string_view keyword;
  void (*run)(gameSystem& game, const Values& values);
};

// The commands that change the party.
std::span<const NamedCommand> PartyCommands();

// Those that change the view and the field's characters.
std::span<const NamedCommand> FieldCommands();

// Those that tint and distort the screen.
std::span<const NamedCommand> ScreenCommands();

// Shows a member as the player's walking picture.
void ShowAsPlayer(GameLib& app, int member);

}  // namespace cathedrion::markup
