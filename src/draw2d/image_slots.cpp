/*
 * Fills, moves and empties the numbered image slots, and records which slot each pattern is drawn
 * from. The outer loaders mark a system sheet as wanted, release the slot's old picture, make the
 * new texture and set the slot's type; the `java_` ones do the loading without the mark or the
 * type. `all_img` holds a slot's texture, or -1 when it is empty, and `img_load_type` tells which
 * of two delete calls that texture needs, so the two must change together.
 */
#include "draw2d/image_slots.h"

#include <algorithm>
#include <utility>

#include "draw2d/materials.h"
#include "draw2d/requests.h"
#include "engine/base/text.h"
#include "platform/files/resources.h"
#include "shell/game_system.h"

namespace cathedrion {
namespace {

std::string NumberedFile(std::string_view name, int number) {
  return engine::Format("{0}_{1:D3}", name, number);
}

// Rows are counted in whole strides: an anchored table of 60 values has 60 / 6 = 10 patterns. Only
// the first four values of a row are copied here, so the anchor pair is passed over.
void RegisterPatterns(gameSystem& game, std::string_view file, int slot, PatternTable table,
                      int first, bool anchored) {
  auto& app = game.gameLibWork;
  // A slot left at -1 by a failed load registers nothing, and the entries already held for those
  // pattern numbers stay as they are.
  if (first < 0 || first >= kPatternCount || game.shared_data.all_img[slot] == -1) return;
  const int stride = anchored ? 6 : 4;
  const int rows = static_cast<int>(table.size()) / stride;
  // An overlong table is reported and then cut: the loop stops at the last row that fits below
  // `kPatternCount`.
  if (first + rows > kPatternCount) ReportLimit(game, DrawLimit::kPatterns);

  const auto unmade = UnmadeRows(file);
  for (int row = 0; row < std::min(rows, kPatternCount - first); ++row) {
    app.all_idx[first + row] = static_cast<int8_t>(slot);
    std::ranges::copy(table.subspan(row * stride, 4), app.all_ptn.begin() + 4 * (first + row));
    // The binary search relies on `UnmadeRows` giving its rows in ascending order.
    app.unmade_patterns[first + row] = std::ranges::binary_search(unmade, row);
  }
}

}  // namespace

void image_ptn_set_name_png(gameSystem& game, std::string_view name, int imgIdx,
                            PatternTable ptnTbl, int ptnIdx, int num, int pal) {
  auto& app = game.gameLibWork;
  SysImgLoadChk(game, imgIdx, true);
  java_image_ptn_set_file_png(game, NumberedFile(name, num), imgIdx, ptnTbl, ptnIdx, pal,
                              app.cut_cen_data_flg);
  app.img_type_tbl[imgIdx] = 1;
}

void image_ptn_set_name(gameSystem& game, std::string_view name, int imgIdx, PatternTable ptnTbl,
                        int ptnIdx, int num, int pal) {
  auto& app = game.gameLibWork;
  SysImgLoadChk(game, imgIdx, true);
  java_image_ptn_set_file(game, NumberedFile(name, num), imgIdx, ptnTbl, ptnIdx, pal,
                          app.cut_cen_data_flg);
  app.img_type_tbl[imgIdx] = 1;
}

void image_ptn_set(gameSystem& game, int /*name*/, int imgIdx, PatternTable /*ptnTbl*/,
                   int /*ptnIdx*/, int /*num*/, int /*pal*/) {
  SysImgLoadChk(game, imgIdx, true);
}

void java_image_ptn_set_file_png(gameSystem& game, std::string_view file, int imgIdx,
                                 PatternTable ptnTbl, int ptnIdx, int /*pal*/, bool cen_flg) {
  // The old texture must go first, because the next line overwrites the only handle this slot
  // keeps to it.
  Iimage_free(game, imgIdx);
  game.shared_data.all_img[imgIdx] = makeTexture_png(game, imgIdx, file, 1);
  // Set after `Iimage_free`, which resets it to 0 when it releases a picture. The 1 sends the next
  // release through `deleteTexture2`.
  game.img_load_type[imgIdx] = 1;
  game.image_files[imgIdx] = file;
  RegisterPatterns(game, file, imgIdx, ptnTbl, ptnIdx, cen_flg);
}

void java_image_ptn_set_file(gameSystem& game, std::string_view file, int imgIdx,
                             PatternTable ptnTbl, int ptnIdx, int /*pal*/, bool cen_flg) {
  Iimage_free(game, imgIdx);
  const auto bytes = sysFile::fread_buff(game, file, true, engine::Need::kCounted);
  // The old picture is already gone by now, so an unreadable file leaves the slot empty.
  if (bytes.empty()) return;
  game.shared_data.all_img[imgIdx] = makeTexture(game, imgIdx, bytes, 1);
  RegisterPatterns(game, file, imgIdx, ptnTbl, ptnIdx, cen_flg);
}

int image_set(gameSystem& game, std::span<const uint8_t> buf, int imgIdx, int size) {
  SysImgLoadChk(game, imgIdx, true);
  const int texture = java_image_set(game, buf, imgIdx, size);
  if (texture != -1) game.gameLibWork.img_type_tbl[imgIdx] = 1;
  return texture;
}

int java_image_set(gameSystem& game, std::span<const uint8_t> buf, int imgIdx, int size) {
  Iimage_free(game, imgIdx);
  // A size beyond the buffer would read past its end.
  const auto bytes = buf.first(std::clamp<size_t>(std::max(size, 0), 0, buf.size()));
  return game.shared_data.all_img[imgIdx] = makeTexture(game, imgIdx, bytes, 1);
}

int image_set_png(gameSystem& game, std::string_view name, int imgIdx) {
  SysImgLoadChk(game, imgIdx, true);
  // A first pattern of -1 makes `RegisterPatterns` return at once.
  java_image_ptn_set_file_png(game, name, imgIdx, {}, -1, 0, false);
  const int texture = game.shared_data.all_img[imgIdx];
  if (texture != -1) game.gameLibWork.img_type_tbl[imgIdx] = 1;
  return texture;
}

void Iimage_free(gameSystem& game, int num) {
  // The slot is marked empty before the texture is deleted, so a second call finds -1 and deletes
  // nothing twice.
  const int texture = std::exchange(game.shared_data.all_img[num], -1);
  if (texture == -1) return;
  if (game.img_load_type[num] == 1) {
    deleteTexture2(game, texture);
  } else {
    deleteTexture(game, texture);
  }
  game.img_load_type[num] = 0;
  game.res_unload_req_flg = true;
}

void image_delete(gameSystem& game, int imgIdx, bool isNonLoadChk) {
  if (!isNonLoadChk) SysImgLoadChk(game, imgIdx, false);
  Iimage_free(game, imgIdx);
  game.gameLibWork.img_type_tbl[imgIdx] = 0;
}

void SysImgLoadChk(gameSystem& game, int imgIdx, bool setFlg) {
  // The mark's index is the slot's place in the table, not its number: slot 45 is the third entry
  // and so sets `isSysLoad[2]`.
  const auto found = std::ranges::find(sysImgDefineTbl, imgIdx);
  if (found != sysImgDefineTbl.end())
    game.gameLibWork.isSysLoad[found - sysImgDefineTbl.begin()] = setFlg;
}

void image_copy(gameSystem& game, int imgIdx, int imgIdx2) {
  auto& app = game.gameLibWork;
  auto& textures = game.shared_data.all_img;
  const int source = textures[imgIdx2];
  // An empty source leaves the target as it was. Copying a slot onto itself has to stop here, or
  // the steps below would delete its only picture.
  if (source == -1 || imgIdx == imgIdx2) return;
  app.img_type_tbl[imgIdx] = app.img_type_tbl[imgIdx2];
  game.img_load_type[imgIdx] = std::exchange(game.img_load_type[imgIdx2], 0);
  // The target takes the texture before the source gives it up. It goes into the texture slot with
  // the same number as the image slot, which is why `imgIdx` then serves as the handle too.
  SetTexture(game, imgIdx, game.tex_tbl[source]);
  deleteTexture(game, source);
  textures[imgIdx] = imgIdx;
  textures[imgIdx2] = -1;
}

int get_image_size(gameSystem& game, int imgIdx, int get_size_flg) {
  const int texture = game.shared_data.all_img[imgIdx];
  return get_size_flg ? Iget_image_height(game, texture) : Iget_image_width(game, texture);
}

int Iget_image_width(gameSystem& game, int no) { return tex_getWidth(game, no); }

int Iget_image_height(gameSystem& game, int no) { return tex_getHeight(game, no); }

}  // namespace cathedrion
