#pragma once
// The operations of a variable store, as its owners expose them (see DataSave for what each does), and the
// mix-in that forwards all of them to an owner's own store.

#include "game/flow/variables/data_save.h"

namespace nelva {

class IDataSave {
 public:
  using Var = engine::Ref<VarAsset>;
  virtual ~IDataSave() = default;

  virtual const std::vector<Var>& varList() const = 0;
  virtual void ResetValue(Var var) = 0;
  virtual void SetValue(Var var, int value) = 0;
  virtual void AddValue(Var var, int value) = 0;
  virtual int GetInt(Var var) = 0;
  virtual void SetValue(Var var, float value) = 0;
  virtual void AddValue(Var var, float value) = 0;
  virtual float GetFloat(Var var) = 0;
  virtual void SetValue(Var var, const std::string& value) = 0;
  virtual void AddValue(Var var, const std::string& value) = 0;
  virtual std::string GetString(Var var) = 0;
  virtual void SetValue(Var var, bool value) = 0;
  virtual bool GetBool(Var var) = 0;
  virtual void SetValue(Var var, engine::Vector3 value) = 0;
  virtual void AddValue(Var var, engine::Vector3 value) = 0;
  virtual engine::Vector3 GetVector3(Var var) = 0;
  virtual void SetValue(Var var, engine::Ref<engine::Object> value) = 0;
  virtual engine::Ref<engine::Object> GetObject(Var var) = 0;
  virtual void SetValue(Var var, const ValueData& value) = 0;
  virtual ValueData* GetValue(Var var) = 0;
  virtual bool DataEquals(Var var, const ValueData& value) = 0;
  virtual bool HasValue(Var var) = 0;

  void SetValue(Var var, const char* value) { SetValue(var, std::string(value)); }
  void AddValue(Var var, const char* value) { AddValue(var, std::string(value)); }
};

/// Gives a component the store `data` and the interface over it.
class DataSaveOwner : public virtual IDataSave {
 public:
  using IDataSave::AddValue;
  using IDataSave::SetValue;

  const std::vector<Var>& varList() const override { return data.varList(); }
  void ResetValue(Var var) override { data.ResetValue(var); }
  void SetValue(Var var, int value) override { data.SetValue(var, value); }
  void AddValue(Var var, int value) override { data.AddValue(var, value); }
  int GetInt(Var var) override { return data.GetInt(var); }
  void SetValue(Var var, float value) override { data.SetValue(var, value); }
  void AddValue(Var var, float value) override { data.AddValue(var, value); }
  float GetFloat(Var var) override { return data.GetFloat(var); }
  void SetValue(Var var, const std::string& value) override { data.SetValue(var, value); }
  void AddValue(Var var, const std::string& value) override { data.AddValue(var, value); }
  std::string GetString(Var var) override { return data.GetString(var); }
  void SetValue(Var var, bool value) override { data.SetValue(var, value); }
  bool GetBool(Var var) override { return data.GetBool(var); }
  void SetValue(Var var, engine::Vector3 value) override { data.SetValue(var, value); }
  void AddValue(Var var, engine::Vector3 value) override { data.AddValue(var, value); }
  engine::Vector3 GetVector3(Var var) override { return data.GetVector3(var); }
  void SetValue(Var var, engine::Ref<engine::Object> value) override { data.SetValue(var, value); }
  engine::Ref<engine::Object> GetObject(Var var) override { return data.GetObject(var); }
  void SetValue(Var var, const ValueData& value) override { data.SetValue(var, value); }
  ValueData* GetValue(Var var) override { return data.GetValue(var); }
  bool DataEquals(Var var, const ValueData& value) override { return data.DataEquals(var, value); }
  bool HasValue(Var var) override { return data.HasValue(var); }

  DataSave data;  ///< the store itself; empty when the owner is made
};

}  // namespace nelva
