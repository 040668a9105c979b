// The measurement screens driven as a child does: from their menus, through
// their boxes, buttons and lists, and back to the menu.
#include "facilities/measurement/wexerciseform.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace sb;
using sb::rt::Decimal;

namespace {

class MeasureScreen : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(5);
    }
    Screen* show(const QString& name) {
        s = sbt::open(name);
        return s;
    }
    void retype(const QString& box, const QString& text) { sbt::retype(s->ctl(box), text); }
};

} // namespace

// ---------------------------------------------------------------- the table

namespace {
// What a row ought to read for the text in its box, worked from what the row
// shows at load: "1 Pound = 453.6 Grams" makes 3 pounds 3 x 453.6 = 1360.8
// Grams; the Celsius rows by their formulas. Empty where the box holds no number.
QString expectedReading(const QString& loadCaption, const QString& typed) {
    const auto x = Decimal::fromText(typed);
    if (!x) return {};
    const QString factor = loadCaption.section(' ', 0, 0), target = loadCaption.section(' ', 1);
    Decimal v;
    if (target == "Fahrenheit") v = *x * *Decimal::fromText("1.8") + Decimal::fromInt(32);
    else if (target == "Kelvin") v = *x + *Decimal::fromText("273.15");
    else v = *x * *Decimal::fromText(factor);
    const QString figure = v.toString();  // trailing zeros dropped
    if (target == "Fahrenheit" || target == "Kelvin" || figure != "1") return figure + " " + target;
    // "1 Centimeter", from "0.1 Centimeters"
    if (target.endsWith("Feet")) return "1 " + target.chopped(4) + "Foot";
    if (target.endsWith("Inches")) return "1 " + target.chopped(2);
    return "1 " + target.chopped(1);
}
} // namespace

// Every row reads the factor it shows times the number in its box, an emptied
// box or one that refused a paste reads nothing, and the readings follow the box.
TEST_F(MeasureScreen, TableReadingsAreTheFactorShownTimesTheBox) {
    ASSERT_NE(show("measurementform"), nullptr);
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_EQ(s->ctl("lblll1").caption(), "0.1 Centimeters");
    EXPECT_EQ(s->ctl("lblll11").caption(), "453.6 Grams");
    EXPECT_EQ(s->ctl("lblll32").caption(), "33.8 Fahrenheit");
    const QStringList amounts = {"3", "7.5", "12", "0.25", "10", "40", "0"};
    for (int k = 1; k <= 33; ++k) {
        if (k == 26) continue;  // the month's "28, 29, 30 or 31 Days" states no factor
        const QString box = QString("t%1").arg(k), label = QString("lblll%1").arg(k);
        SCOPED_TRACE(box.toStdString());
        const QString load = s->ctl(label).caption();
        ASSERT_EQ(s->ctl(box).text(), "1");
        EXPECT_EQ(load, expectedReading(load, "1"));
        QStringList typed = amounts;
        if (k >= 32) typed << "-40" << "-273.15" << "2.5";
        for (const QString& t : typed) {
            retype(box, t);
            EXPECT_EQ(s->ctl(label).caption(), expectedReading(load, t)) << t.toStdString();
        }
        // Deleted: no reading, the Celsius rows too.
        sbt::type(s->ctl(box), QString(8, QChar('\b')));
        EXPECT_EQ(s->ctl(box).text(), "");
        EXPECT_EQ(s->ctl(label).caption(), "");
        // Pasted text is refused, by the key and by the menu; the reading follows the box.
        for (sbt::Paste how : {sbt::Paste::ShiftInsert, sbt::Paste::ContextMenu}) {
            retype(box, "5");
            s->ctl(box).setSelStart(0);
            s->ctl(box).setSelLength(1);
            sbt::paste(s->ctl(box), "abc", how);
            EXPECT_EQ(s->ctl(label).caption(), expectedReading(load, s->ctl(box).text()))
                << int(how) << " box " << s->ctl(box).text().toStdString();
        }
        retype(box, "");
        sbt::paste(s->ctl(box), "abc", sbt::Paste::ShiftInsert);
        EXPECT_EQ(s->ctl(box).text(), "");
        EXPECT_EQ(s->ctl(label).caption(), "");
        retype(box, "1");
        EXPECT_EQ(s->ctl(label).caption(), load);
    }
    // A Celsius box holding only its minus sign reads nothing yet.
    retype("t32", "-");
    EXPECT_EQ(s->ctl("lblll32").caption(), "");
}

TEST_F(MeasureScreen, TableKeysAreFilteredButStillSound) {
    ASSERT_NE(show("measurementform"), nullptr);
    CueLog::clear();
    sbt::type(s->ctl("t1"), "a..5-");
    EXPECT_EQ(s->ctl("t1").text(), "1.5");
    EXPECT_EQ(CueLog::names().count("\\wave\\fac3s1.wav"), 5);
    // Month and Kelvin make no sound, and hold numbers like every box.
    CueLog::clear();
    sbt::type(s->ctl("t26"), "x-");
    sbt::type(s->ctl("t33"), "x");
    EXPECT_EQ(s->ctl("t26").text(), "1");
    EXPECT_EQ(s->ctl("t33").text(), "1");
    EXPECT_EQ(s->ctl("lblll26").caption(), "28, 29, 30 or 31 Days");
    EXPECT_EQ(s->ctl("lblll33").caption(), "274.15 Kelvin");
    EXPECT_EQ(CueLog::names().count("\\wave\\fac3s1.wav"), 0);
    // Tab walks the boxes in row order.
    s->ctl("t1").setFocus();
    sbt::key(s->ctl("t1"), Qt::Key_Tab);
    EXPECT_TRUE(s->ctl("t2").widget()->hasFocus());
}

