/*
 * Draws one piece of the menu frame at a time and checks the draw requests it leaves in the game's
 * queue. Some tests compare them with places and colours worked out by hand; others draw the same
 * picture through a lower-level or sibling call and expect equal requests. Take() both reads the
 * queue and starts the next frame, so a picture needs its own Take() before the next is drawn, or
 * the two would be counted together.
 */
#include <utility>
#include <vector>

#include "data/card_tables.h"
#include "data/shell_script_tables.h"
#include "data/text_store.h"
#include "draw2d/draw_fixture.h"
#include "draw2d/fills.h"
#include "draw2d/image_groups.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "draw2d/numbers.h"
#include "draw2d/patterns.h"
#include "draw2d/text.h"
#include "pictures/widgets.h"
#include "pictures/windows.h"
#include "platform/input/key_ids.h"
#include "script/messages/names.h"
#include "ui/menu_frame.h"

namespace cathedrion {
namespace {

// Equality is exact, floats included, so two pictures match only when their requests carry the
// same values in the same order. Only the red and alpha of a request's first colour entry are
// kept.
struct Req {
  int pattern;
  RectInt area;
  float r, a;
  bool operator==(const Req&) const = default;
};

class MenuFramePieces : public DrawTest {
 protected:
  std::vector<Req> Take() {
    std::vector<Req> out;
    for (int i = 0; i < game.req_cnt; ++i)
      out.push_back({PatternOf(i), AreaOf(i), game.req_col[i][0].r, game.req_col[i][0].a});
    StartFrame();
    return out;
  }
};

TEST_F(MenuFramePieces, TheCountArrowsBobOutwardOverKeysOfTheirOwn) {
  const int w = get_ptn_width(game, ptn::kPageArrow, 80),
            h = get_ptn_height(game, ptn::kPageArrow, 80);
  // The bob is cut to whole pixels: 3.7 moves the left arrow 3 to the left and the right one from
  // 520 to 523, while the key areas stay unmoved.
  app.curMov = 3.7f;
  app.sys_key_req_hosei_flg = 0;
  shop_count_arrow_draw(game, 500, 300, 20, 80);
  EXPECT_EQ(game.sys_button_key[KEY_DIR_15].area, (RectInt{500 - w - 20, 300, w, h}));
  EXPECT_EQ(game.sys_button_key[KEY_DIR_16].area, (RectInt{520, 300, h, h}));
  const auto got = Take();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].pattern, ptn::kPageArrow);
  EXPECT_EQ(got[0].area.x, 500 - w - 20 - 3);
  EXPECT_EQ(got[0].area.width, w);
  // A mirrored picture may be queued with a negative width, its x then being the right edge, so
  // the smaller end is taken as the left one.
  const int right_left = std::min(got[1].area.x, got[1].area.x + got[1].area.width);
  EXPECT_EQ(right_left, 523);
  EXPECT_EQ(std::abs(got[1].area.width), w);
  EXPECT_EQ(got[0].area.y, 300);
}

TEST_F(MenuFramePieces, ADividerIsStretchedToItsLength) {
  MenuLineImgDraw(game, 100, 200, 394, 0);
  auto a = Take();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].pattern, ptn::kDivider);
  EXPECT_EQ(a[0].area.x, 100);
  EXPECT_EQ(a[0].area.y, 200);
  EXPECT_EQ(a[0].area.width, 394);
  EXPECT_NEAR(a[0].a, 1.0f, 0.01f);
  EXPECT_NEAR(a[0].r, 1.0f, 0.01f);
  MenuLineImgDraw(game, 100, 200, 197, 50, 50, 0);
  auto b = Take();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].area.width, 197);
  EXPECT_NEAR(b[0].a, 0.5f, 0.01f);
  EXPECT_NEAR(b[0].r, 0.5f, 0.01f);
  draw_win_line(game, 100, 200, 394, 50);
  auto c = Take();
  EXPECT_EQ(c[0].area, a[0].area);
  EXPECT_NEAR(c[0].r, 0.5f, 0.01f);
}

