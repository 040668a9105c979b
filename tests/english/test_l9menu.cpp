// The level-nine menu: reached from every other menu, its tabs, entries,
// highlights and the bonus panel with the worksheets it prints.
#include "facilities/english/englishsheets.h"
#include "facilities/english/l9menu.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/facility.h"
#include "shell/menus.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <set>

using namespace sb;

namespace {

// Each test starts on a freshly opened level-nine menu with empty logs. A test clicks a worksheet
// tile, which stores a sheet number in M().value[1] and shows the panel, then clicks a level
// button, which prints. The printed report is read back from PreviewLog and the sounds from
// CueLog, so the clicks must come in that order.
class LevelNine : public sbt::ScreenTest {
  protected:
    Screen* m = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // Seeded before the menu opens, so that the random draws of each test start from the same
        // state on every run.
        Random::seed(11);
        m = sbt::open("facilityl9form");
        // A fatal failure in SetUp keeps the test body from running, so the tests may use m
        // without checking it again.
        ASSERT_NE(m, nullptr);
        // Cleared after the menu has opened, because several tests compare the whole list of shown
        // previews with exactly one name.
        PreviewLog::clear();
        CueLog::clear();
    }
    // With no screen on top this gives an empty string, so a comparison fails with a readable
    // message instead of following a null pointer.
    QString topName() const { return frame().topScreen() ? frame().topScreen()->screenName() : QString(); }
    Ctl panel() const { return m->ctl("picbonus"); }
    // The texts of a layout's controls named prefix1..prefixN, as printed.
    static QStringList printed(Report* r, const QString& prefix, int n) {
        // The list has n entries whatever the layout holds: a missing control adds an empty
        // string, so entry k - 1 belongs to control k. A caller that needs the control must check
        // for empty text.
        QStringList out;
        for (int k = 1; k <= n; ++k) {
            const QList<PageItem> items = r->items(prefix + QString::number(k));
            out << (items.isEmpty() ? QString() : items.first().text);
        }
        return out;
    }
};

} // namespace

TEST_F(LevelNine, EveryOtherMenuLeadsHereAndItsEighthTabLeadsToLevelEight) {
    // Each pass opens its own menu, so the click starts from that level and not from the screen
    // the last pass ended on.
    for (int level = 1; level <= 8; ++level) {
        Screen* other = sbt::open(menuScreenName(level));
        ASSERT_NE(other, nullptr) << level;
        ASSERT_TRUE(sbt::click(other->ctl("lblf9"))) << level;
        EXPECT_EQ(topName(), "facilityl9form") << level;
        EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    }
    // This is the menu reached from level eight in the last pass, not the fixture's m. Here the
    // control named lblf9 is the tab to level eight, and no control is named lblf8.
    Screen* nine = frame().topScreen();
    EXPECT_FALSE(nine->has("lblf8"));
    EXPECT_EQ(nine->ctl("lblf9").left(), 9135);
    EXPECT_EQ(nine->ctl("lblf9").top(), 2040);
    ASSERT_TRUE(sbt::click(nine->ctl("lblf9")));
    EXPECT_EQ(topName(), "facilityl8form");
    // And the other tabs of level nine lead to their levels.
    Screen* back = sbt::open("facilityl9form");
    ASSERT_TRUE(sbt::click(back->ctl("lblf3")));
    EXPECT_EQ(topName(), "facilityl3form");
}

TEST_F(LevelNine, LoadingFillsTheWordListsAndHidesPanelAndHighlights) {
    // The test fills no list itself: the words must be in the module state by the time SetUp is
    // done. Positions count from 1, so index 1 is the first easy word.
    EXPECT_EQ(M().EasyWords[1], "GO");
    EXPECT_EQ(M().HardWords[203], "THOSE");
    EXPECT_FALSE(panel().visible());
    for (int k = 1; k <= 12; ++k)
        EXPECT_FALSE(m->ctl("imgopt", k).visible()) << k;
    // The highlight's index is one above the tile's: tile 4 lights imgopt 5 and tile 7 lights
    // imgopt 8. The first must still be lit after the second hover, so moving between tiles clears
    // nothing.
    sbt::hover(m->ctl("lbl", 4));
    sbt::hover(m->ctl("lbl", 7));
    EXPECT_TRUE(m->ctl("imgopt", 5).visible());
    EXPECT_TRUE(m->ctl("imgopt", 8).visible());
    // Only a hover over the bare background puts the highlights out, and it puts out all twelve at
    // once.
    sbt::hoverBackground(m, 12000, 10600);
    for (int k = 1; k <= 12; ++k)
        EXPECT_FALSE(m->ctl("imgopt", k).visible()) << k;
}

