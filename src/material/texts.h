// The texts of the material functions, as GBK bytes (the UTF-8 text is in each comment).
// Generated with scripts/gbk_literal.py; keep one literal per text so a change touches one place.
#ifndef VESDOC_MATERIAL_TEXTS_H_
#define VESDOC_MATERIAL_TEXTS_H_

namespace vesdoc::material::text {

// Exceed lines of the chart message file.
inline constexpr char kTemperatureExceedEnglish[] = "temperature exceed:";
// 温度超界:
inline constexpr char kTemperatureExceed[] = "\xCE\xC2\xB6\xC8\xB3\xAC\xBD\xE7:";
inline constexpr char kTemperatureOutOfRangeEnglish[] = "temperature is out of the range:";
inline constexpr char kYieldExceedEnglish[] = "Rel exceed:";
// 屈服限超界:
inline constexpr char kYieldExceed[] = "\xC7\xFC\xB7\xFE\xCF\xDE\xB3\xAC\xBD\xE7:";
inline constexpr char kTemperatureMax[] = "(Tmax)";
inline constexpr char kYieldMax[] = "(Relmax)";

// A chart name of the across-curve list: 图5-18
inline constexpr char kFigure5_18[] =
    "\xCD\xBC"
    "5-18";

}  // namespace vesdoc::material::text

#endif  // VESDOC_MATERIAL_TEXTS_H_
