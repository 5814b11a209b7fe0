#include "report/rtf_builder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#if defined(_WIN32) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/code_page.h"
#include "common/file_names.h"
#include "common/profile.h"
#include "platform/find_byte.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "report/file_messages.h"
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

// Both give false, for the caller to return after the message.
bool cannotWrite(const std::string& name) {
  showCannotWrite(name);
  return false;
}

bool cannotRead(const std::string& name) {
  showCannotRead(name);
  return false;
}

std::string numbered(const char* prefix, int n, const char* suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

// The number field read as numberFieldValue reads it; a field of one to three digits, what
// nearly every line holds, is read directly.
long fieldValue(std::string_view field) {
  if (field.empty() || field.size() > kNumberFieldLimit) return numberFieldValue(field);
  long n = 0;
  for (const char c : field) {
    if (c < '0' || c > '9') return numberFieldValue(field);
    n = n * 10 + (c - '0');
  }
  return n;
}

// splitAtFirstBlank, looking first where the blank of a line of the format lies.
ResultLine splitLine(std::string_view line) {
  const std::size_t near = std::min(line.size(), kNumberFieldLimit + 1);
  for (std::size_t i = 0; i < near; ++i) {
    if (line[i] == ' ') return {line.substr(0, i), line.substr(i)};
  }
  return splitAtFirstBlank(line);
}

// The slot number of a result data file line, or -1 for a line outside the format: a number
// field of more than three characters or a slot outside 0 to 999 ("-5"). Such a line starts
// no document, sets no slot and is not reported.
long slotNumber(std::string_view field) {
  if (field.size() > kNumberFieldLimit) return -1;
  const long n = fieldValue(field);
  return n >= 0 && n <= kHighestSlot ? n : -1;
}

// A text file written through a block: each '\n' stored as CR LF. The block goes out whenever
// it is full and more follows, as with the text stream, so a file of many lines is written in
// the same pieces.
class TextWriter {
 public:
  explicit TextWriter(const char* path)
      : file_(platform::OpenBinary(path, platform::OpenMode::kWrite)) {}
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;
  // A writer left on a failure path still writes what it holds, as the stream did.
  ~TextWriter() { close(); }
  bool is_open() const { return file_ != nullptr; }

  void text(std::string_view s) {
    while (!s.empty()) {
      if (chars_ == kBlock) flush();
      const std::size_t part = std::min(s.size(), kBlock - chars_);
      stage(s.data(), part);
      chars_ += part;
      s.remove_prefix(part);
    }
  }
  // A slot number, 0 to 999.
  void number(long n) {
    char digits[4];
    char* p = digits + sizeof digits;
    do {
      *--p = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n > 0);
    text(std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p)));
  }
  void newline() {
    if (chars_ == kBlock) flush();
    stage("\r\n", 2);
    ++chars_;
  }
  // Writes what is left and closes; false when anything written was lost.
  bool close() {
    if (file_ == nullptr) return false;
    flush();
    const bool closed = file_->Close();
    file_.reset();
    return closed && !failed_;
  }

 private:
  static constexpr std::size_t kBlock = 1 << 16;

  // The block with its line ends widened grows as needed, to twice the block at most.
  void stage(const char* p, std::size_t n) {
    if (used_ + n > capacity_) {
      std::size_t capacity = capacity_ == 0 ? 4096 : capacity_ * 2;
      while (capacity < used_ + n) capacity *= 2;
      std::unique_ptr<char[]> grown(new char[capacity]);
      if (used_ > 0) std::memcpy(grown.get(), staged_.get(), used_);
      staged_ = std::move(grown);
      capacity_ = capacity;
    }
    std::memcpy(staged_.get() + used_, p, n);
    used_ += n;
  }

  void flush() {
    // After a lost write nothing more is written: the file must not look whole with a hole.
    if (used_ > 0 && !failed_ && !file_->Write(staged_.get(), used_)) failed_ = true;
    used_ = 0;
    chars_ = 0;
  }

  platform::FilePtr file_;
  std::unique_ptr<char[]> staged_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  std::size_t chars_ = 0;  // characters put since the last flush, a line end counting one
  bool failed_ = false;
};

