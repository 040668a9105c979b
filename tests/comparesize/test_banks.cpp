// The two question banks: sentences, keys and judging by exact text, the
// draws, and the answer data mended where it was plainly wrong.
#include "facilities/comparesize/comparebank.h"
#include "facilities/estimatemeasure/estimatebank.h"
#include "platform/random.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <set>

using namespace sb;
namespace cs = sb::comparesize;
namespace em = sb::estimatemeasure;

namespace {
class Banks : public ::testing::Test {
protected:
    // Each test gets a new fixture and so starts the same sequence from seed 5, whatever ran
    // before it.
    Draws draws{5};
};
} // namespace

TEST_F(Banks, QuestionSentencesAskWithIsOnlyForAdjectives) {
    struct Case {
        int n;
        const char* word;
        const char* sentence;
        const char* right;
    } cases[] = {
        {1, "bigger", "What is bigger soccer ball or tennis ball?", "soccer ball"},
        {1, "smaller", "What is smaller soccer ball or tennis ball?", "tennis ball"},
        {2, "carries more passengers", "What carries more passengers cruise or boat?", "cruise"},
        {6, "needs less food", "What needs less food bear or monkey?", "monkey"},
        {9, "carries more riders", "What carries more riders Ferris Wheel or Merry-Go-Round?", "Ferris Wheel"},
        {20, "bigger", "What is bigger TV or tablet?", "TV"},
        {21, "smaller", "What is smaller orange car or green car?", "green car"},
        {31, "contains more coffee", "What contains more coffee teapot or coffee cup?", "teapot"},
        {38, "shorter", "What is shorter pants or jacket?", "jacket"},
        // Mended: a giraffe is taller than an elephant, a horse bigger than a leopard.
        {24, "taller", "What is taller elephant or giraffe?", "giraffe"},
        {24, "shorter", "What is shorter elephant or giraffe?", "elephant"},
        {24, "bigger", "What is bigger elephant or giraffe?", "elephant"},
        {26, "bigger", "What is bigger leopard or horse?", "horse"},
        {26, "smaller", "What is smaller leopard or horse?", "leopard"},
        {26, "heavier", "What is heavier leopard or horse?", "horse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        // An adjective takes "is", as in "What is bigger ...", while a phrase brings its own verb,
        // as in "What needs less food ...".
        EXPECT_EQ(cs::questionSentence(c.n, c.word), c.sentence);
        EXPECT_EQ(cs::rightThing(c.n, c.word), c.right);
        // The table holds the thing in its ordinary spelling, and the judge compares with the
        // capitals the option shows.
        EXPECT_TRUE(cs::judgeCaption(c.n, c.word, QString(c.right).toUpper()));
        // Picks whichever thing of the pair is not the right one. For pair 1 and "bigger" the
        // right one is thing1, so "TENNIS BALL" must be refused.
        EXPECT_FALSE(cs::judgeCaption(c.n, c.word, c.right == QString(cs::thingPair(c.n).thing1)
                                                       ? cs::thingPair(c.n).thing2.toUpper()
                                                       : cs::thingPair(c.n).thing1.toUpper()));
    }
    // Judged by the capitals the options show, exactly.
    EXPECT_FALSE(cs::judgeCaption(1, "bigger", "soccer ball"));
    // One trailing blank is enough to be refused; the caption is not trimmed.
    EXPECT_FALSE(cs::judgeCaption(1, "bigger", "SOCCER BALL "));
}

TEST_F(Banks, EveryComparisonWordDecidesOneThing) {
    std::set<QString> words;
    for (int n = 1; n <= cs::kPairCount; ++n) {
        const cs::ThingPair& p = cs::thingPair(n);
        SCOPED_TRACE(n);
        // Only an even number of words from 2 to 10 passes, so adding a single word to a pair
        // fails here.
        EXPECT_TRUE(p.words.size() == 2 || p.words.size() == 4 || p.words.size() == 6 || p.words.size() == 8 ||
                    p.words.size() == 10);
        for (const cs::WordKey& w : p.words) {
            words.insert(w.word);
            // The key is the number of the right thing, 1 for thing1 and 2 for thing2.
            EXPECT_TRUE(w.right == 1 || w.right == 2) << w.word.toStdString();
            EXPECT_TRUE(cs::adjectiveWords().contains(w.word) || cs::phraseWords().contains(w.word));
            // The two verdicts must differ, so exactly one caption is accepted. Accepting both or
            // refusing both fails.
            EXPECT_NE(cs::judgeCaption(n, w.word, p.thing1.toUpper()), cs::judgeCaption(n, w.word, p.thing2.toUpper()));
        }
        EXPECT_FALSE(p.thing1.contains("soccar"));
    }
    // Counts different words over the whole bank. A second spelling of a known word would raise it
    // to 24.
    EXPECT_EQ(words.size(), 23u);
    EXPECT_EQ(cs::pictureA(7), "/ameasurement/7a.jpg");
    EXPECT_EQ(cs::pictureB(40), "/ameasurement/40b.jpg");
}

TEST_F(Banks, SlotTwoSkipsSlotOnesPair) {
    // When the two numbers are equal the next one is taken, and after 40 comes 1. When they
    // differ, the second number comes back unchanged.
    EXPECT_EQ(cs::slotTwoNumber(39, 39), 40);
    EXPECT_EQ(cs::slotTwoNumber(40, 40), 1);
    EXPECT_EQ(cs::slotTwoNumber(40, 12), 12);
    std::set<int> seen;
    // Even draws would give each of the 40 numbers about 50 turns, so a number that never appears
    // points to the range and not to luck.
    for (int k = 0; k < 2000; ++k) {
        const int n = cs::drawPairNumber(draws);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 40);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 40u);
}

