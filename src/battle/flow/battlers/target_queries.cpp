/*
 * Answers, for the action in hand, whom it may aim at, what shape its cursor has and whether it
 * would do anything to a battler. `btl_com_dat` decides how the number in hand is read: as a card,
 * as an item, or not at all. `BtlFastTargetSet` clears the old targets and then aims at one side,
 * leaving the place in `selUse` and in `btl_cash_area_idx` or `area_check`. The queries about
 * current targets read the list that such aiming fills, so they mean something only after targets
 * have been set.
 */
#include "battle/flow/battlers/target_queries.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

#include "battle/cards/card_model.h"
#include "battle/cards/use/targeting.h"
#include "battle/cards/use/use_queue.h"
#include "battle/flow/battle_steps.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/enemies.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/numbering.h"
#include "battle/flow/status/action_order.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/targets.h"
#include "battle/skills/effect_kinds.h"
#include "data/battle_tables.h"
#include "data/card_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

// The shapes of the target cursor.
namespace cursor_shape {
constexpr int kSingle = 0;
constexpr int kColumn = 1;
constexpr int kRow = 2;
constexpr int kSide = 4;
constexpr int kOwnColumn = 5;
constexpr int kBackRow = 6;
constexpr int kMiddleRow = 7;
constexpr int kBlock = 8;
}  // namespace cursor_shape

bool IsCardCommand(const GameLib& app) {
  return app.btl_com_dat == command_kind::kCard || app.btl_com_dat == command_kind::kSecondCardForm;
}

// Anything that is neither a card nor an item, such as a normal attack, counts as aimed at one
// battler.
int TargetTypeInHand(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (IsCardCommand(app)) return skillTargetGet(game, app.selectSkillIdx, ActingBattler(game));
  if (app.btl_com_dat == command_kind::kItem)
    return BtlGetItemTarget(game, ActingBattler(game), ItemUnderCursor(game));
  return card_target::kOne;
}

// A summons needs an empty place, or a doll that gives way.
bool CanSummonAt(gameSystem& game, int battler) {
  // An empty place reaches this as kNoBattler, so it must be settled before `btl_hitogata_idx` is
  // indexed.
  if (battler == kNoBattler) return true;
  const int kind = game.gameLibWork.btl_hitogata_idx[battler];
  return IsDoll(game, battler) && kind != doll::kInert && kind != doll::kLocksItems;
}

// Summons come first because they alone accept an empty place; after them kNoBattler is refused
// before it is used as an index.
bool CardAffects(gameSystem& game, int card, int battler) {
  if (RowOf(card).effect_a == effect::kNeedsNoTarget) return CanSummonAt(game, battler);
  // Both sides are compared for equality: an ordinary card is refused when the battler has no hit
  // points, and a reviving card when it has some.
  if (battler == kNoBattler || HasHp(game, battler) == (RowOf(card).effect_a == effect::kRevive))
    return false;
  if (battler == ActingBattler(game) && RowOf(card).param2 == card_mark::kNotSelf) return false;
  return !IsDoll(game, battler) || IsBtlHitogataSkillEffective(card);
}

bool ItemAffects(gameSystem& game, int item, int battler) {
  if (HasItemTrait(game, item, battle_item::kSummons)) return CanSummonAt(game, battler);
  // An item with any other target type is accepted without a look at the battler, so even an empty
  // place passes here.
  if (BtlGetItemTarget(game, battler, item) != card_target::kOne) return true;
  if (battler == kNoBattler) return false;
  const int kind = BattleItemKind(game, item);
  // kHealOrRevive skips the test of hit points, as it works on the living and the fallen alike.
  if (kind != battle_item_kind::kHealOrRevive &&
      HasHp(game, battler) == (kind == battle_item_kind::kRevive))
    return false;
  return !IsDoll(game, battler) || HasItemTrait(game, item, battle_item::kWorksOnDolls);
}

