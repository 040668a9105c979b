// timepriceform and areapriceform.
#include "facilities/wordproblems/rateprice.h"

#include "facilities/wordproblems/wordsheets.h"

namespace sb::wordproblems {

namespace {

// Tops of the four questions and, in kRowTop, of the equations beneath them. These and the name
// tables below share one row index, 0 to 3.
constexpr int kQuestionTop[4] = {2520, 4320, 6600, 8760};
constexpr int kRowTop[4] = {3480, 5520, 7680, 9600};
// Marks and stars are named out of row order.
const char* const kMarks[4] = {"ians4", "ians1", "ians2", "ians3"};
const char* const kStars[4] = {"iauto3", "iauto5", "iauto9", "iauto12"};
const char* const kCurrency[4] = {"Label44", "Label45", "Label46", "Label47"};
const QString kCent = QString(QChar(0x00A2));

// Builds either screen from one loop: the variant supplies the wording, the answer width and the
// columns of mark and star, while the factor boxes stand at fixed places. A change in the loop
// moves both screens.
WordDesign rateDesign(const RateVariant& v) {
    WordDesign d{.name = v.name, .caption = v.caption, .helpTitle = v.caption, .printLeft = 5880,
                 .printTop = v.printTop, .accent = v.accent};
    auto& c = d.controls;
    for (int r = 0; r < 4; ++r) {
        const int t = kRowTop[r];
        c.push_back(questionLabel(nameOf("lblque", r + 1), kQuestionTop[r]));
        c.push_back(caption("", 360, t + 30, 1800, v.leftCaptions[std::size_t(r)]));
        c.push_back(caption(nameOf("lbleq", r + 1), 2160, t + 30, 4980, v.equations[std::size_t(r)]));
        c.push_back(divider(7200, t - 120, 600));
        c.push_back(sign("=", 7440, t));
        c.push_back(box(nameOf("trate", r + 1), 7800, t, 1090));
        c.push_back(sign("X", 8960, t));
        c.push_back(box(nameOf("tprice", r + 1), 9280, t, 1090));
        c.push_back(sign("=", 10420, t));
        ControlSpec currency = sign("$", 10740, t);
        currency.name = kCurrency[r];
        c.push_back(currency);
        // The box starts at 11040 and has to end before the mark: a width of 1090 ends at 12130,
        // before 12240, and a width of 1455 at 12495, before 12600.
        c.push_back(box(nameOf("ttotal", r + 1), 11040, t, v.answerWidth));
        c.push_back(mark(kMarks[r], v.markLeft, t - 20));
        c.push_back(star(kStars[r], v.starLeft, t - 20));
        // Boxes are listed rate first, quantity second, the order in which fillRow writes them.
        d.rows.push_back({nameOf("ttotal", r + 1), kMarks[r], kStars[r], {nameOf("trate", r + 1), nameOf("tprice", r + 1)}});
    }
    return d;
}

// One layout serves both exercises. It carries the time wording, and sheet() replaces the title
// and the four formula captions for the area version, so the names in formulas must stay the same
// in both functions.
ReportDesign makeReport77() {
    using namespace sheet;
    QList<ReportControlSpec> c;
    const int tops[4] = {345, 3495, 6585, 9705}, lines[4] = {1720, 4860, 7950, 11070};
    const char* totals[4] = {"Label1", "Label4", "Label21", "Label32"};
    const char* formulas[4] = {"Label3", "Label7", "Label22", "Label33"};
    const char* captions[4] = {"Rate Per Minute X Total Minutes", "Rent Per Day X Total Days",
                               "Monthly Fee X Total Months", "Yearly Fee X Total Years"};
    const char* currency[4] = {"label12", "label13", "label14", "label15c"};
    // Value names carry row and column: ls21 and ls22 are the factors of row 2, ls23 its total.
    for (int k = 0; k < 4; ++k) {
        const int y = lines[k];
        c << question(k + 1, tops[k]) << text(totals[k], 240, y, 1260, "Total Price = ")
          << text(formulas[k], 1500, y, 4560, captions[k]) << text("", 6060, y, 240, "=")
          << value(QString("ls%1%2").arg(k + 1).arg(1), 6300, y, 1080) << text("", 7400, y, 240, "X", Align::Centre)
          << value(QString("ls%1%2").arg(k + 1).arg(2), 7660, y, 1080) << text("", 8760, y, 240, "=")
          << text(currency[k], 9000, y, 240, "$") << value(QString("ls%1%2").arg(k + 1).arg(3), 9240, y, 1320);
    }
    return layout("DataReport77", "TIME AND PRICE EXERCISE", 12000, c);
}

} // namespace

const ReportDesign& dataReport77() {
    static const ReportDesign d = makeReport77();
    return d;
}

// The values are positional and follow the fields of RateVariant: after the texts come centsFirst,
// answer width, mark and star columns, print top and accent.
const RateVariant& timeVariant() {
    static const RateVariant v{"timepriceform", "TIME AND PRICE EXERCISE", drawTime, timeSentence,
                               {"Total Charge : ", "Total Rent : ", "Total Fee :", "Total Fee :"},
                               {"Rate Per Minute X Total Minutes", "Rent Per Day X Total Days",
                                "Monthly Fee X Total Months", "Yearly Fee X Total Years"},
                               true, 1090, 12240, 12640, 4200, 4};
    return v;
}

// This version has larger totals, so the answer box is wider and mark and star stand further
// right.
const RateVariant& areaVariant() {
    static const RateVariant v{"areapriceform", "AREA AND PRICE EXERCISE", drawArea, areaSentence,
                               {"Total Cost : ", "Total Price : ", "Total Price :", "Total Price :"},
                               {"Rate Per Advertisement X Total Advertisements",
                                "Rate Per Square Feet  X Total Square Feet", "Rate Per Acre X Total Acres",
                                "Rate Per Hectare X Total Hectares"},
                               false, 1455, 12600, 13005, 4560, 6};
    return v;
}

// m_v is a reference, so the variant passed in must live as long as the screen. The two static
// variants do; a temporary would leave it dangling.
RatePriceScreen::RatePriceScreen(const RateVariant& v) : WordProblemScreen(rateDesign(v)), m_v(v) {}

void RatePriceScreen::prepare() {
    if (m_v.centsFirst) ctl("Label44").setCaption(kCent);
}

// Clearing comes first so that no old entry or mark stays with the new numbers.
void RatePriceScreen::drawQuestions() {
    clearBoxesAndMarks();
    setQuestions(m_v.draw(programDraws()));
}

void RatePriceScreen::setQuestions(const RateQuestions& q) {
    m_q = q;
    for (int r = 0; r < 4; ++r) ctl(nameOf("lblque", r + 1)).setCaption(m_v.sentence(m_q, r));
}

bool RatePriceScreen::rowRight(int r) {
    // The question's own rate and quantity, in either order, and their true product.
    const WordRow& row = design().rows[std::size_t(r)];
    const Decimal rate = dec(m_q.rate[std::size_t(r)]), quantity = dec(m_q.quantity[std::size_t(r)]);
    const auto answer = number(row.answer);
    // For a rent of 40 over 12 days the answer must be 480, with the boxes holding 40 and 12 or 12
    // and 40. A missing answer ends the test before the dereference.
    return answer && *answer == rate * quantity && holdsPair(number(row.boxes[0]), number(row.boxes[1]), rate, quantity);
}

// The total is written with two places, so 480 appears as 480.00.
void RatePriceScreen::fillRow(int r) {
    const WordRow& row = design().rows[std::size_t(r)];
    setText(row.boxes[0], QString::number(m_q.rate[std::size_t(r)]));
    setText(row.boxes[1], QString::number(m_q.quantity[std::size_t(r)]));
    setText(row.answer, twoPlaces(dec(m_q.rate[std::size_t(r)]) * dec(m_q.quantity[std::size_t(r)])));
}

Report RatePriceScreen::sheet(bool solved) {
    Report r(dataReport77());
    r.setDataSource(questionRecord({"lblque1", "lblque2", "lblque3", "lblque4"}));
    sheet::bindQuestions(r, {1, 2, 3, 4});
    // centsFirst also tells the two variants apart here: where it is false, the time wording of
    // the layout is overwritten.
    if (!m_v.centsFirst) {
        r.setTitle(m_v.caption);
        const char* formulas[4] = {"Label3", "Label7", "Label22", "Label33"};
        for (int k = 0; k < 4; ++k) r.control("Section1", formulas[k]).setCaption(m_v.equations[std::size_t(k)]);
    }
    if (solved) {
        for (int k = 0; k < 4; ++k) {
            // Both factors are widened to 64 bits before they are multiplied. The product is
            // printed as a whole number, without the decimals fillRow writes.
            const std::int64_t rate = m_q.rate[std::size_t(k)], quantity = m_q.quantity[std::size_t(k)];
            r.control("Section1", QString("ls%1%2").arg(k + 1).arg(1)).setCaption(QString::number(rate));
            r.control("Section1", QString("ls%1%2").arg(k + 1).arg(2)).setCaption(QString::number(quantity));
            r.control("Section1", QString("ls%1%2").arg(k + 1).arg(3)).setCaption(QString::number(rate * quantity));
        }
        r.applySolutionMode();
    }
    if (m_v.centsFirst) r.control("Section1", "label12").setCaption(kCent);
    r.refresh();
    return r;
}

namespace {
// Ties each variant to a type that can be constructed without arguments.
class TimePriceForm : public RatePriceScreen {
public:
    TimePriceForm() : RatePriceScreen(timeVariant()) {}
};
class AreaPriceForm : public RatePriceScreen {
public:
    AreaPriceForm() : RatePriceScreen(areaVariant()) {}
};

// Calls rateDesign with the same variant as the constructor above, so the registered design
// matches the screen.
const facility::Design& timeDesign() { return facilityDesignOf(rateDesign(timeVariant())); }
const facility::Design& areaDesign() { return facilityDesignOf(rateDesign(areaVariant())); }
} // namespace

SB_REGISTER_FACILITY("timepriceform", TimePriceForm, timeDesign)
SB_REGISTER_FACILITY("areapriceform", AreaPriceForm, areaDesign)

} // namespace sb::wordproblems
