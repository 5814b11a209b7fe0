// The RTF builder: turns the result data files of one report into one RTF document per report
// template.
//
// dottortf(format) reads the print list "..\dot\print.ctr" (one result data file a line),
// splits the listed files into document slot files "..\tem\tem<n>" (listed in
// "..\dot\print0.ctr"), then for each document fills the slot table, opens the template that
// slot 0 names ("<NewPath>\dot\" + "s" for the concise format + slot 0) and copies it into the
// built document "..\tem\doc<n>.rtf" (listed in "..\dot\print1.ctr") with every slot marker
// "$$$ddd" replaced. All paths but the template's are relative to BIN, which LocateExe has made
// current. Returns 0 when every document was built (also when there is no print list), 1 after
// an error message box.
//
// Where the result data files or the installation are outside what the formats allow:
// - Lines of a result data file before its first 0-line belong to no document: they are
//   skipped, written to no slot file and not reported.
// - A line whose number field has more than three characters, or whose slot number lies
//   outside 0 to 999 (a negative one such as "-5"), is skipped as if it were not there: it
//   starts no document and sets no slot, and nothing is reported.
// - print0.ctr, print1.ctr, a document slot file or a built document that cannot be created or
//   written whole (no "dot" or "tem", a full disk) gives an error message box "无法写入文件: "
//   + the file's name as the library writes it + ",\n请检查该文件所在的目录是否存在。" (title
//   "错误信息", error icon, owner the active window) and result 1; every file opened so far is
//   closed and nothing further is built.
// - print.ctr that is there but cannot be opened, or any input that cannot be read whole (the
//   print list, a listed file, print0.ctr, a slot file, a template) gives an error message box
//   "无法读取文件: " + the file's name + ",\n请检查该文件是否完好，或是否被其他程序占用。" (title
//   "错误信息", error icon, owner the active window) and result 1, never a document cut short; a
//   listed file that cannot be opened gives the message of a missing result data file.
// - A template path of more than kTemplatePathLimit characters is not opened: an error message
//   box "模板文件: " + the path + "路径太长,\n模板文件的路径不能超过229个字符。" (title "错误信息",
//   error icon, no owner, as for a missing template) and result 1; as for a missing template,
//   the failing document's built document exists, empty, and is listed in print1.ctr.
//
// Slot values are inserted unchanged (hosts put RTF control words into them), with one
// exception: a double-byte GBK character whose second byte is '\', '{' or '}' is written as the
// two escapes \'xx\'yy of its bytes (lower-case hex), since an RTF reader would otherwise take
// that byte for a control character and lose the rest of the document.
#ifndef VESDOC_REPORT_RTF_BUILDER_H_
#define VESDOC_REPORT_RTF_BUILDER_H_

#include <cstddef>

namespace vesdoc::report {

inline constexpr int kSlotCount = 1000;
// A slot holds at most kSlotBytes - 1 characters.
inline constexpr std::size_t kSlotBytes = 200;
// The longest template path, in characters (its buffer is one byte larger).
inline constexpr std::size_t kTemplatePathLimit = 229;
// The report format whose templates carry the "s" prefix.
inline constexpr int kConciseFormat = 3;

int dottortf(int format);

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_RTF_BUILDER_H_
