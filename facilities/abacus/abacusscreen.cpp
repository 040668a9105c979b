#include "facilities/abacus/abacusscreen.h"

#include "facilities/abacus/abacusart.h"
#include "platform/cues.h"
#include "shell/modulestate.h"
#include "shell/screenservices.h"

#include <algorithm>
#include <deque>

namespace sb::abacus {

QString rodName(const char* prefix, int k) { return QString(prefix) + QString::number(k); }

const char* keep(const QString& s) {
    static std::deque<QByteArray> store;
    store.push_back(s.toLatin1());
    return store.back().constData();
}

void addAbacusRows(std::vector<ControlSpec>& rows, const AbacusVariant& v) {
    for (int k = 1; k <= kRods; ++k) {
        const char* balls = keep(rodName("ian", k));
        const QByteArray pic = ballPicture(k).toLatin1();
        for (int i = 0; i < kBalls; ++i)
            rows.push_back({.kind = Kind::Image, .name = balls, .index = i, .left = restLeft(v.restStart, i),
                            .top = kBallTops[std::size_t(k - 1)], .width = k == 4 ? 480 : 465, .height = 465,
                            .picture = keep(pic), .stretch = true});
        const int top = k == 9 ? v.ninthBoxTop : kBoxTops[std::size_t(k - 1)];
        rows.push_back({.kind = Kind::TextBox, .name = keep(rodName("tright", k)), .left = 13440, .top = top,
                        .width = 435, .height = 390, .font = {"Verdana", 11.25, true}, .fore = 0x0000C0,
                        .back = 0xFFFFFF, .align = AlignCenter, .maxLength = v.rightMaxLength});
        rows.push_back({.kind = Kind::Image, .name = keep(rodName("qright", k)), .left = 13920, .top = top,
                        .width = 375, .height = 375, .picture = "/que1.gif", .stretch = true});
    }
    rows.push_back({.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 100});
    rows.push_back({.kind = Kind::Label, .name = "lblrefresh", .left = v.refreshLeft, .top = 2400, .width = 495,
                    .height = 615, .tip = "NEW PROBLEMS", .glyph = art::Glyph::Refresh});
    rows.push_back({.kind = Kind::Label, .name = "lblprint", .left = v.printLeft, .top = 2400, .width = 495,
                    .height = 615, .tip = "PRINT", .glyph = art::Glyph::Print});
    rows.push_back({.kind = Kind::Label, .name = "lbltip", .left = v.tipLeft, .top = 2400, .width = 495,
                    .height = 615, .tip = "ANSWERS", .glyph = art::Glyph::Star});
    rows.insert(rows.end(), {kHelpButton, kMinimizeButton, kCloseButton});
}

void addEntryPanel(std::vector<ControlSpec>& rows, int left, int top, const EntryPanel& panel) {
    rows.push_back({.kind = Kind::PictureBox, .name = "picpoption", .left = left, .top = top, .width = panel.width,
                    .height = panel.height, .visible = false, .picture = panel.picture});
    for (const PanelEntry& e : panel.entries)
        rows.push_back({.kind = Kind::Label, .name = e.name, .left = e.left, .top = e.top, .width = e.width,
                        .height = e.height, .tip = e.caption, .parent = "picpoption"});
}

std::vector<ArtItem> abacusArt(const AbacusVariant& v) {
    return {
        {.kind = ArtKind::Background, .accent = v.accent},
        {.kind = ArtKind::Title, .left = 3300, .top = 300, .width = 8055, .height = 900, .text = v.title,
         .accent = v.accent},
        {.kind = ArtKind::Emoji, .left = 1800, .top = 280, .width = 900, .height = 900, .emoji = "\xF0\x9F\xA7\xAE"},
        {.kind = ArtKind::Emoji, .left = 11900, .top = 280, .width = 900, .height = 900, .emoji = "\xF0\x9F\x8E\x88"},
        {.kind = ArtKind::Toolbar, .left = 45, .top = 2280, .width = 14565, .height = 840, .accent = v.accent},
        {.kind = ArtKind::Picture, .left = kFrameLeft, .top = kFrameTop, .width = kFrameWidth,
         .height = kFrameHeight, .text = "/abacus/frame.png"},
    };
}

std::int32_t& AbacusScreen::rodValue(int k) { return M().value[std::size_t(std::clamp(k, 1, 10))]; }

void AbacusScreen::restAll() {
    for (int k = 1; k <= kRods; ++k)
        for (int i = 0; i < kBalls; ++i) ball(k, i).setLeft(restLeft(variant.restStart, i));
}

void AbacusScreen::collectClick(int k, int i) {
    PlayCue("\\wave\\icheck.wav");
    for (int j = 0; j < kBalls; ++j) ball(k, j).setLeft(j <= i ? collectLeft(j) : restLeft(variant.restStart, j));
    rodValue(k) = i + 1;
}

void AbacusScreen::showOnLeft(int k, int n) {
    for (int i = 0; i < kBalls; ++i) ball(k, i).setLeft(i < n ? kCollectLeft + kPitch * i : restLeft(variant.restStart, i));
}

int AbacusScreen::ballsOnLeft(int k) const {
    int n = 0;
    for (int i = 0; i < kBalls; ++i) n += ball(k, i).left() < variant.restStart;
    return n;
}

void AbacusScreen::deal(int leftStart) {
    for (int k = 1; k <= kRods; ++k) {
        const int v = std::clamp(rodValue(k), 0, kBalls);
        for (int i = 0; i < v; ++i) ball(k, i).setLeft(leftStart + kPitch * i);
    }
    ctl("Timer1").setEnabled(false);
}

void AbacusScreen::attachBoxes(const char* prefix) {
    for (int k = 1; k <= kRods; ++k) attachDigitBox(this, rodName(prefix, k));
}

} // namespace sb::abacus
