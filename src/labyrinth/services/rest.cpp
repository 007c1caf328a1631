/*
 * Runs the rest stop of a labyrinth, where the party either trains for experience or sleeps to
 * recover hit points. `DungeonKyuukeiCtrl` is a state machine on `kyuukeiPha`: training goes
 * through kTraining, kTrained and kLeavingTrained, sleep through kFallingAsleep, kWaking and
 * kLeavingRested, and both end in `DungeonObjDelete`. `tanrenTime` times the training and the
 * night, and also fades the panels. The file also holds the party's experience, level and skill
 * point gains, and the drawing of hit point gauges.
 */
#include "labyrinth/services/rest.h"

#include <algorithm>
#include <cstdint>

#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/stage/animation_requests.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/formation_rows.h"
#include "data/battle_tables.h"
#include "data/economy_texts.h"
#include "data/menu_tables.h"
#include "draw2d/fills.h"
#include "draw2d/gauges.h"
#include "draw2d/numbers.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "economy/gacha/screens.h"
#include "economy/gacha/stickers.h"
#include "effects/effect_ids.h"
#include "effects/transitions.h"
#include "labyrinth/floor/square_dissolve.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/karma.h"
#include "labyrinth/services/service_parts.h"
#include "pictures/widgets.h"
#include "platform/input/game_pads.h"
#include "platform/input/keys.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "shell/maths.h"
#include "shell/party/parameters.h"
#include "shell/screen_parts.h"
#include "shell/text_util.h"
#include "ui/button_data.h"
#include "ui/lists/list_control.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kTopPartyLevel = 99;  // as stored, from 0
constexpr int kMostPartySp = 99;

void StartRestAction(gameSystem& game) {
  constexpr int kTrainingFrames = 180;
  auto& app = game.gameLibWork;
  const bool trains = app.kyuukeiSel == rest_action::kTrain;
  PlayDecideSound(game);
  if (trains) {
    // `DungeonKyuukeiCtrl` counts this down; the experience is given only after it runs out.
    app.tanrenTime = kTrainingFrames;
    app.kyuukeiPha = rest_step::kTraining;
  } else {
    app.isKyuukeiAction = true;
    efe_set(game, transition::kFadeOut, 60, 2, 0, 0);
    app.kyuukeiPha = rest_step::kFallingAsleep;
  }
  for (int place = 0; place < app.player_max; ++place)
    BtlPlyAnimationSet(game, place, trains ? party_motion::kTraining : party_motion::kRest, 0, 0);
}

// The panels, the select key and the arrows are all read in the frame in which they fire.
void ChooseRestAction(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int64_t fired = app.joyTrg;
  // A tap both picks a panel and starts its action, while the arrows just move the choice until
  // the select key confirms it.
  if (const int panel = get_sc_key_idx(fired & (_KEY_DIR_0 | _KEY_DIR_1)); panel >= 0) {
    app.kyuukeiSel = panel;
    StartRestAction(game);
  } else if (fired & _KEY_DIR_SELECT) {
    StartRestAction(game);
  } else if (fired & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    PlayCursorSound(game);
    // Swaps 0 and 1, so up and down do the same. A third action would need a different step here.
    app.kyuukeiSel = 1 - app.kyuukeiSel;
  }
}

void BreakCamp(gameSystem& game, int step) {
  game.gameLibWork.housyuuDeathTime = kFigureDissolveFrames;
  game.gameLibWork.kyuukeiPha = step;
  FadeToMapMusic(game);
}

void SleepOnceDark(gameSystem& game) {
  constexpr int kNightFrames = 70;
  auto& app = game.gameLibWork;
  // Healing and the change of pose wait until the screen is dark, so that neither is seen.
  if (!(app.efe_draw_flg & transition::kEnded)) return;
  for (int place = 0; place < app.player_max; ++place) {
    const int character = GetCharaID(game, place);
    HealCharacter(
        game, character,
        GetKyuukeiHealHp(game) * chr_para_get(game, character, party_parameter::kMaxHp) / 1000);
    BtlObjAnimationStop(game, Btl74IdxGet(game, place), GDAT::anime_name_tbl[party_motion::kRest]);
    ChrStatusMotionChk(game, place);
  }
  app.tanrenTime = kNightFrames;
  app.housyuuDeathTime = kFigureDissolveFrames;
  app.kyuukeiPha = rest_step::kWaking;
}

void WakeParty(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.tanrenTime > 0) {
    // The fade in is requested once, in the frame in which the count reaches 0. Later frames take
    // the other branch and wait for it to end.
    if (--app.tanrenTime == 0) efe_set(game, transition::kFadeIn, 30, 2, 0, 0);
  } else if (app.efe_draw_flg == transition::kNone || app.efe_draw_flg & transition::kEnded) {
    app.isKyuukeiAction = false;
    BreakCamp(game, rest_step::kLeavingRested);
  }
}