// Below freezing is typed or pasted into the Celsius boxes; no other box takes a minus.
TEST_F(MeasureScreen, OnlyTheCelsiusBoxesTakeAMinus) {
    ASSERT_NE(show("measurementform"), nullptr);
    // The minus goes in front of a number already typed.
    retype("t33", "40");
    sbt::key(s->ctl("t33"), Qt::Key_Home);
    sbt::type(s->ctl("t33"), "-");
    EXPECT_EQ(s->ctl("t33").text(), "-40");
    EXPECT_EQ(s->ctl("lblll33").caption(), "233.15 Kelvin");
    sbt::type(s->ctl("t33"), "-");
    EXPECT_EQ(s->ctl("t33").text(), "-40");
    // Colder than absolute zero cannot be typed.
    retype("t32", "-273");
    sbt::type(s->ctl("t32"), "9");
    EXPECT_EQ(s->ctl("t32").text(), "-273");
    EXPECT_EQ(s->ctl("lblll32").caption(), "-459.4 Fahrenheit");
    // The paste key brings text in as typing would; whatever else lets text
    // in (a menu, a drop), a minus never reaches a box that is no Celsius.
    const sbt::Paste ways[] = {sbt::Paste::ShiftInsert, sbt::Paste::ContextMenu, sbt::Paste::Drop};
    for (sbt::Paste how : ways) {
        SCOPED_TRACE(int(how));
        const bool key = how == sbt::Paste::ShiftInsert;
        for (const char* box : {"t32", "t33", "t7", "t26"}) {
            Ctl b = s->ctl(box);
            b.setText("");
            sbt::paste(b, "-40", how);
            const bool celsius = QString(box) == "t32" || QString(box) == "t33";
            if (celsius && key) {
                EXPECT_EQ(b.text(), "-40") << box;
            } else if (!celsius) {
                EXPECT_EQ(b.text(), "") << box;
            }
        }
        if (key) {
            EXPECT_EQ(s->ctl("lblll32").caption(), "-40 Fahrenheit");
            EXPECT_EQ(s->ctl("lblll33").caption(), "233.15 Kelvin");
        }
        Ctl mile = s->ctl("t7");
        sbt::paste(mile, "2x", how);
        EXPECT_EQ(mile.text(), "");
        sbt::paste(mile, "2.5", how);
        if (key) {
            EXPECT_EQ(mile.text(), "2.5");
            EXPECT_EQ(s->ctl("lblll7").caption(), "4.0225 Kilometers");
        }
        Ctl c = s->ctl("t32");
        c.setText("");
        sbt::paste(c, "4-0", how);
        EXPECT_EQ(c.text(), "");
    }
}

namespace {
// A label draws a caption that runs past its width up to four pixels smaller;
// a reading must fit at three, a pixel to spare.
bool fitsAtSmallest(const Ctl& label) {
    QFont f(label.fontName());
    f.setPixelSize(std::max(1, int(std::lround(label.fontSize() * 4.0 / 3.0)) - 3));
    f.setBold(label.fontBold());
    return QFontMetrics(f).horizontalAdvance(label.caption()) <= label.widget()->width();
}
} // namespace

// Tiny and huge numbers both go to exponent form, and every reading fits its label.
TEST_F(MeasureScreen, EveryReadingFitsItsLabel) {
    ASSERT_NE(show("measurementform"), nullptr);
    for (int k = 1; k <= 33; ++k) EXPECT_TRUE(fitsAtSmallest(s->ctl(QString("lblll%1").arg(k)))) << k;
    const char* numbers[] = {"0.0000000000000000001", "99999999999999999999", "0.000123456", "123456789",
                             "1.23456789", "0.0123456", "987654.321", "-273.15", "-99999"};
    for (const char* typed : numbers) {
        for (int k = 1; k <= 33; ++k) {
            retype(QString("t%1").arg(k), typed);
            Ctl label = s->ctl(QString("lblll%1").arg(k));
            EXPECT_TRUE(fitsAtSmallest(label)) << k << " " << typed << ": " << label.caption().toStdString();
        }
    }
    retype("t8", "0.0000000000000000001");
    EXPECT_EQ(s->ctl("lblll8").caption(), "1E-22 Grams");
    retype("t9", "99999999999999999999");
    EXPECT_EQ(s->ctl("lblll9").caption(), "1E+23 Milligrams");
}

TEST_F(MeasureScreen, PrintHotSpotsChooseOneGroup) {
    ASSERT_NE(show("measurementform"), nullptr);
    M().optflag[7] = 1;
    for (int spot = 1; spot <= 4; ++spot) {
        CueLog::clear();
        ASSERT_TRUE(sbt::click(s->ctl(QString("lblprint%1").arg(spot))));
        EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav");
        EXPECT_TRUE(s->ctl("picpoption").visible());
        EXPECT_EQ(s->ctl("picpoption").height(), 2430);
        for (int f = 1; f <= 4; ++f) EXPECT_EQ(M().optflag[std::size_t(f)], f == spot ? 1 : 0);
    }
    EXPECT_EQ(M().optflag[7], 1);  // other screens' flags are left alone
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    ASSERT_TRUE(sbt::click(s->ctl("lclose")));
    EXPECT_FALSE(s->ctl("picpoption").visible());
}

