/*
 * Decides whom an action reaches. BtlTargetSetRange turns an area and a range into battlers,
 * filters them through IsBtlTargetSetOk and stores them in btl_tag_set_tbl, whose used length is
 * tag_set_idx_max; TargetsOfAction reads them back. BtlTargetReset has to empty the table before a
 * new set of targets is built, because BtlTargetSet fills the first free entry. Further helpers
 * replace fallen targets, give the bounds of a side and test whether an aim would reach anyone.
 */
#include "battle/skills/action/targets.h"

#include <algorithm>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/cards/use/targeting.h"
#include "battle/flow/battlers/battlers.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/flow/battlers/item_tables.h"
#include "battle/flow/battlers/items.h"
#include "battle/flow/battlers/target_queries.h"
#include "battle/flow/status/buffs.h"
#include "battle/hud/target_markers.h"
#include "battle/skills/action/predicates.h"
#include "battle/skills/action/sequence.h"
#include "battle/skills/damage/counters.h"
#include "battle/skills/effect_kinds.h"
#include "battle/skills/outcomes.h"
#include "data/card_tables.h"
#include "data/item_tables.h"
#include "data/table_types.h"
#include "shell/game_system.h"
#include "shell/random.h"

namespace cathedrion {
namespace {

constexpr int kRandomTargetTries = 99;

// Values of the item tables.
constexpr int kRevivingItem = 33;
constexpr int kAnyMemberItem = 48;
constexpr int32_t kItemHasEffect = 0x4;

int ItemInUse(gameSystem& game) {
  auto& app = game.gameLibWork;
  return app.have_item_list[app.itemIdx];
}

bool IsItemOfKind(gameSystem& game, int kind) {
  auto& app = game.gameLibWork;
  if (app.btl_com_dat != command_kind::kItem) return false;
  return BattleItemKind(game, ItemInUse(game)) == kind;
}

// A way back to life is not given to a battler for which it would be pointless.
bool RefusesComeBack(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (!(app.btl_chr_flg[battler] & chr_flg::kComesBack)) return false;
  const int held = app.btl_chr_rerays_value[battler];
  if (app.btl_com_dat != command_kind::kItem) {
    return RowInUse(game).effect_a == effect::kComeBack && held >= RowInUse(game).param1;
  }
  const GDAT::BattleItemRow& item = BattleUseOf(game, ItemInUse(game));
  return (item.flags & kItemHasEffect) && item.effect == effect::kComeBack && held < item.value;
}

int BattlerCovering(gameSystem& game, int area) {
  return area < kFirstEnemyArea ? BtlAreaChrGet(game, area) : BtlEmyAreaIdxGet(game, area);
}

// Goes by battler number, not by position. The fallback is returned when the whole side has
// fallen.
int FirstLivingOfSide(gameSystem& game, int battler, int fallback) {
  auto& app = game.gameLibWork;
  for (int other = BtlTargetGroupStartGet(game, battler);
       other < BtlTargetGroupEndGet(game, battler); ++other) {
    if (app.btl_chr_hp[other] > 0) return other;
  }
  return fallback;
}

int ForemostLivingEnemy(gameSystem& game, int fallback) {
  auto& app = game.gameLibWork;
  for (int area = kFirstEnemyArea; area < kAreaCount; ++area) {
    const int enemy = BtlEmyAreaIdxGet(game, area);
    if (enemy != kNoBattler && app.btl_chr_hp[enemy] > 0) return enemy;
  }
  return fallback;
}

// Draws until it hits a living battler. After 99 misses it takes the first living one, and if
// there is none, a random battler of the side, so the result may be fallen.
int RandomLivingOfSide(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int first = BtlTargetGroupStartGet(game, battler);
  const int count = BtlTargetGroupEndGet(game, battler) - first;
  if (count < 1) return battler;
  for (int tries = 0; tries < kRandomTargetTries; ++tries) {
    const int pick = first + srnd(game) % count;
    if (app.btl_chr_hp[pick] > 0) return pick;
  }
  return FirstLivingOfSide(game, battler, first + srnd(game) % count);
}

bool AddIfAllowed(gameSystem& game, int battler) {
  if (battler == kNoBattler || !IsBtlTargetSetOk(game, battler)) return false;
  BtlTargetSet(game, battler);
  return true;
}

void AddSingleTarget(gameSystem& game, int area) {
  // An area outside the field adds nobody, which the caller sees as an empty table.
  if (area < 0 || area >= kAreaCount) return;
  int battler = BattlerCovering(game, area);
  // The relic turns a card aimed at a fallen enemy to the foremost living one. An area where
  // nobody stands has nobody to turn, and the card finds no target.
  if (area >= kFirstEnemyArea && HihouKoukaChk(game, relic::kFrontTargetOnly, true) != 0) {
    battler = BtlChangeDeathTarget(game, battler, retarget::kFirst);
  }
  AddIfAllowed(game, battler);
}

void AddPatternTargets(gameSystem& game, int anchor, int range) {
  auto& app = game.gameLibWork;
  app.emySelSetChkTbl.fill(false);
  const int side = anchor < kFirstEnemyArea ? 0 : kFirstEnemyArea;
  const int place = anchor % kAreasPerSide;
  for (const GDAT::AreaOffset& offset :
       GDAT::skillTargetCheckAreaTbl[SkillTargetCheckAreaTblIdxGet(range)]) {
    const int row = place / kAreasPerRow + offset.row;
    const int column = place % kAreasPerRow + offset.column;
    // Offsets past the edge are dropped. Without the column check they would wrap round: with
    // three areas per row, the step right of place 5 would land on place 6 in the next row.
    if (row < 0 || row >= battle_row::kCount || column < 0 || column >= kAreasPerRow) continue;
    const int battler = BattlerCovering(game, side + row * kAreasPerRow + column);
    if (battler == kNoBattler) continue;
    if (!IsEnemy(game, battler)) {
      // One enemy can be found from several areas of the pattern, and the mark keeps it from being
      // added twice. A refused enemy stays unmarked.
      AddIfAllowed(game, battler);
    } else if (bool& added = app.emySelSetChkTbl[EnemyOf(game, battler)]; !added) {
      added = AddIfAllowed(game, battler);
    }
  }
}

// True when the gamble is lost, and the card turns on the party.
bool GambleTurnsOnParty(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (!HasEffect(app.selectSkillIdx, effect::kGambleSide)) return false;
  // The result stays in tobaku_hit_flg, where the effect request later reads it.
  RollGamble(game, BtlChrFlgChk3(game, chr_flg3::kGamblesSucceed, battle_side::kParty));
  SkillTobakuHitCountSet(game);
  return !app.tobaku_hit_flg;
}

// Returns member 0 when nobody stands in the row, which callers cannot tell from a real find.
int FirstMemberInRow(gameSystem& game, int row) {
  auto& app = game.gameLibWork;
  for (int member = 0; member < app.player_max; ++member) {
    if (app.btl_chr_pos[member] == row) return member;
  }
  return 0;
}

}  // namespace

// Returns a copy without the empty entries, so a caller can loop over it while the table changes.
// Duplicates are kept.
std::vector<int> TargetsOfAction(gameSystem& game) {
  auto& app = game.gameLibWork;
  std::vector<int> targets;
  for (int entry = 0; entry < app.tag_set_idx_max; ++entry) {
    if (app.btl_tag_set_tbl[entry] != kNoBattler) targets.push_back(app.btl_tag_set_tbl[entry]);
  }
  return targets;
}

void BtlTargetReset(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.reflect_cnt = 0;
  app.reflect_cnt_keep = 0;
  // Needs the old length, so it must come before the length is zeroed. Otherwise the old targets
  // would stay behind and BtlTargetSet would take their entries for occupied.
  std::fill_n(app.btl_tag_set_tbl.begin(), app.tag_set_idx_max, kNoBattler);
  app.tag_set_idx_max = 0;
}

int BtlTargetSet(gameSystem& game, int battler, bool) {
  auto& app = game.gameLibWork;
  if (battler == kNoBattler) return battler;
  // A gap is filled before the table grows: with entry 1 empty and a length of 4, the battler goes
  // to entry 1 and the length stays 4. When the table is full the battler is dropped, and the
  // return value does not show it.
  const auto free = std::ranges::find(app.btl_tag_set_tbl, kNoBattler);
  if (free == app.btl_tag_set_tbl.end()) return battler;

  *free = battler;
  if (app.selectSkillIdx == card_id::kRemembersTarget) app.btl_hitogataPrincess_tag_tbl = battler;
  app.tag_set_idx_max = std::max<int>(app.tag_set_idx_max, free - app.btl_tag_set_tbl.begin() + 1);
  return battler;
}

void BtlTargetSetRange(gameSystem& game, int area, int range, bool) {
  auto& app = game.gameLibWork;
  // The gamble is evaluated first, so it is rolled even when the area is already on the party's
  // side. Its result redirects just the kSide range below.
  const bool on_party = GambleTurnsOnParty(game) || area < kFirstEnemyArea;
  if (range == card_target::kOne || range == card_target::kSelf) {
    AddSingleTarget(game, area);
  } else if (range == card_target::kSide) {
    const int side = on_party ? 0 : kFirstEnemyArea;
    for (int place = 0; place < kAreasPerSide; ++place) {
      AddIfAllowed(game, BtlAreaChrGet(game, side + place));
    }
  } else if (range == card_target::kEverybody) {
    for (int battler = 0; battler < app.btl_chr_max; ++battler) AddIfAllowed(game, battler);
  } else {
    AddPatternTargets(game, area, range);
  }
  app.btlTagRange = range;
}

// The range a card really has for this battler: a flag on the user can widen attack cards to a
// whole side, and reflection does the same for cards that ask for it. Callers that read the row's
// target directly miss both.
int skillTargetGet(gameSystem& game, int card, int battler) {
  auto& app = game.gameLibWork;
  const bool widened = (app.btl_chr_flg2[battler] & chr_flg2::kHitsWholeSide) && IsAttackCard(card);
  const bool mirrored = HasEffect(card, effect::kHitsAllWithReflection) &&
                        (app.btl_chr_flg[battler] & chr_flg::kReflect);
  return widened || mirrored ? card_target::kSide : RowOrBlank(card).target;
}

bool IsBtlTargetSetOk(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (IsBtlSkillSelect(game) && IsNonMeSkill(app.selectSkillIdx) && IsBtlActiveChr(game, battler)) {
    return false;
  }
  if (RefusesComeBack(game, battler)) return false;

  const bool alive = IsBtlAliveChr(game, battler);
  // The ordinary cases are a living target for a normal action and a fallen one for a revival. The
  // mixed cases, healing the fallen or reviving the living, are left to the last return, which
  // admits cards that do either and the item meant for any member.
  const bool revives = IsRevivalUseOk(game);
  if (alive && !revives) return true;
  if (!alive && revives) return IsMember(game, battler) || IsEnemy(game, battler);
  return RowInUse(game).effect_a == effect::kReviveOrRestore ||
         (IsItemOfKind(game, kAnyMemberItem) && IsMember(game, battler));
}

bool IsBtlAliveChr(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return app.btl_chr_hp[battler] > 0 || IsRevivalExpected(game, battler);
}

// Once the action is over, a fallen battler that is about to return already counts as alive.
bool IsRevivalExpected(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return app.isActOver && (app.btl_chr_flg3[battler] & chr_flg3::kRevivalExpected);
}

bool IsRevivalUseOk(gameSystem& game) {
  return (IsBtlSkillSelect(game) && RowInUse(game).effect_a == effect::kRevive) ||
         IsItemOfKind(game, kRevivingItem);
}

bool IsBtlActiveChr(gameSystem& game, int battler) { return battler == ActingBattler(game); }

bool IsNonMeSkill(int card) { return RowOrBlank(card).param2 == card_mark::kNotSelf; }

int BtlChangeDeathTarget(gameSystem& game, int target, int mode) {
  auto& app = game.gameLibWork;
  // An empty or living target comes back unchanged, so callers need not check first.
  if (target < 0 || target >= kMaxBattlers || app.btl_chr_hp[target] > 0) return target;
  if (mode == retarget::kRandom) return RandomLivingOfSide(game, target);
  if (mode != retarget::kFirst) return target;
  // For enemies "first" goes by area, starting at the front; for the party it goes by member
  // number.
  return IsEnemy(game, target) ? ForemostLivingEnemy(game, target)
                               : FirstLivingOfSide(game, target, target);
}

int BtlRandomTargetGet(gameSystem& game, int side, int mode) {
  auto& app = game.gameLibWork;
  const int first = side == battle_side::kParty ? 0 : app.btl_ply_max;
  // At least 1, so that an empty side does not lead to a remainder by zero.
  const int count = std::max(BtlTargetGroupEndGet(game, first) - first, 1);
  return BtlChangeDeathTarget(game, first + srnd(game) % count, mode);
}

int GetUseHpMigawariEnemy(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  const int partner = app.chr_keiyaku_tag[battler];
  return (app.btl_chr_flg3[battler] & chr_flg3::kContract) && partner != kNoBattler ? partner
                                                                                    : battler;
}

int BtlTargetGroupStartGet(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return IsEnemy(game, battler) ? app.btl_ply_max : 0;
}

int BtlTargetGroupEndGet(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  return IsEnemy(game, battler) ? app.btl_chr_max : app.btl_ply_max;
}

bool IsBtlChrGroupSame(gameSystem& game, int battler, int other) {
  return IsEnemy(game, battler) == IsEnemy(game, other);
}

int GetBtlForwardChrIdx(gameSystem& game) { return FirstMemberInRow(game, battle_row::kFront); }

int GetBtlMiddleChrIdx(gameSystem& game) { return FirstMemberInRow(game, battle_row::kMiddle); }

bool IsBtlAreaRinsetu(int area, int other) {
  // The table covers the areas of one side, so area must be checked before it serves as an index.
  return area >= 0 && area < kAreasPerSide && IsListed(GDAT::areaRinsetuChkTbl[area], other);
}

bool IsEnemySelection(gameSystem& game, int card) {
  auto& app = game.gameLibWork;
  if (IsSupportTypeSkill(card) || HihouKoukaChk(game, relic::kFrontTargetOnly) != 0) return false;
  // With both settings off there is no selection, whatever the card.
  if (app.sys_save[sys::kBattleSelection] == 0 && app.sys_save[sys::kKeyCursor] == 0) return false;
  const int range = skillTargetGet(game, card, ActingBattler(game));
  return range == card_target::kOne || range == card_target::kSide;
}

// A trial run: it builds the targets for an aim at this battler in the real table, notes whether
// there are any, and puts the old table back. Ranges numbered below kFront are answered with false
// at once.
bool IsKyouseiKeyOn(gameSystem& game, int battler) {
  auto& app = game.gameLibWork;
  if (battler == kNoBattler || RowInUse(game).target < card_target::kFront) return false;
  // Has to be read before the reset, which sets the length to 0.
  const int kept = app.tag_set_idx_max;
  std::copy_n(app.btl_tag_set_tbl.begin(), kept, game.btl_tag_set_tbl_keep.begin());
  BtlTargetReset(game);

  const int actor = ActingBattler(game);
  const int area = app.btl_chr_area[battler];
  if (IsBtlSkillSelect(game)) {
    BtlTargetSetRange(game, area, skillTargetGet(game, app.selectSkillIdx, actor), false);
  } else if (app.btl_com_dat == command_kind::kItem) {
    BtlTargetSetRange(game, area, BtlGetItemTarget(game, actor, ItemInUse(game)), false);
  }
  const bool reaches = app.tag_set_idx_max > 0;

  // Removes the trial's targets before the old ones return. With 2 kept and 5 found, entries 2 to
  // 4 would otherwise remain beyond the restored length and block BtlTargetSet.
  BtlTargetReset(game);
  std::copy_n(game.btl_tag_set_tbl_keep.begin(), kept, app.btl_tag_set_tbl.begin());
  app.tag_set_idx_max = kept;
  return reaches;
}

void BtlTargetSelectionRet(gameSystem& game) {
  auto& app = game.gameLibWork;
  // Makes a repeated call harmless: the card is dragged back just once per selection.
  if (!app.isTargetSelectionMode) return;
  app.sftKeyChg = 0;
  app.isTargetSelectionMode = false;
  BtlCardDragBack(game, app.tefudaIdx, 498, 250, false);
  TargetAreaEfectInvalid(game);
}

bool IsBackAreaAimNonHoseiSkill(int card) { return IsListed(GDAT::nonHoseiSkillTbl, card); }

}  // namespace cathedrion
