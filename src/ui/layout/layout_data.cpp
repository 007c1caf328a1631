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
  return ParseLayout(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace

const LayoutData& LayoutData::Get() { return GetLayout(); }

const LayoutData& LayoutData::GetLayout() {
  static const LayoutData m_instance = LoadLayout();
  return m_instance;
}

}  // namespace cathedrion
