// The drills' arithmetic: checks, right answers, draws, division facts and the race.
#include "facilities/drills/drilllogic.h"
#include "tests/support/logicdraws.h"

#include <gtest/gtest.h>
#include <set>

using namespace sb;
using namespace sb::drills;

namespace {
// Checks the drills' rules without a screen: judging typed answers, writing a problem as text and
// solving it from that text, choosing problems, and moving the race. Races and printed sheets both
// draw from the same level ranges and division facts, but a race asks one problem at a time while
// a sheet item holds three. A sheet remembers what it has given through the ProblemSet handed to
// each sheetItem call, so the same set must be passed for a whole sheet.
const QString kDiv = QStringLiteral("   \u00F7   ");
}

TEST(DrillLogic, JudgeComparesNumbersAndKnowsNoProblem) {
    struct Case {
        DrillOp op;
        const char *first, *second, *typed;
        Mark mark;
    } cases[] = {
        {DrillOp::Add, "3", "4", "07", Mark::Right},
        {DrillOp::Add, "3", "4", "7", Mark::Right},
        {DrillOp::Add, "3", "4", "", Mark::Empty},
        {DrillOp::Add, "3", "4", "70", Mark::Wrong},
        {DrillOp::Add, "3", "4", "00000000000000000000007", Mark::Right},
        {DrillOp::Mul, "20", "10", "99999999999999999999999999", Mark::Wrong},
        {DrillOp::Sub, "9", "4", "5", Mark::Right},
        {DrillOp::Mul, "20", "10", "200", Mark::Right},
        {DrillOp::Div, "100", "10", "10", Mark::Right},
        {DrillOp::Div, "12", "3", "3", Mark::Wrong},
        // Operands never drawn: no answer, and no division by an empty divisor.
        {DrillOp::Div, "", "", "5", Mark::Empty},
        {DrillOp::Add, "", "4", "4", Mark::Empty},
        {DrillOp::Div, "7", "0", "0", Mark::Wrong},
    };
    // The typed text is judged by value, not by spelling: 07 and a long run of zeros ending in 7
    // are both right for 3 + 4. A number too long for an integer is Wrong and not Empty, and so is
    // any answer typed for 7 / 0 here, whereas a blank operand or a blank answer gives Empty.
    for (const Case& c : cases)
        EXPECT_EQ(judge(c.op, c.first, c.second, c.typed), c.mark) << c.first << " " << c.second << " " << c.typed;
}

TEST(DrillLogic, ProblemTextsAndRightAnswers) {
    EXPECT_EQ(problemText(DrillOp::Add, "7", "8"), "7 + 8");
    EXPECT_EQ(problemText(DrillOp::Sub, "9", "4"), "9 - 4");
    EXPECT_EQ(problemText(DrillOp::Mul, "6", "7"), "6 X 7");
    EXPECT_EQ(problemText(DrillOp::Div, "100", "10"), "100" + kDiv + "10");
    // rightAnswer works from the finished text, so it depends on the exact separators problemText
    // writes, including the three spaces on either side of the division sign.
    EXPECT_EQ(rightAnswer(DrillOp::Add, "3 + 4"), "7");
    EXPECT_EQ(rightAnswer(DrillOp::Sub, "20 - 1"), "19");
    EXPECT_EQ(rightAnswer(DrillOp::Mul, "20 X 10"), "200");
    EXPECT_EQ(rightAnswer(DrillOp::Div, "100" + kDiv + "10"), "10");
    // A separator with nothing around it is a problem not yet drawn, which gives an empty answer
    // and not 0.
    EXPECT_EQ(rightAnswer(DrillOp::Div, kDiv), "");
    EXPECT_EQ(rightAnswer(DrillOp::Add, " + "), "");

    EXPECT_EQ(sheetAnswer(DrillOp::Add, "7", "8"), "15");
    EXPECT_EQ(sheetAnswer(DrillOp::Div, "12", "3"), "4");
    // sheetAnswer takes the operands separately and returns an empty text when there is no result:
    // a zero divisor, a text that is no number, or a product too large.
    EXPECT_EQ(sheetAnswer(DrillOp::Div, "12", "0"), "");
    // 300 x 200 is 60000, above the signed 16-bit limit of 32767.
    EXPECT_EQ(sheetAnswer(DrillOp::Mul, "300", "200"), ""); // beyond 16 bits
    EXPECT_EQ(sheetAnswer(DrillOp::Add, "x", "1"), "");
    EXPECT_EQ(sheetTitle(DrillOp::Add, 1), "SOLVE ADDITION PROBLEMS : EASY");
    EXPECT_EQ(sheetTitle(DrillOp::Mul, 2), "SOLVE MULTIPLICATION PROBLEMS : MEDIUM");
    EXPECT_EQ(sheetTitle(DrillOp::Div, 3), "SOLVE DIVISION PROBLEMS : HARD");
}

