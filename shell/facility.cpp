/*
 * Merges the parts described by a Design with a screen's own rows into its control and art tables,
 * then runs the behaviour those parts share. The constructor asks controlsOf() and artOf() for the
 * tables; Form_Load() binds the clicks, sets the first levels and ends in start(). From then on a
 * click plays its cue, updates the shared state (chosen level, problem lock, star answers, print
 * panel) and only then calls the screen's virtual hook, so a hook finds that state up to date. A
 * registry at the end finds designs by screen name.
 */
#include "shell/facility.h"

#include "platform/controlwidgets.h"
#include "platform/cues.h"
#include "shell/screenservices.h"

#include <QPainter>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>

namespace sb::facility {

namespace {

// The placeholders are told apart by the address of their name (or text).
constexpr char kSlotName[] = "\x01" "facility slot";
// The literal is split after \x01 because a hex escape takes in every hex digit that follows it,
// and the f and a of "facility" would count as such digits.
constexpr char kArtSlotText[] = "\x01" "facility art slot";
// A placeholder packs its part and its index into one int, part * 1000 + index: slot(Part::Tool,
// 2) holds 3002, which divides back into part 3 and index 2. An index must therefore stay within 0
// to 999.
constexpr int kPartStride = 1000;

bool isSlot(const ControlSpec& r) { return r.name == kSlotName; }
bool isArtSlot(const ArtItem& a) { return a.text == kArtSlotText; }
Part partOf(const ControlSpec& r) { return Part(r.index / kPartStride); }
int indexOf(const ControlSpec& r) { return r.index % kPartStride; }
// An art placeholder carries its packed number in size, which real art uses for itself, so read it
// only after isArtSlot() said yes.
ArtPart artPartOf(const ArtItem& a) { return ArtPart(a.size / kPartStride); }
int groupOf(const ArtItem& a) { return a.size % kPartStride; }

// Null and "" both mean silence here. A caller for whom null means the default cue has to replace
// it beforehand.
void play(const char* cue) {
    if (cue && *cue) PlayCue(cue);
}

// Asked only when a tool's cue is null; a design's "" is not replaced and keeps the tool silent.
const char* roleCue(Role r) {
    switch (r) {
    case Role::Refresh: return kRefreshCue;
    case Role::Print: return kPrintCue;
    case Role::Star: return kStarCue;
    }
    return "";
}

// The lambda takes the row by value, so each screen moves a copy and the shared button constants
// keep their places. A null helpTitle leaves the help row out, and bindFrame() passes an empty
// title in the same case.
void addFrameRows(std::vector<ControlSpec>& rows, const FrameButtons& f) {
    const auto at = [](ControlSpec s, Spot p) {
        s.left = p.left;
        s.top = p.top;
        return s;
    };
    if (f.helpTitle) rows.push_back(at(kHelpButton, f.at.help));
    rows.push_back(at(kMinimizeButton, f.at.minimize));
    rows.push_back(at(kCloseButton, f.at.close));
}

// Works in two passes. The first notes which parts have a placeholder anywhere in the table, so
// the second can leave a tool out of the Tools block even when its own slot comes later. With
// tools refresh, print, star and the rows slot(Tool, 1), X, slot(Tools), the result is print, X,
// refresh, star. A placeholder whose index names no group or tool produces nothing.
std::vector<ControlSpec> composeControls(const Design& d, std::span<const ControlSpec> own) {
    const std::size_t groups = d.levels.size();
    std::vector<bool> levelsPlaced(groups), markerPlaced(groups), toolPlaced(d.tools.size());
    bool toolsPlaced = false, framePlaced = false, panelPlaced = false;
    for (const ControlSpec& r : own) {
        if (!isSlot(r)) continue;
        const std::size_t i = std::size_t(indexOf(r));
        switch (partOf(r)) {
        case Part::Levels: if (i < groups) levelsPlaced[i] = true; break;
        case Part::Marker: if (i < groups) markerPlaced[i] = true; break;
        case Part::Tools: toolsPlaced = true; break;
        case Part::Tool: if (i < toolPlaced.size()) toolPlaced[i] = true; break;
        case Part::Frame: framePlaced = true; break;
        case Part::Panel: panelPlaced = true; break;
        }
    }

    std::vector<ControlSpec> rows;
    // A marker with an empty name means the group has none; the name is dereferenced, so it must
    // not be null.
    const auto marker = [&](std::size_t g) {
        if (*d.levels[g].marker.name) rows.push_back(d.levels[g].marker);
    };
    // The marker follows its group's buttons unless it has a slot of its own, which then decides
    // its place among the rows.
    const auto levels = [&](std::size_t g) {
        rows.insert(rows.end(), d.levels[g].buttons.begin(), d.levels[g].buttons.end());
        if (!markerPlaced[g]) marker(g);
    };
    const auto tools = [&] {
        for (std::size_t k = 0; k < d.tools.size(); ++k)
            if (!toolPlaced[k]) rows.push_back(d.tools[k].row);
    };
    for (const ControlSpec& r : own) {
        if (!isSlot(r)) {
            rows.push_back(r);
            continue;
        }
        const std::size_t i = std::size_t(indexOf(r));
        switch (partOf(r)) {
        case Part::Levels: if (i < groups) levels(i); break;
        case Part::Marker: if (i < groups) marker(i); break;
        case Part::Tools: tools(); break;
        case Part::Tool: if (i < d.tools.size()) rows.push_back(d.tools[i].row); break;
        case Part::Frame: addFrameRows(rows, d.frame); break;
        case Part::Panel: addPanelRows(rows, d.print); break;
        }
    }
    // Parts without a placeholder go after all the screen's rows. Rows are created in table order,
    // so changing this order changes what lies on top and where Tab goes.
    for (std::size_t g = 0; g < groups; ++g)
        if (!levelsPlaced[g]) levels(g);
    if (!toolsPlaced) tools();
    if (!framePlaced) addFrameRows(rows, d.frame);
    if (!panelPlaced) addPanelRows(rows, d.print);
    return rows;
}

// Short lists are allowed: a level without a caption gets "", and one without a marker place uses
// the place the marker was designed at.
void addCards(std::vector<ArtItem>& art, const Levels& l) {
    if (l.card.look == CardLook::None) return;
    for (std::size_t k = 0; k < l.buttons.size(); ++k)
        addCard(art, l.card, l.buttons[k], k < l.card.captions.size() ? l.card.captions[k] : "", l.marker,
                k < l.markerAt.size() ? l.markerAt[k] : Spot{l.marker.left, l.marker.top});
}

// The heading's items by part; the extras go with their neighbours.
std::vector<ArtItem> headingPart(const Heading& h, ArtPart p) {
    std::vector<ArtItem> items;
    // The banner look has no heading items at all, not even its beforeTitle or afterPictures;
    // paintEvent() paints the banner instead.
    if (h.look.banner) return items;
    const auto box = [](ArtKind kind, Box b, int accent) {
        return ArtItem{.kind = kind, .left = b.left, .top = b.top, .width = b.width, .height = b.height,
                       .accent = accent};
    };
    // A picture needs both a place and an emoji; if either is empty it is left out.
    const auto picture = [&](Box b, const char* emoji) {
        if (b.empty() || !emoji || !*emoji) return;
        ArtItem a = box(ArtKind::Emoji, b, 0);
        a.emoji = emoji;
        items.push_back(a);
    };
    switch (p) {
    case ArtPart::Background: items.push_back({.kind = ArtKind::Background, .accent = h.accent}); break;
    case ArtPart::Title:
        // The extras are kept even when the look has no ribbon, and they move with the Title slot
        // if the screen places one.
        items = h.beforeTitle;
        if (!h.look.ribbon.empty()) {
            items.push_back(box(ArtKind::Title, h.look.ribbon, h.accent));
            items.back().text = h.title;
        }
        break;
    case ArtPart::LeftPicture: picture(h.look.left, h.leftPicture); break;
    case ArtPart::RightPicture:
        // afterPictures belong to this part whether or not there is a right picture, so an artSlot
        // for RightPicture moves them as well.
        picture(h.look.right, h.rightPicture);
        items.insert(items.end(), h.afterPictures.begin(), h.afterPictures.end());
        break;
    case ArtPart::Strip:
        if (!h.look.strip.empty()) items.push_back(box(ArtKind::Toolbar, h.look.strip, h.accent));
        break;
    // Cards belong to a level group, not to the heading; composeArt() adds them through
    // addCards().
    case ArtPart::Cards: break;
    }
    return items;
}

// composeArt() indexes its placed flags by the enum value of the part, so the parts listed here
// must stay the first values of ArtPart, with Cards after them.
constexpr ArtPart kHeadingOrder[] = {ArtPart::Background, ArtPart::Title, ArtPart::LeftPicture, ArtPart::RightPicture,
                                     ArtPart::Strip};

// Also two passes, but unlike the controls the parts without a placeholder come before the
// screen's own items, so that the background does not end up after them. A heading part or card
// group with a placeholder is skipped in that first block and added where its placeholder stands.
std::vector<ArtItem> composeArt(const Design& d, std::span<const ArtItem> own) {
    std::vector<bool> placed(std::size(kHeadingOrder)), cardsPlaced(d.levels.size());
    for (const ArtItem& a : own) {
        if (!isArtSlot(a)) continue;
        const std::size_t g = std::size_t(groupOf(a));
        if (artPartOf(a) == ArtPart::Cards) {
            if (g < cardsPlaced.size()) cardsPlaced[g] = true;
        } else if (std::size_t(artPartOf(a)) < placed.size()) {
            placed[std::size_t(artPartOf(a))] = true;
        }
    }
    std::vector<ArtItem> art;
    const auto put = [&](ArtPart p) {
        const std::vector<ArtItem> items = headingPart(d.heading, p);
        art.insert(art.end(), items.begin(), items.end());
    };
    for (ArtPart p : kHeadingOrder)
        if (!placed[std::size_t(p)]) put(p);
    for (std::size_t g = 0; g < d.levels.size(); ++g)
        if (!cardsPlaced[g]) addCards(art, d.levels[g]);
    for (const ArtItem& a : own) {
        if (!isArtSlot(a)) {
            art.push_back(a);
        } else if (artPartOf(a) == ArtPart::Cards) {
            if (std::size_t(groupOf(a)) < d.levels.size()) addCards(art, d.levels[std::size_t(groupOf(a))]);
        } else {
            put(artPartOf(a));
        }
    }
    return art;
}

template <class T>
struct Composed {
    std::vector<T> items;
};
using Key = std::pair<const Design*, const void*>;

// The map is a function-local static because designs are recorded while static objects are being
// initialised, in no fixed order between source files; the first call creates it in time.
std::map<QString, DesignSource>& designRegistry() {
    static std::map<QString, DesignSource> m;
    return m;
}

} // namespace

// Meant for tools standing in one row: the height is that of the tallest tool, not the span from
// the highest top to the lowest bottom. Tools {1000, 2000, 300, 400} and {1500, 2050, 300, 400}
// give left 1000, top 2000, right 1800, height 400, hence the strip {850, 1910, 1100, 580}. No
// tools give an empty box, which headingPart() takes as no strip.
Box stripAround(std::initializer_list<Box> tools) {
    if (tools.size() == 0) return {};
    int left = tools.begin()->left, top = tools.begin()->top;
    int right = left + tools.begin()->width, height = tools.begin()->height;
    for (const Box& b : tools) {
        left = std::min(left, b.left);
        top = std::min(top, b.top);
        right = std::max(right, b.left + b.width);
        height = std::max(height, b.height);
    }
    return {left - 150, top - 90, right - left + 300, height + 180};
}

ControlSpec slot(Part part, int index) {
    return {.kind = Kind::Label, .name = kSlotName, .index = int(part) * kPartStride + index};
}

ArtItem artSlot(ArtPart part, int group) {
    return {.kind = ArtKind::Text, .text = kArtSlotText, .size = int(part) * kPartStride + group};
}

// The key is made of addresses, not contents: the design and the screen's table must both stay
// where they are for the whole run, and different tables used with one design are kept apart.
std::span<const ControlSpec> controlsOf(const Design& d, std::span<const ControlSpec> own) {
    return keptOnce<Composed<ControlSpec>>(Key{&d, own.data()},
                                           [&] { return Composed<ControlSpec>{composeControls(d, own)}; })
        .items;
}

std::span<const ArtItem> artOf(const Design& d, std::span<const ArtItem> own) {
    return keptOnce<Composed<ArtItem>>(Key{&d, own.data()},
                                       [&] { return Composed<ArtItem>{composeArt(d, own)}; })
        .items;
}

// ------------------------------------------------------------ FacilityScreen

FacilityScreen::FacilityScreen(const Design& design, std::span<const ControlSpec> own,
                               std::span<const ArtItem> ownArt)
    : Screen(QString::fromUtf8(design.name), controlsOf(design, own), artOf(design, ownArt), design.width,
             design.height),
      d_(design), chosen_(design.levels.size(), 0) {
    if (d_.screenAccent) setArtAccent(d_.screenAccent);
    if (*d_.caption) setWindowTitle(QString::fromUtf8(d_.caption));
    declareAbsent(d_.absent);
}

void FacilityScreen::Form_Load() {
    prepare();
    bindFrame();
    bindTools();
    bindPanel();
    bindLevels();
    bind();
    // Goes before start(), so the first draw can already ask level(). A group with initial 0 is
    // skipped: its marker stays as designed and its flags are not touched.
    for (std::size_t g = 0; g < d_.levels.size(); ++g)
        if (d_.levels[g].initial > 0) setLevel(int(g), d_.levels[g].initial);
    if (panelHasChoice()) resetPanel();
    d_.problemLock.lower();
    forgetStarAnswers();
    // Taken just before start(), so that focusFirstBox() can tell a focus the screen gave on
    // purpose from one that was there already.
    QWidget* before = focusWidget();
    start();
    focusFirstBox(before);
}

namespace {
// A box the child can type into now: shown, enabled, not read only.
bool typingBox(QWidget* w, const QWidget* screen) {
    // isVisibleTo() asks whether the box would show once the screen does, so the test also works
    // while the screen itself is still hidden. Boxes at most 4 pixels wide and those that draw
    // nothing are not places to type.
    ControlCore* c = coreOf(w);
    if (!c || c->kind != Kind::TextBox || !w->isEnabled() || !w->isVisibleTo(screen) || w->width() <= 4) return false;
    if (auto* t = dynamic_cast<TextW*>(w)) return !t->drawsNothing && !t->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return !m->isReadOnly();
    return false;
}
} // namespace

QWidget* firstInReadingOrder(const std::vector<QWidget*>& widgets, const QWidget* screen) {
    // The top row (centres within 12 pixels of the highest), then its left-most.
    const auto centre = [&](QWidget* w) { return w->mapTo(screen, QPoint(0, 0)) + QPoint(0, w->height() / 2); };
    // Positions are mapped to the screen because the widgets may sit in different containers; the
    // screen must be an ancestor of each. With left edge and centre height at (500, 100), (200,
    // 110) and (50, 130), the limit is 112, so the third is out and the second wins. An empty list
    // gives nullptr.
    int top = std::numeric_limits<int>::max();
    for (QWidget* w : widgets) top = std::min(top, centre(w).y());
    QWidget* first = nullptr;
    for (QWidget* w : widgets)
        if (centre(w).y() <= top + 12 && (!first || centre(w).x() < centre(first).x())) first = w;
    return first;
}

QWidget* firstAnswerBox(const std::vector<QWidget*>& boxes, const QWidget* screen) {
    // A box that holds a given number awaits no answer: the first empty one does.
    std::vector<QWidget*> empty;
    // Spaces count as content here, so a box holding only blanks is passed over.
    for (QWidget* b : boxes) {
        const auto* line = qobject_cast<QLineEdit*>(b);
        const auto* text = qobject_cast<QPlainTextEdit*>(b);
        if ((line && line->text().isEmpty()) || (text && text->toPlainText().isEmpty())) empty.push_back(b);
    }
    return firstInReadingOrder(empty, screen);
}

void FacilityScreen::focusFirstBox(const QWidget* before) {
    // The hook that ran just before may have unloaded the screen.
    if (isUnloaded()) return;
    // The screen gave the focus to a control of its own: it stays there. A
    // box that only keeps the focus off the controls does not count.
    QWidget* has = focusWidget();
    const auto* sink = dynamic_cast<TextW*>(has);
    if (has && has != before && has != this && isAncestorOf(has) && has->isVisibleTo(this) &&
        !(sink && sink->drawsNothing))
        return;
    std::vector<QWidget*> boxes;
    for (const auto& guard : allControls())
        if (typingBox(guard.data(), this)) boxes.push_back(guard.data());
    // When every box holds something there is no first one, and the focus stays where it is.
    if (QWidget* first = firstAnswerBox(boxes, this)) first->setFocus(Qt::OtherFocusReason);
}

void FacilityScreen::bindFrame() {
    attachFrameButtons(this, d_.frame.helpTitle ? QString::fromUtf8(d_.frame.helpTitle) : QString(),
                       d_.frame.silentMinimize);
}

void FacilityScreen::bindTools() {
    // Print and star tools are counted separately, in table order: for refresh, print, star, print
    // the hooks receive print tools 0 and 1 and star tool 0.
    int printTool = 0, starTool = 0;
    for (const Tool& t : d_.tools) {
        const char* cue = t.cue ? t.cue : roleCue(t.role);
        switch (t.role) {
        case Role::Refresh:
            onClick(t.row.name, [this, cue] {
                play(cue);
                // The lock and the star's answers are cleared before refreshClicked(), so the new
                // problems do not start out as locked or already answered.
                d_.problemLock.lower();
                forgetStarAnswers();
                QWidget* before = focusWidget();
                refreshClicked();
                focusFirstBox(before);
            });
            break;
        case Role::Star:
            onClick(t.row.name, [this, cue, k = starTool++] {
                play(cue);
                d_.problemLock.raise();
                starToolClicked(k);
            });
            break;
        case Role::Print:
            onClick(t.row.name, [this, cue, k = printTool] {
                play(cue);
                if (d_.print.direct) {
                    // Without a sheet nothing is shown; only the cue has been heard.
                    if (std::optional<Report> r = directSheet()) showSheet(std::move(*r));
                    return;
                }
                // The panel is opened first, so that panelOpened() can change its state after the
                // shared steps and have the last word.
                openPanel();
                panelOpened(k);
            });
            ++printTool;
            break;
        }
    }
}

void FacilityScreen::bindPanel() {
    const PrintPanel& p = d_.print;
    // This look has its own named spots and none of the NEW, SAME or SOLUTION controls, so it is
    // bound here and returns early. Inert entries get no handler.
    if (p.look == PanelLook::Entries) {
        for (std::size_t i = 0; i < p.entries.size(); ++i) {
            const PanelEntry& e = p.entries[i];
            if (e.kind == PanelEntry::Close) {
                onClick(e.name, [this, cue = p.closeCue ? p.closeCue : kPrintCue] {
                    play(cue);
                    hidePanel();
                });
            } else if (e.kind == PanelEntry::Print) {
                onClick(e.name, [this, i] {
                    play(d_.print.exerciseCue);
                    const PanelEntry& entry = d_.print.entries[i];
                    if (!entry.sheet) return;
                    // Entries print at the level of group 0, the default of level(), even when the
                    // design has more groups.
                    Report r = entry.sheet(level());
                    // showSheet() would hide the panel, so its two other steps are repeated here
                    // without it.
                    if (d_.print.entriesKeepOpen) {
                        r.refresh();
                        r.show();
                    } else {
                        showSheet(std::move(r));
                    }
                });
            }
        }
        return;
    }
    // The None and Bare looks have no buttons to bind.
    if (!panelHasChoice()) return;
    const char* closeCue = p.closeCue ? p.closeCue : p.look == PanelLook::Numbers ? kCoinCue : kPrintCue;
    onClick("lclose", [this, closeCue] {
        play(closeCue);
        hidePanel();
    });
    onClick(p.exercise, [this] { printExercise(); });
    onClick("lblsolution", [this] { printSolution(); });
}

void FacilityScreen::bindLevels() {
    for (std::size_t g = 0; g < d_.levels.size(); ++g) {
        const std::vector<ControlSpec>& buttons = d_.levels[g].buttons;
        for (std::size_t k = 0; k < buttons.size(); ++k) {
            // A negative index marks a control that is not an element of an array, so its name
            // alone identifies it.
            if (buttons[k].index < 0) {
                onClick(buttons[k].name, [this, g = int(g), k = int(k) + 1] { levelClicked(g, k); });
                continue;
            }
            // Buttons that are elements of one array share its click.
            on(buttons[k].name, Ev::Click, [this, g, name = QString(buttons[k].name)](EvArgs& a) {
                // The level is the button's position in the group, not its array index: for
                // elements 4, 5 and 6 of one array, a click on 5 stops at j = 1 and gives level 2.
                // The name is compared too, since a group may hold elements of several arrays with
                // equal indexes.
                const std::vector<ControlSpec>& b = d_.levels[g].buttons;
                for (std::size_t j = 0; j < b.size(); ++j)
                    if (b[j].index == a.index && name.compare(b[j].name, Qt::CaseInsensitive) == 0)
                        return levelClicked(int(g), int(j) + 1);
            });
        }
    }
}

int FacilityScreen::level(int group) const {
    // An unknown group answers 1, so screens without levels can still call level().
    if (group < 0 || std::size_t(group) >= d_.levels.size()) return 1;
    const state::Flags& f = d_.levels[std::size_t(group)].flags;
    if (!f.empty()) return f.chosen();
    // chosen_ holds 0 until a choice is made, which is read as level 1.
    return std::max(1, chosen_[std::size_t(group)]);
}

// Ignores a group or level that does not exist. The choice is recorded even if markerAt has no
// place for it: with two places, level 3 leaves the marker where it was but is still stored.
void FacilityScreen::setLevel(int group, int k) {
    if (group < 0 || std::size_t(group) >= d_.levels.size()) return;
    const Levels& l = d_.levels[std::size_t(group)];
    if (k < 1 || std::size_t(k) > l.buttons.size()) return;
    if (*l.marker.name && std::size_t(k) <= l.markerAt.size()) {
        const Spot at = l.markerAt[std::size_t(k - 1)];
        Ctl m = ctl(l.marker.name);
        if (l.markerLeftOnly) m.setLeft(at.left);
        else m.move(at.left, at.top);
    }
    l.flags.choose(k);
    chosen_[std::size_t(group)] = k;
}

void FacilityScreen::levelClicked(int group, int k) {
    if (group < 0 || std::size_t(group) >= d_.levels.size()) return;
    const Levels& l = d_.levels[std::size_t(group)];
    if (k < 1 || std::size_t(k) > l.buttons.size()) return;
    // A cue list shorter than the buttons falls back to the group's cue: with two cues and three
    // levels, the third plays l.cue. A "" in the list silences just its own level.
    play(std::size_t(k) <= l.cues.size() ? l.cues[std::size_t(k - 1)] : l.cue);
    setLevel(group, k);
    // Runs before levelChosen(), so with SolutionIfKept the screen's sheetKept() is asked while
    // its hook has not yet reacted to the new level.
    panelStep(l.panel);
    forgetStarAnswers();
    QWidget* before = focusWidget();
    levelChosen(group, k);
    focusFirstBox(before);
}

// ------------------------------------------------------------ the star

void FacilityScreen::answerByStar(int question, const std::function<void()>& write,
                                const std::function<void()>& judge) {
    // Recorded before write(), so change handlers that run during the writing already find the
    // question answered by the star. It is added once, however often the star is used.
    if (!starAnswered(question)) starred_.push_back(question);
    // The outer question is put back afterwards, so calls may nest: if writing 3 makes the star
    // write 5, starWriting(5) holds inside, then starWriting(3) again. judge() runs after that
    // restore, otherwise its own mark would be held back.
    const std::optional<int> outer = starWriting_;
    starWriting_ = question;
    if (write) write();
    starWriting_ = outer;
    if (judge) judge();
}

bool FacilityScreen::starWriting(int question) const {
    // kAnyQuestion is -1, so a screen must not give that number to a question of its own.
    return starWriting_ && (question == kAnyQuestion || *starWriting_ == question);
}

bool FacilityScreen::starAnswered(int question) const {
    return std::find(starred_.begin(), starred_.end(), question) != starred_.end();
}

void FacilityScreen::forgetStarAnswers() { starred_.clear(); }

// ------------------------------------------------------------ print panel

bool FacilityScreen::panelHasChoice() const {
    // True for the looks that have optnew and lblsolution. Code that addresses those controls asks
    // here first, because the other looks do not make them.
    switch (d_.print.look) {
    case PanelLook::Numbers:
    case PanelLook::Option:
    case PanelLook::OptionOnScreen:
    case PanelLook::OnScreen: return true;
    default: return false;
    }
}

// The two ON SCREEN looks offer a choice but have no optsame, so that control needs this narrower
// test.
bool FacilityScreen::panelHasSame() const {
    return d_.print.look == PanelLook::Numbers || d_.print.look == PanelLook::Option;
}

void FacilityScreen::panelStep(PanelStep s) {
    // Hiding comes before the test for a choice because the Bare and Entries looks also have a
    // panel to hide.
    if (contains(s, PanelStep::Hide)) hidePanel();
    if (!panelHasChoice()) return;
    if (contains(s, PanelStep::SameOff) && panelHasSame()) ctl("optsame").setEnabled(false);
    if (contains(s, PanelStep::NewOn)) ctl("optnew").setValue(1);
    // SolutionIfKept wins over SolutionOff when a step contains both: the button then follows
    // sheetKept().
    if (contains(s, PanelStep::SolutionIfKept)) ctl("lblsolution").setEnabled(sheetKept());
    else if (contains(s, PanelStep::SolutionOff)) ctl("lblsolution").setEnabled(false);
}

void FacilityScreen::openPanel() {
    // With no panel look there is no picpoption to address.
    if (d_.print.look == PanelLook::None) return;
    Ctl panel = ctl("picpoption");
    if (d_.print.look == PanelLook::Entries) {
        // The spots are enabled again at each opening, which undoes any disabling done by the
        // screen since.
        for (const PanelEntry& e : d_.print.entries)
            if (e.kind == PanelEntry::Print) ctl(e.name).setEnabled(true);
        panel.setHeight(d_.print.height);
    } else {
        panel.setHeight(d_.print.openHeight);
    }
    panel.setVisible(true);
    // Controls created after the panel would otherwise cover it.
    panel.bringToFront();
}

void FacilityScreen::hidePanel() {
    if (d_.print.look != PanelLook::None) ctl("picpoption").setVisible(false);
}

void FacilityScreen::resetPanel() { panelStep(PanelStep::Reset); }

// A panel without the choice counts as NEW, so printExercise() draws a new sheet there each time.
bool FacilityScreen::newChosen() const { return !panelHasChoice() || ctl("optnew").value() != 0; }

void FacilityScreen::showSheet(Report r) {
    r.refresh();
    r.show();
    hidePanel();
}

void FacilityScreen::printExercise() {
    // Asked before the cue, so a refused print is silent and changes nothing.
    if (!printReady(false)) return;
    play(d_.print.exerciseCue);
    // SAME with no sheet kept still draws a new one. The decision is fixed here, before SAME may
    // be chosen below, because that could change what newChosen() answers.
    const bool drawNew = newChosen() || !sheetKept();
    if (drawNew && panelHasSame() && d_.print.same != PrintPanel::Same::Never) {
        ctl("optsame").setEnabled(true);
        // With ChosenOnNew the next press of EXERCISE repeats this sheet unless NEW is chosen
        // again.
        if (d_.print.same == PrintPanel::Same::ChosenOnNew) ctl("optsame").setValue(1);
    }
    std::optional<Report> r = exerciseSheet(drawNew);
    // No sheet: the panel stays open and exercisePrinted() is not called, so SOLUTION keeps its
    // state.
    if (!r) return;
    showSheet(std::move(*r));
    exercisePrinted(drawNew);
}

// Ignores whether the sheet was new: a repeated one has a solution to print too.
void FacilityScreen::exercisePrinted(bool) {
    if (panelHasChoice()) ctl("lblsolution").setEnabled(true);
}

void FacilityScreen::printSolution() {
    if (!printReady(true)) return;
    play(d_.print.solutionCue);
    std::optional<Report> r = solutionSheet();
    if (!r) return;
    showSheet(std::move(*r));
    // Reached only after a sheet was shown, so a missing solution leaves the button as it was. By
    // default the next exercise sheet enables it again.
    if (d_.print.solutionOnce && panelHasChoice()) ctl("lblsolution").setEnabled(false);
}

void FacilityScreen::paintEvent(QPaintEvent* e) {
    // The base paints first so that the banner lies over the art. The painter is opened only
    // afterwards, since a widget can have just one active painter at a time.
    Screen::paintEvent(e);
    if (!d_.heading.look.banner) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintBanner(p, d_.heading, d_.width);
    // The screen goes on with the same painter and finds antialiasing already on.
    paintOverBanner(p);
}

// ------------------------------------------------------------ the registry

bool recordDesign(const char* name, DesignSource source) {
    // Only the function is stored, so recording builds no design. A second record under the same
    // name replaces the first, and the constant true lets the registering macro use the call in a
    // static initialiser.
    designRegistry()[QString::fromUtf8(name)] = source;
    return true;
}

const Design* designOf(const QString& screenName) {
    const auto& m = designRegistry();
    const auto it = m.find(screenName);
    // The source is called on lookup and must return a design that lives on, since its address is
    // handed out. An unknown name gives nullptr.
    return it == m.end() ? nullptr : &it->second();
}

QStringList designedScreens() {
    QStringList names;
    // The names come in the map's sorted order, not in the order of registration, which may differ
    // between builds.
    for (const auto& [name, source] : designRegistry()) names << name;
    return names;
}

} // namespace sb::facility
