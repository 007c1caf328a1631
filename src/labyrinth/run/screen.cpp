/*
 * Paints one frame of the labyrinth and its header. DungeonMenuDraw works from the back forwards:
 * the 3D scene, the floor map, the header and gauges, the screen of the current step, the relics,
 * then dialogs and settings. The step in dungeonPha chooses what appears, and the sliding parts
 * take their offsets from the slide functions. Drawing a button also hands out its touch key, so
 * what is drawn and what can be pressed are decided together here.
 */
#include "labyrinth/run/screen.h"

#include <array>

#include "battle/stage/camera.h"
#include "battle/stage/characters.h"
#include "battle/stage/draw_passes.h"
#include "battle/stage/effect_requests.h"
#include "data/labyrinth_tables.h"
#include "data/menu_tables.h"
#include "data/name_texts.h"
#include "draw2d/fills.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "effects/queues.h"
#include "effects/transitions.h"
#include "labyrinth/events/presentation.h"
#include "labyrinth/floor/floor_map.h"
#include "labyrinth/floor/square_choice.h"
#include "labyrinth/floor/treasure.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_viewers.h"
#include "labyrinth/run/battle_header.h"
#include "labyrinth/run/death_ticket.h"
#include "labyrinth/run/run_values.h"
#include "labyrinth/run/sheep_cards.h"
#include "labyrinth/run/slides.h"
#include "labyrinth/run/state_machine.h"
#include "labyrinth/services/altar.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/formation.h"
#include "labyrinth/services/rest.h"
#include "labyrinth/services/theme_choice.h"
#include "menus/settings/configuration.h"
#include "pictures/labyrinth_header.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "platform/input/special_pads.h"
#include "shell/frame_overlays.h"
#include "shell/game_system.h"
#include "ui/buttons.h"
#include "ui/charts.h"
#include "ui/field_hud.h"
#include "ui/lists/list_drawing.h"
#include "ui/menu_frame.h"

#include "draw2d/window_pieces.h"
#include "labyrinth/services/karma_choice.h"
#include "labyrinth/services/shop_drawing.h"
#include "pictures/battle_hud.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// Compares by order, so the set-up steps have to stay together in LabyrinthStep, between
// kThemeOpen and kSetUpFade.
bool IsInSetUp(LabyrinthStep step) {
  return step >= LabyrinthStep::kThemeOpen && step <= LabyrinthStep::kSetUpFade;
}

void DrawSetUpScreens(gameSystem& game) {
  using enum LabyrinthStep;
  const auto& app = game.gameLibWork;
  // The fade is the last of the set-up steps, so its place in the order does not tell which screen
  // is up. While it runs the theme screen is drawn, and the karma screen goes over it only if
  // kKarmaOpen is what follows.
  const bool is_fading = app.dungeonPha == kSetUpFade;
  draw_menu_back(game, kCurrentBackFade);
  if (is_fading || app.dungeonPha <= kThemeChosen) DungeonDeckSelectDraw(game);
  if (is_fading ? app.dungeonNextPha == kKarmaOpen : app.dungeonPha >= kKarmaOpen)
    DungeonKarmaDraw(game);
}

// The scene is drawn with the drawing offset at zero, and the screen's own offset is set again at
// the end. Without that last call the 2D parts that follow would be out of place.
void DrawLabyrinthScene(gameSystem& game) {
  CopyBattleCamera(game);
  set_draw_ofs(game, 0, 0);
  BtlMapDraw(game, 1);
  Btl74Draw(game);
  DungeonObjDraw(game);
  draw_3d_req_draw(game);
  draw3d_end(game);
  // A layer with nothing drawn on it would not be kept for the models' effects.
  OpenBattlePass(game);
  paint::Picture(game, ptn::kLayerOpener, 0, 0, 100, 0);
  draw3d_end(game);
  set_draw_ofs(game, game.screen_ofx, game.screen_ofy);
}

void DrawHeaderAndTicket(gameSystem& game) {
  DungeonMenuHeaderDraw(game, HeaderSlide(game));
  DungeonDTicketBtn(game, HeaderSlide(game), game.gameLibWork.isDTicket);
}

// Two members stand as far apart as three do.
void DrawPartyGauges(gameSystem& game) {
  constexpr int kBackRow = 2;
  const bool is_small = game.gameLibWork.player_max <= 2;
  for (int row = 0; row < (is_small ? kBackRow : kBackRow + 1); ++row) {
    const int member = GetThatPosChrIdx(game, row);
    // In a small party row 1 takes entry 2 of the table and entry 1 is left out; in a full one
    // rows 0, 1 and 2 take the entries of the same number. A negative member means that nobody
    // holds the row.
    const TablePoint at = GDAT::hpBarDrawPos[is_small && row == 1 ? kBackRow : row];
    if (member >= 0) ChrHpDraw(game, member, at.x, at.y, 100);
  }
}

