/*
 * Turns the bytes of a WAV file into stereo frames. `Load` finds the "fmt " and "data" chunks by
 * walking the file, checks the format before it touches a sample, and throws a `ContentError`
 * naming the file at the first rule broken.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t kFileHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::size_t kSampleSize = 2;
constexpr std::uint32_t kPlainSamples = 1;
constexpr std::uint32_t kHighestRate = 384'000;

// Goes from the last byte to the first: 0x44 0xAC gives 0xAC44, or 44100. The caller makes sure
// that the bytes are there.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[at + size]);
    return value;
}

/// Empty when the file has no such chunk. One that is cut short gives what there is.
std::string_view Chunk(std::string_view file, std::string_view id) {
    for (std::size_t at = kFileHeader; at + kChunkHeader <= file.size();) {
        const std::size_t size = std::min<std::size_t>(LittleEndian(file, at + 4, 4), file.size());
        if (file.substr(at, 4) == id) return file.substr(at + kChunkHeader, size);
        // Chunks are padded to an even length, so one of 5 bytes takes up 8 + 5 + 1.
        at += kChunkHeader + size + size % 2;
    }
    return {};
}

float SampleAt(std::string_view data, std::size_t at) {
    // The cast to 16 signed bits restores the sign: 0xFFFF is -1, not 65535.
    return static_cast<float>(static_cast<std::int16_t>(LittleEndian(data, at, kSampleSize))) / 32768;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const ResourceFile& file) {
    const auto require = [&](bool holds, const char* otherwise) {
        if (!holds) throw ContentError(file.fileName + ": " + otherwise);
    };
    const std::string_view bytes = file.bytes;
    const std::string_view format = Chunk(bytes, "fmt ");
    // The format's size is tested first: a chunk that long means the file reaches past byte 8,
    // where `substr` would otherwise throw.
    require(format.size() >= kFormatSize && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE",
            "this is not a WAV file");

    const std::uint32_t channels = LittleEndian(format, 2, 2);
    const std::uint32_t rate = LittleEndian(format, 4, 4);
    require(LittleEndian(format, 0, 2) == kPlainSamples && LittleEndian(format, 14, 2) == 8 * kSampleSize,
            "a sound must have uncompressed 16-bit samples");
    require(channels == 1 || channels == 2, "a sound must have one or two channels");
    require(rate > 0 && rate <= kHighestRate, "the sample rate is out of range");

    auto clip = std::make_shared<AudioClip>();
    clip->rate = static_cast<int>(rate);
    const std::string_view data = Chunk(bytes, "data");
    const std::size_t frameSize = channels * kSampleSize;
    for (std::size_t at = 0; at + frameSize <= data.size(); at += frameSize) {
        // With one channel both offsets are `at`, so left and right are equal; with two the second
        // is `at + 2`.
        clip->frames.emplace_back(SampleAt(data, at), SampleAt(data, at + frameSize - kSampleSize));
    }
    // `Voice::AddTo` takes a remainder by the number of frames and indexes the first without
    // asking.
    require(!clip->frames.empty(), "the sound is empty");
    return clip;
}

}  // namespace engine
