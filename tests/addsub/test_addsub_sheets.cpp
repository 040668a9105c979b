// The printed sheets of the addition and subtraction screens, read from the
// laid-out pages of their previews.
#include "shell/worked/answersheet.h"
#include "facilities/addsub/columnwork.h"
#include "facilities/addsub/exercises.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QFontMetricsF>
#include <QTest>

#include <optional>

using namespace sb;
using namespace sb::addsub;

namespace {

// Clicks the print controls of the addition and subtraction screens and reads the previewed sheets
// back by control name, record and rectangle. The fixture's helpers drive a screen and look up
// page items; a test then takes PreviewLog::lastReport(), so it must do so before the next sheet
// is printed. Exercise and answer sheets come from the print panel, while worked solution sheets
// are built from problems typed in beforehand. The closing tests work each subtraction out
// independently and compare it with the screen's last panel and with the printed band.
class AddSubSheets : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // The fixed seed makes the generated problems the same on each run, so a failing sheet can
        // be reproduced.
        Random::seed(23);
        // The log outlives a single test, so it is emptied here; otherwise lastReport() could
        // return a sheet of the test before.
        PreviewLog::clear();
    }
    // The control that opens the print panel is lblprint on some screens and lblrefresh on the
    // others. The click's result is dropped here; exercise and answerSheet assert the click that
    // follows it.
    static void printPanel(Screen* s) { sbt::click(s->ctl(s->has("lblprint") ? "lblprint" : "lblrefresh")); }
    static void exercise(Screen* s) {
        printPanel(s);
        // A failed ASSERT in a helper leaves only the helper: the failure is recorded, but the
        // calling test runs on.
        ASSERT_TRUE(sbt::click(s->ctl("lblexam")));
    }
    static void answerSheet(Screen* s) {
        printPanel(s);
        ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    }
    // Digits are given in reading order, the top number and then the bottom one: "4738" is 47 over
    // 38.
    static void solveOwn(Screen* s, const QString& digits) {
        sbt::click(s->ctl("imgproblem"));
        // The focused widget is asked for again before each digit, because focus can move from box
        // to box while typing. Asking once would send the whole number to the box that was focused
        // first.
        for (QChar ch : digits) QTest::keyClicks(s->focusWidget(), QString(ch));
        sbt::click(s->ctl("lblsolve"));
    }
    // The text of a control in detail band `record`.
    static QString text(const Report& r, const QString& name, int record = -1) {
        // The default record of -1 finds items outside the detail records, such as the heading
        // label6. A heading repeated on several pages yields its first occurrence.
        for (const PageItem& it : r.items(name))
            if (it.record == record) return it.text;
        // A marker instead of an empty string, so that a control absent from the page can't pass
        // for one that is printed blank.
        return "<missing>";
    }
    // One visible item in any record or page is enough. A name with no items at all also counts as
    // not shown.
    static bool shown(const Report& r, const QString& name) {
        for (const PageItem& it : r.items(name))
            if (it.visible) return true;
        return false;
    }
    // The exercise sheet's problems, cell by cell: {upper, lower}.
    static QList<QStringList> cells(const Report& r) {
        // Each record holds four problems in Text1 to Text8, odd numbers for the upper and even
        // for the lower one: j = 3 reads Text5 and Text6. The result runs record by record, so the
        // problem at index 5 is the second one of record 1.
        QList<QStringList> out;
        for (int rec = 0; rec < r.dataSource()->recordCount(); ++rec)
            for (int j = 1; j <= 4; ++j)
                out << QStringList{text(r, QString("Text%1").arg(2 * j - 1), rec),
                                   text(r, QString("Text%1").arg(2 * j), rec)};
        return out;
    }
};

// The test below derives operation and level from these names. A further entry has to contain
// "sub" exactly when it subtracts, and start with m or h when it belongs to one of those levels.
const char* const kAll[] = {"additionform", "madditionform", "hadditionform",
                            "subtractfrm",  "msubtractfrm",  "hsubtractfrm"};

} // namespace

