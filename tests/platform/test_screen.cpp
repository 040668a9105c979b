// The screen layer as the facility screens use it, on a small demonstration screen.
#include "platform/controlwidgets.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/pictures.h"
#include "platform/programfolder.h"
#include "platform/twips.h"
#include "shell/screenservices.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QDir>
#include <QKeyEvent>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QRegularExpression>
#include <utility>
#include <stdexcept>

using namespace sb;

namespace {

const ControlSpec kDemo[] = {
    {.kind = Kind::Label, .name = "lblgo", .left = 600, .top = 600, .width = 900, .height = 450, .caption = "GO"},
    {.kind = Kind::Label, .name = "lbloff", .left = 600, .top = 1200, .width = 900, .height = 450,
     .caption = "OFF", .enabled = false},
    {.kind = Kind::TextBox, .name = "txtnum", .left = 600, .top = 1800, .width = 1200, .height = 400},
    {.kind = Kind::Label, .name = "lbl", .index = 0, .left = 3000, .top = 600, .width = 600, .height = 300,
     .caption = "T", .font = {"Verdana", 12, true}, .fore = 255, .back = 0xFFFF00},
    {.kind = Kind::Label, .name = "lbl", .index = 1, .left = 3000, .top = 1000, .width = 600, .height = 300},
    {.kind = Kind::Image, .name = "imgmark", .left = 2000, .top = 1800, .width = 375, .height = 375,
     .picture = "/que1.gif"},
    {.kind = Kind::PictureBox, .name = "picbox", .left = 5000, .top = 3000, .width = 3000, .height = 2000,
     .back = 0xFFFFFF},
    {.kind = Kind::Label, .name = "lblinside", .left = 150, .top = 150, .width = 900, .height = 300,
     .caption = "IN", .parent = "picbox"},
    {.kind = Kind::Label, .name = "lbltile", .left = 600, .top = 3000, .width = 600, .height = 600,
     .caption = "7", .autoDrag = true},
    {.kind = Kind::Label, .name = "lblslot", .left = 2400, .top = 3000, .width = 600, .height = 600},
    {.kind = Kind::Timer, .name = "Timer1", .interval = 25},
    {.kind = Kind::Combo, .name = "cmbtype", .left = 600, .top = 4000, .width = 1500, .height = 300, .style = 2,
     .items = "Type : 1|Type : 2"},
    {.kind = Kind::Label, .name = "lbldbl", .left = 600, .top = 5000, .width = 900, .height = 450, .caption = "DBL"},
    {.kind = Kind::Button, .name = "cmdgo", .left = 2000, .top = 5000, .width = 900, .height = 450, .caption = "Go"},
    {.kind = Kind::Button, .name = "cmddbl", .left = 3200, .top = 5000, .width = 900, .height = 450, .caption = "Dbl"},
    kHelpButton,
    kMinimizeButton,
    kCloseButton,
};

// A control the demonstration's design leaves out, as a variant does.
const char* const kLeftOut[] = {"nosuchcontrol"};

class DemoScreen : public Screen {
public:
    DemoScreen() : Screen("demoform", kDemo) { declareAbsent(kLeftOut); }
    QStringList log;
    int ticks = 0;
    void Form_Load() override {
        onClick("lblgo", [this] {
            ctl("nosuchcontrol").setCaption("x"); // a control left out is skipped
            log << "go";
        });
        onClick("lbloff", [this] { log << "off"; });
        attachDigitBox(this, "txtnum");
        on("txtnum", Ev::Change, [this](EvArgs&) { log << "change:" + ctl("txtnum").text(); });
        onClick("lbl", [this](int i) { log << QString("lbl%1").arg(i); });
        onClick("lbltile", [this] { log << "tileclick"; });
        on("lblslot", Ev::DragDrop, [this](EvArgs& a) {
            ctl("lblslot").setCaption(a.source.caption());
            log << "drop:" + a.source.name();
        });
        on("Timer1", Ev::Timer, [this](EvArgs&) {
            ++ticks;
            Ctl t = ctl("lblgo");
            t.setTop(t.top() - 11);
        });
        on("Form", Ev::MouseMove, [this](EvArgs&) { log << "formmove"; });
        on("lblgo", Ev::MouseMove, [this](EvArgs&) { log << "gomove"; });
        on("lblinside", Ev::MouseMove, [this](EvArgs&) { log << "insidemove"; });
        on("picbox", Ev::MouseMove, [this](EvArgs&) { log << "boxmove"; });
        for (const char* n : {"lbldbl", "cmdgo", "cmddbl"}) onClick(n, [this, n] { log << QString(n) + ":click"; });
        for (const char* n : {"lbldbl", "cmddbl"})
            on(n, Ev::DblClick, [this, n](EvArgs&) { log << QString(n) + ":dbl"; });
        attachFrameButtons(this, "LEARN NUMBERS", false);
    }
};
SB_REGISTER_SCREEN("demoform", DemoScreen)

class ScreenLayer : public sbt::ScreenTest {
protected:
    DemoScreen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        s = static_cast<DemoScreen*>(sbt::open("demoform"));
        ASSERT_NE(s, nullptr);
    }
};

} // namespace

