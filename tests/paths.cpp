/*
 * Joins the macro, which must be a string literal, to each folder.
 */
#include "tests/paths.h"

namespace latchkey {

std::string assets_dir() { return LATCHKEY_SOURCE_DIR "/assets"; }
std::string tests_dir() { return LATCHKEY_SOURCE_DIR "/tests"; }

}  // namespace latchkey
