/*
 * Runs a labyrinth visit as a state machine on `dungeonPha`: `DungeonMenuCtrl` advances it by one
 * call, and `DungeonMenuRet` answers the back key for the same step. A run starts by loading map
 * and models, then slides the floor map in, waits for the choice of a square, slides out and opens
 * what stands there. Slides and fades hand over to the step held in `dungeonNextPha`, so whoever
 * starts one must have set it. An open dialog is served first and holds every step still, and the
 * helpers that ask about the header keep its buttons quiet while a screen is going away.
 */
#include "labyrinth/run/state_machine.h"

#include <algorithm>

#include "battle/cards/pile_viewers.h"
#include "battle/cards/relics/collection_screen.h"
#include "battle/flow/battlers/character_queries.h"
#include "battle/stage/battle_maps.h"
#include "battle/stage/formation_rows.h"
#include "battle/stage/model_loading.h"
#include "battle/stage/object_requests.h"
#include "data/shell_menu_tables.h"
#include "data/table_types.h"
#include "effects/image_effects.h"
#include "effects/transitions.h"
#include "engine/graphics/camera.h"
#include "engine/system/input.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/events/presentation.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_dissolve.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/death_ticket.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/screen.h"
#include "labyrinth/run/sheep_cards.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/formation.h"
#include "labyrinth/services/karma_choice.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/collections/cards.h"
#include "menus/driver.h"
#include "menus/settings/configuration.h"
#include "platform/files/save_slots.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "script/messages/history.h"
#include "shell/game_system.h"
#include "shell/party/parameters.h"
#include "ui/chart_numbers.h"
#include "ui/charts.h"
#include "ui/dialogs.h"
#include "ui/lists/list_drawing.h"

namespace cathedrion {
namespace {

using enum LabyrinthStep;

// The step is switched before the chart check, because `DungeonChartChk` looks at the new step and
// acts only on `kSquareChoice`.
void EnterNextStep(gameSystem& game) {
  game.gameLibWork.dungeonPha = game.gameLibWork.dungeonNextPha;
  DungeonChartChk(game);
}

void LoadFloorScenery(gameSystem& game) {
  auto& app = game.gameLibWork;
  // While `BtlMapLoad` answers false the step stays `kFloorMapLoad`, so the load is asked for
  // again on the next call and nothing below runs early.
  if (!BtlMapLoad(game, app.scr_hensu[var::kMapModelChoice])) return;
  DungeonMapStartPosSet(game);
  if (app.sys_save[sys::kCameraMode] != 0) {
    game.gcamtblComp[1]->clear_mode = engine::ClearMode::kDepthOnly;
    app.cameraClearSetFlg = true;
  }
  app.dungeonPha = kPartyModels;
}

// Handles one party place per call, so the loading is spread over several frames. With
// `player_max` at 3, the calls load places 0, 1 and 2, and the third raises the index to 3 and
// moves on to `kRunStart`.
void LoadNextPartyModel(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int place = app.ply_fbx_load_idx++;
  BtlPlyObjLoad(game, place,
                HasPartyModel(game, place) ? model_read::kReload : model_read::kFirstLoad);
  DungeonChrCenterBoneTransformIdxSet(game, place);
  if (app.isDungeonReStart) DungeonChrStatusMotionChk(game, place);
  if (app.ply_fbx_load_idx >= app.player_max) app.dungeonPha = kRunStart;
}

void StartOrResumeRun(gameSystem& game) {
  constexpr int kRunInFrames = 30;
  constexpr int kBannerFrames = 150;
  auto& app = game.gameLibWork;
  // A resumed run must skip the reset, which would throw away the values it is to go on with.
  if (!app.isDungeonReStart) ResetRun(game);
  DungeonDataSet(game);
  DungeonChrRun(game, kRunInFrames, 0, 0);
  efe_set(game, transition::kFadeIn, 20, 0, 0, 0);
  // This sets the step to `kSlideIn`; the banner time set below is then counted down by `SlideIn`
  // before the map moves.
  ReturnToFloorMap(game);
  KaisouEfeSet(game);
  app.menuInWait = kBannerFrames;
  BtlDirectionalLightSet(game);
  if (app.sys_save[sys::kQuality] != quality::kLow) BtlImageEffectOn(game, app.keep_btl_field);
  // Saving comes last, when the run's data and its next step are already in place.
  AutoSave(game);
}

// Spends its timers one after the other: the banner wait, the menu's slide, then the buttons'
// slide. Only when all are at zero, and the screen transition is absent or ended, does it go on to
// the next step.
void SlideIn(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.menuInWait > 0) {
    --app.menuInWait;
  } else if (app.isDungeonFastEvent) {
    app.isScenarioMode = true;
    app.dungeonPha = kEventOpen;
  } else if (app.dungeonMenuInActionTime > 0) {
    --app.dungeonMenuInActionTime;
  } else if (app.dungeonBtnInActionTime > 0) {
    --app.dungeonBtnInActionTime;
  } else if (app.efe_draw_flg == transition::kNone || (app.efe_draw_flg & transition::kEnded)) {
    app.map_effect_mode = map_effect::kNone;
    app.efe_draw_flg = transition::kNone;
    EnterNextStep(game);
  }
}

// Counts both slides up side by side, unlike `SlideIn`, and the slower one decides. If no next
// step has been named by then, the map stays out and this waits until one is.
void SlideOut(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.dungeonMenuOutActionTime < kMapSlideOutFrames) ++app.dungeonMenuOutActionTime;
  if (app.dungeonBtnOutActionTime < kMapSlideOutFrames) ++app.dungeonBtnOutActionTime;
  if (std::min(app.dungeonMenuOutActionTime, app.dungeonBtnOutActionTime) < kMapSlideOutFrames ||
      app.dungeonNextPha == kNone)
    return;
  EnterNextStep(game);
  // Clearing the next step keeps a later slide-out from following the old one by mistake.
  app.dungeonNextPha = kNone;
}