// ---------------------------------------------------------------- how to measure

namespace {

class HowToMeasure : public MeasureScreen {
protected:
    void SetUp() override {
        MeasureScreen::SetUp();
        ASSERT_NE(show("hmeasurment"), nullptr);
    }
    int shownSlots() const {
        int n = 0;
        for (int k = 1; k <= 6; ++k) n += s->ctl("ians", k).visible() ? 1 : 0;
        return n;
    }
    QString mark(int slot) const { return s->ctl("ians", slot).picture(); }
    QString unit(int slot) const { return s->ctl("ipic", slot).picture(); }
    void pick(int unit) { ASSERT_TRUE(sbt::click(s->ctl("ipick", unit))); }
};

} // namespace

TEST_F(HowToMeasure, OpensOnTheRoomWithItsOneUnit) {
    EXPECT_EQ(s->ctl("imeasure").picture(), "/measurement/m01.jpg");
    EXPECT_EQ(shownSlots(), 1);
    EXPECT_EQ(mark(1), "/true1.gif");
    EXPECT_EQ(unit(1), "/measurement/i14.jpg");
    EXPECT_EQ(s->ctl("Shape1").left(), 820);
    EXPECT_TRUE(s->ctl("shp1").visible());
    EXPECT_FALSE(s->ctl("shp2").visible());
    EXPECT_FALSE(s->ctl("picpoption").visible());
    for (int k = 1; k <= 32; ++k) EXPECT_FALSE(s->ctl("ipick", k).visible());
    EXPECT_EQ(M().value[13], 1);
    EXPECT_EQ(M().value[7], 0);
}

TEST_F(HowToMeasure, LearningViewShowsEachThingWithAllItsUnits) {
    const std::pair<int, int> things[] = {{9, 1}, {13, 1}, {10, 5}, {14, 5}, {23, 5}, {22, 3}};
    for (auto [k, count] : things) {
        ASSERT_TRUE(sbt::click(s->ctl(QString("lbl") + QChar('a' + k - 1))));
        EXPECT_EQ(shownSlots(), count) << k;
        EXPECT_EQ(s->ctl("imeasure").picture(), QString("/measurement/m%1.jpg").arg(k, 2, 10, QChar('0')));
        for (int sl = 1; sl <= count; ++sl) EXPECT_EQ(mark(sl), "/true1.gif");
    }
    EXPECT_EQ(unit(1), "/measurement/i19.jpg");  // thing 22: Millilitre, Litre, Gallon
    EXPECT_EQ(unit(2), "/measurement/i31.jpg");
    EXPECT_EQ(s->ctl("Shape1").left(), 11640);
    // The arrows stop at both ends.
    ASSERT_TRUE(sbt::click(s->ctl("lblz")));
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("imgright")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\icheck.wav");
    EXPECT_EQ(M().value[13], 26);
    ASSERT_TRUE(sbt::click(s->ctl("Image2")));
    EXPECT_EQ(M().value[13], 25);
    EXPECT_EQ(s->ctl("Shape1").left(), 13180);
    EXPECT_EQ(shownSlots(), 4);
    ASSERT_TRUE(sbt::click(s->ctl("lbla")));
    ASSERT_TRUE(sbt::click(s->ctl("Image2")));
    EXPECT_EQ(M().value[13], 1);
}

TEST_F(HowToMeasure, TestPicksFillSlotsAndAreMarkedAtOnce) {
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lbltest")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\refresh.wav");
    for (int k = 1; k <= 32; ++k) EXPECT_TRUE(s->ctl("ipick", k).visible());
    EXPECT_FALSE(s->ctl("shp1").visible());
    EXPECT_TRUE(s->ctl("shp2").visible());
    EXPECT_EQ(shownSlots(), 1);
    EXPECT_EQ(mark(1), "/que1.gif");
    EXPECT_EQ(unit(1), "");

    // Thing 2: Gram, Gram, Mile, Pound; the fifth pick changes nothing, the sixth replaces slot 1.
    ASSERT_TRUE(sbt::click(s->ctl("lblb")));
    EXPECT_EQ(shownSlots(), 4);
    for (int u : {8, 8, 6, 10}) pick(u);
    EXPECT_EQ((QStringList{mark(1), mark(2), mark(3), mark(4)}),
              (QStringList{"/true1.gif", "/true1.gif", "/false1.gif", "/true1.gif"}));
    EXPECT_EQ(unit(3), "/measurement/i6.jpg");
    pick(29);
    EXPECT_EQ(mark(1), "/true1.gif");
    EXPECT_EQ(unit(1), "/measurement/i8.jpg");
    pick(29);
    EXPECT_EQ(mark(1), "/false1.gif");
    EXPECT_EQ(unit(1), "/measurement/i29.jpg");

    // Thing 6: three slots shown, and three picks before the count starts again.
    ASSERT_TRUE(sbt::click(s->ctl("lblf")));
    EXPECT_EQ(shownSlots(), 3);
    for (int u : {16, 15, 17}) pick(u);
    EXPECT_EQ((QStringList{mark(1), mark(2), mark(3)}), (QStringList{"/true1.gif", "/true1.gif", "/true1.gif"}));
    pick(28);
    EXPECT_EQ(shownSlots(), 3);
    EXPECT_EQ(unit(1), "/measurement/i16.jpg");
    pick(28);
    EXPECT_EQ(mark(1), "/false1.gif");

    // Thing 12 does not take Square Yard; thing 9 takes Foot and Square Foot in its one slot.
    ASSERT_TRUE(sbt::click(s->ctl("imgright")));
    ASSERT_TRUE(sbt::click(s->ctl("lbll")));
    pick(16);
    EXPECT_EQ(mark(1), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("lbli")));
    pick(13);
    EXPECT_EQ(mark(1), "/true1.gif");
    pick(14);
    EXPECT_EQ(unit(1), "/measurement/i13.jpg");  // the second pick only starts the count again
    pick(14);
    EXPECT_EQ(unit(1), "/measurement/i14.jpg");
    EXPECT_EQ(mark(1), "/true1.gif");

    // Back to the learning view.
    ASSERT_TRUE(sbt::click(s->ctl("lblrestart")));
    for (int k = 1; k <= 32; ++k) EXPECT_FALSE(s->ctl("ipick", k).visible());
    EXPECT_EQ(shownSlots(), 1);
    EXPECT_EQ(mark(1), "/true1.gif");
    EXPECT_EQ(unit(1), "/measurement/i14.jpg");
    EXPECT_EQ(M().value[7], 0);
}