int RestPanelAlpha(const GameLib& app) {
  constexpr int kFadeFrames = 30;
  // The `>=` relies on the order of the `rest_step` values.
  const bool fades =
      app.kyuukeiPha == rest_step::kLeavingTrained || app.kyuukeiPha >= rest_step::kWaking;
  // Full until 30 frames are left, then falling evenly: 15 frames give 50. After sleep the panel
  // is therefore gone when the screen starts to brighten.
  return fades ? std::min(app.tanrenTime * 100 / kFadeFrames, 100) : 100;
}

void DrawRestPanel(gameSystem& game, int action) {
  auto& app = game.gameLibWork;
  const int y = 200 + 90 * action;
  const int alpha = RestPanelAlpha(app);
  const int slide =
      EaseOut(std::max(2 * app.btl_start_mov_wait - 40, 0), 40, 0, game.screen_ofx + 450);
  const bool lit = IsKeyPad(game) && action == app.kyuukeiSel;
  const int left = -(game.screen_ofx + slide);
  // The width is rounded down to a multiple of 20 before 50 is added: a `screen_ofx` of 15 gives
  // 385, then 380, then 430.
  const int width = (game.screen_ofx + 370) / 20 * 20 + 50;
  paint::Window(
      game, left, y - 42, width, 76,
      (lit ? window_style::kLitChoiceBar : window_style::kChoiceBar) | window_style::kOpenLeft,
      alpha);
  sys_key_req(game, KEY_DIR_0 + action, left, y - 42, width, 76);

  // Turns percent into the 0 to 255 range: 50 becomes 127. The field is shared, so
  // `DungeonKyuukeiDraw` puts it back to 255 after the panels.
  app.codeStringAlpha = alpha * 255 / 100;
  __setColor(game, lit ? color::kYellow : color::kWhite, app.codeStringAlpha);
  setHutiColor(game, color::kBlack, app.codeStringAlpha);
  paint::FontSize(game, 30);
  drawString_sub(game, GDAT::kyuukeiText[2 * action], 12 - slide, y - 19,
                 lit ? text_style::kOutline : text_style::kPlain);
  const bool trains = action == rest_action::kTrain;
  // The healing rate is in thousandths and is shown as a percentage: 300 reads as 30.
  const int amount = trains ? GetTanrenExp(game) : GetKyuukeiHealHp(game) / 10;
  paint::FontSize(game, 20);
  _code_drawString2(
      game, StringUtils::Format(GDAT::kyuukeiText[2 * action + 1], get_str_large_num(amount, 1)),
      (trains ? 228 : 208) - slide, y, 0, false, 0);
  paint::FontSize(game, paint::kUsualFontSize);
}

}  // namespace

void DungeonKyuukeiInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.kyuukeiSel = rest_action::kTrain;
  app.kyuukeiPha = rest_step::kChoice;
  app.tanrenTime = 0;
  // In `isDEventMode` the labyrinth's step is left as it is.
  if (!app.isDEventMode) app.dungeonPha = LabyrinthStep::kRest;
}

void DungeonKyuukeiCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.btl_start_mov_wait > 0) --app.btl_start_mov_wait;
  switch (app.kyuukeiPha) {
    case rest_step::kChoice: return ChooseRestAction(game);
    case rest_step::kTraining:
      if (--app.tanrenTime <= 0) app.kyuukeiPha = rest_step::kTrained;
      return;
    case rest_step::kTrained:
      // This step lasts a single frame, because `BreakCamp` moves on at once, so the experience is
      // added just once.
      PartyExpAdd(game, GetTanrenExp(game));
      return BreakCamp(game, rest_step::kLeavingTrained);
    case rest_step::kLeavingTrained: return DungeonObjDelete(game);
    case rest_step::kFallingAsleep: return SleepOnceDark(game);
    case rest_step::kWaking: return WakeParty(game);
    case rest_step::kLeavingRested:
      app.efe_draw_flg = transition::kNone;
      return DungeonObjDelete(game);
  }
}

void DungeonKyuukeiDraw(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsDungeonDialogFlag(game)) return;
  app.isNotRirekiKeep = true;
  for (int action = 0; action < rest_action::kCount; ++action) {
    // Both panels show during the choice; afterwards only the chosen one remains.
    if (app.kyuukeiPha == rest_step::kChoice || action == app.kyuukeiSel)
      DrawRestPanel(game, action);
  }
  app.isNotRirekiKeep = false;
  app.codeStringAlpha = 255;
}

int GetKyuukeiHealHp(gameSystem& game) {
  // In thousandths of maximum hit points. The relic and the karma count ten per point: a relic
  // value of 10 against a karma value of 5 gives 350, or 35%. An inactive karma takes nothing off.
  return 300 + GetStickerData(game, sticker::kRestHealing) +
         10 * (HihouKoukaChk(game, relic::kBetterRest) - karma_kouka_chk(game, karma::kPoorRest));
}

int GetTanrenExp(gameSystem& game) {
  // The sticker value acts as a percentage on a base of 50, rounded down: 20 gives 60, while 1
  // still gives 50.
  return (GetStickerData(game, sticker::kTraining) * 50 + 5000) / 100;
}

