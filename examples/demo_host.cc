// A host of the suite, as small as it can be: it loads the library through its header, locates
// the sample installation and calls the exports.
#include <cstdio>

#include "vesdoc/vesdoc.h"

void demoStiffener();
void demoReport();
void demoLanguage();
void demoExternalPressure();
void demoDialogs();
void demoMaterial();
void demoWordProcessor();

namespace {

void part(const char* title, void (*demo)()) {
  std::printf("\n== %s\n", title);
  demo();
}

}  // namespace

int main() {
  // The library's message boxes go to standard error as they happen: a whole line of ours at a
  // time keeps the two in order and no box inside a line, also when both go to one pipe.
  std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  std::printf("vesdoc demo host on the sample installation\n");
  LocateExe();
  char name[] = "C:\\SUITE\\WORK\\VESSEL1.DAT";
  std::printf("stem of %s: %s\n", name, getfilename(name));
  part("stiffener sections", demoStiffener);
  part("the shell's report in the three formats", demoReport);
  part("language of a result data file", demoLanguage);
  part("external pressure, cylindrical shells", demoExternalPressure);
  part("the report-format and substitute dialogs", demoDialogs);
  part("material look-ups", demoMaterial);
  part("hand-off to the word processor", demoWordProcessor);
  return 0;
}
