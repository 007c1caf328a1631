#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/scene/object.h"

namespace engine {

// Names the sorting layers, from the back to the front. Any other name sorts as "Default".
void SetSortingLayers(std::vector<std::string> names);

// Whatever a camera draws. The order is by sorting layer, sorting order, render queue, and then
// from far to near.
class Renderer : public Component {
 public:
  std::vector<MaterialPtr> materials;  // one for each sub-mesh; they may be shared with others
  std::string sorting_layer = "Default";
  int sorting_order = 0;
  std::optional<Color> color;     // replaces the "_Color" of its materials, for this renderer only
  bool casts_shadows = false;     // with the opaque parts of its textures, from a casting light
  bool receives_shadows = false;  // darkened by them, with a lit material
  // Remembered only: the scenery has its light painted in, and no scene bakes probes.
  int lightmap_index = -1;  // which of the scene's lightmaps it would take, or none
  bool uses_light_probes = true;
  bool uses_reflection_probes = true;

  // The first material, made this renderer's own so that changing it changes no other object.
  MaterialPtr OwnMaterial();
  // The same for all of them.
  const std::vector<MaterialPtr>& OwnMaterials();
  void SetMaterial(MaterialPtr material) { materials = {std::move(material)}; }

  // The triangles to draw for `camera`, in world space, or null. May be built in `scratch`.
  virtual const Mesh* WorldMesh(const Camera& camera, Mesh& scratch) const = 0;

  void Read(const Data& settings) override;

 private:
  std::vector<std::weak_ptr<Material>> own_materials_;
};

// Draws a mesh where its object is, or bent over bones.
class MeshRenderer : public Renderer {
 public:
  MeshPtr mesh;
  std::vector<Handle<Transform>> bones;  // a vertex is given in the space of its bone

  const Mesh* WorldMesh(const Camera& camera, Mesh& scratch) const override;
  void Read(const Data& settings) override;
};

// Makes the renderers on and below its object sort as one, at the group's layer and order.
class SortingGroup : public Component {
 public:
  std::string sorting_layer = "Default";
  int sorting_order = 0;

  void Read(const Data& settings) override;
};

}  // namespace engine
