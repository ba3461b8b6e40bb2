/*
 * Wraps mkdtemp so that a test can write, read and list files by names relative to its own folder.
 */
#pragma once
// A fresh empty folder for one test, removed with everything in it when the object goes.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = testing::TempDir() + "nelva-test-XXXXXX";
    // mkdtemp fills in the six X in place, so path_ is taken from the pattern only afterwards. A
    // failure marks the test as failed but does not stop it.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

  void Put(const std::string& name, const std::string& text) const { std::ofstream(PathOf(name), std::ios::binary) << text; }
  /// The content of a file, or "<missing>".
  std::string Get(const std::string& name) const {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return "<missing>";
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }
  // Only the folder's direct entries, subfolders included.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename());
    return names;
  }

 private:
  std::string path_;
};
