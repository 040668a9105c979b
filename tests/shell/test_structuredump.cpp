// The structure of every screen as text, for comparing two trees where
// pictures cannot tell: what lies above what, the Tab order, tips, hidden
// controls and the handlers bound. One file per screen in SB_SHOT_DIR
// (structure-<screen>.tsv), one block per state: after the screen's load,
// with its print panel open, and after each of its level buttons.
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/preview.h"
#include "shell/menus.h"
#include "tests/support/shots.h"

#include <QFile>
#include <QPointer>
#include <QTextStream>

using namespace sb;

namespace {

// What opens a print panel or prints at once: the first of these the
// screen binds. The refresh button counts only on a screen with a panel
// (elsewhere it draws a new problem).
const char* const kPanelOpeners[] = {"lblprint", "lblprint1", "Label1", "lbldrefresh", "lblrefresh"};
// The buttons that choose a level, range, group or mode, in the order clicked.
const char* const kLevelButtons[] = {
    "opteasy", "optmedium", "opthard", "lbleasy", "lblmedium", "lblhard",
    "optregular", "opttricky", "lbl100", "lbl200",
    "optnum1", "optnum2", "optnum3", "optnum4", "optnum5", "optnum6", "optnum7", "optnum8", "optnum9", "optnum10",
    "op1", "op2", "op3", "op4", "op5", "op6", "op7", "op8", "op9", "op10",
    "opt1", "opt2", "opt3", "opt4", "opt5", "opt6", "opt7", "opt8", "opt9", "opt10", "opt11", "opt12", "opt30",
    "optnear1", "optnear2", "optnear3", "optenth", "ophundred", "opcoin1", "opcoin2", "opcoin3",
    "opthour", "opthhour", "optqhour", "optqhhour",
    "optexercise1", "optexercise2", "optcollect", "optcount", "optnumber", "optdecimal",
    "twodigit", "threedigit", "fourdigit", "lblmr", "lblmt", "lblremember", "lblgexam",
    "lblprint2", "lblprint3", "lblprint4", "lbltest", "bltest",
};

const char* kindName(Kind k) {
    static const char* const names[] = {"Label", "TextBox", "PictureBox", "Image",  "Shape",  "Line",  "Frame",
                                        "Button", "Option", "Check",      "Combo",  "List",   "HScroll", "VScroll",
                                        "Slider", "Timer",  "ListView"};
    const int i = int(k);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "?";
}

const char* artKindName(ArtKind k) {
    static const char* const names[] = {"Background", "Title", "Panel", "Toolbar", "Glyph",
                                        "Tile",       "Text",  "Emoji", "Picture"};
    const int i = int(k);
    return i >= 0 && i < int(std::size(names)) ? names[i] : "?";
}

QString focusName(Qt::FocusPolicy p) {
    switch (p) {
    case Qt::NoFocus: return "none";
    case Qt::TabFocus: return "tab";
    case Qt::ClickFocus: return "click";
    case Qt::StrongFocus: return "strong";
    case Qt::WheelFocus: return "wheel";
    }
    return QString::number(int(p));
}

// Texts on one line of the file.
QString quoted(const QString& s) {
    QString t = s;
    t.replace('\\', "\\\\").replace('\n', "\\n").replace('\r', "\\r").replace('\t', "\\t");
    return '"' + t + '"';
}

QString label(const Ctl& c) { return c.index() >= 0 ? QString("%1(%2)").arg(c.name()).arg(c.index()) : c.name(); }

// The controls of the screen in the order Tab takes them around (all
// controls, whatever their focus policy; the policy is written beside).
QHash<QWidget*, int> tabPlaces(Screen* s) {
    QHash<QWidget*, int> places;
    QSet<QWidget*> controls;
    for (const auto& w : s->allControls())
        if (w) controls.insert(w.data());
    int n = 0;
    for (QWidget* w = s->nextInFocusChain(); w && w != s && places.size() < controls.size();
         w = w->nextInFocusChain()) {
        if (controls.contains(w) && !places.contains(w)) places.insert(w, ++n);
        if (n > 100000) break; // a chain that never closes
    }
    return places;
}

// Place among its sibling widgets: a later one lies above.
int stackPlace(QWidget* w) {
    QWidget* p = w->parentWidget();
    if (!p) return 0;
    int i = 0;
    for (QObject* o : p->children()) {
        if (o == w) return i;
        if (o->isWidgetType()) ++i;
    }
    return -1;
}

QString describe(const Ctl& c) {
    QStringList f;
    f << "control" << label(c) << kindName(c.kind())
      << QString("at=%1,%2,%3,%4").arg(c.left()).arg(c.top()).arg(c.width()).arg(c.height());
    QWidget* w = c.widget();
    QWidget* parent = w->parentWidget();
    f << "parent=" + (qobject_cast<Screen*>(parent) ? QString("-") : label(Ctl(parent)));
    f << QString("z=%1").arg(stackPlace(w)) << QString("visible=%1").arg(c.visible())
      << QString("enabled=%1").arg(c.enabled()) << "focus=" + focusName(w->focusPolicy());
    switch (c.kind()) {
    case Kind::Option:
    case Kind::Check:
    case Kind::HScroll:
    case Kind::VScroll:
    case Kind::Slider: f << QString("value=%1").arg(c.value()); break;
    case Kind::Line: f << QString("line=%1,%2,%3,%4").arg(c.x1()).arg(c.y1()).arg(c.x2()).arg(c.y2()); break;
    case Kind::Timer: f << QString("interval=%1").arg(c.interval()); break;
    case Kind::Combo:
    case Kind::List: {
        QStringList items;
        for (int i = 0; i < c.listCount(); ++i) items << c.list(i);
        f << "items=" + quoted(items.join('|')) << QString("chosen=%1").arg(c.listIndex());
        break;
    }
    case Kind::ListView: {
        QStringList keys;
        for (int k = 1; k <= c.lvColumnCount(); ++k) keys << c.lvColumnKey(k);
        f << "columns=" + keys.join(',') << QString("rows=%1").arg(c.lvCount());
        break;
    }
    default: break;
    }
    f << "caption=" + quoted(c.caption());
    if (!c.picture().isEmpty()) f << "picture=" + c.picture();
    if (!c.toolTip().isEmpty()) f << "tip=" + quoted(c.toolTip());
    return f.join('\t');
}

void writeState(QTextStream& out, Screen* s, const QString& state) {
    out << "state\t" << state << '\n';
    out << "screen\t" << s->screenName() << '\t' << quoted(s->windowTitle())
        << QString("\tsize=%1x%2").arg(s->width()).arg(s->height()) << "\taccent=" << s->artAccent()
        << "\tkeyPreview=" << int(s->keyPreview) << '\n';
    const QHash<QWidget*, int> tab = tabPlaces(s);
    for (const auto& w : s->allControls()) {
        if (!w) continue;
        out << describe(Ctl(w.data())) << "\ttab=" << tab.value(w.data(), 0) << '\n';
    }
    for (const ArtItem& a : s->artItems())
        out << "art\t" << artKindName(a.kind)
            << QString("\tat=%1,%2,%3,%4").arg(a.left).arg(a.top).arg(a.width).arg(a.height)
            << "\ttext=" << quoted(QString::fromUtf8(a.text ? a.text : "")) << "\tglyph=" << int(a.glyph)
            << "\taccent=" << a.accent << "\temoji=" << quoted(QString::fromUtf8(a.emoji ? a.emoji : ""))
            << "\tsize=" << a.size << "\tcolour=" << a.colour << '\n';
    for (const QString& b : s->boundEvents()) out << "bound\t" << b << '\n';
}

// The single control of that name, found without asking the screen, so
// probing for a control a screen lacks is no lookup of an unknown name.
Ctl named(Screen* s, const char* name) {
    for (const auto& w : s->allControls()) {
        const Ctl c(w.data());
        if (c && c.index() < 0 && c.name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return c;
    }
    return {};
}

// The first menu entry that opens each screen: level and entry.
QHash<QString, std::pair<int, int>> menuEntries() {
    QHash<QString, std::pair<int, int>> entries;
    for (int level = 1; level <= menuLevelCount(); ++level)
        for (int k = 0; k < 12; ++k) {
            const QString name = QString::fromUtf8(menuLevel(level).entries[k].screen);
            if (!name.isEmpty() && !entries.contains(name)) entries.insert(name, {level, k});
        }
    return entries;
}

class StructureDump : public sbt::ShotTest {
protected:
    // Each screen starts as a test does, so one screen's file never depends
    // on the screens before it.
    void startAfresh() {
        TearDown();
        SetUp();
    }
    Screen* openScreen(const QString& name, const QHash<QString, std::pair<int, int>>& entries) {
        if (auto e = entries.constFind(name); e != entries.constEnd()) {
            Screen* menu = sbt::open(QString::fromUtf8(menuLevel(e->first).menu));
            if (menu && sbt::click(menu->ctl("lbl", e->second))) {
                Screen* top = frame().topScreen();
                if (top && top->screenName() == name) return top;
            }
            startAfresh();
        }
        return sbt::open(name);
    }
};

} // namespace

TEST_F(StructureDump, EveryScreen) {
    const QHash<QString, std::pair<int, int>> entries = menuEntries();
    QStringList names = ScreenRegistry::names();
    names.sort();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        startAfresh();
        Screen* s = openScreen(name, entries);
        ASSERT_NE(s, nullptr);
        QFile file(dir + "/structure-" + name + ".tsv");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QTextStream out(&file);
        writeState(out, s, "load");
        // A click may close the screen or put another in its place.
        const QPointer<Screen> alive(s);
        auto stillOn = [&] { return alive && frame().topScreen() == alive.data(); };
        const Ctl panel = named(s, "picpoption");
        for (const char* opener : kPanelOpeners) {
            const Ctl button = named(s, opener);
            if (!s->hasHandler(opener, Ev::Click) || !sbt::reachable(button)) continue;
            if (QString(opener) == "lblrefresh" && !panel) continue;
            sbt::click(button);
            closeAllPreviews();
            if (stillOn()) writeState(out, s, QString(panel && panel.visible() ? "panel " : "print ") + opener);
            break;
        }
        for (const char* level : kLevelButtons) {
            if (!stillOn()) break;
            const Ctl button = named(s, level);
            if (!s->hasHandler(level, Ev::Click) || !sbt::reachable(button)) continue;
            sbt::click(button);
            closeAllPreviews();
            if (stillOn()) writeState(out, s, QString("level ") + level);
        }
    }
}
