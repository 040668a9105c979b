// The help table, gathered from the help files beside the screens.
#include "shell/helptexts.h"

#include "shell/helprows.h"

#include <algorithm>
#include <vector>

namespace sb {

namespace {

using Part = std::span<const help::Row> (*)();

// Every folder's part; the rows are ordered by place, not by this list.
constexpr Part kParts[] = {
    help::abacusHelp,
    help::addsubHelp,
    help::calendarHelp,
    help::comparesizeHelp,
    help::comparingHelp,
    help::countingHelp,
    help::decimalcalcHelp,
    help::drillsHelp,
    help::estimatemeasureHelp,
    help::estimationHelp,
    help::fractionsHelp,
    help::measurementHelp,
    help::moneyHelp,
    help::muldivHelp,
    help::multiaddHelp,
    help::numbersHelp,
    help::readnumbersHelp,
    help::tablesHelp,
    help::wordproblemsHelp,
};

QList<HelpEntry> buildTable() {
    // Only pointers are gathered, and they are read after part() has returned, so each part must
    // return a view of rows that outlive the call.
    std::vector<const help::Row*> rows;
    for (Part part : kParts)
        for (const help::Row& row : part()) rows.push_back(&row);
    // A stable sort keeps rows of equal place in the order of kParts, which decides the entry
    // found first if titles repeat.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const help::Row* a, const help::Row* b) { return a->place < b->place; });

    QList<HelpEntry> table;
    table.reserve(int(rows.size()));
    for (const help::Row* row : rows) {
        HelpEntry entry{QString::fromUtf8(row->title), QString::fromUtf8(row->facility),
                        QString::fromUtf8(row->purpose), {}};
        for (const char* step : row->steps) {
            // The first null ends the steps; a row with all fourteen filled has no null and ends
            // with the array.
            if (!step) break;
            entry.steps << QString::fromUtf8(step);
        }
        table << entry;
    }
    return table;
}

} // namespace

const QList<HelpEntry>& helpTable() {
    // Built on the first call and never changed afterwards, so the pointers findHelpEntry returns
    // into it stay valid.
    static const QList<HelpEntry> table = buildTable();
    return table;
}

const HelpEntry* findHelpEntry(const QString& title) {
    for (const HelpEntry& entry : helpTable())
        if (entry.title == title) return &entry;
    return nullptr;
}

} // namespace sb
