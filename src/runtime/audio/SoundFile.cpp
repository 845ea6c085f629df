/*
 * Wraps the Vorbis decoder so that the sample rate is fixed and the output is stereo. Checking the
 * format on opening lets reading go without resampling.
 */
#include "runtime/audio/SoundFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "runtime/display/Clip.h"

namespace rt {

SoundFile::SoundFile(const std::filesystem::path& path) : m_file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), m_file.get()) != 0) throw ContentError(path.string(), "not an Ogg Vorbis file");
    const vorbis_info& info = *ov_info(m_file.get(), -1);
    if (info.rate == kSampleRate && info.channels <= 2) return;
    // The destructor does not run when the constructor throws, so the open file is closed here.
    ov_clear(m_file.get());
    throw ContentError(path.string(), "a sound must be mono or stereo at 44100 Hz");
}

SoundFile::~SoundFile() { ov_clear(m_file.get()); }

long SoundFile::SampleCount() const { return ov_pcm_total(m_file.get(), -1); }

void SoundFile::Seek(long sample) { ov_pcm_seek(m_file.get(), sample); }

int SoundFile::AddTo(float* stereo, int count, float gain) {
    float** channels = nullptr;
    const long read = ov_read_float(m_file.get(), &channels, count, nullptr);
    if (read <= 0) return 0;
    // Picks the last channel: index 1 for stereo, and index 0 for mono, which then sounds on both
    // sides.
    const float* right = channels[ov_info(m_file.get(), -1)->channels - 1];
    for (long i = 0; i < read; ++i) {
        stereo[2 * i] += channels[0][i] * gain;
        stereo[2 * i + 1] += right[i] * gain;
    }
    return static_cast<int>(read);
}

}  // namespace rt
