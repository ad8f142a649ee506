/*
 * Hands out colour pair numbers from 1 upwards, defining each through the callback on first
 * request and returning the remembered number afterwards.
 */
#include "terminal/colour_pair_cache.h"

#include <algorithm>
#include <limits>

namespace vantrell {

ColourPairCache::ColourPairCache(int pairCount, DefinePair define)
    : lastPair_(static_cast<short>(std::clamp(pairCount - 1, 0, int{std::numeric_limits<short>::max()}))),
      define_(std::move(define)) {}

short ColourPairCache::PairFor(short foreground, short background) {
  const auto colours = std::make_pair(foreground, background);
  if (const auto found = pairs_.find(colours); found != pairs_.end()) return found->second;
  // A refused definition is not stored and uses up no number, so a later request tries again.
  if (nextPair_ > lastPair_ || !define_(nextPair_, foreground, background)) return 0;
  pairs_.emplace(colours, nextPair_);
  return nextPair_++;
}

}  // namespace vantrell
