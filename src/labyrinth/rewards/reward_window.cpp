/*
 * Turns the state of the reward pick into a picture once per frame, and writes none of that state
 * itself. BtlPhaHousyuuDraw first tests the waits and overlays, then DrawOfferWindow derives the
 * height and opacity of the window from the frames of its opening. The offers, title and
 * description are drawn at their final places inside one clip, which uncovers them as the window
 * grows. The cursor index ties the parts together: it places the outline over an offer and selects
 * the text beside it.
 */
#include "labyrinth/rewards/reward_window.h"

#include <algorithm>
#include <string>

#include "battle/cards/card_faces.h"
#include "battle/cards/card_model.h"
#include "battle/cards/card_texts.h"
#include "battle/cards/cost_and_power.h"
#include "battle/cards/piles/pile_state.h"
#include "battle/cards/relics/relic_texts.h"
#include "battle/hud/menu_layer.h"
#include "data/card_tables.h"
#include "data/relic_tables.h"
#include "draw2d/fills.h"
#include "draw2d/numbers.h"
#include "draw2d/requests.h"
#include "draw2d/text.h"
#include "draw2d/windows.h"
#include "labyrinth/floor/grid.h"
#include "labyrinth/rewards/reward_pick.h"
#include "labyrinth/rewards/reward_state.h"
#include "labyrinth/services/blacksmith.h"
#include "labyrinth/services/service_parts.h"
#include "pictures/battle_hud.h"
#include "pictures/labyrinth_services.h"
#include "pictures/windows.h"
#include "shell/game_system.h"
#include "ui/button_data.h"
#include "ui/charts.h"
#include "ui/field_hud.h"
#include "ui/menu_frame.h"
#include "ui/painting.h"

