// "WRITE, LISTEN AND LEARN TO READ": the child's own text, or ready-made
// sentences, read aloud with play, pause and resume and the word being heard
// selected; the words read are gathered in a list, where a click says one.
#include "facilities/english/highlightedspeech.h"
#include "facilities/english/sentencelists.h"
#include "facilities/english/speakboxes.h"
#include "platform/artwork.h"
#include "platform/cues.h"
#include "platform/kept.h"
#include "platform/runtime.h"
#include "platform/speech.h"
#include "platform/twips.h"
#include "shell/modulestate.h"

#include <QPainter>

namespace sb::english {

namespace {

// Also compared with the page in lblautotext_Click to recognise an untouched greeting.
const QString kGreeting = QStringLiteral("Hello everyone. Write something, listen to it and learn to read.");
constexpr int kLongestListed = 10;
constexpr int kAccent = 3;
constexpr const char* kButtonCue = "\\wave\\fbutton.wav";

// The hot spot and the lit picture both take their geometry from this constant, so moving it moves
// both.
constexpr ControlSpec kPlay{.kind = Kind::Label, .name = "lblplay", .left = 6600, .top = 7440, .width = 615,
                            .height = 495, .tip = "PLAY", .glyph = art::Glyph::Play};
constexpr ControlSpec kPause{.kind = Kind::Label, .name = "lblpause", .left = 7440, .top = 7440, .width = 615,
                             .height = 615, .tip = "PAUSE", .glyph = art::Glyph::Pause};
// Starts hidden and spans both buttons, from 6480 to 8175, so that one picture can show the
// reading state of the two together.
constexpr ControlSpec kPlayControls{.kind = Kind::Image, .name = "imgpcontrol", .left = 6480, .top = 7430,
                                    .width = 1695, .height = 615, .visible = false};
constexpr ControlSpec kAutoText{.kind = Kind::Label, .name = "lblautotext", .left = 6360, .top = 2400, .width = 2055,
                                .height = 615, .tip = "AUTO TEXT"};
// Slightly larger than the AUTO TEXT label it lies under, starting 90 further left; autoTextLit
// subtracts that offset when it draws.
constexpr ControlSpec kAutoTextLit{.kind = Kind::Image, .name = "imga", .left = 6270, .top = 2400, .width = 2130,
                                   .height = 660, .visible = false};
const char* const kPageEmoji = "\xF0\x9F\x93\x84";

// The order of the list sets the order of tabs and what lies on top, so a new control must be
// placed with care.
const std::vector<ControlSpec>& rows() {
    return keptOnce([] {
        return std::vector<ControlSpec>{
            // First in the order of tabs: it holds the focus when the screen opens.
            {.kind = Kind::TextBox,
             .name = "Text1",
             .left = kFocusSinkLeft,
             .top = 10560,
             .width = 150,
             .height = 285},
            {.kind = Kind::TextBox,
             .name = "txtedit",
             .left = 990,
             .top = 3480,
             .width = 12645,
             .height = 3750,
             .font = {"Verdana", 15.75},
             .fore = 0x008000,
             .style = 1},
            {.kind = Kind::List,
             .name = "splist",
             .left = 990,
             .top = 8280,
             .width = 12645,
             .height = 1695,
             .font = {"Verdana", 11.25},
             .fore = 0x800000,
             .back = 0xFFFFFF},
            // The pictures lie beneath the hot spots that cover them.
            kPlayControls,
            kAutoTextLit,
            kPlay,
            kPause,
            kAutoText,
            {.kind = Kind::Label,
             .name = "Label2",
             .left = 120,
             .top = 1920,
             .width = 14295,
             .height = 255,
             .caption = "Write on the page or click AUTO TEXT to add a sentence; PLAY reads it aloud. "
                        "CLEAR (the green arrows) empties the page.",
             .font = {"Tahoma", 9, true},
             .fore = 0x008000,
             .align = AlignCenter},
            {.kind = Kind::Slider,
             .name = "srate",
             .left = 1920,
             .top = 2430,
             .width = 2295,
             .height = 585,
             .min = 0,
             .max = 10,
             .value = 4,
             .smallChange = 1,
             .largeChange = 2},
            {.kind = Kind::Label,
             .name = "Label1",
             .left = 410,
             .top = 2590,
             .width = 1455,
             .height = 375,
             .caption = "SOUND SPEED",
             .font = {"Arial", 9.75, true}},
            facility::slot(facility::Part::Tool, 0),
            {.kind = Kind::Check,
             .name = "chkSpFlagAync",
             .left = 4560,
             .top = 600,
             .width = 1215,
             .height = 255,
             .caption = "FlagsAsync",
             .visible = false},
        };
    });
}

// The AUTO TEXT card is painted from the place of kAutoText, inset by 30 above and below;
// autoTextLit repeats these offsets so that the lit picture covers the card exactly.
const std::vector<ArtItem>& art() {
    return keptOnce([] {
        return std::vector<ArtItem>{
            {.kind = ArtKind::Panel,
             .left = kAutoText.left,
             .top = kAutoText.top + 30,
             .width = kAutoText.width,
             .height = kAutoText.height - 60},
            {.kind = ArtKind::Emoji,
             .left = kAutoText.left + 90,
             .top = kAutoText.top + 90,
             .width = 435,
             .height = 435,
             .emoji = kPageEmoji},
            {.kind = ArtKind::Text,
             .left = kAutoText.left + 540,
             .top = kAutoText.top,
             .width = kAutoText.width - 600,
             .height = kAutoText.height,
             .text = "AUTO TEXT",
             .size = 14},
            {.kind = ArtKind::Panel, .left = 900, .top = 3390, .width = 12825, .height = 3930},
            {.kind = ArtKind::Panel,
             .left = 900,
             .top = 8010,
             .width = 12825,
             .height = 2055,
             .text = "WORDS READ"},
        };
    });
}

// The one tool is CLEAR. Its place in the order of tabs is the Tool slot in rows(), and its click
// arrives in refreshClicked.
const facility::Design& design() {
    return keptOnce([] {
        return facility::Design{
            .name = "docreadform",
            .width = kEnglishScreenWidth,
            .heading = levelNineHeading("WRITE, LISTEN AND LEARN TO READ", kAccent,
                                        "\xE2\x9C\x8D\xEF\xB8\x8F", // writing hand
                                        "\xF0\x9F\x93\x96"),        // open book
            .frame = {.at = facility::kEnglishFrame},
            .tools = {facility::refreshTool("lblreset", {13680, 2400, 735, 615}, "CLEAR")},
        };
    });
}

QRect pxRect(int left, int top, int width, int height) { return {toPx(left), toPx(top), toPx(width), toPx(height)}; }

// The play and pause glyphs as the reading shows them: pause lit in red.
QPixmap playControlsLit() {
    // The picture has its own origin, so the places of the buttons are taken relative to it: pause
    // lands at 7440 - 6480 = 960 from the left and 7440 - 7430 = 10 from the top.
    const ControlSpec& box = kPlayControls;
    QPixmap pm(toPx(box.width), toPx(box.height));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    art::paintGlyph(p, art::Glyph::Play, pxRect(kPlay.left - box.left, kPlay.top - box.top, kPlay.width, kPlay.height));
    const QRect pause = pxRect(kPause.left - box.left, kPause.top - box.top, kPause.width, kPause.height);
    // The pause glyph gets an image of its own because the tint below must see only this glyph's
    // pixels on a transparent ground.
    QImage lit(pause.size(), QImage::Format_ARGB32_Premultiplied);
    lit.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is drawn onto the pixmap.
        QPainter g(&lit);
        art::paintGlyph(g, art::Glyph::Pause, QRect(QPoint(0, 0), pause.size()));
        // SourceAtop colours only where the glyph has already put pixels, so the ground stays
        // transparent. The alpha of 150 out of 255 lets the shading of the glyph show through the
        // red.
        g.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        g.fillRect(lit.rect(), QColor(220, 30, 30, 150));
    }
    p.drawImage(pause.topLeft(), lit);
    return pm;
}

// The auto-text glyph lit while the pointer is over it.
QPixmap autoTextLit() {
    const ControlSpec& box = kAutoTextLit;
    QPixmap pm(toPx(box.width), toPx(box.height));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Over the glyph's own card, as the background draws it.
    art::paintButton(p, pxRect(kAutoText.left - box.left, 30, kAutoText.width, kAutoText.height - 60), QString(), 1);
    // The emoji is a square of this side, centred in the height of the picture.
    const int e = toPx(435);
    p.drawPixmap(QRect(toPx(kAutoText.left - box.left + 90), (pm.height() - e) / 2, e, e),
                 art::emoji(QString::fromUtf8(kPageEmoji), e));
    art::paintText(p, QRect(toPx(kAutoText.left - box.left + 540), 0, toPx(kAutoText.width - 600), pm.height()),
                   "AUTO TEXT", 14, Qt::white);
    return pm;
}

} // namespace

