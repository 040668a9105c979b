// The number puzzle: pieces placed by clicks, numbers dragged onto filled
// slots, Show Picture, picture sets, and the arranging sheets.
#include "platform/cues.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QMouseEvent>
#include <set>

using namespace sb;

namespace {

// Plays the number puzzle through its controls and then reads back slots, labels, cues and printed
// sheets. The fixture seeds the draws, opens the screen and gives short names to the four rows of
// controls: pieces, their numbers, slots and theirs. Pieces lie shuffled, so tests look one up by
// the picture part it carries and not by its index. Two ways of placing run through the tests: a
// click fills the next slot in turn, while a dragged number only replaces what a filled slot
// shows.
class PuzzleScreen : public sbt::ScreenTest {
protected:
    Screen* s = nullptr;
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        // Opening the screen already shuffles the pieces, so the seed has to be set before it to
        // get the same puzzle each run.
        Random::seed(17);
        s = sbt::open("puzzlenumform");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use s without
        // checking it.
        ASSERT_NE(s, nullptr);
    }
    Ctl piece(int k) const { return s->ctl("gpuz", k); }
    Ctl pieceNumber(int k) const { return s->ctl("lbno", k); }
    Ctl slot(int k) const { return s->ctl("puz", k); }
    Ctl slotNumber(int k) const { return s->ctl("lbpno", k); }
    // A tag such as /puzzle/p35/7.jpg loses its last field and gets the slash back: /puzzle/p35/.
    // It is read anew at each call and so follows a change of picture set. Tags outlast placing,
    // so a hidden piece 1 still answers.
    QString folder() const { return piece(1).tag().section('/', 0, -2) + "/"; }
    // The piece that carries part j of the picture.
    int pieceWithPart(int j) const {
        for (int k = 1; k <= 12; ++k)
            if (piece(k).tag() == folder() + QString::number(j) + ".jpg") return k;
        return 0;
    }
    void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        // Qt reports a move with no changed button and the held ones in buttons, so a move must
        // not name the left button as the cause. For a release the caller passes buttons without
        // the left one.
        QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        sbt::settle();
    }
};

} // namespace

TEST_F(PuzzleScreen, OpensWithTwelveShuffledPiecesAndEmptySlots) {
    std::set<int> numbers;
    for (int k = 1; k <= 12; ++k) {
        EXPECT_TRUE(piece(k).visible());
        EXPECT_TRUE(pieceNumber(k).visible());
        numbers.insert(pieceNumber(k).caption().toInt());
        EXPECT_EQ(piece(k).picture(), piece(k).tag());
        EXPECT_TRUE(piece(k).tag().startsWith("/puzzle/p"));
        EXPECT_FALSE(piece(k).picture().isEmpty());
        EXPECT_TRUE(slot(k).visible());
        EXPECT_TRUE(slot(k).boxed());
        EXPECT_TRUE(slot(k).picture().isEmpty());
        EXPECT_FALSE(slotNumber(k).visible());
    }
    // Twelve different numbers from 1 to 12 mean that each occurs once.
    EXPECT_EQ(numbers.size(), 12u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 12);
    // Slot 6 is in the second column and second row. Label 12 ends the third row, three label
    // steps of 1730 to the right.
    EXPECT_EQ(slot(6).left(), 60 + 1710);
    EXPECT_EQ(slot(6).top(), 2310);
    EXPECT_EQ(pieceNumber(12).left(), 380 + 3 * 1730);
    EXPECT_EQ(pieceNumber(12).top(), 5150);
}

TEST_F(PuzzleScreen, PiecesInNumberOrderRebuildThePicture) {
    sbt::click(s->ctl("optnum10"));
    EXPECT_EQ(s->ctl("Shape4").left(), 12100);
    const QString set = folder();
    for (int j = 1; j <= 12; ++j) {
        const int k = pieceWithPart(j);
        ASSERT_NE(k, 0);
        // A piece's number belongs to its picture part and not to where it lies: in range 10 part
        // j carries 90 + j, up to 102.
        EXPECT_EQ(pieceNumber(k).caption(), QString::number(90 + j));
        ASSERT_TRUE(sbt::click(j % 2 ? piece(k) : pieceNumber(k))); // picture or number alike
        EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
        EXPECT_FALSE(piece(k).visible());
        EXPECT_FALSE(pieceNumber(k).visible());
    }
    for (int sl = 1; sl <= 12; ++sl) {
        EXPECT_EQ(slot(sl).picture(), set + QString::number(sl) + ".jpg");
        EXPECT_EQ(slotNumber(sl).caption(), QString::number(90 + sl));
        EXPECT_TRUE(slotNumber(sl).visible());
    }
}

