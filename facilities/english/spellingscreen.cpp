/*
 * Runs a spelling exercise in three kinds: copy a shown word, spell a heard one, or spell the word
 * of a picture. The start button takes the next place of the shared shuffled list, turns it into a
 * word in the chosen case and enables a timer whose tick speaks it. Letters from the drawn and the
 * real keyboard meet in addletter(), which extends the answer and has checkspel() mark it. The
 * functions before the class build each variant's controls and design once. Choosing a level or a
 * case drops the present word, because both are settled when a word is drawn.
 */
#include "facilities/english/spellingscreen.h"

#include "facilities/english/highlightedspeech.h"

#include "platform/artwork.h"
#include "platform/cues.h"
#include "platform/speech.h"
#include "platform/twips.h"
#include "shell/levelwords.h"
#include "shell/moduleviews.h"
#include "shell/screenservices.h"
#include "shell/speechvoice.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <map>
#include <memory>

namespace sb::english {

namespace {

constexpr const char* kProgramName = "Schoolbag";
constexpr int kScreenWidth = 14670, kScreenHeight = 10800;
constexpr int kAnswerLimit = 12; // a letter is added only while the answer is not longer

// Left edges of the fourteen key columns. The top row uses all of them and the lower row the first
// twelve, for O to Z; BACKSPACE takes the room of the last two.
constexpr int kKeyLefts[14] = {510,  1500, 2480, 3460,  4460,  5440,  6440,
                               7420, 8410, 9420, 10420, 11430, 12430, 13420};
constexpr int kKeyTop1 = 8250, kKeyTop2 = 9360, kKeyW = 690, kKeyH = 765;
constexpr int kBoardLeft = 300, kBoardTop = 8030, kBoardW = 14055, kBoardH = 2415;
constexpr int kBackLeft = 12420, kBackW = 1695;
constexpr int kLevelLefts[3] = {4800, 6600, 8400};
constexpr int kLevelWidths[3] = {1695, 1575, 1575};
const char* const kLevelNames[3] = {"lbleasy", "lblmedium", "lblhard"};

// The texts the artwork paints.
constexpr const char* kTagline = "FOR LEARNING ENGLISH QUICKLY";
const char* const kFeatureLines[3] = {"Learn the spellings", "Remember the spellings",
                                      "Get the result quickly"};
constexpr const char* kCapitalCase = "UPPERCASE";
constexpr const char* kSmallCase = "lowercase";
constexpr const char* kAssistance = "WITH ASSISTANCE";
constexpr const char* kBackspace = "BACKSPACE";

// Gives lbla for 0 up to lblz for 25. The control rows and the handlers in bind() both take their
// names from here, so they can't drift apart.
QString keyName(int i) {
    return "lbl" + QString(QChar('a' + i));
}
QString keyLetter(int i) {
    return QString(QChar('A' + i));
}
// Key 13 (N) ends the top row at 13420, and 14 (O) starts the lower row at kKeyLefts[0], 510. Key
// 25 (Z) stands at kKeyLefts[11], 11430, and ends at 12120, clear of BACKSPACE at 12420. The hot
// spots and the painted keys both use this function, so a change moves them together.
QRect keyRect(int i) {
    return i < 14 ? QRect(kKeyLefts[i], kKeyTop1, kKeyW, kKeyH)
                  : QRect(kKeyLefts[i - 14], kKeyTop2, kKeyW, kKeyH);
}

// Each letter of the keyboard in its own colour.
QColor letterColour(int i) {
    static const QColor colours[] = {QColor(0xd3, 0x2f, 0x2f), QColor(0x1e, 0x6f, 0xd9),
                                     QColor(0x2e, 0x8b, 0x3a), QColor(0xe0, 0x7b, 0x00),
                                     QColor(0x8e, 0x3b, 0xb8), QColor(0x00, 0x89, 0x8c),
                                     QColor(0xc2, 0x18, 0x5b)};
    // Seven colours serve 26 letters in turn: A, H, O and V (0, 7, 14 and 21) all take the first.
    // A letter and the next one in the alphabet always differ.
    return colours[i % 7];
}

// Everything the screen holds that differs per variant, made once.
std::vector<ControlSpec> makeControls(const SpellingVariant& v) {
    const bool copy = v.kind == SpellKind::Copy, look = v.kind == SpellKind::Look;
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label,
                 .name = "Label2",
                 .left = 120,
                 .top = 1920,
                 .width = 14295,
                 .height = 255,
                 .caption = v.instruction,
                 .font = {"Tahoma", 9, true},
                 .fore = 0x008000,
                 .align = AlignCenter});
    // The focus holder lies beyond what the child sees of the screen.
    if (copy)
        c.push_back({.kind = Kind::TextBox,
                     .name = "Text1",
                     .left = kVisibleWidth + 30,
                     .top = 10560,
                     .width = 150,
                     .height = 285});
    // The small-letter keyboard lies under the key hot spots, which take the clicks in both cases.
    c.push_back({.kind = Kind::Image,
                 .name = "imgslkboard",
                 .left = kBoardLeft,
                 .top = kBoardTop,
                 .width = kBoardW,
                 .height = kBoardH,
                 .visible = false});
    for (int i = 0; i < 26; ++i) {
        const QRect r = keyRect(i);
        static std::vector<QByteArray> names;
        // All 26 names are made on the first pass, before a pointer to one is handed out, and the
        // vector is static, so the characters stay valid for control rows that are kept.
        if (names.size() < 26)
            for (int k = 0; k < 26; ++k)
                names.push_back(keyName(k).toLatin1());
        c.push_back({.kind = Kind::Label,
                     .name = names[std::size_t(i)].constData(),
                     .left = r.left(),
                     .top = r.top(),
                     .width = r.width(),
                     .height = r.height(),
                     .boxed = true});
    }
    // The width has to match the key that paintKeyboard() draws: 1700 on the picture screen,
    // kBackW on the others.
    c.push_back({.kind = Kind::Label,
                 .name = "lblaero",
                 .left = kBackLeft,
                 .top = kKeyTop2,
                 .width = look ? 1700 : kBackW,
                 .height = kKeyH,
                 .boxed = true});
    // ispl holds the word to copy and exists on the copy screen only. aspl holds the answer and is
    // made in each of the three branches, so shared code can count on it.
    if (copy) {
        c.push_back({.kind = Kind::Label,
                     .name = "ispl",
                     .left = 4920,
                     .top = 3765,
                     .width = 5445,
                     .height = 1245,
                     .font = {"Arial", 48, true},
                     .fore = 192,
                     .align = AlignCenter});
        c.push_back({.kind = Kind::Label,
                     .name = "aspl",
                     .left = 4920,
                     .top = 6120,
                     .width = 5415,
                     .height = 1215,
                     .font = {"Arial", 48, true},
                     .fore = 0x404040,
                     .align = AlignCenter});
    } else if (look) {
        c.push_back({.kind = Kind::Image,
                     .name = "imgspel",
                     .left = 1215,
                     .top = 3360,
                     .width = 5460,
                     .height = 4320});
        c.push_back({.kind = Kind::Label,
                     .name = "aspl",
                     .left = 7680,
                     .top = 5160,
                     .width = 5175,
                     .height = 855,
                     .font = {"Arial", 36, true},
                     .fore = 0x000000,
                     .align = AlignCenter});
    } else {
        c.push_back({.kind = Kind::Label,
                     .name = "aspl",
                     .left = 4200,
                     .top = 4980,
                     .width = 6495,
                     .height = 1215,
                     .font = {"Arial", 48, true},
                     .fore = 0x000000,
                     .align = AlignCenter});
    }
    c.push_back({.kind = Kind::Image,
                 .name = "iresult",
                 .left = 13830,
                 .top = 5400,
                 .width = 375,
                 .height = 375,
                 .picture = "/que1.gif"});
    c.push_back(facility::slot(facility::Part::Levels));
    c.push_back({.kind = Kind::Label,
                 .name = "lblcapital",
                 .left = v.capitalLeft,
                 .top = 2520,
                 .width = 1695,
                 .height = 375});
    c.push_back(
        {.kind = Kind::Label, .name = "lblsmall", .left = 2640, .top = 2520, .width = 1695, .height = 375});
    // At a width of 200 there is room for the circle only; paintOverBanner() paints the word
    // beside it. Capitals are chosen from the start, in step with the small-letter board, which
    // starts hidden.
    c.push_back({.kind = Kind::Option,
                 .name = "opcap",
                 .left = v.capitalOptionLeft,
                 .top = v.optionTop,
                 .width = 200,
                 .height = 240,
                 .caption = "CAPITAL LETTERS",
                 .back = 0xFFFFFF,
                 .value = 1});
    c.push_back({.kind = Kind::Option,
                 .name = "opsmall",
                 .left = v.smallOptionLeft,
                 .top = v.optionTop,
                 .width = 200,
                 .height = 225,
                 .caption = "SMALL LETTERS",
                 .back = 0xFFFFFF});
    if (look)
        c.push_back({.kind = Kind::Label,
                     .name = "lblrefresh",
                     .left = 13920,
                     .top = 2475,
                     .width = 375,
                     .height = 495});
    c.push_back({.kind = Kind::Label,
                 .name = "lblreset",
                 .left = 13680,
                 .top = 2400,
                 .width = 735,
                 .height = 615,
                 .tip = "START"});
    c.push_back({.kind = Kind::Label,
                 .name = "lblrepeat",
                 .left = 360,
                 .top = v.repeatTop,
                 .width = v.repeatWidth,
                 .height = 495,
                 .tip = "REPEAT"});
    // These serve the spoken exercises: chkassist asks for the letters before the word, lsound
    // reads the answer back and Timer2 speaks the word. Copying uses Timer1 instead.
    if (!copy) {
        c.push_back({.kind = Kind::Check,
                     .name = "chkassist",
                     .left = 10910,
                     .top = 2620,
                     .width = 240,
                     .height = 195,
                     .caption = "Check1",
                     .back = 0xFFFFFF,
                     .value = 1});
        c.push_back({.kind = Kind::Label,
                     .name = "lsound",
                     .left = look ? 11760 : 240,
                     .top = look ? 480 : 3720,
                     .width = 615,
                     .height = 615,
                     .tip = "READ MY ANSWER"});
        c.push_back({.kind = Kind::Timer, .name = "Timer2", .enabled = false, .interval = 200});
    }
    // Both timers start disabled and act once per request, as each tick handler turns its own
    // timer off first. The short wait lets the click handler finish before the speech begins.
    c.push_back({.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 200});
    return c;
}