// Runs the karma window's fade before the theme window's, and changes step in the same call in
// which the last counter reaches zero.
void FadeBetweenSetUpScreens(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.karmaWindowFadeOutTime > 0) {
    --app.karmaWindowFadeOutTime;
  } else if (app.deckSelectWindowFadeOutTime > 0) {
    --app.deckSelectWindowFadeOutTime;
  }
  if (app.karmaWindowFadeOutTime > 0 || app.deckSelectWindowFadeOutTime > 0) return;
  // The bloom and the backdrop belong to the set-up screens, so they go just before the floor is
  // loaded and stay while one set-up screen follows another.
  if (app.dungeonNextPha == kFloorMapLoad) {
    MapBloomOn(game, false);
    ReleaseMenuBackdrop(game);
  }
  if (app.dungeonNextPha == kTheme) karma_reset(game);
  EnterNextStep(game);
}

// The steps that open what stands on a square, once the party has walked up to it.
void OpenSquare(gameSystem& game) {
  auto& app = game.gameLibWork;
  // `StepMovements` renews this flag after the step has run, so the value read here is that of the
  // previous call.
  if (app.isChrMove) return;
  switch (app.dungeonPha) {
    case kTreasureOpen: DungeonTakaraGetInit(game, true); break;
    case kEventOpen: DungeonEventInit(game); break;
    case kAltarOpen: DungeonSaidanInit(game); break;
    case kShopOpen: DungeonShopInit(game); break;
    case kBlacksmithOpen: DungeonKajiyaInit(game); break;
    // Only `kRestOpen` gets here. A new opening step added to `RunLabyrinthStep` needs its own
    // case, or it would open the resting place.
    default: DungeonKyuukeiInit(game);
  }
}

