// The big-number and decimal reading screens, driven as a child drives them.
#include "facilities/readnumbers/decimalwords.h"
#include "facilities/readnumbers/numberreading.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/speech.h"
#include "platform/twips.h"
#include "shell/facility.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/readnumbers/spoken.h"
#include "tests/support/harness.h"

#include <QFontMetricsF>
#include <cmath>
#include <set>

using namespace sb;
using namespace sb::readnumbers;

namespace {

// Drives the two number reading screens by clicks, timer ticks and changed captions, and checks
// what shows on the screen, what is heard and what comes out on the sheets. Expected words come
// from the spoken helpers, and the numbers of a solution are compared with those read earlier from
// its exercise. The cue and speech logs keep gathering entries, so a test clears them just before
// the click it examines. Printing has an order: the print button opens the panel, the exercise
// button makes the sheet, and the panel is opened again before the solution is asked for.
class ReadScreens : public sbt::ScreenTest {
protected:
    // Bands count from 0, one for each row of the sheet, so the default suits a single item or the
    // first row.
    static QString text(Report* r, const QString& name, int band = 0) { return r->items(name).value(band).text; }
    // "54.10" as a teacher reads it: Fifty Four Point One Zero.
    static QString spokenDecimal(const QString& n) {
        // The whole part is read as one number and the decimals digit by digit: with the point at
        // index 2 in "54.10", left gives "54" and mid(3) gives "10", read as One Zero and not as
        // Ten.
        const int point = int(n.indexOf('.'));
        return spoken::indian(n.left(point).toLongLong()) + " Point " + spoken::digits(n.mid(point + 1));
    }
};

} // namespace

TEST_F(ReadScreens, MakePartsFillsTheBoxesAndTheReadingIsSpoken) {
    // The seed is set before the screen opens because the opening number is already drawn by then.
    Random::seed(3);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    const QString first = s->ctl("num").caption();
    EXPECT_EQ(first.size(), 3);
    EXPECT_FALSE(s->ctl("lblsound").visible());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());

    ASSERT_TRUE(sbt::click(s->ctl("opt11")));
    EXPECT_EQ(s->ctl("num").caption().size(), 12);
    // The drawn number is overwritten so that the answer is known: the parts are made from the
    // caption as it stands. Box 0 holds the ones and box 11 the leftmost digit, so 110000000015
    // puts 1 in box 11, 0 in box 5, 1 in box 1 and 5 in box 0.
    s->ctl("num").setCaption("110000000015");
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblparts")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\icheck.wav");
    EXPECT_EQ(s->ctl("lresult").caption(), "One Hundred Ten Billion Fifteen");
    EXPECT_EQ(s->ctl("lbno", 11).caption(), "1");
    EXPECT_EQ(s->ctl("lbno", 5).caption(), "0");
    // A zero inside the number still gets its digit and its picture; just its word stays empty.
    EXPECT_EQ(s->ctl("fnum", 5).picture(), "/numbac.jpg");
    EXPECT_EQ(s->ctl("lbtext", 5).caption(), "");
    EXPECT_EQ(s->ctl("lbtext", 1).caption(), "Ten");
    EXPECT_EQ(s->ctl("lbtext", 0).caption(), "Five");

    SpeechLog::clear();
    // The click speaks nothing by itself. It starts Timer3, and the first tick speaks the reading
    // and stops the timer.
    ASSERT_TRUE(sbt::click(s->ctl("lblsound")));
    EXPECT_TRUE(s->ctl("Timer3").enabled());
    sbt::tick(s->ctl("Timer3"));
    sbt::tick(s->ctl("Timer3")); // stopped after speaking: said once
    ASSERT_EQ(SpeechLog::texts(), QStringList{"One Hundred Ten Billion Fifteen"});
    EXPECT_EQ(SpeechLog::records().last().rate, -4);
    EXPECT_FALSE(s->ctl("Timer3").enabled());

    // Refresh after a 12-digit reading empties all twelve boxes and hides the sound button.
    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    EXPECT_FALSE(s->ctl("lblsound").visible());
    EXPECT_EQ(s->ctl("num").caption().size(), 12);
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(s->ctl("lbno", k).caption(), "");
        EXPECT_EQ(s->ctl("fnum", k).picture(), "");
    }
    // A shorter number leaves the boxes above it blank.
    ASSERT_TRUE(sbt::click(s->ctl("opt2")));
    // This option gives three digits, so boxes 0 to 2 are filled and box 3 is the first that must
    // stay blank.
    ASSERT_TRUE(sbt::click(s->ctl("lblparts")));
    EXPECT_EQ(s->ctl("fnum", 3).picture(), "");
    EXPECT_EQ(s->ctl("lbtext", 3).caption(), "");
    EXPECT_FALSE(s->ctl("lbno", 2).caption().isEmpty());
}

