#pragma once
// What every facility screen shares: its frame buttons, digit entry boxes and
// answer marks.
#include "platform/control.h"
#include "platform/mark.h"
#include "platform/screen.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace sb {

// The help, minimise and close hot spots of a facility screen, at their usual
// places with their glyphs; put them in a screen's control table.
constexpr ControlSpec kHelpButton{.kind = Kind::Label, .name = "lblhelp", .left = 13320, .top = 30, .width = 345,
                                  .height = 345, .tip = "HELP", .glyph = art::Glyph::Help};
constexpr ControlSpec kMinimizeButton{.kind = Kind::Label, .name = "lblminimize", .left = 13755, .top = 30,
                                      .width = 345, .height = 345, .tip = "MINIMIZE", .glyph = art::Glyph::Minimize};
constexpr ControlSpec kCloseButton{.kind = Kind::Label, .name = "lblclose", .left = 14205, .top = 30, .width = 345,
                                   .height = 345, .tip = "CLOSE", .glyph = art::Glyph::Close};

// Close: "\Pickup_Coin.wav" and unload. Minimise: the same cue (none on the
// screens that minimise silently) and minimise the frame. Help: "\wave\print.wav"
// and the help screen with the screen's help title (no help button: empty title).
void attachFrameButtons(Screen* s, const QString& helpTitle, bool silentMinimize = false);

// Digit entry boxes: every key and every mouse press plays "\wave\fac3s1.wav";
// only 0-9 and Backspace get through (and "." for the DigitsAndPoint kind).
enum class DigitBox { Digits, DigitsAndPoint };
bool digitKeyAllowed(int keyAscii, DigitBox kind = DigitBox::Digits);
// Filters the key in place (sets it to 0 when refused) and plays the cue.
void digitBoxKeyPress(EvArgs& a, DigitBox kind = DigitBox::Digits);
// Binds the filter and the cues to a box (or every element of a box array).
// Text that does not come by typing (paste, drop) is held to the same digits.
void attachDigitBox(Screen* s, const QString& name, DigitBox kind = DigitBox::Digits);
// A row of digit boxes that leads the child on: a box filled to its length
// passes the focus to the next one. A deletion stays where it is, so that
// Backspace never jumps on into the next number and deletes its first digit.
void leadFocusThrough(Screen* s, const QStringList& boxes);
// For a box that starts with a number of the program's own ("0", "1"): call
// from its GotFocus, so the number shows chosen and the child's first digit
// replaces it instead of joining it. With `only` set, only that text is chosen.
void chooseTextSoon(const Ctl& box, const QString& only = {});
// The filter alone, for the boxes that play no cue.
void attachDigitFilter(Screen* s, const QString& name, DigitBox kind = DigitBox::Digits);

// Answer marks beside an answer.
QString markPicture(Mark m, bool fromImagesFolder = false);
void showMark(const Ctl& image, Mark m, bool fromImagesFolder = false);

// Shows the help screen with the entry of that title.
void ShowFacilityHelp(const QString& title);

} // namespace sb
