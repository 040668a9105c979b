/*
 * Builds the printed three-question sheet and fills it from stored module state.
 * compareSheetLayout creates the named controls, fillRows finds them again by those names, and the
 * two entry points share both steps. compareExercise writes the stored rows only when asked for a
 * new draw; compareSolution only reads them and adds the answer marks, so an exercise has to be
 * drawn before its solution can match it.
 */
#include "facilities/comparesize/comparesheet.h"

#include "facilities/comparesize/comparebank.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/picturequestion.h"

namespace sb::comparesize {

namespace {

using C = ReportControlSpec;

// The names of one question row of the sheet.
struct RowNames {
    // The shapes carry individual names without a pattern, unlike the labels, pictures and marks,
    // whose names are built from the row number.
    const char *questionFrame, *pictureFrame, *optionFrame, *box1, *frame1, *box2, *frame2;
};
constexpr RowNames kRowNames[3] = {
    {"Shape7", "Shape12", "Shape1", "Shape8", "Shape6", "Shape3", "Shape4"},
    {"Shape10", "Shape5", "Shape2", "Shape9", "Shape11", "Shape13", "Shape14"},
    {"Shape18", "Shape16", "Shape15", "Shape17", "Shape19", "Shape20", "Shape21"},
};
// Vertical offset of a row, added to the top of its controls. The option frame of row 1 ends at
// 3495 + 690 = 4185 and row 2's question frame starts at 150 + 4110 = 4260. Row 3 ends at 12405,
// just inside the section height of 12500, so a larger shift needs a taller section.
constexpr int kRowShift[3] = {0, 4110, 8220};

QString num(int n) { return QString::number(n); }

C frame(const QString& name, int left, int top, int width, int height, VbColor colour = rpt::Grey) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = width, .height = height,
            .borderColor = colour};
}
C answerBox(const QString& name, int left, int top) {
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = 300, .height = 435,
            .backFilled = true, .filled = true, .fillColor = rpt::White, .borderColor = rpt::Grey};
}
C text(const QString& name, int left, int top, int width, Align align) {
    // The caption is a placeholder that fillRows replaces on the sheets built here.
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = 285,
            .caption = "Label1", .font = verdana(9), .align = align};
}
C picture(const QString& name, int left, int top) {
    return {.kind = ControlKind::Image, .name = name, .left = left, .top = top, .width = 4665, .height = 2805,
            .sizeMode = SizeMode::Zoom};
}
C solutionMark(const QString& name, int left, int top) {
    // Hidden from the start, so an exercise sheet shows no answers; only compareSolution turns a
    // mark on.
    return {.kind = ControlKind::Shape, .name = name, .left = left, .top = top, .width = 135, .height = 135,
            .visible = false, .filled = true, .fillColor = rpt::Black, .borderColor = rpt::Black};
}

// Row k's stored sheet: question number, sentence, word and the two things.
int& rowNumber(int k) { return M().sheetval[std::size_t(k)]; }
// These accessors return references into the shared state, so assigning through them changes what
// the next SAME or solution print shows. Rows count from 1 to 3, and the option index i is 1 or 2.
QString& rowSentence(int k) { return state::PictureQuestion::rowSentence(k); }
QString& rowWord(int k) { return state::PictureQuestion::rowWord(k); }
QString& rowThing(int k, int i) { return state::PictureQuestion::rowOption(k, i); }

// The pictures, sentence and options of every row, from the stored sheet.
void fillRows(Report& r) {
    for (int k = 1; k <= 3; ++k) {
        const QString row = num(k);
        // The control names must agree with those compareSheetLayout assigns: for row 2 they are
        // "rq2", "q2img1", "q2img2", "q2opt1" and "q2opt2".
        r.control("Section1", "rq" + row).setCaption(rowSentence(k));
        ReportCtl a = r.control("Section1", "q" + row + "img1");
        a.setPicture(pictureA(rowNumber(k)));
        a.setVisible(true);
        ReportCtl b = r.control("Section1", "q" + row + "img2");
        b.setPicture(pictureB(rowNumber(k)));
        b.setVisible(true);
        // Capitals are applied only on the way to the control; the stored thing keeps the bank's
        // spelling.
        r.control("Section1", "q" + row + "opt1").setCaption(rowThing(k, 1).toUpper());
        r.control("Section1", "q" + row + "opt2").setCaption(rowThing(k, 2).toUpper());
    }
}

