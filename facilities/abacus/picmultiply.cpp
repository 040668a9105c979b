// Multiplication with baskets: Jane picks b baskets with n things in each;
// right answers show the baskets and fill them so the child can count.
#include "facilities/abacus/abacuslogic.h"
#include "facilities/abacus/abacusscreen.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

namespace sb::abacus {

namespace {

constexpr std::array<int, 5> kBasketLefts = {720, 3360, 6000, 8640, 11280};

QString things(int j) { return QString("ibas%1").arg(j); }

const std::vector<ControlSpec>& controls() {
    static const std::vector<ControlSpec> c = [] {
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
            rows.push_back({.kind = Kind::PictureBox, .name = "picmulti", .index = j - 1,
                            .left = kBasketLefts[std::size_t((j - 1) % 5)], .top = j <= 5 ? 4320 : 6960,
                            .width = 2415, .height = 2415, .visible = false, .picture = "/basket/basket.png"});
            rows.push_back({.kind = Kind::Image, .name = keep(things(j)), .index = 0, .left = 480, .top = 1560,
                            .width = 525, .height = 525, .visible = false, .parent = keep(QString("picmulti(%1)").arg(j - 1)),
                            .stretch = true});
        }
        rows.push_back({.kind = Kind::ListView, .name = "ListView1", .visible = false});
        rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = 6120, .top = 4080, .width = 2550,
                        .height = 2430, .visible = false});
        rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = 12840, .top = 2520, .width = 495,
                        .height = 495, .tip = "NEW QUESTION", .glyph = art::Glyph::Refresh});
        rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = 13440, .top = 2520, .width = 375,
                        .height = 495, .tip = "PRINT", .glyph = art::Glyph::Print});
        rows.push_back({.kind = Kind::Label, .name = "lbltip", .left = 13920, .top = 2520, .width = 495,
                        .height = 495, .tip = "ANSWERS", .glyph = art::Glyph::Star});
        rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
        return rows;
    }();
    return c;
}

const std::vector<ArtItem>& artwork() {
    static const std::vector<ArtItem> a = {
        {.kind = ArtKind::Background, .accent = 7},
        {.kind = ArtKind::Title, .left = 3300, .top = 300, .width = 8055, .height = 900,
         .text = "MULTIPLICATION PROBLEM SOLVING", .accent = 7},
        {.kind = ArtKind::Emoji, .left = 1800, .top = 280, .width = 900, .height = 900, .emoji = "\xF0\x9F\xA7\xBA"},
        {.kind = ArtKind::Emoji, .left = 11900, .top = 280, .width = 900, .height = 900, .emoji = "\xF0\x9F\x8E\xA9"},
        {.kind = ArtKind::Toolbar, .left = 45, .top = 2400, .width = 14565, .height = 700, .accent = 7},
    };
    return a;
}

} // namespace

class picmultiply : public Screen {
public:
    picmultiply() : Screen("picmultiply", controls(), artwork()) {}

    void Form_Load() override {
        bindHandlers();
        M().value[1] = 0;
        generateque();
    }

private:
    static int kind() { return M().thingkind; }
    static int baskets() { return M().basketcount; }
    static int perBasket() { return M().answerno; }

    void bindHandlers() {
        for (const char* b : {"txtans1", "txtans2", "txtans3"}) attachDigitBox(this, b);
        on("txtans1", Ev::Change, [this](EvArgs&) { txtans1_Change(); });
        on("txtans2", Ev::Change, [this](EvArgs&) { txtans2_Change(); });
        on("txtans3", Ev::Change, [this](EvArgs&) {
            if (M().value[1] != 0) return;
            showMark(ctl("ians3"), judge(ctl("txtans3").text(), baskets() * perBasket()));
        });
        onClick("lbltip", [this] { lbltip_Click(); });
        onClick("lblrefresh", [this] {
            PlayCue("\\wave\\refresh.wav");
            M().value[1] = 0;
            generateque();
        });
        onClick("lblprint", [this] {
            PlayCue("\\wave\\print.wav");
            initaddlist();
            printsheet();
            ctl("picpoption").setVisible(false);
        });
        attachFrameButtons(this, "MULTIPLICATION - HOW IT WORKS");
    }

