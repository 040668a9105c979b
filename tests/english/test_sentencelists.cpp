// The sentence lists, the auto text and the questions: their sizes, their
// places, and that every text reads as a teacher would write it.
#include "facilities/english/questionlist.h"
#include "facilities/english/sentencelists.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace sb::english;

namespace {

QStringList everyText() {
    SentenceLists l;
    fillSentenceScreenLists(l);
    QStringList all = l.EasySentences + l.MediumSentences + l.HardSentences + autoTextSentences();
    for (int q = 1; q <= kQuestionCount; ++q)
        for (int row = 0; row < 3; ++row)
            all << qalist(row, q);
    return all;
}

} // namespace

TEST(SentenceLists, SizesPlacesAndTheMenusLeadingSpace) {
    SentenceLists screen;
    fillSentenceScreenLists(screen);
    EXPECT_EQ(screen.EasySentences.size(), 115);
    EXPECT_EQ(screen.MediumSentences.size(), 90);
    EXPECT_EQ(screen.HardSentences.size(), 142);
    EXPECT_EQ(screen.at(1, 1), "Thank you.");
    EXPECT_EQ(screen.at(1, 115), "Today is a holiday.");
    EXPECT_EQ(screen.at(2, 3), "Today is Sunday.");
    EXPECT_EQ(screen.at(2, 90), "I like to go to the restaurant.");
    EXPECT_EQ(screen.at(3, 142), "I would like to solve your problem.");
    EXPECT_EQ(screen.at(1, 0), "");
    EXPECT_EQ(screen.at(3, 143), "");
    // Repeated texts stay places of their own.
    EXPECT_EQ(screen.at(1, 24), "Try again.");
    EXPECT_EQ(screen.at(1, 40), "Try again.");
    EXPECT_EQ(screen.at(2, 15), "Please wait here.");
    EXPECT_EQ(screen.at(2, 80), "Please wait here.");

    SentenceLists menu;
    fillMenuSentenceLists(menu);
    EXPECT_EQ(menu.at(1, 1), " Thank you.");
    EXPECT_EQ(menu.at(3, 142), " I would like to solve your problem.");
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(menu.level(level).size(), screen.level(level).size());
        for (int p = 1; p <= menu.level(level).size(); ++p) {
            EXPECT_EQ(menu.at(level, p), " " + screen.at(level, p));
            EXPECT_FALSE(screen.at(level, p).isEmpty());
        }
    }
}

TEST(SentenceLists, AutoTextIsTheEasyAndMediumSentencesWithOneMoreWish) {
    SentenceLists l;
    fillSentenceScreenLists(l);
    const QStringList& auto_ = autoTextSentences();
    ASSERT_EQ(auto_.size(), 206);
    EXPECT_EQ(auto_.mid(0, 115), l.EasySentences);
    EXPECT_EQ(auto_[115], "Write it down.");
    const int wish = int(auto_.indexOf("I wish you a happy birthday."));
    EXPECT_EQ(wish, 115 + 74);
    EXPECT_EQ(auto_.mid(115, 74) + auto_.mid(wish + 1), l.MediumSentences);
    EXPECT_EQ(auto_.last(), "I like to go to the restaurant.");
    EXPECT_EQ(QSet<QString>(auto_.begin(), auto_.end()).size(), 194) << "twelve texts stand in two slots";
}

TEST(SentenceLists, TextsAreMendedAndEndLikeSentences) {
    // Faults a child would copy; none of them may be left anywhere.
    const QStringList faults = {"ws ",      "forword",      "nabour",       "breadth",   "neccessary",
                                "Dont ",    "dont ",        " '",           "accoutant", "decicious",
                                "vey ",     "Rightnow",     " ?",           " !",        "draw omething",
                                "Lets ",    "grand father", "grand mother", "christmas", "saturday",
                                "monday",   "boxing day",   "Petrol",       "go the ",   "listen the",
                                "allow to", "Pizza",        "in hurry",     "  "};
    const QStringList all = everyText();
    for (const QString& text : all) {
        SCOPED_TRACE(text.toStdString());
        for (const QString& f : faults)
            EXPECT_FALSE(text.contains(f)) << f.toStdString();
        EXPECT_TRUE(text.endsWith('.') || text.endsWith('?') || text.endsWith('!'));
        EXPECT_TRUE(text.at(0).isUpper());
        EXPECT_EQ(text, text.trimmed());
    }
    // Questions ask, and the two answers of column 5 now end with a full stop.
    for (int q = 1; q <= kQuestionCount; ++q)
        EXPECT_TRUE(qalist(0, q).endsWith('?')) << q;
    EXPECT_EQ(qalist(1, 5), "I am studying at the Quillmont Public School.");
    EXPECT_EQ(qalist(2, 32).right(11), "accountant.");
    EXPECT_EQ(qalist(1, 40), "It is delicious.");
    EXPECT_EQ(qalist(1, 21), "Sorry! Right now I am busy.");
}

TEST(SentenceLists, QuestionTable) {
    EXPECT_EQ(qalist(0, 1), "What is your name?");
    EXPECT_EQ(qalist(2, 60), "Sorry, I am in a hurry. I cannot wait for you.");
    // Columns 38 and 54 hold the same question with the same answers.
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(qalist(row, 38), qalist(row, 54));
    EXPECT_NE(qalist(1, 11), qalist(1, 49));
    EXPECT_EQ(qalist(0, 0), "");
    EXPECT_EQ(qalist(0, 61), "");
    EXPECT_EQ(qalist(3, 1), "");
    EXPECT_EQ(qalist(-1, 1), "");
}

TEST(SentenceLists, SentenceCaseCapitalisesTheFirstLetterAndKeepsTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Today is Sunday.", "Today is Sunday."},
        {"today is Sunday.", "Today is Sunday."},
        {"please turn off the TV.", "Please turn off the TV."},
        {"Do you like to speak English?", "Do you like to speak English?"},
        {"i", "I"},
        {"", ""},
        {" leading space", " leading space"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sentenceCase(c.in), c.out) << c.in;
}
