#pragma once
// calandarform: one month sheet of six weeks with a highlighted day and six
// questions about it, in learn and exam mode.
#include "facilities/calendar/calendarlogic.h"
#include "shell/facility.h"

#include <QDate>

namespace sb::calendar {

class calandarform : public facility::FacilityScreen {
public:
    calandarform();

    // The refresh button, after its cue. Tests choose the sheet (1..10) and
    // its highlighted day; 0 and -1 draw them.
    void lblrefresh_Click(int k = 0, int day = -1);
    // A new sheet: sheet k of the ten, then the highlighted day.
    void generatecalendar();

    const MonthSheet& sheet() const { return m_sheet; }

protected:
    void bind() override;
    void start() override;
    void levelChosen(int group, int level) override;
    void refreshClicked() override { lblrefresh_Click(); }
    void starToolClicked(int) override;

private:
    void showMonth(int k, int day);
    void hideMarks();
    void setList(const char* name, const QString& text);
    void fillAnswers();
    void examReset();
    void lockDateBoxes(bool locked);
    void listPicked(int q);
    void dateTest();

    MonthSheet m_sheet;
    int m_selcell = 1;
    QDate m_seldate;
    bool m_exammode = false;
    bool m_datecheckpaused = false;
};

} // namespace sb::calendar