TEST_F(ReadScreens, ReadformKeepsTheVoiceItFindsAndMakesOneWhenNone) {
    // With no voice in the shared module state, opening the screen has to make one.
    M().speechvoice.reset();
    Screen* s = sbt::open("readform");
    ASSERT_NE(M().speechvoice, nullptr);
    // This copy keeps the first voice alive across the unload, so a new voice could not turn up at
    // the same address and pass for it.
    const auto voice = M().speechvoice;
    s->unload();
    sbt::open("readform");
    EXPECT_EQ(M().speechvoice, voice);
}

// Both print panels open and close with the print cue. A new range of big
// numbers takes the solution away (nothing was printed for it); the decimal
// levels leave it for the sheet already printed.
TEST_F(ReadScreens, PanelsSoundThePrintCueAndOnlyANewRangeTakesTheSolutionAway) {
    // One row for each screen, since the two name their exercise and level buttons differently and
    // disagree on what a level click does to the solution.
    const struct {
        const char* screen;
        const char* exercise;
        const char* level;
        bool levelTakesSolution;
    } cases[] = {{"readform", "lblexam", "opt4", true}, {"decimalform", "lblexercise", "ophundred", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        Screen* s = sbt::open(c.screen);
        ASSERT_NE(s, nullptr);
        // The order matters: the close button lies on the panel that the first click opens.
        // Clearing the log on each round ties the cue to its own button.
        for (const char* button : {"lblprint", "lclose"}) {
            CueLog::clear();
            ASSERT_TRUE(sbt::click(s->ctl(button))) << button;
            EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav") << button;
        }
        EXPECT_FALSE(s->ctl("picpoption").visible());
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        // An exercise has to be printed first, as that is what enables the solution; only then can
        // the level click be seen to take it away or leave it.
        ASSERT_TRUE(sbt::click(s->ctl(c.exercise)));
        closeAllPreviews();
        ASSERT_TRUE(sbt::click(s->ctl(c.level)));
        // Expected disabled on readform and still enabled on decimalform.
        EXPECT_EQ(s->ctl("lblsolution").enabled(), !c.levelTakesSolution);
        s->unload();
    }
}

TEST_F(ReadScreens, BigNumberSheetsAndTheirSolution) {
    Random::seed(9);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("opt9"))); // ten digits, beyond 32 bits
    // Kept to show further down that printing draws its own numbers and leaves the one on the
    // screen alone.
    const QString shown = s->ctl("num").caption();
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexam")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport4");
    EXPECT_EQ(PreviewLog::last()->windowTitle(), "READ NUMBERS EXERCISE");
    EXPECT_EQ(ex->pageCount(), 1);
    EXPECT_EQ(ex->items("Text1").size(), 4);
    QStringList numbers;
    for (int b = 0; b < 4; ++b) {
        numbers << text(ex, "Text1", b);
        EXPECT_EQ(numbers.last().size(), 10);
        // The digit and word fields belong to the solution, so on the exercise they must come out
        // empty.
        EXPECT_EQ(text(ex, "ln3", b), "");
        EXPECT_EQ(text(ex, "lnumtext", b), "");
    }
    const QStringList head = ex->pageTexts(0);
    EXPECT_TRUE(head.contains("READ NUMBERS EXERCISE"));
    EXPECT_TRUE(head.contains("Examiner :"));
    EXPECT_FALSE(head.contains("SOLUTION"));
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled()); // every exercise sheet has new numbers
    EXPECT_EQ(s->ctl("num").caption(), shown);

    // Printing the exercise closed the panel, so it has to be opened again to reach the solution
    // button.
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    EXPECT_TRUE(CueLog::names().isEmpty());
    Report* sol = PreviewLog::lastReport();
    ASSERT_NE(sol, nullptr);
    for (int b = 0; b < 4; ++b) {
        const QString n = numbers[b];
        EXPECT_EQ(text(sol, "Text1", b), n);
        EXPECT_EQ(text(sol, "ln1", b), "");
        // The twelve digit columns are aligned on the ones. Ten digits therefore leave ln1 and ln2
        // empty, start in ln3 (12 - 10 + 1) and end in ln12.
        EXPECT_EQ(text(sol, "ln3", b), n.left(1));
        EXPECT_EQ(text(sol, "ln12", b), n.right(1));
        // Places count from 0 at the ones, so the first of ten digits stands at place 9.
        EXPECT_EQ(text(sol, "lt3", b), readnumbers::placeWord(n[0].digitValue(), 9));
        EXPECT_EQ(text(sol, "lnumtext", b), spoken::big(n.toLongLong()));
        // List rows count from 1 while bands count from 0. Column 2 is ln1, which makes column 12
        // ln11, the tens: index 8 in a number of ten digits.
        EXPECT_EQ(s->ctl("ListView1").lvSubItem(b + 1, 12), n.mid(8, 1)); // "ln11" of the kept row
    }
    const QStringList solHead = sol->pageTexts(0);
    EXPECT_TRUE(solHead.contains("SOLUTION"));
    EXPECT_TRUE(solHead.contains("READ NUMBERS EXERCISE"));
    EXPECT_FALSE(solHead.contains("Examiner :"));
    EXPECT_FALSE(solHead.contains("Name :"));

    // A range option takes the solution away until the next exercise.
    ASSERT_TRUE(sbt::click(s->ctl("opt3")));
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
}