TEST_F(LevelNine, WorksheetEntriesChooseTheSheetAndShowThePanel) {
    // The stored number is the tile's index less 5: tile 6 gives 1, tile 11 gives 6. Number 5
    // would fall to tile 10, which prints the picture sheet without the panel and stores nothing.
    const struct { int entry, value; } cases[] = {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {11, 6}};
    for (const auto& c : cases) {
        // Reset to 0, which none of these tiles stores, so a number left by the pass before cannot
        // satisfy the check. From the second pass on the panel is already open, and the tiles must
        // still take clicks.
        M().value[1] = 0;
        ASSERT_TRUE(sbt::click(m->ctl("lbl", c.entry)));
        EXPECT_EQ(M().value[1], c.value);
        EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
        EXPECT_TRUE(sbt::reachable(panel()));
        EXPECT_EQ(panel().left(), 5160);
        EXPECT_EQ(panel().top(), 3120);
        EXPECT_EQ(panel().width(), 4530);
        EXPECT_EQ(panel().height(), 4365);
        for (const char* b : {"lblelevel", "lblmlevel", "lblhlevel"})
            EXPECT_TRUE(sbt::reachable(m->ctl(b))) << b;
    }
    // Choosing a tile prints nothing; that waits for a level button.
    EXPECT_TRUE(PreviewLog::shown().isEmpty());
    ASSERT_TRUE(sbt::click(m->ctl("lblbclose")));
    EXPECT_FALSE(panel().visible());
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    // Closing the panel leaves the chosen number as it was, here the 6 of the last case.
    EXPECT_EQ(M().value[1], 6);
}

TEST_F(LevelNine, TheEntryClickedLastDecidesAndSmallLettersPrintSmall) {
    sbt::click(m->ctl("lbl", 6));
    sbt::click(m->ctl("lbl", 9)); // with the panel already open
    ASSERT_TRUE(sbt::click(m->ctl("lblelevel")));
    EXPECT_EQ(CueLog::names().last(), "\\wave\\print.wav");
    EXPECT_FALSE(panel().visible());
    ASSERT_EQ(PreviewLog::shown(), QStringList{"upperspel"});
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->pageCount(), 1);
    EXPECT_EQ(r->items("label6").first().text, "WRITE SPELLINGS THREE TIMES IN LOWERCASE - EASY LEVEL");
    const QStringList words = printed(r, "Text", 10);
    // Places in the list are collected, not just the words, so that each printed word is also
    // shown to come from the easy list. Ten different places then prove ten different words.
    std::set<int> places;
    for (const QString& w : words) {
        ASSERT_FALSE(w.isEmpty());
        EXPECT_EQ(w, w.toLower()) << w.toStdString();
        int place = 0;
        // The list holds capitals, so the small printed word is raised for the search. Places
        // start at 1, which leaves 0 to mean not found. If a word stood twice, the later place
        // would win for both.
        for (int k = 1; k <= int(english::gradedWords(1).size()); ++k)
            if (english::gradedWord(1, k) == w.toUpper()) place = k;
        EXPECT_GT(place, 0) << w.toStdString();
        places.insert(place);
    }
    EXPECT_EQ(places.size(), 10u);
    EXPECT_TRUE(r->pageTexts(0).contains("Room No  :"));
}

