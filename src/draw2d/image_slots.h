#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "draw2d/image_tables.h"

namespace cathedrion {

struct gameSystem;

// Loads the asset `name`_`num` ("set", 7 is "set_007") into a slot, with `ptnTbl` as the patterns
// from `ptnIdx` on. An empty table or a `ptnIdx` of -1 registers none.
void image_ptn_set_name_png(gameSystem& game, std::string_view name, int imgIdx,
                            PatternTable ptnTbl, int ptnIdx, int num, int pal = 0);
// The same from a data file.
void image_ptn_set_name(gameSystem& game, std::string_view name, int imgIdx, PatternTable ptnTbl,
                        int ptnIdx, int num, int pal = 0);
// Only marks the slot as wanted.
void image_ptn_set(gameSystem& game, int name, int imgIdx, PatternTable ptnTbl, int ptnIdx, int num,
                   int pal = 0);
// Does nothing.
inline void java_image_ptn_set_sub() {}
// Load the asset, or the data file, `file`; with `cen_flg` the table has six values to a row.
void java_image_ptn_set_file_png(gameSystem& game, std::string_view file, int imgIdx,
                                 PatternTable ptnTbl, int ptnIdx, int pal, bool cen_flg);
void java_image_ptn_set_file(gameSystem& game, std::string_view file, int imgIdx,
                             PatternTable ptnTbl, int ptnIdx, int pal, bool cen_flg);

// Each loads a picture without patterns, and answers its texture slot or -1.
int image_set(gameSystem& game, std::span<const uint8_t> buf, int imgIdx, int size);
int java_image_set(gameSystem& game, std::span<const uint8_t> buf, int imgIdx, int size);
int image_set_png(gameSystem& game, std::string_view name, int imgIdx);

// Releases a slot's picture.
void Iimage_free(gameSystem& game, int num);
// The same, and stops its patterns. With `isNonLoadChk` a system sheet stays wanted.
void image_delete(gameSystem& game, int imgIdx, bool isNonLoadChk = false);
// Marks a system sheet as wanted or not; other slots have no mark.
void SysImgLoadChk(gameSystem& game, int imgIdx, bool setFlg);
// Moves the picture of slot `imgIdx2` to slot `imgIdx`.
void image_copy(gameSystem& game, int imgIdx, int imgIdx2);

// The height (`get_size_flg` not 0) or width of a slot's picture; 0 when it is empty.
int get_image_size(gameSystem& game, int imgIdx, int get_size_flg);
// The size of a texture slot; 0 for -1.
int Iget_image_width(gameSystem& game, int no);
int Iget_image_height(gameSystem& game, int no);

}  // namespace cathedrion
