#include "report/line_file.h"

#include "platform/platform.h"
#include "platform/replacement.h"

namespace vesdoc::report {

ReadStatus openLines(const char* path, std::unique_ptr<platform::LineReader>& in) {
  // Opened first: a file that opens is a file of lines (the platform opens no folder), and
  // only a name that does not open needs looking at.
  in = std::make_unique<platform::LineReader>(path);
  if (in->is_open()) return ReadStatus::kRead;
  in.reset();
  return platform::Current()->Exists(path, platform::FileKind::kAny) ? ReadStatus::kUnreadable
                                                                     : ReadStatus::kMissing;
}

ReadStatus readLines(const char* path, std::vector<std::string>& lines) {
  lines.clear();
  std::unique_ptr<platform::LineReader> in;
  const ReadStatus status = openLines(path, in);
  if (status != ReadStatus::kRead) return status;
  for (std::string_view line; in->next(line);) lines.emplace_back(line);
  if (!in->readWhole()) {
    lines.clear();
    return ReadStatus::kUnreadable;
  }
  return ReadStatus::kRead;
}

bool replaceLines(const char* path, const std::vector<std::string>& lines) {
  platform::Replacement out(path);
  if (!out.is_open()) return false;
  for (const std::string& line : lines) out.out() << line << '\n';
  return out.commit();
}

}  // namespace vesdoc::report
