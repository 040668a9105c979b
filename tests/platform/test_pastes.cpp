// Pastes into the multi-line box of the reading screen, with a clipboard that
// holds nothing (what a fresh X11 desktop hands out: data with no formats at
// all) and with one that holds text.
#include "tests/support/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

using namespace sb;

namespace {

enum class Way { CtrlV, ShiftInsert, ContextMenu };

// A multi-line box takes the mouse, its right-click menu and drops on its
// page, inside the frame and scroll bars.
QWidget* pageOf(const Ctl& box) { return static_cast<QPlainTextEdit*>(box.widget())->viewport(); }

void dropOn(QWidget* page, const QMimeData& data) {
    const QPoint p = page->rect().center();
    QDragEnterEvent enter(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &enter);
    QDragMoveEvent move(p, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &move);
    QDropEvent drop(QPointF(p), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page, &drop);
    sbt::settle();
}

// The right-click menu runs on its own: pick its Paste once it is up, or
// only close it when Paste cannot be chosen.
void pasteFromMenu(QWidget* page, bool* pasteEnabled) {
    QTimer::singleShot(0, [pasteEnabled] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!m) return;
        for (QAction* a : m->actions())
            if (a->text().remove('&').startsWith("Paste")) {
                *pasteEnabled = a->isEnabled();
                if (a->isEnabled()) a->trigger();
            }
        m->close();
    });
    const QPoint p = page->rect().center();
    QContextMenuEvent e(QContextMenuEvent::Mouse, p, page->mapToGlobal(p));
    QApplication::sendEvent(page, &e);
    sbt::settle();
}

class ReadingBoxPaste : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        ScreenTest::SetUp();
        s = sbt::open("docreadform");
        ASSERT_NE(s, nullptr);
    }
    void TearDown() override {
        QApplication::clipboard()->clear();
        ScreenTest::TearDown();
    }
    Ctl box() const { return s->ctl("txtedit"); }
    void paste(Way way, bool* menuPasteEnabled = nullptr) {
        QWidget* w = box().widget();
        switch (way) {
        case Way::CtrlV: QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier); break;
        case Way::ShiftInsert: QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier); break;
        case Way::ContextMenu: {
            bool enabled = false;
            pasteFromMenu(pageOf(box()), &enabled);
            if (menuPasteEnabled) *menuPasteEnabled = enabled;
            break;
        }
        }
        sbt::settle();
    }
};

} // namespace

TEST_F(ReadingBoxPaste, EveryWayOfPastingPutsTheClipboardsTextAtTheCaretOrNothing) {
    struct Case {
        Way way;
        const char* name;
    };
    const Case ways[] = {{Way::CtrlV, "Ctrl+V"}, {Way::ShiftInsert, "Shift+Insert"}, {Way::ContextMenu, "menu"}};
    for (const Case& c : ways) {
        for (const QString& held : {QString(), QString("the cat sat\non the mat")}) {
            SCOPED_TRACE(std::string(c.name) + (held.isEmpty() ? " / empty clipboard" : " / text"));
            ASSERT_TRUE(sbt::click(box()));
            box().setText("Hello world");
            box().setSelStart(5); // the caret between the two words
            auto* data = new QMimeData; // no formats: a clipboard nobody owns
            if (!held.isEmpty()) data->setText(held);
            QApplication::clipboard()->setMimeData(data);

            bool menuPaste = false;
            paste(c.way, &menuPaste);

            EXPECT_EQ(box().text(), held.isEmpty() ? QString("Hello world") : "Hello" + held + " world");
            EXPECT_EQ(box().selStart(), 5 + held.size()) << "the caret stands after what came in";
            if (c.way == Way::ContextMenu) {
                EXPECT_EQ(menuPaste, !held.isEmpty()) << "Paste offered";
            }
        }
    }
}

TEST_F(ReadingBoxPaste, ADropBringsItsTextAndADropWithoutTextLeavesTheBoxAsItWas) {
    ASSERT_TRUE(sbt::click(box()));
    box().setText("keep");
    QMimeData nothing;
    dropOn(pageOf(box()), nothing);
    EXPECT_EQ(box().text(), "keep");
    QMimeData words;
    words.setText(" more");
    dropOn(pageOf(box()), words);
    EXPECT_TRUE(box().text().contains("more"));
}