TEST_F(ScreenLayer, ClicksReachEnabledControlsOnlyAndMissingControlsAreSkipped) {
    EXPECT_TRUE(sbt::click(s->ctl("LBLGO"))); // names match without regard to case
    EXPECT_FALSE(sbt::click(s->ctl("lbloff")));
    EXPECT_TRUE(sbt::click(s->ctl("lbl", 1)));
    EXPECT_EQ(s->log, QStringList({"go", "lbl1"}));
    Ctl missing = s->ctl("NoSuchControl");
    missing.setLeft(5);
    missing.setPicture("/que1.gif");
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.caption(), "");
}

TEST_F(ScreenLayer, DigitBoxFiltersKeysAndPlaysTheCueForEveryKey) {
    Ctl box = s->ctl("txtnum");
    sbt::type(box, "4a2");
    EXPECT_EQ(box.text(), "42");
    EXPECT_EQ(CueLog::names().count("\\wave\\fac3s1.wav"), 3);
    CueLog::clear();
    sbt::key(box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "4");
    EXPECT_EQ(CueLog::names(), QStringList({"\\wave\\fac3s1.wav"}));
    // The program's own writes raise Change too.
    s->log.clear();
    box.setText("7");
    EXPECT_EQ(s->log, QStringList({"change:7"}));
}

// Keys that reach the box by other ways than a plain character still go
// through its filter: pasting, letters from beyond the old code page, Delete.
TEST_F(ScreenLayer, DigitBoxRefusesPastedAndForeignTextButDeleteStillEdits) {
    Ctl box = s->ctl("txtnum");
    QWidget* w = box.widget()->findChild<QLineEdit*>();
    if (!w) w = box.widget();
    QApplication::clipboard()->setText("ab");
    CueLog::clear();
    QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "");
    EXPECT_EQ(CueLog::names(), QStringList({"\\wave\\fac3s1.wav"}));
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u20AC"));
    QApplication::sendEvent(w, &euro);
    EXPECT_EQ(box.text(), "");
    sbt::type(box, "42");
    QTest::keyClick(w, Qt::Key_Home);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    QApplication::sendEvent(w, &del);
    EXPECT_EQ(box.text(), "2");
}

// A quick second press arrives as a double click: it counts as a click unless
// the control handles the double click, which then follows the first Click.
TEST_F(ScreenLayer, EveryPressOfADoubleClickCounts) {
    const struct {
        const char* control;
        QStringList expected;
    } cases[] = {
        {"lblgo", {"go", "go"}},
        {"lbl(1)", {"lbl1", "lbl1"}},
        {"cmdgo", {"cmdgo:click", "cmdgo:click"}},
        {"lbldbl", {"lbldbl:click", "lbldbl:dbl"}},
        {"cmddbl", {"cmddbl:click", "cmddbl:dbl"}},
    };
    for (const auto& c : cases) {
        s->log.clear();
        const QString n = QString(c.control);
        const Ctl target = n.endsWith(')') ? s->ctl(n.left(n.indexOf('(')), n.mid(n.indexOf('(') + 1).chopped(1).toInt())
                                           : s->ctl(n);
        sbt::doubleClick(target);
        EXPECT_EQ(s->log, c.expected) << c.control;
    }
    // Each press of a digit box plays its cue.
    CueLog::clear();
    sbt::doubleClick(s->ctl("txtnum"));
    EXPECT_EQ(CueLog::names().count("\\wave\\fac3s1.wav"), 2);
}

// Only the left button clicks: a right-button press and release (or a right
// double click) on a label or a button never runs its Click or DblClick.
TEST_F(ScreenLayer, OnlyTheLeftButtonClicks) {
    for (const char* name : {"lblgo", "lbldbl", "cmdgo", "cmddbl"}) {
        Ctl c = s->ctl(name);
        QWidget* w = c.widget();
        const QPoint mid = w->rect().center();
        s->log.clear();
        QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, mid);
        QTest::mouseDClick(w, Qt::RightButton, Qt::NoModifier, mid);
        QTest::mouseClick(w, Qt::MiddleButton, Qt::NoModifier, mid);
        EXPECT_TRUE(s->log.isEmpty()) << name << ": " << s->log.join(",").toStdString();
        sbt::click(c);
        EXPECT_FALSE(s->log.isEmpty()) << name;
    }
}

