#include "report/language_conversion.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "common/code_page.h"
#include "common/material_names.h"
#include "platform/platform.h"
#include "platform/replacement.h"
#include "report/installation.h"
#include "report/line_file.h"
#include "report/result_line.h"
#include "report/texts.h"

namespace vesdoc::report {

// The material-name suffixes bring their own closing parenthesis in place of the one dropped
// with the rest of the line.
const WordTable kEnglishWords = {{
    {common::kHotRolled, "hot rolled)"},
    {common::kNormalized, "normalized)"},
    {common::kThinPlate, "thin plate)"},
    {text::kFlatSteel, "flat steel"},
    {text::kTSectionSteel, "T section steel"},
    {text::kReversedVariedAngle, "reversed varied side angle steel"},
    {text::kVariedAngle, "varied side angle steel"},
    {text::kStainlessEqualAngle, "stainless steel equal side angle steel"},
    {text::kStainlessReversedEqualAngle, "stainless steel reversed equal side angle steel"},
    {text::kReversedEqualAngle, "reversed equal side angle steel"},
    {text::kEqualAngle, "equal side angle steel"},
    {text::kChannelSteel, "channel steel"},
    {text::kISteel, "I-steel"},
    {text::kUserDefined, "defined by user"},
}};

const WordTable kChineseWords = {{
    {"hot rolled", text::kHotRolledClosed},
    {"normalized", text::kNormalizedClosed},
    {"thin plate", text::kThinPlateClosed},
    {"flat steel", text::kFlatSteel},
    {"T section steel", text::kTSectionSteel},
    {"stainless steel equal side angle steel", text::kStainlessEqualAngle},
    {"stainless steel reversed equal side angle steel", text::kStainlessReversedEqualAngle},
    {"reversed equal side angle steel", text::kReversedEqualAngle},
    {"equal side angle steel", text::kEqualAngle},
    {"reversed varied side angle steel", text::kReversedVariedAngle},
    {"varied side angle steel", text::kVariedAngle},
    {"channel steel", text::kChannelSteel},
    {"I-steel", text::kISteel},
    {"defined by user", text::kUserDefined},
}};

namespace {

std::vector<std::string>& nameTable() {
  // Lives as long as the library; never destroyed, so nothing runs at unload.
  static auto* table = new std::vector<std::string>();
  return *table;
}

// The new template name for the English formats: an "x" in front unless there is one.
std::string englishName(std::string_view name) {
  if (!name.empty() && name[0] == 'x') return std::string(name);
  return "x" + std::string(name);
}

// For the Chinese formats the "x" becomes a blank, so the line keeps its length.
std::string chineseName(std::string_view name) {
  if (!name.empty() && name[0] == 'x') return " " + std::string(name.substr(1));
  return std::string(name);
}

// Where the first word of a table (in table order) lies in a line: the first occurrence of the
// word of lowest index, found in one pass over the line instead of one search a word.
struct WordHit {
  std::size_t at = 0;
  const WordReplacement* word = nullptr;
};

class WordFinder {
 public:
  // The words are never empty.
  explicit WordFinder(const WordTable& table) : table_(table) {
    static_assert(kWordCount < 16, "word masks are 16 bits");
    for (std::size_t w = 0; w < kWordCount; ++w) {
      const std::string_view word = table[w].word;
      starting_[static_cast<unsigned char>(word[0])] |= static_cast<std::uint16_t>(1u << w);
      std::memcpy(&prefix_[w], word.data(), std::min<std::size_t>(word.size(), 4));
      bool high = false;
      for (char c : word) high = high || static_cast<unsigned char>(c) >= 0x80;
      highBytesOnly_ = highBytesOnly_ && high;
    }
#ifdef __SSE2__
    for (int b = 0; b < 256; ++b) {
      if (starting_[b] != 0) firsts_[firstCount_++].fill(static_cast<char>(b));
    }
#endif
  }

  // True when every word holds a byte of 0x80 or above, so a line without one holds no word.
  bool highBytesOnly() const { return highBytesOnly_; }

  WordHit find(std::string_view line) const {
    WordHit hit;
    unsigned below = (1u << kWordCount) - 1;  // the words that would still come first
    for (std::size_t i = 0; i < line.size() && below != 0; ++i) tryAt(line, i, hit, below);
    return hit;
  }

