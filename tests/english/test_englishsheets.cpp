// The English worksheets as laid out on the page: every word and sentence
// stays inside its own box, in the type it is printed in, and every item
// inside the page's frame, for the widest word of every list.
#include "facilities/english/englishsheets.h"
#include "facilities/english/wordlists.h"
#include "platform/random.h"
#include "platform/report.h"
#include "shell/modulestate.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

#include <span>

using namespace sb;

namespace {

// Edges in twips; a line is a box of no height or width.
bool within(const QRect& outer, const QRect& r) {
    return r.x() >= outer.x() && r.y() >= outer.y() && r.x() + r.width() <= outer.x() + outer.width() &&
           r.y() + r.height() <= outer.y() + outer.height();
}

// Every text of the page within its box, and every item within the page.
void expectInside(Report& r, const QString& what) {
    SCOPED_TRACE(what.toStdString());
    ASSERT_EQ(r.pageCount(), 1);
    const QRect paper(Report::Margin, 0, Report::PaperWidth - 2 * Report::Margin, Report::PaperHeight);
    const QList<PageItem> frames = r.items("Shape28");
    ASSERT_EQ(frames.size(), 1);
    const QRect frame = frames.first().rect;
    for (const PageItem& it : r.pages().first().items) {
        if (!it.visible) continue;
        EXPECT_TRUE(within(paper, it.rect)) << it.name.toStdString();
        if (it.section == "Section1") { EXPECT_TRUE(within(frame, it.rect)) << it.name.toStdString(); }
        if (it.text.isEmpty() || it.text.contains("%d") || it.text.contains('/')) continue; // and the date
        const ReportControlSpec c = r.control(it.section, it.name).spec();
        EXPECT_LE(printedWidth(it.text, c.font), it.rect.width())
            << it.name.toStdString() << " " << it.text.toStdString() << " at " << c.font.size << " pt";
    }
}

// The list a sheet of a level draws its words from, in the module state.
std::span<QString> levelList(int level) {
    return english::heldWords(level);
}
int levelSize(int level) {
    return int(english::gradedWords(level).size());
}

} // namespace

// A list made of nothing but its widest word, measured in the largest type
// the sheet prints it in, so that every box of the sheet holds that word.
TEST(EnglishSheets, TheWidestWordOfEveryListStaysInItsBoxes) {
    struct Sheet {
        int worksheet;
        const char* box; // the box with the least room for the word's width
        bool small;
    } sheets[] = {{1, "ab1", false}, {2, "ab1", true}, {3, "Text1", false}, {4, "Text1", true}};
    for (const Sheet& sh : sheets)
        for (int level = 1; level <= 3; ++level) {
            english::fillWordLists();
            const ReportFont font =
                Report(sh.worksheet <= 2 ? english::threeCopiesLayout() : english::tenWordsLayout())
                    .control("Section1", sh.box)
                    .spec()
                    .font;
            QString widest;
            for (int k = 1; k <= levelSize(level); ++k) {
                const QString w =
                    sh.small ? levelList(level)[std::size_t(k)].toLower() : levelList(level)[std::size_t(k)];
                if (printedWidth(w, font) > printedWidth(widest, font)) widest = w;
            }
            for (int k = 1; k <= levelSize(level); ++k)
                levelList(level)[std::size_t(k)] = widest.toUpper();
            std::optional<Report> r = english::panelWorksheet(sh.worksheet, level, {});
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->items(sh.box).first().text, widest);
            expectInside(*r, QString("sheet %1 level %2, %3").arg(sh.worksheet).arg(level).arg(widest));
            if (sh.worksheet <= 2) { // the three copies still fall in size
                const double first = r->control("Section1", "gb1").spec().font.size,
                             second = r->control("Section1", "gb2").spec().font.size,
                             third = r->control("Section1", "gb3").spec().font.size;
                EXPECT_GT(first, second);
                EXPECT_GT(second, third);
            }
        }
    english::fillWordLists();
}

// The real lists over many draws, sentences and pictures included.
TEST(EnglishSheets, EverySheetStaysInsideItsPage) {
    english::fillWordLists();
    const std::array<QStringList, 3> sentences = english::menuSentenceLists();
    for (int seed = 1; seed <= 12; ++seed) {
        Random::seed(std::uint64_t(seed));
        for (int worksheet : {1, 2, 3, 4, 6})
            for (int level = 1; level <= 3; ++level) {
                std::optional<Report> r =
                    english::panelWorksheet(worksheet, level, sentences[std::size_t(level - 1)]);
                ASSERT_TRUE(r.has_value());
                expectInside(*r, QString("seed %1 sheet %2 level %3").arg(seed).arg(worksheet).arg(level));
            }
        Report pictures = english::pictureWorksheet(english::wordPictures());
        expectInside(pictures, QString("seed %1 pictures").arg(seed));
    }
}
