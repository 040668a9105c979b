#pragma once
// Units and colours as the screens are designed: places and sizes in twips
// (15 twips = 1 logical pixel), colours as integers with red in the low byte.
#include <QColor>
#include <cmath>
#include <cstdint>

namespace sb {

constexpr int kTwipsPerPixel = 15;

inline int toPx(int twips) { return static_cast<int>(std::lround(twips / double(kTwipsPerPixel))); }
inline int toTwips(int px) { return px * kTwipsPerPixel; }

// System colours are 0x80000000 | their index, so a colour value tells them apart from RGB.
namespace syscolor {
constexpr std::int64_t ScrollBars = 0x80000000;
constexpr std::int64_t Desktop = 0x80000001;
constexpr std::int64_t Menu = 0x80000004;
constexpr std::int64_t Window = 0x80000005;
constexpr std::int64_t WindowText = 0x80000008;
constexpr std::int64_t Highlight = 0x8000000D;
constexpr std::int64_t ButtonFace = 0x8000000F;
constexpr std::int64_t GrayText = 0x80000011;
constexpr std::int64_t ButtonText = 0x80000012;
constexpr std::int64_t InfoBack = 0x80000018;
} // namespace syscolor

// An integer colour (red in the low byte, or a system colour) as a QColor.
QColor vbColor(std::int64_t c);
// And back.
std::int64_t fromQColor(const QColor& c);

constexpr std::int64_t RGB(int r, int g, int b) { return r | (g << 8) | (b << 16); }

} // namespace sb
