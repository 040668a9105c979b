// The three money screens driven as a child does: from the level-7 menu,
// counting pictures, collecting coins and shopping on $100.
#include "facilities/money/moneylogic.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QApplication>

using namespace sb;
using sb::money::Decimal;

namespace {

const QString kQue = "/que1.gif", kTrue = "/true1.gif", kFalse = "/false1.gif";

class MoneyScreen : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(11);
        PreviewLog::clear();
    }
    void openScreen(const char* name) {
        s = sbt::open(name);
        ASSERT_NE(s, nullptr);
    }
    Ctl c(const QString& name, int index = -1) const { return s->ctl(name, index); }
};

// The picture numbers the count screen shows, in picture order.
QList<int> shownNumbers(Screen* s) {
    QList<int> n;
    for (int k = 1; s->ctl("icurrency", k).exists(); ++k) {
        const QString t = s->ctl("icurrency", k).tag();
        n << t.mid(10, t.size() - 14).toInt();
    }
    return n;
}

} // namespace

TEST_F(MoneyScreen, CountDrawsSortedPicturesOfTheLevelInRowsOfSix) {
    openScreen("ccurform");
    const struct {
        const char *level, *count;
        int pictures, most;
    } draws[] = {{"optnum1", "opcoin1", 5, 3}, {"optnum2", "opcoin2", 8, 7}, {"optnum3", "opcoin3", 12, 10}};
    for (const auto& d : draws) {
        SCOPED_TRACE(d.level);
        ASSERT_TRUE(sbt::click(c(d.level)));
        ASSERT_TRUE(sbt::click(c(d.count)));
        EXPECT_EQ(c(d.count).caption(), QString("%1 Coins / Notes").arg(d.pictures));
        for (int round = 0; round < 15; ++round) {
            ASSERT_TRUE(sbt::click(c("lblrefresh")));
            const QList<int> n = shownNumbers(s);
            ASSERT_EQ(n.size(), d.pictures);
            EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
            for (int x : n) EXPECT_TRUE(x >= 1 && x <= d.most) << x;
            EXPECT_NEAR(M().moneytotal, money::pictureTotal(n).toDouble(), 1e-9);
        }
    }
    // Twelve in two rows of six; the eighth stands under the second.
    EXPECT_EQ(c("icurrency", 6).left(), 11980);
    EXPECT_EQ(c("icurrency", 7).left(), 480);
    EXPECT_EQ(c("icurrency", 7).top(), 5920);
    EXPECT_EQ(c("icurrency", 8).left(), 2780);
    EXPECT_FALSE(c("icurrency", 13).exists());
    EXPECT_FALSE(c("icurrency", 0).visible());
}

// The help offers the picture counts the screen's choices draw.
TEST_F(MoneyScreen, CountHelpNamesTheScreensPictureCounts) {
    openScreen("ccurform");
    QStringList counts;
    for (const char* option : {"opcoin1", "opcoin2", "opcoin3"}) {
        ASSERT_TRUE(sbt::click(c(option)));
        counts << QString::number(shownNumbers(s).size());
    }
    const QString line = QString("choose %1, %2 or %3 Coins / Notes.").arg(counts[0], counts[1], counts[2]);
    bool named = false;
    for (const help::Row& r : help::moneyHelp())
        if (QString(r.title) == "COUNT MONEY")
            for (const char* step : r.steps) named = named || (step && QString(step).contains(line));
    EXPECT_TRUE(named) << line.toStdString();
}

