// The sentence lists, the auto text and the questions: their sizes, their
// places, and that every text reads as a teacher would write it.
#include "facilities/english/questionlist.h"
#include "facilities/english/sentencelists.h"

#include <QRegularExpression>
#include <set>
#include <gtest/gtest.h>

using namespace sb::english;

namespace {

// Checks the fixed English texts without opening a screen. The tests fill a SentenceLists of their
// own, read it by level and place, and read the questions by row and column, where row 0 is the
// question and rows 1 and 2 its answers. Places and columns count from 1, but the auto text is a
// plain list counted from 0. The searches for faulty wording run over the joined list made here,
// which takes the screen's sentences and not the menu's, whose leading space would fail the
// trimming check.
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
    EXPECT_EQ(screen.at(3, 142), "I would like to help you solve your problem.");
    // Places run from 1 to the size of the level. One step outside at either end, 0 here and 143
    // for the 142 hard sentences, gives an empty text and no failure.
    EXPECT_EQ(screen.at(1, 0), "");
    EXPECT_EQ(screen.at(3, 143), "");
    // Repeated texts stay places of their own.
    EXPECT_EQ(screen.at(1, 24), "Try again.");
    // The same text as at place 24. Removing the repeat would move every later sentence down by
    // one place, and the checks on places such as 115 would then fail.
    EXPECT_EQ(screen.at(1, 40), "Try again.");
    EXPECT_EQ(screen.at(2, 15), "Please wait here.");
    EXPECT_EQ(screen.at(2, 80), "Please wait here.");

    SentenceLists menu;
    fillMenuSentenceLists(menu);
    EXPECT_EQ(menu.at(1, 1), " Thank you.");
    EXPECT_EQ(menu.at(3, 142), " I would like to help you solve your problem.");
    for (int level = 1; level <= 3; ++level) {
        // The loop below runs over the menu's size alone, so a shorter menu list would leave the
        // screen's last places unchecked if the sizes were not compared first.
        ASSERT_EQ(menu.level(level).size(), screen.level(level).size());
        for (int p = 1; p <= menu.level(level).size(); ++p) {
            EXPECT_EQ(menu.at(level, p), " " + screen.at(level, p));
            // An empty place on both sides would still satisfy a comparison that only adds a
            // space, if the menu held a single space there, so emptiness is tested by itself.
            EXPECT_FALSE(screen.at(level, p).isEmpty());
        }
    }
}

TEST(SentenceLists, AutoTextIsTheEasyAndMediumSentencesWithOneMoreWish) {
    SentenceLists l;
    fillSentenceScreenLists(l);
    const QStringList& auto_ = autoTextSentences();
    // 115 easy and 90 medium sentences make 205, and the added wish makes 206. The test stops here
    // on a wrong size, because the slices and indexes below rest on it.
    ASSERT_EQ(auto_.size(), 206);
    EXPECT_EQ(auto_.mid(0, 115), l.EasySentences);
    // Index 115 is the first slot after the easy sentences, which fill 0 to 114, so this is the
    // medium sentence at place 1.
    EXPECT_EQ(auto_[115], "Write it down.");
    const int wish = int(auto_.indexOf("I wish you a happy birthday."));
    // The wish stands at index 189, after the first 74 medium sentences in slots 115 to 188.
    EXPECT_EQ(wish, 115 + 74);
    // Leaving out the wish joins the 74 sentences before it to the 16 after it, in slots 190 to
    // 205, which must give the 90 medium sentences in their own order.
    EXPECT_EQ(auto_.mid(115, 74) + auto_.mid(wish + 1), l.MediumSentences);
    EXPECT_EQ(auto_.last(), "I like to go to the restaurant.");
    // A set keeps one copy of each text, so 206 slots with 194 different texts leave 12 repeats. A
    // new sentence changes this number only if its text is not in the list yet.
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
    // The search is by plain substring and minds the case: "monday" is refused and "Monday"
    // passes. Short entries reach further than one word, so "ws " also refuses a correct "knows "
    // in the middle of a sentence. Check new sentences against the list with that in mind.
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
    EXPECT_EQ(qalist(1, 5), "I go to Quillmont Public School.");
    // The word has ten letters and the full stop makes eleven, so this compares just the end of
    // the answer and leaves its beginning to the table of corrected questions.
    EXPECT_EQ(qalist(2, 32).right(11), "accountant.");
    EXPECT_EQ(qalist(1, 40), "It is delicious.");
}

