/*
 * Checks which file a cue request ends up with and whether it cut another one off, by reading what
 * PlayCue leaves in CueLog. The fixture points the program folder at a temporary one with three
 * generated sounds and puts the old folder back after each test. Folder and log outlive a single
 * test, so the log is cleared before records are counted. The last two tests run without the
 * fixture, on the program folder in force.
 */
#include "platform/cues.h"
#include "platform/programfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace sb;

namespace {

// A silent PCM WAV of the given length.
void writeWav(const QString& path, int ms) {
    // One 16-bit channel, so two bytes a sample: 30 ms gives 240 samples and 480 data bytes.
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
    // A record can still change when the next cue starts, so the second one is looked at again
    // after the third call; the 60 ms wait is well past its 30 ms.
    EXPECT_FALSE(CueLog::records()[1].cutOff);
}

TEST_F(Cues, MissingFilePlaysTheDefaultCueAndCaseDoesNotMatter) {
    PlayCue("\\wave\\nothere.wav");
    EXPECT_TRUE(CueLog::records().last().file.endsWith("default.wav"));
    PlayCue("\\WAVE\\Short.WAV");
    EXPECT_TRUE(CueLog::records().last().file.endsWith("wave/short.wav"));
    // The record's file is the path that was found, while last() gives the name as the caller
    // wrote it.
    EXPECT_EQ(CueLog::last(), "\\WAVE\\Short.WAV");
}

// Damaged files count as missing: the default cue plays in their place, and
// playing one never waits, sound device or not.
TEST_F(Cues, DamagedFilesPlayTheDefaultCueAtOnce) {
    QByteArray header;
    {
        writeWav(dir.filePath("wave/full.wav"), 30);
        QFile f(dir.filePath("wave/full.wav"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        header = f.read(44);
    }
    QByteArray headerOnly = header;
    // Bytes 40 to 43 are the length of the data chunk, the last field before the samples.
    for (int i = 40; i < 44; ++i) headerOnly[i] = 0; // no sample data
    QByteArray random(4096, '\0');
    for (int i = 0; i < random.size(); ++i) random[i] = char((i * 7919 + 13) % 251);
    // cut.wav holds 100 of the 480 data bytes its header names. riffonly.wav passes its length of
    // 12 because the literal contains zero bytes, at the first of which it would otherwise end.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"zero.wav", {}},
        {"headeronly.wav", headerOnly},
        {"promised.wav", header}, // the header promises samples the file does not hold
        {"cut.wav", header + QByteArray(100, '\0')},
        {"random.wav", random},
        {"riffonly.wav", QByteArray("RIFF\x04\0\0\0WAVE", 12)},
    };
    CueLog::setMuted(false);
    for (const auto& c : files) {
        QFile f(dir.filePath(QString("wave/") + c.name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        EXPECT_EQ(playableWavMs(f.fileName()), -1) << c.name;
        QElapsedTimer t;
        t.start();
        PlayCue(QString("\\wave\\") + c.name);
        PlayCue("\\wave\\short.wav");
        EXPECT_LT(t.elapsed(), 500) << c.name;
        ASSERT_GE(CueLog::records().size(), 2);
        EXPECT_TRUE(CueLog::records()[CueLog::records().size() - 2].file.endsWith("default.wav")) << c.name;
    }
    CueLog::setMuted(true);
    // The whole file from the same writer must still be accepted; otherwise a check that rejects
    // everything would pass the loop above.
    EXPECT_EQ(playableWavMs(dir.filePath("wave/full.wav")), 30);
}

TEST(CueFiles, EveryGeneratedSoundIsPlayable) {
    QDirIterator it(programFolder(), {"*.wav"}, QDir::Files, QDirIterator::Subdirectories);
    int n = 0;
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.contains("/CMakeFiles/") || f.contains("/Testing/")) continue;
        EXPECT_GE(playableWavMs(f), 0) << f.toStdString();
        ++n;
    }
    // Keeps the test from passing on a folder without sounds, where the loop checks nothing.
    EXPECT_GT(n, 10);
}

// After 1500 requests the log must hold 1000 records and still name the newest request as the
// last.
TEST(CueLogs, StayBoundedOverALongSession) {
    CueLog::clear();
    for (int i = 0; i < 1500; ++i) PlayCue(QString("\\wave\\cue%1.wav").arg(i));
    EXPECT_EQ(CueLog::records().size(), 1000);
    EXPECT_EQ(CueLog::last(), "\\wave\\cue1499.wav");
    CueLog::clear();
}
