// The spell-a-number screen: the walk, the letter keyboard, the check after
// every key, the star, the sound button and the spelling sheets.
#include "facilities/numbers/numberwords.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/speech.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

class Walphabet : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(3);
        s = sbt::open("walphabet");
        ASSERT_NE(s, nullptr);
        // The test's own ticks stand for the 200 ms ones.
        EXPECT_EQ(s->ctl("Timer3").interval(), 200);
        s->ctl("Timer3").setInterval(3600000);
    }
    // Range k, walk settled, then tile t clicked: the number to spell.
    void pick(int range, int tile) {
        sbt::click(s->ctl(QString("optnum%1").arg(range)));
        sbt::tick(s->ctl("Timer3"), 5);
        sbt::click(s->ctl("inum", tile));
    }
    void spell(const QString& text) {
        for (QChar c : text) sbt::click(s->ctl(c == ' ' ? QString("lbldash") : "lbl" + QString(c).toLower()));
    }
    void clear() { sbt::click(s->ctl("lblclear")); }
    QString line() const { return s->ctl("lblnum").caption(); }
    QString mark() const { return s->ctl("iresult").picture(); }
    bool sound() const { return s->ctl("isound").visible(); }
};

} // namespace

TEST_F(Walphabet, TwentyOneIsSpelledWithOneBlank) {
    pick(3, 1);
    EXPECT_EQ(s->ctl("inum", 1).caption(), "21");
    EXPECT_EQ(s->ctl("inum", 1).backColor(), 8454143);
    EXPECT_EQ(s->ctl("inum", 1).foreColor(), 192);
    EXPECT_EQ(mark(), "/que1.gif");
    spell("TWENTY");
    EXPECT_EQ(mark(), "/false1.gif"); // only partly typed
    spell(" ONE");
    EXPECT_EQ(line(), "TWENTY ONE");
    EXPECT_EQ(mark(), "/true1.gif");
    EXPECT_TRUE(sound());

    SpeechLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("isound")));
    ASSERT_EQ(SpeechLog::texts(), QStringList{"TWENTY ONE"});
    EXPECT_EQ(SpeechLog::records().last().rate, -4);

    // One letter more is wrong and hides the sound; taking it back is right again.
    spell("S");
    EXPECT_EQ(mark(), "/false1.gif");
    EXPECT_FALSE(sound());
    sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(mark(), "/true1.gif");
    EXPECT_TRUE(sound());

    const char* wrong[] = {"TWENTYONE", "TWENTY ONE ", "TWENTY  ONE", "TWELVE"};
    for (const char* w : wrong) {
        clear();
        EXPECT_EQ(mark(), "/que1.gif");
        EXPECT_FALSE(sound());
        spell(w);
        EXPECT_EQ(line(), w);
        EXPECT_EQ(mark(), "/false1.gif") << w;
        EXPECT_FALSE(sound());
    }
}

// A child clicks the same key twice quickly: both letters count, and so do
// both presses of the back arrow.
TEST_F(Walphabet, FastDoubleClicksTypeTwice) {
    pick(1, 3);
    ASSERT_EQ(s->ctl("inum", 3).caption(), "3");
    spell("THR");
    sbt::doubleClick(s->ctl("lble"));
    EXPECT_EQ(line(), "THREE");
    EXPECT_EQ(mark(), "/true1.gif");
    sbt::doubleClick(s->ctl("lblaero"));
    EXPECT_EQ(line(), "THR");
    sbt::doubleClick(s->ctl("lblclear"));
    EXPECT_EQ(line(), "");
}

TEST_F(Walphabet, HundredAndForty) {
    pick(10, 10);
    spell("ONE HUNDRED");
    EXPECT_EQ(line(), "ONE HUNDRED");
    EXPECT_EQ(mark(), "/true1.gif");
    clear();
    spell("HUNDRED"); // a hundred of what: the one is said
    EXPECT_EQ(mark(), "/false1.gif");
    pick(4, 10);
    spell("FOURTY");
    EXPECT_EQ(mark(), "/false1.gif");
    clear();
    spell("FORTY");
    EXPECT_EQ(mark(), "/true1.gif");
}