TEST_F(MoneyScreen, CountClicksFillTheTableOnceAndTheStarCountsAfresh) {
    openScreen("ccurform");
    ASSERT_TRUE(sbt::click(c("optnum3")));
    ASSERT_TRUE(sbt::click(c("opcoin3")));
    const QList<int> n = shownNumbers(s);
    ASSERT_TRUE(sbt::click(c("icurrency", 1)));
    EXPECT_EQ(c("iqty", n[0] - 1).backColor(), 8454016);
    EXPECT_FALSE(sbt::click(c("icurrency", 1))); // counted once
    for (int k = 2; k <= 12; ++k) ASSERT_TRUE(sbt::click(c("icurrency", k)));
    QStringList byClicks;
    for (int r = 0; r < 10; ++r) byClicks << c("iqty", r).text() + "/" + c("iamt", r).text();
    byClicks << c("itcent").text() << c("txttcent").text() << c("itdollar1").text() << c("itdollar2").text();
    EXPECT_EQ(c("itdollar3").text(), "0");
    // The star on a table already clicked, twice: each time the same table, not doubled.
    for (int press = 0; press < 2; ++press) {
        ASSERT_TRUE(sbt::click(c("lbltip")));
        QStringList byStar;
        for (int r = 0; r < 10; ++r) byStar << c("iqty", r).text() + "/" + c("iamt", r).text();
        byStar << c("itcent").text() << c("txttcent").text() << c("itdollar1").text() << c("itdollar2").text();
        EXPECT_EQ(byStar, byClicks);
        EXPECT_EQ(c("ians").picture(), kQue);
    }
    // The star's answer is the right one: retyping a figure of it marks it right.
    const QString cents = c("itcent1").text();
    ASSERT_EQ(cents.size(), 2);
    sbt::retype(c("itcent1"), cents);
    EXPECT_EQ(c("ians").picture(), kTrue);
    EXPECT_EQ(QString::number(M().moneytotal, 'f', 2), c("itdollar3").text() + "." + cents);
}

TEST_F(MoneyScreen, CountStarWritesTheCentsAsANumberOfCents) {
    openScreen("ccurform");
    ASSERT_TRUE(sbt::click(c("optnum2")));
    // Draw until the coins come to 5 to 9 cents past the dollars (a lone 5-cent coin among notes, say).
    int tries = 0;
    while (int(std::lround(M().moneytotal * 100)) % 100 >= 10 || int(std::lround(M().moneytotal * 100)) % 100 == 0) {
        ASSERT_LT(++tries, 500);
        ASSERT_TRUE(sbt::click(c("lblrefresh")));
    }
    ASSERT_TRUE(sbt::click(c("lbltip")));
    const QString star = c("itcent1").text();
    EXPECT_EQ(star, QString::number(std::lround(M().moneytotal * 100) % 100));
    // Five cents is 5 or 05 in the cents box, never 50.
    for (const auto& [typed, mark] : {std::pair{star, kTrue}, {"0" + star, kTrue}, {star + "0", kFalse}}) {
        c("itcent1").setText("");
        EXPECT_EQ(c("ians").picture(), kFalse);
        sbt::type(c("itcent1"), typed);
        EXPECT_EQ(c("ians").picture(), mark) << typed.toStdString();
    }
    // A box still holding its starting 0 shows it chosen when clicked: the figures typed replace it.
    c("itcent1").setText("0");
    c("itdollar3").setFocus();
    ASSERT_TRUE(sbt::click(c("itcent1")));
    sbt::settle();
    sbt::type(c("itcent1"), star);
    EXPECT_EQ(c("itcent1").text(), star);
    EXPECT_EQ(c("ians").picture(), kTrue);
}

// Pictures chosen by the test: each carries its file, from which it counts.
TEST_F(MoneyScreen, CountQuartersAndTheStarsDollarsAndCents) {
    openScreen("ccurform");
    for (int k = 1; k <= 5; ++k) c("icurrency", k).setTag("/currency/3.jpg");
    for (int k = 1; k <= 5; ++k) ASSERT_TRUE(sbt::click(c("icurrency", k)));
    EXPECT_EQ(c("iqty", 2).text(), "5");
    EXPECT_EQ(c("itcent").text(), "125");
    EXPECT_EQ(c("txttcent").text(), "1 Dollar 25 Cents");
    ASSERT_TRUE(sbt::click(c("lbltip")));
    EXPECT_EQ(c("itdollar3").text(), "1");
    EXPECT_EQ(c("itcent1").text(), "25");

    // 105 cents and a 50-dollar note.
    ASSERT_TRUE(sbt::click(c("opcoin2")));
    const int numbers[8] = {3, 3, 3, 2, 2, 1, 1, 9};
    for (int k = 1; k <= 8; ++k) c("icurrency", k).setTag(QString("/currency/%1.jpg").arg(numbers[k - 1]));
    ASSERT_TRUE(sbt::click(c("lbltip")));
    EXPECT_EQ(c("itcent").text(), "105");
    EXPECT_EQ(c("txttcent").text(), "1 Dollar 5 Cents");
    EXPECT_EQ(c("itdollar2").text(), "50");
    EXPECT_EQ(c("itdollar3").text(), "51");
    EXPECT_EQ(c("itcent1").text(), "5");
    EXPECT_EQ(c("ians").picture(), kQue);
}

