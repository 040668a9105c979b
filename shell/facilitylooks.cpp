// The looks of the shared parts: the print panels' rows, the level cards,
// the tools' hot spots and the painted banner.
#include "platform/palette.h"
#include "shell/facility.h"
#include "shell/panelpicture.h"

#include "platform/artwork.h"
#include "platform/twips.h"

#include <QPainter>

#include <algorithm>

namespace sb::facility {

namespace {

using palette::kWhite;
using palette::kGrey;
constexpr std::int64_t kDarkRed = 128;       // 000080
constexpr std::int64_t kPanelText = palette::kSlate;

// Appends the panel's picture box first and then the controls that name it as their parent. The
// children's positions leave out p.left and p.top, so they are measured inside the panel and move
// with it. The box starts hidden, and the SAME and SOLUTION rows start disabled.
void addNumbersPanel(std::vector<ControlSpec>& rows, const PrintPanel& p) {
    using namespace panelpicture;
    const ControlFont buttonFont{"Verdana", 9.75, true};
    rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = p.left, .top = p.top, .width = kPanelWidth,
                    .height = kPanelHeight, .visible = false, .picture = "/numbers/printpanel.png"});
    rows.push_back({.kind = Kind::Option, .name = "optnew", .left = kOptNewLeft, .top = kOptTop, .width = kOptWidth,
                    .height = kOptHeight, .caption = "NEW", .font = {"Verdana", 8.25, true}, .fore = kPanelText,
                    .parent = "picpoption", .value = 1});
    rows.push_back({.kind = Kind::Option, .name = "optsame", .left = kOptSameLeft, .top = kOptTop, .width = kOptWidth,
                    .height = kOptHeight, .caption = "SAME", .font = {"Verdana", 8.25, true}, .fore = kPanelText,
                    .enabled = false, .parent = "picpoption"});
    // The captions stand on the picture's buttons, a little below their tops.
    const auto button = [&](const char* name, const char* caption, int top, bool enabled) {
        // The top moves down by 75 and the height shrinks by the same 75, so the label's bottom
        // edge still meets the bottom of the button in the picture. Change both numbers together.
        rows.push_back({.kind = Kind::Label, .name = name, .left = kButtonLeft, .top = top + 75, .width = kButtonWidth,
                        .height = kButtonHeight - 75, .caption = caption, .font = buttonFont, .fore = kWhite,
                        .enabled = enabled, .parent = "picpoption", .align = AlignCenter});
    };
    button(p.exercise, "EXERCISE", kExerciseTop, true);
    button("lblsolution", p.solutionCaption, kSolutionTop, false);
    button("lclose", "CLOSE", kCloseTop, true);
}

