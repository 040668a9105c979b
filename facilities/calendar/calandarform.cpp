// calandarform: one month sheet of six weeks with a highlighted day and six
// questions about it, in learn and exam mode.
#include "facilities/calendar/calendarlogic.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/screen.h"
#include "platform/twips.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <vector>

namespace sb::calendar {

namespace {

constexpr int kPictureLeft[] = {930, 2760, 4590, 6420, 8250, 10080, 11910};
constexpr int kLabelLeft[] = {1560, 3320, 5180, 7040, 8880, 10680, 12550};
constexpr int kPictureTop[] = {4440, 5150, 5850, 6560, 7260, 7965};
constexpr int kLabelTop[] = {4560, 5280, 6000, 6720, 7360, 8120};
const char* const kHeadings[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

struct Question {
    const char* label;
    const char* caption;
    int left, top;
    const char* answer;
    int answerLeft;
    const char* prompt;
    int markLeft;
};
const Question kQuestions[] = {
    {"Label1", "FIND THE YEAR", 840, 9000, "cmbyear", 4080, "SELECT YEAR", 6480},
    {"Label2", "FIND THE MONTH", 840, 9480, "cmbmonth", 4080, "SELECT MONTH", 6480},
    {"Label3", "FIND TOTAL DAYS IN THE MONTH", 840, 9960, "cmbtday", 4080, "SELECT TOTAL DAYS", 6480},
    {"Label4", "FIND THE DAY OF THE DATE", 7320, 9000, "cmbdday", 10560, "SELECT DAY", 13080},
    {"Label5", "FIND THE WEEKDAY OF THE DATE", 7320, 9480, "cmbweekday", 10560, "SELECT WEEKDAY", 13080},
    {"Label6", "WHAT IS THE DATE", 7320, 9960, "", 0, "", 13080},
};

QString itemsOf(int question) {
    QStringList items;
    switch (question) {
    case 0: for (int y = 2010; y <= 2020; ++y) items << QString::number(y); break;
    case 1: for (int m = 1; m <= 12; ++m) items << monthCaps(m); break;
    case 2: items << "28" << "29" << "30" << "31"; break;
    case 3: for (int d = 1; d <= 31; ++d) items << QString::number(d); break;
    case 4: for (int d = 1; d <= 7; ++d) items << weekdayCaps(d); break;
    default: break;
    }
    return items.join('|');
}

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    // Comes first in the tab order, so that opening empties no date box.
    c.push_back({.kind = Kind::TextBox, .name = "Text1", .left = 15240, .top = 0, .width = 100, .height = 100,
                 .focusOnly = true});
    c.push_back({.kind = Kind::Label, .name = "Label24", .left = 120, .top = 1920, .width = 14415, .height = 255,
                 .caption = "Learn about calendar. Give exam and find the weekday, date, month and year from the "
                            "calendar",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "lblmr", .left = 5160, .top = 2520, .width = 1575, .height = 375,
                 .tip = "LEARN"});
    c.push_back({.kind = Kind::Label, .name = "lblmt", .left = 7440, .top = 2520, .width = 1455, .height = 375,
                 .tip = "EXAM"});
    c.push_back({.kind = Kind::Shape, .name = "shp1", .left = 4950, .top = 2655, .width = 120, .height = 120,
                 .fill = 0x404040, .border = 0x404040});
    c.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 9240, .top = 2400, .width = 615, .height = 615,
                 .tip = "NEW CALENDAR", .glyph = art::Glyph::Refresh});
    c.push_back({.kind = Kind::Label, .name = "lbltip", .left = 13800, .top = 2400, .width = 495, .height = 615,
                 .tip = "ANSWERS", .glyph = art::Glyph::Star});
    c.push_back({.kind = Kind::Label, .name = "lblmyear", .left = 840, .top = 3300, .width = 12975, .height = 495,
                 .font = {"Calibri", 15.75, true}, .fore = 0x8000000E, .back = 0x8000000D, .align = AlignCenter});
    for (int col = 0; col < 7; ++col)
        c.push_back({.kind = Kind::Label, .name = worked::persistentName(QString("lblhead%1").arg(col + 1)),
                     .left = kPictureLeft[col], .top = 3960, .width = 1815, .height = 420, .caption = kHeadings[col],
                     .font = {"Calibri", 11.25, true}, .fore = col == 0 ? 0x0000C0 : 0x603000,
                     .back = 0xF5E8D8, .align = AlignCenter, .boxed = true});
    for (int i = 1; i <= 42; ++i) {
        const int row = (i - 1) / 7, col = (i - 1) % 7;
        c.push_back({.kind = Kind::Image, .name = "ib", .index = i, .left = kPictureLeft[col],
                     .top = kPictureTop[row], .width = 1815, .height = 690, .visible = false,
                     .picture = "/week/backwh.jpg", .stretch = true});
    }
    for (int i = 1; i <= 42; ++i) {
        const int row = (i - 1) / 7, col = (i - 1) % 7;
        c.push_back({.kind = Kind::Label, .name = "lnum", .index = i, .left = kLabelLeft[col], .top = kLabelTop[row],
                     .width = 615, .height = 495, .font = {"Calibri", 15.75, true}, .fore = 0x80000012,
                     .align = AlignCenter});
    }
    c.push_back({.kind = Kind::Shape, .name = "Shape1", .left = 730, .top = 8860, .width = 6480, .height = 1620,
                 .border = 0x808080});
    c.push_back({.kind = Kind::Shape, .name = "Shape3", .left = 7200, .top = 8860, .width = 6735, .height = 1620,
                 .border = 0x808080});
    for (int q = 0; q < 6; ++q) {
        const Question& k = kQuestions[q];
        c.push_back({.kind = Kind::Label, .name = k.label, .left = k.left, .top = k.top, .width = 3200,
                     .height = 360, .caption = k.caption, .font = {"Calibri", 11.25, true}});
        if (*k.answer)
            c.push_back({.kind = Kind::Combo, .name = k.answer, .left = k.answerLeft, .top = k.top - 30,
                         .width = 2280, .height = 360, .caption = k.prompt, .font = {"Calibri", 9.75, true},
                         .items = worked::persistentName(itemsOf(q))});
        c.push_back({.kind = Kind::Image, .name = "iwq", .index = q + 1, .left = k.markLeft, .top = k.top,
                     .width = 375, .height = 375, .visible = false, .stretch = true});
    }
    const ControlFont boxFont{"Calibri", 9.75, true};
    c.push_back({.kind = Kind::TextBox, .name = "tday", .left = 10560, .top = 9960, .width = 600, .height = 360,
                 .caption = "DAY", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "Label7", .left = 11160, .top = 9960, .width = 120, .height = 360,
                 .caption = "\\", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::TextBox, .name = "tmonth", .left = 11280, .top = 9960, .width = 960, .height = 360,
                 .caption = "MONTH", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "Label8", .left = 12240, .top = 9960, .width = 120, .height = 360,
                 .caption = "\\", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::TextBox, .name = "tyear", .left = 12360, .top = 9960, .width = 660, .height = 360,
                 .caption = "YEAR", .font = boxFont, .align = AlignCenter});
    c.push_back(kHelpButton);
    c.push_back(kMinimizeButton);
    c.push_back(kCloseButton);
    return c;
}

