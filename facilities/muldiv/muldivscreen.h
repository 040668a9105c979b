#pragma once
// What the six multiplication and division screens add to the shared
// worked-solution screen: applying a solver's working to the labels,
// reading the labels back for the solution list, and the three prints.
#include "shell/worked/workedsolution.h"
#include "facilities/muldiv/exercises.h"
#include "facilities/muldiv/myproblem.h"
#include "facilities/muldiv/working.h"

#include <QHash>
#include <vector>

namespace sb::muldiv {

// Helpers for the step-panel tables.
ControlSpec digitCell(const char* name, int left, int top, const char* parent = "", int width = 300,
                      int height = 300, double size = 9.75);
ControlSpec textLabel(const char* name, int left, int top, int width, int height, const char* caption,
                      ControlFont font, std::int64_t fore = kNone, int align = AlignCenter, const char* parent = "");
ControlSpec box(const char* name, int left, int top, int width, int height, const char* parent = "");
ControlSpec line(const char* name, int x1, int y1, int x2, int y2, const char* parent = "",
                 std::int64_t colour = 0);
ControlSpec bar(const char* name, int left, int top); // the connector between two step panels
ControlSpec arrow(const char* name, int left, int top, bool isLong, const char* parent);
const char* nm(const QString& s); // a control name made at run time

class MulDivScreen : public worked::WorkedSolutionScreen, public CellSource {
public:
    MulDivScreen(Topic topic, const worked::WorkedScreenDesign& design, const std::vector<ControlSpec>& steps,
                 const std::vector<ArtItem>& art);

    Topic topic() const { return m_topic; }

    // Puts a solver's working on the labels.
    void apply(const Working& w);

    // The labels as they stand (CellSource).
    QString text(const QString& name) const override;
    bool shown(const QString& name) const override;
    bool struck(const QString& name) const override;

protected:
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;
    Report ownProblemsSheet() override;

    // A refused entry: the reason on the rule line, the panel left open.
    bool refuse(EntryCheck check);

private:
    void stopAtBorrow(Ctl arrow);

    Topic m_topic;
    QHash<QString, int> m_arrowHeights; // as designed
};

} // namespace sb::muldiv
