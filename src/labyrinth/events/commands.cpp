/*
 * Carries out the command words of labyrinth event scripts. A word is looked up in one table,
 * whose row names the function that reads its own arguments from the script cursor and acts on the
 * game. Some functions act at once, by giving rewards, writing variables or harming the party;
 * others leave a request in the shared game state, such as a label to jump to, or hand the event
 * over to a battle, chest, service or removal list. Arguments must be read in the order in which
 * they are written, because reading moves the cursor.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "battle/cards/card_model.h"
#include "battle/cards/relics/relic_effects.h"
#include "battle/cards/relics/relics.h"
#include "battle/stage/model_slots.h"
#include "data/event_tables.h"
#include "data/relic_tables.h"
#include "economy/currencies.h"
#include "effects/effect_ids.h"
#include "effects/transitions.h"
#include "engine/scene/object.h"
#include "labyrinth/events/interpreter.h"
#include "labyrinth/events/language.h"
#include "labyrinth/events/motions.h"
#include "labyrinth/events/operations.h"
#include "labyrinth/events/removal_list.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/run_start.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/shop.h"
#include "menus/collections/hub.h"
#include "platform/sound/sound_requests.h"
#include "script/interpreter/conditions.h"
#include "script/interpreter/flags_and_variables.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "shell/party/belongings.h"
#include "shell/party/new_game.h"
#include "shell/random.h"

namespace cathedrion {

// What the command words of an event script do.
namespace {
namespace event_command {

// Rows of `kaiwaIconTbl`: the icon before a gain's name.
constexpr int kCardIcon = 0;
constexpr int kRelicIcon = 1;
constexpr int kItemIcon = 5;

// A value in place of a member's number: 0, 1 and 2 mean single places in the party.
constexpr int kEveryone = 3;
constexpr size_t kLabelPrefix = std::u16string_view(u"LAB").size();

// Two arguments, in the order in which they are written.
std::array<int, 2> ReadPair(ScriptCursor& arguments) {
  // The braces matter: an initializer list is evaluated from left to right, while the arguments of
  // an ordinary call may be evaluated in any order. Only the second number is read by the function
  // that takes a minus sign.
  return {GetNumData(arguments), GetNumDataNegative(arguments)};
}

// A place that the party does not fill gives an empty list, so a command aimed at it changes
// nobody.
std::vector<int> MembersMeant(const gameSystem& game, int who) {
  std::vector<int> members;
  for (int place = 0; place < game.gameLibWork.player_max; ++place) {
    if (who == kEveryone || who == place) members.push_back(place);
  }
  return members;
}

template <int change>
void ChangeItem(gameSystem& game, ScriptCursor& arguments) {
  const auto [item, count] = ReadPair(arguments);
  // item_chk has no parameter for the count, so it has to be stored before the call.
  game.gameLibWork.item_chk_cnt = count;
  item_chk(game, item, change);
  game.gameLibWork.item_col_idx2 = kItemIcon;
}

void GiveRelic(gameSystem& game, ScriptCursor& arguments) {
  const int relic = GetNumData(arguments);
  DEventHihouAddReq(game, relic, 0);
  game.gameLibWork.item_col_idx2 = kRelicIcon;
  // The flag goes in before the collection rate is updated, so that the rate can take in the new
  // relic.
  SetHihouFlag(game, relic, true);
  UpdateHihouCollectionRate(game);
}

// Numbers from kRelicIdOffset up are returned unchanged, as are cards without a starting level
// above 0. Other cards are exchanged for the number of their improved form.
int AtStartingLevel(gameSystem& game, int card) {
  return card < kRelicIdOffset && GetInitCardLv(game, card) > 0
             ? GetKyoukaChangeSkillNo(game, card, 0, 1)
             : card;
}

void GiveCard(gameSystem& game, ScriptCursor& arguments) {
  DEventCardAddReq(game, AtStartingLevel(game, GetNumData(arguments)), 0);
  BtlEndDeckReset(game);
  game.gameLibWork.item_col_idx2 = kCardIcon;
}

template <int icon>
void GiveRolledReward(gameSystem& game, ScriptCursor& arguments) {
  auto& app = game.gameLibWork;
  // The count is also a row of the position table, so it is held between 1 and the number of rows;
  // a written 0 gives one reward.
  const int count = std::clamp<int>(GetNumData(arguments), 1, GDAT::drawCardReqPosX.size());
  for (int place = 0; place < count; ++place) {
    // The rolled rewards lie in consecutive variables, starting at the one that
    // GetRandHousyuuHensuu names.
    const int gain = app.scr_hensu[GetRandHousyuuHensuu(game) + place];
    // A negative entry holds no reward. Its position stays empty, and the later ones do not move
    // up.
    if (gain < 0) continue;
    // With a count of 3, row 2 supplies the positions, and the rewards wait 0, 1 and 2 times
    // kGainStagger.
    DEventCardAdd(game, icon == kCardIcon ? AtStartingLevel(game, gain) : gain,
                  GDAT::drawCardReqPosX[count - 1][place], kGainStagger * place);
  }
  // One reset after the loop serves all the cards; relics do not need it.
  if (icon == kCardIcon) BtlEndDeckReset(game);
  app.item_col_idx2 = icon;
}

void AddGold(gameSystem& game, ScriptCursor& arguments) {
  hen_gold_add(game, GetNumDataNegative(arguments));
}

void AddCoins(gameSystem& game, ScriptCursor& arguments) {
  hen_coin_add(game, GetNumDataNegative(arguments));
}

// One body serves four commands: `values` picks variables or flags, and `adds` picks adding over
// replacing. With 5 stored, a value of -3 leaves 2 when adding and -3 when replacing.
template <auto values, bool adds>
void Store(gameSystem& game, ScriptCursor& arguments) {
  const auto [element, value] = ReadPair(arguments);
  auto& saved = game.gameLibWork.*values;
  // An element outside the array is ignored, but its arguments have been read by then, so the
  // cursor is past them either way.
  if (element >= 0 && element < std::ssize(saved))
    saved[element] = value + (adds ? saved[element] : 0);
}

void SetEventBit(gameSystem& game, ScriptCursor& arguments) {
  const auto [bit, value] = ReadPair(arguments);
  (value != 0 ? HenBitOn : HenBitOff)(game, bit);
}

// Only notes the label's number in dEventJmp; the cursor itself does not go there. The label is
// written with LAB in front, which is stepped over before the number is read.
void Jump(gameSystem& game, ScriptCursor& arguments) {
  arguments.at += kLabelPrefix;
  game.gameLibWork.dEventJmp = GetIfNumData(arguments);
}

void JumpIf(gameSystem& game, ScriptCursor& arguments) {
  const auto& app = game.gameLibWork;
  // This must leave the cursor at the label, because Jump reads on from there once the conditions
  // hold.
  IfCmdDataSet(game, arguments);
  for (int condition = 0; condition < app.dEventIfDataMax; ++condition) {
    const auto [first, second, third] = app.dEventIfData[condition];
    // ScrIfChk returns 0 for a condition that holds, so the first other result gives up the jump.
    // An IF without conditions jumps.
    if (ScrIfChk(game, app.dEventIfCmd[condition], first, second, third) != 0) return;
  }
  Jump(game, arguments);
}

void MovePortrait(gameSystem& game, ScriptCursor& arguments) {
  const char16_t letter = arguments.Take();
  // C is the centre and R the right; any other letter counts as left.
  const int position = letter == u'C' ? 1 : letter == u'R' ? 2 : 0;
  // Drops the character between the letter and the motion's numbers.
  arguments.Take();
  DEventMoveDataSet(game, position, arguments);
}

void SlideFloorMapIn(gameSystem& game, ScriptCursor&) {
  auto& app = game.gameLibWork;
  app.dungeonMenuInActionTime = kMapSlideInFrames;
  // Clears the slide-out time so that it does not run against the slide-in.
  app.dungeonMenuOutActionTime = 0;
  app.isKyouseiMasuDraw = true;
}

// Common start of the commands that leave the message for a battle, a chest or a service. Skipping
// is switched off, so the player gets to act there and does not come back still skipping.
void HandOver(GameLib& app, int step) {
  app.isDEventMode = true;
  app.isDEventSkipOn = false;
  app.dEventType = step;
}

// A story square's battle has been set up before its scene, and only has to go on.
void Battle(gameSystem& game, ScriptCursor& arguments) {
  auto& app = game.gameLibWork;
  HandOver(app, event_step::kBattle);
  if (app.isScenarioMode) {
    app.gamPha = Phase::kBattle;
    app.btl_pha = BattleStep::kTurnBanner;
    app.isBtlStartEfeReq = true;
    return;
  }
  const int group = GetNumData(arguments);
  // A written 0 stands for the group that belongs to the square itself.
  app.scr_hensu[var::kMonsterGroup] = group != 0 ? group : app.actionPieceDataSub;
  app.gamPha = Phase::kBattleInit;
  app.not_flip_cnt = 1;
}

void Chest(gameSystem& game, ScriptCursor&) {
  auto& app = game.gameLibWork;
  HandOver(app, event_step::kTreasure);
  DungeonTakaraGetInit(game, !IsSimpleEventID(app.actionPieceData));
  app.isTakaraHihouMode = true;
}

void ChestOfSecondReward(gameSystem& game, ScriptCursor& arguments) {
  // Set before Chest is called, because the chest is set up inside that call.
  game.gameLibWork.isDEventTakaraB = true;
  Chest(game, arguments);
}

void TwoChests(gameSystem& game, ScriptCursor& arguments) {
  game.gameLibWork.isHousyuuDouble = true;
  Chest(game, arguments);
}

template <int step, void (*open)(gameSystem&)>
void Service(gameSystem& game, ScriptCursor&) {
  // The step is stored before the screen opens, so a step that `open` sets itself would stay in
  // force.
  HandOver(game.gameLibWork, step);
  open(game);
}

void CentreText(gameSystem& game, ScriptCursor&) { game.gameLibWork.dEventStrCenterFlg = true; }

void EndRun(gameSystem& game, ScriptCursor&) {
  auto& app = game.gameLibWork;
  app.isDEventSkipOn = false;
  app.isDungeonEndFlg = true;
  // Before the last floor, the end is also marked as a forced one.
  if (!IsDungeonLastFloor(game, 0, true)) app.isDungeonKyouseiEnd = true;
}

void PlayMusic(gameSystem& game, ScriptCursor& arguments) {
  // Unlike sounds, music is requested even during skipping, since it goes on after the command.
  scr_snd_req(game, 0, GetNumData(arguments));
}

void PlaySound(gameSystem& game, ScriptCursor& arguments) {
  // While the player skips, neither the sound is played nor its number read.
  if (!game.gameLibWork.isDEventSkipOn) snd_req_sub(game, ChgSoundSeIdx(GetNumData(arguments)));
}

void PlayJingle(gameSystem& game, ScriptCursor& arguments) {
  auto& app = game.gameLibWork;
  if (!app.isDEventSkipOn)
    snd_req_sub(game, ChgSoundSeIdx(GetNumData(arguments)), channel::kJingle);
  // Cleared even when skipping has kept the jingle silent.
  app.dEventSelectSeReqFlg = false;
}

void Vibrate(gameSystem& game, ScriptCursor& arguments) {
  if (!game.gameLibWork.isDEventSkipOn) vib_time_set(game, GetNumData(arguments));
}

template <void (*open)(gameSystem&, int)>
void AskToGiveUp(gameSystem& game, ScriptCursor& arguments) {
  auto& app = game.gameLibWork;
  const int count = GetNumData(arguments);
  // The text follows the count in the script and replaces the verb left by an earlier list, so it
  // must be stored before the list opens.
  app.deveDelMsg = GetNumDataStr(arguments);
  app.isDEventSkipOn = false;
  open(game, count);
}

void LoseCards(gameSystem& game, ScriptCursor& arguments) {
  DEventRandomDeleteCard(game, GetNumData(arguments));
}

void LoseRelics(gameSystem& game, ScriptCursor& arguments) {
  DEventRandomDeleteHihou(game, GetNumData(arguments));
}

void LoseEither(gameSystem& game, ScriptCursor& arguments) {
  (srnd(game) % 100 < 50 ? LoseCards : LoseRelics)(game, arguments);
}

void AddLevels(gameSystem& game, ScriptCursor& arguments) {
  PartyLvAdd(game, GetNumData(arguments), 0);
}

void AddExperience(gameSystem& game, ScriptCursor& arguments) {
  PartyExpAdd(game, GetNumData(arguments));
  // The experience goes to the party in one call, but the two effects are shown on each member.
  for (const int member : MembersMeant(game, kEveryone)) {
    ShowEffectOnMember(game, fx::kGrowth, member);
    ShowEffectOnMember(game, fx::kExperienceGained, member);
  }
}

void AddSp(gameSystem& game, ScriptCursor& arguments) {
  PartySpAdd(game, GetNumData(arguments));
  for (const int member : MembersMeant(game, kEveryone))
    ShowEffectOnMember(game, fx::kSpGained, member);
}

void Damage(gameSystem& game, ScriptCursor& arguments) {
  const auto [who, damage] = ReadPair(arguments);
  // The relic is asked about once, before the loop, so one answer covers everybody hit.
  const bool is_warded = HihouKoukaChk(game, relic::kNoEventDamage, true) != 0;
  // Scripts write damage as a positive number and the call takes a change: 3 and 10 mean -10 for
  // each member. A warded member still gets the call, with 0.
  for (const int member : MembersMeant(game, who))
    DungeonDamageChrHp(game, member, is_warded ? 0 : -damage);
}

// The amount may carry a minus sign, so a command built on this can lower a value as well as raise
// it.
template <void (*change)(gameSystem&, int, int)>
void ChangeMembers(gameSystem& game, ScriptCursor& arguments) {
  const auto [who, amount] = ReadPair(arguments);
  for (const int member : MembersMeant(game, who)) change(game, member, amount);
}

void ScreenEffect(gameSystem& game, ScriptCursor& arguments) {
  constexpr int kLogButtonHidden = 5;
  auto& app = game.gameLibWork;
  const auto [kind, time] = ReadPair(arguments);
  // Only a colour pulse is written with three more arguments. For other kinds nothing more is
  // read, since the cursor would run into whatever follows, and zeros are passed on.
  const bool is_coloured = kind == transition::kColourPulse;
  const int speed = is_coloured ? GetNumData(arguments) : 0;
  const int colour = is_coloured ? GetNumDataHex(arguments) : 0;
  const int key_wait = is_coloured ? GetNumData(arguments) : 0;
  efe_set(game, kind, time, speed, colour, key_wait);

  // These tests read the effect that is in force after efe_set rather than the kind that was asked
  // for. A fade-out hides the log's button until a fade-in shows it again.
  if (app.efe_draw_flg == transition::kFadeOut) app.rirekiDrawWait = kLogButtonHidden;
  if (app.efe_draw_flg == transition::kFadeIn) app.rirekiDrawWait = 0;
  if (app.efe_draw_flg != transition::kShake) return;
  app.isEventEfeShake = true;
  // Keeps the stage's place from before the shake. The model may not be loaded, and its object
  // must not be touched then.
  if (IsModelLoaded(game, model_slot::kBattleMap))
    app.btlMapPosKeep = game.cobj3d_tbl[model_slot::kBattleMap]->transform().Position();
}

// Marks the rows that lead away from the message: battles, chests, services and removal lists.
// Rows without it keep the default of EventCommand.
constexpr bool kOpensScreen = true;

// Words are compared whole, so the order of the rows does not matter as long as no word appears
// twice. A new command needs a row here and a function with the same two parameters.
constexpr auto kCommands = std::to_array<EventCommand>({
    {u"ISET", ChangeItem<item_change::kGain>},
    {u"IDEL", ChangeItem<item_change::kLose>},
    {u"LSET", GiveRelic},
    {u"RLSET", GiveRolledReward<kRelicIcon>},
    {u"CSET", GiveCard},
    {u"RCSET", GiveRolledReward<kCardIcon>},
    {u"GSET", AddGold},
    {u"SSET", AddCoins},
    {u"HSET", Store<&GameLib::scr_hensu, false>},
    {u"HADD", Store<&GameLib::scr_hensu, true>},
    {u"FSET", Store<&GameLib::scr_flg, false>},
    {u"FADD", Store<&GameLib::scr_flg, true>},
    {u"HBSET", SetEventBit},
    {u"JMP", Jump},
    {u"IF", JumpIf},
    {u"MOVE", MovePortrait},
    {u"MASD", SlideFloorMapIn},
    {u"BTL", Battle, kOpensScreen},
    {u"TAKA", Chest, kOpensScreen},
    {u"TAKAB", ChestOfSecondReward, kOpensScreen},
    {u"2TAKA", TwoChests, kOpensScreen},
    {u"SHOP", Service<event_step::kShop, DungeonShopInit>, kOpensScreen},
    {u"KYUU", Service<event_step::kRest, DungeonKyuukeiInit>, kOpensScreen},
    {u"SAID", Service<event_step::kAltar, DungeonSaidanInit>, kOpensScreen},
    {u"KAJI", Service<event_step::kBlacksmith, DungeonKajiyaInit>, kOpensScreen},
    {u"CENTER", CentreText},
    {u"DEND", EndRun},
    {u"BGM", PlayMusic},
    {u"SND", PlaySound},
    {u"JING", PlayJingle},
    {u"VIBSET", Vibrate},
    {u"SELDC", AskToGiveUp<DEventCardDeleteInit>, kOpensScreen},
    {u"SELDCM", AskToGiveUp<DEventCardDeleteInit>, kOpensScreen},
    {u"SELDH", AskToGiveUp<DEventHihouDeleteInit>, kOpensScreen},
    {u"SELDHM", AskToGiveUp<DEventHihouDeleteInit>, kOpensScreen},
    {u"DELC", LoseCards},
    {u"DELH", LoseRelics},
    {u"DELR", LoseEither},
    {u"ADDL", AddLevels},
    {u"ADDE", AddExperience},
    {u"ADDP", AddSp},
    {u"DSET", Damage},
    {u"HEAL", ChangeMembers<DungeonHealChrHp>},
    {u"ADDH", ChangeMembers<ChangeMemberMaxHp>},
    {u"ADDS", ChangeMembers<ChangeMemberSpeed>},
    {u"EFE", ScreenEffect},
});

}  // namespace event_command
}  // namespace

// Returns null for an unknown word, which the caller has to check. Any other result points into
// the constant table and stays valid while the program runs.
const EventCommand* FindEventCommand(std::u16string_view word) {
  const auto found = std::ranges::find(event_command::kCommands, word, &EventCommand::word);
  return found == event_command::kCommands.end() ? nullptr : &*found;
}

}  // namespace cathedrion
