#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace sb {

// One entry of the help screen: what a facility's help button shows.
struct HelpEntry {
    QString title;         // the key the facility passes; exact, case-sensitive
    QString facilityName;  // heading of the help screen
    QString purpose;       // one purpose line (wraps to at most two lines)
    QStringList steps;     // the "How to Use" lines, one bullet each
};

// All help entries, in the order in which titles are compared.
const QList<HelpEntry>& helpTable();

// The first entry whose title equals `title` exactly, or nullptr.
const HelpEntry* findHelpEntry(const QString& title);

} // namespace sb
