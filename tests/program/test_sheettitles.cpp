// Every sheet of every screen of every level, and every sheet a menu prints
// itself, is titled by what it holds: in its preview window, in its PDF, and
// two kinds of sheet never share a title.
//
// The rule a teacher reads them by: a sheet's title is what the sheet itself
// says it holds, its heading (the top line of the page), and a solution or
// answer sheet says that it is one (an exercise never does). Two sheets share
// a title only when they are one kind of sheet: the same layout under the
// same heading with the same printed words around the problems.
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "probe/probe.h"
#include "tests/support/harness.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <map>
#include <set>

using namespace sb;

namespace {

// The title a PDF carries in its information dictionary (Qt writes it as a
// literal string of UTF-16 with a byte-order mark).
QString pdfTitle(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return "(unreadable)";
    const QByteArray pdf = f.readAll();
    const qsizetype at = pdf.indexOf("/Title (");
    if (at < 0) return "(none)";
    QByteArray raw;
    for (qsizetype i = at + 8; i < pdf.size() && pdf[i] != ')'; ++i) {
        if (pdf[i] == '\\' && i + 1 < pdf.size()) ++i;
        raw += pdf[i];
    }
    if (!raw.startsWith("\xfe\xff")) return QString::fromLatin1(raw);
    QString out;
    for (qsizetype i = 2; i + 1 < raw.size(); i += 2)
        out += QChar(char16_t((uchar(raw[i]) << 8) | uchar(raw[i + 1])));
    return out;
}

// The sheet's heading: the topmost text printed on its first page (the
// leftmost of several on one line), outside the publisher's band.
QString heading(const Report& r) {
    const PageItem* top = nullptr;
    for (const PageItem& it : r.pages().value(0).items) {
        if (!it.visible || it.text.trimmed().isEmpty() || it.section == "Section3" || it.section == "Section5")
            continue;
        if (!top || it.rect.top() < top->rect.top() ||
            (it.rect.top() == top->rect.top() && it.rect.left() < top->rect.left()))
            top = &it;
    }
    return top ? top->text.simplified() : QString();
}

// The words printed around the problems: every label that names no field,
// with its digits left out (a numbered row stays one kind of row).
QString frameWords(const Report& r) {
    static const QRegularExpression digits("\\d+");
    std::set<QString> words;
    for (const ReportPage& page : r.pages())
        for (const PageItem& it : page.items)
            if (it.visible && it.kind == ControlKind::Label && it.section != "Section2")
                words.insert(QString(it.text).remove(digits).simplified());
    QStringList out(words.begin(), words.end());
    return out.join(" | ");
}

// A solution or answer mark printed anywhere on the first page.
bool marked(const Report& r) {
    for (const PageItem& it : r.pages().value(0).items)
        if (it.visible && (it.text == "SOLUTION" || it.text == "ANSWER - SHEET")) return true;
    return false;
}

struct Sheet {
    QString where;  // screen and control, for the message
    QString role;   // "exercise", "solution" or "" (a sheet that prints at once)
    QString title, pdf, layout, heading, frame;
    bool marked = false;
};

class SheetTitles : public sbt::ScreenTest {
protected:
    QTemporaryDir dir;
    QList<Sheet> sheets;
    int pdfs = 0;

    void record(const QString& where, const QString& control, PrintPreview& p) {
        const Report& r = p.report();
        Sheet s{where, {}, p.windowTitle(), {}, r.name(), heading(r), frameWords(r), marked(r)};
        const QString c = control.toLower();
        if (c == "lblexercise" || c == "lblexam") s.role = "exercise";
        else if (c == "lblsolution") s.role = "solution";
        const QString path = dir.filePath(QString("%1.pdf").arg(++pdfs));
        s.pdf = r.exportPdf(path) ? pdfTitle(path) : "(not written)";
        sheets << s;
    }
};

} // namespace

