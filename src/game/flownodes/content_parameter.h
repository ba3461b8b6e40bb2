#pragma once
// What the graph editor shows for each value of a content's use: the value's kind, the asset type it accepts,
// whether the kind comes from the chosen variable, and a label. Descriptors have no run-time effect.

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/flow/variables/parameter_provider.h"
#include "game/flow/variables/var_type.h"

namespace nelva {

class ContentParameter : public IContentParameter {
 public:
  ContentParameter(VarType kind, std::string assetType, bool typeFromAsset, std::string label)
      : varType(kind),
        GetAssetType(std::move(assetType)),
        GetTypeFromAsset(typeFromAsset),
        GetCustomDescription(std::move(label)) {}

  VarType varType = VarType::NOT_SET;
  std::string GetAssetType;  ///< the registered name of the accepted type; empty for plain values
  bool GetTypeFromAsset = false;
  std::string GetCustomDescription;
};

/// A content's descriptors, by value position, and the list of them that `Parameters` hands out.
class ContentParameters {
 public:
  ContentParameters(std::initializer_list<ContentParameter> entries) : entries_(entries) { Point(); }
  ContentParameters(const ContentParameters& other) : entries_(other.entries_) { Point(); }
  ContentParameters& operator=(const ContentParameters& other) {
    entries_ = other.entries_;
    Point();
    return *this;
  }

  std::span<IContentParameter* const> View() const { return pointers_; }

 private:
  void Point() {
    pointers_.clear();
    for (ContentParameter& entry : entries_) pointers_.push_back(&entry);
  }

  std::vector<ContentParameter> entries_;
  std::vector<IContentParameter*> pointers_;
};

/// An asset value of that type, labelled.
inline ContentParameter AssetParameter(std::string type, std::string label = {}) {
  return {VarType::ASSET, std::move(type), false, std::move(label)};
}
/// A plain value of that kind, labelled.
inline ContentParameter ValueParameter(VarType kind, std::string label = {}) { return {kind, {}, false, std::move(label)}; }

}  // namespace nelva
