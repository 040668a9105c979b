// Weight and price: chocolate by the 100 grams, fruit by the pound,
// vegetables by the kilogram and oil by the litre.
#include "facilities/wordproblems/wordscreen.h"
#include "facilities/wordproblems/wordsheets.h"
#include "facilities/wordproblems/wpriceform.h"

#include "platform/cues.h"

namespace sb::wordproblems {

namespace {

// These four arrays share one index: row 0 is chocolate, then fruit, vegetables and oil. Row 0 is
// worked in two steps and laid out by hand, the other rows by a loop.
constexpr int kQuestionTop[4] = {2565, 4560, 6540, 8480};
constexpr int kRowTop[4] = {3360, 5535, 7455, 9480};
const char* const kLeftCaption[4] = {"lblchoc", "lblfruit", "lblvegi", "lbloil"};
const char* const kEquation[4] = {"Price Per 100 Grams  X", "Price Per Pound  X  Pounds", "Price Per Kilogram  X  Kilograms",
                                  "Price Per Litre  X  Litres"};

// Places the controls of the four rows and lists in d.rows which boxes, mark and answer belong
// together. bind(), fillRow() and sheet() look controls up by the names built here, so a renamed
// control has to change there too.
WordDesign weightDesign() {
    WordDesign d{.name = "wpriceform", .caption = "WEIGHT AND PRICE EXERCISE", .helpTitle = "WEIGHT AND PRICE EXERCISE",
                 .printLeft = 6120, .printTop = 4080, .accent = 2};
    auto& c = d.controls;
    for (int r = 0; r < 4; ++r) {
        const int t = kRowTop[r];
        c.push_back(questionLabel(nameOf("lblque", r + 1), kQuestionTop[r]));
        c.push_back(caption(kLeftCaption[r], 360, t + 30, 2820, r == 0 ? "To find the price of chocolate" : ""));
        c.push_back(divider(3180, t - 90, 780));
        c.push_back(caption("", 3300, t + 30, r == 0 ? 2200 : 2900, kEquation[r]));
        c.push_back(divider(6300, t - 90, 780));
        c.push_back(sign("=", 6360, t));
        c.push_back(sign("=", 11520, t));
        c.push_back(sign("$", 11820, t));
        c.push_back(box(nameOf("txtresult", r + 1), 12150, t, 1260));
        c.push_back(mark(nameOf("ians", r + 1), 13515, t - 20));
        c.push_back(star(nameOf("iauto", r + 1), 13875, t - 20));
    }
    // Chocolate: price X grams over 100 = price X hundreds of grams.
    const int t = kRowTop[0];
    c.push_back(caption("", 5520, t + 30, 700, "Grams", AlignCenter));
    c.push_back(fractionLine(5520, t + 300, 700));
    c.push_back(caption("", 5520, t + 330, 700, "100", AlignCenter));
    c.push_back(box("txtapara1", 6660, t, 780));
    c.push_back(sign("X", 7470, t));
    c.push_back(box("txtapara2", 7740, t, 780));
    c.push_back(fractionLine(7740, t + 370, 780));
    c.push_back(caption("", 7740, t + 400, 780, "100", AlignCenter));
    c.push_back(sign("=", 8560, t));
    c.push_back(box("txtpara1", 8860, t, 780));
    c.push_back(sign("X", 9670, t));
    c.push_back(box("txtpara2", 9940, t, 780));
    // Box numbers carry on from chocolate's txtapara1 and txtapara2: row 1 gets 3 and 4, row 2
    // gets 5 and 6, row 3 gets 7 and 8.
    for (int r = 1; r < 4; ++r) {
        c.push_back(box(nameOf("txtapara", 2 * r + 1), 6660, kRowTop[r], 1500));
        c.push_back(sign("X", 8190, kRowTop[r]));
        c.push_back(box(nameOf("txtapara", 2 * r + 2), 8460, kRowTop[r], 1500));
    }
    // The order of the boxes matters. workingRight() reads them as pairs of price and quantity,
    // and fillRow() multiplies the last two to get the answer, so chocolate must end with the pair
    // that is already divided by 100.
    d.rows = {{"txtresult1", "ians1", "iauto1", {"txtapara1", "txtapara2", "txtpara1", "txtpara2"}},
              {"txtresult2", "ians2", "iauto2", {"txtapara3", "txtapara4"}},
              {"txtresult3", "ians3", "iauto3", {"txtapara5", "txtapara6"}},
              {"txtresult4", "ians4", "iauto4", {"txtapara7", "txtapara8"}}};
    return d;
}

ReportDesign makeReport66() {
    using namespace sheet;
    QList<ReportControlSpec> c;
    c << question(1, 300);
    c << text("Label1", 360, 2295 - 60, 3540, "Total Amount = Price per 100 Grams X");
    c << text("Label3", 3900, 2160, 900, "Grams", Align::Centre) << over("Line1", 3900, 2430, 900)
      << text("Label4", 3900, 2475, 900, "100", Align::Centre);
    // Chocolate's working runs over three lines: lw1 times lw2 over lw3, then lw4 times lw5, then
    // the total in lw6. sheet() fills the boxes by these numbers.
    c << text("", 5100, 1230, 300, "=") << value("lw1", 5400, 1230) << text("", 6450, 1230, 300, "X", Align::Centre)
      << value("lw2", 6780, 1035) << over("Line2", 6780, 1380, 1020) << value("lw3", 6780, 1425);
    c << text("", 5100, 2640, 300, "=") << value("lw4", 5400, 2640) << text("", 6450, 2640, 300, "X", Align::Centre)
      << value("lw5", 6780, 2640);
    c << text("", 5100, 3810, 300, "=") << text("", 5400, 3810, 240, "$") << value("lw6", 5640, 3810, 1200);
    const int tops[3] = {5085, 7620, 10155}, lines[3] = {6150, 8720, 11260};
    const char* labels[3] = {"Label7", "Label13", "Label20"};
    const char* words[3] = {"Total Amount = Price per Pound X Pounds", "Total Amount = Price per Kg X Kgs",
                            "Total Amount = Price per Litre X Litres"};
    for (int k = 0; k < 3; ++k) {
        // Three value boxes per row: k = 0 gives lw7 to lw9 and k = 2 gives lw13 to lw15. sheet()
        // arrives at the same numbers with 4 + 3 * row for rows 1 to 3.
        const int y = lines[k], first = 7 + 3 * k;
        c << question(k + 2, tops[k]) << text(labels[k], 360, y, 4500, words[k]);
        c << text("", 5100, y, 300, "=") << value(QString("lw%1").arg(first), 5400, y)
          << text("", 6450, y, 300, "X", Align::Centre) << value(QString("lw%1").arg(first + 1), 6780, y)
          << text("", 7860, y, 300, "=") << text("", 8160, y, 240, "$")
          << value(QString("lw%1").arg(first + 2), 8400, y, 1200);
    }
    return layout("DataReport66", "WEIGHT AND PRICE EXERCISE", 12000, c);
}

} // namespace

const ReportDesign& dataReport66() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls share one design.
    static const ReportDesign d = makeReport66();
    return d;
}

