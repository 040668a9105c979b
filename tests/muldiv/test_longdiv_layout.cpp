// Long division as a teacher reads it, on the screen and on the printed
// solution: many own problems typed through the My Problem panel, each
// checked against integer arithmetic and against where its digits stand.
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/muldiv/printers.h"
#include "tests/support/harness.h"

#include <QFontMetricsF>
#include <QTest>

#include <map>
#include <optional>

using namespace sb;

namespace {

// One step frame: its quotient cells, the dividend's digits and the divisor.
struct StepFrame {
    const char* frame;
    QStringList quotient, dividend;
    const char* divisor;
};

struct DivisionScreen {
    const char* screen;
    int dividendDigits, divisorDigits, divisorLimit;
    const char *problemDividend, *problemDivisor, *quotientLabel;
    std::vector<StepFrame> frames;
    QStringList fixed; // "dividend/divisor" a child is likely to try
};

const DivisionScreen kScreens[] = {
    {"divisionfrm", 2, 1, 9, "lblen1", "ediv", "leq3",
     {{"Frame14", {"etop1"}, {"etn1", "etn2"}, "enum1"}, {"Frame2", {"etop2", "etop3"}, {"etn3", "etn4"}, "enum2"}},
     {"45/8", "05/7", "90/9", "57/4", "30/4", "99/1", "10/9"}},
    {"mdivisionfrm", 3, 1, 9, "lblmn1", "mdiv", "lmq3",
     {{"Frame2", {"mtop1"}, {"mtn1", "mtn2", "mtn3"}, "mnum1"},
      {"Frame3", {"mtop2", "mtop3"}, {"mtn4", "mtn5", "mtn6"}, "mnum2"},
      {"Frame4", {"mtop4", "mtop5", "mtop6"}, {"mtn7", "mtn8", "mtn9"}, "mnum3"}},
     {"482/7", "012/5", "001/2", "640/8", "122/6", "735/3", "100/9", "999/1", "612/6"}},
    {"hdivisionfrm", 4, 2, 99, "lblmn1", "mdiv", "lmq3",
     {{"Frame2", {"mtop1"}, {"mtn1", "mtn2", "mtn3", "mtnn3"}, "mnum1"},
      {"Frame3", {"mtop2", "mtop3"}, {"mtn4", "mtn5", "mtn6", "mtnn6"}, "mnum2"},
      {"Frame4", {"mtop4", "mtop5", "mtop6"}, {"mtn7", "mtn8", "mtn9", "mtnn9"}, "mnum3"},
      {"Frame6", {"mtop7", "mtop8", "mtop9", "mtop10"}, {"mtn10", "mtn11", "mtn12", "mtnn12"}, "mnum4"}},
     {"4505/15", "9000/07", "0009/10", "0010/01", "1000/99", "7426/07", "9999/20", "2005/13", "1570/18"}},
};

// The truth of one problem: the quotient written with as many digits as the
// dividend (the digit over each dividend column), and the remainder.
struct Truth {
    QString padded;
    int quotient = 0, remainder = 0;
    int firstNeeded = 0; // the first column whose quotient digit is not 0 (columns counted from 0)
};

Truth truthOf(const QString& dividend, const QString& divisor) {
    const int n = dividend.toInt(), v = divisor.toInt();
    Truth t{QString::number(n / v).rightJustified(dividend.size(), '0'), n / v, n % v, int(dividend.size())};
    for (int c = 0; c < t.padded.size(); ++c)
        if (t.padded[c] != '0') {
            t.firstNeeded = c;
            break;
        }
    return t;
}

// A label's baseline in twips: labels print their text from the top of the box.
int baseline(const Ctl& c) {
    QFont f(c.fontName());
    f.setPixelSize(std::max(1, int(std::lround(c.fontSize() * 4.0 / 3.0))));
    f.setBold(c.fontBold());
    return c.top() + int(std::lround(QFontMetricsF(f).ascent() * 15));
}
int baseline(Report& r, const PageItem& it) {
    const ReportFont rf = r.control(it.section, it.name).spec().font;
    QFont f(rf.family);
    f.setPixelSize(std::max(1, int(std::lround(rf.size * 20))));
    f.setBold(rf.bold);
    return it.rect.top() + int(std::lround(QFontMetricsF(f).ascent()));
}

int centreX(const Ctl& c) { return c.left() + c.width() / 2; }

bool isNumber(const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.isDigit(); });
}

