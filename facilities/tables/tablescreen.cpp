/*
 * Runs a table screen of five columns with ten rows each, either as a learning view with the
 * answers shown or as an exam in which number tiles are dragged onto the rows. buildRows writes
 * the questions into label captions, and everything later, from grading a drop to printing, reads
 * them back from there. The exam keeps the rows of the last build and only empties their answers.
 * Shuffled orders, the dragged tile and the table numbers pass through the shared module state, so
 * each shuffle must be used up before the next. ListView1 keeps the last tricky sheet for
 * reprinting and solving.
 */
#include "facilities/tables/tablescreen.h"

#include "facilities/tables/tablesheet.h"
#include "platform/cues.h"
#include "platform/palette.h"
#include "platform/programfolder.h"
#include "shell/modulestate.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"

#include <map>
#include <memory>

namespace sb::tables {

namespace {

using namespace facility;

// These names are indexed from 0, while methods that take a column count from 1 and subtract one.
// Questions, answers and marks are control arrays whose rows are the elements 1 to 10.
const char* const kColumnBoxes[5] = {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"};
const char* const kQuestions[5] = {"lblnum1", "lblnum2", "lblnum3", "lblnum4", "lblnum5"};
const char* const kAnswers[5] = {"i1", "i2", "i3", "i4", "i5"};
const char* const kMarks[5] = {"iq1", "iq2", "iq3", "iq4", "iq5"};
const char* const kFrames[5] = {"shpbox1", "shpbox2", "shpbox3", "shpbox4", "shpbox5"};

constexpr int kRowStep = 520;
// Backgrounds a question takes after a drop. The colours are 64 bits wide because system colours
// such as 0x8000000F do not fit a signed 32-bit integer.
constexpr std::int64_t kRight = palette::kLightGreen, kWrong = 8421631;
constexpr std::int64_t kButtonFace = 0x8000000F;
constexpr std::int64_t kNavy = palette::kNavy, kWindowText = 0x80000008;
constexpr std::int64_t kOrange = 0x0080FF;

// Hot spots of the tool strip; their art lies under them.
constexpr ControlSpec kRemember{.kind = Kind::Label, .name = "lblrestart", .left = 5280, .top = 2520,
                                .width = 1935, .height = 375, .tip = "REMEMBER IT"};
constexpr ControlSpec kExamButton{.kind = Kind::Label, .name = "lbltest", .left = 7440, .top = 2520, .width = 1935,
                                  .height = 375, .tip = "GIVE EXAM"};

// Lists each picture box ahead of the controls that name it as parent. The shapes shp1 and shp2
// mark the active view; shp1 starts visible because the screen opens in the learning view.
std::vector<ControlSpec> makeControls(const TableVariant& v) {
    std::vector<ControlSpec> rows = {
        {.kind = Kind::Label, .name = "lbtip", .left = 0, .top = 1900, .width = 14535, .height = 255,
         .caption = v.tip, .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter},
        slot(Part::Levels, 0),
        {.kind = Kind::Shape, .name = "shp1", .left = 5520, .top = 2640, .width = 120, .height = 120,
         .fill = 0x404040, .border = kNone},
        {.kind = Kind::Shape, .name = "shp2", .left = 7520, .top = 2640, .width = 120, .height = 120,
         .visible = false, .fill = 0x404040, .border = kNone},
        slot(Part::Levels, 1),
        slot(Part::Tools),
        {.kind = Kind::ListView, .name = "ListView1", .left = 600, .top = 600, .width = 3375, .height = 495,
         .visible = false},
        {.kind = Kind::PictureBox, .name = "cmbpic10", .left = 360, .top = 3120, .width = 13995, .height = 7335,
         .back = 0xFFFFFF},
    };
    for (int c = 0; c < 5; ++c) {
        const char* box = kColumnBoxes[c];
        rows.push_back({.kind = Kind::PictureBox, .name = box, .left = v.columnLefts[c], .top = v.columnTop,
                        .width = 2655, .height = 5415, .back = 0xFFFFFF, .parent = "cmbpic10"});
        rows.push_back({.kind = Kind::Shape, .name = kFrames[c], .left = 0, .top = 0, .width = 2655,
                        .height = 5415, .parent = box, .border = kOrange, .borderWidth = 3});
        // Element 0 of the questions, answers and marks is a hidden pattern. The loops over rows
        // start at 1 and leave it alone.
        rows.push_back({.kind = Kind::Label, .name = kQuestions[c], .index = 0, .left = v.labelLeft,
                        .top = v.labelTop, .width = 1425, .height = 330, .font = {"Verdana", 9.75, false},
                        .fore = c == 1 ? kWindowText : kNavy, .back = c == 0 ? 0xFFFFFF : 0x80000005,
                        .visible = false, .parent = box});
        rows.push_back({.kind = Kind::Image, .name = kAnswers[c], .index = 0, .left = v.pictureLeft,
                        .top = v.pictureTops[c], .width = 390, .height = 330, .visible = false, .parent = box,
                        .boxed = true});
        rows.push_back({.kind = Kind::Image, .name = kMarks[c], .index = 0, .left = v.markLeft, .top = v.markTop,
                        .width = 375, .height = 375, .visible = false, .parent = box,
                        .picture = "/tables/qdisc.gif"});
    }
    rows.push_back({.kind = Kind::PictureBox, .name = "Frame6", .left = v.paletteLeft, .top = v.paletteTop,
                    .width = v.paletteWidth, .height = v.paletteHeight, .back = 0xFFFFFF, .visible = false,
                    .parent = "cmbpic10", .boxed = true});
    // The pattern for the number tiles, which the exam loads when it first needs them.
    rows.push_back({.kind = Kind::Image, .name = "ig", .index = 0, .left = 180, .top = 200, .width = 390,
                    .height = 330, .visible = false, .parent = "Frame6"});
    // Only this palette has buttons to switch the hundred tiles between the two ranges.
    if (v.palette == Palette::HundredRanges) {
        rows.push_back({.kind = Kind::PictureBox, .name = "frmnum", .left = 80, .top = 5400, .width = 1455,
                        .height = 1815, .back = 0xFFFFFF, .visible = false, .parent = "cmbpic10", .boxed = true});
        const ControlFont range{"Verdana", 9.75, true};
        rows.push_back({.kind = Kind::Label, .name = "lbl100", .left = 120, .top = 480, .width = 1215,
                        .height = 375, .caption = "1 - 100", .font = range, .fore = 0xFFFFFF, .back = 0x8000000D,
                        .parent = "frmnum", .align = AlignCenter, .boxed = true});
        rows.push_back({.kind = Kind::Label, .name = "lbl200", .left = 120, .top = 960, .width = 1215,
                        .height = 375, .caption = "101 - 200", .font = range, .fore = 0xFFFFFF,
                        .back = 0x8000000D, .parent = "frmnum", .align = AlignCenter, .boxed = true});
    }
    // The frame buttons follow the panel.
    rows.push_back(slot(Part::Panel));
    return rows;
}

std::vector<ArtItem> makeArt(const TableVariant& v) {
    // The same accent choice is made for the heading in makeDesign, so change both together.
    const int accent = v.op == Operation::Divide ? 5 : 2;
    return {
        {.kind = ArtKind::Panel, .left = 300, .top = 2490, .width = 2460, .height = 400},
        {.kind = ArtKind::Toolbar, .left = 300, .top = 3060, .width = 14115, .height = 7455, .accent = accent},
        artSlot(ArtPart::Cards, 1),
    };
}

// The order in the levels list is what levelChosen goes by: group 0 is the row order and group 1
// the view. Within a group the buttons count from 1, so Tricky and Give Exam are both level 2.
Design makeDesign(const TableVariant& v) {
    const bool divide = v.op == Operation::Divide;
    const ControlFont option{"Verdana", 8.25, true};
    // Regular or Tricky: the order of the rows, and of the sheet.
    const Levels order{
        .buttons = {{.kind = Kind::Option, .name = "opteasy", .left = 390, .top = 2560, .width = 1095,
                     .height = 255, .caption = "Regular", .font = option, .back = 0xFFFFFF, .value = 1},
                    {.kind = Kind::Option, .name = "opttricky", .left = v.trickyLeft, .top = 2560, .width = 1095,
                     .height = 255, .caption = "Tricky", .font = option, .back = 0xFFFFFF}},
        // The panel starts again: a sheet of the other order can be neither reprinted nor solved.
        .panel = PanelStep::Reset,
    };
    // A copy, because the height of this hot spot depends on the variant while the rest is
    // constant.
    ControlSpec exam = kExamButton;
    exam.height = v.examHeight;
    // Remember It or Give Exam: the two views, each on its plate.
    const Levels view{
        .buttons = {kRemember, exam},
        .cue = kRefreshCue,
        .card = {.look = CardLook::TablePlate, .captions = {"REMEMBER IT", "GIVE EXAM"}, .size = 12},
    };
    return Design{
        .name = v.name,
        .heading = {.look = kFractionLook.withStrip({45, 2280, 14565, 840}),
                    .title = v.title,
                    .accent = divide ? 5 : 2,
                    .leftPicture = divide ? "\xE2\x9E\x97" : "\xE2\x9C\x96\xEF\xB8\x8F",
                    .rightPicture = "\xF0\x9F\xA7\xAE"},
        .frame = {.helpTitle = v.title},
        .tools = {printTool("lblrefresh", {13920, 2400, 375, 495})},
        .print = {.look = PanelLook::Option, .exercise = "lblexam", .band = "Shape5",
                  .same = PrintPanel::Same::Never},
        .levels = {order, view},
        .absent = {v.absent.begin(), v.absent.end()},
    };
}

// Design, controls and art are made together from one variant, so they agree with each other. The
// result is a reference, so the parts have to live on in what keptParts holds.
const VariantParts& partsOf(const TableVariant& v) {
    return keptParts(v, [](const TableVariant& t) { return VariantParts{makeDesign(t), makeControls(t), makeArt(t)}; });
}

// The file name carries the number, and tileNumber reads it back from a tile's tag when a drop is
// graded.
QString numberPicture(int n) { return QString("/number/%1.jpg").arg(n); }

} // namespace

const Design& tableDesign(const TableVariant& v) { return partsOf(v).design; }

TableScreen::TableScreen(const TableVariant& v)
    : FacilityScreen(partsOf(v).design, partsOf(v).controls, partsOf(v).art), v_(v) {}

// The list columns must exist before a sheet is recorded: sub-item 1 holds the question and
// sub-item 2 its answer. The first build is Regular, matching the option that is preset in the
// design.
void TableScreen::start() {
    Ctl list = ctl("ListView1");
    list.lvClearColumns();
    list.lvAddColumn("Id", "Id", 800);
    list.lvAddColumn("Num1", "Num1", 1800);
    list.lvAddColumn("Num2", "Num2", 800);
    buildRows(false);
}

// One sheet is always printed: anything but Tricky reads as Regular.
bool TableScreen::regular() const { return ctl("opttricky").value() == 0; }

// The caption is the only record of a question, so this has to run while the rows are loaded.
// Column and row both count from 1.
QString TableScreen::rowText(int column, int row) const { return ctl(kQuestions[column - 1], row).caption(); }

void TableScreen::bind() {
    on("ig", Ev::MouseDown, [this](EvArgs& a) { ig_MouseDown(a); });
    on("ig", Ev::MouseMove, [this](EvArgs& a) { ig_MouseMove(a); });
    if (v_.clearsHighlightOnScreen) on("Form", Ev::MouseMove, [this](EvArgs&) { clearHighlight(); });
    // The column is captured by value, giving each of the five handlers its own number; the row
    // comes with the event as its index.
    for (int c = 1; c <= 5; ++c) on(kAnswers[c - 1], Ev::DragDrop, [this, c](EvArgs& a) { answer_DragDrop(c, a); });
    onClick("lbl100", [this] {
        PlayCue(facility::kKeyCue);
        loadTiles(0);
    });
    onClick("lbl200", [this] {
        PlayCue(facility::kKeyCue);
        loadTiles(100);
    });
}

// Level 2 of group 0 is Tricky. In group 1, level 1 is the learning view and anything else the
// exam.
void TableScreen::levelChosen(int group, int level) {
    if (group == 0) orderChosen(level == 2);
    else if (level == 1) lblrestart_Click();
    else lbltest_Click();
}

// The rows of the last build go, whichever view built them; the answer
// pictures stay and are reused.
void TableScreen::clearRows() {
    ctl("Frame6").setVisible(false);
    ctl("frmnum").setVisible(false);
    // Counts down to 0, so a second call finds nothing to remove. After a learning view no marks
    // were loaded, so unloadElement has to accept an element that is not there.
    for (; rowcount > 0; --rowcount)
        for (int c = 0; c < 5; ++c) {
            unloadElement(kQuestions[c], rowcount);
            unloadElement(kMarks[c], rowcount);
            ctl(kAnswers[c], rowcount).clearPicture();
        }
}

// Builds the learning view from nothing. Unloading the old labels first also removes any colours
// an exam left on them.
void TableScreen::buildRows(bool tricky) {
    clearRows();
    for (int c = 1; c <= 5; ++c) {
        const int n = table(c);
        // Each column gets its own order. The list is shared, so it is read out completely before
        // the next column shuffles it again.
        if (tricky) ShufflePermutation(10);
        for (int r = 1; r <= 10; ++r) {
            // The shuffled list is read from index 1. A draw of 7 in the first row of table 3
            // gives the question 3 X 7.
            const int m = tricky ? M().shuffledlist[std::size_t(r)] : r;
            Ctl label = loadElement(kQuestions[c - 1], r);
            // Answer elements survive clearRows, so from the second build on this returns one that
            // is already loaded.
            Ctl answer = loadElement(kAnswers[c - 1], r);
            label.setCaption(rowCaption(v_.op, n, m));
            // The picture shows the answer: the product for multiplication, but m itself for
            // division, because the dividend was made as n times m.
            answer.setPicture(numberPicture(v_.op == Operation::Multiply ? n * m : m));
            label.setTop(v_.labelTop + kRowStep * (r - 1));
            answer.setTop(v_.pictureTops[c - 1] + kRowStep * (r - 1));
            label.setVisible(true);
            answer.setVisible(true);
        }
    }
    // Set after loading, so that the next clearRows knows how many rows to take down.
    rowcount = 10;
}

// Regular or Tricky: the learning view in that order (Regular prints one
// sheet only, so NEW is no choice there).
void TableScreen::orderChosen(bool tricky) {
    // Also leaves a running exam, since clearRows hides the tiles and the build brings the answers
    // back.
    buildRows(tricky);
    if (!tricky) ctl("optnew").setEnabled(false);
    ctl("shp1").setVisible(true);
    ctl("shp2").setVisible(false);
}

void TableScreen::lblrestart_Click() {
    ctl("shp1").setVisible(true);
    ctl("shp2").setVisible(false);
    // Keeps the chosen order type, but in Tricky the rows are shuffled anew, not put back as they
    // were.
    buildRows(!regular());
}

// Turns the current rows into an exam without touching their questions, so they keep the order the
// learner just saw. Starting again during an exam wipes colours, answers and marks and lets the
// same questions be tried afresh.
void TableScreen::lbltest_Click() {
    ctl("shp1").setVisible(false);
    ctl("shp2").setVisible(true);
    ctl("Frame6").setVisible(true);
    ctl("frmnum").setVisible(true);
    // Removes the marks of an earlier round; the labels stay because they carry the questions.
    // This brings rowcount to 0, and it is set again at the end.
    for (; rowcount > 0; --rowcount)
        for (int c = 0; c < 5; ++c) unloadElement(kMarks[c], rowcount);
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 5; ++c) {
            Ctl label = ctl(kQuestions[c], r);
            // Takes away the right or wrong colour of an earlier round.
            label.setBackColor(kButtonFace);
            label.setBoxed(false);
        }
    const bool hundred = v_.palette != Palette::TenShuffled;
    const int tiles = hundred ? 100 : 10;
    for (int k = 1; k <= tiles; ++k) {
        Ctl tile = loadElement("ig", k);
        // 25 tiles to a line, four lines for a hundred. Tile 26 has k - 1 = 25, so it starts line
        // two at left 180, top 600, and tile 100 ends line four at left 11460, top 1400.
        if (hundred) tile.move(180 + 470 * ((k - 1) % 25), 200 + 400 * ((k - 1) / 25));
        else tile.move(180 + 530 * (k - 1), 200);
        tile.setBoxed(false);
        tile.setVisible(true);
    }
    if (hundred) {
        loadTiles(0);
    } else {
        // Ten tiles cover only answers from 1 to 10, which is the range of the division rows. This
        // shuffle overwrites the shared list, but the questions are already fixed in their
        // captions.
        ShufflePermutation(10);
        for (int k = 1; k <= 10; ++k) {
            const QString picture = numberPicture(M().shuffledlist[std::size_t(k)]);
            Ctl tile = ctl("ig", k);
            tile.setPicture(picture);
            tile.setTag(programFolder() + picture);
        }
    }
    // The learning view had the answers on show, so they must go before the exam can start.
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 5; ++c) ctl(kAnswers[c], r).clearPicture();
    for (int r = 1; r <= 10; ++r)
        for (int c = 0; c < 5; ++c) {
            // A mark loaded here starts with the picture of its pattern until a drop is graded.
            Ctl mark = loadElement(kMarks[c], r);
            mark.setTop(v_.markTop + kRowStep * (r - 1));
            mark.setVisible(true);
        }
    // Without this the next build would leave the old questions and marks loaded.
    rowcount = 10;
}

