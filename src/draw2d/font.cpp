/*
 * Draws text in two stages. Laying out a string turns its characters into glyph boxes and reserves
 * a numbered draw request for them at once, which fixes their place in the drawing order. The
 * corners and atlas coordinates stay open until dynamic_font_pos_recalc, because the atlas may
 * still change while text is being asked for. The stages share str_req, which holds the boxes, and
 * font_str_req_dict, which lists the request numbers still to be filled in. Text measuring and the
 * Shift-JIS table reader stand beside this path.
 */
#include "draw2d/font.h"

#include <algorithm>
#include <optional>

#include "draw2d/materials.h"
#include "draw2d/requests.h"
#include "engine/assets/resources.h"
#include "engine/base/text.h"
#include "engine/graphics/mesh.h"
#include "platform/files/resources.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

constexpr float kNativeFontSize = engine::Font::kNativeSize;
constexpr char16_t kIdeographicSpace = u'\u3000';

// Null when the font lacks the character, or is released for a pause.
const engine::Glyph* GlyphOf(gameSystem& game, char16_t character) {
  engine::Font* font = game.tex_font_res[0].get();
  if (!font) return nullptr;
  // While font_render_flg is 0 a character is requested even if the font already has it; after
  // that, only when it is missing.
  if (game.font_render_flg == 0 || !font->Find(character)) font->Request(character);
  return font->Find(character);
}

