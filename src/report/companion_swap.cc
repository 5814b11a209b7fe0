#include "report/companion_swap.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "platform/platform.h"
#include "platform/replacement.h"
#include "platform/text_file.h"
#include "report/language_conversion.h"
#include "report/line_file.h"
#include "report/result_line.h"

namespace vesdoc::report {
namespace {

// What the companion keeps of a result data file's line: "%i  %s" of its number and its text.
std::string keptText(std::string_view line) {
  const ResultLine split = splitAtFirstBlank(withoutLeadingBlanks(line));
  std::string_view text = split.rest.empty() ? split.rest : split.rest.substr(1);
  return std::to_string(numberFieldValue(split.field)) + "  " +
         std::string(withoutLeadingBlanks(text));
}

// A companion slot line.
struct SwapEntry {
  long slot;
  std::string text;  // from the companion line's first blank on
};

}  // namespace

std::string companionFileName(std::string_view path) {
  const std::size_t dot = path.find('.');
  if (dot == std::string_view::npos || path.size() - dot < 4) return {};
  std::string name(path.substr(0, dot));
  name += ".x";
  name += path.substr(dot + 2, 2);
  return name;
}

std::vector<std::size_t> replaceSlotInDocument(std::vector<SlotLine>& lines, long slot,
                                               std::string_view text, long document,
                                               std::size_t from) {
  std::vector<std::size_t> changed;
  for (std::size_t i = from; i < lines.size(); ++i) {
    SlotLine& line = lines[i];
    if (line.document > document) break;
    if (line.document < document || line.text.empty()) continue;
    const ResultLine split = splitAtFirstBlank(withoutLeadingBlanks(line.text));
    if (numberFieldValue(split.field) != slot) continue;
    if (line.claimed && i != from) break;
    line.text = std::string(split.field) + std::string(text);
    changed.push_back(i);
  }
  return changed;
}

namespace {

// The number of a line without leading blanks, from a LineReader (whose block goes on past the
// line): up to three leading digits are read from one word at once, anything else through the
// line's number field.
long slotOf(std::string_view line) {
  static_assert(platform::LineReader::kReadablePast >= 4, "a word past the line");
  const auto* p = reinterpret_cast<const unsigned char*>(line.data());
  const std::uint32_t word = p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
  // A byte is a digit when its high half is 3 and its low half below 10; carries from one
  // byte's test reach only later bytes, past the first that is no digit.
  const std::uint32_t x = word ^ 0x30303030u;
  const std::uint32_t other = ((x + 0x06060606u) | x) & 0xF0F0F0F0u;
  std::size_t digits = other == 0 ? 4 : static_cast<std::size_t>(__builtin_ctz(other)) / 8;
  digits = std::min(digits, line.size());
  if (digits == 0 || digits == 4) return lineNumber(line);
  // The digits moved to the top of three bytes, zeros in front.
  const std::uint32_t d = (x & 0x000F0F0Fu & ((1u << (8 * digits)) - 1)) << (8 * (3 - digits));
  const long hundreds = d & 0xFF, tens = (d >> 8) & 0xFF, ones = (d >> 16) & 0xFF;
  return hundreds * 100 + tens * 10 + ones;
}

// The result data file read one line at a time, with its document places as the search sees
// them: empty lines passed over, leading blanks removed.
class ResultLines {
 public:
  explicit ResultLines(std::unique_ptr<platform::LineReader> in) : in_(std::move(in)) {}
  bool next() {
    if (in_ == nullptr || !in_->next(text_)) return false;
    ++index_;
    slot_ = -1;
    if (!text_.empty()) {
      slot_ = slotOf(text_[0] == ' ' ? withoutLeadingBlanks(text_) : text_);
      if (slot_ == 0) ++document_;
    }
    return true;
  }
  // A read error ended the lines early.
  bool failed() const { return in_ != nullptr && in_->failed(); }
  void feeds(platform::LineWriter* out) {
    if (in_ != nullptr) in_->feeds(out);
  }
  // The line with its line end as read, when that is the one it is written with.
  std::string_view asRead() const { return in_->asRead(text_); }
  // The file holds no lines (it is missing).
  bool none() const { return in_ == nullptr; }
  std::string_view text() const { return text_; }
  long document() const { return document_; }
  // The line's number, -1 for an empty line.
  long slot() const { return slot_; }