// Tiles 1 to 100 show offset + k; a tile's Tag is always the picture it shows.
void TableScreen::loadTiles(int offset) {
    // Offset 0 shows 1 to 100 and offset 100 shows 101 to 200. The tiles themselves stay where
    // they are; only picture and tag change, and they have to change together because grading
    // reads the tag.
    for (int k = 1; k <= 100; ++k) {
        Ctl tile = ctl("ig", k);
        // An element that is not loaded is passed over.
        if (!tile) continue;
        const QString picture = numberPicture(k + offset);
        tile.setPicture(picture);
        tile.setTag(programFolder() + picture);
    }
}

void TableScreen::ig_MouseDown(const EvArgs& a) {
    M().dragtag.clear();
    // The tag is noted at the press, before the drag begins, and the drop is graded from this
    // note.
    M().dragtag = ctl("ig", a.index).tag();
}

void TableScreen::ig_MouseMove(const EvArgs& a) {
    Ctl tile = ctl("ig", a.index);
    // With the left button held, a move starts the drag; without it the move only shifts the
    // highlight.
    if (a.button == LeftButton) tile.drag();
    // The old frame is removed before the new one is set, so only the tile under the pointer is
    // framed.
    clearHighlight();
    showborder(a.index);
}

void TableScreen::showborder(int num) { ctl("ig", num).setBoxed(true); }

