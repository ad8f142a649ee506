#pragma once
#include <array>
#include <string_view>

namespace vantrell {

// The labels of the mileage classes with "Total" (all miles driven) in front:
// index 0 is the whole, 1..4 the classes in the order of classMiles.
inline constexpr std::array<std::string_view, 5> kClassLabels = {"Total", "Commute", "Business", "Medical",
                                                                 "Personal"};

}  // namespace vantrell