// The child starts in the answer; the cents of the answer are two figures;
// every subtotal box stands beside one caption of its own, whole on the screen.
TEST_F(MoneyScreen, CountAnswerTakesTheFocusAndEveryBoxItsOwnCaption) {
    openScreen("ccurform");
    sbt::settle();
    EXPECT_EQ(QApplication::focusWidget(), c("itdollar3").widget());
    ASSERT_TRUE(sbt::click(c("itcent1")));
    sbt::settle();
    sbt::type(c("itcent1"), "5550");
    EXPECT_EQ(c("itcent1").text(), "55");
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    sbt::settle();
    EXPECT_EQ(QApplication::focusWidget(), c("itdollar3").widget());

    // The subtotals are captioned on their left, the answer's two boxes on their right.
    const struct { const char* box; bool left; } boxes[] = {{"itcent", true},     {"txttcent", true},
                                                            {"itdollar1", true},  {"itdollar2", true},
                                                            {"itdollar3", false}, {"itcent1", false}};
    QStringList captions;
    for (const auto& [name, left] : boxes) {
        const Ctl box = c(name);
        QList<Ctl> beside;
        for (QWidget* w : s->allControls()) {
            const Ctl l(w);
            if (!w || l.kind() != Kind::Label || l.caption().isEmpty() || !l.visible()) continue;
            const bool sameRow = std::abs(l.top() + l.height() / 2 - (box.top() + box.height() / 2)) < 120;
            const int gap = left ? box.left() - (l.left() + l.width()) : l.left() - (box.left() + box.width());
            if (sameRow && gap >= 0 && gap <= 150) beside << l;
        }
        ASSERT_EQ(beside.size(), 1) << name;
        EXPECT_TRUE(sbt::captionFits(beside.first())) << beside.first().caption().toStdString();
        captions << beside.first().caption();
    }
    EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()).size(), captions.size())
        << captions.join('|').toStdString();
}

TEST_F(MoneyScreen, CountFinalAnswerBoxesRefillAndFilterKeys) {
    openScreen("ccurform");
    sbt::type(c("itdollar3"), "1a2");
    EXPECT_EQ(c("itdollar3").text(), "012");
    c("itdollar3").setText("");
    EXPECT_EQ(c("itdollar3").text(), "0"); // emptied: back to 0 at once
    EXPECT_EQ(c("ians").picture(), kFalse);
    // Focusing a subtotal turns only the empty amounts of its rows into 0.
    c("iamt", 3).setText("");
    c("iamt", 4).setText("7");
    c("iamt", 0).setText("");
    c("itdollar1").setFocus();
    sbt::settle();
    EXPECT_EQ(c("iamt", 3).text(), "0");
    EXPECT_EQ(c("iamt", 4).text(), "7");
    EXPECT_EQ(c("iamt", 0).text(), "");
    // A count option keeps the open print panel and SOLUTION as they are.
    ASSERT_TRUE(sbt::click(c("lblprint")));
    ASSERT_TRUE(sbt::click(c("lblexercise")));
    ASSERT_TRUE(sbt::click(c("lblprint")));
    ASSERT_TRUE(sbt::click(c("opcoin2")));
    EXPECT_TRUE(c("picpoption").visible());
    EXPECT_TRUE(c("lblsolution").enabled());
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    EXPECT_FALSE(c("lblsolution").enabled());
}

