/*
 * Reads one value of the user's profile through the current platform into a string that serves as
 * a fixed-size buffer.
 */
#include "common/profile.h"

#include <cstring>

#include "platform/platform.h"

namespace vesdoc::common {

std::string profileRoot(const char* key, std::size_t bufferSize) {
  // A size of 0 becomes 1, which leaves room for a terminator.
  std::string root(bufferSize > 0 ? bufferSize : 1, '\0');
  platform::Current()->ProfileString(kProfileSection, key, kProfileDefault, root.data(),
                                     root.size());
  root.resize(std::strlen(root.c_str()));
  return root;
}

}  // namespace vesdoc::common
