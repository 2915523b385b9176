#include "frame/GameState.h"
#include "support/GameFixture.h"

#include "media/screens/ModSounds.h"
#include "platform/EventScope.h"

#include <QEventLoop>
#include <QTimer>

#include <vector>

namespace {

// A voice that plays until the test ends it.
struct FakeVoice : ModSounds::Voice {
    QString name;
    bool playing = false;
    int plays = 0;
    int stops = 0;
    void play() override
    {
        playing = true;
        ++plays;
    }
    void stop() override
    {
        playing = false;
        ++stops;
    }
    bool isPlaying() const override { return playing; }
};

class MediaSounds : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ModSounds::resetEngine();
        previousCheck = ModSounds::setDeviceCheck([this] { return device; });
        previousFactory = ModSounds::setVoiceFactory([this](const QString& name) {
            auto v = std::make_unique<FakeVoice>();
            v->name = name;
            voices.push_back(v.get());
            return v;
        });
    }
    void TearDown() override
    {
        ModSounds::resetEngine();
        ModSounds::setDeviceCheck(previousCheck);
        ModSounds::setVoiceFactory(previousFactory);
        GameFixture::TearDown();
    }
    // The voices made of one effect.
    std::vector<FakeVoice*> of(const QString& name) const
    {
        std::vector<FakeVoice*> r;
        for (FakeVoice* v : voices)
            if (v->name == name) r.push_back(v);
        return r;
    }
    int playing() const
    {
        int n = 0;
        for (FakeVoice* v : voices) n += v->playing ? 1 : 0;
        return n;
    }

    bool device = true;
    std::vector<FakeVoice*> voices;
    ModSounds::DeviceCheck previousCheck;
    ModSounds::VoiceFactory previousFactory;
};

// Offscreen there is no audio device: the real voices are made all the same
// (the check is told there is one) and every effect must load and start.
TEST_F(MediaSounds, EveryIdPlaysWithoutErrorAndIds14To20PlayNothing)
{
    ModSounds::setVoiceFactory({});  // the voices over QSoundEffect
    ModSounds::loadsounds();
    ASSERT_TRUE(ModSounds::ready());
    EXPECT_EQ(ModSounds::voiceTotal(), 23);  // one preloaded voice per effect
    int expected = 0;
    for (int id = 0; id <= 29; ++id) {
        const int before = ModSounds::voiceTotal();
        const bool ok = EventScope(QStringLiteral("test.setsounds")).run([id] { ModSounds::setsounds(id); });
        EXPECT_TRUE(ok) << id;
        if (id >= 14 && id <= 20) {
            EXPECT_EQ(gs().soundindex, expected - 1) << id;  // no sound made
            EXPECT_EQ(ModSounds::voiceTotal(), before) << id;
        } else {
            EXPECT_EQ(gs().soundindex, expected++) << id;
        }
    }
    // Let the effects finish reading their wave data; none may fail.
    // (Reading ends in either state, so this wait ends.)
    auto loading = [] {
        bool any = false;
        ModSounds::forEachVoice([&](int, const ModSounds::Voice& v) { any = any || v.loading(); });
        return any;
    };
    while (loading()) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    ModSounds::forEachVoice([](int id, const ModSounds::Voice& v) { EXPECT_FALSE(v.failed()) << id; });
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(MediaSounds, WithoutADeviceThePlayerIsToldOnceThenEveryCallIsQuiet)
{
    device = false;
    ModSounds::loadsounds();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("Could Not initialize sound"));
    EXPECT_EQ(dlg->shown[0].title, QStringLiteral("Failure"));
    EXPECT_EQ(dlg->shown[0].style, vb::vbOKOnly);

    ModSounds::loadsounds();
    for (int id : {-1, 0, 3, 14, 25, 29}) ModSounds::setsounds(id);
    ModSounds::playsounds(1);
    ModSounds::stopsounds(1);
    EXPECT_EQ(dlg->shown.size(), 1u);
    EXPECT_TRUE(voices.empty());
    EXPECT_EQ(gs().soundindex, 0);
    EXPECT_FALSE(ModSounds::ready());
}

