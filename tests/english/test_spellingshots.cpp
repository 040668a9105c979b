// Pictures of the level-nine menu and the spelling screens, and PDFs of the
// English worksheets, for looking at the work (SB_SHOT_DIR=/tmp/shots).
#include "facilities/english/englishsheets.h"
#include "facilities/english/wordlists.h"
#include "platform/pictures.h"
#include "platform/random.h"
#include "tests/support/shots.h"

#include <QImage>
#include <QPainter>

using namespace sb;

namespace {

// Drives the menu and the spelling screens with clicks, hovers and hand-made timer ticks and saves
// what they show at chosen moments. The spelling tests share one walk, from the freshly opened
// screen through a first word and some typing to a hard word in small letters. The menu test picks
// worksheets by clicking and saves them as PDFs, while the contact sheets are painted directly,
// with no screen open. The only assertions are that a screen opened; the results are judged by
// eye.
class EnglishShots : public sbt::ShotTest {
  protected:
    void SetUp() override {
        sbt::ShotTest::SetUp();
        Random::seed(4);
    }
    void spellingScreen(const QString& name, const char* timer) {
        Screen* s = sbt::open(name);
        ASSERT_NE(s, nullptr);
        shot(name);
        sbt::click(s->ctl("lblreset"));
        shot(name + "-word");
        // Ticking by hand runs the speaking step without waiting. On the listen and look screens
        // it also clears the word from the answer line, so typing starts on an empty line.
        sbt::tick(s->ctl(timer));
        // Only the copy screen keeps its word in view; for the others this stays empty, the loop
        // below types nothing and a single B is typed instead.
        const QString word = name == "cspelform" ? s->ctl("ispl").caption() : QString();
        for (QChar c : word.left(2))
            sbt::click(s->ctl("lbl" + QString(c).toLower()));
        if (word.isEmpty()) sbt::click(s->ctl("lblb"));
        sbt::hover(s->ctl("lblk"));
        shot(name + "-typed");
        sbt::click(s->ctl("lblsmall"));
        sbt::click(s->ctl("lblhard"));
        // A case button ends the turn, so a new start is needed to show a word in the new case and
        // level.
        sbt::click(s->ctl("lblreset"));
        shot(name + "-small");
    }
};

} // namespace

TEST_F(EnglishShots, LevelNineMenu) {
    Screen* m = sbt::open("facilityl9form");
    ASSERT_NE(m, nullptr);
    shot("facilityl9form");
    sbt::hover(m->ctl("lbl", 2));
    sbt::click(m->ctl("lbl", 7));
    shot("facilityl9form-panel");
    sbt::click(m->ctl("lblelevel"));
    lastPdf("DataReport82-lower-easy");
    sbt::click(m->ctl("lbl", 8));
    sbt::click(m->ctl("lblmlevel"));
    lastPdf("upperspel-upper-medium");
    // The hard lists hold the longest words.
    sbt::click(m->ctl("lbl", 6));
    sbt::click(m->ctl("lblhlevel"));
    lastPdf("DataReport82-upper-hard");
    sbt::click(m->ctl("lbl", 9));
    sbt::click(m->ctl("lblhlevel"));
    lastPdf("upperspel-lower-hard");
    // This entry needs no level click before its PDF is taken.
    sbt::click(m->ctl("lbl", 10));
    lastPdf("DataReport83");
    sbt::click(m->ctl("lbl", 11));
    sbt::click(m->ctl("lblhlevel"));
    lastPdf("DataReport84-hard");
    // The sentence sheet with sentences as the menu stores them.
    const QStringList sample = {" Thank you.",
                                " Please knock on the door.",
                                " I like to play chess.",
                                " Do you like to speak English?",
                                " It is raining.",
                                " Please wait here."};
    if (auto r = english::panelWorksheet(6, 1, sample)) pdf(std::move(*r), "DataReport84-sample");
}

TEST_F(EnglishShots, CopyAndWriteSpelling) {
    spellingScreen("cspelform", "Timer1");
}

TEST_F(EnglishShots, ListenAndWriteSpelling) {
    spellingScreen("lspelform", "Timer2");
}

TEST_F(EnglishShots, LookAndWriteSpelling) {
    spellingScreen("lookspelform", "Timer2");
}

// Contact sheets of every picture the picture screen can ask (one per level)
// and of those the picture worksheet draws, each with its word underneath:
// one look shows whether a child would name each picture with its word.
TEST_F(EnglishShots, WordPictureContactSheets) {
    auto sheet = [this](std::span<const english::PictureWord> words, const QString& name) {
        constexpr int kCols = 10, kW = 182, kH = 144, kText = 22;
        // Rounds up so a part-filled last row gets its space: 31 words give 40 / 10 = 4 rows.
        const int rows = (int(words.size()) + kCols - 1) / kCols;
        QImage out(kCols * kW, rows * (kH + kText), QImage::Format_RGB32);
        // A new QImage holds undefined pixels until it is filled.
        out.fill(Qt::white);
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont f = p.font();
        f.setPixelSize(16);
        f.setBold(true);
        p.setFont(f);
        for (std::size_t k = 0; k < words.size(); ++k) {
            // Fills row by row: entry 23 lands in column 3, row 2, at x 546 and y 332.
            const QRect cell(int(k % kCols) * kW, int(k / kCols) * (kH + kText), kW, kH + kText);
            const QPixmap pic = LoadScreenPicture(english::picturePath(words[k]));
            p.drawPixmap(QRect(cell.left() + 2, cell.top() + 2, kW - 4, kH - 4), pic);
            p.drawText(QRect(cell.left(), cell.top() + kH, kW, kText), Qt::AlignCenter,
                       QString::fromLatin1(words[k].word));
            p.setPen(Qt::lightGray);
            // A one-pixel outline reaches one pixel past the rectangle's width and height, so it
            // is drawn one smaller to stay inside the cell.
            p.drawRect(cell.adjusted(0, 0, -1, -1));
            // The next word is drawn with this pen and would otherwise come out grey.
            p.setPen(Qt::black);
        }
        p.end();
        out.save(dir + "/" + name + ".png");
    };
    for (int level = 1; level <= 3; ++level)
        sheet(english::pictureWords(level), QString("lookspelform-pictures-%1").arg(level));
    std::vector<english::PictureWord> drawn;
    for (const english::PictureWord& w : english::wordPictures())
        if (english::pictureNamesItsWord(w)) drawn.push_back(w);
    sheet(drawn, "worksheet-pictures");
}
