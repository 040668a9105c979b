#include "facilities/counting/countinglogic.h"

#include "platform/random.h"
#include "shell/modulestate.h"

namespace sb::counting {

Mark judgeCount(const QString& text, int expected) {
    if (text.isEmpty()) return Mark::Empty;
    for (QChar c : text)
        if (!c.isDigit() || c.unicode() > '9') return Mark::Wrong;
    QString digits = text;
    while (digits.size() > 1 && digits.front() == '0') digits.remove(0, 1);
    return digits == QString::number(expected) ? Mark::Right : Mark::Wrong;
}

KindDraw drawKinds(int n, int k) {
    KindDraw d;
    d.kinds.assign(std::size_t(n) + 1, 0);
    Random::reseedFromClock();
    for (int i = 1; i <= n; ++i) {
        const int kind = Random::below(k) + 1;
        d.kinds[std::size_t(i)] = kind;
        ++d.counts[std::size_t(kind)];
    }
    return d;
}

int poolSize(const QString& t) {
    if (t == "Medium") return 50;
    if (t == "Hard") return 100;
    return 20;
}

std::vector<int> drawListed(int pool) {
    ShufflePermutation(pool);
    std::vector<int> out;
    for (int i = 1; i <= 10 && i < int(M().shuffledlist.size()); ++i) out.push_back(M().shuffledlist[std::size_t(i)]);
    return out;
}

QString joinNumbers(const std::vector<int>& numbers, const QString& separator) {
    QStringList parts;
    for (int n : numbers) parts << QString::number(n);
    return parts.join(separator);
}

QString listedQuestion(const std::vector<int>& listed) { return joinNumbers(listed, ", "); }

int drawDigit() { return Random::below(9); }
QString digitQuestion(int d) { return "With " + QString::number(d) + " in them"; }
bool hasDigit(int n, int d) { return QString::number(n).contains(QChar('0' + d)); }

Between drawBetween() {
    Between b;
    b.width = Random::below(13) + 3;
    b.upper = b.width + 1 + Random::below(100 - b.width);
    return b;
}

QString betweenQuestion(const Between& b) {
    return "Between " + QString::number(b.lower()) + " and " + QString::number(b.upper);
}

int drawStep(int level) {
    Random::reseedFromClock();
    if (level == 2) return Random::below(6) + 5;
    if (level == 3) return Random::below(10) + 11;
    return Random::below(4) + 2;
}

QString stepQuestion(int step) { return "Select all the numbers which are counted by " + QString::number(step); }

std::vector<int> drawFifteen() {
    ModuleState& m = M();
    m.numcollection.clear();
    for (int n = 1; n <= 100; ++n) m.numcollection.append(n);
    for (int slot = 1; slot <= 100 && !m.numcollection.isEmpty(); ++slot) {
        m.collpick = std::int16_t(Random::below(int(m.numcollection.size())) + 1);
        m.drawnnums[std::size_t(slot)] = std::int16_t(m.numcollection.takeAt(m.collpick - 1));
    }
    std::vector<int> out;
    for (int slot = 1; slot <= 15; ++slot) out.push_back(m.drawnnums[std::size_t(slot)]);
    return out;
}

QString levelWord(int level) { return level == 2 ? "MEDIUM" : level == 3 ? "HARD" : "EASY"; }

} // namespace sb::counting
