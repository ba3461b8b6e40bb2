#pragma once
// A node of a node graph: an object with named ports, owned by the engine and listed by its graph. A port is an
// input or an output; an output's connections lead, in order, to input ports of other nodes of the same graph.
// Nodes are made by the graph's loader (their fields are read like any described type's) and live as long as
// the run; their graph is never null once it has been read.
//
// A subclass declares its ports in `DeclarePorts` from its fields: one per port field, and one output per entry of
// a list field, named by the field name, a blank and the entry's index ("conditions 0"). In content an output's
// connection is written as the key of its port (`"exit": "Next"`), or, for a list's entries, as the key that
// `ListPorts` names inside each entry (`{"condition": "Opened", "then": "Next"}`); see docs/graphs.md.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/serializer.h"
#include "engine/core/ref.h"

namespace engine {

class Node;
class NodeGraph;
template <class T>
class TypeBuilder;

/// One end of a connection: the node at the other end and the name of its port there.
struct PortConnection {
  Ref<Node> node;
  std::string port;
};

class NodePort {
 public:
  NodePort(std::string fieldName, bool isOutput) : fieldName_(std::move(fieldName)), isOutput_(isOutput) {}

  const std::string& fieldName() const { return fieldName_; }
  bool IsOutput() const { return isOutput_; }
  bool IsConnected() const { return !connections_.empty(); }
  const std::vector<PortConnection>& Connections() const { return connections_; }
  /// The node at connection `index`, or null when there is none.
  Ref<Node> ConnectedNode(std::size_t index = 0) const {
    return index < connections_.size() ? connections_[index].node : Ref<Node>();
  }

 private:
  friend class Node;
  std::string fieldName_;
  bool isOutput_;
  std::vector<PortConnection> connections_;
};

/// A list field whose entries each have an output port, and the key that names its connection inside an entry.
struct ListPort {
  const char* field;
  const char* entryKey;
};

class Node : public Object {
 public:
  static void Describe(TypeBuilder<Node>& type);

  Ref<NodeGraph> graph() const { return graph_; }
  const std::vector<NodePort>& Ports() const { return ports_; }
  /// The port of that field name, or null.
  const NodePort* GetPort(std::string_view fieldName) const;
  const NodePort* GetOutputPort(std::string_view fieldName) const;
  const NodePort* GetInputPort(std::string_view fieldName) const;

  /// Connects output `from` of this node to input `to` of `target`; false when either port is missing.
  bool Connect(std::string_view from, Node& target, std::string_view to);
  /// Removes every connection of output `from`.
  void Disconnect(std::string_view from);

  /// The graph's name and this node's, for logs.
  std::string DebugName() const override;

  // Called by the graph.
  /// Adds the node's ports; called once, after its fields are read.
  virtual void DeclarePorts() {}
  /// The list fields whose entries carry an output port each.
  virtual std::vector<ListPort> ListPorts() const { return {}; }
  /// A check that spans several fields, right after they are read; fails through `context` at `at`.
  virtual void OnRead(ReadContext& /*context*/, const ContentValue& /*at*/) {}
  /// The node's initialisation, once its graph is read and every reference is linked.
  virtual void Init() {}
  virtual void OnCreateConnection(const NodePort& /*from*/, const NodePort& /*to*/) {}
  virtual void OnRemoveConnection(const NodePort& /*port*/) {}

 protected:
  void AddInput(std::string fieldName);
  void AddOutput(std::string fieldName);

 private:
  friend class NodeGraph;
  friend struct NodeListReader;
  NodePort* FindPort(std::string_view fieldName, bool output);

  Ref<NodeGraph> graph_;
  std::vector<NodePort> ports_;
};

/// Links a node reference once every node of its graph exists. Within a graph a node is named by its name; from
/// anywhere else (a scene component) as "<graph>/<node>".
void DeferNodeReference(ObjectId& slot, const ContentValue& content, ReadContext& context, bool (*accepts)(Object*),
                        const std::string& expected);

/// A reference to a node reads a node's name rather than an asset's.
template <class T>
requires std::derived_from<T, Node>
struct Serializer<Ref<T>> {
  static std::string Expected() { return "the name of a node of type " + TypeOf<T>().name; }
  static void Read(Ref<T>& value, const ContentValue& content, ReadContext& context) {
    value = nullptr;
    if (content.kind == ContentValue::Kind::Null || (content.kind == ContentValue::Kind::String && content.text.empty())) {
      return;
    }
    if (content.kind != ContentValue::Kind::String) FailExpected(context, content, Expected());
    DeferNodeReference(
        value.IdForLoading(), content, context, [](Object* found) { return dynamic_cast<T*>(found) != nullptr; },
        TypeOf<T>().name);
  }
  static void Write(const Ref<T>& value, ContentValue& content, WriteContext&) {
    T* node = value.Get();
    content = node ? ContentValue::String(node->Name()) : ContentValue{};
  }
};

}  // namespace engine
