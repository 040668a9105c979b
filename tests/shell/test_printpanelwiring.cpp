// The screens that share one print-panel wiring: the print button and the
// close mark both sound "\wave\print.wav"; EXERCISE and then SOLUTION print.
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

using namespace sb;

namespace {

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

class PrintPanelWiring : public sbt::ScreenTest, public ::testing::WithParamInterface<Wired> {};

TEST_P(PrintPanelWiring, OpensClosesAndPrints) {
    M().resetForTests();
    Random::seed(5);
    Screen* s = sbt::open(GetParam().screen);
    ASSERT_NE(s, nullptr);
    Ctl panel = s->ctl("picpoption");
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav");
    EXPECT_TRUE(panel.visible());
    EXPECT_EQ(panel.height(), 2430);
    CueLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lclose")));
    EXPECT_EQ(CueLog::names().value(0), "\\wave\\print.wav");
    EXPECT_FALSE(panel.visible());

    PreviewLog::clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl(GetParam().exercise)));
    EXPECT_EQ(PreviewLog::shown().size(), 1);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    EXPECT_EQ(PreviewLog::shown().size(), 2);
    closeAllPreviews();
}

INSTANTIATE_TEST_SUITE_P(Screens, PrintPanelWiring, ::testing::ValuesIn(kWired),
                         [](const auto& info) { return std::string(info.param.screen); });

} // namespace
