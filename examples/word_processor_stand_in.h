// The word processor as the demo plays it, for every part that hands a report off: the start
// request runs "true" (VESDOC_WORDPROCESSOR) and a DDE stand-in in a scratch folder
// (VESDOC_DDE_DIR) takes the macro sequence. Both settings hold while the object lives.
#ifndef VESDOC_EXAMPLES_WORD_PROCESSOR_STAND_IN_H_
#define VESDOC_EXAMPLES_WORD_PROCESSOR_STAND_IN_H_

#include <memory>
#include <string>
#include <vector>

#include "suite/dde_stand_in.h"

class WordProcessorStandIn {
 public:
  WordProcessorStandIn();
  ~WordProcessorStandIn();
  WordProcessorStandIn(const WordProcessorStandIn&) = delete;
  WordProcessorStandIn& operator=(const WordProcessorStandIn&) = delete;

  // Prints the macro sequence received so far, one command a line after the indent.
  void printCommands(const char* indent);

 private:
  std::string folder_;
  std::unique_ptr<vesdoc::testing::DdeStandIn> server_;
};

#endif  // VESDOC_EXAMPLES_WORD_PROCESSOR_STAND_IN_H_
