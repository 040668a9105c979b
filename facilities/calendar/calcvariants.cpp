// The five date and time calculation screens as variants of one design.
#include "facilities/calendar/calcscreen.h"

#include <array>

namespace sb::calendar {

namespace {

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
     .hintAfter = "To find the weekday after given days : Start to add day until you finish to add given days in the "
                  "question, then give your answer. If you reach Saturday then start it again from "
                  "Sunday to Friday. Continue to add days until you finish to add given days.",
     .hintBefore = "To find the weekday before given days : Start to subtract day until you finish to subtract given "
                   "days in the question, then give your answer. If you reach Sunday, then start it "
                   "again from Saturday to Monday. Continue to subtract days until you finish to subtract given days.",
     .lastCircleLeft = 13620,
     .valueWidth = 855,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = false,
     .layout = CalcLayout::Weekdays,
     .sheetSteps = 12,
     .sheet = {"Today is ", ". Find the day after ", ". Find the day before ", " days?"},
     .sheetTitle = "",
     .accent = 1},
    {.name = "cmpractiseform",
     .title = "CALCULATE MONTHS",
     .unit = Unit::Month,
     .stops = 14,
     .valueArray = "lmonth",
     .maxSteps = 12,
     .openCue = "\\wave\\rbutton.wav",
     .stopCue = "",
     .screen = {"This is ", " month. Find the month after ", " month. Find the month before ", " months?"},
     .plural = "months",
     .hintAfter = "HINT : To find the month after given months : Start to add month until you finish to add given "
                  "months in the question, then give your answer. If you reach December then start it "
                  "forward from January to December. Continue to add months until you finish to add given months.",
     .hintBefore = "HINT : To find the month before given months : Start to subtract month until you finish to "
                   "subtract given months in the question, then give your answer. If you reach January "
                   "then start it backward from December to January. Continue to subtract months until you finish "
                   "to subtract given months.",
     .lastCircleLeft = 13620,
     .valueWidth = 855,
     .questionLeft = 480,
     .questionWidth = 12240,
     .lowerShift = 300,
     .yearsPanel = false,
     .layout = CalcLayout::Weekdays,
     .sheetSteps = 12,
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
     .stopCue = "\\wave\\fac3s1.wav",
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
     .sheetSteps = 12,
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
     .hintAfter = "HINT : To find the time after given hours : Start to add hour until you finish to add given hours "
                  "in the question, then give your answer. If the total becomes 12, then start it from 1:00 "
                  "to 12:00. Continue to add hours until you finish to add given hours.",
     .hintBefore = "HINT : To find the time before given hours : Start to subtract hour until you finish to subtract "
                   "given hours in the question, then give your answer. If the total becomes 1, then start "
                   "it from the 12 to 1. Continue to subtract hours until you finish to subtract given hours.",
     .lastCircleLeft = 13620,
     .valueWidth = 855,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = false,
     .layout = CalcLayout::Time,
     .sheetSteps = 9,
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
     .plural = "dates",
     .hintAfter = "HINT : To find the date after given days : Start to add day until you finish to add given days in "
                  "the question, then give your answer. If you reach the last date of the month, then "
                  "start it again from the first date to the last date of the month. Continue to add days until you "
                  "finish to add given days.",
     .hintBefore = "HINT : To find the date before given days : Start to subtract day until you finish to subtract "
                   "given days in the question, then give your answer. If you reach the first date of "
                   "the month, then start it again from the last date to the first date of the month. Continue to "
                   "subtract days until you finish to subtract given days.",
     .lastCircleLeft = 13680,
     .valueWidth = 1215,
     .questionLeft = 1800,
     .questionWidth = 10800,
     .lowerShift = 0,
     .yearsPanel = false,
     .layout = CalcLayout::Dates,
     .sheetSteps = 6,
     .sheet = {"Today is ", ". Find the date after ", ". Find the date before ", " days?"},
     .sheetTitle = "",
     .accent = 5},
}};

} // namespace

const CalcVariant& calcVariant(const QString& name) {
    for (const CalcVariant& v : kVariants)
        if (name == v.name) return v;
    return kVariants[0];
}

#define SB_CALC_SCREEN(NAME)                                              \
    class NAME : public CalcScreen {                                      \
    public:                                                               \
        NAME() : CalcScreen(calcVariant(#NAME)) {}                        \
    };                                                                    \
    SB_REGISTER_FACILITY(#NAME, NAME, []() -> const facility::Design& { return calcDesign(calcVariant(#NAME)); })

SB_CALC_SCREEN(cwpractiseform)
SB_CALC_SCREEN(cmpractiseform)
SB_CALC_SCREEN(cypractiseform)
SB_CALC_SCREEN(ctpractiseform)
SB_CALC_SCREEN(cdpractiseform)

} // namespace sb::calendar
