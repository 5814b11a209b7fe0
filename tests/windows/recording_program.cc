// The stand-in for a program that the library starts (Windows): writes its arguments, separated
// by blanks and ended by a line end, into the file named in <its own name>.marker
// (C:\Suite\BIN\Docpush.exe reads C:\Suite\BIN\Docpush.marker). Written aside and renamed, so
// the marker never appears half written.
#include <stdlib.h>
#include <windows.h>

#include <cstdio>
#include <string>

int main() {
  char self[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, self, sizeof self);
  if (n == 0 || n >= sizeof self) return 1;
  std::string config(self);
  std::size_t dot = config.rfind('.');
  if (dot != std::string::npos) config.resize(dot);
  config += ".marker";

  std::string marker;
  std::FILE* in = std::fopen(config.c_str(), "rb");
  if (in == nullptr) return 1;
  char buf[MAX_PATH];
  std::size_t got = std::fread(buf, 1, sizeof buf, in);
  std::fclose(in);
  marker.assign(buf, got);

  std::string line;
  for (int i = 1; i < __argc; ++i) {
    if (i > 1) line += ' ';
    line += __argv[i];
  }
  line += '\n';
  std::string part = marker + ".part";
  std::FILE* out = std::fopen(part.c_str(), "wb");
  if (out == nullptr) return 1;
  bool ok = std::fwrite(line.data(), 1, line.size(), out) == line.size();
  ok = std::fclose(out) == 0 && ok;
  return ok && MoveFileExA(part.c_str(), marker.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