// The span points into the kept vector, so that has to live as long as the screens using it. The
// variant's name is the key, so two variants must not share one.
std::span<const ControlSpec> ownControls(const SpellingVariant& v) {
    return keptOnce<std::vector<ControlSpec>>(QString(v.name), [&] { return makeControls(v); });
}

// Painting uses the same units as the control rows and converts here, so a hot spot's numbers can
// be used for its picture as they are.
QRectF tw(int l, int t, int w, int h) {
    return QRectF(toPx(l), toPx(t), toPx(w), toPx(h));
}

void band(QPainter& p, const QRectF& r, QColor fill) {
    p.setPen(QPen(fill.darker(135), 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 14, 14);
}

// The keyboard: 26 letters on white square keys in two rows, each in its own
// colour, and the wide BACKSPACE key with a red left arrow.
void paintKeyboard(QPainter& p, bool small, bool lookWidth) {
    band(p, tw(kBoardLeft, kBoardTop, kBoardW, kBoardH), QColor(0xdc, 0xe8, 0xf5));
    for (int i = 0; i < 26; ++i) {
        const QRect r = keyRect(i);
        const QRectF k = tw(r.left(), r.top(), r.width(), r.height()).adjusted(2, 2, -2, -2);
        p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1.5));
        p.setBrush(Qt::white);
        p.drawRoundedRect(k, 7, 7);
        const QString letter = small ? keyLetter(i).toLower() : keyLetter(i);
        art::paintText(p, k.toRect(), letter, 30, letterColour(i));
    }
    const QRectF b = tw(kBackLeft, kKeyTop2, lookWidth ? 1700 : kBackW, kKeyH).adjusted(2, 2, -2, -2);
    p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(b, 7, 7);
    const QRectF arrow(b.left() + 8, b.top() + 6, 30, b.height() - 12);
    art::paintText(p, arrow.toRect(), QString::fromUtf8("\xE2\x97\x80"), 22, QColor(0xd3, 0x2f, 0x2f));
    art::paintText(p, b.adjusted(30, 0, 0, 0).toRect(),
                   small ? QString(kBackspace).toLower() : QString(kBackspace), 12, QColor(0x30, 0x30, 0x30));
}

} // namespace

