#include "game/flow/variables/data_save.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace nelva {

ValueData& DataSave::ValidateData(Var var, VarType) {
  auto found = varDatas.find(var);
  if (found != varDatas.end()) return found->second;
  _varList.push_back(var);
  return varDatas.emplace(var, var->DefaultValue().Clone()).first->second;
}

ValueData& DataSave::CheckData(Var var, VarType kind) {
  auto found = varDatas.find(var);
  if (found == varDatas.end()) throw std::runtime_error(fmt::format("value for {} not initialized.", var->Name()));
  if (found->second.GetVarType() != kind) {
    throw std::runtime_error(
        fmt::format("value for {} is not of type {} ({}.", var->Name(), VarTypeName(kind), VarTypeName(var->GetVarType())));
  }
  return found->second;
}

void DataSave::ResetValue(Var var) {
  ValueData& entry = ValidateData(var, var->GetVarType());
  entry.SetData(var->DefaultValue());
}

void DataSave::SetValue(Var var, int value) { ValidateData(var, VarType::INT)._intValue = value; }
void DataSave::AddValue(Var var, int value) { ValidateData(var, VarType::INT)._intValue += value; }
int DataSave::GetInt(Var var) { return CheckData(var, VarType::INT)._intValue; }

void DataSave::SetValue(Var var, float value) { ValidateData(var, VarType::FLOAT)._floatValue = value; }
void DataSave::AddValue(Var var, float value) { ValidateData(var, VarType::FLOAT)._floatValue += value; }
float DataSave::GetFloat(Var var) { return CheckData(var, VarType::FLOAT)._floatValue; }

void DataSave::SetValue(Var var, const std::string& value) { ValidateData(var, VarType::STRING)._stringValue = value; }
void DataSave::AddValue(Var var, const std::string& value) { ValidateData(var, VarType::STRING)._stringValue += value; }
std::string DataSave::GetString(Var var) { return CheckData(var, VarType::STRING)._stringValue; }

void DataSave::SetValue(Var var, bool value) { ValidateData(var, VarType::BOOL)._boolValue = value; }
bool DataSave::GetBool(Var var) { return CheckData(var, VarType::BOOL)._boolValue; }

void DataSave::SetValue(Var var, engine::Vector3 value) { ValidateData(var, VarType::VECTOR3)._vector3Value = value; }
void DataSave::AddValue(Var var, engine::Vector3 value) { ValidateData(var, VarType::VECTOR3)._vector3Value += value; }
engine::Vector3 DataSave::GetVector3(Var var) { return CheckData(var, VarType::VECTOR3)._vector3Value; }

void DataSave::SetValue(Var var, engine::Ref<engine::Object> value) { ValidateData(var, VarType::OBJECT)._objectValue = value; }
engine::Ref<engine::Object> DataSave::GetObject(Var var) { return CheckData(var, VarType::OBJECT)._objectValue; }

void DataSave::SetValue(Var var, const ValueData& value) {
  auto found = varDatas.find(var);
  if (found != varDatas.end()) {
    found->second.SetData(value);
    return;
  }
  _varList.push_back(var);
  varDatas.emplace(var, value.Clone());
}

ValueData* DataSave::GetValue(Var var) {
  auto found = varDatas.find(var);
  return found == varDatas.end() ? nullptr : &found->second;
}

bool DataSave::DataEquals(Var var, const ValueData& value) {
  const ValueData* entry = GetValue(var);
  return entry && entry->EqualsData(value);
}

bool DataSave::HasValue(Var var) const { return varDatas.contains(var); }

}  // namespace nelva
