// Multiplication with baskets: Jane picks b baskets with n things in each;
// right answers show the baskets and fill them so the child can count.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

// Lefts of the five basket columns, 2640 apart. With a basket width of 2415 that leaves a gap of
// 225.
constexpr std::array<int, 5> kBasketLefts = {720, 3360, 6000, 8640, 11280};

// Name of the control array with the things of basket j, counted from 1. Element 0 is the hidden
// template and elements 1 and up are the things shown.
QString things(int j) { return QString("ibas%1").arg(j); }

const std::vector<ControlSpec>& controls() {
    return keptOnce([] {
        const ControlFont lineFont{"Verdana", 9.75, true};
        std::vector<ControlSpec> rows = {
            {.kind = Kind::Label, .name = "lbtip", .left = 0, .top = 1920, .width = 14535, .height = 255,
             .caption = "Read the question carefully. Write the answer in the given text-boxes and see the results. "
                        "For a new question click on the Refresh Button.",
             .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
            {.kind = Kind::Label, .name = "lblque", .left = 480, .top = 2610, .width = 12255, .height = 255,
             .font = {"Verdana", 9, true}, .fore = 0x404040, .align = AlignCenter},
            {.kind = Kind::Shape, .name = "Shape1", .left = 480, .top = 3120, .width = 13695, .height = 1095,
             .fill = 0xFFFFFF, .border = 0x808080},
            {.kind = Kind::Shape, .name = "Shape2", .left = 480, .top = 4200, .width = 13695, .height = 5295,
             .fill = 0xF4F8FF, .border = 0x808080},
            {.kind = Kind::Shape, .name = "Shape3", .left = 480, .top = 9480, .width = 13695, .height = 735,
             .fill = 0xFFFFFF, .border = 0x808080},
            {.kind = Kind::Label, .name = "Label4", .left = 4080, .top = 3280, .width = 3495, .height = 300,
             .caption = "Total Basket :", .font = lineFont, .fore = 0x000080, .align = AlignRight},
            {.kind = Kind::Label, .name = "Label1", .left = 4080, .top = 3760, .width = 3495, .height = 300,
             .caption = "Total Hats in each basket :", .font = lineFont, .fore = 0x000080, .align = AlignRight},
            {.kind = Kind::Label, .name = "Label3", .left = 4080, .top = 9760, .width = 3495, .height = 300,
             .caption = "Total: ", .font = lineFont, .fore = 0x000080, .align = AlignRight},
        };
        // The first two boxes lie in the upper frame, Shape1. The third lies in the bottom frame,
        // Shape3, beside the total line.
        const int boxTops[3] = {3240, 3720, 9720};
        const char* const boxes[3] = {"txtans1", "txtans2", "txtans3"};
        const char* const marks[3] = {"ians1", "ians2", "ians3"};
        for (int i = 0; i < 3; ++i) {
            rows.push_back({.kind = Kind::TextBox, .name = boxes[i], .left = 7680, .top = boxTops[i], .width = 615,
                            .height = 375, .font = {"Verdana", 9, true}, .back = 0xFFFFFF, .align = AlignCenter, .boxed = true});
            rows.push_back({.kind = Kind::Image, .name = marks[i], .left = 8400, .top = boxTops[i], .width = 375,
                            .height = 375, .picture = "/que1.gif", .stretch = true});
        }
        for (int j = 1; j <= kMaxBaskets; ++j) {
            // Baskets are numbered from 1 but picmulti counts from 0. Five fit in a row and the
            // rest wrap to the second: basket 7 gets column (7 - 1) % 5 = 1, so left 3360 and top
            // 6960.
            rows.push_back({.kind = Kind::PictureBox, .name = "picmulti", .index = j - 1,
                            .left = kBasketLefts[std::size_t((j - 1) % 5)], .top = j <= 5 ? 4320 : 6960,
                            .width = 2415, .height = 2415, .visible = false, .picture = "/basket/basket.png"});
            // The things belong to their basket's picture box, so their positions are measured
            // inside the basket and one set of places serves all baskets.
            rows.push_back({.kind = Kind::Image, .name = keep(things(j)), .index = 0, .left = 480, .top = 1560,
                            .width = 525, .height = 525, .visible = false, .parent = keep(QString("picmulti(%1)").arg(j - 1)),
                            .stretch = true});
        }
        // Never shown: it carries the problems of the printed sheet from initaddlist to
        // printsheet.
        rows.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
        rows.push_back(facility::slot(facility::Part::Panel));
        return rows;
    });
}

// The print tool prints the basket sheet at once (the panel stays an empty
// hidden picture).
const facility::Design& screenDesign() {
    using namespace facility;
    return keptOnce([] {
        return Design{
            .name = "picmultiply",
            .heading = {.look = kAbacusLook.withStrip({45, 2400, 14565, 700}), .title = "MULTIPLICATION PROBLEM SOLVING",
                        .accent = 7, .leftPicture = "\xF0\x9F\xA7\xBA", .rightPicture = "\xF0\x9F\x8E\xA9"},
            .frame = {.helpTitle = "MULTIPLICATION - HOW IT WORKS", .silentMinimize = true},
            .tools = {refreshTool("lblrefresh", {12840, 2520, 495, 495}, "NEW QUESTION"),
                      printTool("lblprint", {13440, 2520, 375, 495}),
                      starTool("lbltip", {13920, 2520, 495, 495}, "ANSWERS")},
            .print = {.look = PanelLook::Bare, .direct = true},
        };
    });
}

} // namespace