// Starts from the remembered enemy, or searches for one when `com_set_selUse` is -1. `selUse`
// holds an enemy index here, not a battler number as it does on the party's side.
void AimAtFirstEnemy(gameSystem& game, int type) {
  auto& app = game.gameLibWork;
  int area = app.com_set_area_check;
  app.selUse = app.com_set_selUse;
  if (app.com_set_selUse == -1) {
    const int battler = BtlEmyFastAreaTargetGet(game);
    // With nobody left the search answers the first enemy slot, which no longer has an area.
    const bool found = IsEnemy(game, battler) && app.btl_chr_hp[battler] > 0;
    app.selUse = found ? EnemyOf(game, battler) : 0;
    area = found ? app.btl_chr_area[battler] : kFirstEnemyArea;
  }
  const int shape = BtlAtkRangeTyepGet(game);
  // Counted from the first enemy area, rounding toward zero, a remembered party area too.
  const int from_enemies = area - kFirstEnemyArea;
  // A row cursor snaps to the first area of its row and a column cursor to the first row of its
  // column. With 3 areas in a row, offset 5 becomes 3 for a row and 2 for a column.
  if (shape == cursor_shape::kRow)
    area = kFirstEnemyArea + from_enemies / kAreasPerRow * kAreasPerRow;
  if (shape == cursor_shape::kColumn) area = kFirstEnemyArea + from_enemies % kAreasPerRow;
  app.btl_cash_area_idx = area;
  BtlTargetSetRange(game, area, type, false);
}

// When no area is empty, `area_check` stays at the 0 its caller gave it and `selUse` is left
// alone. The caller returns straight afterwards, so a summons gets no target range here.
void AimAtFirstEmptyPartyArea(gameSystem& game) {
  for (int area = 0; area < kAreasPerSide; ++area) {
    if (BtlAreaChrGet(game, area) != kNoBattler) continue;
    game.gameLibWork.area_check = area;
    game.gameLibWork.selUse = 0;
    return;
  }
}

// Goes by area and not by battler number, so the member in the lowest area wins. `selUse` stays as
// it was when the action would affect nobody.
void SelectFirstAffectedMember(gameSystem& game, int card_or_item) {
  for (int area = 0; area < kAreasPerSide; ++area) {
    const int battler = BtlAreaChrGet(game, area);
    if (battler == kNoBattler || !IsBtlOneTargetKoukaEffective(game, card_or_item, battler))
      continue;
    game.gameLibWork.selUse = battler;
    return;
  }
}

void AimAtFirstMember(gameSystem& game, int type) {
  auto& app = game.gameLibWork;
  const bool is_item = app.btl_com_dat == command_kind::kItem;
  const int in_hand = is_item ? ItemUnderCursor(game) : app.selectSkillIdx;
  app.area_check = 0;
  if (BtlAtkRangeTyepGet(game) == cursor_shape::kBackRow) {
    app.area_check = battle_row::kBack * kAreasPerRow;
    // This is kNoBattler when nobody stands in the first area of the back row; the range below is
    // set from the area, not from `selUse`.
    app.selUse = BtlAreaChrGet(game, app.area_check);
  } else if (IsSelfTargetType(type)) {
    app.selUse = ActingBattler(game);
    app.area_check = app.btl_chr_area[app.selUse];
  } else if (IsBtlShoukanAction(game)) {
    return AimAtFirstEmptyPartyArea(game);
  } else {
    SelectFirstAffectedMember(game, in_hand);
    // `selUse` can still be negative when no member qualified, and must not index the areas then.
    if (app.selUse >= 0) app.area_check = app.btl_chr_area[app.selUse];
  }

  // A revival is aimed at the battler itself, everything else at a range around `area_check`. An
  // item of kind kHealOrRevive takes the range.
  if (is_item ? BattleItemKind(game, in_hand) == battle_item_kind::kRevive
              : RowOf(in_hand).effect_a == effect::kRevive) {
    BtlTargetSet(game, app.selUse, false);
  } else {
    BtlTargetSetRange(game, app.area_check, type, false);
  }
}

// A view of the live list, not a copy: setting new targets changes what it shows.
std::span<const int16_t> CurrentTargets(const GameLib& app) {
  return std::span(app.btl_tag_set_tbl).first(app.tag_set_idx_max);
}

}  // namespace