TEST_F(PuzzleScreen, AWrongPieceStillTakesTheNextSlot) {
    // Placing does not check the order. Part 7 goes into slot 1 together with its own number.
    const int k = pieceWithPart(7);
    sbt::click(piece(k));
    EXPECT_EQ(slot(1).picture(), folder() + "7.jpg");
    EXPECT_EQ(slotNumber(1).caption(), "7");
    EXPECT_FALSE(slot(2).picture().size());
}

TEST_F(PuzzleScreen, ShowPictureThenPlacing) {
    ASSERT_TRUE(sbt::click(s->ctl("lblclear")));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    EXPECT_FALSE(slotNumber(1).visible());
    // The first label is only hidden, while the other eleven are removed, so they are asked
    // whether they exist and not whether they are visible.
    for (int sl = 2; sl <= 12; ++sl) EXPECT_FALSE(slotNumber(sl).exists());
    // Placing goes on over the removed labels: slot 1 shows its number, the rest only pictures.
    for (int j = 1; j <= 12; ++j) sbt::click(piece(pieceWithPart(j)));
    EXPECT_TRUE(slotNumber(1).visible());
    EXPECT_EQ(slotNumber(1).caption(), "1");
    for (int sl = 1; sl <= 12; ++sl) EXPECT_EQ(slot(sl).picture(), folder() + QString::number(sl) + ".jpg");
    // The next puzzle brings the labels back.
    sbt::click(s->ctl("Label12"));
    for (int sl = 1; sl <= 12; ++sl) {
        ASSERT_TRUE(slotNumber(sl).exists());
        EXPECT_FALSE(slotNumber(sl).visible());
        EXPECT_TRUE(slot(sl).picture().isEmpty());
    }
}

TEST_F(PuzzleScreen, DraggedNumbersGoOnlyOntoFilledSlots) {
    const int first = pieceWithPart(3), other = pieceWithPart(9);
    sbt::click(piece(first));
    ASSERT_TRUE(slotNumber(1).visible());
    // Onto an empty slot: nothing.
    sbt::drag(pieceNumber(other), slotNumber(2));
    EXPECT_FALSE(slotNumber(2).visible());
    EXPECT_TRUE(slot(2).picture().isEmpty());
    // Onto a filled slot: its picture and number are replaced, its border goes.
    CueLog::clear();
    // The earlier click left the same cue in the log, so the log is emptied first; otherwise the
    // check below would pass without any drop.
    sbt::drag(pieceNumber(other), slotNumber(1));
    EXPECT_EQ(CueLog::last(), "\\wave\\icheck.wav");
    EXPECT_EQ(slot(1).picture(), folder() + "9.jpg");
    EXPECT_EQ(slotNumber(1).caption(), "9");
    EXPECT_FALSE(slot(1).boxed());
    EXPECT_TRUE(piece(other).visible()); // the piece stays where it was
    // The next click still fills slot 2.
    sbt::click(piece(pieceWithPart(4)));
    EXPECT_EQ(slot(2).picture(), folder() + "4.jpg");
}

TEST_F(PuzzleScreen, AMouseDragIsNoClick) {
    // Slot 1 has to be filled first, because a number dropped on an empty slot does nothing.
    sbt::click(piece(pieceWithPart(1)));
    const int k = pieceWithPart(5);
    QWidget* from = pieceNumber(k).widget();
    const QPoint mid(from->width() / 2, from->height() / 2);
    mouse(from, QEvent::MouseButtonPress, mid, Qt::LeftButton);
    mouse(from, QEvent::MouseMove, mid + QPoint(12, 8), Qt::LeftButton);
    ASSERT_TRUE(s->dragSource());
    // Released over the filled slot 1.
    QWidget* to = slotNumber(1).widget();
    const QPoint over = to->mapTo(s, QPoint(to->width() / 2, to->height() / 2));
    // While a drag runs, another widget may hold the mouse, and the release has to reach that one.
    // Event positions are local to the receiver, so the target point goes through screen
    // coordinates into the grabber's.
    QWidget* grabber = QWidget::mouseGrabber() ? QWidget::mouseGrabber() : from;
    mouse(grabber, QEvent::MouseButtonRelease, grabber->mapFrom(s, over), Qt::NoButton);
    ASSERT_FALSE(s->dragSource()); // the release dropped it
    EXPECT_TRUE(piece(k).visible());
    EXPECT_TRUE(pieceNumber(k).visible());
    EXPECT_TRUE(slot(2).picture().isEmpty()); // not placed by a click
    EXPECT_EQ(slotNumber(1).caption(), "5");
    // A press without a move is a click and places the piece.
    sbt::click(pieceNumber(k));
    EXPECT_FALSE(pieceNumber(k).visible());
    EXPECT_EQ(slot(2).picture(), folder() + "5.jpg");
}

