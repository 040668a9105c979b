#pragma once
// The word-problem screen that the weight, time, area, discount and distance
// screens share: question sentences over equation rows of boxes, an answer
// box per row marked on every change, a star per row that works it, new
// questions, and the ON SCREEN print panel with its exercise and solution.
#include "facilities/wordproblems/wordlogic.h"
#include "platform/report.h"
#include "shell/facility.h"
#include "shell/screenservices.h"

#include <vector>

namespace sb::wordproblems {

struct WordRow {
    const char* answer;
    const char* mark;
    const char* star;
    std::vector<const char*> boxes; // equation boxes, left to right
};

struct WordDesign {
    const char* name;
    const char* caption;
    const char* helpTitle;
    std::vector<ControlSpec> controls = {}; // the screen's own questions, captions and boxes
    std::vector<WordRow> rows = {};    // top to bottom
    int printLeft, printTop;
    int accent;
};

// "lblque" and 3 give "lblque3", kept for the rest of the run as control tables need.
const char* nameOf(const char* prefix, int k);

// Builders for the control tables of the screens.
ControlSpec questionLabel(const char* name, int top, int width = 12700);
ControlSpec caption(const char* name, int left, int top, int width, const char* text, int align = AlignLeft,
                    std::int64_t fore = kNone);
ControlSpec box(const char* name, int left, int top, int width = 900);
ControlSpec sign(const char* text, int left, int top, int width = 255);
ControlSpec fractionLine(int left, int top, int width);
ControlSpec divider(int left, int top, int height);
ControlSpec mark(const char* name, int left, int top);
ControlSpec star(const char* name, int left, int top);

// The shared parts of a word-problem screen of this design (kept for the run, by screen name).
const facility::Design& facilityDesignOf(const WordDesign& d);

class WordProblemScreen : public facility::FacilityScreen {
public:
    explicit WordProblemScreen(const WordDesign& d);

    const WordDesign& design() const { return m_d; }
    // Marks row r from its answer box, as a change of the box does.
    void markRow(int r);

protected:
    // The rows' boxes, marks and stars; a screen binds more after calling this.
    void bind() override;
    void start() override { newQuestions(); }
    void refreshClicked() override;
    std::optional<Report> exerciseSheet(bool) override { return sheet(false); }
    std::optional<Report> solutionSheet() override { return sheet(true); }

    // getque: clears the boxes, sets the marks to the question mark, draws
    // and writes the questions.
    virtual void drawQuestions() = 0;
    // The verdict on a non-empty answer box of row r.
    virtual bool rowRight(int r) = 0;
    // The mark it gives (a screen may keep the question mark).
    virtual Mark rowMark(int r) { return rowRight(r) ? Mark::Right : Mark::Wrong; }
    // The star's fill of row r.
    virtual void fillRow(int r) = 0;
    // The screen's sheet of the questions on screen, with or without the working.
    virtual Report sheet(bool solved) = 0;
    // Whether row r's verdict reads its equation boxes; such a row is marked
    // again when one of them changes, so that its mark tells the truth.
    virtual bool rowReadsBoxes(int) const { return false; }
    // Extra step on an empty answer box (a screen may override).
    virtual void emptyAnswer(int r);
    // The first box of the sheet's tab order, where the focus goes.
    virtual const char* firstBox() const;

    void clearBoxesAndMarks();
    QString text(const char* name) const { return ctl(name).text(); }
    void setText(const char* name, const QString& t) { ctl(name).setText(t); }
    std::optional<Decimal> number(const char* name) const { return readBox(ctl(name).text()); }
    void show(const char* markName, Mark m) { showMark(ctl(markName), m); }
    // The record of the questions as shown: field k from the k-th label.
    RecordSet questionRecord(const QStringList& labels) const;

private:
    void newQuestions();
    void solveRow(int r);

    WordDesign m_d;
    bool m_drawing = false;
};

} // namespace sb::wordproblems
