// Every text a screen shows fits its control, in the control's own font (and
// a text drawn into its art fits its place), and runs under no button or
// picture it does not stand on:
// labels, text boxes, buttons, options, check boxes, lists and frame
// captions, on every screen of every level as the menu opens it, and again
// after every control a child can click there (level and mode buttons,
// refresh, stars and tips, answers), over several draws; digit boxes also
// with as many digits as they take.
#include "platform/artwork.h"
#include "platform/controlwidgets.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "probe/probe.h"
#include "shell/helptexts.h"
#include "tests/support/harness.h"

#include <QApplication>
#include <QScrollBar>
#include <QFontMetrics>
#include <cmath>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <set>

using namespace sb;

namespace {

// How many pixels the ink of a text takes beyond `room` (0 when it fits):
// blanks at its ends take room but leave no ink. A pixel is given for the
// rounding of a font close to, not exactly, the designed one.
int beyond(const QFont& font, const QString& text, int room) {
    return std::max(0, int(std::ceil(QFontMetricsF(font).horizontalAdvance(text.trimmed()))) - room - 1);
}

QString describe(const ControlCore& c) {
    return c.index >= 0 ? QString("%1(%2)").arg(c.name).arg(c.index) : c.name;
}

// What does not fit on the screen now, keyed "screen control", with the text.
std::map<QString, QString> misfits(Screen* s) {
    std::map<QString, QString> out;
    for (const auto& guard : s->allControls()) {
        QWidget* w = guard.data();
        ControlCore* c = coreOf(w);
        if (!w || !c || !w->isVisibleTo(s) || w->width() <= 0) continue;
        const QString key = s->objectName().isEmpty() ? describe(*c) : describe(*c);
        auto misfit = [&](const QString& text, const QString& how) {
            out.emplace(key, QString("\"%1\" %2").arg(text, how));
        };
        const QFontMetrics fm(w->font());
        QStyle* style = w->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
        switch (c->kind) {
        case Kind::Label: {
            if (c->caption.isEmpty()) break;
            const int room = w->width() - (c->boxed ? 4 : 0);
            if (w->height() < 2 * fm.height() && !c->caption.contains('\n')) {
                if (int over = beyond(w->font(), c->caption, room))
                    misfit(c->caption, QString("is %1 px wider than its %2").arg(over).arg(room));
                break;
            }
            const QRect need = fm.boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, c->caption);
            if (need.width() > room || need.height() > w->height() - (c->boxed ? 2 : 0))
                misfit(c->caption, QString("needs %1 x %2 px in %3 x %4")
                                       .arg(need.width())
                                       .arg(need.height())
                                       .arg(room)
                                       .arg(w->height()));
            break;
        }
        case Kind::TextBox: {
            if (auto* t = qobject_cast<QLineEdit*>(w)) {
                if (static_cast<TextW*>(t)->drawsNothing) break;
                const int room = t->width() - 4 - (t->hasFrame() ? 2 * frame : 0);
                if (int over = beyond(w->font(), t->text(), room))
                    misfit(t->text(), QString("is %1 px wider than its box").arg(over));
                // A box that takes only digits shows as many as it takes.
                static const QString digits = "0123456789";
                const bool digitBox = !c->acceptedChars.isEmpty() &&
                                      std::all_of(c->acceptedChars.begin(), c->acceptedChars.end(),
                                                  [](QChar ch) { return digits.contains(ch) || ch == u'.'; });
                if (digitBox && t->maxLength() <= 12 && !t->isReadOnly()) {
                    const QString full(t->maxLength(), u'8');
                    if (int over = beyond(w->font(), full, room))
                        misfit(full, QString("(as many digits as it takes) is %1 px wider than its box").arg(over));
                }
            } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
                if (m->verticalScrollBar()->maximum() > 0 && !m->toPlainText().isEmpty())
                    misfit(m->toPlainText().left(40), "runs past the bottom of its box");
            }
            break;
        }
        case Kind::Button: {
            auto* b = static_cast<ButtonW*>(w);
            if (b->text().isEmpty()) break;
            const int room = b->hasGraphic() ? w->width() - 6 : w->width() - 2 * frame - 4;
            if (int over = beyond(w->font(), b->text(), room))
                misfit(b->text(), QString("is %1 px wider than its button").arg(over));
            break;
        }
        case Kind::Option:
        case Kind::Check: {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) break;
            const bool radio = c->kind == Kind::Option;
            const int mark = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                                nullptr, w) +
                             style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                      : QStyle::PM_CheckBoxLabelSpacing,
                                                nullptr, w);
            // An option no wider than its circle shows the circle alone, its
            // caption standing in a label beside it.
            if (w->width() - mark < fm.averageCharWidth()) break;
            if (int over = beyond(w->font(), b->text(), w->width() - mark))
                misfit(b->text(), QString("is %1 px wider than its option").arg(over));
            break;
        }
        case Kind::Combo: {
            auto* cb = static_cast<QComboBox*>(w);
            QStyleOptionComboBox opt;
            opt.initFrom(cb);
            opt.editable = cb->isEditable();
            opt.frame = cb->hasFrame();
            const int room =
                style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb).width() - 4;
            // Every entry stands in the box once it is chosen.
            QStringList texts{cb->currentText()};
            for (int i = 0; i < cb->count(); ++i) texts << cb->itemText(i);
            for (const QString& t : texts)
                if (int over = beyond(w->font(), t, room)) {
                    misfit(t, QString("is %1 px wider than its list box").arg(over));
                    break;
                }
            break;
        }
        case Kind::List: {
            auto* l = static_cast<QListWidget*>(w);
            const int room = l->viewport()->width() - 4;
            for (int i = 0; i < l->count(); ++i)
                if (int over = beyond(w->font(), l->item(i)->text(), room)) {
                    misfit(l->item(i)->text(), QString("is %1 px wider than its list").arg(over));
                    break;
                }
            break;
        }
        case Kind::Frame:
            if (!c->caption.isEmpty() && 8 + fm.horizontalAdvance(c->caption) + 6 > w->width())
                misfit(c->caption, "is wider than its frame");
            break;
        default: break;
        }
    }
    return out;
}