// These words are listed by hand beside the code that paints them, so a text added to the painting
// has to be added here too. BACKSPACE comes twice because the two boards write it in different
// cases. Copying has no assistance box and so no text for it.
QStringList spellingArtworkTexts(const SpellingVariant& v) {
    QStringList texts = {QString("%1 : %2").arg(kProgramName, v.title),
                         kProgramName,
                         v.title,
                         kTagline,
                         kCapitalCase,
                         kSmallCase,
                         kBackspace,
                         QString(kBackspace).toLower()};
    for (const char* line : kFeatureLines)
        texts << line;
    for (const char* level : kLevelWords)
        texts << level;
    if (v.kind != SpellKind::Copy) texts << kAssistance;
    return texts;
}

namespace {

facility::Design makeSpellingDesign(const SpellingVariant& v) {
    using namespace facility;
    // The picture screen's read-back spot sits in the header: the title box makes room for it.
    const bool look = v.kind == SpellKind::Look;
    // The initial level has to agree with start(), which sets the difficulty to 1 and shuffles for
    // that level.
    Levels levels{.marker = markerShape("Shape4", {v.markerLefts[0], v.markerTop, 120, 120}),
                  .cue = "",
                  .initial = 1};
    // Buttons and marker places are filled in the same order, so entry k of each list belongs to
    // level k + 1.
    for (int k = 0; k < 3; ++k) {
        levels.buttons.push_back(levelButton(kLevelNames[k], {kLevelLefts[k], 2520, kLevelWidths[k], 375}));
        levels.markerAt.push_back({v.markerLefts[k], v.markerTop});
    }
    Design d{.name = v.name,
             .width = kScreenWidth,
             .height = kScreenHeight,
             .screenAccent = v.accent,
             .heading = {.look = kBannerLook,
                         .title = v.title,
                         .accent = v.accent,
                         .banner = {.programName = kProgramName,
                                    .tagline = kTagline,
                                    .lines = {kFeatureLines[0], kFeatureLines[1], kFeatureLines[2]},
                                    .titleWidth = look ? 4000 : 5100,
                                    .titleSize = look ? 15 : 20,
                                    .linesLeft = look ? 8950 : 10100,
                                    .speaker = look}},
             .frame = {.at = kEnglishFrame},
             .levels = {levels},
             .absent = {v.absent.begin(), v.absent.end()}};
    return d;
}

} // namespace