bool AimsBeforeCard(const gameSystem& game) {
  return game.gameLibWork.sys_save[sys::kBattleSelection] == 0;
}

bool IsSelfTargetType(int type) {
  return type == card_target::kUser || type == card_target::kSelf ||
         type == card_target::kSelfBlock || type == card_target::kNeighbours;
}

int BtlPlayerMaxGet(gameSystem& game) { return PartyCount(game); }

// An unknown `whom` gives 0. The two whole-side values count dolls as well.
int BtlLivingCountGet(gameSystem& game, int whom) {
  if (whom < 0 || whom > living::kEnemiesButDolls) return 0;
  const bool everybody = whom == living::kPartySide || whom == living::kEnemySide;
  const int side = whom >= living::kEnemySide ? battle_side::kEnemies : battle_side::kParty;
  return std::ranges::count_if(BattlersOfSide(game, side), [&](int battler) {
    // The comparison is true on the right only for kPartyDolls, which therefore counts dolls
    // alone; the other values that get this far leave dolls out.
    return HasHp(game, battler) &&
           (everybody || IsDoll(game, battler) == (whom == living::kPartyDolls));
  });
}

int BtlRandomChrGet(gameSystem& game, int side) {
  const auto battlers =
      BattlersOfSide(game, side == battle_side::kParty ? side : battle_side::kEnemies);
  const auto stands = [&](int battler) { return game.gameLibWork.btl_chr_hp_write[battler] > 0; };
  // Without this test the loop below would never end with everybody fallen, and would divide by
  // zero on an empty side.
  if (std::ranges::none_of(battlers, stands)) return kNoBattler;
  // Draws again after hitting a fallen battler instead of moving on to its neighbour, which would
  // favour whoever stands next to the fallen.
  while (true) {
    const int battler = battlers[srnd(game) % battlers.size()];
    if (stands(battler)) return battler;
  }
}

bool OnSelect(gameSystem& game) { return game.gameLibWork.joyTrg & _KEY_DIR_SELECT; }

// Groups the target types just as `BtlSkillTargetChk` does, so a new type needs a case in both, or
// it falls to a single area in each.
int BtlAtkRangeTyepGet(gameSystem& game) {
  switch (TargetTypeInHand(game)) {
    case card_target::kFront:
    case card_target::kFrontAndMiddle:
    case card_target::kFixedPattern:
    case card_target::kSide: return cursor_shape::kSide;
    case card_target::kBack: return cursor_shape::kBackRow;
    case card_target::kMiddleRow: return cursor_shape::kMiddleRow;
    case card_target::kColumn: return cursor_shape::kColumn;
    case card_target::kOwnColumn: return cursor_shape::kOwnColumn;
    case card_target::kRow:
    case card_target::kTwoRows: return cursor_shape::kRow;
    case card_target::kCentreBlock: return cursor_shape::kBlock;
    default: return cursor_shape::kSingle;
  }
}

bool IsBtlAtkRangeTypeZen(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.btl_com_dat == command_kind::kAttack) return app.nor_atk_all_flg;
  const int type = TargetTypeInHand(game);
  // Relies on the numeric order of the card_target values: for cards, everything above kSide up to
  // kEverybodyElse also hits a whole side. For items only kSide does.
  return type == card_target::kSide ||
         (IsCardCommand(app) && type > card_target::kSide && type <= card_target::kEverybodyElse);
}

bool IsBtlOneTargetKoukaEffective(gameSystem& game, int card_or_item, int battler) {
  const auto& app = game.gameLibWork;
  if (IsCardCommand(app)) return CardAffects(game, card_or_item, battler);
  return app.btl_com_dat != command_kind::kItem || ItemAffects(game, card_or_item, battler);
}

// False while no target is set.
bool IsBtlAllTargetKoukaEffective(gameSystem& game, int card_or_item) {
  return std::ranges::any_of(CurrentTargets(game.gameLibWork), [&](int battler) {
    return IsBtlOneTargetKoukaEffective(game, card_or_item, battler);
  });
}

