#pragma once

// Sound files of a known shape, made by the tests themselves.

#include <QFile>
#include <QString>

#include <algorithm>
#include <functional>
#include <sndfile.h>
#include <vector>

// Writes a 16-bit AIFF file of `frames` frames (0 is allowed) in which frame
// f of channel c is sample(f, c). Written a block at a time, so long files
// need little memory. False when the file could not be written whole.
inline bool WriteAiff(const QString& path, int rate, int channels, qint64 frames,
                      const std::function<float(qint64, int)>& sample) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_AIFF | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const qint64 block = 4096;
    std::vector<float> samples(size_t(block) * size_t(channels));
    bool ok = true;
    for (qint64 start = 0; start < frames && ok; start += block) {
        const qint64 count = std::min(block, frames - start);
        for (qint64 i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                samples[size_t(i) * size_t(channels) + size_t(c)] = sample(start + i, c);
        ok = sf_writef_float(file, samples.data(), count) == count;
    }
    return sf_close(file) == 0 && ok;
}