// Sentences a child copies and hears, as an English teacher writes them:
// each corrected text stands in its place, and the faulty one nowhere.
TEST(SentenceLists, CorrectedSentencesStandInTheirPlaces) {
    SentenceLists l;
    fillSentenceScreenLists(l);
    const struct {
        int level, place;
        const char* text;
        // A piece of the old wording, searched for as it is written, case included. It must not
        // occur inside the corrected text: "Let me come." is a usable fault beside "Let me come
        // too." only because of its full stop.
        const char* fault;
    } cases[] = {
        {1, 17, "Enjoy your weekend.", "Good weekend."},
        {1, 29, "Stay calm.", "Be relaxed."},
        {1, 47, "Please come into this room.", "come in this room"},
        {1, 49, "Smile, please.", "Smile please."},
        {1, 55, "Come inside, please.", "inside please."},
        {1, 56, "Go outside, please.", "outside please."},
        {1, 79, "Raise your hand.", "Raise your finger."},
        {1, 110, "Enjoy your trip!", "Have a nice tour!"},
        {1, 114, "We have a festival today.", "Today is our festival."},
        {2, 23, "I like to go to school.", "go to the school"},
        {2, 31, "Let me come too.", "Let me come."},
        {2, 49, "It is time for school.", "It is school time."},
        {2, 55, "I have finished my homework.", "I finish my homework."},
        {2, 58, "Please get dressed.", "wear your clothes"},
        {2, 63, "It is January.", "the month of"},
        {2, 76, "Thank you for your good wishes.", "your best wishes"},
        {2, 82, "I like to read books.", "read the book"},
        {3, 2, "I sit on the bus.", "in the bus"},
        {3, 22, "It is bedtime.", "sleep time"},
        {3, 49, "Exercise regularly.", "Do exercise"},
        {3, 70, "I like to watch movies.", "watch the movies"},
        {3, 75, "I like to exercise.", "do exercise"},
        {3, 79, "I want to leave early today.", "go early today"},
        {3, 99, "I don't like to watch horror movies.", "the horror movies"},
        {3, 100, "Would you like to come with me?", "Do you like to come with me?"},
        {3, 104, "Do you like to read novels?", "the novels"},
        {3, 122, "I would like to know more about you.", "know about you"},
        {3, 132, "I would like to learn how to drive a car.", "drive the car"},
        {3, 142, "I would like to help you solve your problem.", "like to solve your problem"},
    };
    const QStringList all = everyText();
    for (const auto& c : cases) {
        EXPECT_EQ(l.at(c.level, c.place), c.text) << c.level << "/" << c.place;
        // The old wording is looked for in all the lists, not just at the corrected place, because
        // the same sentence can also stand in the auto text, at another level or among the
        // questions.
        for (const QString& text : all)
            EXPECT_FALSE(text.contains(c.fault)) << text.toStdString();
    }
}

