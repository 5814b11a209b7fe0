// The installation profile: the section of the user's profile that says where the suite is.
#ifndef VESDOC_COMMON_PROFILE_H_
#define VESDOC_COMMON_PROFILE_H_

#include <cstddef>
#include <string>

namespace vesdoc::common {

inline constexpr char kProfileSection[] = "VQ4-2024";
// The installation root (BIN, dot, tem, data below it) and the data root (data, data\User).
inline constexpr char kInstallRootKey[] = "NewPath";
inline constexpr char kDataRootKey[] = "NewServerPath";
// What a missing profile, section or key reads as.
inline constexpr char kProfileDefault[] = "..";

// The root under key, read afresh, as a buffer of bufferSize bytes would hold it: cut to
// bufferSize - 1 bytes; ".." when the profile does not name it.
std::string profileRoot(const char* key, std::size_t bufferSize);

}  // namespace vesdoc::common

#endif  // VESDOC_COMMON_PROFILE_H_
