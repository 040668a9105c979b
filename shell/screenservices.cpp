/*
 * Binds the behaviour that screens share to controls looked up by name. Digit boxes are guarded
 * twice: a KeyPress handler sets refused keys to 0, and acceptDigits gives the control a character
 * set, so both must allow the same characters for a DigitBox kind. Most handlers hold the plain
 * Screen pointer they were given, so the screen has to live as long as its bindings.
 */
#include "shell/screenservices.h"

#include "platform/cues.h"
#include "platform/frame.h"
#include "platform/pictures.h"
#include "shell/facility.h"

#include <QLineEdit>
#include <QTimer>

namespace sb {

void attachFrameButtons(Screen* s, const QString& helpTitle, bool silent) {
    s->onClick("lblclose", [s] {
        PlayCue(facility::kCoinCue);
        s->unload();
    });
    s->onClick("lblminimize", [s, silent] {
        if (!silent) PlayCue(facility::kCoinCue);
        s->minimizeFrame();
    });
    if (!helpTitle.isNull())
        s->onClick("lblhelp", [helpTitle] {
            PlayCue(facility::kPrintCue);
            ShowFacilityHelp(helpTitle);
        });
}

bool digitKeyAllowed(int k, DigitBox kind) {
    if ((k >= '0' && k <= '9') || k == 8) return true;
    return kind == DigitBox::DigitsAndPoint && k == '.';
}

void digitBoxKeyPress(EvArgs& a, DigitBox kind) {
    if (!digitKeyAllowed(a.keyAscii, kind)) a.keyAscii = 0;
    PlayCue(facility::kKeyCue);
}

static void acceptDigits(Screen* s, const QString& name, DigitBox kind) {
    const QString chars = kind == DigitBox::DigitsAndPoint ? "0123456789." : "0123456789";
    s->ctl(name).setAcceptedChars(chars);
    for (Ctl e : s->elements(name)) e.setAcceptedChars(chars); // later elements copy the lowest
}

void attachDigitFilter(Screen* s, const QString& name, DigitBox kind) {
    s->on(name, Ev::KeyPress, [kind](EvArgs& a) {
        if (!digitKeyAllowed(a.keyAscii, kind)) a.keyAscii = 0;
    });
    acceptDigits(s, name, kind);
}

void attachDigitBox(Screen* s, const QString& name, DigitBox kind) {
    s->on(name, Ev::KeyPress, [kind](EvArgs& a) { digitBoxKeyPress(a, kind); });
    s->on(name, Ev::MouseDown, [](EvArgs&) { PlayCue(facility::kKeyCue); });
    acceptDigits(s, name, kind);
}

void leadFocusThrough(Screen* s, const QStringList& boxes) {
    // The last box gets no handler, having nowhere to lead; a list of one box or none binds
    // nothing.
    for (qsizetype i = 0; i + 1 < boxes.size(); ++i) {
        const QString box = boxes[i], next = boxes[i + 1];
        s->on(box, Ev::Change, [s, box, next](EvArgs&) {
            const Ctl b = s->ctl(box);
            const auto* edit = qobject_cast<const QLineEdit*>(b.widget());
            // With a maximum length of 2, "4" keeps the focus and "45" passes it on. A control
            // whose widget is not a QLineEdit keeps the focus.
            if (edit && edit->text().size() >= edit->maxLength()) s->ctl(next).setFocus();
        });
    }
}

void chooseTextSoon(const Ctl& box, const QString& only) {
    if (!box.exists()) return;
    // A click places its caret after the focus arrives: choose the text once that is done.
    QTimer::singleShot(0, box.widget(), [c = box, only]() mutable {
        // The text is compared when the timer fires, so a box changed since the call is left
        // alone. The widget is the timer's context: if it is destroyed first, the call is dropped.
        if (!only.isNull() && c.text() != only) return;
        c.setSelStart(0);
        c.setSelLength(int(c.text().size()));
    });
}

QString markPicture(Mark m, bool images) {
    return QString(images ? "/images/" : "/") + markPictureFile(m);
}

void showMark(const Ctl& image, Mark m, bool images) { Ctl(image).setPicture(markPicture(m, images)); }

} // namespace sb
