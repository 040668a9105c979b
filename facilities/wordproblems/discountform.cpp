// Sale price and discount: the discount on a soccer ball, the sale price of
// a t-shirt, the discount percentage on shoes and the price of a video game
// before its discount.
#include "facilities/wordproblems/discountform.h"

#include "facilities/wordproblems/wordsheets.h"

namespace sb::wordproblems {

namespace {

// Rows from the top and the labels that hold their questions.
const char* const kQuestion[4] = {"lblque2", "lblque1", "lblque3", "lblque4"};
// Entry r is row r on screen, counted from 0, so the soccer ball comes first although its controls
// carry "q2" and the t-shirt's "q1". The working below each question has its own fixed top (3180
// for the row at 2540), so moving a question means moving that value too.
constexpr int kQuestionTop[4] = {2540, 4320, 6600, 8760};

// Appends three controls: upper text, line at 270 and lower text at 300 below the top. What it
// returns is a copy, so changing it does not alter the control in the list.
ControlSpec fraction(std::vector<ControlSpec>& c, int left, int top, int width, const char* upper,
                     const char* lower) {
    c.push_back(caption("", left, top, width, upper, AlignCenter));
    c.push_back(fractionLine(left, top + 270, width));
    c.push_back(caption("", left, top + 300, width, lower, AlignCenter));
    return c.back();
}

// Describes the controls only; the captions with the drawn numbers start empty and are filled by
// setQuestions. The names given here are the ones setQuestions, fillRow and sheet look up later.
WordDesign discountDesign() {
    WordDesign d{.name = "discountform", .caption = "SALE PRICE AND DISCOUNT", .helpTitle = "PRICE/DISCOUNT EXERCISE",
                 .printLeft = 6120, .printTop = 4320, .accent = 7};
    auto& c = d.controls;
    const char* captions[4][2] = {{"lblq2s1", "lblq2s2"}, {"lblq1s1", "lblq1s2"}, {"lblq3s1", "lblq3s2"},
                                  {"lblq4s1", "lblq4s2"}};
    for (int r = 0; r < 4; ++r) {
        const int q = kQuestionTop[r];
        c.push_back(questionLabel(kQuestion[r], q));
        c.push_back(caption(captions[r][0], 360, q + 600, 2700, "", AlignLeft, 0x004080));
        c.push_back(caption(captions[r][1], 360, q + 900, 2700, "", AlignLeft, 0x004080));
        const int height = r == 3 ? 1200 : 1260;
        for (int x : {3120, 6120}) c.push_back(divider(x, q + 540, height));
        // The last divider parts the working from the final answer, which starts at 11820 in the
        // three lower rows. The first row's answer box runs from 11040 to 11740 with its mark at
        // 12000, so a line at 11760 would come between them.
        if (r > 0) c.push_back(divider(11760, q + 540, height));
    }
    // Row 1: the discount on the soccer ball.
    int t = 3180;
    c.push_back(caption("", 3240, t + 150, 960, "Discount : "));
    fraction(c, 4200, t, 1800, "Price X Discount", "100");
    c.push_back(sign("=", 6180, t));
    c.push_back(box("txtq2s8", 6420, t - 60, 700));
    c.push_back(sign("X", 7140, t - 60));
    c.push_back(box("txtq2s9", 7380, t - 60, 700));
    // The line spans both boxes and the sign between them: from 6420 to 7380 + 700 = 8080, a width
    // of 1660. Changing a box width or position means adjusting it.
    c.push_back(fractionLine(6420, t + 300, 1660));
    c.push_back(caption("", 6420, t + 330, 1660, "100", AlignCenter));
    c.push_back(sign("=", 8160, t));
    c.push_back(box("txtq2s10", 8400, t - 60, 900));
    c.push_back(fractionLine(8400, t + 300, 900));
    c.push_back(caption("", 8400, t + 330, 900, "100", AlignCenter));
    c.push_back(sign("=", 10500, t));
    c.push_back(sign("$", 10780, t));
    c.push_back(box("txtq2s11", 11040, t, 700));
    c.push_back(mark("ians4", 12000, t - 20));
    c.push_back(star("iauto3", 12400, t - 20));
    // Row 2: the sale price of the t-shirt.
    t = 4960;
    c.push_back(caption("", 3240, t + 150, 960, "Discount : "));
    fraction(c, 4200, t, 1800, "Price X Discount", "100");
    c.push_back(sign("=", 6180, t));
    c.push_back(box("txtq1s3", 6420, t - 60, 700));
    c.push_back(sign("X", 7140, t - 60));
    c.push_back(box("txtq1s4", 7380, t - 60, 700));
    c.push_back(fractionLine(6420, t + 300, 1660));
    ControlSpec hundred = caption("lblq1s5", 6420, t + 330, 1660, "100", AlignCenter);
    c.push_back(hundred);
    c.push_back(sign("=", 8160, t));
    c.push_back(box("txtq1s6", 8400, t - 60, 900));
    c.push_back(fractionLine(8400, t + 300, 900));
    c.push_back(caption("", 8400, t + 330, 900, "100", AlignCenter));
    c.push_back(sign("=", 9360, t));
    c.push_back(box("txtq1s7", 9600, t, 900));
    // The t-shirt needs a second line of working: the first yields the discount, and this one
    // takes it from the price. With a price of 80 and 25 %, the first line gives 2000 / 100 = 20
    // and this one 80 - 20 = 60.
    const int t2 = 5700;
    c.push_back(caption("", 3240, t2 - 90, 2800, "The Sale Price"));
    c.push_back(caption("", 3240, t2 + 180, 2800, "=  Price - Discount"));
    c.push_back(sign("=", 6180, t2));
    c.push_back(box("txtsales", 6420, t2, 900));
    c.push_back(sign("-", 7350, t2));
    c.push_back(box("txtdiscount", 7620, t2, 900));
    c.push_back(sign("=", 11820, t2));
    c.push_back(sign("$", 12100, t2));
    c.push_back(box("txtresult1", 12360, t2, 1100));
    c.push_back(mark("ians1", 13560, t2 - 20));
    c.push_back(star("iauto5", 13920, t2 - 20));
    // Row 3: the discount percentage on the shoes.
    t = 7200;
    // The share still paid is worked out first and then taken from 100 %. For a price of 50 and a
    // sale price of 40: 40 x 100 / 50 = 80, and 100 - 80 = 20 %. It takes two lines, so t is moved
    // down halfway through the row.
    c.push_back(caption("lblq3disc1", 3240, t - 60, 2800, "To Find Discount % "));
    c.push_back(caption("", 3240, t + 330, 700, "100%  -"));
    fraction(c, 3960, t + 180, 1700, "Sale Price X 100", "Price");
    c.push_back(caption("", 5700, t + 330, 300, "% "));
    c.push_back(sign("=", 6180, t));
    c.push_back(caption("", 6420, t + 30, 700, "100%  -"));
    c.push_back(box("txtq3s3", 7140, t - 60, 700));
    c.push_back(sign("X", 7860, t - 60));
    c.push_back(caption("lblq3s5", 8100, t - 30, 600, "100", AlignCenter));
    c.push_back(fractionLine(7140, t + 300, 1560));
    c.push_back(box("txtq3s4", 7560, t + 330, 700));
    c.push_back(caption("", 8760, t + 30, 300, "%"));
    t = 7980;
    c.push_back(sign("=", 6180, t - 60));
    c.push_back(caption("", 6420, t - 30, 700, "100%  -"));
    c.push_back(box("txtq3s6", 7140, t - 120, 900));
    c.push_back(fractionLine(7140, t + 240, 900));
    c.push_back(box("txtq3s7", 7140, t + 270, 900));
    c.push_back(caption("", 8100, t - 30, 300, "% "));
    c.push_back(sign("=", 8400, t - 60));
    c.push_back(caption("", 8640, t - 30, 600, "100%", AlignCenter));
    c.push_back(sign("-", 9240, t - 60));
    c.push_back(box("txtq3s8", 9500, t - 60, 900));
    c.push_back(caption("", 10420, t - 30, 300, "%"));
    c.push_back(sign("=", 11820, t - 60));
    c.push_back(box("txtq3s9", 12120, t - 60, 1100));
    c.push_back(caption("", 13240, t - 30, 300, "%"));
    c.push_back(mark("ians2", 13560, t - 80));
    c.push_back(star("iauto9", 13920, t - 80));
    // Row 4: the price of the video game before its discount.
    t = 9420;
    // The sale price is what remains after the discount, so the division is by 100 - discount, not
    // by 100. A sale price of 30 after 25 % off gives 3000 / 75 = 40.
    c.push_back(caption("lblq4disc1", 3240, t - 90, 2800, "The Real Price"));
    fraction(c, 3240, t + 180, 2700, "Sale Price X 100", "100 - Discount");
    c.push_back(sign("=", 6180, t + 120));
    c.push_back(box("txtq4s3", 6420, t, 700));
    c.push_back(sign("X", 7140, t));
    c.push_back(caption("lblq4s4", 7380, t + 30, 600, "100", AlignCenter));
    c.push_back(fractionLine(6420, t + 360, 1560));
    c.push_back(box("txtq4s5", 6850, t + 390, 700));
    c.push_back(sign("=", 8160, t + 120));
    c.push_back(box("txtq4s6", 8400, t, 900));
    c.push_back(fractionLine(8400, t + 360, 900));
    c.push_back(box("txtdisc", 8400, t + 390, 900));
    c.push_back(sign("=", 11820, t + 120));
    c.push_back(sign("$", 12100, t + 120));
    c.push_back(box("txtq4s7", 12360, t + 120, 1100));
    c.push_back(mark("ians3", 13560, t + 100));
    c.push_back(star("iauto12", 13920, t + 100));
    // The position in this list is the row number that rowRight and fillRow take, and it must
    // match the index into the drawn numbers. Each entry names the final answer box, its mark and
    // star, and then the boxes of the working.
    d.rows = {{"txtq2s11", "ians4", "iauto3", {"txtq2s8", "txtq2s9", "txtq2s10"}},
              {"txtresult1", "ians1", "iauto5", {"txtq1s3", "txtq1s4", "txtq1s6", "txtq1s7", "txtsales", "txtdiscount"}},
              {"txtq3s9", "ians2", "iauto9", {"txtq3s3", "txtq3s4", "txtq3s6", "txtq3s7", "txtq3s8"}},
              {"txtq4s7", "ians3", "iauto12", {"txtq4s3", "txtq4s5", "txtq4s6", "txtdisc"}}};
    return d;
}

// The blanks ld1 to ld19 are numbered straight through the four problems, and sheet() fills them
// by these numbers. Adding or removing one shifts the meaning of those after it unless both places
// change together.
ReportDesign makeReport16() {
    using namespace sheet;
    QList<ReportControlSpec> c;
    auto frac = [&](const QString& upper, const QString& lower, int left, int top, int width) {
        c << text("", left, top, width, upper, Align::Centre) << over("", left, top + 270, width)
          << text("", left, top + 300, width, lower, Align::Centre);
    };
    // Soccer ball.
    c << question(1, 345);
    int y = 1380;
    c << text("Label1", 240, y + 150, 1100, "Discount = ");
    frac("Price X Discount", "100", 1340, y, 1700);
    c << text("", 3100, y + 150, 240, "=") << value("ld1", 3360, y, 900) << text("", 4280, y, 240, "X", Align::Centre)
      << value("ld2", 4540, y, 900) << over("Label7", 3360, y + 330, 2080)
      << text("", 3360, y + 360, 2080, "100", Align::Centre);
    c << text("", 5520, y + 150, 240, "=") << value("ld3", 5780, y, 1000) << over("Label10", 5780, y + 330, 1000)
      << text("", 5780, y + 360, 1000, "100", Align::Centre);
    c << text("", 6880, y + 150, 240, "=") << text("", 7120, y + 150, 240, "$") << value("ld4", 7360, y + 150, 1200);
    // T-shirt.
    c << question(2, 3150);
    y = 3990;
    // The sheet writes the whole sum as one expression, where the screen first finds the discount
    // on a line of its own. Hence the price stands twice, in ld5 and again in ld6 under the
    // fraction: 80 - 80 x 25 / 100, then 80 - 20 = 60.
    c << text("Label13", 240, y + 150, 1300, "Sale Price = ") << text("Label19", 1540, y + 150, 700, "Price -");
    frac("Price X Discount", "100", 2240, y, 1700);
    c << text("", 4000, y + 150, 240, "=") << value("ld5", 4260, y + 150, 900)
      << text("", 5180, y + 150, 240, "-", Align::Centre) << value("ld6", 5440, y, 900)
      << text("", 6360, y, 240, "X", Align::Centre) << value("ld7", 6620, y, 900)
      << over("Label20", 5440, y + 330, 2080) << text("", 5440, y + 360, 2080, "100", Align::Centre);
    y = 5340;
    c << text("", 4000, y, 240, "=") << value("ld8", 4260, y, 900) << text("", 5180, y, 240, "-", Align::Centre)
      << value("ld9", 5440, y, 900) << text("", 6360, y, 240, "=") << text("", 6600, y, 240, "$")
      << value("ld10", 6840, y, 1200);
    // Sports shoes.
    c << question(3, 6390);
    y = 7320;
    c << text("Label30", 240, y + 150, 1300, "Discount % = ") << text("Label33", 1540, y + 150, 700, "100%  -");
    frac("Sale Price X 100", "Price", 2240, y, 1700);
    c << text("", 3960, y + 150, 300, "%") << text("", 4300, y + 150, 240, "=")
      << text("Label37", 4560, y + 150, 700, "100%  -") << value("ld11", 5280, y, 900)
      << text("", 6200, y, 240, "X", Align::Centre) << text("", 6460, y, 500, "100", Align::Centre)
      << over("", 5280, y + 330, 1680) << value("ld12", 5670, y + 390, 900) << text("", 7000, y + 150, 300, "%");
    y = 8630;
    // The second line carries the share still paid (ld13) and the discount left after taking it
    // from 100 % (ld14), for example 80 and 20.
    c << text("", 4300, y, 240, "=") << text("Label49", 4560, y, 700, "100%  -") << value("ld13", 5280, y, 1000)
      << text("", 6320, y, 240, "=") << value("ld14", 6580, y, 1000) << text("", 7600, y, 300, "%");
    // Video game: the price before its discount.
    c << question(4, 9810);
    y = 10900;
    c << text("Label42", 240, y + 150, 800, "Price = ");
    frac("Sale Price X 100", "100 - Discount", 1040, y, 1900);
    c << text("", 3000, y + 150, 240, "=") << value("ld15", 3260, y, 900) << text("", 4180, y, 240, "X", Align::Centre)
      << text("", 4440, y, 500, "100", Align::Centre) << over("", 3260, y + 330, 1680)
      << value("ld16", 3650, y + 390, 900);
    // ld17 and ld18 are the same fraction with its upper part multiplied out: 30 x 100 over 75
    // becomes 3000 over 75.
    c << text("", 5020, y + 150, 240, "=") << value("ld17", 5280, y, 1000) << over("", 5280, y + 330, 1000)
      << value("ld18", 5280, y + 390, 1000);
    c << text("", 6380, y + 150, 240, "=") << text("", 6620, y + 150, 240, "$") << value("ld19", 6860, y + 150, 1200);
    return layout("DataReport16", "SALE PRICE AND DISCOUNT EXERCISE", 12000, c);
}

} // namespace

const ReportDesign& dataReport16() {
    static const ReportDesign d = makeReport16();
    return d;
}

DiscountForm::DiscountForm() : WordProblemScreen(discountDesign()) {}

// The boxes and marks are cleared here and not in setQuestions, so calling setQuestions alone
// leaves earlier entries standing beside the new numbers.
void DiscountForm::drawQuestions() {
    clearBoxesAndMarks();
    setQuestions(drawDiscount(programDraws()));
}

// Keeps the numbers in m_q, from which checking, filling in and printing all work. What a pair
// means depends on the row: price and discount % in rows 0 and 1, price and sale price in row 2,
// sale price and discount % in row 3.
void DiscountForm::setQuestions(const DiscountQuestions& q) {
    m_q = q;
    for (int r = 0; r < 4; ++r) ctl(kQuestion[r]).setCaption(discountSentence(m_q, r));
    auto money = [](int v) { return QString::number(v); };
    ctl("lblq2s1").setCaption("The soccer ball's price : $ " + money(m_q.first[0]));
    ctl("lblq2s2").setCaption(QString("The discount : %1 %").arg(m_q.second[0]));
    ctl("lblq1s1").setCaption("The T-shirt's price : $ " + money(m_q.first[1]));
    ctl("lblq1s2").setCaption(QString("The discount : %1 %").arg(m_q.second[1]));
    ctl("lblq3s1").setCaption("The shoe's price : $ " + money(m_q.first[2]));
    ctl("lblq3s2").setCaption("The sale price : $ " + money(m_q.second[2]));
    ctl("lblq4s1").setCaption("The sale price : $ " + money(m_q.first[3]));
    ctl("lblq4s2").setCaption(QString("The discount : %1 %").arg(m_q.second[3]));
    ctl("lblq4s4").setCaption("100");
}

// Only the final answer box decides; the boxes of the working are not looked at. An entry that
// yields no number counts as wrong, and the comparison is for equality, with no tolerance.
bool DiscountForm::rowRight(int r) {
    const auto answer = number(design().rows[std::size_t(r)].answer);
    if (!answer) return false;
    if (*answer == discountAnswer(m_q, r)) return true;
    // The shoes have a second accepted value besides discountAnswer, for the percentage need not
    // come out even: 20 off a price of 60 is 33.33... %. When exactShoeDiscount gives nothing, the
    // first comparison alone decides.
    const auto exact = r == 2 ? exactShoeDiscount(m_q) : std::nullopt;
    return exact && *answer == *exact;
}

// Writes the working and the answer of one row from m_q, replacing what was typed. r must be 0 to
// 3, because it indexes the drawn numbers before the switch is reached.
void DiscountForm::fillRow(int r) {
    const int a = m_q.first[std::size_t(r)], b = m_q.second[std::size_t(r)];
    const Decimal hundred = dec(100);
    switch (r) {
    case 0:
        setText("txtq2s8", QString::number(a));
        setText("txtq2s9", QString::number(b));
        setText("txtq2s10", QString::number(a * b));
        setText("txtq2s11", rt::MoneyText(discountAnswer(m_q, 0)));
        break;
    case 1:
        setText("txtq1s3", QString::number(a));
        setText("txtq1s4", QString::number(b));
        setText("txtq1s6", QString::number(a * b));
        // A whole number divided by 100 has at most two decimals, so two places lose nothing: 45 x
        // 15 = 675 gives 6.75. The constant divisor also means a zero divisor cannot occur here.
        setText("txtq1s7", rt::MoneyText(*Decimal::divide(dec(a * b), hundred, 2)));
        // These two copy what was just written to the first line of working, so they have to come
        // after txtq1s3 and txtq1s7 are set.
        setText("txtsales", text("txtq1s3"));
        setText("txtdiscount", text("txtq1s7"));
        setText("txtresult1", rt::MoneyText(discountAnswer(m_q, 1)));
        break;
    case 2:
        // In this row the second number, the sale price, goes on top of the fraction and the
        // first, the price, below it. Exchanging them would give a share above 100 % for any
        // reduced price.
        setText("txtq3s3", QString::number(b));
        setText("txtq3s4", QString::number(a));
        setText("txtq3s6", QString::number(b * 100));
        setText("txtq3s7", QString::number(a));
        setText("txtq3s8", shoeShareText(m_q));
        setText("txtq3s9", twoPlaces(discountAnswer(m_q, 2)));
        break;
    default:
        setText("txtq4s3", QString::number(a));
        // The same difference is written under both fractions, here and in txtdisc. The formula
        // needs a discount below 100, since at 100 the divisor would be 0.
        setText("txtq4s5", QString::number(100 - b));
        setText("txtq4s6", QString::number(a * 100));
        setText("txtdisc", QString::number(100 - b));
        setText("txtq4s7", rt::MoneyText(realPrice(m_q)));
        break;
    }
}

// Starts from a fresh Report on each call, so a solved sheet leaves nothing behind in the next
// exercise. Without solved, the value blanks are left as the layout made them.
Report DiscountForm::sheet(bool solved) {
    Report r(dataReport16());
    r.setDataSource(questionRecord({"lblque1", "lblque3", "lblque4", "lblque2"}));
    // The record holds the questions in the order t-shirt, shoes, video game, soccer ball, while
    // the page prints the soccer ball first. Read as field numbers, 4, 1, 2, 3 puts them right;
    // changing either list alone would print a question above another problem's working.
    sheet::bindQuestions(r, {4, 1, 2, 3});
    if (solved) {
        // k is the number in the blank's name: 1 to 4 belong to the soccer ball, 5 to 10 to the
        // t-shirt, 11 to 14 to the shoes and 15 to 19 to the video game. Amounts of money go
        // through the same functions as in fillRow, which keeps paper and screen alike.
        auto set = [&](int k, const QString& v) { r.control("Section1", QString("ld%1").arg(k)).setCaption(v); };
        const auto& f = m_q.first;
        const auto& s = m_q.second;
        set(1, QString::number(f[0]));
        set(2, QString::number(s[0]));
        set(3, QString::number(f[0] * s[0]));
        set(4, rt::MoneyText(discountAnswer(m_q, 0)));
        set(5, QString::number(f[1]));
        set(6, QString::number(f[1]));
        set(7, QString::number(s[1]));
        set(8, QString::number(f[1]));
        set(9, rt::MoneyText(*Decimal::divide(dec(f[1] * s[1]), dec(100), 2)));
        set(10, rt::MoneyText(discountAnswer(m_q, 1)));
        set(11, QString::number(s[2]));
        set(12, QString::number(f[2]));
        // The same share as the screen, so sheet and screen agree.
        set(13, shoeShareText(m_q));
        set(14, twoPlaces(discountAnswer(m_q, 2)));
        set(15, QString::number(f[3]));
        set(16, QString::number(100 - s[3]));
        set(17, QString::number(f[3] * 100));
        set(18, QString::number(100 - s[3]));
        set(19, rt::MoneyText(realPrice(m_q)));
        r.applySolutionMode();
    }
    // Comes last for both kinds of sheet, once the questions are bound and any solution captions
    // are in place.
    r.refresh();
    return r;
}

namespace {
// Takes the design from discountDesign() directly, so it can be had without creating a screen. The
// form's constructor uses the same function, which keeps the two from drifting apart.
const facility::Design& screenDesign() { return facilityDesignOf(discountDesign()); }
} // namespace

SB_REGISTER_FACILITY("discountform", DiscountForm, screenDesign)

} // namespace sb::wordproblems
