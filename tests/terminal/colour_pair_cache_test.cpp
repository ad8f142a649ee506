/*
 * Checks that a colour pair cache numbers each foreground and background combination from 1
 * upwards in the order first asked for, and answers 0 when it can give no pair. Every test hands
 * the cache a callback of a fake terminal that logs the definitions it accepts, so the numbers
 * returned can be held against what was really defined.
 */
#include "terminal/colour_pair_cache.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vantrell {
namespace {

// Records what the terminal was asked to define.
struct FakeTerminalPairs {
  std::vector<std::tuple<short, short, short>> defined;
  bool refuse = false;
  ColourPairCache::DefinePair Definer() {
    // The callback keeps a pointer to this object, so the fake has to outlive the cache; each test
    // declares it first.
    return [this](short pair, short foreground, short background) {
      if (refuse) return false;
      defined.emplace_back(pair, foreground, background);
      return true;
    };
  }
};

TEST(ColourPairCache, DefinesEachCombinationOnceAndReusesIt) {
  FakeTerminalPairs terminal;
  ColourPairCache cache(64, terminal.Definer());
  const short whiteOnBlue = cache.PairFor(7, 4);
  const short blackOnCyan = cache.PairFor(0, 6);
  EXPECT_EQ(whiteOnBlue, 1);
  EXPECT_EQ(blackOnCyan, 2);
  EXPECT_EQ(cache.PairFor(7, 4), whiteOnBlue);
  EXPECT_EQ(cache.PairFor(4, 7), 3) << "the colours swapped are another pair";
  const std::vector<std::tuple<short, short, short>> expected = {{1, 7, 4}, {2, 0, 6}, {3, 4, 7}};
  EXPECT_EQ(terminal.defined, expected);
}

TEST(ColourPairCache, FallsBackToTheTerminalsOwnColoursWhenPairsRunOut) {
  FakeTerminalPairs terminal;
  ColourPairCache cache(3, terminal.Definer());  // pairs 1 and 2 besides pair 0
  EXPECT_EQ(cache.PairFor(1, 0), 1);
  EXPECT_EQ(cache.PairFor(2, 0), 2);
  EXPECT_EQ(cache.PairFor(3, 0), 0);
  EXPECT_EQ(cache.PairFor(1, 0), 1) << "pairs handed out stay valid";
  EXPECT_EQ(terminal.defined.size(), 2u);
}

TEST(ColourPairCache, ARefusedDefinitionIsNotRemembered) {
  FakeTerminalPairs terminal;
  ColourPairCache cache(64, terminal.Definer());
  terminal.refuse = true;
  EXPECT_EQ(cache.PairFor(7, 1), 0);
  terminal.refuse = false;
  // The refusal cost no number: the same combination is offered again and still becomes pair 1.
  EXPECT_EQ(cache.PairFor(7, 1), 1);
}

TEST(ColourPairCache, NoPairsWithoutColours) {
  FakeTerminalPairs terminal;
  ColourPairCache cache(0, terminal.Definer());
  EXPECT_EQ(cache.PairFor(7, 0), 0);
  EXPECT_TRUE(terminal.defined.empty());
}

}  // namespace
}  // namespace vantrell