// Whole-number digits ask for 255 percent, which the renderer holds at opaque.
TEST_F(MenuFramePieces, MenuDigitsAreTheSmallSetAtHalfSizeDarkWhenGreyedOut) {
  struct Case {
    int rgb, colour;
    bool centre;
  };
  // Of these brightness values only 25 picks colour 5; 60 still draws with colour 0.
  for (const Case& each : {Case{100, 0, false}, {25, 5, false}, {60, 0, true}}) {
    draw_kazu_img(game, 1234, 300, 50, each.rgb, each.centre);
    const auto got = Take();
    draw_kazu_img_sub(game, 1234, 1, 300, 50, 50, 50, each.colour, 1, 0, 0, each.centre, 255);
    auto want = Take();
    // Only the reference is clamped, so the digits under test must already be queued with an alpha
    // of at most 1.
    for (Req& req : want) req.a = std::min(req.a, 1.0f);
    EXPECT_EQ(got, want) << each.rgb;
    EXPECT_EQ(got.size(), 4u);
  }
}

// A blush whose eyes lie beyond the table of face parts shows none; a silhouette shows no face.
TEST_F(MenuFramePieces, APortraitWearsTheEyesAndMouthOfItsExpression) {
  menu_bup_draw(game, 100, 50, 0, 1, false, 80, 100);
  EXPECT_TRUE(Take().empty());
  KyotenBupLoad(game, 0);
  StartFrame();
  const int p = stat_bup_start_tbl[0];
  const FacePosition& pos = face_pos_tbl[0];
  for (int hy = 0; hy < static_cast<int>(hyoujyou_set.size()); ++hy) {
    for (const bool tere : {false, true}) {
      menu_bup_draw(game, 100, 50, 0, hy, tere, 80, 100);
      const auto got = Take();
      const auto [e, m] = hyoujyou_set[hy];
      // Order counts: base, eyes, mouth. In the face table plain eyes e are entry e - 1, blushing
      // eyes entry e + 36 and mouth m entry m + 17, so e = 1 and m = 1 mean entries 0 and 18, or
      // 37 and 18 with a blush. Zero means no plain eyes or no mouth, but a blush with e = 0 still
      // uses entry 36 if the table reaches that far.
      std::vector<int> want{p};
      std::vector<Pos2Int> at{{100, 50}};
      if (tere && e + 36 < std::ssize(face_ptn_ofs_tbl)) {
        want.push_back(p + face_ptn_ofs_tbl[e + 36]);
        at.push_back({100 + pos.eye_x, 50 + pos.eye_y});
      } else if (!tere && e != 0) {
        want.push_back(p + face_ptn_ofs_tbl[e - 1]);
        at.push_back({100 + pos.eye_x, 50 + pos.eye_y});
      }
      if (m != 0) {
        want.push_back(p + face_ptn_ofs_tbl[m + 17]);
        at.push_back({100 + pos.mouth_x, 50 + pos.mouth_y});
      }
      ASSERT_EQ(got.size(), want.size()) << hy << tere;
      for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].pattern, want[i]) << hy << tere << i;
        EXPECT_EQ(got[i].area.x, at[i].x) << hy << tere << i;
        EXPECT_EQ(got[i].area.y, at[i].y) << hy << tere << i;
        EXPECT_NEAR(got[i].a, 0.8f, 0.01f);
      }
    }
  }
  menu_bup_draw(game, 100, 50, 0, 1, false, 80, 0);
  EXPECT_EQ(Take().size(), 1u);
}

// The description table holds four lines for each id, from 4 x id.
TEST_F(MenuFramePieces, ASkillsDescriptionIsTheFirstTwoOfItsFourLines) {
  for (const int s : {1, 5, 11}) {
    // Slot 0 holds another id, so the text matches only if itemIdx picks the slot.
    app.have_item_list[0] = 9;
    app.have_item_list[1] = static_cast<int16_t>(s);
    app.have_item_list_max = 2;
    app.itemIdx = 1;
    skill_description_draw(game, 0, 100, 200, 400);
    const auto got = Take();
    // The expected text is centred at 300, which is 100 plus half of the width 400, with lines at
    // y 216 and 242. Font size and colour are set first because drawString_sub is not given them.
    game.font_size = 18;
    __setColor(game, 0xFFFFFF);
    for (int i = 0; i < 2; ++i)
      drawString_sub(game, skl_setumei_chk(game, 0, ISTR::skill_setumei_tbl[4 * s + i], s), 300,
                     216 + 26 * i, text_style::kCentred | text_style::kShadow);
    const auto want = Take();
    EXPECT_FALSE(want.empty()) << s;
    EXPECT_EQ(got, want) << s;
  }
  app.have_item_list_max = 0;
  skill_description_draw(game, 0, 100, 200, 400);
  EXPECT_TRUE(Take().empty());
}

