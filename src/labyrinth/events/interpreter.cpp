/*
 * Runs one labyrinth event or story scene: it reads the script a page at a time, shows the page,
 * waits for a key or a choice, and at the end hands control back to the map or the battle.
 * DungeonEventInit has to come first, because it resets the event state in gameLibWork that
 * everything here shares. After that DungeonEventCtrl does one job per frame, and dEventType names
 * the handler that steps the page. Two indices link reading and showing: turning a page moves
 * dEventTblIdx away from dEventTblChk, and reading the next page makes them equal again.
 */
#include "labyrinth/events/interpreter.h"

#include <algorithm>
#include <span>

#include "battle/stage/dissolve.h"
#include "battle/stage/model_slots.h"
#include "data/battle_tables.h"
#include "data/event_tables.h"
#include "data/labyrinth_scripts.h"
#include "data/relic_tables.h"
#include "draw2d/image_groups.h"
#include "effects/transitions.h"
#include "engine/scene/object.h"
#include "engine/system/input.h"
#include "labyrinth/events/language.h"
#include "labyrinth/events/motions.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/events/removal_list.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/square_contents.h"
#include "labyrinth/floor/square_dissolve.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "menus/collections/hub.h"
#include "platform/input/keys.h"
#include "platform/sound/sound_requests.h"
#include "script/interpreter/flags_and_variables.h"
#include "script/messages/history.h"
#include "shell/game_system.h"
#include "ui/dialogs.h"

