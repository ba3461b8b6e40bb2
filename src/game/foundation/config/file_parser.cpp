#include "game/foundation/config/file_parser.h"

#include <charconv>
#include <exception>
#include <memory>

#include "device/files.h"
#include "device/http.h"
#include "engine/content/describe.h"
#include "engine/content/read_context.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace nelva {
namespace {

/// The announced body size, or none when the header is absent or not a whole number.
std::optional<long long> ParseLength(const std::string& header) {
  long long value = 0;
  const char* end = header.data() + header.size();
  auto [stop, error] = std::from_chars(header.data(), end, value);
  if (header.empty() || error != std::errc{} || stop != end || value < 0) return std::nullopt;
  return value;
}

}  // namespace

void FileParser::JsonVersion::Describe(engine::TypeBuilder<JsonVersion>& type) {
  type.Field("json_version", &JsonVersion::json_version);
}

void FileParser::Describe(engine::TypeBuilder<FileParser>& type) {
  type.Base<InitWrapperItemBase>()
      .Field("HasFallbackFile", &FileParser::HasFallbackFile)
      .Field("FallbackFile", &FileParser::FallbackFile)
      .Field("FileToParse", &FileParser::FileToParse)
      .Field("Configs", &FileParser::Configs);
}

std::string FileParser::GetPath() { throw engine::NotImplementedError(DebugName() + " does not name its local file"); }

std::string FileParser::GetPath(const std::string& fileName, const std::string& extension) {
  // The Files service makes the folder with the first file written into it.
  return GetFilePath() + fileName + extension;
}

bool FileParser::WriteToFile(const std::string& filepath, const std::string& currentData) {
  device::Files* files = engine::Engine::Current().Service<device::Files>();
  if (!files) {
    engine::Log::Error("could not save {}: no Files service is set", filepath);
    return false;
  }
  try {
    return files->Write(filepath, currentData);
  } catch (const std::exception& error) {
    engine::Log::Error("could not save {}: {}", filepath, error.what());
    return false;
  }
}

std::optional<std::string> FileParser::ReadFileFromDisk(const std::string& path) {
  device::Files* files = engine::Engine::Current().Service<device::Files>();
  if (!files) {
    engine::Log::Warning("could not read {}: no Files service is set", path);
    return std::nullopt;
  }
  device::FileText file = files->Read(path);
  switch (file.status) {
    case device::FileText::Status::Read: return std::move(file.text);
    case device::FileText::Status::Unreadable: engine::Log::Warning("could not read {}: {}", path, file.reason); break;
    case device::FileText::Status::Missing: break;
  }
  return std::nullopt;
}

void FileParser::Init() {
  InitWrapperItemBase::Init();
  if (!StartRoutine(GetConfigVersions())) FinishInit();
}

std::optional<int> FileParser::UsableVersion(const std::string& text, const std::string& label, bool asError) {
  try {
    const engine::ContentValue value = engine::ParseJson(text, label);
    if (value.kind != engine::ContentValue::Kind::Object) {
      throw engine::ContentError(label, value.line, "expected a JSON object, found " + value.KindName());
    }
    JsonVersion version;
    engine::ReadContext context(label, engine::ReadContext::Mode::Lenient);
    context.ReadFields(engine::TypeOf<JsonVersion>(), &version, value);
    FileToParse->CheckJson(value, label);
    return version.json_version;
  } catch (const engine::ContentError& error) {
    if (asError) {
      engine::Log::Error("{}: ignoring {}, which is not a usable configuration: {}", DebugName(), label, error.what());
    } else {
      engine::Log::Warning("{}: ignoring {}, which is not a usable configuration: {}", DebugName(), label, error.what());
    }
    return std::nullopt;
  }
}

