#pragma once
#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// The sound effects. Screens and modules ask for an effect by its id; the
// effect plays by itself, mixed with whatever else is playing.
namespace ModSounds {

// The engine's index of the most recently started sound: 0 for the first sound
// after start-up, then 1, 2, 3 ... The fight-night screen counts it down to

// Readies the sound output once at start-up. Without an audio device the
// player is told "Could Not initialize sound", once; every later sound call
// then does nothing.
void loadsounds();
// Plays the effect of a sound id once, without waiting for it to end. Ids that
// name no effect (14 to 20, above 29) play nothing; a negative id is reported.
void setsounds(int soundid);
// With 1: starts the sound that soundindex names; other values do nothing.
void playsounds(int soundflag);
// With 1: stops the sound that soundindex names; other values do nothing. A
// sound that has ended, or an index that names no sound, is harmless.
void stopsounds(int soundflag);

// The resource name of a sound id ("BOXBELL" for 3); empty when the id names
// no effect.
QString soundName(int soundid);
// Reads a sound resource ("WAV") into memory.
QByteArray LoadResDataSub(const QString& name, const QString& type);

// ---------------------------------------------------------------------------
// The layer below: every effect plays through a small pool of preloaded voices
// per sound id. A request takes a voice of its id that has finished; when all
// are busy a new one joins the pool, up to VoicesPerSound; beyond that the
// voice that started longest ago is restarted. So memory stays bounded however
// many sounds a run plays.

// One preloaded effect.
class Voice {
public:
    virtual ~Voice() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // True when the effect could not be read (a broken wave file).
    virtual bool failed() const { return false; }
    // True while the effect is still being read.
    virtual bool loading() const { return false; }
};

constexpr int VoicesPerSound = 4;

using VoiceFactory = std::function<std::unique_ptr<Voice>(const QString& resourceName)>;
using DeviceCheck = std::function<bool()>;

// What loadsounds asks to learn whether an audio device is there (by default
// the system's default audio output); returns the previous check.
DeviceCheck setDeviceCheck(DeviceCheck check);
// What makes a voice (by default one over QSoundEffect); returns the previous.
VoiceFactory setVoiceFactory(VoiceFactory factory);
// The voices held for a sound id.
int voiceCount(int soundid);
// Every voice held, for every id.
int voiceTotal();
// Runs f on each voice held.
void forEachVoice(const std::function<void(int soundid, const Voice&)>& f);
// True after loadsounds found a device; false before it and after a failure.
bool ready();
// Back to the state before loadsounds: no voices, soundindex 0, the failure
// message not yet shown (tests start from here).
void resetEngine();

}  // namespace ModSounds
