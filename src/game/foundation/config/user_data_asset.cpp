/*
 * Loads the player's data from its JSON file, upgrades older text step by step, and writes it
 * back. CheckLocalData is the way in: ParseFromFile fills the asset, and when it returns false
 * SetInitialData makes and saves new data. A damaged file first goes through SetAside, which
 * either frees the name or sets `savingRefused_` so that SaveData leaves the file alone. OnEnabled
 * must run before all this, because reads and saves use the `authoredFileName_` it records.
 */
#include "game/foundation/config/user_data_asset.h"

#include <exception>

#include "device/files.h"
#include "engine/content/describe.h"
#include "engine/content/read_context.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/foundation/config/file_parser.h"
#include "game/foundation/config/game_config_asset.h"

namespace nelva {
namespace {

int StoredParserVersion(const std::string& text, const std::string& label) {
  const engine::ContentValue value = engine::ParseJson(text, label);
  if (value.kind != engine::ContentValue::Kind::Object) {
    throw engine::ContentError(label, value.line, "expected a JSON object, found " + value.KindName());
  }
  // A text without the key leaves the default 0, so it is upgraded from the first version.
  UserDataAsset::UserDataParserVersion version;
  engine::ReadContext context(label, engine::ReadContext::Mode::Lenient);
  context.ReadFields(engine::TypeOf<UserDataAsset::UserDataParserVersion>(), &version, value);
  // Versions count up from 0; a negative one is damage, and would have the upgrade loop run for ever.
  if (version.parserVersion < 0) {
    const engine::ContentValue* field = value.Find("parserVersion");
    throw engine::ContentError(label, field ? field->line : value.line,
                               "parserVersion " + std::to_string(version.parserVersion) + " is not a version");
  }
  return version.parserVersion;
}

}  // namespace

void UserDataAsset::UserDataParserVersion::Describe(engine::TypeBuilder<UserDataParserVersion>& type) {
  type.Field("parserVersion", &UserDataParserVersion::parserVersion);
}

void UserDataAsset::Describe(engine::TypeBuilder<UserDataAsset>& type) {
  type.Base<ParseableAsset>()
      .Field("fileName", &UserDataAsset::fileName)
      .Field("lastBundleVersionPlayed", &UserDataAsset::lastBundleVersionPlayed)
      .Field("parserVersion", &UserDataAsset::parserVersion)
      .Field("tempStringData", &UserDataAsset::tempStringData)
      .Method("CheckLocalData", &UserDataAsset::CheckLocalData)
      .Method("SaveData", &UserDataAsset::SaveData);
}

void UserDataAsset::OnEnabled() {
  // Taken before a read can replace `fileName` with the copy held in the file.
  authoredFileName_ = fileName;
  savingRefused_ = false;
}

void UserDataAsset::CheckLocalData() {
  engine::Log::Info("{}", GameConfigAsset::GetStoredDataFolder(authoredFileName_));
  if (!ParseFromFile(authoredFileName_)) SetInitialData();
}

bool UserDataAsset::ParseFromFile(const std::string& path) {
  device::Files* files = engine::Engine::Current().Service<device::Files>();
  if (!files) {
    engine::Log::Error("{} cannot read {}: no Files service is set", Name(), path);
    return false;
  }
  device::FileText file = files->Read(path);
  // A missing file is not damage: nothing is set aside, and CheckLocalData goes on to save a first
  // file.
  if (file.status == device::FileText::Status::Missing) return false;
  if (file.status == device::FileText::Status::Unreadable) {
    SetAside(path, file.reason);
    return false;
  }

  // Taken before the upgrade loop, since UpdateUser is virtual and may change the asset itself.
  const engine::ContentValue fresh = ToJsonValue();
  std::string text = std::move(file.text);
  try {
    const int stored = StoredParserVersion(text, path);
    // With version 1 stored and 3 current, UpdateUser runs for 1 and then 2. A text at or above
    // the current version is loaded unchanged.
    for (int version = stored; version < currentParserVersion(); ++version) text = UpdateUser(version, std::move(text));
    OverwriteFromJson(text, path);
  } catch (const engine::ContentError& error) {
    // An upgrade step may have filled the asset before the text proved bad.
    OverwriteFromJson(fresh, "(new data)");
    SetAside(path, error.what());
    return false;
  }
  // The read may have just overwritten `fileName` with the file's own copy.
  fileName = authoredFileName_;
  engine::Log::Info("{}", text);
  return true;
}

void UserDataAsset::SetAside(const std::string& path, const std::string& reason) {
  device::Files* files = engine::Engine::Current().Service<device::Files>();
  const std::string movedTo = files ? files->MoveAside(path) : "";
  if (movedTo.empty()) {
    // Set before CheckLocalData goes on to SetInitialData, whose save would otherwise replace the
    // damaged file.
    savingRefused_ = true;
    engine::Log::Error("{} cannot be read ({}) nor moved aside; the game starts with new data and saves none of it", path,
                       reason);
  } else {
    engine::Log::Error("{} cannot be read ({}); it was kept as {} and the game starts with new data", path, reason, movedTo);
  }
}

void UserDataAsset::SetInitialData() {
  lastBundleVersionPlayed = 0;
  tempStringData = "initialized from build. testing.";
  SaveData();
}

void UserDataAsset::SaveData() {
  if (savingRefused_) {
    engine::Log::Warning("{} is not saved: its damaged file is kept as it is", authoredFileName_);
    return;
  }
  try {
    // WriteToFile logs its own failure and does not throw, so the catch is there for ToJson.
    FileParser::WriteToFile(authoredFileName_, ToJson());
  } catch (const std::exception& error) {
    engine::Log::Error("could not save {}: {}", authoredFileName_, error.what());
  }
}

}  // namespace nelva
