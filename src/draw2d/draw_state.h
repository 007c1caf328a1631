#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "draw2d/image_control.h"
#include "engine/fwd.h"
#include "shell/geometry.h"

namespace cathedrion {

constexpr int kLastDrawLayer = 11;  // layers count from 1
constexpr int kMaxRequests = 5500;  // in one layer
constexpr int kMaxRuns = 550;       // in one layer
constexpr int kMaxMaterials = 550;
constexpr int kTextureSlots = 200;
constexpr int kImageSlots = 256;
constexpr int kPatternImageSlots = 72;  // the image slots that can hold patterns
constexpr int kPatternCount = 2955;

template <class T>
using PerDrawLayer = std::array<T, kLastDrawLayer + 1>;

// One value for each corner: top left, top right, bottom right, bottom left.
template <class T>
using Corners = std::array<T, 4>;

// The drawing layer's part of the work record.
struct DrawState {
  std::array<int16_t, kPatternCount * 4> all_ptn{};       // x, y, width, height of each pattern
  std::array<int16_t, kPatternCount> all_idx{};           // the image slot of each pattern
  std::bitset<kPatternCount> unmade_patterns;             // their sheet has no picture for them
  std::array<int8_t, kPatternImageSlots> img_type_tbl{};  // 1 while the slot's patterns are drawn
  std::array<bool, kTextureSlots> texture_load_flg{};     // marks kept by the 3D texture loading
  std::array<int16_t, 118> image_ptn{};                   // first pattern of each character picture
  std::array<bool, 10> isSysLoad{};                       // the system sheets that are wanted
  bool cut_cen_data_flg = false;   // pattern tables being loaded have six values to a row
  bool sys_img_read = false;       // the card sheets have been loaded
  bool dialogSuspendWait = false;  // a dialog waits for the pictures to return after a pause
  int32_t reset_cnt = 0;           // idle steps of the reload

  int16_t bup_read_idx = -1;             // portrait shown in the status menu; -1 none
  int16_t bup_read_img_idx = 0;          // its image slot, from image_slot::kPortrait
  int16_t bup_read_img_idx_kyoten = -1;  // character of the home-base portrait; -1 none

  int16_t map_put_size_x = 0;  // map cells that cover the screen
  int16_t map_put_size_y = 0;
  int16_t map_cel_size = 0;    // pixels of a cell
  int16_t map_cel_line_x = 0;  // cells in a row of the cell texture
  int16_t mini_map_zoom = 0;   // divisor of reduced tiles; nothing sets it

  int16_t trans_mode = 0;             // how `draw_ptn_sub` turns and mirrors (see transform_mode)
  int16_t draw_req_alpha = 100;       // percent, for patterns drawn with kBlendRequestedAlpha
  int32_t backMeshAlphaLockTime = 0;  // calls for which `back_mesh_draw` darkens by half

