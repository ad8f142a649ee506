#include "storage/vehicle_file_version.h"

namespace vantrell {

const VehicleFileVersion& VersionHolding(int lastMonth) {
  return lastMonth < kVehicleFileV10.monthCount ? kVehicleFileV10 : kVehicleFileV11;
}

const VehicleFileVersion& VersionToRead(std::string_view programLine) {
  return programLine == kVehicleFileV11.programLine ? kVehicleFileV11 : kVehicleFileV10;
}

bool IsVehicleProgramLine(std::string_view programLine) {
  return programLine == kVehicleFileV10.programLine || programLine == kVehicleFileV11.programLine;
}

}  // namespace vantrell
