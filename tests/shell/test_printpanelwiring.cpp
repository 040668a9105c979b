// The screens whose print panel opens and closes with "\wave\print.wav" at
// its full height: EXERCISE and then SOLUTION print.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace sb;

namespace {

// The exercise button has its own column because some screens call it lblexercise and others
// lblexam.
struct Wired {
    const char* screen;
    const char* exercise;
};
constexpr Wired kWired[] = {
    {"ccurform", "lblexercise"},    {"currencyform", "lblexam"},       {"frmmcalc", "lblexercise"},
    {"easymixcal", "lblexam"},      {"wpriceform", "lblexercise"},     {"weekform", "lblexercise"},
    {"balanceform", "lblexercise"}, {"anumform", "lblexercise"},       {"roundnumform", "lblexercise"},
    {"seriesform", "lblexercise"},  {"pickaddnumform", "lblexercise"}, {"mmmrform", "lblexam"},
    {"gballoon", "lblexercise"},    {"hmeasurment", "lblexercise"},
};

// Joins the screen fixture with a parameter, so the one test body runs once for each row of
// kWired.
class PrintPanelWiring : public sbt::ScreenTest, public ::testing::WithParamInterface<Wired> {};

TEST_P(PrintPanelWiring, OpensClosesAndPrints) {
    // Reset and seeded before the screen opens, so that anything it draws while loading starts
    // from the same state.
    M().resetForTests();
    Random::seed(5);
    Screen* s = sbt::open(GetParam().screen);
    ASSERT_NE(s, nullptr);
    Ctl panel = s->ctl("picpoption");
    // Drops the cues from opening the screen, so entry 0 below belongs to the click. value(0)
    // gives an empty string if no cue was played, which fails the comparison without an invalid
    // index.
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav");
    EXPECT_TRUE(panel.visible());
    // In twips, which is 162 pixels at 15 to the pixel.
    EXPECT_EQ(panel.height(), 2430);
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lclose")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav");
    EXPECT_FALSE(panel.visible());

    PreviewLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl(GetParam().exercise)));
    // The log isn't cleared between the two prints, so the sizes 1 and 2 mean one preview for each
    // button.
    EXPECT_EQ(PreviewLog::shown().size(), 1);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    EXPECT_EQ(PreviewLog::shown().size(), 2);
    closeAllPreviews();
}

// The screen name becomes part of the test's name. GoogleTest requires these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, PrintPanelWiring, ::testing::ValuesIn(kWired),
                         [](const auto& info) { return std::string(info.param.screen); });

} // namespace

namespace {

// A fixture without a parameter, since TEST_F can't use the one above.
class PreviewOverAScreen : public sbt::ScreenTest {};

// The child closes the preview of a sheet and types on: the box that had the
// focus has it again, in the active frame, and the digit lands in it.
TEST_F(PreviewOverAScreen, ClosingItGivesTheFocusBackToTheBoxThatHadIt) {
    M().resetForTests();
    QApplication::setActiveWindow(&frame());
    Screen* s = sbt::open("buycalculateform");
    ASSERT_NE(s, nullptr);
    const Ctl amount = s->ctl("iamt", 0);
    sbt::type(amount, "1");
    const QString before = amount.text();
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    PrintPreview* preview = PreviewLog::last();
    ASSERT_NE(preview, nullptr);
    // Makes the preview the active window, so that the frame has to become active again through
    // the closing.
    QApplication::setActiveWindow(preview);
    sbt::settle();
    QPushButton* close = nullptr;
    for (QPushButton* b : preview->findChildren<QPushButton*>())
        if (b->text() == "Close") close = b;
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    sbt::settle();
    EXPECT_EQ(QApplication::activeWindow(), &frame());
    EXPECT_EQ(QApplication::focusWidget(), amount.widget());
    if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_2);
    sbt::settle();
    // Compared only for a change, as the box may format what is typed.
    EXPECT_NE(amount.text(), before) << "the digit went nowhere";
}

} // namespace
