#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/graphics/renderer.h"
#include "field/map/cells.h"
#include "shell/geometry.h"

// The lights of the field: pools of colour that boxes cast shadows in.
namespace cathedrion {

struct GameLib;

// A soft disc of light, whose edge a flame makes unsteady.
class PointLight2D : public engine::MeshRenderer {
 public:
  PointLight2D();
  // Shapes it round its object, with its rays ending at the first of `obstacles`.
  void Shine(std::span<const engine::Rect> obstacles);

  engine::Color tint = engine::kWhite;
  float radius = 0;
  float flicker = 0;         // the part of the radius that comes and goes
  float flicker_offset = 0;  // keeps neighbours out of step
};

// Keeps the lights and the shadow casters of the map, and those that effects put on the screen.
class MapLightCtrl {
 public:
  static constexpr int RemoveListMax = 10;  // screen lights removed in one frame
  static constexpr int CellSize = kCellSize;

  enum class CtrlTyp { None, Light, Collider };

  // A light or a shadow caster.
  struct CtrlDat {
    // Destroys its object and forgets it all.
    void Clear();

    CtrlTyp ctrl = CtrlTyp::None;
    int key = -1;
    int cnum = -1;   // the character that carries it
    RectInt box;     // in map pixels; for a screen light, its place there
    Pos2Int offset;  // from the centre of that
    engine::Color color;
    int radius = 0;
    bool isMap = false;   // it moves with the view
    bool isDraw = false;  // a screen light has been given in this frame
    engine::Handle<engine::SceneObject> object;
    engine::Handle<PointLight2D> light;
  };

  // Makes the scene objects under which the lights live.
  void Init();
  // Removes every entry.
  void Clear();
  // The same, and its scene objects.
  void Destroy();

  // Adds a light of colour 0xRRGGBB at `alp` percent.
  void CreateLight(int key, int cnum, int mapX, int mapY, int sizX, int sizY, int ofX, int ofY,
                   int col, int alp, int radius, bool isMap);
  void CreateCollider(int key, int mapX, int mapY, int sizX, int sizY, bool isMap);
  // Whether there is an entry with that key, or for -1 any.
  bool IsActive(int key) const;
  // Keeps a screen light for this frame.
  void DrawLight(int key, int x, int y, int col, int alp, int radius);
  // Switches the sun on for this frame.
  void OnDirectionalLight() { m_OnDirectionalLight = true; }
  // Reports the part of the map that this frame draws, and the scroll limits as seen from there.
  void SetScrlPointer(int sx, int sy, int dw, int dh, int stpX, int stpY, int stpW, int stpH);
  // Puts the lights over what a draw layer holds.
  void ShineOnLayer(int layer);
  // One frame.
  void Update(const GameLib& app);

  static constexpr int Cell2Dot(int pos) { return pos * CellSize; }

  std::vector<CtrlDat> listCtrlDat;  // in the order of their creation
  // The screen lights that were not given in this frame, by their place in that list.
  std::array<int, RemoveListMax> removeList{};
  int removeListCnt = 0;

 private:
  CtrlDat& Add(CtrlTyp type, int key, RectInt box, bool isMap);
  void FollowView(const GameLib& app, CtrlDat& entry) const;
  void QueueForRemoval(int index);
  void RemoveQueued();
  void ShapeLights();

  engine::Handle<engine::SceneObject> m_GoMapLight, m_Go2DDirectionalLight;
  // What this frame draws of the map: its corner and size in map pixels, and the scroll limits
  // (left, top, right, bottom) as seen from that corner.
  int m_ScrlPointerX = 0, m_ScrlPointerY = 0, m_MapDrawW = 0, m_MapDrawH = 0;
  int m_ScrlStopX = 0, m_ScrlStopY = 0, m_ScrlStopW = 0, m_ScrlStopH = 0;
  bool m_IsMapDraw = false;  // that report came in this frame
  bool m_OnDirectionalLight = false;
};

// Makes the range of its object's light flicker.
class MapLightPerlinNoise : public engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;

  float addRange = 1;

 private:
  float defRange = 0;
};

// Makes the intensity of its object's light dip and return.
class MapLightPingPong : public engine::Component {
 public:
  void OnStart() override;
  void OnFrame() override;
  // The intensity of this frame; counts the frame.
  float PingPongCtrl();

  float downIntensity = 0;
  int spd = 2;  // frames for each of its 91 steps

 private:
  float defIntensity = 0;
  int timeCnt = 0;
};

}  // namespace cathedrion
