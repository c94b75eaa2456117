#include <httplib.h>

#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/StoreTestSupport.h"
#include "tests/platform/TlsTestSupport.h"

namespace {

class TimeServerTest : public ::testing::Test {
 protected:
  TimeServerTest() : cert(tls_test::MakeCertificate(dir.path(), "server", "IP:127.0.0.1")) {
    // A refused request may be answered before its body is read; writing the
    // rest must not end the test.
    signal(SIGPIPE, SIG_IGN);
  }

  std::unique_ptr<httplib::SSLClient> Client(const tls_test::TimeServerProcess& server) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.port());
    client->set_ca_cert_path(cert.cert.c_str());
    client->enable_server_certificate_verification(true);
    // The limits make a server that hangs fail the test within seconds and not block it.
    client->set_connection_timeout(5);
    client->set_read_timeout(5);
    return client;
  }

  // Declared before cert, whose files are created inside it while the members are initialised.
  store_test::TempDir dir;
  tls_test::Certificate cert;
};

TEST_F(TimeServerTest, AnswersTheTimeOfItsClockInOneFixedForm) {
  tls_test::TimeServerProcess server(cert, "2026-12-23/09:05:07");
  ASSERT_GT(server.port(), 0);
  const auto client = Client(server);
  const auto res = client->Get("/timespan.php");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->body, "2026-12-23/09:05:07");
}

TEST_F(TimeServerTest, AnOffsetClockRunsAlongTheRealOne) {
  tls_test::TimeServerProcess server(cert, "+86400");
  const auto client = Client(server);
  const auto res = client->Get("/timespan.php");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  // Tomorrow's date in UTC, in the same form.
  const std::time_t tomorrow = std::time(nullptr) + 86400;
  std::tm tm{};
  gmtime_r(&tomorrow, &tm);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &tm);
  // The date takes 10 characters and the slash one. The time after it is left out, since it moves
  // on between the answer and the check.
  EXPECT_EQ(res->body.substr(0, 11), std::string(date) + "/");
  // 10 for the date, 1 for the slash and 8 for the time.
  EXPECT_EQ(res->body.size(), 19u);
}

TEST_F(TimeServerTest, RefusesEveryOtherPathAndMethod) {
  tls_test::TimeServerProcess server(cert, "2026-12-23/09:05:07");
  const auto client = Client(server);
  const auto other = client->Get("/");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
  // A path that merely begins with the served one is refused as well.
  const auto php = client->Get("/timespan.php/../admin");
  ASSERT_TRUE(php);
  EXPECT_EQ(php->status, 404);
  // From here the path is right and the method is not, which gives 405 in place of 404.
  const auto post = client->Post("/timespan.php", "x", "text/plain");
  ASSERT_TRUE(post);
  EXPECT_EQ(post->status, 405);
  const auto head = client->Head("/timespan.php");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 405);
  const auto del = client->Delete("/timespan.php");
  ASSERT_TRUE(del);
  EXPECT_EQ(del->status, 405);
}

TEST_F(TimeServerTest, AClockItCannotReadStopsItAtOnce) {
  // A month 13, a 30 February, a word and an offset with a unit. The second needs a calendar
  // check, as its month and day numbers look possible on their own.
  for (const char* clock : {"2026-13-01/00:00:00", "2026-02-30/00:00:00", "yesterday", "+1h"}) {
    std::ostringstream command;
    command << VH_TIMESERVER << " --port 0 --cert '" << cert.cert.string() << "' --key '"
            << cert.key.string() << "' --clock '" << clock << "' >/dev/null 2>&1";
    // system returns when the server ends, so one that accepted the clock and went on serving
    // would hold the test here.
    const int status = std::system(command.str().c_str());
    // The exit code means something only after a normal exit, so a server killed by a signal does
    // not pass.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << clock;
  }
}

}  // namespace