namespace cathedrion {
namespace {

// Goes to the log with each run of text; the speaker's name is logged separately, when its tag is
// read.
constexpr int kNobodyInLog = 999;
constexpr int kSceneWithoutBackdrop = 53;
constexpr int64_t kAdvanceKeys = _KEY_DIR_SELECT | _KEY_DIR_0;
constexpr int64_t kChoiceKeys = _KEY_DIR_0 | _KEY_DIR_1 | _KEY_DIR_2;

// Events lie two entries apart, so event 3 reads entry 6, while story scene 3 reads entry 3 of its
// own table. A number outside the table gives an empty script, which ReadPage reports as over at
// once.
ScriptLines RunningScript(const GameLib& app) {
  const int number = app.isDungeonFastEvent ? app.dungeonFastEventID : app.actionPieceData;
  if (number < 0 || number >= (app.isScenarioMode ? DEVE2::kScenarioCount : DEVE::kEventCount))
    return {};
  return app.isScenarioMode ? DEVE2::scenarioSclipt[number] : DEVE::eventSclipt[2 * number];
}

// One remembered choice is enough.
bool HasRememberedChoice(gameSystem& game, int event) {
  for (int choice = 0; choice < GetDungeonEventLength(event); ++choice) {
    if (IsDEventSelectSaved(game, event, choice)) return true;
  }
  return false;
}

// A page whose lines only carried out tags has no content, and StepMessagePage turns it without a
// key.
bool PageHasContent(const GameLib& app) { return app.dEventMsgMax > 0 || app.dEventSelectMax > 0; }

// Resetting the counters is enough to empty the page, since the next one fills the text slots from
// the start again.
void ClearPage(GameLib& app) {
  app.dEventMsgMax = app.dEventMsgLine = app.dEventSelectMax = 0;
  app.dEventMsgPutCnt = app.dEventSelectIdx = 0;
  app.dEventStrCenterFlg = app.isDEventMsgPutMax = false;
  app.dEventSelect = -1;
}

// Ends the search for `wanted` when the line is its mark: `code` and, four places in, the number.
void SearchLine(std::u16string_view line, std::u16string_view code, int16_t& wanted) {
  if (line.starts_with(code) && line.size() > 4 && ParseScriptNumber(line.substr(4)) == wanted)
    wanted = -1;
}

// False when the script is over.
bool ReadPage(gameSystem& game) {
  auto& app = game.gameLibWork;
  const ScriptLines script = RunningScript(app);
  // A jump left pending by the last page searches from the first line, so its label may stand
  // before the line that asked for it. A choice searches onward from where the page ended.
  if (app.dEventJmp != -1) app.dEventTblIdx = 0;
  if (app.dEventTblIdx >= std::ssize(script)) return false;
  // A pending choice is looked for before a pending label, and lines passed over in a search are
  // not carried out. Finding the mark only ends the search, so reading starts with the line after
  // it. The loop stops on the line that ended the page, and DEventNextMsgInit later steps past it.
  for (; app.dEventTblIdx < std::ssize(script); ++app.dEventTblIdx) {
    const std::u16string_view line = script[app.dEventTblIdx];
    if (app.dEventSelect != -1) {
      SearchLine(line, u"\\A", app.dEventSelect);
    } else if (app.dEventJmp != -1) {
      SearchLine(line, u"\\L", app.dEventJmp);
    } else if (ReadEventLine(game, line)) {
      break;
    }
  }
  // A label that was not found is not searched for again.
  if (app.dEventTblIdx == std::ssize(script)) app.dEventJmp = -1;
  // With equal indices DungeonEventCtrl leaves the script alone until the page is turned.
  app.dEventTblChk = app.dEventTblIdx;
  // True even when the lines ran out, so that text without an end code still gets its page. The
  // next read then finds the index past the end and returns false.
  return true;
}

// Without equal indices DungeonEventCtrl would try to read again on each frame and never reach
// StepEventEnd.
void EndScript(gameSystem& game) {
  game.gameLibWork.dEventTblIdx = game.gameLibWork.dEventTblChk;
  DEventMsgEndSet(game);
}

// Works from the kept position, not the current one, so offsets do not add up and an offset of 0
// puts the stage back. Offsets are in tenths: 15 moves it by 1.5.
void PlaceShakenStage(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (!IsModelLoaded(game, model_slot::kBattleMap)) return;
  const engine::Vec3 offset{app.eventShakeX / 10.0f, app.eventShakeY / 10.0f, 0};
  game.cobj3d_tbl[model_slot::kBattleMap]->transform().SetPosition(app.btlMapPosKeep + offset);
}

// Follows the screen effect; true while it keeps the page from being turned.
bool AwaitScreenEffect(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.efe_draw_flg == transition::kShake) {
    // A running shake lets the page be turned, but its last counts hold it.
    if (app.efe_draw_time < 2) return true;
    // Six table entries, two counts each, repeat every 12 counts: after 15 counts, 15 % 12 / 2
    // gives entry 1.
    const TablePoint offset =
        GDAT::shake_pos_tbl[(app.efe_draw_st_time - app.efe_draw_time) % 12 / 2];
    app.eventShakeX = offset.x;
    app.eventShakeY = offset.y;
    PlaceShakenStage(game);
    return false;
  }
  if (app.efe_draw_flg & transition::kEnded) {
    app.efe_draw_flg = transition::kNone;
    app.eventShakeX = app.eventShakeY = 0;
    // The flag is cleared as it is read, so the stage is put back once. The offsets must already
    // be 0 by then.
    if (std::exchange(app.isEventEfeShake, false)) PlaceShakenStage(game);
  }
  return app.efe_draw_flg != transition::kNone;
}

// An end code sets isMsgEnd while its line is read, but the event ends only here, after that page
// has been shown.
void TurnPage(gameSystem& game) {
  (game.gameLibWork.isMsgEnd ? DEventMsgEndSet : DEventNextMsgInit)(game);
}

// On a page with content the first press reveals the rest of the text and the next one turns the
// page. Skipping counts as a press on each frame.
void StepMessagePage(gameSystem& game) {
  constexpr int kHoldFrames = 30;
  auto& app = game.gameLibWork;
  // Comes before the return below, so text goes on appearing while an effect or a motion holds the
  // page.
  if (PageHasContent(app) && !IsEventPageShownWhole(game) && app.not_flip_cnt == 0)
    app.dEventMsgPutCnt += app.scr_msg_cnt_add;
  // dMoveDataMax counts the queued portrait motions, so the page waits until the last of them is
  // over.
  if (AwaitScreenEffect(game) || app.dMoveDataMax > 0) return;

  // The frame on which the count reaches 0 acts as a press, and the next held frame sets it to 30
  // again, so a held key acts once every 31 frames.
  const bool hold_repeats = app.joyCntPadEve != 0 && --app.joyCntPadEve == 0;
  if (!PageHasContent(app)) {
    TurnPage(game);
    app.joyCntPadEve = 0;
  } else if ((app.joyTrg & kAdvanceKeys) || hold_repeats || app.isDEventSkipOn) {
    if (IsEventPageShownWhole(game)) {
      TurnPage(game);
    } else {
      app.isDEventMsgPutMax = true;
    }
  } else if (!((app.joy | app.joyPad) & kAdvanceKeys)) {
    // Read from the held words: the repeat word is empty between its repeats, and reading it
    // would reset the counter before a held key could ever advance the page.
    app.joyCntPadEve = 0;
  } else if (app.joyCntPadEve == 0) {
    app.joyCntPadEve = kHoldFrames;
  }
}

void TakeChoice(gameSystem& game, int choice) {
  auto& app = game.gameLibWork;
  app.dEventSelectIdx = choice;
  PlayDecideSound(game);
  // A refused choice leaves the page as it is; only the cursor has moved.
  if (!IsAllowedToDEventSelectOption(game, app.actionPieceData, choice)) {
    dialog(game, u"選択条件が満たされていないため選択できません。");
    return;
  }
  DEventNextMsgInit(game);
  // Must follow DEventNextMsgInit, whose ClearPage sets dEventSelect to -1. ReadPage then skips
  // ahead to the mark of this choice.
  app.dEventSelect = choice;
  app.dEventType = event_step::kMessage;
  if (app.isScenarioMode || IsDEventSelectSaved(game, app.actionPieceData, choice)) return;
  DEventSelectSave(game, app.actionPieceData, choice);
  // A choice made for the first time leads to lines the player has not seen, so the skip button is
  // withdrawn.
  app.isDEventSkipDraw = false;
}

void StepChoicePage(gameSystem& game) {
  auto& app = game.gameLibWork;
  const int choices = app.dEventSelectMax;
  const int tapped = get_sc_key_idx(app.joyOldOffTrg & kChoiceKeys);
  // AddChoice starts the alpha at 0, so the choices take ten frames to appear and ignore keys
  // until then.
  if (app.dEventSelectAlpha < 100) {
    app.dEventSelectAlpha += 10;
  } else if (tapped >= 0 && tapped < choices) {
    TakeChoice(game, tapped);
  } else if (app.joyTrg & _KEY_DIR_SELECT) {
    TakeChoice(game, app.dEventSelectIdx);
  } else if (app.joyCnt & (_KEY_DIR_UP | _KEY_DIR_DOWN)) {
    PlayCursorSound(game);
    // Adding choices - 1 is one step back without going negative: with three choices, up from 0
    // gives (0 + 2) % 3 = 2. Up wins when both keys are down.
    app.dEventSelectIdx =
        (app.dEventSelectIdx + (app.joyCnt & _KEY_DIR_UP ? choices - 1 : 1)) % choices;
  }
}

// Resumes the battle at its hand-over step after the win. The flag that leads here is cleared too,
// or the next event would end the same way.
void ReturnToWonBattle(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.isScenarioMode = app.isBtlBack = app.isBtlEndBack = false;
  app.btl_pha = BattleStep::kWinHandOver;
  app.gamPha = Phase::kBattle;
  app.dungeonPha = LabyrinthStep::kBattle;
  app.not_flip_cnt = 2;
}

void LeaveStoryScene(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsDungeonLastArea(game)) {
    app.dungeonPha = LabyrinthStep::kRunEnd;
  } else {
    // A fast event does not use up a square, so the party stays where it is.
    if (!app.isDungeonFastEvent) DungeonAdvanceCell(game);
    ReturnToFloorMap(game);
    if (app.isKyouseiMasuDraw) app.dungeonMenuInActionTime = 0;
  }
  // Cleared last, because the branches above still read these flags.
  app.isDungeonFastEvent = app.isKyouseiMasuDraw = app.isScenarioMode = false;
}

void StepEventEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  // DungeonEventCtrl raises this count only outside kEnd, so nothing works against it here.
  if (app.backDownTime > 0) --app.backDownTime;
  // Tested first, since a scene that returns to a battle may have isScenarioMode set as well.
  if (app.isBtlEndBack) {
    ReturnToWonBattle(game);
  } else if (app.isDungeonFastEvent) {
    LeaveStoryScene(game);
  } else if (app.isScenarioMode) {
    DungeonObjDeleteOnly(game);
    // DEventMsgEndSet starts this time at 60, and the scene is left only when it is 0. A fast
    // event does not wait for it.
    if (app.housyuuDeathTime == 0) LeaveStoryScene(game);
  } else if (app.isTakaraHihouMode) {
    DungeonTakaraDelete(game);
  } else {
    DungeonObjDelete(game);
  }
}

void StepEvent(gameSystem& game) {
  switch (game.gameLibWork.dEventType) {
    case event_step::kMessage: StepMessagePage(game); break;
    case event_step::kTreasure: DungeonTakaraGetCtrl(game); break;
    case event_step::kShop: DungeonShopCtrl(game); break;
    case event_step::kRest: DungeonKyuukeiCtrl(game); break;
    case event_step::kAltar: DungeonSaidanCtrl(game); break;
    case event_step::kBlacksmith: DungeonKajiyaCtrl(game); break;
    case event_step::kChoice: StepChoicePage(game); break;
    case event_step::kEnd: StepEventEnd(game); break;
    case event_step::kCardRemoval: DEventCardDeleteCtrl(game); break;
    case event_step::kRelicRemoval: DEventHihouDeleteCtrl(game); break;
  }
}