TEST_F(HowToMeasure, PointerBorderStaysOnTheLastPickButton) {
    ASSERT_TRUE(sbt::click(s->ctl("lbltest")));
    sbt::hover(s->ctl("ipick", 3));
    sbt::hover(s->ctl("ipick", 4));
    sbt::hoverBackground(s, 7000, 600);
    EXPECT_FALSE(s->ctl("ipick", 3).boxed());
    EXPECT_TRUE(s->ctl("ipick", 4).boxed());
}

// ---------------------------------------------------------------- the converter

TEST_F(MeasureScreen, ConverterShowsTheWorkingForTheTypedNumber) {
    ASSERT_NE(show("measureconvertform"), nullptr);
    Ctl list = s->ctl("ListView1"), working = s->ctl("ListView2");
    EXPECT_EQ(list.lvCount(), 31);
    EXPECT_EQ(s->ctl("Shape4").left(), 2140);
    EXPECT_EQ(s->ctl("lblcaption").caption(), "Time");
    EXPECT_EQ(s->ctl("lblconvert").caption(), "Conversion");
    EXPECT_FALSE(s->ctl("txtfrom").visible());
    EXPECT_EQ(working.lvCount(), 0);

    CueLog::clear();
    ASSERT_TRUE(sbt::clickRow(list, 1));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\fac3s1.wav");
    EXPECT_EQ(s->ctl("lblconvert").caption(), "Second(s) To Milliseconds");
    EXPECT_EQ(s->ctl("lblfrom").caption(), "Second(s) To Milliseconds ?");
    EXPECT_EQ(s->ctl("txtfrom").text(), "1");
    EXPECT_TRUE(s->ctl("txtfrom").widget()->hasFocus());
    EXPECT_EQ(working.lvText(working.lvCount()), "1 Second(s) = 1000 Milliseconds");
    // The lists are headed in words, the working by a title of its own, not its
    // first line again in small letters.
    const QTreeWidgetItem* heads = qobject_cast<QTreeWidget*>(list.widget())->headerItem();
    static const QRegularExpression word("^([A-Z][a-z]+)?$");  // no "Convert1"
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(word.match(heads->text(k)).hasMatch()) << heads->text(k).toStdString();
    const QString header = qobject_cast<QTreeWidget*>(working.widget())->headerItem()->text(0);
    EXPECT_TRUE(header.front().isUpper()) << header.toStdString();
    EXPECT_FALSE(working.lvText(1).startsWith(header, Qt::CaseInsensitive)) << working.lvText(1).toStdString();

    sbt::type(s->ctl("txtfrom"), "\b5");
    QStringList shown;
    for (int r = 1; r <= working.lvCount(); ++r) shown << working.lvText(r);
    EXPECT_EQ(shown, (QStringList{"Conversion :", "", "1 Second = 1000 Milliseconds", "",
                                  "5 Second(s) = 5 X 1000 Milliseconds", "", "5 Second(s) = 5000 Milliseconds"}));
    // Letters are refused but heard; a sixth digit does not fit.
    CueLog::clear();
    sbt::type(s->ctl("txtfrom"), "x0000");
    EXPECT_EQ(CueLog::names().count("\\wave\\fac3s1.wav"), 5);
    sbt::type(s->ctl("txtfrom"), "9");
    EXPECT_EQ(s->ctl("txtfrom").text(), "50000");
    EXPECT_EQ(working.lvText(working.lvCount()), "50000 Second(s) = 50000000 Milliseconds");
    // An empty box empties the working.
    sbt::type(s->ctl("txtfrom"), "\b\b\b\b\b");
    EXPECT_EQ(working.lvCount(), 0);

    // Clicking into the box brings back its "1", chosen: the digit typed replaces it.
    s->ctl("ListView1").setFocus();
    ASSERT_TRUE(sbt::click(s->ctl("txtfrom")));
    sbt::settle();
    EXPECT_EQ(s->ctl("txtfrom").text(), "1");
    sbt::type(s->ctl("txtfrom"), "5");
    EXPECT_EQ(s->ctl("txtfrom").text(), "5");

    // Hours take the number read, leading zeros dropped.
    ASSERT_TRUE(sbt::clickRow(list, 9));
    sbt::type(s->ctl("txtfrom"), "\b007");
    EXPECT_EQ(working.lvText(working.lvCount() - 2), "007 Hour(s) = 7 X 60 Minutes");

    // Another group: its list, an empty header and no box.
    ASSERT_TRUE(sbt::click(s->ctl("optnum3")));
    EXPECT_EQ(list.lvCount(), 23);
    EXPECT_EQ(s->ctl("lblcaption").caption(), "Weight");
    EXPECT_EQ(s->ctl("lblconvert").caption(), "");
    EXPECT_FALSE(s->ctl("txtfrom").visible());
    EXPECT_EQ(working.lvCount(), 0);
    ASSERT_TRUE(sbt::clickRow(list, 12));
    EXPECT_EQ(s->ctl("lblconvert").caption(), "Kilogram(s) To Milligrams");
    EXPECT_EQ(working.lvText(working.lvCount()), "1 Kilogram(s) = 1000000 Milligrams");
    ASSERT_TRUE(sbt::click(s->ctl("optnum1")));
    EXPECT_EQ(s->ctl("lblfrom").caption(), "1");
    EXPECT_EQ(s->ctl("Shape4").left(), 2140);
}