std::vector<ArtItem> art() {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Background, .accent = 3});
    a.push_back({.kind = ArtKind::Title, .left = 2880, .top = 420, .width = 9585, .height = 900,
                 .text = "LEARN CALENDAR", .accent = 3});
    a.push_back({.kind = ArtKind::Toolbar, .left = 240, .top = 2355, .width = 14190, .height = 720, .accent = 3});
    a.push_back({.kind = ArtKind::Panel, .left = 4920, .top = 2520, .width = 1815, .height = 375});
    a.push_back({.kind = ArtKind::Text, .left = 5160, .top = 2520, .width = 1575, .height = 375, .text = "LEARN",
                 .size = 14});
    a.push_back({.kind = ArtKind::Panel, .left = 7180, .top = 2520, .width = 1715, .height = 375});
    a.push_back({.kind = ArtKind::Text, .left = 7440, .top = 2520, .width = 1455, .height = 375, .text = "EXAM",
                 .size = 14});
    a.push_back({.kind = ArtKind::Panel, .left = 840, .top = 3900, .width = 12975, .height = 4845});
    return a;
}

} // namespace

class calandarform : public Screen {
public:
    calandarform() : Screen("calandarform", controls(), art()) {
        setArtAccent(3);
        setWindowTitle("LEARN CALENDAR");
    }

