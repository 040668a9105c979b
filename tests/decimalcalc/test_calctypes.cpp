// Each calculator's types: what a card shows is what the sheet of that type prints.
#include "platform/preview.h"
#include "platform/runtime.h"
#include "tests/decimalcalc/calctest.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

class CalcTypes : public calctest::CalcScreenTest {
protected:
    CalcTypes() : CalcScreenTest(17) {}
};

// A number's form: digits before and after its point (-1 after: no point).
using Form = std::pair<int, int>;
Form formOf(const QString& n) {
    const int point = int(n.indexOf('.'));
    return point < 0 ? Form{int(n.size()), -1} : Form{point, int(n.size()) - point - 1};
}
using Problem = std::pair<QString, QString>;
using Forms = std::set<std::pair<Form, Form>>;

struct Calculator {
    const char* name;
    bool subtraction;
    bool division; // prints at once; its card shows the divisor apart
};
constexpr Calculator kCalculators[] = {
    {"decimalcalculate1", false, false},
    {"decimalcalculatesub", true, false},
    {"decimalcalculatemulti", false, false},
    {"decimalcalcdiv", false, true},
};

} // namespace

// Over many draws, the card of a type and the sheet of that type show
// numbers of the same forms (a subtraction's larger number on top), and
// each number's value lies within what the other shows.
TEST_F(CalcTypes, SheetAndCardAgreeOnEachTypesNumbers) {
    for (const Calculator& calc : kCalculators) {
        ASSERT_NE(openCalc(calc.name), nullptr);
        struct Seen {
            Forms forms;
            double low[2] = {1e9, 1e9}, high[2] = {0, 0};
        };
        Seen card[4], sheet[4];
        auto see = [&](const Problem& p, Seen& seen) {
            seen.forms.insert({formOf(p.first), formOf(p.second)});
            const double v[2] = {p.first.toDouble(), p.second.toDouble()};
            for (int i = 0; i < 2; ++i) seen.low[i] = std::min(seen.low[i], v[i]), seen.high[i] = std::max(seen.high[i], v[i]);
            if (calc.subtraction) {
                const auto a = rt::Decimal::fromText(p.first), b = rt::Decimal::fromText(p.second);
                ASSERT_TRUE(a && b);
                EXPECT_FALSE(*a < *b) << p.first.toStdString() << " - " << p.second.toStdString();
            }
        };
        for (int round = 0; round < 120; ++round) {
            sbt::click(c("lblrefresh1"));
            for (int k = 1; k <= 4; ++k) {
                const QString top = c(QString("lblat%1%2").arg(k).arg(1)).caption();
                see(calc.division ? Problem{c(QString("lblad%1").arg(k)).caption(), top}
                                  : Problem{top, c(QString("lblat%1%2").arg(k).arg(2)).caption()},
                    card[k - 1]);
            }
        }
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(testing::Message() << calc.name << " type " << k);
            ASSERT_TRUE(sbt::pickFromList(c("cmbtype2"), QString("Type : %1").arg(k), sbt::Pick::ByMouse));
            for (int print = 0; print < 10; ++print) {
                ASSERT_TRUE(sbt::click(c("lbldrefresh")));
                if (!calc.division) {
                    ASSERT_TRUE(sbt::click(c("lblexam")));
                }
                const Report* r = PreviewLog::lastReport();
                ASSERT_NE(r, nullptr);
                EXPECT_TRUE(r->pageTexts(0).join("|").contains(QString("TYPE : %1").arg(k)));
                for (int j = 1; j <= 4; ++j) {
                    const auto first = r->items(QString("Text%1").arg(2 * j - 1));
                    const auto second = r->items(QString("Text%1").arg(2 * j));
                    ASSERT_EQ(first.size(), 3);
                    ASSERT_EQ(second.size(), 3);
                    for (int row = 0; row < 3; ++row) see({first[row].text, second[row].text}, sheet[k - 1]);
                }
                closeAllPreviews();
            }
            const Seen &a = card[k - 1], &b = sheet[k - 1];
            EXPECT_EQ(a.forms, b.forms);
            // Neither reaches far past the other: within a tenth of the card's span.
            for (int i = 0; i < 2; ++i) {
                const double slack = (a.high[i] - a.low[i]) / 10;
                EXPECT_NEAR(b.low[i], a.low[i], slack) << i;
                EXPECT_NEAR(b.high[i], a.high[i], slack) << i;
            }
        }
        s->unload();
        sbt::settle();
    }
}
