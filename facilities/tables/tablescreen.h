#pragma once
// The table screen: five tables side by side, learnt with their answers
// ("Remember It") or tested by dragging number tiles onto blank answers
// ("Give Exam"), printed on the table sheet. The multiplication tables 1 to
// 20 and the division tables 1 to 10 are six variants of this one design.
#include "facilities/tables/tablequestions.h"
#include "platform/report.h"
#include "shell/facility.h"

#include <QString>
#include <span>
#include <vector>

namespace sb::tables {

enum class Palette {
    Hundred,       // tiles 1 to 100 in four rows of 25
    HundredRanges, // the same, with the switch "1 - 100" / "101 - 200"
    TenShuffled,   // tiles 1 to 10 in one row, in a new order each exam
};

struct TableVariant {
    const char* name;
    const char* title; // caption and help title: screenTitle(op, first)
    Operation op;
    int first; // table of column 1
    const char* tip;
    Palette palette;
    bool clearsHighlightOnScreen; // the screen's own surface clears a tile's highlight

    // Places in twips: column boxes inside the work area, the row templates
    // inside a column box, the tile palette inside the work area.
    int columnLefts[5];
    int columnTop;
    int labelLeft, labelTop;
    int pictureLeft, pictureTops[5];
    int markLeft, markTop;
    int paletteLeft, paletteTop, paletteWidth, paletteHeight;
    int trickyLeft;
    int examHeight; // height of the Give Exam hot spot

    std::span<const char* const> absent; // controls of the design this variant leaves out
};

// The six variants, by screen name.
const std::vector<TableVariant>& tableVariants();

// The shared parts of a table screen (heading, Regular and Tricky, Remember
// It and Give Exam, the print tool, frame and print panel), once per variant.
const facility::Design& tableDesign(const TableVariant& v);

class TableScreen : public facility::FacilityScreen {
public:
    explicit TableScreen(const TableVariant& v);

    // Rows now built in each column; the screen's own count.
    int rowcount = 0;

protected:
    void bind() override;
    void start() override;
    void levelChosen(int group, int level) override;
    void panelOpened(int printTool) override;
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;

private:
    const TableVariant& v_;

    int table(int column) const { return v_.first + column - 1; }
    bool regular() const;
    QString rowText(int column, int row) const;

    void clearRows();
    void buildRows(bool tricky);
    void orderChosen(bool tricky);
    void lblrestart_Click();
    void lbltest_Click();
    void loadTiles(int offset);
    void ig_MouseDown(const EvArgs& a);
    void ig_MouseMove(const EvArgs& a);
    void showborder(int num);
    void clearHighlight();
    void answer_DragDrop(int column, const EvArgs& a);
    void filllist(Report& r);
    void addvallist(int k, int table, const QString& field);
};

} // namespace sb::tables