void TableScreen::clearHighlight() {
    // Element 0 is the pattern and not a tile, so it is skipped.
    for (Ctl tile : elements("ig"))
        if (tile.index() > 0) tile.setBoxed(false);
}

void TableScreen::answer_DragDrop(int column, const EvArgs& a) {
    // Only number tiles count. Anything else dropped here is ignored before a sound plays or a
    // picture changes.
    if (a.source.kind() != Kind::Image || a.source.name() != "ig") return;
    PlayCue(facility::kStarCue);
    Ctl answer = ctl(kAnswers[column - 1], a.index);
    // The tile is copied and remains in the palette, so one number can answer several rows. A
    // later drop on the same row replaces picture, colour and mark.
    answer.copyPictureFrom(a.source);
    // The number comes from the tag noted at the press, not from the picture. Without a number
    // this is -1, which isRightAnswer counts as wrong.
    const int tile = tileNumber(M().dragtag);
    const QString caption = rowText(column, a.index);
    const Factors f = readFactors(caption);
    // The two numbers of the question are left in the shared state as text, empty when the caption
    // could not be read.
    M().dropnum1 = f.valid ? QString::number(f.first) : QString();
    M().dropnum2 = f.valid ? QString::number(f.second) : QString();
    // For 56 ÷ 7 the tile 8 is right because 8 * 7 = 56, and any other tile turns the row to the
    // wrong colour.
    const bool right = isRightAnswer(v_.op, caption, tile);
    ctl(kQuestions[column - 1], a.index).setBackColor(right ? kRight : kWrong);
    ctl(kMarks[column - 1], a.index).setPicture(right ? "/true1.gif" : "/false1.gif");
}

