// The families the designs name are drawn in free fonts of the same widths,
// so that a caption laid out for its box stays inside it. A machine without
// one of them would quietly fall back to a wider font.
#include "platform/fonts.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, EveryDesignFamilyIsDrawnInAFontOfItsWidths) {
    sb::installFontSubstitutions();
    const struct {
        const char* designed;
        const char* drawn;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"MS Sans Serif", "Liberation Sans"},
        {"Calibri", "Carlito"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        // No free font has Verdana's or Tahoma's widths; DejaVu Sans is the nearest.
        {"Verdana", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
    };
    for (const auto& c : cases) {
        QFont f(c.designed);
        f.setPixelSize(15);
        for (const bool bold : {false, true}) {
            f.setBold(bold);
            EXPECT_EQ(QFontInfo(f).family().toStdString(), c.drawn) << c.designed << (bold ? " bold" : "");
        }
    }
}
