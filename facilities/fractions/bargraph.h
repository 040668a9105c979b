#pragma once
// The bar graph screen that "READ THE GRAPHS-V" and "READ THE GRAPHS-H"
// share: a 100-cell grid with five bars, a scenario of items and captions,
// eleven questions with their answer controls and marks, the star and the
// refresh. Each screen gives a BarGraphVariant.
#include "shell/facility.h"

#include <array>

namespace sb::fractions {

struct GraphScenario {
    std::array<const char*, 5> items;
    std::array<const char*, 10> valueLabels;
    const char *sentence, *title, *itemAxis, *valueAxis;
    std::array<const char*, 11> questions;
    int factor;                               // value = bar length * factor: the axis starts at 0
    std::array<std::array<int, 2>, 3> pairs;  // questions 9 to 11: items a and b
};

struct BarGraphVariant {
    const char* name;
    const char* title;
    const char* helpTitle;
    const char* rightType;   // the answer of question 1
    bool horizontal;
    const char* cells;       // lblval / lblhval
    const char* valueLabels; // lvv / lhv
    const char* itemLabels;  // lver / lhor
    int questionLeft, questionWidth, answerLeft, answerWidth, typeLeft, markLeft, dividerX;
    const char* questionFont;
    std::array<GraphScenario, 3> scenarios;
};

// The design of a variant's screen (kept for the run).
const facility::Design& barGraphDesign(const BarGraphVariant& v);

class BarGraphScreen : public facility::FacilityScreen {
public:
    explicit BarGraphScreen(const BarGraphVariant& v);

    // A new graph: scenario, bars, captions and empty answers.
    void mgraph();
    int scenario() const { return scenario_; }
    int barheight(int k) const { return k >= 1 && k <= 5 ? barheight_[std::size_t(k - 1)] : 0; }
    int cellcount() const { return cellcount_; }
    const GraphScenario& current() const { return v_.scenarios[std::size_t(scenario_ - 1)]; }
    // The right answer of question q as text (what the star writes).
    QString rightAnswer(int q) const;

protected:
    void bind() override;
    void start() override;
    void refreshClicked() override;
    void starToolClicked(int) override;

private:
    void fillList(int q);
    void testQuestion(int q);
    void star();
    Ctl answerControl(int q) const;
    int valueOf(int item) const;

    const BarGraphVariant& v_;
    int scenario_ = 1;
    std::array<int, 5> barheight_{};
    int cellcount_ = 0;
    int highvalue_ = 0, lowvalue_ = 0;
    std::array<QString, 3> pairans_{};
};

} // namespace sb::fractions