  int32_t fonty = 0;          // added to the y of styled text
  int32_t fontHeight = 15;    // nominal height of a text line
  int32_t huti_col = 0;       // outline colour, 0xRRGGBB
  int32_t huti_alpha = 255;   // outlines are drawn only at 255
  int32_t shadow_col = 0;     // text shadow colour
  int32_t shadow_alpha = 0;   // shadows are drawn only at 255
  uint8_t kazuSmallSize = 0;  // advance of half-width text digits
};

// A glyph that has its place among the requests and gets its atlas rectangle at the flush.
struct FontStrReqPos {
  float x = 0, y = 0, r = 0, b = 0;  // left, top, right, bottom
  engine::Color col;
  int32_t flg = 0;                         // request flag bits
  char16_t c = 0;                          // the character
  int32_t cx = 0, cy = 0, cw = 0, ch = 0;  // the clip rectangle when it was drawn
  float sx = 1, sy = 1;                    // font pixels to a logical pixel
  int32_t font_idx = 0;                    // element of `tex_font_res`
};

// The limits whose overflow is logged, once each.
enum class DrawLimit { kRequests, kRuns, kMaterials, kPatterns, kLayers, kCount };

// The drawing layer's part of the game object.
struct DrawSystemState {
  // Each layer has a camera and a mesh. Element 0 is not used.
  PerDrawLayer<engine::Handle<engine::SceneObject>> gcam_tbl;
  PerDrawLayer<engine::Handle<engine::Camera>> gcamtblComp;
  PerDrawLayer<bool> isGcamLoad{};  // the camera exists
  PerDrawLayer<engine::Handle<engine::SceneObject>> gobj2d_tbl;
  PerDrawLayer<engine::Handle<engine::MeshRenderer>> gobj2d_mRenderer;
  PerDrawLayer<engine::MeshPtr> gobj2d_meshFilter;
  PerDrawLayer<float> gcam_zomm_keep{};         // zoom that the camera was last set up with
  PerDrawLayer<bool> gcam_orthographic_mode{};  // it was last set up for 2D
  PerDrawLayer<float> gcam_keepCamPosX{};       // and its centre then
  PerDrawLayer<float> gcam_keepCamPosY{};
  PerDrawLayer<float> layer_zoom{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // to open the layer with

  int32_t cam_layer = 1;                     // the layer being filled
  bool last_layer_shared = false;            // the last layer is taking those beyond it as well
  engine::Handle<engine::SceneObject> gcam;  // its camera
  engine::Handle<engine::Camera> gcamComp;
  engine::Handle<engine::Transform> gcamCompTrans;
  engine::Handle<engine::SceneObject> gobj2d;  // its mesh object
  int32_t end_cam_layer = 1;                   // last layer of the finished frame
  float mapZoomValue = 1;                      // zoom of layer 1
  bool isCamChkStart = false;                  // cameras are set up only when something changed
  int32_t disp_width = kScreenWidth;           // the logical display
  int32_t disp_height = kScreenHeight;
  float view_scale = 1;  // device pixels to a logical pixel
  float view_x = 0;      // letterbox margins in device pixels
  float view_y = 0;

  // The requests of the current layer.
  int32_t req_cnt = 0;
  int32_t g3d_req_cnt = 0;  // 3D draws, which also make the layer count as used
  float req_z_ofs = 0;      // added to every depth
  std::vector<int32_t> req_tno = std::vector<int32_t>(kMaxRequests);  // texture slot
  std::vector<Corners<engine::Vec3>> req_vert = std::vector<Corners<engine::Vec3>>(kMaxRequests);
  std::vector<Corners<engine::Vec2>> req_uv = std::vector<Corners<engine::Vec2>>(kMaxRequests);
  // the texture coordinates that it samples within, for textured requests
  std::vector<engine::Vec4> req_uv_bounds = std::vector<engine::Vec4>(kMaxRequests);
  std::vector<Corners<engine::Color>> req_col = std::vector<Corners<engine::Color>>(kMaxRequests);
  std::vector<int32_t> req_vcnt = std::vector<int32_t>(kMaxRequests);  // 4, 3, or 0 for nothing
  std::vector<int32_t> req_flg = std::vector<int32_t>(kMaxRequests);   // bits of request_flag
  std::vector<int32_t> req_mtl = std::vector<int32_t>(kMaxRequests);   // its sub-mesh; -1 none

  // The sub-meshes of the last flush, one for each run of requests.
  std::array<int32_t, kMaxRuns> mtl_tcnt{};  // index count
  std::array<int32_t, kMaxRuns> mtl_flg{};   // flag word of its requests
  std::array<int32_t, kMaxRuns> mtl_tno{};   // texture slot of its requests
  std::array<int32_t, kMaxRuns> mtl_s{};     // depth-write selector, always bit 25
  std::array<int32_t, 500> stbl{};           // a spare table of the renderer; nothing reads it
  std::bitset<static_cast<int>(DrawLimit::kCount)> limits_reported;

  engine::Color req_col2 = engine::kWhite;  // colour of fills, lines and text
  float pofs = 0;                           // inset of source rectangles in texture pixels

  int32_t clip_x = 0, clip_y = 0, clip_w = kScreenWidth, clip_h = kScreenHeight;
  bool clip_enable_flg = true;  // fills, lines and sprites are clipped; text always is
  std::array<RectInt, 10> save_clip{};
  int32_t save_clip_idx = 0;

  std::array<engine::TexturePtr, kTextureSlots> tex_tbl;
  std::array<bool, kTextureSlots> isTexLoadSuccess{};  // the slot holds a texture
  std::array<int32_t, kTextureSlots> tex_width{};
  std::array<int32_t, kTextureSlots> tex_height{};
  std::array<bool, kTextureSlots> cobj_tex_del_flg{};         // a model's texture, to be released
  std::array<std::string, kTextureSlots> keep_read_tex_name;  // and the asset that it came from
  std::array<int8_t, kImageSlots> img_load_type{};            // 1 an asset, 0 made from bytes
  std::array<std::string, kImageSlots> image_files;       // the asset last loaded into each slot
  std::array<int32_t, 3> released_portraits{-1, -1, -1};  // what a pause took from their slots

  std::array<engine::MaterialPtr, kMaxMaterials> mtl_tbl;
  std::array<bool, kMaxMaterials> nor_mtl_set{};     // made with the normal-map shader
  std::array<int16_t, kMaxMaterials> mtlSetTexNo{};  // texture slot bound; -1 to bind again
  std::unordered_map<int64_t, int32_t> mtl_dict;     // settings to element of `mtl_tbl`
  int32_t mtl_idx = 0;                               // the first free element
  engine::MaterialPtr MaterialCustomMobile;          // for request_flag::kSharedMaterial
  const engine::Shader* tilemapShader = nullptr;     // of normal-mapped tiles

  std::array<engine::FontPtr, 1> tex_font_res;
  bool text_font_start_flg = false;  // the font has been loaded once
  bool font_reset_flg = false;       // the font is to be loaded again; nothing sets or reads it
  int16_t font_render_flg = 0;       // 1 when the font has its glyphs without being asked
  int32_t font_size = 18;            // pixels
  int32_t old_font_size = -1;        // as the last `setFont` left it; -1 before start-up
  std::vector<FontStrReqPos> str_req = std::vector<FontStrReqPos>(kMaxRequests);  // by request
  std::vector<int32_t> font_str_req_dict;     // the requests of this layer that are glyphs
  std::unordered_map<int32_t, char16_t> uni;  // Shift-JIS code to character
  std::u16string text_scratch;                // a text taken apart while it is drawn

  std::array<ImgCtrl, 16> imgCtrl;
  int32_t idxSaveCharMsg = -1;  // the shopkeeper's line; -1 before the first
  int32_t idxSaveCharHyo = 0;   // the shopkeeper's expression
};

}  // namespace cathedrion
