// The installation profile section and its two keys.
#ifndef VESDOC_PLATFORM_PROFILE_H_
#define VESDOC_PLATFORM_PROFILE_H_

#include <cstddef>

namespace vesdoc {

inline constexpr char kProfileSection[] = "VQ4-2024";
inline constexpr char kInstallRootKey[] = "NewPath";
inline constexpr char kDataRootKey[] = "NewServerPath";
inline constexpr char kProfileDefault[] = "..";

// Reads key of the installation section into buf (cut to size - 1), default "..".
std::size_t readProfileKey(const char* key, char* buf, std::size_t size);

}  // namespace vesdoc

#endif  // VESDOC_PLATFORM_PROFILE_H_
