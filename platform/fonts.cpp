/*
 * Registers fallback families with QFont, which uses them when a requested family is not
 * installed, so the designs' font names can stay as they are.
 */
#include "platform/fonts.h"

#include <QFont>

namespace sb {

void installFontSubstitutions() {
    // Later calls return before touching Qt's substitution table.
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Calibri", "Carlito");
    QFont::insertSubstitution("Verdana", "DejaVu Sans");
    QFont::insertSubstitution("Tahoma", "DejaVu Sans");
    QFont::insertSubstitution("Comic Sans MS", "DejaVu Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
    QFont::insertSubstitution("Courier New", "Liberation Mono");
}

} // namespace sb
