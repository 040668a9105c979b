/*
 * Shows one month as a sheet of 42 cells with one highlighted day, and asks six questions about
 * it. showMonth is the centre: it takes a sheet, fills the cells, picks the day, sets m_selcell
 * and m_seldate and ends in fillAnswers, which writes the answers into five lists and three date
 * boxes. Learn mode leaves them there; in exam mode examReset must run afterwards to put the
 * prompts back. Picks go through listPicked and typed dates through dateTest, and both compare
 * with the sheet and day that showMonth stored, so those have to be current before an answer is
 * marked.
 */
#include "facilities/calendar/calandarform.h"

#include "platform/cues.h"
#include "platform/kept.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/twips.h"
#include "shell/screenservices.h"
#include "shell/workedpanels.h"

#include <vector>

namespace sb::calendar {

namespace {

using namespace facility;

// The cells' pictures are 1815 wide and step by 1830, which leaves 15 between columns. Labels have
// their own positions because they are narrower and lie inside the pictures: in column 0 the label
// covers 1560 to 2175 of the picture's 930 to 2745. Move both tables together.
constexpr int kPictureLeft[] = {930, 2760, 4590, 6420, 8250, 10080, 11910};
constexpr int kLabelLeft[] = {1560, 3320, 5180, 7040, 8880, 10680, 12550};
constexpr int kPictureTop[] = {4440, 5150, 5850, 6560, 7260, 7965};
constexpr int kLabelTop[] = {4560, 5280, 6000, 6720, 7360, 8120};
const char* const kHeadings[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

// The six questions stand in three columns of two, each caption on its own
// line above its answer and mark, so that every caption and every prompt
// shows whole at its size.
constexpr int kColumnLeft[] = {480, 5085, 9690};
// A column's width has to stay below the step in kColumnLeft: 480 + 4530 = 5010, and the next
// frame starts at 5085. The caption width is the column width less one inset on both sides, 4530 -
// 2 * 120 = 4290.
constexpr int kColumnWidth = 4530;
// The frame must enclose the lower answer row: it ends at 8805 + 1620 = 10425, and answers that
// start at 10020 with height 360 end at 10380.
constexpr int kFrameTop = 8805, kFrameHeight = 1620;
constexpr int kCaptionTop[] = {8910, 9675}, kAnswerTop[] = {9225, 10020};
constexpr int kInset = 120, kCaptionWidth = 4290, kAnswerWidth = 2640;

// One question's texts and its place in the grid of three columns by two rows. In column 0, left()
// gives 480 + 120 = 600 and markLeft() gives 600 + 2640 + 120 = 3360, just right of the answer.
struct Question {
    const char* label;
    const char* caption;
    const char* answer;
    const char* prompt;
    int column, row;
    int left() const { return kColumnLeft[column] + kInset; }
    int markLeft() const { return left() + kAnswerWidth + kInset; }
};
// The order is fixed: a question's index selects its case in itemsOf and listPicked, and index + 1
// is its mark in the "iwq" array. The last entry has an empty answer name because three text boxes
// take its answer instead of a list, so loops over the lists stop at 5.
const Question kQuestions[] = {
    {"Label1", "FIND THE YEAR", "cmbyear", "SELECT YEAR", 0, 0},
    {"Label2", "FIND THE MONTH", "cmbmonth", "SELECT MONTH", 0, 1},
    {"Label3", "FIND TOTAL DAYS IN THE MONTH", "cmbtday", "SELECT TOTAL DAYS", 1, 0},
    {"Label4", "FIND THE DAY OF THE DATE", "cmbdday", "SELECT DAY", 1, 1},
    {"Label5", "FIND THE WEEKDAY OF THE DATE", "cmbweekday", "SELECT WEEKDAY", 2, 0},
    {"Label6", "WHAT IS THE DATE", "", "", 2, 1},
};

// The items are joined with '|' into one string. Months and weekdays come from monthCaps and
// weekdayCaps, the same functions that listPicked compares with, so a change of spelling there
// reaches both sides. A year outside 2010 to 2020 could not be picked, so the month sheets have to
// stay in that range.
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
                 .caption = "Learn about the calendar. In the exam, find the weekday, date, month and year from the "
                            "calendar",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    c.push_back(slot(Part::Tools));
    c.push_back({.kind = Kind::Label, .name = "lblmyear", .left = 840, .top = 3300, .width = 12975, .height = 495,
                 .font = {"Calibri", 15.75, true}, .fore = 0x8000000E, .back = 0x8000000D, .align = AlignCenter});
    // Names built at run time go through persistentName because the spec holds a plain pointer,
    // and the QString made here is gone at the end of the statement.
    for (int col = 0; col < 7; ++col)
        c.push_back({.kind = Kind::Label, .name = worked::persistentName(QString("lblhead%1").arg(col + 1)),
                     .left = kPictureLeft[col], .top = 3960, .width = 1815, .height = 420, .caption = kHeadings[col],
                     .font = {"Calibri", 11.25, true}, .fore = col == 0 ? 0x0000C0 : 0x603000,
                     .back = 0xF5E8D8, .align = AlignCenter, .boxed = true});
    for (int i = 1; i <= 42; ++i) {
        // Cells count from 1, row by row, hence the i - 1: cell 10 gives row 9 / 7 = 1 and column
        // 9 % 7 = 2, the third cell of the second week.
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
    for (int col = 0; col < 3; ++col)
        c.push_back({.kind = Kind::Shape, .name = worked::persistentName(QString("Shape%1").arg(col + 1)),
                     .left = kColumnLeft[col], .top = kFrameTop, .width = kColumnWidth, .height = kFrameHeight,
                     .border = 0x808080});
    for (int q = 0; q < 6; ++q) {
        const Question& k = kQuestions[q];
        const int answerTop = kAnswerTop[k.row];
        c.push_back({.kind = Kind::Label, .name = k.label, .left = k.left(), .top = kCaptionTop[k.row],
                     .width = kCaptionWidth, .height = 300, .caption = k.caption, .font = {"Calibri", 11.25, true}});
        // The date question has no list; its boxes are added after this loop.
        if (*k.answer)
            c.push_back({.kind = Kind::Combo, .name = k.answer, .left = k.left(), .top = answerTop,
                         .width = kAnswerWidth, .height = 360, .caption = k.prompt, .font = {"Calibri", 9.75, true},
                         .items = worked::persistentName(itemsOf(q))});
        c.push_back({.kind = Kind::Image, .name = "iwq", .index = q + 1, .left = k.markLeft(), .top = answerTop - 8,
                     .width = 375, .height = 375, .visible = false, .stretch = true});
    }
    // The date boxes: day / month / year.
    const ControlFont boxFont{"Calibri", 9.75, true};
    // The boxes and slashes are chained by offsets from the question's left edge: 600 for the day,
    // 120 for a slash, 960 for the month, 120 for a slash and 660 for the year. They end at 2460,
    // within the 2640 kept for an answer, so the mark stays clear of them.
    const int dateLeft = kQuestions[5].left(), dateTop = kAnswerTop[kQuestions[5].row];
    c.push_back({.kind = Kind::TextBox, .name = "tday", .left = dateLeft, .top = dateTop, .width = 600,
                 .height = 360, .caption = "DAY", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "Label7", .left = dateLeft + 600, .top = dateTop, .width = 120,
                 .height = 360, .caption = "/", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::TextBox, .name = "tmonth", .left = dateLeft + 720, .top = dateTop, .width = 960,
                 .height = 360, .caption = "MONTH", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "Label8", .left = dateLeft + 1680, .top = dateTop, .width = 120,
                 .height = 360, .caption = "/", .font = boxFont, .align = AlignCenter});
    c.push_back({.kind = Kind::TextBox, .name = "tyear", .left = dateLeft + 1800, .top = dateTop, .width = 660,
                 .height = 360, .caption = "YEAR", .font = boxFont, .align = AlignCenter});
    return c;
}

std::vector<ArtItem> art() {
    std::vector<ArtItem> a;
    a.push_back({.kind = ArtKind::Panel, .left = 4920, .top = 2520, .width = 1815, .height = 375});
    a.push_back({.kind = ArtKind::Text, .left = 5160, .top = 2520, .width = 1575, .height = 375, .text = "LEARN",
                 .size = 14});
    a.push_back({.kind = ArtKind::Panel, .left = 7180, .top = 2520, .width = 1715, .height = 375});
    a.push_back({.kind = ArtKind::Text, .left = 7440, .top = 2520, .width = 1455, .height = 375, .text = "EXAM",
                 .size = 14});
    a.push_back({.kind = ArtKind::Panel, .left = 840, .top = 3900, .width = 12975, .height = 4845});
    return a;
}

// The order of the level buttons matters: levelChosen takes 1 as learn and treats other values as
// the exam. The marker positions and cues follow the same order, and the empty second cue is what
// keeps the exam quiet.
const Design& screenDesign() {
    return keptOnce([] {
        return Design{
            .name = "calandarform",
            .screenAccent = 3,
            .caption = "LEARN CALENDAR",
            .heading = {.look = kDateLook.withStrip({240, 2355, 14190, 720}),
                        .title = "LEARN CALENDAR",
                        .accent = 3},
            .frame = {.helpTitle = "LEARN CALENDAR"},
            // A new calendar sounds like a choice of view.
            .tools = {refreshTool("lblrefresh", {9240, 2400, 615, 615}, "NEW CALENDAR", kLevelCue),
                      starTool("lbltip", {13800, 2400, 495, 615}, "ANSWERS")},
            // Learn or exam; the exam starts quietly.
            .levels = {{.buttons = {levelButton("lblmr", {5160, 2520, 1575, 375}, "LEARN"),
                                    levelButton("lblmt", {7440, 2520, 1455, 375}, "EXAM")},
                        .marker = markerShape("shp1", {4950, 2655, 120, 120}, 0x404040, 0x404040),
                        .markerAt = {{4950, 2655}, {7210, 2655}},
                        .markerLeftOnly = true,
                        .cues = {kLevelCue, ""}}},
        };
    });
}

// The function returns a span, which owns nothing, so the vector is handed to keptOnce to outlive
// the call.
std::span<const ControlSpec> ownControls() {
    return keptOnce([] { return controls(); });
}

std::span<const ArtItem> ownArt() {
    return keptOnce([] { return art(); });
}

} // namespace

calandarform::calandarform() : FacilityScreen(screenDesign(), ownControls(), ownArt()) {}

// The handlers capture q and box by value, since they run long after these loops have ended; box
// points to a string literal, which lasts as long as the program. Focus empties a date box so that
// its prompt or old text need not be deleted first. Day and month are padded on leaving, the year
// is not.
void calandarform::bind() {
    for (int q = 0; q < 5; ++q) onClick(kQuestions[q].answer, [this, q] { listPicked(q); });
    for (const char* box : {"tday", "tmonth", "tyear"}) {
        on(box, Ev::Change, [this](EvArgs&) { dateTest(); });
        on(box, Ev::GotFocus, [this, box](EvArgs&) { ctl(box).setText(""); });
    }
    for (const char* box : {"tday", "tmonth"})
        on(box, Ev::LostFocus, [this, box](EvArgs&) { ctl(box).setText(padDateBox(ctl(box).text())); });
}

void calandarform::start() {
    generatecalendar();
    // Comes after generatecalendar, because writing the answers into the date boxes can run the
    // date test, which sets the sixth mark. The learn branch of levelChosen keeps the same order.
    hideMarks();
    m_exammode = false;
    lockDateBoxes(true);
    ctl("Text1").setFocus();
}

// In learn mode the date boxes show the answer and take no typing.
void calandarform::lockDateBoxes(bool locked) {
    for (const char* box : {"tday", "tmonth", "tyear"}) ctl(box).setLocked(locked);
}

// Learn fills the new calendar's answers in before the date test wakes; the
// exam wakes it first (its prompts keep it quiet while they go in).
void calandarform::levelChosen(int, int level) {
    if (level == 1) {
        generatecalendar();
        hideMarks();
        m_exammode = false;
        m_datecheckpaused = false;
        lockDateBoxes(true);
    } else {
        m_exammode = true;
        lockDateBoxes(false);
        // The first answer is the year's list; a focus on a date box would empty its prompt.
        ctl("cmbyear").setFocus();
        m_datecheckpaused = false;
        generatecalendar();
        // Has to follow generatecalendar, which leaves the right answers in the lists and boxes;
        // without this step the exam would open solved.
        examReset();
    }
}

// Every answer written in and, in the exam, marked right; what the child
// changes afterwards is marked as before.
void calandarform::starToolClicked(int) {
    // The first function writes, the second marks. The marking relies on starWriting being over by
    // then, since dateTest returns at once while it holds. In learn mode the second function does
    // nothing, so the marks are left alone.
    answerByStar(1, [&] { fillAnswers(); }, [&] {
        if (!m_exammode) return;
        for (int q = 0; q < 5; ++q) listPicked(q);
        dateTest();
    });
}

// The draw gives 0 to kMonthSheets - 1, and sheets count from 1. A day of -1 tells showMonth to
// draw the highlighted day as well.
void calandarform::generatecalendar() { showMonth(int(Random::below(kMonthSheets)) + 1, -1); }

// With k below 1 the day argument is ignored: (0, 15) draws both the sheet and the day. In exam
// mode the prompts go back in afterwards, because either path ends with the answers filled in.
void calandarform::lblrefresh_Click(int k, int day) {
    if (k < 1) generatecalendar();
    else showMonth(k, day);
    if (m_exammode) {
        examReset();
        m_datecheckpaused = false;
    }
}

void calandarform::showMonth(int k, int day) {
    for (int i = 1; i <= 7; ++i) ctl("lnum", i).setCaption("");
    Random::reseedFromClock();
    // The clamp turns an out-of-range sheet number into the nearest existing one, so 12 shows the
    // last of the ten sheets.
    m_sheet = monthSheet(std::clamp(k, 1, kMonthSheets));
    ctl("lblmyear").setCaption(sheetTitle(m_sheet));
    for (int i = 1; i <= 42; ++i) {
        Ctl pic = ctl("ib", i);
        // Picture and number colour are reset in every cell, which also wipes the previous
        // highlight. A day of 0 means that the cell lies outside the month: its blank picture is
        // shown and its number is empty. Cells with a day hide the picture.
        pic.setPicture("/week/backwh.jpg");
        const int d = dayInCell(m_sheet, i);
        pic.setVisible(d == 0);
        ctl("lnum", i).setCaption(d ? QString::number(d) : QString());
        ctl("lnum", i).setForeColor(0x80000012);
    }
    // A day that the month lacks, such as 31 on a sheet of 30, is drawn instead. With firstcell 4
    // and monthdays 30, a draw of 0.5 gives int(15 + 4) = cell 19, the 16th; draws from 0 up to,
    // but not including, 1 cover cells 4 to 33. A given day 15 lands in cell 4 + 15 - 1 = 18.
    if (day < 1 || day > m_sheet.monthdays)
        m_selcell = int(Random::next() * m_sheet.monthdays + m_sheet.firstcell);
    else
        m_selcell = m_sheet.firstcell + day - 1;
    ctl("ib", m_selcell).setPicture("/week/selday.jpg");
    ctl("ib", m_selcell).setVisible(true);
    ctl("lnum", m_selcell).setForeColor(0x8000000F);
    // The picture of this cell has just become visible, and the number must lie above it to be
    // read.
    ctl("lnum", m_selcell).bringToFront();
    // Needed before fillAnswers, which takes day, month, year and weekday from it. Cell 18 with
    // firstcell 4 gives the first of the month plus 14 days, the 15th.
    m_seldate = m_sheet.first.addDays(m_selcell - m_sheet.firstcell);
    fillAnswers();
}

void calandarform::hideMarks() {
    for (int q = 1; q <= 6; ++q) ctl("iwq", q).setVisible(false);
}

void calandarform::setList(const char* name, const QString& text) {
    // The program's own text never counts as a pick, and a later pick of
    // any item, the same one too, is marked.
    ctl(name).setListIndex(-1);
    // Written after the index is cleared, so that the text is what remains. It need not be one of
    // the items: examReset puts prompts such as "SELECT YEAR" here.
    ctl(name).setText(text);
}

// Reads m_seldate, m_sheet and the selected cell's caption, so showMonth must have set all three.
// The date boxes change one at a time, and a date test run in between sees a mix of old and new
// parts; the three agree again once the year is written.
void calandarform::fillAnswers() {
    setList("cmbdday", QString::number(m_seldate.day()));
    setList("cmbyear", QString::number(m_seldate.year()));
    setList("cmbmonth", monthCaps(m_seldate.month()));
    setList("cmbtday", QString::number(m_sheet.monthdays));
    ctl("tday").setText(ctl("lnum", m_selcell).caption());
    ctl("tmonth").setText(QString::number(m_seldate.month()));
    ctl("tyear").setText(QString::number(m_seldate.year()));
    setList("cmbweekday", weekdayCaps(rt::Weekday(m_seldate)));
}

void calandarform::examReset() {
    for (int q = 1; q <= 6; ++q) {
        showMark(ctl("iwq", q), Mark::Empty);
        ctl("iwq", q).setVisible(true);
    }
    for (int q = 0; q < 5; ++q) setList(kQuestions[q].answer, kQuestions[q].prompt);
    // Prompts first, so that the date test stays quiet while they go in.
    const bool paused = m_datecheckpaused;
    // The single place that sets the flag to true. The earlier value is saved and put back, so a
    // caller's own pause would survive this call. Without it, the first prompts would be tested
    // together with the date still in the other boxes.
    m_datecheckpaused = true;
    ctl("tday").setText("DAY");
    ctl("tmonth").setText("MONTH");
    ctl("tyear").setText("YEAR");
    m_datecheckpaused = paused;
}

// Marks list q against the current sheet. Year and month come from the sheet's first day, which
// serves for every day of the month. Total days is compared as a number, the others as text, so
// those items must match the expected spelling exactly.
void calandarform::listPicked(int q) {
    const QString chosen = ctl(kQuestions[q].answer).text();
    bool right = false;
    switch (q) {
    case 0: right = chosen == QString::number(m_sheet.first.year()); break;
    case 1: right = chosen == monthCaps(m_sheet.first.month()); break;
    case 2: right = rt::CLng(chosen) == m_sheet.monthdays; break;
    case 3: right = chosen == ctl("lnum", m_selcell).caption(); break;
    // The weekday of the highlighted day, whatever the date boxes hold
    // (a child who answers in order has not typed the date yet).
    case 4: right = chosen == weekdayCaps(rt::Weekday(m_seldate)); break;
    default: break;
    }
    showMark(ctl("iwq", q + 1), right ? Mark::Right : Mark::Wrong);
    // Puts the child's choice back as plain text with no item selected, so picking the same item
    // again still counts. The choice was read at the top because this call clears the selection.
    setList(kQuestions[q].answer, chosen);
}

// Waits until no box holds its prompt: "05", "MONTH", "YEAR" leaves the mark unchanged. An emptied
// box is not a prompt, so it goes on to typedDate like any other entry. The comparison is between
// dates, not texts.
void calandarform::dateTest() {
    if (m_datecheckpaused || starWriting()) return;
    const QString d = ctl("tday").text(), m = ctl("tmonth").text(), y = ctl("tyear").text();
    if (d == "DAY" || m == "MONTH" || y == "YEAR") return;
    showMark(ctl("iwq", 6), typedDate(d, m, y) == m_seldate ? Mark::Right : Mark::Wrong);
}

SB_REGISTER_FACILITY("calandarform", calandarform, screenDesign)

} // namespace sb::calendar