TEST_F(Banks, WordDrawFollowsTheListAndKeepsItsValue) {
    int shorter = 0;
    for (int k = 0; k < 3000; ++k) {
        // Cleared on each round, so a call that left the place unwritten would fail the lower
        // bound instead of passing with an old value.
        std::int32_t v = 0;
        const QString w = cs::drawWord(draws, 3, v);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 10);
        // The place counts from 1, hence the - 1. The two range checks come first because they
        // keep this index inside the list.
        EXPECT_EQ(cs::thingPair(3).words[v - 1].word, w);
        shorter += w == "shorter";
    }
    // "shorter" stands twice in the ten words of pair 3.
    EXPECT_NEAR(shorter / 3000.0, 0.2, 0.03);
}

TEST_F(Banks, CheckansLeavesItsVerdictForAWordThePairDoesNotHold) {
    QString verdict;
    cs::checkans(1, "bigger", "SOCCER BALL", verdict);
    EXPECT_EQ(verdict, "True");
    cs::checkans(1, "smaller", "SOCCER BALL", verdict);
    EXPECT_EQ(verdict, "False");
    // Pair 1 holds neither "runs faster" nor an empty word, so the verdict expected below is the
    // "False" left by the call before.
    cs::checkans(1, "runs faster", "SOCCER BALL", verdict);
    cs::checkans(1, "", "TENNIS BALL", verdict);
    EXPECT_EQ(verdict, "False");
}

TEST_F(Banks, GetansJudgesTheExactText) {
    struct Case {
        int n;
        const char* text;
        const char* verdict;
    } cases[] = {
        {2, "5 Meters", "True"},  {2, "4 Meters", "True"},  {2, "6 Meters", "True"},
        {2, "5 meters", "False"}, {2, "5 Meters ", "False"}, {2, "5 Metres", "False"},
        {2, "60 Centimeters", "False"}, {2, "5 Feet", "False"}, {6, "5 Meters", "True"},
        {13, "5 Meters", "True"}, {14, "5 Meters", "False"}, {18, "5 Meters", "False"},
        {27, "25.5 Inches", "True"}, {27, "648 Millimeters", "True"},
        {23, "1 Liter", "True"}, {43, "1 Liter", "False"}, {43, "1 Litre", "True"},
    };
    // The table covers several accepted numbers for one question, then small letters, a trailing
    // blank, another spelling and another unit. "1 Liter" is right for question 23 and wrong for
    // 43, which keys "1 Litre": the spelling belongs to the question.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " for " + std::to_string(c.n));
        // Starts at a word that is no verdict, so a question getans did not judge would show up as
        // "unset".
        QString verdict = "unset";
        em::getans(c.n, c.text, verdict);
        EXPECT_EQ(verdict, c.verdict);
    }
    QString verdict = "unset";
    // 0 and 52 have no question. The verdict has to come back untouched, not as "False".
    em::getans(0, "5 Meters", verdict);
    em::getans(52, "5 Meters", verdict);
    EXPECT_EQ(verdict, "unset");
}

TEST_F(Banks, EveryPairOffersExactlyOneRightMeasurementInEverySlot) {
    // Twelve combinations for each question: three pairs in each of four slots. The slot matters
    // because some slots word an option differently.
    for (int n = 1; n <= em::kQuestionCount; ++n)
        for (int slot = 1; slot <= 4; ++slot)
            for (int pair = 1; pair <= 3; ++pair) {
                SCOPED_TRACE(QString("question %1 pair %2 slot %3").arg(n).arg(pair).arg(slot).toStdString());
                const bool a = em::isRightAnswer(n, em::optionText(n, pair, 1, slot));
                const bool b = em::isRightAnswer(n, em::optionText(n, pair, 2, slot));
                // True against false in either order, so a pair with two right options or none
                // fails.
                EXPECT_NE(a, b);
            }
}