// What the clip rectangle takes from each side of a glyph, in font pixels.
struct GlyphCuts {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// Moves the glyph's edges to the clip rectangle and returns what was cut. sx and sy are the
// inverse of the drawing scale: at scale 2, a glyph starting at 90 against a clip edge of 100
// loses 10 screen pixels, which is 10 * 0.5 = 5 font pixels.
GlyphCuts TrimGlyph(FontStrReqPos& glyph) {
  const int right = glyph.cx + glyph.cw;
  const int bottom = glyph.cy + glyph.ch;
  GlyphCuts cuts;
  if (glyph.x < glyph.cx) {
    cuts.left = (glyph.cx - glyph.x) * glyph.sx;
    glyph.x = glyph.cx;
  }
  if (glyph.y < glyph.cy) {
    cuts.top = (glyph.cy - glyph.y) * glyph.sy;
    glyph.y = glyph.cy;
  }
  if (glyph.r > right) {
    cuts.right = (glyph.r - right) * glyph.sx;
    glyph.r = right;
  }
  if (bottom < static_cast<int>(glyph.b)) {
    cuts.bottom = (glyph.b - bottom) * glyph.sy;
    glyph.b = bottom;
  }
  return cuts;
}

// Gives the corners clockwise from the top left of the glyph as seen on screen. Dividing by the
// atlas size turns cuts in pixels into texture coordinates. The height in uv has to be negative
// for the cuts to shrink the area, since top is v + h and moves towards v. A turned glyph lies on
// its side in the atlas, so its screen vertical runs along u.
Corners<engine::Vec2> AtlasCorners(const gameSystem& game, const engine::Glyph& glyph,
                                   GlyphCuts cuts) {
  const auto [u, v, w, h] = glyph.uv;
  const int width = game.tex_width[texture_slot::kFontAtlas];
  const int height = game.tex_height[texture_slot::kFontAtlas];
  if (glyph.turned) {
    const float top = u + w - cuts.top / width, bottom = u + cuts.bottom / width;
    const float left = v - cuts.left / height, right = v + h + cuts.right / height;
    return {{{top, left}, {top, right}, {bottom, right}, {bottom, left}}};
  }
  const float left = u + cuts.left / width, right = u + w - cuts.right / width;
  const float top = v + h + cuts.top / height, bottom = v - cuts.bottom / height;
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void PlaceGlyph(gameSystem& game, int request) {
  // A copy, so that trimming leaves the stored box as it was.
  FontStrReqPos placed = game.str_req[request];
  const engine::Font* font = game.tex_font_res[placed.font_idx].get();
  const engine::Glyph* glyph = font ? font->Find(placed.c) : nullptr;
  const GlyphCuts cuts = TrimGlyph(placed);
  // A glyph wholly outside the clip rectangle comes out of TrimGlyph with its left edge at or past
  // its right one, or its top at or past its bottom.
  const bool visible = glyph && placed.x < placed.r && placed.y < placed.b;

  game.req_tno[request] = texture_slot::kFontAtlas;
  game.req_flg[request] = placed.flg | request_flag::kTextured;
  // The request number is already taken, so a hidden glyph becomes a request without vertices.
  game.req_vcnt[request] = visible ? 4 : 0;
  if (!visible) return;
  set_vert(game, game.req_vert[request], placed.x, placed.y, placed.r, placed.y, placed.r, placed.b,
           placed.x, placed.b);
  game.req_uv[request] = AtlasCorners(game, *glyph, cuts);
  game.req_uv_bounds[request] = engine::kUnboundedUv;
  game.req_col[request].fill(placed.col);
}

}  // namespace

void tex_font_init(gameSystem& game) {
  game.font_str_req_dict.clear();
  game.font_str_req_dict.reserve(kMaxRequests);
  text_font_reload(game, 0);
  // Tells GlyphOf whether the freshly loaded font can already be searched without requesting
  // first.
  game.font_render_flg = game.tex_font_res[0]->Find(u'A') != nullptr;
}

void text_font_reload(gameSystem& game, int mode) {
  if (mode != 0 && !game.text_font_start_flg) return;
  game.text_font_start_flg = true;
  game.tex_font_res[0] = engine::LoadFont("font/PixelMplusRegular_0");
  // The atlas belongs to the font just loaded, so the slot has to be bound again after a reload.
  SetTexture(game, texture_slot::kFontAtlas, game.tex_font_res[0]->atlas());
}

void tex_font_req(gameSystem& game, std::u16string_view str, float x, float y, engine::Color col) {
  const float scale = game.font_size / kNativeFontSize;
  // The pen sits 0.9 of the font size below the top of the line: 18 pixels at size 20.
  const float baseline = y + 0.9f * kNativeFontSize * scale;
  for (const char16_t character : str) {
    const engine::Glyph* glyph = GlyphOf(game, character);
    if (glyph) draw_dynamic_str_tex(game, x, baseline, scale, scale, col, 0, *glyph, 0, character);
    // A missing glyph reserves nothing but still leaves a gap of one full font size, as the
    // ideographic space does.
    x += scale * (glyph && character != kIdeographicSpace ? glyph->advance : kNativeFontSize);
  }
}

// Screen y grows downwards while box.y counts up from the baseline, and box.height is negative, so
// subtracting it puts the bottom below the top. Neither scale may be 0, as their inverses are
// stored. The clip rectangle is copied now because it may differ by the time the glyph is placed.
void draw_dynamic_str_tex(gameSystem& game, float x, float y, float sx, float sy, engine::Color col,
                          int flg, const engine::Glyph& cinfo, int font_idx, char16_t drawStr) {
  // With no request left the glyph is dropped silently.
  if (!HasRoomForRequest(game)) return;
  const float left = x + cinfo.box.x * sx;
  const float top = y - cinfo.box.y * sy;
  game.str_req[game.req_cnt] = {.x = left,
                                .y = top,
                                .r = left + cinfo.box.width * sx,
                                .b = top - cinfo.box.height * sy,
                                .col = col,
                                .flg = flg,
                                .c = drawStr,
                                .cx = game.clip_x,
                                .cy = game.clip_y,
                                .cw = game.clip_w,
                                .ch = game.clip_h,
                                .sx = 1 / sx,
                                .sy = 1 / sy,
                                .font_idx = font_idx};
  game.font_str_req_dict.push_back(game.req_cnt++);
}

void dynamic_font_pos_recalc(gameSystem& game) {
  // Asking for a glyph may move the others, so all are asked for before any is placed.
  for (const int request : game.font_str_req_dict) GlyphOf(game, game.str_req[request].c);
  // PlaceGlyph copes with a glyph that is still missing by emptying its request.
  for (const int request : game.font_str_req_dict) PlaceGlyph(game, request);
  game.font_str_req_dict.clear();
}

int str_getWidth(gameSystem& game, std::u16string_view str) {
  int advance = 0;
  for (const char16_t character : str) {
    if (const engine::Glyph* glyph = GlyphOf(game, character)) advance += glyph->advance;
  }
  // Rounds once, after scaling the whole sum, so that errors do not add up over the characters.
  return static_cast<int>(advance * (game.font_size / kNativeFontSize) + 0.5f);
}

int str_getHeight(gameSystem& game) { return game.font_size; }

void set_pofs(gameSystem& game, float ofs) { game.pofs = ofs; }

void sjis_tbl_set(gameSystem& game) {
  const auto bytes = sysFile::fread_buff(game, "sjis", true);
  ReadShiftJisTable(game, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Reads hexadecimal tokens in pairs, a code and then its character: "82A0", tab, "3042" sets
// uni[0x82A0] to 0x3042.
void ReadShiftJisTable(gameSystem& game, std::string_view text) {
  // A bad token still counts as half of its pair, so that the later pairs stay in step.
  std::optional<int> code;
  bool expects_code = true;
  while (!text.empty()) {
    const std::string_view token = text.substr(0, text.find_first_of("\t\n\r"));
    // The last token may have no separator after it, hence the limit to what is left.
    text.remove_prefix(std::min(token.size() + 1, text.size()));
    // Neighbouring separators such as "\r\n" yield empty tokens, which must not count as half of a
    // pair.
    if (token.empty()) continue;
    const std::optional<int> value = engine::ParseInt(token, 16);
    if (expects_code) {
      code = value;
    } else if (code && value) {
      game.uni[*code] = static_cast<char16_t>(*value);
    }
    expects_code = !expects_code;
  }
}

}  // namespace cathedrion
