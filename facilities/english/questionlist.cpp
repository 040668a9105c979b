#include "facilities/english/questionlist.h"

#include <array>

namespace sb::english {

namespace {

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
    {"In which school are you studying?", "I am studying at the Quillmont Public School.",
     "I am studying at the Sennavale Public School."},
    {"In which grade are you studying?", "I am studying in grade one.", "I am studying in grade eight."},
    {"Who is your class teacher?", "My class teacher is Mrs. White.", "My class teacher is Mr. Jones."},
    {"When do you wake up in the morning?", "I wake up at 7:00 a.m.",
     "I wake up at 8:00 a.m."},
    {"What do you like to play?", "In summer, I like to play soccer and basketball.",
     "In winter, I like to play indoor games."},
    {"What do you like to eat?", "I like to eat pizza and pasta.", "I like to eat fruits and vegetables."},
    {"Where do you like to go?", "In summer, I like to go to the parks and zoo.",
     "In winter, I like to go to the shopping malls."},
    {"What do you like to do at home?", "I like to do painting and drawing at home.",
     "I like to use the computer and watch TV at home."},
    {"Who is your favourite cartoon character?", "My favourite cartoon character is Arthur.",
     "My favourite cartoon character is Donald Duck."},
    {"When do you sleep at night?", "I go to sleep at 9:30 p.m.", "I go to sleep at 10:30 p.m."},
    {"What do you want to become?", "I want to become a police officer.", "I want to become a teacher."},
    {"Which is your favourite colour?", "My favourite colour is blue.", "My favourite colour is pink."},
    {"Are you hungry?", "Yes, I am hungry.", "No, I am not."},
    {"How are you doing?", "I am doing well. How are you?", "I am fine. How are you?"},
    {"Where are you going?", "I am going for lunch.", "We are going shopping."},
    {"Are you busy today?", "Yes, I am very busy today.", "No, I am free today."},
    {"Could you help me do this?", "Sorry! Right now I am busy.", "Yes! I can help you."},
    {"What time is it?", "It is 4:30 p.m.", "The time is 10:30 a.m."},
    {"Are you OK?", "Yes, I am alright.", "No, I am not feeling good."},
    {"Do you like it?", "Yes, I like it.", "No, I don't like it."},
    {"Do you want it?", "Yes, I want it.", "No, I don't want it."},
    {"Which is your favourite subject?", "My favourite subject is Science.", "Math is my favourite subject."},
    {"Do you want to buy it?", "Yes, I want to buy it.", "No, I don't want to buy it."},
    {"Have you done your homework?", "Yes, I have done it.", "No, I haven't finished yet."},
    {"Do you want to come with me?", "Yes, I want to come with you.", "No, I don't want to come."},
    {"Do you want to go there?", "Yes, I want to go there.", "No, I don't want to go there."},
    {"Do you know him?", "Yes, I know him.", "No, I don't know him."},
    {"What does your dad do?", "My dad is a website developer.", "My dad is working as an accountant."},
    {"What does your mom do?", "My mom is a doctor.", "My mom is a housewife."},
    {"Where did you go on the weekend?", "We went to the shopping mall last weekend.",
     "On the weekend, I visited the Toronto Zoo."},
    {"When will you arrive at home?", "I will arrive at home around 8 p.m.", "I will come home at night."},
    {"When does your school bus come?", "The school bus comes at 7:30 a.m.", "My school bus comes around 8 a.m."},
    {"When will we meet?", "We will meet on Monday.", "We are going to meet this coming weekend."},
    {"What do you want to buy on Boxing Day?", "I want to buy a TV.", "I want to buy a smart watch."},
    {"Is it good?", "It is very good.", "It is not good."},
    {"How does it taste?", "It is delicious.", "It tastes very sweet."},
    {"Is it comfortable?", "It is very comfortable.", "It is not so comfortable."},
    {"Is it new?", "It is brand new.", "No, it is 3 years old."},
    {"Is it cold?", "Yes, it is very cold.", "No, it is hot."},
    {"Do you know the answer to this question?", "Yes, I know its answer.",
     "Sorry, I don't have any answer for that."},
    {"Would you like to come with me?", "Yes, I would like to come with you.", "Sorry, I cannot come with you."},
    {"Are you coming to the party?", "Sure, I am coming to the party.", "Sorry, I am not coming."},
    {"What is your favourite festival?", "My favourite festival is Christmas.", "Diwali is my favourite festival."},
    {"What do you like to read?", "I like to read the comic books.", "I like to read the story books."},
    {"Where do you like to go?", "I like to go to the school.", "I like to go to the library."},
    {"What do you like to watch?", "I would like to watch funny videos.", "I like to watch children's movies."},
    {"What do you like to do in your free time?", "In my free time, I like to draw pictures.",
     "I like to read books in my free time."},
    {"Who is your best friend?", "Joanne is my best friend.", "Ethan and Christina are my best friends."},
    {"Which is your favourite cartoon series?", "My favourite cartoon series is Paw Patrol.",
     "Arthur is my favourite cartoon series."},
    {"What do you want to buy on Boxing Day?", "I want to buy a TV.", "I want to buy a smart watch."},
    {"Which is your favourite place to visit?", "My favourite place to visit is Harbourfront.",
     "Niagara Falls is my favourite place to visit."},
    {"Where is your school bag?", "My school bag is under the table.", "My school bag is in the living room."},
    {"What is your birth date?", "My birth date is 22nd October 2014.", "My birth date is 1st August 2004."},
    {"Are you learning any special skills?", "I am learning martial arts.", "I am learning swimming."},
    {"Are you ready to go?", "Yes, I am ready to go.", "Sorry, I am not ready yet."},
    {"Will you wait for me?", "Yes, I am waiting for you. Please hurry up.",
     "Sorry, I am in a hurry. I cannot wait for you."},
}};

} // namespace

QString qalist(int row, int column) {
    if (column < 1 || column > kQuestionCount) return {};
    const QuestionRow& q = kQuestions[std::size_t(column - 1)];
    switch (row) {
    case 0: return QString::fromUtf8(q.question);
    case 1: return QString::fromUtf8(q.first);
    case 2: return QString::fromUtf8(q.second);
    default: return {};
    }
}

} // namespace sb::english