// However text comes to a digit box, only what typing could put there stays.
TEST_F(ScreenLayer, DigitBoxTakesNoForeignTextByPasteOrDrop) {
    Ctl box = s->ctl("txtnum");
    sbt::type(box, "4");
    for (sbt::Paste how : {sbt::Paste::ShiftInsert, sbt::Paste::ContextMenu, sbt::Paste::Drop, sbt::Paste::MiddleButton}) {
        s->log.clear();
        sbt::paste(box, "x", how);
        EXPECT_EQ(box.text(), "4") << int(how);
        EXPECT_TRUE(s->log.isEmpty()) << int(how);
    }
    // An edit by any other way that brings in a letter is undone; digits stay.
    auto* line = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(line, nullptr);
    line->insert("x");
    EXPECT_EQ(box.text(), "4");
    line->insert("2");
    EXPECT_EQ(box.text(), "42");
    // The program's own text is kept, and typing next to it still works.
    box.setText("?");
    line->end(false);
    line->insert("x");
    EXPECT_EQ(box.text(), "?");
    sbt::type(box, "7");
    EXPECT_EQ(box.text(), "?7");
}

// A handler that throws loses only its own step: the child sees nothing, and a
// debug build names the place on standard error, once per fault.
TEST_F(ScreenLayer, AFaultInAHandlerIsSkippedAndNamedOnStandardErrorInDebugBuilds) {
    s->on("lbldbl", Ev::MouseUp, [](EvArgs&) { throw std::runtime_error("no such box"); });
    s->on("Form", Ev::MouseUp, [](EvArgs&) { throw 42; });
    testing::internal::CaptureStderr();
    sbt::click(s->ctl("lbldbl"));
    sbt::click(s->ctl("lbldbl"));
    QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, QPoint(s->width() - 20, s->height() - 20));
    const QString err = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(s->log, QStringList({"lbldbl:click", "lbldbl:click"})) << "the click after the fault still runs";
    EXPECT_EQ(frame().topScreen(), s);
    const QStringList lines = err.split('\n').filter("schoolbag: fault caught in");
#ifdef NDEBUG
    EXPECT_TRUE(lines.isEmpty()) << err.toStdString();
#else
    EXPECT_EQ(lines, QStringList({"schoolbag: fault caught in demoform.lbldbl_MouseUp: no such box",
                                  "schoolbag: fault caught in demoform.lbldbl_MouseUp: no such box",
                                  "schoolbag: fault caught in demoform.Form_MouseUp: unknown exception"}))
        << err.toStdString();
#endif
}

TEST_F(ScreenLayer, ControlArrayElementsCopyTheTemplateAndStartHidden) {
    Ctl made = s->loadElement("lbl", 5);
    ASSERT_TRUE(made.exists());
    EXPECT_FALSE(made.visible());
    EXPECT_EQ(made.left(), 3000);
    EXPECT_EQ(made.foreColor(), 255);
    EXPECT_TRUE(made.fontBold());
    EXPECT_EQ(s->elements("lbl").size(), 3);
    EXPECT_EQ(s->loadElement("lbl", 5), made); // already there: passed over
    s->unloadElement("lbl", 9);                 // not there: passed over
    s->unloadElement("lbl", 5);
    EXPECT_FALSE(s->ctl("lbl", 5).exists());
    made.setVisible(true); // a stale handle does nothing
}

