/*
 * Connects typed text to marks: the change, key and focus handlers pass through judgeCountBox to
 * judgeCount, and the verdict lands on the mark with the box's index. The handlers copy the names
 * and callbacks but hold the screen by pointer, so the screen must outlive them.
 */
#include "facilities/counting/countboxes.h"

#include "facilities/counting/countinglogic.h"
#include "shell/screenservices.h"

namespace sb::counting {

void judgeCountBox(Screen* s, const QString& box, const QString& mark, int i, int expected) {
    showMark(s->ctl(mark, i), judgeCount(s->ctl(box, i).text(), expected));
}

void attachCountBoxes(Screen* s, const QString& box, const QString& mark, int count,
                      std::function<int(int)> expected, std::function<bool(int)> quiet) {
    attachDigitBox(s, box);
    // expected(i) is asked at the moment of judging, not when attaching, so the counts of a new
    // exercise take effect without attaching the boxes again.
    auto judge = [s, box, mark, expected](int i) { judgeCountBox(s, box, mark, i, expected(i)); };
    s->on(box, Ev::Change, [judge, quiet](EvArgs& a) {
        if (!quiet(a.index)) judge(a.index);
    });
    // Cutting 12 to 1 with Backspace changes the text and gets it judged; the key release that
    // follows resets the mark, so the half-deleted number does not stay marked wrong.
    s->on(box, Ev::KeyUp, [s, mark, judge](EvArgs& a) {
        if (a.keyCode == 46 || a.keyCode == 8) showMark(s->ctl(mark, a.index), Mark::Empty);
        else if (a.keyCode == 13) judge(a.index);
    });
    s->on(box, Ev::LostFocus, [judge](EvArgs& a) { judge(a.index); });
    auto border = [s, box, count](EvArgs& a) {
        for (int k = 1; k <= count; ++k) s->ctl(box, k).setBoxed(k == a.index);
    };
    s->on(box, Ev::GotFocus, border);
    s->on(box, Ev::MouseMove, border);
}

} // namespace sb::counting