TEST_F(Banks, TextsTheChildReadsAreSpelledAndMeasuredSoundly) {
    // A number other than one takes the plural; no misspelt or wrong-kind units.
    const QRegularExpression singular(R"(^(\d+(\.\d+)?) (Gram|Pound|Meter|Centimeter|Inch|Foot|Liter|Litre|Kilogram|Milliliter|Mile|Kilometer|Acre)$)");
    const QRegularExpression misspelt("soccar|Miligram|juicebox|Foots", QRegularExpression::CaseInsensitiveOption);
    for (int n = 1; n <= em::kQuestionCount; ++n) {
        SCOPED_TRACE(n);
        const QString q = em::questionText(n);
        EXPECT_FALSE(misspelt.match(q).hasMatch()) << q.toStdString();
        // Starts from the key itself and adds the 24 option texts, 4 slots by 3 pairs by 2
        // options, so the accepted answers are held to the same spelling rules.
        QStringList texts = em::answerKey(n);
        for (int slot = 1; slot <= 4; ++slot)
            for (int pair = 1; pair <= 3; ++pair) texts << em::optionText(n, pair, 1, slot) << em::optionText(n, pair, 2, slot);
        bool volume = false;
        for (const QString& t : texts) {
            EXPECT_FALSE(misspelt.match(t).hasMatch()) << t.toStdString();
            // The pattern covers the whole text. "5 Meter" matches and fails on its 5, "1 Meter"
            // matches and passes, and "5 Meters" does not match at all.
            const auto m = singular.match(t);
            if (m.hasMatch()) {
                EXPECT_EQ(m.captured(1), "1") << t.toStdString();
            }
            // Only texts in the key count; a wrong option in liters does not make the question one
            // of volume. "Lit" finds Liter and Litre, but Milliliter has a small l and is looked
            // for by name.
            if (em::answerKey(n).contains(t) && (t.contains("Lit") || t.contains("Milliliter"))) volume = true;
            if (q.contains("area")) {
                // Wrong options of an area question may use other units; the keyed ones must be
                // square.
                EXPECT_TRUE(!em::answerKey(n).contains(t) || t.contains("Square")) << t.toStdString();
            }
        }
        // A volume is a capacity, never a weight.
        if (volume) {
            EXPECT_TRUE(q.contains("capacity")) << q.toStdString();
        }
        if (q.contains("capacity")) {
            // Ignoring case lets "gram" find Gram, Kilogram and Milligram alike.
            for (const QString& t : em::answerKey(n)) EXPECT_FALSE(t.contains("gram", Qt::CaseInsensitive));
        }
    }
    // The school bus asks a width and keys widths only.
    EXPECT_TRUE(em::questionText(4).contains("width"));
    EXPECT_FALSE(em::answerKey(4).contains("44 Feet"));
}

TEST_F(Banks, SlotsTwoToFourShowTheirOwnTexts) {
    EXPECT_EQ(em::questionText(1, 1), "Estimate the weight of the elephant.");
    // Slot 3 writes this sentence without the full stop, so slot texts cannot be swapped for one
    // another.
    EXPECT_EQ(em::questionText(1, 3), "Estimate the weight of the elephant");
    EXPECT_EQ(em::questionText(11, 3), "Estimate the size of the cellphone.");
    EXPECT_TRUE(em::questionText(29).endsWith('.'));
    // The arguments are question, pair, option and slot. Option 2 of this pair differs between
    // slots 1 and 2, and the key must accept slot 2's own text as well.
    EXPECT_EQ(em::optionText(7, 3, 2, 1), "800 Milliliters");
    EXPECT_EQ(em::optionText(7, 3, 2, 2), "700 Milliliters");
    EXPECT_TRUE(em::isRightAnswer(7, "700 Milliliters"));
    EXPECT_EQ(em::optionText(14, 2, 2, 4), "25 Meters");
    EXPECT_EQ(em::optionText(22, 1, 1, 3), "26 Inches");
    EXPECT_EQ(em::optionText(22, 1, 1, 4), "16 Inches");
    EXPECT_EQ(em::optionText(25, 1, 2, 2), "1 Gram");
    EXPECT_EQ(em::optionText(25, 1, 2, 3), "2 Grams");
    EXPECT_EQ(em::questionPicture(7), "/emeasurement/7.jpg");
}

TEST_F(Banks, GenqueDrawsEachPairAndWritesTheSheetTexts) {
    // Four places so that pairs 1 to 3 can index directly; place 0 stays unused.
    int pairs[4] = {};
    std::int32_t p = 0;
    QString option1, option2, question, sheet1, sheet2;
    // The struct refers to the variables above, so genque writes straight into them and they must
    // outlive it. That is how p can change although texts is const.
    const em::SheetTexts texts{p, option1, option2, question, sheet1, sheet2};
    for (int k = 0; k < 900; ++k) {
        em::genque(draws, 1, texts);
        // Checked before p is used as an index just below.
        ASSERT_GE(p, 1);
        ASSERT_LE(p, 3);
        ++pairs[p];
        EXPECT_EQ(question, "Estimate the weight of the elephant.");
        EXPECT_EQ(sheet1, em::optionText(1, p, 1));
        EXPECT_EQ(sheet2, em::optionText(1, p, 2));
        EXPECT_EQ(option1, sheet1);
        EXPECT_EQ(option2, sheet2);
    }
    // A third of 900 is 300, and the margin of 0.06 allows 246 to 354.
    for (int q = 1; q <= 3; ++q) EXPECT_NEAR(pairs[q] / 900.0, 1 / 3.0, 0.06);
    // Numbers just outside the bank must write nothing, so the marker text survives both calls.
    question = "kept";
    em::genque(draws, 0, texts);
    em::genque(draws, 52, texts);
    EXPECT_EQ(question, "kept");
}