bool IsBtlHitogataSkillEffective(int card) {
  // Two kinds that no card carries.
  constexpr int kPlainHeal = 20;
  constexpr int kHealOverTime = 75;
  static constexpr std::array kWastedOnDolls{
      effect::kHaste, effect::kStrength, effect::kDefenceUp, effect::kMindUp,
      kPlainHeal,     effect::kRaiseAll, effect::kRestoreSp, effect::kComeBack,
      kHealOverTime,  effect::kRestoreAp};
  // A single listed effect is enough to refuse the card, whatever else it does.
  return std::ranges::none_of(kWastedOnDolls, [&](int kind) { return HasEffect(card, kind); });
}

// Walks the battlers and not the list, so a battler listed twice counts once: the targets 4, 4 and
// 5 give 2.
int BtlTargetCountGet(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return std::ranges::count_if(std::views::iota(0, int{app.btl_chr_max}),
                               [&](int battler) { return IsListed(CurrentTargets(app), battler); });
}

bool IsLockSkill(int card) { return IsListed(GDAT::lockSkillTypeTbl, RowOf(card).target); }

int BtlSkillTargetChk(gameSystem& game, int area) {
  const auto& app = game.gameLibWork;
  // Splits the area into a side and a place on it. With 9 areas a side and 3 a row, area 14 is
  // place 5 of the side starting at 9: a row is anchored at 12, a column at 11.
  const int place = area % kAreasPerSide;
  const int side_start = area - place;
  switch (skillTargetGet(game, app.selectSkillIdx, ActingBattler(game))) {
    case card_target::kFront:
    case card_target::kFrontAndMiddle:
    case card_target::kFixedPattern:
    case card_target::kSide: return side_start;
    case card_target::kBack: return side_start + battle_row::kBack * kAreasPerRow;
    case card_target::kMiddleRow: return side_start + battle_row::kMiddle * kAreasPerRow;
    case card_target::kColumn: return side_start + place % kAreasPerRow;
    case card_target::kOwnColumn:
      // Takes the user's own column and carries it over to the side aimed at.
      return side_start + app.btl_chr_area[ActingBattler(game)] % kAreasPerRow;
    case card_target::kRow:
    case card_target::kTwoRows: return area - place % kAreasPerRow;
    case card_target::kCentreBlock: return side_start + battle_row::kMiddle * kAreasPerRow + 1;
    default: return area;
  }
}

bool IsBtlTagCurSePlay(gameSystem& game, int type) {
  const auto& app = game.gameLibWork;
  // Quiet when there is nowhere to move: the type covers a side, or the first enemy, whose battler
  // number is `btl_ply_max`, fills the whole enemy side.
  return type < card_target::kSide &&
         !(app.btl_pha == BattleStep::kEnemyTarget &&
           app.btl_chr_size[app.btl_ply_max] == size_class::kWholeSide);
}

void BtlFastTargetSet(gameSystem& game, int side, int type) {
  // Must come before aiming, which fills the list anew.
  BtlTargetReset(game);
  if (side == battle_side::kEnemies) {
    AimAtFirstEnemy(game, type);
  } else {
    AimAtFirstMember(game, type);
  }
}

void TargetAreaEfectRset(gameSystem& game, int mode) {
  auto& app = game.gameLibWork;
  app.isTapNearEmyAreaReset = true;
  // The kept area is replaced by a number past the areas only when the card is picked first.
  if (!AimsBeforeCard(game)) app.keepKijyunAria = kAreaCount;
  TargetAreaEfectSortingRset(game, mode);
  TargetAreaEfectPositionRset(game, mode);
}

// Gives 0 for a number outside the cards, negative ones included.
int BtlSkillTabGet(int card) {
  constexpr int kCardTab = 1;
  constexpr int kEnemySkillTab = 3;
  if (card < 0 || card > kLastSpEnemySkill) return 0;
  return card < card_id::kFirstEnemySkill ? kCardTab : kEnemySkillTab;
}

}  // namespace cathedrion