TEST(DrillLogic, DivisionFactTables) {
    const size_t sizes[] = {29, 55, 93};
    for (Level l = 1; l <= 3; ++l) {
        const auto& facts = divisionFacts(l);
        EXPECT_EQ(facts.size(), sizes[l - 1]);
        std::set<std::pair<int, int>> seen(facts.begin(), facts.end());
        // The set drops duplicates, so equal sizes prove that no fact is listed twice.
        EXPECT_EQ(seen.size(), facts.size());
        for (auto [a, d] : facts) {
            // Every fact divides without a remainder, and its quotient stays from 1 to 10.
            EXPECT_EQ(a % d, 0) << a << "/" << d;
            EXPECT_GE(a / d, 1);
            EXPECT_LE(a / d, 10);
        }
    }
    auto has = [](Level l, int a, int d) {
        const auto& f = divisionFacts(l);
        return std::find(f.begin(), f.end(), std::pair{a, d}) != f.end();
    };
    EXPECT_TRUE(has(1, 20, 10));
    EXPECT_TRUE(has(1, 30, 10));
    EXPECT_FALSE(has(1, 3, 3));
    // The order of a fact matters: 20 / 10 belongs to the easy level, 20 / 2 does not.
    EXPECT_FALSE(has(1, 20, 2));
    EXPECT_FALSE(has(2, 40, 5));
    for (auto [a, d] : divisionFacts(2)) EXPECT_LE(d, 6);
    EXPECT_TRUE(has(3, 8, 8) && has(3, 9, 9) && has(3, 10, 10) && has(3, 100, 10));
    EXPECT_FALSE(has(3, 7, 7) || has(3, 21, 7) || has(3, 49, 7));
}

TEST(DrillLogic, RaceProblemsStayInTheirRanges) {
    sbt::OwnDraws g(14);
    struct Range {
        DrillOp op;
        Level level;
        // Subtraction draws two different numbers and puts the larger first, so from 1 to 5 the
        // first can only be 2 to 5 and the second 1 to 4.
        int firstMin, firstMax, secondMin, secondMax;
    } ranges[] = {
        {DrillOp::Add, 1, 1, 5, 1, 5},   {DrillOp::Add, 3, 1, 15, 1, 15},  {DrillOp::Sub, 1, 2, 5, 1, 4},
        {DrillOp::Sub, 3, 2, 20, 1, 19}, {DrillOp::Mul, 1, 1, 10, 1, 5},   {DrillOp::Mul, 2, 1, 10, 1, 10},
        {DrillOp::Mul, 3, 11, 20, 1, 10},
    };
    for (const Range& r : ranges) {
        std::set<std::pair<int, int>> seen;
        for (int i = 0; i < 400; ++i) {
            const auto [a, b] = raceProblem(g.draws, g.shuffle, r.op, r.level);
            seen.insert({a, b});
            EXPECT_GE(a, r.firstMin);
            EXPECT_LE(a, r.firstMax);
            EXPECT_GE(b, r.secondMin);
            EXPECT_LE(b, r.secondMax);
            if (r.op != DrillOp::Mul) { EXPECT_NE(a, b); }
            if (r.op == DrillOp::Sub) { EXPECT_GT(a, b); }
        }
        // Easy subtraction has just ten possible pairs (five numbers, two at a time), so a much
        // higher bound could not be met.
        EXPECT_GT(seen.size(), 8u);
    }
    // The easy division race asks its 29 facts and nothing else.
    std::set<std::pair<int, int>> facts(divisionFacts(1).begin(), divisionFacts(1).end()), seen;
    // About fifty draws for each of the 29 facts, enough for the comparison after the loop to
    // expect every one of them.
    for (int i = 0; i < 1500; ++i) {
        const auto p = raceProblem(g.draws, g.shuffle, DrillOp::Div, 1);
        EXPECT_TRUE(facts.count(p)) << p.first << "/" << p.second;
        seen.insert(p);
    }
    EXPECT_EQ(seen, facts);
}