TEST_F(ReadScreens, DecimalScreenMakesPartsAndSpeaks) {
    Random::seed(5);
    Screen* s = sbt::open("decimalform");
    ASSERT_NE(s, nullptr);
    const QString opening = s->ctl("num").caption();
    const int point = opening.indexOf('.');
    ASSERT_GT(point, 0);
    // The point and two decimals make three characters: "54.10" has size 5 with its point at index
    // 2.
    EXPECT_EQ(opening.size() - point, 3);
    // Decimals start at 10, so the first digit after the point is not a zero.
    EXPECT_GE(opening.mid(point + 1).toInt(), 10);
    EXPECT_EQ(M().optflag[1], 1);

    ASSERT_TRUE(sbt::click(s->ctl("ophundred")));
    // The level flags exclude each other: choosing the hundreds sets flag 2 and must clear flag 1,
    // which was set on opening.
    EXPECT_EQ(M().optflag[2], 1);
    EXPECT_EQ(M().optflag[1], 0);
    const QString n = s->ctl("num").caption();
    const double v = n.toDouble();
    // The upper bound is 1001 because the whole part may be 1000 and still carry decimals, as in
    // 1000.25.
    EXPECT_TRUE(v >= 100 && v < 1001) << n.toStdString();
    EXPECT_FALSE(s->ctl("lblsound").visible());
    ASSERT_TRUE(sbt::click(s->ctl("lblparts")));
    // The two part labels split the number at its point, so joining them again must give the
    // caption exactly, trailing zero included.
    EXPECT_EQ(s->ctl("lblnum1").caption() + "." + s->ctl("lblnum2").caption(), n);
    EXPECT_EQ(s->ctl("lresult").caption(), spokenDecimal(n));
    ASSERT_TRUE(s->ctl("lblsound").visible());

    SpeechLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblsound")));
    // Two ticks and one text in the log: the second tick must not repeat the reading.
    sbt::tick(s->ctl("Timer3"), 2);
    EXPECT_EQ(SpeechLog::texts(), QStringList{s->ctl("lresult").caption()});

    ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    EXPECT_EQ(s->ctl("lresult").caption(), "");
    EXPECT_FALSE(s->ctl("lblsound").visible());
}

namespace {
// Pixels of an option drawn in its own caption colour, as it stands on the screen.
int pixelsInCaptionColour(const Ctl& option) {
    // Grabs the option as it is really painted, so the count tells what a child sees and not just
    // whether the control is enabled.
    const QImage img = option.widget()->grab().toImage();
    const QColor fore = vbColor(option.foreColor());
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // The three channel differences are summed and the comparison adds 1 or 0. Against
            // black, a pixel of (10, 10, 10) differs by 30 and counts, while (20, 20, 20) differs
            // by 60 and does not, so greyed text stays out.
            n += std::abs(c.red() - fore.red()) + std::abs(c.green() - fore.green()) +
                     std::abs(c.blue() - fore.blue()) < 40;
        }
    return n;
}
} // namespace

