/*
 * Keeps the shared callback table, constant-initialised to null pointers before any dynamic
 * initialisation runs.
 */
#include "dict/word_callbacks.h"

namespace korvan {
namespace {

constinit WordCallbacks the_callbacks;

}  // namespace

WordCallbacks& word_callbacks() { return the_callbacks; }

}  // namespace korvan