const facility::Design& spellingDesign(const SpellingVariant& v) {
    return keptOnce<facility::Design>(QString(v.name), [&] { return makeSpellingDesign(v); });
}

SpellingScreen::SpellingScreen(const SpellingVariant& v)
    : FacilityScreen(spellingDesign(v), ownControls(v)), v_(v) {
    // The Form's KeyUp handler in bind() depends on this to get letter keys while a control has
    // the focus.
    keyPreview = true;
}

void SpellingScreen::start() {
    // The small-letter keyboard is the same board with small letters.
    QPixmap board(toPx(kBoardW), toPx(kBoardH));
    // A new pixmap has undefined contents until it is filled.
    board.fill(Qt::transparent);
    {
        // The painter has a block of its own so that painting has ended before the pixmap is
        // handed on.
        QPainter p(&board);
        p.setRenderHint(QPainter::Antialiasing);
        // paintKeyboard() draws in screen coordinates; the shift brings the board's corner at 300,
        // 8030 to the pixmap's 0, 0.
        p.translate(-toPx(kBoardLeft), -toPx(kBoardTop));
        paintKeyboard(p, true, v_.kind == SpellKind::Look);
    }
    ctl("imgslkboard").setPixmap(board, "small letters");

    // The designed size and tops are taken before the first showLine() call, which changes both
    // and works from these values. One size is enough because ispl and aspl have the same type
    // size on the copy screen.
    lineSize_ = ctl("aspl").fontSize();
    for (const char* line : {"ispl", "aspl"})
        if (has(line)) lineTops_.insert(line, ctl(line).top());
    newspeechvoice();
    sp_.place = 1;
    sp_.difficulty = 1;
    if (v_.kind != SpellKind::Look) fillWordLists();
    // Shuffled for the level just set. lblreset_Click() only reads the list, so it has to be ready
    // before the first word is drawn.
    ShufflePermutation(sizeOfLevel(1));
    if (v_.kind == SpellKind::Copy) showMark(ctl("iresult"), Mark::Empty);
    ctl("Text1").setFocus();
}

