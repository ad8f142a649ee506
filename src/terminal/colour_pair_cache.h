#pragma once
#include <functional>
#include <map>
#include <utility>

namespace vantrell {

// The terminal's colour pairs, defined as the picture first needs them. A
// terminal has a limited number of pairs (63 on an eight-colour xterm), fewer
// than there are PC attributes, but a screen uses only a few of them.
class ColourPairCache {
 public:
  // Defines pair number `pair` as the two colours; false if the terminal refused.
  using DefinePair = std::function<bool(short pair, short foreground, short background)>;

  // pairCount counts pair 0, the terminal's own colours, which is never redefined.
  ColourPairCache(int pairCount, DefinePair define);

  // The pair showing these colours; 0 once the terminal has no pair left.
  short PairFor(short foreground, short background);

 private:
  short lastPair_;
  short nextPair_ = 1;
  DefinePair define_;
  std::map<std::pair<short, short>, short> pairs_;
};

}  // namespace vantrell
