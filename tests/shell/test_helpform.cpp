/*
 * Checks what the help screen shows and what closing it leaves behind. ShowFacilityHelp takes a
 * title, and the tests read the result back from the controls of helpform: title, heading, step
 * lines and bullets. Other tests click the frame buttons and watch the cue log, the screen order
 * and the keyboard focus. The last test needs no screen: it measures the help texts with font
 * metrics against the label widths.
 */
#include "platform/cues.h"
#include "platform/frame.h"
#include "shell/helptexts.h"
#include "shell/menus.h"
#include "shell/screenservices.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QSet>
#include <QTest>

using namespace sb;

namespace {

class HelpScreen : public sbt::ScreenTest {
protected:
    // Looked up at each call rather than kept, since closing the screen and asking for help again
    // may give a different object.
    Screen* help() { return frame().find("helpform"); }
    // Counts all fifteen bullets, so one left visible from an earlier entry raises the result.
    int shownBullets() {
        int n = 0;
        for (int j = 1; j <= 15; ++j) n += help()->ctl("himg", j).visible() ? 1 : 0;
        return n;
    }
    // Steps start at l2 because l1 holds the heading, so l2 to l16 are fifteen lines for the
    // fifteen bullets.
    int filledSteps() {
        int n = 0;
        for (int k = 2; k <= 16; ++k) n += help()->ctl(QString("l%1").arg(k)).caption().isEmpty() ? 0 : 1;
        return n;
    }
};

} // namespace

// The entries are shown one after another without closing help in between, so each one must also
// clear what the one before it left.
TEST_F(HelpScreen, EveryEntryShowsItsStepsWithOneBulletEach) {
    for (const HelpEntry& e : helpTable()) {
        ShowFacilityHelp(e.title);
        ASSERT_NE(help(), nullptr);
        EXPECT_EQ(filledSteps(), e.steps.size()) << e.title.toStdString();
        EXPECT_EQ(shownBullets(), e.steps.size()) << e.title.toStdString();
        // The counts alone would accept a gap. With 5 steps this loop asks for himg 1 to 5 and l2
        // to l6, one by one.
        for (int i = 0; i < e.steps.size(); ++i) {
            // bullet j stands beside line j+1, so the filled lines and bullets pair up
            EXPECT_TRUE(help()->ctl("himg", i + 1).visible());
            EXPECT_FALSE(help()->ctl(QString("l%1").arg(i + 2)).caption().isEmpty());
        }
        EXPECT_EQ(help()->ctl("l1").caption(), "How to Use");
        // An entry has at most 14 steps, which end at l15 and himg 14, so the fifteenth pair stays
        // empty.
        EXPECT_TRUE(help()->ctl("l16").caption().isEmpty());
        EXPECT_FALSE(help()->ctl("himg", 15).visible());
    }
}

TEST_F(HelpScreen, ShortEntryAfterLongLeavesNothingBehindAndUnknownTitleShowsAnEmptyScreen) {
    ShowFacilityHelp("HOW TO DO ADDITION-E");
    // The caption is the entry's facility name, which differs here from the title it is looked up
    // by.
    EXPECT_EQ(help()->ctl("ftitle").caption(), "2-DIGIT NUMBERS ADDITION");
    EXPECT_EQ(shownBullets(), 8);
    ShowFacilityHelp("COLLECT/COUNT ABACUS BALLS"); // 14 lines
    ShowFacilityHelp("MEASUREMENT CONVERTER");      // 3 lines
    // Three steps fill l2 to l4, so l5 to l15 and bullets 4 to 14 of the longer entry must have
    // been cleared.
    EXPECT_EQ(filledSteps(), 3);
    EXPECT_EQ(shownBullets(), 3);
    // No entry bears this title. The screen still opens, and even the heading in l1 goes blank.
    ShowFacilityHelp("TIME AND DATE EXERCISE");
    ASSERT_NE(help(), nullptr);
    EXPECT_TRUE(help()->isVisible());
    EXPECT_EQ(help()->ctl("ftitle").caption(), "");
    EXPECT_EQ(help()->ctl("l1").caption(), "");
    EXPECT_EQ(shownBullets(), 0);
    EXPECT_EQ(filledSteps(), 0);
}

TEST_F(HelpScreen, ClosingUncoversTheScreenBeneath) {
    // Opened first so that there is a known screen to come back to.
    Screen* menu = sbt::open("facilityl3form");
    ShowFacilityHelp("LEARN WEEKDAYS");
    EXPECT_EQ(frame().topScreen(), help());
    sbt::click(help()->ctl("lblclose"));
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    EXPECT_EQ(frame().topScreen(), menu);
    // A later request loads it afresh.
    ShowFacilityHelp("LEARN MONTHS");
    EXPECT_EQ(help()->ctl("ftitle").caption(), "LEARN MONTHS");
}

TEST_F(HelpScreen, FrameButtonsStandOverTheirGlyphsAndMinimiseWithTheCoinCue) {
    ShowFacilityHelp("LEARN MONTHS");
    struct Spot { const char* name; int left, top, width, height; };
    // Positions and sizes are in twips. At 15 to the pixel, 255 by 345 is 17 by 23 pixels.
    for (const Spot& s : {Spot{"lblminimize", 13800, 75, 255, 345}, Spot{"lblclose", 14300, 70, 255, 345}}) {
        const Ctl c = help()->ctl(s.name);
        EXPECT_EQ(QList<int>({c.left(), c.top(), c.width(), c.height()}), QList<int>({s.left, s.top, s.width, s.height}))
            << s.name;
    }
    EXPECT_TRUE(sbt::click(help()->ctl("lblminimize")));
    EXPECT_EQ(frame().minimizeCount(), 1);
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
}

