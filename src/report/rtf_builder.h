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
// A file the builder cannot create or write whole, a template path that is too long and a slot
// value whose GBK characters an RTF reader would misread are handled where they arise
// (rtf_builder.cc).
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
