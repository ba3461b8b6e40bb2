#pragma once
// A variable store: typed values in memory keyed by variable assets, one entry a variable, never written to disk
// and never shrinking. An entry is made on the first write, add or reset of its variable, as a copy of the
// variable's default. Typed reads of a missing entry, or of an entry of another kind, throw; `GetValue` and
// `HasValue` never do and are the way to probe. Typed writes neither check nor change the entry's kind.
//
// Entries keep their address for the life of the store: `GetValue` hands out the entry itself.

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/flow/variables/var_asset.h"

namespace nelva {

class DataSave {
 public:
  using Var = engine::Ref<VarAsset>;

  /// The variables with entries, in creation order.
  const std::vector<Var>& varList() const { return _varList; }

  void ResetValue(Var var);
  void SetValue(Var var, int value);
  void AddValue(Var var, int value);
  int GetInt(Var var);
  void SetValue(Var var, float value);
  void AddValue(Var var, float value);
  float GetFloat(Var var);
  void SetValue(Var var, const std::string& value);
  void SetValue(Var var, const char* value) { SetValue(var, std::string(value)); }
  void AddValue(Var var, const std::string& value);
  void AddValue(Var var, const char* value) { AddValue(var, std::string(value)); }
  std::string GetString(Var var);
  void SetValue(Var var, bool value);
  bool GetBool(Var var);
  void SetValue(Var var, engine::Vector3 value);
  void AddValue(Var var, engine::Vector3 value);
  engine::Vector3 GetVector3(Var var);
  void SetValue(Var var, engine::Ref<engine::Object> value);
  engine::Ref<engine::Object> GetObject(Var var);
  /// With an entry, copies only the field of the entry's own kind; without, adds a copy of `value` as it is.
  void SetValue(Var var, const ValueData& value);
  /// The entry itself, or null.
  ValueData* GetValue(Var var);
  bool DataEquals(Var var, const ValueData& value);
  bool HasValue(Var var) const;

 private:
  struct IdOrder {
    bool operator()(const Var& a, const Var& b) const {
      return a.Id().index != b.Id().index ? a.Id().index < b.Id().index : a.Id().generation < b.Id().generation;
    }
  };
  ValueData& ValidateData(Var var, VarType kind);
  ValueData& CheckData(Var var, VarType kind);

  std::map<Var, ValueData, IdOrder> varDatas;
  std::vector<Var> _varList;
};

}  // namespace nelva
