// The five date and time calculation screens as variants of one design.
#include "facilities/calendar/calcscreen.h"

#include <array>

namespace sb::calendar {

namespace {

// One row per screen; the designated initialisers must keep the order of the fields in
// CalcVariant. In the shown rows maxSteps is at most stops - 1, since one stop is YOU ARE HERE: 12
// of 14, 10 of 12, 9 of 10. Wording pieces carry their own blanks and full stops, because the
// start value and the count go between them: "Today is " + "Tuesday" + ". Find the day after " +
// "5" + " days?". The months, years and time rows need a sheetTitle, as the paper layouts they use
// are headed for weekdays; the other two keep the heading of their layout.
const std::array<CalcVariant, 5> kVariants = {{
    {.name = "cwpractiseform",
     .title = "CALCULATE WEEKDAYS",
     .unit = Unit::Weekday,
     .stops = 14,
     .valueArray = "lwday",
     .maxSteps = 12,
     .openCue = "",
     .stopCue = "",
     .screen = {"Today is ", ". Find the day after ", ". Find the day before ", " days?"},
     .plural = "days",
     .hintAfter = "To find the weekday after given days : count forward one day for each day of the question, then "
                  "give your answer. After Saturday comes Sunday again.",
     .hintBefore = "To find the weekday before given days : count back one day for each day of the question, then "
                   "give your answer. Before Sunday comes Saturday again.",
     .lastCircleLeft = 13620,
     .valueWidth = 855,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = false,
     .layout = CalcLayout::Weekdays,
     .sheet = {"Today is ", ". Find the day after ", ". Find the day before ", " days?"},
     .sheetTitle = "",
     .accent = 1},
    {.name = "cmpractiseform",
     .title = "CALCULATE MONTHS",
     .unit = Unit::Month,
     .stops = 14,
     .valueArray = "lmonth",
     .maxSteps = 12,
     .openCue = facility::kLevelCue,
     .stopCue = "",
     .screen = {"This is ", " month. Find the month after ", " month. Find the month before ", " months?"},
     .plural = "months",
     .hintAfter = "HINT : To find the month after given months : count forward one month for each month of the "
                  "question, then give your answer. After December comes January again.",
     .hintBefore = "HINT : To find the month before given months : count back one month for each month of the "
                   "question, then give your answer. Before January comes December again.",
     .lastCircleLeft = 13620,
     .valueWidth = 855,
     .questionLeft = 480,
     .questionWidth = 12240,
     .lowerShift = 300,
     .yearsPanel = false,
     .layout = CalcLayout::Weekdays,
     .sheet = {"The current month is ", ". Find the month after ", ". Find the month before ", " months?"},
     .sheetTitle = "CALCULATE MONTHS EXERCISE",
     .accent = 2},
    {.name = "cypractiseform",
     .title = "CALCULATE YEARS",
     .unit = Unit::Year,
     .stops = 12,
     .valueArray = "lyear",
     .maxSteps = 10,
     .openCue = "",
     .stopCue = facility::kKeyCue,
     .screen = {"This is year ", ". Find the year after ", ". Find the year before ", " years?"},
     .plural = "years",
     .hintAfter = "",
     .hintBefore = "",
     .lastCircleLeft = 13550,
     .valueWidth = 855,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = true,
     .layout = CalcLayout::Weekdays,
     .sheet = {"The current year is ", ". Find the year after ", ". Find the year before ", " years?"},
     .sheetTitle = "CALCULATE YEARS EXERCISE",
     .accent = 3},
    {.name = "ctpractiseform",
     .title = "CALCULATE TIME",
     .unit = Unit::Time,
     .stops = 14,
     .valueArray = "ltime",
     .maxSteps = 12,
     .openCue = "",
     .stopCue = "",
     .screen = {"The current time is ", ". Find the time after ", ". Find the time before ", " hours?"},
     .plural = "hours",
     .hintAfter = "HINT : To find the time after given hours : count forward one hour for each hour of the "
                  "question, then give your answer. After 11 AM comes 12 PM, and after 11 PM comes 12 AM of the "
                  "next day.",
     .hintBefore = "HINT : To find the time before given hours : count back one hour for each hour of the question, "
                   "then give your answer. Before 12 PM comes 11 AM, and before 12 AM comes 11 PM of the day "
                   "before.",
     .lastCircleLeft = 13620,
     .valueWidth = 855,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = false,
     .layout = CalcLayout::Time,
     .sheet = {"The current time is ", ". Find the time after ", ". Find the time before ", " hours?"},
     .sheetTitle = "CALCULATE TIME EXERCISE",
     .accent = 4},
    {.name = "cdpractiseform",
     .title = "CALCULATE DATES",
     .unit = Unit::Date,
     .stops = 10,
     .valueArray = "ldate",
     .maxSteps = 9,
     .openCue = "",
     .stopCue = "",
     .screen = {"Today is ", ". Find the date after ", ". Find the date before ", " days?"},
     .plural = "days",
     .hintAfter = "HINT : To find the date after given days : count forward one day for each day of the question, "
                  "then give your answer. After the last date of a month comes the first date of the next month: "
                  "after 31/01 comes 01/02.",
     .hintBefore = "HINT : To find the date before given days : count back one day for each day of the question, "
                   "then give your answer. Before the first date of a month comes the last date of the month "
                   "before: before 01/02 comes 31/01.",
     .lastCircleLeft = 13680,
     .valueWidth = 1215,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = false,
     .layout = CalcLayout::Dates,
     .sheet = {"Today is ", ". Find the date after ", ". Find the date before ", " days?"},
     .sheetTitle = "",
     .accent = 5},
}};

} // namespace

// Looks a row up by the exact, case-sensitive name. The reference points into the constant table,
// so it stays valid for the whole run and nobody has to free or copy it.
const CalcVariant& calcVariant(const QString& name) {
    // Bound by reference on purpose: the function returns v itself, and a copy made by the loop
    // would be gone after the return.
    for (const CalcVariant& v : kVariants)
        if (name == v.name) return v;
    // A name without a row gets the weekdays row, so a caller always receives a usable variant but
    // cannot tell a miss from cwpractiseform. Whichever row stands first in the table is this
    // fallback.
    return kVariants[0];
}

// One argument gives the class its name and, through #NAME, the registered name and the key for
// calcVariant. The three must agree, so a row's .name has to be spelled exactly like the class.
// The lambda looks the variant up only when it is called, and its written return type matters:
// without it the Design would be returned as a copy instead of by reference. calcDesign here is
// the overload that takes a variant; the one that takes a CalcLayout builds the paper sheet.
#define SB_CALC_SCREEN(NAME)                                              \
    class NAME : public CalcScreen {                                      \
    public:                                                               \
        NAME() : CalcScreen(calcVariant(#NAME)) {}                        \
    };                                                                    \
    SB_REGISTER_FACILITY(#NAME, NAME, []() -> const facility::Design& { return calcDesign(calcVariant(#NAME)); })

// A new calculation screen needs three changes together: a row in kVariants, the array size raised
// from 5, and a line here. A line without a row would still compile and show the weekdays screen,
// because calcVariant falls back to the first row.
SB_CALC_SCREEN(cwpractiseform)
SB_CALC_SCREEN(cmpractiseform)
SB_CALC_SCREEN(cypractiseform)
SB_CALC_SCREEN(ctpractiseform)
SB_CALC_SCREEN(cdpractiseform)

} // namespace sb::calendar