void SpellingScreen::bind() {
    onClick("lblcapital", [this] { chooseCase(true); });
    onClick("lblsmall", [this] { chooseCase(false); });
    onClick("lblreset", [this] { lblreset_Click(); });
    on("Timer1", Ev::Timer, [this](EvArgs&) { Timer1_Timer(); });
    on("Timer2", Ev::Timer, [this](EvArgs&) { Timer2_Timer(); });
    onClick("lblrepeat", [this] { lblrepeat_Click(); });
    onClick("lsound", [this] { lsound_Click(); });
    for (int i = 0; i < 26; ++i) {
        onClick(keyName(i), [this, i] { addletter(keyLetter(i)); });
        on(keyName(i), Ev::MouseMove, [this, i](EvArgs&) { ctl(keyName(i)).setBoxed(true); });
    }
    onClick("lblaero", [this] { lblaero_Click(); });
    on("lblaero", Ev::MouseMove, [this](EvArgs&) { ctl("lblaero").setBoxed(true); });
    on("Form", Ev::MouseMove, [this](EvArgs&) { clearKeyFrames(); });
    on("imgslkboard", Ev::MouseMove, [this](EvArgs&) { clearKeyFrames(); });
    // Letter keys act when they are let go, whichever control has the focus.
    on("Form", Ev::KeyUp, [this](EvArgs& a) {
        // The key code is the same with or without Shift; addletter() puts the letter into the
        // chosen case.
        if (a.keyCode >= 'A' && a.keyCode <= 'Z') addletter(QString(QChar(a.keyCode)));
    });
}

// Only opcap is read, so choosing small letters depends on opcap losing its value when opsmall is
// set.
bool SpellingScreen::capitals() const {
    return ctl("opcap").value() == 1;
}

// Applied when a word is fetched, not when it is compared: checkspel() matches the case exactly.
QString SpellingScreen::inCase(const QString& word) const {
    return capitals() ? word.toUpper() : word.toLower();
}

// A level outside 1 to 3 is pulled to the nearer end: 0 counts as 1 and 5 as 3. The level is an
// argument so that levelChosen() can ask about the new one before sp_.difficulty holds it.
int SpellingScreen::sizeOfLevel(int level) const {
    level = std::clamp(level, 1, 3);
    if (v_.kind == SpellKind::Look) return int(pictureWords(level).size());
    return int(gradedWords(level).size());
}

int SpellingScreen::levelSize() const {
    return sizeOfLevel(int(sp_.difficulty));
}

// Places count from 1, so place 1 is entry 0 of pictureWords(). Place 0, which lblreset_Click()
// passes when the shuffled list is too short, gives an empty word.
QString SpellingScreen::listWord(int place) const {
    if (place < 1 || place > levelSize()) return {};
    if (v_.kind == SpellKind::Look)
        return QString::fromLatin1(pictureWords(sp_.difficulty)[std::size_t(place - 1)].word);
    return gradedWord(sp_.difficulty, place);
}

void SpellingScreen::loadPicture(int place) {
    if (v_.kind != SpellKind::Look || place < 1 || place > levelSize()) return;
    ctl("imgspel").setPicture(picturePath(pictureWords(sp_.difficulty)[std::size_t(place - 1)]));
}

// Copying compares the answer with the ispl line and the other kinds with currentword, so each
// branch empties the one that counts. sp_.place is carried over; lblreset_Click() takes it back to
// 1 if it lies beyond the new level's size.
void SpellingScreen::levelChosen(int, int level) {
    if (v_.kind == SpellKind::Copy) {
        showLine("ispl", {});
    } else {
        currentword.clear();
        if (v_.kind == SpellKind::Look && level > 1) ctl("imgspel").clearPicture();
    }
    showLine("aspl", {});
    // Asks for the size by the new level, not through levelSize(), because sp_.difficulty still
    // holds the old one until the next line.
    ShufflePermutation(sizeOfLevel(level));
    sp_.difficulty = level;
}

// A word gets its case when it is drawn, so after a change a word held as CAT could never match a
// typed cat. That is why the word is dropped along with the answer.
void SpellingScreen::chooseCase(bool capital) {
    ctl(capital ? "opcap" : "opsmall").setValue(1);
    if (v_.kind == SpellKind::Copy)
        showLine("ispl", {});
    else
        currentword.clear();
    showLine("aspl", {});
    if (v_.kind == SpellKind::Look) {
        ctl("imgspel").clearPicture();
        showMark(ctl("iresult"), Mark::Empty);
    }
    // The small-letter board is a picture laid over the painted capitals, so hiding it brings the
    // capitals back.
    ctl("imgslkboard").setVisible(!capital);
}