// A name that no control bears and no design leaves out is a misspelling:
// while names are checked, every way of looking it up or binding it is
// reported; a child's build, which checks nothing, finds an empty handle
// and a binding that never fires, as a control left out gives.
TEST_F(ScreenLayer, AMisspeltNameIsReportedWhileNamesAreChecked) {
    QStringList reports;
    struct Catch {
        NameCheck::Reporter before;
        explicit Catch(QStringList& out) {
            before = NameCheck::setReporter([&out](const QString& screen, const QString& call, const QString& name) {
                out << QString("%1.%2(%3)").arg(screen, call, name);
            });
        }
        ~Catch() { NameCheck::setReporter(before); }
    } caught(reports);

    // Every name the screen knows, in any case: its controls, an element of
    // an array whether it is loaded or not, one made at run time, the
    // control left out and the form itself.
    EXPECT_FALSE(s->ctl("LBL", 7).exists());
    s->loadElement("lbl", 4);
    s->ctl("lbl", 4).setVisible(true);
    s->unloadElement("lbl", 4);
    s->unloadElement("lbl", 9);
    EXPECT_EQ(s->elements("Lbl").size(), 2);
    EXPECT_FALSE(s->ctl("nosuchcontrol").exists());
    s->onClick("NOSUCHCONTROL", [] {});
    s->on("Form", Ev::KeyUp, [](EvArgs&) {});
    s->on("picBox", Ev::MouseMove, [](EvArgs&) {});
    EXPECT_EQ(reports, QStringList());

    s->onClick("lblgoo", [this] { s->log << "never"; });
    EXPECT_FALSE(s->ctl("txtnun").exists());
    EXPECT_TRUE(s->elements("lbll").isEmpty());
    s->on("timer2", Ev::Timer, [](EvArgs&) {});
    EXPECT_FALSE(s->loadElement("lbx", 2).exists());
    s->unloadElement("lbx", 2);
    EXPECT_EQ(reports, QStringList({"demoform.onClick(lblgoo)", "demoform.ctl(txtnun)", "demoform.elements(lbll)",
                                    "demoform.on(timer2)", "demoform.loadElement(lbx)", "demoform.unloadElement(lbx)"}));

    // Asking what a screen has is no lookup.
    EXPECT_TRUE(s->has("LBLGO"));
    EXPECT_TRUE(s->has("lbl"));
    EXPECT_TRUE(s->has("lbl", 1));
    EXPECT_FALSE(s->has("lbl", 7));
    EXPECT_FALSE(s->has("lblgoo"));
    EXPECT_EQ(reports.size(), 6);

    sbt::NameCheckOff off;
    EXPECT_FALSE(s->ctl("txtnun").exists());
    s->onClick("lblstat", [] {});
    EXPECT_EQ(reports.size(), 6);
    EXPECT_TRUE(sbt::click(s->ctl("lblgo")));
    EXPECT_EQ(s->log, QStringList({"go"}));
}

TEST_F(ScreenLayer, DraggingATileDropsItOnTheTargetWithoutClickingIt) {
    sbt::drag(s->ctl("lbltile"), s->ctl("lblslot"));
    EXPECT_EQ(s->ctl("lblslot").caption(), "7");
    EXPECT_TRUE(s->log.contains("drop:lbltile"));
    EXPECT_FALSE(s->log.contains("tileclick"));
}

TEST_F(ScreenLayer, TimerTicksMoveInWholeTwipsWithoutDrift) {
    Ctl go = s->ctl("lblgo");
    sbt::tick(s->ctl("Timer1"), 3);
    EXPECT_EQ(s->ticks, 3);
    EXPECT_EQ(go.top(), 600 - 33);
    s->ctl("Timer1").setEnabled(false);
    sbt::tick(s->ctl("Timer1"), 3);
    EXPECT_EQ(s->ticks, 3);
}

TEST_F(ScreenLayer, PointerOverAControlIsNotAlsoOverTheBackground) {
    sbt::hover(s->ctl("lblgo"));
    sbt::hover(s->ctl("lblinside"));
    EXPECT_EQ(s->log, QStringList({"gomove", "insidemove"}));
    sbt::hoverBackground(s, 9000, 9000);
    EXPECT_EQ(s->log.last(), "formmove");
}

TEST_F(ScreenLayer, MissingPictureKeepsThePreviousOne) {
    QTemporaryDir dir;
    QImage img(25, 25, QImage::Format_ARGB32);
    img.fill(Qt::green);
    ASSERT_TRUE(img.save(dir.filePath("que1.gif"), "PNG"));
    ASSERT_TRUE(img.save(dir.filePath("True1.gif"), "PNG"));
    const QString keep = programFolder();
    setProgramFolder(dir.path());
    Ctl mark = s->ctl("imgmark");
    EXPECT_TRUE(mark.setPicture("/que1.gif"));
    EXPECT_EQ(mark.picture(), "/que1.gif");
    EXPECT_FALSE(mark.setPicture("/no/such.gif"));
    EXPECT_EQ(mark.picture(), "/que1.gif");
    EXPECT_TRUE(mark.setPicture("\\TRUE1.GIF")); // either separator, any case
    setProgramFolder(keep);
}

TEST_F(ScreenLayer, FrameButtonsCloseToTheScreenBeneathAndMinimise) {
    Screen* second = sbt::open("demoform");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(frame().topScreen(), second);
    sbt::click(second->ctl("lblminimize"));
    EXPECT_EQ(frame().minimizeCount(), 1);
    EXPECT_EQ(CueLog::last(), "\\Pickup_Coin.wav");
    sbt::click(second->ctl("lblclose"));
    EXPECT_EQ(frame().topScreen(), s);
    EXPECT_EQ(frame().screens().size(), 1);
}

// Keys go where the keyboard sends them: to the focused widget of the active window.
static void keyToFocus(Qt::Key k) {
    QWidget* w = QApplication::focusWidget();
    QTest::keyClick(w ? w : &frame(), k);
    sbt::settle();
}