  // The same for a line of a LineReader, which may be looked at 16 bytes at a time: only the
  // places that hold the first byte of a word are tried.
  WordHit findInBlock(std::string_view line) const {
#ifdef __SSE2__
    static_assert(platform::LineReader::kReadablePast >= 16, "a look of 16 bytes past the line");
    WordHit hit;
    unsigned below = (1u << kWordCount) - 1;
    const char* p = line.data();
    const std::size_t n = line.size();
    for (std::size_t at = 0; at < n && below != 0; at += 16) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at));
      __m128i any = _mm_setzero_si128();
      for (int f = 0; f < firstCount_; ++f) {
        const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(firsts_[f].data()));
        any = _mm_or_si128(any, _mm_cmpeq_epi8(v, first));
      }
      unsigned places = static_cast<unsigned>(_mm_movemask_epi8(any));
      if (n - at < 16) places &= (1u << (n - at)) - 1;
      for (; places != 0 && below != 0; places &= places - 1) {
        tryAt(line, at + static_cast<std::size_t>(__builtin_ctz(places)), hit, below);
      }
    }
    return hit;
#else
    return find(line);
#endif
  }

 private:
  // The words that start with the byte at i and would come before the hit so far.
  void tryAt(std::string_view line, std::size_t i, WordHit& hit, unsigned& below) const {
    unsigned m = starting_[static_cast<unsigned char>(line[i])] & below;
    while (m != 0) {
      const unsigned w = static_cast<unsigned>(__builtin_ctz(m));
      if (table_[w].word.size() <= line.size() - i && startsWithWord(line.data() + i, w)) {
        hit = {i, &table_[w]};
        below = (1u << w) - 1;
        m &= below;
      } else {
        m &= m - 1;
      }
    }
  }

  // Whether the word w lies at p, which has room for it; its first four bytes looked at first.
  bool startsWithWord(const char* p, unsigned w) const {
    const std::string_view word = table_[w].word;
    if (word.size() < 4) return std::memcmp(p, word.data(), word.size()) == 0;
    std::uint32_t head;
    std::memcpy(&head, p, 4);
    return head == prefix_[w] && std::memcmp(p + 4, word.data() + 4, word.size() - 4) == 0;
  }

  const WordTable& table_;
  std::array<std::uint16_t, 256> starting_{};
  std::array<std::uint32_t, kWordCount> prefix_{};
  bool highBytesOnly_ = true;
#ifdef __SSE2__
  // The first bytes of the words, each once, sixteen times over. Bytes, not vectors: the
  // finders live on a heap that 32-bit Windows aligns to 8 bytes only.
  std::array<std::array<char, 16>, kWordCount> firsts_{};
  int firstCount_ = 0;
#endif
};

// The finder of one of the library's two tables, made once (they are constants); null for
// another table.
const WordFinder* finderFor(const WordTable& table) {
  static const WordFinder* english = new WordFinder(kEnglishWords);
  static const WordFinder* chinese = new WordFinder(kChineseWords);
  if (&table == &kEnglishWords) return english;
  if (&table == &kChineseWords) return chinese;
  return nullptr;
}

// A template line's number field reads as 0; a line that starts with a digit 1 to 9 has none.
bool mayBeTemplateLine(std::string_view line) {
  return line.empty() || line[0] < '1' || line[0] > '9';
}