// Goes from the place in the shuffled order to the place in the word list and then to the word in
// its case. With n = 3 and sp_.place = 3, entry 3 is read, 3 is kept in sp_.spokenPlace and
// sp_.place returns to 1. Nothing is shuffled here, so the next round repeats the order.
void SpellingScreen::lblreset_Click() {
    const int n = levelSize();
    if (sp_.place > n || sp_.place < 1) sp_.place = 1;
    // Entry 0 of the shuffled list isn't used, so place n needs a list of n + 1 entries. A shorter
    // list gives place 0, which leads to an empty word and leaves the picture alone.
    const int place = M().shuffledlist.size() > std::size_t(sp_.place)
                          ? M().shuffledlist[std::size_t(sp_.place)]
                          : 0;
    currentword = inCase(listWord(place));
    loadPicture(place);
    // Kept before sp_.place moves on: lblrepeat_Click() needs the place of the word just drawn,
    // not of the next one.
    sp_.spokenPlace = sp_.place;
    wordDrawn_ = true;
    sp_.place = sp_.place == n ? 1 : sp_.place + 1;
    // When copying, the word stays in a line of its own while the answer is typed. In the other
    // kinds it stands in the answer line until Timer2_Timer() has spoken it and clears the line.
    if (v_.kind == SpellKind::Copy) {
        showLine("ispl", currentword);
        showLine("aspl", {});
        ctl("Timer1").setEnabled(true);
    } else {
        showLine("aspl", currentword);
        ctl("Timer2").setEnabled(true);
    }
    showMark(ctl("iresult"), Mark::Empty);
}

namespace {

// The shared voice, or none.
std::shared_ptr<Voice> sharedVoice() {
    // The caller gets a share in the voice, which keeps it alive through a call even if the shared
    // one is replaced meanwhile.
    return M().speechvoice;
}

// True when there is no voice or its last call failed: then nothing is spoken.
bool voiceFailed() {
    const std::shared_ptr<Voice> v = sharedVoice();
    return !v || v->Status().LastHResult != 0;
}

// Speaks at the voice's present rate, synchronously.
void sayAtCurrentRate(const QString& text) {
    const std::shared_ptr<Voice> v = sharedVoice();
    if (v && !text.isEmpty()) v->Speak(spokenAsMeant(text), Voice::Sync);
}

void sayAt(const QString& text, int rate) {
    const std::shared_ptr<Voice> v = sharedVoice();
    if (!v || text.isEmpty()) return;
    // The rate stays on the shared voice afterwards, and sayAtCurrentRate() then speaks at
    // whatever was set last.
    v->setRate(rate);
    v->Speak(spokenAsMeant(text), Voice::Sync);
}

} // namespace

// The spell-out: each letter, then the word, all at -4.
void SpellingScreen::Timer1_Timer() {
    // Stopped first: the speech below lets the clock run on.
    ctl("Timer1").setEnabled(false);
    // The loop runs over a copy, so a change to currentword while the speech runs can't disturb
    // it. For CAT it says C, A, T and then CAT.
    const QString word = currentword;
    for (QChar c : word)
        sayAt(QString(c), -4);
    sayAt(word, -4);
}

// Says the word (its letters first with assistance), then hides it.
void SpellingScreen::Timer2_Timer() {
    ctl("Timer2").setEnabled(false);
    const QString word = currentword;
    if (!voiceFailed()) {
        if (ctl("chkassist").value() == 1) {
            for (QChar c : word)
                sayAt(QString(c), -4);
        }
        // After the spelled letters the voice is still at -4, so the word follows at that pace.
        // Without assistance it takes the rate of the last speech, for example the -6 of a
        // read-back.
        sayAtCurrentRate(word);
    }
    // Done outside the voice test: the word has to go even when nothing was spoken, or it would
    // stand there as a ready answer.
    showLine("aspl", {});
}

// Returns to the word drawn last by way of sp_.spokenPlace and leaves sp_.place alone, so the next
// start still brings the next word.
void SpellingScreen::lblrepeat_Click() {
    showLine("aspl", {});
    const int n = levelSize();
    const int pos = sp_.spokenPlace;
    // False before the first draw, and when the kept place doesn't fit the present level or list;
    // then no word is fetched.
    const bool known = wordDrawn_ && pos >= 1 && pos <= n && std::size_t(pos) < M().shuffledlist.size();
    const int place = known ? M().shuffledlist[std::size_t(pos)] : 0;
    switch (v_.kind) {
    // Copying shows the word again in silence, as no timer is started.
    case SpellKind::Copy:
        if (known) showLine("ispl", inCase(listWord(place)));
        showMark(ctl("iresult"), Mark::Empty);
        break;
    case SpellKind::Listen:
        ctl("Timer2").setEnabled(true);
        showMark(ctl("iresult"), Mark::Empty);
        break;
    case SpellKind::Look:
        if (known) {
            // Fetched again because chooseCase() and levelChosen() empty currentword; inCase()
            // gives it the case chosen now.
            currentword = inCase(listWord(place));
            loadPicture(place);
        }
        ctl("Timer2").setEnabled(true);
        // The answer was cleared at the top, so this takes the mark away.
        checkspel();
        break;
    }
}

