// Distance: travel time, kilometres and miles, litres of gas for a trip and
// the price of the gas.
#include "facilities/wordproblems/distanceform.h"

#include "facilities/wordproblems/wordsheets.h"

namespace sb::wordproblems {

namespace {

// Tops of the five question labels, index 0 for row 1. Each lies above its row's equation, placed
// by rowTop in distanceDesign, so moving a row means changing both tables.
constexpr int kQuestionTop[5] = {2570, 4130, 5700, 7280, 8940};

// Stacks two captions around a fraction line. For a top of 7870 the line falls at 8170 and the
// lower text starts at 8200, so the caller must leave room below the top it passes.
void fraction(std::vector<ControlSpec>& c, int left, int top, int width, const char* upper, const char* lower) {
    c.push_back(caption("", left, top, width, upper, AlignCenter));
    c.push_back(fractionLine(left, top + 300, width));
    c.push_back(caption("", left, top + 330, width, lower, AlignCenter));
}

// Builds the screen as data, row by row. Captions with an empty name are fixed text; the names
// given to boxes, labels and marks are looked up again by fillRow, rowRight and markClicked and
// must match there.
WordDesign distanceDesign() {
    WordDesign d{.name = "distanceform", .caption = "DISTANCE EXERCISE", .helpTitle = "DISTANCE EXERCISE",
                 .printLeft = 6120, .printTop = 4080, .accent = 8};
    auto& c = d.controls;
    const std::int64_t rowInk[5] = {0x008000, 0x800000, 0x000080, 0x808000, 0x800080};
    const int rowTop[5] = {3120, 4920, 6480, 7870, 9800};
    const int rowHeight[5] = {780, 480, 480, 800, 480};
    for (int r = 0; r < 5; ++r) {
        c.push_back(questionLabel(nameOf("lblque", r + 1), kQuestionTop[r]));
        for (int x : {3840, 7680}) {
            ControlSpec line = divider(x, rowTop[r] - 60, rowHeight[r]);
            // Set before the push, because push_back stores a copy and a later change to line
            // would not reach it.
            line.border = rowInk[r];
            c.push_back(line);
        }
    }
    // Row 1: travel time.
    c.push_back(caption("", 360, 3330, 3400, "The total time of travel ="));
    c.push_back(caption("lbleq1", 3960, 3120, 3600, "Distance between two places", AlignCenter));
    c.push_back(fractionLine(3960, 3420, 3600));
    c.push_back(caption("", 3960, 3450, 3600, "KM per Hour", AlignCenter));
    // The boxes stand at 3060 and 3480, so the signs and the answer at 3270 fall halfway between
    // them. Move them together.
    c.push_back(box("txtpara1", 8040, 3060, 900));
    c.push_back(fractionLine(8040, 3420, 900));
    c.push_back(box("txtpara2", 8040, 3480, 900));
    c.push_back(sign("=", 9600, 3270));
    c.push_back(box("txtresult", 9960, 3270, 1000));
    c.push_back(sign("=", 10980, 3270));
    // The time in hours and minutes: written by the screen, framed as the boxes beside it.
    c.push_back(box("lblhour", 11280, 3270, 2055));
    // Both settings reach lblhour through back(), so nothing may be pushed between that box and
    // these lines. Its text comes from fillRow and is emptied in setQuestions.
    c.back().fore = 0x800000;
    c.back().locked = true;
    c.push_back(mark("ians1", 13440, 3250));
    c.push_back(star("iauto6", 13875, 3250));
    // Rows 2 and 3: kilometres and miles.
    const char* left[2] = {"The Distance : kms to miles =", "The Distance : miles to kms ="};
    const char* words[2] = {"Kilometer X 0.62", "Miles X 1.6"};
    const char* factor[2] = {"X 0.62", "X 1.6"};
    const char* unit[2] = {"Miles", "Kms"};
    for (int k = 0; k < 2; ++k) {
        // k = 0 takes rowTop[1] and txtpara3, k = 1 takes rowTop[2] and txtpara4; beyond that the
        // two rows differ only in wording and names.
        const int t = rowTop[k + 1];
        c.push_back(caption("", 360, t + 30, 3400, left[k]));
        c.push_back(caption("", 3960, t + 30, 3600, words[k], AlignCenter));
        c.push_back(box(nameOf("txtpara", k + 3), 8040, t, 900));
        c.push_back(caption("", 9000, t + 30, 800, factor[k]));
        c.push_back(sign("=", 10440, t));
        c.push_back(box(k == 0 ? "txtresult2" : "txtresult3", 10800, t, 1200));
        c.push_back(caption("", 12060, t + 30, 800, unit[k]));
        c.push_back(mark(k == 0 ? "ians2" : "ians3", 13440, t - 20));
        c.push_back(star(k == 0 ? "iauto2" : "iauto3", 13875, t - 20));
    }
    // Row 4: litres for the trip.
    c.push_back(caption("", 360, 8080, 3400, "Total Liters ="));
    fraction(c, 3960, 7870, 3600, "Total Distance", "Mileage");
    // Stacked like row 1: 7810 and 8230 leave the answer at 8020 in the middle.
    c.push_back(box("txtpara5", 8040, 7810, 900));
    c.push_back(fractionLine(8040, 8170, 900));
    c.push_back(box("txtpara6", 8040, 8230, 900));
    c.push_back(sign("=", 10440, 8020));
    c.push_back(box("txtresult4", 10800, 8020, 1200));
    c.push_back(caption("", 12060, 8050, 800, "Ltrs"));
    c.push_back(mark("ians4", 13440, 8000));
    c.push_back(star("iauto4", 13875, 8000));
    // Row 5: the price of the gas.
    c.push_back(caption("", 360, 9830, 3400, "Total Price ="));
    c.push_back(caption("", 3960, 9830, 3600, "Total Liters  X  Price Per Liter", AlignCenter));
    c.push_back(box("txtpara7", 8040, 9800, 800));
    c.push_back(sign("X", 8860, 9800));
    c.push_back(box("txtpara8", 9120, 9800, 800));
    c.push_back(sign("=", 10440, 9800));
    c.push_back(sign("$", 10760, 9800));
    c.push_back(box("txtresult5", 11040, 9800, 1200));
    c.push_back(mark("ians5", 13440, 9780));
    c.push_back(star("iauto5", 13875, 9780));
    // The position here is the row index used all through the class: 0 is the travel time, 4 the
    // gas price. Star names do not follow it (iauto6 belongs to index 0), so reach them through
    // this table and do not build them from r.
    d.rows = {{"txtresult", "ians1", "iauto6", {"txtpara1", "txtpara2"}},
              {"txtresult2", "ians2", "iauto2", {"txtpara3"}},
              {"txtresult3", "ians3", "iauto3", {"txtpara4"}},
              {"txtresult4", "ians4", "iauto4", {"txtpara5", "txtpara6"}},
              {"txtresult5", "ians5", "iauto5", {"txtpara7", "txtpara8"}}};
    return d;
}

// Lays out the printed sheet. The blanks ld1 to ld14 run through the five questions in order and
// sheet() fills them by number, so renumbering one here means changing the set calls there.
ReportDesign makeReport17() {
    using namespace sheet;
    QList<ReportControlSpec> c;
    auto frac = [&](const QString& upperName, const QString& upper, const QString& lowerName, const QString& lower,
                    int left, int top, int width) {
        c << text(upperName, left, top, width, upper, Align::Centre) << over("", left, top + 270, width)
          << text(lowerName, left, top + 300, width, lower, Align::Centre);
    };
    c << question(1, 195);
    int y = 1275;
    c << text("Label1", 240, y + 150, 1300, "Travel Time = ");
    frac("Label3", "Distance", "Label4", "Kms per hour", 1540, y, 1300);
    // ld1 over ld2 is distance over speed; ld3 takes the time in decimal hours and ld4 the same
    // time in hours and minutes.
    c << text("", 2900, y + 150, 240, "=") << value("ld1", 3160, y - 30, 900) << over("", 3160, y + 300, 900)
      << value("ld2", 3160, y + 360, 900) << text("", 4120, y + 150, 240, "=") << value("ld3", 4380, y + 150, 1000)
      << text("", 5440, y + 150, 240, "=") << text("Label32", 5700, y - 90, 2600, "Time in hours and minutes", Align::Centre)
      << value("ld4", 5700, y + 150, 2600);
    const int tops[2] = {2565, 5025}, lines[2] = {3720, 6310};
    const char* labels[2][3] = {{"Label7", "Label8", "Label12"}, {"Label13", "Label17", "Label19"}};
    const char* words[2][3] = {{"Distance : Kilometers to Miles = ", "X 0.62", "Miles"},
                               {"Distance : Miles to Kilometers = ", "X 1.6", "Kms"}};
    for (int k = 0; k < 2; ++k) {
        // The value names step by two: question 2 gets ld5 for the given distance and ld6 for the
        // result, question 3 gets ld7 and ld8.
        const int yy = lines[k];
        c << question(k + 2, tops[k]) << text(labels[k][0], 240, yy, 3200, words[k][0])
          << value(QString("ld%1").arg(5 + 2 * k), 3480, yy, 1000) << text(labels[k][1], 4540, yy, 700, words[k][1])
          << text("", 5280, yy, 240, "=") << value(QString("ld%1").arg(6 + 2 * k), 5540, yy, 1100)
          << text(labels[k][2], 6700, yy, 700, words[k][2]);
    }
    c << question(4, 7560);
    y = 8505;
    c << text("Label20", 240, y + 150, 1800, "Total Liters Gas =");
    frac("Label21", "Total Distance", "Label22", "Kms per Ltr", 2040, y, 1500);
    c << text("", 3600, y + 150, 240, "=") << value("ld9", 3860, y - 30, 900) << over("", 3860, y + 300, 900)
      << value("ld10", 3860, y + 360, 900) << text("", 4820, y + 150, 240, "=") << value("ld11", 5080, y + 150, 1000)
      << text("Label27", 6140, y + 150, 600, "Ltrs");
    c << question(5, 10305);
    y = 11430;
    c << text("Label28", 240, y, 3500, "Price = Total Liters X Price per Ltr =") << value("ld12", 3780, y, 900)
      << text("", 4700, y, 240, "X", Align::Centre) << value("ld13", 4960, y, 900) << text("", 5880, y, 240, "=")
      << text("", 6120, y, 240, "$") << value("ld14", 6360, y, 1100);
    return layout("DataReport17", "DISTANCE EXERCISE", 12000, c);
}

} // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid
// and later sheets reuse the layout.
const ReportDesign& dataReport17() {
    static const ReportDesign d = makeReport17();
    return d;
}

DistanceForm::DistanceForm() : WordProblemScreen(distanceDesign()) {}

// The base wiring runs first, then the marks of rows 1 to 4 get a handler that checks the whole
// row. The loop must not start at 0: markClicked has no case for that row and would test it
// against the gas price boxes. r is captured by value, so each handler keeps its own row.
void DistanceForm::bind() {
    WordProblemScreen::bind();
    for (int r = 1; r < 5; ++r) onClick(design().rows[std::size_t(r)].mark, [this, r] { markClicked(r); });
}

// Entries and marks are cleared before the new questions arrive, or they would stand beside
// numbers they were not given for.
void DistanceForm::drawQuestions() {
    clearBoxesAndMarks();
    setQuestions(drawDistance(programDraws()));
}

// m_q is stored first because the sentences read it, as do judging, filling and printing later.
// The time in lblhour belongs to the previous distance and speed, so it is emptied too.
void DistanceForm::setQuestions(const DistanceQuestions& q) {
    m_q = q;
    for (int r = 0; r < 5; ++r) ctl(nameOf("lblque", r + 1)).setCaption(distanceSentence(m_q, r));
    ctl("lblhour").setCaption("");
}

// Without the guard a half-filled last row would go on to be judged, and holdsPair turns down a
// pair with a missing number.
Mark DistanceForm::rowMark(int r) {
    // The gas price row waits for both equation boxes before it judges.
    if (r == 4 && (text("txtpara7").isEmpty() || text("txtpara8").isEmpty())) return Mark::Empty;
    return WordProblemScreen::rowMark(r);
}

// For rows 0 to 3 the answer alone decides: with 100 kilometres, 62 is right whatever txtpara3
// holds. The match is with the rounded value, so 93 km at 35 km/h needs 2.66 and 2.657 is refused.
bool DistanceForm::rowRight(int r) {
    const auto answer = number(design().rows[std::size_t(r)].answer);
    if (!answer) return false;
    if (r < 4) return *answer == distanceAnswer(m_q, r);
    return *answer == distanceAnswer(m_q, 4) &&
           holdsPair(number("txtpara7"), number("txtpara8"), dec(m_q.litres), m_q.gasPrice);
}

// Writes the solution of one row. distanceAnswer never yields more than two decimals, so writing
// two places loses nothing and the text still stands for the value that rowRight compares with.
void DistanceForm::fillRow(int r) {
    switch (r) {
    case 0:
        setText("txtpara1", QString::number(m_q.distance));
        setText("txtpara2", QString::number(m_q.speed));
        setText("txtresult", twoPlaces(distanceAnswer(m_q, 0)));
        ctl("lblhour").setCaption(hoursAndMinutes(m_q.distance, m_q.speed));
        break;
    case 1:
        setText("txtpara3", QString::number(m_q.kilometres));
        setText("txtresult2", twoPlaces(distanceAnswer(m_q, 1)));
        break;
    case 2:
        setText("txtpara4", QString::number(m_q.miles));
        setText("txtresult3", twoPlaces(distanceAnswer(m_q, 2)));
        break;
    case 3:
        setText("txtpara5", QString::number(m_q.tripKm));
        setText("txtpara6", QString::number(m_q.mileage));
        setText("txtresult4", twoPlaces(distanceAnswer(m_q, 3)));
        break;
    default:
        setText("txtpara7", QString::number(m_q.litres));
        setText("txtpara8", plain(m_q.gasPrice));
        setText("txtresult5", twoPlaces(distanceAnswer(m_q, 4)));
        break;
    }
    // A mark from an earlier check would no longer speak of what the row now holds.
    show(design().rows[std::size_t(r)].mark, Mark::Empty);
}

// Rows 1 to 3 are judged more strictly here than in rowRight, which looks only at their answer. r
// must be 1 to 4, as bind passes it.
void DistanceForm::markClicked(int r) {
    // The whole row: its boxes hold the question's numbers and the answer is the true one.
    const WordRow& row = design().rows[std::size_t(r)];
    if (text(row.answer).isEmpty()) {
        show(row.mark, Mark::Empty);
        return;
    }
    const auto answer = number(row.answer);
    // The test for a number comes first so that the dereference has a value. The cases below can
    // only turn right into false, never back.
    bool right = answer && *answer == distanceAnswer(m_q, r);
    switch (r) {
    // An empty optional is unequal to any plain value, so a box without a number makes the row
    // wrong with no test of its own.
    case 1: right = right && number("txtpara3") == dec(m_q.kilometres); break;
    case 2: right = right && number("txtpara4") == dec(m_q.miles); break;
    // Order counts in a division: for 96 km at 12 km per litre the boxes must hold 96 above 12,
    // and the swapped pair is wrong even beside the answer 8.
    case 3: right = right && number("txtpara5") == dec(m_q.tripKm) && number("txtpara6") == dec(m_q.mileage); break;
    // Row 4 is a product, so litres and price may stand in either order.
    default:
        right = right && holdsPair(number("txtpara7"), number("txtpara8"), dec(m_q.litres), m_q.gasPrice);
        break;
    }
    show(row.mark, right ? Mark::Right : Mark::Wrong);
}

// The questions are bound for both kinds of sheet, while the ld blanks get their numbers only when
// solved is true.
Report DistanceForm::sheet(bool solved) {
    Report r(dataReport17());
    r.setDataSource(questionRecord({"lblque1", "lblque2", "lblque3", "lblque4", "lblque5"}));
    sheet::bindQuestions(r, {1, 2, 3, 4, 5});
    if (solved) {
        auto set = [&](int k, const QString& v) { r.control("Section1", QString("ld%1").arg(k)).setCaption(v); };
        set(1, QString::number(m_q.distance));
        set(2, QString::number(m_q.speed));
        set(3, plain(distanceAnswer(m_q, 0)));
        set(4, hoursAndMinutes(m_q.distance, m_q.speed));
        set(5, QString::number(m_q.kilometres));
        set(6, plain(distanceAnswer(m_q, 1)));
        set(7, QString::number(m_q.miles));
        set(8, plain(distanceAnswer(m_q, 2)));
        set(9, QString::number(m_q.tripKm));
        set(10, QString::number(m_q.mileage));
        set(11, plain(distanceAnswer(m_q, 3)));
        set(12, QString::number(m_q.litres));
        set(13, plain(m_q.gasPrice));
        set(14, plain(distanceAnswer(m_q, 4)));
        r.applySolutionMode();
    }
    r.refresh();
    return r;
}

namespace {
// Uses the same distanceDesign as the constructor, so the registered design and the live screen
// come from one description.
const facility::Design& screenDesign() { return facilityDesignOf(distanceDesign()); }
} // namespace

SB_REGISTER_FACILITY("distanceform", DistanceForm, screenDesign)

} // namespace sb::wordproblems