// On every screen with a help button: the box the child was typing in has
// the focus again once help is closed, and in the shop the next digit goes on
// where the caret was.
TEST_F(HelpScreen, ClosingHelpGivesTheFocusBackToTheBoxThatHadIt) {
    // Qt reports a focus widget only while one of the application's windows is active.
    QApplication::setActiveWindow(&frame());
    int checked = 0;
    // A screen named by several menu entries is tried once only.
    QSet<QString> seen;
    for (int level = 1; level <= menuLevelCount(); ++level) {
        for (const MenuEntry& e : menuLevel(level).entries) {
            const QString name = QString::fromUtf8(e.screen ? e.screen : "");
            if (name.isEmpty() || seen.contains(name) || !ScreenRegistry::has(name)) continue;
            seen.insert(name);
            SCOPED_TRACE(name.toStdString());
            Screen* s = sbt::open(name);
            ASSERT_NE(s, nullptr);
            Ctl box;
            for (const auto& w : s->allControls()) {
                const Ctl c(w.data());
                auto* line = qobject_cast<QLineEdit*>(c.widget());
                // Takes the first box a child could really type in: editable, more than 4 pixels
                // wide and reachable by the pointer.
                if (c.kind() == Kind::TextBox && line && !line->isReadOnly() && line->width() > 4 && sbt::reachable(c)) {
                    box = c;
                    break;
                }
            }
            // Without such a box or a reachable help button there is nothing to compare, so the
            // screen is unloaded and skipped.
            if (!box || !s->has("lblhelp") || !sbt::reachable(s->ctl("lblhelp"))) {
                s->unload();
                sbt::settle();
                continue;
            }
            ASSERT_TRUE(sbt::click(box));
            if (QApplication::focusWidget() != box.widget()) { // the screen sends the caret on by itself
                s->unload();
                sbt::settle();
                continue;
            }
            ASSERT_TRUE(sbt::click(s->ctl("lblhelp")));
            ASSERT_EQ(frame().topScreen(), help());
            ASSERT_TRUE(sbt::click(help()->ctl("lblclose")));
            EXPECT_EQ(frame().topScreen(), s);
            EXPECT_EQ(QApplication::focusWidget(), box.widget()) << box.name().toStdString();
            ++checked;
            s->unload();
            sbt::settle();
        }
    }
    // The loop skips screens freely, so without this bound it could pass having compared nothing.
    EXPECT_GT(checked, 20); // the sweep reached the screens it is about

    Screen* shop = sbt::open("buycalculateform");
    ASSERT_NE(shop, nullptr);
    const Ctl amount = shop->ctl("iamt", 0);
    sbt::type(amount, "1");
    ASSERT_TRUE(sbt::click(shop->ctl("lblhelp")));
    ASSERT_TRUE(sbt::click(help()->ctl("lblclose")));
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    // The key goes to whichever widget has the focus, with no click first, because a click could
    // move the caret.
    QTest::keyClick(f, Qt::Key_2);
    sbt::settle();
    // The digit went on from where the caret was, as without help in between.
    const Ctl other = shop->ctl("iamt", 1);
    sbt::type(other, "12");
    EXPECT_EQ(amount.text().toStdString(), other.text().toStdString());
    // Equal texts could both be wrong, so the digits are checked too. Only the start is compared,
    // whatever the box keeps after them.
    EXPECT_TRUE(amount.text().startsWith("12"));
}

// The help screen gives each step line one label of 13455 twips in Verdana 9
// and the purpose line two text lines of 13815 twips in Verdana 8.25 bold.
// Verdana maps to DejaVu Sans here; at 15 twips a pixel 9 pt is 12 px and
// 8.25 pt is 11 px.
TEST(HelpTexts, EveryLineFitsItsLabelOnTheHelpScreen) {
    QFont stepFont("DejaVu Sans");
    stepFont.setPixelSize(12);
    // QFontInfo names the font really in use, so a substitute fails here instead of giving
    // misleading widths.
    ASSERT_EQ(QFontInfo(stepFont).family(), "DejaVu Sans");
    QFont purposeFont("DejaVu Sans");
    purposeFont.setPixelSize(11);
    purposeFont.setBold(true);
    const QFontMetricsF stepMetrics(stepFont);
    const QFontMetricsF purposeMetrics(purposeFont);
    // This gives 897 pixels for a step and 921 for the purpose line.
    const qreal stepWidth = 13455 / 15.0;
    const qreal purposeWidth = 13815 / 15.0;

    for (const sb::HelpEntry& e : sb::helpTable()) {
        SCOPED_TRACE(e.title.toStdString());
        // The rectangle is 1000 high so that wrapped text can grow past two lines and be measured.
        // The added half pixel below allows for rounding.
        const QRectF wrapped = purposeMetrics.boundingRect(
            QRectF(0, 0, purposeWidth, 1000), Qt::TextWordWrap, e.purpose);
        EXPECT_LE(wrapped.height(), 2 * purposeMetrics.lineSpacing() + 0.5) << e.purpose.toStdString();
        for (const QString& step : e.steps)
            EXPECT_LE(stepMetrics.horizontalAdvance(step), stepWidth) << step.toStdString();
    }
}