TEST_F(SheetTitles, EverySheetIsTitledByWhatItHoldsAndNoTwoKindsShareATitle) {
    ASSERT_TRUE(dir.isValid());
    Random::seed(5);
    for (const sbprobe::MenuItem& item : sbprobe::builtMenuItems()) {
        Screen* s = nullptr;
        if (sbprobe::openFromMenu(item, &s) < 0 || !s) {
            ADD_FAILURE() << item.screen.toStdString() << " did not open from its menu";
            continue;
        }
        sbprobe::findPrintActions(s, [&](const sbprobe::PrintAction& a, PrintPreview& p) {
            record(QString("%1 %2").arg(item.screen, a.control), a.control, p);
        });
        s->unload();
        sbt::settle();
    }
    sbprobe::findMenuSheets([&](const sbprobe::MenuSheet& m, PrintPreview& p) {
        record(QString("%1 entry %2 %3").arg(m.menu).arg(m.entry).arg(m.control), m.control, p);
    });
    ASSERT_GT(sheets.size(), 150); // the walk reached the sheets (about two hundred)

    std::set<QString> layouts;
    for (const Sheet& s : sheets) layouts.insert(s.layout.toLower());
    static const QRegularExpression codeName("^(DataReport|answersheet)\\d*$", QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression saysSolution("\\b(SOLUTION|ANSWER)\\b");
    std::map<QString, const Sheet*> byTitle;
    for (const Sheet& s : sheets) {
        SCOPED_TRACE((s.where + " [" + s.title + "]").toStdString());
        EXPECT_FALSE(s.title.isEmpty());
        EXPECT_FALSE(layouts.count(s.title.toLower()) || s.title.contains(codeName)) << "a layout's code name";
        EXPECT_EQ(s.title, s.title.simplified()) << "stray blanks";
        EXPECT_EQ(s.pdf, s.title) << "the PDF's title";
        EXPECT_TRUE(s.title.startsWith(s.heading, Qt::CaseInsensitive)) << "heading: " << s.heading.toStdString();
        if (s.role == "solution" || s.marked) { EXPECT_TRUE(s.title.contains(saysSolution)) << "says it is a solution"; }
        if (s.role == "exercise") { EXPECT_FALSE(s.title.contains(saysSolution)) << "an exercise called a solution"; }

        auto [at, fresh] = byTitle.emplace(s.title, &s);
        if (fresh) continue;
        const Sheet& other = *at->second;
        EXPECT_TRUE(other.layout == s.layout && other.heading == s.heading && other.frame == s.frame &&
                    other.marked == s.marked)
            << "shares its title with " << other.where.toStdString() << " (" << other.layout.toStdString()
            << "), another kind of sheet";
    }
}

// The walk prints a screen's SOLUTION for the exercise it printed just before,
// as a child does: the panel opened with the print tool, never with a tool
// that draws new problems. Every problem text of the exercise stands on it.
TEST_F(SheetTitles, TheWalksSolutionAnswersTheExerciseItPrinted) {
    Random::seed(5);
    const QStringList screens = {"frmmcalc",         "easymixcal",       "seriesform", "comparenumform",
                                 "additiontimeform", "buycalculateform", "wpriceform", "discountform"};
    auto problems = [](const Report& r) {
        QStringList texts;
        for (const PageItem& it : r.pages().value(0).items)
            if (it.section == "Section1" && it.visible && !it.text.isEmpty()) texts << it.text;
        return texts;
    };
    for (const sbprobe::MenuItem& item : sbprobe::builtMenuItems()) {
        if (!screens.contains(item.screen)) continue;
        SCOPED_TRACE(item.screen.toStdString());
        Screen* s = nullptr;
        ASSERT_GE(sbprobe::openFromMenu(item, &s), 0);
        QStringList exercise, solution;
        sbprobe::findPrintActions(s, [&](const sbprobe::PrintAction& a, PrintPreview& p) {
            const QString c = a.control.toLower();
            if (c == "lblexercise" || c == "lblexam") exercise = problems(p.report());
            else if (c == "lblsolution") solution = p.report().pageTexts(0);
        });
        EXPECT_FALSE(exercise.isEmpty());
        ASSERT_FALSE(solution.isEmpty()) << "the walk reached no solution";
        for (const QString& t : exercise) {
            const qsizetype at = solution.indexOf(t);
            EXPECT_GE(at, 0) << "not on the solution: " << t.toStdString();
            if (at >= 0) solution.removeAt(at);
        }
        s->unload();
        sbt::settle();
    }
}