TEST_F(ScreenLayer, ACoveredScreenTakesNoFocusKeysOrClicks) {
    QApplication::setActiveWindow(&frame());
    Ctl box = s->ctl("txtnum");
    sbt::type(box, "5");
    s->log.clear();
    ASSERT_TRUE(sbt::click(s->ctl("lblhelp")));
    Screen* help = frame().topScreen();
    ASSERT_EQ(help->screenName(), "helpform");
    for (Qt::Key k : {Qt::Key_Tab, Qt::Key_7, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_8, Qt::Key_Backtab, Qt::Key_9}) {
        keyToFocus(k);
        QWidget* f = QApplication::focusWidget();
        EXPECT_FALSE(f && s->isAncestorOf(f)) << "focus went under the help screen";
    }
    EXPECT_EQ(box.text(), "5");
    EXPECT_FALSE(sbt::click(s->ctl("lblgo")));
    EXPECT_TRUE(s->log.isEmpty()) << s->log.join(' ').toStdString();
    // Uncovered, the screen answers again.
    ASSERT_TRUE(sbt::click(help->ctl("lblclose")));
    EXPECT_EQ(frame().topScreen(), s);
    EXPECT_TRUE(sbt::click(s->ctl("lblgo")));
    // A box that had the focus when its screen was covered has it back after.
    box.setFocus();
    ShowFacilityHelp("LEARN NUMBERS");
    sbt::settle();
    EXPECT_NE(QApplication::focusWidget(), box.widget());
    sbt::click(frame().topScreen()->ctl("lblclose"));
    EXPECT_EQ(QApplication::focusWidget(), box.widget());
    keyToFocus(Qt::Key_4);
    EXPECT_EQ(box.text(), "54");
    // Any screen over another covers it, a menu as much as a help screen.
    Screen* second = sbt::open("demoform");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(sbt::click(s->ctl("lblgo")));
    sbt::type(box, "1");
    EXPECT_EQ(box.text(), "54");
}

// GotFocus and LostFocus tell of the focus going from one control to another,
// and of nothing else: not of a click on a label or on the background (the
// focus stays), a list's own pop-up, or another window that was active.
TEST_F(ScreenLayer, FocusEventsComeOnlyWhenTheFocusMovesBetweenControls) {
    QApplication::setActiveWindow(&frame());
    for (const char* n : {"txtnum", "cmbtype"}) {
        s->on(n, Ev::GotFocus, [this, n](EvArgs&) { s->log << QString("got:") + n; });
        s->on(n, Ev::LostFocus, [this, n](EvArgs&) { s->log << QString("lost:") + n; });
    }
    const Ctl box = s->ctl("txtnum"), list = s->ctl("cmbtype");
    auto events = [this] { return std::exchange(s->log, {}).filter(QRegularExpression("^(got|lost):")); };
    ASSERT_TRUE(sbt::click(box));
    EXPECT_EQ(events(), QStringList({"got:txtnum"}));

    ASSERT_TRUE(sbt::click(s->ctl("lblgo")));
    ASSERT_TRUE(sbt::click(s->ctl("imgmark")));
    sbt::press(s->ctl("picbox"));
    EXPECT_EQ(events(), QStringList());
    EXPECT_EQ(QApplication::focusWidget(), box.widget()) << "a click on a label keeps the caret in the box";

    for (sbt::Pick how : {sbt::Pick::ByMouse, sbt::Pick::ByKeys, sbt::Pick::ByMouse}) {
        ASSERT_TRUE(sbt::pickFromList(list, how == sbt::Pick::ByKeys ? "Type : 1" : "Type : 2", how));
        EXPECT_EQ(list.text(), how == sbt::Pick::ByKeys ? "Type : 1" : "Type : 2");
    }
    EXPECT_EQ(events(), QStringList({"lost:txtnum", "got:cmbtype"})) << "the pop-up is part of its list";

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    sbt::settle();
    QApplication::setActiveWindow(&frame());
    sbt::settle();
    EXPECT_EQ(QApplication::focusWidget(), list.widget());
    EXPECT_EQ(events(), QStringList());

    QTest::keyClick(list.widget(), Qt::Key_Backtab);
    sbt::settle();
    ASSERT_TRUE(sbt::click(box));
    const QStringList moved = events();
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.first(), "lost:cmbtype");
    EXPECT_EQ(moved.last(), "got:txtnum");
}

// Designed 10800 high in a frame of 11000: the screen beneath must not show under it.
TEST_F(ScreenLayer, AScreenCoversTheWholeClientAreaOfTheFrame) {
    EXPECT_TRUE(s->geometry().contains(frame().rect())) << s->width() << "x" << s->height();
    EXPECT_GE(s->width(), toPx(15345)); // a wider design keeps its width
}

