// Material names as both subsystems read them: the suffixes that name a delivery condition or a
// welded tube, and the base names that the look-up, the charts and the conversions use.
#ifndef VESDOC_COMMON_MATERIAL_NAMES_H_
#define VESDOC_COMMON_MATERIAL_NAMES_H_

#include <cstddef>
#include <string>

namespace vesdoc::common {

// GBK texts.
// 正火
inline constexpr char kNormalized[] = "\xD5\xFD\xBB\xF0";
// 热轧
inline constexpr char kHotRolled[] = "\xC8\xC8\xD4\xFE";
// 层板
inline constexpr char kThinPlate[] = "\xB2\xE3\xB0\xE5";
// 有缝
inline constexpr char kWelded[] = "\xD3\xD0\xB7\xEC";
// (正火)
inline constexpr char kNormalizedSuffix[] = "(\xD5\xFD\xBB\xF0)";
// (热轧)
inline constexpr char kHotRolledSuffix[] = "(\xC8\xC8\xD4\xFE)";
// (层板)
inline constexpr char kThinPlateSuffix[] = "(\xB2\xE3\xB0\xE5)";
// (有缝)
inline constexpr char kWeldedSuffix[] = "(\xD3\xD0\xB7\xEC)";

inline constexpr std::size_t kTubeNameBytes = 100;
inline constexpr std::size_t kCheckChineseBufferSize = 20;

// The tube base name: the name before its first tube standard "(GB14976)", "(GB13296)",
// "(GB21833)", "(GB12771)", "(GB24593)", "(GB21832)" (tried in this order), with "(有缝)" for
// the welded-tube standards (the last three); other names unchanged. The result lies in a
// library buffer of kTubeNameBytes bytes (at most 99 bytes of text) that the next call
// overwrites.
const char* tubeBaseName(const char* name);

// The name the look-up searches for with propertyType: the tube base name for the tube types
// (2, 12); without its last six bytes when it holds 正火 or 热轧; without its last byte when it
// holds '#'; then upper-cased (single-byte letters only).
std::string workingName(short propertyType, const std::string& name);

// name without its material-name suffix, in a static buffer of kCheckChineseBufferSize bytes
// overwritten by the next call; a longer result is cut at a character boundary.
const char* checkChinese(const char* name);

}  // namespace vesdoc::common

#endif  // VESDOC_COMMON_MATERIAL_NAMES_H_