TEST_F(MoneyScreen, CollectBoxesSumLineAndMarks) {
    openScreen("currencyform");
    EXPECT_EQ(c("icur", 10).left(), 12920);
    EXPECT_EQ(c("icur", 10).top(), 3600);
    EXPECT_EQ(c("icur", 11).left(), 590);
    EXPECT_EQ(c("icur", 11).top(), 4540);
    EXPECT_EQ(c("icur", 60).left(), 12920);
    EXPECT_EQ(c("icur", 60).top(), 8300);
    EXPECT_FALSE(c("icur", 61).exists());
    EXPECT_EQ(c("Shape4").left(), 4830);
    EXPECT_FALSE(c("optsame").enabled());
    EXPECT_FALSE(c("lblsolution").enabled());
    const double shown = rt::Val(c("lblamt").caption().mid(2));
    EXPECT_TRUE(shown >= 0.01 && shown <= 20.0) << shown;

    // The screen keeps the amount only in its label.
    c("lblamt").setCaption("$ 7.30");
    const QString cent(QChar(0xA2));
    QStringList marks;
    for (int i : {7, 6, 4, 2}) {
        ASSERT_TRUE(sbt::click(c("iget", i)));
        marks << c("ians").picture();
    }
    EXPECT_EQ(c("lblsum").caption(), "= $ 5 + $ 2 + " + cent + " 25 + " + cent + " 5");
    EXPECT_EQ(marks, QStringList({kFalse, kFalse, kFalse, kTrue}));
    EXPECT_EQ(c("icur", 3).picture(), "/collect/4.jpg");
    ASSERT_TRUE(sbt::click(c("iget", 1)));
    EXPECT_EQ(c("ians").picture(), kFalse);

    // Ten dimes make a dollar, in floating point too.
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    EXPECT_EQ(c("lblsum").caption(), "");
    EXPECT_EQ(c("ians").picture(), kQue);
    EXPECT_TRUE(c("icur", 1).picture().isEmpty());
    c("lblamt").setCaption("$ 1.00");
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(sbt::click(c("iget", 3)));
    for (int k = 0; k < 3; ++k) sbt::doubleClick(c("iget", 3)); // a fast child: two dimes each time
    EXPECT_EQ(c("ians").picture(), kTrue);
    EXPECT_EQ(c("icur", 10).picture(), "/collect/3.jpg");
    // Past the sixtieth box a piece still counts but shows nowhere.
    for (int k = 10; k < 60; ++k) ASSERT_TRUE(sbt::click(c("iget", 1)));
    EXPECT_EQ(c("icur", 60).picture(), "/collect/1.jpg");
    const QString line = c("lblsum").caption();
    ASSERT_TRUE(sbt::click(c("iget", 11)));
    EXPECT_EQ(c("lblsum").caption(), line + " + $ 100");
    EXPECT_EQ(M().value[1], 62);

    // Hover frames.
    sbt::hover(c("iget", 5));
    EXPECT_EQ(c("sp5").borderColor(), 8421504);
    EXPECT_EQ(c("sp4").borderColor(), 12632256);
    sbt::hoverBackground(s, 7000, 1000);
    EXPECT_EQ(c("sp5").borderColor(), 12632256);
}

