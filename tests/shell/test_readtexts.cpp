// Texts a child reads, read as a teacher would: a rule, a word or a phrase
// that was once wrong stays right. The dictionary check finds misspelt words
// only; these are faults of grammar, of sense, or of one word spelt two ways.
// Each screen is opened through its menu name over a few draws, and every
// caption, list entry and drawn text on it is read.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/counting/countinglogic.h"
#include "facilities/estimatemeasure/estimatebank.h"
#include "platform/random.h"
#include "shell/helptexts.h"
#include "tests/support/harness.h"

#include <QStringList>

using namespace sb;

namespace {

// The newline between texts keeps a searched phrase from matching across the end of one caption
// and the start of the next. Visibility is not asked about, so the text of a hidden control counts
// too.
QString shownTexts(Screen* s) {
    QStringList out;
    // An entry may no longer hold a control, so the Ctl made from it is tested before its caption
    // and list are read.
    for (const auto& guard : s->allControls()) {
        const Ctl c(guard.data());
        if (!c) continue;
        out << c.caption();
        for (int i = 0; i < c.listCount(); ++i) out << c.list(i);
    }
    for (const ArtItem& a : s->artItems())
        if (a.text) out << QString::fromUtf8(a.text);
    return out.join('\n');
}

// One row of a phrase table. Both phrases are turned into strings without a null check, so neither
// may be null.
struct Mended {
    const char* screen;
    const char* wrong; // never shown
    const char* right; // shown on some draw
};

// A screen may have several rows, and each row opens it afresh. The wrong phrase is sought in any
// letter case, so it must not occur inside the right one even then: "buy Grocery" does not match
// "buy groceries", as y and i differ.
const Mended kScreens[] = {
    {"additionform", "If the total is less than 9", "If the total is 9 or less, write it under the line"},
    {"addabacusform", "||", "the number buttons, or by clicking the balls as many times as"},
    {"tballform", "||", "To Count: count the balls on the left and on the right side"},
    {"picksubform", "scissor.", "calculators and scissors. Buy some of them"},
    {"picksubform", "remained", "Total things left in the shop"},
    {"fractionform", "Follows the instruction", "Follow the instructions and find the fraction"},
    {"identifynum", "Look the numbers", "Look at the numbers in the clouds"},
    {"aestnumsform", "is little difficult", "It is not always easy to find the exact answer"},
    {"aestnumsform", "nearest 10th", "Round both numbers to the nearest ten"},
    {"estimatemeasurementform", "Estimate weight of", "Estimate the weight of the elephant"},
    {"pictographform", "did Wayne absent", "How many days was Wayne absent?"},
    {"graphform", "more score?", "Who got a higher score: Krish or Jack?"},
    {"hgraphform", "Various temperature", "Temperature in Celsius"},
    {"wpriceform", "liters", "per litre. Find the price of"},
    {"discountform", "Sales Price", "Sale Price X 100"},
    {"mainform", "ON SCREEN SOLUTIONS", "52 ON-SCREEN SOLUTIONS"},
    {"ccurform", "Coins / Bills", "5 Coins / Notes"},
    {"additiontimeform", "reaches to", "before the car reaches the top"},
    {"divisiontimeform", "reaches to", "before the bus reaches the stop"},
    {"cdpractiseform", "start it again from the first date", "comes the first date of the next month"},
    {"weekform", "Remember sequence", "Remember the order of the months"},
    {"calandarform", "Learn about calendar", "Learn about the calendar"},
    {"discountform", "soccer-ball", "The soccer ball's price : $ "},
    {"discountform", "giving %", "Find the discount in dollars."},
    {"discountform", "selling the pair of shoes in", "The shop is selling the pair for $"},
    {"buycalculateform", "buy Grocery", "You have $100 to buy groceries."},
};

// Phrases of the help table: the wrong one in no entry, the right one in some.
const Mended kHelp[] = {
    {"help", "so on..", "and so on."},
    {"help", "in word.", "the selected number in words."},
    {"help", "listen the", "listen to the selected number"},
    {"help", "less or more", "to get fewer or more pictures."},
    {"help", "reaches to", "before the car reaches the top."},
    {"help", "an subtraction", "a subtraction problem of 3-digit numbers."},
    {"help", "Start Button", "Click the green arrows button, the clouds"},
    {"help", "Easy or Medium Button", "Click TOYS or ICE CREAM CONES at the top"},
    {"help", "Coins / Bills", "5, 8 or 12 Coins / Notes."},
    {"help", "locker", "such as clocks, bulbs, locks and pencils."},
    {"help", "Click the Star Button to see the whole solution", "Click the Tip Button (the light bulb)"},
    {"help", "Estimate weight of", "Estimate the weight of the elephant."},
};

} // namespace

