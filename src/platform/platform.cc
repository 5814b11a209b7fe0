/*
 * Keeps one process-wide override of the default platform; null means none, and SetCurrent returns
 * the platform previously in effect.
 */
#include "platform/platform.h"

namespace vesdoc::platform {
namespace {
Platform* g_current = nullptr;
}  // namespace

Platform* Current() { return g_current != nullptr ? g_current : Platform::Default(); }

Platform* SetCurrent(Platform* p) {
  Platform* previous = Current();
  g_current = p;
  return previous;
}

}  // namespace vesdoc::platform