void StepEventButtons(gameSystem& game) {
  using engine::JoystickButton;
  auto& app = game.gameLibWork;
  const auto is_used = [&](int64_t key, JoystickButton button) {
    return (app.joyOldOffTrg & key) || engine::JoystickDown(button);
  };
  if (IsEventLogOffered(game) && is_used(_KEY_DIR_11, JoystickButton::kX)) {
    PlayDecideSound(game);
    // From the next frame DungeonEventCtrl runs the log instead of the event, for as long as this
    // flag is set.
    app.isEventRirekiDraw = true;
    rireki_init(game);
  }
  if (IsAllowedToDEventSkipDraw(game) && is_used(_KEY_DIR_12, JoystickButton::kY)) {
    PlayDecideSound(game);
    app.isDEventSkipOn = true;
  }
}

}  // namespace

// The assignment replaces the whole LabyrinthEventState part of gameLibWork, so a value that must
// survive has to be named in it. dEventTblChk starts at 1 to differ from a line index of 0; with
// equal indices the first page would not be read.
void DungeonEventInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  // What the battle before a story scene has told it outlives the reset.
  static_cast<LabyrinthEventState&>(app) = {
      .dEventTblChk = 1, .isDEventMode = app.isDEventMode, .isBtlEndBack = app.isBtlEndBack};
  DEventImageClear(game);
  app.dungeonPha = LabyrinthStep::kEvent;
  app.isDungeonEndFlg = app.isDungeonObjDelete = app.isEventRirekiDraw = false;
  app.isDEventNonBackMesh =
      app.isDungeonFastEvent && app.dungeonFastEventID == kSceneWithoutBackdrop;
  // A full count makes DungeonEventCtrl pass over the backdrop's entry and read the script on the
  // first frame.
  if (app.isDEventNonBackMesh || IsSimpleEventID(app.actionPieceData))
    app.backDownTime = kEventBackdropFrames;
  // A story scene counts too, under the row number that its square holds.
  DungeonEventSelectCountAdd(game, app.actionPieceData);
  // The scene test comes first, so remembered choices are looked up for events only.
  app.isDEventSkipDraw = app.isScenarioMode || HasRememberedChoice(game, app.actionPieceData);
  app.not_flip_cnt = 1;
}

// Each branch holds back those below it: while the backdrop comes in or the log is open, no line
// is read and no portrait moves.
void DungeonEventCtrl(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (app.dEventType != event_step::kEnd && app.backDownTime < kEventBackdropFrames) {
    ++app.backDownTime;
  } else if (app.isEventRirekiDraw) {
    rireki_ctrl(game);
  } else if (app.isKyouseiMasuDraw && app.dungeonMenuInActionTime != 0) {
    --app.dungeonMenuInActionTime;
  } else if (app.isBtlZenmetu || (app.dEventTblIdx != app.dEventTblChk && !ReadPage(game))) {
    EndScript(game);
  } else {
    // A page read in the test above is stepped in the same frame. Motions queued by its tags are
    // already counted, so StepMessagePage holds the page before they have begun.
    StepEvent(game);
    DEventMoveCtrl(game);
    DEventInfinityPyonCtrl(game);
    DEventInfinityPuruCtrl(game);
    app.dEventSelectSeReqFlg = false;
    StepEventButtons(game);
  }
}

void DEventMsgSet(gameSystem& game, std::u16string_view msg, int drawColorIdx, bool isKaigyou) {
  auto& app = game.gameLibWork;
  // Runs beyond the page's room are not stored for it but still reach the log.
  if (app.dEventMsgMax < kEventPageRuns) {
    app.dEventMsgData[app.dEventMsgMax] = {drawColorIdx, app.dEventMsgLine, app.item_col_idx2};
    app.dEventMsg[app.dEventMsgMax++] = msg;
  }
  msg_rireki_set(game, msg, kNobodyInLog, false, isKaigyou);
}

void DEventNextMsgInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (PageHasContent(app)) app.dEventSelectSeReqFlg = true;
  ++app.dEventTblIdx;
  // After a \N code the index moves on but the page stays, so the next lines are added to its
  // text. The flag holds for one page turn.
  if (std::exchange(app.isMsgKeep, false)) return;
  ClearPage(app);
  app.not_flip_cnt = 1;
}

