#pragma once
// The player's data, backed by a JSON file in the private data folder: read once at start-up (by the
// UserInitializer), then rewritten whole, safely, at every change. Lives as long as the engine.
//
// The file is always `fileName` as authored: the copy of `fileName` inside the file is written but never
// followed. A file that exists but cannot be read or parsed is moved aside under a new name in the same folder
// and the game starts with new data; it is never overwritten (when it cannot be moved, nothing is saved).
// A failed save is logged and changes nothing on disk; the next save writes everything again.

#include <string>

#include "game/foundation/config/parseable_asset.h"

namespace nelva {

class UserDataAsset : public ParseableAsset {
 public:
  /// Reads only the upgrade version of a text.
  struct UserDataParserVersion {
    static void Describe(engine::TypeBuilder<UserDataParserVersion>& type);
    int parserVersion = 0;
  };

  static void Describe(engine::TypeBuilder<UserDataAsset>& type);

  /// The version of the text that this build writes.
  virtual int currentParserVersion() const { return 0; }
  /// The text upgraded from version `idx` to `idx` + 1.
  virtual std::string UpdateUser(int idx, std::string content) {
    (void)idx;
    return content;
  }

  const std::string& FileName() const { return fileName; }

  /// Logs the file's full path, then reads the file, or starts new data and saves it when there is none.
  void CheckLocalData();
  void Init() { CheckLocalData(); }
  /// Fills the asset from the file `path` (a name in the private data folder), upgrading its text one version at
  /// a time up to currentParserVersion(). False when there is no usable file (a damaged one is moved aside).
  bool ParseFromFile(const std::string& path);
  /// Marks new data and saves it.
  void SetInitialData();
  /// Writes the whole asset to its file. Never throws; a failure is logged.
  void SaveData();

  std::string fileName = "userData.json";
  int lastBundleVersionPlayed = 0;  ///< 0 for a new file; read by no code
  int parserVersion = 0;            ///< upgrade version of the stored text
  std::string tempStringData;       ///< set for a new file; read by no code

 protected:
  void OnEnabled() override;

 private:
  void SetAside(const std::string& path, const std::string& reason);

  std::string authoredFileName_;
  bool savingRefused_ = false;  ///< a damaged file could not be moved aside and must not be overwritten
};

}  // namespace nelva
