#include "report/rtf_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/find_byte.h"
#include "platform/platform.h"
#include "platform/profile.h"
#include "platform/text_file.h"
#include "report/result_line.h"
#include "report/texts.h"

namespace vesdoc::report {
namespace {

constexpr std::size_t kNumberFieldLimit = 3;
constexpr long kHighestSlot = kSlotCount - 1;
// print0.ctr is read back with this limit; a slot file line is a number, a blank and a result
// line's text, so it stays below the second.
constexpr std::size_t kSlotFileListLineLimit = 230;
constexpr std::size_t kSlotFileLineLimit = kResultLineLimit + 8;

constexpr char kSlotFilePrefix[] = "..\\tem\\tem";
constexpr char kDocumentPrefix[] = "..\\tem\\doc";
constexpr char kDocumentSuffix[] = ".rtf";
constexpr char kTemplateFolder[] = "\\dot\\";

// A marker is three '$' and three characters; look-ahead after a '$' is at most five bytes.
constexpr std::size_t kMarkerBytes = 6;
constexpr char kMarkerTooHigh[] = "!!!!!!";

// Template copying works through two fixed blocks, so memory stays bounded whatever the size of
// the template.
constexpr std::size_t kCopyBlock = 1 << 16;

// The slot table: values without their leading blanks; an unset slot is empty.
struct SlotTable {
  char value[kSlotCount][kSlotBytes];
  std::size_t length[kSlotCount];
};
SlotTable g_slots;
char g_inBlock[kCopyBlock + kMarkerBytes];
char g_outBlock[kCopyBlock];

void showError(const std::string& text, platform::MessageOwner owner) {
  platform::Current()->ShowMessageBox(text.c_str(), text::kErrorTitle,
                                      platform::MessageKind::kError, owner);
}

int cannotWrite(const std::string& name) {
  showError(std::string(text::kCannotWritePrefix) + name + text::kCannotWriteEnding,
            platform::MessageOwner::kActiveWindow);
  return 1;
}

std::string numbered(const char* prefix, int n, const char* suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

// The slot number of a result data file line, or -1 for a line outside the format.
long slotNumber(std::string_view field) {
  if (field.size() > kNumberFieldLimit) return -1;
  const long n = numberFieldValue(field);
  return n >= 0 && n <= kHighestSlot ? n : -1;
}

// Splitting phase for one listed file: each 0-line opens the next slot file.
// Returns false after a message.
bool splitFile(platform::TextInput& in, platform::TextOutput& slotFileList, int& document) {
  std::optional<platform::TextOutput> slotFile;
  std::string slotFileName;
  std::string line;
  auto closeSlotFile = [&] {
    if (!slotFile) return true;
    const bool written = slotFile->close();
    slotFile.reset();
    if (!written) return cannotWrite(slotFileName), false;
    return true;
  };
  while (nextResultLine(in, line)) {
    const ResultLine split = splitAtFirstBlank(line);
    const long n = slotNumber(split.field);
    if (n < 0) continue;
    if (n == 0) {
      if (!closeSlotFile()) return false;
      slotFileName = numbered(kSlotFilePrefix, document++);
      slotFile.emplace(slotFileName.c_str());
      if (!slotFile->is_open()) return cannotWrite(slotFileName), false;
      slotFileList << slotFileName << '\n';
    }
    if (!slotFile) continue;  // before the file's first 0-line
    *slotFile << n << ' ' << split.rest << '\n';
  }
  return closeSlotFile();
}

int splitPrintList() {
  platform::TextInput printList(kPrintListPath);
  platform::TextOutput slotFileList(kSlotFileListPath);
  if (!slotFileList.is_open()) return cannotWrite(kSlotFileListPath);
  int document = 1;
  std::string name;
  // A missing print list has no lines.
  while (printList.is_open() &&
         readBoundedLine(printList, name, kResultLineLimit) == LineStatus::kLine) {
    platform::TextInput data(name.c_str());
    if (!data.is_open()) {
      showError(text::kResultFileMissing, platform::MessageOwner::kActiveWindow);
      return 1;
    }
    if (!splitFile(data, slotFileList, document)) return 1;
  }
  if (!slotFileList.close()) return cannotWrite(kSlotFileListPath);
  return 0;
}

void fillSlots(const char* slotFileName) {
  std::memset(g_slots.length, 0, sizeof g_slots.length);
  platform::TextInput in(slotFileName);
  std::string line;
  while (readBoundedLine(in, line, kSlotFileLineLimit) == LineStatus::kLine && !line.empty()) {
    const ResultLine split = splitAtFirstBlank(line);
    const long n = numberFieldValue(split.field);
    if (n < 0 || n > kHighestSlot) continue;
    const std::string_view value = withoutLeadingBlanks(split.rest);
    const std::size_t len = std::min(value.size(), kSlotBytes - 1);
    std::memcpy(g_slots.value[n], value.data(), len);
    g_slots.value[n][len] = '\0';
    g_slots.length[n] = len;
  }
}

// The built document's bytes go out through a fixed block.
class DocumentWriter {
 public:
  explicit DocumentWriter(std::FILE* file) : file_(file) {}

  // Only whole blocks go out before the last one, so every write starts and ends on a block
  // boundary of the file: writes that end inside a page cost the system much more.
  void put(const char* p, std::size_t n) {
    while (n > 0) {
      if (used_ == 0 && n >= kCopyBlock) {
        const std::size_t whole = n - n % kCopyBlock;
        if (std::fwrite(p, 1, whole, file_) != whole) failed_ = true;
        p += whole;
        n -= whole;
        continue;
      }
      const std::size_t part = std::min(n, kCopyBlock - used_);
      std::memcpy(g_outBlock + used_, p, part);
      used_ += part;
      p += part;
      n -= part;
      if (used_ == kCopyBlock) flush();
    }
  }

  // A slot value, with the GBK characters whose second byte an RTF reader would take for a
  // control character written as hex escapes.
  void putSlotValue(const char* value, std::size_t n) {
    std::size_t run = 0;
    std::size_t i = 0;
    while (i < n) {
      const unsigned char c = static_cast<unsigned char>(value[i]);
      if (!platform::IsLeadByte(c) || i + 1 >= n) {
        ++i;
        continue;
      }
      const char trail = value[i + 1];
      if (trail == '\\' || trail == '{' || trail == '}') {
        put(value + run, i - run);
        putHexEscape(c);
        putHexEscape(static_cast<unsigned char>(trail));
        run = i + 2;
      }
      i += 2;
    }
    put(value + run, n - run);
  }

  // Flushes; false when any byte was lost.
  bool finish() {
    flush();
    return !failed_;
  }

 private:
  void putHexEscape(unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    const char escape[4] = {'\\', '\'', kHex[c >> 4], kHex[c & 0xF]};
    put(escape, sizeof escape);
  }

  void flush() {
    if (used_ > 0 && std::fwrite(g_outBlock, 1, used_, file_) != used_) failed_ = true;
    used_ = 0;
  }

  std::FILE* file_;
  std::size_t used_ = 0;
  bool failed_ = false;
};

void putMarker(DocumentWriter& out, const char* marker) {
  // The three characters are taken as signed bytes and not checked for digits.
  const int k = (static_cast<signed char>(marker[3]) - '0') * 100 +
                (static_cast<signed char>(marker[4]) - '0') * 10 +
                (static_cast<signed char>(marker[5]) - '0');
  if (k >= 1 && k <= kHighestSlot) {
    out.putSlotValue(g_slots.value[k], g_slots.length[k]);
  } else if (k > kHighestSlot) {
    out.put(kMarkerTooHigh, kMarkerBytes);
  } else {
    out.put(marker, kMarkerBytes);
  }
}

// Copies the template in one pass: a '$' takes the next two bytes with it; "$$$" and three more
// bytes are a marker; a group cut short by the end of the template is copied as it is.
void copyTemplate(std::FILE* in, DocumentWriter& out) {
  std::size_t pos = 0;
  std::size_t end = 0;
  bool atEnd = false;
  auto refill = [&] {
    std::memmove(g_inBlock, g_inBlock + pos, end - pos);
    end -= pos;
    pos = 0;
    // Whole blocks keep the reads on block boundaries of the file; the spare bytes of the
    // buffer hold what a marker carried over.
    const std::size_t want = std::min(sizeof g_inBlock - end, kCopyBlock);
    const std::size_t got = std::fread(g_inBlock + end, 1, want, in);
    end += got;
    if (got < want) atEnd = true;
  };
  for (;;) {
    if (pos == end) {
      if (atEnd) return;
      refill();
      continue;
    }
    const char* start = g_inBlock + pos;
    const char* dollar = platform::findByte(start, g_inBlock + end, '$');
    if (dollar == nullptr) {
      out.put(start, end - pos);
      pos = end;
      continue;
    }
    out.put(start, dollar - start);
    pos = dollar - g_inBlock;
    if (end - pos < kMarkerBytes && !atEnd) {
      refill();
      continue;
    }
    const std::size_t avail = end - pos;
    const char* group = g_inBlock + pos;
    if (avail >= 3 && group[1] == '$' && group[2] == '$') {
      if (avail < kMarkerBytes) {
        out.put(group, avail);
        pos = end;
      } else {
        putMarker(out, group);
        pos += kMarkerBytes;
      }
    } else {
      const std::size_t n = std::min<std::size_t>(avail, 3);
      out.put(group, n);
      pos += n;
    }
  }
}

// Building phase for one document; returns false after a message.
bool buildDocument(int format, const std::string& slotFileName, int document,
                   platform::TextOutput& documentList) {
  const std::string documentName = numbered(kDocumentPrefix, document, kDocumentSuffix);
  platform::FilePtr built = platform::OpenBinary(documentName.c_str(), "wb");
  if (built == nullptr) return cannotWrite(documentName), false;
  documentList << documentName << '\n';

  fillSlots(slotFileName.c_str());
  char root[kTemplatePathLimit + 1];
  readProfileKey(kInstallRootKey, root, sizeof root);
  std::string path = std::string(root) + kTemplateFolder;
  if (format == kConciseFormat) path += 's';
  path.append(g_slots.value[0], g_slots.length[0]);
  if (path.size() > kTemplatePathLimit) {
    showError(text::kTemplatePrefix + path + text::kTemplatePathTooLong,
              platform::MessageOwner::kNone);
    return false;
  }
  platform::FilePtr tmpl = platform::OpenBinary(path.c_str(), "rb");
  if (tmpl == nullptr) {
    showError(text::kTemplatePrefix + path + text::kTemplateMissing, platform::MessageOwner::kNone);
    return false;
  }
  // Both files move in whole blocks of our own: stdio's buffers would only copy them again.
  std::setvbuf(tmpl.get(), nullptr, _IONBF, 0);
  std::setvbuf(built.get(), nullptr, _IONBF, 0);
  DocumentWriter out(built.get());
  copyTemplate(tmpl.get(), out);
  const bool written = out.finish();
  if (std::fclose(built.release()) != 0 || !written) return cannotWrite(documentName), false;
  return true;
}

int buildDocuments(int format) {
  platform::TextInput slotFileList(kSlotFileListPath);
  platform::TextOutput documentList(kDocumentListPath);
  if (!documentList.is_open()) return cannotWrite(kDocumentListPath);
  std::string slotFileName;
  for (int document = 1;
       readBoundedLine(slotFileList, slotFileName, kSlotFileListLineLimit) == LineStatus::kLine;
       ++document) {
    if (!buildDocument(format, slotFileName, document, documentList)) return 1;
  }
  if (!documentList.close()) return cannotWrite(kDocumentListPath);
  return 0;
}

}  // namespace

int dottortf(int format) {
  if (splitPrintList() != 0) return 1;
  return buildDocuments(format);
}

}  // namespace vesdoc::report
