/*
 * Runs one timed drill screen, with its controls, layout and behaviour taken from a DrillVariant.
 * Start clears the log, draws a problem and switches on Timer3; each tick moves the picture, and
 * on arrival setval logs the typed answer and newval draws the next problem, until the log is
 * full. The controls themselves hold much of the state: the speed is the text of txtspeed, the
 * position is that of the picture, and the sheet problems sit in a hidden list. The exercise and
 * solution sheets read that same list, so they agree with each other. The arithmetic and the draws
 * come from the drill logic.
 */
#include "facilities/drills/drillscreen.h"

#include "platform/cues.h"
#include "shell/levelwords.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <map>
#include <memory>

namespace sb::drills {

namespace {

using namespace facility;

// The order is that of levels 1 to 3: designFor pairs each name with the left edge, marker place
// and word of the same index.
const char* const kLevelNames[3] = {"opteasy", "optmedium", "opthard"};
// The order matches the five left edges of a log column, and setval treats index 4, the mark
// picture, differently from the labels.
const char* const kLogArrays[5] = {"lblcount", "lblnum", "lblequal", "lblgans", "iresult"};
constexpr int kLevelTop = 2520, kLevelHeight = 375, kMarkerTop = 2640;

ControlSpec hotSpot(const char* name, const Box& b, art::Glyph g, const char* tip) {
    return {.kind = Kind::Label, .name = name, .left = b.left, .top = b.top, .width = b.width, .height = b.height,
            .tip = tip, .glyph = g};
}

facility::Box at(const Box& b) { return {b.left, b.top, b.width, b.height}; }

// Lists the variant's extras first, then the shared drill controls with slots marking the places
// of the common parts, and last the moving picture, the problem controls and the timer. Names
// given here are looked up again as text by the methods below, so both sides must change together.
std::vector<ControlSpec> ownControls(const DrillVariant& v) {
    std::vector<ControlSpec> rows(v.extras.begin(), v.extras.end());
    rows.push_back(v.instruction);
    rows.push_back({.kind = Kind::Label, .name = "Label2", .left = v.speedCaption[0], .top = v.speedCaption[1],
                    .width = 615, .height = 255, .caption = "Speed", .font = {"Arial", 9, true}, .fore = 0x5A2F26});
    rows.push_back(slot(Part::Levels));
    rows.push_back(hotSpot("lblless", {v.lessLeft, 2520, 255, 375}, art::Glyph::ArrowLeft, "SLOWER"));
    // This box is where the speed is stored: the arrows rewrite its text and every tick reads it
    // back. It is locked, so typing does not alter it.
    rows.push_back({.kind = Kind::TextBox, .name = "txtspeed", .left = v.speedBox.left, .top = v.speedBox.top,
                    .width = v.speedBox.width, .height = 285, .caption = "25",
                    .font = {"MS Sans Serif", 8.25, true}, .back = 0xFFFFFF, .align = AlignCenter,
                    .locked = true});
    rows.push_back(hotSpot("lblmore", {v.moreLeft, 2520, 255, 375}, art::Glyph::ArrowRight, "FASTER"));
    rows.push_back({.kind = Kind::Image, .name = "imgstart", .left = v.paused.left, .top = v.paused.top,
                    .width = v.paused.width, .height = v.paused.height, .visible = false,
                    .picture = "/drills/imgstart.png", .stretch = true});
    rows.push_back(slot(Part::Tool, 0));
    rows.push_back(hotSpot("lblstop", v.pause, art::Glyph::Pause, "PAUSE"));
    rows.push_back(slot(Part::Tool, 1));
    rows.push_back(slot(Part::Frame));
    // Never shown by this code; it stores the operands of the printed sheets between the exercise
    // and its solution.
    rows.push_back({.kind = Kind::ListView, .name = v.listName, .visible = false});

    // The templates of the log's five control arrays.
    const ControlFont logFont{"Verdana", 9.75, true};
    const LogLayout& g = v.log;
    // The templates take the edges of the first log column; setval moves each loaded element to
    // its own column and row.
    const auto& l = g.lefts[0];
    rows.push_back({.kind = Kind::Label, .name = "lblcount", .index = 0, .left = l[0], .top = g.firstTop,
                    .width = 375, .height = g.labelHeight, .font = logFont, .fore = 0x000080, .visible = false,
                    .align = AlignCenter});
    rows.push_back({.kind = Kind::Label, .name = "lblnum", .index = 0, .left = l[1], .top = g.firstTop,
                    .width = 1095, .height = g.labelHeight, .font = logFont, .fore = 0x3A2A20, .visible = false,
                    .align = AlignCenter});
    rows.push_back({.kind = Kind::Label, .name = "lblequal", .index = 0, .left = l[2], .top = g.firstTop,
                    .width = 375, .height = g.labelHeight, .font = logFont, .fore = 0x3A2A20, .visible = false,
                    .align = AlignCenter});
    rows.push_back({.kind = Kind::Label, .name = "lblgans", .index = 0, .left = l[3], .top = g.firstTop,
                    .width = 495, .height = g.labelHeight, .font = logFont, .fore = 0x3A2A20, .visible = false,
                    .align = AlignCenter});
    // The mark is taller than the labels and sits 60 higher, an offset setval repeats when it
    // places a row.
    rows.push_back({.kind = Kind::Image, .name = "iresult", .index = 0, .left = l[4], .top = g.firstTop - 60,
                    .width = 375, .height = 375, .visible = false, .tip = "RIGHT ANSWER", .picture = "/que1.gif",
                    .stretch = true});

    rows.push_back(v.picture);
    rows.insert(rows.end(), v.problem.begin(), v.problem.end());
    // Starts switched off, so nothing moves until refreshClicked enables it.
    rows.push_back({.kind = Kind::Timer, .name = "Timer3", .enabled = false, .interval = 25});
    return rows;
}

std::vector<ArtItem> ownArt(const DrillVariant& v) {
    std::vector<ArtItem> art(v.scene.begin(), v.scene.end());
    art.push_back(artSlot(ArtPart::Cards));
    return art;
}

// Turns the variant's measures and texts into the shared facility design: heading, frame, Start
// and print tools, print panel and level buttons.
Design designFor(const DrillVariant& v) {
    // The level cards reach from the marker's slot at their left to the button's end.
    Levels levels{.marker = markerShape("Shape4", {v.markerLefts[0], kMarkerTop, 120, 120}),
                  .flags = {1, 3},
                  .panel = v.levelResetsPanel ? PanelStep::Reset : PanelStep::None,
                  .card = {.look = CardLook::Money}};
    for (int k = 0; k < 3; ++k) {
        levels.buttons.push_back(
            levelButton(kLevelNames[k], {v.levelLefts[std::size_t(k)], kLevelTop, v.levelWidth, kLevelHeight},
                        kLevelWords[k]));
        levels.markerAt.push_back({v.markerLefts[std::size_t(k)], kMarkerTop});
        levels.card.captions.push_back(kLevelWords[k]);
    }
    return Design{
        .name = v.name,
        .heading = {.look = kDrillLook, .title = v.helpTitle, .accent = v.accent},
        .frame = {.helpTitle = v.helpTitle, .silentMinimize = v.silentMinimize},
        .tools = {refreshTool("lblresult", at(v.start), "START"), printTool("lblprint", at(v.print))},
        .print = {.look = PanelLook::Option, .exercise = "lblexercise", .band = "Shape5", .closeCue = kCoinCue},
        .levels = {levels},
    };
}

// Returns a reference, so the built parts have to stay alive in keptParts; the constructor asks
// for them three times and drillDesign passes a reference on to its caller.
const VariantParts& partsOf(const DrillVariant& v) {
    return keptParts(v, [](const DrillVariant& d) { return VariantParts{designFor(d), ownControls(d), ownArt(d)}; });
}

} // namespace

const Design& drillDesign(const DrillVariant& v) { return partsOf(v).design; }

// The base class is built before the member v, so its arguments must use the parameter variant and
// not v.
DrillScreen::DrillScreen(const DrillVariant& variant)
    : FacilityScreen(partsOf(variant).design, partsOf(variant).controls, partsOf(variant).art), v(variant) {
    // The hot spots are labels, which never take the focus: a click on the
    // speed arrows during a race leaves the answer box ready for typing.
    setFocusPolicy(Qt::NoFocus);
}

void DrillScreen::start() {
    Ctl list = ctl(v.listName);
    list.lvClearColumns();
    // After Id, the six columns hold three problems as pairs: problem k has its first number in
    // sub-item 2k - 1 and its second in 2k.
    for (const char* c : {"Id", "Num1", "Num2", "Num3", "Num4", "Num5", "Num6"}) list.lvAddColumn(c, c, 800);
    if (v.op == DrillOp::Div) ctl(v.signName).setCaption(QStringLiteral("\u00F7"));
    // The speed box is read-only: a click on it leaves the focus in the answer box.
    if (has("txtspeed")) ctl("txtspeed").widget()->setFocusPolicy(Qt::NoFocus);
    paused = false;
    started = false;
    logcount = 0;
}

bool DrillScreen::focusNextPrevChild(bool next) {
    // The answer box is the one box to type in: Tab and Shift+Tab leave the
    // focus there, so no digit of the race goes astray.
    const Ctl answer = ctl("txtans");
    // Returning true tells Qt that the focus move has been handled, so it looks no further.
    if (answer && answer.widget()->hasFocus()) return true;
    return Screen::focusNextPrevChild(next);
}

// Connects the controls to their handlers by name. For iresult the handler also receives the array
// index, which is the number of the log row clicked.
void DrillScreen::bind() {
    on("Timer3", Ev::Timer, [this](EvArgs&) { Timer3_Timer(); });
    onClick("iresult", [this](int k) { iresult_Click(k); });
    onClick("lblstop", [this] { lblstop_Click(); });
    onClick("lblless", [this] { speed_Click(false); });
    onClick("lblmore", [this] { speed_Click(true); });
    attachDigitBox(this, "txtans");
    attachDigitBox(this, "txtspeed");
}

// The division drill keeps its problem: the new level waits for the next one.
void DrillScreen::levelChosen(int, int) {
    // newval reads level() at each draw, so without this call the new level takes effect from the
    // next problem. Problems already given in the round stay recorded across a change of level.
    if (v.levelDrawsAtOnce) newval();
}

void DrillScreen::showProblemControls() {
    // A variant may leave the sign or rule name empty; such a name is skipped and not looked up.
    for (const char* name : {"lbln1", "lbln2", v.signName, v.ruleName, "txtans"})
        if (*name) ctl(name).setVisible(true);
}

// Sets up a whole new round, also in the middle of a running or paused one. The set of given
// problems must be renewed before newval, or the first draw would still count against the old
// round.
void DrillScreen::refreshClicked() {
    // Stops at 1 because element 0 of each array is the template that later rows are loaded from.
    for (int k = v.log.capacity; k >= 1; --k)
        for (const char* a : kLogArrays) unloadElement(a, k);
    showProblemControls();
    // Every problem sets off from the start: the first one gets its full time too.
    setPicturePosition(v.travel.putBack);
    if (v.travel.narrowsNet) ctl("frmmulti").setWidth(kNetWidth);
    if (v.op == DrillOp::Div) ctl("txtans").setFocus();
    roundProblems = freshProblems(v.op);  // a new round: every problem fresh again
    newval();
    Ctl timer = ctl("Timer3");
    timer.setInterval(25);
    timer.setEnabled(true);
    // A full log disables the pause button, so a new round has to enable it again.
    ctl("lblstop").setEnabled(true);
    ctl("imgstart").setVisible(false);
    // Goes together with the unloading above: setval numbers its rows from this count, and the
    // next one is row 1 again.
    logcount = 0;
    // The race runs now, so the pause button's next click pauses it.
    paused = false;
    started = true;
    if (v.op == DrillOp::Mul) ctl("txtans").setFocus();
}

// The race logic knows one coordinate only; movesUp decides whether it is the picture's top or its
// left.
int DrillScreen::picturePosition() const {
    const Ctl p = ctl(v.picture.name);
    return v.movesUp ? p.top() : p.left();
}

void DrillScreen::setPicturePosition(int pos) {
    Ctl p = ctl(v.picture.name);
    if (v.movesUp)
        p.setTop(pos);
    else
        p.setLeft(pos);
}

// Builds the race state from the controls on each tick and writes it back, so pausing needs
// nothing saved. An unreadable speed counts as 0 and leaves the picture where it is.
void DrillScreen::Timer3_Timer() {
    const int speed = int(wholeNumber(ctl("txtspeed").text()).value_or(0));
    RaceState r{picturePosition(), v.travel.narrowsNet ? ctl("frmmulti").width() : kNetWidth};
    const bool arrived = step(v.travel, r, speed);
    setPicturePosition(r.position);
    if (v.travel.narrowsNet) ctl("frmmulti").setWidth(r.netWidth);
    if (!arrived) return;
    // setval must come first: it logs the operands and answer still on screen, which newval then
    // replaces. After the last log row newval still shows a new problem, but the timer is already
    // off.
    setval();
    newval();
}

// Draws through roundProblems so that the round avoids repeats. When answerClearedOnDraw is set,
// the box is emptied here, which also discards a half-typed answer if a change of level draws at
// once; otherwise setval empties it after logging.
void DrillScreen::newval() {
    const auto [first, second] =
        roundProblems.next([this] { return raceProblem(programDraws(), ShuffledList, v.op, level()); });
    ctl("lbln1").setCaption(QString::number(first));
    ctl("lbln2").setCaption(QString::number(second));
    if (v.answerClearedOnDraw) {
        ctl("txtans").setText({});
        ctl("txtans").setFocus();
    }
}

void DrillScreen::setval() {
    if (logcount >= v.log.capacity) return;
    const int k = ++logcount;
    const LogLayout& g = v.log;
    // Rows fill a column from top to bottom before the next begins. With 10 rows, entry 13 gives
    // column (13 + 9) / 10 = 2 and row 13 - 10 = 3, placed two row steps below firstTop.
    const int column = (k + g.rows - 1) / g.rows;
    const int row = k - (column - 1) * g.rows;
    const int top = g.firstTop + (row - 1) * g.rowStep;
    // Columns past the third reuse the third set of left edges, which keeps the index within the
    // layout's three.
    const auto& lefts = g.lefts[std::size_t(std::min(column, 3) - 1)];
    for (int a = 0; a < 5; ++a) {
        Ctl e = loadElement(kLogArrays[a], k);
        e.move(lefts[std::size_t(a)], a == 4 ? top - 60 : top);
        e.setVisible(true);
    }
    const QString first = ctl("lbln1").caption(), second = ctl("lbln2").caption();
    const QString typed = ctl("txtans").text();
    ctl("lblcount", k).setCaption(QString::number(k));
    // This caption is more than display: iresult_Click splits it again to find the right answer.
    ctl("lblnum", k).setCaption(problemText(v.op, first, second));
    ctl("lblequal", k).setCaption("=");
    ctl("lblgans", k).setCaption(typed);
    showMark(ctl("iresult", k), judge(v.op, first, second, typed));
    if (!v.answerClearedOnDraw) {
        ctl("txtans").setText({});
        ctl("txtans").setFocus();
    }
    // Ends the round. The pause button goes off with the timer, since its handler could otherwise
    // switch the timer on again.
    if (k == g.capacity) {
        ctl("Timer3").setEnabled(false);
        ctl("lblstop").setEnabled(false);
    }
}

// Reveals the answer only for rows logged with an empty box; a typed answer, right or wrong, stays
// as it is. Once filled in, the caption is no longer empty, so further clicks do nothing.
void DrillScreen::iresult_Click(int k) {
    Ctl answer = ctl("lblgans", k);
    if (!answer || !answer.caption().isEmpty()) return;
    const QString right = rightAnswer(v.op, ctl("lblnum", k).caption());
    if (right.isEmpty()) return;
    PlayCue(facility::kAnswerCue);
    answer.setCaption(right);
}

void DrillScreen::lblstop_Click() {
    // Before the first Start there is no race to pause or resume.
    if (!started) return;
    PlayCue(facility::kKeyCue);
    paused = !paused;
    ctl("Timer3").setEnabled(!paused);
    ctl("imgstart").setVisible(paused);
}

void DrillScreen::speed_Click(bool faster) {
    PlayCue(facility::kKeyCue);
    Ctl box = ctl("txtspeed");
    // The new speed applies from the next tick, and may also be set while the race is paused or
    // not yet started.
    box.setText(faster ? fasterSpeed(box.text()) : slowerSpeed(box.text()));
}

// Reads the list row by row, three problems to a row, so the second problem of row 2 comes fifth.
SheetProblems DrillScreen::listedProblems() const {
    const Ctl list = ctl(v.listName);
    SheetProblems out;
    for (int i = 1; i <= list.lvCount(); ++i)
        for (int k = 1; k <= 3; ++k) out.append({list.lvSubItem(i, 2 * k - 1), list.lvSubItem(i, 2 * k)});
    return out;
}

// With drawNew false the sheet is built again from the problems already listed. Otherwise the list
// is refilled first, using a set of its own so that the sheet and the race do not use up each
// other's fresh problems.
std::optional<Report> DrillScreen::exerciseSheet(bool drawNew) {
    if (drawNew) {
        // initaddlist: ten items of three problems at the level chosen now.
        const Level level = this->level();
        Ctl list = ctl(v.listName);
        list.clear();
        ProblemSet given = freshProblems(v.op);
        for (int i = 1; i <= 10; ++i) {
            const int row = list.lvAddItem(QString::number(i));
            const SheetItem item = sheetItem(programDraws(), v.op, level, given);
            for (int k = 1; k <= 3; ++k) {
                list.lvSetSubItem(row, 2 * k - 1, QString::number(item[std::size_t(k - 1)].first));
                list.lvSetSubItem(row, 2 * k, QString::number(item[std::size_t(k - 1)].second));
            }
        }
        // Remembered with the list, so that a level chosen later does not change the level given
        // for problems already drawn.
        sheetLevel = level;
    }
    // The qualifier is needed because the member of the same name hides the free function.
    return drills::exerciseSheet(v.op, sheetLevel, listedProblems());
}

// Draws nothing: it solves the problems the last exercise sheet left in the list.
std::optional<Report> DrillScreen::solutionSheet() {
    return drills::solutionSheet(v.op, sheetLevel, listedProblems());
}

} // namespace sb::drills
