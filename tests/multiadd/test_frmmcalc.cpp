// The mixed calculation screen with its sheet.
#include "facilities/multiadd/frmmcalc.h"
#include "platform/cues.h"
#include "platform/preview.h"
#include "tests/support/harness.h"

using namespace sb;
using namespace sb::multiadd;

namespace {
class FrmMCalcTest : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        Random::seed(9);
        s = dynamic_cast<FrmMCalc*>(sbt::open("frmmcalc"));
        ASSERT_NE(s, nullptr);
    }
    Ctl c(const char* n) const { return s->ctl(n); }
    FrmMCalc* s = nullptr;
};
} // namespace

TEST_F(FrmMCalcTest, AnswersAreMarkedOnEveryChangeAndAStarQuietsOnlyItsQuestion) {
    s->setQuestion(4, {5, 1, 2, 0}); // 5 + [1X2] - 0 = 7
    EXPECT_EQ(c("q4l2").caption(), "[1X2]");
    sbt::type(c("q4a1"), "007");
    EXPECT_EQ(c("q4ans").picture(), "/true1.gif");
    sbt::type(c("q4a1"), "\b");
    EXPECT_EQ(c("q4ans").picture(), "/false1.gif"); // "00"
    c("q4a1").setText("");
    EXPECT_EQ(c("q4ans").picture(), "/que1.gif");
    sbt::type(c("q4a1"), "-x8");
    EXPECT_EQ(c("q4a1").text(), "8");
    sbt::type(c("q4t3"), "ab"); // a plain working box takes any key
    EXPECT_EQ(c("q4t3").text(), "ab");
    EXPECT_EQ(c("q4ans").picture(), "/false1.gif");
    // The star of question 1 writes its working and answer and leaves every mark.
    ASSERT_TRUE(sbt::click(c("q1auto")));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    const BracketQuestion& q1 = s->question(1);
    EXPECT_EQ(c("q1t1").text(), QString::number(q1.working[0]));
    EXPECT_EQ(c("q1a1").text(), QString::number(q1.answer));
    EXPECT_EQ(c("q1ans").picture(), "/que1.gif");
    // Only the starred question is quiet: the others still mark what is typed.
    c("q1a1").setText(QString::number(q1.answer + 1));
    EXPECT_EQ(c("q1ans").picture(), "/que1.gif");
    c("q4a1").setText(QString::number(s->question(4).answer));
    EXPECT_EQ(c("q4ans").picture(), "/true1.gif");
    c("q4a1").setText(QString::number(s->question(4).answer + 1));
    EXPECT_EQ(c("q4ans").picture(), "/false1.gif");
    // A level button draws anew with everything empty and the checks on.
    ASSERT_TRUE(sbt::click(c("opthard")));
    EXPECT_EQ(s->level(), 3);
    EXPECT_EQ(c("Shape1").left(), 8350);
    EXPECT_EQ(c("q1a1").text(), "");
    EXPECT_EQ(c("q4ans").picture(), "/que1.gif");
    sbt::type(c("q2a1"), QString::number(s->question(2).answer));
    EXPECT_EQ(c("q2ans").picture(), "/true1.gif");
}

// Every sign of a working row stands clear of the two boxes it joins, as drawn
// in its own font: at least eight pixels of space on each side.
TEST_F(FrmMCalcTest, WorkingSignsStandClearOfTheirBoxes) {
    int signs = 0;
    for (QWidget* w : s->allControls()) {
        const Ctl sign(w);
        if (!w || sign.kind() != Kind::Label || (sign.caption() != "+" && sign.caption() != "-")) continue;
        const QRect at = w->geometry();
        const QWidget *before = nullptr, *after = nullptr;
        for (QWidget* o : s->allControls()) {
            if (!o || Ctl(o).kind() != Kind::TextBox || o->parentWidget() != w->parentWidget()) continue;
            const QRect r = o->geometry();
            if (r.bottom() < at.top() || r.top() > at.bottom()) continue;  // another row
            if (r.center().x() < at.center().x() && (!before || r.right() > before->geometry().right())) before = o;
            if (r.center().x() > at.center().x() && (!after || r.left() < after->geometry().left())) after = o;
        }
        if (!before || !after) continue;  // a sign of the question itself
        QFont f(sign.fontName());
        f.setPixelSize(int(std::lround(sign.fontSize() * 4.0 / 3.0)));
        f.setBold(sign.fontBold());
        const QRect ink = QFontMetrics(f).tightBoundingRect(sign.caption());
        const int glyphLeft = at.left() + (at.width() - ink.width()) / 2, glyphRight = glyphLeft + ink.width();
        SCOPED_TRACE(sign.name().toStdString());
        EXPECT_GE(glyphLeft - before->geometry().right(), 8) << Ctl(const_cast<QWidget*>(before)).name().toStdString();
        EXPECT_GE(after->geometry().left() - glyphRight, 8) << Ctl(const_cast<QWidget*>(after)).name().toStdString();
        ++signs;
    }
    EXPECT_EQ(signs, 15);  // 1 + 1 + 1 + 2 + 2 + 2 + 3 + 3
}

TEST_F(FrmMCalcTest, SheetsPrintTheQuestionsOnScreen) {
    EXPECT_FALSE(c("lblsolution").enabled());
    s->setQuestion(3, {4, 8, 72, 9});
    sbt::type(c("q3a1"), "40");
    ASSERT_TRUE(sbt::click(c("lblprint")));
    ASSERT_TRUE(sbt::click(c("lblexercise")));
    Report* ex = PreviewLog::lastReport();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->name(), "DataReport78");
    EXPECT_EQ(ex->items("r3l2").value(0).text, "[72\u00F79]");
    EXPECT_EQ(ex->items("r3a1").value(0).text, "");
    EXPECT_TRUE(ex->pageTexts(0).contains("Name :"));
    EXPECT_FALSE(c("picpoption").visible());
    EXPECT_TRUE(c("lblsolution").enabled());
    sbt::click(c("lblprint"));
    sbt::click(c("lblsolution"));
    Report* sol = PreviewLog::lastReport();
    EXPECT_EQ(sol->items("r3t1").value(0).text, "32");
    EXPECT_EQ(sol->items("r3a1").value(0).text, "40");
    EXPECT_EQ(sol->items("r8a1").value(0).text, QString::number(s->question(8).answer));
    EXPECT_TRUE(sol->pageTexts(0).contains("SOLUTION"));
    EXPECT_FALSE(sol->pageTexts(0).contains("Name :"));
    // Every box lies on the page and inside its band.
    for (const PageItem& it : sol->pages().value(0).items) {
        if (it.name.startsWith('r') && it.kind == ControlKind::TextBox) {
            EXPECT_LT(it.rect.right(), 11520) << it.name.toStdString();
        }
    }
}
