// The file object that crosses the seam: a file opened by the platform, raw bytes, every
// operation reporting its own failure. Nothing above the seam sees a FILE* or a descriptor.
#ifndef VESDOC_PLATFORM_FILE_H_
#define VESDOC_PLATFORM_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>

namespace vesdoc::platform {

enum class OpenMode {
  kRead,       // existing file, reading from its start
  kWrite,      // created or emptied, writing
  kAppend,     // created or kept, every write at its end
  kUpdate,     // existing file, reading and writing ("r+b")
  kCreateNew,  // created for writing; fails when the name is taken (temporary files)
};

class File {
 public:
  virtual ~File() = default;  // closes, dropping any error: call Close to learn of one
  // Reads up to n bytes; *got is 0 at the end of the file. False on a read error.
  virtual bool Read(void* buf, std::size_t n, std::size_t* got) = 0;
  // Writes all n bytes; false when any of them did not reach the file.
  virtual bool Write(const void* buf, std::size_t n) = 0;
  virtual bool Seek(std::uint64_t offset) = 0;
  virtual bool Size(std::uint64_t* size) = 0;
  // False when the close reports an error (a delayed write that failed, on a network share).
  // Writes are not buffered in the object, so this is their last word. Call it once.
  virtual bool Close() = 0;
};

using FilePtr = std::unique_ptr<File>;

}  // namespace vesdoc::platform

#endif  // VESDOC_PLATFORM_FILE_H_