// Calls the one handler that belongs to the current step. Handlers change `dungeonPha` themselves,
// and the new step is first run on the next call. `kNone` and `kBattle` do nothing here.
void RunLabyrinthStep(gameSystem& game) {
  switch (game.gameLibWork.dungeonPha) {
    case kFloorMapLoad: LoadFloorScenery(game); break;
    case kPartyModels: LoadNextPartyModel(game); break;
    case kRunStart: StartOrResumeRun(game); break;
    case kSlideIn: SlideIn(game); break;
    case kSquareChoice: DMasuSelectCtrl(game); break;
    case kSlideOut: SlideOut(game); break;
    case kBackToMap: ReturnToFloorMap(game); break;
    case kTreasureOpen:
    case kEventOpen:
    case kAltarOpen:
    case kShopOpen:
    case kRestOpen:
    case kBlacksmithOpen: OpenSquare(game); break;
    case kTreasurePick: DungeonTakaraGetCtrl(game); break;
    case kTreasureClose: DungeonTakaraDelete(game); break;
    case kEvent: DungeonEventCtrl(game); break;
    case kAltar: DungeonSaidanCtrl(game); break;
    case kShop: DungeonShopCtrl(game); break;
    case kRest: DungeonKyuukeiCtrl(game); break;
    case kBlacksmith: DungeonKajiyaCtrl(game); break;
    case kShopClose:
    case kBlacksmithClose: DungeonObjDelete(game); break;
    case kFormation: DungeonTairetuChgCtrl(game); break;
    case kRunEnd: DungeonResultInit(game); break;
    case kResult: DungeonResultCtrl(game); break;
    case kLeaving: DungeonResultEnd(game, game.gameLibWork.isKyouseiEnd); break;
    case kDeckViewer: DungeonDeckCtrl(game); break;
    case kThemeOpen: DungeonDeckSelectInit(game); break;
    case kTheme: DungeonDeckSelectCtrl(game); break;
    case kThemeChosen: DungeonDeckSelectEnd(game); break;
    case kKarmaOpen: DungeonKarmaInit(game); break;
    case kKarma: DungeonKarmaCtrl(game); break;
    case kKarmaChosen: DungeonKarmaEnd(game); break;
    case kSetUpFade: FadeBetweenSetUpScreens(game); break;
    case kDeathTicket: DungeonTicketCtrl(game); break;
    case kRelicViewer: DungeonHihouCtrl(game); break;
    case kNone:
    case kBattle: break;
  }
}

void OpenSheepCardsIfAsked(gameSystem& game) {
  const int tapped = get_sc_key_idx(game.gameLibWork.joyOldOffTrg & SheepCardMenuData::CARD_KEY);
  if (tapped >= 0) {
    // The key's index counts from the first key of the whole set, so the offset turns it into a
    // card position. Opened by the bumper, the dialog keeps the last `selPos`.
    game.sheep.selPos = tapped - SheepCardMenuData::CARD_KEY_OFFSET;
  } else if (!engine::JoystickDown(engine::JoystickButton::kLeftBumper)) {
    return;
  }
  PlayDecideSound(game);
  SheepCardDialogInit(game);
}

// Opens at most one of settings, deck and sheep cards per call, in that order of precedence. The
// relic row is checked separately afterwards, against the step as it is by then: if the deck has
// just opened, `IsAllowedToHihouDraw` already answers false.
void StepHeaderButtons(gameSystem& game) {
  using engine::JoystickButton;
  const auto& app = game.gameLibWork;
  // `DungeonDeckInit` stores the current step as the one to return to. Opened from within the deck
  // viewer, it would store the viewer itself and leave no way back.
  const bool in_viewer = app.dungeonPha == kDeckViewer || app.dungeonPha == kRelicViewer;
  // The click that has closed the settings is still down in the unseen passes that follow it.
  const bool stick_clicked =
      game.not_render_flg == 0 && engine::JoystickDown(JoystickButton::kLeftStick);
  if ((app.joyOldOffTrg & _KEY_DIR_30) || stick_clicked) {
    PlayDecideSound(game);
    menu_config_init(game, true);
  } else if (!in_viewer &&
             ((app.joyTrg & _KEY_DIR_31) || engine::JoystickDown(JoystickButton::kRightBumper))) {
    PlayDecideSound(game);
    DungeonDeckInit(game);
  } else if (IsAllowedToHeaderButtonSelect(game) && !InBeginnerLabyrinth(game)) {
    OpenSheepCardsIfAsked(game);
  }
  if (IsAllowedToHihouDraw(game)) hihou_icon_list_ctrl(game);
}