// generateque draws a problem into the module state and empties the screen. A right first answer
// then shows the baskets, a right second answer fills them and words the total line, and the third
// is only marked. The star tool goes through the same steps, while printing uses problems of its
// own and leaves the question alone.
class picmultiply : public facility::FacilityScreen {
public:
    picmultiply() : FacilityScreen(screenDesign(), controls()) {}

protected:
    void bind() override {
        for (const char* b : {"txtans1", "txtans2", "txtans3"}) attachDigitBox(this, b);
        on("txtans1", Ev::Change, [this](EvArgs&) { txtans1_Change(); });
        on("txtans2", Ev::Change, [this](EvArgs&) { txtans2_Change(); });
        on("txtans3", Ev::Change, [this](EvArgs&) {
            // The total changes no baskets, so marking is all it needs. While the star writes, its
            // own callback does this.
            if (!starWriting()) markTotal();
        });
    }

    void start() override { generateque(); }
    void refreshClicked() override { generateque(); }

    // Each answer is marked as a typed one is: the baskets, their things
    // and the total line follow the right answers.
    void starToolClicked(int) override {
        // The order matters. Showing the baskets removes all things, so it must come before
        // filling them, and the second answer reads the number of baskets from the first box. The
        // marking callbacks return early while starWriting() holds, so they take effect only once
        // the writing is over.
        answerByStar(1, [&] { ctl("txtans1").setText(QString::number(baskets())); }, [&] { txtans1_Change(); });
        answerByStar(2, [&] { ctl("txtans2").setText(QString::number(perBasket())); }, [&] { txtans2_Change(); });
        answerByStar(3, [&] { ctl("txtans3").setText(QString::number(baskets() * perBasket())); },
                     [&] { markTotal(); });
    }

    std::optional<Report> directSheet() override {
        // The list must be filled before printsheet reads it. Each print draws new problems.
        initaddlist();
        return printsheet();
    }

private:
    // The question lives in the module state, not in this class: generateque writes these three
    // fields and the marking reads them back. answerno holds the things in one basket, not the
    // product.
    static int kind() { return M().thingkind; }
    static int baskets() { return M().basketcount; }
    static int perBasket() { return M().answerno; }
    void markTotal() { showMark(ctl("ians3"), judge(ctl("txtans3").text(), baskets() * perBasket())); }

    void removeThings() {
        for (int j = 1; j <= kMaxBaskets; ++j)
            for (int n = 10; n >= 1; --n) unloadElement(things(j), n);
    }

