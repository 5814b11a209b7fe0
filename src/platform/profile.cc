/*
 * Forwards a key lookup to the current platform, supplying the fixed section and default.
 */
#include "platform/profile.h"

#include "platform/platform.h"

namespace vesdoc {

std::size_t readProfileKey(const char* key, char* buf, std::size_t size) {
  return platform::Current()->ProfileString(kProfileSection, key, kProfileDefault, buf, size);
}

}  // namespace vesdoc