// Item descriptions hold three lines for each entry, and event items share the entry of their
// number, with the party's name put in; an id past the entries, or a sliding list, shows nothing.
TEST_F(MenuFramePieces, AnItemsDescriptionIsTheFirstTwoOfItsThreeLines) {
  constexpr int kNone = -1;
  app.ply_name_tbl[0] = u"ミナ";
  for (const auto& [item, entry] : {std::pair{1, 1},
                                    {7, 7},
                                    {399, kNone},
                                    {400, 0},
                                    {403, 3},
                                    {449, 49},
                                    {459, 59},
                                    {496, kNone},
                                    {-1, kNone}}) {
    app.have_item_list[0] = 9;
    app.have_item_list[1] = static_cast<int16_t>(item);
    app.have_item_list_max = 2;
    app.itemIdx = 1;
    item_description_draw(game, 100, 200, 400);
    const auto got = Take();
    game.font_size = 18;
    __setColor(game, 0xFFFFFF);
    // With kNone the loop never starts, so the table is not read at 3 x -1 and the expected list
    // stays empty.
    for (int i = 0; entry != kNone && i < 2; ++i)
      drawString_sub(game, get_pname_chg(game, ISTR::item_setumei_tbl[3 * entry + i]), 300,
                     216 + 26 * i, text_style::kCentred | text_style::kShadow);
    const auto want = Take();
    EXPECT_EQ(want.empty(), entry == kNone) << item;
    EXPECT_EQ(got, want) << item;
  }
  // A valid id goes back in, so the empty result comes from the sliding speed.
  app.have_item_list[1] = 1;
  app.menu_pos_spd_x = 4;
  item_description_draw(game, 100, 200, 400);
  EXPECT_TRUE(Take().empty());
  app.have_item_list_max = 0;
}

TEST_F(MenuFramePieces, TheWholePixelMoneyPanelIsTheFractionalOne) {
  for (int mode = 0; mode <= 5; ++mode) {
    menu_time_gold_draw(game, 672, 10, mode, true, true);
    const auto got = Take();
    menu_time_gold_drawF(game, 672, 10, mode, false);
    EXPECT_EQ(got, Take()) << mode;
  }
}

// A fade step of -1 takes the stored one; past full strength the picture stays opaque.
TEST_F(MenuFramePieces, TheMenuBackdropFadesFromTheMiddleOfTheScreen) {
  image_ptn_set_name_png(game, "set", image_slot::kMenuBackdrop, {}, 0, 12);
  image_ptn_set_name_png(game, "set", image_slot::kMenuBackdrop2, {}, 0, 8);
  struct Case {
    int fade;
    float alpha;
  };
  // Positive steps run down to full strength: 8 is invisible, 4 gives 0.63 and 1 is already
  // opaque. Negative ones grow with their size, -4 giving 0.63 and -8 full strength.
  for (const Case& each :
       {Case{8, 0.0f}, {4, 0.63f}, {-4, 0.63f}, {0, 1.0f}, {-8, 1.0f}, {1, 1.0f}}) {
    // Cleared each time so that the check below proves this draw has set it.
    app.menuBackDrawFlg = false;
    draw_menu_back(game, each.fade);
    // Texture and coordinates are read straight from the queue, so this must come before Take().
    const int tex = game.req_tno[0];
    // The top 50 rows lie above the screen and are cut off there.
    EXPECT_EQ(std::lround((1 - game.req_uv[0][0].y) * game.tex_height[tex]), 50);
    const auto got = Take();
    EXPECT_TRUE(app.menuBackDrawFlg);
    ASSERT_EQ(got.size(), 2u) << each.fade;
    EXPECT_NEAR(got[0].a, each.alpha, 0.01f) << each.fade;
    EXPECT_EQ(got[0].area.x + got[0].area.width, 568);
    EXPECT_EQ(got[1].area.x, 568);
    EXPECT_EQ(got[0].area.y, 0);
  }
  app.menuBackFadeTime = 4;
  draw_menu_back(game, -1);
  EXPECT_NEAR(Take()[0].a, 0.63f, 0.01f);
  image_delete(game, image_slot::kMenuBackdrop);
  draw_menu_back(game, 0);
  EXPECT_EQ(Take().size(), 1u);
}

}  // namespace
}  // namespace cathedrion
