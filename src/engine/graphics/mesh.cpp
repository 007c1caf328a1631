/*
 * Empties a mesh, and appends quads while keeping the last sub-mesh's count in step with the
 * indices.
 */
#include "engine/graphics/mesh.h"

namespace engine {

void Mesh::Clear() {
  vertices.clear();
  indices.clear();
  sub_meshes.clear();
  bones.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  if (sub_meshes.empty()) sub_meshes.push_back({static_cast<int>(indices.size()), 0});
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // With four vertices already present these are 4, 5, 6 and 6, 7, 4.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
  sub_meshes.back().index_count += 6;
}

}  // namespace engine
