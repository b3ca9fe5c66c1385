/*
 * Stores the key's piece number and ignores the second argument.
 */
#include "Night/Objects/KeyLevel.h"

namespace Night {

void KeyLevel::Init(int id, int) { idIcon = id; }

}  // namespace Night
