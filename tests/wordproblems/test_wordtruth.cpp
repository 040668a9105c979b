// The five word-problem screens checked against the world: the questions are
// read as a child reads them (the numbers in the sentences), the answers
// worked out here in whole hundredths, and then, over many seeded draws and
// through the screens' own boxes, every mark, star and sheet line compared
// with them. The slips a child makes (a cent off, 8.7501 for 8.75, a true
// equation with the wrong numbers, the formula upside down) are marked wrong.
#include "facilities/wordproblems/wordlogic.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"
#include "tests/support/hundredths.h"

#include <QRegularExpression>

#include <functional>

using namespace sb;

namespace {

const std::string kQue = "/que1.gif", kTrue = "/true1.gif", kFalse = "/false1.gif";

// Hundredths of a number written in a sentence: "1.25" -> 125, "20" -> 2000.
long long hundredths(const QString& t) {
    const QString whole = t.section('.', 0, 0), part = t.section('.', 1, 1);
    return whole.toLongLong() * 100 + part.leftJustified(2, '0').left(2).toLongLong();
}
using sbt::fixed2;
QString shortest(long long h) {
    QString t = fixed2(h);
    while (t.endsWith('0')) t.chop(1);
    if (t.endsWith('.')) t.chop(1);
    return t;
}
QString n(long long v) { return QString::number(v); }
// a / b to the nearest whole number, halves up.
long long nearest(long long a, long long b) { return (2 * a + b) / (2 * b); }
// a / b written out in full when its decimals end within twelve places, else "".
QString endingDecimal(long long a, long long b) {
    QString t = QString::number(a / b) + ".";
    long long rest = a % b;
    for (int k = 0; k < 12 && rest; ++k) {
        rest *= 10;
        t += QString::number(rest / b);
        rest %= b;
    }
    if (rest) return {};
    while (t.endsWith('0')) t.chop(1);
    if (t.endsWith('.')) t.chop(1);
    return t;
}
// The numbers of a sentence, in order.
QList<long long> wholes(const QString& s, QStringList* texts = nullptr) {
    static const QRegularExpression number(R"(\d+(?:\.\d+)?)");
    QList<long long> out;
    for (auto it = number.globalMatch(s); it.hasNext();) {
        const QString t = it.next().captured();
        if (texts) *texts << t;
        out << t.toLongLong();
    }
    return out;
}
QString travel(long long distance, long long speed) {
    const long long minutes = nearest(60 * distance, speed), h = minutes / 60, m = minutes % 60;
    return QString("%1 %2 And %3 %4").arg(h).arg(h == 1 ? "Hr" : "Hrs").arg(m).arg(m == 1 ? "Min" : "Mins");
}

struct Row {
    QString answer, mark, star;
    QStringList boxes;
    QStringList working;     // what the boxes hold in the true working, as the star writes it
    long long truth;         // the answer, in hundredths
    bool readsBoxes = false; // typing is judged with the working
    bool swappable = false;  // the first two boxes are the factors of a product
    bool markClick = false;  // clicking the mark checks the working
    QList<long long> slips = {};
    QStringList alsoRight = {}; // further forms of the answer a teacher accepts
};
struct Truth {
    QList<Row> rows;
    QList<std::pair<QString, QString>> sheet; // answer-key labels of the solution sheet
    QList<std::pair<QString, QString>> shown; // labels of the screen after the stars
};
using Reader = std::function<Truth(Screen*)>;
QString question(Screen* s, int k) { return s->ctl(QString("lblque%1").arg(k)).caption(); }

Truth rateTruth(Screen* s, bool area) {
    Truth t;
    const char* marks[4] = {"ians4", "ians1", "ians2", "ians3"};
    const char* stars[4] = {"iauto3", "iauto5", "iauto9", "iauto12"};
    for (int r = 0; r < 4; ++r) {
        QList<long long> v = wholes(question(s, r + 1));
        if (area && r == 0) v = v.mid(2); // "5 by 7 inch"
        const long long rate = v.value(0), qty = v.value(1);
        const QString k = n(r + 1);
        // The call is priced in cents and costs dollars: 34 cents for 20 minutes is $6.80, not $680.
        const bool cents = !area && r == 0;
        const long long total = cents ? rate * qty : rate * qty * 100;
        const QList<long long> slips = cents ? QList<long long>{rate + qty, rate * qty * 100} : QList<long long>{(rate + qty) * 100};
        t.rows << Row{"ttotal" + k, marks[r], stars[r], {"trate" + k, "tprice" + k},
                      {n(rate), n(qty)}, total, true, true, false, slips};
        t.sheet << std::pair{"ls" + k + "1", n(rate)} << std::pair{"ls" + k + "2", n(qty)}
                << std::pair{"ls" + k + "3", fixed2(total)};
    }
    return t;
}

Truth weightTruth(Screen* s) {
    Truth t;
    QStringList c;
    wholes(question(s, 1), &c); // price, 100, grams
    const long long price = hundredths(c.value(0)), grams = c.value(2).toLongLong();
    t.rows << Row{"txtresult1", "ians1", "iauto1", {"txtapara1", "txtapara2", "txtpara1", "txtpara2"},
                  {c.value(0), n(grams), c.value(0), n(grams / 100)}, price * grams / 100, false, false, true,
                  {price * grams}};
    t.sheet << std::pair{"lw1", c.value(0)} << std::pair{"lw2", n(grams)} << std::pair{"lw3", "100"}
            << std::pair{"lw4", c.value(0)} << std::pair{"lw5", n(grams / 100)}
            << std::pair{"lw6", fixed2(price * grams / 100)};
    for (int r = 1; r < 4; ++r) {
        QStringList w;
        wholes(question(s, r + 1), &w);
        const long long p = hundredths(w.value(0)), q = w.value(1).toLongLong();
        const QString k = n(r + 1);
        t.rows << Row{"txtresult" + k, "ians" + k, "iauto" + k, {"txtapara" + n(2 * r + 1), "txtapara" + n(2 * r + 2)},
                      {w.value(0), n(q)}, p * q, false, false, true, {p + q * 100}};
        t.sheet << std::pair{"lw" + n(4 + 3 * r), w.value(0)} << std::pair{"lw" + n(5 + 3 * r), n(q)}
                << std::pair{"lw" + n(6 + 3 * r), fixed2(p * q)};
    }
    return t;
}

Truth discountTruth(Screen* s) {
    Truth t;
    const QList<long long> ball = wholes(question(s, 2)), shirt = wholes(question(s, 1)), shoes = wholes(question(s, 3)),
                           game = wholes(question(s, 4));
    const long long bp = ball[0], bd = ball[1], tp = shirt[0], td = shirt[1], sp = shoes[0], ss = shoes[1],
                    gs = game[0], gd = game[1];
    // The share is written in full when it ends, else to two decimals; the
    // discount is the exact 100 - share rounded once, halves up.
    const long long share = nearest(ss * 10000, sp), shoeOff = nearest((sp - ss) * 10000, sp),
                    real = nearest(gs * 10000, 100 - gd);
    const QString shareText = endingDecimal(ss * 100, sp).isEmpty() ? fixed2(share) : endingDecimal(ss * 100, sp);
    QStringList exactOff;
    if (const QString e = endingDecimal((sp - ss) * 100, sp); !e.isEmpty()) exactOff << e;
    t.rows << Row{"txtq2s11", "ians4", "iauto3", {"txtq2s8", "txtq2s9", "txtq2s10"}, {n(bp), n(bd), n(bp * bd)},
                  bp * bd, false, false, false, {bp * 100 - bp * bd}};
    t.rows << Row{"txtresult1", "ians1", "iauto5", {"txtq1s3", "txtq1s4", "txtq1s6", "txtq1s7", "txtsales", "txtdiscount"},
                  {n(tp), n(td), n(tp * td), fixed2(tp * td), n(tp), fixed2(tp * td)}, tp * 100 - tp * td, false,
                  false, false, {tp * td}};
    t.rows << Row{"txtq3s9", "ians2", "iauto9", {"txtq3s3", "txtq3s4", "txtq3s6", "txtq3s7", "txtq3s8"},
                  {n(ss), n(sp), n(ss * 100), n(sp), shareText}, shoeOff, false, false, false,
                  {share, 10000 - share + 1, 10000 - share - 1}, exactOff};
    QList<long long> gameSlips; // the sale price over the discount itself
    if (nearest(gs * 10000, gd) != real) gameSlips << nearest(gs * 10000, gd);
    t.rows << Row{"txtq4s7", "ians3", "iauto12", {"txtq4s3", "txtq4s5", "txtq4s6", "txtdisc"},
                  {n(gs), n(100 - gd), n(gs * 100), n(100 - gd)}, real, false, false, false, gameSlips};
    const QStringList key = {n(bp),          n(bd),         n(bp * bd),         fixed2(bp * bd),   n(tp),
                             n(tp),          n(td),         n(tp),              fixed2(tp * td),   fixed2(tp * 100 - tp * td),
                             n(ss),          n(sp),         shareText,          fixed2(shoeOff),   n(gs),
                             n(100 - gd),    n(gs * 100),   n(100 - gd),        fixed2(real)};
    for (int k = 0; k < key.size(); ++k) t.sheet << std::pair{"ld" + n(k + 1), key[k]};
    t.sheet << std::pair{"Text1", question(s, 2)} << std::pair{"Text2", question(s, 1)};
    t.shown << std::pair{"lblq2s1", "The soccer ball's price : $ " + n(bp)} << std::pair{"lblq1s1", "The T-shirt's price : $ " + n(tp)}
            << std::pair{"lblq3s2", "The sale price : $ " + n(ss)} << std::pair{"lblq4s1", "The sale price : $ " + n(gs)}
            << std::pair{"lblq4s2", "The discount : " + n(gd) + " %"};
    return t;
}

Truth distanceTruth(Screen* s) {
    Truth t;
    const QList<long long> trip = wholes(question(s, 1)), km = wholes(question(s, 2)), mi = wholes(question(s, 3)),
                           gas = wholes(question(s, 4));
    QStringList fuel;
    wholes(question(s, 5), &fuel);
    const long long v = trip[0], d = trip[1], k = km[0], m = mi[0], g = gas[0], e = gas[1];
    const long long price = hundredths(fuel.value(0)), litres = fuel.value(1).toLongLong();
    const long long time = nearest(d * 100, v), need = nearest(e * 100, g);
    QList<long long> timeSlips = {nearest(v * 100, d)}; // the fraction upside down
    if (d * 100 / v != time) timeSlips << d * 100 / v; // cut off, not rounded
    t.rows << Row{"txtresult", "ians1", "iauto6", {"txtpara1", "txtpara2"}, {n(d), n(v)}, time, false, false, false,
                  timeSlips};
    t.rows << Row{"txtresult2", "ians2", "iauto2", {"txtpara3"}, {n(k)}, k * 62, false, false, true, {k * 160}};
    t.rows << Row{"txtresult3", "ians3", "iauto3", {"txtpara4"}, {n(m)}, m * 160, false, false, true, {m * 62}};
    QList<long long> needSlips = {nearest(g * 100, e)};
    if (e * 100 / g != need) needSlips << e * 100 / g;
    t.rows << Row{"txtresult4", "ians4", "iauto4", {"txtpara5", "txtpara6"}, {n(e), n(g)}, need, false, false, true,
                  needSlips};
    t.rows << Row{"txtresult5", "ians5", "iauto5", {"txtpara7", "txtpara8"}, {n(litres), fuel.value(0)},
                  litres * price, true, true, true, {litres * 100 + price}};
    const QStringList key = {n(d), n(v), shortest(time), travel(d, v), n(k), shortest(k * 62), n(m), shortest(m * 160),
                             n(e), n(g), shortest(need), n(litres), fuel.value(0), fixed2(litres * price)};
    for (int j = 0; j < key.size(); ++j) t.sheet << std::pair{"ld" + n(j + 1), key[j]};
    t.shown << std::pair{"lblhour", travel(d, v)};
    return t;
}

class WordTruth : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    Ctl c(const QString& name) const { return s->ctl(name); }
    std::string mark(const Row& r) const { return c(r.mark).picture().toStdString(); }
    void retype(const QString& box, const QString& text) { sbt::retype(c(box), text); }
    void fill(const Row& r, const QStringList& working) {
        for (int b = 0; b < r.boxes.size(); ++b) retype(r.boxes[b], working.value(b));
    }
    void answer(const Row& r, const QString& text, const std::string& want) {
        retype(r.answer, text);
        EXPECT_EQ(mark(r), want) << r.answer.toStdString() << " = " << text.toStdString();
    }
    QString item(const QString& name) const {
        Report* rep = PreviewLog::lastReport();
        return rep && !rep->items(name).isEmpty() ? rep->items(name).first().text : QString("<none>");
    }

