// A child must find where to type: on every screen of levels 1 to 8, as the
// menu opens it and again after new problems, every box the child can type
// into shows a frame in the painted screen, and the first to fill in (the
// first empty one in reading order) has the focus, so that the first key goes
// into it.
#include "platform/controlwidgets.h"
#include "platform/frame.h"
#include "probe/probe.h"
#include "shell/facility.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QImage>
#include <algorithm>

using namespace sb;

namespace {

// The boxes a child can type into now.
std::vector<QWidget*> typingBoxes(Screen* s) {
    std::vector<QWidget*> out;
    for (const auto& guard : s->allControls()) {
        QWidget* w = guard.data();
        ControlCore* c = coreOf(w);
        if (!c || c->kind != Kind::TextBox || !sbt::reachable(Ctl(w)) || w->width() <= 4) continue;
        // A box parked outside the window only catches keys: no child sees it.
        if (!frame().rect().contains(QRect(w->mapTo(&frame(), QPoint(0, 0)), w->size()))) continue;
        if (auto* t = dynamic_cast<TextW*>(w)) {
            if (t->drawsNothing || t->isReadOnly()) continue;
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            if (m->isReadOnly()) continue;
        } else {
            continue;
        }
        out.push_back(w);
    }
    return out;
}

int difference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// True when each side of the box, as painted, has an edge line that stands
// out from the inside of the box: a white box on a white panel has none.
bool framed(const QImage& img, const QRect& r) {
    if (r.width() < 10 || r.height() < 10) return false;
    struct Side {
        QPoint from, step, inward;
        int length;
    };
    const Side sides[4] = {
        {r.topLeft(), {1, 0}, {0, 1}, r.width()},
        {r.bottomLeft(), {1, 0}, {0, -1}, r.width()},
        {r.topLeft(), {0, 1}, {1, 0}, r.height()},
        {r.topRight(), {0, 1}, {-1, 0}, r.height()},
    };
    for (const Side& s : sides) {
        int standsOut = 0, counted = 0;
        for (int i = 4; i < s.length - 4; ++i) {
            const QPoint p = s.from + s.step * i;
            const QRgb inside = img.pixel(p + s.inward * 4);
            const int edge = std::max(difference(img.pixel(p), inside), difference(img.pixel(p + s.inward), inside));
            ++counted;
            if (edge >= 40) ++standsOut;
        }
        if (counted == 0 || standsOut * 10 < counted * 7) return false;
    }
    return true;
}

QString nameOf(QWidget* w) {
    const ControlCore* c = coreOf(w);
    if (!c) return "?";
    return c->index >= 0 ? QString("%1(%2)").arg(c->name).arg(c->index) : c->name;
}

class AnswerBoxes : public sbt::ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    void look(Screen* s, const QString& when) {
        sbt::settle();
        const std::vector<QWidget*> boxes = typingBoxes(s);
        if (boxes.empty()) return;
        const QString where = s->screenName() + " (" + when + ")";
        // Where every box holds something (given numbers, a value to change) none awaits an answer.
        if (QWidget* first = facility::firstAnswerBox(boxes, s)) {
            EXPECT_EQ(QApplication::focusWidget(), first)
                << where.toStdString() << ": the focus is on "
                << (QApplication::focusWidget() ? nameOf(QApplication::focusWidget()) : QString("nothing")).toStdString()
                << ", not on " << nameOf(first).toStdString();
        }
        const QImage img = s->grab().toImage();
        for (QWidget* b : boxes) {
            const QRect r(b->mapTo(s, QPoint(0, 0)), b->size());
            EXPECT_TRUE(framed(img, r)) << where.toStdString() << ": " << nameOf(b).toStdString()
                                        << " shows no frame";
        }
    }
};

} // namespace

TEST_P(AnswerBoxes, EveryBoxAChildTypesIntoIsFramedAndTheFirstHasTheFocus) {
    QApplication::setActiveWindow(&frame());
    for (const sbprobe::MenuItem& item : sbprobe::builtMenuItems()) {
        if (item.level != GetParam()) continue;
        Screen* s = nullptr;
        if (sbprobe::openFromMenu(item, &s) < 0 || !s) {
            ADD_FAILURE() << item.screen.toStdString() << " did not open from its menu";
            continue;
        }
        look(s, "opened");
        if (const facility::Design* d = facility::designOf(s->screenName()))
            for (const facility::Tool& t : d->tools)
                if (t.role == facility::Role::Refresh && sbt::click(s->ctl(t.row.name)) && frame().topScreen() == s) {
                    look(s, "new problems");
                    break;
                }
        if (frame().topScreen() == s) s->unload();
        sbt::settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AnswerBoxes, ::testing::Range(1, 9), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});