// Two voices share the screen: speech reads the page and selects each word, and wordvoice says a
// word clicked in the list. The buttons show one of two looks, stopped or reading, and exactly one
// of play and pause is enabled at a time. pauseflag, together with the state of speech, decides
// whether play resumes or starts again. AUTO TEXT walks through a shuffled order by means of the
// shared stepcount.
class docreadform : public facility::FacilityScreen {
public:
    docreadform() : FacilityScreen(design(), rows(), art()) {}

    void Form_Unload() override {
        // Both voices are created in prepare(), so each is checked in case the screen closes
        // without them.
        if (speech) speech->close();
        if (wordvoice) wordvoice->Purge();
    }

protected:
    void prepare() override {
        // Must exist before play, pause or CLEAR can be used, since those handlers call speech
        // without a check.
        speech = std::make_unique<HighlightedSpeech>(this, M().m_speakFlags);
        // The screen is given as the parent, and the QPointer member turns null if the voice is
        // deleted, so nothing here deletes it.
        wordvoice = new Voice(this);
        wordvoice->setObjectName("wordvoice");
        // Runs when a word has just been selected on the page, which is why addReadWord can take
        // the word from the selection.
        speech->afterHighlight = [this] { addReadWord(); };
        // Keeps the list locked while the reading goes on; the end of the reading, set below,
        // unlocks it.
        speech->afterWord = [this] { ctl("splist").setEnabled(false); };
        speech->afterEnd = [this] { stoppedLook(true); };
    }

