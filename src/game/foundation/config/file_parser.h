#pragma once
// The start-up item that fills a ParseableAsset from the newer of a local file and a download, or from a
// built-in fallback text. The local read and the download run side by side; the download wins only with a
// strictly higher `json_version`, and is then written locally, as is a fallback text that was used.
//
// A text that is not a JSON object, or whose values do not fit the asset, counts as absent. There is no
// time-out of its own (the HTTP client gives up on a connection that cannot be made or falls silent), so
// start-up waits for the download as long as it takes. The item always reports completion, also when
// nothing was loaded: the asset then keeps its authored values.
//
// Files are named inside the private data folder (the device's Files service); `FileToParse` and `Configs`
// may be null (nothing to fill is logged; no addresses means no download).

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/config/app_config_versions_asset.h"
#include "game/foundation/config/parseable_asset.h"
#include "game/foundation/flow/init_wrapper_item_base.h"

namespace nelva {

class FileParser : public InitWrapperItemBase {
 public:
  /// Reads only the version of a text.
  struct JsonVersion {
    static void Describe(engine::TypeBuilder<JsonVersion>& type);
    int json_version = 0;
  };

  static void Describe(engine::TypeBuilder<FileParser>& type);

  /// Starts the routine that loads the asset and then calls FinishInit.
  void Init() override;

  virtual std::string GetFilePath() { return ""; }
  /// Bytes per second below which the download is abandoned; judged once GetDownloadTimeOut() has passed.
  virtual float GetMinDownloadSpeed() { return 0; }
  virtual float GetDownloadTimeOut() { return 0; }
  /// The local file's name in the private data folder; every concrete parser names one.
  virtual std::string GetPath();
  /// Empty: no download.
  virtual std::string GetRemoteURL() { return ""; }

  /// GetFilePath() + fileName + extension.
  std::string GetPath(const std::string& fileName, const std::string& extension);

  /// Replaces the whole file safely (the old content stays whole when the write fails). False, with an error
  /// logged, when it could not; never throws.
  static bool WriteToFile(const std::string& filepath, const std::string& currentData);
  /// The whole text of the file; none when it is missing, or, after a warning, when it cannot be read.
  static std::optional<std::string> ReadFileFromDisk(const std::string& path);

  static constexpr std::string_view FileExtension = ".json";

  bool HasFallbackFile = false;
  std::string FallbackFile;  ///< the name of a built-in text resource
  engine::Ref<ParseableAsset> FileToParse;
  engine::Ref<AppConfigVersionsAsset> Configs;

  // The state of one start-up; set once and never reset.
  bool remoteResolved = false;
  int remoteVersion = -1;  ///< -1: no usable download
  std::string remoteData;
  bool localResolved = false;
  int localVersion = -1;  ///< -1: no usable local file
  std::string localData;
  std::string currentData;

 protected:
  engine::Routine GetConfigVersions();
  engine::Routine GetLocalData();
  engine::Routine GetRemoteData();

 private:
  /// The download itself; GetRemoteData marks it resolved however it ends.
  engine::Routine Download();

  /// The version of `text` when FileToParse can take it, else none, after logging why (a bad download is an error).
  std::optional<int> UsableVersion(const std::string& text, const std::string& label, bool asError);
  void ChooseAndLoad();

  bool writeChosen_ = false;  ///< the chosen text is to be copied to the local file
};

}  // namespace nelva