    void checkScreen(const char* name, const Reader& read, int rounds) {
        s = sbt::open(name);
        ASSERT_NE(s, nullptr) << name;
        for (int round = 0; round < rounds; ++round) {
            ASSERT_TRUE(sbt::click(c("lblrefresh")));
            const Truth t = read(s);
            // Money in a question is whole dollars or dollars and two decimals: "$1.10", never "$1.1".
            static const QRegularExpression money(R"(\$(\d+)(\.\d+)?)");
            for (int k = 1; s->has(QString("lblque%1").arg(k)); ++k)
                for (auto it = money.globalMatch(question(s, k)); it.hasNext();) {
                    const QString cents = it.next().captured(2);
                    EXPECT_TRUE(cents.isEmpty() || cents.size() == 3) << question(s, k).toStdString();
                }
            for (const Row& r : t.rows) {
                SCOPED_TRACE(std::string(name) + " " + r.answer.toStdString() + " " + fixed2(r.truth).toStdString());
                checkTyping(r);
            }
            // Each star writes the true working and answer.
            for (const Row& r : t.rows) {
                ASSERT_TRUE(sbt::click(c(r.star)));
                for (int b = 0; b < r.boxes.size(); ++b)
                    EXPECT_EQ(c(r.boxes[b]).text(), r.working.value(b)) << r.boxes[b].toStdString();
                EXPECT_EQ(c(r.answer).text(), fixed2(r.truth)) << r.answer.toStdString();
            }
            for (const auto& [label, text] : t.shown) EXPECT_EQ(c(label).caption(), text) << name;
            ASSERT_TRUE(sbt::click(c("lblprint")));
            ASSERT_TRUE(sbt::click(c("lblexercise")));
            ASSERT_TRUE(sbt::click(c("lblprint")));
            ASSERT_TRUE(sbt::click(c("lblsolution")));
            for (const auto& [label, text] : t.sheet) EXPECT_EQ(item(label), text) << name << " " << label.toStdString();
            closeAllPreviews();
        }
        s->unload();
        sbt::settle();
    }