void TableScreen::panelOpened(int) {
    // The choices are set at each opening, since the order may have changed. Regular has one fixed
    // sheet and needs no NEW; Tricky offers NEW, and SAME only once a sheet has been kept.
    if (regular()) ctl("optnew").setEnabled(false);
    if (ctl("opttricky").value()) {
        ctl("optnew").setEnabled(true);
        if (state::SheetTexts().tableKept.isEmpty()) ctl("optsame").setEnabled(false);
    }
}

// SAME is the screen's own: only a tricky sheet can be printed again.
std::optional<Report> TableScreen::exerciseSheet(bool drawNew) {
    Report r(dataReport22());
    QStringList rows;
    // Collects the questions column by column, so column 2, row 3 lands at index 12. That is
    // cellNumber - 1, the position the bindings count on.
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 10; ++row) rows << rowText(c, row);
    const bool tricky = !regular();
    // Regular prints the rows as they stand, each cell tied to the field of its own number.
    if (regular()) fillSheet(r, sheetRecord(rows), straightBinding(), sheetTitle(v_.op, v_.first, false, false));
    if (tricky && drawNew) {
        ctl("lblsolution").setEnabled(true);
        // Only whether this text is empty is ever tested here, to see if a tricky sheet exists
        // that can be printed again.
        state::SheetTexts().tableKept = "Hi";
        // The record keeps the questions in screen order, and the binding alone decides which cell
        // shows which of them.
        CellBinding binding{};
        for (int c = 1; c <= 5; ++c) {
            // Each column draws its own order; the generator mixes the clock
            // in without restarting, so columns do not repeat each other.
            ShufflePermutation(10);
            // The shuffle stays inside its column: if column 2 draws 4 for its first row,
            // binding[10] becomes 14, and cell 11 shows Field14.
            for (int row = 1; row <= 10; ++row)
                binding[std::size_t(cellNumber(c, row) - 1)] = cellNumber(c, M().shuffledlist[std::size_t(row)]);
        }
        fillSheet(r, sheetRecord(rows), binding, sheetTitle(v_.op, v_.first, true, false));
        ctl("optsame").setEnabled(true);
        // Has to follow fillSheet, because the recording reads back the fields that were bound to
        // the cells.
        filllist(r);
    } else if (tricky && ctl("optsame").value()) {
        // SAME: the kept questions are already in sheet order, so they go in with the straight
        // binding. Shuffling again would give another sheet. A cell the list does not have stays
        // empty.
        Ctl list = ctl("ListView1");
        QStringList kept;
        for (int k = 1; k <= 50; ++k) kept << (k <= list.lvCount() ? list.lvSubItem(k, 1) : QString());
        fillSheet(r, sheetRecord(kept), straightBinding(), sheetTitle(v_.op, v_.first, true, false));
    }
    return r;
}