TEST_F(MoneyScreen, CollectPrintOptionsFollowNewSameAndTheLevel) {
    openScreen("currencyform");
    ASSERT_TRUE(sbt::click(c("opt4")));
    EXPECT_EQ(M().optflag[3], 1);
    EXPECT_EQ(c("Shape4").left(), 8400);
    ASSERT_TRUE(sbt::click(c("lblprint")));
    ASSERT_TRUE(sbt::click(c("lblexam")));
    EXPECT_EQ(PreviewLog::shown().value(0), "DataReport68");
    ASSERT_EQ(c("ListView1").lvCount(), 3);
    const QString first = c("ListView1").lvSubItem(1, 1);
    EXPECT_TRUE(c("optsame").enabled());
    EXPECT_TRUE(c("lblsolution").enabled());
    // SAME prints the same problems; refresh keeps the options.
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    ASSERT_TRUE(sbt::click(c("lblprint")));
    ASSERT_TRUE(sbt::click(c("optsame")));
    ASSERT_TRUE(sbt::click(c("lblexam")));
    EXPECT_EQ(c("ListView1").lvSubItem(1, 1), first);
    EXPECT_TRUE(PreviewLog::lastReport()->pageTexts(0).contains("$ " + first));
    // A level button starts the print options again.
    ASSERT_TRUE(sbt::click(c("opt2")));
    EXPECT_FALSE(c("optsame").enabled());
    EXPECT_FALSE(c("lblsolution").enabled());
    EXPECT_EQ(c("optnew").value(), 1);
    EXPECT_FALSE(c("picpoption").visible());
}

class ShoppingScreen : public MoneyScreen {
protected:
    void SetUp() override {
        MoneyScreen::SetUp();
        openScreen("buycalculateform");
    }
    bool buy(int k) { return sbt::click(c(QString("ithing%1").arg(k))); }
    bool focused(int k) const { return QApplication::focusWidget() == c("iamt", k).widget(); }
    QString row(int k) const {
        return c("ithing", k).text() + "|" + c("iprice", k).text() + "|" + c("iqty", k).text();
    }
};

// The bill as a teacher looks at it, with either list: no stray box between
// the column heads and the first row, and the two questions below the rows
// drawn whole, line by line, within the bill's columns.
TEST_F(ShoppingScreen, TheBillHoldsOnlyItsRowsAndItsQuestionsStayInside) {
    for (const char* list : {"Easy", "Tricky"}) {
        SCOPED_TRACE(list);
        ASSERT_TRUE(sbt::pickFromList(c("cmbtype"), list, sbt::Pick::ByMouse));
        const int headsEnd = c("Label3").top() + c("Label3").height(), firstRow = c("iamt", 0).top();
        for (QWidget* w : s->allControls()) {
            const Ctl box(w);
            if (!w || box.kind() != Kind::TextBox || !sbt::reachable(box)) continue;
            EXPECT_FALSE(box.top() < firstRow && box.top() + box.height() > headsEnd)
                << box.name().toStdString() << "(" << box.index() << ")";
        }
        for (const char* name : {"Label5", "Label6"}) {
            const Ctl l = c(name);
            QFont f(l.fontName());
            f.setPixelSize(int(std::lround(l.fontSize() * 4.0 / 3.0)));
            f.setBold(l.fontBold());
            const QFontMetrics fm(f);
            const QStringList lines = l.caption().split('\n');
            EXPECT_LE(int(lines.size()) * fm.height(), l.widget()->height()) << name;
            for (const QString& line : lines) {
                const int textLeft = l.widget()->x() + l.widget()->width() - fm.horizontalAdvance(line);
                EXPECT_GE(textLeft, l.widget()->x()) << line.toStdString();
                EXPECT_GE(textLeft, c("ithing", 0).widget()->x()) << line.toStdString();
            }
        }
    }
}

