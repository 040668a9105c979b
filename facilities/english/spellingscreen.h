#pragma once
// The spelling screens of the English level share one design: a word is
// drawn from a graded list, shown and spelled aloud, and the child spells it
// on a letter keyboard with a mark after every key. Each screen is this
// design with its variant table (spellingvariants.cpp).
#include "facilities/english/wordlists.h"
#include "shell/facility.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace sb::english {

enum class SpellKind {
    Copy,   // the word stays in its own display while the child spells it
    Listen, // the word shows in the answer line only while it is spoken
    Look,   // as Listen, with the word's picture beside it
};

struct SpellingVariant {
    const char* name; // the screen's name
    SpellKind kind;
    const char* title;       // on the title strip and the title box
    const char* instruction; // Label2
    int markerLefts[3];      // Shape4 under EASY, MEDIUM, HARD
    int markerTop;
    int letterRate;                                      // specchar
    int capitalLeft, capitalOptionLeft, smallOptionLeft; // UPPERCASE and the two circles
    int optionTop;
    int repeatTop, repeatWidth;
    int accent;
    std::span<const char* const> absent; // controls of the design this screen leaves out
};

const SpellingVariant& spellingVariant(const QString& name);
// Every text the artwork of a spelling screen paints (strip, header, buttons, keys).
QStringList spellingArtworkTexts(const SpellingVariant& v);
// The banner, level buttons and frame buttons of a variant (made once, kept for the run).
const facility::Design& spellingDesign(const SpellingVariant& v);

class SpellingScreen : public facility::FacilityScreen {
  public:
    explicit SpellingScreen(const SpellingVariant& v);

    // The word of the current level at a place of its list (1-based).
    QString listWord(int place) const;
    int levelSize() const; // N of the current level
    int sizeOfLevel(int level) const;

  protected:
    void bind() override;
    void start() override;
    void levelChosen(int, int level) override;
    void paintOverBanner(QPainter& p) override;

  private:
    bool capitals() const;
    QString inCase(const QString& word) const;

    void chooseCase(bool capital);
    void lblreset_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void lblrepeat_Click();
    void lsound_Click();
    void showLine(const char* name, const QString& text); // ispl or aspl
    void addletter(const QString& letter);
    void lblaero_Click();
    void checkspel();
    void specchar(const QString& letter);
    void loadPicture(int place);
    void clearKeyFrames();

    const SpellingVariant& v_;
    state::Spelling sp_; // the level, the place drawn next and the place spoken last
    QString currentword;
    double lineSize_ = 48;         // the designed type of the word and answer lines
    QHash<QString, int> lineTops_; // and their designed places
    bool wordDrawn_ = false;       // value31 holds a position only after the first start
};

} // namespace sb::english
