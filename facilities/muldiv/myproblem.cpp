/*
 * Validates digits typed one per box and turns a refusal into the line of text to show. The
 * division check works down from blanks to a zero dividend and then a zero divisor, so only the
 * first problem found is reported.
 */
#include "facilities/muldiv/myproblem.h"

namespace sb::muldiv {

QString ruleText(EntryCheck check) {
    switch (check) {
    case EntryCheck::Blank: return "THE TEXTBOXES CANNOT BE BLANK. PLEASE ENTER NUMBERS.";
    case EntryCheck::ZeroDividend: return "THE NUMBER TO BE DIVIDED CANNOT BE ZERO. PLEASE ENTER ANOTHER NUMBER.";
    case EntryCheck::ZeroDivisor: return "WE CANNOT DIVIDE BY ZERO. PLEASE ENTER A DIVISOR GREATER THAN ZERO.";
    case EntryCheck::Ok: break;
    }
    return {};
}

bool boxFilled(const QString& box) { return box.size() == 1 && box[0] >= QChar('0') && box[0] <= QChar('9'); }

bool boxesFilled(const QStringList& boxes) {
    for (const QString& b : boxes)
        if (!boxFilled(b)) return false;
    return true;
}

EntryCheck checkMultiplicationEntry(const QStringList& boxes) {
    return boxesFilled(boxes) ? EntryCheck::Ok : EntryCheck::Blank;
}

EntryCheck checkDivisionEntry(const QStringList& dividendBoxes, const QStringList& divisorBoxes) {
    // Blanks must be ruled out first, because toInt() also gives 0 for text that is no number.
    // Past this point 0 means the joined digits read as zero, as with "0","0", or are too large
    // for an int.
    if (!boxesFilled(dividendBoxes) || !boxesFilled(divisorBoxes)) return EntryCheck::Blank;
    if (dividendBoxes.join("").toInt() == 0) return EntryCheck::ZeroDividend;
    if (divisorBoxes.join("").toInt() == 0) return EntryCheck::ZeroDivisor;
    return EntryCheck::Ok;
}

} // namespace sb::muldiv
