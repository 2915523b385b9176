#include "media/screens/ModSounds.h"
#include "frame/GameState.h"

#include "media/ResourceData.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrail.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace ModSounds {

namespace {

// The effect of each sound id; ids 14 to 20 have none.
const char* const kSoundNames[30] = {
    "VELK",      "EMAIL",      "APPLAUSE", "BOXBELL",    "AMBIENCE", "HOOKPUNCH", "BODYHOOKPUNCH", "HEADPUNCH",
    "BODYPUNCH", "BLOCKPUNCH", "AHEM",     "BLOODPUNCH", "HURTHEAD", "HURTBODY",  nullptr,         nullptr,
    nullptr,     nullptr,      nullptr,    nullptr,      nullptr,    "COUNT",     "FILE",          "PAPER",
    "PC",        "PHONERING",  "PHONEUP",  "ENDBELL",    "BOOS",     "DRUMROLL3",
};

// A voice over QSoundEffect. The wave data is read from the resources once and
// shared by every voice of the same sound.
class EffectVoice : public Voice {
public:
    explicit EffectVoice(const QString& resourceName)
    {
        effect_.setSource(QUrl(QStringLiteral("qrc:/sounds/") + resourceName + QStringLiteral(".wav")));
        effect_.setLoopCount(1);
    }
    void play() override { effect_.play(); }
    void stop() override { effect_.stop(); }
    bool isPlaying() const override { return effect_.isPlaying(); }
    bool failed() const override { return effect_.status() == QSoundEffect::Error; }
    bool loading() const override
    {
        return effect_.status() == QSoundEffect::Loading || effect_.status() == QSoundEffect::Null;
    }

private:
    QSoundEffect effect_;
};

enum class State { Unbound, Ready, Failed };

struct Slot {
    std::unique_ptr<Voice> voice;
    bool started = false;  // has played a sound since it was made
    int index = 0;         // the engine index of the sound it played last
};

struct Engine {
    State state = State::Unbound;
    std::map<int, std::vector<Slot>> pools;
    int nextIndex = 0;
    DeviceCheck check;
    VoiceFactory factory;
    bool cleanupRegistered = false;
};

Engine& engine()
{
    // Never destroyed: its voices are released before the application object goes.
    static Engine* e = new Engine;
    return *e;
}

void releaseVoices() { engine().pools.clear(); }

bool defaultDeviceCheck() { return !QMediaDevices::defaultAudioOutput().isNull(); }

Slot makeSlot(Engine& e, const QString& name)
{
    // The resource must be there before a voice is made of it.
    LoadResDataSub(name, QStringLiteral("WAV"));
    if (!e.cleanupRegistered && QCoreApplication::instance()) {
        qAddPostRoutine(releaseVoices);
        e.cleanupRegistered = true;
    }
    Slot slot;
    slot.voice = e.factory ? e.factory(name) : std::make_unique<EffectVoice>(name);
    return slot;
}

// A voice of the id for a new sound: one that has finished, else a new one while
// the pool has room, else the one that started longest ago, stopped.
Slot& acquire(Engine& e, int soundid, const QString& name)
{
    std::vector<Slot>& pool = e.pools[soundid];
    for (Slot& s : pool)
        if (!s.voice->isPlaying()) return s;
    if (pool.size() < static_cast<std::size_t>(VoicesPerSound)) {
        pool.push_back(makeSlot(e, name));
        return pool.back();
    }
    Slot& oldest =
        *std::min_element(pool.begin(), pool.end(), [](const Slot& a, const Slot& b) { return a.index < b.index; });
    oldest.voice->stop();
    return oldest;
}

// The voice whose latest sound carries the index, if any.
Voice* voiceOf(int index)
{
    for (auto& [id, pool] : engine().pools)
        for (Slot& s : pool)
            if (s.started && s.index == index) return s.voice.get();
    return nullptr;
}

}  // namespace

