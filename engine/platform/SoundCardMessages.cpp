#include "engine/platform/SoundCardMessages.h"

#include <dlfcn.h>

#include <fstream>
#include <string>

namespace engine {
namespace {
// alsa-lib's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void Quiet(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

bool SoundCardMessages::NoSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    if (!cards) return true;
    std::string first;
    std::getline(cards, first);
    return first.empty() || first.find("no soundcards") != std::string::npos;
}

bool SoundCardMessages::SilenceWithoutSoundCard() {
    if (!NoSoundCard()) return false;
    // Kept open for the process's life: SDL opens the same library and so shares the handler.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return false;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set && set(Quiet) == 0;
}

}  // namespace engine