// The EXERCISE and SOLUTION captions take the whole face of their buttons in
// the panel's picture, so that "ANSWER SHEET" stands on it whole.
void addOptionPanel(std::vector<ControlSpec>& rows, const PrintPanel& p) {
    // Three looks share this function. Option shows NEW and SAME side by side, OptionOnScreen
    // shows one wide ON SCREEN choice, and OnScreen shows a narrower one in its own colour and
    // font size. The first choice is named "optnew" in all three, whatever its caption says.
    const bool onScreen = p.look == PanelLook::OnScreen;
    const bool withSame = p.look == PanelLook::Option;
    rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = p.left, .top = p.top, .width = 2550,
                    .height = 2430, .visible = false, .picture = "/images/printoption.gif"});
    // No caption is given, only a tip. The label ends at 2040 + 495 = 2535, just inside the
    // panel's width of 2550.
    rows.push_back({.kind = Kind::Label, .name = "lclose", .left = 2040, .top = 0, .width = 495,
                    .height = p.closeHeight, .tip = "CLOSE", .parent = "picpoption"});
    // This strip runs from 450 to 910, and the option rows added after it run from 480 to 855, so
    // they sit within it. Moving the strip means moving them too.
    rows.push_back({.kind = Kind::Shape, .name = p.band, .left = -10, .top = 450, .width = 2550, .height = 460,
                    .parent = "picpoption", .fill = kWhite, .border = kGrey});
    if (onScreen)
        rows.push_back({.kind = Kind::Option, .name = "optnew", .left = 510, .top = 480, .width = 1575, .height = 375,
                        .caption = "ON SCREEN", .font = {"Verdana", 8.25, true}, .fore = kDarkRed, .back = kWhite,
                        .parent = "picpoption", .value = 1});
    else
        rows.push_back({.kind = Kind::Option, .name = "optnew", .left = 240, .top = 480, .width = withSame ? 855 : 2100,
                        .height = 375, .caption = withSame ? "NEW" : "ON SCREEN", .font = {"Verdana", 9, true},
                        .back = kWhite, .parent = "picpoption", .value = 1});
    // NEW is cut to 855 wide in this look, so it ends at 1095 and leaves room for SAME at 1320.
    // The full width of 2100 would run underneath it.
    if (withSame)
        rows.push_back({.kind = Kind::Option, .name = "optsame", .left = 1320, .top = 480, .width = 975, .height = 375,
                        .caption = "SAME", .font = {"Verdana", 9, true}, .back = kWhite, .enabled = false,
                        .parent = "picpoption"});
    rows.push_back({.kind = Kind::Label, .name = p.exercise, .left = 240, .top = 1150, .width = 2055, .height = 420,
                    .caption = "EXERCISE", .font = {"Century Gothic", 11.25, true}, .fore = kWhite,
                    .parent = "picpoption", .align = AlignCenter});
    rows.push_back({.kind = Kind::Label, .name = "lblsolution", .left = 240, .top = 1905, .width = 2055, .height = 375,
                    .caption = p.solutionCaption, .font = {"Century Gothic", 11.25, true}, .enabled = false,
                    .parent = "picpoption", .align = AlignCenter});
}

} // namespace

// Appends to the caller's rows and leaves those already there untouched. None adds nothing, and
// every other look adds a hidden box named "picpoption".
void addPanelRows(std::vector<ControlSpec>& rows, const PrintPanel& p) {
    switch (p.look) {
    case PanelLook::None: break;
    // Only the empty box is added here, with no picture and no child rows.
    case PanelLook::Bare:
        rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = p.left, .top = p.top, .width = 2550,
                        .height = 2430, .visible = false});
        break;
    case PanelLook::Numbers: addNumbersPanel(rows, p); break;
    case PanelLook::Option:
    case PanelLook::OptionOnScreen:
    case PanelLook::OnScreen: addOptionPanel(rows, p); break;
    case PanelLook::Entries:
        rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = p.left, .top = p.top, .width = p.width,
                        .height = p.height, .visible = false, .picture = p.picture});
        // Entries carry a tip but no caption, and their boxes are measured inside the panel. With
        // no entries, only the picture box is added.
        for (const PanelEntry& e : p.entries)
            rows.push_back({.kind = Kind::Label, .name = e.name, .left = e.at.left, .top = e.at.top,
                            .width = e.at.width, .height = e.at.height, .tip = e.tip, .parent = "picpoption"});
        break;
    }
}

