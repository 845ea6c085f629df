#pragma once

#include <filesystem>
#include <memory>

struct OggVorbis_File;

namespace rt {

constexpr int kSampleRate = 44100;

/// An open Ogg Vorbis file of one or two channels, decoded as it is read. A bad one is a ContentError.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    long SampleCount() const;
    void Seek(long sample);
    /// Adds up to `count` samples, times the gain, to interleaved stereo. Returns how many; 0 at the end.
    int AddTo(float* stereo, int count, float gain);

private:
    std::unique_ptr<OggVorbis_File> m_file;
};

}  // namespace rt