// Splitting phase for one listed file: each 0-line opens the next slot file.
// Returns false after a message.
bool splitFile(BoundedLineReader& in, TextWriter& slotFileList, int& document) {
  std::optional<TextWriter> slotFile;
  std::string slotFileName;
  std::string_view line;
  auto closeSlotFile = [&] {
    if (!slotFile) return true;
    const bool written = slotFile->close();
    slotFile.reset();
    if (!written) return cannotWrite(slotFileName);
    return true;
  };
  while (nextResultLine(in, line)) {
    const ResultLine split = splitLine(line);
    const long n = slotNumber(split.field);
    if (n < 0) continue;
    if (n == 0) {
      if (!closeSlotFile()) return false;
      slotFileName = numbered(common::kSlotFilePrefix, document++);
      slotFile.emplace(slotFileName.c_str());
      if (!slotFile->is_open()) return cannotWrite(slotFileName);
      slotFileList.text(slotFileName);
      slotFileList.newline();
    }
    if (!slotFile) continue;  // before the file's first 0-line: in no document, not reported
    slotFile->number(n);
    slotFile->text(" ");
    slotFile->text(split.rest);
    slotFile->newline();
  }
  return closeSlotFile();
}

// Splitting phase; returns false after a message.
bool splitPrintList() {
  BoundedLineReader printList(common::kPrintListRead);
  // Only a missing print list has no lines: one that cannot be opened is not empty.
  if (!printList.is_open() &&
      platform::Current()->Exists(common::kPrintListRead, platform::FileKind::kAny)) {
    return cannotRead(common::kPrintListRead);
  }
  TextWriter slotFileList(common::kSlotFileList);
  if (!slotFileList.is_open()) return cannotWrite(common::kSlotFileList);
  int document = 1;
  std::string_view line;
  // A missing print list has no lines.
  while (printList.next(line, kResultLineLimit) == LineStatus::kLine) {
    const std::string name(line);
    BoundedLineReader data(name.c_str());
    if (!data.is_open()) {
      showError(text::kResultFileMissing, platform::MessageOwner::kActiveWindow);
      return false;
    }
    if (!splitFile(data, slotFileList, document)) return false;
    if (data.failed()) return cannotRead(name);
  }
  if (printList.failed()) return cannotRead(common::kPrintListRead);
  if (!slotFileList.close()) return cannotWrite(common::kSlotFileList);
  return true;
}

// False when the slot file cannot be opened or read.
bool fillSlots(const char* slotFileName) {
  std::memset(g_slots.length, 0, sizeof g_slots.length);
  BoundedLineReader in(slotFileName);
  if (!in.is_open()) return false;  // just written: it is there
  std::string_view line;
  while (in.next(line, kSlotFileLineLimit) == LineStatus::kLine && !line.empty()) {
    const ResultLine split = splitLine(line);
    const long n = fieldValue(split.field);
    if (n < 0 || n > kHighestSlot) continue;
    const std::string_view value = withoutLeadingBlanks(split.rest);
    const std::size_t len = std::min(value.size(), kSlotBytes - 1);
    std::memcpy(g_slots.value[n], value.data(), len);
    g_slots.value[n][len] = '\0';
    g_slots.length[n] = len;
  }
  return !in.failed();
}

// Bytes into the document block. In the DLL, vector copies beat the system msvcrt's memcpy on
// the runs between markers (a few hundred bytes each); elsewhere the C library's is the best.
inline void copyBytes(char* to, const char* from, std::size_t n) {
#if defined(_WIN32) && defined(__SSE2__)
  constexpr std::size_t kStep = 16;
  for (; n >= kStep; n -= kStep, to += kStep, from += kStep) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
  }
  for (; n > 0; --n) *to++ = *from++;
#else
  std::memcpy(to, from, n);
#endif
}

// The built document's bytes go out through a fixed block.
class DocumentWriter {
 public:
  explicit DocumentWriter(platform::File& file) : file_(file) {}

  // Only whole blocks go out before the last one, so every write starts and ends on a block
  // boundary of the file: writes that end inside a page cost the system much more.
  void put(const char* p, std::size_t n) {
    while (n > 0) {
      if (used_ == 0 && n >= kCopyBlock) {
        const std::size_t whole = n - n % kCopyBlock;
        if (!failed_ && !file_.Write(p, whole)) failed_ = true;
        p += whole;
        n -= whole;
        continue;
      }
      const std::size_t part = std::min(n, kCopyBlock - used_);
      copyBytes(g_outBlock + used_, p, part);
      used_ += part;
      p += part;
      n -= part;
      if (used_ == kCopyBlock) flush();
    }
  }

