#include "platform/speech.h"

#include "platform/boundedlog.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace sb {

namespace {

constexpr int kNoEngine = static_cast<int>(0x80004005u);    // no voice data: nothing can speak
constexpr int kSpeakFailed = static_cast<int>(0x80045001u); // one text could not be synthesised
constexpr int kIdleBoundMs = 10000; // a voice that makes no progress this long gives up waiting
constexpr int kStallMs = 3000;      // audio that stops draining this long counts as broken
                                    // (a waking device can take a second or more)
constexpr int kReadyWaitMs = 3000;  // engine start-up

struct WordMark {
    qint64 sample; // start of the word in the stream, in engine samples
    int cpPos;     // code points from 0 in the UTF-8 text
    int cpLen;
};

// A piece of synthesised text, handed from the engine thread to the UI thread.
struct Chunk {
    quint64 job = 0;
    QByteArray pcm; // 16-bit mono at the engine rate
    QList<WordMark> words;
    bool last = false;
    int status = 0;
};

struct Job {
    quint64 id = 0;
    QByteArray utf8;
    int wpm = espeakRATE_NORMAL;
    int wordGap = 0;
    bool fail = false;
    std::shared_ptr<std::atomic_bool> cancel;
};

struct LogState {
    QList<SpeechRecord> records;
    int failNext = 0;
};

LogState& speechLog() {
    static LogState s;
    return s;
}

// How fast the engine speaks a rate: each step of the rate about 12% slower
// than the one above it. eSpeak speaks no slower than about 86 words a
// minute, however low it is set, so below that the further steps go into
// pauses between the words (in tens of milliseconds at the normal speed).
struct EngineSpeed {
    int wpm;
    int wordGap;
};
EngineSpeed engineSpeed(int rate) {
    constexpr double kStep = 1.12;
    constexpr int kSlowest = 88;
    constexpr int kGapPerStep = 3;
    // From its maximum on the engine changes its way of speaking and comes
    // out slower again: the ten steps up end just below it.
    constexpr double kFastest = espeakRATE_MAXIMUM - 10;
    if (rate > 0)
        return {int(std::lround(espeakRATE_NORMAL * std::pow(kFastest / espeakRATE_NORMAL, rate / 10.0))), 0};
    double wpm = espeakRATE_NORMAL * std::pow(kStep, rate);
    int stepsBelow = 0;
    while (wpm < kSlowest) {
        wpm *= kStep;
        ++stepsBelow;
    }
    return {stepsBelow > 0 ? kSlowest : int(std::lround(wpm)), kGapPerStep * stepsBelow};
}

// eSpeak reads a word in capitals as letters when it also stands for an
// abbreviation: "IT" comes out as "I T", "US" as "U S". The program writes
// many of its texts in capitals, so a word of two letters or more in
// capitals goes to the engine in small letters; a letter alone is left as
// it is, to be said as that letter. Every character keeps its place, so the
// word positions of the engine are those of the text.
QString engineText(const QString& text) {
    QString out = text;
    const qsizetype n = out.size();
    auto inWord = [&](qsizetype i) {
        if (out[i].isLetter()) return true;
        // An apostrophe between letters: "DON'T" is one word.
        return out[i] == u'\'' && i > 0 && i + 1 < n && out[i - 1].isLetter() && out[i + 1].isLetter();
    };
    for (qsizetype i = 0; i < n;) {
        if (!inWord(i)) {
            ++i;
            continue;
        }
        qsizetype end = i;
        int letters = 0;
        bool small = false;
        for (; end < n && inWord(end); ++end)
            if (out[end].isLetter()) {
                ++letters;
                small = small || !out[end].isUpper();
            }
        if (letters >= 2 && !small)
            for (qsizetype k = i; k < end; ++k)
                out[k] = out[k].toLower();
        i = end;
    }
    return out;
}

} // namespace

// ---------------------------------------------------------------------------
// The engine: eSpeak NG is neither thread-safe nor re-initialisable, so one
// worker thread owns it for the whole run and synthesises the jobs of every
// voice in the order they were asked for.

class Engine {
public:
    enum class State { Starting, Ready, Failed };

    static Engine& get() {
        static Engine* e = new Engine; // kept to the end: the post routine stops it
        return *e;
    }