TEST_F(ScreenLayer, ComboListStartsWithNothingChosen) {
    Ctl cmb = s->ctl("cmbtype");
    EXPECT_EQ(cmb.listCount(), 2);
    EXPECT_EQ(cmb.listIndex(), -1);
    cmb.setListIndex(1);
    EXPECT_EQ(cmb.text(), "Type : 2");
}

TEST_F(ScreenLayer, DigitAndPointBoxesAcceptThePoint) {
    EXPECT_FALSE(digitKeyAllowed('.', DigitBox::Digits));
    EXPECT_TRUE(digitKeyAllowed('.', DigitBox::DigitsAndPoint));
    for (int k : {int('0'), int('9'), 8}) EXPECT_TRUE(digitKeyAllowed(k, DigitBox::Digits));
    for (int k : {int('a'), int(' '), int('-'), 13, 0}) EXPECT_FALSE(digitKeyAllowed(k, DigitBox::DigitsAndPoint));
}

TEST(ListViewControl, ColumnsRowsAndSubItemsReadBackByNumber) {
    static const ControlSpec rows[] = {{.kind = Kind::ListView, .name = "ListView1", .visible = false}};
    Screen s("lvform", rows);
    Ctl lv = s.ctl("listview1");
    lv.lvAddColumn("Id", "Id", 800);
    for (int i = 1; i <= 3; ++i) lv.lvAddColumn(QString("Num%1").arg(i), QString("Num%1").arg(i), 800);
    const int r = lv.lvAddItem("1");
    lv.lvSetSubItem(r, 1, "97");
    lv.lvSetSubItem(r, 3, "27");
    lv.lvSetSubItem(r, 9, "x"); // no such column: passed over
    lv.lvSetSubItem(5, 1, "x"); // no such row
    EXPECT_EQ(lv.lvCount(), 1);
    EXPECT_EQ(lv.lvText(1), "1");
    EXPECT_EQ(lv.lvSubItem(1, 1), "97");
    EXPECT_EQ(lv.lvSubItem(1, 2), "");
    EXPECT_EQ(lv.lvSubItem(1, 3), "27");
    EXPECT_EQ(lv.lvColumnKey(4), "Num3");
    lv.clear();
    EXPECT_EQ(lv.lvCount(), 0);
    EXPECT_EQ(lv.lvColumnCount(), 4);
}

namespace {
const ControlSpec kLists[] = {{.kind = Kind::ListView, .name = "ListView1", .left = 300, .top = 300, .width = 4000,
                               .height = 3000}};
class ListScreen : public Screen {
public:
    ListScreen() : Screen("listdemoform", kLists) {}
    QList<int> clicked;
    void Form_Load() override {
        Ctl lv = ctl("ListView1");
        lv.lvAddColumn("Convert1", "Convert1", 1500);
        lv.lvAddColumn("Convert2", "Convert2", 1500);
        for (int r = 1; r <= 40; ++r) lv.lvSetSubItem(lv.lvAddItem(QString("Row %1").arg(r)), 1, "x");
        onClick("ListView1", [this] { clicked << ctl("ListView1").listIndex(); });
    }
};
SB_REGISTER_SCREEN("listdemoform", ListScreen)
} // namespace

// A visible report-view list is chosen from by a click on a row.
TEST_F(ScreenLayer, ClickOnAListRowRaisesClickWithThatRowSelected) {
    auto* l = static_cast<ListScreen*>(sbt::open("listdemoform"));
    ASSERT_NE(l, nullptr);
    Ctl lv = l->ctl("ListView1");
    EXPECT_EQ(lv.listIndex(), -1);
    ASSERT_TRUE(sbt::clickRow(lv, 3));
    ASSERT_TRUE(sbt::clickRow(lv, 38)); // scrolled into view first
    EXPECT_EQ(l->clicked, (QList<int>{2, 37}));
    EXPECT_EQ(lv.lvText(lv.listIndex() + 1), "Row 38");
    // Another button neither clicks nor chooses.
    QTreeWidget* tree = qobject_cast<QTreeWidget*>(lv.widget());
    ASSERT_NE(tree, nullptr);
    const QPoint row37 = tree->visualItemRect(tree->topLevelItem(36)).center();
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, row37);
    QTest::mouseDClick(tree->viewport(), Qt::MiddleButton, Qt::NoModifier, row37);
    sbt::settle();
    EXPECT_EQ(lv.listIndex(), 37);
    lv.setListIndex(0);
    EXPECT_EQ(lv.listIndex(), 0);
    lv.setListIndex(99);
    EXPECT_EQ(lv.listIndex(), -1);
    lv.clear();
    EXPECT_EQ(lv.listIndex(), -1);
    EXPECT_EQ(l->clicked.size(), 2); // setting the row in code is no click
}