// The expected answers are computed from the text printed on the exercise sheet, not from the
// generator. That ties the two sheets together: an answer sheet for a different set of problems
// would fail here.
TEST_F(AddSubSheets, ExerciseSheetPrintsTheListAndItsAnswerSheetAnswersEveryProblemOnIt) {
    for (const char* name : kAll) {
        SCOPED_TRACE(name);
        Screen* s = sbt::open(name);
        const bool sub = QString(name).contains("sub");
        // Names starting with neither h nor m fall through to Level::E: "subtractfrm" starts with
        // s, "additionform" with a.
        const Level level = name[0] == 'h' ? Level::H : name[0] == 'm' ? Level::M : Level::E;
        exercise(s);
        Report* sheet = PreviewLog::lastReport();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->name(), "DataReport1");
        // All six screens are expected to carry this same caption; the operation and level are
        // told apart by label6.
        EXPECT_EQ(sheet->caption(), "ADDITION EXERCISE");
        EXPECT_EQ(text(*sheet, "label6"), exerciseTitle(sub ? Op::Sub : Op::Add, level));
        EXPECT_EQ(text(*sheet, "label1", 0), sub ? "-" : "+");
        EXPECT_TRUE(shown(*sheet, "label8")); // the name block of an exercise
        const QList<QStringList> problems = cells(*sheet);
        // With four problems to a record this means five records for subtraction and four for
        // addition.
        ASSERT_EQ(problems.size(), sub ? 20 : 16);
        for (const QStringList& p : problems) {
            // The length of the text is compared, not its value, so a top number printed with
            // fewer digits than the level has would fail.
            EXPECT_EQ(p[0].size(), digitsOf(level));
            if (sub) {
                // The larger number stands on top, which keeps each difference at zero or above.
                // Equal numbers are allowed.
                EXPECT_GE(p[0].toInt(), p[1].toInt());
            }
        }

        // SAME prints the same sheet again, and the answer sheet still answers it.
        printPanel(s);
        sbt::click(s->ctl("optsame"));
        sbt::click(s->ctl("lblexam"));
        EXPECT_EQ(cells(*PreviewLog::lastReport()), problems);
        answerSheet(s);
        // Choosing a sheet has to close the option panel again.
        EXPECT_FALSE(s->ctl("picpoption").visible());
        Report* answers = PreviewLog::lastReport();
        ASSERT_NE(answers, nullptr);
        EXPECT_EQ(answers->name(), "answersheet1");
        EXPECT_EQ(answers->caption(), "ANSWER SHEET");
        EXPECT_EQ(answers->pageCount(), 1);
        EXPECT_EQ(text(*answers, "label6"), exerciseTitle(sub ? Op::Sub : Op::Add, level));
        // Controls are numbered from 1 and the list from 0, hence k - 1 for the problem on line k.
        for (int k = 1; k <= problems.size(); ++k) {
            const QStringList& p = problems[k - 1];
            const int a = p[0].toInt(), b = p[1].toInt();
            EXPECT_EQ(text(*answers, QString("lq%1").arg(k), 0), p[0] + (sub ? " - " : " + ") + p[1]) << k;
            // The answer is a plain number without padding: 45 - 41 is expected as "4", whereas
            // the screen's lblans writes 04.
            EXPECT_EQ(text(*answers, QString("la%1").arg(k), 0), QString::number(sub ? a - b : a + b)) << k;
            EXPECT_TRUE(shown(*answers, QString("lq%1").arg(k)));
        }
        // Lines beyond the last problem must be hidden, from lq17 after an addition sheet and from
        // lq21 after a subtraction sheet.
        for (int k = problems.size() + 1; k <= worked::kAnswerSheetLines; ++k)
            EXPECT_FALSE(shown(*answers, QString("lq%1").arg(k))) << k;
        // Closed before the next screen opens, so that the sheets of six screens don't pile up.
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

// A subtraction screen is used because it fills twenty lines, against sixteen for addition, and so
// puts more strain on the layout.
TEST_F(AddSubSheets, AnswerSheetIsMarkedAndItsLinesNeverOverlapOrLeaveThePage) {
    Screen* s = sbt::open("msubtractfrm");
    exercise(s);
    answerSheet(s);
    const Report& r = *PreviewLog::lastReport();
    EXPECT_TRUE(shown(r, "lsolution"));
    EXPECT_EQ(text(r, "lsolution"), "ANSWER - SHEET");
    const QStringList page = r.pageTexts(0);
    // These captions must be missing from the page's texts altogether. The exercise sheet does
    // print its name block, as the next test checks with "Name :".
    for (const char* hidden : {"Name :", "Test Date :", "Examiner :", "Score :"}) EXPECT_FALSE(page.contains(hidden));
    for (const char* line : {"Line8", "Line6", "Line10", "Line9", "Label25"}) EXPECT_FALSE(shown(r, line));
    // Twenty lines: each box below the last, all inside the detail band.
    const PageBand band = [&] {
        for (const PageBand& b : r.pages()[0].bands)
            if (b.section == "Section1") return b;
        return PageBand{};
    }();
    // Starting from the band's top edge makes the first line obey the same test as the others.
    // QRect::bottom() is the last row inside the box, so the strict comparison lets two boxes
    // touch but not share a row.
    int lastBottom = band.rect.top();
    for (int k = 1; k <= 20; ++k) {
        const QRect q = r.items(QString("lq%1").arg(k)).first().rect;
        EXPECT_GT(q.top(), lastBottom) << k;
        EXPECT_LE(q.bottom(), band.rect.bottom()) << k;
        lastBottom = q.bottom();
        EXPECT_EQ(text(r, QString("lq%1").arg(k), 0).isEmpty(), false);
    }
}

TEST_F(AddSubSheets, EveryAnswerSheetStartsFromTheDesignWhileAnEarlierOneIsStillOpen) {
    // A division screen's answer sheet: twelve lines.
    QList<worked::AnswerSheetLine> twelve;
    // Line k reads 3k divided by 3 with the answer k, so the last is 36 ÷ 3 and 12. 0xF7 is the
    // Unicode code of the division sign.
    for (int k = 1; k <= 12; ++k)
        twelve << worked::AnswerSheetLine{QString("%1 %2 3").arg(3 * k).arg(QChar(0xF7)), QString::number(k)};
    worked::fillAnswerSheet("2-DIGIT DIVISION EXERCISE", twelve, "3").show();
    Report* division = PreviewLog::lastReport();
    EXPECT_FALSE(shown(*division, "lq13"));
    EXPECT_FALSE(shown(*division, "s2")); // the whole line goes, boxes included

    Screen* s = sbt::open("additionform");
    exercise(s);
    answerSheet(s);
    Report* addition = PreviewLog::lastReport();
    ASSERT_NE(addition, division);
    // The three are the division answer sheet, the addition exercise and the addition answer
    // sheet.
    EXPECT_EQ(PreviewLog::openPreviews().size(), 3);
    for (int k = 13; k <= 16; ++k) EXPECT_TRUE(shown(*addition, QString("lq%1").arg(k))) << k;
    EXPECT_TRUE(shown(*addition, "s2"));
    EXPECT_EQ(text(*addition, "label6"), "2-DIGIT ADDITION EXERCISE");
    // The lines of a sixteen-line sheet stand where they were designed.
    EXPECT_EQ(addition->items("lq16").first().rect.top() - addition->items("lq1").first().rect.top(), 11070 - 1110);

    // The exercise sheet printed after it shows its name block again.
    exercise(s);
    Report* sheet = PreviewLog::lastReport();
    EXPECT_TRUE(sheet->pageTexts(0).contains("Name :"));
    // The answer sheet's marking must not carry over to the exercise sheet printed after it.
    EXPECT_FALSE(shown(*sheet, "lsolution"));
}

TEST_F(AddSubSheets, WorkedSolutionSheetHasOneBandPerOwnProblemInSolvingOrder) {
    Screen* s = sbt::open("additionform");
    // With no own problem solved yet there is nothing to print, and the click is expected to be
    // refused.
    EXPECT_FALSE(sbt::click(s->ctl("lblprintsol")));
    solveOwn(s, "4738");
    solveOwn(s, "9999");
    sbt::click(s->ctl("lbleasy")); // a generated problem in between is not on the sheet
    solveOwn(s, "1234");
    // Solving may have logged sounds of its own; after clearing, only those of the print click
    // remain.
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblprintsol")));
    EXPECT_EQ(CueLog::names(), QStringList({"\\wave\\print.wav"}));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport52");
    EXPECT_EQ(r->caption(), "ADDITION PROBLEM SOLUTION");
    EXPECT_EQ(text(*r, "label6"), "2-DIGIT ADDITION PROBLEM SOLUTION");
    ASSERT_EQ(r->dataSource()->recordCount(), 3);
    // n1 and n2 are the two numbers, n3 the carry, n4 and n5 the top digits, n6 and n7 the bottom
    // digits, n8 and n9 the result. Here 7 + 8 = 15 leaves 5 and carries 1, and 4 + 3 + 1 gives 8.
    const QStringList first = {"47", "38", "1", "4", "7", "3", "8", "8", "5"};
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(text(*r, QString("n%1").arg(k), 0), first[k - 1]) << k;
    // In 99 + 99 the tens come to 9 + 9 + 1, and the leftmost result field takes both digits of
    // 19.
    EXPECT_EQ(text(*r, "n8", 1), "19");
    // Record 2 is 12 + 34: a missing carry is printed as "0", not left blank.
    EXPECT_EQ(text(*r, "n3", 2), "0");
    EXPECT_EQ(text(*r, "n1", 2), "12");
    EXPECT_TRUE(s->ctl("lblprintsol").enabled()); // printing changes nothing on the screen
    EXPECT_EQ(s->ctl("ListView2").lvCount(), 3);

    // The 4-digit addition screen prints its solutions without a sound.
    Screen* h = sbt::open("hadditionform");
    solveOwn(h, "12345678");
    CueLog::clear();
    sbt::click(h->ctl("lblprintsol"));
    EXPECT_TRUE(CueLog::names().isEmpty());
    EXPECT_EQ(PreviewLog::lastReport()->name(), "DataReport54");
    // Two numbers, three carries and eight digits come first, so n14 is the thousands digit of the
    // result: 1234 + 5678 = 6912.
    EXPECT_EQ(text(*PreviewLog::lastReport(), "n14", 0), "6");
}

TEST_F(AddSubSheets, SubtractionSolutionsStrikeTheBorrowedDigits) {
    struct C {
        const char* screen;
        const char* digits;
        const char* layout;
        QStringList values;  // n3 onward: new values over the top digits
        QStringList strikes; // ts1 onward
    };
    // In 52 - 17 the units 2 are short of 7, so the 5 becomes 4, the 2 becomes 12, and both are
    // struck. 58 - 23 borrows nothing and leaves its fields blank. In 5000 - 1234 the borrowing
    // runs through the zeros, giving 4, 9, 9, 10.
    const C cases[] = {
        {"subtractfrm", "5217", "DataReport55", {"4", "12"}, {"_", "_"}},
        {"subtractfrm", "5823", "DataReport55", {"", ""}, {"", ""}},
        {"msubtractfrm", "352127", "DataReport56", {"", "4", "12"}, {"", "_", "_"}},
        {"hsubtractfrm", "50001234", "DataReport57", {"4", "9", "9", "10"}, {"_", "_", "_", "_"}},
    };
    for (const C& c : cases) {
        Screen* s = sbt::open(c.screen);
        solveOwn(s, c.digits);
        sbt::click(s->ctl("lblprintsol"));
        const Report& r = *PreviewLog::lastReport();
        EXPECT_EQ(r.name(), c.layout);
        EXPECT_EQ(r.caption(), "ADDITION PROBLEM SOLUTION");
        for (int i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(text(r, QString("n%1").arg(3 + i), 0), c.values[i]) << c.digits << " n" << 3 + i;
            EXPECT_EQ(text(r, QString("ts%1").arg(1 + i), 0), c.strikes[i]) << c.digits << " ts" << 1 + i;
            // Each mark runs across the digit under it.
            const QRect mark = r.items(QString("ts%1").arg(1 + i)).first().rect;
            // The top digits follow the two numbers and one new value per column. With two
            // columns, n5 is therefore the digit under ts1.
            const QRect digit = r.items(QString("n%1").arg(3 + c.values.size() + i)).first().rect;
            EXPECT_EQ(mark.left(), digit.left());
            // An underscore is drawn near the foot of its box, so the box has to start higher than
            // the digit's for the stroke to cross the digit.
            EXPECT_GE(digit.top() - mark.top(), 90);
            EXPECT_LE(digit.top() - mark.top(), 120);
        }
        s->unload();
        sbt::settle();
    }
}

TEST_F(AddSubSheets, TwentyOwnProblemsBreakOverPagesWithNothingCut) {
    Screen* s = sbt::open("hsubtractfrm");
    // Both numbers keep four digits and the top one stays larger throughout: 9000 - 1000 for i =
    // 0, 8867 - 1247 for i = 19.
    for (int i = 0; i < 20; ++i) solveOwn(s, QString("%1%2").arg(9000 - 7 * i).arg(1000 + 13 * i));
    sbt::click(s->ctl("lblprintsol"));
    const Report& r = *PreviewLog::lastReport();
    ASSERT_EQ(r.dataSource()->recordCount(), 20);
    EXPECT_GE(r.pageCount(), 4);
    QList<int> records;
    int footers = 0;
    for (int p = 0; p < r.pageCount(); ++p) {
        bool header = false;
        for (const PageBand& b : r.pages()[p].bands) {
            // Section2 is looked for on each page separately, while Section5 is counted over the
            // whole report and must turn up once.
            header |= b.section == "Section2";
            footers += b.section == "Section5";
            EXPECT_GE(b.rect.top(), Report::MarginY);
            // A band cut by the page break would reach below this limit.
            EXPECT_LE(b.rect.bottom(), Report::PaperHeight - Report::MarginY);
            if (b.section == "Section1") records << b.record;
        }
        EXPECT_TRUE(header) << "page " << p;
        EXPECT_TRUE(r.pageTexts(p).contains("4-DIGIT SUBTRACTION PROBLEM SOLUTION"));
    }
    EXPECT_EQ(footers, 1);
    QList<int> expected;
    for (int i = 0; i < 20; ++i) expected << i;
    // Comparing the whole list shows at once that no record is dropped, printed twice or out of
    // order across the page breaks.
    EXPECT_EQ(records, expected);
    EXPECT_EQ(text(r, "n1", 19), QString::number(9000 - 7 * 19));
}

namespace {

// Column subtraction as it is done on paper, from the units leftwards: a top
// digit short of the digit under it takes ten from its left neighbour. A
// struck digit shows its new value over it; the difference digit by digit.
struct PaperSubtraction {
    QStringList over;     // the new value over each top digit, "" when it stands as it is
    // Index 0 is the leftmost column, as in the digit strings.
    QList<bool> struck;
    QString difference;   // as many digits as the numbers, leading zeros kept
};

// Both strings must have the same length and top must not be less than bottom, as a ten still owed
// after the leftmost column is dropped. For 503 - 278 the units become 13 and leave 5, the tens 0
// - 1 + 10 = 9 leave 2, and the hundreds 4 leave 2.
PaperSubtraction onPaper(const QString& top, const QString& bottom) {
    const int d = int(top.size());
    PaperSubtraction p{QStringList(d), QList<bool>(d), QString(d, '0')};
    bool lent = false;
    for (int c = d - 1; c >= 0; --c) {
        const int below = bottom[c].digitValue();
        // A zero that has lent a ten stands at -1 here. That is below any digit, so it takes a ten
        // itself and becomes 9.
        int value = top[c].digitValue() - (lent ? 1 : 0);
        const bool shortOf = value < below;
        if (shortOf) value += 10;
        p.struck[c] = lent || shortOf;
        if (p.struck[c]) p.over[c] = QString::number(value);
        // After the borrowing step the difference lies between 0 and 9, so it is one character.
        p.difference[c] = QChar('0' + value - below);
        // Set last, because the lines above still need to know whether this column lent to its
        // right neighbour.
        lent = shortOf;
    }
    return p;
}

// Where a printed text's baseline lies: the top of its box and its font's ascent.
int baseline(Report& r, const PageItem& it) {
    const ReportFont f = r.control(it.section, it.name).spec().font;
    QFont font(f.family);
    // The font is measured in page units, 20 to a point, so that its ascent can be added to the
    // box's top.
    font.setPixelSize(int(std::lround(f.size * 20)));
    font.setBold(f.bold);
    return it.rect.top() + int(std::lround(QFontMetricsF(font).ascent()));
}

// Returns the whole item, since the callers need its rectangle, and nothing when the record has no
// such control.
std::optional<PageItem> itemOf(const Report& r, const QString& name, int record) {
    for (const PageItem& it : r.items(name))
        if (it.record == record) return it;
    return std::nullopt;
}

} // namespace

// Many own subtractions, the borrow chains a child meets among them: the
// screen's last panel and the printed band show the paper working, the
// difference is the true one, and the top number stands on one line with
// each strike mark across its own digit.
TEST_F(AddSubSheets, SubtractionWorkingIsTheTrueOneAndEachRowKeepsOneBaseline) {
    struct Level3 {
        const char* screen;
        Level level;
        QStringList fixed; // top and bottom digits
    };
    // Fixed problems make sure of the awkward cases: borrowing across zeros as in 1000 - 0001, and
    // equal numbers as in 41 - 41.
    const Level3 levels[] = {
        {"subtractfrm", Level::E, {"5217", "5048", "1009", "4141", "9900", "1918"}},
        {"msubtractfrm", Level::M, {"503278", "100001", "100099", "325152", "999000", "400399"}},
        {"hsubtractfrm", Level::H, {"50001234", "80000999", "12001199", "86172861", "10000001", "41414141",
                                    "90090909", "20001999", "30100299"}},
    };
    Random::seed(4711);
    for (const Level3& l : levels) {
        SCOPED_TRACE(l.screen);
        const int d = digitsOf(l.level);
        QStringList problems = l.fixed;
        int limit = 1;
        for (int i = 0; i < d; ++i) limit *= 10;
        // Drawn problems fill the list up to thirty, the larger number first and both padded: 7
        // and 42 at two digits become "4207".
        while (problems.size() < 30) {
            const int a = Random::below(limit), b = Random::below(limit);
            problems << QString::number(std::max(a, b)).rightJustified(d, '0') +
                            QString::number(std::min(a, b)).rightJustified(d, '0');
        }
        Screen* s = sbt::open(l.screen);
        const PanelNames& last = columnNames(Op::Sub, l.level).panels.back();
        // Kept in solving order, which is also the order of the printed records, so truth[rec]
        // belongs to problems[rec].
        QList<PaperSubtraction> truth;
        for (const QString& p : problems) {
            const QString top = p.left(d), bottom = p.mid(d);
            SCOPED_TRACE((top + " - " + bottom).toStdString());
            solveOwn(s, p);
            truth << onPaper(top, bottom);
            const PaperSubtraction& t = truth.last();
            // Checks the test's own paper working against integer arithmetic before the screen is
            // judged by it.
            EXPECT_EQ(t.difference.toInt(), top.toInt() - bottom.toInt());
            EXPECT_EQ(s->ctl("lblans").caption(), top + " - " + bottom + " = " + t.difference);
            const Ctl units = s->ctl(last.top[std::size_t(d - 1)]);
            for (int c = 0; c < d; ++c) {
                const Ctl digit = s->ctl(last.top[std::size_t(c)]);
                EXPECT_EQ(digit.fontStrikethru(), t.struck[c]) << "column " << c;
                const Ctl over = s->ctl(last.above[std::size_t(c)]);
                EXPECT_EQ(over.visible(), t.struck[c]) << "column " << c;
                // The caption is compared only for a struck digit; otherwise the label is hidden
                // and its text doesn't matter.
                if (t.struck[c]) { EXPECT_EQ(over.caption(), t.over[c]) << "column " << c; }
                EXPECT_EQ(s->ctl(last.result[std::size_t(c)]).caption(), QString(t.difference[c]));
                // One row, one line: the same top, height and type as the units digit.
                EXPECT_EQ(digit.top(), units.top());
                EXPECT_EQ(digit.height(), units.height());
                EXPECT_EQ(digit.fontSize(), units.fontSize());
            }
        }
        ASSERT_TRUE(sbt::click(s->ctl("lblprintsol")));
        Report& r = *PreviewLog::lastReport();
        ASSERT_EQ(r.dataSource()->recordCount(), problems.size());
        for (int rec = 0; rec < problems.size(); ++rec) {
            SCOPED_TRACE(problems[rec].toStdString());
            const PaperSubtraction& t = truth[rec];
            // After n1 and n2 come d new values, d top digits, d bottom digits and d result
            // digits. For d = 4 the top digits are n7 to n10, and n10 is the units digit.
            const std::optional<PageItem> units = itemOf(r, QString("n%1").arg(3 + 2 * d - 1), rec);
            ASSERT_TRUE(units);
            std::optional<PageItem> firstMark;
            for (int c = 0; c < d; ++c) {
                EXPECT_EQ(text(r, QString("n%1").arg(3 + c), rec), t.over[c]) << "column " << c;
                EXPECT_EQ(text(r, QString("n%1").arg(3 + 3 * d + c), rec), QString(t.difference[c]));
                const std::optional<PageItem> digit = itemOf(r, QString("n%1").arg(3 + d + c), rec);
                const std::optional<PageItem> mark = itemOf(r, QString("ts%1").arg(1 + c), rec);
                ASSERT_TRUE(digit && mark);
                // Baselines are compared instead of box tops, because digits in different fonts
                // can share a top and still not stand on one line.
                EXPECT_EQ(baseline(r, *digit), baseline(r, *units)) << "column " << c;
                EXPECT_EQ(mark->text, t.struck[c] ? "_" : "") << "column " << c;
                // An unstruck column still has its mark item, but with empty text, so its position
                // is not checked.
                if (!t.struck[c]) continue;
                // The mark lies over its own digit, level with the other marks of the row.
                EXPECT_TRUE(mark->rect.intersects(digit->rect)) << "column " << c;
                EXPECT_GE(mark->rect.center().x(), digit->rect.left());
                EXPECT_LE(mark->rect.center().x(), digit->rect.right());
                // The first struck column from the left sets the height that the row's other marks
                // must match.
                if (!firstMark) firstMark = mark;
                EXPECT_EQ(mark->rect.top(), firstMark->rect.top());
            }
        }
        closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}
