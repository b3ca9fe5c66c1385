/*
 * Builds mono clips from ready samples, a render callback or a WAV file, and hands each out as a
 * shared pointer. WAV data is decoded and converted first and then goes through FromSamples, so
 * those clips start out rendered. A generated clip carries only its length and callback until the
 * first Samples() call, which fills the mutable sample cache from inside a const method.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, double length, int sampleRate)
    : name_(std::move(name)), length_(std::max(0.0, length)), sampleRate_(std::max(1, sampleRate)) {
    // Ids count up from 1 and are not reused, so a cache keyed on them cannot take a new clip for
    // a freed one.
    static uint64_t clipsMade = 0;
    id_ = ++clipsMade;
}

AudioClipPtr AudioClip::FromSamples(std::string name, std::vector<float> samples, int sampleRate) {
    sampleRate = std::max(1, sampleRate);
    AudioClipPtr clip(new AudioClip(std::move(name), double(samples.size()) / sampleRate, sampleRate));
    clip->samples_ = std::move(samples);
    clip->rendered_ = true;
    return clip;
}

AudioClipPtr AudioClip::Generated(std::string name, double length, int sampleRate, Renderer render) {
    AudioClipPtr clip(new AudioClip(std::move(name), length, sampleRate));
    clip->render_ = std::move(render);
    return clip;
}

const std::vector<float>& AudioClip::Samples() const {
    if (!rendered_) {
        // Set before the callback runs: a callback that asks for this clip's samples gets the
        // still empty vector instead of recursing.
        rendered_ = true;
        if (render_) samples_ = render_();
        // Dropping the callback releases whatever it captured.
        render_ = nullptr;
        // The declared length is what callers planned with: keep the samples to it.
        samples_.resize(size_t(length_ * sampleRate_ + 0.5), 0.f);
    }
    return samples_;
}

AudioClipPtr AudioClip::FromWavFile(std::string name, const std::string& path) {
    SDL_AudioSpec wav;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wav, &data, &bytes)) {
        Log::Error("Audio file " + path + " cannot be read: " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Source and target rates are the same, so only format and channels change, never the speed.
    if (SDL_BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, AUDIO_F32SYS, 1, wav.freq) < 0) {
        Log::Error("Audio file " + path + " has a sample format that cannot be converted: " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    // Conversion works in place, so the buffer needs room for the largest stage: 1000 bytes of
    // 8-bit mono become 4000 bytes of float.
    std::vector<Uint8> buffer(size_t(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Audio file " + path + " cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    // SDL_ConvertAudio fills in len_cvt; when no conversion was needed the loaded bytes already
    // are mono floats.
    size_t outBytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(bytes);
    std::vector<float> samples(outBytes / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return FromSamples(std::move(name), std::move(samples), wav.freq);
}

}  // namespace engine
