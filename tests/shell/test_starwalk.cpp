// Every screen with a star or an answer button, as a child meets it: a wrong
// answer, then the star of that question. No cross may stand beside what the
// star wrote; another question still marks what is typed, a wrong answer
// wrong and a right one right; new problems mark again.
#include "facilities/calendar/calendarlogic.h"
#include "platform/frame.h"
#include "platform/random.h"
#include "shell/facility.h"
#include "tests/support/harness.h"

#include <QDate>
#include <QPointer>

#include <functional>
#include <set>

using namespace sb;

namespace {

struct Spot {
    const char* name = nullptr;
    int index = -1;
};

// A question: where its answer is typed, its mark and its star.
struct Question {
    Spot box, mark, star;
};

struct Case {
    const char* screen;
    Question a;
    Question b{};                     // no box: the screen asks one question
    const char* wrong = "99";         // never an answer of these boxes
    const char* wrong2 = "98";        // when the star's answer is `wrong` itself
    std::function<void(Screen*)> setup{}; // before each round
    const char* refresh = "lblrefresh";
};

Ctl at(Screen* s, const Spot& p) { return s->ctl(p.name, p.index); }
bool crossed(Screen* s, const Spot& mark) { return at(s, mark).picture().contains("false"); }
bool ticked(Screen* s, const Spot& mark) { return at(s, mark).picture().contains("true"); }
bool sameStar(const Question& x, const Question& y) {
    return QString(x.star.name) == y.star.name && x.star.index == y.star.index;
}

void retype(Screen* s, const Spot& box, const QString& text) { sbt::retype(at(s, box), text); }

Question q(Spot box, Spot mark, Spot star) { return {box, mark, star}; }

const std::vector<Case>& cases() {
    static const std::vector<Case> c = [] {
        std::vector<Case> v;
        for (const char* n : {"sortshapeform", "sortshapeform2", "sortshapeform3"})
            v.push_back({n, q({"tsans", 1}, {"itfans", 1}, {"lbltip"}), q({"tsans", 2}, {"itfans", 2}, {"lbltip"})});
        for (const char* n : {"sortform", "sortform1", "sortform2"})
            v.push_back({n, q({"tcans", 1}, {"icresult", 1}, {"lbltip"}), q({"tcans", 2}, {"icresult", 2}, {"lbltip"})});
        v.push_back({"addabacusform", q({"tright1"}, {"qright1"}, {"lbltip"}), q({"tright2"}, {"qright2"}, {"lbltip"})});
        v.push_back({"subabacusform", q({"tright1"}, {"qright1"}, {"lbltip"}), q({"tright2"}, {"qright2"}, {"lbltip"})});
        v.push_back({"tballform", q({"tleft1"}, {"qleft1"}, {"lbltip"}), q({"tright2"}, {"qright2"}, {"lbltip"}), "99",
                     "98", [](Screen* s) { ASSERT_TRUE(sbt::click(s->ctl("optcount"))); }});
        v.push_back({"pickaddnumform", q({"txtans"}, {"ians"}, {"lbltip"}), {}, "999", "998"});
        v.push_back({"picmultiply", q({"txtans1"}, {"ians1"}, {"lbltip"}), q({"txtans3"}, {"ians3"}, {"lbltip"})});
        v.push_back({"divnumform", q({"txttgroup"}, {"ians3"}, {"lbltip"}), q({"txtgroup"}, {"ians2"}, {"lbltip"}),
                     "999", "998"});
        v.push_back({"picksubform", q({"txtans", 0}, {"ians", 1}, {"iauto", 1}),
                     q({"txttans", 1}, {"ians", 8}, {"iauto", 8}), "999", "998"});
        v.push_back({"subthingform", q({"txtup101"}, {"ians", 1}, {"iauto", 1}), q({"txtup102"}, {"ians", 0}, {"iauto", 2})});
        v.push_back({"addcakeform", q({"txtup101"}, {"ians"}, {"lbltip"})});
        for (const char* n : {"graphform", "hgraphform"})
            v.push_back({n, q({"txtque2"}, {"ians", 2}, {"lbltip"}), q({"txtque3"}, {"ians", 3}, {"lbltip"}), "999", "998"});
        v.push_back({"pictographform", q({"txtque2"}, {"ians", 2}, {"lbltip"}), q({"txtque3"}, {"ians", 3}, {"lbltip"}),
                     "999", "998"});
        v.push_back({"mnumform", q({"tmnum", 4}, {"img1", 4}, {"lblstar"}), q({"tmnum", 5}, {"img1", 5}, {"lblstar"})});
        v.push_back({"canimal", q({"Text39"}, {"iresult", 1}, {"lbltip"})});
        v.push_back({"gballoon", q({"txttball"}, {"iresult"}, {"istar"}), {}, "999", "998"});
        v.push_back({"cwpractiseform", q({"tans1"}, {"ians1"}, {"lauto"}), {}, "XYZ", "XYY"});
        v.push_back({"cmpractiseform", q({"tans1"}, {"ians1"}, {"lauto"}), {}, "XYZ", "XYY"});
        v.push_back({"cypractiseform", q({"tans1"}, {"ians1"}, {"lauto"}), q({"tans2"}, {"ians2"}, {"lauto"}), "1000",
                     "1001"});
        v.push_back({"cdpractiseform", q({"tans1"}, {"ians1"}, {"lauto"}), {}, "99", "98"});
        v.push_back({"ctpractiseform", q({"tans1"}, {"ians1"}, {"lauto"}), {}, "99", "98"});
        v.push_back({"frmmcalc", q({"q1a1"}, {"q1ans"}, {"q1auto"}), q({"q2a1"}, {"q2ans"}, {"q2auto"}), "9999", "9998"});
        v.push_back({"easymixcal", q({"txteres1"}, {"imgeresult"}, {"lbltip"}), q({"txtmres1"}, {"imgmresult"}, {"lbltip"}),
                     "9", "8", {}, "lbldrefresh"});
        v.push_back({"shapesizeform", q({"txtarea"}, {"ians1"}, {"iauto1"}), q({"txtvolume"}, {"ians4"}, {"iauto4"}),
                     "1", "2"});
        v.push_back({"circlesizeform", q({"txtCircumference"}, {"ians3"}, {"iauto3"}),
                     q({"txtdiameter"}, {"ians2"}, {"iauto2"}), "1", "2"});
        v.push_back({"wpriceform", q({"txtresult1"}, {"ians1"}, {"iauto1"}), q({"txtresult2"}, {"ians2"}, {"iauto2"}),
                     "9999", "9998"});
        for (const char* n : {"timepriceform", "areapriceform"})
            v.push_back({n, q({"ttotal1"}, {"ians4"}, {"iauto3"}), q({"ttotal2"}, {"ians1"}, {"iauto5"}), "99999",
                         "99998"});
        v.push_back({"distanceform", q({"txtresult"}, {"ians1"}, {"iauto6"}), q({"txtresult2"}, {"ians2"}, {"iauto2"}),
                     "9999", "9998"});
        v.push_back({"discountform", q({"txtq2s11"}, {"ians4"}, {"iauto3"}), q({"txtresult1"}, {"ians1"}, {"iauto5"}),
                     "9999", "9998"});
        v.push_back({"buycalculateform", q({"iamt", 0}, {"iauto", 0}, {"itip", 0}),
                     q({"iamt", 10}, {"iauto", 10}, {"itip", 10}), "5", "6", [](Screen* s) {
                         s->ctl("cmbtype").setListIndex(1);
                         for (int k : {12, 12, 10}) ASSERT_TRUE(sbt::click(s->ctl(QString("ithing%1").arg(k))));
                     }});
        return v;
    }();
    return c;
}

// Screens whose star writes no answer beside a mark: it shows the answers on
// the pictures or cells, or on a line the child does not type over.
// Every other question stays open as it was, and what is typed is marked.
const std::set<QString> kStarsWithoutMarks = {"findnumform", "skipnumform", "walphabet", "ccurform",
                                              "comparethingsform", "estimatemeasurementform"};
// The screens answered by clicks and drops, walked one by one below.
const std::set<QString> kWalkedByHand = {"oddevenform", "comparenumform", "clocktimeform", "calandarform",
                                         "anumform"};

class StarWalk : public sbt::ScreenTest {};

// One question answered wrongly, then its star; another question typed wrong
// and right; new problems; five rounds on every screen.
TEST_F(StarWalk, AStarAnswersItsQuestionAndEveryOtherQuestionStillMarks) {
    Random::seed(38);
    for (const Case& k : cases()) {
        SCOPED_TRACE(k.screen);
        resetFrame();
        QPointer<Screen> s = sbt::open(k.screen);
        ASSERT_NE(s, nullptr);
        const auto wrongFor = [&](const QString& right) { return right == k.wrong ? k.wrong2 : k.wrong; };
        for (int round = 0; round < 5; ++round) {
            SCOPED_TRACE(round);
            if (k.setup) k.setup(s);
            // New problems (and the screen's first ones) mark a wrong answer wrong.
            retype(s, k.a.box, k.wrong);
            EXPECT_TRUE(crossed(s, k.a.mark)) << "a wrong answer is crossed";
            ASSERT_TRUE(sbt::click(at(s, k.a.star)));
            const QString answer = at(s, k.a.box).text();
            EXPECT_FALSE(answer.isEmpty()) << "the star writes its answer";
            EXPECT_FALSE(crossed(s, k.a.mark)) << "no cross beside the star's answer " << answer.toStdString();

            const Question& other = k.b.box.name ? k.b : k.a;
            if (k.b.box.name && !sameStar(k.a, k.b)) {
                retype(s, other.box, k.wrong);
                EXPECT_TRUE(crossed(s, other.mark)) << "a question the star did not answer still marks";
                ASSERT_TRUE(sbt::click(at(s, other.star)));
                EXPECT_FALSE(crossed(s, other.mark));
            }
            const QString right = at(s, other.box).text();
            retype(s, other.box, wrongFor(right));
            EXPECT_TRUE(crossed(s, other.mark)) << "typed over " << right.toStdString();
            retype(s, other.box, right);
            EXPECT_TRUE(ticked(s, other.mark)) << right.toStdString();
            ASSERT_TRUE(sbt::click(s->ctl(k.refresh)));
        }
        if (s) s->unload();
    }
}

// The cards: a wrong button, then the star shows the right one chosen and
// marked, with no "false" picture left on the card; other cards still judge
// a click.
TEST_F(StarWalk, CardStarsShowTheRightButtonAndOtherCardsStillJudge) {
    Random::seed(38);
    for (const char* name : {"oddevenform", "comparenumform"}) {
        SCOPED_TRACE(name);
        resetFrame();
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        const bool oddEven = QString(name) == "oddevenform";
        const auto right = [&](int k) {
            const int a = s->ctl("n1", k).caption().toInt();
            if (oddEven) return a % 2 == 1 ? 1 : 2;
            const int b = s->ctl("n2", k).caption().toInt();
            return a > b ? 1 : a == b ? 2 : 3;
        };
        const auto sign = [&](int b, int k) { return s->ctl(QString("sign%1").arg(b), k); };
        const auto mark = [&](int k) { return s->ctl("imgans", k).picture(); };
        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            const int wrong0 = right(0) % 2 + 1; // another button than the right one
            ASSERT_TRUE(sbt::click(sign(wrong0, 0)));
            EXPECT_TRUE(mark(0).contains("false"));
            ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
            EXPECT_TRUE(mark(0).contains("true"));
            EXPECT_TRUE(sign(right(0), 0).picture().contains("\\t")) << "the right button shows it is right";
            EXPECT_FALSE(sign(wrong0, 0).picture().contains("\\f")) << "no false picture beside the right one";
            ASSERT_TRUE(sbt::click(sign(right(1) % 2 + 1, 1)));
            EXPECT_TRUE(mark(1).contains("false"));
            ASSERT_TRUE(sbt::click(sign(right(2), 2)));
            EXPECT_TRUE(mark(2).contains("true"));
            ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        }
        s->unload();
    }
}