Report freshSheet() {
    Report r(compareSheetLayout());
    r.setDataSource(picturequestion::helloRecordSet());
    return r;
}

} // namespace

ReportDesign compareSheetLayout() {
    ReportDesign d{.name = "DataReport79", .caption = "COMPARE BY SIZE", .width = 10755, .section1 = 12500};
    d.addPageHeader(HeaderFamily::B, {.title = "COMPARE BY SIZE EXERCISE"});
    d.add("Section1", {frame("Shape28", 30, 0, 10650, 12500, rpt::DarkGrey)});
    for (int k = 0; k < 3; ++k) {
        const RowNames& n = kRowNames[k];
        const int y = kRowShift[k];
        // The loop counts from 0 to index the name and shift tables, while control names count
        // from 1 to match the stored rows.
        const QString row = num(k + 1);
        d.add("Section1", {
                              frame(n.questionFrame, 465, 150 + y, 9660, 435),
                              text("rq" + row, 585, 225 + y, 9435, Align::Left),
                              frame(n.pictureFrame, 465, 585 + y, 9660, 2910),
                              picture("q" + row + "img1", 570, 630 + y),
                              picture("q" + row + "img2", 5355, 630 + y),
                              frame(n.optionFrame, 465, 3495 + y, 9660, 690),
                              answerBox(n.box1, 1890, 3615 + y),
                              frame(n.frame1, 2190, 3615 + y, 2730, 435),
                              text("q" + row + "opt1", 2265, 3710 + y, 2580, Align::Centre),
                              solutionMark("q" + row + "shp1", 1980, 3760 + y),
                              answerBox(n.box2, 5220, 3615 + y),
                              frame(n.frame2, 5520, 3615 + y, 2730, 435),
                              text("q" + row + "opt2", 5595, 3710 + y, 2580, Align::Centre),
                              solutionMark("q" + row + "shp2", 5310, 3760 + y),
                          });
    }
    d.addPublisherBand();
    return d;
}

Report compareExercise(bool drawNew) {
    Report r = freshSheet();
    if (drawNew) {
        ShufflePermutation(kPairCount);
        // The three numbers come from one shuffle of 1 to 40 rather than three separate draws,
        // which is what keeps the pairs different without a check for repeats.
        for (int k = 1; k <= 3; ++k) rowNumber(k) = M().shuffledlist[std::size_t(k)];
        for (int k = 1; k <= 3; ++k) {
            // The row's draw position goes into one shared field, so after the loop it holds row
            // 3's. Nothing in this function reads it back.
            const SheetQuestion q = getrpara(programDraws(), rowNumber(k), state::PictureQuestion().drawnPair);
            rowThing(k, 1) = q.thing1;
            rowThing(k, 2) = q.thing2;
            rowWord(k) = q.word;
            // The finished sentence is stored along with the word, so a later SAME or solution
            // print shows the same question without drawing again.
            rowSentence(k) = questionSentence(rowNumber(k), q.word);
        }
    }
    fillRows(r);
    return r;
}

Report compareSolution() {
    Report r = freshSheet();
    fillRows(r);
    // A reference to the stored verdict, which checkans overwrites when the pair's list holds the
    // word.
    QString& verdict = state::PictureQuestion().compareVerdict;
    for (int k = 1; k <= 3; ++k) {
        const QString row = num(k);
        // The option is passed in capitals because judgeCaption compares against the right thing
        // in capitals. For pair 24 with "taller", "ELEPHANT" gives "False" and leaves the marks
        // alone; the second check with "GIRAFFE" gives "True", hiding the first mark and showing
        // the second.
        checkans(rowNumber(k), rowWord(k), rowThing(k, 1).toUpper(), verdict);
        if (verdict == "True") {
            r.control("Section1", "q" + row + "shp1").setVisible(true);
            r.control("Section1", "q" + row + "shp2").setVisible(false);
        }
        checkans(rowNumber(k), rowWord(k), rowThing(k, 2).toUpper(), verdict);
        if (verdict == "True") {
            r.control("Section1", "q" + row + "shp1").setVisible(false);
            r.control("Section1", "q" + row + "shp2").setVisible(true);
        }
    }
    r.applySolutionMode();
    return r;
}

} // namespace sb::comparesize