 private:
  std::unique_ptr<platform::LineReader> in_;
  std::string_view text_;
  std::size_t index_ = 0;
  long document_ = 0;
  long slot_ = -1;
};

// The companion lines whose text goes into the later lines of their slot in the current
// document, by slot; slots of the format (up to 999) looked up directly, as every line asks.
class ActiveSlots {
 public:
  ActiveSlots() : direct_(new const SwapEntry*[kDirect]()) {}
  bool empty() const { return set_.empty() && others_.empty(); }
  void clear() {
    for (long slot : set_) direct_[slot] = nullptr;
    set_.clear();
    others_.clear();
  }
  void set(long slot, const SwapEntry* e) {
    if (slot >= 0 && slot < kDirect) {
      if (direct_[slot] == nullptr) set_.push_back(slot);
      direct_[slot] = e;
    } else {
      others_[slot] = e;
    }
  }
  const SwapEntry* find(long slot) const {
    if (slot >= 0 && slot < kDirect) return direct_[slot];
    auto it = others_.find(slot);
    return it != others_.end() ? it->second : nullptr;
  }

 private:
  static constexpr long kDirect = 1000;
  std::unique_ptr<const SwapEntry*[]> direct_;
  std::vector<long> set_;
  std::map<long, const SwapEntry*> others_;
};

}  // namespace

RewriteResult ModifyDataFile(const char* file) {
  const std::string companion = companionFileName(file);
  if (companion.empty()) return RewriteResult::kNoCompanionName;
  std::vector<std::string> companionLines;
  if (readLines(companion.c_str(), companionLines) == ReadStatus::kUnreadable) {
    return RewriteResult::kUnreadable;
  }
  std::unique_ptr<platform::LineReader> in;
  if (openLines(file, in) == ReadStatus::kUnreadable) return RewriteResult::kUnreadable;
  ResultLines lines(std::move(in));

  // The language code is the first line that is not empty.
  std::size_t next = 0;
  while (next < companionLines.size() && companionLines[next].empty()) ++next;
  long code = 0;
  if (next < companionLines.size()) code = numberFieldValue(companionLines[next++]);
  const long newCode = code == kEnglishTexts ? kChineseTexts : kEnglishTexts;

  // The companion's slot lines, each to be found in the result data file after the previous.
  std::vector<SwapEntry> entries;
  bool resultChanged = false;
  for (; next < companionLines.size(); ++next) {
    const ResultLine split = splitAtFirstBlank(withoutLeadingBlanks(companionLines[next]));
    if (split.rest.empty()) continue;
    const long slot = numberFieldValue(split.field);
    entries.push_back({slot, std::string(split.rest)});
    if (slot >= 1) resultChanged = true;
  }
  companionLines.clear();
  // A slot line of a file that is not there is not found.
  if (lines.none() && !entries.empty()) return RewriteResult::kSlotNotFound;

  // The new files are written as the result data file is read, in one pass; what stops the swap
  // is told in the order its steps come in: the search for the slot lines, the files to write,
  // the lines to swap. Both new files are written whole beside the old ones before either is
  // put in place.
  RewriteResult refused = RewriteResult::kRewritten;
  // The companion must take the result data file's texts before they are overwritten.
  if (resultChanged && !platform::OpenBinary(companion.c_str(), platform::OpenMode::kUpdate)) {
    refused = RewriteResult::kNotWritten;
  }
  std::unique_ptr<platform::Replacement> companionOut;
  std::unique_ptr<platform::Replacement> resultOut;
  if (refused == RewriteResult::kRewritten) {
    companionOut = std::make_unique<platform::Replacement>(companion.c_str());
    if (!companionOut->is_open()) refused = RewriteResult::kNotWritten;
  }
  if (refused == RewriteResult::kRewritten && resultChanged) {
    resultOut = std::make_unique<platform::Replacement>(file);
    if (!resultOut->is_open()) refused = RewriteResult::kNoScratch;
  }
  if (refused != RewriteResult::kRewritten) {
    resultOut.reset();
    companionOut.reset();
  }
  std::optional<platform::LineWriter> resultText, companionText;
  if (resultOut != nullptr) {
    resultText.emplace(resultOut->out());
    lines.feeds(&*resultText);
  }
  if (companionOut != nullptr) {
    companionText.emplace(companionOut->out());
    const std::string first = std::to_string(newCode);
    companionText->put(first);
    companionText->endLine();
  }
  auto keep = [&](const std::string& kept) {
    if (companionText) {
      companionText->put(kept);
      companionText->endLine();
    }
  };

  // A companion text goes into the line it was found at and into the later lines of its slot in
  // that document, up to the next line another companion line was found at.
  ActiveSlots active;
  std::size_t found = 0;
  long document = 0;
  bool tooLong = false;
  // Once every slot line is found, a file that changes nowhere is read no further.
  while ((resultChanged || found < entries.size()) && lines.next()) {
    if (lines.document() != document) {
      document = lines.document();
      active.clear();
    }
    const std::string_view text = lines.text();
    const SwapEntry* by = nullptr;
    if (found < entries.size() && entries[found].slot == lines.slot()) {
      const SwapEntry& e = entries[found++];
      // 0-lines are kept in the companion but never swapped in.
      if (e.slot < 1) {
        keep(keptText(text));
      } else {
        by = &e;
        active.set(e.slot, by);
      }
    } else if (lines.slot() >= 1 && !active.empty()) {
      by = active.find(lines.slot());
    }
    if (by == nullptr) {
      if (resultText) {
        const std::string_view asRead = lines.asRead();
        if (!asRead.empty()) {
          resultText->putAsRead(asRead);
        } else {
          resultText->put(text);
          resultText->endLine();
        }
      }
      continue;
    }
    const ResultLine split = splitAtFirstBlank(withoutLeadingBlanks(text));
    const std::size_t swappedSize = split.field.size() + by->text.size();
    if (swappedSize > kSwappedLineMax && swappedSize > text.size()) tooLong = true;
    if (tooLong) {
      // Nothing of this swap is written; the search for the slot lines goes on.
      lines.feeds(nullptr);
      resultText.reset();
      companionText.reset();
      continue;
    }
    keep(keptText(text));
    if (resultText) {
      resultText->put(split.field);
      resultText->put(by->text);
      resultText->endLine();
    }
  }
  if (lines.failed()) return RewriteResult::kUnreadable;
  if (found < entries.size()) return RewriteResult::kSlotNotFound;
  if (refused != RewriteResult::kRewritten) return refused;
  if (tooLong) return RewriteResult::kLineTooLong;
  const bool resultWritten = !resultText || resultText->flush();
  lines = ResultLines(nullptr);  // Windows replaces no file that is still open
  if (resultText && (!resultWritten || !resultOut->finish())) return RewriteResult::kNoScratch;
  if (!companionText->flush() || !companionOut->finish()) return RewriteResult::kNotWritten;
  if (resultOut == nullptr) {
    return companionOut->commit() ? RewriteResult::kRewritten : RewriteResult::kNotWritten;
  }

  // Both are whole on disk; the two renames follow each other at once. The result data file
  // goes first (the report is built from it), its old file kept until the companion is in
  // place, so that a companion that cannot be put in place takes the swap back. A kill between
  // the two leaves the result data file swapped and the companion old, with the new companion
  // and the old result data file whole beside them (README, what it does not do).
  platform::Platform* p = platform::Current();
  const std::string backup = platform::Replacement::FreeNameBeside(file);
  if (!resultOut->commit(backup.empty() ? nullptr : backup.c_str())) {
    return RewriteResult::kNoScratch;
  }

  const bool backedUp = !backup.empty() && p->Exists(backup.c_str(), platform::FileKind::kAny);
  if (!companionOut->commit()) {
    if (backedUp) p->RenameOver(backup.c_str(), file);
    return RewriteResult::kNotWritten;
  }
  if (backedUp) p->RemoveFile(backup.c_str());
  return RewriteResult::kRewritten;
}

}  // namespace vesdoc::report
