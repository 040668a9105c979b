#pragma once
// The decimal calculator screen that the addition, subtraction,
// multiplication and division screens share: four type cards each worked
// digit by digit, My Problem panels of one-digit boxes with their focus
// chains, the type combos, the print panel and the hidden exercise list.
// Each screen is this design with a variant table and its card working.
#include "platform/control.h"
#include "platform/palette.h"
#include "platform/report.h"
#include "shell/facility.h"

#include <QStringList>

#include <vector>

namespace sb::decimalcalc {

struct Spot {
    const char* name;
    int left, top;
};

struct PanelDesign {
    const char* panel;
    int left, top;
    std::vector<Spot> boxes;  // the focus chain: top number from the left, then the bottom number
    int topBoxes;             // how many of them belong to the top number
    std::vector<Spot> points; // "." labels
    const char* sign;
    const char* signText;
    int signLeft, signTop;
    const char* solve;
    const char* hide;
    int hideWidth = 375;
    std::vector<ControlSpec> extras = {}; // the division bracket
    int boxHeight = 330;
    int pointWidth = 135;
    double pointSize = 9.75;
};

struct CalcVariant {
    const char* name;
    const char* windowTitle;
    const char* helpTitle;
    const char* operation;    // "addition": the instruction line's word
    const char* hint;         // refresh hint
    const char* myProblem;    // imgaproblem ...
    const char* myProblemPicture;
    const char* instruction;  // Label11 ...
    const char* hintName;     // Label14 ...
    const char* header;       // Label12 ...
    int headerLeft;
    int refreshHeight;
    int printLeft, printWidth; // lbldrefresh
    bool hasPrintPanel;
    int accent;
    int ruleTop = 10110;
    std::vector<PanelDesign> panels = {};
    std::vector<ControlSpec> cards = {}; // the type cards (example boxes, card texts, worked displays)
    std::vector<ArtItem> cardArt = {}; // their frames
};

// The shared parts of a calculator of this variant (kept for the run, by screen name).
const facility::Design& facilityDesignOf(const CalcVariant& v);

class CalcScreen : public facility::FacilityScreen {
public:
    explicit CalcScreen(const CalcVariant& v);

    const CalcVariant& variant() const { return m_v; }
    // The type a type-combo text names (1..4), 0 for any other text.
    static int typeOf(const QString& text);

    // Works card k (1..4) from its captions.
    virtual void solveCard(int k) = 0;
    // Draws new numbers for card k.
    virtual void drawCard(int k) = 0;
    // The drawing of card k when the screen loads.
    virtual void loadCard(int k) { drawCard(k); }

protected:
    void bind() override;
    void start() override;
    // New problems on every card.
    void refreshClicked() override;
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;
    // The division calculator prints at once, always new rows.
    std::optional<Report> directSheet() override { return exerciseSheet(true); }

    // The solve button of panel k: checks, writes the card's captions, works it.
    virtual void solvePanel(int k) = 0;
    // The texts of the boxes of panel k (top number, bottom number).
    QStringList panelTexts(int k) const;
    bool panelHasEmptyBox(int k) const;
    void showRule(const QString& text);
    void hideRule();
    void hideMyProblem(int k);
    // Shows or hides a list of controls.
    void setShown(const QStringList& names, bool shown);
    void setCaption(const QString& name, const QString& text) { ctl(name).setCaption(text); }
    QString captionOf(const QString& name) const { return ctl(name).caption(); }

    // Printing: the exercise list is drawn (NEW) by drawExerciseRow and printed by exerciseOf.
    virtual QStringList drawExerciseRow(int type) = 0; // the eight operands of one row
    virtual Report exerciseOf(const QList<QStringList>& rows, int type) = 0;
    virtual Report answersOf(const QList<QStringList>& rows, int type) = 0;
    QList<QStringList> exerciseRows() const;

private:
    void openMyProblem();

    const CalcVariant& m_v;
    int m_printedType = 0; // the type the kept exercise rows were drawn for
};

// Pieces the card tables of every calculator are built from.
constexpr std::int64_t kDigitInk = palette::kDarkGrey;
constexpr std::int64_t kMarkInk = palette::kDarkRed; // dark red
const char* nm(const QString& s);           // a name that lives as long as the program
ControlSpec cardCell(const char* name, int left, int top, int width = 255, int align = AlignCenter,
                     std::int64_t fore = kDigitInk);
ControlSpec exampleLabel(const char* name, int left, int top, int width);
ControlSpec cardLine(const char* name, int x1, int x2, int y, bool visible = true);
ControlSpec cardDownLine(const char* name, int x, int y1, int y2, bool visible = true);
// The characters at 1-based positions of a caption; a missing one reads "0".
QString chars(const QString& s, std::initializer_list<int> positions);

// An exercise sheet filled from the exercise rows: Text1 .. Text8 bound to
// Field1 .. Field8 of one record a row.
Report exerciseReport(const ReportDesign& design, const QList<QStringList>& rows);

// The title line of an exercise sheet of one type ("DECIMAL NUMBERS ADDITION -
// TYPE : 2") and of its answer sheet (" - SOLUTION" after it).
QString typeSheetTitle(const QString& operation, int type, bool answers = false);

// The answer sheet of twelve numbered lines that three screens fill.
const ReportDesign& answersheet2();
Report answerLines(const QStringList& questions, const QStringList& answers, const QString& title,
                   const QString& firstOperand);

} // namespace sb::decimalcalc