TEST_F(MeasureScreen, ConverterBoxStartsAgainFromOneWhenFocused) {
    ASSERT_NE(show("measureconvertform"), nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("optnum2")));
    EXPECT_EQ(s->ctl("Shape4").left(), 4290);
    ASSERT_TRUE(sbt::clickRow(s->ctl("ListView1"), 13));
    const QString row13 = s->ctl("ListView2").lvText(s->ctl("ListView2").lvCount());
    sbt::settle();
    sbt::type(s->ctl("txtfrom"), "2");
    EXPECT_EQ(s->ctl("txtfrom").text(), "2"); // the chosen "1" is replaced, not added to
    s->ctl("ListView2").setFocus();
    s->ctl("txtfrom").setFocus();
    sbt::settle();
    EXPECT_EQ(s->ctl("txtfrom").text(), "1");
    ASSERT_TRUE(sbt::clickRow(s->ctl("ListView1"), 16));
    EXPECT_EQ(s->ctl("ListView2").lvText(s->ctl("ListView2").lvCount()), row13);
    EXPECT_EQ(row13, "1 Meter(s) = 100 Centimeters");
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblgo")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\que.wav");
}

// A temperature may be below zero, typed or pasted; no other conversion takes a minus.
TEST_F(MeasureScreen, ConverterTakesAMinusForATemperatureOnly) {
    ASSERT_NE(show("measureconvertform"), nullptr);
    Ctl box = s->ctl("txtfrom"), working = s->ctl("ListView2");
    ASSERT_TRUE(sbt::click(s->ctl("optnum5")));
    ASSERT_TRUE(sbt::clickRow(s->ctl("ListView1"), 1));
    sbt::settle();
    sbt::type(box, "-40");
    EXPECT_EQ(box.text(), "-40");
    EXPECT_EQ(working.lvText(working.lvCount()), "-40 Celsius = -40 Fahrenheit");
    sbt::type(box, "-");
    EXPECT_EQ(box.text(), "-40");
    sbt::type(box, "\b\b\b-274");  // colder than absolute zero
    EXPECT_EQ(box.text(), "-27");
    box.setText("");
    sbt::paste(box, "-5", sbt::Paste::ShiftInsert);
    EXPECT_EQ(box.text(), "-5");
    EXPECT_EQ(working.lvText(working.lvCount()), "-5 Celsius = 23 Fahrenheit");
    const sbt::Paste ways[] = {sbt::Paste::ShiftInsert, sbt::Paste::ContextMenu, sbt::Paste::Drop};
    // Back to time: the box starts again from 1 and refuses the minus.
    ASSERT_TRUE(sbt::click(s->ctl("optnum1")));
    ASSERT_TRUE(sbt::clickRow(s->ctl("ListView1"), 2));
    sbt::settle();
    EXPECT_EQ(box.text(), "1");
    sbt::type(box, "\b-60");
    EXPECT_EQ(box.text(), "60");
    EXPECT_EQ(working.lvText(working.lvCount()), "60 Second(s) = 1 Minute(s)");
    for (sbt::Paste how : ways) {
        box.setText("");
        sbt::paste(box, "-5", how);
        EXPECT_EQ(box.text(), "") << int(how);
    }
}

// ---------------------------------------------------------------- the scale

namespace {

class WeightScale : public MeasureScreen {
protected:
    measurement::wexerciseform* w = nullptr;
    void SetUp() override {
        MeasureScreen::SetUp();
        ASSERT_NE(show("wexerciseform"), nullptr);
        w = static_cast<measurement::wexerciseform*>(s);
    }
    void plus(int n = 1) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(sbt::click(s->ctl("lbladd")));
    }
    void minus(int n = 1) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(sbt::click(s->ctl("lblminus")));
    }
};

} // namespace