void DEventMsgEndSet(gameSystem& game) {
  constexpr int kFigureFadeFrames = 60;
  auto& app = game.gameLibWork;
  // Gains read after the last stop, by a script that runs past its end or a party that falls,
  // would otherwise never reach the deck or the relics.
  DEventCardAddReqCtrl(game);
  app.isDEventMode = app.isMsgEnd = false;
  app.housyuuDeathTime = kFigureFadeFrames;
  app.dEventType = event_step::kEnd;
  DEventImageClear(game);
}

bool IsEventPageShownWhole(const gameSystem& game) {
  constexpr int kTextAtOnce = 2;
  return game.gameLibWork.isDEventMsgPutMax ||
         game.gameLibWork.sys_save[sys::kMessageSpeed] == kTextAtOnce;
}

bool IsEventLogOffered(const gameSystem& game) {
  const auto& app = game.gameLibWork;
  return app.efe_draw_flg == transition::kNone && app.rirekiDrawWait <= 0 &&
         (app.dEventType == event_step::kMessage || app.dEventType == event_step::kChoice);
}

// The counts share scr_hensu with other variables, so a number outside the events would raise one
// of those instead.
void DungeonEventSelectCountAdd(gameSystem& game, int eventID) {
  if (eventID >= 0 && eventID < DEVE::kEventCount)
    ++game.gameLibWork.scr_hensu[var::kEventPlays + eventID];
}

void DEventSelectSave(gameSystem& game, int eventID, int selectIdx) {
  auto& app = game.gameLibWork;
  if (app.isScenarioMode) return;
  // Each choice has one bit, packed 16 to a variable: bit 37 is bit 5 of the third variable, as 37
  // / 16 = 2 and 37 % 16 = 5. Changing kEventChoiceLimit would move the bits of events already
  // remembered.
  const int bit = kEventChoiceLimit * eventID + selectIdx;
  app.scr_hensu[var::kEventChoices + bit / 16] |= 1 << bit % 16;
  UpdateDEventCollectionRate(game);
}

// A choice without a rule passes, and one with several must meet them all. Five cards of the deck
// do not count: with 12 cards, a rule asking for 8 fails because only 7 are left to give.
bool IsAllowedToDEventSelectOption(gameSystem& game, int eventID, int optionIdx) {
  constexpr int kCardsKept = 5;
  const auto& app = game.gameLibWork;
  const auto lacks = [&](std::span<const GDAT::ChoiceRequirement> rules, int owned) {
    return std::ranges::any_of(rules, [&](const auto& rule) {
      return rule.event == eventID && rule.choice == optionIdx && owned < rule.amount;
    });
  };
  return !lacks(GDAT::deventOptionGoldChkTbl, RunGold(game)) &&
         !lacks(GDAT::deventOptionCardChkTbl, app.scr_hensu[var::kRunDeckSize] - kCardsKept) &&
         !lacks(GDAT::deventOptionHihouChkTbl, GetNowHaveTotalHihouValue(game));
}

// False once skipping is on, so the button works once until AddChoice ends the skip.
bool IsAllowedToDEventSkipDraw(gameSystem& game) {
  using namespace event_step;
  const auto& app = game.gameLibWork;
  return app.isDEventSkipDraw && !app.isDEventSkipOn &&
         !IsListed(std::array{kRest, kChoice, kCardRemoval, kRelicRemoval}, app.dEventType);
}

bool IsAllowedToPopEvent(gameSystem& game, int eventID) {
  if (eventID >= DEVE::kEventCount || !IsAllowedToMaoujyouPopEvent(game, eventID)) return false;
  const GDAT::LabyrinthEventRow& row = GDAT::deventDataTypeTbl[eventID];
  // A threshold of 1 makes unlock_index the number of a single flag bit. With any other threshold
  // it is the number of a variable, which must have reached that value.
  if (row.unlock_threshold == 1) return IsHenBitOn(game, row.unlock_index);
  return game.gameLibWork.scr_hensu[row.unlock_index] >= row.unlock_threshold;
}

// Refuses only when both lists match; on other maps a listed event is allowed.
bool IsAllowedToMaoujyouPopEvent(gameSystem& game, int eventID) {
  constexpr std::array kDemonCastleMaps = {7, 10, 15};
  return !IsListed(kDemonCastleMaps, game.gameLibWork.scr_hensu[var::kMap]) ||
         !IsListed(GDAT::deventMaoujyouDeleteTbl, eventID);
}

bool IsSetOverEvent(gameSystem& game, int popEventID) {
  return game.gameLibWork.eventSetValue[popEventID] > 0;
}

bool IsSimpleEventID(int eventID) {
  return eventID >= kFirstSimpleEvent && eventID < kFirstSimpleEvent + kSimpleEvents;
}

}  // namespace cathedrion
