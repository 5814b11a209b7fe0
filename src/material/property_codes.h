// The error codes of m61, shared by the look-up and the user library that it falls back on.
#ifndef VESDOC_MATERIAL_PROPERTY_CODES_H_
#define VESDOC_MATERIAL_PROPERTY_CODES_H_

namespace vesdoc::material {

inline constexpr short kFound = 0;
inline constexpr short kNotFound = 1;
inline constexpr short kThicknessOutside = 2;
inline constexpr short kTemperatureOutside = 3;
inline constexpr short kUserThicknessOutside = 4;
inline constexpr short kUserTemperatureOutside = 5;
inline constexpr short kUserStressRowDiffers = 6;

}  // namespace vesdoc::material

#endif  // VESDOC_MATERIAL_PROPERTY_CODES_H_
