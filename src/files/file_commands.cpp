#include "files/file_commands.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "context/topic.h"
#include "files/description_screen.h"
#include "files/file_screen_layout.h"
#include "files/file_selection.h"
#include "files/vehicle_file_boxes.h"
#include "screen/drawing.h"
#include "storage/file_lookup.h"
#include "storage/file_name_chars.h"
#include "storage/recovery_copy.h"
#include "system/cp437.h"
#include "system/file_io.h"
#include "system/outside_text.h"
#include "system/path_expansion.h"
#include "ui/keyboard.h"
#include "ui/message_box.h"
#include "vehicle/recompute.h"

namespace vantrell {

namespace {

void FillDesktop(Console& console, int firstRow) {
  FillRect(console.screen, firstRow, 1, Screen::kRows - firstRow + 1, Screen::kColumns,
           console.scheme.attrDesktop, kDesktopShade);
}

// The name the saved file has in its directory, in the spelling there.
std::string SavedFileName(const VehicleData& vehicle, DirectorySearch& directories) {
  const std::string path = VehicleFilePath(vehicle);
  const std::string found = FindExistingFile(directories, path).value_or(path);
  return found.substr(found.rfind('/') + 1);
}

// Lets the user choose a directory and name; true when the screen ended
// with Enter (the vehicle's directory and name then hold the choice).
bool ChooseFile(App& app, std::string_view prompt, const FleetChoice* fleet) {
  ScanCode key = ScanCode::None;
  SelectFile(app.console, app.world, app.vehicle.dataDirectory, app.vehicle.fileName, key, prompt, fleet);
  return key == ScanCode::Enter;
}

// The existing file the chosen name stands for, path. When it is spelt in
// other letter case than typed, the name takes the file's own spelling, so
// that the status line names the file there is and saving goes back to it.
std::optional<std::string> TakeChosenFile(VehicleData& vehicle, std::optional<std::string> path) {
  if (path) {
    const std::string fileName = BaseName(*path);
    const std::size_t dot = fileName.rfind('.');
    if (dot != std::string::npos && dot > 0) vehicle.fileName = fileName.substr(0, dot);
  }
  return path;
}

void LoadFile(App& app, const std::string& path) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  MessageBox(console, "Loading File: " + vehicle.fileName, "", MessageMode::PleaseWait,
             console.scheme.attrMessage);
  InitNewVehicle(vehicle);
  LoadVehicleFile(console, vehicle, path, app.world.files);
  // On failure the reader has closed the box and shown its error.
  if (vehicle.fileLoaded) {
    RecomputeAll(vehicle);
    MessageBox(console, "", "", MessageMode::Close, 0);
  }
}

// Loads a recovery copy in place of the file it was kept for. The vehicle
// then holds changes the file does not have, so it counts as modified, and
// the file (when there is one) stays the one another saver is checked
// against.
void LoadRecoveryCopy(App& app, const RecoveryCopy& copy, const std::string& cp437Path, FileIo& io) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  MessageBox(console, "Loading File: " + vehicle.fileName, "", MessageMode::PleaseWait,
             console.scheme.attrMessage);
  InitNewVehicle(vehicle);
  LoadRecoveredVehicle(console, vehicle, copy.bytes);
  if (!vehicle.fileLoaded) return;
  RecomputeAll(vehicle);
  vehicle.fileModified = true;
  RememberKnownFile(vehicle, FileSystemPath(cp437Path), io);
  vehicle.ownFilePath = cp437Path;
  MessageBox(console, "", "", MessageMode::Close, 0);
}

// When the program last ended without a chance to ask (a hang-up), the
// unsaved changes went to a recovery copy; offers the newest one that is
// newer than the file (what else stands under a copy's name is passed over,
// recovery_copy.h). True when the user took it (and it was loaded or
// its error shown).
bool OfferRecoveryCopy(App& app, const std::string& cp437Path, const std::vector<std::string>& copyPaths,
                       FileIo& io) {
  const std::optional<RecoveryCopy> copy = NewestRecoveryCopy(io, FileSystemPath(cp437Path), copyPaths);
  if (!copy) return false;
  Console& console = app.console;
  if (!AskYesNo(console, "Unsaved changes to \"" + app.vehicle.fileName + "\" were kept in a recovery copy.",
                "Do you want to load these recovered changes instead?", console.scheme.attrMessage)) {
    return false;
  }
  LoadRecoveryCopy(app, *copy, cp437Path, io);
  return true;
}

void CreateFile(App& app) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  InitNewVehicle(vehicle);
  vehicle.units = NewVehicleUnits(app.world.locale);
  vehicle.purchaseDate = vehicle.currentMonth;
  vehicle.description.clear();
  vehicle.fileLoaded = true;
  vehicle.fileModified = false;
  vehicle.ownFilePath = VehicleFilePath(vehicle);
  DescriptionScreen(app);
  FillDesktop(console, 1);
  MessageBox(console, "You have just created a new datafile.  You should now",
             "edit \"Background Information\" about this vehicle.    ", MessageMode::Notice,
             console.scheme.attrMessage);
  app.lastTopic = Topic::BackgroundInfo;
}

void LoadOrCreateChosenFile(App& app);

}  // namespace