void StepMovements(gameSystem& game) {
  constexpr int kFloorHealPercent = 25;
  auto& app = game.gameLibWork;
  CardHihouDrawReqCtrl(game);
  CardDeckAddReqCtrl(game);
  // Cleared first, so that it is true below only if the position check has set it anew in this
  // call.
  app.isChrMove = false;
  BtlObjPositionChgReqChk(game);
  if (app.isChrMove) return;
  app.isChrRunSet = false;
  // The request is read and cleared in one go, so the heal is given once. Placed after the
  // movement check, it waits until nobody is walking.
  if (std::exchange(app.scr_hensu[var::kFloorChangeHeal], 0) != 0)
    PlyChrHpAllHeal(game, kFloorHealPercent, true);
}

// Whether the screen of this step has begun to go away. It then answers no header button, so that
// nothing opens over it and stops its slide.
bool IsScreenLeaving(gameSystem& game) {
  const auto& app = game.gameLibWork;
  switch (app.dungeonPha) {
    case kAltar: return app.selGrp == altar_step::kLeaving;
    case kShop: return app.shopWindowFadeOutTime > 0 || app.deckWindowFadeOutTime > 0;
    case kBlacksmith:
    case kDeckViewer:
    case kRelicViewer: return app.deckWindowFadeOutTime > 0;
    default: return false;
  }
}

// Goes back by one level: from the card list or a message to the boons, and from the boons out of
// the altar. `kLeaving` does not get here, since `BackOutOfStep` stops it first; otherwise the
// test against `kChoosing` would call the altar back.
void BackOutOfAltar(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.selGrp == altar_step::kEffect) return;  // a boon being granted cannot be called off
  PlayDecideSound(game);
  if (app.selGrp != altar_step::kChoosing) {
    app.selGrp = altar_step::kChoosing;
    app.sftKeyChg = soft_key_label::kNext;
  } else if (InBeginnerLabyrinth(game)) {
    app.selGrp = altar_step::kMessage;
    menu_dialog_reset(game);
    app.diaStr = u"恩恵を選択して下さい。";
    app.sftKeyChg = soft_key_label::kBack;
  } else {
    DungeonSaidanEnd(game);
  }
}

void BackOutOfStep(gameSystem& game) {
  // The altar and the viewers ignore back while they go away, so that nothing calls them back.
  // The shop, its removal list and the blacksmith answer it as ever: their back handlers only
  // start the slide and the music's fade again.
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  if (step != kShop && step != kBlacksmith && IsScreenLeaving(game)) return;
  // The sound comes before the handler and so is heard even if the handler declines, as
  // `DungeonKajiyaEnd` does during its effect. The altar plays its own sound, because it has to
  // stay silent while a boon is being granted.
  const auto with_sound = [&](void (*back)(gameSystem&)) {
    PlayDecideSound(game);
    back(game);
  };
  switch (game.gameLibWork.dungeonPha) {
    case kTreasurePick: DungeonTakaraGetCtrl(game); break;  // which reads the key as its skip
    case kAltar: BackOutOfAltar(game); break;
    case kShop: with_sound(DungeonShopEnd); break;
    case kFormation: with_sound(DungeonTairetuChgRet); break;
    case kResult: with_sound(DungeonResultEndSet); break;
    case kDeckViewer: with_sound(DungeonDeckRet); break;
    case kBlacksmith: with_sound(DungeonKajiyaEnd); break;
    case kTheme: with_sound(DungeonDeckSelectChgRet); break;
    case kKarma: with_sound(DungeonKarmaChgRet); break;
    case kDeathTicket: DungeonTicketRet(game); break;
    case kRelicViewer: with_sound(menu_hihou_collection_ret); break;
    default: break;
  }
}