TEST_F(ShoppingScreen, ClicksFillRowsWithTheListsPrices) {
    EXPECT_FALSE(c("itip", 10).visible());
    ASSERT_TRUE(buy(1));
    EXPECT_TRUE(c("itip", 10).visible() && c("itip", 11).visible());
    EXPECT_TRUE(focused(0));
    ASSERT_TRUE(buy(16));
    EXPECT_TRUE(focused(1));
    ASSERT_TRUE(buy(1));
    EXPECT_TRUE(focused(1)); // a thing already bought leaves the caret where it was
    EXPECT_EQ(row(0), "Apple|2|2");
    EXPECT_EQ(row(1), "Milk|4|1");
    sbt::doubleClick(c("ithing16")); // a fast child buys two
    EXPECT_EQ(row(1), "Milk|4|3");
    EXPECT_TRUE(c("iauto", 1).visible());
    EXPECT_FALSE(c("iauto", 2).visible());
    EXPECT_EQ(c("ithing1").picture(), "/things/1e.jpg");

    c("cmbtype").setListIndex(1);
    EXPECT_EQ(row(0), "||");
    EXPECT_FALSE(c("itip", 0).visible());
    EXPECT_TRUE(c("itip", 10).visible()); // the total's star stays
    EXPECT_EQ(c("ithing1").picture(), "/things/1.jpg");
    for (int k : {1, 16, 1}) ASSERT_TRUE(buy(k));
    EXPECT_EQ(row(0), "Apple|1.29|2");
    EXPECT_EQ(row(1), "Milk|3.97|1");
    // Ten different things fill the list; an eleventh finds no row.
    for (int k = 2; k <= 9; ++k) ASSERT_TRUE(buy(k));
    ASSERT_EQ(c("ithing", 9).text(), "Sandwich");
    ASSERT_TRUE(buy(11));
    for (int r = 0; r < 10; ++r) EXPECT_NE(c("ithing", r).text(), "Fries");

    sbt::hover(c("ithing2"));
    EXPECT_EQ(c("shp5").borderColor(), 4210752);
    sbt::hover(c("ithing3"));
    EXPECT_EQ(c("shp5").borderColor(), 12632256);
    EXPECT_EQ(c("shp9").borderColor(), 4210752);
}

TEST_F(ShoppingScreen, AmountsShowAsTypedAndAreMarkedToTheCent) {
    ASSERT_TRUE(buy(10)); // a cake at 9
    // Key by key, each step shows what was typed and is marked for it.
    const struct {
        const char* key;
        const char* shows;
        const QString& mark;
    } steps[] = {{"5", "5", kFalse},    {"3", "53", kFalse},  {"\b", "5", kFalse},  {"\b", "", kQue},
                 {"9", "9", kTrue},     {".", "9.", kTrue},   {"0", "9.0", kTrue},   {"0", "9.00", kTrue},
                 {"\b", "9.0", kTrue}, {"\b", "9.", kTrue}, {"4", "9.4", kFalse},  {"0", "9.40", kFalse}};
    for (const auto& st : steps) {
        if (QString(st.key) == "\b") sbt::key(c("iamt", 0), Qt::Key_Backspace);
        else sbt::type(c("iamt", 0), st.key);
        EXPECT_EQ(c("iamt", 0).text(), st.shows);
        EXPECT_EQ(c("iauto", 0).picture(), st.mark) << st.shows;
    }
    sbt::type(c("iamt", 10), "9.00");
    EXPECT_EQ(c("iauto", 10).picture(), kTrue);
    sbt::type(c("iamt", 11), "91.0");
    EXPECT_EQ(c("iamt", 11).text(), "91.0");
    EXPECT_EQ(c("iauto", 11).picture(), kTrue);
    c("iamt", 11).setText("");
    EXPECT_EQ(c("iauto", 11).picture(), kQue);

    c("cmbtype").setListIndex(1);
    EXPECT_EQ(c("iauto", 10).picture(), kQue);
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(buy(12)); // three donuts at 0.99
    for (const auto& [typed, mark] : {std::pair{"2.97", kTrue}, {"2.970", kTrue}, {"2.9", kFalse}}) {
        sbt::retype(c("iamt", 0), typed);
        EXPECT_EQ(c("iamt", 0).text(), typed);
        EXPECT_EQ(c("iauto", 0).picture(), mark) << typed;
    }
    sbt::type(c("iamt", 0), "a.");
    EXPECT_EQ(c("iamt", 0).text(), "2.9.");
    EXPECT_EQ(c("iauto", 0).picture(), kFalse);
}

