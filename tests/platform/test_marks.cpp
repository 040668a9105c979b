// A mark beside an answer shows the state the answer is in, even where the
// mark's picture file is damaged.
#include "facilities/calendar/calcscreen.h"
#include "platform/programfolder.h"
#include "tests/support/harness.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace sb;

namespace {

// The colours the mark shows, counted over the control as it is painted.
struct Colours {
    int red = 0, green = 0, blue = 0;
};
Colours coloursOf(const Ctl& c) {
    const QImage img = c.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    Colours n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (p.red() > 170 && p.green() < 110 && p.blue() < 110) ++n.red;
            else if (p.green() > 150 && p.red() < 120 && p.blue() < 150) ++n.green;
            else if (p.blue() > 150 && p.red() < 120 && p.green() < 200) ++n.blue;
        }
    return n;
}

class DamagedMarks : public sbt::ScreenTest {
protected:
    void SetUp() override {
        sbt::ScreenTest::SetUp();
        keep = programFolder();
        // A copy of the program's pictures, with every mark cut off halfway.
        const QDir from(keep + "/images");
        ASSERT_TRUE(QDir(dir.path()).mkpath("images"));
        for (const QString& f : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(f), dir.filePath("images/" + f)));
        for (const char* mark : {"que1.gif", "true1.gif", "false1.gif"}) {
            QFile f(dir.filePath(QString("images/") + mark));
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.resize(f.size() / 2));
        }
        setProgramFolder(dir.path());
    }
    void TearDown() override {
        setProgramFolder(keep);
        sbt::ScreenTest::TearDown();
    }
    QTemporaryDir dir;
    QString keep;
};

} // namespace

TEST_F(DamagedMarks, AMarkFollowsTheAnswerWhenItsPictureCannotBeLoaded) {
    auto* d = dynamic_cast<calendar::CalcScreen*>(sbt::open("cdpractiseform"));
    ASSERT_NE(d, nullptr);
    d->setQuestion(1, 1, QDateTime(QDate(2028, 2, 28), QTime(23, 59)));
    const Ctl box = d->ctl("tans1"), mark = d->ctl("ians1");
    struct Step {
        const char* typed;
        const char* shows; // the colour the mark must show: r(ed cross), g(reen tick), b(lue question)
    };
    // Each step changes the mark from the one before it, both ways round.
    for (const Step& step : {Step{"1/03/2028", "r"}, Step{"29/02/2028", "g"}, Step{"", "b"},
                             Step{"29/2/2028", "g"}, Step{"28/02/2028", "r"}, Step{"", "b"}}) {
        Ctl(box).setText(step.typed);
        const Colours c = coloursOf(mark);
        const QString why = QString("after '%1'").arg(step.typed);
        const char want = step.shows[0];
        EXPECT_EQ(want == 'r', c.red > 20) << why.toStdString() << " red " << c.red;
        EXPECT_EQ(want == 'g', c.green > 20) << why.toStdString() << " green " << c.green;
        EXPECT_EQ(want == 'b', c.blue > 60) << why.toStdString() << " blue " << c.blue;
    }
}
