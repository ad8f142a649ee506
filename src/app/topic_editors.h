#pragma once
#include <cstdint>

#include "context/app.h"
#include "context/topic.h"

namespace vantrell {

// Runs the editor of a topic; returns the key that ended it.
ScanCode RunTopicEditor(App& app, int topic);

}  // namespace vantrell
