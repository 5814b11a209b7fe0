// A user's file is never rewritten in place: its new contents go into a temporary file in the
// file's own folder, written and closed with every error checked, and only then renamed over
// it. Until commit() the file is as it was; a failure anywhere leaves it so, and a killed
// process leaves it whole (old or new), at worst with a stray temporary file beside it.
#ifndef VESDOC_PLATFORM_REPLACEMENT_H_
#define VESDOC_PLATFORM_REPLACEMENT_H_

#include <string>

#include "platform/text_file.h"

namespace vesdoc::platform {

class Replacement {
 public:
  // Creates the temporary file beside target (is_open() false when it cannot be created).
  explicit Replacement(const char* target);
  // Without commit(), the temporary file goes and target stays as it was.
  ~Replacement();
  Replacement(const Replacement&) = delete;
  Replacement& operator=(const Replacement&) = delete;

  bool is_open() const { return out_.is_open(); }
  // The new text, in text mode (writeRaw for bytes as they are).
  TextOutput& out() { return out_; }
  // Closes the temporary file; false (and abandoned) when anything written was lost. For a pair
  // of files that must change together: finish both, then commit both.
  bool finish();
  // Finishes and renames the temporary file over target. False when anything written was lost
  // or the rename failed: target is then untouched and the temporary file removed. With
  // backup, target's old file is also kept under that name (see Platform::RenameOver).
  bool commit(const char* backup = nullptr);
  // Drops the new text: target stays as it was.
  void abandon();

  // A free name for a temporary file beside target ("" when there is none).
  static std::string FreeNameBeside(const char* target);
  // The temporary files' names (for tests that look for strays).
  static bool IsTemporaryName(const std::string& leaf);

 private:
  std::string target_;
  std::string temp_;
  TextOutput out_;
  bool finished_ = false;
};

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_REPLACEMENT_H_
