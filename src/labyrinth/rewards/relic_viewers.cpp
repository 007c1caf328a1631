/*
 * Shows the held relics as icons and runs the relic and deck viewers that slide in over the
 * labyrinth or a battle. hihou_icon_list_ctrl turns a tap or the pad button into an open relic
 * viewer, by way of DungeonHihouInit or BtlHihouInit. From then on the Ctrl functions go through
 * StepViewer, which lets input through while the list is at rest and calls the closing function
 * once the slide out has ended. The relic viewer fills the shared `listData`, so closing it has to
 * give the screen beneath its own list back.
 */
#include "labyrinth/rewards/relic_viewers.h"

#include <algorithm>

#include "battle/cards/pile_viewers.h"
#include "battle/cards/relics/collection_screen.h"
#include "battle/cards/relics/relic_state.h"
#include "battle/flow/battle_steps.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/requests.h"
#include "engine/system/input.h"
#include "labyrinth/result/run_end.h"
#include "labyrinth/rewards/gain_requests.h"
#include "labyrinth/rewards/relic_inventory.h"
#include "labyrinth/rewards/run_deck.h"
#include "labyrinth/run/battle_header.h"
#include "labyrinth/run/labyrinth_steps.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/service_parts.h"
#include "labyrinth/services/shop.h"
#include "menus/collections/cards.h"
#include "pictures/relics.h"
#include "pictures/widgets.h"
#include "platform/input/soft_keys.h"
#include "platform/sound/sound_requests.h"
#include "shell/game_system.h"
#include "ui/button_data.h"
#include "ui/charts.h"
#include "ui/layout/labyrinth_layouts.h"
#include "ui/layout/layout_data.h"
#include "ui/lists/list_control.h"
#include "ui/lists/list_data.h"
#include "ui/lists/list_drawing.h"
#include "ui/lists/list_records.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

constexpr int kRelicGridRows = 3;
constexpr int kRelicGridLeft = 41;
constexpr int kNoRelicRow = -1;
constexpr auto kRelicPadButton = engine::JoystickButton::kX;

const HihouIconListLayoutData& StripLayout() {
  return LayoutData::Get().hihouMenuData.iconListData;
}

// Counts the reward pick after a battle as battle too, since that runs on `btl_pha`. Opening and
// closing both ask here, and a different answer between them would restore the wrong step.
bool IsOverBattle(gameSystem& game) {
  return game.gameLibWork.battle_flg || game.gameLibWork.isBtlHousyuuGetPha;
}

int TappedRelicRow(gameSystem& game) {
  if (IsHihouIconMode(game)) return OnTap(game, _KEY_DIR_20) ? 0 : kNoRelicRow;
  const bool grid = game.gameLibWork.battle_flg;
  int row = kNoRelicRow;
  if (!GetTapListButtonX(game, game.hihouListData, game.hihouScrollData, StripLayout(), _KEY_DIR_20,
                         row, grid ? StripLayout().X_MAX : StripLayout().DISP_MAX,
                         grid ? kRelicGridRows : 1))
    return kNoRelicRow;
  game.hihouScrollData.idx = row;
  return row;
}

void ScrollStrip(gameSystem& game) {
  ScrollData& strip = game.hihouScrollData;
  if (OnTap(game, _KEY_DIR_SC_UP | _KEY_DIR_SC_DN)) {
    const int first = strip.GetStartIdx() + (OnTap(game, _KEY_DIR_SC_UP) ? -1 : 1);
    // The order of the bounds matters for an empty list: the upper bound is then -1, and the outer
    // max turns it into 0. With 5 relics, a step down from row 4 stays at 4.
    strip.pos =
        std::max(std::min(first, game.hihouListData.length - 1), 0) * StripLayout().margin_x();
    PlayCursorSound(game);
  }
  UpdateScrollPosX(game, strip, _KEY_DIR_20);
}

void DrawHeldRelic(gameSystem& game, int row, int x, int y) {
  hihou_icon_button_draw(game, game.hihouListData.have_item_list[row], HeldRelicValue(game, row),
                         ButtonData(x, y, row == game.hihouScrollData.idx, 0));
}

// True while the viewer is at rest and takes input.
bool StepViewer(gameSystem& game, void (*close)(gameSystem&)) {
  const ListFade fade = StepListFade(game);
  if (fade == ListFade::kOpened) game.gameLibWork.sftKeyChg = soft_key_label::kBack;
  if (fade == ListFade::kClosed) close(game);
  return fade == ListFade::kAtRest;
}

}  // namespace

