/*
 * Draws texts by settling a top left corner once and then sending the same string to tex_font_req
 * one or more times at small offsets. Outline and shadow passes come before the body, which so
 * ends up on top. Colour and size are shared state in gameSystem: passes are tinted with req_col2
 * and widths measured at the current size, so both must be set before a call. The unstyled
 * functions take y as it is, so callers that want `fonty` add it themselves, as DrawBoxedLabel
 * does. Labels and message codes use text_scratch as working space.
 */
#include "draw2d/text.h"

#include <algorithm>

#include "data/number_tables.h"
#include "script/markup/markup.h"
#include "script/messages/message_text.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

using TextOffsets = std::span<const engine::Vec2>;
// Offsets are pixels from the text's own corner, and each entry costs one full draw of the text.
constexpr auto kWideCross = std::to_array<engine::Vec2>({{-2, 0}, {0, -2}, {2, 0}, {0, 2}});
constexpr auto kNarrowCross = std::to_array<engine::Vec2>({{-1, 0}, {0, -1}, {1, 0}, {0, 1}});
constexpr auto kNarrowCorners = std::to_array<engine::Vec2>({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
constexpr auto kWideCorners = std::to_array<engine::Vec2>({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}});
// Fills the gaps between kWideCross and kWideCorners: the three rings together cover the 16 edge
// cells of a 5 by 5 square.
constexpr auto kKnightMoves = std::to_array<engine::Vec2>(
    {{-2, -1}, {2, -1}, {2, 1}, {-2, 1}, {-1, -2}, {1, -2}, {1, 2}, {-1, 2}});
constexpr auto kShadowOffset = std::to_array<engine::Vec2>({{1, 1}});
constexpr int kOpaque = 255;

// A text with its top left corner settled, to be drawn in one pass or several.
struct PlacedText {
  // A reference and a view, neither of them owned, so a PlacedText must not outlive its string.
  gameSystem& game;
  std::u16string_view text;
  float x, y;

  // req_col2 is read at each pass, so the outline or shadow colour has to be set before the call
  // and the text colour put back before DrawBody.
  void DrawPasses(TextOffsets offsets) const {
    for (const auto offset : offsets)
      tex_font_req(game, text, x + offset.x, y + offset.y, game.req_col2);
  }
  // Only the body is reported to NoteDrawnText; the outline, shadow and second bold passes are
  // not, so a styled text is noted once.
  void DrawBody() const {
    engine::NoteDrawnText(text);
    tex_font_req(game, text, x, y, game.req_col2);
  }
  // Bold is the body drawn twice, the second time one pixel to the right.
  void DrawBold() const {
    DrawBody();
    tex_font_req(game, text, x + 1, y, game.req_col2);
  }
};

// Whole pixels: a centred text 15 wide moves left by 7, where PlaceTextF moves it by 7.5.
PlacedText PlaceText(gameSystem& game, std::u16string_view text, int x, int y, int type) {
  if (type & text_style::kCentred) x -= str_getWidth(game, text) / 2;
  return {game, text, static_cast<float>(x), static_cast<float>(y)};
}

PlacedText PlaceTextF(gameSystem& game, std::u16string_view text, float x, float y, int type) {
  if (type & text_style::kCentred) x -= 0.5f * str_getWidth(game, text);
  return {game, text, x, y};
}

void RestoreTextColor(gameSystem& game) {
  setColor(game, game.shared_data.now_col, game.shared_data.now_alpha);
}

// The ring is drawn only when `huti_alpha` is exactly 255; at a lower value there is no outline at
// all. It is drawn at the text's `now_alpha`, so it fades along with the text. The text colour is
// set again in either case, ready for the body.
void DrawTextOutline(const PlacedText& text, std::initializer_list<TextOffsets> rings) {
  gameSystem& game = text.game;
  if (game.gameLibWork.huti_alpha == kOpaque) {
    setColor(game, game.gameLibWork.huti_col, game.shared_data.now_alpha);
    for (const TextOffsets ring : rings) text.DrawPasses(ring);
  }
  RestoreTextColor(game);
}

// As with the outline, a `shadow_alpha` below 255 means no shadow rather than a faint one.
void DrawTextShadow(const PlacedText& text) {
  gameSystem& game = text.game;
  if (game.gameLibWork.shadow_alpha == kOpaque) {
    setColor(game, game.gameLibWork.shadow_col);
    text.DrawPasses(kShadowOffset);
  }
  RestoreTextColor(game);
}

bool StartsLabel(std::u16string_view text) {
  return text.size() >= 2 && text[0] == u'%' && text[1] >= u'0' && text[1] <= u'9';
}

// Answers how far the pen moves.
int DrawBoxedLabel(gameSystem& game, std::u16string_view text, int x, int y, int color_number) {
  constexpr int kLabelSize = 16;
  constexpr int kLabelFrame = 0xBBBBBB;
  const auto& colors = GDAT::labelStrColorTbl;
  // Taken before the first setColor below, since the frame, box and label colours replace it.
  const int plain_color = ColorChgHexadecimal(game.req_col2);
  // The size must change before the width is measured, or the box would not fit the text.
  const int plain_size = setFont(game, 0, kLabelSize);
  const int width = str_getWidth(game, text);
  setColor(game, kLabelFrame);
  // The frame is one pixel larger than the black box on every side. For a text 30 wide the box is
  // 32 by 19 and the frame 34 by 21.
  _fillRect(game, x - 1, y - 1, width + 4, 21);
  setColor(game, color::kBlack);
  _fillRect(game, x, y, width + 2, 19);
  // A colour number past the end of the table falls back to the colour of the surrounding text.
  setColor(game, color_number < std::ssize(colors) ? colors[color_number] : plain_color);
  _drawStringWidth(game, text, x + 1, y + game.gameLibWork.fonty + 1);
  setFont(game, 0, plain_size);
  setColor(game, plain_color);
  // The frame starts at x - 1 and is width + 4 wide, so this is its right edge: 33 for a text 30
  // wide.
  return width + 3;
}

}  // namespace

