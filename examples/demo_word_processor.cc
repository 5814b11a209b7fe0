// The hand-off to the word processor: the start request runs a stand-in program ("true"), and
// a stand-in DDE server (a socket in a scratch folder, see VESDOC_DDE_DIR) receives the macro
// sequence that opens the built documents as one report.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/dde_stand_in.h"
#include "vesdoc/vesdoc.h"

void demoWordProcessor() {
  namespace fs = std::filesystem;
  std::error_code ec;
  char folder[] = "/tmp/vesdoc-demo-dde-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return;
  ::setenv("VESDOC_DDE_DIR", folder, 1);
  ::setenv("VESDOC_WORDPROCESSOR", "true", 1);
  {
    vesdoc::testing::DdeStandIn server(folder, "winword", "System");
    // A report of the sample's result data file, as a report entry point leaves it.
    fs::copy_file("../WORK/VESSEL1.m01", "../tem/WORDDEMO.m01",
                  fs::copy_options::overwrite_existing, ec);
    if (std::FILE* list = std::fopen("../dot/print.ctr", "wb")) {
      std::fputs("..\\tem\\WORDDEMO.m01\r\n", list);
      std::fclose(list);
    }
    char data[] = "C:\\SUITE\\TEM\\WORDDEMO.DAT";
    std::printf("WordExec(1, %s), macro sequence received by the word processor:\n", data);
    WordExec(1, data);
    for (const std::string& command : server.commands()) std::printf("  %s\n", command.c_str());
  }
  ::unsetenv("VESDOC_WORDPROCESSOR");
  ::unsetenv("VESDOC_DDE_DIR");
  fs::remove_all(folder, ec);
}
