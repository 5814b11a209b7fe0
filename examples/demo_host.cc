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

int main() {
  LocateExe();
  char name[] = "C:\\SUITE\\WORK\\VESSEL1.DAT";
  std::printf("stem of %s: %s\n", name, getfilename(name));
  demoStiffener();
  demoReport();
  demoLanguage();
  demoExternalPressure();
  demoDialogs();
  demoMaterial();
  demoWordProcessor();
  return 0;
}