namespace cathedrion {
namespace {

// The window's tail points at the chest that is open.
int ChestPointerX(gameSystem& game) {
  const auto& app = game.gameLibWork;
  const bool treasure_square =
      !app.isBtlHousyuuGetPha && !app.isTakaraHihouMode && !IsNowPieceTypeBTBox(game);
  // A lone chest or a treasure square has the tail at x 730. Otherwise it follows the chest index:
  // 652 for chest 0, and 652 + 168 = 820 for chest 1.
  return IsHousyuuOne(game) || treasure_square ? 730 : 652 + 168 * app.getHousyuuIdx;
}

void DrawOffers(gameSystem& game, int alpha, bool takes_keys) {
  const auto offers = CurrentOffers(game);
  paint::Window(game, 68, 104, 460, 194, window_style::kGeneral, alpha);
  paint::Stretched(game, ptn::kDivider, 90, 140, 211, 100, alpha);
  for (int slot = 0; slot < kChestOffers; ++slot) {
    const int offer = offers[slot];
    if (offer == kNoItem) continue;
    const auto [x, y] = OfferPosition(game, slot);
    // Key 0 goes with the offers while a dialog or a chart is open, so that those keep the input.
    const int key = takes_keys ? KEY_DIR_0 + slot : 0;
    // Cards and relics share one number range. An offer at or above kRelicIdOffset is a relic, and
    // the offset comes off before it is drawn.
    if (offer >= kRelicIdOffset) {
      BtlHihouDraw(game, x, y, offer - kRelicIdOffset, key, alpha);
    } else {
      // A card that cannot be taken is still shown, but greyed. OfferRefusal answers with a
      // reason, and an empty one means full brightness.
      BtlCardDraw(game, x, y, 0, offer, key, false, alpha, GetInitCardLv(game, offer),
                  OfferRefusal(game, offer).empty() ? kFullBrightness : kGreyedOut, false, false);
    }
  }
  // The outline is drawn whether or not the slot still holds an offer; its height follows the kind
  // of the chest, not the single slot.
  const auto [x, y] = OfferPosition(game, game.gameLibWork.selectHousyuuIdx);
  paint::Window(game, x, y, 100, OffersRelics(game) ? 115 : 140, window_style::kOutline, alpha,
                CursorGlow(game));
}

// A taken offer leaves its slot empty, and a sheep chest with a pick left may have lost its first
// offer: the title asks by every offer still there, or it would send sheep cards to the deck.
std::u16string PickTitle(gameSystem& game) {
  if (OffersRelics(game)) return u"獲得する秘宝を１つ選択して下さい";
  const bool sheep = std::ranges::any_of(CurrentOffers(game), IsSheepCard);
  return (sheep ? u"入手するシープカードを" : u"デッキに加えるカードを") +
         get_str_large_num(PicksLeft(game), 1) + u"つ選択して下さい";
}

void DescribeOffer(gameSystem& game, int alpha) {
  const bool relics = OffersRelics(game);
  const int top = relics ? 131 : 119;
  paint::Window(game, 558, top, 428, relics ? 140 : 164, window_style::kGeneral, alpha);
  paint::Stretched(game, ptn::kDivider, 578, top + 44, 203, 100, alpha);
  // The cursor can reach the fourth word of the block, so this reads the wider span. Index 3 would
  // run past the three offers of CurrentOffers.
  const int offer = CurrentOfferSlots(game)[game.gameLibWork.selectHousyuuIdx];
  if (offer == kNoItem) return;

  // The text describes the card at its starting level, while the name is asked for with at most
  // level 1: a card that starts at level 3 is named as level 1 but described as level 3.
  const int level = relics ? 0 : GetInitCardLv(game, offer);
  paint::TextLeft(game, relics ? GetHihouName(offer) : GetCardName(offer, std::min(level, 1)), 580,
                  top + 15);
  paint::FontSize(game, paint::kUsualFontSize);
  for (int line = 0; line < (relics ? ISTR::kRelicTextLines : ISTR::kCardTextLines); ++line) {
    drawStringLabel(game,
                    relics ? GetBtlHihouSetumei(game, offer, line)
                           : GetBtlCardSetumei(game, offer, line, level, kNoCharacter, 0, kNoSlot),
                    580, top + 56 + 24 * line);
  }
}

void DrawSkipCaption(gameSystem& game) {
  paint::Picture(game, ptn::kOrderBarHead, 878, 510);
  // Seventeen pieces, 10 apart, fill the bar from x 922 to 1082, and the tail follows one step
  // later at 1092.
  for (int x = 922; x <= 1082; x += 10) paint::Picture(game, ptn::kOrderBar, x, 510);
  paint::Picture(game, ptn::kOrderBarTail, 1092, 510);
  paint::Font(game, 16, color::kWhite);
  paint::BlackOutline(game);
  drawString_sub(game, u"次へ選択でＧＯＬＤ＋" + get_str_large_num(SkipGold(game), 1), 911, 524,
                 text_style::kOutline);
}

void DrawOfferWindow(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // The window grows upwards from a fixed bottom edge at y 326. After 4 of the 10 frames it is 40
  // percent opaque and 100 high, with its top at 226; after all 10 it is 250 high, with its top at
  // 76.
  const int alpha = app.housyuuWakuAnime * 100 / kOfferWindowFrames;
  const int height = 25 * app.housyuuWakuAnime;
  const bool takes_keys = app.dialogFlg == 0 && app.menu_chart_mode == kNoChart;
  window_draw(game, 28, 326 - height, 990, height, window_style::kBalloon | window_style::kWithTail,
              back_fill::kOnce, kFullBrightness, alpha, ChestPointerX(game));
  setClipPush(game);
  // The clip stays 3 inside the window at top and bottom: at height 100 it runs from 229 to 323.
  // On frame 0 the height less 6 would be negative, hence the floor of 0.
  setClip(game, 28, 329 - height, 990, std::max(height - 6, 0));
  DrawOffers(game, alpha, takes_keys);
  paint::FontSize(game, 20);
  // The text colour takes its opacity from 0 to 255 instead of in percent, so 40 becomes 102.
  __setColor(game, color::kWhite, alpha * 255 / 100);
  paint::TextCentred(game, PickTitle(game), 298, 114);
  DescribeOffer(game, alpha);
  setClipPop(game);

  // The caption lies at y 510, far below the clip, so it must come after the pop. It does not fade
  // in with the window.
  DrawSkipCaption(game);
  if (IsHousyuuChgDraw(game))
    MenuSoftButtonDraw(game, ptn::kExchangeIcon, ptn::kExchangeCaption, soft_button::kLeft,
                       takes_keys ? KEY_DIR_4 : 0);
  paint::FontSize(game, paint::kUsualFontSize);
}

}  // namespace

void BtlPhaHousyuuDraw(gameSystem& game) {
  const auto& app = game.gameLibWork;
  // A running effect hides the window, except during the exchange of offers, when the window stays
  // up. The other two counters hold it back until the second or the first chest opens. While any
  // of these waits lasts, the chart is not drawn either.
  const bool waiting = (game.req_efe_idx > 0 && app.housyuuChgAnime == 0) ||
                       app.housyuuWakuAnimeWait > 0 || app.btlWinEffectWait > 0;
  if (waiting) return;
  if (!IsDungeonDialogFlag(game)) DrawOfferWindow(game);
  // An open chart counts among the overlays that hide the offers, but not itself: it owns the
  // input, and in a battle nothing else draws it or takes the tap that turns its pages.
  menu_chart_draw(game);
}

}  // namespace cathedrion
