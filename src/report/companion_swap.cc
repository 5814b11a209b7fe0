#include "report/companion_swap.h"

#include <algorithm>
#include <utility>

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

SwapResult ModifyDataFile(const char* file) {
  const std::string companion = companionFileName(file);
  if (companion.empty()) return SwapResult::kNoCompanionName;
  std::vector<std::string> companionLines, resultLines;
  const ReadStatus companionRead = readLines(companion.c_str(), companionLines);
  if (companionRead == ReadStatus::kUnreadable) return SwapResult::kUnreadable;
  if (readLines(file, resultLines) == ReadStatus::kUnreadable) return SwapResult::kUnreadable;

  // The language code is the first line that is not empty.
  std::size_t next = 0;
  while (next < companionLines.size() && companionLines[next].empty()) ++next;
  long code = 0;
  if (next < companionLines.size()) code = numberFieldValue(companionLines[next++]);
  const long newCode = code == kEnglishTexts ? kChineseTexts : kEnglishTexts;

  // Document places as the search reads them: empty lines passed over, leading blanks removed.
  std::vector<SlotLine> lines(resultLines.size());
  long document = 0;
  for (std::size_t i = 0; i < resultLines.size(); ++i) {
    lines[i].text = resultLines[i];
    if (!resultLines[i].empty() && lineNumber(withoutLeadingBlanks(resultLines[i])) == 0) {
      ++document;
    }
    lines[i].document = document;
  }

  // Each companion slot line is looked for from where the previous one was found.
  std::vector<SwapEntry> entries;
  std::size_t searchFrom = 0;
  for (; next < companionLines.size(); ++next) {
    const std::string_view line = withoutLeadingBlanks(companionLines[next]);
    const ResultLine split = splitAtFirstBlank(line);
    if (split.rest.empty()) continue;
    const long slot = numberFieldValue(split.field);
    bool found = false;
    while (!found && searchFrom < lines.size()) {
      SlotLine& candidate = lines[searchFrom++];
      if (candidate.text.empty() || lineNumber(withoutLeadingBlanks(candidate.text)) != slot) {
        continue;
      }
      candidate.claimed = true;
      entries.push_back({slot, searchFrom - 1, std::string(split.rest)});
      found = true;
    }
    if (!found) return SwapResult::kSlotNotFound;
  }

  // 0-lines are kept in the companion but never swapped in.
  std::vector<std::pair<std::size_t, std::string>> kept;
  bool resultChanged = false;
  for (const SwapEntry& e : entries) {
    if (e.slot < 1) {
      kept.emplace_back(e.line, keptText(resultLines[e.line]));
      continue;
    }
    for (std::size_t i :
         replaceSlotInDocument(lines, e.slot, e.text, lines[e.line].document, e.line)) {
      if (lines[i].text.size() > kSwappedLineMax && lines[i].text.size() > resultLines[i].size()) {
        return SwapResult::kLineTooLong;
      }
      kept.emplace_back(i, keptText(resultLines[i]));
      resultChanged = true;
    }
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> companionOut{std::to_string(newCode)};
  for (auto& k : kept) companionOut.push_back(std::move(k.second));

  if (resultChanged) {
    // The companion must take the result data file's texts before they are overwritten.
    if (!platform::OpenBinary(companion.c_str(), "r+b")) return SwapResult::kNotWritten;
    std::vector<std::string> swapped;
    swapped.reserve(lines.size());
    for (SlotLine& l : lines) swapped.push_back(std::move(l.text));
    switch (rewriteThroughScratch(kSlotScratch, file, swapped)) {
      case WriteStatus::kNoScratch:
        return SwapResult::kNoScratch;
      case WriteStatus::kNotMoved:
        return SwapResult::kNotMoved;
      case WriteStatus::kWritten:
        break;
    }
  }
  if (!writeLines(companion.c_str(), companionOut)) {
    // A write that failed part way: put both files back as they were, as far as they can be.
    if (companionRead == ReadStatus::kRead) writeLines(companion.c_str(), companionLines);
    if (resultChanged) rewriteThroughScratch(kSlotScratch, file, resultLines);
    return SwapResult::kNotWritten;
  }
  return SwapResult::kSwapped;
}

}  // namespace vesdoc::report
