// The help screen and the help request of every facility.
#include "platform/artwork.h"
#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/screen.h"
#include "shell/facility.h"
#include "shell/helptexts.h"
#include "shell/screenservices.h"

#include <QPainter>
#include <vector>

namespace sb {

namespace {

// Keeps one help screen and refills it for whichever facility asks. ShowFacilityHelp raises or
// shows the screen, blanks its captions and bullets, looks the title up in the help table and
// writes that entry's lines. The names and indexes built here are shared with that code as plain
// strings: step i goes to label l(i + 2), beside himg i + 1. Renaming or renumbering a control
// therefore means changing both ends.
std::vector<ControlSpec> helpControls() {
    std::vector<ControlSpec> c = {
        {.kind = Kind::Label, .name = "ftitle", .left = 5280, .top = 1290, .width = 4095, .height = 255,
         .font = {"Verdana", 8.25, true}, .fore = 4210752, .align = AlignCenter},
        {.kind = Kind::Label, .name = "ltitle", .left = 480, .top = 2580, .width = 13815, .height = 495,
         .font = {"Verdana", 8.25, true}, .fore = 8388608},
        {.kind = Kind::Label, .name = "l1", .left = 480, .top = 3120, .width = 13695, .height = 255,
         .font = {"Verdana", 9, true}, .fore = 128},
    };
    // The two empty slots let k index its own name; l1 is built above because it has a bold font
    // and its own place.
    static const char* names[17] = {"", "", "l2", "l3", "l4", "l5", "l6", "l7", "l8",
                                    "l9", "l10", "l11", "l12", "l13", "l14", "l15", "l16"};
    for (int k = 2; k <= 16; ++k)
        c.push_back({.kind = Kind::Label, .name = names[k], .left = 720, .top = 3480 + 360 * (k - 2),
                     .width = 13455, .height = 255, .font = {"Verdana", 9}});
    // Bullet j uses j - 1 where line k uses k - 2, so himg 1 shares top 3480 with l2, and himg 15
    // shares 8520 with l16.
    for (int j = 1; j <= 15; ++j)
        c.push_back({.kind = Kind::Image, .name = "himg", .index = j, .left = 450, .top = 3480 + 360 * (j - 1),
                     .width = 195, .height = 210, .stretch = true});
    c.push_back({.kind = Kind::Image, .name = "glyphs", .left = 13670, .top = 20, .width = 1005, .height = 450});
    c.push_back({.kind = Kind::Label, .name = "lblminimize", .left = 13800, .top = 75, .width = 255, .height = 345,
                 .tip = "MINIMIZE", .glyph = art::Glyph::Minimize});
    c.push_back({.kind = Kind::Label, .name = "lblclose", .left = 14300, .top = 70, .width = 255, .height = 345,
                 .tip = "CLOSE", .glyph = art::Glyph::Close});
    return c;
}

const ArtItem kArt[] = {
    {.kind = ArtKind::Background, .accent = 4},
    {.kind = ArtKind::Title, .left = 3600, .top = 300, .width = 7400, .height = 800, .text = "HELP", .accent = 4},
    {.kind = ArtKind::Emoji, .left = 2500, .top = 250, .width = 900, .height = 900, .emoji = "\xF0\x9F\x92\xA1"},
    {.kind = ArtKind::Panel, .left = 5130, .top = 1200, .width = 4395, .height = 435},
    {.kind = ArtKind::Panel, .left = 300, .top = 2400, .width = 14160, .height = 8100},
};

QPixmap bulletPicture() {
    QPixmap pm(26, 28);
    // A new QPixmap has undefined pixels, so it is cleared before the disc and its concentric
    // white centre are drawn.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(art::accent(4));
    p.drawEllipse(QRectF(3, 4, 20, 20));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 10, 8, 8));
    return pm;
}

class helpform : public Screen {
public:
    helpform() : Screen("helpform", controls(), kArt, 14880, 11000) {}

    void Form_Load() override {
        const QPixmap bullet = bulletPicture();
        for (int j = 1; j <= 15; ++j) ctl("himg", j).setPixmap(bullet, "bullet");
        onClick("lblclose", [this] {
            PlayCue(facility::kCoinCue);
            unload();
        });
        onClick("lblminimize", [this] {
            PlayCue(facility::kCoinCue);
            minimizeFrame();
        });
    }

private:
    static std::span<const ControlSpec> controls() {
        // The static vector outlives the call, so the span handed to the Screen constructor stays
        // valid. The function is static because it runs before the object's base is constructed.
        static const std::vector<ControlSpec> c = helpControls();
        return c;
    }
};
SB_REGISTER_SCREEN("helpform", helpform)

// Shows the first n bullets, leaving the others as they are.
void ShowHelpImages(Screen* help, int n) {
    // n must not pass 15, the highest himg index; the help table holds at most fourteen steps per
    // entry.
    for (int j = 1; j <= n; ++j) help->ctl("himg", j).setVisible(true);
}

} // namespace

void ShowFacilityHelp(const QString& title) {
    Screen* help = frame().find("helpform");
    if (help) {
        help->raise();
        help->show();
    } else {
        help = frame().showScreen("helpform");
    }
    if (!help) return;
    // Blanking comes before the lookup, so an unknown title leaves an empty screen instead of the
    // previous facility's help, and a short entry keeps no lines of a longer one.
    help->ctl("ftitle").setCaption({});
    help->ctl("ltitle").setCaption({});
    for (int k = 1; k <= 16; ++k) help->ctl(QString("l%1").arg(k)).setCaption({});
    for (int j = 1; j <= 15; ++j) help->ctl("himg", j).setVisible(false);
    const HelpEntry* e = findHelpEntry(title);
    if (!e) return;
    ShowHelpImages(help, int(e->steps.size()));
    help->ctl("ftitle").setCaption(e->facilityName);
    help->ctl("ltitle").setCaption(e->purpose);
    help->ctl("l1").setCaption("How to Use");
    // With five steps, bullets 1 to 5 are shown and l2 to l6 are filled. The limit of 14 makes l15
    // the last line written.
    for (int i = 0; i < e->steps.size() && i < 14; ++i) help->ctl(QString("l%1").arg(i + 2)).setCaption(e->steps[i]);
}

} // namespace sb