  // A slot value, with the GBK characters whose second byte an RTF reader would take for a
  // control character written as hex escapes.
  void putSlotValue(const char* value, std::size_t n) {
    // Most values are plain ASCII: no lead byte, nothing to escape.
    std::size_t i = common::asciiRunLength(value, n);
    if (i == n) {
      put(value, n);
      return;
    }
    std::size_t run = 0;
    while (i < n) {
      const unsigned char c = static_cast<unsigned char>(value[i]);
      if (!common::isLeadByte(c) || i + 1 >= n) {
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
    if (used_ > 0 && !failed_ && !file_.Write(g_outBlock, used_)) failed_ = true;
    used_ = 0;
  }

  platform::File& file_;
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
// False on a read error: the copy is then not the template's.
bool copyTemplate(platform::File& in, DocumentWriter& out) {
  std::size_t pos = 0;
  std::size_t end = 0;
  bool atEnd = false;
  bool readError = false;
  auto refill = [&] {
    std::memmove(g_inBlock, g_inBlock + pos, end - pos);
    end -= pos;
    pos = 0;
    // Whole blocks keep the reads on block boundaries of the file; the spare bytes of the
    // buffer hold what a marker carried over.
    const std::size_t want = std::min(sizeof g_inBlock - end, kCopyBlock);
    std::size_t got = 0;
    if (!in.Read(g_inBlock + end, want, &got)) readError = true;
    end += got;
    if (got == 0) atEnd = true;
  };
  for (;;) {
    if (readError) return false;
    if (pos == end) {
      if (atEnd) return true;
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
                   TextWriter& documentList) {
  const std::string documentName =
      numbered(common::kDocumentPrefix, document, common::kDocumentSuffix);
  platform::FilePtr built = platform::OpenBinary(documentName.c_str(), platform::OpenMode::kWrite);
  if (built == nullptr) return cannotWrite(documentName);
  documentList.text(documentName);
  documentList.newline();

  if (!fillSlots(slotFileName.c_str())) return cannotRead(slotFileName);
  std::string path = common::profileRoot(common::kInstallRootKey, kTemplatePathLimit + 1) +
                     common::kTemplateFolderTail;
  if (format == kConciseFormat) path += 's';
  path.append(g_slots.value[0], g_slots.length[0]);
  // Too long a path is not opened; as for a missing template, the built document stays, empty
  // and listed.
  if (path.size() > kTemplatePathLimit) {
    showError(text::kTemplatePrefix + path + text::kTemplatePathTooLong,
              platform::MessageOwner::kNone);
    return false;
  }
  platform::FilePtr tmpl = platform::OpenBinary(path.c_str(), platform::OpenMode::kRead);
  if (tmpl == nullptr) {
    showError(text::kTemplatePrefix + path + text::kTemplateMissing, platform::MessageOwner::kNone);
    return false;
  }
  DocumentWriter out(*built);
  const bool copied = copyTemplate(*tmpl, out);
  const bool written = out.finish();
  if (!built->Close() || !written) return cannotWrite(documentName);
  if (!copied) return cannotRead(path);
  return true;
}

// Building phase; returns false after a message.
bool buildDocuments(int format) {
  BoundedLineReader slotFileList(common::kSlotFileList);
  if (!slotFileList.is_open()) return cannotRead(common::kSlotFileList);  // just written
  TextWriter documentList(common::kDocumentList);
  if (!documentList.is_open()) return cannotWrite(common::kDocumentList);
  std::string_view line;
  std::string slotFileName;
  for (int document = 1; slotFileList.next(line, kSlotFileListLineLimit) == LineStatus::kLine;
       ++document) {
    slotFileName.assign(line);
    if (!buildDocument(format, slotFileName, document, documentList)) return false;
  }
  if (slotFileList.failed()) return cannotRead(common::kSlotFileList);
  if (!documentList.close()) return cannotWrite(common::kDocumentList);
  return true;
}

}  // namespace

int dottortf(int format) { return splitPrintList() && buildDocuments(format) ? 0 : 1; }

}  // namespace vesdoc::report
