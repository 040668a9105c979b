// Pictures of the calendar and clock screens: weekday, month and day cards,
// the two calendar cells, the analogue clock faces and the digital time cards.
#include "media/drawing.h"
#include "media/registry.h"
#include "platform/artwork.h"

#include <QPainter>
#include <QtMath>

namespace sb::media {

namespace {

// Indexed by picture number less one, so w01 is Sunday.
const char* const kDays[] = {"SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};
const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                               "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char* const kCards[] = {"28 / 29 DAYS", "31 DAYS", "30 DAYS"};
// The index is also the suffix number given to minutesOf(), so the two must keep the same order: 0
// is the full hour, 1 to 3 are the quarters, and 4 takes its minutes from the table below.
const char* const kSuffixes[] = {"", "15", "30", "45", "tr"};
// One entry per hour, starting with hour 1.
constexpr int kTrickyMinutes[] = {10, 14, 5, 25, 50, 20, 40, 55, 40, 10, 25, 50};

// The hour matters just for suffix 4 and must then be 1 to 12: hour 3 gives entry 2, which is 5,
// so the time is 3:05.
int minutesOf(int suffix, int hour) {
    switch (suffix) {
    case 1: return 15;
    case 2: return 30;
    case 3: return 45;
    case 4: return kTrickyMinutes[hour - 1];
    default: return 0;
    }
}

// Pads with a zero to two digits, so 7 becomes "07"; a longer number is not cut.
QString two(int n) { return QString("%1").arg(n, 2, 10, QChar('0')); }

// A white calendar cell with a hairline, and the highlighted one.
QImage cell(QColor fill, QColor edge) {
    QImage img = canvas(QSize(121, 46), fill);
    QPainter p(&img);
    p.setPen(QPen(edge, 1));
    // The half pixel offset puts the one pixel pen exactly on the outermost pixels of the 121 by
    // 46 cell.
    p.drawRect(QRectF(0.5, 0.5, 120, 45));
    return img;
}

// An analogue face: twelve numerals, minute ticks, and hands that stand
// exactly where the time puts them (the hour hand moves on with the minutes).
QImage clockFace(int hour, int minutes) {
    constexpr int S = 250;
    QImage img = canvas(QSize(S, S), Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QPointF c(S / 2.0, S / 2.0);
    // The radius is 119. The rim's 8 pixel pen adds 4 outside it, which still fits the 125 pixels
    // from the middle to the edge.
    const qreal r = S / 2.0 - 6;
    p.setPen(QPen(art::accent(4).darker(150), 8));
    p.setBrush(QColor(0xFFFDF4));
    p.drawEllipse(c, r, r);
    for (int m = 0; m < 60; ++m) {
        // Angles run clockwise from the top, so x uses the sine and y subtracts the cosine, as y
        // grows downward. Minute 15 is 90 degrees and lands at the right.
        const qreal a = qDegreesToRadians(m * 6.0);
        const qreal inner = m % 5 == 0 ? r - 16 : r - 9;
        p.setPen(QPen(art::ink(), m % 5 == 0 ? 3.5 : 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() + inner * qSin(a), c.y() - inner * qCos(a)),
                   QPointF(c.x() + (r - 5) * qSin(a), c.y() - (r - 5) * qCos(a)));
    }
    QFont f = art::titleFont(25);
    p.setFont(f);
    p.setPen(art::ink());
    for (int n = 1; n <= 12; ++n) {
        const qreal a = qDegreesToRadians(n * 30.0);
        const QPointF at(c.x() + (r - 36) * qSin(a), c.y() - (r - 36) * qCos(a));
        p.drawText(QRectF(at.x() - 24, at.y() - 20, 48, 40), Qt::AlignCenter, QString::number(n));
    }
    // A hand starts 12 pixels behind the centre, and the hub drawn last covers the crossing.
    auto hand = [&](qreal degrees, qreal length, qreal width, QColor colour) {
        const qreal a = qDegreesToRadians(degrees);
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - 12 * qSin(a), c.y() + 12 * qCos(a)),
                   QPointF(c.x() + length * qSin(a), c.y() - length * qCos(a)));
    };
    // Hour 12 becomes 0, and a minute adds half a degree: 3:30 gives 90 + 15 = 105 degrees.
    hand((hour % 12) * 30.0 + minutes * 0.5, r * 0.52, 10, QColor(0x1E3A8A));
    hand(minutes * 6.0, r * 0.80, 6, QColor(0xC0392B));
    p.setPen(Qt::NoPen);
    p.setBrush(art::ink());
    p.drawEllipse(c, 8, 8);
    return img;
}

// A digital card: the time in two-digit hours and minutes.
QImage timeCard(int hour, int minutes) {
    QImage img = canvas(QSize(120, 64), Qt::white);
    {
        // The inner block ends this painter before drawText() gets the image, because Qt allows
        // one active painter on an image at a time.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x1E3A8A), 3));
        p.setBrush(QColor(0xE8F1FF));
        p.drawRoundedRect(QRectF(2, 2, 116, 60), 10, 10);
    }
    drawText(img, QRect(6, 6, 108, 52), two(hour) + ":" + two(minutes), 38, QColor(0x1E3A8A));
    return img;
}

const Manifest calendar("calendar", [] {
    for (int n = 1; n <= 7; ++n)
        addPicture("/week/w" + two(n) + ".jpg", [n] { return textCard(QSize(124, 60), kDays[n - 1], n, 20); });
    for (int n = 1; n <= 12; ++n)
        addPicture("/week/m" + two(n) + ".jpg", [n] { return textCard(QSize(105, 47), kMonths[n - 1], n + 2, 15); });
    for (int c = 1; c <= 3; ++c)
        addPicture(QString("/week/d%1.jpg").arg(c), [c] { return textCard(QSize(108, 28), kCards[c - 1], 7, 14); });
    addPicture("/week/backwh.jpg", [] { return cell(Qt::white, QColor(0xD0D0D0)); });
    addPicture("/week/selday.jpg", [] { return cell(QColor(0x1E62C8), QColor(0x154A9A)); });
    for (int s = 0; s < 5; ++s)
        for (int h = 1; h <= 12; ++h) {
            // Worked out once for both pictures, so clock03tr and time03tr both show 3:05.
            const int m = minutesOf(s, h);
            addPicture("/clock/clock" + two(h) + kSuffixes[s] + ".jpg", [h, m] { return clockFace(h, m); });
            addPicture("/time/time" + two(h) + kSuffixes[s] + ".jpg", [h, m] { return timeCard(h, m); });
        }
});

} // namespace

} // namespace sb::media
