#pragma once
// The panels that the screens with a worked problem share: the My Problem
// panel `picproblem` (digit boxes, a sign, a solve bar and a hide mark) and
// the rule line `lblrule` that refuses an entry. A screen puts their rows
// into its control table and calls the small behaviours below from its
// handlers. (The print panel is the facility screen's: shell/facility.h.)
#include "platform/control.h"
#include "platform/screen.h"

#include <QString>
#include <QStringList>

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

// "\wave\fac3s1.wav", the panel shown on top, every box emptied, the focus in the first.
void openMyProblemPanel(Screen* s, const MyProblemDesign& m);
// "\wave\fac3s1.wav", the rule line and the panel hidden.
void hideMyProblemPanel(Screen* s);
void showRule(Screen* s, const QString& text);
void hideRule(Screen* s);

} // namespace sb::worked
