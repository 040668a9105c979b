#pragma once
// The drill screen that the four timed drills share: a level, a speed, Start
// and pause, a picture that moves towards its goal on every 25 ms tick, the
// problem judged on arrival, the log of answered problems with their marks,
// and the print panel with the exercise and solution sheets.
//
// Each drill describes itself with a DrillVariant (names, places, texts and
// the few behaviours that differ); drillvariants.cpp holds the four tables.
#include "facilities/drills/drilllogic.h"
#include "facilities/drills/drillsheets.h"
#include "shell/facility.h"

#include <array>
#include <vector>

namespace sb::drills {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

struct LogLayout {
    int capacity = 30;
    int rows = 15;
    int rowStep = 480;
    int firstTop = 3180;      // of the labels; the mark stands 60 higher
    int labelHeight = 345;
    // Per column (up to three): Lefts of lblcount, lblnum, lblequal, lblgans, iresult.
    std::array<std::array<int, 5>, 3> lefts{};
};

struct DrillVariant {
    const char* name = "";       // "additiontimeform"
    const char* helpTitle = "";  // "DO ADDITION QUICKLY"
    DrillOp op = DrillOp::Add;
    int accent = 0;
    bool silentMinimize = false;

    // The glyph row.
    std::array<int, 3> levelLefts{};
    int levelWidth = 1215;
    std::array<int, 3> markerLefts{};
    ControlSpec instruction{};
    std::array<int, 2> speedCaption{};  // Label2 Left, Top
    int lessLeft = 0;
    Box speedBox{};
    int moreLeft = 0;
    Box start{}, pause{}, paused{}, print{};

    // The moving picture, its travel and the problem that rides with it or stands still.
    ControlSpec picture{};
    bool movesUp = false;           // the car climbs; the others go left
    Travel travel{};
    std::vector<ControlSpec> problem{}; // lbln1, the sign, lbln2, the rule, txtans and their container
    const char* signName = "Label1";
    const char* ruleName = "";     // "" when there is none

    LogLayout log{};

    // Behaviours that differ.
    bool levelDrawsAtOnce = true;    // division: the new level waits for the next problem
    bool levelResetsPanel = false;   // multiplication and division
    bool answerClearedOnDraw = true; // addition, subtraction; the others after each logged entry
    const char* listName = "ListView1";

    std::vector<ControlSpec> extras{}; // controls without an action (Text1 first, for the focus)
    std::vector<ArtItem> scene{};      // the scene beneath the glyph row
};

// The four drills, by screen name; nullptr for another name.
const DrillVariant* drillVariant(const QString& screenName);

// The shared parts of a drill (heading, level buttons, tools, frame and print
// panel) and its own rows and art, composed once per variant.
const facility::Design& drillDesign(const DrillVariant& v);

class DrillScreen : public facility::FacilityScreen {
public:
    explicit DrillScreen(const DrillVariant& v);

    // Read by tests and the screenshots.
    bool pausedState() const { return paused; }

protected:
    bool focusNextPrevChild(bool next) override;
    void bind() override;
    void start() override;
    void levelChosen(int group, int level) override;
    void refreshClicked() override;
    std::optional<Report> exerciseSheet(bool drawNew) override;
    std::optional<Report> solutionSheet() override;

private:
    const DrillVariant& v;
    int logcount = 0;
    bool paused = false;
    bool started = false; // the pause button waits for the first Start
    Level sheetLevel = 1; // the level of the problems in the hidden list

    void Timer3_Timer();
    void setval();
    void newval();
    void iresult_Click(int k);
    void lblstop_Click();
    void speed_Click(bool faster);
    void showProblemControls();
    int picturePosition() const;
    void setPicturePosition(int p);
    SheetProblems listedProblems() const;
};

} // namespace sb::drills