TEST_F(Walphabet, ThirteenCharactersAreTheLimit) {
    pick(8, 3);
    spell("SEVENTY THREE");
    EXPECT_EQ(line().size(), 13);
    EXPECT_EQ(mark(), "/true1.gif");
    CueLog::clear();
    spell("S ");
    EXPECT_EQ(line(), "SEVENTY THREE");
    EXPECT_TRUE(CueLog::names().isEmpty()); // not even the cue
    EXPECT_EQ(mark(), "/true1.gif");
    sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(line(), "SEVENTY THRE");
    EXPECT_EQ(CueLog::last(), "\\wave\\fac3s1.wav");
    spell("E");
    EXPECT_EQ(mark(), "/true1.gif");
    // Taking back from an empty line leaves it empty and asks again.
    clear();
    sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(line(), "");
    EXPECT_EQ(mark(), "/que1.gif");
}

TEST_F(Walphabet, StarWritesTheNameAndTheNextLetterStartsAfresh) {
    struct Case {
        int range, tile;
        const char* name;
    } cases[] = {{5, 10, "FIFTY"}, {6, 10, "SIXTY"}, {1, 7, "SEVEN"}, {10, 10, "ONE HUNDRED"}, {8, 7, "SEVENTY SEVEN"}};
    for (const Case& c : cases) {
        pick(c.range, c.tile);
        spell("X");
        ASSERT_TRUE(sbt::click(s->ctl("lblauto")));
        EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
        EXPECT_EQ(line(), c.name);
        EXPECT_EQ(mark(), "/que1.gif") << c.name; // the same for every number, 50 too
        EXPECT_TRUE(sound());
    }
    // A 13-letter name: the keyboard refuses to lengthen it.
    spell("A");
    EXPECT_EQ(line(), "SEVENTY SEVEN");
    // The back-arrow edits the written name; the flag stays for the next letter.
    sbt::click(s->ctl("lblaero"));
    EXPECT_EQ(line(), "SEVENTY SEVE");
    EXPECT_EQ(mark(), "/false1.gif");
    spell("S");
    EXPECT_EQ(line(), "S"); // a fresh line after the star
    EXPECT_EQ(mark(), "/false1.gif");
}

TEST_F(Walphabet, WalkLightsFourTilesThenSettles) {
    // The load's walk: no number yet, so any text is wrong.
    spell("ONE");
    EXPECT_EQ(mark(), "/false1.gif");
    clear();
    sbt::click(s->ctl("optnum2"));
    Ctl timer = s->ctl("Timer3");
    std::set<int> lit;
    int last = 0;
    for (int t = 1; t <= 4; ++t) {
        sbt::tick(timer);
        int passed = 0;
        for (int k = 1; k <= 10; ++k)
            if (s->ctl("inum", k).backColor() == 8454143) {
                ++passed;
                last = k;
                EXPECT_EQ(s->ctl("inum", k).foreColor(), 12582912);
            }
        EXPECT_EQ(passed, 1); // the tile left goes back to plain
        lit.insert(last);
    }
    EXPECT_EQ(lit.size(), 4u);
    EXPECT_TRUE(timer.enabled());
    sbt::tick(timer);
    EXPECT_FALSE(timer.enabled());
    EXPECT_EQ(s->ctl("inum", last).foreColor(), 192);
    spell(numbers::spelledName(s->ctl("inum", last).caption().toInt()));
    EXPECT_EQ(mark(), "/true1.gif");

    // A tile clicked during a walk is overridden when the walk settles.
    sbt::click(s->ctl("lblreset"));
    EXPECT_EQ(CueLog::last(), "\\wave\\refresh.wav");
    EXPECT_EQ(line(), "");
    EXPECT_FALSE(sound());
    sbt::tick(timer, 2);
    sbt::click(s->ctl("inum", 1));
    sbt::tick(timer, 3);
    EXPECT_FALSE(timer.enabled());
    int chosen = 0;
    for (int k = 1; k <= 10; ++k)
        if (s->ctl("inum", k).foreColor() == 192) chosen = k;
    ASSERT_NE(chosen, 0);
    EXPECT_EQ(s->ctl("inum", 1).foreColor(), chosen == 1 ? 192 : 8421504);
    clear();
    spell(numbers::spelledName(s->ctl("inum", chosen).caption().toInt()));
    EXPECT_EQ(mark(), "/true1.gif");
}

