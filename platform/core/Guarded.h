#pragma once
// Runs a user callback; an exception is logged and goes no further, so one bad handler does not
// stop the frame pass that called it.

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace platform {

template <class Fn>
void Guarded(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " threw: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " threw an unknown exception");
  }
}

}  // namespace platform
