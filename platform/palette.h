#pragma once
// The colours screens and sheets share, as colour numbers (blue in the high
// byte, red in the low). A colour one screen alone uses stays on that screen.
#include <cstdint>

namespace sb::palette {

inline constexpr std::int64_t kBlack = 0x000000;
inline constexpr std::int64_t kWhite = 0xFFFFFF;
inline constexpr std::int64_t kPaleGrey = 0xE0E0E0;
inline constexpr std::int64_t kLightGrey = 0xC0C0C0;
inline constexpr std::int64_t kGrey = 0x808080;
inline constexpr std::int64_t kDarkGrey = 0x404040;
inline constexpr std::int64_t kNavy = 0x800000;
inline constexpr std::int64_t kDarkBlue = 0x400000;
inline constexpr std::int64_t kBlue = 0xFF0000;
inline constexpr std::int64_t kGreen = 0x008000;
inline constexpr std::int64_t kLightGreen = 0x80FF80;
inline constexpr std::int64_t kLightYellow = 0x80FFFF;
inline constexpr std::int64_t kDarkRed = 0x0000C0;
inline constexpr std::int64_t kSlate = 0x5A2F26;

} // namespace sb::palette