// The clock cards: a wrong card on a blank, then the star lays every card in
// its blank, each marked right; new cards are judged again.
TEST_F(StarWalk, TheClockStarLaysEveryCardMarkedRight) {
    Random::seed(38);
    Screen* s = sbt::open("clocktimeform");
    ASSERT_NE(s, nullptr);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        int hour = 0;
        for (int h = 1; h <= 12; ++h)
            if (s->ctl("iclock", 1).picture() == calendar::clockPicture(h, "")) hour = h;
        ASSERT_GT(hour, 0);
        sbt::drag(s->ctl("itime", hour % 12 + 1), s->ctl("ictime", 1));
        EXPECT_TRUE(s->ctl("itresult", 1).picture().contains("false"));
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        for (int k = 1; k <= 12; ++k) EXPECT_TRUE(s->ctl("itresult", k).picture().contains("true")) << k;
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    }
}

// The arranging sets: each set's star arranges it and marks it right; the
// other set still marks the child's swaps.
TEST_F(StarWalk, EachSetOfNumbersIsArrangedByItsOwnStar) {
    Random::seed(38);
    Screen* s = sbt::open("anumform");
    ASSERT_NE(s, nullptr);
    const auto swap = [&](const char* tile, int i, int j) {
        ASSERT_TRUE(sbt::click(s->ctl(tile, i)));
        ASSERT_TRUE(sbt::click(s->ctl(tile, j)));
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(sbt::click(s->ctl("lauto")));
        EXPECT_TRUE(s->ctl("imgque1").picture().contains("true"));
        swap("numbac", 1, 9); // least and greatest swapped: out of order
        EXPECT_TRUE(s->ctl("imgque1").picture().contains("false"));
        ASSERT_TRUE(sbt::click(s->ctl("lauto")));
        EXPECT_TRUE(s->ctl("imgque1").picture().contains("true")) << "no cross beside the star's order";
        ASSERT_TRUE(sbt::click(s->ctl("iauto1")));
        swap("numbacbs", 2, 8);
        EXPECT_TRUE(s->ctl("imgque2").picture().contains("false"));
        swap("numbacbs", 2, 8);
        EXPECT_TRUE(s->ctl("imgque2").picture().contains("true"));
        EXPECT_TRUE(s->ctl("imgque1").picture().contains("true"));
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
        EXPECT_TRUE(s->ctl("imgque1").picture().contains("que"));
    }
}