// The panel names the sheet it prints and prints it for the tile that opened
// it: another worksheet tile retitles it, the picture sheet closes it.
TEST_F(LevelNine, ThePanelNamesAndPrintsTheSheetOfItsTile) {
    const struct { int entry; const char* sheet; } cases[] = {
        {6, "TRACE SPELLINGS THREE TIMES IN UPPERCASE"}, {7, "TRACE SPELLINGS THREE TIMES IN LOWERCASE"},
        {8, "WRITE SPELLINGS THREE TIMES IN UPPERCASE"}, {9, "WRITE SPELLINGS THREE TIMES IN LOWERCASE"},
        {11, "COPY AND WRITE SENTENCES"}};
    // All 25 ordered pairs are tried, a tile followed by itself included. The level button closes
    // the panel again, so each pair begins with it hidden.
    for (const auto& first : cases)
        for (const auto& c : cases) {
            SCOPED_TRACE(QString("%1 then %2").arg(first.entry).arg(c.entry).toStdString());
            ASSERT_TRUE(sbt::click(m->ctl("lbl", first.entry)));
            ASSERT_TRUE(sbt::click(m->ctl("lbl", c.entry)));
            EXPECT_EQ(panel().picture(), QString("bonus panel: ") + c.sheet);
            ASSERT_TRUE(sbt::click(m->ctl("lblmlevel")));
            ASSERT_NE(PreviewLog::lastReport(), nullptr);
            EXPECT_EQ(PreviewLog::lastReport()->caption(), QString(c.sheet) + " - MEDIUM LEVEL");
        }
    // "Trace Upper Case", then the picture sheet: the panel is gone, nothing else prints.
    ASSERT_TRUE(sbt::click(m->ctl("lbl", 11)));
    ASSERT_TRUE(sbt::click(m->ctl("lbl", 6)));
    // The loop above has printed 25 sheets; without this the exact comparison at the end would
    // fail.
    PreviewLog::clear();
    ASSERT_TRUE(sbt::click(m->ctl("lbl", 10)));
    EXPECT_FALSE(panel().visible());
    // The click must be refused because the button went away with its panel. If it were accepted,
    // a second sheet would stand in the log.
    EXPECT_FALSE(sbt::click(m->ctl("lblelevel")));
    EXPECT_EQ(PreviewLog::shown(), QStringList{"DataReport83"});
}

TEST_F(LevelNine, PictureSheetPrintsAtOnceAndClosesThePanel) {
    sbt::click(m->ctl("lbl", 8));
    ASSERT_TRUE(panel().visible());
    ASSERT_TRUE(sbt::click(m->ctl("lbl", 10)));
    EXPECT_FALSE(panel().visible());
    // The 3 comes from tile 8. The picture tile closes the panel but leaves the number of the
    // sheet chosen before.
    EXPECT_EQ(M().value[1], 3);
    ASSERT_EQ(PreviewLog::shown(), QStringList{"DataReport83"});
    Report* r = PreviewLog::lastReport();
    EXPECT_EQ(r->caption(), "LOOK AT THE PICTURES AND WRITE THE SPELLINGS");
    EXPECT_EQ(r->items("label6").first().text, r->caption());
    for (const char* l : {"Name :", "Score :", "Test Date :", "Examiner :"})
        EXPECT_TRUE(r->pageTexts(0).contains(l)) << l;
    // A set drops repeats, so a size of six means that no picture is printed twice.
    std::set<QString> pictures;
    for (int k = 1; k <= 6; ++k) {
        const QList<PageItem> items = r->items("Image" + QString::number(k));
        ASSERT_EQ(items.size(), 1);
        EXPECT_TRUE(items.first().visible);
        EXPECT_TRUE(items.first().picture.startsWith("/spelimg/"));
        pictures.insert(items.first().picture);
    }
    EXPECT_EQ(pictures.size(), 6u);
}