TEST(DrillLogic, SheetDrawsByLevel) {
    Draws draws(30);
    auto sheetItem = [&draws](DrillOp op, Level l) {
        // Each call starts with a fresh set, so nothing is remembered between items; the division
        // part below keeps one set for a whole sheet.
        ProblemSet given = freshProblems(op);
        // The qualified name is needed because the lambda has the same name as the function it
        // calls.
        return drills::sheetItem(draws, op, l, given);
    };
    for (int i = 0; i < 200; ++i) {
        for (auto [a, b] : sheetItem(DrillOp::Add, 1)) EXPECT_TRUE(a >= 1 && a <= 5 && b >= 1 && b <= 5);
        // A sheet may subtract a number from itself, as in 4 - 4, which the race does not do.
        for (auto [a, b] : sheetItem(DrillOp::Sub, 3)) EXPECT_TRUE(a >= b && b >= 1 && a <= 20);
        for (auto [a, b] : sheetItem(DrillOp::Mul, 3)) EXPECT_TRUE(a >= 1 && a <= 20 && b >= 1 && b <= 10);
    }
    // A division sheet asks its level's facts, each once while fresh ones are
    // left: an easy sheet of thirty holds all 29 and one of them again.
    for (Level l = 1; l <= 3; ++l) {
        SCOPED_TRACE(l);
        const auto& facts = divisionFacts(l);
        // Shared by all ten items of the sheet; a new set per item would let facts repeat while
        // unused ones remain.
        ProblemSet given = freshProblems(DrillOp::Div);
        std::set<std::pair<int, int>> sheet;
        for (int row = 0; row < 10; ++row)
            for (auto p : drills::sheetItem(draws, DrillOp::Div, l, given)) {
                EXPECT_NE(std::find(facts.begin(), facts.end(), p), facts.end()) << p.first << "/" << p.second;
                sheet.insert(p);
            }
        // Ten items of three make 30 problems. The easy level has only 29 facts, so its sheet
        // shows 29 different ones; the 55 and 93 of the others allow 30.
        EXPECT_EQ(sheet.size(), std::min<size_t>(30, facts.size()));
    }
}

TEST(DrillLogic, ArrivalTicks) {
    struct Case {
        const char* what;
        // Start, finish and the place to return to after arriving. The car covers 7995 - 3075 =
        // 4920, and 4920 / 25 = 196.8, so it arrives on tick 197; from 7640 it needs 183.
        Travel travel;
        int from, speed, tick, position, net;
    } cases[] = {
        {"car, first run", {7995, 3075, 7640}, 7995, 25, 197, 7640, kNetWidth},
        {"car, after the reset", {7995, 3075, 7640}, 7640, 25, 183, 7640, kNetWidth},
        {"train", {10800, 360, 10800}, 10800, 25, 418, 10800, kNetWidth},
        {"ball", {12840, 1920, 12840, true}, 12840, 25, 436, 12840, kNetWidth},
        {"bus, first run", {11880, 4560, 10320}, 11880, 25, 293, 10320, kNetWidth},
        {"bus, after the reset", {11880, 4560, 10320}, 10320, 25, 231, 10320, kNetWidth},
        {"ball at 80", {12840, 1920, 12840, true}, 12840, 80, 137, 12840, kNetWidth},
    };
    for (const Case& c : cases) {
        RaceState r{c.from, kNetWidth};
        int n = 0;
        RaceState before = r;
        // The bound ends the loop even if the runner never arrives, and the tick check then fails.
        while (n < 2000) {
            // Arriving puts position and net back to their starting values within the same step,
            // so the state just before must be saved to see what caused the arrival.
            before = r;
            ++n;
            if (step(c.travel, r, c.speed)) break;
        }
        EXPECT_EQ(n, c.tick) << c.what;
        EXPECT_EQ(r.position, c.position) << c.what;
        EXPECT_EQ(r.netWidth, c.net) << c.what;
        if (std::string(c.what) == "ball") {
            // The net narrows by the speed, from 35 to 10. That ends the run on tick 436, one
            // before the position alone would (10920 / 25 = 436.8).
            EXPECT_EQ(before.netWidth, 35); // then 10: arrived by the frame
        }
        if (std::string(c.what) == "ball at 80") {
            EXPECT_EQ(before.netWidth, 55);          // the next narrowing would go below 0
            // After 136 ticks the ball is at 12840 - 10880 = 1960; the next 80 take it to 1880,
            // past the finish at 1920.
            EXPECT_EQ(before.position - 80, 1880);   // arrived by its Left
        }
    }
    RaceState still{7995, kNetWidth};
    // At speed 0 nothing moves, so step must go on reporting no arrival.
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(step({7995, 3075, 7640}, still, 0));
    EXPECT_EQ(still.position, 7995);

    // Speeds are texts that change by 5 and stop at 80 and at 0.
    EXPECT_EQ(fasterSpeed("25"), "30");
    EXPECT_EQ(fasterSpeed("80"), "80");
    EXPECT_EQ(slowerSpeed("5"), "0");
    EXPECT_EQ(slowerSpeed("0"), "0");
}

