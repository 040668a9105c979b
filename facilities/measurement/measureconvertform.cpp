// "MEASUREMENT CONVERTER": five groups of conversions; the child picks one,
// types a number and reads how it is worked out.
#include "facilities/measurement/conversions.h"
#include "platform/cues.h"
#include "shell/facility.h"
#include "shell/screenservices.h"

namespace sb::measurement {

namespace {

using namespace facility;

// The same left edges are repeated in kArt for the tab pictures, so a button and its picture must
// be moved together.
constexpr int kGroupLeft[5] = {2280, 4440, 6600, 8760, 10920};
const char* const kGroupName[5] = {"optnum1", "optnum2", "optnum3", "optnum4", "optnum5"};

std::vector<ControlSpec> controls() {
    std::vector<ControlSpec> c;
    c.push_back({.kind = Kind::Label, .name = "Label1", .left = 120, .top = 1900, .width = 14415, .height = 255,
                 .caption = "Select the measurement groups. Select the conversion. Enter your number and learn to "
                            "do the conversion.",
                 .font = {"Tahoma", 9, true}, .fore = 0x008000, .align = AlignCenter});
    c.push_back(slot(Part::Levels));
    c.push_back({.kind = Kind::ListView, .name = "ListView1", .left = 540, .top = 3700, .width = 6765,
                 .height = 6585, .font = {"Verdana", 9.75, false}});
    // The header bars of the two panels.
    c.push_back({.kind = Kind::Shape, .left = 480, .top = 3240, .width = 6840, .height = 375, .fill = 0xA05020,
                 .border = 0xA05020});
    c.push_back({.kind = Kind::Shape, .left = 7500, .top = 3240, .width = 6780, .height = 375, .fill = 0x90E0A0,
                 .border = 0x90E0A0});
    c.push_back({.kind = Kind::Label, .name = "lblcaption", .left = 480, .top = 3240, .width = 7095, .height = 375,
                 .caption = "Time", .font = {"Verdana", 9.75, true}, .fore = 0xFFFFFF, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .name = "lblconvert", .left = 7920, .top = 3240, .width = 6255, .height = 375,
                 .caption = "Conversion", .font = {"Verdana", 9.75, true}, .fore = 0x004080, .align = AlignCenter});
    c.push_back({.kind = Kind::Label, .left = 7600, .top = 3850, .width = 1100, .height = 300, .caption = "CONVERT",
                 .font = {"Verdana", 9, true}, .fore = 0x008000});
    // Hidden until a conversion is picked; ListView1_Click shows it and showGroup hides it again.
    c.push_back({.kind = Kind::TextBox, .name = "txtfrom", .left = 8760, .top = 3790, .width = 855, .height = 375,
                 .caption = "1", .font = {"Verdana", 9.75, true}, .visible = false, .align = AlignCenter,
                 .boxed = true, .maxLength = 5});
    c.push_back({.kind = Kind::Label, .name = "lblfrom", .left = 9770, .top = 3820, .width = 4335, .height = 255,
                 .font = {"Arial", 11.25, false}, .fore = 0x400000, .visible = false});
    c.push_back({.kind = Kind::Label, .name = "lblgo", .left = 13680, .top = 3720, .width = 495, .height = 495,
                 .tip = "GO", .glyph = art::Glyph::Check});
    c.push_back({.kind = Kind::Line, .name = "Line1", .left = 7500, .top = 4320, .border = 0xC0C0C0, .x2 = 14240,
                 .y2 = 4320});
    c.push_back({.kind = Kind::ListView, .name = "ListView2", .left = 7560, .top = 4365, .width = 6645,
                 .height = 5955, .font = {"Verdana", 9.75, false}});
    return c;
}

// Built on the first call and kept, so the reference handed to the base class stays valid.
const std::vector<ControlSpec>& ownControls() {
    static const std::vector<ControlSpec> c = controls();
    return c;
}

// The five group tabs, with the marker beside the chosen one.
Levels groupButtons() {
    Levels l{.marker = markerShape("Shape4", {2140, 2670, 120, 120}, 0, 0)};
    // Buttons and marker positions are pushed in pairs, so both lists keep the order of
    // convertGroups(), which must hold at least five groups.
    for (int g = 0; g < 5; ++g) {
        const ConvertGroup& group = convertGroups()[std::size_t(g)];
        l.buttons.push_back(levelButton(kGroupName[g], {kGroupLeft[g], 2520, 1695, 375}, group.caption));
        l.markerAt.push_back({group.markerLeft, 2670});
    }
    return l;
}

// The constructor and the registration at the end both use this function and so share one Design.
const Design& screenDesign() {
    static const Design d{
        .name = "measureconvertform",
        .caption = "MEASUREMENT CONVERTER",
        .heading = {.look = kWordLook, .title = "MEASUREMENT CONVERTER", .accent = 3},
        .frame = {.helpTitle = "MEASUREMENT CONVERTER"},
        .levels = {groupButtons()},
    };
    return d;
}

// The five coloured group tabs and the two panels.
const std::vector<ArtItem> kArt = {
    {.kind = ArtKind::Picture, .left = 2280, .top = 2520, .width = 1695, .height = 375, .text = "/measurement/tab1.gif"},
    {.kind = ArtKind::Picture, .left = 4440, .top = 2520, .width = 1695, .height = 375, .text = "/measurement/tab2.gif"},
    {.kind = ArtKind::Picture, .left = 6600, .top = 2520, .width = 1695, .height = 375, .text = "/measurement/tab3.gif"},
    {.kind = ArtKind::Picture, .left = 8760, .top = 2520, .width = 1695, .height = 375, .text = "/measurement/tab4.gif"},
    {.kind = ArtKind::Picture, .left = 10920, .top = 2520, .width = 1695, .height = 375, .text = "/measurement/tab5.gif"},
    {.kind = ArtKind::Panel, .left = 420, .top = 3180, .width = 6960, .height = 7200},
    {.kind = ArtKind::Panel, .left = 7440, .top = 3180, .width = 6900, .height = 7200},
};
} // namespace

// Turns a tab click into a list of conversions, and a picked row plus a typed number into lines of
// working. A tab reaches showGroup, which fills ListView1; a click there writes the conversion's
// name into lblconvert, and getconvert reads that caption and the box to fill ListView2. The
// caption of lblconvert is therefore the only record of the chosen conversion: whatever changes it
// also changes what the next keystroke computes. The class has no data members of its own.
class measureconvertform : public FacilityScreen {
public:
    measureconvertform() : FacilityScreen(screenDesign(), ownControls(), kArt) {}

private:
    void bind() override {
        onClick("ListView1", [this] { ListView1_Click(); });
        // Entering the box starts again from 1, so a number typed earlier is not kept when the
        // focus leaves and returns.
        on("txtfrom", Ev::GotFocus, [this](EvArgs&) {
            ctl("txtfrom").setText("1");
            chooseTextSoon(ctl("txtfrom"));
        });
        on("txtfrom", Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
        on("txtfrom", Ev::KeyPress, [this](EvArgs& a) { txtfrom_KeyPress(a); });
        // No conversion is chosen yet, so the filter starts with a blank key; ListView1_Click sets
        // it again for the picked row.
        acceptFor(QString());
        on("txtfrom", Ev::Change, [this](EvArgs&) {
            // getconvert returns at once on an empty box and leaves the list alone, so the old
            // working has to be cleared here.
            if (ctl("txtfrom").text().isEmpty()) ctl("ListView2").clear();
            getconvert();
        });
        onClick("lblgo", [this] {
            PlayCue(facility::kAnswerCue);
            getconvert();
        });
    }

    // The marker stands at the first group, as the facility screen chose it.
    void start() override {
        ctl("lblfrom").setVisible(false);
        ctl("lblconvert").setVisible(true);
        ctl("txtfrom").setVisible(false);
        // The columns come before fillList, which writes into them by position: 0 is From, 1 the
        // narrow middle one, 2 Into.
        Ctl lv = ctl("ListView1");
        // Headed in words, over rows that read "Second(s) To Milliseconds".
        lv.lvAddColumn("Convert1", "From", 2800);
        lv.lvAddColumn("to", "", 800);
        lv.lvAddColumn("Convert2", "Into", 2800);
        ctl("ListView2").lvAddColumn("conversion", "Working", 5500);  // its lines begin "Conversion :"
        // Only the list is filled, not the headings, so lblcaption keeps the "Time" given in
        // controls(). The first entry of convertGroups() must therefore be the time group.
        fillList(0);
        lv.setFocus();
    }

    // The group's question and list; its cue and marker come first.
    void levelChosen(int, int k) override { showGroup(k - 1); }

    // Takes a group index from 0, unlike levelChosen, whose k counts from 1. The index is not
    // checked.
    void fillList(int g) {
        Ctl lv = ctl("ListView1");
        lv.clear();
        for (const ListRow& r : convertGroups()[std::size_t(g)].rows) {
            const int row = lv.lvAddItem(r.from);
            lv.lvSetSubItem(row, 1, "To");
            lv.lvSetSubItem(row, 2, r.to);
        }
    }

    // Drops everything that belonged to the previous group. Blanking lblconvert matters most,
    // since getconvert would otherwise still work with the old conversion.
    void showGroup(int g) {
        const ConvertGroup& group = convertGroups()[std::size_t(g)];
        ctl("txtfrom").setVisible(false);
        ctl("lblfrom").setCaption(group.question);
        ctl("lblconvert").setCaption("");
        ctl("ListView2").clear();
        ctl("lblcaption").setCaption(group.caption);
        fillList(g);
    }

    void ListView1_Click() {
        PlayCue(facility::kKeyCue);
        ctl("ListView2").clear();
        // If this raises Change, getconvert runs with the previous conversion still in lblconvert;
        // the call at the end of this method clears those lines and writes the right ones.
        ctl("txtfrom").setText("1");
        ctl("lblfrom").setVisible(true);
        ctl("lblconvert").setVisible(true);
        ctl("txtfrom").setVisible(true);
        Ctl lv = ctl("ListView1");
        const int i = lv.listIndex();
        // listIndex counts from 0 while lvText and lvSubItem take rows from 1, hence i + 1: the
        // first row has i = 0 and is read as row 1. With no row selected the index is negative and
        // the captions stay as they were.
        if (i >= 0) {
            // This text is also the lookup key passed to conversionLines and compared in
            // acceptFor, so its wording and spacing cannot be changed here alone.
            const QString key = lv.lvText(i + 1) + " To " + lv.lvSubItem(i + 1, 2);
            ctl("lblconvert").setCaption(key);
            ctl("lblfrom").setCaption(key + " ?");
        }
        // Must follow the caption change above, as both calls read the conversion from lblconvert.
        acceptFor(ctl("lblconvert").caption());
        getconvert();
        ctl("txtfrom").setFocus();
    }

    // Digits only; a temperature may also be below zero.
    void txtfrom_KeyPress(EvArgs& a) {
        Ctl box = ctl("txtfrom");
        // The caret and selection are passed too, because a key may replace selected text or land
        // in front of the digits. Zeroing keyAscii drops the key; the cue sounds for refused keys
        // as well.
        if (!converterKeyAllowed(ctl("lblconvert").caption(), box.text(), box.selStart(), box.selLength(), a.keyAscii))
            a.keyAscii = 0;
        PlayCue(facility::kKeyCue);
    }
    // What the box takes however the text arrives (typed, pasted, dropped).
    void acceptFor(const QString& key) {
        // The second argument lets in a minus sign, and it is true for one exact key only. Any
        // other conversion takes digits alone.
        ctl("txtfrom").setAcceptedChars("0123456789", key == QLatin1String(kTemperatureKey));
    }

    void getconvert() {
        const QString t = ctl("txtfrom").text();
        // Stops before the list is cleared, so an empty box by itself leaves the last working on
        // show.
        if (t.isEmpty()) return;
        Ctl lv = ctl("ListView2");
        // Each run replaces the earlier lines; without this every keystroke would add another set
        // below them.
        lv.clear();
        for (const QString& line : conversionLines(ctl("lblconvert").caption(), t)) lv.lvAddItem(line);
    }
};
SB_REGISTER_FACILITY("measureconvertform", measureconvertform, screenDesign)

} // namespace sb::measurement
