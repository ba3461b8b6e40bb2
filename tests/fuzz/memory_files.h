#pragma once
// A private data folder held in memory, so that a fuzz input reaches its reader without touching the disk.

#include <map>
#include <string>
#include <string_view>

#include "device/files.h"

namespace fuzz {

class MemoryFiles final : public device::Files {
 public:
  std::string PathOf(std::string_view name) const override { return "memory/" + std::string(name); }
  device::FileText Read(std::string_view name) override {
    auto found = files.find(name);
    if (found == files.end()) return {};
    return {device::FileText::Status::Read, found->second, {}};
  }
  bool Write(std::string_view name, std::string_view text) override {
    files.insert_or_assign(std::string(name), std::string(text));
    return true;
  }
  std::string MoveAside(std::string_view name) override {
    auto found = files.find(name);
    if (found == files.end()) return {};
    files.erase(found);
    ++movedAside;
    return std::string(name) + ".damaged-1";
  }

  std::map<std::string, std::string, std::less<>> files;
  int movedAside = 0;
};

}  // namespace fuzz
