#pragma once
// What the measurement screens ought to show, worked out here from the units
// as they are defined (a mile is 1609.344 m, an inch 2.54 cm, a pound
// 453.59237 g, a year 365 days), never from the program's own factors, and a
// reader for the figures the screens write.
#include "platform/runtime.h"

#include <QString>
#include <optional>

namespace mtruth {

using sb::rt::Decimal;

inline Decimal dec(const QString& text) { return Decimal::fromText(text).value_or(Decimal()); }

inline Decimal tenTo(int k) {
    if (k >= 0) return dec("1" + QString(k, '0'));
    return dec("0." + QString(-k - 1, '0') + "1");
}

// An exact amount: num / den.
struct Ratio {
    Decimal num, den = Decimal::fromInt(1);
};

// A figure as written, "4.80", "1.5E-07", "-40": its value and the size of
// one step in its last written place.
struct Figure {
    Decimal value, step;
    int figures = 0;    // significant figures written
    bool exponent = false;
};

inline std::optional<Figure> readFigure(const QString& text) {
    QString mantissa = text;
    int power = 0;
    Figure f;
    if (const qsizetype e = text.indexOf('E'); e >= 0) {
        bool ok = false;
        power = text.mid(e + 1).toInt(&ok);
        if (!ok || text.size() - e != 4) return std::nullopt;  // E+07: a sign and two digits
        mantissa = text.left(e);
        f.exponent = true;
    }
    const auto m = Decimal::fromText(mantissa);
    if (!m || mantissa.contains(' ')) return std::nullopt;
    const qsizetype dot = mantissa.indexOf('.');
    const int places = dot < 0 ? 0 : int(mantissa.size() - dot - 1);
    f.value = *m * tenTo(power);
    f.step = tenTo(power - places);
    QString digits = mantissa;
    digits.remove('-').remove('.');
    while (digits.size() > 1 && digits.startsWith('0')) digits.remove(0, 1);
    f.figures = int(digits.size());
    return f;
}

// The figure is the truth rounded to its last written place: within half a step.
inline bool withinHalfStep(const Figure& f, const Ratio& truth) {
    Decimal gap = f.value * truth.den - truth.num;
    if (gap.isNegative()) gap = -gap;
    return gap * Decimal::fromInt(2) <= f.step * truth.den;
}

// The truth when it ends within `places` decimals.
inline std::optional<Decimal> exactly(const Ratio& truth, int places = 40) {
    const auto q = Decimal::divide(truth.num, truth.den, places, sb::rt::RoundMode::Truncate);
    if (q && *q * truth.den == truth.num) return q;
    return std::nullopt;
}

inline int significantFigures(const Decimal& d) {
    QString digits = d.toString();
    digits.remove('-').remove('.');
    while (digits.size() > 1 && digits.startsWith('0')) digits.remove(0, 1);
    while (digits.size() > 1 && digits.endsWith('0') && !d.toString().contains('.')) digits.chop(1);
    return int(digits.size());
}

// A unit as the screens write it, in one spelling: "Inch(es)", "Inches" and
// "Inch" are all "Inch"; "Feet" is "Foot".
inline QString singularOf(QString s) {
    s.remove("(s)").remove("(es)");
    s = s.trimmed();
    if (s.endsWith("Feet")) return s.chopped(4) + "Foot";
    if (s.endsWith("Inches")) return s.chopped(2);
    if (s.endsWith("Centuries")) return s.chopped(3) + "y";
    if (s.endsWith("Celsius") || s.endsWith("Fahrenheit") || s.endsWith("Kelvin")) return s;
    if (s.endsWith('s')) return s.chopped(1);
    return s;
}

} // namespace mtruth
