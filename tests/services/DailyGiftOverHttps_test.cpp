// The daily gift through the game's own HTTPS client and the project's time
// server, both real, on 127.0.0.1 with a certificate made for the test.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "frontend/StartGame.h"
#include "platform/CurlHttpsClient.h"
#include "platform/Settings.h"
#include "services/DailyReward.h"
#include "services/RewardUIController.h"
#include "services/TimeManager.h"
#include "tests/engine/StoreTestSupport.h"
#include "tests/frontend/GameWorld.h"
#include "tests/platform/TlsTestSupport.h"

namespace {

using vornhold::DailyReward;
using vornhold::TimeManager;

// Runs the menu with a real server process and a real client in place of the scripted one. A test
// starts the server, calls OpenMenu with the certificate to trust, then Claim, and reads the
// results from the store and the label.
class DailyGiftOverHttps : public frontend_test::GameWorld {
 protected:
  // The first certificate names the address the server is reached at, and the second names a
  // different host. Serving and trusting them in different pairs gives the accepted case and the
  // two refused ones.
  DailyGiftOverHttps()
      : good(tls_test::MakeCertificate(dir.path(), "good", "IP:127.0.0.1")),
        other(tls_test::MakeCertificate(dir.path(), "other", "DNS:time.example.org")) {}

  // The menu with the real client, trusting `trust`, pointed at `server`.
  void OpenMenu(const tls_test::TimeServerProcess& server, const tls_test::Certificate& trust) {
    // Settings and client must be registered before the scene loads, because the time manager
    // sends its first request at start-up.
    settings.timeServer = server.origin();
    settings.timeServerCaFile = trust.cert.string();
    engine.SetService<vornhold::platform::Settings>(&settings);
    client = std::make_unique<vornhold::platform::CurlHttpsClient>(
        queue, vornhold::platform::CurlHttpsClient::Options{.caFile = settings.timeServerCaFile});
    engine.SetService<vornhold::platform::HttpsClient>(client.get());
    Load("GameMenu");
    // The time manager asks once at start-up.
    ASSERT_TRUE(tls_test::RunUntil(engine, [this] { return client->inFlight() == 0; }));
    // A few more frames let the game act on the finished request.
    Run(0.1);
  }
  void Claim() {
    Run(1);
    Click(Get<vornhold::StartGame>().btn_Start);
    Run(1.2);
    ASSERT_EQ(Get<DailyReward>().timeLabel->text, "CLAIM");
    Click(Get<DailyReward>().timerButton);
    // The click writes "Standby" at once, before the server has answered. Only a believed reply
    // replaces it with a time.
    ASSERT_EQ(store.GetString("_timer"), "Standby");
    ASSERT_TRUE(tls_test::RunUntil(engine, [this] { return client->inFlight() == 0; }));
    Run(0.1);
  }
  void ExpectNotBelieved(const tls_test::Certificate& serverCert,
                         const tls_test::Certificate& trusted);
  // The engine lives in the base class and so outlives the client and the settings. Taking both
  // services out first keeps it from holding pointers to destroyed members.
  ~DailyGiftOverHttps() override {
    engine.SetService<vornhold::platform::HttpsClient>(nullptr);
    engine.SetService<vornhold::platform::Settings>(nullptr);
  }

  // The order of the members matters: the certificates are written into dir, and the client uses
  // queue, so each must be declared after what it needs.
  store_test::TempDir dir;
  tls_test::Certificate good, other;
  vornhold::platform::Settings settings;
  vornhold::platform::ServiceQueue queue{engine};
  std::unique_ptr<vornhold::platform::CurlHttpsClient> client;
};

TEST_F(DailyGiftOverHttps, TheGiftIsTimedAndPaidByTheServersClock) {
  tls_test::TimeServerProcess server(good, "2026-12-23/10:00:00");
  // A port above zero shows that the server process came up. Without this check a failed start
  // would look like a refused connection.
  ASSERT_GT(server.port(), 0);
  OpenMenu(server, good);
  EXPECT_EQ(TimeManager::sharedInstance()->_url, server.origin() + "/timespan.php");
  EXPECT_EQ(TimeManager::sharedInstance()->_currentDate, "2026-12-23");
  Claim();
  EXPECT_EQ(store.GetString("_timer"), "10:00:00");
  // The date is stored as one number, year * 10000 + month * 100 + day: 20260000 + 1200 + 23.
  EXPECT_EQ(store.GetInt("_date"), 20261223);
  EXPECT_EQ(Get<DailyReward>().timeLabel->text, "WAIT");
  // Six seconds are enough for the coins to be paid and the reward window to close again.
  Run(6);
  EXPECT_GT(store.GetInt("Money"), 500);
  EXPECT_FALSE(Get<vornhold::RewardUIController>().gameObject().activeSelf());
}

// The claim is marked, but no time was believed, so none is written.
void DailyGiftOverHttps::ExpectNotBelieved(const tls_test::Certificate& serverCert,
                                           const tls_test::Certificate& trusted) {
  // The server offers a well-formed time in both refused cases, so an empty date afterwards comes
  // from the certificate and not from the reply.
  tls_test::TimeServerProcess server(serverCert, "2026-12-23/10:00:00");
  ASSERT_GT(server.port(), 0);
  OpenMenu(server, trusted);
  EXPECT_EQ(TimeManager::sharedInstance()->_currentDate, "");
  Claim();
  EXPECT_EQ(store.GetString("_timer"), "Standby");
  EXPECT_FALSE(store.Find("_date"));
  EXPECT_EQ(Get<DailyReward>().timeLabel->text, "WAIT");
}

TEST_F(DailyGiftOverHttps, ACertificateTheGameDoesNotTrustIsNotBelieved) {
  // The served certificate names the right address, but the client trusts only the other one.
  ExpectNotBelieved(good, other);
}

TEST_F(DailyGiftOverHttps, ATrustedCertificateNamingAnotherHostIsNotBelieved) {
  // Here the certificate is trusted, but it names time.example.org while the client connects to
  // 127.0.0.1.
  ExpectNotBelieved(other, other);
}

}  // namespace