class LongDivisionLayout : public sbt::ScreenTest {
protected:
    // The problems of a screen: the fixed ones, then seeded draws.
    static QList<std::pair<QString, QString>> problems(const DivisionScreen& d, int count) {
        QList<std::pair<QString, QString>> p;
        for (const QString& f : d.fixed) p << std::pair{f.section('/', 0, 0), f.section('/', 1)};
        int limit = 1;
        for (int i = 0; i < d.dividendDigits; ++i) limit *= 10;
        while (p.size() < count) {
            const int n = 1 + Random::below(limit - 1), v = 1 + Random::below(d.divisorLimit);
            p << std::pair{QString::number(n).rightJustified(d.dividendDigits, '0'),
                           QString::number(v).rightJustified(d.divisorDigits, '0')};
        }
        return p;
    }
    // The divisor's boxes, then the dividend's, one key each where the focus is.
    static void typeOwn(Screen* s, const QString& dividend, const QString& divisor) {
        ASSERT_TRUE(sbt::click(s->ctl("imgproblem")));
        for (QChar ch : divisor + dividend) QTest::keyClicks(s->focusWidget(), QString(ch));
        ASSERT_TRUE(sbt::click(s->ctl("lblsolve")));
    }
};

void checkScreen(Screen* s, const DivisionScreen& d, const QString& dividend, const QString& divisor) {
    const Truth t = truthOf(dividend, divisor);
    EXPECT_EQ(s->ctl(d.quotientLabel).caption().toInt(), t.quotient);
    EXPECT_EQ(s->ctl("lblrem").caption(), "Remainder = " + QString::number(t.remainder));
    // The problem box: the divisor level with the dividend.
    EXPECT_EQ(baseline(s->ctl(d.problemDivisor)), baseline(s->ctl(d.problemDividend)));

    int steps = 0;
    for (const StepFrame& f : d.frames) steps += sbt::reachable(s->ctl(f.frame)) ? 1 : 0;
    ASSERT_GE(steps, 1);
    const int first = d.dividendDigits - steps; // the column of the first quotient digit
    EXPECT_LE(first, t.firstNeeded) << "a quotient digit is missing";
    for (int j = 0; j < steps; ++j) {
        const StepFrame& f = d.frames[std::size_t(j)];
        SCOPED_TRACE(f.frame);
        const Ctl frame = s->ctl(f.frame);
        for (int k = 0; k <= j; ++k) {
            const Ctl q = s->ctl(f.quotient[k]), digit = s->ctl(f.dividend[first + k]);
            ASSERT_TRUE(sbt::reachable(q)) << qPrintable(f.quotient[k]);
            EXPECT_EQ(q.caption(), QString(t.padded[first + k])) << qPrintable(f.quotient[k]);
            EXPECT_GE(centreX(q), digit.left()) << qPrintable(f.quotient[k]);
            EXPECT_LE(centreX(q), digit.left() + digit.width()) << qPrintable(f.quotient[k]);
            EXPECT_TRUE(sbt::captionFits(q));
        }
        for (const QString& digit : f.dividend)
            EXPECT_EQ(baseline(s->ctl(digit)), baseline(s->ctl(f.dividend.first())));
        EXPECT_EQ(baseline(s->ctl(f.divisor)), baseline(s->ctl(f.dividend.first())));

        // "R" and the remainder only after the last step, each with room of its own.
        // Only the frames that can be the last step have them.
        auto ifAny = [s](const QString& name) { return s->has(name) ? s->ctl(name) : Ctl(); };
        const Ctl mark = ifAny(QString(f.frame) + "R"), value = ifAny(QString(f.frame) + "rem");
        EXPECT_EQ(sbt::reachable(mark), j + 1 == steps);
        EXPECT_EQ(sbt::reachable(value), j + 1 == steps);
        if (j + 1 == steps) {
            const Ctl last = s->ctl(f.quotient[j]);
            EXPECT_EQ(mark.caption(), "R");
            EXPECT_EQ(value.caption(), QString::number(t.remainder));
            EXPECT_GE(mark.left(), last.left() + last.width());
            EXPECT_GE(value.left(), mark.left() + mark.width());
            EXPECT_TRUE(sbt::captionFits(mark, 2));
            EXPECT_TRUE(sbt::captionFits(value));
            EXPECT_LE(value.left() + value.width(), frame.width());
            EXPECT_EQ(baseline(mark), baseline(last));
            EXPECT_EQ(baseline(value), baseline(last));
        }

        // The digits of the frame stand in rows: two shown digits either share
        // their top or stand a row apart, struck or not.
        QList<Ctl> digits;
        for (QObject* o : frame.widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w) continue;
            const Ctl c(w);
            if (c.kind() == Kind::Label && c.visible() && isNumber(c.caption())) digits << c;
        }
        for (qsizetype a = 0; a < digits.size(); ++a)
            for (qsizetype b = a + 1; b < digits.size(); ++b) {
                const int apart = std::abs(digits[a].top() - digits[b].top());
                EXPECT_TRUE(apart == 0 || apart >= 255)
                    << qPrintable(digits[a].name()) << " and " << qPrintable(digits[b].name());
            }

        // Below the dividend the rows take turns: a step's product, then what
        // is left with the next digit brought down. Each product ends under
        // the dividend digit its quotient digit stands over, a product of 0
        // included (122 / 6: the 0 of the units step under the 2).
        const Ctl top = s->ctl(f.dividend.first());
        std::map<int, const Ctl*> rightmost;  // row top -> its rightmost digit
        for (const Ctl& c : digits) {
            if (c.top() <= top.top() || c.fontSize() < top.fontSize()) continue;  // borrows are written small
            const Ctl*& r = rightmost[c.top()];
            if (!r || c.left() > r->left()) r = &c;
        }
        int row = 0;
        for (const auto& [rowTop, digit] : rightmost) {
            if (row % 2 == 0 && row / 2 <= j) {
                const Ctl column = s->ctl(f.dividend[first + row / 2]);
                EXPECT_GE(centreX(*digit), column.left()) << "step " << row / 2 + 1 << ": " << qPrintable(digit->name());
                EXPECT_LE(centreX(*digit), column.left() + column.width())
                    << "step " << row / 2 + 1 << ": " << qPrintable(digit->name());
            }
            ++row;
        }
        EXPECT_GE(row, 2 * (j + 1)) << "a step without its product and difference";
    }
}

