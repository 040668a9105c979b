/*
 * Holds the questions with their answers as a fixed table and hands out one text at a time by row
 * and column. The table is private to this code, so qalist() is the one way in: it checks the
 * column, picks the entry, then lets the row choose between the question and its answers. Nothing
 * is changed after start-up and no state is kept between calls, so calls may come in any order and
 * the same pair gives the same text.
 */
#include "facilities/english/questionlist.h"

#include <array>

namespace sb::english {

namespace {

// One column of the table, with its three texts in the order of qalist()'s rows 0, 1 and 2. The
// entries are filled by position, so swapping two members here would swap the texts on the screen
// without a compile error. Both answers must suit the question on their own, since the screen
// shows them together as separate samples. The pointers refer to string literals, which live as
// long as the program, so nothing has to be freed.
struct QuestionRow {
    const char* question;
    const char* first;
    const char* second;
};

// Read aloud to the child, so written as a teacher would write them.
const std::array<QuestionRow, kQuestionCount> kQuestions = {{
    {"What is your name?", "My name is Jason.", "My name is Christina."},
    {"Where are you from?", "I am from Canada.", "I am from Germany."},
    {"Where do you live?", "I live in Toronto, Ontario.", "I live in Ahmedabad, Gujarat."},
    {"How old are you?", "I am 6 years old.", "I am 14 years old."},
    {"Which school do you go to?", "I go to Quillmont Public School.", "I go to Sennavale Public School."},
    {"What grade are you in?", "I am in grade one.", "I am in grade eight."},
    {"Who is your class teacher?", "My class teacher is Mrs. White.", "My class teacher is Mr. Jones."},
    {"When do you wake up in the morning?", "I wake up at 7 a.m.", "I wake up at 8 a.m."},
    {"What do you like to play?", "In summer, I like to play soccer and basketball.",
     "In winter, I like to play indoor games."},
    {"What do you like to eat?", "I like to eat pizza and pasta.", "I like to eat fruits and vegetables."},
    {"Where do you like to go?", "In summer, I like to go to parks and the zoo.",
     "In winter, I like to go to the shopping malls."},
    {"What do you like to do at home?", "I like to paint and draw at home.",
     "I like to use the computer and watch TV at home."},
    {"Who is your favourite cartoon character?", "My favourite cartoon character is Arthur.",
     "My favourite cartoon character is Donald Duck."},
    {"What time do you go to bed?", "I go to bed at 9:30 p.m.", "I go to bed at 10:30 p.m."},
    {"What do you want to become?", "I want to become a police officer.", "I want to become a teacher."},
    {"What is your favourite colour?", "My favourite colour is blue.", "My favourite colour is pink."},
    {"Are you hungry?", "Yes, I am hungry.", "No, I am not."},
    {"How are you doing?", "I am doing well. How are you?", "I am fine. How are you?"},
    {"Where are you going?", "I am going for lunch.", "We are going shopping."},
    {"Are you busy today?", "Yes, I am very busy today.", "No, I am free today."},
    {"Could you help me do this?", "Sorry, I am busy right now.", "Yes, I can help you."},
    {"What time is it?", "It is 4:30 p.m.", "The time is 10:30 a.m."},
    {"Are you OK?", "Yes, I am all right.", "No, I am not feeling well."},
    {"Do you like it?", "Yes, I like it.", "No, I don't like it."},
    {"Do you want it?", "Yes, I want it.", "No, I don't want it."},
    {"What is your favourite subject?", "My favourite subject is science.", "Math is my favourite subject."},
    {"Do you want to buy it?", "Yes, I want to buy it.", "No, I don't want to buy it."},
    {"Have you done your homework?", "Yes, I have done it.", "No, I haven't finished it yet."},
    {"Do you want to come with me?", "Yes, I want to come with you.", "No, I don't want to come."},
    {"Do you want to go there?", "Yes, I want to go there.", "No, I don't want to go there."},
    {"Do you know him?", "Yes, I know him.", "No, I don't know him."},
    {"What does your dad do?", "My dad is a website developer.", "My dad works as an accountant."},
    {"What does your mom do?", "My mom is a doctor.", "My mom works at home."},
    {"Where did you go on the weekend?", "We went to the shopping mall last weekend.",
     "On the weekend, I visited the Toronto Zoo."},
    {"When will you get home?", "I will get home around 8 p.m.", "I will come home tonight."},
    {"When does your school bus come?", "The school bus comes at 7:30 a.m.", "My school bus comes around 8 a.m."},
    {"When will we meet?", "We will meet on Monday.", "We are going to meet this coming weekend."},
    {"What do you want to buy on Boxing Day?", "I want to buy a TV.", "I want to buy a smartwatch."},
    {"Is it good?", "Yes, it is very good.", "No, it is not good."},
    {"How does it taste?", "It is delicious.", "It tastes very sweet."},
    {"Is it comfortable?", "Yes, it is very comfortable.", "No, it is not very comfortable."},
    {"Is it new?", "Yes, it is brand new.", "No, it is 3 years old."},
    {"Is it cold?", "Yes, it is very cold.", "No, it is hot."},
    {"Do you know the answer to this question?", "Yes, I know the answer.",
     "Sorry, I don't know the answer."},
    {"Would you like to come with me?", "Yes, I would like to come with you.", "Sorry, I cannot come with you."},
    {"Are you coming to the party?", "Sure, I am coming to the party.", "Sorry, I am not coming."},
    {"What is your favourite festival?", "My favourite festival is Christmas.", "Diwali is my favourite festival."},
    {"What do you like to read?", "I like to read comic books.", "I like to read storybooks."},
    {"How do you get to school?", "I go to school by bus.", "I walk to school with my sister."},
    {"What do you like to watch?", "I like to watch funny videos.", "I like to watch children's movies."},
    {"What do you like to do in your free time?", "In my free time, I like to draw pictures.",
     "I like to read books in my free time."},
    {"Who is your best friend?", "Joanne is my best friend.", "Ethan and Christina are my best friends."},
    {"What is your favourite cartoon series?", "My favourite cartoon series is Paw Patrol.",
     "Arthur is my favourite cartoon series."},
    {"What did you get for your birthday?", "I got a new bike for my birthday.",
     "I got a board game for my birthday."},
    {"What is your favourite place to visit?", "My favourite place to visit is Harbourfront.",
     "Niagara Falls is my favourite place to visit."},
    {"Where is your school bag?", "My school bag is under the table.", "My school bag is in the living room."},
    {"When is your birthday?", "My birthday is on October 22.", "My birthday is on August 1."},
    {"Are you learning any special skills?", "Yes, I am learning martial arts.", "Yes, I am learning to swim."},
    {"Are you ready to go?", "Yes, I am ready to go.", "Sorry, I am not ready yet."},
    {"Will you wait for me?", "Yes, I will wait for you. Please hurry up.",
     "Sorry, I am in a hurry. I cannot wait for you."},
}};

} // namespace

// The array is sized by kQuestionCount, so the count and the entries must change together. An
// entry too many does not compile, but one too few does: the last entry is then left with null
// pointers and its column reads as empty text. An entry's position is its column number, so
// inserting a question in the middle moves the later ones up by one.
QString qalist(int row, int column) {
    // Checked before the table is touched, as std::array's [] does no range check of its own.
    // Column 0 must be refused here too: less one and turned into std::size_t it would become a
    // huge index.
    if (column < 1 || column > kQuestionCount) return {};
    // Columns count from 1 and the array from 0: column 1 reads entry 0, "What is your name?", and
    // column 60 reads entry 59, "Will you wait for me?".
    const QuestionRow& q = kQuestions[std::size_t(column - 1)];
    switch (row) {
    // The literals are read as UTF-8, so an accented letter in a new sentence comes out right if
    // the source is saved and compiled as UTF-8. Each call builds a new QString, which the caller
    // may change without touching the table.
    case 0: return QString::fromUtf8(q.question);
    case 1: return QString::fromUtf8(q.first);
    case 2: return QString::fromUtf8(q.second);
    // Reached by a negative row or one above 2; the caller gets the same empty text as for a
    // column out of range.
    default: return {};
    }
}

} // namespace sb::english
