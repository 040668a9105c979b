#pragma once
// "WEIGHT EXERCISE": an item bought a number of times; the child puts it on
// the pan and presses Plus once a purchase while the scale adds up the weight.
#include "platform/runtime.h"
#include "shell/facility.h"

namespace sb::measurement {

struct WeightItem {
    const char* picture;   // the item picture that the question enables, "i1"
    const char* opening;
    const char* weight;    // exact unit weight
    const char* middle;
    const char* unit;
    const char* pan;       // "/weight/1.jpg"
};
const WeightItem* weightItem(int itemno); // 1..16, nullptr outside
QString weightQuestion(int itemno, int buytimes);

class wexerciseform : public facility::FacilityScreen {
public:
    wexerciseform();
    // Draws a question (itemno, buytimes drawn at random).
    void generateque();
    // The question for a given item and count (the draw's second half).
    void showQuestion(int itemno, int buytimes);
    int itemno() const { return m_itemno; }
    int buytimes() const { return m_buytimes; }

private:
    void bind() override;
    void start() override;
    void refreshClicked() override;
    void lbladd_Click();
    void lblminus_Click();
    void press(int direction);
    void selectItem();
    void pointAtItem();
    void pointAtBackground();
    void silverFrames();

    int m_itemno = 1;
    int m_buytimes = 1;
};

} // namespace sb::measurement