TEST_F(ScreenLayer, AHeldKeyRepeatsItsPressButReleasesOnce) {
    QStringList seen;
    s->on("txtnum", Ev::KeyDown, [&](EvArgs&) { seen << "down"; });
    s->on("txtnum", Ev::KeyUp, [&](EvArgs&) { seen << "up"; });
    QWidget* w = s->ctl("txtnum").widget();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), i > 0);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier, QString(), i < 2);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    EXPECT_EQ(seen, QStringList({"down", "down", "down", "up"}));
}

TEST(ScreenArt, KeptArtLooksAsDrawnAndFollowsTheAccent) {
    static const ArtItem art[] = {
        {.kind = ArtKind::Title, .left = 600, .top = 300, .width = 6000, .height = 900, .text = "KEPT ART"},
        {.kind = ArtKind::Panel, .left = 600, .top = 1500, .width = 3000, .height = 1500},
    };
    auto look = [](Screen& s) { return s.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    Screen a("keptart", {}, art, 7500, 3300), b("keptart", {}, art, 7500, 3300);
    const QImage first = look(a);
    // As the painter draws it straight onto the screen.
    QImage drawn(first.size(), QImage::Format_RGB32);
    {
        QPainter p(&drawn);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        art::paintBackground(p, drawn.rect(), 0);
        art::paintTitle(p, QRect(toPx(600), toPx(300), toPx(6000), toPx(900)), "KEPT ART", 0);
        art::paintPanel(p, QRect(toPx(600), toPx(1500), toPx(3000), toPx(1500)));
    }
    EXPECT_EQ(first, drawn);
    EXPECT_EQ(look(b), first); // a second screen of the same look
    b.setArtAccent(3);
    EXPECT_NE(look(b), first);
    b.setArtAccent(0);
    EXPECT_EQ(look(b), first);
}

TEST(ScreenArt, PicturesDecodedAheadLoadAsTheyWouldHave) {
    QTemporaryDir dir;
    QImage img(40, 30, QImage::Format_ARGB32);
    img.fill(QColor(10, 200, 30));
    for (int x = 0; x < img.width(); ++x) img.setPixel(x, 0, qRgba(0, 0, 0, 0)); // see-through top line
    ASSERT_TRUE(img.save(dir.filePath("ahead.gif"), "PNG")); // a .gif that holds a PNG
    QFile junk(dir.filePath("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\x89PNG but not a picture");
    junk.close();
    const QString keep = programFolder();
    setProgramFolder(dir.path());
    PrefetchScreenPicture("/AHEAD.GIF");
    PrefetchScreenPicture("/junk.png");
    PrefetchScreenPicture("/none.png");
    const QPixmap ahead = LoadScreenPicture("\\ahead.gif");
    EXPECT_EQ(ahead.toImage().convertToFormat(QImage::Format_ARGB32), img);
    EXPECT_TRUE(LoadScreenPicture("/junk.png").isNull());
    EXPECT_TRUE(LoadScreenPicture("/none.png").isNull());
    setProgramFolder(keep);
}

// Designed 15345 wide, shown 14880 wide: the ribbon centred on the design is
// drawn centred on what the child sees.
class WideDesign : public sbt::ScreenTest {};

TEST_F(WideDesign, ARibbonCentredOnTheDesignIsCentredOnTheVisibleArea) {
    static const ArtItem art[] = {
        {.kind = ArtKind::Title, .left = 2880, .top = 420, .width = 9585, .height = 900, .text = "", .accent = 0}};
    auto* wide = new Screen("widedesign", {}, art);
    ASSERT_NE(frame().showScreen(wide), nullptr);
    const QImage img = wide->grab(frame().rect()).toImage();
    const int y = toPx(420 + 450);
    int left = -1, right = -1;
    for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y).hsvSaturation() > 120) {
            if (left < 0) left = x;
            right = x;
        }
    ASSERT_GE(left, 0);
    EXPECT_NEAR(left, frame().width() - 1 - right, 2) << left << " .. " << right << " of " << frame().width();
}

