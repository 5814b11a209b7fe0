// The hand-off to the word processor: the start request runs a stand-in program and a stand-in
// DDE server receives the macro sequence that opens the built documents as one report.
#include <cstdio>
#include <filesystem>

#include "vesdoc/vesdoc.h"
#include "word_processor_stand_in.h"

void demoWordProcessor() {
  namespace fs = std::filesystem;
  std::error_code ec;
  WordProcessorStandIn wordProcessor;
  // A report of the sample's result data file, as a report entry point leaves it.
  fs::copy_file("../WORK/VESSEL1.m01", "../tem/WORDDEMO.m01", fs::copy_options::overwrite_existing,
                ec);
  if (std::FILE* list = std::fopen("../dot/print.ctr", "wb")) {
    std::fputs("..\\tem\\WORDDEMO.m01\r\n", list);
    std::fclose(list);
  }
  char data[] = "C:\\SUITE\\TEM\\WORDDEMO.DAT";
  std::printf("WordExec(1, %s), macro sequence received by the word processor:\n", data);
  WordExec(1, data);
  wordProcessor.printCommands("  ");
}