TEST_F(WeightScale, ANewQuestionEnablesOnlyItsItem) {
    EXPECT_EQ(s->ctl("lblweight").caption(), "0.00");
    EXPECT_EQ(s->ctl("txtnum").text(), "0 times");
    EXPECT_EQ(s->ctl("txtvweight").text(), "");
    EXPECT_EQ(s->ctl("que1").picture(), "/que1.gif");
    EXPECT_GE(w->itemno(), 1);
    EXPECT_LE(w->itemno(), 16);
    EXPECT_GE(w->buytimes(), 1);
    EXPECT_LE(w->buytimes(), 12);
    w->showQuestion(8, 7);
    EXPECT_EQ(s->ctl("lblque").caption(),
              "If the weight of tomatoes is 0.6 pounds and you buy it 7 times then find the weight ?");
    int enabled = 0;
    for (int k = 1; k <= 16; ++k) enabled += s->ctl(QString("i%1").arg(k)).enabled() ? 1 : 0;
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(s->ctl("i8").enabled());
    w->showQuestion(7, 3);
    EXPECT_TRUE(s->ctl("i10").enabled());
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("i10")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\icheck.wav");
    EXPECT_EQ(s->ctl("picright").picture(), "/weight/4.jpg");
    EXPECT_EQ(s->ctl("shp10").borderColor(), 4210752);
    EXPECT_EQ(M().value[40], 1);
    EXPECT_FALSE(sbt::click(s->ctl("i1")));
    // A new question clears the pan but draws again at random.
    ASSERT_TRUE(sbt::click(s->ctl("lbldrefresh")));
    EXPECT_EQ(M().value[40], 0);
    EXPECT_EQ(s->ctl("picright").picture(), "");
    EXPECT_EQ(s->ctl("shp10").borderColor(), 12632256);
}

TEST_F(WeightScale, PressesMoveThePanAndCount) {
    w->showQuestion(5, 3);
    plus(3);
    EXPECT_EQ(s->ctl("lblweight").caption(), "4.2");
    EXPECT_EQ(s->ctl("txtvweight").text(), "4.2 Pounds");
    EXPECT_EQ(s->ctl("txtnum").text(), "3 times");
    EXPECT_EQ(s->ctl("que1").picture(), "/true1.gif");
    EXPECT_EQ(s->ctl("picright").top(), 3840 + 360);
    EXPECT_EQ(s->ctl("Shape2").top(), 5400 + 360);
    EXPECT_EQ(s->ctl("Shape2").height(), 3780 - 360);
    plus();
    EXPECT_EQ(s->ctl("que1").picture(), "/false1.gif");
    minus();
    EXPECT_EQ(s->ctl("que1").picture(), "/true1.gif");
    minus();
    EXPECT_EQ(s->ctl("que1").picture(), "/false1.gif");

    w->showQuestion(5, 3);
    plus();
    minus();
    EXPECT_EQ(s->ctl("lblweight").caption(), "0");
    EXPECT_EQ(s->ctl("txtnum").text(), "0 times");
    EXPECT_EQ(s->ctl("que1").picture(), "/false1.gif");

    // An empty pan has nothing to take off: the scale never reads below zero.
    w->showQuestion(1, 4);
    CueLog::clear();
    minus();
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\fac3s1.wav");
    EXPECT_EQ(s->ctl("txtnum").text(), "0 times");
    EXPECT_EQ(s->ctl("lblweight").caption(), "0.00");
    EXPECT_EQ(s->ctl("txtvweight").text(), "");
    EXPECT_EQ(s->ctl("que1").picture(), "/que1.gif");
    EXPECT_EQ(s->ctl("picright").top(), 3840);
    plus();
    EXPECT_EQ(s->ctl("txtvweight").text(), "100 Gms");

    // A fast double click is two presses.
    w->showQuestion(4, 2);
    sbt::doubleClick(s->ctl("lbladd"));
    EXPECT_EQ(s->ctl("txtnum").text(), "2 times");
    EXPECT_EQ(s->ctl("lblweight").caption(), "3");

    w->showQuestion(12, 12);
    plus(12);
    EXPECT_EQ(s->ctl("txtvweight").text(), "7200 Gms");
    EXPECT_EQ(s->ctl("que1").picture(), "/true1.gif");
}

// However far the child presses, the pan stays on the scale.
TEST_F(WeightScale, ThePanNeverLeavesTheScale) {
    w->showQuestion(2, 1);
    minus(5);
    EXPECT_EQ(s->ctl("picright").top(), 3840);
    EXPECT_EQ(s->ctl("Shape2").height(), 3780);
    EXPECT_EQ(s->ctl("txtnum").text(), "0 times");
    plus(45);
    EXPECT_EQ(s->ctl("txtnum").text(), "45 times");
    EXPECT_EQ(s->ctl("lblweight").caption(), "1125");
    EXPECT_GE(s->ctl("Shape2").height(), 60);
    EXPECT_EQ(s->ctl("Shape2").top() + s->ctl("Shape2").height(), 5400 + 3780);
    EXPECT_EQ(s->ctl("picright").top() - 3840, s->ctl("Shape2").top() - 5400);
    EXPECT_LE(s->ctl("picright").top() + 1575, 9180 + 15);
}