    void checkTyping(const Row& r) {
        // The working first where the mark reads it, else the answer alone.
        if (r.readsBoxes) fill(r, r.working);
        answer(r, fixed2(r.truth), kTrue);
        answer(r, shortest(r.truth), kTrue);
        answer(r, fixed2(r.truth) + "0", kTrue);
        answer(r, fixed2(r.truth) + "01", kFalse);
        answer(r, fixed2(r.truth + 1), kFalse);
        if (r.truth > 0) answer(r, fixed2(r.truth - 1), kFalse);
        for (long long slip : r.slips)
            if (slip != r.truth) answer(r, fixed2(slip), kFalse);
        for (const QString& form : r.alsoRight) answer(r, form, kTrue);
        // Emptied, the answer waits with the question mark, and what comes next reads as typed.
        c(r.answer).setText("");
        EXPECT_EQ(c(r.answer).text(), "");
        EXPECT_EQ(mark(r), kQue);
        retype(r.answer, fixed2(r.truth));
        EXPECT_EQ(c(r.answer).text(), fixed2(r.truth));
        if (r.readsBoxes) {
            // A true equation, but not the question's.
            fill(r, {"1", "1"});
            answer(r, "1", kFalse);
            QStringList other = r.working;
            other[0] = shortest(hundredths(other[0]) + 100);
            fill(r, other);
            answer(r, fixed2(hundredths(other[0]) * hundredths(other[1]) / 100), kFalse);
            if (r.swappable) {
                fill(r, {r.working[1], r.working[0]});
                answer(r, fixed2(r.truth), kTrue);
            }
            // The mark follows the boxes as they change.
            const QString first = c(r.boxes[0]).text();
            retype(r.boxes[0], first + "1");
            EXPECT_EQ(mark(r), kFalse);
            retype(r.boxes[0], first);
            EXPECT_EQ(mark(r), kTrue);
        }
        if (r.markClick) {
            fill(r, r.working);
            retype(r.answer, fixed2(r.truth));
            ASSERT_TRUE(sbt::click(c(r.mark)));
            EXPECT_EQ(mark(r), kTrue);
            QStringList other = r.working;
            other[0] = shortest(hundredths(other[0]) + 100);
            fill(r, other);
            ASSERT_TRUE(sbt::click(c(r.mark)));
            EXPECT_EQ(mark(r), kFalse) << "working " << other.join(",").toStdString();
        }
    }
};

} // namespace

