// Pictures of the decimal calculators and their sheets (SB_SHOT_DIR=/tmp/shots).
#include "facilities/decimalcalc/calcscreen.h"
#include "platform/random.h"
#include "tests/support/shots.h"

namespace {
// Photographs the decimal calculators, first as they open and with their problem panels and
// sheets, then with chosen problems worked on the multiplication and division cards. Both tests
// seed the random numbers once, before their loop, and handle the screens in list order, unloading
// each before the next opens. What a later screen draws can therefore depend on the ones before
// it, so reordering a list may change the pictures.
class CalcShots : public sbt::ShotTest {};
} // namespace

TEST_F(CalcShots, ScreensAndSheets) {
    sb::Random::seed(2);
    for (const char* name : {"decimalcalculate1", "decimalcalculatesub", "decimalcalculatemulti", "decimalcalcdiv"}) {
        sb::Screen* s = sbt::open(name);
        if (!s) continue; // not every calculator is there yet
        // Each calculator has its own few of these.
        auto clickIfThere = [s](const char* control) {
            // The loops below offer every calculator the same list of names, and this passes over
            // those it lacks.
            if (s->has(control)) sbt::click(s->ctl(control));
        };
        shot(name);
        for (const char* problem : {"imgaproblem", "imgsproblem", "imgmproblem", "imgdproblem"}) clickIfThere(problem);
        shot(QString(name) + "_myproblem");
        for (const char* hide : {"lblhide", "lblhide1"}) clickIfThere(hide);
        sbt::click(s->ctl("lbldrefresh"));
        shot(QString(name) + "_print");
        clickIfThere("lblexam");
        lastPdf(QString(name) + "_exercise");
        if (s->has("lblsolution")) {
            sbt::click(s->ctl("lbldrefresh"));
            sbt::click(s->ctl("lblsolution"));
            lastPdf(QString(name) + "_answers");
        }
        sb::closeAllPreviews();
        s->unload();
        sbt::settle();
    }
}

// Own problems worked on the multiplication and division cards: carries, borrows, struck digits.
TEST_F(CalcShots, OwnProblemsWorked) {
    sb::Random::seed(4);
    const std::pair<const char*, std::vector<std::pair<int, const char*>>> work[] = {
        {"decimalcalculatemulti", {{4, "999999"}, {3, "34557"}, {1, "254"}}},
        {"decimalcalcdiv", {{1, "790"}, {2, "98190"}}},
    };
    for (const auto& [name, problems] : work) {
        sb::Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        auto* calc = dynamic_cast<sb::decimalcalc::CalcScreen*>(s);
        ASSERT_NE(calc, nullptr);
        for (const auto& [k, digits] : problems) {
            // Types count from 1 but the list and the panels count from 0.
            s->ctl("cmbtype").setListIndex(k - 1);
            sbt::click(s->ctl(calc->variant().myProblem));
            const auto& panel = calc->variant().panels[std::size_t(k - 1)];
            // Runs over the boxes and not the digits, so each string in work must have a digit for
            // every box of its panel.
            for (std::size_t i = 0; i < panel.boxes.size(); ++i)
                sbt::type(s->ctl(panel.boxes[i].name), QString(QChar(digits[i])));
            sbt::click(s->ctl(panel.solve));
        }
        // Taken after the whole list of problems, so one picture shows all the worked cards
        // together.
        shot(QString(name) + "_own");
        s->unload();
        sbt::settle();
    }
}