// Over many questions and any run of presses, the scale reads the weight on
// the pan: the presses that count, times the weight of one, never below zero.
TEST_F(WeightScale, TheReadingIsAlwaysTheWeightOnThePan) {
    for (int q = 0; q < 16; ++q) {
        const int item = 1 + q, asked = 1 + (q * 5) % 12;
        w->showQuestion(item, asked);
        const Decimal one = *Decimal::fromText(measurement::weightItem(item)->weight);
        const QString unit = measurement::weightItem(item)->unit;
        int onPan = 0;
        QString mark = "/que1.gif";
        Random::seed(std::uint64_t(100 + q));
        for (int press = 0; press < 25; ++press) {
            const bool add = Random::below(5) < 3;
            add ? plus() : minus();
            if (add || onPan > 0) {
                onPan += add ? 1 : -1;
                const bool towards = add ? onPan < asked : onPan > asked;
                mark = onPan == asked ? "/true1.gif" : towards ? "/que1.gif" : "/false1.gif";
            }
            SCOPED_TRACE(QString("item %1, %2 on the pan").arg(item).arg(onPan).toStdString());
            ASSERT_EQ(s->ctl("txtnum").text().toStdString(), QString("%1 times").arg(onPan).toStdString());
            if (s->ctl("lblweight").caption() != "0.00") {
                const QString reading = (Decimal::fromInt(onPan) * one).toString();
                EXPECT_EQ(s->ctl("lblweight").caption().toStdString(), reading.toStdString());
                EXPECT_EQ(s->ctl("txtvweight").text().toStdString(), (reading + " " + unit).toStdString());
            } else {
                EXPECT_EQ(onPan, 0);
            }
            EXPECT_EQ(s->ctl("que1").picture().toStdString(), mark.toStdString());
            EXPECT_EQ(s->ctl("picright").top(), 3840 + 120 * std::min(onPan, 31));
            EXPECT_EQ(s->ctl("Shape2").top() + s->ctl("Shape2").height(), 5400 + 3780);
        }
    }
}

// Every item is weighed in a unit of weight: grams, kilograms, pounds or ounces.
TEST_F(WeightScale, EveryItemIsWeighedInAUnitOfWeight) {
    const QStringList weights = {"gms", "kgs", "pounds", "ounces"};
    for (int k = 1; k <= 16; ++k) {
        const measurement::WeightItem* it = measurement::weightItem(k);
        ASSERT_NE(it, nullptr);
        const QString question = measurement::weightQuestion(k, 3);
        const QString word = question.section(QString(it->weight) + " ", 1).section(' ', 0, 0);
        EXPECT_TRUE(weights.contains(word.toLower())) << question.toStdString();
        EXPECT_EQ(QString(it->unit).toLower(), word.toLower()) << question.toStdString();
    }
    EXPECT_EQ(measurement::weightQuestion(12, 2),
              "If the weight of milk bottle is 600 gms and you buy it 2 times then find the weight ?");
    EXPECT_EQ(measurement::weightQuestion(14, 4),
              "If the weight of olive oil is 1.25 kgs and you buy it 4 times then find the weight ?");
}

// ---------------------------------------------------------------- shape and circle sizes

TEST_F(MeasureScreen, ShapeSizesAreCheckedAndFilledByTheStars) {
    ASSERT_NE(show("shapesizeform"), nullptr);
    for (const char* m : {"ians1", "ians2", "ians3", "ians4"}) EXPECT_EQ(s->ctl(m).picture(), "/que1.gif");
    EXPECT_TRUE(s->ctl("txtalength").widget()->hasFocus());
    EXPECT_EQ(s->ctl("txtarea").text(), "");
    // Length 10 gives height 5 and area 50.
    int length = 0;
    for (int i = 0; i < 50 && length != 10; ++i) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        length = s->ctl("lblalength").caption().toInt();
    }
    ASSERT_EQ(length, 10);
    EXPECT_EQ(s->ctl("lblaheight").caption(), "5");
    sbt::type(s->ctl("txtarea"), "05");
    EXPECT_EQ(s->ctl("ians1").picture(), "/false1.gif");
    sbt::type(s->ctl("txtarea"), "0");
    EXPECT_EQ(s->ctl("ians1").picture(), "/true1.gif");
    sbt::type(s->ctl("txtarea"), "\b\b\b");
    EXPECT_EQ(s->ctl("ians1").picture(), "/que1.gif");
    // Digits only, and step boxes take three.
    sbt::type(s->ctl("txtslen1"), "a1234");
    EXPECT_EQ(s->ctl("txtslen1").text(), "123");
    // Opposite sides of the four-sided figure are equal; the triangle closes.
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        EXPECT_EQ(s->ctl("lblplen1").caption(), s->ctl("lblplen3").caption());
        EXPECT_EQ(s->ctl("lblplen2").caption(), s->ctl("lblplen4").caption());
        const int a = s->ctl("lbltlen1").caption().toInt(), b = s->ctl("lbltlen2").caption().toInt(),
                  c = s->ctl("lbltlen3").caption().toInt();
        EXPECT_TRUE(a < b + c && b < a + c && c < a + b) << a << " " << b << " " << c;
        EXPECT_EQ(c % 15, 0);
    }
    // After a wrong answer a star fills its line and marks it right; what is
    // typed afterwards is marked, in its question and in the others.
    const int l = s->ctl("lblalength").caption().toInt(), h = s->ctl("lblaheight").caption().toInt();
    sbt::type(s->ctl("txtarea"), "1");
    EXPECT_EQ(s->ctl("ians1").picture(), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("iauto1")));
    EXPECT_EQ(s->ctl("txtalength").text(), QString::number(l));
    EXPECT_EQ(s->ctl("txtaheight").text(), QString::number(h));
    EXPECT_EQ(s->ctl("txtapara1").text(), QString::number(l));
    EXPECT_EQ(s->ctl("txtapara2").text(), QString::number(h));
    EXPECT_EQ(s->ctl("txtarea").text(), QString::number(l * h));
    EXPECT_EQ(s->ctl("ians1").picture(), "/true1.gif");
    sbt::type(s->ctl("txtarea"), "9");
    EXPECT_EQ(s->ctl("ians1").picture(), "/false1.gif");
    const int v = s->ctl("lblvlen").caption().toInt() * s->ctl("lblvheight").caption().toInt() *
                  s->ctl("lblvdepth").caption().toInt();
    sbt::type(s->ctl("txtvolume"), QString::number(v));
    EXPECT_EQ(s->ctl("ians4").picture(), "/true1.gif");
    sbt::type(s->ctl("txtvolume"), "1");
    EXPECT_EQ(s->ctl("ians4").picture(), "/false1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("iauto4")));
    EXPECT_EQ(s->ctl("txtvolume").text(), QString::number(v));
    EXPECT_EQ(s->ctl("txtvpara3").text(), s->ctl("lblvdepth").caption());
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    EXPECT_EQ(s->ctl("txtvolume").text(), "");
    const int p = s->ctl("lbltlen1").caption().toInt() + s->ctl("lbltlen2").caption().toInt() +
                  s->ctl("lbltlen3").caption().toInt();
    sbt::type(s->ctl("txttperimeter"), QString::number(p));
    EXPECT_EQ(s->ctl("ians3").picture(), "/true1.gif");
}

