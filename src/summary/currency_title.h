#pragma once
#include <string>
#include <string_view>

#include "screen/screen_image.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// The text of an image's row between columns left and right, without the
// blanks around it.
std::string TextBetween(const ScreenImage& image, int row, int left, int right);

// Writes text centred between columns left and right of an image's row,
// an odd blank going to the right, and blanks around it; a text too long
// for the room is cut at its end rather than spilling over a frame. The
// cells keep their attributes.
void PutCentred(ScreenImage& image, int row, int left, int right, std::string_view text);

// Puts the currency code of a vehicle with one after a page's title: the
// art's text on row, between columns left and right, is centred there again
// as "Expenses by Category (EUR)". With the dollar sign, which stands at the
// amounts, the title stays as drawn.
void ShowCurrencyInTitle(ScreenImage& image, int row, int left, int right, const VehicleUnits& units);

}  // namespace vantrell