TEST_F(ShoppingScreen, StarsFillPriceTimesQuantityAndEveryRowStillMarks) {
    c("cmbtype").setListIndex(1);
    for (int k : {12, 12, 12, 10, 16, 3}) ASSERT_TRUE(buy(k));
    // Amounts in the first, second and fourth rows, the third left empty.
    sbt::type(c("iamt", 0), "2.97");
    sbt::type(c("iamt", 1), "1");
    EXPECT_EQ(c("iauto", 1).picture(), kFalse);
    sbt::type(c("iamt", 3), "0.50");
    ASSERT_TRUE(sbt::click(c("itip", 10)));
    EXPECT_EQ(c("iamt", 10).text(), "22.43"); // 2.97 + 14.99 + 3.97 + 0.50, whatever was typed
    ASSERT_TRUE(sbt::click(c("itip", 11)));
    EXPECT_EQ(c("iamt", 11).text(), "77.57");
    ASSERT_TRUE(sbt::click(c("itip", 2)));
    EXPECT_EQ(c("iamt", 2).text(), "3.97");
    // Each star's amount is marked right; the rows it did not answer still mark what is typed.
    for (int k : {10, 11, 2}) EXPECT_EQ(c("iauto", k).picture(), kTrue) << k;
    sbt::type(c("iamt", 1), "4.99"); // 14.99
    EXPECT_EQ(c("iauto", 1).picture(), kTrue);
    sbt::type(c("iamt", 1), "\b\b\b\b\b9"); // 9
    EXPECT_EQ(c("iauto", 1).picture(), kFalse);
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    ASSERT_TRUE(buy(12));
    sbt::type(c("iamt", 0), "0.99");
    EXPECT_EQ(c("iauto", 0).picture(), kTrue);
}

TEST_F(ShoppingScreen, TypingIntoTheListChoiceSwitchesNothing) {
    ASSERT_TRUE(buy(1));
    sbt::retype(c("cmbtype"), "easy");
    EXPECT_EQ(c("cmbtype").text(), "easy");
    EXPECT_EQ(row(0), "Apple|2|1");
    EXPECT_EQ(c("ithing1").picture(), "/things/1e.jpg");
    sbt::type(c("iamt", 0), "2");
    EXPECT_EQ(c("cmbtype").text(), "easy");
    EXPECT_EQ(c("iamt", 0).text(), "2"); // neither rewritten nor marked
    EXPECT_EQ(c("iauto", 0).picture(), kQue);
    ASSERT_TRUE(sbt::click(c("lblrefresh")));
    EXPECT_EQ(row(0), "||");
    EXPECT_EQ(c("ithing1").picture(), "/things/1e.jpg");
    ASSERT_TRUE(buy(1));
    EXPECT_EQ(row(0), "Apple|2|1"); // the list in force is still the Easy one
}

TEST_F(ShoppingScreen, TheBudgetIsNeverOverspent) {
    for (int k = 0; k < 11; ++k) ASSERT_TRUE(buy(10)); // eleven cakes at 9: 99 dollars
    EXPECT_EQ(c("iqty", 0).text(), "11");
    EXPECT_FALSE(c("lblrule").visible());
    ASSERT_TRUE(buy(10));
    EXPECT_EQ(c("iqty", 0).text(), "11");
    EXPECT_TRUE(c("lblrule").visible());
    ASSERT_TRUE(buy(2)); // an orange at 1 still fits
    EXPECT_EQ(row(1), "Orange|1|1");
    EXPECT_FALSE(c("lblrule").visible());
    ASSERT_TRUE(buy(3));
    EXPECT_EQ(c("ithing", 2).text(), "");
    // A typed quantity past the budget is warned about, and the change star writes no negative change.
    c("iqty", 1).setText("9");
    EXPECT_TRUE(c("lblrule").visible());
    ASSERT_TRUE(sbt::click(c("itip", 11)));
    EXPECT_EQ(c("iamt", 11).text(), "");
    c("iqty", 1).setText("1");
    EXPECT_FALSE(c("lblrule").visible());
    c("iamt", 10).setText("108");
    ASSERT_TRUE(sbt::click(c("itip", 11)));
    EXPECT_EQ(c("iamt", 11).text(), "0.00"); // of the true 100, not of the impossible 108
}
