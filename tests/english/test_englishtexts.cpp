// Every text of the English level is correct English: each word of the menu,
// the six screens, their word, sentence and question lists and the printed
// sheets stands in the system dictionary (Canadian English, as the level's
// lessons are: mom, math, colour, favourite, grade one), apart from a few
// names. A word in small letters must stand so in the dictionary: "ok" for
// OK or "monday" for Monday is wrong; a capital at the start of a sentence
// and words in capitals are looked up in small letters too.
#include "facilities/english/englishsheets.h"
#include "facilities/english/l9menu.h"
#include "facilities/english/questionlist.h"
#include "facilities/english/sentencelists.h"
#include "facilities/english/spellingscreen.h"
#include "facilities/english/wordlists.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/menus.h"
#include "shell/modulestate.h"
#include "tests/support/harness.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <map>

using namespace sb;

namespace {

constexpr const char* kDictionary = "/usr/share/dict/canadian-english";

// The program's name and places and schools the questions name.
const QSet<QString> kNames = {"Schoolbag", "Quillmont", "Sennavale", "Ahmedabad", "Harbourfront"};

QSet<QString> loadDictionary() {
    QSet<QString> words;
    QFile f(kDictionary);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return words;
    while (!f.atEnd())
        words.insert(QString::fromUtf8(f.readLine()).trimmed());
    return words;
}

class EnglishTexts : public sbt::ScreenTest {
  protected:
    // Each text with where it was found.
    std::multimap<QString, QString> texts;
    void add(const QString& text, const QString& where) {
        if (!text.trimmed().isEmpty()) texts.emplace(text, where);
    }

    // What a screen shows: the captions, texts, tool tips and list rows of
    // its controls, and the texts of its artwork. A hidden control shows
    // nothing; the captions of check boxes and option buttons are cut off
    // by their width (only the box or circle shows).
    void addScreen(Screen* s) {
        for (const QPointer<QWidget>& w : s->allControls()) {
            if (!w) continue;
            const Ctl c(w.data());
            const QString where = s->screenName() + "." + c.name();
            if (c.visible() && c.kind() != Kind::Check && c.kind() != Kind::Option) add(c.caption(), where);
            add(c.toolTip(), where + " tip");
            for (int i = 0; i < c.listCount(); ++i)
                add(c.list(i), where);
        }
        for (const ArtItem& a : s->artItems())
            add(QString::fromUtf8(a.text), s->screenName() + " artwork");
    }

    void addSheet(const Report& r, const QString& where) {
        for (const PageItem& it : r.pages().first().items)
            if (it.visible) add(it.text, where + "." + it.name);
    }
};

// A word as the dictionary may hold it; "p.m." stands in it as PM.
bool known(const QSet<QString>& dict, const QString& w) {
    if (dict.contains(w) || kNames.contains(w)) return true;
    if (w.endsWith('.')) return dict.contains(QString(w).remove('.').toUpper());
    const QString lower = w.toLower();
    const bool capitalised = w.front().isUpper();
    const bool capitals = w == w.toUpper();
    if (capitalised && dict.contains(lower)) return true; // "Good morning.", "GOOD"
    if (capitals) {
        const QString name = lower.left(1).toUpper() + lower.mid(1); // "CANADA"
        return dict.contains(name) || kNames.contains(name);
    }
    return false;
}

} // namespace

TEST_F(EnglishTexts, EveryWordIsInTheDictionary) {
    const QSet<QString> dict = loadDictionary();
    ASSERT_FALSE(dict.isEmpty()) << kDictionary << " is missing: scripts/setup.sh installs it (wcanadian)";

    // The vocabulary.
    english::fillWordLists();
    for (int level = 1; level <= 3; ++level)
        for (int k = 1; k <= int(english::gradedWords(level).size()); ++k)
            add(english::gradedWord(level, k), "graded words");
    for (const english::PictureWord& p : english::wordPictures())
        add(p.word, "WordPictures");
    for (int level = 1; level <= 3; ++level)
        for (const english::PictureWord& p : english::pictureWords(level))
            add(p.word, "picture words");
    english::SentenceLists lists;
    english::fillSentenceScreenLists(lists);
    for (const QStringList* l : {&lists.EasySentences, &lists.MediumSentences, &lists.HardSentences})
        for (const QString& t : *l)
            add(t, "sentences");
    for (const QString& t : english::autoTextSentences())
        add(t, "auto text");
    for (int q = 1; q <= english::kQuestionCount; ++q)
        for (int row = 0; row < 3; ++row)
            add(english::qalist(row, q), "question " + QString::number(q));

    // The menu and its six screens, as they open.
    const MenuLevel& level = menuLevel(9);
    add(level.title, "menu");
    for (const MenuEntry& e : level.entries)
        add(e.caption, "menu entry");
    for (const QString& t : english::facilityl9form::panelTexts())
        add(t, "print panel");
    Screen* menu = sbt::open("facilityl9form");
    ASSERT_NE(menu, nullptr);
    addScreen(menu);
    for (const char* name :
         {"cspelform", "lspelform", "lookspelform", "csenform", "qansform", "docreadform"}) {
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr) << name;
        addScreen(s);
        if (s->has("Label2")) {
            EXPECT_TRUE(sbt::captionFits(s->ctl("Label2"))) << name << ": the instruction is cut";
        }
    }
    for (const char* name : {"cspelform", "lspelform", "lookspelform"})
        for (const QString& t : english::spellingArtworkTexts(english::spellingVariant(name)))
            add(t, name + QString(" artwork"));

    // Every sheet; the imprint line that every sheet of the program shares is
    // the program's, not the level's.
    Random::seed(3);
    const std::array<QStringList, 3> sentences = english::menuSentenceLists();
    for (int worksheet : {1, 2, 3, 4, 6})
        for (int lv = 1; lv <= 3; ++lv)
            addSheet(*english::panelWorksheet(worksheet, lv, sentences[std::size_t(lv - 1)]),
                     QString("sheet %1").arg(worksheet));
    addSheet(english::pictureWorksheet(english::wordPictures()), "picture sheet");

    const QRegularExpression word("(?:[A-Za-z]\\.){2,}|[A-Za-z0-9]+(?:'[A-Za-z]+)*");
    std::map<QString, QString> unknown; // word -> where
    for (const auto& [text, where] : texts) {
        if (text == publisherLine()) continue;
        for (const QRegularExpressionMatch& m : word.globalMatch(text)) {
            const QString w = m.captured();
            if (w.contains(QRegularExpression("[0-9]"))) continue; // 7:00, 22nd, a date
            if (!known(dict, w)) unknown.emplace(w, where + ": " + text);
        }
    }
    for (const auto& [w, where] : unknown)
        ADD_FAILURE() << w.toStdString() << " (" << where.toStdString() << ")";
}
