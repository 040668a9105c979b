#pragma once
// The everyday sentences of the English level, in three graded lists, and the
// ready-made sentences of the reading screen's auto text.
#include <QString>
#include <QStringList>

namespace sb::english {

// A screen's own copy of the three sentence lists. Places count from 1.
struct SentenceLists {
    QStringList EasySentences;   // 115
    QStringList MediumSentences; // 90
    QStringList HardSentences;   // 142

    // The list of a level: 1 easy, 2 medium, 3 hard (anything else: easy).
    const QStringList& level(int levelno) const;
    // The sentence at place 1..N of a level's list; empty outside that range.
    QString at(int levelno, int place) const;
};

// The sentence screen's copy: the texts as written.
void fillSentenceScreenLists(SentenceLists& lists);
// The level-nine menu's copy: each text with one space in front of it.
void fillMenuSentenceLists(SentenceLists& lists);

// The reading screen's auto text: 206 sentences, the easy ones, then the
// medium ones with one more wish among them.
const QStringList& autoTextSentences();

// The first letter in upper case and the rest as written, so that names
// ("Sunday", "English", "TV") keep their capitals.
QString sentenceCase(const QString& s);

} // namespace sb::english