void DrawBehindStep(gameSystem& game) {
  const auto& app = game.gameLibWork;
  if (app.dungeonPha == LabyrinthStep::kSquareChoice && !IsDungeonDialogFlag(game))
    sys_key_req(game, KEY_DIR_4, 83, 347, 430, 200);
  // Steps that want the header in front are passed over here; DungeonMenuDraw draws it for them
  // after their screen.
  if (!IsMenuHeaderAfterDraw(game))
    (app.isBtlHousyuuGetPha ? BtlHeaderDraw : DrawHeaderAndTicket)(game);
  if (!app.isChrMove && !app.isChrRunSet) DrawPartyGauges(game);
}

void DrawStepScreen(gameSystem& game) {
  using enum LabyrinthStep;
  // The two slides share the screen of the square choice, so it stays visible while it moves.
  // Steps without a case, such as kBattle, add nothing of their own.
  switch (game.gameLibWork.dungeonPha) {
    case kSlideIn:
    case kSquareChoice:
    case kSlideOut: DMasuSelectDraw(game); break;
    case kTreasurePick: DungeonTakaraGetDraw(game); break;
    case kEvent: DungeonEventDraw(game); break;
    case kAltar: DungeonSaidanDraw(game); break;
    case kShopOpen:
    case kShop: DungeonShopDraw(game); break;
    case kRestOpen:
    case kRest: DungeonKyuukeiDraw(game); break;
    case kFormation: DungeonTairetuChgDraw(game); break;
    case kResult:
    case kLeaving: DungeonResultDraw(game); break;
    case kDeckViewer: DungeonDeckDraw(game, false); break;
    case kBlacksmithOpen:
    case kBlacksmith: DungeonKajiyaDraw(game); break;
    case kDeathTicket: DungeonTicketDraw(game); break;
    case kRelicViewer: DungeonHihouDraw(game); break;
    default: break;
  }
}

void DrawRelicAccess(gameSystem& game, bool over_battle) {
  const auto& app = game.gameLibWork;
  // Without a key the relics are still drawn but do not answer taps. That is so while a dialog is
  // open, when no relic is owned, and while a battle shows its own list for picking one.
  const bool takes_taps = !IsDungeonDialogFlag(game) && game.hihouListData.length > 0 &&
                          !(over_battle && IsBtlListDraw(game, BattleStep::kRelicPick));
  // The shop and the blacksmith get a single button in place of the strip of relics. This test
  // comes before the one for the battle phase, which would otherwise draw neither.
  if (app.dungeonPha == LabyrinthStep::kShop || app.dungeonPha == LabyrinthStep::kBlacksmith) {
    DungeonButtonIconDraw(game, 30, HeaderSlide(game) + 60, takes_taps ? KEY_DIR_20 : kNoButtonKey,
                          ptn::kRelicIcon, ptn::kRelicCaption, 100);
  } else if (app.gamPha != Phase::kBattle) {
    hihou_icon_list_draw(game, takes_taps ? KEY_DIR_20 : kNoListKey,
                         over_battle ? 0 : HeaderSlide(game));
  }
}

void DrawSettingsButton(gameSystem& game, int offset_y, bool is_inert) {
  // The upper edge of the screen lies at minus screen_ofy: with an offset of 20, the icon of a
  // header at rest is drawn at -20 + 8 = -12.
  const int top = -game.screen_ofy;
  draw_menu_icon_button(game, ptn::kHeaderSettingsIcon, 1076, offset_y + top + 8, 100,
                        is_inert ? 0 : KEY_DIR_30, 100, is_inert ? kGreyedOut : kFullBrightness,
                        1061, top, get_ptn_width(game, ptn::kHeaderSettingsIcon) + 30, 53);
}

bool IsOnSettingsTop(const gameSystem& game) {
  return game.config.dungeonFlag && game.config.selView == ConfigMenuData::VIEW_TOP;
}

// The settings come last so that the dimming covers everything drawn before them. Their button is
// drawn after the dimming and so keeps its full brightness.
void DrawOverStep(gameSystem& game) {
  constexpr int kBattleEffectLayer = 3;
  if (game.sheep.dialogFlag) SheepCardDialogDraw(game);
  DungeonDeleteItemDraw(game);
  CardHihouDrawReqDraw(game);
  menu_chart_draw(game);
  draw_2d_req_draw_sub(game, game.gameLibWork.battle_flg ? kBattleEffectLayer : game.cam_layer, 0);
  if (!game.config.dungeonFlag) return;
  back_mesh_draw(game, paint::kHalfDim);
  menu_config_draw(game);
  if (IsOnSettingsTop(game)) DrawSettingsButton(game, 0, false);
}

void DrawResultHeader(gameSystem& game) {
  // The name is looked up by map number but the icon by labyrinth number: the tower is 19 in the
  // first table and 15 in the second.
  const std::u16string title =
      std::u16string(GDAT::map_str[game.gameLibWork.scr_hensu[var::kMap]]) + u"　";
  MenuHeaderDraw(game, title, GDAT::dungeonData[CurrentLabyrinth(game)].icon);
  menu_time_gold_drawF(game, 584, 10 - game.screen_ofy, money_panel::kLabyrinthResult, false);
}

}  // namespace

