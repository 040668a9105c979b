#pragma once
// The decimal calculator screen that the addition, subtraction,
// multiplication and division screens share: four type cards each worked
// digit by digit, My Problem panels of one-digit boxes with their focus
// chains, the type combos, the print panel and the hidden exercise list.
// Each screen is this design with a variant table and its card working.
#include "platform/control.h"
#include "platform/report.h"
#include "platform/screen.h"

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
    std::vector<ControlSpec> extras; // the division bracket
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
    std::vector<PanelDesign> panels;
    std::vector<ControlSpec> cards; // the type cards (example boxes, card texts, worked displays)
    std::vector<ArtItem> cardArt;   // their frames
};

class CalcScreen : public Screen {
public:
    explicit CalcScreen(const CalcVariant& v);
    void Form_Load() override;

    const CalcVariant& variant() const { return m_v; }
    // The type a type-combo text names (1..4), 0 for any other text.
    static int typeOf(const QString& text);

    // Works card k (1..4) from its captions.
    virtual void solveCard(int k) = 0;
    // Draws new numbers for card k.
    virtual void drawCard(int k) = 0;

protected:
    // The solve button of panel k: checks, writes the card's captions, works it.
    virtual void solvePanel(int k) = 0;
    // The texts of the boxes of panel k (top number, bottom number).
    QStringList panelTexts(int k) const;
    bool panelHasEmptyBox(int k) const;
    void showRule(const QString& text);
    void hideRule();
    void hidePanel(int k);
    // Shows or hides a list of controls.
    void setShown(const QStringList& names, bool shown);
    void setCaption(const QString& name, const QString& text) { ctl(name).setCaption(text); }
    QString captionOf(const QString& name) const { return ctl(name).caption(); }

    // Printing: the exercise list is drawn (NEW) by drawExerciseRow and printed by printSheet.
    virtual QStringList drawExerciseRow(int type) = 0; // the eight operands of one row
    virtual Report exerciseSheet(const QList<QStringList>& rows, int type) = 0;
    virtual Report answerSheet(const QList<QStringList>& rows, int type) = 0;
    QList<QStringList> exerciseRows() const;
    int printedType() const { return m_printedType; }

private:
    void openPanel();
    void refresh();
    void printExercise();
    void printAnswers();
    void resetPrintPanel();

    CalcVariant m_v;
    int m_printedType = 0; // the type the kept exercise rows were drawn for
};

// The answer sheet of twelve numbered lines that three screens fill.
const ReportDesign& answersheet2();
Report answerLines(const QStringList& questions, const QStringList& answers, const QString& title,
                   const QString& firstOperand);

} // namespace sb::decimalcalc
