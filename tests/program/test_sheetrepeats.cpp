// No problem twice on a printed sheet: every sheet family that draws its
// problems, read off its laid-out pages over twenty seeds per level. Where a
// level offers fewer problems than the sheet holds (the easy drills), each
// problem comes as evenly often as the count allows, and "a - a" counts as
// one problem. What a level offers is counted here from its ranges.
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace sb;

namespace {

QString text(const Report& r, const QString& name, int record) {
    for (const PageItem& it : r.items(name))
        if (it.record == record) return it.text;
    return {};
}

// A problem as the sheet prints it, in the cells of one record.
using Reader = std::function<QStringList(const Report&)>;

// Cells `first`..: pairs of boxes per record, keyed as `key` makes them one problem.
Reader pairs(int perRecord, std::function<QString(const QString&, const QString&)> key) {
    return [perRecord, key](const Report& r) {
        QStringList out;
        for (int rec = 0; rec < r.dataSource()->recordCount(); ++rec)
            for (int j = 1; j <= perRecord; ++j)
                out << key(text(r, QString("Text%1").arg(2 * j - 1), rec), text(r, QString("Text%1").arg(2 * j), rec));
        return out;
    };
}
QString ordered(const QString& a, const QString& b) { return a + "|" + b; }
QString eitherWay(const QString& a, const QString& b) { return a.toInt() < b.toInt() ? a + "|" + b : b + "|" + a; }

// Boxes `stem`1..count of a one-record sheet, or of every record.
Reader boxes(const QString& stem, int count) {
    return [stem, count](const Report& r) {
        QStringList out;
        for (int k = 1; k <= count; ++k)
            for (const PageItem& it : r.items(stem + QString::number(k))) out << it.text;
        return out;
    };
}

// The thirty drill problems, "a - a" of any a as one.
Reader drillProblems() {
    return [](const Report& r) {
        QStringList out;
        for (int p = 1; p <= 30; ++p) {
            const QString t = r.items(QString("F%1").arg(p)).value(0).text;
            const QStringList parts = t.split(' ', Qt::SkipEmptyParts);
            out << (parts.size() == 3 && parts[1] == "-" && parts[0] == parts[2] ? "a - a" : t);
        }
        return out;
    };
}

struct Family {
    const char* screen;
    QStringList levels;         // the level buttons; none where the screen is its level
    const char* exercise;       // the print panel's exercise button
    Reader problems;
    std::function<int(int)> offered; // distinct problems of level 1..3
};

int pairsAtLeast(int n) { return n * (n - 1) / 2 + 1; } // a > b from 1..n, and "a - a"

const Family kFamilies[] = {
    {"oddevenform", {"opteasy", "optmedium", "opthard"}, "lblexercise", boxes("tn", 20),
     [](int l) { return l == 3 ? 7002 : l == 2 ? 702 : 72; }},
    {"roundnumform", {"optnum1", "optnum2", "optnum3"}, "lblexercise", boxes("Text", 3),
     [](int l) { return l == 3 ? 7000 : l == 2 ? 700 : 70; }},
    {"additiontimeform", {"opteasy", "optmedium", "opthard"}, "lblexercise", drillProblems(),
     [](int l) { return l == 3 ? 15 * 15 : l == 2 ? 10 * 10 : 5 * 5; }},
    {"subtracttimeform", {"opteasy", "optmedium", "opthard"}, "lblexercise", drillProblems(),
     [](int l) { return pairsAtLeast(l == 3 ? 20 : l == 2 ? 10 : 5); }},
    {"multiplytimeform", {"opteasy", "optmedium", "opthard"}, "lblexercise", drillProblems(),
     [](int l) { return (l == 3 ? 20 : l == 2 ? 10 : 5) * 10; }},
    {"divisiontimeform", {"opteasy", "optmedium", "opthard"}, "lblexercise", drillProblems(),
     [](int l) { return (l == 3 ? 5 : 3) * 9; }},
    {"additionform", {}, "lblexam", pairs(4, eitherWay), [](int) { return 90 * 91 / 2; }},
    {"madditionform", {}, "lblexam", pairs(4, eitherWay), [](int) { return 900; }},
    {"hadditionform", {}, "lblexam", pairs(4, eitherWay), [](int) { return 9000; }},
    {"subtractfrm", {}, "lblexam", pairs(4, eitherWay), [](int) { return 90 * 91 / 2; }},
    {"msubtractfrm", {}, "lblexam", pairs(4, eitherWay), [](int) { return 900; }},
    {"hsubtractfrm", {}, "lblexam", pairs(4, eitherWay), [](int) { return 9000; }},
    {"multiplyfrm", {}, "lblexam", pairs(4, ordered), [](int) { return 90 * 9; }},
    {"mmultiplyfrm", {}, "lblexam", pairs(4, ordered), [](int) { return 90 * 90; }},
    {"divisionfrm", {}, "lblexam", pairs(4, ordered), [](int) { return 90 * 9; }},
    {"mdivisionfrm", {}, "lblexam", pairs(4, ordered), [](int) { return 900 * 9; }},
    {"hdivisionfrm", {}, "lblexam", pairs(4, ordered), [](int) { return 9000 * 19; }},
};

class SheetRepeats : public sbt::ScreenTest {};

} // namespace

TEST_F(SheetRepeats, NoProblemTwiceOnASheetWhileTheLevelOffersFreshOnes) {
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.screen);
        Screen* s = sbt::open(f.screen);
        ASSERT_NE(s, nullptr);
        const QStringList levels = f.levels.isEmpty() ? QStringList{QString()} : f.levels;
        for (int level = 1; level <= levels.size(); ++level) {
            if (!levels[level - 1].isEmpty()) { ASSERT_TRUE(sbt::click(s->ctl(levels[level - 1]))); }
            for (int seed = 1; seed <= 20; ++seed) {
                SCOPED_TRACE(QString("level %1 seed %2").arg(level).arg(seed).toStdString());
                Random::seed(std::uint64_t(1000 * level + seed));
                ASSERT_TRUE(sbt::click(s->ctl(s->has("lblprint") ? "lblprint" : "lblrefresh")));
                ASSERT_TRUE(sbt::click(s->ctl(f.exercise)));
                const Report* r = PreviewLog::lastReport();
                ASSERT_NE(r, nullptr);
                const QStringList problems = f.problems(*r);
                ASSERT_GE(problems.size(), 12);
                std::map<QString, int> times;
                for (const QString& p : problems) {
                    ASSERT_FALSE(p.isEmpty() || p == "|");
                    ++times[p];
                }
                // As evenly as the level allows: no problem a second time while others are unused.
                const int offered = f.offered(level);
                const int most = (int(problems.size()) + offered - 1) / offered;
                for (const auto& [p, n] : times) EXPECT_LE(n, most) << p.toStdString();
                closeAllPreviews();
            }
        }
        s->unload();
        sbt::settle();
    }
}