// The fixture serves the test that opens screens; the two plain tests below read only texts
// returned by functions, so they do without it.
class ReadTexts : public sbt::ScreenTest {};

TEST_F(ReadTexts, MendedPhrasesOfTheScreensStayMended) {
    for (const Mended& m : kScreens) {
        SCOPED_TRACE(m.screen);
        // A row with an empty right phrase starts as seen and checks only that the wrong one stays
        // away.
        bool seen = !*m.right;
        // At least three draws are read even when the right phrase shows at once, since the wrong
        // one may turn up on another draw. Seen on draw 1, the loop ends after draw 3; first seen
        // on draw 7, it ends after 7; never seen, it gives up after 12.
        for (int draw = 1; draw <= 12 && !(seen && draw > 3); ++draw) {
            // Seeding comes before opening, so problems drawn while the screen loads follow from
            // the draw number and a failure can be repeated.
            Random::seed(draw);
            Screen* s = sbt::open(m.screen);
            ASSERT_NE(s, nullptr);
            const QString texts = shownTexts(s);
            EXPECT_FALSE(texts.contains(QString::fromUtf8(m.wrong), Qt::CaseInsensitive)) << m.wrong;
            seen = seen || texts.contains(QString::fromUtf8(m.right));
            // The screen is unloaded and pending work settled before the next draw, which must
            // open it anew to get other problems.
            s->unload();
            sbt::settle();
        }
        EXPECT_TRUE(seen) << m.right;
    }
}

TEST(ReadTextsLogic, MendedPhrasesOfDrawnProblemsStayMended) {
    const auto stories = abacus::subtractionStories({0, 12, 5, 4, 9, 6, 6, 9, 4}, false);
    EXPECT_TRUE(stories[0].question.contains("lollipops to her friends. How many does she have now"));
    EXPECT_TRUE(stories[2].question.contains("How many markers does she have now"));
    QStringList animals;
    // Animal and bird captions go into one list, so the checks below hold for both sets together.
    for (int k = 1; k <= 32; ++k) animals << counting::animalCaption(k);
    for (int k = 1; k <= 10; ++k) animals << counting::birdCaption(k);
    const QString all = animals.join('\n');
    // Letter case counts here: a caption with "Peacocks" would not trip this check.
    EXPECT_FALSE(all.contains("Cocks"));
    EXPECT_FALSE(all.contains("Flamingoes"));
    EXPECT_TRUE(all.contains("Total Roosters :"));
    // The exact count fails if either flamingo caption is lost or spelt differently, where a plain
    // search would be content with one.
    EXPECT_EQ(all.count("Total Flamingos :"), 2);

    QStringList estimates;
    // Questions are numbered from 1 up to and including kQuestionCount, so a question added under
    // a higher count is read as well.
    for (int n = 1; n <= estimatemeasure::kQuestionCount; ++n) estimates << estimatemeasure::questionText(n);
    const QString asked = estimates.join('\n');
    EXPECT_FALSE(asked.contains("ground of the Soccer game"));
    EXPECT_FALSE(asked.contains("Cricket Bat"));
    EXPECT_TRUE(asked.contains("Estimate the length of a soccer field."));
    EXPECT_TRUE(asked.contains("Estimate the weight of the watermelon."));
}

TEST(ReadTextsLogic, MendedPhrasesOfTheHelpStayMended) {
    QStringList lines;
    for (const HelpEntry& e : helpTable()) lines << e.purpose << e.steps;
    // Purposes and steps form one text, so a right phrase may stand in either part of any entry.
    const QString all = lines.join('\n');
    for (const Mended& m : kHelp) {
        // Unlike on the screens, the wrong phrase must match in letter case too. The screen field
        // of these rows is not used.
        EXPECT_FALSE(all.contains(QString::fromUtf8(m.wrong))) << m.wrong;
        EXPECT_TRUE(all.contains(QString::fromUtf8(m.right))) << m.right;
    }
}