TEST_F(Walphabet, RangeChangeKeepsTheSoundButtonOverAnEmptyLine) {
    pick(2, 2);
    spell("TWELVE");
    ASSERT_TRUE(sound());
    sbt::click(s->ctl("optnum9"));
    EXPECT_EQ(CueLog::last(), "\\wave\\rbutton.wav");
    EXPECT_EQ(s->ctl("Shape4").left(), 10270);
    EXPECT_EQ(line(), "");
    EXPECT_EQ(mark(), "/que1.gif");
    EXPECT_TRUE(sound());
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(s->ctl("inum", k).caption(), QString::number(80 + k));
    EXPECT_EQ(s->ctl("inum", 6).top(), 5480);
    EXPECT_EQ(s->ctl("inum", 5).left(), 8280);
    SpeechLog::clear();
    sbt::click(s->ctl("isound"));
    for (const QString& t : SpeechLog::texts()) EXPECT_TRUE(t.isEmpty());
}

TEST_F(Walphabet, OnlyTheKeyUnderThePointerIsFramed) {
    // From key to key without crossing the form between them.
    for (const char* key : {"lbla", "lblb", "lblf", "lblaero", "lblclear"}) sbt::hover(s->ctl(key));
    for (const char* key : {"lbla", "lblb", "lblf", "lblaero"}) EXPECT_FALSE(s->ctl(key).boxed()) << key;
    EXPECT_TRUE(s->ctl("lblclear").boxed());
    sbt::hover(s->ctl("lbla"));
    EXPECT_TRUE(s->ctl("lbla").boxed());
    EXPECT_FALSE(s->ctl("lblclear").boxed());
    sbt::hoverBackground(s, 10400, 5000);
    EXPECT_FALSE(s->ctl("lbla").boxed());
    EXPECT_FALSE(s->ctl("lblclear").boxed());
}

TEST_F(Walphabet, SpellingSheets) {
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    ASSERT_TRUE(sbt::click(s->ctl("Label1")));
    EXPECT_EQ(s->ctl("picpoption").height(), 2430);
    sbt::click(s->ctl("optnum2"));
    sbt::click(s->ctl("Label1"));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    EXPECT_EQ(CueLog::last(), "\\wave\\print.wav");
    EXPECT_FALSE(s->ctl("picpoption").visible());
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport11");
    EXPECT_TRUE(r->pageTexts(0).contains("WRITE NUMBERS IN WORDS - 11 To 20"));
    QStringList first;
    for (int k = 1; k <= 10; ++k) first << r->items("Text" + QString::number(k)).value(0).text;
    EXPECT_EQ(std::set<QString>(first.begin(), first.end()).size(), 10u);
    for (const QString& n : first) EXPECT_TRUE(n.toInt() >= 11 && n.toInt() <= 20) << n.toStdString();

    // SAME repeats the order.
    sbt::click(s->ctl("Label1"));
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    sbt::click(s->ctl("lblexercise"));
    r = PreviewLog::lastReport();
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(r->items("Text" + QString::number(k)).value(0).text, first[k - 1]);

    sbt::click(s->ctl("Label1"));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    r = PreviewLog::lastReport();
    const QStringList texts = r->pageTexts(0);
    EXPECT_TRUE(texts.contains("SOLUTION"));
    EXPECT_FALSE(texts.contains("Name :"));
    EXPECT_TRUE(texts.contains("TWELVE"));
    EXPECT_TRUE(texts.contains("TWENTY"));
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(r->items(QString("Line%1").arg(3 * k + 1)).value(0).visible);
    EXPECT_FALSE(s->ctl("lblsolution").enabled()); // once per exercise
    EXPECT_TRUE(s->ctl("optsame").enabled());

    sbt::click(s->ctl("optnum10"));
    EXPECT_FALSE(s->ctl("optsame").enabled());
    EXPECT_EQ(s->ctl("optnew").value(), 1);
}
