/*
 * Small scenes are drawn on a 160 x 90 screen and judged by the pixels read back. The fixture
 * starts an engine and a camera, a test adds squares, lights or image passes, and Picture steps
 * the engine and captures the frame; Middle and Count go through Picture, so a call to either
 * moves time on by one step. The shadow map and program tests make a painter or program set of
 * their own, and need a Picture call first to open the GL context. The decoding tests pass bytes
 * straight to Texture::Decode.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/gl/objects.h"
#include "engine/gl/programs.h"
#include "engine/gl/scene_painter.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/font.h"
#include "engine/graphics/light.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/shader.h"
#include "engine/scene/template.h"
#include "engine/stage/image_effects.h"
#include "engine/system/screen.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

constexpr Size kSmallScreen{160, 90};
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// A square floats over a lit ground, seen from straight above, and a sun shines slantwise past it.
struct ShadowedSquare {
  MeshRenderer &ground, &square;
  Light& sun;
};

// A perspective camera at the origin, looking along z.
class DrawingTest : public testing::Test {
 protected:
  MeshRenderer& AddSquare(Vec3 position, Color color, std::string_view shader = "Unlit") {
    SceneObject& object = *CreateObject("square");
    object.transform().local_position = position;
    MeshRenderer& renderer = *object.Add<MeshRenderer>();
    // A quad of size 2 reaches 1 unit each way from its position: at x = 3 it covers 2 to 4.
    renderer.Read(*Data::Parse(R"({"quads": [{"size": 2}]})"));
    renderer.SetMaterial(MakeMaterial(shader));
    renderer.color = color;
    return renderer;
  }

  ShadowedSquare AddShadowedSquare() {
    SetQualityLevel(kFinestQuality);
    camera_.transform().local_position = {0, 10, 8};
    camera_.transform().SetLocalEuler({90, 0, 0});
    SceneAtmosphere().ambient = {0.6f, 0.6f, 0.6f, 1};
    MeshRenderer& ground = AddSquare({0, -1, 8}, kWhite, "Lit");
    ground.transform().SetLocalEuler({90, 0, 0});
    ground.transform().local_scale = {10, 10, 1};
    ground.receives_shadows = true;
    MeshRenderer& square = AddSquare({0, 0, 8}, kWhite, "Lit");
    square.transform().SetLocalEuler({90, 0, 0});
    square.casts_shadows = true;
    Light& sun = *CreateObject("sun")->Add<Light>();
    // At 45 degrees the light moves 1 along z for each 1 it falls. The square spans z 7 to 9 one
    // unit above the ground, so its shadow lies at z 8 to 10 and x -1 to 1. The camera sees the
    // ground past the square's edge from about z 9.1, so the strip from there to 10 is shadow in
    // plain view.
    sun.transform().SetLocalEuler({45, 0, 0});
    sun.casts_shadows = true;
    return {ground, square, sun};
  }

  Image Picture() {
    engine_.Step();
    return CaptureScreen();
  }

  int Middle() { return Picture().RgbAt(kSmallScreen.width / 2, kSmallScreen.height / 2); }

  // The mask picks the bits to compare: 0x800000 for both arguments counts pixels whose red is 128
  // or more, whatever their green and blue.
  int Count(int rgb_mask, int wanted) {
    const Image picture = Picture();
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) count += (picture.RgbAt(x, y) & rgb_mask) == wanted;
    }
    return count;
  }

  // The engine is declared before the camera because members are initialised in that order, and
  // the camera's object is created in the running engine.
  cathedrion::TestEngine engine_{{.screen = kSmallScreen}};
  Camera& camera_ = *CreateObject("camera")->Add<Camera>();
};

TEST_F(DrawingTest, TheNearerCoversTheFartherUnlessSortedOtherwise) {
  AddSquare({0, 0, 5}, kRed);
  MeshRenderer& far = AddSquare({0, 0, 8}, kGreen);
  EXPECT_EQ(Middle(), 0xFF0000);

  // Top comes after Default in the list, so the green square is drawn over the nearer red one in
  // spite of its depth.
  SetSortingLayers({"Default", "Top"});
  far.object().Add<SortingGroup>()->sorting_layer = "Top";
  EXPECT_EQ(Middle(), 0x00FF00);

  // The first camera now sees layer 0 alone and the later one layer 2 alone. Clearing just the
  // depth keeps the green of the first picture and lets the blue square at z = 20 through, and the
  // additive sum is 0x00FFFF.
  AddSquare({0, 0, 20}, kBlue, "Additive").object().layer = 2;
  camera_.culling_mask = 1;
  Camera& later = *CreateObject("later")->Add<Camera>();
  later.depth = 1;
  later.culling_mask = 1 << 2;
  later.clear_mode = ClearMode::kDepthOnly;
  EXPECT_EQ(Middle(), 0x00FFFF);
}

TEST_F(DrawingTest, APointIsDrawnWhereTheCameraSaysAndTexturesStandUpright) {
  camera_.transform().local_position = {1, 2, 10};
  // Turned by 180 degrees the camera has world x growing to the left, so the square at x = 3, with
  // the camera at x = 1, must fall in the left half of the screen.
  camera_.transform().SetLocalEuler({10, 180, 0});
  MeshRenderer& square = AddSquare({3, 1, 0}, kWhite);
  square.OwnMaterial()->main_texture =
      Texture::Decode(EncodePng({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}), Filter::kPoint);

  const Image picture = Picture();
  const auto color_at = [&](Vec3 point) {
    const Vec3 at = camera_.WorldToScreen(point);
    EXPECT_LT(Distance(camera_.ScreenToWorld(at), point), 1e-3);
    EXPECT_LT(at.x, kSmallScreen.width / 2);
    return picture.RgbAt(static_cast<int>(at.x), picture.height - static_cast<int>(at.y));
  };
  EXPECT_EQ(color_at({3.6f, 1.6f, 0}), 0xFF0000);
  EXPECT_EQ(color_at({2.4f, 0.4f, 0}), 0x0000FF);
  EXPECT_EQ(color_at({4.4f, 1, 0}), 0);
}

// A PNG is unpacked when first drawn, so a file cut short must be refused when it is read.
TEST_F(DrawingTest, APngCutShortAnywhereIsNoTexture) {
  Image image{8, 8, Bytes(8 * 8 * 4)};
  // 37 is odd, so the 256 bytes take every value from 0 to 255 once, and a lost or altered value
  // shows in the comparison.
  for (size_t at = 0; at < image.rgba.size(); ++at) image.rgba[at] = static_cast<uint8_t>(at * 37);
  const Bytes png = EncodePng(image);
  const TexturePtr whole = Texture::Decode(png);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->Pixels().rgba, image.rgba);
  // 33 bytes are the signature and the header chunk, where the size is already known; 12 bytes are
  // the closing chunk, and the last cut takes one byte of its checksum.
  for (const size_t kept : {size_t{33}, png.size() / 2, png.size() - 12, png.size() - 1}) {
    EXPECT_FALSE(Texture::Decode(ByteView(png).first(kept))) << kept << " of " << png.size();
  }
}

// A JPEG is whole when its segments lead to a scan whose data runs to the end marker, not when an
// end marker stands anywhere: the one of a thumbnail does not count, and bytes may follow the last.
TEST_F(DrawingTest, AJpegCutShortIsNoTexture) {
  constexpr int kSide = 64;
  Image image{kSide, kSide, Bytes(kSide * kSide * 4)};
  for (size_t at = 0; at < image.rgba.size(); ++at) image.rgba[at] = static_cast<uint8_t>(at * 37);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.rgba.data(), kSide, kSide, 32,
                                                            kSide * 4, SDL_PIXELFORMAT_RGBA32);
  Bytes jpeg(1 << 20);
  SDL_RWops* stream = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
  ASSERT_EQ(IMG_SaveJPG_RW(surface, stream, SDL_FALSE, 90), 0) << IMG_GetError();
  jpeg.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  // An APP1 segment of length 8, which counts its own two bytes, so six follow: a start marker and
  // two end markers. A reader has to step over them by the length.
  const Bytes thumbnail{0xFF, 0xE1, 0x00, 0x08, 0xFF, 0xD8, 0xFF, 0xD9, 0xFF, 0xD9};
  Bytes with_thumbnail(jpeg.begin(), jpeg.begin() + 2);
  with_thumbnail.insert(with_thumbnail.end(), thumbnail.begin(), thumbnail.end());
  with_thumbnail.insert(with_thumbnail.end(), jpeg.begin() + 2, jpeg.end());
  Bytes with_tail = jpeg;
  with_tail.insert(with_tail.end(), {0xFF, 0xD8, 0x00, 0x12});

  for (const Bytes* whole : {&jpeg, &with_thumbnail, &with_tail}) {
    const TexturePtr texture = Texture::Decode(*whole);
    ASSERT_TRUE(texture) << whole->size();
    EXPECT_EQ(texture->width(), kSide);
  }
  // The copy with a tail is left out, since losing its last bytes still leaves a whole picture.
  for (const Bytes* cut : {&jpeg, &with_thumbnail}) {
    for (const size_t kept : {size_t{3}, cut->size() / 2, cut->size() - 2, cut->size() - 1}) {
      EXPECT_FALSE(Texture::Decode(ByteView(*cut).first(kept))) << kept << " of " << cut->size();
    }
  }
}

// Restart markers between the units of a scan, and fill bytes before a marker, carry no length and
// end nothing: a JPEG written with them is whole, and cut short it is none. The picture is two
// grey 8 x 8 units, each coded as a DC difference of 0 and an end of block.
TEST_F(DrawingTest, AJpegWithRestartMarkersAndFillBytesIsWhole) {
  const auto segment = [](uint8_t code, const Bytes& body) {
    const size_t length = body.size() + 2;
    Bytes bytes{0xFF, code, static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
  };
  Bytes quantisation(65, 1);
  quantisation[0] = 0;
  Bytes dc_codes(18);  // one code of one bit, for a difference of 0
  dc_codes[1] = 1;
  Bytes ac_codes = dc_codes;  // the same, for the end of block
  ac_codes[0] = 0x10;
  // 0x3F is 00111111 in bits: a 0 for the DC difference, a 0 for the end of block, and six ones
  // that pad the byte. 0xFF 0xD0 between the two units is the restart marker.
  const Bytes fill{0xFF, 0xFF}, units{0x3F, 0xFF, 0xD0, 0x3F}, end{0xFF, 0xFF, 0xD9};

  Bytes jpeg{0xFF, 0xD8};
  // The frame header gives 8 bits, height 8, width 16 and one component, hence two units, and the
  // restart interval of 1 calls for a marker between them.
  for (const Bytes& part :
       {segment(0xDB, quantisation), segment(0xC0, {8, 0, 8, 0, 16, 1, 1, 0x11, 0}),
        segment(0xC4, dc_codes), segment(0xC4, ac_codes), segment(0xDD, {0, 1}), fill,
        segment(0xDA, {1, 1, 0, 0, 63, 0}), units, end}) {
    jpeg.insert(jpeg.end(), part.begin(), part.end());
  }

  const TexturePtr texture = Texture::Decode(jpeg, Filter::kPoint, Unpack::kNow);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 16);
  EXPECT_EQ(texture->height(), 8);
  // With every coefficient 0 the samples sit at the middle level, 128. Column 12 is in the second
  // unit, past the restart marker.
  EXPECT_NEAR(texture->Pixels().RgbAt(12, 4) & 0xFF, 128, 2);
  for (size_t kept = 0; kept < jpeg.size(); ++kept)
    EXPECT_FALSE(Texture::Decode(ByteView(jpeg).first(kept))) << kept << " of " << jpeg.size();
}

TEST_F(DrawingTest, LightsAndFogActOnLitMaterials) {
  AddSquare({0, 0, 5}, kWhite, "Lit");
  SceneAtmosphere().ambient = kBlack;
  EXPECT_EQ(Middle(), 0);

  Light& light = *CreateObject("light")->Add<Light>();
  light.type = LightType::kPoint;
  light.color = kRed;
  light.intensity = 8;
  EXPECT_EQ(Middle(), 0xFF0000);

  // Assigning the whole struct also puts the members not named here back to their defaults. The
  // fog is full at 4, nearer than the square at 5, so nothing but fog colour is left.
  SceneAtmosphere() = {.fog = true, .fog_color = kBlue, .fog_end = 4};
  EXPECT_EQ(Middle(), 0x0000FF);
}

TEST_F(DrawingTest, ASunThatCastsShadowsDarkensWhatReceivesThemWhereACasterStands) {
  const auto [ground, square, sun] = AddShadowedSquare();
  const auto shading = [&] {
    const Image picture = Picture();
    const auto at = [&](Vec3 point) {
      const Vec3 screen = camera_.WorldToScreen(point);
      return picture.RgbAt(static_cast<int>(screen.x),
                           picture.height - 1 - static_cast<int>(screen.y));
    };
    // By the geometry of the scene z = 11 is past the shadow, which ends at 10, and 9.6 is inside
    // it; x = 1.8 is beside it, so that point has to match the lit one.
    const int lit = at({0, -1, 11}), behind = at({0, -1, 9.6f});
    EXPECT_EQ(at({1.8f, -1, 9.6f}), lit);
    return std::pair{lit, behind};
  };
  const TexturePtr clear = Texture::FromImage({1, 1, Bytes(4)}, Filter::kPoint);
  constexpr int kFinest = kFinestQuality;
  // The first row alone gives a shadow, and each other row changes one of its conditions, so a
  // failing row names the condition that is not honoured.
  const struct {
    bool sun_casts, square_casts, ground_receives, square_is_clear;
    int quality;
    bool shadowed;
  } cases[] = {
      {true, true, true, false, kFinest, true},   {false, true, true, false, kFinest, false},
      {true, false, true, false, kFinest, false}, {true, true, false, false, kFinest, false},
      {true, true, true, true, kFinest, false},   {true, true, true, false, kFinest - 1, false},
      {true, true, true, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.sun_casts << c.square_casts << c.ground_receives
                                    << c.square_is_clear << " quality " << c.quality);
    SetQualityLevel(c.quality);
    sun.casts_shadows = c.sun_casts;
    square.casts_shadows = c.square_casts;
    ground.receives_shadows = c.ground_receives;
    square.OwnMaterial()->main_texture = c.square_is_clear ? clear : nullptr;
    const auto [lit, behind] = shading();
    EXPECT_GT(lit & 0xFF, 150);
    if (c.shadowed) {
      EXPECT_LT(behind & 0xFF, (lit & 0xFF) * 3 / 4);
    } else {
      EXPECT_EQ(behind, lit);
    }
  }
}

// The map is drawn again only when what it shows has changed, and then shows the change.
TEST_F(DrawingTest, TheShadowMapIsDrawnAgainOnlyWhenWhatCastsOrTheSunHasChanged) {
  const auto [ground, square, sun] = AddShadowedSquare();
  Picture();  // opens the context
  ScenePainter painter;
  painter.Resize(kSmallScreen);
  // How much darker than the lit ground the ground is at those points.
  const auto darkening = [&](std::initializer_list<Vec3> points) {
    // Painting without a step leaves time and the scene as they are, so just the changes made by
    // the test can call for a new map.
    painter.Paint();
    const Image picture = painter.ReadPicture();
    const auto blue_at = [&](Vec3 point) {
      const Vec3 screen = camera_.WorldToScreen(point);
      return picture.RgbAt(static_cast<int>(screen.x),
                           picture.height - 1 - static_cast<int>(screen.y)) &
             0xFF;
    };
    std::vector<int> darker;
    for (const Vec3 point : points) darker.push_back(blue_at({-4, -1, 12}) - blue_at(point));
    return darker;
  };
  const Vec3 behind{0, -1, 9.6f}, further{0, -1, 10.8f}, aside{3, -1, 9.6f};
  const auto shadowed = testing::Gt(40);

  EXPECT_THAT(darkening({behind, further, aside}), testing::ElementsAre(shadowed, 0, 0));
  EXPECT_THAT(darkening({behind, further, aside}), testing::ElementsAre(shadowed, 0, 0));
  EXPECT_EQ(painter.shadow_map_draws(), 1);

  square.transform().local_position.x = 3;
  EXPECT_THAT(darkening({behind, aside}), testing::ElementsAre(0, shadowed));
  EXPECT_EQ(painter.shadow_map_draws(), 2);

  square.transform().local_position.x = 0;
  // At 25 degrees the light moves about 2.1 along z for each 1 it falls, so the shadow now covers
  // z 9.1 to 11.1 and takes in both points.
  sun.transform().SetLocalEuler({25, 0, 0});
  EXPECT_THAT(darkening({behind, further}), testing::ElementsAre(shadowed, shadowed));
  EXPECT_EQ(painter.shadow_map_draws(), 3);

  const int whole = darkening({further})[0];
  square.color = Color{1, 1, 1, 0.5f};
  EXPECT_THAT(darkening({further}), testing::ElementsAre(testing::Lt(whole)));
  EXPECT_EQ(painter.shadow_map_draws(), 4);

  // The ground receives and is not set to cast, so moving it leaves the map valid. The calls with
  // no points still paint.
  ground.transform().local_position.x += 0.5f;
  darkening({});
  darkening({});
  EXPECT_EQ(painter.shadow_map_draws(), 4);
}

// Mesa's software renderer runs both sides of a branch, so a lit program that could sample the
// shadow map would pay for it on every pixel, even with nothing casting.
TEST_F(DrawingTest, OnlyWhatReceivesACastShadowIsDrawnByAProgramThatSamplesTheShadowMap) {
  Picture();  // opens the context
  GlPrograms programs;
  const MaterialPtr lit = MakeMaterial("Lit");
  const auto samples = [&](bool receives, float strength) {
    ViewUniforms view;
    view.shadow_strength = strength;
    programs.SetView(view);
    programs.Use(*lit->shader, *lit, {}, receives);
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    // GL gives -1 for a uniform that is not active in the program, so this tells which variant Use
    // has bound.
    return glGetUniformLocation(static_cast<GLuint>(program), "u_shadow_map") >= 0;
  };
  EXPECT_FALSE(samples(false, 0.5f));
  EXPECT_FALSE(samples(true, 0));
  EXPECT_TRUE(samples(true, 0.5f));
  EXPECT_FALSE(samples(false, 0.5f));
}

TEST_F(DrawingTest, AFigureDissolvesAndCanBeOutlined) {
  constexpr int kSide = 16, kDot = (kSide / 2 * kSide + kSide / 2) * 4;
  SceneAtmosphere().ambient = kWhite;
  Material& material = *AddSquare({0, 0, 2}, kBlue, "Figure").OwnMaterial();
  const int whole = Count(0xFFFFFF, 0x0000FF);
  material.SetFloat("_DissolveLevel", 0.75f);
  EXPECT_NEAR(Count(0xFFFFFF, 0x0000FF), whole / 2, whole * 0.35);
  material.SetFloat("_DissolveLevel", 1);
  EXPECT_EQ(Count(0x0000FF, 0x0000FF), 0);

  Image dot{kSide, kSide, Bytes(kSide * kSide * 4)};
  std::fill_n(dot.rgba.begin() + kDot, 4, 255);
  material.main_texture = Texture::FromImage(dot, Filter::kPoint);
  material.SetFloat("_DissolveLevel", 0);
  material.SetColor("_OverColor", kRed);
  material.SetFloat("_LineWeight", 2);
  // The dot is white times blue and has no red, so red of 128 or more can come from the outline
  // alone, which stays invisible until _LineAlpha is set.
  EXPECT_EQ(Count(0x800000, 0x800000), 0);
  material.SetFloat("_LineAlpha", 1);
  EXPECT_GT(Count(0x800000, 0x800000), 10);
}

TEST_F(DrawingTest, ImageEffectsChangeThePictureInTurn) {
  AddSquare({0, 0, 5}, kRed);
  const int dark = Count(0xFFFFFF, 0);
  camera_.object().Add<BloomEffect>()->blur_spread = 20;
  EXPECT_LT(Count(0xFFFFFF, 0), dark);
  InvertEffect& invert = *camera_.object().Add<InvertEffect>();
  EXPECT_EQ(Middle(), 0x00FFFF);
  // The vignette comes after the inversion: the corner, turned bright by it, ends black. Run the
  // other way round, the dark corner would be inverted to a bright one.
  camera_.object().Add<VignetteEffect>()->intensity = 0.5f;
  EXPECT_EQ(Picture().RgbAt(0, 0), 0);
  invert.SetEnabled(false);
  EXPECT_EQ(Middle() & 0x00FFFF, 0);
}

// Hands its material and history to the engine as an image pass. Both are shared pointers read
// anew in OnImage, so a test can swap either between frames.
class Pass : public Component {
 public:
  void OnImage(ImagePasses& passes) override { passes.Add(material, history); }

  MaterialPtr material;
  std::shared_ptr<ImageHistory> history = std::make_shared<ImageHistory>();
};

TEST_F(DrawingTest, APassCanSeeItsLastResult) {
  MeshRenderer& square = AddSquare({0, 0, 5}, kRed);
  Pass& pass = *camera_.object().Add<Pass>();
  pass.material = MakeMaterial("Image/Feedback");
  pass.material->SetFloat("_Blend", 0.2f);
  EXPECT_EQ(Middle(), 0xFF0000);
  square.color = kBlue;
  // 0.2 of the red is kept and 0.8 of the new blue is added: 51 is 0x33 and 204 is 0xCC.
  EXPECT_EQ(Middle(), 0x3300CC);
}

TEST_F(DrawingTest, ABlendingPassLaysItsLastResultOverTheNewPicture) {
  // At the end of its fade the picture is all taken, so the new one no longer shows.
  MeshRenderer& square = AddSquare({0, 0, 5}, kRed);
  Pass& pass = *camera_.object().Add<Pass>();
  pass.material = MakeMaterial("Image/Fade");
  pass.material->SetFloat("_Threshold", 1);
  std::vector<int> shown;
  for (const Color later : {kBlue, kGreen}) {
    pass.history = std::make_shared<ImageHistory>();
    square.color = kRed;
    Picture();
    square.color = later;
    shown.push_back(Middle());
  }
  EXPECT_EQ(shown[0], shown[1]);

  // A trail can keep its last picture small.
  pass.material = MakeMaterial("Image/Feedback");
  pass.history = std::make_shared<ImageHistory>(ImageHistory{2});
  Picture();
  EXPECT_EQ(static_cast<const GlTarget*>(pass.history->gpu.get())->size,
            (Size{kSmallScreen.width / 2, kSmallScreen.height / 2}));
}

TEST_F(DrawingTest, EveryShaderDraws) {
  MeshRenderer& square = AddSquare({0, 0, 5}, kWhite);
  Pass& pass = *camera_.object().Add<Pass>();
  for (const Shader& shader : AllShaders()) {
    const bool is_pass = shader.kind == Shader::Kind::kImage;
    square.SetMaterial(MakeMaterial(is_pass ? "Unlit" : shader.name));
    pass.material = is_pass ? MakeMaterial(shader.name) : nullptr;
    const Image picture = Picture();
    EXPECT_NE(picture.RgbAt(80, 45), picture.RgbAt(2, 2)) << shader.name;
  }
}

TEST_F(DrawingTest, TheFontMakesRoomWhenItsAtlasIsFull) {
  Font& font = *LoadFont("font/any");
  EXPECT_EQ(font.Find(u'A'), nullptr);
  // 0x4E00 to 0x6FFF is 8704 characters, more than the atlas holds at once. A is asked for in
  // every round and has to stay, while the first kanji, asked for once, is dropped to make room.
  for (char16_t kanji = 0x4E00; kanji < 0x7000; ++kanji) {
    if (kanji % 256 == 0) engine_.Step();
    font.Request(u'A');
    font.Request(kanji);
    ASSERT_EQ(font.Find(kanji) != nullptr, font.HasCharacter(kanji));
    ASSERT_NE(font.Find(u'A'), nullptr);
  }
  EXPECT_EQ(font.Find(0x4E00), nullptr);
  EXPECT_EQ(font.Find(u'A')->advance, Font::kNativeSize / 2);
  EXPECT_LT(font.Find(u'A')->box.height, 0);
  EXPECT_LT(font.Find(u'A')->uv.height, 0);
}

}  // namespace
}  // namespace engine
