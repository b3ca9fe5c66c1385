// A skeleton: the input as a skeleton file, through its loader.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/rig/SkeletonDataLoader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)engine::SkeletonDataLoader::Parse(fuzz::Text(data, size), "skeletons/fuzz.json", "fuzz");
    return 0;
}