// Before anything is printed SAME cannot be chosen, and it looks so: greyed
// on the panel's picture, as on every other panel; after a print it is dark.
TEST_F(ReadScreens, DecimalPanelGreysSameUntilASheetIsPrinted) {
    Random::seed(8);
    Screen* s = sbt::open("decimalform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_FALSE(s->ctl("optsame").enabled());
    // NEW is enabled and serves as the yardstick: it proves that caption pixels are found at all,
    // without which the zero for SAME would mean nothing.
    EXPECT_GT(pixelsInCaptionColour(s->ctl("optnew")), 10);
    EXPECT_EQ(pixelsInCaptionColour(s->ctl("optsame")), 0);
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_GT(pixelsInCaptionColour(s->ctl("optsame")), 10);
}

TEST_F(ReadScreens, DecimalSheetsKeepTheirTypeAndWords) {
    Random::seed(8);
    Screen* s = sbt::open("decimalform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport6");
    EXPECT_EQ(PreviewLog::last()->windowTitle(), "DECIMAL NUMBERS EXERCISE - [NUMBER TO TEXT]");
    EXPECT_EQ(ex->pageCount(), 1);
    EXPECT_TRUE(ex->pageTexts(0).contains("DECIMAL NUMBERS EXERCISE - [NUMBER TO TEXT]"));
    QStringList numbers;
    // Eight numbers to a sheet, kept as text so that the later sheets can be compared digit for
    // digit.
    for (int b = 0; b < 8; ++b) {
        numbers << text(ex, "Text1", b);
        const double v = numbers.last().toDouble();
        EXPECT_TRUE(v >= 10 && v < 100) << numbers.last().toStdString();
        EXPECT_EQ(text(ex, "lblnum", b), "");
    }
    EXPECT_TRUE(s->ctl("optsame").enabled());

    // The same sheet in the other type has its words, and its solution answers it.
    s->ctl("cmbptype").setListIndex(1);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    // SAME makes the next exercise reuse the kept numbers; only the type chosen in the list
    // changes what is printed of them.
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    Report* same = PreviewLog::lastReport();
    ASSERT_NE(same, nullptr);
    EXPECT_TRUE(same->pageTexts(0).contains("DECIMAL NUMBERS EXERCISE - [TEXT TO NUMBER]"));
    // The sheet prints its words in capitals, so 54.10 would stand there as FIFTY FOUR POINT ONE
    // ZERO.
    for (int b = 0; b < 8; ++b) EXPECT_EQ(text(same, "Text1", b), spokenDecimal(numbers[b]).toUpper()) << b;

    s->ctl("cmbptype").setListIndex(0); // changed again before the solution: the sheet's own type holds
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\fac3s1.wav");
    Report* sol = PreviewLog::lastReport();
    ASSERT_NE(sol, nullptr);
    // The list already says number to text again, so this heading can come only from the type kept
    // with the printed sheet.
    EXPECT_TRUE(sol->pageTexts(0).contains("DECIMAL NUMBERS EXERCISE - [TEXT TO NUMBER]"));
    EXPECT_TRUE(sol->pageTexts(0).contains("SOLUTION"));
    EXPECT_FALSE(sol->pageTexts(0).contains("Score :"));
    for (int b = 0; b < 8; ++b) {
        // The solution adds the figures in lblnum and repeats the words of the exercise unchanged.
        EXPECT_EQ(text(sol, "lblnum", b), numbers[b]);
        EXPECT_EQ(text(sol, "Text1", b), text(same, "Text1", b));
    }
}

TEST_F(ReadScreens, TwelveDigitSolutionRowReadsEachPlaceOnItsOwn) {
    Random::seed(4);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("opt11")));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexam")));
    Ctl lv = s->ctl("ListView1");
    ASSERT_EQ(lv.lvCount(), 4);
    // The solution is worked out from column 1 of the list that the exercise filled. Writing there
    // after the exercise and before the solution puts chosen numbers on the sheet.
    lv.lvSetSubItem(1, 1, "110000000015");
    lv.lvSetSubItem(2, 1, "9876543210"); // ten digits on a twelve-digit sheet: aligned on the ones
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    Report* sol = PreviewLog::lastReport();
    ASSERT_NE(sol, nullptr);
    // Columns: 0 "Id", 1 "Num1", 2.."13" "ln1".."ln12", 14..25 "lt1".."lt12".
    EXPECT_EQ(lv.lvSubItem(1, 14), "One Hundred"); // lt1
    EXPECT_EQ(lv.lvSubItem(1, 15), "Ten");         // lt2
    // Columns 16 to 23 are lt3 to lt10, the eight zeros between the leading 11 and the final 15; a
    // zero has no word.
    for (int c = 16; c <= 23; ++c) EXPECT_EQ(lv.lvSubItem(1, c), "") << c;
    EXPECT_EQ(lv.lvSubItem(1, 24), "Ten");  // lt11
    EXPECT_EQ(lv.lvSubItem(1, 25), "Five"); // lt12
    EXPECT_EQ(text(sol, "lt1", 0), "One Hundred");
    EXPECT_EQ(text(sol, "ln5", 0), "0");
    EXPECT_EQ(text(sol, "lt12", 0), "Five");
    EXPECT_EQ(text(sol, "lnumtext", 0), "One Hundred Ten Billion Fifteen");
    // In the second row 9876543210 leaves ln2 empty and puts 9 in ln3. The 8 falls in the fourth
    // column, the hundreds of its group of three, and so reads Eight Hundred.
    EXPECT_EQ(text(sol, "ln2", 1), "");
    EXPECT_EQ(text(sol, "ln3", 1), "9");
    EXPECT_EQ(text(sol, "lt4", 1), "Eight Hundred");

    // Printed again, the same sheet.
    const QStringList first = sol->pageTexts(0);
    // Making the solution must not alter the kept rows, or a second print would differ from the
    // first.
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    ASSERT_NE(PreviewLog::lastReport(), nullptr);
    EXPECT_EQ(PreviewLog::lastReport()->pageTexts(0), first);
}

