#include "report/language_conversion.h"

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

RewriteResult convert(const char* file, const WordTable& words,
                      std::string (*newName)(std::string_view)) {
  std::vector<std::string>& table = nameTable();
  table.clear();
  std::unique_ptr<platform::TextInput> in;
  if (openLines(file, in) == ReadStatus::kUnreadable) return RewriteResult::kUnreadable;
  platform::Replacement out(file);
  if (!out.is_open()) return RewriteResult::kNoScratch;

  std::vector<std::string> names;
  std::string raw;
  while (in != nullptr && std::getline(*in, raw)) {
    if (raw.empty()) continue;
    const std::string_view stripped = withoutLeadingBlanks(raw);
    std::string line = replaceFirstWord(stripped, words);
    const ResultLine split = splitAtFirstBlank(line);
    if (numberFieldValue(split.field) == 0 && split.rest.size() > 1) {
      std::string name = newName(withoutLeadingBlanks(split.rest.substr(1)));
      line = std::string(split.field) + " " + name;
      names.push_back(std::move(name));
    }
    if (line.size() > kConvertedLineMax && line.size() > stripped.size()) {
      return RewriteResult::kLineTooLong;
    }
    out.out() << line << '\n';
  }
  if (in != nullptr && !in->readWhole()) return RewriteResult::kUnreadable;
  // Windows replaces no file that is still open.
  in.reset();
  if (!out.commit()) return RewriteResult::kNoScratch;
  table = std::move(names);
  // The names were set by slot rewrites that locate the installation first; keep the process's
  // directory where hosts expect it after a conversion.
  if (!table.empty()) LocateExe();
  return RewriteResult::kRewritten;
}

}  // namespace

std::string replaceFirstWord(std::string_view line, const WordTable& table) {
  for (const WordReplacement& w : table) {
    const std::size_t at = line.find(w.word);
    if (at != std::string_view::npos) {
      std::string out(line.substr(0, at));
      out += w.replacement;
      return out;
    }
  }
  return std::string(line);
}

RewriteResult ToEnglishRtf(const char* file) { return convert(file, kEnglishWords, englishName); }

RewriteResult ToChineseRtf(const char* file) { return convert(file, kChineseWords, chineseName); }

const std::vector<std::string>& templateNameTable() { return nameTable(); }

RewriteResult ChangeText(const char* file, int slot, const char* text, int occurrence) {
  // The input is opened before the installation is located, so a relative name is read from
  // the caller's directory; the new text goes to the same name relative to BIN.
  std::unique_ptr<platform::TextInput> in;
  const ReadStatus read = openLines(file, in);
  if (!LocateExe()) return RewriteResult::kNotInstalled;
  if (read == ReadStatus::kUnreadable) return RewriteResult::kUnreadable;
  platform::Replacement out(file);
  if (!out.is_open()) return RewriteResult::kNoScratch;

  long seen = 0;
  std::string line;
  while (in != nullptr && std::getline(*in, line)) {
    const ResultLine split = splitAtFirstBlank(line);
    if (numberFieldValue(split.field) == slot && ++seen >= occurrence && occurrence >= 1) {
      std::string changed = std::string(split.field) + " " + (text != nullptr ? text : "");
      // A longer line would end the builder's reading of the file there.
      if (changed.size() > kConvertedLineMax && changed.size() > line.size()) {
        return RewriteResult::kLineTooLong;
      }
      line = std::move(changed);
    }
    out.out() << line << '\n';
  }
  if (in != nullptr && !in->readWhole()) return RewriteResult::kUnreadable;
  in.reset();
  return out.commit() ? RewriteResult::kRewritten : RewriteResult::kNoScratch;
}

}  // namespace vesdoc::report