int hihou_icon_list_ctrl(gameSystem& game) {
  if (game.gameLibWork.menu_chart_mode != kNoChart) return kNoRelicRow;
  if (IsHihouIconMode(game) && game.hihouListData.length == 0) return kNoRelicRow;
  int row = TappedRelicRow(game);
  // The pad names no row, so 0 just reports that a viewer has opened; the strip's `idx` stays as
  // it was, and DungeonHihouInit starts on that relic.
  if (row == kNoRelicRow && engine::JoystickDown(kRelicPadButton)) row = 0;
  if (row == kNoRelicRow) {
    ScrollStrip(game);
    return row;
  }
  PlayDecideSound(game);
  if (IsOverBattle(game)) {
    BtlHihouInit(game);
  } else {
    DungeonHihouInit(game);
  }
  return row;
}

void hihou_icon_list_draw(gameSystem& game, int keyID, int moveOfsY) {
  const auto& layout = StripLayout();
  const ScrollData& strip = game.hihouScrollData;
  const int top = layout.main_y() + moveOfsY;
  const int clip_left = layout.main_x() + layout.clip_x();
  const int clip_width = layout.main_w() + layout.clip_w();
  setClipPush(game);
  setClip(game, clip_left, top + layout.clip_y(), clip_width, layout.main_h() + layout.clip_h());
  const int end = std::min(strip.GetStartIdx() + layout.DISP_MAX, game.hihouListData.length);
  for (int row = strip.GetStartIdx(); row < end; ++row) {
    // Rows are laid out from the strip's beginning and moved left by `pos`: with a margin of 60
    // and a `pos` of 150, row 2 lands 30 to the left of the first place, where the clip can cut
    // it.
    const int x = layout.main_x() + layout.btn_x() + row * layout.margin_x() - strip.pos;
    if (x >= clip_left + clip_width) break;
    DrawHeldRelic(game, row, x, top + layout.btn_y());
  }
  if (keyID != kNoListKey && strip.keyFlag)
    sys_key_req(game, keyID, layout.main_x(), top, layout.main_w(), layout.main_h());
  // Popped before the early return, so that push and pop stay paired, and before the arrows, which
  // the strip's clip must not cut.
  setClipPop(game);
  if (game.hihouListData.length < layout.DISP_MAX) return;
  menu_arrow_draw(game, strip, layout.main_x(), top, layout.main_w(), layout.main_h(),
                  layout.main_w() / 2, 60, keyID != kNoListKey);
}

void btl_hihou_icon_list_draw(gameSystem& game, int keyID, int moveOfsY) {
  const auto& layout = StripLayout();
  const int top = layout.main_y() + moveOfsY;
  // Relics beyond the third line aren't drawn. With an X_MAX of 8, row 10 goes to column 2 of the
  // second line.
  const int shown = std::min(game.hihouListData.length, kRelicGridRows * layout.X_MAX);
  for (int row = 0; row < shown; ++row) {
    DrawHeldRelic(game, row,
                  kRelicGridLeft + layout.btn_x() + layout.margin_x() * (row % layout.X_MAX),
                  top + layout.btn_y() + layout.margin_y() * (row / layout.X_MAX));
  }
  if (keyID != kNoListKey)
    sys_key_req(game, keyID, kRelicGridLeft, top, layout.main_w(),
                kRelicGridRows * layout.main_h());
}

int hihou_icon_button_draw(gameSystem& game, int hihouID, int num, const ButtonData& btnData) {
  const auto& layout = LayoutData::Get().hihouMenuData.iconButtonData;
  // For a spent relic `num` is a mark and not an amount, so the icon is greyed and 0 takes its
  // place as the number.
  const bool spent = num >= relic_mark::kSpentForRun;
  const int picture = ptn::kRelics + hihouID;
  const int x = btnData.win_x;
  const int y = btnData.win_y;
  // The scale is in percent and half the size is needed, hence the 200: a picture 100 wide at 60
  // percent takes 30 from the middle of a button 80 wide and starts at 10.
  paint::Picture(game, picture,
                 x + layout.win_w() / 2 - layout.icon_scale * get_ptn_width(game, picture) / 200,
                 y + layout.win_h() / 2 - layout.icon_scale * get_ptn_height(game, picture) / 200,
                 layout.icon_scale, 100, spent ? kGreyedOut : btnData.rgb);

  const int number = spent ? 0 : num;
  if (!IsKoukaDataDrawHihou(hihouID)) {
    // A single copy needs no number, and a spent relic has 0 here, so both end without one. A
    // relic with a counter doesn't come this way and shows even a 0.
    if (number <= 1) return 0;
    paint::Picture(game, ptn::kTimesSign, x + layout.x_x() + (number < 10 ? layout.num_ofs_x : 0),
                   y + layout.x_y(), layout.x_scale);
  }
  DrawDigits(game, number, x + layout.num_x(), y + layout.num_y(), digit_set::kSmall,
             spent ? digit_color::kDark : digit_color::kWhite, kOpaqueDigits);
  return 0;
}