// The longest readings of twelve digits stay on their answer line of the
// printed page: 777777777777 and the number made of the widest group four times.
TEST_F(ReadScreens, TheLongestReadingFitsItsAnswerLine) {
    const QFont probe = [] {
        QFont f("Arial");
        f.setPixelSize(150); // only to find the widest group
        return f;
    }();
    int widest = 1;
    // Tries each group of three digits and keeps the one with the widest words; on a tie the
    // smaller number stays.
    for (int g = 1; g <= 999; ++g)
        if (QFontMetricsF(probe).horizontalAdvance(spoken::big(g)) >
            QFontMetricsF(probe).horizontalAdvance(spoken::big(widest)))
            widest = g;
    // Later groups need their leading zeros to keep their places: a widest group of 73 would give
    // 73073073073. The first group goes in without padding.
    const QString group = QString::number(widest).rightJustified(3, '0');
    const QStringList longest = {"777777777777", QString::number(widest) + group + group + group};

    Random::seed(6);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("opt11")));
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexam")));
    // Just the first two rows are replaced, and only those two bands are measured below.
    for (int row = 1; row <= 2; ++row) s->ctl("ListView1").lvSetSubItem(row, 1, longest[row - 1]);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    Report* sol = PreviewLog::lastReport();
    ASSERT_NE(sol, nullptr);
    const ReportControlSpec spec = sol->control("Section1", "lnumtext").spec();
    QFont font(spec.font.family);
    // Item rectangles are in twips, and a point is 20 of them, so a font of 12 points is measured
    // at a pixel size of 240. Text and rectangle are then in the same unit.
    font.setPixelSize(int(std::lround(spec.font.size * 20))); // twips
    font.setBold(spec.font.bold);
    const QFontMetricsF fm(font);
    for (int band = 0; band < 2; ++band) {
        const QRect line = sol->items("Shape5").value(band).rect;
        const PageItem it = sol->items("lnumtext").value(band);
        SCOPED_TRACE(it.text.toStdString());
        EXPECT_EQ(it.text, spoken::big(longest[band].toLongLong()));
        // The measuring has to break lines as the control does: wrapped text shows an overflow in
        // its height, a single line in its width.
        const int flags = spec.wordWrap ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
        const QRectF used = fm.boundingRect(QRectF(it.rect), flags | int(Qt::AlignTop | Qt::AlignHCenter), it.text);
        EXPECT_LE(used.width(), it.rect.width());
        EXPECT_LE(used.height(), it.rect.height());
        // Fitting its own rectangle is not enough; that rectangle must also lie within the sides
        // and above the bottom of the answer line.
        EXPECT_GE(it.rect.left(), line.left());
        EXPECT_LE(it.rect.right(), line.right());
        EXPECT_LE(it.rect.bottom(), line.bottom());
    }
}

