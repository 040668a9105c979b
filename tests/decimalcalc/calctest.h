#pragma once
// What the calculator screen tests share: a seeded screen, its controls by
// name, a My Problem typed box by box, and the worked rows as they read.
#include "facilities/decimalcalc/calcscreen.h"
#include "platform/preview.h"
#include "platform/random.h"
#include "tests/support/harness.h"

#include <cstdint>

namespace calctest {

class CalcScreenTest : public sbt::ScreenTest {
protected:
    explicit CalcScreenTest(std::uint64_t seed) : seed_(seed) {}
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        sb::Random::seed(seed_);
    }
    sb::decimalcalc::CalcScreen* openCalc(const char* name) {
        s = dynamic_cast<sb::decimalcalc::CalcScreen*>(sbt::open(name));
        return s;
    }
    sb::Ctl c(const QString& n) const { return s->ctl(n); }
    // Types digits into the panel of type k, box by box, and solves.
    void solveOwn(int k, const QString& digits) {
        c("cmbtype").setListIndex(k - 1);
        ASSERT_TRUE(sbt::click(c(s->variant().myProblem)));
        const auto& boxes = s->variant().panels[std::size_t(k - 1)].boxes;
        for (std::size_t i = 0; i < boxes.size() && int(i) < digits.size(); ++i)
            sbt::type(c(boxes[i].name), digits.mid(int(i), 1));
        sbt::click(c(s->variant().panels[std::size_t(k - 1)].solve));
    }
    // The captions prefix1 .. prefixN joined, with a point after `pointAfter`
    // of them (none for 0).
    QString row(const QString& prefix, int n, int pointAfter = 0) const {
        QString r;
        for (int j = 1; j <= n; ++j) {
            if (j == pointAfter + 1 && pointAfter) r += ".";
            r += c(prefix + QString::number(j)).caption();
        }
        return r;
    }
    sb::decimalcalc::CalcScreen* s = nullptr;

private:
    std::uint64_t seed_;
};

} // namespace calctest
