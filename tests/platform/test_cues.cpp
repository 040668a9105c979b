#include "platform/cues.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace sb;

namespace {

// A silent PCM WAV of the given length.
void writeWav(const QString& path, int ms) {
    const int rate = 8000, samples = rate * ms / 1000;
    QByteArray d;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) d.append(char(v >> (8 * i))); };
    auto u16 = [&](quint16 v) { d.append(char(v)); d.append(char(v >> 8)); };
    d.append("RIFF");
    u32(36 + samples * 2);
    d.append("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    d.append("data");
    u32(samples * 2);
    d.append(QByteArray(samples * 2, '\0'));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(d);
}

class Cues : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString keep;
    void SetUp() override {
        keep = programFolder();
        QDir(dir.path()).mkdir("wave");
        writeWav(dir.filePath("wave/long.wav"), 2000);
        writeWav(dir.filePath("wave/short.wav"), 30);
        writeWav(dir.filePath("default.wav"), 30);
        setProgramFolder(dir.path());
        CueLog::clear();
    }
    void TearDown() override { setProgramFolder(keep); }
};

} // namespace

TEST_F(Cues, ANewCueCutsOffTheOnePlaying) {
    PlayCue("\\wave\\long.wav");
    PlayCue("\\wave\\short.wav");
    ASSERT_EQ(CueLog::records().size(), 2);
    EXPECT_TRUE(CueLog::records()[0].cutOff);
    EXPECT_FALSE(CueLog::records()[1].cutOff);
    // A cue that had finished is not cut off by the next one.
    QThread::msleep(60);
    PlayCue("\\wave\\short.wav");
    EXPECT_FALSE(CueLog::records()[1].cutOff);
}

TEST_F(Cues, MissingFilePlaysTheDefaultCueAndCaseDoesNotMatter) {
    PlayCue("\\wave\\nothere.wav");
    EXPECT_TRUE(CueLog::records().last().file.endsWith("default.wav"));
    PlayCue("\\WAVE\\Short.WAV");
    EXPECT_TRUE(CueLog::records().last().file.endsWith("wave/short.wav"));
    EXPECT_EQ(CueLog::last(), "\\WAVE\\Short.WAV");
}