// The decimal screen's own numbers and its sheet's come from the level table:
// both reach the ends of the level's whole part and of the decimals.
TEST_F(ReadScreens, DecimalSheetAndScreenAgreeOnEachLevelsRange) {
    Random::seed(23);
    Screen* s = sbt::open("decimalform");
    ASSERT_NE(s, nullptr);
    const facility::Design* d = facility::designOf("decimalform");
    ASSERT_NE(d, nullptr);
    const char* const buttons[2] = {"optenth", "ophundred"};
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(buttons[level]);
        const DecimalLevel& l = decimalLevel(level == 1);
        // The caption on the screen's design and the word in the level table must match, as both
        // name the same level.
        EXPECT_EQ(QString(d->levels[0].card.captions[std::size_t(level)]), l.word);
        ASSERT_TRUE(sbt::click(s->ctl(buttons[level])));
        // Index 0 gathers the numbers of the screen and index 1 those of the sheets. The sets are
        // ordered, so begin and rbegin give the lowest and highest seen.
        std::set<int> whole[2], decimals[2];
        auto note = [&](int k, const QString& number) {
            const QStringList parts = number.split('.');
            // A failed ASSERT leaves only this lambda: the number is not noted, but the test goes
            // on.
            ASSERT_EQ(parts.size(), 2) << number.toStdString();
            ASSERT_EQ(parts[1].size(), 2) << number.toStdString();
            whole[k].insert(parts[0].toInt());
            decimals[k].insert(parts[1].toInt());
        };
        for (int i = 0; i < 600; ++i) {
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
            note(0, s->ctl("num").caption());
        }
        // 75 sheets of eight numbers make 600 draws, as many as were taken from the screen.
        for (int i = 0; i < 75; ++i) {
            ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
            // NEW has to be chosen so that each sheet draws again and does not repeat the last
            // one.
            ASSERT_TRUE(sbt::click(s->ctl("optnew")));
            ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
            Report* ex = PreviewLog::lastReport();
            ASSERT_NE(ex, nullptr);
            for (int b = 0; b < 8; ++b) note(1, text(ex, "Text1", b));
            closeAllPreviews();
        }
        // The ends, or within a hundredth of the span of them.
        const int near = (l.whole.highest - l.whole.lowest) / 100;
        // The margin is a whole-number division: a span of 89 gives 0, so both ends must be met
        // exactly, while a span of 900 allows 9 either way.
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k == 0 ? "screen" : "sheet");
            EXPECT_GE(*whole[k].begin(), l.whole.lowest);
            EXPECT_LE(*whole[k].begin(), l.whole.lowest + near);
            EXPECT_LE(*whole[k].rbegin(), l.whole.highest);
            EXPECT_GE(*whole[k].rbegin(), l.whole.highest - near);
            // The decimals get no margin: both of their ends must turn up among the draws.
            EXPECT_EQ(*decimals[k].begin(), kDecimalPlaces.lowest);
            EXPECT_EQ(*decimals[k].rbegin(), kDecimalPlaces.highest);
        }
    }
}

// Each range option draws numbers of its level's length, on the screen and on
// the sheet; its caption and the help name the same lengths.
TEST_F(ReadScreens, BigNumberSheetAndScreenAgreeOnEachLevelsLength) {
    Random::seed(5);
    Screen* s = sbt::open("readform");
    ASSERT_NE(s, nullptr);
    for (int level = 1; level <= kLengths; ++level) {
        SCOPED_TRACE(level);
        const int digits = digitsOfLevel(level);
        // Level 1 belongs to opt2, so the option's number is one more than the level.
        const Ctl option = s->ctl(QString("opt%1").arg(level + 1));
        EXPECT_EQ(option.caption(), lengthRangeText(digits));
        ASSERT_TRUE(sbt::click(option));
        EXPECT_EQ(s->ctl("num").caption().size(), digits);
        ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
        ASSERT_TRUE(sbt::click(s->ctl("lblexam")));
        Report* ex = PreviewLog::lastReport();
        ASSERT_NE(ex, nullptr);
        for (int b = 0; b < 4; ++b) EXPECT_EQ(text(ex, "Text1", b).size(), digits);
        closeAllPreviews();
    }
    const sb::help::Row* help = nullptr;
    for (const sb::help::Row& row : sb::help::readnumbersHelp())
        if (QString(row.title) == "READ NUMBER") help = &row;
    // Stops here if no help row bears the title, since the pointer is followed next.
    ASSERT_NE(help, nullptr);
    // The help's first step must name the lengths of the first and last levels, so a change to the
    // level table that forgets the help text fails here.
    EXPECT_TRUE(QString(help->steps[0]).contains(
        QString("from %1 digits to %2 digits").arg(digitsOfLevel(1)).arg(digitsOfLevel(kLengths))));
}