TEST_F(MediaSounds, ANegativeIdIsReportedAndPlaysNothing)
{
    ModSounds::loadsounds();
    ModSounds::setsounds(3);
    ModSounds::setsounds(-2);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("Could not load soundID"));
    EXPECT_EQ(dlg->shown[0].title, QStringLiteral("Failure"));
    EXPECT_EQ(gs().soundindex, 0);
    EXPECT_EQ(playing(), 1);
}

TEST_F(MediaSounds, ThePoolStaysWithinItsBoundAndReusesFinishedVoices)
{
    ModSounds::loadsounds();
    const int preloaded = static_cast<int>(voices.size());
    // Sounds that never end: a thousand requests of one id.
    for (int i = 0; i < 1000; ++i) ModSounds::setsounds(25);
    EXPECT_EQ(ModSounds::voiceCount(25), ModSounds::VoicesPerSound);
    EXPECT_EQ(static_cast<int>(voices.size()), preloaded + ModSounds::VoicesPerSound - 1);
    EXPECT_EQ(gs().soundindex, 999);
    int plays = 0;
    for (FakeVoice* v : of(QStringLiteral("PHONERING"))) plays += v->plays;
    EXPECT_EQ(plays, 1000);

    // Sounds that end before the next request: the first voice serves them all.
    for (FakeVoice* v : voices) v->playing = false;
    const int before = ModSounds::voiceTotal();
    for (int i = 0; i < 1000; ++i) {
        ModSounds::setsounds(5);
        for (FakeVoice* v : voices) v->playing = false;
    }
    EXPECT_EQ(ModSounds::voiceTotal(), before);
    EXPECT_EQ(ModSounds::voiceCount(5), 1);
    EXPECT_EQ(gs().soundindex, 1999);
}

TEST_F(MediaSounds, StopActsOnTheMostRecentSoundAndTheNightsCountdownStopsThemAll)
{
    ModSounds::loadsounds();
    ModSounds::setsounds(0);  // the jingle: index 0
    ModSounds::setsounds(4);
    ModSounds::setsounds(4);  // two crowds overlapping
    EXPECT_EQ(gs().soundindex, 2);
    EXPECT_EQ(of(QStringLiteral("AMBIENCE")).size(), 2u);
    EXPECT_EQ(playing(), 3);

    ModSounds::stopsounds(0);
    ModSounds::stopsounds(2);
    ModSounds::playsounds(0);
    EXPECT_EQ(playing(), 3);
    ModSounds::stopsounds(1);  // only the second crowd
    EXPECT_EQ(playing(), 2);
    ModSounds::playsounds(1);
    EXPECT_EQ(playing(), 3);

    for (int id : {3, 5, 12, 9}) ModSounds::setsounds(id);
    EXPECT_EQ(gs().soundindex, 6);
    // The end of a fight night: stop, count down, while above 0.
    do {
        ModSounds::stopsounds(1);
        --gs().soundindex;
    } while (gs().soundindex > 0);
    EXPECT_EQ(gs().soundindex, 0);
    EXPECT_EQ(playing(), 1);  // sound 0 is left alone
    ModSounds::setsounds(27);
    EXPECT_EQ(gs().soundindex, 7);  // the engine's count goes on

    // A countdown from 0 makes one harmless stop request and leaves -1.
    gs().soundindex = 0;
    do {
        ModSounds::stopsounds(1);
        --gs().soundindex;
    } while (gs().soundindex > 0);
    EXPECT_EQ(gs().soundindex, -1);
    ModSounds::playsounds(1);
    ModSounds::stopsounds(1);
    ModSounds::setsounds(1);
    EXPECT_EQ(gs().soundindex, 8);
    EXPECT_TRUE(dlg->shown.empty());
}

}  // namespace
