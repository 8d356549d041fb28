/*
 * Answers volume-space queries through a replaceable process-wide source: QueryVolumeSpace calls
 * the installed source when one is set, and statvfs otherwise.
 */
#include "platform/VolumeSpace.h"

#include "SwappableFunction.h"

#include <utility>

namespace platform {

namespace {

SwappableFunction<VolumeSpaceSource>& VolumeSpaceSlot() {
  static auto* slot = new SwappableFunction<VolumeSpaceSource>();  // never freed: asked until the process ends
  return *slot;
}

}  // namespace

void SetVolumeSpaceSource(VolumeSpaceSource source) { VolumeSpaceSlot().Exchange(std::move(source)); }

bool QueryVolumeSpace(const std::string& path, struct statvfs* out) {
  if (out == nullptr) return false;
  // Held in a local so a source exchanged meanwhile cannot change this query.
  const VolumeSpaceSource source = VolumeSpaceSlot().Get();
  struct statvfs figures {};
  const bool answered = source ? source(path, &figures) : ::statvfs(path.c_str(), &figures) == 0;
  // A failed query leaves *out untouched, because the figures are gathered in a local first.
  if (answered) *out = figures;
  return answered;
}

}  // namespace platform