TEST_F(WordTruth, RatePriceScreens) {
    Random::seed(61);
    checkScreen("timepriceform", [](Screen* s) { return rateTruth(s, false); }, 6);
    checkScreen("areapriceform", [](Screen* s) { return rateTruth(s, true); }, 6);
}

TEST_F(WordTruth, WeightAndPrice) {
    Random::seed(62);
    checkScreen("wpriceform", weightTruth, 10);
}

TEST_F(WordTruth, SalesPriceAndDiscount) {
    Random::seed(63);
    checkScreen("discountform", discountTruth, 10);
}

TEST_F(WordTruth, Distance) {
    Random::seed(64);
    checkScreen("distanceform", distanceTruth, 10);
}

// Every pair of shoe prices the discount screen can draw: the percentage off
// from the exact share, rounded once with halves up ($31 of $160: 80.63 %).
TEST(WordTruthSweep, EveryShoeDiscount) {
    for (int price = 60; price <= 210; ++price)
        for (int sale = 20; sale < price && sale <= 98; ++sale) {
            wordproblems::DiscountQuestions q{};
            q.first[2] = price;
            q.second[2] = sale;
            ASSERT_EQ(wordproblems::discountAnswer(q, 2).toString(2), fixed2(nearest((price - sale) * 10000LL, price)))
                << sale << "/" << price;
        }
}

// Every trip the distance screen can draw: the time to two decimals and in
// hours and minutes, and the litres, worked out here in whole numbers.
TEST(WordTruthSweep, EveryTravelTimeAndEveryTrip) {
    for (int v : {30, 35, 40, 45, 50, 55, 60, 70, 80, 90})
        for (int d = 90; d <= 378; ++d) {
            wordproblems::DistanceQuestions q;
            q.speed = v;
            q.distance = d;
            ASSERT_EQ(wordproblems::distanceAnswer(q, 0).toString(2), fixed2(nearest(100LL * d, v))) << d << "/" << v;
            ASSERT_EQ(wordproblems::hoursAndMinutes(d, v), travel(d, v)) << d << "/" << v;
        }
    for (int g : {7, 8, 10, 12})
        for (int e = 10; e <= 318; ++e) {
            wordproblems::DistanceQuestions q;
            q.mileage = g;
            q.tripKm = e;
            ASSERT_EQ(wordproblems::distanceAnswer(q, 3).toString(2), fixed2(nearest(100LL * e, g))) << e << "/" << g;
        }
}
