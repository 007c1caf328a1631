/*
 * Turns the words of a playtest into conditions and quantities that read the running game.
 * ReadCondition takes "not", "text" and "softkey" itself and leaves other words to Comparison,
 * which gets its left side from ReadQuantity. The results are closures evaluated anew at each
 * call, so one condition can be tested again and again as the game moves on. They hold references
 * to the driver or the game and must not outlive them. Wrong kinds and indexes throw Failure while
 * the words are read, not when the value is asked for.
 */
#include "playtest/conditions.h"

#include <fmt/format.h>

#include "data/chart_tables.h"
#include "economy/currencies.h"
#include "economy/gacha/boxes.h"
#include "engine/base/text.h"
#include "engine/system/files.h"
#include "menus/driver.h"
#include "shell/game_system.h"

namespace playtest {
namespace {

// The closures refer to the element itself, so the array must stay in place as long as the
// quantity is used. An index of -1 or of the array's size throws. Setting converts to the
// element's type, so a narrower element may not keep the whole value.
template <class Array>
Quantity ElementOf(const std::string& kind, Array& array, int index) {
  if (index < 0 || index >= std::ssize(array))
    throw Failure(fmt::format("there is no {} {}", kind, index));
  auto& element = array[index];
  return {fmt::format("{} {}", kind, index), [&element] { return element; },
          [&element](int value) { element = static_cast<typename Array::value_type>(value); }};
}

// -1 when there is no such file.
Quantity FileSizeOf(const Driver& driver, const std::string& file) {
  // The path is fixed now but the size is looked up at each call, so a file that appears later is
  // noticed.
  return {"file " + file, [path = driver.data_directory() + "/" + file] {
            return static_cast<int>(engine::FileSize(path).value_or(-1));
          }};
}

// 1 when the player owns the card; read only.
Quantity CardOwned(cathedrion::gameSystem& game, int card) {
  constexpr int kCardBits = 800;  // the owned-card bit set
  // Valid numbers run from 0 to 799, one for each bit.
  if (card < 0 || card >= kCardBits) throw Failure(fmt::format("there is no card {}", card));
  return {fmt::format("card {}", card),
          [&game, card] { return cathedrion::GetCardFlag(game, card) ? 1 : 0; }};
}

// Setting them fills the battler's bar.
Quantity HitPointsOf(cathedrion::GameLib& app, int battler) {
  // ElementOf supplies the index check, the name and the reading; only the setter is replaced.
  Quantity hp = ElementOf("hp", app.btl_chr_hp, battler);
  hp.set = [&app, battler](int value) {
    // The current, the written and the maximum value change together: setting 50 gives 50 of 50.
    app.btl_chr_hp[battler] = app.btl_chr_hp_write[battler] = app.btl_chr_hp_max[battler] = value;
  };
  return hp;
}

// 1 once tutorial chart `mode` has been shown in this save.
Quantity ChartShown(Driver& driver, int mode) {
  if (mode < 0 || mode >= std::ssize(cathedrion::GDAT::MenuChart))
    throw Failure(fmt::format("there is no chart {}", mode));
  // menu_chart_check answers the opposite question, hence the 0 for true.
  return {fmt::format("chart-shown {}", mode),
          [&driver, mode] { return cathedrion::menu_chart_check(driver.game(), mode) ? 0 : 1; }};
}

Condition TextCondition(const Driver& driver, const std::string& part) {
  return {
      [&driver, text = engine::ToUtf16(part)] { return driver.Shows(text); },
      fmt::format("text \"{}\"", part),
      [&driver] { return fmt::format("\"{}\"", engine::ToUtf8(driver.engine().drawn_text())); }};
}

Condition SoftKeyCondition(const Driver& driver, int key) {
  const auto holds = [&driver, key] { return driver.FindSoftKey(key).has_value(); };
  // The same test serves the report, which therefore describes the moment when it is asked, not
  // the moment of an earlier check.
  return {holds, fmt::format("softkey {}", key),
          [holds] { return holds() ? "it registered" : "it absent"; }};
}

Condition Comparison(Driver& driver, Words& words) {
  const Quantity quantity = ReadQuantity(driver, words);
  // The operator is optional: "var 3 >= 5" asks for at least 5, while "var 3 5" asks for exactly
  // 5. The words must be taken in this order, as the quantity uses up its own index first.
  const bool at_least = words.Take(">=");
  const int value = words.Number();
  return {[=] { return at_least ? quantity.get() >= value : quantity.get() == value; },
          fmt::format("{} {}{}", quantity.name, at_least ? ">= " : "", value),
          [=] { return fmt::format("{} {}", quantity.name, quantity.get()); }};
}

}  // namespace

Quantity ReadQuantity(Driver& driver, Words& words) {
  auto& app = driver.game().gameLibWork;
  // The kind decides how many more words are taken: "var" needs an index, "coins" none. Kinds
  // given only a getter can be read but not set.
  const std::string kind = words.Word();
  if (kind == "var") return ElementOf(kind, app.scr_hensu, words.Number());
  if (kind == "flag") return ElementOf(kind, app.scr_flg, words.Number());
  if (kind == "sys") return ElementOf(kind, app.sys_save, words.Number());
  if (kind == "card") return CardOwned(driver.game(), words.Number());
  if (kind == "x") return ElementOf(kind, app.gchr_x, words.Number());
  if (kind == "y") return ElementOf(kind, app.gchr_y, words.Number());
  if (kind == "follower-y") return ElementOf(kind, app.fairy_y, words.Number());
  if (kind == "hp") return HitPointsOf(app, words.Number());
  if (kind == "hand") return ElementOf(kind, app.btl_ply_tefuda_card, words.Number());
  if (kind == "graveyard") return {kind, [&app] { return app.btl_ply_bochi_num; }};
  if (kind == "battle-step") return {kind, [&app] { return static_cast<int>(app.btl_pha); }};
  if (kind == "labyrinth-step") return {kind, [&app] { return static_cast<int>(app.dungeonPha); }};
  if (kind == "chart") return {kind, [&app] { return app.menu_chart_mode; }};
  if (kind == "chart-shown") return ChartShown(driver, words.Number());
  if (kind == "mana")
    return {kind, [&app] {
              // The index comes from the first entry of the action queue at each reading, so the
              // value follows whoever acts. The remainder keeps it within the party's side.
              return app.btl_ply_mana[app.btl_act_que_tbl[0] % cathedrion::kPartySideSlots];
            }};
  if (kind == "file") return FileSizeOf(driver, words.Word());
  if (kind == "music") return {kind, [&driver] { return driver.game().snd_drv.req_now_bgm; }};
  if (kind == "coins") return {kind, [&driver] { return cathedrion::hen_coin_get(driver.game()); }};
  if (kind == "premium")
    return {kind, [&driver] { return cathedrion::kakin_dat_get(driver.game()); }};
  if (kind == "phase") {
    // Unlike the battle and labyrinth steps above, the phase can be set as well as read.
    return {kind, [&app] { return static_cast<int>(app.gamPha); },
            [&app](int value) { app.gamPha = static_cast<cathedrion::Phase>(value); }};
  }
  throw Failure("expected a quantity, such as phase or var, found " + kind);
}

Condition ReadCondition(Driver& driver, Words& words) {
  if (words.Take("not")) {
    const Condition opposite = ReadCondition(driver, words);
    // Only the test and the expectation are negated; the actual state is reported as it is. Since
    // the rest is read by the same function, "not" may also be repeated.
    return {std::not_fn(opposite.holds), "not " + opposite.expected, opposite.actual};
  }
  if (words.Take("text")) return TextCondition(driver, words.Word());
  if (words.Take("softkey")) return SoftKeyCondition(driver, words.Number());
  // Any other first word is still unread here, so ReadQuantity sees it and throws if it knows no
  // such kind.
  return Comparison(driver, words);
}

}  // namespace playtest