engine::Routine FileParser::GetConfigVersions() {
  writeChosen_ = false;
  if (!FileToParse) {
    engine::Log::Error("{} has no asset to fill (FileToParse is not set)", DebugName());
    FinishInit();
    co_return;
  }
  FileToParse->Clear();
  if (!StartRoutine(GetLocalData())) localResolved = true;
  if (!StartRoutine(GetRemoteData())) remoteResolved = true;
  while (!(localResolved && remoteResolved)) co_await engine::NextFrame{};
  try {
    ChooseAndLoad();
  } catch (const std::exception& error) {
    engine::Log::Error("{} could not load its configuration: {}", DebugName(), error.what());
  }
  FinishInit();
}

void FileParser::ChooseAndLoad() {
  std::string label;
  if (localVersion != -1 || remoteVersion != -1) {
    if (localVersion < remoteVersion) {
      currentData = remoteData;
      label = GetRemoteURL();
      writeChosen_ = true;
    } else {
      currentData = localData;
      label = GetPath();
    }
  } else if (HasFallbackFile) {
    const std::string* fallback = engine::Engine::Current().assets.FindText(FallbackFile);
    if (!fallback) {
      engine::Log::Error("{}: there is no built-in resource \"{}\" to fall back on", DebugName(), FallbackFile);
    } else if (UsableVersion(*fallback, "resource " + FallbackFile, true)) {
      currentData = *fallback;
      label = "resource " + FallbackFile;
      writeChosen_ = true;
    }
  } else {
    engine::Log::Warning("{}: No local or remote file found, and no fallback available.", DebugName());
  }
  if (currentData.empty()) return;
  FileToParse->OverwriteFromJson(currentData, label);
  if (writeChosen_) WriteToFile(GetPath(), currentData);
}

engine::Routine FileParser::GetLocalData() {
  try {
    const std::string path = GetPath();
    if (std::optional<std::string> text = ReadFileFromDisk(path); text && !text->empty()) {
      if (std::optional<int> version = UsableVersion(*text, path, false)) {
        localData = std::move(*text);
        localVersion = *version;
      }
    }
  } catch (const std::exception& error) {
    engine::Log::Error("{} could not read its local file: {}", DebugName(), error.what());
  }
  localResolved = true;
  co_return;
}

engine::Routine FileParser::GetRemoteData() {
  try {
    co_await Download();
  } catch (const std::exception& error) {
    engine::Log::Error("{} could not download its configuration: {}", DebugName(), error.what());
  }
  remoteResolved = true;
}

engine::Routine FileParser::Download() {
  const std::string address = GetRemoteURL();
  if (address.empty()) co_return;
  device::Http* http = engine::Engine::Current().Service<device::Http>();
  if (!http) {
    engine::Log::Error("{} cannot download {}: no Http service is set", DebugName(), address);
    co_return;
  }

  std::unique_ptr<device::HttpRequest> request = http->Get(address);
  const double start = engine::Engine::Current().time.realtimeSinceStartup;
  std::optional<long long> totalSize;
  while (!request->IsDone()) {
    if (!totalSize) totalSize = ParseLength(request->ResponseHeader("Content-Length"));
    const double elapsed = engine::Engine::Current().time.realtimeSinceStartup - start;
    if (totalSize && elapsed > 0 && elapsed >= GetDownloadTimeOut()) {
      const double speed = static_cast<double>(request->Progress()) * static_cast<double>(*totalSize) / elapsed;
      if (GetMinDownloadSpeed() > speed) {
        engine::Log::Error("bad connection. downloading at {} by second. Aborting download.", speed);
        co_return;
      }
    }
    co_await engine::NextFrame{};
  }

  switch (request->Result()) {
    case device::HttpResult::NetworkError:
      engine::Log::Error("NetworkError downloading {}\n{}", address, request->ErrorText());
      break;
    case device::HttpResult::HttpError: engine::Log::Error("HttpError downloading {}\n{}", address, request->ErrorText()); break;
    case device::HttpResult::Success:
      if (std::optional<int> version = UsableVersion(request->Text(), address, true)) {
        remoteData = request->Text();
        remoteVersion = *version;
      }
      break;
    case device::HttpResult::InProgress: break;
  }
}

}  // namespace nelva