TEST_F(MeasureScreen, CircleSizesTakeADecimalCircumference) {
    ASSERT_NE(show("circlesizeform"), nullptr);
    EXPECT_TRUE(s->ctl("txtradius1").widget()->hasFocus());
    int r3 = 0;
    for (int i = 0; i < 60 && r3 != 15; ++i) {
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        r3 = s->ctl("lblradius3").caption().toInt();
    }
    ASSERT_EQ(r3, 15);
    sbt::type(s->ctl("txtCircumference"), "94.2");
    EXPECT_EQ(s->ctl("ians3").picture(), "/true1.gif");
    sbt::type(s->ctl("txtCircumference"), "0");
    EXPECT_EQ(s->ctl("ians3").picture(), "/true1.gif");
    sbt::type(s->ctl("txtCircumference"), "\b\b\b");
    EXPECT_EQ(s->ctl("txtCircumference").text(), "94");
    EXPECT_EQ(s->ctl("ians3").picture(), "/false1.gif");
    sbt::type(s->ctl("txtCircumference"), "a");
    EXPECT_EQ(s->ctl("ians3").picture(), "/false1.gif");
    // The radius is answered by its own number; the other boxes take digits only.
    sbt::type(s->ctl("txtradius1"), "x" + s->ctl("lblradius1").caption());
    EXPECT_EQ(s->ctl("txtradius1").text(), s->ctl("lblradius1").caption());
    EXPECT_EQ(s->ctl("ians1").picture(), "/true1.gif");
    const int r2 = s->ctl("lblradius2").caption().toInt();
    sbt::type(s->ctl("txtdiameter"), QString::number(2 * r2));
    EXPECT_EQ(s->ctl("ians2").picture(), "/true1.gif");
    const int r4 = s->ctl("lblradius4").caption().toInt();
    ASSERT_TRUE(sbt::click(s->ctl("iauto4")));
    EXPECT_EQ(s->ctl("txtradius4").text(), QString::number(r4));
    EXPECT_EQ(s->ctl("txtradius5").text(), QString::number(r4));
    EXPECT_EQ(s->ctl("txtarea").text(), (Decimal::fromInt(r4 * r4) * *Decimal::fromText("3.14")).toString());
    EXPECT_EQ(s->ctl("ians4").picture(), "/true1.gif");
    ASSERT_TRUE(sbt::click(s->ctl("iauto3")));
    EXPECT_EQ(s->ctl("txtCircumference").text(), "94.2");
    sbt::type(s->ctl("txtdiameter"), "7"); // another question than the starred ones: still marked
    EXPECT_EQ(s->ctl("ians2").picture(), "/false1.gif");
}

// Without any media the screens still open, answer and print.
TEST_F(MeasureScreen, MissingMediaLeavePicturesEmptyAndNothingElse) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    struct Restore {
        QString folder = programFolder();
        ~Restore() { setProgramFolder(folder); }
    } restore;
    setProgramFolder(empty.path());
    ASSERT_NE(show("hmeasurment"), nullptr);
    EXPECT_TRUE(sbt::click(s->ctl("imgright")));
    EXPECT_EQ(M().value[13], 2);
    sbt::click(s->ctl("lbltest"));
    sbt::click(s->ctl("lblb"));
    sbt::click(s->ctl("ipick", 8));
    EXPECT_EQ(M().value[1], 1);
    sbt::click(s->ctl("lblprint"));
    sbt::click(s->ctl("lblexercise"));
    EXPECT_NE(PreviewLog::lastReport(), nullptr);
    closeAllPreviews();
    s->unload();
    sbt::settle();
    ASSERT_NE(show("wexerciseform"), nullptr);
    static_cast<measurement::wexerciseform*>(s)->showQuestion(3, 2);
    sbt::click(s->ctl("i3"));
    sbt::click(s->ctl("lbladd"));
    EXPECT_EQ(s->ctl("lblweight").caption(), "50");
    s->unload();
    sbt::settle();
    for (const char* name : {"measurementform", "measureconvertform", "shapesizeform", "circlesizeform"}) {
        ASSERT_NE(show(name), nullptr) << name;
        s->unload();
        sbt::settle();
    }
}
