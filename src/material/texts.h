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

// The substitute-material dialog.
// 选择替代材料
inline constexpr char kSubDialogCaption[] = "\xD1\xA1\xD4\xF1\xCC\xE6\xB4\xFA\xB2\xC4\xC1\xCF";
// 你所输入的筒体材料在GB150中无法查得外压计算所需的B值。
inline constexpr char kSubDialogLabel1[] =
    "\xC4\xE3\xCB\xF9\xCA\xE4\xC8\xEB\xB5\xC4\xCD\xB2\xCC\xE5\xB2\xC4\xC1\xCF\xD4\xDAGB150"
    "\xD6\xD0\xCE\xDE\xB7\xA8\xB2\xE9\xB5\xC3\xCD\xE2\xD1\xB9\xBC\xC6\xCB\xE3\xCB\xF9\xD0\xE8"
    "\xB5\xC4" "B\xD6\xB5\xA1\xA3";
// 请选择替代材料：
inline constexpr char kSubDialogLabel2[] =
    "\xC7\xEB\xD1\xA1\xD4\xF1\xCC\xE6\xB4\xFA\xB2\xC4\xC1\xCF\xA3\xBA";
// "确   认" (three blanks)
inline constexpr char kSubDialogButton1[] = "\xC8\xB7   \xC8\xCF";
// 提示信息
inline constexpr char kNoticeTitle[] = "\xCC\xE1\xCA\xBE\xD0\xC5\xCF\xA2";
// 必须选择替代材料后才能退出本窗口
inline constexpr char kSubstituteRequired[] =
    "\xB1\xD8\xD0\xEB\xD1\xA1\xD4\xF1\xCC\xE6\xB4\xFA\xB2\xC4\xC1\xCF\xBA\xF3\xB2\xC5\xC4\xDC"
    "\xCD\xCB\xB3\xF6\xB1\xBE\xB4\xB0\xBF\xDA";

}  // namespace vesdoc::material::text

#endif  // VESDOC_MATERIAL_TEXTS_H_