    void removeThings() {
        for (int j = 1; j <= kMaxBaskets; ++j)
            for (int n = 10; n >= 1; --n) unloadElement(things(j), n);
    }

    void generateque() {
        for (const char* b : {"txtans1", "txtans2", "txtans3"}) ctl(b).setText({});
        for (const char* m : {"ians1", "ians2", "ians3"}) showMark(ctl(m), Mark::Empty);
        for (int j = 0; j < kMaxBaskets; ++j) ctl("picmulti", j).setVisible(false);
        removeThings();
        ShufflePermutation(5);
        M().thingkind = M().shuffledlist[std::size_t(Random::below(5) + 1)];
        ShufflePermutation(10);
        M().basketcount = M().shuffledlist[std::size_t(Random::below(10) + 1)];
        M().answerno = M().shuffledlist[std::size_t(Random::below(10) + 1)];
        const QString picture = kBasketKinds[std::size_t(std::clamp(kind(), 1, 5))].picture;
        for (int j = 1; j <= kMaxBaskets; ++j) ctl(things(j), 0).setPicture(picture);
        ctl("lblque").setCaption(basketQuestion(kind(), baskets(), perBasket()));
        ctl("Label1").setCaption(perBasketLine(kind()));
        ctl("Label3").setCaption("Total: ");
        ctl("txtans1").setFocus();
    }

    // Never more than the ten baskets the screen has.
    void mbasket(int n) {
        for (int j = 0; j < kMaxBaskets; ++j) ctl("picmulti", j).setVisible(false);
        removeThings();
        for (int j = 0; j < std::min(n, kMaxBaskets); ++j) ctl("picmulti", j).setVisible(true);
    }

    void mthing(int n, int m) {
        removeThings();
        for (int j = 1; j <= std::min(n, kMaxBaskets); ++j)
            for (int i = 1; i <= std::min(m, 10); ++i) {
                Ctl e = loadElement(things(j), i);
                const auto [left, top] = thingPlace(i);
                e.move(left, top);
                e.setVisible(true);
            }
    }

    void txtans1_Change() {
        if (M().value[1] != 0) return;
        const QString t = ctl("txtans1").text();
        const Mark m = judge(t, baskets());
        if (m == Mark::Right) {
            mbasket(baskets());
            ctl("Label3").setCaption("Total Baskets -> " + QString::number(baskets()) + " :");
        }
        showMark(ctl("ians1"), m);
    }

    void txtans2_Change() {
        if (M().value[1] != 0) return;
        const Mark m = judge(ctl("txtans2").text(), perBasket());
        if (m == Mark::Right) {
            if (const auto n = boxNumber(ctl("txtans1").text())) mthing(*n, perBasket());
            ctl("Label3").setCaption(basketTotalLine(kind(), baskets(), perBasket()));
        }
        showMark(ctl("ians2"), m);
    }

    void lbltip_Click() {
        PlayCue("\\wave\\icheck.wav");
        M().value[1] = 1;
        ctl("txtans1").setText(QString::number(baskets()));
        ctl("txtans2").setText(QString::number(perBasket()));
        mbasket(baskets());
        mthing(baskets(), perBasket());
        ctl("txtans3").setText(QString::number(baskets() * perBasket()));
    }

    void initaddlist() {
        Ctl list = ctl("ListView1");
        list.clear();
        list.lvClearColumns();
        for (const char* key : {"Id", "Num1", "Num2", "Num3", "Num4"}) list.lvAddColumn(key, key, 800);
        const int row = list.lvAddItem("1");
        const QStringList q = basketSheetProblems(programDraws());
        for (int i = 0; i < 3; ++i) list.lvSetSubItem(row, i + 1, q.value(i));
    }

    void printsheet() {
        Ctl list = ctl("ListView1");
        QStringList problems;
        for (int i = 1; i <= 3; ++i) problems << list.lvSubItem(1, i);
        Report r = basketSheet(problems);
        r.refresh();
        r.show();
    }
};
SB_REGISTER_SCREEN("picmultiply", picmultiply)

} // namespace sb::abacus
