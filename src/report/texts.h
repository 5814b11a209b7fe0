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

}  // namespace vesdoc::report::text

#endif  // VESDOC_REPORT_TEXTS_H_