void SpellingScreen::lsound_Click() {
    const QString answer = ctl("aspl").caption();
    if (answer.isEmpty() || voiceFailed()) return;
    sayAt(answer, -6);
}

void SpellingScreen::addletter(const QString& letter) {
    Ctl answer = ctl("aspl");
    // Tested before the letter is added: an answer of 12 letters still takes one more, and one of
    // 13 takes none.
    if (answer.caption().size() > kAnswerLimit) return;
    showLine("aspl", answer.caption() + (capitals() ? letter.toUpper() : letter.toLower()));
    // The speech is synchronous, so the letter is heard before checkspel() speaks its verdict. The
    // voice gets the capital letter whichever case is shown.
    specchar(letter.toUpper());
    checkspel();
}

void SpellingScreen::lblaero_Click() {
    PlayCue(facility::kKeyCue);
    Ctl answer = ctl("aspl");
    if (!answer.caption().isEmpty()) showLine("aspl", answer.caption().chopped(1));
    // Taking a letter off can make the answer right, as from CATS to CAT, so it is marked again.
    // An answer that is now empty loses its mark.
    checkspel();
}

// The word and the answer keep their places; a long one (the hard lists
// hold ten letters, an answer takes thirteen) is shown in a smaller type so
// that the whole of it shows, never cut at both ends. The smaller type
// stands lower, in the middle of where the designed one stood.
void SpellingScreen::showLine(const char* name, const QString& text) {
    Ctl line = ctl(name);
    if (!line || !line.widget()) return;
    line.setCaption(text);
    constexpr int kSpare = 4;        // pixels at each side
    constexpr double kSmallest = 12; // points
    // Measures with 4/3 of a pixel to the point: 48 points become 64 pixels and 12 become 16.
    auto fontAt = [&](double pt) {
        QFont f(line.fontName());
        f.setBold(line.fontBold());
        f.setPixelSize(std::max(1, int(std::lround(pt * 4.0 / 3.0))));
        return f;
    };
    // Starts from the designed size on each call, so the type grows back when the text gets
    // shorter. It goes down a point at a time until the text and its spare pixels fit, and stops
    // at the smallest size even if the text is still wider.
    double size = lineSize_;
    while (size > kSmallest &&
           QFontMetrics(fontAt(size)).horizontalAdvance(text) + 2 * kSpare > line.widget()->width())
        size -= 1;
    // The top depends on the size alone, so with the same size it is already right.
    if (line.fontSize() == size) return;
    line.setFontSize(size);
    // Half the lost height moves the line down: if the type's height falls from 74 to 54 pixels,
    // the line drops by 10. The move is added to the top saved in start(), not to the present one,
    // so that repeated changes don't add up.
    const int drop = QFontMetrics(fontAt(lineSize_)).height() - QFontMetrics(fontAt(size)).height();
    line.setTop(lineTops_.value(name) + toTwips(drop / 2));
}

// Called after each letter, so a half-typed word counts as wrong: against CAT, both C and CA get
// the wrong mark and CAT the right one. The comparison is exact, case included.
void SpellingScreen::checkspel() {
    const QString answer = ctl("aspl").caption();
    if (answer.isEmpty()) {
        showMark(ctl("iresult"), Mark::Empty);
        return;
    }
    // Empty while no word is drawn, in which case whatever is typed is marked wrong.
    const QString word = v_.kind == SpellKind::Copy ? ctl("ispl").caption() : currentword;
    if (answer != word) {
        showMark(ctl("iresult"), Mark::Wrong);
        return;
    }
    showMark(ctl("iresult"), Mark::Right);
    if (v_.kind == SpellKind::Copy) {
        if (!voiceFailed()) sayAt(answer + "   " + " IS A CORRECT ANSWER", -6);
        ctl("Timer1").setEnabled(false);
    } else if (!voiceFailed()) {
        sayAt(answer, -6);
    }
}

void SpellingScreen::specchar(const QString& letter) {
    if (voiceFailed()) return;
    // Each variant sets its own pace for typed letters. That rate too remains on the voice for a
    // later sayAtCurrentRate().
    sayAt(letter, v_.letterRate);
}

void SpellingScreen::clearKeyFrames() {
    for (int i = 0; i < 26; ++i)
        ctl(keyName(i)).setBoxed(false);
    ctl("lblaero").setBoxed(false);
}

