#include "report/companion_swap.h"

#include <algorithm>
#include <map>
#include <memory>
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

// A companion slot line and the result data file's line it was found at.
struct SwapEntry {
  long slot;
  std::size_t line;
  std::string text;  // from the companion line's first blank on
  std::string kept;  // for a 0-line: what the companion keeps of it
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

// The result data file read as a stream, one line at a time, with its document places as the
// search sees them: empty lines passed over, leading blanks removed.
class ResultLines {
 public:
  ResultLines(std::unique_ptr<platform::TextInput> in) : in_(std::move(in)) {}
  bool next() {
    if (in_ == nullptr || !std::getline(*in_, text_)) return false;
    ++index_;
    slot_ = -1;
    if (!text_.empty()) {
      slot_ = lineNumber(withoutLeadingBlanks(text_));
      if (slot_ == 0) ++document_;
    }
    return true;
  }
  // A read error ended the lines early.
  bool failed() const { return in_ != nullptr && (in_->failed() || in_->bad()); }
  const std::string& text() const { return text_; }
  std::size_t index() const { return index_ - 1; }
  long document() const { return document_; }
  // The line's number, -1 for an empty line.
  long slot() const { return slot_; }

 private:
  std::unique_ptr<platform::TextInput> in_;
  std::string text_;
  std::size_t index_ = 0;
  long document_ = 0;
  long slot_ = -1;
};

// False when the file is there but cannot be read.
bool openResultLines(const char* file, std::unique_ptr<ResultLines>& lines) {
  std::unique_ptr<platform::TextInput> in;
  if (openLines(file, in) == ReadStatus::kUnreadable) return false;
  lines = std::make_unique<ResultLines>(std::move(in));
  return true;
}

}  // namespace

RewriteResult ModifyDataFile(const char* file) {
  const std::string companion = companionFileName(file);
  if (companion.empty()) return RewriteResult::kNoCompanionName;
  std::vector<std::string> companionLines;
  if (readLines(companion.c_str(), companionLines) == ReadStatus::kUnreadable) {
    return RewriteResult::kUnreadable;
  }
  std::unique_ptr<ResultLines> lines;
  if (!openResultLines(file, lines)) return RewriteResult::kUnreadable;

  // The language code is the first line that is not empty.
  std::size_t next = 0;
  while (next < companionLines.size() && companionLines[next].empty()) ++next;
  long code = 0;
  if (next < companionLines.size()) code = numberFieldValue(companionLines[next++]);
  const long newCode = code == kEnglishTexts ? kChineseTexts : kEnglishTexts;

  // First pass: each companion slot line is looked for from where the previous one was found.
  std::vector<SwapEntry> entries;
  bool resultChanged = false;
  for (; next < companionLines.size(); ++next) {
    const std::string_view line = withoutLeadingBlanks(companionLines[next]);
    const ResultLine split = splitAtFirstBlank(line);
    if (split.rest.empty()) continue;
    const long slot = numberFieldValue(split.field);
    bool found = false;
    while (!found && lines->next()) {
      if (lines->slot() != slot) continue;
      entries.push_back({slot, lines->index(), std::string(split.rest),
                         slot < 1 ? keptText(lines->text()) : std::string()});
      if (slot >= 1) resultChanged = true;
      found = true;
    }
    if (lines->failed()) return RewriteResult::kUnreadable;
    if (!found) return RewriteResult::kSlotNotFound;
  }
  companionLines.clear();

  // The companion must take the result data file's texts before they are overwritten.
  if (resultChanged && !platform::OpenBinary(companion.c_str(), platform::OpenMode::kUpdate)) {
    return RewriteResult::kNotWritten;
  }

  // Second pass: a companion text goes into the line it was found at and into the later lines
  // of its slot in that document, up to the next line another companion line was found at.
  // Both new files are written whole beside the old ones before either is put in place.
  platform::Replacement companionOut(companion.c_str());
  if (!companionOut.is_open()) return RewriteResult::kNotWritten;
  companionOut.out() << newCode << '\n';
  std::unique_ptr<platform::Replacement> resultOut;
  if (resultChanged) {
    if (!openResultLines(file, lines)) return RewriteResult::kUnreadable;
    resultOut = std::make_unique<platform::Replacement>(file);
    if (!resultOut->is_open()) return RewriteResult::kNoScratch;
  }
  std::map<long, const SwapEntry*> active;  // by slot, in the current document
  std::size_t claimed = 0;
  long document = 0;
  while (resultChanged && lines->next()) {
    if (lines->document() != document) {
      document = lines->document();
      active.clear();
    }
    const std::string& text = lines->text();
    const SwapEntry* by = nullptr;
    if (claimed < entries.size() && entries[claimed].line == lines->index()) {
      const SwapEntry& e = entries[claimed++];
      // 0-lines are kept in the companion but never swapped in.
      if (e.slot < 1) {
        companionOut.out() << e.kept << '\n';
      } else {
        by = active[e.slot] = &e;
      }
    } else if (lines->slot() >= 1) {
      auto it = active.find(lines->slot());
      if (it != active.end()) by = it->second;
    }
    if (by == nullptr) {
      resultOut->out() << text << '\n';
      continue;
    }
    const ResultLine split = splitAtFirstBlank(withoutLeadingBlanks(text));
    const std::string swapped = std::string(split.field) + by->text;
    if (swapped.size() > kSwappedLineMax && swapped.size() > text.size()) {
      return RewriteResult::kLineTooLong;
    }
    companionOut.out() << keptText(text) << '\n';
    resultOut->out() << swapped << '\n';
  }
  if (lines->failed()) return RewriteResult::kUnreadable;
  lines.reset();  // Windows replaces no file that is still open
  // 0-lines of a file that changes nowhere else are kept all the same.
  if (!resultChanged) {
    for (const SwapEntry& e : entries) companionOut.out() << e.kept << '\n';
  }
  if (resultOut != nullptr && !resultOut->finish()) return RewriteResult::kNoScratch;
  if (!companionOut.finish()) return RewriteResult::kNotWritten;
  if (resultOut == nullptr) {
    return companionOut.commit() ? RewriteResult::kRewritten : RewriteResult::kNotWritten;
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
  if (!companionOut.commit()) {
    if (backedUp) p->RenameOver(backup.c_str(), file);
    return RewriteResult::kNotWritten;
  }
  if (backedUp) p->RemoveFile(backup.c_str());
  return RewriteResult::kRewritten;
}

}  // namespace vesdoc::report