    void start() override {
        ctl("imgpcontrol").setPixmap(playControlsLit(), "/playcontrols-lit");
        ctl("imga").setPixmap(autoTextLit(), "/autotext-lit");

        ctl("splist").setEnabled(false);
        // The value 1 means that no ready-made sentence has been added yet, so the first AUTO TEXT
        // click shuffles.
        M().stepcount = 1;
        pauseflag = 0;
        ctl("srate").setValue(4);
        // The list stays locked at the start because no word has been read yet.
        stoppedLook(false);
        autotextlist = autoTextSentences();
        ctl("txtedit").setText(kGreeting);
        // First in the order of tabs: the text box shows no caret yet.
        ctl("Text1").setFocus();
    }

    void bind() override {
        onClick("lblplay", [this] { lblplay_Click(); });
        onClick("lblpause", [this] { lblpause_Click(); });
        onClick("lblautotext", [this] { lblautotext_Click(); });
        // The lit picture is shown by a move over the label and hidden by a move over the form
        // itself, so the pair of handlers belongs together.
        on("lblautotext", Ev::MouseMove, [this](EvArgs&) { ctl("imga").setVisible(true); });
        on("Form", Ev::MouseMove, [this](EvArgs&) { ctl("imga").setVisible(false); });
        onClick("splist", [this] { splist_Click(); });
        // Fires for text set by the program as well as for typing, so AUTO TEXT and CLEAR also
        // pass through txtedit_Change.
        on("txtedit", Ev::Change, [this](EvArgs&) { txtedit_Change(); });
    }

    void refreshClicked() override { clearText(); }

private:
    // Play, pause and the list as the reading state shows them.
    void stoppedLook(bool listUsable) {
        // Hiding the lit picture brings back the plain glyphs. The argument decides about the
        // list: true once a reading has ended, false on a fresh or cleared page.
        ctl("imgpcontrol").setVisible(false);
        ctl("lblpause").setEnabled(false);
        ctl("lblplay").setEnabled(true);
        ctl("splist").setEnabled(listUsable);
    }
    // The counterpart of stoppedLook. The list is locked so that a clicked word is not spoken over
    // the reading.
    void readingLook() {
        ctl("imgpcontrol").setVisible(true);
        ctl("lblplay").setEnabled(false);
        ctl("lblpause").setEnabled(true);
        ctl("splist").setEnabled(false);
    }

    void lblplay_Click() {
        Ctl box = ctl("txtedit");
        // An empty page returns before any state changes, so a look or flag set earlier stays as
        // it was.
        if (box.text().isEmpty()) return;
        box.setFocus();
        // Resuming needs both the flag and a voice that is really paused. If only the flag is set,
        // for example because pause had nothing to hold, the else branch clears it and reads the
        // page from the start.
        if (pauseflag == 1 && speech->paused()) {
            speech->resume();
            pauseflag = 0;
        } else {
            pauseflag = 0;
            // The slider runs from 0 to 10 and is negated, so the voice gets 0 to -10. The rate is
            // read at this point only, so moving the slider later does not reach this call.
            speech->speak(box, -ctl("srate").value(), false);
        }
        // Nothing to show as read when the voice could take no text (no speech engine).
        if (speech->speaking()) readingLook();
    }