// Runs the settings or the sheep cards' dialog; false when neither is open.
bool StepModalScreen(gameSystem& game) {
  // The settings come before the sheep cards. The back key also passes through here, so an open
  // dialog deals with that key in its own control routine and the step beneath never sees it.
  if (game.config.dungeonFlag) {
    menu_config_ctrl(game);
  } else if (game.sheep.dialogFlag) {
    SheepCardDialogCtrl(game);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void DungeonMenuCtrl(gameSystem& game) {
  // A death ticket in use takes the whole call, ahead of dialogs, header and steps.
  if (game.gameLibWork.dTicketUseWait != 0) {
    DungeonTicketCtrl(game);
    return;
  }
  if (StepModalScreen(game)) return;
  // The header comes before the step, so a viewer opened here is already run by `RunLabyrinthStep`
  // in the same call.
  if (GetDungeonHeaderButtonActiveFlag(game)) StepHeaderButtons(game);
  RunLabyrinthStep(game);
  StepMovements(game);
}

void DungeonMenuRet(gameSystem& game) {
  if (StepModalScreen(game)) return;
  // The event history lies over the step, so back closes it before it reaches the step below.
  if (game.gameLibWork.isEventRirekiDraw) {
    rireki_ret(game);
  } else {
    BackOutOfStep(game);
  }
}

bool GetDungeonHeaderButtonActiveFlag(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!IsDungeonHeaderShown(game)) return false;  // the pad's buttons answer only what is shown
  if (app.dungeonPha == kEvent &&
      (app.efe_draw_flg != transition::kNone || app.scr_flg[flag::kScreenCover] != 0))
    return false;
  // The altar's list, effect, message and departure all use `selGrp`, which `DungeonDeckInit`
  // resets to 0; opening the deck during one of them would lose its place.
  if (app.dungeonPha == kAltar && app.selGrp != altar_step::kChoosing) return false;
  return !app.isKyuukeiAction && !IsScreenLeaving(game);
}

bool IsAllowedToHeaderButtonSelect(gameSystem& game) {
  const auto& app = game.gameLibWork;
  return !app.isEventRirekiDraw && IsDEventHeaderDraw(game) &&
         IsListed(headerSelectPha, static_cast<int>(app.dungeonPha));
}

// The steps that open an altar or event are not in the list, so the row stays until the screen
// itself has replaced the map. An open dialog hides it in any step.
bool IsAllowedToHihouDraw(gameSystem& game) {
  constexpr std::array kWithoutRelics = {
      kEvent,       kAltar,     kResult, kLeaving,     kDeckViewer,  kThemeOpen,  kTheme,
      kThemeChosen, kKarmaOpen, kKarma,  kKarmaChosen, kDeathTicket, kRelicViewer};
  return !IsListed(kWithoutRelics, game.gameLibWork.dungeonPha) && game.gameLibWork.dialogFlg == 0;
}

void DungeonDeckInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // These selection fields are shared with other screens, so old values have to go before the list
  // is built.
  app.selGrp = app.selPha = app.selTab = app.selPos = 0;
  DungeonDeckListSet(game);
  game.tabData.length = 0;
  app.deckWindowFadeInTime = kListFadeInFrames;
  // Remembers the interrupted step while switching to the viewer, so that closing it can lead back
  // there.
  app.dungeonPhaBack = std::exchange(app.dungeonPha, kDeckViewer);
  app.sftKeyChg = soft_key_label::kBack;
  app.sftKeyPrev = app.c_menu_return[0];
  game.card_list_mode = CardMenuData::LIST_MODE_D_DECK;
  app.not_flip_cnt = 1;
}

// The formation chart takes precedence, and the one for a rare square is considered only once the
// formation check is passed. `EnterNextStep` calls this on each change of step, hence the early
// return.
void DungeonChartChk(gameSystem& game) {
  if (game.gameLibWork.dungeonPha != kSquareChoice) return;
  if (!menu_chart_check(game, chart::kFormation)) {
    menu_chart_init(game, chart::kFormationChange);
  } else if (game.gameLibWork.isRareMasuPop) {
    menu_chart_init(game, chart::kRareSquare);
  }
}

void ReturnToFloorMap(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.dungeonMenuInActionTime = kMapSlideInFrames;
  app.dungeonBtnInActionTime = kButtonSlideInFrames;
  // The slide-out counters run upwards from zero, so they are reset here; left at their end value,
  // the next `SlideOut` would finish at once.
  app.dungeonMenuOutActionTime = app.dungeonBtnOutActionTime = 0;
  app.dungeonPha = kSlideIn;
  app.dungeonNextPha = kSquareChoice;
}

}  // namespace cathedrion
