/*
 * Reduces coins spent per kind to JSON, one top kind or a printed summary of many battles. Kinds
 * are written through PickGun::CharOf. Both searches for a top kind keep 0 for none.
 */
#include "app/SimSpend.h"

#include <cstdio>
#include <string>

#include "towers/PickGun.h"

namespace vornhold::sim {

namespace {
constexpr int kKinds = 10;
}  // namespace

nlohmann::ordered_json SpentJson(const Spending& spent) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (auto [kind, coins] : spent) out[std::string(1, PickGun::CharOf(kind))] = coins;
  return out;
}

char MostSpentOn(const Spending& spent) {
  int most = 0, kind = 0;
  for (auto [k, coins] : spent)
    if (coins > most) most = coins, kind = k;
  return kind ? PickGun::CharOf(kind) : '-';
}

void PrintSpendSummary(const std::vector<Spending>& battles) {
  std::map<int, int> led, coins;
  long long all = 0;
  for (const Spending& spent : battles) {
    int most = 0, kind = 0;
    for (auto [k, c] : spent) {
      coins[k] += c;
      all += c;
      // Strictly more, so the lower kind wins a tie: 50 coins each on 2 and 5 count for 2.
      if (c > most) most = c, kind = k;
    }
    if (kind) ++led[kind];
  }
  std::printf("most coins in %zu battles:", battles.size());
  for (int k = 1; k <= kKinds; ++k) std::printf(" %c:%d", PickGun::CharOf(k), led[k]);
  std::printf("\nshare of the coins (%%):  ");
  // Shares round down and may miss 100: 1 and 2 coins print 33 and 66.
  for (int k = 1; k <= kKinds; ++k)
    std::printf(" %c:%lld", PickGun::CharOf(k), all > 0 ? 100LL * coins[k] / all : 0);
  std::printf("\n");
}

}  // namespace vornhold::sim
