// An animator controller: the input as a controller file, through its loader.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/anim/AnimatorControllerLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)engine::AnimatorControllerLoader::Parse(fuzz::Text(data, size), "animators/fuzz.json", "fuzz");
    return 0;
}
