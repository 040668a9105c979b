/*
 * Builds the control rows, tools and print panel of an abacus screen from its variant, and slides
 * the balls while it runs. What a rod shows is kept twice: in the Left of its balls and in the
 * shared rod value. A click changes both, while resting, showing and dealing move only balls.
 * Dealing reads the rod values, so they must be set before it runs.
 */
#include "facilities/abacus/abacusscreen.h"

#include "facilities/abacus/abacusart.h"
#include "facilities/abacus/abacussheets.h"
#include "platform/cues.h"
#include "shell/screenservices.h"

#include <algorithm>
#include <deque>

namespace sb::abacus {

QString rodName(const char* prefix, int k) { return QString(prefix) + QString::number(k); }

const char* keep(const QString& s) {
    // Pushing onto the end of a deque leaves earlier elements in place and nothing is removed
    // here, so the returned pointers stay valid while the table grows.
    static std::deque<QByteArray> store;
    store.push_back(s.toLatin1());
    return store.back().constData();
}

facility::Design abacusDesign(const AbacusVariant& v, facility::PrintPanel print) {
    using namespace facility;
    return {.name = v.name,
            .heading = {.look = kAbacusLook, .title = v.title, .accent = v.accent,
                        .leftPicture = "\xF0\x9F\xA7\xAE", .rightPicture = "\xF0\x9F\x8E\x88"},
            .frame = {.helpTitle = v.helpTitle},
            .tools = {refreshTool("lblrefresh", {v.refreshLeft, 2400, 495, 615}, "NEW PROBLEMS"),
                      printTool("lblprint", {v.printLeft, 2400, 495, 615}),
                      starTool("lbltip", {v.tipLeft, 2400, 495, 615}, "ANSWERS")},
            .print = std::move(print)};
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
    rows.push_back(facility::slot(facility::Part::Tools));
    rows.push_back(facility::slot(facility::Part::Frame));
}

facility::PrintPanel entryPanel(const EntryPanel& panel, int left, int top, const facility::PanelEntry* dead) {
    facility::PrintPanel p{.look = facility::PanelLook::Entries, .left = left, .top = top,
                           .picture = panel.picture, .width = panel.width, .height = panel.height};
    for (const PanelEntry& e : panel.entries) {
        // The extra spot goes in just ahead of the close entry, so the order of the panel's
        // entries has to be kept.
        if (e.close && dead) p.entries.push_back(*dead);
        p.entries.push_back({e.name, {e.left, e.top, e.width, e.height}, e.caption,
                             e.close ? facility::PanelEntry::Close : facility::PanelEntry::Print});
        // The lambda holds the address of the entry, not a copy, so the EntryPanel passed in must
        // outlive the print panel.
        if (!e.close) p.entries.back().sheet = [entry = &e](int) { return panelSheet(*entry); };
    }
    return p;
}

ArtItem abacusFrame() {
    return {.kind = ArtKind::Picture, .left = kFrameLeft, .top = kFrameTop, .width = kFrameWidth,
            .height = kFrameHeight, .text = "/abacus/frame.png"};
}

void AbacusScreen::restAll() {
    for (int k = 1; k <= kRods; ++k)
        for (int i = 0; i < kBalls; ++i) ball(k, i).setLeft(restLeft(variant.restStart, i));
}

void AbacusScreen::collectClick(int k, int i) {
    PlayCue(facility::kStarCue);
    // A click sets the rod afresh instead of adding to it: with six balls collected, a click on
    // ball 2 keeps 0 to 2, sends 3 to 5 back and makes the value 3.
    for (int j = 0; j < kBalls; ++j) ball(k, j).setLeft(j <= i ? collectLeft(j) : restLeft(variant.restStart, j));
    rodValue(k) = i + 1;
}

void AbacusScreen::showOnLeft(int k, int n) {
    // Moves balls only; the rod value stays as it was.
    for (int i = 0; i < kBalls; ++i) ball(k, i).setLeft(i < n ? kCollectLeft + kPitch * i : restLeft(variant.restStart, i));
}

int AbacusScreen::ballsOnLeft(int k) const {
    int n = 0;
    // The comparison adds 1 or 0, and a ball exactly at restStart counts as resting.
    for (int i = 0; i < kBalls; ++i) n += ball(k, i).left() < variant.restStart;
    return n;
}

void AbacusScreen::deal(int leftStart) {
    for (int k = 1; k <= kRods; ++k) {
        // The clamp keeps the loop within the rod's balls. Balls from v upwards are not moved, so
        // a rod that showed more has to be rested first.
        const int v = std::clamp(rodValue(k), 0, kBalls);
        for (int i = 0; i < v; ++i) ball(k, i).setLeft(leftStart + kPitch * i);
    }
    ctl("Timer1").setEnabled(false);
}

void AbacusScreen::attachBoxes(const char* prefix) {
    for (int k = 1; k <= kRods; ++k) attachDigitBox(this, rodName(prefix, k));
}

} // namespace sb::abacus
