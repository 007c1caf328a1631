#include "ui/layout/layout_data.h"

#include <optional>
#include <string_view>

#include "engine/assets/resources.h"
#include "ui/layout/layout_file.h"

namespace cathedrion {
namespace {

LayoutData LoadLayout() {
  const std::optional<engine::Bytes> bytes = engine::LoadBytes("LayoutData");
  if (!bytes) throw LayoutError("layout record LayoutData: it is missing");
  // The view carries its size, so the bytes need no terminator.
  return ParseLayout(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

// The asset's layout once loaded, or a stand-in's.
const LayoutData* m_instance = nullptr;

}  // namespace

const LayoutData& LayoutData::Get() { return GetLayout(); }

const LayoutData& LayoutData::GetLayout() {
  if (!m_instance) {
    // If loading throws, the static stays uninitialised and m_instance null, so the next call
    // tries again.
    static const LayoutData loaded = LoadLayout();
    m_instance = &loaded;
  }
  return *m_instance;
}

LayoutStandIn::LayoutStandIn(const LayoutData& layout) : replaced_(m_instance) {
  m_instance = &layout;
}

LayoutStandIn::~LayoutStandIn() { m_instance = replaced_; }

}  // namespace cathedrion
