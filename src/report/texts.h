// The texts of report production, as GBK bytes (the UTF-8 text is in each comment). Generated
// with scripts/gbk_literal.py; keep one literal per text so a change touches one place.
#ifndef VESDOC_REPORT_TEXTS_H_
#define VESDOC_REPORT_TEXTS_H_

namespace vesdoc::report::text {

// 错误信息
inline constexpr char kErrorTitle[] = "\xB4\xED\xCE\xF3\xD0\xC5\xCF\xA2";

// 没有找到本软件的安装路径, 请正确安装本软件后再运行 。
inline constexpr char kNotInstalled[] =
    "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xB1\xBE\xC8\xED\xBC\xFE\xB5\xC4\xB0\xB2\xD7\xB0\xC2\xB7"
    "\xBE\xB6, \xC7\xEB\xD5\xFD\xC8\xB7\xB0\xB2\xD7\xB0\xB1\xBE\xC8\xED\xBC\xFE\xBA\xF3\xD4\xD9"
    "\xD4\xCB\xD0\xD0 \xA1\xA3";

// 没有找到计算结果数据文件。\n（可能原因：还没有进行计算。）
inline constexpr char kResultFileMissing[] =
    "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD\xBC\xC6\xCB\xE3\xBD\xE1\xB9\xFB\xCA\xFD\xBE\xDD\xCE\xC4\xBC"
    "\xFE\xA1\xA3\n\xA3\xA8\xBF\xC9\xC4\xDC\xD4\xAD\xD2\xF2\xA3\xBA\xBB\xB9\xC3\xBB\xD3\xD0\xBD\xF8"
    "\xD0\xD0\xBC\xC6\xCB\xE3\xA1\xA3\xA3\xA9";

// The template messages: prefix, template path, then one of the endings.
// 模板文件:
inline constexpr char kTemplatePrefix[] = "\xC4\xA3\xB0\xE5\xCE\xC4\xBC\xFE: ";
// 没有找到,\n请检查在目录 ../dot 中有无该文件。
inline constexpr char kTemplateMissing[] =
    "\xC3\xBB\xD3\xD0\xD5\xD2\xB5\xBD,\n\xC7\xEB\xBC\xEC\xB2\xE9\xD4\xDA\xC4\xBF\xC2\xBC ../dot "
    "\xD6\xD0\xD3\xD0\xCE\xDE\xB8\xC3\xCE\xC4\xBC\xFE\xA1\xA3";
// 路径太长,\n模板文件的路径不能超过229个字符。
inline constexpr char kTemplatePathTooLong[] =
    "\xC2\xB7\xBE\xB6\xCC\xAB\xB3\xA4,\n\xC4\xA3\xB0\xE5\xCE\xC4\xBC\xFE\xB5\xC4\xC2\xB7\xBE\xB6"
    "\xB2\xBB\xC4\xDC\xB3\xAC\xB9\xFD"
    "229\xB8\xF6\xD7\xD6\xB7\xFB\xA1\xA3";

// A control file, slot file or built document that cannot be created or written whole:
// prefix, file name, ending.
// 无法写入文件:
inline constexpr char kCannotWritePrefix[] = "\xCE\xDE\xB7\xA8\xD0\xB4\xC8\xEB\xCE\xC4\xBC\xFE: ";
// ,\n请检查该文件所在的目录是否存在。
inline constexpr char kCannotWriteEnding[] =
    ",\n\xC7\xEB\xBC\xEC\xB2\xE9\xB8\xC3\xCE\xC4\xBC\xFE\xCB\xF9\xD4\xDA\xB5\xC4\xC4\xBF\xC2\xBC"
    "\xCA\xC7\xB7\xF1\xB4\xE6\xD4\xDA\xA1\xA3";

// The report-format dialog.
// 计算书格式：
inline constexpr char kSheetStyle[] = "\xBC\xC6\xCB\xE3\xCA\xE9\xB8\xF1\xCA\xBD\xA3\xBA";
// 中文正式计算书
inline constexpr char kSheetChoice1[] = "\xD6\xD0\xCE\xC4\xD5\xFD\xCA\xBD\xBC\xC6\xCB\xE3\xCA\xE9";
// 英文计算书
inline constexpr char kSheetChoice2[] = "\xD3\xA2\xCE\xC4\xBC\xC6\xCB\xE3\xCA\xE9";
// 中文简明格式计算书
inline constexpr char kSheetChoice3[] =
    "\xD6\xD0\xCE\xC4\xBC\xF2\xC3\xF7\xB8\xF1\xCA\xBD\xBC\xC6\xCB\xE3\xCA\xE9";
// "   打印封面" (three blanks first)
inline constexpr char kSheetWithcover[] = "   \xB4\xF2\xD3\xA1\xB7\xE2\xC3\xE6";
// "确  认" (two blanks)
inline constexpr char kSheetOk[] = "\xC8\xB7  \xC8\xCF";
// "放  弃" (two blanks)
inline constexpr char kSheetQuit[] = "\xB7\xC5  \xC6\xFA";

// Words of the language conversion: material-name suffixes and stiffener section kinds.
// 热轧
inline constexpr char kHotRolled[] = "\xC8\xC8\xD4\xFE";
// 正火
inline constexpr char kNormalized[] = "\xD5\xFD\xBB\xF0";
// 层板
inline constexpr char kThinPlate[] = "\xB2\xE3\xB0\xE5";
// 热轧)
inline constexpr char kHotRolledClosed[] = "\xC8\xC8\xD4\xFE)";
// 正火)
inline constexpr char kNormalizedClosed[] = "\xD5\xFD\xBB\xF0)";
// 层板)
inline constexpr char kThinPlateClosed[] = "\xB2\xE3\xB0\xE5)";
// 扁钢
inline constexpr char kFlatSteel[] = "\xB1\xE2\xB8\xD6";
// T型钢
inline constexpr char kTSectionSteel[] = "T\xD0\xCD\xB8\xD6";
// 反置不等边角钢
inline constexpr char kReversedVariedAngle[] =
    "\xB7\xB4\xD6\xC3\xB2\xBB\xB5\xC8\xB1\xDF\xBD\xC7\xB8\xD6";
// 不等边角钢
inline constexpr char kVariedAngle[] = "\xB2\xBB\xB5\xC8\xB1\xDF\xBD\xC7\xB8\xD6";
// 不锈钢等边角钢
inline constexpr char kStainlessEqualAngle[] =
    "\xB2\xBB\xD0\xE2\xB8\xD6\xB5\xC8\xB1\xDF\xBD\xC7\xB8\xD6";
// 不锈钢反置等边角钢
inline constexpr char kStainlessReversedEqualAngle[] =
    "\xB2\xBB\xD0\xE2\xB8\xD6\xB7\xB4\xD6\xC3\xB5\xC8\xB1\xDF\xBD\xC7\xB8\xD6";
// 反置等边角钢
inline constexpr char kReversedEqualAngle[] = "\xB7\xB4\xD6\xC3\xB5\xC8\xB1\xDF\xBD\xC7\xB8\xD6";
// 等边角钢
inline constexpr char kEqualAngle[] = "\xB5\xC8\xB1\xDF\xBD\xC7\xB8\xD6";
// 槽钢
inline constexpr char kChannelSteel[] = "\xB2\xDB\xB8\xD6";
// 工字钢
inline constexpr char kISteel[] = "\xB9\xA4\xD7\xD6\xB8\xD6";
// 用户自定义
inline constexpr char kUserDefined[] = "\xD3\xC3\xBB\xA7\xD7\xD4\xB6\xA8\xD2\xE5";

// Material-name suffixes that checkChinese takes off.
// (正火)
inline constexpr char kNormalizedSuffix[] = "(\xD5\xFD\xBB\xF0)";
// (热轧)
inline constexpr char kHotRolledSuffix[] = "(\xC8\xC8\xD4\xFE)";
// (层板)
inline constexpr char kThinPlateSuffix[] = "(\xB2\xE3\xB0\xE5)";
// 有缝
inline constexpr char kWelded[] = "\xD3\xD0\xB7\xEC";

}  // namespace vesdoc::report::text

#endif  // VESDOC_REPORT_TEXTS_H_
