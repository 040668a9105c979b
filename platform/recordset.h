#pragma once
// The in-memory table that feeds a report layout: text fields appended in
// order, opened, then one record per detail band (addNew, setField, update).
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace sb {

class RecordSet {
public:
    // Adds a text field; only before open(). A name already there is ignored.
    void appendField(const QString& name);
    // Ends the field list; records can be added from now on.
    void open();

    // Starts a new record with empty fields; a record still being edited is
    // stored first, as the designer's record sets do.
    void addNew();
    // Sets a field of the record being edited, by name without regard to case.
    // Unknown names, or no record being edited, are ignored.
    void setField(const QString& name, const QString& text);
    // Stores the record being edited; nothing happens when there is none.
    void update();

    int recordCount() const { return int(m_records.size()); }
    // A field of a stored record; empty for an unknown record or field.
    QString value(int record, const QString& name) const;
    QStringList fieldNames() const { return m_fields; }

private:
    int fieldIndex(const QString& name) const;

    QStringList m_fields;
    bool m_open = false;
    QList<QStringList> m_records;
    std::optional<QStringList> m_editing;
};

} // namespace sb