    void Form_Load() override {
        attachFrameButtons(this, "LEARN CALENDAR");
        onClick("lblmr", [this] {
            PlayCue("\\wave\\rbutton.wav");
            ctl("shp1").setLeft(4950);
            generatecalendar();
            hideMarks();
            m_exammode = false;
            m_datecheckpaused = false;
        });
        onClick("lblmt", [this] {
            ctl("shp1").setLeft(7210);
            m_exammode = true;
            m_datecheckpaused = false;
            generatecalendar();
            examReset();
        });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\rbutton.wav");
            generatecalendar();
            if (m_exammode) {
                examReset();
                m_datecheckpaused = false;
            }
        });
        onClick("lbltip", [this] {
            PlayCue("\\wave\\icheck.wav");
            m_datecheckpaused = true;
            fillAnswers();
        });
        for (int q = 0; q < 5; ++q) onClick(kQuestions[q].answer, [this, q] { listPicked(q); });
        for (const char* box : {"tday", "tmonth", "tyear"}) {
            on(box, Ev::Change, [this](EvArgs&) { dateTest(); });
            on(box, Ev::GotFocus, [this, box](EvArgs&) { ctl(box).setText(""); });
        }
        for (const char* box : {"tday", "tmonth"})
            on(box, Ev::LostFocus, [this, box](EvArgs&) { ctl(box).setText(padDateBox(ctl(box).text())); });

        generatecalendar();
        hideMarks();
        ctl("shp1").setLeft(4950);
        m_exammode = false;
        ctl("Text1").setFocus();
    }

    const MonthSheet& sheet() const { return m_sheet; }
    int selcell() const { return m_selcell; }

    // A new sheet: sheet k of the ten, then the highlighted day.
    void generatecalendar() { showSheet(int(Random::below(10)) + 1, -1); }

    // Tests show a chosen sheet and day; day -1 draws one.
    void showSheet(int k, int day) {
        for (int i = 1; i <= 7; ++i) ctl("lnum", i).setCaption("");
        Random::reseedFromClock();
        m_sheet = monthSheet(std::clamp(k, 1, 10));
        ctl("lblmyear").setCaption(sheetTitle(m_sheet));
        for (int i = 1; i <= 42; ++i) {
            Ctl pic = ctl("ib", i);
            pic.setPicture("/week/backwh.jpg");
            const int d = dayInCell(m_sheet, i);
            pic.setVisible(d == 0);
            ctl("lnum", i).setCaption(d ? QString::number(d) : QString());
            ctl("lnum", i).setForeColor(0x80000012);
        }
        if (day < 1 || day > m_sheet.monthdays)
            m_selcell = int(Random::next() * m_sheet.monthdays + m_sheet.firstcell);
        else
            m_selcell = m_sheet.firstcell + day - 1;
        ctl("ib", m_selcell).setPicture("/week/selday.jpg");
        ctl("ib", m_selcell).setVisible(true);
        ctl("lnum", m_selcell).setForeColor(0x8000000F);
        ctl("lnum", m_selcell).bringToFront();
        m_seldate = m_sheet.first.addDays(m_selcell - m_sheet.firstcell);
        fillAnswers();
    }

private:
    void hideMarks() {
        for (int q = 1; q <= 6; ++q) ctl("iwq", q).setVisible(false);
    }

    void setList(const char* name, const QString& text) {
        // The program's own text never counts as a pick, and a later pick of
        // any item, the same one too, is marked.
        ctl(name).setListIndex(-1);
        ctl(name).setText(text);
    }

    void fillAnswers() {
        setList("cmbdday", QString::number(m_seldate.day()));
        setList("cmbyear", QString::number(m_seldate.year()));
        setList("cmbmonth", monthCaps(m_seldate.month()));
        setList("cmbtday", QString::number(m_sheet.monthdays));
        ctl("tday").setText(ctl("lnum", m_selcell).caption());
        ctl("tmonth").setText(QString::number(m_seldate.month()));
        ctl("tyear").setText(QString::number(m_seldate.year()));
        const auto typed = typedDate(ctl("tday").text(), ctl("tmonth").text(), ctl("tyear").text());
        setList("cmbweekday", typed ? weekdayCaps(rt::Weekday(*typed)) : QString());
    }

    void examReset() {
        for (int q = 1; q <= 6; ++q) {
            showMark(ctl("iwq", q), Mark::Empty);
            ctl("iwq", q).setVisible(true);
        }
        for (int q = 0; q < 5; ++q) setList(kQuestions[q].answer, kQuestions[q].prompt);
        // Prompts first, so that the date test stays quiet while they go in.
        const bool paused = m_datecheckpaused;
        m_datecheckpaused = true;
        ctl("tday").setText("DAY");
        ctl("tmonth").setText("MONTH");
        ctl("tyear").setText("YEAR");
        m_datecheckpaused = paused;
    }

    void listPicked(int q) {
        const QString chosen = ctl(kQuestions[q].answer).text();
        bool right = false;
        switch (q) {
        case 0: right = chosen == QString::number(m_sheet.first.year()); break;
        case 1: right = chosen == monthCaps(m_sheet.first.month()); break;
        case 2: right = rt::CLng(chosen) == m_sheet.monthdays; break;
        case 3: right = chosen == ctl("lnum", m_selcell).caption(); break;
        case 4: {
            const auto typed = typedDate(ctl("tday").text(), ctl("tmonth").text(), ctl("tyear").text());
            right = typed && chosen == weekdayCaps(rt::Weekday(*typed));
            break;
        }
        default: break;
        }
        showMark(ctl("iwq", q + 1), right ? Mark::Right : Mark::Wrong);
        setList(kQuestions[q].answer, chosen);
    }

    void dateTest() {
        if (m_datecheckpaused) return;
        const QString d = ctl("tday").text(), m = ctl("tmonth").text(), y = ctl("tyear").text();
        if (d == "DAY" || m == "MONTH" || y == "YEAR") return;
        const auto day = rt::CLng(d), month = rt::CLng(m);
        const bool right = day && month && *day == m_seldate.day() && *month == m_sheet.first.month() &&
                           y == QString::number(m_sheet.first.year());
        showMark(ctl("iwq", 6), right ? Mark::Right : Mark::Wrong);
    }

    MonthSheet m_sheet;
    int m_selcell = 1;
    QDate m_seldate;
    bool m_exammode = false;
    bool m_datecheckpaused = false;
};

SB_REGISTER_SCREEN("calandarform", calandarform)

} // namespace sb::calendar
