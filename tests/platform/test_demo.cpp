// One small screen that uses every shared service together, as a facility does:
// a shuffled problem, a digit box with its mark, a spoken number, a printed
// sheet in the preview.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {

// The handlers and the tests find these controls by name, so a name changed here must change there
// too. The question, the answer box and the mark share one row: 600 to 6600, 6800 to 7700 and from
// 7800.
const ControlSpec kDemo[] = {
    {.kind = Kind::Label, .name = "lblque", .left = 600, .top = 1500, .width = 6000, .height = 375,
     .font = {"Verdana", 14.25}, .align = AlignCenter},
    {.kind = Kind::TextBox, .name = "txtans", .left = 6800, .top = 1500, .width = 900, .height = 375},
    {.kind = Kind::Image, .name = "imgmark", .left = 7800, .top = 1500, .width = 375, .height = 375},
    {.kind = Kind::Label, .name = "lblsay", .left = 600, .top = 2400, .width = 600, .height = 600,
     .glyph = art::Glyph::Speaker},
    {.kind = Kind::Label, .name = "lblprint", .left = 1400, .top = 2400, .width = 600, .height = 600,
     .glyph = art::Glyph::Print},
    kHelpButton, kMinimizeButton, kCloseButton,
};

// dataField ties Text1 to the Field1 of the record set built in the print handler, so the two
// names must match. Section1 comes out once for each record, which gives the test its three Text1
// items.
ReportDesign sheetDesign() {
    ReportDesign d{.name = "DemoReport", .caption = "DEMO EXERCISE", .section1 = 600};
    d.addPageHeader(HeaderFamily::A, {.title = "DEMO"});
    d.add("Section1", {{.kind = ControlKind::TextBox, .name = "Text1", .left = 600, .width = 3000, .height = 300,
                        .dataField = "Field1"}});
    d.addPublisherBand();
    return d;
}

class demoprint : public Screen {
public:
    demoprint() : Screen("demoprint", kDemo) {}
    int a = 0, b = 0;
    Voice* voice = nullptr;
    void Form_Load() override {
        // Entries 1 and 2 of the shuffled list become the problem; both come from one permutation,
        // so they differ. The print handler reads entries 3 to 8 of the same shared list only when
        // clicked, so a new shuffle in between would change the sheet.
        ShufflePermutation(99);
        a = M().shuffledlist[1];
        b = M().shuffledlist[2];
        ctl("lblque").setCaption(QString("%1 + %2 = ").arg(a).arg(b));
        showMark(ctl("imgmark"), Mark::Empty);
        attachDigitBox(this, "txtans");
        attachFrameButtons(this, "HOW TO DO ADDITION-E", false);
        on("txtans", Ev::Change, [this](EvArgs&) {
            const QString t = ctl("txtans").text();
            // Runs on each change, so a half-typed answer is marked too: for 12 + 30 the mark is
            // Wrong at "4" and Right at "42", and clearing the box brings back Empty.
            showMark(ctl("imgmark"), t.isEmpty() ? Mark::Empty : rt::Val(t) == a + b ? Mark::Right : Mark::Wrong);
        });
        onClick("lblsay", [this] {
            // Made at the first click and used again for later ones.
            if (!voice) voice = new Voice(this);
            voice->setRate(-4);
            voice->Speak(rt::Format(a + b, "0"));
        });
        onClick("lblprint", [this] {
            PlayCue("\\wave\\print.wav");
            RecordSet rs;
            rs.appendField("Field1");
            rs.open();
            for (int i = 1; i <= 3; ++i) {
                rs.addNew();
                // i = 1, 2, 3 takes entries 3 and 4, 5 and 6, 7 and 8, so the sheet does not
                // repeat a number from the problem on screen.
                rs.setField("Field1", QString("%1 + %2 = ").arg(M().shuffledlist[2 * i + 1]).arg(M().shuffledlist[2 * i + 2]));
                rs.update();
            }
            Report r(sheetDesign());
            // show() returns with the preview still open, while rs and r end with this handler, so
            // the preview must not rely on either of them.
            r.setDataSource(rs);
            r.control("Section2", "label6").setCaption("DEMO ADDITION EXERCISE");
            r.refresh();
            r.show();
        });
    }
};
SB_REGISTER_SCREEN("demoprint", demoprint)

class Demo : public sbt::ScreenTest {};
class DemoShots : public sbt::ShotTest {};

} // namespace

TEST_F(Demo, ScreenShufflesMarksSpeaksPrintsAndAsksForHelp) {
    // Seeded before the screen opens, because Form_Load does the shuffle. The same sum on each run
    // keeps "9" a wrong answer below.
    Random::seed(7);
    // The cast relies on demoprint being the class registered under this name.
    auto* s = static_cast<demoprint*>(sbt::open("demoprint"));
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s->a, s->b); // drawn from one permutation
    EXPECT_EQ(s->ctl("imgmark").picture(), "/que1.gif");
    sbt::type(s->ctl("txtans"), QString::number(s->a + s->b));
    EXPECT_EQ(s->ctl("imgmark").picture(), "/true1.gif");
    sbt::type(s->ctl("txtans"), "9");
    EXPECT_EQ(s->ctl("imgmark").picture(), "/false1.gif");

    SpeechLog::clear();
    sbt::click(s->ctl("lblsay"));
    ASSERT_EQ(SpeechLog::texts().size(), 1);
    EXPECT_EQ(SpeechLog::texts()[0], QString::number(s->a + s->b));

    sbt::click(s->ctl("lblprint"));
    ASSERT_NE(PreviewLog::lastReport(), nullptr);
    EXPECT_EQ(PreviewLog::last()->windowTitle(), "DEMO ADDITION EXERCISE");
    const QStringList texts = PreviewLog::lastReport()->pageTexts(0);
    EXPECT_TRUE(texts.contains("DEMO ADDITION EXERCISE"));
    EXPECT_TRUE(texts.contains("Name :"));
    EXPECT_EQ(PreviewLog::lastReport()->items("Text1").size(), 3);
    // The screen goes on while the preview is open.
    EXPECT_TRUE(sbt::reachable(s->ctl("lblsay")));
    PreviewLog::last()->close();
    sbt::settle();
    // The print click asked for \wave\print.wav, so a different last cue shows that another one
    // followed it by the time the preview had closed.
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");

    sbt::click(s->ctl("lblhelp"));
    ASSERT_NE(frame().find("helpform"), nullptr);
    EXPECT_EQ(frame().find("helpform")->ctl("ftitle").caption(), "2-DIGIT NUMBERS ADDITION");
}

TEST_F(DemoShots, SheetInItsPreview) {
    // The fixed seed puts the same problems on the sheet each time, so its pictures can be
    // compared between runs.
    Random::seed(7);
    Screen* s = sbt::open("demoprint");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    lastPdf("demo-sheet");
    if (PrintPreview* preview = PreviewLog::last()) shotOf(preview, "demo-preview");
}
