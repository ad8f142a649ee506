#pragma once
#include "screen/screen_image.h"
#include "vehicle/vehicle_units.h"

namespace vantrell {

// Puts the currency code of a vehicle with one after a page's title: the
// art's text on row, between columns left and right, is centred there again
// as "Expenses by Category (EUR)". With the dollar sign, which stands at the
// amounts, the title stays as drawn. The cells keep their attributes.
void ShowCurrencyInTitle(ScreenImage& image, int row, int left, int right, const VehicleUnits& units);

}  // namespace vantrell
