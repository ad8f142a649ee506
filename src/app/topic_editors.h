#pragma once
#include <cstdint>

#include "context/app.h"
#include "context/topic.h"

namespace vantrell {

// Runs the editor of a topic; returns the key that ended it.
std::uint8_t RunTopicEditor(App& app, int topic);

// Shows the summary page that belongs to lastTopic; returns Esc, F6 or F10.
std::uint8_t RunSummaries(App& app);

}  // namespace vantrell