void PartyExpAdd(gameSystem& game, int add) {
  auto& vars = game.gameLibWork.scr_hensu;
  // A reference, because `PartyLvAdd` raises the level inside the loop; a copy would never reach
  // the cap or the next level's requirement.
  const int16_t& level = vars[var::kPartyLevel];
  if (level >= kTopPartyLevel) return;
  int experience = vars[var::kPartyExp] + add;
  // One gain can bring several levels. If the next two need 40 and 60, a total of 110 passes both
  // and leaves 10.
  while (level < kTopPartyLevel) {
    const int needed = GetNextExp(level);
    if (experience < needed) break;
    experience -= needed;
    PartyLvAdd(game, 1, 0);
  }
  // At the top level the remainder is dropped and 0 is stored.
  vars[var::kPartyExp] = level < kTopPartyLevel ? experience : 0;
}

void PartyLvAdd(gameSystem& game, int add, int efeWait) {
  auto& app = game.gameLibWork;
  if (app.scr_hensu[var::kPartyLevel] >= kTopPartyLevel) return;
  app.scr_hensu[var::kPartyLevel] += add;
  // Each level brings one skill point, and two maximum hit points for each member.
  PartySpAdd(game, add);
  for (int place = 0; place < app.player_max; ++place) {
    const int character = GetCharaID(game, place);
    MaxHpAdd(game, character, 2 * add);
    // Damage and death poses are stopped first; a member still near death is then given the dying
    // pose.
    for (const int motion : {party_motion::kDamage, party_motion::kDeath})
      BtlObjAnimationStop(game, character, GDAT::anime_name_tbl[motion]);
    if (IsNearDeath(game, character))
      BtlObjAnimationSet(game, character, GDAT::anime_name_tbl[party_motion::kDying]);
    for (const int effect : {fx::kLevelUpLight, fx::kLevelUpCaption})
      ShowEffectOnMember(game, effect, place, efeWait);
  }
}

void PartySpAdd(gameSystem& game, int add) {
  int16_t& points = game.gameLibWork.scr_hensu[var::kPartySp];
  // Points beyond the cap are lost: 98 plus 3 gives 99.
  points = std::min(points + add, kMostPartySp);
}

void ChrHpDraw(gameSystem& game, int cidx, int x, int y, int alpha) {
  const auto& app = game.gameLibWork;
  const int character = GetCharaID(game, cidx);
  if (character < 0) return;
  // The gauge moves by a percentage of the offset for the member's position: at 50 it has gone
  // half the way.
  y += app.btlChrHpDrawPos * GDAT::hpBarDrawOfsPos[GetBtlChrPos(game, character)] / 100;
  // In battle, and until its rewards and ending are over, the numbers come from the battle's own
  // arrays, indexed by place. Otherwise they come from the character's parameters.
  if (app.battle_flg || app.isBtlHousyuuGetPha || app.battle_end_flg) {
    HpDataDraw(game, app.btl_chr_hp_write[cidx], app.btl_chr_hp_max[cidx], x, y, gauge::kHitPoints,
               alpha);
  } else {
    HpDataDraw(game, chr_para_get(game, character, party_parameter::kHp),
               chr_para_get(game, character, party_parameter::kMaxHp), x, y, gauge::kHitPoints,
               alpha);
  }
}

void EmyHpDraw(gameSystem& game, int emyIdx, int x, int y, int alpha) {
  const auto& app = game.gameLibWork;
  // The party's places index these same arrays, so `emyIdx` must be the enemy's index among all
  // the battlers, not a count from the first enemy.
  HpDataDraw(game, app.btl_chr_hp_write[emyIdx], app.btl_chr_hp_max[emyIdx], x, y, gauge::kMagic,
             alpha);
}

void HpDataDraw(gameSystem& game, int hp, int hpMax, int x, int y, int hpCol, int alpha) {
  constexpr int kDigitWidth = 12;
  constexpr int kSlashZoom = 50;
  stat_gauge_draw_sub(game, hp, hpMax, x, y, hpCol, 116, alpha, kFullBrightness);
  const int max_width = kDigitWidth * kazu_keta_get(j_abs(hpMax));
  // Centres both numbers and the 15 wide gap for the slash as one group. For 45 / 120 the widths
  // are 24 and 36, so `right` is x + 37 + 48 = x + 85, and the first number ends at x + 34.
  const int right = x + (kDigitWidth * kazu_keta_get(j_abs(hp)) + max_width + 15) / 2 + 48;
  // The numbers take the alpha scaled to 255, which a sprite holds at full: they stay solid while
  // the gauge fades, until it is below two fifths.
  const int digit_alpha = alpha * 255 / 100;
  DrawDigits(game, hp, right - max_width - 15, y + 1, digit_set::kHitPoints, digit_color::kWhite,
             digit_alpha);
  paint::Picture(game, ptn::kFloorSlash, right - max_width - 2, y, kSlashZoom, alpha);
  DrawDigits(game, hpMax, right, y + 1, digit_set::kHitPoints, digit_color::kWhite, digit_alpha);
}

}  // namespace cathedrion