// With 20 set before, -4 gives 16 and answers 20. `font_size` is copied from `old_font_size` even
// for kKeepFontSize, so that call also ends a size chosen by set_font_type or set_font_type2.
int setFont(gameSystem& game, int /*fno*/, int size) {
  const int previous = game.old_font_size;
  if (size != kKeepFontSize) game.old_font_size = size < 0 ? previous + size : size;
  game.font_size = game.old_font_size;
  return previous;
}

// Types other than 0 and 1 leave the size as it is.
void set_font_type(gameSystem& game, int type) {
  if (type == 0) game.font_size = 20;
  if (type == 1) game.font_size = 14;
}

void set_font_type2(gameSystem& game, int size) { game.font_size = size; }

int get_str_width(gameSystem& game, std::u16string_view str) { return str_getWidth(game, str); }

// Bold is tested first and leaves out outline and shadow. An outlined text takes eight passes and
// then its body; kOutlineOnly stops before the body, even when kOutline is set too.
void drawString_sub(gameSystem& game, std::u16string_view str, int x, int y, int type) {
  const PlacedText text = PlaceText(game, str, x, y + game.gameLibWork.fonty, type);
  if (type & text_style::kBold) return text.DrawBold();
  if (type & (text_style::kOutline | text_style::kOutlineOnly)) {
    DrawTextOutline(text, {kWideCross, kNarrowCorners});
    if (type & text_style::kOutlineOnly) return;
  } else if (type & text_style::kShadow) {
    DrawTextShadow(text);
  }
  text.DrawBody();
}

// Differs from the whole-pixel version: kOutline uses a ring one pixel wide, and kOutlineOnly
// draws 16 passes two pixels wide and still goes on to the body. With both bits set, kOutline
// wins.
void drawString_subF(gameSystem& game, std::u16string_view str, float x, float y, int type) {
  const PlacedText text = PlaceTextF(game, str, x, y + game.gameLibWork.fonty, type);
  if (type & text_style::kBold) return text.DrawBold();
  if (type & text_style::kOutline) {
    DrawTextOutline(text, {kNarrowCross, kNarrowCorners});
  } else if (type & text_style::kOutlineOnly) {
    DrawTextOutline(text, {kKnightMoves, kWideCross, kWideCorners});
  } else if (type & text_style::kShadow) {
    DrawTextShadow(text);
  }
  text.DrawBody();
}

void drawString_sub(gameSystem& game, std::u16string_view str, int x, int y, int type, int ofx) {
  const auto& app = game.gameLibWork;
  const int length = static_cast<int>(str.size());
  // Centring goes by the pitch, not the glyph widths: three characters at a pitch of 20 start 30
  // to the left of x. The characters are then placed as kPlain so that they are not centred a
  // second time.
  if (type & text_style::kCentred) x -= ofx * length / 2;
  const auto character = [&](int k) {
    return PlaceText(game, str.substr(k, 1), x + k * ofx, y + app.fonty, text_style::kPlain);
  };

  const bool bold = type & text_style::kBold;
  const bool outlined = !bold && (type & text_style::kOutline);
  if (outlined) {
    setColor(game, app.huti_col, app.huti_alpha);
    // All outlines are drawn before the first body, since the ring of a character could otherwise
    // cover its left neighbour. Here `huti_alpha` is used as it is, with no test for 255.
    for (int k = 0; k < length; ++k) character(k).DrawPasses(kWideCross);
    RestoreTextColor(game);
  }
  for (int k = 0; k < length; ++k) {
    if (bold) {
      character(k).DrawBold();
      continue;
    }
    if (!outlined && (type & text_style::kShadow)) {
      setColor(game, app.shadow_col, app.shadow_alpha);
      character(k).DrawPasses(kShadowOffset);
      RestoreTextColor(game);
    }
    character(k).DrawBody();
  }
}

