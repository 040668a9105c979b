#pragma once
// What the truth tests share: a child who picks with a generator of her own
// (apart from the screen's draws) and retypes a box, the marks a screen shows
// for each near miss, a sheet printed through the print tool and read back.
#include "platform/preview.h"
#include "platform/report.h"
#include "tests/support/harness.h"

#include <QString>
#include <ostream>
#include <random>

// Readable failure messages for texts.
inline void PrintTo(const QString& t, std::ostream* os) { *os << '"' << t.toStdString() << '"'; }

namespace sbt {

class TruthTest : public ScreenTest {
protected:
    explicit TruthTest(unsigned childSeed) : child(childSeed) {}

    static inline const QString kRight = "/true1.gif";
    static inline const QString kWrong = "/false1.gif";
    static inline const QString kAsk = "/que1.gif";

    sb::Screen* s = nullptr;
    std::mt19937 child;

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(child); }
    QString mark(const QString& name, int i = -1) const { return s->ctl(name, i).picture().toLower(); }
    // Replaces what the box holds by typing, as a child who empties it first.
    void retype(const sb::Ctl& box, const QString& text) { sbt::retype(box, text); }
    // Types one over and one under the answer, then the answer (with a
    // leading zero where the box has room for it), checking the mark each time.
    void expectJudged(const sb::Ctl& box, const QString& markName, int markIndex, int answer) {
        for (int typed : {answer + 1, answer - 1}) {
            if (typed < 0) continue;
            retype(box, QString::number(typed));
            EXPECT_EQ(mark(markName, markIndex), kWrong) << typed << " for " << answer;
        }
        retype(box, (answer < 10 ? "0" : "") + QString::number(answer));
        EXPECT_EQ(mark(markName, markIndex), kRight) << answer;
    }
    // The print tool, the panel's NEW or SAME when given, then the button;
    // the sheet it showed.
    sb::Report* print(const char* button, const char* choice = nullptr) {
        sbt::click(s->ctl("lblprint"));
        if (choice) {
            EXPECT_TRUE(sbt::click(s->ctl(choice))) << choice;
        }
        EXPECT_TRUE(sbt::click(s->ctl(button))) << button;
        return sb::PreviewLog::lastReport();
    }
    // The first printed text of a control of the sheet, "" when it has none.
    static QString textOn(sb::Report* r, const QString& name) {
        const auto items = r->items(name);
        return items.isEmpty() ? QString() : items.first().text;
    }
};

} // namespace sbt