// Records the tricky sheet just bound: item k is cell k with its question
// and answer, for SAME and for the solution.
void TableScreen::filllist(Report& r) {
    for (int c = 1; c <= 5; ++c) M().sheetval[std::size_t(c)] = table(c);
    // The items must be added to an empty list in the order of k, because addvallist uses k as the
    // item's position.
    ctl("ListView1").clear();
    for (int c = 1; c <= 5; ++c)
        for (int row = 1; row <= 10; ++row) {
            const int k = cellNumber(c, row);
            ctl("ListView1").lvAddItem(QString::number(k));
            // The field name tells which screen row the cell shows. That row is needed to find the
            // question, since cell order and screen order differ here.
            addvallist(k, M().sheetval[std::size_t(c)], boundField(r, c, row));
        }
}

// Turns a cell and its bound field back into a question and an answer. For k = 11 and Field14 the
// column is (11 - 1) / 10 + 1 = 2 and the row 14 - 10 = 4.
void TableScreen::addvallist(int k, int tableNumber, const QString& field) {
    if (k < 1 || k > 50) return;
    const int c = (k - 1) / 10 + 1;
    const int n = fieldNumber(field);
    const int row = n - 10 * (c - 1);
    // Catches a name that is no field, which gives 0, and a field of another column.
    if (row < 1 || row > 10) return; // the item keeps no sub-items
    const QString question = rowText(c, row);
    Ctl list = ctl("ListView1");
    list.lvSetSubItem(k, 1, question);
    const Factors f = readFactors(question);
    // Multiplication needs the second factor. Division needs the dividend, which is then divided
    // by the table number.
    const int other = v_.op == Operation::Multiply ? f.second : f.first;
    // Table 7 with the question 21 ÷ 7 gives 21 / 7 = 3. A table number of 0 gives 0, which avoids
    // dividing by it.
    const int answer = v_.op == Operation::Multiply ? tableNumber * other : (tableNumber ? other / tableNumber : 0);
    // A caption that could not be read keeps its question but gets no answer.
    if (f.valid) list.lvSetSubItem(k, 2, QString::number(answer));
}

