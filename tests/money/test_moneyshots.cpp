// Pictures of the three money screens and PDFs of their sheets, for looking
// at the work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/money/moneysheets.h"
#include "platform/random.h"
#include "shell/modulestate.h"
#include "tests/support/shots.h"

using namespace sb;

namespace {
// Mostly saves pictures and PDFs to be looked at. The assertions check just that each screen
// opened, so a wrong layout does not fail here.
class MoneyShots : public sbt::ShotTest {
protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        // The module state is shared between screens, so it is reset, and the random draws seeded,
        // before each case. Otherwise the pictures would depend on which cases ran earlier.
        M().resetForTests();
        Random::seed(24);
    }
    // The exercise button is a parameter because the collect screen calls it lblexam. Each PDF is
    // saved straight after its print, while that sheet is still the last one, and lblprint is
    // clicked again before the solution.
    void print(Screen* s, const char* exercise, const QString& name) {
        sbt::click(s->ctl("lblprint"));
        shot(name + "-print");
        sbt::click(s->ctl(exercise));
        lastPdf(name + "-exercise");
        sbt::click(s->ctl("lblprint"));
        sbt::click(s->ctl("lblsolution"));
        lastPdf(name + "-solution");
    }
};
} // namespace

TEST_F(MoneyShots, CountCurrency) {
    Screen* s = sbt::open("ccurform");
    ASSERT_NE(s, nullptr);
    sbt::click(s->ctl("optnum3"));
    sbt::click(s->ctl("opcoin3"));
    shot("ccurform");
    sbt::click(s->ctl("icurrency", 1));
    sbt::click(s->ctl("icurrency", 2));
    sbt::type(s->ctl("itdollar3"), "12");
    shot("ccurform-counting");
    sbt::click(s->ctl("lbltip"));
    shot("ccurform-tip");
    print(s, "lblexercise", "ccurform");
    // The longest totals, twelve large notes: the words wrap on the sheet.
    QStringList notes;
    // Two quarters and ten $100 notes make 1000.50, the first total below. The second, 1177.85,
    // does not match the pictures and is there for its longer words.
    for (int k = 0; k < 12; ++k) notes << QString("/currency/%1.jpg").arg(k < 2 ? 3 : 10);
    pdf(money::countSheet(notes, 3, 1000.5), "ccurform-solution-long");
    pdf(money::countSheet(notes, 3, 1177.85), "ccurform-solution-longer");
}

TEST_F(MoneyShots, CollectCurrency) {
    Screen* s = sbt::open("currencyform");
    ASSERT_NE(s, nullptr);
    shot("currencyform");
    // By the worths in test_moneytruth.cpp these clicks collect 5.00, 2.00, 0.25, twice 0.05, 0.01
    // and 100.00, or 107.36, so coins and notes both appear in the sum line.
    for (int i : {7, 6, 4, 2, 2, 1, 11}) sbt::click(s->ctl("iget", i));
    sbt::hover(s->ctl("iget", 5));
    shot("currencyform-collecting");
    print(s, "lblexam", "currencyform");
    sbt::click(s->ctl("opt4"));
    s->ctl("lblamt").setCaption("$ 1000.00"); // the widest amount
    // Twenty-seven pieces worth 999.91, just short of the amount shown, stretch the sum line about
    // as far as a hard problem could.
    for (int i : {11, 11, 11, 11, 11, 11, 11, 11, 11, 10, 9, 9, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 4, 3, 2, 1})
        sbt::click(s->ctl("iget", i));
    shot("currencyform-hard");
}

TEST_F(MoneyShots, Shopping) {
    Screen* s = sbt::open("buycalculateform");
    ASSERT_NE(s, nullptr);
    shot("buycalculateform");
    // ithing1 is clicked twice, with another thing in between, so the picture includes a repeated
    // purchase.
    for (int k : {1, 16, 1, 12, 10}) sbt::click(s->ctl(QString("ithing%1").arg(k)));
    sbt::type(s->ctl("iamt", 0), "4");
    sbt::type(s->ctl("iamt", 1), "5");
    sbt::hover(s->ctl("ithing3"));
    shot("buycalculateform-shopping");
    s->ctl("cmbtype").setListIndex(1);
    for (int k : {12, 12, 12, 10, 16}) sbt::click(s->ctl(QString("ithing%1").arg(k)));
    // By the Tricky prices in test_moneytruth.cpp, 2.97 is three donuts at 0.99, while 14.9 is a
    // figure short of the 14.99 cake.
    sbt::type(s->ctl("iamt", 0), "2.97");
    sbt::type(s->ctl("iamt", 1), "14.9");
    shot("buycalculateform-tricky");
    // Stars 10 and 11 fill in the total and the change; the lower numbers belong to the rows of
    // the list.
    sbt::click(s->ctl("itip", 10));
    sbt::click(s->ctl("itip", 11));
    shot("buycalculateform-tips");
    print(s, "lblexercise", "buycalculateform");
}
