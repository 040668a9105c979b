// The range buttons of the five number screens, chosen as a child chooses
// them: what the screen shows, what its sheet prints, the button's caption
// and the help all hold the run of the level table (numberslogic.h).
#include "facilities/numbers/numberslogic.h"
#include "facilities/numbers/numberwords.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/facility.h"
#include "shell/helprows.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QRegularExpression>

#include <set>

using namespace sb;
using namespace sb::numbers;

namespace {

using Numbers = std::set<int>;

// The number a text begins with ("12", " 7 - seven", "/dotnum/40.jpg" read from its digits).
int numberIn(const QString& text) {
    static const QRegularExpression kDigits("\\d+");
    return kDigits.match(text).captured().toInt();
}

struct LevelScreen {
    const char* name;
    const NumberLevels* levels;
    const char* button;     // range button k: button + k
    const char* joint;      // of its caption: "1 - 10", "1-10"
    const char* helpJoint;  // of the ranges the help names
    const char* printTool;  // opens the print panel
    QStringList prints;     // panel buttons clicked in turn; the last one's sheet is read
    const char* sheetItem;  // sheet item k: sheetItem + k, k = 1..run length
    Numbers (*shown)(Screen* s, int count); // what the screen shows of its range
};

Numbers captions(Screen* s, const char* array, int count) {
    Numbers out;
    for (int k = 1; k <= count; ++k) out.insert(numberIn(s->ctl(array, k).caption()));
    return out;
}

// The word buttons name the numbers: each is read back by its name.
Numbers namedOnWordButtons(Screen* s, int) {
    Numbers out;
    for (int k = 1; k <= 10; ++k) {
        const QString caption = s->ctl(QString("lnum%1").arg(k)).caption();
        for (int n = 1; n <= 200; ++n)
            if (numberName(n, kCloudName) == caption) out.insert(n);
    }
    return out;
}

// The star fills every box with its number.
Numbers starredBoxes(Screen* s, int count) {
    sbt::click(s->ctl("lblstar"));
    Numbers out;
    for (int k = 1; k <= count; ++k) out.insert(s->ctl("tmnum", k).text().toInt());
    return out;
}

const LevelScreen kScreens[] = {
    {"grblock", &kTens, "op", " - ", "-", "lblprint", {"lblnp1"}, "np",
     [](Screen* s, int n) { return captions(s, "lblsound", n); }},
    {"identifynum", &kTens, "optnum", "-", "-", "lblprint", {"lblexercise"}, "L", namedOnWordButtons},
    {"walphabet", &kTens, "optnum", "-", "-", "Label1", {"lblexercise"}, "Text",
     [](Screen* s, int n) { return captions(s, "inum", n); }},
    {"mnumform", &kTwenties, "op", "-", "-", "lblprint", {"lblexercise", "lblsolution"}, "tn", starredBoxes},
    {"puzzlenumform", &kPuzzle, "optnum", "-", " To ", "lblprint", {"lblexercise"}, "Text",
     [](Screen* s, int n) { return captions(s, "lbno", n); }},
};

Numbers run(const NumberLevels& l, int level) {
    Numbers out;
    const NumberRun r = levelRun(l, level);
    for (int n = r.first; n <= r.last; ++n) out.insert(n);
    return out;
}

class NumberLevelScreens : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        M().resetForTests();
        Random::seed(12);
    }
    static Report* print(Screen* s, const LevelScreen& c) {
        for (const QString& button : c.prints) {
            if (!sbt::click(s->ctl(c.printTool))) return nullptr;
            if (!sbt::click(s->ctl(button))) return nullptr;
        }
        if (QString(c.name) == "grblock") sbt::click(s->ctl("lblnclose")); // its panel stays open
        return PreviewLog::lastReport();
    }
};

} // namespace

TEST_F(NumberLevelScreens, SheetAndScreenAgreeOnEachLevelsRange) {
    for (const LevelScreen& c : kScreens) {
        SCOPED_TRACE(c.name);
        Screen* s = sbt::open(c.name);
        ASSERT_NE(s, nullptr);
        const facility::Design* d = facility::designOf(c.name);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(int(d->levels[0].card.captions.size()), c.levels->levels);
        for (int level = 1; level <= c.levels->levels; ++level) {
            SCOPED_TRACE(level);
            const Numbers expected = run(*c.levels, level);
            EXPECT_EQ(QString(d->levels[0].card.captions[std::size_t(level - 1)]), runText(*c.levels, level, c.joint));
            ASSERT_TRUE(sbt::click(s->ctl(QString("%1%2").arg(c.button).arg(level))));
            EXPECT_EQ(c.shown(s, c.levels->count), expected);
            Report* r = print(s, c);
            ASSERT_NE(r, nullptr);
            Numbers printed;
            for (int k = 1; k <= c.levels->count; ++k)
                printed.insert(numberIn(r->items(QString("%1%2").arg(c.sheetItem).arg(k)).value(0).text));
            EXPECT_EQ(printed, expected);
        }
        s->unload();
        sbt::settle();

        // The help names the first two ranges as the buttons do.
        const sb::help::Row* help = nullptr;
        for (const sb::help::Row& row : sb::help::numbersHelp())
            if (QString(row.title) == d->frame.helpTitle) help = &row;
        ASSERT_NE(help, nullptr);
        const QString line = help->steps[0];
        EXPECT_TRUE(line.contains(runText(*c.levels, 1, c.helpJoint) + ", " + runText(*c.levels, 2, c.helpJoint)))
            << line.toStdString();
        static const QRegularExpression kWhole("from (\\d+) to (\\d+)");
        if (const auto m = kWhole.match(help->purpose); m.hasMatch()) {
            EXPECT_EQ(m.captured(1).toInt(), levelRun(*c.levels, 1).first);
            EXPECT_EQ(m.captured(2).toInt(), levelRun(*c.levels, c.levels->levels).last);
        }
    }
}