// Where the ink of a label's text lies on the screen, as the label draws it.
QRect inkOf(QWidget* w, const ControlCore& c, const QWidget* screen) {
    const QFontMetrics fm(w->font());
    const QRect box = w->rect().adjusted(c.boxed ? 2 : 0, c.boxed ? 1 : 0, c.boxed ? -2 : 0, c.boxed ? -1 : 0);
    const int h = c.align == AlignRight ? Qt::AlignRight : c.align == AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft;
    const bool oneLine = w->height() < 2 * fm.height() && !c.caption.contains('\n');
    const int flags = h | (oneLine ? (c.boxed ? Qt::AlignVCenter : Qt::AlignTop) : Qt::AlignTop | Qt::TextWordWrap);
    QRect ink = fm.boundingRect(box, flags, c.caption.trimmed());
    if (oneLine) { // from the glyphs' tops to their feet, not the whole line's height
        const QRect glyphs = fm.tightBoundingRect(c.caption.trimmed());
        const int baseline = ink.top() + fm.ascent();
        ink.setTop(baseline + glyphs.top());
        ink.setBottom(baseline + glyphs.bottom());
    }
    return ink.intersected(w->rect()).translated(w->mapTo(screen, QPoint(0, 0)));
}

// Texts that run under (or over) a button or a picture without standing
// inside it, keyed "screen control", with the text and what it meets. A
// caption written on a picture or a card lies within it and is meant so.
std::map<QString, QString> overlaps(Screen* s) {
    // A panel that opens over the screen covers what lies beneath it on
    // purpose: only things of one container are compared.
    struct Thing {
        QString name;
        QRect rect;
        QWidget* parent;
    };
    std::vector<Thing> things;
    struct Text {
        QString name, caption;
        QRect ink;
        QWidget* parent;
    };
    std::vector<Text> texts;
    for (const auto& guard : s->allControls()) {
        QWidget* w = guard.data();
        ControlCore* c = coreOf(w);
        if (!w || !c || !w->isVisibleTo(s) || w->width() <= 0 || w->height() <= 0) continue;
        const QRect r(w->mapTo(s, QPoint(0, 0)), w->size());
        const bool hotSpot = c->kind == Kind::Label && c->caption.isEmpty() &&
                             (c->glyph != art::Glyph::None || s->hasHandler(c->name, Ev::Click));
        const bool picture = (c->kind == Kind::Image || c->kind == Kind::PictureBox) && !c->pixmap.isNull() &&
                             w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
        if (c->kind == Kind::Button || hotSpot || picture) things.push_back({describe(*c), r, w->parentWidget()});
        if (c->kind == Kind::Label && !c->caption.trimmed().isEmpty())
            texts.push_back({describe(*c), c->caption, inkOf(w, *c, s), w->parentWidget()});
    }
    std::map<QString, QString> out;
    for (const Text& text : texts) {
        for (const Thing& t : things) {
            if (t.name == text.name || t.parent != text.parent) continue;
            const QRect meet = text.ink.intersected(t.rect.adjusted(1, 1, -1, -1));
            if (meet.width() < 2 || meet.height() < 2 || t.rect.adjusted(-2, -2, 2, 2).contains(text.ink)) continue;
            out.emplace(text.name, QString("\"%1\" runs into %2").arg(text.caption, t.name));
            break;
        }
    }
    return out;
}