QString soundName(int soundid)
{
    if (soundid < 0 || soundid > 29 || !kSoundNames[soundid]) return QString();
    return QString::fromLatin1(kSoundNames[soundid]);
}

QByteArray LoadResDataSub(const QString& name, const QString&)
{
    TRAIL_BEGIN
    // Sounds are always of the type "WAV", whatever the caller names.
    ERL(5);
    return ResourceData::read(name, QStringLiteral("WAV"));
    TRAIL_END("ModSounds.LoadResDataSub")
}

void loadsounds()
{
    TRAIL_BEGIN
    ERL(1);
    Engine& e = engine();
    if (e.state != State::Unbound) return;
    ERL(2);
    const bool device = e.check ? e.check() : defaultDeviceCheck();
    if (!device) {
        // Told once; from now on every sound call is a quiet no-op.
        e.state = State::Failed;
        MsgBox(QStringLiteral("Could Not initialize sound"), vb::vbOKOnly, QStringLiteral("Failure"));
        return;
    }
    e.state = State::Ready;
    e.nextIndex = 0;
    gs().soundindex = 0;
    ERL(3);
    // One voice of every effect is made now, so that the first request plays at once.
    for (int id = 0; id <= 29; ++id) {
        const QString name = soundName(id);
        if (!name.isEmpty() && e.pools[id].empty()) e.pools[id].push_back(makeSlot(e, name));
    }
    TRAIL_END("ModSounds.loadsounds")
}

void setsounds(int soundid)
{
    TRAIL_BEGIN
    ERL(1);
    Engine& e = engine();
    if (e.state != State::Ready) return;
    const QString name = soundName(soundid);
    if (name.isEmpty()) {
        ERL(2);
        if (soundid < 0) MsgBox(QStringLiteral("Could not load soundID"), vb::vbOKOnly, QStringLiteral("Failure"));
        return;
    }
    ERL(3);
    Slot& slot = acquire(e, soundid, name);
    ERL(4);
    gs().soundindex = e.nextIndex;
    e.nextIndex = e.nextIndex == std::numeric_limits<int>::max() ? 1 : e.nextIndex + 1;
    slot.started = true;
    slot.index = gs().soundindex;
    ERL(5);
    playsounds(1);
    TRAIL_END("ModSounds.setsounds")
}

void playsounds(int soundflag)
{
    TRAIL_BEGIN
    ERL(1);
    if (soundflag != 1 || engine().state != State::Ready) return;
    ERL(2);
    if (Voice* v = voiceOf(gs().soundindex)) v->play();
    TRAIL_END("ModSounds.playsounds")
}

void stopsounds(int soundflag)
{
    TRAIL_BEGIN
    ERL(1);
    if (soundflag != 1 || engine().state != State::Ready) return;
    ERL(2);
    if (Voice* v = voiceOf(gs().soundindex)) v->stop();
    TRAIL_END("ModSounds.stopsounds")
}

DeviceCheck setDeviceCheck(DeviceCheck check)
{
    DeviceCheck previous = std::move(engine().check);
    engine().check = std::move(check);
    return previous;
}

VoiceFactory setVoiceFactory(VoiceFactory factory)
{
    VoiceFactory previous = std::move(engine().factory);
    engine().factory = std::move(factory);
    return previous;
}

int voiceCount(int soundid)
{
    auto it = engine().pools.find(soundid);
    return it == engine().pools.end() ? 0 : static_cast<int>(it->second.size());
}

int voiceTotal()
{
    int n = 0;
    for (const auto& [id, pool] : engine().pools) n += static_cast<int>(pool.size());
    return n;
}

void forEachVoice(const std::function<void(int, const Voice&)>& f)
{
    for (const auto& [id, pool] : engine().pools)
        for (const Slot& s : pool) f(id, *s.voice);
}

bool ready() { return engine().state == State::Ready; }

void resetEngine()
{
    Engine& e = engine();
    e.pools.clear();
    e.state = State::Unbound;
    e.nextIndex = 0;
    gs().soundindex = 0;
}

}  // namespace ModSounds
