/*
 * Draws push buttons, tap icons and key caps, then checks what the calls leave behind: the queued
 * draw requests with their position, colour and alpha, and the touch areas stored in
 * sys_button_key. Input is faked through app.joy, the keys held, and app.joyTrg, the keys that
 * went down in this frame. A control reacts only when its key is held without a fresh trigger, so
 * both words have to be set before the draw call. StartFrame comes before the draws whose requests
 * are counted or searched.
 */
#include <functional>

#include "draw2d/draw_fixture.h"
#include "draw2d/patterns.h"
#include "draw2d/push_buttons.h"
#include "pictures/cursors.h"
#include "shell/vocabulary/system_save.h"

namespace cathedrion {
namespace {

using PushButtonsTest = DrawTest;

constexpr int kKey = KEY_DIR_0 + 3;

// Every push button draws a black shadow at half the alpha, 3 pixels down and right, then itself
// at its press offset, and registers exactly its key area without the finger-size growth.
TEST_F(PushButtonsTest, APushButtonSinksOverItsShadowAndRegistersExactlyItsArea) {
  const int ptn = ptn::kCursor;
  const int w = get_ptn_width(game, ptn), h = get_ptn_height(game, ptn);
  struct Case {
    const char* name;
    std::function<int()> draw;
    int scale, bright, alpha;
    RectInt key;
  };
  const Case cases[] = {
      {"pattern",
       [&] { return PushPtnDraw(game, ptn, 10, 20, kKey, 75); },
       100,
       100,
       75,
       {10, 20, w, h}},
      {"area",
       [&] { return PushPtnDraw(game, ptn, 10, 20, 30, 24, 75, kKey); },
       100,
       100,
       75,
       {10, 20, 30, 24}},
      {"lowered area",
       [&] { return PushPtnDraw(game, ptn, 10, 20, 30, 24, 75, 50, kKey, 6); },
       100,
       50,
       75,
       {10, 26, 30, 24}},
      {"own area",
       [&] { return PushPtnDraw(game, ptn, 10, 20, 300, 200, 30, 22, 75, 50, kKey, 200); },
       200,
       50,
       75,
       {300, 200, 30, 22}},
      {"scaled",
       [&] { return PushPtnDrawScale(game, ptn, 10, 20, 150, kKey, 75); },
       150,
       100,
       75,
       {10, 20, 150 * w / 100, 150 * h / 100}},
  };
  for (const auto& c : cases) {
    for (const bool pressed_now : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (pressed_now ? " first frame" : " held"));
      StartFrame();
      // Cleared so that an area registered by the previous case, under the same key, cannot
      // satisfy the checks below.
      game.sys_button_key = {};
      app.sys_key_req_hosei_flg = 0;
      app.joy = KeyBit(kKey);
      app.joyTrg = pressed_now ? KeyBit(kKey) : 0;
      const int offset = pressed_now ? 0 : 3;
      EXPECT_EQ(c.draw(), offset);
      ASSERT_EQ(game.req_cnt, 2);
      const RectInt shadow = AreaOf(0), button = AreaOf(1);
      EXPECT_EQ(shadow.width, c.scale * w / 100);
      EXPECT_EQ(shadow.height, c.scale * h / 100);
      EXPECT_EQ(button.width, shadow.width);
      // The shadow keeps its place while the button moves towards it. On the first frame the
      // offset is 0 and the shadow lies 3 pixels beyond the button; while held the offset is 3 and
      // both share one position.
      EXPECT_EQ(button.x + 3 - offset, shadow.x);
      EXPECT_EQ(button.y + 3 - offset, shadow.y);
      EXPECT_FLOAT_EQ(game.req_col[0][0].r, 0);
      // The halving is done in integers: 75 / 2 gives 37, so the shadow's expected alpha is 0.37.
      EXPECT_NEAR(game.req_col[0][0].a, (c.alpha / 2) / 100.0f, 0.005f);
      EXPECT_NEAR(game.req_col[1][0].r, c.bright / 100.0f, 0.005f);
      EXPECT_NEAR(game.req_col[1][0].a, c.alpha / 100.0f, 0.005f);
      EXPECT_EQ(game.sys_button_key[kKey].area, c.key);
      EXPECT_EQ(game.sys_button_key[kKey].hit, c.key);
      EXPECT_EQ(app.sys_key_req_hosei_flg, 1);
    }
  }
  StartFrame();
  game.sys_button_key = {};
  app.joy = KeyBit(kKey);
  app.joyTrg = 0;
  // Key 0 means no key: even with kKey held, the picture neither sinks nor registers an area.
  EXPECT_EQ(PushPtnDraw(game, ptn, 10, 20, 0, 100), 0);
  EXPECT_FALSE(game.sys_button_key[kKey].registered());
}

// The held icon is drawn at 80 percent of the scale asked for, and zoom_ofs receives half of the
// size lost on each axis, which keeps the centre still. In integers, 55 becomes 55 * 80 / 100 =
// 44. On the trigger frame the full scale returns and the offsets go back to 0.
TEST_F(PushButtonsTest, ATapIconShrinksAboutItsCentreWhileHeld) {
  app.joy = KeyBit(kKey);
  app.joyTrg = 0;
  const int ptn = ptn::kCursor;
  const int w = get_ptn_width(game, ptn), h = get_ptn_height(game, ptn);
  EXPECT_EQ(get_tap_icon_scale(game, ptn, 100, kKey), 80);
  EXPECT_EQ(app.zoom_ofs[0], (w - 80 * w / 100) / 2);
  EXPECT_EQ(app.zoom_ofs[1], (h - 80 * h / 100) / 2);
  EXPECT_EQ(get_tap_icon_scale(game, 55, kKey), 44);
  app.joyTrg = KeyBit(kKey);
  EXPECT_EQ(get_tap_icon_scale(game, ptn, 100, kKey), 100);
  EXPECT_EQ(app.zoom_ofs[0], 0);
  EXPECT_EQ(app.zoom_ofs[1], 0);
  EXPECT_EQ(get_tap_icon_scale(game, ptn, 100, 0), 100);
}

// The label's colour and offset, and the key's area and tag, of a key cap.
TEST_F(PushButtonsTest, AKeyCapLightsSinksAndTagsByItsState) {
  constexpr uint32_t kWhite = 0xFFFFFF, kYellow = 0xFFFF00, kGrey = 0x777777;
  struct Case {
    int idx, csr, sel, act_sel_draw, key_cursor;
    bool held;
    uint32_t colour;
    int offset;
  };
  // A held cap sinks by 3 unless sel or the key cursor setting is on. Grey from sel wins over
  // everything else. Yellow needs idx equal to csr together with either act_sel_draw or the key
  // cursor, so the third row, which has neither, stays white.
  const Case cases[] = {
      {0, 1, 0, 0, 0, false, kWhite, 0}, {0, 1, 0, 0, 0, true, kWhite, 3},
      {1, 1, 0, 0, 0, true, kWhite, 3},  {1, 1, 0, 1, 0, true, kYellow, 3},
      {1, 1, 0, 0, 1, true, kYellow, 0}, {0, 1, 0, 0, 1, true, kWhite, 0},
      {0, 1, 1, 0, 0, true, kGrey, 0},   {1, 1, 1, 1, 0, true, kGrey, 0},
  };
  // The face of the label, drawn over its outline.
  const auto label = [&]() -> const FontStrReqPos* {
    for (int i = game.req_cnt - 1; i >= 0; --i)
      if (game.str_req[i].c == u'決') return &game.str_req[i];
    return nullptr;
  };
  app.joy = app.joyTrg = 0;
  StartFrame();
  // Drawn with no key held to find where the label rests. Later checks compare against this spot
  // and so don't depend on the glyph's own metrics.
  draw_ptn_key_sub(game, u"決", 100, 200, 160, 40, kKey, 0, 1, 0, 0, 0, 0, 0);
  ASSERT_TRUE(label());
  const float rest_x = label()->x, rest_y = label()->y;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.idx << c.csr << c.sel << c.act_sel_draw << c.key_cursor << c.held);
    app.sys_save[sys::kKeyCursor] = static_cast<int8_t>(c.key_cursor);
    app.joy = c.held ? KeyBit(kKey) : 0;
    app.joyTrg = 0;
    StartFrame();
    draw_ptn_key_sub(game, u"決", 100, 200, 160, 40, kKey, c.idx, c.csr, c.sel, 0, c.act_sel_draw,
                     0, 0);
    const auto* text = label();
    ASSERT_TRUE(text);
    EXPECT_NEAR(text->col.r, (c.colour >> 16 & 0xFF) / 255.0f, 0.005f);
    EXPECT_NEAR(text->col.g, (c.colour >> 8 & 0xFF) / 255.0f, 0.005f);
    EXPECT_NEAR(text->col.b, (c.colour & 0xFF) / 255.0f, 0.005f);
    EXPECT_FLOAT_EQ(text->x - rest_x, c.offset);
    EXPECT_FLOAT_EQ(text->y - rest_y, c.offset);
  }
  // The setting would stop a held cap from sinking, so it is put back before the other key calls
  // are tried.
  app.sys_save[sys::kKeyCursor] = 0;

  app.joy = 0;
  StartFrame();
  game.sys_button_key = {};
  draw_ptn_key2(game, u"決", 100, 200, kKey, 4, 0, 0);
  // The touch area keeps the cap's width but reaches 8 pixels past it above and below: 200 - 8 =
  // 192, and 48 + 2 * 8 = 64.
  EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{100, 192, 180, 64}));
  EXPECT_EQ(game.sys_button_key[kKey].request, 4);
  EXPECT_EQ(game.sys_button_key[kKey].tag, 1);
  EXPECT_EQ(game.dim_key_flg, 1);
  EXPECT_FLOAT_EQ(label()->x - rest_x, 10);  // centred on 180 rather than 160
  EXPECT_FLOAT_EQ(label()->y - rest_y, 4);   // 48 high rather than 40

  StartFrame();
  game.sys_button_key = {};
  game.dim_key_flg = 0;
  draw_ptn_key_haba(game, u"決", 100, 200, 60, 30, kKey, 4, 0, 0);
  // The same margin applies to a cap of chosen size, 30 + 2 * 8 = 46. Given the same 4 after the
  // key, this call leaves request at -1 and dim_key_flg at 0, unlike draw_ptn_key2.
  EXPECT_EQ(game.sys_button_key[kKey].area, (RectInt{100, 192, 60, 46}));
  EXPECT_EQ(game.sys_button_key[kKey].request, -1);
  EXPECT_EQ(game.dim_key_flg, 0);
  // The label is centred, so it moves by half the difference in size from the resting cap: (60 -
  // 160) / 2 = -50 across and (30 - 40) / 2 = -5 down.
  EXPECT_FLOAT_EQ(label()->x - rest_x, -50);
  EXPECT_FLOAT_EQ(label()->y - rest_y, -5);

  StartFrame();
  game.sys_button_key = {};
  draw_ptn_key(game, u"決", 100, 200, 0, 4, 0, 1);
  EXPECT_FALSE(game.sys_button_key[kKey].registered());
}

}  // namespace
}  // namespace cathedrion