// Texts drawn into a screen's art whose wrapped lines need more height than
// their place gives: the last line would be cut.
std::map<QString, QString> cutArtTexts(Screen* s) {
    std::map<QString, QString> out;
    for (const ArtItem& a : s->artItems()) {
        if (a.kind != ArtKind::Text || !a.text || !*a.text) continue;
        const QRect r(toPx(a.left), toPx(a.top), toPx(a.width), toPx(a.height));
        const QFontMetrics fm(art::textFont(a.size ? a.size : 14, true));
        const QString text = QString::fromUtf8(a.text);
        const QRect need = fm.boundingRect(r, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (need.height() > r.height() + 1)
            out.emplace(QString("art text at %1,%2").arg(a.left).arg(a.top),
                        QString("\"%1\" needs %2 x %3 px in %4 x %5").arg(text).arg(need.width()).arg(need.height())
                            .arg(r.width()).arg(r.height()));
    }
    return out;
}

// The controls a child may click on a screen, as they stand now: every
// reachable control with a click handler but the frame's own buttons.
QList<QPair<QString, int>> clickables(Screen* s) {
    static const std::set<QString> frameButtons = {"lblclose", "lblminimize", "lblhelp"};
    QList<QPair<QString, int>> out;
    for (const auto& guard : s->allControls()) {
        ControlCore* c = coreOf(guard.data());
        if (c && s->hasHandler(c->name, Ev::Click) && !frameButtons.count(c->name.toLower()) &&
            sbt::reachable(Ctl(guard.data())))
            out << qMakePair(c->name, c->index);
    }
    return out;
}

class ScreenFit : public sbt::ScreenTest, public ::testing::WithParamInterface<int> {
protected:
    std::set<QString> reported;
    QTimer dialogs; // a click that asks something gets its dialog closed

    void SetUp() override {
        ScreenTest::SetUp();
        QObject::connect(&dialogs, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget()) w->close();
        });
        dialogs.start(50);
    }

    void check(Screen* s, const QString& screen, const QString& after) {
        auto found = misfits(s);
        for (auto& [control, what] : overlaps(s)) found.emplace(control + " (overlap)", what);
        for (auto& [place, what] : cutArtTexts(s)) found.emplace(place, what);
        for (const auto& [control, what] : found) {
            const QString key = screen + " " + control;
            if (!reported.insert(key).second) continue;
            ADD_FAILURE() << (key + ": " + what + " (after " + after + ")").toStdString();
        }
    }

    // Opens the screen from its menu, checks it, then clicks each control the
    // child can reach and checks again; when a click leaves the screen, the
    // screen is opened anew.
    void walk(const sbprobe::MenuItem& item) {
        Screen* s = nullptr;
        if (sbprobe::openFromMenu(item, &s) < 0 || !s) {
            ADD_FAILURE() << item.screen.toStdString() << " did not open from its menu";
            return;
        }
        check(s, item.screen, "opening");
        const auto controls = clickables(s);
        for (const auto& [name, index] : controls) {
            const Ctl c = s->ctl(name, index);
            if (!sbt::reachable(c)) continue;
            sbt::click(c);
            closeAllPreviews();
            sbt::settle();
            if (frame().topScreen() != s) {
                if (sbprobe::openFromMenu(item, &s) < 0 || !s) return;
                continue;
            }
            check(s, item.screen, index >= 0 ? QString("%1(%2)").arg(name).arg(index) : name);
        }
        s->unload();
        sbt::settle();
    }
};

constexpr int kDraws[] = {7, 1234};

} // namespace

TEST_P(ScreenFit, EveryTextOfEveryScreenFitsItsControl) {
    for (const sbprobe::MenuItem& item : sbprobe::builtMenuItems()) {
        if (item.level != GetParam()) continue;
        for (const int draw : kDraws) {
            Random::seed(draw);
            walk(item);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ScreenFit, ::testing::Range(1, 10), [](const auto& info) {
    return "Level" + std::to_string(info.param);
});