// Adds a backing panel and then the caption over it, both worked out from the control h. The
// marker's position comes from m; only the width is read from marker itself. CardLook::None adds
// nothing.
void addCard(std::vector<ArtItem>& art, const Card& c, const ControlSpec& h, const char* caption,
             const ControlSpec& marker, Spot m) {
    const auto panel = [&](int left, int top, int width, int height) {
        art.push_back({.kind = ArtKind::Panel, .left = left, .top = top, .width = width, .height = height});
    };
    const auto text = [&](int left, int top, int width, int height) {
        art.push_back({.kind = ArtKind::Text, .left = left, .top = top, .width = width, .height = height,
                       .text = caption, .size = c.size, .colour = c.colour});
    };
    switch (c.look) {
    case CardLook::None: break;
    case CardLook::Numbers: {
        // With kClearOfMarker the text starts 45 past the marker's right edge. For h.left 1000,
        // m.left 1100 and a marker 300 wide, the inset is 445 and the text starts at 1445. The
        // inset is also taken off the width, so the text's right edge stays c.trim short of the
        // control's.
        const int inset = c.inset == kClearOfMarker ? m.left + marker.width + 45 - h.left : c.inset;
        panel(h.left, h.top, h.width, h.height);
        text(h.left + inset, h.top, h.width - inset - c.trim, h.height);
        break;
    }
    case CardLook::Counting:
        // Growing by 30 above and 60 in height adds 30 at each end, so the card stays centred on
        // the control.
        panel(h.left, h.top - 30, h.width, h.height + 60);
        text(h.left + 150, h.top - 30, h.width - 150, h.height + 60);
        break;
    case CardLook::Money:
        // The panel reaches back to 90 left of the marker but keeps the control's right edge. With
        // m.left 500, h.left 800 and h.width 2000 it starts at 410, is 2390 wide and ends at 2800.
        panel(m.left - 90, h.top, h.left + h.width - (m.left - 90), h.height);
        text(h.left, h.top, h.width, h.height);
        break;
    case CardLook::Estimation: {
        // The panel starts 75 left of whichever comes first, control or marker, while the text
        // starts 165 right of m.left. With h.left 600, m.left 400 and h.width 2000, left is 325,
        // inset 240 and width 2275, so the text runs from 565 to 2600, the control's right edge.
        const int left = std::min(h.left, m.left) - 75, inset = m.left + 165 - left;
        const int width = h.left + h.width - left;
        panel(left, h.top, width, h.height);
        text(left + inset, h.top, width - inset, h.height);
        break;
    }
    case CardLook::Plate:
        panel(h.left, h.top, h.width, h.height);
        // Taking off 270 after an indent of 240 leaves a margin of 30 on the right.
        text(h.left + 240, h.top, h.width - 270, h.height);
        break;
    case CardLook::TablePlate:
        // The height is fixed at 435 here, whatever the control's own height.
        panel(h.left, h.top - 30, h.width, 435);
        text(h.left + 360, h.top - 30, h.width - 390, 435);
        break;
    }
}

namespace {
// Shared builder for the three public tool functions, which differ in role and glyph; only the
// star tool lets its caller choose the glyph.
Tool tool(Role role, const char* name, Box at, const char* tip, art::Glyph glyph, const char* cue) {
    return {role,
            {.kind = Kind::Label, .name = name, .left = at.left, .top = at.top, .width = at.width, .height = at.height,
             .tip = tip, .glyph = glyph},
            cue};
}
} // namespace

Tool refreshTool(const char* name, Box at, const char* tip, const char* cue) {
    return tool(Role::Refresh, name, at, tip, art::Glyph::Refresh, cue);
}
Tool printTool(const char* name, Box at, const char* tip, const char* cue) {
    return tool(Role::Print, name, at, tip, art::Glyph::Print, cue);
}
Tool starTool(const char* name, Box at, const char* tip, art::Glyph glyph, const char* cue) {
    return tool(Role::Star, name, at, tip, glyph, cue);
}

ControlSpec levelButton(const char* name, Box at, const char* tip) {
    return {.kind = Kind::Label, .name = name, .left = at.left, .top = at.top, .width = at.width, .height = at.height,
            .tip = tip};
}

// The initialisers must follow the order of the fields in ControlSpec, which is why shape comes
// before fill and border here but last among the parameters.
ControlSpec markerShape(const char* name, Box at, std::int64_t fill, std::int64_t border, ShapeKind shape) {
    return {.kind = Kind::Shape, .name = name, .left = at.left, .top = at.top, .width = at.width, .height = at.height,
            .shape = shape, .fill = fill, .border = border};
}

