#pragma once
// The date and time calculation design that cwpractiseform, cmpractiseform,
// cypractiseform, ctpractiseform and cdpractiseform share: a question, a
// number line of stops from "YOU ARE HERE", the answer box with its mark,
// the star that walks the line, a hint line (the years screen has its
// equation panel instead) and a print button for a sheet of three new
// questions. Each screen is this design with a variant table (calcvariants.cpp).
#include "facilities/calendar/calendarlogic.h"
#include "facilities/calendar/calendarsheets.h"
#include "shell/facility.h"

#include <QDateTime>

namespace sb::calendar {

struct Wording {
    const char* opening;
    const char* afterMiddle;
    const char* beforeMiddle;
    const char* closing;
};

struct CalcVariant {
    const char* name;
    const char* title;        // caption and help title
    Unit unit;
    int stops;                // S
    const char* valueArray;   // lwday, lmonth, lyear, ltime, ldate
    int maxSteps;             // M: the screen's and, as far as its number line reaches, the sheet's
    const char* openCue;      // "" for none
    const char* stopCue;      // "" for none
    Wording screen;           // the question line
    const char* plural;       // "days", "months", ... in the instruction line
    const char* hintAfter;    // "" on the years screen
    const char* hintBefore;
    int lastCircleLeft;
    int valueWidth;
    int questionLeft, questionWidth;
    int lowerShift;           // the months screen's lower half lies lower
    bool yearsPanel;
    // The sheet.
    CalcLayout layout;
    Wording sheet;
    const char* sheetTitle;   // "" keeps the design title
    int accent;
};

const CalcVariant& calcVariant(const QString& name);
// The shared parts of a calculation screen: heading, the new-question, print
// and answer tools, frame buttons; the print tool prints at once.
const facility::Design& calcDesign(const CalcVariant& v);

class CalcScreen : public facility::FacilityScreen {
public:
    explicit CalcScreen(const CalcVariant& v);

    const CalcVariant& design() const { return m_v; }
    int quedirection() const { return m_quedirection; }
    int stepsgiven() const { return m_stepsgiven; }
    // Tests set a question of their own choosing.
    void setQuestion(int direction, int steps, const QDateTime& start);
    QString expectedAnswer() const;
    // The question text of the screen or of the sheet for a direction and count.
    QString questionText(const Wording& w, const QString& start, int direction, int steps) const;

    void getque();

protected:
    void bind() override;
    void start() override;
    void refreshClicked() override { getque(); }
    void starToolClicked(int) override;
    std::optional<Report> directSheet() override;

private:
    int countOfStop(int i) const;
    int signedCount(int count) const { return m_quedirection == 1 ? count : -count; }
    void showStop(int i, bool on);
    void setQuestionTexts();
    void lclick_Click(int i);
    void tans1_Change();
    void tans2_Change();
    // The star's questions: the answer on the line, the years equation.
    static constexpr int kAnswerLine = 1, kEquation = 2;
    void markAnswer();
    void markEquation();

    CalcVariant m_v;
    int m_quedirection = 1;
    int m_stepsgiven = 1;
    QString m_starttext;
    QDateTime m_start;
};

} // namespace sb::calendar