    void generateque() {
        for (const char* b : {"txtans1", "txtans2", "txtans3"}) ctl(b).setText({});
        // Comes after the boxes are emptied, because their Change events set the marks again,
        // still judged by the previous question.
        for (const char* m : {"ians1", "ians2", "ians3"}) showMark(ctl(m), Mark::Empty);
        for (int j = 0; j < kMaxBaskets; ++j) ctl("picmulti", j).setVisible(false);
        removeThings();
        const BasketProblem p = drawBasketProblem(programDraws(), ShuffledList);
        M().thingkind = p.kind;
        M().basketcount = p.baskets;
        M().answerno = p.perBasket;
        // The clamp keeps the index within 1 to 5 whatever number the kind has.
        const QString picture = kBasketKinds[std::size_t(std::clamp(kind(), 1, 5))].picture;
        // Sets the picture on the hidden templates. mthing gives the things a place and makes them
        // visible, but sets no picture itself.
        for (int j = 1; j <= kMaxBaskets; ++j) ctl(things(j), 0).setPicture(picture);
        ctl("lblque").setCaption(basketQuestion(kind(), baskets(), perBasket()));
        // Replaces the caption from the design, which speaks of hats, with the line for the drawn
        // kind.
        ctl("Label1").setCaption(perBasketLine(kind()));
        // Right answers rewrite this line, so a new question has to put the neutral wording back.
        ctl("Label3").setCaption("Total: ");
        ctl("txtans1").setFocus();
    }

    // Never more than the ten baskets the screen has.
    void mbasket(int n) {
        for (int j = 0; j < kMaxBaskets; ++j) ctl("picmulti", j).setVisible(false);
        // Baskets appear empty; the things return when mthing runs.
        removeThings();
        for (int j = 0; j < std::min(n, kMaxBaskets); ++j) ctl("picmulti", j).setVisible(true);
    }

    void mthing(int n, int m) {
        removeThings();
        // Fills n baskets with m things each. The limits match the ten arrays and the ten elements
        // that removeThings clears, so nothing loaded here can outlive a clearing.
        for (int j = 1; j <= std::min(n, kMaxBaskets); ++j)
            for (int i = 1; i <= std::min(m, 10); ++i) {
                Ctl e = loadElement(things(j), i);
                // The place depends only on i, so thing i sits at the same spot in every basket.
                const auto [left, top] = thingPlace(i);
                e.move(left, top);
                e.setVisible(true);
            }
    }

    void txtans1_Change() {
        if (starWriting()) return;
        const QString t = ctl("txtans1").text();
        const Mark m = judge(t, baskets());
        // Only a right answer changes the baskets. A wrong or empty one changes the mark and
        // leaves the picture as it was.
        if (m == Mark::Right) {
            mbasket(baskets());
            ctl("Label3").setCaption("Total Baskets -> " + QString::number(baskets()) + " :");
        }
        showMark(ctl("ians1"), m);
    }

    void txtans2_Change() {
        if (starWriting()) return;
        const Mark m = judge(ctl("txtans2").text(), perBasket());
        if (m == Mark::Right) {
            // The number of baskets to fill comes from the first box, not from the drawn problem.
            // If that box holds no number, nothing is filled, though this answer is still marked
            // right.
            if (const auto n = boxNumber(ctl("txtans1").text())) mthing(*n, perBasket());
            ctl("Label3").setCaption(basketTotalLine(kind(), baskets(), perBasket()));
        }
        showMark(ctl("ians2"), m);
    }

    void initaddlist() {
        Ctl list = ctl("ListView1");
        // Rows and columns are emptied first, so a second print does not add to the first.
        list.clear();
        list.lvClearColumns();
        for (const char* key : {"Id", "Num1", "Num2", "Num3", "Num4"}) list.lvAddColumn(key, key, 800);
        const int row = list.lvAddItem("1");
        const QStringList q = basketSheetProblems(programDraws());
        // Column 0 is the row's id, so the three problems go to columns 1 to 3 and Num4 stays
        // empty. QStringList::value gives an empty string if there are fewer problems.
        for (int i = 0; i < 3; ++i) list.lvSetSubItem(row, i + 1, q.value(i));
    }

    Report printsheet() {
        Ctl list = ctl("ListView1");
        QStringList problems;
        // Reads the single row that initaddlist has just added, in the same columns 1 to 3.
        for (int i = 1; i <= 3; ++i) problems << list.lvSubItem(1, i);
        return basketSheet(problems);
    }
};
SB_REGISTER_FACILITY("picmultiply", picmultiply, screenDesign)

} // namespace sb::abacus
