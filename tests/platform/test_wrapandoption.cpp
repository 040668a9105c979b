// Two small promises of the layer: a wide option answers a click anywhere on
// it, and a word-wrapped report box can keep its words whole.
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QImage>

using namespace sb;

namespace {

const ControlSpec kOptions[] = {
    {.kind = Kind::Option, .name = "opta", .left = 300, .top = 300, .width = 4000, .height = 330, .caption = "A",
     .value = 1},
    {.kind = Kind::Option, .name = "optb", .left = 300, .top = 800, .width = 4000, .height = 330, .caption = "B"},
};

class OptionScreen : public Screen {
public:
    OptionScreen() : Screen("optiondemo", kOptions) {}
    QStringList log;
    void Form_Load() override { onClick("optb", [this] { log << "b"; }); }
};
SB_REGISTER_SCREEN("optiondemo", OptionScreen)

class WideOption : public sbt::ScreenTest {};

QImage wordBox(const QString& text, bool wholeWords) {
    ReportDesign d{.name = "wrapdemo", .section1 = 600};
    d.add("Section1", {{.kind = ControlKind::Label, .name = "lblword", .left = 120, .top = 60, .width = 780,
                        .height = 480, .caption = text, .font = arial(8.25, false), .wordWrap = true,
                        .wrapAtBlanks = wholeWords}});
    Report r(d);
    const int bandLeft = r.pages()[0].bands[0].rect.left() * 96 / 1440;
    return r.renderPage(0, 96).copy(bandLeft, 0, 200, 120);
}

} // namespace

TEST_F(WideOption, AClickRightOfTheCaptionChoosesTheOption) {
    auto* s = static_cast<OptionScreen*>(sbt::open("optiondemo"));
    ASSERT_NE(s, nullptr);
    sbt::press(s->ctl("optb"), 3600, 165); // far from the circle and its one-letter caption
    EXPECT_EQ(s->ctl("optb").value(), 1);
    EXPECT_EQ(s->ctl("opta").value(), 0);
    EXPECT_EQ(s->log, QStringList{"b"});
}

TEST(ReportWrap, WholeWordsBreakAtTheBlankOnly) {
    const QImage broken = wordBox("One\nHundred", true);
    EXPECT_EQ(wordBox("One Hundred", true), broken);
    EXPECT_NE(wordBox("One Hundred", false), broken); // the default fills the line, word or not
}