void checkSheet(Report& r, const DivisionScreen& d, const QList<std::pair<QString, QString>>& problems) {
    ASSERT_EQ(r.dataSource()->recordCount(), problems.size());
    auto item = [&r](const QString& name, int record) -> std::optional<PageItem> {
        for (const PageItem& it : r.items(name))
            if (it.record == record) return it;
        return std::nullopt;
    };
    for (int rec = 0; rec < problems.size(); ++rec) {
        const auto& [dividend, divisor] = problems[rec];
        SCOPED_TRACE((dividend + " / " + divisor).toStdString());
        const Truth t = truthOf(dividend, divisor);
        const auto box = item("Shape4", rec), n1 = item("n1", rec), n2 = item("n2", rec), n3 = item("n3", rec),
                   mark = item("qR", rec), value = item("qrem", rec);
        ASSERT_TRUE(box && n1 && n2 && n3 && mark && value);
        EXPECT_EQ(baseline(r, *n1), baseline(r, *n2));
        // The quotient: a digit over each dividend column from the first step on.
        int first = -1;
        std::optional<PageItem> last;
        for (int c = 0; c < d.dividendDigits; ++c) {
            const auto q = item("q" + QString::number(c + 1), rec), digit = item("n" + QString::number(7 + c), rec);
            ASSERT_TRUE(q && digit);
            EXPECT_EQ(digit->text, QString(dividend[c]));
            EXPECT_EQ(baseline(r, *digit), baseline(r, *n3)) << "the divisor stands level with the dividend";
            if (q->text.isEmpty()) {
                EXPECT_EQ(first, -1) << "a gap in the quotient at column " << c;
                continue;
            }
            if (first < 0) first = c;
            EXPECT_EQ(q->text, QString(t.padded[c])) << "column " << c;
            EXPECT_GE(q->rect.center().x(), digit->rect.left()) << "column " << c;
            EXPECT_LE(q->rect.center().x(), digit->rect.right()) << "column " << c;
            last = q;
        }
        ASSERT_TRUE(last);
        EXPECT_LE(first, t.firstNeeded) << "a quotient digit is missing";
        EXPECT_EQ(mark->text, "R");
        EXPECT_EQ(value->text, QString::number(t.remainder));
        EXPECT_EQ(baseline(r, *mark), baseline(r, *last));
        EXPECT_GT(mark->rect.left(), last->rect.right());
        EXPECT_GT(value->rect.left(), mark->rect.right());
        EXPECT_LT(value->rect.left() + 140 * value->text.size(), box->rect.right());

        // Inside the working, the digits of a row share one line.
        QList<PageItem> digits;
        for (const PageItem& it : r.pages()[box->page].items)
            if (it.record == rec && it.visible && isNumber(it.text) && box->rect.contains(it.rect)) digits << it;
        for (qsizetype a = 0; a < digits.size(); ++a)
            for (qsizetype b = a + 1; b < digits.size(); ++b) {
                const int apart = std::abs(digits[a].rect.top() - digits[b].rect.top());
                EXPECT_TRUE(apart == 0 || apart >= 120) << qPrintable(digits[a].name) << " and "
                                                         << qPrintable(digits[b].name);
            }
    }
}

} // namespace

TEST_F(LongDivisionLayout, QuotientsStandOverTheirColumnsAndAddUp) {
    Random::seed(2024);
    for (const DivisionScreen& d : kScreens) {
        SCOPED_TRACE(d.screen);
        Screen* s = sbt::open(d.screen);
        ASSERT_NE(s, nullptr);
        const auto own = problems(d, 36);
        for (const auto& [dividend, divisor] : own) {
            SCOPED_TRACE((dividend + " / " + divisor).toStdString());
            typeOwn(s, dividend, divisor);
            checkScreen(s, d, dividend, divisor);
        }
        ASSERT_TRUE(sbt::click(s->ctl("lblprintsol")));
        Report* r = PreviewLog::lastReport();
        ASSERT_NE(r, nullptr);
        checkSheet(*r, d, own);
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
