#include <httplib.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <thread>

#include "tests/engine/StoreTestSupport.h"
#include "tests/platform/TlsTestSupport.h"
#include "tools/timeserver/load/TlsClient.h"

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

using vornhold::tools::load::Clock;
using vornhold::tools::load::TimeRequest;
using vornhold::tools::load::TlsClient;

Clock::time_point In(double seconds) {
  return Clock::now() +
         std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// Polls `closed` for up to `seconds`.
bool ClosedWithin(TlsClient& client, double seconds) {
  const auto end = In(seconds);
  while (Clock::now() < end) {
    if (client.PeerClosed()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// A head over the bounds (too many headers, too many bytes) is answered 431 and the connection
// dropped as soon as it passes them; a malformed one is answered 400.
TEST_F(TimeServerTest, AHeadPastItsBoundsIsAnswered431AndDropped) {
  tls_test::TimeServerProcess server(cert, "2026-12-23/09:05:07");
  const auto context = vornhold::tools::load::ClientContext();
  std::string many = "GET /timespan.php HTTP/1.1\r\nHost: x\r\n";
  for (int i = 0; i < 60; ++i) many += "X-" + std::to_string(i) + ": y\r\n";
  const std::pair<std::string, int> cases[] = {
      {many + "\r\n", 431},
      {"GET /timespan.php HTTP/1.1\r\nX-Long: " + std::string(9000, 'y') + "\r\n\r\n", 431},
      {"GET /timespan.php\r\n\r\n", 400},
      {"GET /timespan.php HTTP/1.1\r\nno colon here\r\n\r\n", 400},
      {"GET /timespan.php HTTP/1.1\r\nContent-Length: x\r\n\r\n", 400},
  };
  for (const auto& [request, status] : cases) {
    SCOPED_TRACE(request.substr(0, 60));
    TlsClient client(context.get());
    ASSERT_TRUE(client.Connect("127.0.0.1", "127.0.0.1", server.port(), In(5)));
    ASSERT_TRUE(client.Send(request, In(5)));
    std::string pending;
    EXPECT_EQ(client.ReadAnswer(pending, In(5)), status);
    EXPECT_TRUE(client.closing());
    EXPECT_TRUE(ClosedWithin(client, 2));
  }
  // A flood of headers is cut once past the bound, however fast it comes.
  TlsClient flood(context.get());
  ASSERT_TRUE(flood.Connect("127.0.0.1", "127.0.0.1", server.port(), In(5)));
  std::string lines = "GET /timespan.php HTTP/1.1\r\n";
  for (int i = 0; i < 10000; ++i) lines += "a: b\r\n";
  bool cut = false;
  for (int i = 0; i < 200 && !cut; ++i) cut = !flood.Send(lines, In(5));
  EXPECT_TRUE(cut) << "two million headers taken";
}

// Requests sent together are answered in order, each in full; one that asks to close is
// answered with Connection: close and is the last.
TEST_F(TimeServerTest, RequestsSentTogetherAreAllAnswered) {
  tls_test::TimeServerProcess server(cert, "2026-12-23/09:05:07");
  const auto context = vornhold::tools::load::ClientContext();
  TlsClient client(context.get());
  ASSERT_TRUE(client.Connect("127.0.0.1", "127.0.0.1", server.port(), In(5)));
  ASSERT_TRUE(client.Send(TimeRequest("127.0.0.1", false) + "GET /nothing HTTP/1.1\r\n\r\n" +
                              "POST /timespan.php HTTP/1.1\r\nContent-Length: 5\r\n\r\nhello" +
                              TimeRequest("127.0.0.1", true) + TimeRequest("127.0.0.1", false),
                          In(5)));
  std::string pending;
  for (int status : {200, 404, 405, 200}) EXPECT_EQ(client.ReadAnswer(pending, In(5)), status);
  EXPECT_TRUE(client.closing()) << "the fourth asked to close";
  EXPECT_EQ(client.ReadAnswer(pending, In(2)), 0) << "nothing after the close";
}

// Slow clients hold only their own connections: a handshake never started and a head dripped in
// are dropped at their deadlines, and one address cannot take more than its share.
TEST_F(TimeServerTest, SlowClientsAreDroppedAtTheirDeadlinesAndHeldToTheirShare) {
  tls_test::TimeServerProcess server(
      cert, "2026-12-23/09:05:07",
      {"--handshake-seconds", "0.5", "--request-seconds", "1", "--max-per-address", "4"});
  const auto context = vornhold::tools::load::ClientContext();
  TlsClient silent(context.get());
  ASSERT_TRUE(silent.ConnectTcp("127.0.0.2", "127.0.0.1", server.port()));
  TlsClient dripping(context.get());
  ASSERT_TRUE(dripping.Connect("127.0.0.3", "127.0.0.1", server.port(), In(5)));
  ASSERT_TRUE(dripping.Send("GET /timespan.php HTTP/1.1\r\n", In(1)));
  std::vector<std::unique_ptr<TlsClient>> crowd;
  for (int i = 0; i < 5; ++i) {
    crowd.push_back(std::make_unique<TlsClient>(context.get()));
    ASSERT_TRUE(crowd.back()->ConnectTcp("127.0.0.4", "127.0.0.1", server.port()));
  }
  EXPECT_TRUE(ClosedWithin(*crowd.back(), 0.3)) << "the fifth from one address";
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(crowd[static_cast<size_t>(i)]->PeerClosed()) << i;
  // A byte every 0.2 s keeps no connection past its one second for the whole head.
  bool dropped = false;
  for (int i = 0; i < 15 && !dropped; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    dropped = !dripping.Send("X", In(1)) || dripping.PeerClosed();
  }
  EXPECT_TRUE(dropped);
  EXPECT_TRUE(ClosedWithin(silent, 1));
  // Meanwhile a player is answered as ever.
  TlsClient player(context.get());
  ASSERT_TRUE(player.Connect("127.0.0.1", "127.0.0.1", server.port(), In(10)));
  ASSERT_TRUE(player.Send(TimeRequest("127.0.0.1", true), In(10)));
  std::string pending;
  EXPECT_EQ(player.ReadAnswer(pending, In(10)), 200);
}

// The load and abuse run of the tree, small and on loopback: while fifty slow clients of every
// sort hold connections (silent, dripping, reconnecting) a player's every request is answered
// within the game's own 10 s, and a header flood is cut by the server. The figures it prints
// are for reading; none is held to a speed here.
TEST(TimeServerLoad, APlayersRequestsAreAnsweredWhileSlowClientsHoldConnections) {
  const std::string command = std::string(VH_TIMESERVER_LOAD) + " --server " + VH_TIMESERVER +
                              " --json --seconds 0.5 --clients 2 --slow 50 --slow-addresses 5" +
                              " --normal 10 --flood-headers 500000";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) out += buffer;
  const int status = pclose(pipe);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  const auto report = nlohmann::json::parse(out, nullptr, false);
  ASSERT_TRUE(report.is_object()) << out;
  EXPECT_EQ(report["slow"]["answered"], 10) << out;
  EXPECT_EQ(report["slow"]["failed"], 0) << out;
  EXPECT_GT(report["slow"]["holdingAtEnd"].get<int>(), 25) << "the slow clients were there";
  EXPECT_TRUE(report["flood"]["closedByServer"].get<bool>()) << out;
  EXPECT_EQ(report["throughput"]["newConnection"]["failed"], 0) << out;
  EXPECT_EQ(report["throughput"]["keepAlive"]["failed"], 0) << out;
}

}  // namespace
