// The cover page of a report and the company names that it shows.
//
// The company names are a setting of the installation: the text file "company.txt" in the
// installation root's dot folder (the root from the profile key NewPath), its first line the
// Chinese name and its second the English one, each used up to 99 bytes (cut before a
// double-byte character that would not fit whole). A missing file or line gives the empty name;
// a read error keeps the names of the last load.
#ifndef VESDOC_REPORT_COVER_PAGE_H_
#define VESDOC_REPORT_COVER_PAGE_H_

#include <cstddef>
#include <string>

namespace vesdoc::report {

inline constexpr std::size_t kCompanyBufferSize = 200;
inline constexpr std::size_t kCompanyNameMax = 99;
inline constexpr int kEditionNo = 2024;

// Loads both names (on every call) and returns the Chinese one, in a buffer of the library.
char* GetCompanyName();
// Loads both names only while the Chinese one is empty; returns the English one.
char* GetCompanyNameE();
int GetEditionNo();

enum class CoverResult {
  kWritten,
  kNameUnreadable,  // the company names' file gives a read error: the cover data as it was
  kNotWritten,      // the cover data cannot be written whole or put in place: as it was
};

// Writes the cover data "../tem/cover.dat": "0 xcover.rtf" for the English format (2), else
// "0 cover.rtf"; then "3 " and the company name, Chinese for formats 1 and 3, else English.
// data is not used. The file is replaced whole or not at all. Shows no message.
CoverResult FillCover(const char* data, int format);

// The company names' file as FillCover reads it (root from NewPath, then kCompanyFile).
std::string companyFileName();

}  // namespace vesdoc::report

#endif  // VESDOC_REPORT_COVER_PAGE_H_
