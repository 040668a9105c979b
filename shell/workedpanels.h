#pragma once
// The panels that the screens with a worked problem share: the My Problem
// panel `picproblem` (digit boxes, a sign, a solve bar and a hide mark), the
// rule line `lblrule` that refuses an entry, and the print panel `picpoption`
// with NEW, SAME, EXERCISE and the solution print. A screen puts their rows
// into its control table and calls the small behaviours below from its
// handlers.
#include "platform/control.h"
#include "platform/screen.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace sb::worked {

struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// A digit box of the My Problem panel, at its place inside the panel.
struct BoxPlace {
    const char* name = "";
    int left = 0;
    int top = 0;
};
// Control tables keep plain C strings; a name made at run time is kept here
// for the rest of the run.
const char* persistentName(const QString& s);

// A row of `count` boxes named prefix1..prefixN from the left, 360 twips apart.
std::vector<BoxPlace> boxRow(const char* prefix, int count, int firstLeft, int top);

struct MyProblemDesign {
    Place panel{5880, 5040, 3060, 1880};   // picproblem
    std::vector<BoxPlace> boxes{};           // in the order the focus walks through them
    int boxWidth = 375, boxHeight = 315;
    int boxMaxLength = 1;                    // screens with whole numbers in a box change it as they open
    const char* signName = "Label4";       // "" for no sign label (the division bracket)
    const char* sign = "+";
    int signLeft = 960, signTop = 795;
    int signWidth = 255, signHeight = 315;
    std::vector<ControlSpec> extras{};       // e.g. the division bracket lines (parent is set to picproblem)
    Place hide{2640, 0, 375, 420};         // lblhide
    const char* solveName = "lblsolve";
    int solveLeft = 120, solveTop = 1440;
    int solveWidth = 2775;
    int solveHeight = 300;
};

// picproblem (hidden) with its hide mark, boxes, sign, extras and solve bar.
void addMyProblemPanel(std::vector<ControlSpec>& rows, const MyProblemDesign& m);
// lblrule at the foot of the screen, hidden, with the blank-box message.
ControlSpec ruleLine(int width = 14010);

struct PrintPanelDesign {
    int left = 6120, top = 4080;
    const char* band = "shpstrip";            // the white band behind NEW and SAME
    const char* solutionCaption = "ANSWER SHEET";
    int closeHeight = 375;                    // lclose
    const char* exerciseName = "lblexam";     // "lblexercise" on the drills
    bool withSame = true;                     // without SAME, NEW reads "ON SCREEN"
};
// picpoption (hidden) with lclose, optnew, optsame, the exercise button and lblsolution.
void addPrintPanel(std::vector<ControlSpec>& rows, const PrintPanelDesign& p = {});

// The panel of the screens that print what is on screen: one option "ON
// SCREEN" (optnew), lblexercise, lblsolution (disabled) and lclose.
void addOnScreenPrintPanel(std::vector<ControlSpec>& rows, int left, int top);

void showPrintPanel(Screen* s); // 2430 high, shown on top
void hidePrintPanel(Screen* s);
// lblprint and lclose with "\wave\print.wav" open and hide the panel; the
// exercise button prints print(false), lblsolution print(true).
void wirePrintPanel(Screen* s, std::function<void(bool solution)> print, const char* exerciseName = "lblexercise");

// "\wave\fac3s1.wav", the panel shown on top, every box emptied, the focus in the first.
void openMyProblemPanel(Screen* s, const MyProblemDesign& m);
// "\wave\fac3s1.wav", the rule line and the panel hidden.
void hideMyProblemPanel(Screen* s);
void showRule(Screen* s, const QString& text);
void hideRule(Screen* s);

} // namespace sb::worked
