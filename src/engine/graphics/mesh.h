#pragma once

#include <cstdint>
#include <vector>

#include "engine/fwd.h"

namespace engine {

// Texture coordinates that bound no sampling.
inline constexpr Vec4 kUnboundedUv{-1e9f, -1e9f, 1e9f, 1e9f};

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color = kWhite;
  // Least u and v, then greatest, that the flat shaders sample: a picture cut from a sheet then
  // shows nothing of its neighbours at its edges, at any scale.
  Vec4 uv_bounds = kUnboundedUv;
};

// A stretch of a mesh's indices that is drawn with one material.
struct SubMesh {
  int first_index = 0;
  int index_count = 0;
};

// Triangles, drawn in order and from both sides. The renderer reads the lists afresh each frame,
// so they may be refilled in place.
class Mesh {
 public:
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // three to a triangle
  std::vector<SubMesh> sub_meshes;
  std::vector<uint8_t> bones;  // empty, or for each vertex the renderer's bone that it follows

  // Empties the lists and keeps their memory.
  void Clear();
  // Appends to the last sub-mesh (making one if need be); corners go round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
};

}  // namespace engine
