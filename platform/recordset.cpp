/*
 * An in-memory table with one row buffer: appendField() builds the columns until open() fixes
 * them, then addNew() starts a blank row, setField() fills it and update() moves it into the
 * stored records. Calls made out of that order do nothing.
 */
#include "platform/recordset.h"

namespace sb {

int RecordSet::fieldIndex(const QString& name) const {
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void RecordSet::appendField(const QString& name) {
    if (m_open || name.isEmpty() || fieldIndex(name) >= 0) return;
    m_fields << name;
}

void RecordSet::open() { m_open = true; }

void RecordSet::addNew() {
    if (!m_open) return;
    update();
    QStringList blank;
    for (qsizetype i = 0; i < m_fields.size(); ++i) blank << QString();
    m_editing = blank;
}

void RecordSet::setField(const QString& name, const QString& text) {
    if (!m_editing) return;
    const int i = fieldIndex(name);
    if (i >= 0) (*m_editing)[i] = text;
}

void RecordSet::update() {
    if (!m_editing) return;
    m_records << *m_editing;
    m_editing.reset();
}

QString RecordSet::value(int record, const QString& name) const {
    if (record < 0 || record >= m_records.size()) return {};
    const int i = fieldIndex(name);
    // The field list cannot grow after open(), so a field's index fits every stored row.
    return i >= 0 ? m_records[record][i] : QString();
}

} // namespace sb