    State waitReady(int ms) {
        std::unique_lock lk(m_mutex);
        m_cv.wait_for(lk, std::chrono::milliseconds(ms), [&] { return m_state != State::Starting; });
        return m_state;
    }
    int sampleRate() const { return m_sampleRate; }
    QString voiceName() const {
        std::lock_guard lk(m_mutex);
        return m_voiceName;
    }
    quint64 nextJobId() { return ++m_lastJob; }

    void submit(Job job) {
        {
            std::lock_guard lk(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_cv.notify_all();
    }

    // UI thread: which voice waits for which job.
    QHash<quint64, VoicePrivate*> receivers;

private:
    Engine() {
        m_hub = new QObject;
        m_worker = std::thread([this] { run(); });
        qAddPostRoutine([] { get().shutdown(); });
    }

    void shutdown() {
        {
            std::lock_guard lk(m_mutex);
            m_stopping = true;
        }
        m_cv.notify_all();
        std::unique_lock lk(m_mutex);
        const bool exited = m_cv.wait_for(lk, std::chrono::seconds(3), [&] { return m_exited; });
        lk.unlock();
        if (exited)
            m_worker.join();
        else
            m_worker.detach(); // stuck inside the engine: let the process end regardless
        delete m_hub;
        m_hub = nullptr;
    }

    void run() {
        const bool ok = initialise();
        {
            std::lock_guard lk(m_mutex);
            m_state = ok ? State::Ready : State::Failed;
        }
        m_cv.notify_all();
        for (;;) {
            Job job;
            {
                std::unique_lock lk(m_mutex);
                m_cv.wait(lk, [&] { return m_stopping || !m_jobs.empty(); });
                if (m_stopping) break;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            if (job.cancel->load()) continue;
            if (!ok || job.fail) {
                Chunk c;
                c.job = job.id;
                c.last = true;
                c.status = ok ? kSpeakFailed : kNoEngine;
                post(std::move(c));
                continue;
            }
            synthesise(job);
        }
        if (ok) espeak_ng_Terminate();
        {
            std::lock_guard lk(m_mutex);
            m_exited = true;
        }
        m_cv.notify_all();
    }

    bool initialise() {
        espeak_ng_InitializePath(nullptr); // ESPEAK_DATA_PATH, else the installed data
        espeak_ng_ERROR_CONTEXT context = nullptr;
        if (espeak_ng_Initialize(&context) != ENS_OK) {
            espeak_ng_ClearErrorContext(&context);
            return false;
        }
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return false;
        espeak_SetSynthCallback(&Engine::callback);
        if (espeak_ng_SetVoiceByName("en-us") != ENS_OK && espeak_ng_SetVoiceByName("en") != ENS_OK)
            return false;
        m_sampleRate = espeak_ng_GetSampleRate();
        if (m_sampleRate <= 0) return false;
        const espeak_VOICE* v = espeak_GetCurrentVoice();
        std::lock_guard lk(m_mutex);
        m_voiceName = v && v->name ? QString::fromUtf8(v->name) : QStringLiteral("eSpeak NG");
        return true;
    }

    // State of the one synthesis in progress (engine thread only).
    struct Running {
        const Job* job;
        Chunk pending;
        qint64 samples = 0;
        qint64 lastWord = 0;
        QElapsedTimer clock;
        qint64 boundMs = 0;
        bool aborted = false;
    };
    static inline Running* s_running = nullptr;

    void synthesise(const Job& job) {
        espeak_ng_SetParameter(espeakRATE, job.wpm, 0);
        espeak_ng_SetParameter(espeakWORDGAP, job.wordGap, 0);
        Running r{&job, {}, 0, 0, {}, 20000 + qint64(job.utf8.size()) * 20, false};
        r.pending.job = job.id;
        r.clock.start();
        s_running = &r;
        unsigned int id = 0;
        // Plain text only: without espeakSSML and espeakPHONEMES a child's
        // "<speak>" or "[[a]]" is read out as written, never obeyed.
        constexpr unsigned int kPlainText = espeakCHARS_UTF8;
        espeak_ng_STATUS st = espeak_ng_Synthesize(job.utf8.constData(), size_t(job.utf8.size()) + 1, 0,
                                                   POS_CHARACTER, 0, kPlainText, &id, nullptr);
        if (st == ENS_OK) st = espeak_ng_Synchronize();
        s_running = nullptr;
        Chunk c = std::move(r.pending);
        c.job = job.id;
        c.last = true;
        c.status = (st != ENS_OK || r.aborted) ? kSpeakFailed : 0;
        post(std::move(c));
    }

    static int callback(short* wav, int count, espeak_EVENT* events) {
        Running* r = s_running;
        if (!r) return 1;
        Engine& e = get();
        for (espeak_EVENT* ev = events; ev && ev->type != espeakEVENT_LIST_TERMINATED; ++ev) {
            // After the first text the engine adds empty words at clause ends; they are no words.
            if (ev->type != espeakEVENT_WORD || ev->length <= 0) continue;
            // audio_position is in ms from the start of this text; keep words in order.
            const qint64 at = std::max(r->lastWord, qint64(ev->audio_position) * e.m_sampleRate / 1000);
            r->lastWord = at;
            r->pending.words.append({at, ev->text_position - 1, ev->length});
        }
        if (wav && count > 0) {
            r->pending.pcm.append(reinterpret_cast<const char*>(wav), qsizetype(count) * 2);
            r->samples += count;
        }
        if (r->pending.pcm.size() >= e.m_sampleRate / 5 * 2) { // hand over every 0.2 s of sound
            Chunk c = std::move(r->pending);
            r->pending = Chunk{};
            r->pending.job = c.job;
            e.post(std::move(c));
        }
        const bool overdue = r->clock.elapsed() > r->boundMs;
        if (r->job->cancel->load() || e.m_stopping || overdue) {
            r->aborted = !r->job->cancel->load();
            return 1;
        }
        return 0;
    }

    void post(Chunk&& c);

    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<Job> m_jobs;
    State m_state = State::Starting;
    std::atomic_bool m_stopping = false;
    bool m_exited = false;
    int m_sampleRate = 22050;
    QString m_voiceName;
    quint64 m_lastJob = 0;
    QObject* m_hub = nullptr; // lives on the UI thread; chunks are delivered through it
    std::thread m_worker;
};

// ---------------------------------------------------------------------------

namespace {

struct Stream {
    int number = 0;
    QString text;
    std::vector<int> cpStart; // QString index of each code point, then text.size()
    quint64 job = 0;
    std::shared_ptr<std::atomic_bool> cancel = std::make_shared<std::atomic_bool>(false);
    QList<WordMark> words;
    qsizetype nextWord = 0;
    qint64 samples = 0; // synthesised so far
    bool synthDone = false;
    QElapsedTimer sinceProgress;

    // Sound converted for the sink; bytes before outOff have been written.
    QByteArray out;
    qsizetype outOff = 0;
    qint64 outTotal = 0;   // bytes converted in all
    qint64 startByte = -1; // sink byte count when this stream began
    double resamplePos = 0;
    qint64 srcBase = 0;
    qint16 prevSample = 0;
};

std::vector<int> codePointStarts(const QString& t) {
    std::vector<int> starts;
    starts.reserve(size_t(t.size()) + 1);
    for (int i = 0; i < t.size(); ++i) {
        starts.push_back(i);
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate()) ++i;
    }
    starts.push_back(int(t.size()));
    return starts;
}

bool isApostrophe(QChar c) {
    return c == u'\'' || c == QChar(0x2019);
}

// The word's place in QString characters. eSpeak counts code points from 1 and
// shortens words that hold an apostrophe ("don't" comes as 3), so the length
// is taken from the text, never past the next blank.
std::pair<int, int> wordSpan(const Stream& s, const WordMark& w) {
    const QString& t = s.text;
    const int cps = int(s.cpStart.size()) - 1;
    const int cp0 = std::clamp(w.cpPos, 0, cps);
    const int cp1 = std::clamp(cp0 + std::max(w.cpLen, 0), cp0, cps);
    const int start = s.cpStart[size_t(cp0)];
    int end = s.cpStart[size_t(cp1)];
    int run = start;
    while (run < t.size()) {
        const QChar c = t[run];
        const bool inWord = c.isLetterOrNumber() || c.isMark() || c.isSurrogate() ||
                            (isApostrophe(c) && run + 1 < t.size() && t[run + 1].isLetter() && run > start);
        if (!inWord) break;
        ++run;
    }
    int token = start;
    while (token < t.size() && !t[token].isSpace())
        ++token;
    end = std::max(end, run);
    if (token > start) end = std::min(end, token);
    return {start, end - start};
}

} // namespace

struct VoicePrivate {
    explicit VoicePrivate(Voice* voice) : q(voice) {
        QObject::connect(&tick, &QTimer::timeout, voice, [this] { pump(); });
        progress.start();
    }
    ~VoicePrivate() { dropAll(); }

    Voice* q;
    int rate = 0;
    int lastResult = 0;
    int lastNumber = 0;
    int finishedThrough = 0;
    bool paused = false;
    std::deque<std::unique_ptr<Stream>> queue;
    QTimer tick;
    QElapsedTimer progress; // since anything last moved on

    // Audio; without a sink the events follow the synthesis directly.
    QAudioSink* sink = nullptr;
    QIODevice* io = nullptr;
    QAudioFormat format;
    int srcRate = 22050;
    qint64 bytesWritten = 0;
    qint64 lastHeard = -1;
    QElapsedTimer stallClock;

    Stream* find(quint64 job) {
        for (auto& s : queue)
            if (s->job == job) return s.get();
        return nullptr;
    }

    void dropAll() {
        for (auto& s : queue) {
            s->cancel->store(true);
            Engine::get().receivers.remove(s->job);
        }
        queue.clear();
        finishedThrough = lastNumber;
        dropAudio();
    }

    void dropAudio() {
        if (!sink) return;
        QAudioSink* old = sink;
        sink = nullptr;
        io = nullptr;
        old->disconnect();
        old->stop();
        old->deleteLater(); // we may be inside one of its signals
        bytesWritten = 0;
        lastHeard = -1;
    }

    // A run of texts starts: try the audio device (again, if it failed before).
    void startRun() {
        if (sink || qEnvironmentVariableIsSet("SB_QUIET")) return;
        srcRate = Engine::get().sampleRate();
        const QAudioDevice dev = QMediaDevices::defaultAudioOutput();
        if (dev.isNull()) return;
        QAudioFormat f;
        f.setSampleRate(srcRate);
        f.setChannelCount(1);
        f.setSampleFormat(QAudioFormat::Int16);
        if (!dev.isFormatSupported(f)) f = dev.preferredFormat();
        if (!f.isValid() || f.sampleFormat() == QAudioFormat::Unknown) return;
        format = f;
        sink = new QAudioSink(dev, f, q);
        sink->setBufferSize(f.bytesForDuration(200000));
        io = sink->start();
        if (!io || sink->error() != QAudio::NoError) {
            dropAudio();
            return;
        }
        QObject::connect(sink, &QAudioSink::stateChanged, q, [this](QAudio::State) {
            if (!sink) return;
            const QAudio::Error err = sink->error();
            if (err == QAudio::OpenError || err == QAudio::IOError || err == QAudio::FatalError) {
                dropAudio();
                QTimer::singleShot(0, q, [this] { pump(); });
            }
        });
        bytesWritten = 0;
        lastHeard = -1;
        stallClock.start();
    }

    bool passthrough() const {
        return format.sampleRate() == srcRate && format.channelCount() == 1 &&
               format.sampleFormat() == QAudioFormat::Int16;
    }

    void appendFrame(Stream& s, float v) {
        const int ch = std::max(1, format.channelCount());
        for (int c = 0; c < ch; ++c) {
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                s.out.append(char(quint8(std::lround(v * 127.f + 128.f))));
                break;
            case QAudioFormat::Int16: {
                const qint16 x = qint16(std::lround(v * 32767.f));
                s.out.append(reinterpret_cast<const char*>(&x), 2);
                break;
            }
            case QAudioFormat::Int32: {
                const qint32 x = qint32(std::llround(double(v) * 2147483647.0));
                s.out.append(reinterpret_cast<const char*>(&x), 4);
                break;
            }
            case QAudioFormat::Float:
                s.out.append(reinterpret_cast<const char*>(&v), 4);
                break;
            default:
                break;
            }
        }
        s.outTotal += format.bytesPerFrame();
    }

    void convert(Stream& s, const QByteArray& pcm) {
        const auto* in = reinterpret_cast<const qint16*>(pcm.constData());
        const qsizetype n = pcm.size() / 2;
        if (n == 0) return;
        if (passthrough()) {
            s.out.append(pcm.constData(), n * 2);
            s.outTotal += n * 2;
            return;
        }
        // Linear resampling into whatever the device takes.
        const double step = double(srcRate) / format.sampleRate();
        const qint64 base = s.srcBase;
        auto at = [&](qint64 i) { return i < base ? s.prevSample : in[i - base]; };
        for (;;) {
            const qint64 i = qint64(s.resamplePos);
            if (i + 1 >= base + n) break;
            const double f = s.resamplePos - double(i);
            appendFrame(s, float((at(i) * (1.0 - f) + at(i + 1) * f) / 32768.0));
            s.resamplePos += step;
        }
        s.prevSample = in[n - 1];
        s.srcBase += n;
    }

    qint64 byteOf(qint64 sample) const {
        return sample * format.sampleRate() / srcRate * format.bytesPerFrame();
    }

    void onChunk(const Chunk& c) {
        Stream* s = find(c.job);
        if (!s) return;
        if (sink) convert(*s, c.pcm);
        s->samples += c.pcm.size() / 2;
        for (WordMark w : c.words) {
            w.sample = std::min(w.sample, s->samples);
            s->words.append(w);
        }
        if (c.last) {
            s->synthDone = true;
            if (c.status != 0) {
                lastResult = c.status;
                s->words.resize(s->nextWord); // the failed text says no more
            }
        }
        s->sinceProgress.restart();
        progress.restart();
        pump();
    }

    void feed() {
        if (!sink || !io) return;
        qint64 free = sink->bytesFree();
        for (auto& sp : queue) {
            Stream& s = *sp;
            if (s.startByte < 0) s.startByte = bytesWritten;
            const qint64 n = std::min<qint64>(s.out.size() - s.outOff, free);
            if (n > 0) {
                const qint64 w = io->write(s.out.constData() + s.outOff, n);
                if (w < 0) {
                    dropAudio();
                    return;
                }
                s.outOff += w;
                bytesWritten += w;
                free -= w;
                if (s.outOff > (1 << 20) && s.outOff * 2 > s.out.size()) {
                    s.out.remove(0, s.outOff);
                    s.outOff = 0;
                }
            }
            if (s.outOff < s.out.size() || !s.synthDone) break; // more of it still to come
        }
    }

    qint64 heardBytes() const {
        if (!sink) return 0;
        qint64 pending = 0;
        if (sink->state() != QAudio::IdleState)
            pending = std::clamp<qint64>(sink->bufferSize() - sink->bytesFree(), 0, bytesWritten);
        return bytesWritten - pending;
    }

    // Delivers whatever is due. Every signal is emitted with the state already
    // updated, and the queue is looked at afresh afterwards: a handler may
    // speak, purge, pause or delete the voice.
    void pump() {
        QPointer<Voice> guard(q);
        while (guard && !queue.empty() && !paused) {
            Stream& s = *queue.front();
            if (!s.synthDone && s.sinceProgress.elapsed() > kIdleBoundMs) {
                s.cancel->store(true); // the engine has gone quiet on this text
                Engine::get().receivers.remove(s.job);
                s.synthDone = true;
                s.words.resize(s.nextWord);
                lastResult = kSpeakFailed;
            }
            qint64 heard = 0;
            if (sink) {
                feed();
                if (!sink) continue; // the device failed while writing
                heard = heardBytes();
                if (heard != lastHeard) {
                    lastHeard = heard;
                    stallClock.restart();
                    progress.restart();
                } else if (bytesWritten == heard) {
                    stallClock.restart(); // drained, waiting for more text: not a stall
                } else if (stallClock.elapsed() > kStallMs) {
                    dropAudio(); // nothing drains: go on without sound
                    continue;
                }
            }
            if (s.nextWord < s.words.size()) {
                const WordMark w = s.words[s.nextWord];
                // Strictly after: a word at the very start waits for the device to begin playing.
                if (sink && (s.startByte < 0 || s.startByte + byteOf(w.sample) >= heard)) break;
                ++s.nextWord;
                const auto [pos, len] = wordSpan(s, w);
                progress.restart();
                emit q->Word(s.number, w.sample * 2, pos, len);
                continue;
            }
            if (!s.synthDone) break;
            if (sink && (s.startByte < 0 || s.outOff < s.out.size() || s.startByte + s.outTotal > heard))
                break;
            const int number = s.number;
            const qint64 end = s.samples * 2;
            queue.pop_front();
            finishedThrough = number;
            if (!queue.empty()) queue.front()->sinceProgress.restart();
            progress.restart();
            emit q->EndStream(number, end);
        }
        if (guard) updateTick();
    }

    void updateTick() {
        if (queue.empty() || paused) {
            tick.stop();
            return;
        }
        tick.setInterval(sink ? 10 : 50);
        if (!tick.isActive()) tick.start();
    }
};

void Engine::post(Chunk&& c) {
    QMetaObject::invokeMethod(
        m_hub,
        [c = std::move(c)] {
            Engine& e = get();
            VoicePrivate* v = e.receivers.value(c.job);
            if (c.last) e.receivers.remove(c.job);
            if (v) v->onChunk(c);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------

Voice::Voice(QObject* parent) : QObject(parent), d(std::make_unique<VoicePrivate>(this)) {
    Engine::get(); // start the engine early; it loads its data meanwhile
}

Voice::~Voice() = default;

int Voice::Speak(const QString& text, int flags) {
    const bool sync = !(flags & Async);
    appendBounded(speechLog().records, SpeechRecord{text, d->rate, sync});
    if (flags & PurgeBeforeSpeak) d->dropAll();

    Engine& engine = Engine::get();
    if (engine.waitReady(kReadyWaitMs) == Engine::State::Failed) {
        d->lastResult = kNoEngine;
        return 0;
    }

    auto stream = std::make_unique<Stream>();
    stream->number = ++d->lastNumber;
    stream->text = text;
    stream->cpStart = codePointStarts(text);
    stream->job = engine.nextJobId();
    stream->sinceProgress.start();

    Job job;
    job.id = stream->job;
    QString plain = engineText(text);
    plain.replace(QChar(0), QChar(u' ')); // the engine stops at a NUL
    job.utf8 = plain.toUtf8();
    const EngineSpeed speed = engineSpeed(d->rate);
    job.wpm = speed.wpm;
    job.wordGap = speed.wordGap;
    job.cancel = stream->cancel;
    if (speechLog().failNext > 0) {
        --speechLog().failNext;
        job.fail = true;
    }

    if (d->queue.empty()) d->startRun();
    const int number = stream->number;
    engine.receivers.insert(job.id, d.get());
    d->queue.push_back(std::move(stream));
    engine.submit(std::move(job));
    d->lastResult = 0;
    d->progress.restart();
    d->updateTick();
    if (!sync) return number;

    // Wait with the UI painting and timers running; the child's input waits.
    QPointer<Voice> guard(this);
    auto finished = [&] { return !guard || d->finishedThrough >= number; };
    if (finished()) return number;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (finished() || d->progress.elapsed() > kIdleBoundMs) loop.quit();
    });
    QObject::connect(this, &Voice::EndStream, &loop, [&](int n, qint64) {
        if (n >= number) loop.quit();
    });
    poll.start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    return number;
}

void Voice::Purge() {
    d->dropAll();
}

void Voice::setRate(int rate) {
    d->rate = std::clamp(rate, -10, 10);
}

int Voice::rate() const {
    return d->rate;
}

VoiceStatus Voice::Status() {
    VoiceStatus st;
    st.RunningState = d->queue.empty() ? SpeechRunState::Done : SpeechRunState::Speaking;
    st.LastStreamNumberQueued = d->lastNumber;
    if (Engine::get().waitReady(kReadyWaitMs) == Engine::State::Failed) {
        st.LastHResult = kNoEngine;
    } else {
        st.LastHResult = d->lastResult;
        d->lastResult = 0; // reported once; the next speak tries afresh
    }
    return st;
}

void Voice::Pause() {
    if (d->paused) return;
    d->paused = true;
    if (d->sink) d->sink->suspend();
    d->updateTick();
}

void Voice::Resume() {
    if (!d->paused) return;
    d->paused = false;
    if (d->sink) d->sink->resume();
    d->stallClock.restart();
    d->progress.restart();
    d->updateTick();
    QTimer::singleShot(0, this, [this] { d->pump(); });
}

QString Voice::description() const {
    Engine& e = Engine::get();
    return e.waitReady(kReadyWaitMs) == Engine::State::Ready ? e.voiceName() : QString();
}

// ---------------------------------------------------------------------------

const QList<SpeechRecord>& SpeechLog::records() {
    return speechLog().records;
}

QStringList SpeechLog::texts() {
    QStringList out;
    for (const auto& r : speechLog().records)
        out << r.text;
    return out;
}

void SpeechLog::clear() {
    speechLog().records.clear();
}

void SpeechLog::failNextSpeaks(int n) {
    speechLog().failNext = std::max(0, n);
}

} // namespace sb