// The banner is the design's; the rest of the screen is painted over it.
void SpellingScreen::paintOverBanner(QPainter& p) {
    // Button row: the cases, the three levels with their marker boxes, assistance, start.
    band(p, tw(120, 2280, 14430, 820), QColor(0xf7, 0xf4, 0xe8));
    // Each case word stands right of its circle, on one white button.
    auto caseButton = [&](int optionLeft, const QString& text) {
        // The white button begins 30 left of the option and the word 230 right of it, past the
        // circle's width of 200.
        band(p, tw(optionLeft - 30, 2470, 1880, 475), Qt::white);
        art::paintText(p, tw(optionLeft + 230, 2470, 1600, 475).toRect(), text, 14, art::ink());
    };
    caseButton(v_.capitalOptionLeft, kCapitalCase);
    caseButton(v_.smallOptionLeft, kSmallCase);
    const QColor levelColours[3] = {QColor(0x7e, 0xc8, 0xf0), QColor(0x6c, 0xc0, 0x6a),
                                    QColor(0xf5, 0x9e, 0x45)};
    for (int k = 0; k < 3; ++k) {
        const QRectF r = tw(kLevelLefts[k], 2500, kLevelWidths[k], 420);
        band(p, r, levelColours[k]);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(Qt::white);
        // The box stands out 45 beyond the marker on each side: 45 + 120 + 45 = 210. It uses the
        // same marker places as the design, so the two move together.
        p.drawRect(tw(v_.markerLefts[k] - 45, v_.markerTop - 45, 210, 210));
        art::paintText(p, r.adjusted(toPx(260), 0, 0, 0).toRect(), kLevelWords[k], 14, Qt::white);
    }
    if (v_.kind != SpellKind::Copy) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(tw(10850, 2520, 2700, 400), 8, 8);
        art::paintText(p, tw(11200, 2520, 2350, 400).toRect(), kAssistance, 12, art::ink(),
                       Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Lies inside the lblreset hot spot, which spans 13680 to 14415 across and 2400 to 3015 down,
    // with 60 to spare at the sides and 30 above and below.
    art::paintGlyph(p, art::Glyph::Refresh, tw(13740, 2430, 615, 555).toRect());

    // The working area of each screen.
    switch (v_.kind) {
    case SpellKind::Copy:
        // The two bands lie behind ispl (3765 to 5010 down) and aspl (6120 to 7335), so moving a
        // line in makeControls() means moving its band here.
        band(p, tw(1300, 3600, 12400, 1560), QColor(0x8b, 0xd1, 0x7c));
        band(p, tw(1300, 5960, 12400, 1540), QColor(0x8e, 0xb8, 0xf0));
        art::paintGlyph(p, art::Glyph::Speaker, tw(360, 5400, 615, 495).toRect());
        break;
    case SpellKind::Listen:
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xff, 0xff, 160));
        p.drawRoundedRect(tw(120, 3200, 1100, 4600), 12, 12);
        band(p, tw(3600, 4700, 7700, 1780), QColor(0xff, 0xf3, 0xc4));
        art::paintGlyph(p, art::Glyph::Speaker, tw(360, 5280, 615, 495).toRect());
        break;
    case SpellKind::Look:
        p.setPen(QPen(QColor(0x9a, 0xa8, 0xb8), 2));
        p.setBrush(Qt::white);
        // The frame leaves 120 round the imgspel picture on each side: 1215 - 120 = 1095, and 5460
        // + 240 = 5700.
        p.drawRoundedRect(tw(1095, 3240, 5700, 4560), 12, 12);
        band(p, tw(7400, 4860, 5750, 1455), QColor(0xf8, 0xc8, 0xdc));
        art::paintGlyph(p, art::Glyph::Speaker, tw(360, 5280, 495, 495).toRect());
        break;
    }
    paintKeyboard(p, false, v_.kind == SpellKind::Look);
    // The frame glyphs lie on the title strip, under their hot spots.
    for (const char* name : {"lblminimize", "lblclose"}) {
        // The place is read from the control, so the glyph follows its hot spot when the frame's
        // layout changes.
        const Ctl c = ctl(name);
        // name is a plain character pointer; making one side a QString compares the texts instead
        // of the addresses.
        art::paintGlyph(p, name == QString("lblclose") ? art::Glyph::Close : art::Glyph::Minimize,
                        tw(c.left(), c.top(), c.width(), c.height()).toRect());
    }
}

} // namespace sb::english