void DungeonMenuDraw(gameSystem& game, bool isBtl) {
  const auto& app = game.gameLibWork;
  if (app.isKyouseiEnd) return;
  // Relies on the loading steps standing first in LabyrinthStep, up to kRunStart. The return keeps
  // the drawing below from running before the run has started.
  if (app.dungeonPha <= LabyrinthStep::kRunStart) {
    FillScreenBlack(game);
    draw_now_loading(game, app.sysTim, icade_col_par_get(game));
    return;
  }
  if (IsInSetUp(app.dungeonPha)) {
    DrawSetUpScreens(game);
    return;
  }
  // Over a battle the labyrinth's own scene is left out unless isBtlBack is set.
  if (!isBtl || app.isBtlBack) DrawLabyrinthScene(game);
  // After 20 frames the map has slid out completely and is no longer drawn.
  if (app.dungeonMenuOutActionTime != kMapSlideOutFrames) DrawFloorMap(game, FloorMapSlide(game));
  if (!isBtl) DrawBehindStep(game);
  DrawStepScreen(game);
  if (IsAllowedToHihouDraw(game)) DrawRelicAccess(game, isBtl);
  // DrawBehindStep tests the opposite case, so the header is drawn at most once in a frame.
  if (!isBtl && IsMenuHeaderAfterDraw(game) && IsDEventHeaderDraw(game)) DrawHeaderAndTicket(game);
  DrawOverStep(game);
}

void DungeonMenuHeaderDraw(gameSystem& game, int moveOfsY) {
  const auto& app = game.gameLibWork;
  if (IsDungeonResultPhase(game)) {
    DrawResultHeader(game);
    return;
  }
  // An inert header keeps its pictures, but its buttons are given key 0 and the settings icon is
  // greyed.
  const bool is_inert =
      (app.dungeonPha == LabyrinthStep::kEvent && app.efe_draw_flg != transition::kNone) ||
      IsDungeonDialogFlag(game) || app.isKyuukeiAction;
  const int top = moveOfsY - game.screen_ofy;
  MenuHeaderDraw(game, u"", kNoHeaderIcon, moveOfsY);
  MenuPartyLvDraw(game, 24, moveOfsY + 7);
  MenuSheepCardDraw(game, 155, top, is_inert ? 0 : KEY_DIR_27);
  // One key covers all three slots while the dialog is open, and StepSheepChoice takes it as a
  // wish to close. The area runs from 155 to 307, over slots that start at 155, 215 and 275.
  if (game.sheep.dialogFlag) sys_key_req(game, KEY_DIR_23, 155, -game.screen_ofy, 152, 50);
  menu_time_gold_drawF(game, 584, top + 10, money_panel::kLabyrinth, false);
  // On the top view of the settings DrawOverStep draws this button instead, above the dimming.
  if (!IsOnSettingsTop(game)) DrawSettingsButton(game, moveOfsY, is_inert);
  if (app.dungeonPha != LabyrinthStep::kDeckViewer)
    BtlDeckIconDraw(game, 1000, moveOfsY + game.screen_ofy, is_inert ? 0 : KEY_DIR_31);
}

int DungeonButtonDraw(gameSystem& game, std::u16string_view str, int ptnIcon, int x, int y, int w,
                      bool isActive, int key, int alpha) {
  // An odd screen offset moves the left end by one pixel and widens the bar by as much, so the
  // right end does not move. With x 800, w 480 and an offset of 13, the bar starts at 799 and is
  // 494 wide, ending at 1293, which is 800 + 480 + 13.
  const int odd = game.screen_ofx % 2;
  x -= odd;
  const int style = window_style::kOpenRight |
                    (isActive ? window_style::kLitChoiceBar : window_style::kChoiceBar);
  const int sunk = draw_win_cur_area(game, x, y, w + game.screen_ofx + odd, 76, style,
                                     back_fill::kOnce, kFullBrightness, alpha, key, true);
  if (ptnIcon > 0) paint::Picture(game, ptnIcon, x + sunk + 20, y + sunk + 5, 100, alpha);
  paint::FontSize(game, 26);
  // Alpha comes in percent while the colours take 0 to 255, so 50 becomes 127.
  __setColor(game, isActive ? color::kYellow : color::kWhite, alpha * 255 / 100);
  setShadowColor(game, color::kBlack, alpha * 255 / 100);
  drawString_sub(game, str, x + sunk + 96, y + sunk + 25, text_style::kShadow);
  // The shadow and the font size are put back, or later text would be drawn with this button's
  // settings.
  setShadowColor(game, color::kBlack, 255);
  paint::FontSize(game, paint::kUsualFontSize);
  return sunk;
}

bool IsDungeonHeaderShown(gameSystem& game) {
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  // An event can hide the header by itself, so it is asked before the general rule.
  if (step == LabyrinthStep::kEvent) return IsDEventHeaderDraw(game);
  return step > LabyrinthStep::kRunStart && !IsInSetUp(step) && !IsDungeonResultPhase(game);
}

bool IsMenuHeaderAfterDraw(gameSystem& game) {
  using enum LabyrinthStep;
  return IsListed(std::array{kEvent, kShop, kBlacksmith}, game.gameLibWork.dungeonPha);
}

}  // namespace cathedrion
