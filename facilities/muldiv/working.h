#pragma once
// The written working of one problem, as the solvers leave it on a screen:
// for each named label what it now says, whether it is shown and whether its
// digit is struck through, and for a few controls a new place or length.
// Solvers fill a Working without touching widgets; a screen applies it to
// its labels, and the solution-list rows read it back through CellSource.
#include <QList>
#include <QString>
#include <QStringList>
#include <QHash>
#include <optional>

namespace sb::muldiv {

// Read access to the cells of a worked problem: a Working straight from a
// solver, or the labels of a screen after it applied one.
class CellSource {
public:
    virtual ~CellSource() = default;
    virtual QString text(const QString& name) const = 0;
    virtual bool shown(const QString& name) const = 0;
    virtual bool struck(const QString& name) const = 0;
};

struct Cell {
    std::optional<QString> text;
    std::optional<bool> shown;
    std::optional<bool> struck;
    std::optional<int> left;   // twips within its container
    std::optional<int> height; // twips (stretched arrows)
    std::optional<int> x2;     // lines: where the rule ends
};

class Working : public CellSource {
public:
    // Setting a cell twice keeps the last value; the order of first touch is
    // kept so a screen applies the cells as the solver wrote them.
    void put(const QString& name, const QString& text);
    void put(const QString& name, int value) { put(name, QString::number(value)); }
    void show(const QString& name, bool on = true);
    void hide(const QString& name) { show(name, false); }
    void strike(const QString& name, bool on = true);
    void setLeft(const QString& name, int left);
    void setHeight(const QString& name, int height);
    void setLineEnd(const QString& name, int x2);

    // What a screen starting from its design would show: untouched cells
    // read as empty, shown and not struck.
    QString text(const QString& name) const override;
    bool shown(const QString& name) const override;
    bool struck(const QString& name) const override;
    // The number a cell holds (0 when empty), as the solvers read digits back.
    int num(const QString& name) const { return text(name).toInt(); }

    const Cell* find(const QString& name) const;
    QStringList names() const { return order_; }

private:
    Cell& at(const QString& name);
    QHash<QString, Cell> cells_;
    QStringList order_;
};

// One row of a solution list: the texts of its "Num1".."NumK" columns.
using SolutionRow = QStringList;

} // namespace sb::muldiv
