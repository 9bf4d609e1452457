// Arithmetic on whole numbers read from the settings store. A stored value
// may be anything a damaged or edited file held, so sums saturate instead of
// overflowing, and the wallet stays within what its label can show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

class SettingsStore;

// The most coins a wallet holds; earnings past it are not added.
inline constexpr std::int32_t kMaxCoins = 999999;

// a + b, clamped to the 32-bit range.
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b);
// The wallet after earning (or, negative, spending) `amount`: within 0..kMaxCoins.
std::int32_t AddToWallet(std::int32_t coins, std::int64_t amount);
// Every coin AddToWallet has put into and taken out of a wallet in this run,
// as the wallet moved (a payment past the top counts what went in). Kept
// for the autoplay's report only, never saved: a wallet that ends away from
// start + earned - spent was written by something other than AddToWallet,
// or from a stale reading of itself.
struct CoinLedger {
  std::int64_t earned = 0;
  std::int64_t spent = 0;
};
const CoinLedger& WalletLedger();
// The wallet as its label shows it: never negative, never past kMaxCoins.
std::string CoinLabel(std::int32_t coins);

// Reads `key` (missing: `fallback`), adds `amount` without overflow, stores
// and returns the sum. For counters and level indices.
std::int32_t AddToStored(SettingsStore& store, std::string_view key, std::int64_t amount,
                         std::int32_t fallback = 0);

}  // namespace bb
