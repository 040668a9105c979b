// Every text of every sheet fits its box, in the font it is printed in, and
// stands on the paper: every print action of every screen of every level and
// every sheet a menu prints, exercise and solution, over several draws.
#include "platform/fonts.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/report.h"
#include "probe/probe.h"
#include "tests/support/harness.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QtMath>
#include <set>

using namespace sb;

namespace {

// Marks drawn from a text rather than written: a strike bar and a stem of bars.
bool drawnMark(const QString& t) {
    return t == "_" || (!t.isEmpty() && t.count(u'|') == t.size());
}

// How far the ink of a one-line text reaches out of its box of `width`, in
// twips (0 when it stays inside): the blanks it is aligned with take room
// but leave no ink.
qreal overflow(const QFontMetricsF& fm, const QString& text, Align align, int width) {
    const qsizetype lead = text.size() - QString(text).remove(QRegularExpression("^\\s+")).size();
    const qsizetype trail = text.size() - QString(text).remove(QRegularExpression("\\s+$")).size();
    const qreal full = fm.horizontalAdvance(text);
    const qreal start = align == Align::Left ? 0 : align == Align::Right ? width - full : (width - full) / 2;
    const qreal inkLeft = start + fm.horizontalAdvance(text.left(lead));
    const qreal inkRight = start + full - fm.horizontalAdvance(text.right(trail));
    return std::max({qreal(0), -inkLeft, inkRight - width});
}

// What does not fit on one page of a sheet, one line each.
QStringList misfits(Report& r) {
    installFontSubstitutions();
    QStringList out;
    const QRect paper(0, 0, Report::PaperWidth, Report::PaperHeight);
    for (const ReportPage& page : r.pages())
        for (const PageItem& it : page.items) {
            if (!it.visible || it.rect.isEmpty()) continue;
            const QString where = QString("page %1 %2 %3").arg(it.page + 1).arg(it.section, it.name);
            if (!paper.contains(it.rect)) out << where + " stands off the paper";
            if ((it.kind != ControlKind::Label && it.kind != ControlKind::TextBox) || it.text.trimmed().isEmpty() ||
                drawnMark(it.text))
                continue;
            const ReportControlSpec c = r.control(it.section, it.name).spec();
            const QFontMetricsF fm(printedFont(c.font));
            if (!c.wordWrap) {
                const QString line = QString(it.text).replace('\n', ' ');
                if (const qreal over = overflow(fm, line, c.align, it.rect.width()); over > 0)
                    out << QString("%1 \"%2\": %3 twips out of its box of %4")
                               .arg(where, it.text)
                               .arg(qCeil(over))
                               .arg(it.rect.width());
                continue;
            }
            const int flags = c.wrapAtBlanks ? Qt::TextWordWrap : Qt::TextWordWrap | Qt::TextWrapAnywhere;
            const QRectF need = fm.boundingRect(QRectF(0, 0, it.rect.width(), 1e6), flags, it.text);
            if (need.width() > it.rect.width() + 0.5 || need.height() > it.rect.height())
                out << QString("%1 \"%2\": needs %3 x %4 in a box of %5 x %6")
                           .arg(where, it.text)
                           .arg(qRound(need.width()))
                           .arg(qRound(need.height()))
                           .arg(it.rect.width())
                           .arg(it.rect.height());
        }
    return out;
}

class SheetFit : public sbt::ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    std::set<QString> found; // one line per fault, whichever draw showed it first
    int sheets = 0;
    void look(const QString& where, PrintPreview* p) {
        if (!p) return;
        ++sheets;
        for (const QString& m : misfits(p->report()))
            if (found.insert(where + " [" + p->windowTitle() + "] " + m).second) ADD_FAILURE() << (where + ": " + m).toStdString();
        closeAllPreviews();
        sbt::settle();
    }
};

constexpr int kDraws[] = {3, 17, 2024};

} // namespace

TEST_P(SheetFit, EveryTextOfEverySheetFitsItsBox) {
    const int level = GetParam();
    for (const sbprobe::MenuItem& item : sbprobe::builtMenuItems()) {
        if (item.level != level) continue;
        Random::seed(kDraws[0]);
        Screen* s = nullptr;
        if (sbprobe::openFromMenu(item, &s) < 0 || !s) {
            ADD_FAILURE() << item.screen.toStdString() << " did not open from its menu";
            continue;
        }
        const QList<sbprobe::PrintAction> actions = sbprobe::findPrintActions(s);
        for (const int draw : kDraws) {
            Random::seed(draw);
            for (const sbprobe::PrintAction& a : actions)
                look(item.screen + " " + a.control, sbprobe::openPrint(s, actions, a));
        }
        s->unload();
        sbt::settle();
    }
    const QList<sbprobe::MenuSheet> menuSheets = sbprobe::findMenuSheets();
    for (const int draw : kDraws) {
        Random::seed(draw);
        for (const sbprobe::MenuSheet& m : menuSheets)
            if (m.level == level) look(QString("%1 entry %2 %3").arg(m.menu).arg(m.entry).arg(m.control), sbprobe::openMenuSheet(m));
    }
    RecordProperty("sheets", sheets);
}

INSTANTIATE_TEST_SUITE_P(Levels, SheetFit, ::testing::Range(1, 10), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});
