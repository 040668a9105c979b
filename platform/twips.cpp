/*
 * Converts integer colours to QColor and back: system colours go through a table keyed by their
 * low byte, others are split into three bytes.
 */
#include "platform/twips.h"

namespace sb {

QColor vbColor(std::int64_t c) {
    // Has to come before the next test, as -1 also has bit 31 set.
    if (c < 0) return QColor(Qt::transparent);
    if (c & 0x80000000LL) {
        switch (c & 0xFF) {
        case 0x00: return QColor(0xC8, 0xC8, 0xC8);
        case 0x01: return QColor(0x3A, 0x6E, 0xA5);
        case 0x04: return QColor(0xF0, 0xF0, 0xF0);
        case 0x05: return QColor(0xFF, 0xFF, 0xFF);
        case 0x08: return QColor(0, 0, 0);
        case 0x0D: return QColor(0x33, 0x99, 0xFF);
        case 0x0E: return QColor(0xFF, 0xFF, 0xFF);
        case 0x0F: return QColor(0xF0, 0xF0, 0xF0);
        case 0x10: return QColor(0xA0, 0xA0, 0xA0);
        case 0x11: return QColor(0x6D, 0x6D, 0x6D);
        case 0x12: return QColor(0, 0, 0);
        case 0x14: return QColor(0xFF, 0xFF, 0xFF);
        case 0x18: return QColor(0xFF, 0xFF, 0xE1);
        default: return QColor(0xF0, 0xF0, 0xF0);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// Alpha and system index are lost: 0x80000001 comes back as 0xA56E3A.
std::int64_t fromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace sb
