#pragma once
// A typed value of an analytics event, keyed in the record by its `id`. A sender sets the value before each
// send; the value and its `filled` state last until the asset is loaded again, at the next run. Reading a
// parameter that was never set is an error that ends the send.

#include <optional>
#include <string>

#include "device/analytics_client.h"
#include "game/foundation/common/id_asset.h"

namespace nelva {

class AnalyticParameter : public IDAsset {
 public:
  static void Describe(engine::TypeBuilder<AnalyticParameter>& type);

  void OnEnabled() override { filled = false; }
  /// The value; none for a string parameter set to none. Throws when the parameter was never set.
  virtual std::optional<device::AnalyticsValue> GetValue() const { return std::nullopt; }
  /// Sets the value from another parameter's (a snapshot's copy); a value of the wrong kind leaves it unfilled.
  virtual void SetValue(const std::optional<device::AnalyticsValue>& /*val*/) { filled = true; }

  std::string id;  ///< the key in the record, authored
  bool filled = false;

 protected:
  void RequireFilled(const char* kind) const;
};

/// The four kinds; each keeps one value of its type.
template <class T>
class TypedAnalyticParameter : public AnalyticParameter {
 public:
  std::optional<device::AnalyticsValue> GetValue() const override {
    RequireFilled(Kind());
    return device::AnalyticsValue(value);
  }
  void SetValue(const std::optional<device::AnalyticsValue>& val) override {
    if (!val || !std::holds_alternative<T>(*val)) return;
    Set(std::get<T>(*val));
  }
  void Set(T val) {
    filled = true;
    value = std::move(val);
  }

  T value{};

 protected:
  virtual const char* Kind() const = 0;
};

class BoolAnalyticParameter : public TypedAnalyticParameter<bool> {
 public:
  static void Describe(engine::TypeBuilder<BoolAnalyticParameter>& type);
  const char* Kind() const override { return "Bool"; }
};

class FloatAnalyticParameter : public TypedAnalyticParameter<float> {
 public:
  static void Describe(engine::TypeBuilder<FloatAnalyticParameter>& type);
  const char* Kind() const override { return "Float"; }
};

class IntAnalyticParameter : public TypedAnalyticParameter<int> {
 public:
  static void Describe(engine::TypeBuilder<IntAnalyticParameter>& type);
  const char* Kind() const override { return "Int"; }
};

/// A string may also be set to none, which keeps its key out of the record.
class StringAnalyticParameter : public AnalyticParameter {
 public:
  static void Describe(engine::TypeBuilder<StringAnalyticParameter>& type);

  std::optional<device::AnalyticsValue> GetValue() const override;
  void SetValue(const std::optional<device::AnalyticsValue>& val) override;
  void Set(std::optional<std::string> val) {
    filled = true;
    value = std::move(val);
  }

  std::optional<std::string> value;
};

}  // namespace nelva