WPriceForm::WPriceForm() : WordProblemScreen(weightDesign()) {}

void WPriceForm::bind() {
    WordProblemScreen::bind();
    // Each handler keeps its own copy of r; a captured reference would be left dangling when the
    // loop ends.
    for (int r = 0; r < 4; ++r) onClick(design().rows[std::size_t(r)].mark, [this, r] { markClicked(r); });
    // The last answer box shows the question mark again as soon as a key meets it empty.
    on("txtresult4", Ev::KeyPress, [this](EvArgs& a) {
        if (text("txtresult4").isEmpty()) show("ians4", Mark::Empty);
        digitBoxKeyPress(a, DigitBox::DigitsAndPoint);
    });
}

// Clears the old answers before the new questions appear, then keeps the drawn numbers in m_q,
// from which marking, filling and printing take their figures. Row 0 is left out of the second
// loop because its caption is fixed in weightDesign().
void WPriceForm::drawQuestions() {
    clearBoxesAndMarks();
    m_q = drawWeight(programDraws());
    for (int r = 0; r < 4; ++r) ctl(nameOf("lblque", r + 1)).setCaption(weightSentence(m_q, r));
    for (int r = 1; r < 4; ++r) ctl(kLeftCaption[r]).setCaption("To find the price of " + m_q.name[std::size_t(r)]);
}

void WPriceForm::setQuestions(const WeightQuestions& q) {
    m_q = q;
    for (int r = 0; r < 4; ++r) ctl(nameOf("lblque", r + 1)).setCaption(weightSentence(m_q, r));
    for (int r = 1; r < 4; ++r) ctl(kLeftCaption[r]).setCaption("To find the price of " + m_q.name[std::size_t(r)]);
}

bool WPriceForm::rowRight(int r) {
    // To the cent: 8.7501 is not $8.75.
    const auto answer = number(design().rows[std::size_t(r)].answer);
    return answer && *answer == weightAnswer(m_q, r);
}