TEST_F(PuzzleScreen, PieceBorderFollowsThePointer) {
    sbt::hover(piece(4));
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(piece(k).boxed(), k == 4);
    sbt::hoverBackground(s, 7000, 1000);
    EXPECT_TRUE(piece(4).boxed()); // no handler takes it off
}

TEST_F(PuzzleScreen, EveryPictureSetOnceBeforeAnyAgain) {
    std::set<QString> sets{folder()};
    // The opening set counts as the first, so 34 clicks bring the total to 35.
    for (int i = 2; i <= 35; ++i) {
        sbt::click(s->ctl("Label12"));
        sets.insert(folder());
    }
    EXPECT_EQ(sets.size(), 35u);
    sbt::click(s->ctl("Label12")); // the 36th starts a new order
    EXPECT_TRUE(sets.count(folder()));
}

TEST_F(PuzzleScreen, ArrangingSheets) {
    sbt::click(s->ctl("optnum3"));
    EXPECT_EQ(s->ctl("lblprint").top(), 2400); // the print hot spot stands level with the other buttons
    ASSERT_TRUE(sbt::click(s->ctl("lblprint")));
    EXPECT_EQ(s->ctl("picpoption").height(), 2430);
    ASSERT_TRUE(sbt::click(s->ctl("lblexercise")));
    Report* r = PreviewLog::lastReport();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name(), "DataReport10");
    EXPECT_EQ(PreviewLog::last()->windowTitle(), "ARRANGE NUMBERS");
    QStringList texts = r->pageTexts(0);
    EXPECT_TRUE(texts.contains("ARRANGE NUMBERS"));
    EXPECT_TRUE(texts.contains("NUMBERS - 21 To 32"));
    EXPECT_TRUE(texts.contains("ARRANGE NUMBERS IN SEQUENCE"));
    QStringList order;
    std::set<int> numbers;
    for (int k = 1; k <= 12; ++k) {
        // Keeps the shuffled order of the exercise, which both the repeated sheet and the solution
        // must show again.
        order << r->items("Text" + QString::number(k)).value(0).text;
        numbers.insert(order.last().toInt());
        // The answer fields are already in the exercise but hidden; the solution shows them.
        EXPECT_FALSE(r->items("an" + QString::number(k)).value(0).visible);
    }
    EXPECT_EQ(numbers.size(), 12u);
    EXPECT_EQ(*numbers.begin(), 21);
    EXPECT_EQ(*numbers.rbegin(), 32);
    EXPECT_TRUE(s->ctl("optsame").enabled());
    EXPECT_TRUE(s->ctl("lblsolution").enabled());

    // A new puzzle leaves the sheet alone; SAME repeats it.
    sbt::click(s->ctl("Label12"));
    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("optsame")));
    sbt::click(s->ctl("lblexercise"));
    // Each printing makes a new last report, so r is fetched again before its items are read.
    r = PreviewLog::lastReport();
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(r->items("Text" + QString::number(k)).value(0).text, order[k - 1]);

    sbt::click(s->ctl("lblprint"));
    ASSERT_TRUE(sbt::click(s->ctl("lblsolution")));
    r = PreviewLog::lastReport();
    texts = r->pageTexts(0);
    EXPECT_TRUE(texts.contains("NUMBERS IN SEQUENCE"));
    EXPECT_TRUE(texts.contains("NUMBERS - 21 To 32"));
    EXPECT_TRUE(texts.contains("SOLUTION"));
    EXPECT_FALSE(texts.contains("Name :"));
    for (int k = 1; k <= 12; ++k) {
        // The solution keeps the shuffled numbers as they were and adds the sequence beside them:
        // field 1 reads 21, field 12 reads 32.
        EXPECT_EQ(r->items("Text" + QString::number(k)).value(0).text, order[k - 1]);
        const PageItem an = r->items("an" + QString::number(k)).value(0);
        EXPECT_TRUE(an.visible);
        EXPECT_EQ(an.text, QString::number(20 + k));
    }
    // Printing the solution does not use it up. Changing the range does switch it off along with
    // SAME, since the kept order belongs to the old range.
    EXPECT_TRUE(s->ctl("lblsolution").enabled());
    sbt::click(s->ctl("optnum4"));
    EXPECT_FALSE(s->ctl("lblsolution").enabled());
    EXPECT_FALSE(s->ctl("optsame").enabled());
}