std::optional<Report> TableScreen::solutionSheet() {
    for (int c = 1; c <= 5; ++c) M().sheetval[std::size_t(c)] = table(c);
    Ctl list = ctl("ListView1");
    // Regular can be rebuilt from the screen at any time, so the list is filled again. A tricky
    // sheet had its own shuffle, which only the list still knows, so its entries are used as they
    // are.
    if (regular()) {
        list.clear();
        for (int c = 1; c <= 5; ++c)
            for (int row = 1; row <= 10; ++row) {
                const int k = list.lvAddItem(QString::number(cellNumber(c, row)));
                list.lvSetSubItem(k, 1, rowText(c, row));
                // The row number serves as the factor here, which is right because choosing
                // Regular has rebuilt the rows in the order 1 to 10.
                list.lvSetSubItem(k, 2, regularAnswer(v_.op, M().sheetval[std::size_t(c)], row));
            }
    }
    // From here both orders go the same way: the list holds questions and answers by cell, and
    // missing items are padded so that both lists reach 50 entries.
    QStringList questions, answers;
    for (int k = 1; k <= 50; ++k) {
        const bool there = k <= list.lvCount();
        questions << (there ? list.lvSubItem(k, 1) : QString());
        answers << (there ? list.lvSubItem(k, 2) : QString(" "));
    }
    Report r(dataReport22());
    // The questions were stored by cell, so the straight binding reproduces the printed exercise,
    // Tricky included.
    fillSheet(r, sheetRecord(questions), straightBinding(), sheetTitle(v_.op, v_.first, !regular(), true));
    // The answers go on after the questions, matched to them by the same position in the list.
    showSolution(r, answers);
    return r;
}

} // namespace sb::tables