bool IsHihouIconMode(gameSystem& game) {
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  return step == LabyrinthStep::kShop || step == LabyrinthStep::kBlacksmith;
}

bool IsDungeonHaveListFlg(gameSystem& game) {
  const LabyrinthStep step = game.gameLibWork.dungeonPha;
  return step == LabyrinthStep::kRelicViewer || step == LabyrinthStep::kDeckViewer;
}

void DungeonHihouInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  ResetListSelection(game);
  app.sftKeyPrev = app.c_menu_return[0];
  StartListFadeIn(game);
  app.not_flip_cnt = 1;
  app.dungeonPhaBack = app.dungeonPha;
  app.dungeonPha = LabyrinthStep::kRelicViewer;
  game.listData = game.hihouListData;
  game.tabData.length = 0;
  ScrollData& scroll = game.scrollData;
  scroll = CreateScrollData(game.hihouScrollData.idx, game.listData,
                            LayoutData::Get().hihouMenuData.listData, 0);
  scroll.pos = std::max(0, scroll.idx / scroll.X_MAX * scroll.margin - scroll.ofs_y);
}

void BtlHihouInit(gameSystem& game) {
  auto& app = game.gameLibWork;
  app.kepp_btl_pha = app.btl_pha;
  app.btl_pha = BattleStep::kRelicPick;
  BtlHihouListSet(game);
  app.deckWindowFadeInTime = kListFadeInFrames;
  app.sftKeyChg = soft_key_label::kBack;
  app.sftKeyPrev = std::max<int>(app.c_menu_return[0], soft_key_label::kEmpty);
  app.not_flip_cnt = 1;
}

void DungeonHihouCtrl(gameSystem& game) {
  if (!StepViewer(game, DungeonHihouEnd)) return;
  if (engine::JoystickDown(kRelicPadButton)) {
    PlayDecideSound(game);
    menu_hihou_collection_ret(game);
  } else {
    menu_hihou_collection_ctrl(game);
  }
}

void DungeonHihouDraw(gameSystem& game) {
  menu_hihou_collection_draw(game, DimBehindList(game), false);
}

void DungeonHihouEnd(gameSystem& game) {
  auto& app = game.gameLibWork;
  if (IsOverBattle(game)) {
    app.btl_pha = app.next_btl_pha;
  } else {
    app.dungeonPha = app.dungeonPhaBack;
  }
  app.sftKeyChg = app.sftKeyPrev;
  // Reads the step restored just above. The card removal and the blacksmith work on the shared
  // list, which the viewer has overwritten, so it is filled for them again.
  if (app.dungeonPha == LabyrinthStep::kShop && app.shopGrp == shop_step::kRemoval)
    DungeonDeckListSet(game);
  if (app.dungeonPha == LabyrinthStep::kBlacksmith) KajiyaListSet(game);
}

void DungeonDeckCtrl(gameSystem& game) {
  if (!StepViewer(game, DungeonDeckEnd)) return;
  if (OnTap(game, _KEY_DIR_31) || engine::JoystickDown(engine::JoystickButton::kRightBumper)) {
    PlayDecideSound(game);
    game.gameLibWork.deckWindowFadeOutTime = kListFadeOutFrames;
  } else {
    menu_card_collection_ctrl(game);
  }
}

void DungeonDeckDraw(gameSystem& game, bool isBackDouble) {
  // Called for its darkening alone; the offset of the slide comes from the second call.
  if (isBackDouble) DimBehindList(game);
  menu_card_collection_draw(game, DimBehindList(game), false);
  // Drawn after the list, so that the icon lies over it, with the key that DungeonDeckCtrl reads
  // to close the viewer.
  BtlDeckIconDraw(game, kDeckIconX, game.screen_ofy, KEY_DIR_31);
}

}  // namespace cathedrion
