#pragma once
// calandarform: one month sheet of six weeks with a highlighted day and six
// questions about it, in learn and exam mode.
#include "facilities/calendar/calendarlogic.h"
#include "platform/screen.h"

#include <QDate>

namespace sb::calendar {

class calandarform : public Screen {
public:
    calandarform();
    void Form_Load() override;

    // The refresh button. Tests choose the sheet (1..10) and its highlighted
    // day; 0 and -1 draw them.
    void lblrefresh_Click(int k = 0, int day = -1);
    // A new sheet: sheet k of the ten, then the highlighted day.
    void generatecalendar();

    const MonthSheet& sheet() const { return m_sheet; }
    QDate seldate() const { return m_seldate; }

private:
    void showSheet(int k, int day);
    void hideMarks();
    void setList(const char* name, const QString& text);
    void fillAnswers();
    void examReset();
    void listPicked(int q);
    void dateTest();

    MonthSheet m_sheet;
    int m_selcell = 1;
    QDate m_seldate;
    bool m_exammode = false;
    bool m_datecheckpaused = false;
};

} // namespace sb::calendar
