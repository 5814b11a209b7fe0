// The backends' DDE client against a stand-in server (POSIX: the socket in the DDE folder;
// Windows: a DDEML server), not the fake.
#include <string>
#include <vector>

#include "platform/platform.h"
#include "suite/dde_stand_in.h"
#include "support/fixture.h"

namespace vesdoc::testing {
namespace {

using Commands = std::vector<std::string>;

class DdeTest : public InstallationTest {
 protected:
  platform::Platform* backend = platform::Platform::Default();
};

TEST_F(DdeTest, CommandsReachTheServerWithTheirNul) {
  DdeStandIn server(inst.ddeFolder(), "winword", "System");
  if (!server.available()) GTEST_SKIP() << "no DDE stand-in in this build";
  platform::ConversationId c = backend->DdeOpenConversation("winword", "System");
  ASSERT_NE(c, platform::kNoConversation);
  // Commands as the word processor's link sends them: each arrives whole and on its own.
  const Commands sent = {"[FileOpen .Name = \"c:\\suite\\tem\\doc1.rtf\"]",
                         "[FileSaveAs .Name = \"C:\\SUITE\\WORK\\TANK.rtf\"]",
                         "[EndOfDocument]",
                         "[InsertBreak .Type=0]",
                         "[StartOfDocument]",
                         "[ViewPage]"};
  for (const std::string& command : sent) EXPECT_TRUE(backend->DdeExecute(c, command.c_str()));
  EXPECT_EQ(server.conversations(), 1);
  EXPECT_EQ(server.commands(), sent);
  backend->DdeCloseConversation(c);
}

TEST_F(DdeTest, NoServerListeningIsNoConversation) {
  EXPECT_EQ(backend->DdeOpenConversation("winword", "System"), platform::kNoConversation);
}

}  // namespace
}  // namespace vesdoc::testing
