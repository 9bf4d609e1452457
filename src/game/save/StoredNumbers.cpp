/*
 * Adds to stored counters and to the coin wallet with limits instead of overflow. Both kinds of
 * sum go through SaturatingAdd; the wallet is then narrowed to its own range and its real movement
 * recorded in a ledger shared by the whole process.
 */
#include "game/save/StoredNumbers.h"

#include <algorithm>
#include <limits>

#include "platform/SettingsStore.h"

namespace bb {

std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // b is clamped first so that a + b cannot overflow 64 bits either.
  const std::int64_t sum = a + std::clamp(b, 2 * kMin, 2 * kMax);
  return static_cast<std::int32_t>(std::clamp(sum, kMin, kMax));
}

namespace {
CoinLedger ledger;
}  // namespace

const CoinLedger& WalletLedger() { return ledger; }

std::int32_t AddToWallet(std::int32_t coins, std::int64_t amount) {
  // With 999990 coins and an amount of 50, the wallet becomes 999999 and the ledger counts 9
  // earned, not 50.
  const std::int32_t after = std::clamp(SaturatingAdd(coins, amount), 0, kMaxCoins);
  const std::int64_t moved = std::int64_t{after} - coins;  // a damaged wallet may start anywhere
  (moved > 0 ? ledger.earned : ledger.spent) += moved > 0 ? moved : -moved;
  return after;
}

std::string CoinLabel(std::int32_t coins) { return std::to_string(std::clamp(coins, 0, kMaxCoins)); }

std::int32_t AddToStored(SettingsStore& store, std::string_view key, std::int64_t amount,
                         std::int32_t fallback) {
  // Only the 32-bit range limits this sum: neither kMaxCoins nor the ledger applies.
  const std::int32_t sum = SaturatingAdd(store.GetInt(key, fallback), amount);
  store.SetInt(key, sum);
  return sum;
}

}  // namespace bb