// A level's sheet asks for the sums, products and quotients its race asks: each number
// of both lies in the level's range, and both reach its ends.
TEST(DrillLogic, SheetAndRaceAgreeOnEachLevelsRanges) {
    sbt::OwnDraws g(21);
    for (DrillOp op : {DrillOp::Add, DrillOp::Sub, DrillOp::Mul, DrillOp::Div})
        for (Level level = 1; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << int(op) << " level " << level);
            const DrillLevel& l = drillLevel(op, level);
            // Subtraction puts the larger first; both come from the first range.
            const DrillRange second = op == DrillOp::Sub ? l.first : l.second;
            std::set<int> race[2], sheet[2];
            std::set<std::pair<int, int>> raceFacts, sheetFacts;
            // The race asks one problem per round where a sheet item asks three.
            const int rounds = op == DrillOp::Div ? 3 : 1;
            for (int i = 0; i < 300 * rounds; ++i) {
                const auto [a, b] = raceProblem(g.draws, g.shuffle, op, level);
                race[0].insert(a);
                race[1].insert(b);
                raceFacts.insert({a, b});
                // Only every third round of a division draws a sheet item; for the other
                // operations rounds is 1 and none is skipped.
                if (i % rounds) continue;
                ProblemSet given = freshProblems(op);
                for (auto [c, d] : sheetItem(g.draws, op, level, given)) {
                    sheet[0].insert(c);
                    sheet[1].insert(d);
                    sheetFacts.insert({c, d});
                }
            }
            if (op == DrillOp::Div) {
                // Both ask exactly the level's facts, quotient 1 included.
                const std::set<std::pair<int, int>> facts(divisionFacts(level).begin(), divisionFacts(level).end());
                // Equality works both ways: no fact is left out and nothing outside the table is
                // asked.
                EXPECT_EQ(raceFacts, facts);
                EXPECT_EQ(sheetFacts, facts);
                EXPECT_TRUE(facts.count({1, 1}));
            }
            for (const auto* seen : {race, sheet}) {
                const DrillRange ranges[2] = {l.first, second};
                for (int k = 0; k < 2; ++k) {
                    // The race's subtraction never repeats a number, so its
                    // first misses the lowest and its second the highest.
                    const bool distinctSub = op == DrillOp::Sub && seen == race;
                    // The sets are ordered, so begin is the smallest number and rbegin the
                    // largest. The condition counts as 1 when true: for easy subtraction, from 1
                    // to 5, the race's first number starts at 2 and its second ends at 4.
                    EXPECT_EQ(*seen[k].begin(), ranges[k].low + (distinctSub && k == 0));
                    EXPECT_EQ(*seen[k].rbegin(), ranges[k].high - (distinctSub && k == 1));
                }
            }
        }
}
