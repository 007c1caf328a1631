/*
 * Turns described quads into meshes, gives renderers their own copies of shared materials, and
 * places vertices in the world. MeshRenderer::Read fills the mesh together with a list of bones
 * whose slot 0 is the renderer's own transform, and WorldMesh later looks up each vertex's bone in
 * that list. The stored mesh keeps its local positions; moved vertices go into the caller's
 * scratch mesh.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <array>

#include "engine/assets/data.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// Both run from the top left corner, clockwise.
std::array<Vec3, 4> QuadCorners(const Data& quad) {
  if (const Data& given = quad["corners"]; given.exists()) {
    return {given[0].AsVec3(), given[1].AsVec3(), given[2].AsVec3(), given[3].AsVec3()};
  }
  const Vec2 size = quad["size"].AsVec2({1, 1}), pivot = quad["pivot"].AsVec2({0.5f, 0.5f});
  // The pivot is a fraction of the size and lands on the origin: size {2, 4} with pivot {0.5, 0}
  // spans x from -1 to 1 and y from 0 to 4, so the rotation below turns it about the middle of its
  // bottom edge.
  const float left = -pivot.x * size.x, bottom = -pivot.y * size.y;
  const float right = left + size.x, top = bottom + size.y;
  std::array<Vec3, 4> corners{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
  const Quat rotation = FromEuler(quad["rotation"].AsVec3());
  for (Vec3& corner : corners) corner = quad["at"].AsVec3() + rotation * corner;
  return corners;
}

// The area is left, top, width and height, counted down from the top, while v grows upwards: {0,
// 0.25, 0.5, 0.5} gives u from 0 to 0.5 and v from 0.75 down to 0.25.
std::array<Vec2, 4> QuadUvs(const Data& area) {
  const float left = area[0].AsFloat(0), top = 1 - area[1].AsFloat(0);
  const float right = left + area[2].AsFloat(1), bottom = top - area[3].AsFloat(1);
  return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
}

void AddDescribedQuad(Mesh& mesh, const Data& quad) {
  const std::array<Vec3, 4> corners = QuadCorners(quad);
  const std::array<Vec2, 4> uvs = QuadUvs(quad["uv"]);
  const auto vertex = [&](size_t i) {
    return Vertex{corners[i], uvs[i], quad["colors"][i].AsColor(quad["color"].AsColor())};
  };
  mesh.AddQuad(vertex(0), vertex(1), vertex(2), vertex(3));
}

}  // namespace

void SetSortingLayers(std::vector<std::string> names) {
  TheRuntime().sorting_layers = std::move(names);
}

MaterialPtr Renderer::OwnMaterial() { return materials.empty() ? nullptr : OwnMaterials().front(); }

const std::vector<MaterialPtr>& Renderer::OwnMaterials() {
  own_materials_.resize(materials.size());
  for (size_t i = 0; i < materials.size(); ++i) {
    // A matching weak pointer marks a copy made here earlier, so repeated calls copy nothing; a
    // material put in since then does not match and is copied.
    if (!materials[i] || own_materials_[i].lock() == materials[i]) continue;
    materials[i] = std::make_shared<Material>(*materials[i]);
    own_materials_[i] = materials[i];
  }
  return materials;
}

void Renderer::Read(const Data& settings) {
  if (settings["material"].exists()) SetMaterial(ReadMaterial(settings["material"]));
  sorting_layer = settings["sorting_layer"].AsString(sorting_layer);
  sorting_order = settings["sorting_order"].AsInt(sorting_order);
  casts_shadows = settings["casts_shadows"].AsBool(casts_shadows);
  receives_shadows = settings["receives_shadows"].AsBool(receives_shadows);
}

const Mesh* MeshRenderer::WorldMesh(const Camera& /*camera*/, Mesh& scratch) const {
  if (!mesh) return nullptr;
  const Basis own(transform());
  if (mesh->bones.empty() && own.IsIdentity()) return mesh.get();

  std::vector<Basis> bases;
  for (const Transform* bone : bones) bases.push_back(bone ? Basis(*bone) : own);
  scratch = *mesh;
  for (size_t i = 0; i < scratch.vertices.size(); ++i) {
    // A vertex without an entry gets a number just past the list, which makes it follow the
    // renderer's own transform.
    const size_t bone = i < mesh->bones.size() ? mesh->bones[i] : bases.size();
    Vec3& position = scratch.vertices[i].position;
    position = (bone < bases.size() ? bases[bone] : own)(position);
  }
  return &scratch;
}

void MeshRenderer::Read(const Data& settings) {
  Renderer::Read(settings);
  mesh = std::make_shared<Mesh>();
  bones = {&transform()};
  for (const Data& quad : settings["quads"].items()) {
    AddDescribedQuad(*mesh, quad);
    Transform* bone = quad["bone"].exists() ? FindInCopy(transform(), quad["bone"]) : &transform();
    const auto slot = std::ranges::find(bones, bone, &Handle<Transform>::get);
    // The new vertices get the slot the bone has, or the one it takes when appended below: with
    // two bones listed, a new one is 2.
    mesh->bones.resize(mesh->vertices.size(), static_cast<uint8_t>(slot - bones.begin()));
    if (slot == bones.end()) bones.emplace_back(bone);
  }
}

void SortingGroup::Read(const Data& settings) {
  sorting_layer = settings["sorting_layer"].AsString(sorting_layer);
  sorting_order = settings["sorting_order"].AsInt();
}

}  // namespace engine