void drawString_sub_key(gameSystem& game, std::u16string_view str, int x, int y, int type,
                        int key_req) {
  const int sunk = PressOffset(game, key_req);
  drawString_sub(game, str, x + sunk, y + sunk, type);
}

// The percentage is of `font_size`: 50 with a size of 20 draws at 10, rounded down. The size put
// back is the `old_font_size` that setFont answered.
void drawString_sub_font(gameSystem& game, std::u16string_view str, int x, int y, int type,
                         int f_size) {
  const int previous = setFont(game, 0, f_size * game.font_size / 100);
  drawString_sub(game, str, x, y, type);
  setFont(game, 0, previous);
}

// With an outline or shadow the body takes `alpha` too, as the colour set after the pass carries
// it. Plain and bold texts ignore `alpha`. Outline wins over shadow.
void drawString_alpha(gameSystem& game, std::u16string_view str, int x, int y, int type,
                      int alpha) {
  const auto& app = game.gameLibWork;
  const PlacedText text = PlaceText(game, str, x, y + app.fonty, type);
  if (type & text_style::kBold) return text.DrawBold();
  if (type & (text_style::kOutline | text_style::kShadow)) {
    const bool outlined = type & text_style::kOutline;
    setColor(game, outlined ? app.huti_col : app.shadow_col, alpha);
    text.DrawPasses(outlined ? TextOffsets(kNarrowCross) : kShadowOffset);
    __setColor(game, game.shared_data.now_col, alpha);
  }
  text.DrawBody();
}

void drawStringRight_sub(gameSystem& game, std::u16string_view str, int x, int y, int type) {
  if (!(type & text_style::kShadow)) return _drawStringRight(game, str, x, y);
  const auto& app = game.gameLibWork;
  const PlacedText text =
      PlaceText(game, str, x - str_getWidth(game, str), y + app.fonty, text_style::kPlain);
  setColor(game, app.shadow_col);
  text.DrawPasses(kShadowOffset);
  setColor(game, game.shared_data.now_col);
  text.DrawBody();
}

void drawStringList(gameSystem& game, std::span<const std::u16string_view> str_tbl, int str_x,
                    int str_y, int margin_y, int type) {
  for (const std::u16string_view line : str_tbl) {
    drawString_sub(game, line, str_x, str_y, type);
    str_y += margin_y;
  }
}

// Collects plain characters until a label starts, draws them, then draws the label and goes on
// from the pen position. `str` must not view text_scratch, which is cleared here and refilled.
void drawStringLabel(gameSystem& game, std::u16string_view str, int x, int y) {
  std::u16string& plain = game.text_scratch;
  plain.clear();
  const auto draw_plain = [&] {
    if (plain.empty()) return;
    // The extra pixel makes room for the left side of a label's frame, which starts at x - 1.
    x = drawString_sub_plain(game, plain, x, y + game.gameLibWork.fonty, true) + 1;
    plain.clear();
  };
  while (!str.empty()) {
    if (!StartsLabel(str)) {
      // A % that starts no label is dropped; this also swallows the closing mark of the label
      // before it.
      if (str[0] != u'%') plain += str[0];
      str.remove_prefix(1);
      continue;
    }
    draw_plain();
    // The search starts at 3, so a label holds at least one character if any follow the digit. In
    // "%1MAX%" the end is 5 and the label "MAX". The closing mark stays in `str`, so a digit right
    // after it opens another label. Without a closing mark the label runs to the end.
    const size_t end = std::min(str.find(u'%', 3), str.size());
    x += DrawBoxedLabel(game, str.substr(2, end - 2), x, y, str[1] - u'0');
    str.remove_prefix(end);
  }
  draw_plain();
}

