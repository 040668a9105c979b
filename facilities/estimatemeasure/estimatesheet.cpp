/*
 * Lays out, fills and marks the printed sheet of four picture questions. The question numbers and
 * option texts live in shared program state rather than in the report: estimateExercise writes
 * them there on a new draw, and fillPanels puts them into a report built afresh for each print.
 * estimateSolution draws nothing and reads the same stored rows, so it answers the exercise drawn
 * last. The control names in kPanels tie it together, as the layout creates the controls under
 * them and the filling and marking steps look them up again.
 */
#include "facilities/estimatemeasure/estimatesheet.h"

#include "facilities/estimatemeasure/estimatebank.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/picturequestion.h"

namespace sb::estimatemeasure {

namespace {

using C = ReportControlSpec;

// Name and top left corner of one control. The name is also the key for r.control, so renaming it
// here renames it for both layout and filling.
struct At {
    const char* name;
    int left, top;
};
// One question panel of the sheet, by role.
struct Panel {
    // Members ending in 1 belong to the first option and those ending in 2 to the second: box,
    // frame, text and mark with the same digit form one row of the panel.
    At questionFrame, question, pictureFrame, picture, optionFrame, box1, box2, frame1, frame2, option1, option2,
        mark1, mark2;
};
// clang-format off
constexpr Panel kPanels[4] = {
    {{"Shape29", 165, 315}, {"rq1", 240, 375}, {"Shape12", 165, 1095}, {"q1img", 435, 1290}, {"Shape1", 150, 4680},
     {"Shape8", 1190, 4830}, {"Shape3", 1190, 5445}, {"Shape6", 1490, 4830}, {"Shape4", 1490, 5445},
     {"q1opt1", 1580, 4920}, {"q1opt2", 1580, 5535}, {"q1shp1", 1280, 4975}, {"q1shp2", 1280, 5590}},
    {{"Shape30", 5400, 315}, {"rq2", 5460, 360}, {"Shape18", 5400, 1095}, {"q2img", 5640, 1290}, {"Shape22", 5400, 4680},
     {"Shape7", 6375, 4830}, {"Shape15", 6375, 5445}, {"Shape10", 6670, 4830}, {"Shape16", 6670, 5445},
     {"q2opt1", 6750, 4920}, {"q2opt2", 6750, 5535}, {"q2shp1", 6465, 4975}, {"q2shp2", 6465, 5590}},
    {{"Shape31", 150, 6420}, {"rq3", 240, 6495}, {"Shape5", 150, 7200}, {"q3img", 435, 7395}, {"Shape23", 150, 10785},
     {"Shape9", 1190, 10990}, {"Shape13", 1190, 11625}, {"Shape11", 1490, 10990}, {"Shape14", 1490, 11625},
     {"q3opt1", 1580, 11100}, {"q3opt2", 1580, 11715}, {"q3shp1", 1280, 11150}, {"q3shp2", 1280, 11775}},
    {{"Shape32", 5400, 6420}, {"rq4", 5475, 6495}, {"Shape2", 5400, 7200}, {"q4img", 5640, 7395}, {"Shape24", 5400, 10785},
     {"Shape17", 6375, 10990}, {"Shape20", 6375, 11625}, {"Shape19", 6670, 10990}, {"Shape21", 6670, 11625},
     {"q4opt1", 6750, 11100}, {"q4opt2", 6750, 11715}, {"q4shp1", 6465, 11150}, {"q4shp2", 6465, 11775}},
};
// clang-format on

C frame(const At& a, int width, int height) {
    return {.kind = ControlKind::Shape, .name = a.name, .left = a.left, .top = a.top, .width = width,
            .height = height, .borderColor = rpt::Grey};
}
C answerBox(const At& a) {
    return {.kind = ControlKind::Shape, .name = a.name, .left = a.left, .top = a.top, .width = 300, .height = 435,
            .backFilled = true, .filled = true, .fillColor = rpt::White, .borderColor = rpt::Grey};
}
C text(const At& a, int width, int height, Align align) {
    return {.kind = ControlKind::Label, .name = a.name, .left = a.left, .top = a.top, .width = width,
            .height = height, .caption = "Label1", .font = verdana(9), .align = align, .wordWrap = true};
}
// A small black square placed inside an answer box: in the first panel the box starts at 1190,
// 4830 and the mark at 1280, 4975. It starts invisible, so the exercise prints empty boxes until
// estimateSolution shows a mark.
C solutionMark(const At& a) {
    return {.kind = ControlKind::Shape, .name = a.name, .left = a.left, .top = a.top, .width = 135, .height = 135,
            .visible = false, .filled = true, .fillColor = rpt::Black, .borderColor = rpt::Black};
}

// Slot k of the stored sheet: its question number and its two options.
int& slotNumber(int k) { return M().sheetval[std::size_t(k)]; }
// Returns a reference into the stored rows, so assigning to it in estimateExercise is what saves
// the option for a later reprint or solution.
QString& slotOption(int k, int i) { return state::PictureQuestion::rowOption(k, i); }

// Reads the stored numbers and options without changing them. Capitals go into the captions alone;
// the stored options keep the bank's spelling, which the exact comparison in getans depends on.
void fillPanels(Report& r) {
    for (int k = 1; k <= 4; ++k) {
        const Panel& p = kPanels[k - 1];
        const int n = slotNumber(k);
        ReportCtl img = r.control("Section1", p.picture.name);
        img.setPicture(questionPicture(n));
        img.setVisible(true);
        r.control("Section1", p.question.name).setCaption(questionText(n).toUpper());
        r.control("Section1", p.option1.name).setCaption(slotOption(k, 1).toUpper());
        r.control("Section1", p.option2.name).setCaption(slotOption(k, 2).toUpper());
    }
}

// Each print starts from a new layout, so marks made visible on an earlier solution cannot carry
// over into an exercise.
Report freshSheet() {
    Report r(estimateSheetLayout());
    r.setDataSource(picturequestion::helloRecordSet());
    return r;
}

} // namespace

// Section height and the outer frame Shape28 are both 12500 and must grow together. The lowest
// option frames end at 10785 + 1455 = 12240 and the right-hand ones at 5400 + 4950 = 10350, which
// keeps them within that frame.
ReportDesign estimateSheetLayout() {
    ReportDesign d{.name = "DataReport80", .caption = "ESTIMATE MEASUREMENT", .width = 10755, .section1 = 12500};
    d.addPageHeader(HeaderFamily::B, {.title = "ESTIMATE MEASUREMENT  EXERCISE"});
    d.add("Section1", {{.kind = ControlKind::Shape, .name = "Shape28", .left = 30, .top = 0, .width = 10650,
                        .height = 12500, .borderColor = rpt::DarkGrey}});
    // Sizes are common to the four panels; names and positions come from the table. An option text
    // of 2580 starting at 1580 ends at 4160, inside its frame, which runs from 1490 to 4220.
    for (const Panel& p : kPanels)
        d.add("Section1", {
                              frame(p.questionFrame, 4950, 780),
                              text(p.question, 4780, 660, Align::Left),
                              frame(p.pictureFrame, 4950, 3585),
                              {.kind = ControlKind::Image, .name = p.picture.name, .left = p.picture.left,
                               .top = p.picture.top, .width = 4410, .height = 3180, .sizeMode = SizeMode::Zoom},
                              frame(p.optionFrame, 4950, 1455),
                              answerBox(p.box1),
                              answerBox(p.box2),
                              frame(p.frame1, 2730, 435),
                              frame(p.frame2, 2730, 435),
                              text(p.option1, 2580, 285, Align::Centre),
                              text(p.option2, 2580, 285, Align::Centre),
                              solutionMark(p.mark1),
                              solutionMark(p.mark2),
                          });
    d.addPublisherBand();
    return d;
}

Report estimateExercise(bool drawNew) {
    Report r = freshSheet();
    if (drawNew) {
        // Shuffling the whole bank and taking entries 1 to 4 gives four different questions. With
        // drawNew false this is skipped and the stored rows print unchanged.
        ShufflePermutation(kQuestionCount);
        for (int k = 1; k <= 4; ++k) {
            slotNumber(k) = M().shuffledlist[std::size_t(k)];
            // q can be const although genque writes through it, because its members refer to
            // shared state. Those texts are overwritten on the next round of the loop, so they are
            // copied into row k before it comes.
            const state::PictureQuestion q;
            genque(programDraws(), slotNumber(k),
                   {q.drawnPair, q.option1, q.option2, q.question, q.sheetOption1, q.sheetOption2});
            slotOption(k, 1) = q.sheetOption1;
            slotOption(k, 2) = q.sheetOption2;
        }
    }
    fillPanels(r);
    return r;
}

Report estimateSolution() {
    Report r = freshSheet();
    fillPanels(r);
    for (int k = 1; k <= 4; ++k) {
        const Panel& p = kPanels[k - 1];
        // Judged as the bank spells them, not in the printed capitals.
        for (int i = 1; i <= 2; ++i) {
            QString& verdict = state::PictureQuestion().sheetVerdict;
            // getans leaves the verdict alone for a number outside 1..51. Without this reset, a
            // "True" from the option judged before would count for this one too.
            verdict = "False";
            getans(slotNumber(k), slotOption(k, i), verdict);
            if (verdict == "True") {
                // The marks change on a "True" verdict only, so a row with no right option keeps
                // both of its boxes empty.
                r.control("Section1", p.mark1.name).setVisible(i == 1);
                r.control("Section1", p.mark2.name).setVisible(i == 2);
            }
        }
    }
    r.applySolutionMode();
    return r;
}

} // namespace sb::estimatemeasure
