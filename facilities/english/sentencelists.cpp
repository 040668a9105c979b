/*
 * Keeps the practice sentences of three levels and copies them into a SentenceLists that the
 * caller owns. A small table ties each level's texts to the member that holds them, and filling
 * and reading both go through it, so a level number means the same list in both. A copy has to be
 * filled before level() or at() can find anything in it. The menu's copy differs from the screens'
 * copy by a space in front of each sentence, and the auto text is a separate joined list built
 * from the same texts.
 */
#include "facilities/english/sentencelists.h"

#include <array>

namespace sb::english {

namespace {

// Read aloud and copied by the child, so written as a teacher would write them.
const QStringList kEasy = {
    "Thank you.", "You are welcome.", "She is my mom.", "She is my sister.", "He is my dad.",
    "He is my brother.", "I am a student.", "It's OK.", "Take care.", "Nice to meet you.",
    "Good job.", "Good luck.", "Good morning.", "Good evening.", "Good night.",
    "Good afternoon.", "Enjoy your weekend.", "Happy birthday.", "Be safe.", "Be happy.",
    "Don't be sad.", "Let's go.", "Nice try.", "Try again.", "I am a boy.",
    "Best of luck.", "Please talk to me.", "Close your eyes.", "Stay calm.", "Be careful.",
    "Please relax.", "Hold my hand.", "Look at me.", "I like cake.", "I want it.",
    "Don't worry.", "Stay here.", "Be a nice boy.", "Be a nice girl.", "Try again.",
    "Are you OK?", "I am a girl.", "Listen carefully.", "Read it carefully.", "Don't come here.",
    "Please come here.", "Please come into this room.", "Do it again.", "Smile, please.", "Please stand up.",
    "Please sit down.", "Please don't cry.", "Please come with me.", "Please follow me.", "Come inside, please.",
    "Go outside, please.", "Please go there.", "Please give it to me.", "Go and play outside.", "Don't touch it.",
    "Clean the room.", "Have a nice weekend.", "Have a nice trip.", "Have a good day.", "Please wake up.",
    "Be quiet.", "Don't worry.", "It's not safe.", "It's a good idea.", "Please give it to me.",
    "Listen carefully.", "Please don't do it.", "Nice to meet you.", "Let me check.", "Do it properly.",
    "Keep walking.", "Hands up.", "Hands down.", "Raise your hand.", "Let others finish.",
    "Hold hands.", "Clean your desk.", "Give it to me.", "Tell me the answer.", "Do you understand?",
    "What do you want?", "Are you thirsty?", "Are you hungry?", "Nice job.", "Good job.",
    "It's wonderful.", "It's nice.", "Keep it up.", "Don't do it.", "Never do that again.",
    "She is my daughter.", "He is my son.", "He is my father.", "She is my mother.", "He is my brother.",
    "She is my sister.", "He is my grandfather.", "She is my grandmother.", "He is my friend.", "He is my cousin.",
    "She is my teacher.", "Have a nice journey!", "Nice to see you again.", "It's my pleasure.", "Enjoy your trip!",
    "You are welcome.", "Don't mention it.", "Have a good day!", "We have a festival today.", "Today is a holiday.",
};

// The medium list up to its good wishes, where the auto text has one more.
const QStringList kMediumBeforeWishes = {
    "Write it down.", "Today is a holiday.", "Today is Sunday.", "Tomorrow is Monday.", "Yesterday was Saturday.",
    "I like cars.", "We are family.", "I need it.", "Move forward.", "Walk slowly.",
    "Turn left.", "Turn right.", "Turn back.", "Please wait for your turn.", "Please wait here.",
    "Don't go anywhere.", "It's a good choice.", "It's a bad choice.", "I am sick today.", "I am not feeling well.",
    "Don't run on the road.", "You are my friend.", "I like to go to school.", "I follow the rules.",
    "I am a smart boy.",
    "I am a smart girl.", "Please move forward.", "Please move backward.", "Don't go alone.", "Let me go.",
    "Let me come too.", "Let me see.", "Let me speak.", "Do it yourself.", "I will not do it again.",
    "I don't know.", "I don't want to eat.", "I don't like it.", "Do your best.", "It is delicious.",
    "It is so tasty.", "It is very sweet.", "Please listen to me.", "Please follow the rules.", "Please stay in line.",
    "Please eat your food.", "Please wash your hands.", "Please clean your teeth.", "It is time for school.",
    "Now it is time to go.",
    "Please don't shout.", "Please don't make a mess here.", "Please read this book.", "I can do this.",
    "I have finished my homework.",
    "I know you.", "Please don't talk too much.", "Please get dressed.", "It's a good choice.",
    "Please make a good choice.",
    "Don't spill the water.", "Please lock the door.", "It is January.", "You are right.",
    "You are wrong.",
    "Give me the correct answer.", "I want to go there.", "I want to come with you.", "Do it by yourself.",
    "Please ask for permission.",
    "You are not allowed to do that.", "Hold it tightly.", "Wake up now.", "I wish you all the best.",
};
// The rest of the medium list, kept apart so that autoTextSentences() can put its extra sentence
// between the halves. Joined directly, the two give the medium level. A sentence may stand in the
// lists more than once, as "Please wait here." does in both halves, so a text alone does not tell
// its place.
const QStringList kMediumFromWishes = {
    "I wish you a merry Christmas.", "Thank you for your good wishes.", "I am tired.", "I like your idea.",
    "Please wait for me.", "Please wait here.", "I like to ride my bike.", "I like to read books.",
    "She is my wife.", "He is my husband.", "He is my professor.", "He is my boss.",
    "He is my neighbour.", "Thank you so much for your help.", "I feel much better today, thank you.",
    "I like to go to the restaurant.",
};

// Used for the third level only; autoTextSentences() leaves these out, so a sentence added here
// does not reach the auto text.
const QStringList kHard = {
    "Please don't waste your time.", "I sit on the bus.", "This is my favourite colour.", "Thanks for helping me.",
    "This is my favourite show.", "This is my favourite food.", "This is my favourite game.",
    "This is my favourite place.", "Please turn on the lights.", "Please turn off the lights.",
    "Please do not enter.", "Please open the door.", "Please close the door.", "Please open the window.",
    "Please close the window.", "Please give me a glass of water.", "Please drink your juice.",
    "Please don't disturb me.", "Don't eat junk food.", "Please eat healthy food.",
    "Please brush your teeth.", "It is bedtime.", "Please turn off the TV.", "Please turn on the TV.",
    "Please don't fight.", "You are a handsome boy.", "You are a beautiful girl.", "You are a kind lady.",
    "You are a good man.", "I like your suggestion.", "Please draw something on the paper.", "Take a deep breath.",
    "Please tell me the truth.", "Please don't lie.", "I want something to eat.", "I want to do my homework.",
    "I want to finish my project.", "Please find it.", "Solve it by yourself.", "Please give me the answer.",
    "Think carefully.", "Try to remember.", "Don't forget.", "Please focus here.",
    "Please knock on the door.", "Please complete your task.", "I am very happy for you.", "I miss you.",
    "Exercise regularly.", "Take a left turn.", "Take a right turn.", "Please call me.",
    "I am free today.", "I am very busy today.", "I got your message.", "Keep it secret.",
    "Don't tell anyone.", "It is raining.", "Let me say something.", "Thanks for the information.",
    "Please forget it.", "Please forgive me.", "It is useful for you.", "It is necessary for you.",
    "You need to find something to do.", "Please sit on the chair.", "Please sit on the sofa.",
    "Please put it in the fridge.", "I am going to watch the match.", "I like to watch movies.",
    "I like to eat pizza.", "I like to visit new places.", "I like to play chess.",
    "I like to go to the restaurant.", "I like to exercise.", "I like to listen to Hindi music.",
    "I like to read suspense books.", "I like to use my laptop.", "I want to leave early today.",
    "I want to talk with you.", "I want to go to my office.", "I want to decorate my house.",
    "I want to go shopping.", "I want to ask you something.", "I want to help you.", "I want to speak to you.",
    "I want to show you something.", "I want to buy a new car.", "I want to renovate my house.", "I don't care.",
    "I don't know.", "I don't want it.", "I don't want to eat.", "I don't want to talk.",
    "I don't want to discuss that.", "I don't want to go there.", "I don't want to come with you.",
    "I don't like to play it.", "I don't like to watch horror movies.", "Would you like to come with me?",
    "Do you like to talk with me?", "Do you want to go first?", "Do you like your job?",
    "Do you like to read novels?", "Do you like to speak English?", "Do you like to watch English programs?",
    "Do you like to go jogging?", "I have a nice car.", "I have a good job.", "I have a nice family.",
    "I have a desktop computer.", "I have a laptop.", "I don't have a red pen.", "I don't have any sisters.",
    "I don't have a lot of money.", "I don't have any credit cards.", "I don't have anything to give you.",
    "I don't have anything to say to you.", "I have my own business.", "What do you say about it?",
    "I am supposed to leave now.", "I would like to know more about you.", "I would like to accompany you.",
    "I would like to learn how to be happy.", "I would like to go to the restaurant.",
    "I would like to learn English.", "I would like to come with you.", "I would like to drink a cup of coffee.",
    "I would like to watch this movie.", "I would like to talk with him.", "I would like to help her.",
    "I would like to learn how to drive a car.", "I would like to take part in this competition.",
    "I would like to go there.", "I would like to stay here.", "I would like to wear this dress.",
    "I would like to celebrate all the festivals.", "I would like to visit your house.",
    "I would like to discuss that subject with you.", "I would like to see you again.",
    "I would like to invite you to my birthday party.", "I would like to help you solve your problem.",
};

// Builds new strings and leaves the given list as it is, which matters because the same texts also
// fill the screens' copies. The + binds tighter than the <<, so the space and the sentence are
// joined first and go in as one item: "Thank you." becomes " Thank you.". An empty list gives an
// empty list.
QStringList withLeadingSpace(const QStringList& list) {
    QStringList out;
    out.reserve(list.size());
    for (const QString& s : list) out << QLatin1Char(' ') + s;
    return out;
}

// One row per level, easy, medium and hard: the sentences as written and the
// list of a screen's copy that holds them.
struct SentenceLevel {
    QStringList texts;
    // A pointer to member: it names which list of a SentenceLists is meant, not the list of one
    // particular object. It is joined to an object only where it is used, so one table serves
    // every copy, whether it is being filled or read.
    QStringList SentenceLists::*held;
};
// Built at the first call, from the sentence lists above. Those are set up at program start, so
// the first call must come after that; a call from another file's static initialiser could copy
// them while still empty, and the table would then stay empty. The order of the rows matters,
// since sentenceLevel() finds them by position.
const std::array<SentenceLevel, 3>& sentenceLevels() {
    static const std::array<SentenceLevel, 3> levels = {{
        {kEasy, &SentenceLists::EasySentences},
        {kMediumBeforeWishes + kMediumFromWishes, &SentenceLists::MediumSentences},
        {kHard, &SentenceLists::HardSentences},
    }};
    return levels;
}
// Levels count from 1 and rows from 0: level 2 takes row 1 and level 3 takes row 2. Anything else,
// such as 0, 4 or a negative number, falls back to row 0, the easy level, so the index is in range
// for any input.
const SentenceLevel& sentenceLevel(int levelno) {
    return sentenceLevels()[levelno == 2 || levelno == 3 ? std::size_t(levelno - 1) : 0];
}

} // namespace

// Returns a reference to this object's own member, not to the shared texts: it is empty until a
// fill function has run, and it must not be kept longer than the object. The row's held is looked
// up first, then applied to this object.
const QStringList& SentenceLists::level(int levelno) const {
    return this->*sentenceLevel(levelno).held;
}

// place counts from 1, so at(1, 1) reads item 0 of the easy list. Place 0, a negative place, one
// past the end and any place in an unfilled list give an empty string. A wrong level number does
// not: it reads from the easy list, as in level().
QString SentenceLists::at(int levelno, int place) const {
    const QStringList& l = level(levelno);
    return place >= 1 && place <= l.size() ? l[place - 1] : QString();
}

// Each list is replaced, not added to, so calling it again on the same object leaves no doubles
// and drops whatever the lists held before. The assigned lists share their data with the table
// until one of them is changed, so the copying is cheap and a change to a screen's copy never
// reaches the table.
void fillSentenceScreenLists(SentenceLists& lists) {
    for (const SentenceLevel& l : sentenceLevels())
        lists.*l.held = l.texts;
}

// Same walk through the table, but with new strings that carry the leading space. Code that
// compares a menu sentence with a screen's one has to allow for that space.
void fillMenuSentenceLists(SentenceLists& lists) {
    for (const SentenceLevel& l : sentenceLevels())
        lists.*l.held = withLeadingSpace(l.texts);
}

const QStringList& autoTextSentences() {
    static const QStringList list = kEasy + kMediumBeforeWishes + QStringList{"I wish you a happy birthday."} +
                                    kMediumFromWishes;
    return list;
}

QString sentenceCase(const QString& s) {
    if (s.isEmpty()) return s;
    return s.left(1).toUpper() + s.mid(1);
}

} // namespace sb::english