// ------------------------------------------------------------ the banner

namespace {
// Turns a box in twips into pixels, so the layout numbers in paintBanner are all twips.
QRectF tw(int l, int t, int w, int h) { return QRectF(toPx(l), toPx(t), toPx(w), toPx(h)); }
// Leaves its own pen and brush set on the painter, so later shapes must set theirs again.
void band(QPainter& p, const QRectF& r, QColor fill) {
    p.setPen(QPen(fill.darker(135), 2));
    p.setBrush(fill);
    p.drawRoundedRect(r, 14, 14);
}
} // namespace

// Paints from back to front, so the order of the calls decides what covers what. The painter's pen
// and brush are not restored at the end; a caller that needs its own must save them first.
void paintBanner(QPainter& p, const Heading& h, int screenWidth) {
    const Banner& b = h.banner;
    const QColor accent = art::accent(h.accent);
    const QString title = QString::fromUtf8(h.title);

    // Title strip: the program's name and the screen's title.
    p.setPen(Qt::NoPen);
    p.setBrush(accent.darker(125));
    p.drawRect(tw(0, 0, screenWidth, 420));
    // Both names are filled in by one arg call, so a percent sign followed by a digit in the
    // program name is not taken for a placeholder.
    art::paintText(p, tw(150, 0, 12000, 420).toRect(), QString("%1 : %2").arg(b.programName, title), 15, Qt::white,
                   Qt::AlignLeft | Qt::AlignVCenter);

    // Header: letter emblem and name, title box, three ticked lines, books and laptop.
    p.setBrush(QColor(0xff, 0xff, 0xff, 200));
    // The title strip was drawn with no pen, so without this line the header box would have no
    // outline.
    p.setPen(QPen(accent.darker(115), 1.5));
    p.drawRoundedRect(tw(120, 480, 14430, 1400), 12, 12);
    band(p, tw(300, 600, 1150, 1150), QColor(0xf4, 0xb4, 0x00));
    art::paintText(p, tw(300, 600, 1150, 1150).toRect(), "Aa", 34, Qt::white);
    art::paintText(p, tw(1550, 640, 3100, 620).toRect(), b.programName, 30, accent.darker(160),
                   Qt::AlignLeft | Qt::AlignVCenter);
    art::paintText(p, tw(1550, 1260, 3200, 400).toRect(), b.tagline, 12, art::ink(), Qt::AlignLeft | Qt::AlignVCenter);
    band(p, tw(4800, 780, b.titleWidth, 850), accent);
    art::paintText(p, tw(4800, 780, b.titleWidth, 850).toRect(), title, b.titleSize, Qt::white);
    // Reads exactly three entries of b.lines. Their tops are 560, 960 and 1360, each 380 tall, so
    // the last ends at 1740, inside the header box that ends at 1880.
    for (int k = 0; k < 3; ++k) {
        const QRect r = tw(b.linesLeft, 560 + 400 * k, 2750, 380).toRect();
        art::paintText(p, r, QString::fromUtf8("\xE2\x9C\x94 ") + QString::fromUtf8(b.lines[k]), 12,
                       QColor(0x2e, 0x7d, 0x32), Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.drawPixmap(tw(13050, 700, 760, 760).toRect(), art::emoji(QString::fromUtf8("\xF0\x9F\x93\x9A"), toPx(760)));
    // The laptop starts at 13740 while the books end at 13810, so it overlaps them slightly and
    // must be drawn second to lie on top.
    p.drawPixmap(tw(13740, 900, 760, 760).toRect(), art::emoji(QString::fromUtf8("\xF0\x9F\x92\xBB"), toPx(760)));
    if (b.speaker) art::paintGlyph(p, art::Glyph::Speaker, tw(11820, 540, 495, 495).toRect());
}

} // namespace sb::facility