// One-line boxes are coloured through their palette; each must look as the
// style sheet of the same colours made it look.
TEST(BoxLook, ALineBoxLooksAsItsStyleSheetMadeIt) {
    struct Case {
        const char* name;
        std::int64_t fore, back;
        bool boxed, enabled;
        int align;
    };
    const Case cases[] = {
        {"plain", kNone, kNone, true, true, AlignLeft},
        {"ink", 0x000080, kNone, true, true, AlignLeft},
        {"paper", kNone, 0xC0FFFF, true, true, AlignLeft},
        {"ink and paper", 0x000080, 0xFFFFFF, true, true, AlignCenter},
        {"ink and paper, off", 0x000080, 0xFFFFFF, true, false, AlignCenter},
        {"bare", kNone, kNone, false, true, AlignLeft},
        {"bare ink", 0x0000FF, kNone, false, true, AlignCenter},
        {"bare ink and paper", 0x0000FF, 0x80FF80, false, true, AlignLeft},
        {"bare ink and paper, off", 0x0000FF, 0x80FF80, false, false, AlignLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto look = [&](bool styleSheet) {
            QWidget desk;
            desk.setAutoFillBackground(true);
            QPalette deskPalette = desk.palette();
            deskPalette.setColor(QPalette::Window, QColor(230, 180, 60));
            desk.setPalette(deskPalette);
            desk.resize(140, 40);
            const ControlSpec spec{.kind = Kind::TextBox, .name = "box", .left = 75, .top = 75, .width = 1800,
                                   .height = 360, .caption = "47", .font = {"Verdana", 9.75, true}, .fore = c.fore,
                                   .back = c.back, .enabled = c.enabled, .align = c.align, .boxed = c.boxed};
            auto* box = static_cast<QLineEdit*>(makeControlWidget(spec, &desk, nullptr));
            // A bare box the child can type into draws a border of its own; read only, it is bare.
            if (!c.boxed) box->setReadOnly(true);
            if (styleSheet) { // as boxes were coloured before
                box->setPalette(QApplication::palette(box));
                box->setFrame(true);
                static_cast<TextW*>(box)->setFill({});
                QString css;
                if (c.fore != kNone) css += "color:" + vbColor(c.fore).name() + ";";
                if (c.back != kNone) css += "background-color:" + vbColor(c.back).name() + ";";
                if (!c.boxed) css += "border:none;";
                if (!css.isEmpty()) box->setStyleSheet(css);
            }
            return desk.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage now = look(false), before = look(true);
        EXPECT_EQ(now, before);
        if (now != before && qEnvironmentVariableIsSet("SB_KEEP_LOOK")) {
            now.save(QString("%1/%2-now.png").arg(qEnvironmentVariable("SB_KEEP_LOOK"), c.name));
            before.save(QString("%1/%2-before.png").arg(qEnvironmentVariable("SB_KEEP_LOOK"), c.name));
        }
    }
}

TEST(ComboControl, AnEditableComboKeepsWhatIsTypedAsTyped) {
    static const ControlSpec spec[] = {
        {.kind = Kind::Combo, .name = "cmbtype", .left = 300, .top = 300, .width = 1500, .height = 315,
         .items = "Easy|Tricky"},
        {.kind = Kind::TextBox, .name = "txtnext", .left = 300, .top = 900, .width = 1500, .height = 315},
    };
    Screen s("comboform", spec);
    s.show();
    QApplication::setActiveWindow(&s);
    Ctl cmb = s.ctl("cmbtype");
    cmb.setText("");
    sbt::type(cmb, "easy");
    QTest::keyClick(static_cast<QComboBox*>(cmb.widget())->lineEdit(), Qt::Key_Return);
    s.ctl("txtnext").setFocus();
    QApplication::processEvents();
    EXPECT_EQ(cmb.text(), "easy"); // not completed to "Easy"
    EXPECT_EQ(cmb.listCount(), 2); // and not added as an entry
}

// A label with room for one line draws its whole text on that line however
// close its width comes to the text's, also where it shrinks its type to fit:
// a wrapped second line would be cut off.
TEST(LabelControl, AOneLineLabelNeverWrapsItsText) {
    QWidget desk;
    for (const char* family : {"Verdana", "Arial"})
        for (double points : {6.75, 8.25, 9.75, 12.0})
            for (const char* caption : {"ONE TWO THREE FOUR", "Total Giraffes in the zoo :", "1 Week = 7 Days"}) {
                const ControlSpec spec{.kind = Kind::Label, .name = "lblline", .width = 9000, .height = 300,
                                       .caption = caption, .font = {family, points, true}, .back = 0xFFFFFF};
                QWidget* label = makeControlWidget(spec, &desk, nullptr);
                const qreal textWidth = QFontMetricsF(label->font()).horizontalAdvance(spec.caption);
                const int height = QFontMetrics(label->font()).height() + 4;
                for (int width = int(std::floor(textWidth)) - 6; width <= int(std::ceil(textWidth)) + 1; ++width) {
                    SCOPED_TRACE(QString("%1 %2 \"%3\" %4 px").arg(family).arg(points).arg(caption).arg(width).toStdString());
                    label->resize(width, height);
                    const QImage img = label->grab().toImage();
                    int right = -1;
                    for (int y = 0; y < img.height(); ++y)
                        for (int x = 0; x < img.width(); ++x)
                            if (qGray(img.pixel(x, y)) < 128) right = std::max(right, x);
                    // Wrapped, the first line would end well before the label does.
                    EXPECT_GT(right, width * 85 / 100);
                }
                delete label;
            }
}