bool WPriceForm::workingRight(int r) const {
    const auto& boxes = design().rows[std::size_t(r)].boxes;
    const Decimal price = m_q.price[std::size_t(r)], qty = dec(m_q.quantity[std::size_t(r)]);
    auto box = [&](std::size_t k) { return number(boxes[k]); };
    if (r > 0) return holdsPair(box(0), box(1), price, qty);
    // Price X grams over 100, then price X hundreds of grams.
    const Decimal hundreds = *Decimal::divide(qty, dec(100), 2);
    // Both of chocolate's pairs must hold. For 300 grams the first needs the price with 300 and
    // the second the price with 300 / 100 = 3.
    return holdsPair(box(0), box(1), price, qty) && holdsPair(box(2), box(3), price, hundreds);
}

// Writes the question's own numbers into the working, then reads the last two boxes back and
// multiplies them, so the boxes must be set before the answer. For chocolate those two are price
// and hundreds of grams: at 1.25 per 100 grams, 300 grams gives 1.25 x 3 = 3.75.
void WPriceForm::fillRow(int r) {
    const Decimal price = m_q.price[std::size_t(r)];
    if (r == 0) {
        setText("txtapara1", rt::MoneyText(price));
        setText("txtapara2", QString::number(m_q.quantity[0]));
        setText("txtpara1", rt::MoneyText(price));
        setText("txtpara2", QString::number(m_q.quantity[0] / 100));
    } else {
        setText(design().rows[std::size_t(r)].boxes[0], rt::MoneyText(price));
        setText(design().rows[std::size_t(r)].boxes[1], QString::number(m_q.quantity[std::size_t(r)]));
    }
    const auto& boxes = design().rows[std::size_t(r)].boxes;
    const auto a = number(boxes[boxes.size() - 2]), b = number(boxes.back());
    // If either box cannot be read back as a number, the answer is left empty.
    setText(design().rows[std::size_t(r)].answer, a && b ? rt::MoneyText(round2Even(*a * *b)) : QString());
}

void WPriceForm::markClicked(int r) {
    PlayCue(facility::kMarkCue);
    const WordRow& row = design().rows[std::size_t(r)];
    // Noted before the blanks are filled, so an empty answer is marked wrong even though it then
    // shows 0. On the next click that 0 counts as typed and is judged as an answer.
    const bool answered = !text(row.answer).isEmpty();
    for (const char* b : row.boxes)
        if (text(b).isEmpty()) setText(b, "0");
    if (!answered) setText(row.answer, "0");
    // The child's working must be the question's: 2 x 3 = 6 is true, but not the answer to 2.5 x 4.
    const bool right = answered && rowRight(r) && workingRight(r);
    show(row.mark, right ? Mark::Right : Mark::Wrong);
}

// Both kinds of sheet carry the questions; only the solved one gets captions in the lw boxes.
// These come from m_q and weightAnswer(), not from what the child typed, so the solution does not
// depend on the state of the screen's answer boxes.
Report WPriceForm::sheet(bool solved) {
    Report r(dataReport66());
    r.setDataSource(questionRecord({"lblque1", "lblque2", "lblque3", "lblque4"}));
    sheet::bindQuestions(r, {1, 2, 3, 4});
    if (solved) {
        auto set = [&](int k, const QString& v) { r.control("Section1", QString("lw%1").arg(k)).setCaption(v); };
        set(1, rt::MoneyText(m_q.price[0]));
        set(2, QString::number(m_q.quantity[0]));
        set(3, "100");
        set(4, rt::MoneyText(m_q.price[0]));
        set(5, QString::number(m_q.quantity[0] / 100));
        set(6, rt::MoneyText(weightAnswer(m_q, 0)));
        for (int row = 1; row < 4; ++row) {
            set(4 + 3 * row, rt::MoneyText(m_q.price[std::size_t(row)]));
            set(5 + 3 * row, QString::number(m_q.quantity[std::size_t(row)]));
            set(6 + 3 * row, rt::MoneyText(weightAnswer(m_q, row)));
        }
        r.applySolutionMode();
    }
    r.refresh();
    return r;
}

namespace {
// Uses the same weightDesign() as the constructor, so the registered design and the screen cannot
// drift apart.
const facility::Design& screenDesign() { return facilityDesignOf(weightDesign()); }
} // namespace

SB_REGISTER_FACILITY("wpriceform", WPriceForm, screenDesign)

} // namespace sb::wordproblems
