/*
 * Ties a scratch folder, two environment variables and a DDE server to one object's lifetime; when
 * the folder cannot be made, the server stays null and printCommands prints nothing.
 */
#include "word_processor_stand_in.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>

WordProcessorStandIn::WordProcessorStandIn() {
  // A writable array, since mkdtemp replaces the six X's in place.
  char folder[] = "/tmp/vesdoc-demo-dde-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::printf("  (no scratch folder for the word processor's stand-in)\n");
    return;
  }
  folder_ = folder;
  ::setenv("VESDOC_DDE_DIR", folder, 1);
  ::setenv("VESDOC_WORDPROCESSOR", "true", 1);
  server_ = std::make_unique<vesdoc::testing::DdeStandIn>(folder_, "winword", "System");
}

WordProcessorStandIn::~WordProcessorStandIn() {
  // Ends the server while its folder still exists; as a member it would otherwise outlive this
  // body.
  server_.reset();
  ::unsetenv("VESDOC_WORDPROCESSOR");
  ::unsetenv("VESDOC_DDE_DIR");
  // With ec a failed removal is not thrown, which would terminate the program from a destructor.
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

void WordProcessorStandIn::printCommands(const char* indent) {
  if (server_ == nullptr) return;
  for (const std::string& command : server_->commands()) {
    std::printf("%s%s\n", indent, command.c_str());
  }
}
