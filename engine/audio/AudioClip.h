#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
// Clips are shared assets: a null pointer is "no clip", which every audio call accepts.
using AudioClipPtr = std::shared_ptr<AudioClip>;

// A sound: mono float samples in [-1, 1] at a sample rate. A generated clip knows its length up
// front and renders its samples on first use, then keeps them.
class AudioClip {
public:
    using Renderer = std::function<std::vector<float>()>;

    static AudioClipPtr FromSamples(std::string name, std::vector<float> samples, int sampleRate);
    static AudioClipPtr Generated(std::string name, double length, int sampleRate, Renderer render);
    // A WAV file (any PCM or float layout SDL reads), mixed down to mono; null (logged) on failure.
    static AudioClipPtr FromWavFile(std::string name, const std::string& path);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    // Seconds; 0 for an empty clip, which plays nothing.
    double Length() const { return length_; }
    int SampleRate() const { return sampleRate_; }
    // Renders a generated clip on the first call.
    const std::vector<float>& Samples() const;
    bool IsRendered() const { return rendered_; }
    // Unique per clip for the process: device caches key on it.
    uint64_t Id() const { return id_; }

private:
    AudioClip(std::string name, double length, int sampleRate);

    std::string name_;
    double length_;
    int sampleRate_;
    uint64_t id_;
    mutable bool rendered_ = false;
    mutable std::vector<float> samples_;
    mutable Renderer render_;
};

}  // namespace engine