RewriteResult convert(const char* file, const WordTable& words,
                      std::string (*newName)(std::string_view)) {
  std::vector<std::string>& table = nameTable();
  table.clear();
  std::unique_ptr<platform::LineReader> in;
  if (openLines(file, in) == ReadStatus::kUnreadable) return RewriteResult::kUnreadable;
  platform::Replacement out(file);
  if (!out.is_open()) return RewriteResult::kNoScratch;
  platform::LineWriter writer(out.out());
  if (in != nullptr) in->feeds(&writer);
  const WordFinder& finder = *finderFor(words);

  std::vector<std::string> names;
  std::string line;
  std::string_view raw;
  while (in != nullptr && in->next(raw)) {
    if (raw.empty()) continue;
    const std::string_view stripped = raw[0] == ' ' ? withoutLeadingBlanks(raw) : raw;
    WordHit hit;
    if (!finder.highBytesOnly() ||
        common::asciiRunLength(stripped.data(), stripped.size()) < stripped.size()) {
      hit = finder.findInBlock(stripped);
    }
    // The line is the head of the stripped line and the replacement of the word found.
    const std::string_view head = hit.word != nullptr ? stripped.substr(0, hit.at) : stripped;
    const std::string_view tail = hit.word != nullptr ? hit.word->replacement : std::string_view();
    if (mayBeTemplateLine(head.empty() ? tail : head)) {
      line.assign(head);
      line.append(tail);
      const ResultLine split = splitAtFirstBlank(line);
      if (numberFieldValue(split.field) == 0 && split.rest.size() > 1) {
        std::string name = newName(withoutLeadingBlanks(split.rest.substr(1)));
        line = std::string(split.field) + " " + name;
        names.push_back(std::move(name));
      }
      if (line.size() > kConvertedLineMax && line.size() > stripped.size()) {
        return RewriteResult::kLineTooLong;
      }
      writer.put(line);
    } else if (hit.word == nullptr && stripped.size() == raw.size() && !in->asRead(raw).empty()) {
      // Unchanged, and ended as it will be written.
      writer.putAsRead(in->asRead(raw));
      continue;
    } else {
      const std::size_t size = head.size() + tail.size();
      if (size > kConvertedLineMax && size > stripped.size()) return RewriteResult::kLineTooLong;
      writer.put(head);
      writer.put(tail);
    }
    writer.endLine();
  }
  if (in != nullptr && !in->readWhole()) return RewriteResult::kUnreadable;
  const bool written = writer.flush();
  // Windows replaces no file that is still open.
  in.reset();
  if (!written || !out.commit()) return RewriteResult::kNoScratch;
  table = std::move(names);
  // The names were set by slot rewrites that locate the installation first; keep the process's
  // directory where hosts expect it after a conversion.
  if (!table.empty()) LocateExe();
  return RewriteResult::kRewritten;
}

}  // namespace

std::string replaceFirstWord(std::string_view line, const WordTable& table) {
  const WordFinder* known = finderFor(table);
  const WordHit hit = known != nullptr ? known->find(line) : WordFinder(table).find(line);
  if (hit.word == nullptr) return std::string(line);
  std::string out(line.substr(0, hit.at));
  out += hit.word->replacement;
  return out;
}

RewriteResult ToEnglishRtf(const char* file) { return convert(file, kEnglishWords, englishName); }

RewriteResult ToChineseRtf(const char* file) { return convert(file, kChineseWords, chineseName); }

const std::vector<std::string>& templateNameTable() { return nameTable(); }

RewriteResult ChangeText(const char* file, int slot, const char* text, int occurrence) {
  // The input is opened before the installation is located, so a relative name is read from
  // the caller's directory; the new text goes to the same name relative to BIN.
  std::unique_ptr<platform::LineReader> in;
  const ReadStatus read = openLines(file, in);
  if (!LocateExe()) return RewriteResult::kNotInstalled;
  if (read == ReadStatus::kUnreadable) return RewriteResult::kUnreadable;
  platform::Replacement out(file);
  if (!out.is_open()) return RewriteResult::kNoScratch;
  platform::LineWriter writer(out.out());
  if (in != nullptr) in->feeds(&writer);

  long seen = 0;
  std::string_view line;
  while (in != nullptr && in->next(line)) {
    const ResultLine split = splitAtFirstBlank(line);
    if (numberFieldValue(split.field) == slot && ++seen >= occurrence && occurrence >= 1) {
      const std::size_t size = split.field.size() + 1 + (text != nullptr ? std::strlen(text) : 0);
      // A longer line would end the builder's reading of the file there.
      if (size > kConvertedLineMax && size > line.size()) return RewriteResult::kLineTooLong;
      writer.put(split.field);
      writer.put(" ");
      if (text != nullptr) writer.put(text);
    } else if (!in->asRead(line).empty()) {
      writer.putAsRead(in->asRead(line));
      continue;
    } else {
      writer.put(line);
    }
    writer.endLine();
  }
  if (in != nullptr && !in->readWhole()) return RewriteResult::kUnreadable;
  const bool written = writer.flush();
  in.reset();
  return written && out.commit() ? RewriteResult::kRewritten : RewriteResult::kNoScratch;
}

}  // namespace vesdoc::report
