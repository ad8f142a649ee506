#pragma once
#include <cstdint>

#include "context/app.h"
#include "context/topic.h"

namespace vantrell {

// Runs the editor of a topic; returns the key that ended it.
std::uint8_t RunTopicEditor(App& app, int topic);

}  // namespace vantrell
