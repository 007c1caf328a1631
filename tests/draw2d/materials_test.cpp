/*
 * Checks how materials are chosen and cached and how pictures become textures in numbered slots. A
 * slot is described by several shared tables at once: the texture, the success flag and the model
 * mark. The tests therefore look at all of those that a call should change, after a success and
 * after a failure. Failures are told by -1 and an empty slot, and the tests count log entries
 * before and after to prove that nothing else is said. The later tests cover the search for a free
 * slot and the limit of the material cache.
 */
#include <zip.h>

#include <fstream>
#include <iterator>

#include "draw2d/draw_fixture.h"
#include "draw2d/image_slots.h"
#include "draw2d/image_tables.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "platform/files/bundles.h"

namespace cathedrion {
namespace {

constexpr int kSlot = 100;

using MaterialsTest = DrawTest;

TEST(AdditiveModelMaterials, AreKnownByName) {
  // The name must match with its suffix: the same name without " (Instance)" is not additive, and
  // neither is an empty one.
  const std::pair<std::string_view, int> cases[] = {
      {"mon08_2 (Instance)", 1},
      {"mon08_g_2 (Instance)", 1},
      {"mon08_2", 0},
      {"mon08_3 (Instance)", 0},
      {"", 0},
  };
  for (const auto& [name, additive] : cases) EXPECT_EQ(KasanMaterialChk(name), additive) << name;
}

TEST(TwoDimensionalShaders, AreNamedByTheirSettings) {
  struct Case {
    int zwrite, dblend, cull, bind, combine, light;
    const char* shader;  // null: no material
  };
  // The digits after db and bi are the blend and bind settings. The combine setting shows up as co
  // only when bind is 1, so the first case ignores its 1. No material exists for cull 0, for light
  // 1 or for a blend of 7.
  const Case cases[] = {
      {1, 0, 1, 0, 1, 0, "db0bi0"},    {1, 1, 1, 0, 0, 0, "db1bi0"},
      {1, 0, 1, 1, 0, 0, "db0bi1co0"}, {1, 1, 1, 1, 1, 0, "db1bi1co1"},
      {1, 0, 0, 1, 0, 0, nullptr},     {1, 0, 1, 1, 0, 1, nullptr},
      {1, 7, 1, 0, 0, 0, nullptr},
  };
  for (const auto& test : cases) {
    const auto material =
        loadMaterial(9, test.zwrite, test.dblend, test.cull, test.bind, test.combine, test.light);
    SCOPED_TRACE(test.shader ? test.shader : "none");
    if (!test.shader) {
      EXPECT_EQ(material, nullptr);
      // A null material ends the case here, since the lines below dereference it.
      continue;
    }
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(engine::ShaderName(*material->shader), test.shader);
  }
}

TEST_F(MaterialsTest, TexturesFromBytesTakeTheirSizeAndFilterOrLeaveTheSlotEmpty) {
  // Three by two pixels of four bytes each make the 24 bytes.
  const engine::Image picture{3, 2, std::vector<uint8_t>(24, 200)};
  const auto png = engine::EncodePng(picture);
  // Made before the picture is, so that the same request further down shows whether a cached
  // material picks up the slot's new texture.
  const auto cached = makeMaterial(game, 0, 1, 0, 1, 1, 0, 0, kSlot, 0, 0);
  // Set beforehand because a successful load is expected to clear it.
  game.cobj_tex_del_flg[kSlot] = true;

  EXPECT_EQ(makeTexture(game, kSlot, std::span<const uint8_t>(png), 0), kSlot);
  EXPECT_TRUE(game.isTexLoadSuccess[kSlot]);
  EXPECT_FALSE(game.cobj_tex_del_flg[kSlot]);
  EXPECT_EQ(tex_getWidth(game, kSlot), 3);
  EXPECT_EQ(tex_getHeight(game, kSlot), 2);
  EXPECT_EQ(game.tex_tbl[kSlot]->filter, engine::Filter::kPoint);
  EXPECT_EQ(makeMaterial(game, 0, 1, 0, 1, 1, 0, 0, kSlot, 0, 0)->main_texture,
            game.tex_tbl[kSlot]);
  // The last argument picks the filter: 0 samples single points, 1 blends neighbours. Loading
  // again into a used slot replaces its texture.
  EXPECT_EQ(makeTexture(game, kSlot, std::span<const uint8_t>(png), 1), kSlot);
  EXPECT_EQ(game.tex_tbl[kSlot]->filter, engine::Filter::kBilinear);

  const std::vector<uint8_t> junk = {1, 2, 3, 4};
  // The slot holds a good texture at this moment, so the failure has to empty it and not merely
  // leave it alone.
  EXPECT_EQ(makeTexture(game, kSlot, std::span<const uint8_t>(junk), 1), -1);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
  EXPECT_EQ(tex_getWidth(game, kSlot), 0);

  // A name is looked up as a data file, where the span above was decoded directly. This load also
  // refills the slot, so the failure after it again has something to remove.
  EXPECT_EQ(makeTexture(game, kSlot, std::string_view("sousa_key"), 0), kSlot);
  EXPECT_EQ(tex_getWidth(game, kSlot), 256);
  EXPECT_EQ(makeTexture(game, kSlot, std::string_view("no_such_picture"), 0), -1);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
  EXPECT_EQ(makeTexture_png(game, kSlot, "no_such_picture", 0), -1);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
}

// A model's mark on a slot stays when no texture could be made there.
TEST_F(MaterialsTest, AFailedDecodeKeepsTheModelMarkOfTheSlot) {
  const std::vector<uint8_t> junk = {1, 2, 3, 4};
  game.cobj_tex_del_flg[kSlot] = true;
  EXPECT_EQ(makeTexture(game, kSlot, std::span<const uint8_t>(junk), 1), -1);
  // Clearing the mark is part of a successful load, so it must not happen before the decoding has
  // succeeded.
  EXPECT_TRUE(game.cobj_tex_del_flg[kSlot]);
}

// A picture that cannot be had is told by the result and the empty slot alone, from the
// resources and from a bundle that is not there; the play tests still count it as missing.
TEST_F(MaterialsTest, AMissingPictureIsCountedButNotLogged) {
  // The log may already hold entries from the set-up, so only its growth counts.
  const size_t logged = engine_.log().size();
  EXPECT_EQ(makeTexture_png(game, kSlot, "no_such_picture", 0), -1);
  // Points the bundle lookup at a folder that does not exist. The picture asked for next does
  // exist among the resources, so it is the bundle that is missing and not the name.
  game.mem_path = "/nowhere/";
  EXPECT_EQ(makeTexture_png(game, kSlot, "set1_149", 0), -1);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
  EXPECT_EQ(engine_.log().size(), logged);
  EXPECT_TRUE(engine_->missing_assets().contains("no_such_picture"));
  EXPECT_TRUE(engine_->missing_assets().contains("set1_149"));
}

// A picture data file that is not there is told by the result and the empty slot alone, as a
// missing texture asset is.
TEST_F(MaterialsTest, AMissingPictureDataFileIsNotLogged) {
  const size_t logged = engine_.log().size();
  EXPECT_EQ(makeTexture(game, kSlot, std::string_view("no_such_picture_file"), 1), -1);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
  // The sheet number is added to the name with three digits, which is why the missing asset is
  // recorded as no_such_sheet_001. The image table gets -1 for slot 40.
  image_ptn_set_name(game, "no_such_sheet", 40, {}, 0, 1, 120);
  EXPECT_EQ(game.shared_data.all_img[40], -1);
  // Compares the new entries themselves instead of their number, so a failure prints what was
  // logged.
  EXPECT_THAT(std::vector(engine_.log().begin() + logged, engine_.log().end()), testing::IsEmpty());
  EXPECT_TRUE(engine_->missing_assets().contains("no_such_picture_file"));
  EXPECT_TRUE(engine_->missing_assets().contains("no_such_sheet_001"));
}

// A bundled picture cut short after a whole header is a loading failure like a missing one: no
// texture in the slot, -1, and nothing logged, neither now nor when the slot is drawn.
TEST_F(MaterialsTest, ABundledPictureCutShortAfterItsHeaderIsNoPicture) {
  game.mem_path = Binding::get_mem_path();
  const auto path = get_data_bundle_name(game, "set1_149");
  ASSERT_TRUE(path);
  std::ifstream in(std::string(CATHEDRION_DATA_DIR "/resources/set1_149.png"), std::ios::binary);
  std::vector<uint8_t> png{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(png.size(), 40u);
  // A PNG starts with 8 bytes of signature and a header chunk of 25, together 33. Forty bytes
  // therefore keep the size readable but break off inside the next chunk, before any pixel data.
  png.resize(40);
  zip_t* bundle = zip_open(path->c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // The final 0 leaves the buffer with the caller. libzip reads it when the archive is closed, so
  // png has to stay alive and unchanged until zip_close returns.
  zip_file_add(bundle, "set1_149.png", zip_source_buffer(bundle, png.data(), png.size(), 0), 0);
  ASSERT_EQ(zip_close(bundle), 0);

  const size_t logged = engine_.log().size();
  EXPECT_EQ(makeTexture_png(game, kSlot, "set1_149", 0), -1);
  EXPECT_FALSE(game.isTexLoadSuccess[kSlot]);
  // Reading the pixels forces any decoding that was put off until the first use, so a late
  // complaint would appear in the log before it is counted.
  if (game.tex_tbl[kSlot]) game.tex_tbl[kSlot]->Pixels();
  EXPECT_EQ(engine_.log().size(), logged);
}

TEST_F(MaterialsTest, APadPictureTakesTheFirstFreeSlotPastTheImageSlots) {
  // Looks for the expected slot in the same way, from the first system image slot upwards, because
  // the set-up may have filled some already.
  int first_free = texture_slot::kSystemImages;
  while (game.isTexLoadSuccess[first_free]) ++first_free;
  ASSERT_LT(first_free, texture_slot::kScreenCapture);

  const int no = FontReq(game, 2);
  EXPECT_EQ(no, first_free);
  ASSERT_GE(no, 0);
  EXPECT_TRUE(game.isTexLoadSuccess[no]);
  EXPECT_EQ(tex_getWidth(game, no), get_sys_image_size(2, 0));
  EXPECT_EQ(tex_getHeight(game, no), get_sys_image_size(2, 1));
  EXPECT_EQ(game.tex_tbl[no]->filter, engine::Filter::kBilinear);
  // The slot just taken is skipped, so the second picture must land further up.
  EXPECT_GT(FontReq(game, 0), no);

  FontFree(game, no);
  EXPECT_FALSE(game.isTexLoadSuccess[no]);
  // The freed slot is the lowest one again and is used before any later one.
  EXPECT_EQ(FontReq(game, 1), no);
  FontFree(game, -1);
}

TEST_F(MaterialsTest, AResetRemakesTheMaterialInItsSlotAndAFullCacheMakesNone) {
  SetTexture(game, kSlot, engine::Texture::FromImage({1, 1, {0, 0, 0, 255}}));
  const auto first = makeMaterial(game, 0, 1, 0, 1, 1, 0, 0, kSlot, 0, 0);
  // The number of cached materials after the first request; the reset must not raise it.
  const int used = game.mtl_idx;
  // The 1 near the end asks for a reset: a new material is built and takes the old one's place in
  // the cache.
  const auto cached = makeMaterial(game, 0, 1, 0, 1, 1, 0, 0, kSlot, 1, 0);
  ASSERT_NE(cached, nullptr);
  EXPECT_NE(cached, first);
  EXPECT_EQ(game.mtl_idx, used);
  EXPECT_EQ(cached->main_texture, game.tex_tbl[kSlot]);
  EXPECT_EQ(game.mtlSetTexNo[used - 1], kSlot);

  // Pretends that the cache is full without building that many materials.
  game.mtl_idx = kMaxMaterials;
  // Differs from the cached request in one setting, so it would need a new entry and gets none.
  // The request after it matches an existing entry and is still answered.
  EXPECT_EQ(makeMaterial(game, 0, 1, 1, 1, 1, 0, 0, kSlot, 0, 0), nullptr);
  EXPECT_EQ(makeMaterial(game, 0, 1, 0, 1, 1, 0, 0, kSlot, 0, 0), cached);
  EXPECT_EQ(game.mtl_idx, kMaxMaterials);
  // Puts the real count back, since the entries above it were never made.
  game.mtl_idx = used;
}

TEST_F(MaterialsTest, TheInsetIsSet) {
  set_tex_pofs(game, 0.5f);
  EXPECT_EQ(game.pofs, 0.5f);
  set_tex_pofs(game, 0);
  EXPECT_EQ(game.pofs, 0.f);
  tex_req_start(3);
}

}  // namespace
}  // namespace cathedrion