    // A pause is not a stop: the place in the text is kept for resume, and the list is opened so
    // that words can be tried meanwhile. This does not use stoppedLook, which leaves pauseflag
    // alone.
    void lblpause_Click() {
        PlayCue(kButtonCue);
        speech->pause();
        pauseflag = 1;
        ctl("imgpcontrol").setVisible(false);
        ctl("lblplay").setEnabled(true);
        ctl("lblpause").setEnabled(false);
        ctl("splist").setEnabled(true);
    }

    // The word just selected joins the list: once, of at most ten characters, no number.
    void addReadWord() {
        QString w = ctl("txtedit").selText();
        // Qt gives a line break inside a selection as a paragraph separator, so it is turned into
        // a plain newline before the checks and the comparison.
        w.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        // The limit includes ten itself: "everything" is listed, "educational" with eleven letters
        // is not, and "12" is dropped as a number.
        if (w.isEmpty() || w.size() > kLongestListed || rt::isNumeric(w)) return;
        Ctl list = ctl("splist");
        // The comparison is exact, so "Hello" and "hello" become two entries.
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == w) return;
        list.addItem(w);
    }

    void splist_Click() {
        Ctl list = ctl("splist");
        const int i = list.listIndex();
        // A click on an empty part of the list can leave no entry chosen, which shows as an index
        // below 0.
        if (!wordvoice || i < 0 || i >= list.listCount()) return;
        // An earlier failure is reported once; only a voice that still fails says nothing.
        if (wordvoice->Status().LastHResult != 0 && wordvoice->Status().LastHResult != 0) return;
        // Set at each click, so a moved slider counts from the next word on.
        wordvoice->setRate(-ctl("srate").value());
        wordvoice->Speak(list.list(i), Voice::Sync);
    }

    void lblautotext_Click() {
        PlayCue(kButtonCue);
        Ctl box = ctl("txtedit");
        if (box.text() == kGreeting) box.setText({});
        ModuleState& m = M();
        // A first click throws away whatever is on the page, the child's own text included, and
        // makes a new random order. Later clicks add to the text. Stepping then goes from 1 to 2,
        // so the first sentence comes from shuffledlist[2], the next from shuffledlist[3], and so
        // on. Once stepcount passes the number of sentences, clicks add nothing until CLEAR sets
        // it back to 1.
        if (m.stepcount == 1) {
            box.setText({});
            ShufflePermutation(int(autotextlist.size()));
        }
        ++m.stepcount;
        const std::size_t at = std::size_t(m.stepcount);
        if (m.stepcount <= autotextlist.size() && at < m.shuffledlist.size()) {
            // The shuffled values count from 1 and the list from 0, so slot 1 means
            // autotextlist[0]; the range check rejects a 0 or a value beyond the list.
            const int slot = m.shuffledlist[at];
            if (slot >= 1 && slot <= autotextlist.size()) box.setText(box.text() + " " + autotextlist[slot - 1]);
        }
        // Last: a new text stops a reading, which would make the list usable.
        ctl("splist").setEnabled(false);
    }

    void clearText() {
        // The old text goes for good, also a paused one: the next play reads what is in the box then.
        speech->stop();
        // The reading is stopped before the page is emptied, so the Change event finds nothing to
        // stop. stoppedLook(false) must stay after both, because the end of a reading would unlock
        // the list, which is now empty.
        pauseflag = 0;
        ctl("txtedit").setText({});
        ctl("splist").clear();
        ctl("txtedit").setFocus();
        stoppedLook(false);
        // Makes the next AUTO TEXT click start with a fresh shuffle.
        M().stepcount = 1;
    }

    // Words of the old text would select in the new one: the reading stops.
    void txtedit_Change() {
        // Changes while nothing is being read need no action; the check for null covers a change
        // that comes before prepare() has run.
        if (!speech || !speech->speaking()) return;
        speech->textChanged(ctl("txtedit"));
        // textChanged decides whether the reading ends. If it goes on, the buttons must keep their
        // reading look; if it ended, the pause is void as well, so the next play starts from the
        // beginning of the new text.
        if (speech->speaking()) return;
        pauseflag = 0;
        stoppedLook(true);
    }

    std::unique_ptr<HighlightedSpeech> speech;
    QPointer<Voice> wordvoice;
    QStringList autotextlist;
    // 1 after a click on pause, and 0 again after play, CLEAR or a change of text that ends the
    // reading.
    int pauseflag = 0;
};
SB_REGISTER_FACILITY("docreadform", docreadform, design)

} // namespace sb::english