// The calendar exam: a wrong number of days, then the star writes every
// answer marked right; the date boxes still judge what is typed after it.
TEST_F(StarWalk, TheCalendarStarAnswersTheExamAndTheDateStillMarks) {
    Random::seed(38);
    Screen* s = sbt::open("calandarform");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(sbt::click(s->ctl("lblmt")));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The month shown ("FEBRUARY - 2012"), its days from the real calendar.
        const QStringList shown = s->ctl("lblmyear").caption().split(" - ");
        ASSERT_EQ(shown.size(), 2);
        const QDate first = QDate::fromString("1 " + shown[0] + " " + shown[1], "d MMMM yyyy");
        ASSERT_TRUE(first.isValid()) << shown.join('|').toStdString();
        const QString wrongDays = first.daysInMonth() == 28 ? "29" : "28";
        ASSERT_TRUE(sbt::pickFromList(s->ctl("cmbtday"), wrongDays, sbt::Pick::ByMouse));
        EXPECT_TRUE(s->ctl("iwq", 3).picture().contains("false"));
        ASSERT_TRUE(sbt::click(s->ctl("lbltip")));
        for (int q = 1; q <= 6; ++q) EXPECT_TRUE(s->ctl("iwq", q).picture().contains("true")) << q;
        const QString day = s->ctl("tday").text();
        s->ctl("tday").setText("99");
        EXPECT_TRUE(s->ctl("iwq", 6).picture().contains("false"));
        s->ctl("tday").setText(day);
        EXPECT_TRUE(s->ctl("iwq", 6).picture().contains("true"));
        ASSERT_TRUE(sbt::click(s->ctl("lblrefresh")));
    }
}

// The walk leaves out no designed screen with a star tool.
TEST_F(StarWalk, EveryDesignedStarIsWalked) {
    std::set<QString> walked;
    for (const Case& k : cases()) walked.insert(k.screen);
    for (const QString& name : facility::designedScreens()) {
        const facility::Design* d = facility::designOf(name);
        ASSERT_NE(d, nullptr);
        for (const facility::Tool& t : d->tools)
            if (t.role == facility::Role::Star) {
                EXPECT_TRUE(walked.count(name) || kStarsWithoutMarks.count(name) || kWalkedByHand.count(name))
                    << name.toStdString();
            }
    }
}

} // namespace
