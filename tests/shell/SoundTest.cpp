/*
 * Writes small WAV files built in memory into a sandbox, starts them by name, and compares the
 * mixed frames with values worked out by hand. Each read of the mixer moves playback on, so what a
 * later check expects depends on how many frames the earlier ones took. The last test goes through
 * a real audio device that records to disk, and reads that recording back.
 */
#include <fstream>
#include <thread>

#include "desktop/Speaker.h"
#include "engine/audio/AudioSource.h"
#include "framework/engine/SoundMgr.h"
#include "shell/DataMgr.h"
#include "support/Game.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using Veltrix::SoundMgr;

namespace {

// A quarter of full scale: 8192 / 32768 = 0.25 once mixed as a float.
constexpr std::int16_t kQuarter = 8192;

std::string Wav(const std::vector<std::int16_t>& samples, int rate = 48'000, int channels = 1, int bits = 16) {
    const auto bytes = [](auto value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
    const auto word = [&](int value) { return bytes(static_cast<std::int16_t>(value)); };
    const auto chunk = [&](const char* id, const std::string& body) {
        return id + bytes(static_cast<int>(body.size())) + body;
    };
    std::string data;
    for (const std::int16_t sample : samples) data += bytes(sample);
    const std::string format =
        word(1) + word(channels) + bytes(rate) + bytes(rate * channels * 2) + word(channels * 2) + word(bits);
    // The note chunk has a body of three bytes, so the zero after it pads it to an even length; a
    // reader must skip both to reach the samples.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("note", "odd") + '\0' + chunk("data", data));
}

/// The left channel of the next few frames.
std::vector<float> Listen(std::size_t count) {
    std::vector<Vec2> mix(count);
    AudioSource::MixAll(mix);
    std::vector<float> left;
    for (const Vec2 frame : mix) left.push_back(frame.x);
    return left;
}

TEST(Sound, EachSoundHasACooldownOfItsOwn) {
    Sandbox box;
    box.content.Write("Ding.wav", Wav({kQuarter, kQuarter}));
    box.content.Write("Dong.wav", Wav({kQuarter * 2, 0}, 48'000, 2));
    SoundMgr& sounds = SoundMgr::Instance();
    // The second Ding falls into the cooldown of the first and adds nothing, while Dong has its
    // own: 0.25 + 0.5 = 0.75, then Ding's second sample alone, then silence.
    for (const char* name : {"Ding", "Ding", "Dong", "Missing"}) sounds.PlaySound(name);
    EXPECT_THAT(Listen(3), ElementsAre(0.75f, 0.25f, 0));

    box.Wait(0.15s);
    sounds.SetSoundVo(0.5f, false);
    sounds.PlaySound("Ding");
    EXPECT_THAT(Listen(1), ElementsAre(0.125f));
    sounds.SetSoundVo(0.5f, true);
    EXPECT_THAT(Listen(1), ElementsAre(0));

    sounds.Init(1);
    sounds.Init(0);
    box.Wait(0.5s);
    sounds.PlaySound("Ding");
    EXPECT_FALSE(AudioSource::AnyPlays());
}

TEST(Sound, MusicLoopsAtItsOwnRateAndOutlastsClipsThatCannotPlay) {
    Sandbox box;
    box.content.Write("Tune.wav", Wav({0, kQuarter * 2}, 24'000));
    SoundMgr& sounds = SoundMgr::Instance();
    EXPECT_EQ(sounds.GetMusicLength(), 0);
    sounds.PlayMusic("Tune");
    // At half the output rate a sample lasts two frames, with the midpoint in between, and the
    // last blends into the first as the tune loops.
    EXPECT_THAT(Listen(6), ElementsAre(0, 0.25f, 0.5f, 0.25f, 0, 0.25f));
    EXPECT_FLOAT_EQ(sounds.GetMusicLength(), 1.f / 12'000);

    const std::pair<std::string, const char*> faulty[] = {
        {"RIFF", "not a WAV file"},
        {Wav({1}).substr(0, 30), "not a WAV file"},
        {Wav({1}, 48'000, 1, 8), "16-bit"},
        {Wav({1}, 48'000, 0), "channels"},
        {Wav({1}, 0), "rate"},
        {Wav({}), "empty"},
    };
    for (int index = 0; const auto& [bytes, complaint] : faulty) {
        const std::string name = fmt::format("Faulty{}", index++);
        box.content.Write(name + ".wav", bytes);
        sounds.PlayMusic(name);
        EXPECT_THAT(box.log.TakeErrors(), ElementsAre(HasSubstr(complaint)));
    }
    sounds.PlayMusic("Missing");
    sounds.SetMusicVol(0.5f, false);
    // Six frames of the four-frame loop have passed, so it goes on with 0.5 and 0.25, halved by
    // the volume. None of the files that failed replaced the tune.
    EXPECT_THAT(Listen(2), ElementsAre(0.25f, 0.125f));
}

TEST(Sound, TheDeviceOpensForTheFirstSoundAndReceivesIt) {
    Game game({.files = {{"Hospital/Ding.wav", Wav(std::vector(100, kQuarter))}}});
    const auto recording = game.saveFolder.Path() / "recording.raw";
    // The disk driver writes the output to the named file. Both variables have to be set before
    // the speaker opens its device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    desktop::Speaker speaker;
    DataMgr& data = DataMgr::Instance();

    data.ToggleSound();
    data.ToggleMusic();
    data.PlaySound("Ding");
    data.PlayMusic("Ding");
    game.Wait(5s);
    speaker.Feed();
    EXPECT_FALSE(SoundMgr::IsEnabled());
    EXPECT_FALSE(speaker.IsOpen());

    data.ToggleSound();
    data.PlaySound("Ding");
    speaker.Feed();
    ASSERT_TRUE(speaker.IsOpen());
    // Counts the floats of both channels, so 100 mono frames at 0.25 make 200. Music is still
    // switched off and adds nothing to them.
    const auto samplesHeard = [&] {
        std::ifstream file(recording, std::ios::binary);
        int count = 0;
        for (float sample; file.read(reinterpret_cast<char*>(&sample), sizeof sample);) count += sample == 0.25f;
        return count;
    };
    for (int tries = 0; tries < 1000 && samplesHeard() < 200; ++tries) std::this_thread::sleep_for(10ms);
    EXPECT_EQ(samplesHeard(), 200);
}

}  // namespace