// A question asked once, answers that answer it: a yes-or-no question is
// answered yes or no (or sure or sorry), a question word by a statement.
TEST(SentenceLists, EveryQuestionIsAskedOnceAndItsAnswersFit) {
    const struct {
        // Each row names its own column, so the order of the rows does not matter; 58 stands
        // before 57.
        int column;
        const char* question;
        const char* first;
        const char* second;
    } corrected[] = {
        {5, "Which school do you go to?", "I go to Quillmont Public School.", "I go to Sennavale Public School."},
        {6, "What grade are you in?", "I am in grade one.", "I am in grade eight."},
        {8, "When do you wake up in the morning?", "I wake up at 7 a.m.", "I wake up at 8 a.m."},
        {11, "Where do you like to go?", "In summer, I like to go to parks and the zoo.",
         "In winter, I like to go to the shopping malls."},
        {12, "What do you like to do at home?", "I like to paint and draw at home.",
         "I like to use the computer and watch TV at home."},
        {14, "What time do you go to bed?", "I go to bed at 9:30 p.m.", "I go to bed at 10:30 p.m."},
        {16, "What is your favourite colour?", "My favourite colour is blue.", "My favourite colour is pink."},
        {21, "Could you help me do this?", "Sorry, I am busy right now.", "Yes, I can help you."},
        {23, "Are you OK?", "Yes, I am all right.", "No, I am not feeling well."},
        {26, "What is your favourite subject?", "My favourite subject is science.", "Math is my favourite subject."},
        {28, "Have you done your homework?", "Yes, I have done it.", "No, I haven't finished it yet."},
        {32, "What does your dad do?", "My dad is a website developer.", "My dad works as an accountant."},
        {33, "What does your mom do?", "My mom is a doctor.", "My mom works at home."},
        {35, "When will you get home?", "I will get home around 8 p.m.", "I will come home tonight."},
        {38, "What do you want to buy on Boxing Day?", "I want to buy a TV.", "I want to buy a smartwatch."},
        {39, "Is it good?", "Yes, it is very good.", "No, it is not good."},
        {44, "Do you know the answer to this question?", "Yes, I know the answer.",
         "Sorry, I don't know the answer."},
        {48, "What do you like to read?", "I like to read comic books.", "I like to read storybooks."},
        {49, "How do you get to school?", "I go to school by bus.", "I walk to school with my sister."},
        {50, "What do you like to watch?", "I like to watch funny videos.", "I like to watch children's movies."},
        {53, "What is your favourite cartoon series?", "My favourite cartoon series is Paw Patrol.",
         "Arthur is my favourite cartoon series."},
        {54, "What did you get for your birthday?", "I got a new bike for my birthday.",
         "I got a board game for my birthday."},
        {58, "Are you learning any special skills?", "Yes, I am learning martial arts.",
         "Yes, I am learning to swim."},
        {57, "When is your birthday?", "My birthday is on October 22.", "My birthday is on August 1."},
        {60, "Will you wait for me?", "Yes, I will wait for you. Please hurry up.",
         "Sorry, I am in a hurry. I cannot wait for you."},
    };
    for (const auto& c : corrected) {
        EXPECT_EQ(qalist(0, c.column), c.question) << c.column;
        EXPECT_EQ(qalist(1, c.column), c.first) << c.column;
        EXPECT_EQ(qalist(2, c.column), c.second) << c.column;
    }
    // The anchor and the closing space make the opening word count as a whole. A question that
    // begins with a word in neither this list nor the one for question words, such as "Did", fails
    // below until the word is added.
    static const QRegularExpression yesNo("^(Is|Are|Do|Does|Have|Will|Would|Could|Can) ");
    static const QRegularExpression yesNoAnswer("^(Yes|No|Sure|Sorry), ");
    static const QRegularExpression wh("^(What|Where|When|Which|Who|How) ");
    std::set<QString> asked;
    for (int q = 1; q <= kQuestionCount; ++q) {
        const QString question = qalist(0, q);
        // Inserting reports false when the text is already in the set. Lower case makes two
        // questions that differ only in capitals count as the same one.
        EXPECT_TRUE(asked.insert(question.toLower()).second) << question.toStdString() << " is asked twice";
        const bool closed = yesNo.match(question).hasMatch();
        EXPECT_TRUE(closed || wh.match(question).hasMatch()) << question.toStdString();
        for (int row = 1; row <= 2; ++row) {
            const QString a = qalist(row, q);
            // The comparison works in both directions. Column 21 opens with "Could", so its
            // answers must open with a word like "Sorry," or "Yes,"; column 5 opens with "Which",
            // so an answer beginning with "Yes," would fail there.
            EXPECT_EQ(yesNoAnswer.match(a).hasMatch(), closed) << q << ": " << a.toStdString();
            EXPECT_FALSE(a.contains("Which is your") || question.contains("Which is your")) << q;
        }
    }
}

// The engine reads "7:00" as "seven zero zero": a whole hour is written as
// it is said, so that what the child sees and hears agree.
TEST(SentenceLists, NoSpokenTextWritesAWholeHourWithZeros) {
    // Matches one or two digits followed by ":00", as in "7:00" or "10:00". A time such as "9:30
    // p.m." is allowed, and column 14 uses it.
    static const QRegularExpression wholeHour("\\b\\d{1,2}:00\\b");
    for (const QString& text : everyText())
        EXPECT_FALSE(wholeHour.match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(qalist(1, 8), "I wake up at 7 a.m.");
}

// Reads the first question and the last answer, then steps just outside the table on each side.
// Columns 0 and 61 and rows -1 and 3 give an empty text, so a caller with a wrong index gets a
// blank.
TEST(SentenceLists, QuestionTable) {
    EXPECT_EQ(qalist(0, 1), "What is your name?");
    EXPECT_EQ(qalist(2, 60), "Sorry, I am in a hurry. I cannot wait for you.");
    EXPECT_EQ(qalist(0, 0), "");
    EXPECT_EQ(qalist(0, 61), "");
    EXPECT_EQ(qalist(3, 1), "");
    EXPECT_EQ(qalist(-1, 1), "");
}

TEST(SentenceLists, SentenceCaseCapitalisesTheFirstLetterAndKeepsTheRest) {
    // Only the first character may change. "TV" and "English" keep their capitals, an empty text
    // stays empty, and a text that starts with a space comes back as it was, since the function
    // does not look past the space for a letter.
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