void LoadOrCreateCommand(App& app, const FleetPrint& printFleet) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  if (vehicle.fileLoaded && vehicle.fileModified) {
    FillDesktop(console, 2);
    Beep(console);
    if (!AskYesNo(console, "You have not saved your changes to file \"" + vehicle.fileName + "\".",
                  "Are you sure you wish to load another file and abandon these changes?",
                  console.scheme.attrMessage)) {
      return;
    }
  }
  const FleetChoice fleet{vehicle.currentMonth, printFleet};
  if (!ChooseFile(app, "Please specify a filename to load or create:", &fleet)) return;
  LoadOrCreateChosenFile(app);
}

void LoadOrCreateNamedFile(App& app, std::string_view path) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  const std::size_t slash = path.rfind('/');
  const std::string_view directoryPart = slash == std::string_view::npos ? "." : path.substr(0, slash + 1);
  const std::string_view namePart = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::string_view stem =
      namePart.substr(0, namePart.size() - std::min<std::size_t>(namePart.size(), 4));
  static constexpr CharSet kNameChars = FileNameChars();
  const std::optional<std::string> name = Utf8ToCp437(stem);
  const std::optional<std::string> directory = Utf8ToCp437(directoryPart);
  const bool nameFits = name && !name->empty() &&
                        name->size() <= static_cast<std::size_t>(file_screen::kNameWidth) &&
                        std::all_of(name->begin(), name->end(),
                                    [](char c) { return kNameChars.Contains(static_cast<std::uint8_t>(c)); });
  if (!nameFits || !directory) {
    MessageBox(console,
               "\"" + Utf8ToCp437WithStandIns(OutsideText(namePart)) + "\" cannot be a vehicle file's name:",
               "at most 8 letters, digits or signs, without blanks or dots.", MessageMode::Acknowledge,
               console.scheme.attrMessage);
    return;
  }
  const std::string expanded = ExpandedDirectory(*directory);
  if (!app.world.directories.DirectoryCanBeListed(expanded)) {
    MessageBox(console,
               "The file directory \"" +
                   Utf8ToCp437WithStandIns(OutsidePath(Cp437ToUtf8(PathAsShown(expanded)))) + "\"",
               "does not exist, so its vehicle file cannot be opened.", MessageMode::Acknowledge,
               console.scheme.attrMessage);
    return;
  }
  vehicle.dataDirectory = expanded;
  vehicle.fileName = *name;
  LoadOrCreateChosenFile(app);
}

namespace {

void LoadOrCreateChosenFile(App& app) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  // The chosen name's directory is read once, for the file the name stands
  // for and for the recovery copies kept beside it.
  const EntriesOfName listing = ListEntriesOfName(app.world.directories, VehicleFilePath(vehicle));
  const std::optional<std::string> path =
      TakeChosenFile(vehicle, FindExistingFile(listing, VehicleFilePath(vehicle)));
  const std::string cp437Path = path.value_or(VehicleFilePath(vehicle));
  const std::string filePath = FileSystemPath(cp437Path);
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : listing.entries) names.push_back(FileSystemPath(entry.name));
  if (OfferRecoveryCopy(app, cp437Path, RecoveryCopiesAmong(filePath, names), app.world.files)) return;
  if (path) {
    LoadFile(app, *path);
  } else if (AskYesNo(console, "Do you want to create \"" + vehicle.fileName + "\"?", "",
                      console.scheme.attrMessage)) {
    CreateFile(app);
  }
}

}  // namespace

void SaveCommand(App& app) {
  Console& console = app.console;
  VehicleData& vehicle = app.vehicle;
  // A save the user declines leaves the vehicle named as it was: the name
  // typed belongs to another file, which nothing was written to.
  const std::string previousDirectory = vehicle.dataDirectory;
  const std::string previousName = vehicle.fileName;
  const auto declined = [&] {
    vehicle.dataDirectory = previousDirectory;
    vehicle.fileName = previousName;
  };
  if (!ChooseFile(app, "Please specify the filename to save to:", nullptr)) return;
  // Saving over "CAR.vtl" under the typed name CAR replaces that file rather
  // than putting a second one beside it.
  const std::optional<std::string> existing =
      TakeChosenFile(vehicle, FindExistingFile(app.world.directories, VehicleFilePath(vehicle)));
  if (existing && !AskYesNo(console, "\"" + vehicle.fileName + "\" already exists.",
                            "Are you sure you want to overwrite it?", console.scheme.attrMessage)) {
    declined();
    return;
  }
  const std::string filePath = FileSystemPath(existing.value_or(VehicleFilePath(vehicle)));
  // Someone else may have saved over a shared file since it was loaded
  // here; their work is not overwritten without a word.
  if (const std::optional<FileStamp> now = KnownFileStampNow(vehicle, filePath, app.world.files);
      now && *now != vehicle.knownFileStamp &&
      !AskYesNo(console, "\"" + vehicle.fileName + "\" has been saved by someone else since it was loaded.",
                "Are you sure you want to overwrite it?", console.scheme.attrMessage)) {
    declined();
    return;
  }
  if (SaveVehicleFile(console, vehicle, app.world.files, filePath)) {
    RemoveRecoveryCopies(app.world.files, filePath);
    app.statusNotice = "File " + SavedFileName(vehicle, app.world.directories) + " was saved.";
  }
}

}  // namespace vantrell
