/*
 * Holds a text file as a list of lines between reading and rewriting. A rewrite first puts the
 * whole new text in a scratch file, so the target is not opened for writing until that text is
 * complete on disk.
 */
#include "report/line_file.h"

#include "platform/platform.h"
#include "platform/text_file.h"
#include "report/installation.h"

namespace vesdoc::report {

ReadStatus readLines(const char* path, std::vector<std::string>& lines) {
  lines.clear();
  platform::Platform* p = platform::Current();
  // fopen succeeds on a folder on some systems; only a regular file holds lines.
  if (!p->Exists(path, platform::FileKind::kAny)) return ReadStatus::kMissing;
  if (!p->Exists(path, platform::FileKind::kRegular)) return ReadStatus::kUnreadable;
  platform::TextInput in(path);
  if (!in.is_open()) return ReadStatus::kUnreadable;
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  // getline also stops on a read error; dropping the lines read so far keeps a caller from writing
  // a shortened file back.
  if (in.bad() || !in.eof()) {
    lines.clear();
    return ReadStatus::kUnreadable;
  }
  return ReadStatus::kRead;
}

bool writeLines(const char* path, const std::vector<std::string>& lines) {
  platform::TextOutput out(path);
  if (!out.is_open()) return false;
  for (const std::string& line : lines) out << line << '\n';
  return out.close();
}

WriteStatus rewriteThroughScratch(const char* scratch, const char* target,
                                  const std::vector<std::string>& lines) {
  if (!writeLines(scratch, lines)) {
    // A partial scratch has no use, while one whose move failed is kept, since it may hold the
    // only whole text.
    platform::Current()->RemoveFile(scratch);
    return WriteStatus::kNoScratch;
  }
  return exchangefile(scratch, target) == kMoved ? WriteStatus::kWritten : WriteStatus::kNotMoved;
}

}  // namespace vesdoc::report