int _code_drawString2(gameSystem& game, std::u16string_view base_str, int x, int y, int col_num,
                      int cen_flg, int bold_num) {
  constexpr int kItemIconSize = 30;
  constexpr int kLastColor = 9;
  constexpr int kWholeText = 65535;
  auto& app = game.gameLibWork;
  const int text_color = game.shared_data.now_col;
  const int outline_color = app.huti_col;

  // del_com_str comes first: the strings in fStr and fStr2 used below are its results for this
  // text.
  app.icon_ofs_x = del_com_str(game, base_str);
  // A copy, so the view passed on does not depend on fStr2 staying unchanged while the text is
  // drawn.
  const std::u16string_view text = game.text_scratch = game.fStr2;
  const int width = str_getWidth(game, game.fStr);
  app.cur_msg_len =
      static_cast<int16_t>(width + (text.find(u"C7") != text.npos ? kItemIconSize : 0));
  // Packs colour, centring and bold into one number: colour 3, centred, bold 1 gives 0x1301. The
  // cap of 9 keeps the colour from running into the bold digit.
  const int style = std::min(col_num, kLastColor) * 0x100 + (cen_flg & 1) + bold_num * 0x1000;
  _code_drawString(game, text, 0, kWholeText, x - app.icon_ofs_x / 2, y, style, kWholeText, 0, 0);

  // Puts back the text and outline colours read at the top, both at full opacity whatever their
  // alpha was before.
  _setColor(game, text_color, kOpaque);
  app.icon_ofs_x = 0;
  setHutiColor(game, outline_color, kOpaque);
  return width;
}

bool IsKeyOshikomi(gameSystem& game, int key) {
  const auto& app = game.gameLibWork;
  // A held key has its bit in `joy` but not in `joyTrg`, so the pressed look starts after the
  // frame of the tap. The mask keeps the bit number within 0 to 63.
  return key != 0 && (app.joy & ~app.joyTrg & KeyBit(key & 63)) != 0;
}

int PressOffset(gameSystem& game, int key) { return IsKeyOshikomi(game, key) ? kPressDepth : 0; }

void _drawStringWidth(gameSystem& game, std::u16string_view str, int x, int y) {
  drawString_wt(game, str, x, y);
}

void _drawStringWidthF(gameSystem& game, std::u16string_view str, float x, float y) {
  drawString_wtF(game, str, x, y);
}

void drawString(gameSystem& game, std::u16string_view str, int x, int y, int /*pri*/,
                int /*buff_mode*/) {
  drawString_wt(game, str, x, y);
}

void drawStringF(gameSystem& game, std::u16string_view str, float x, float y) {
  drawString_wtF(game, str, x, y);
}

void drawString_wt(gameSystem& game, std::u16string_view str, int x, int y) {
  j_drawString(game, str, x, y, text_style::kPlain);
}

void drawString_wtF(gameSystem& game, std::u16string_view str, float x, float y) {
  j_drawStringF(game, str, x, y, text_style::kPlain);
}

// The right edge is answered even when nothing is drawn, so a false `write_flg` serves to measure.
int drawString_sub_plain(gameSystem& game, std::u16string_view str, int x, int y, bool write_flg,
                         int /*moji_max*/) {
  if (write_flg) drawString_wt(game, str, x, y);
  return x + str_getWidth(game, str);
}

float drawString_subF_plain(gameSystem& game, std::u16string_view str, float x, float y,
                            bool write_flg, int /*moji_max*/) {
  if (write_flg) drawString_wtF(game, str, x, y);
  return x + str_getWidth(game, str);
}

int _drawStringWidthCenter(gameSystem& game, std::u16string_view str, int x, int y) {
  drawStringCenter(game, str, x, y);
  return 0;
}

int _drawStringWidthCenterF(gameSystem& game, std::u16string_view str, float x, float y) {
  _drawStringCenterF(game, str, x, y);
  return 0;
}

void drawStringCenter(gameSystem& game, std::u16string_view str, int x, int y) {
  j_drawString(game, str, x, y, text_style::kCentred);
}

void _drawStringCenter(gameSystem& game, std::u16string_view str, int x, int y) {
  drawStringCenter(game, str, x, y);
}

void _drawStringCenterF(gameSystem& game, std::u16string_view str, float x, float y) {
  j_drawStringF(game, str, x, y, text_style::kCentred);
}

void _drawStringRight(gameSystem& game, std::u16string_view str, int x, int y) {
  drawString_wt(game, str, x - str_getWidth(game, str), y);
}

void j_drawString(gameSystem& game, std::u16string_view str, int x, int y, int flg) {
  PlaceText(game, str, x, y, flg).DrawBody();
}

void j_drawStringF(gameSystem& game, std::u16string_view str, float x, float y, int flg) {
  PlaceTextF(game, str, x, y, flg).DrawBody();
}

}  // namespace cathedrion