TEST_F(LevelNine, ThreeCopiesSheetFillsEveryRowWithOneWord) {
    sbt::click(m->ctl("lbl", 6));
    ASSERT_TRUE(sbt::click(m->ctl("lblhlevel")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport82");
    EXPECT_EQ(r->caption(), "TRACE SPELLINGS THREE TIMES IN UPPERCASE - HARD LEVEL");
    std::set<QString> words;
    // The row letter and the copy number make the control's name: row a holds ab1, ab2 and ab3,
    // and all three must show the same word.
    for (const char* row : {"a", "b", "c", "d", "e", "f", "g"}) {
        const QString w = r->items(QString(row) + "b1").first().text;
        EXPECT_EQ(w.size() >= 5 && w == w.toUpper(), true) << w.toStdString();
        EXPECT_EQ(r->items(QString(row) + "b2").first().text, w);
        EXPECT_EQ(r->items(QString(row) + "b3").first().text, w);
        words.insert(w);
    }
    // Seven rows can show as few as six different words, when both places of the repeated word are
    // drawn; fewer would mean that a place was drawn twice.
    EXPECT_GE(words.size(), 6u); // EARTH stands twice in the hard list
}

// The menu keeps its own copy of the sentences, each with one space in front.
TEST_F(LevelNine, HardSentenceSheetDrawsFromTheMenusHardSentences) {
    // The sentences are a member of the menu's own class, which a plain Screen pointer does not
    // reach, hence the cast and the null check.
    auto* menu = dynamic_cast<english::facilityl9form*>(m);
    ASSERT_NE(menu, nullptr);
    const QStringList& hard = menu->sentences[2];
    // The counts are exact, so adding or removing a sentence means changing them here too.
    ASSERT_EQ(menu->sentences[0].size(), 115);
    ASSERT_EQ(menu->sentences[1].size(), 90);
    ASSERT_EQ(hard.size(), 142);
    EXPECT_EQ(menu->sentences[0].first(), " Thank you.");
    EXPECT_EQ(hard.last(), " I would like to help you solve your problem.");
    sbt::click(m->ctl("lbl", 11));
    ASSERT_TRUE(sbt::click(m->ctl("lblhlevel")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport84");
    for (int k = 1; k <= 6; ++k) {
        const QString t = r->items("sen" + QString::number(k)).first().text;
        EXPECT_TRUE(hard.contains(t)) << t.toStdString();
        // Exactly one leading space: the sheet prints the sentence as stored, neither trimmed nor
        // given a second space.
        EXPECT_TRUE(t.startsWith(' ') && !t.startsWith("  ")) << t.toStdString();
    }
}

TEST_F(LevelNine, SentenceSheetPrintsTheLevelsSentencesAsStored) {
    // Seven sentences for six lines: one is left over, so the sheet has no need to repeat any, and
    // the six printed must all differ.
    const QStringList hard = {" One.", " Two?", " Three!", " Four.", " Five.", " Six.", " Seven."};
    Random::seed(2);
    std::optional<Report> r = english::panelWorksheet(6, 3, hard);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->name(), "DataReport84");
    EXPECT_EQ(r->pageCount(), 1);
    EXPECT_EQ(r->items("label6").first().text, "COPY AND WRITE SENTENCES - HARD LEVEL");
    std::set<QString> seen;
    for (int k = 1; k <= 6; ++k) {
        const QString t = r->items("sen" + QString::number(k)).first().text;
        EXPECT_TRUE(hard.contains(t)) << t.toStdString();
        seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 6u);
    // Worksheet 5 is not used, nor any other number.
    EXPECT_FALSE(english::panelWorksheet(5, 1, hard).has_value());
    EXPECT_FALSE(english::panelWorksheet(0, 1, hard).has_value());
}

// Every sheet, printed from the menu, is titled by what it holds, in its
// preview and on its page: what the child does, the letter case of its words
// and the level of the list they come from. No two kinds share a title.
TEST_F(LevelNine, EverySheetIsTitledByWhatItHolds) {
    struct Sheet {
        int entry;
        const char* layout;
        const char* does; // what the title tells the child to do
    } sheets[] = {{6, "DataReport82", "TRACE SPELLINGS THREE TIMES"},
                  {7, "DataReport82", "TRACE SPELLINGS THREE TIMES"},
                  {8, "upperspel", "WRITE SPELLINGS THREE TIMES"},
                  {9, "upperspel", "WRITE SPELLINGS THREE TIMES"},
                  {11, "DataReport84", "COPY AND WRITE SENTENCES"}};
    const char* const buttons[3] = {"lblelevel", "lblmlevel", "lblhlevel"};
    const char* const levels[3] = {" - EASY LEVEL", " - MEDIUM LEVEL", " - HARD LEVEL"};
    // The words of each level are 2 or 3, 4, and 5 to 10 letters long.
    const int shortest[3] = {2, 4, 5}, longest[3] = {3, 4, 10};
    auto* menu = dynamic_cast<english::facilityl9form*>(m);
    ASSERT_NE(menu, nullptr);
    std::set<QString> titles;
    // Five tiles at three levels give fifteen titles, and the picture sheet printed after the loop
    // makes the sixteen expected. Two sheets sharing a title would shrink the set.
    for (const Sheet& sh : sheets)
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE(QString("entry %1 level %2").arg(sh.entry).arg(level + 1).toStdString());
            ASSERT_TRUE(sbt::click(m->ctl("lbl", sh.entry)));
            ASSERT_TRUE(sbt::click(m->ctl(buttons[level])));
            Report* r = PreviewLog::lastReport();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->name(), sh.layout);
            const QString title = r->caption();
            EXPECT_EQ(r->items("label6").first().text, title);
            EXPECT_TRUE(title.startsWith(sh.does)) << title.toStdString();
            EXPECT_TRUE(title.endsWith(levels[level])) << title.toStdString();
            titles.insert(title);
            // Sentences have no letter case to name in the title, so this sheet is checked against
            // the menu's list for the level and skips the word checks below.
            if (sh.entry == 11) {
                for (int k = 1; k <= 6; ++k)
                    EXPECT_TRUE(menu->sentences[std::size_t(level)].contains(
                        r->items("sen" + QString::number(k)).first().text));
                continue;
            }
            // The first word stands in a different control in each layout: ab1 on the three-copies
            // sheet of tiles 6 and 7, Text1 on the sheet of tiles 8 and 9.
            const QString word = r->items(sh.entry <= 7 ? "ab1" : "Text1").first().text;
            EXPECT_GE(word.size(), shortest[level]);
            EXPECT_LE(word.size(), longest[level]);
            const bool capitals = sh.entry == 6 || sh.entry == 8;
            EXPECT_EQ(word, capitals ? word.toUpper() : word.toLower());
            EXPECT_TRUE(title.contains(capitals ? "IN UPPERCASE" : "IN LOWERCASE")) << title.toStdString();
            // The tile names the case as its sheet does.
            const QString tile = QString(menuLevel(9).entries[std::size_t(sh.entry)].caption).toUpper();
            EXPECT_TRUE(tile.endsWith(capitals ? " IN UPPERCASE" : " IN LOWERCASE")) << tile.toStdString();
        }
    ASSERT_TRUE(sbt::click(m->ctl("lbl", 10)));
    titles.insert(PreviewLog::lastReport()->caption());
    EXPECT_EQ(titles.size(), 16u);
    for (const QString& t : titles)
        for (const char* name : {"DataReport82", "upperspel", "DataReport84", "DataReport83", "WRITE NUMBERS"})
            EXPECT_FALSE(t.contains(name)) << t.toStdString();
}

TEST_F(LevelNine, CloseEndsTheProgram) {
    sbt::click(m->ctl("lblminimize"));
    EXPECT_EQ(frame().minimizeCount(), 1);
    EXPECT_EQ(CueLog::last(), "\\wave\\pickup.wav");
    sbt::click(m->ctl("lblclose"));
    // Closing is seen through a flag, so the test process itself runs on.
    EXPECT_TRUE(programEnded);
}

// A picture that is not there leaves the sample the layout holds; the rest still print.
TEST_F(LevelNine, MissingPictureKeepsTheSample) {
    // The table has as many rows as the sheet has pictures, so that the missing one is among those
    // asked for.
    const english::PictureWord table[6] = {{"BUS", "bus"}, {"GHOST", "no-such-picture"},
                                           {"SUN", "sun"}, {"BOX", "box"},
                                           {"DOG", "dog"}, {"CAT", "cat"}};
    Report r = english::pictureWorksheet(table);
    std::set<QString> pictures;
    for (int k = 1; k <= 6; ++k) {
        const PageItem item = r.items("Image" + QString::number(k)).first();
        EXPECT_TRUE(item.visible);
        EXPECT_FALSE(item.picture.contains("no-such-picture"));
        // The pictures are gathered in a set because the test does not depend on which box each
        // one lands in.
        pictures.insert(item.picture);
    }
    for (const char* shown : {"/spelimg/bus.jpg", "/spelimg/sun.jpg", "/spelimg/box.jpg", "/spelimg/cat.jpg"})
        EXPECT_TRUE(pictures.count(shown)) << shown;
    EXPECT_EQ(r.pageCount(), 1);
}

// A tile names the screen it opens as the screen's own title does.
TEST_F(LevelNine, EveryScreenTileNamesItsScreensTitle) {
    for (const MenuEntry& e : menuLevel(9).entries) {
        // An entry with an empty screen name opens no screen and has no title to compare. The test
        // reads the first character, so the pointer itself must not be null.
        if (!*e.screen) continue;
        const facility::Design* d = facility::designOf(e.screen);
        ASSERT_NE(d, nullptr) << e.screen;
        // Only the caption is raised to capitals, so the screen's title must itself be stored in
        // capitals to match.
        EXPECT_EQ(QString(e.caption).toUpper(), QString(d->heading.title)) << e.screen;
    }
}
