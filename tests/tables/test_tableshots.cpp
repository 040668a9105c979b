// Pictures of the table screens (a drag in progress too) and PDFs of their
// sheets, for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "tests/support/shots.h"

#include <QApplication>
#include <QMouseEvent>

using namespace sb;

namespace {

// Walks the six table screens through learning, printing and a test, saving a picture or PDF at
// each stage. Almost nothing is asserted: the files are the result, and the screen's name at the
// front of each file name keeps them apart. The fixed seed keeps the drawn questions the same
// between runs, so pictures can be compared.
class TableShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        Random::seed(19);
    }
    void print(Screen* s, const char* button, const QString& name) {
        sbt::click(s->ctl("lblrefresh"));
        sbt::click(s->ctl(button));
        // Saves the report just shown, so it has to follow the button click directly.
        lastPdf(name);
    }
};

} // namespace

TEST_F(TableShots, EveryScreen) {
    for (const char* name : {"findmultiply1", "findmultiply2", "findmultiply3", "findmultiply4", "finddivison1",
                             "finddivison2"}) {
        SCOPED_TRACE(name);
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        shot(QString(name) + "-learn");
        print(s, "lblexam", QString(name) + "-regular");
        print(s, "lblsolution", QString(name) + "-regular-solution");
        sbt::click(s->ctl("opttricky"));
        // Choosing Tricky disables SOLUTION, so the tricky exercise is printed before its
        // solution.
        print(s, "lblexam", QString(name) + "-tricky");
        print(s, "lblsolution", QString(name) + "-tricky-solution");
        sbt::click(s->ctl("lbltest"));
        // A few answers, right and wrong, then a tile on its way.
        sbt::drag(s->ctl("ig", 7), s->ctl("i1", 2));
        sbt::drag(s->ctl("ig", 9), s->ctl("i2", 4));
        sbt::drag(s->ctl("ig", 10), s->ctl("i5", 1));
        sbt::hover(s->ctl("ig", 5));
        s->beginDrag(s->ctl("ig", 5));
        QWidget* target = s->ctl("i3", 5).widget();
        // The move event goes to the screen itself, so a point just inside the target is converted
        // to the screen's coordinates.
        const QPoint at = target->mapTo(s, QPoint(8, 8));
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(s->mapToGlobal(at)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns only after the event is handled, so the picture below already shows
        // the tile over its target.
        QApplication::sendEvent(s, &move);
        shot(QString(name) + "-exam-drag");
        // Ends the drag before the next click, which would otherwise come while a tile is still
        // held.
        s->cancelDrag();
        sbt::click(s->ctl("lblrefresh"));
        shot(QString(name) + "-panel");
        sbt::click(s->ctl("lblclose"));
    }
}
