// The level-nine menu: the English screens, and the worksheets that print
// from the menu itself through its bonus panel.
#include "facilities/english/englishsheets.h"
#include "facilities/english/l9menu.h"
#include "facilities/english/wordlists.h"
#include "platform/artwork.h"
#include "platform/cues.h"
#include "platform/twips.h"
#include "shell/facility.h"
#include "shell/menus.h"
#include "shell/moduleviews.h"

#include <QPainter>

namespace sb::english {

namespace {

// Twips. The labels that take the clicks and the picture painted beneath them share these numbers,
// so a button moved here moves in both.
constexpr int kPanelLeft = 5160, kPanelTop = 3120, kPanelW = 4530, kPanelH = 4365;
constexpr int kButtonLeft = 240, kButtonW = 3975;
constexpr int kEasyTop = 960, kMediumTop = 1920, kHardTop = 2880;
constexpr int kCloseLeft = 1680, kCloseTop = 3840, kCloseW = 1095, kCloseH = 375;

// The bonus panel: a box of its own above the entries it overlaps.
const ControlSpec kPanel[] = {
    {.kind = Kind::PictureBox,
     .name = "picbonus",
     .left = kPanelLeft,
     .top = kPanelTop,
     .width = kPanelW,
     .height = kPanelH,
     .visible = false},
    {.kind = Kind::Label,
     .name = "lblelevel",
     .left = kButtonLeft,
     .top = kEasyTop,
     .width = kButtonW,
     .height = 735,
     .parent = "picbonus"},
    {.kind = Kind::Label,
     .name = "lblmlevel",
     .left = kButtonLeft,
     .top = kMediumTop,
     .width = kButtonW,
     .height = 615,
     .parent = "picbonus"},
    {.kind = Kind::Label,
     .name = "lblhlevel",
     .left = kButtonLeft,
     .top = kHardTop,
     .width = kButtonW,
     .height = 615,
     .parent = "picbonus"},
    {.kind = Kind::Label,
     .name = "lblbclose",
     .left = kCloseLeft,
     .top = kCloseTop,
     .width = kCloseW,
     .height = kCloseH,
     .parent = "picbonus"},
};

// What the panel's picture says, above the name of the sheet it prints.
const char* const kPanelHeading = "PRINT FACILITY";
// bonusPicture picks these by index: the first three belong to levels 1 to 3 and the last to the
// close button.
const char* const kPanelButtons[4] = {"EASY LEVEL", "MEDIUM LEVEL", "HARD LEVEL", "CLOSE"};
// There is no 5, which has no name in worksheetName and would add an empty text to panelTexts.
constexpr int kWorksheets[] = {1, 2, 3, 4, 6};

QRectF tw(int l, int t, int w, int h) {
    return QRectF(toPx(l), toPx(t), toPx(w), toPx(h));
}

// The panel's picture: PRINT FACILITY, the name of the sheet it prints, the
// three level buttons and a small CLOSE.
QPixmap bonusPicture(int worksheet) {
    QPixmap pm(toPx(kPanelW), toPx(kPanelH));
    // A new pixmap starts with undefined content; clearing it leaves the corners outside the
    // rounded box transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor a = art::accent(9);
    p.setPen(QPen(a.darker(140), 3));
    p.setBrush(QColor(0xff, 0xfb, 0xf0));
    // Drawing 2 pixels in from the edge leaves room for the outer half of the 3 pixel pen, which
    // would otherwise be cut off.
    p.drawRoundedRect(QRectF(pm.rect()).adjusted(2, 2, -2, -2), 18, 18);
    art::paintText(p, tw(0, 90, kPanelW, 390).toRect(), kPanelHeading, 22, a.darker(150));
    art::paintText(p, tw(240, 450, kPanelW - 480, 480).toRect(), worksheetName(worksheet), 13, art::ink());
    // Painted 4 pixels short at top and bottom, so this button looks a little lower than the label
    // that takes its clicks.
    art::paintButton(p, tw(kButtonLeft, kEasyTop, kButtonW, 735).toRect().adjusted(0, 4, 0, -4),
                     kPanelButtons[0], 2);
    art::paintButton(p, tw(kButtonLeft, kMediumTop, kButtonW, 615).toRect(), kPanelButtons[1], 5);
    art::paintButton(p, tw(kButtonLeft, kHardTop, kButtonW, 615).toRect(), kPanelButtons[2], 8);
    art::paintButton(p, tw(kCloseLeft, kCloseTop, kCloseW, kCloseH).toRect(), kPanelButtons[3], 1);
    return pm;
}

} // namespace

facilityl9form::facilityl9form() : MenuForm(9, kPanel) {}

// Gathers the wording that bonusPicture paints for the different sheets: the heading, five sheet
// names and four button texts, ten in all.
QStringList facilityl9form::panelTexts() {
    QStringList texts = {kPanelHeading};
    for (int w : kWorksheets)
        texts << worksheetName(w);
    for (const char* b : kPanelButtons)
        texts << b;
    return texts;
}

// The word and sentence lists and the pictures are made ready here, before a click can ask for a
// sheet. The three level buttons differ only in the level they pass on; the sheet itself comes
// from the tile clicked earlier.
void facilityl9form::Form_Load() {
    MenuForm::Form_Load();
    fillWordLists();
    sentences = menuSentenceLists();
    WordPictures = wordPictures();
    onClick("lblelevel", [this] { printPanelWorksheet(1); });
    onClick("lblmlevel", [this] { printPanelWorksheet(2); });
    onClick("lblhlevel", [this] { printPanelWorksheet(3); });
    onClick("lblbclose", [this] {
        PlayCue(facility::kCoinCue);
        ctl("picbonus").setVisible(false);
    });
}

void facilityl9form::entryClicked(int k) {
    // Indexed by tile: 6 to 9 give worksheets 1 to 4 and 11 gives 6. Tile 10 holds 0 because the
    // picture sheet has no levels and prints directly, without the panel.
    static const int worksheet[12] = {0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 6};
    // The panel prints for the tile that opened it: any other tile closes it.
    ctl("picbonus").setVisible(false);
    if (k <= 5) {
        MenuForm::entryClicked(k);
    } else if (k == 10) {
        pictureWorksheet(WordPictures).show();
    } else if (k >= 6 && k <= 11) {
        // Remembered in shared state because the level is chosen in a later click;
        // printPanelWorksheet reads it back.
        state::Worksheet().chosen = worksheet[k];
        Ctl panel = ctl("picbonus");
        panel.setPixmap(bonusPicture(worksheet[k]), "bonus panel: " + worksheetName(worksheet[k]));
        panel.setHeight(kPanelH);
        panel.setVisible(true);
        panel.bringToFront();
    }
}

// The level must be 1, 2 or 3, as the three buttons pass it: it is used as an index into the
// sentence lists before panelWorksheet limits it.
void facilityl9form::printPanelWorksheet(int level) {
    PlayCue(facility::kPrintCue);
    ctl("picbonus").setVisible(false);
    // The level's sentences go along for every sheet, but only worksheet 6 draws from them. If no
    // report comes back, the panel is closed and nothing is shown.
    if (std::optional<Report> r = panelWorksheet(state::Worksheet().chosen, level, sentences[std::size_t(level - 1)]))
        r->show();
}

SB_REGISTER_SCREEN("facilityl9form", facilityl9form)

} // namespace sb::english
