/*
 * Keeps a node's ports and the connections between nodes. A connection is stored at both ends, the
 * output naming the target's input and the input naming the source's output, and Connect and
 * Disconnect change the two sides together.
 */
#include "engine/graph/node.h"

#include <algorithm>

#include "engine/content/describe.h"
#include "engine/graph/node_graph.h"

namespace engine {

void Node::Describe(TypeBuilder<Node>&) {}

const NodePort* Node::GetPort(std::string_view fieldName) const {
  auto found = std::find_if(ports_.begin(), ports_.end(), [&](const NodePort& port) { return port.fieldName() == fieldName; });
  return found == ports_.end() ? nullptr : &*found;
}

const NodePort* Node::GetOutputPort(std::string_view fieldName) const {
  const NodePort* port = GetPort(fieldName);
  return port && port->IsOutput() ? port : nullptr;
}

const NodePort* Node::GetInputPort(std::string_view fieldName) const {
  const NodePort* port = GetPort(fieldName);
  return port && !port->IsOutput() ? port : nullptr;
}

NodePort* Node::FindPort(std::string_view fieldName, bool output) {
  for (NodePort& port : ports_) {
    if (port.fieldName() == fieldName && port.IsOutput() == output) return &port;
  }
  return nullptr;
}

void Node::AddInput(std::string fieldName) {
  // Inputs and outputs share one set of names: a name already taken by either kind is left as it
  // is. Adding a port can move the others, so port pointers must not be kept across it.
  if (!GetPort(fieldName)) ports_.emplace_back(std::move(fieldName), false);
}

void Node::AddOutput(std::string fieldName) {
  if (!GetPort(fieldName)) ports_.emplace_back(std::move(fieldName), true);
}

bool Node::Connect(std::string_view from, Node& target, std::string_view to) {
  NodePort* out = FindPort(from, true);
  NodePort* in = target.FindPort(to, false);
  // Both ports are looked up before either changes, so a failure leaves no half-made connection.
  if (!out || !in) return false;
  out->connections_.push_back({Ref<Node>(&target), std::string(to)});
  in->connections_.push_back({Ref<Node>(this), std::string(from)});
  OnCreateConnection(*out, *in);
  return true;
}

void Node::Disconnect(std::string_view from) {
  NodePort* out = FindPort(from, true);
  if (!out) return;
  for (const PortConnection& connection : out->connections_) {
    if (Node* target = connection.node.Get()) {
      if (NodePort* in = target->FindPort(connection.port, false)) {
        // Matching the port as well as the node keeps connections that other outputs of this node
        // have to the same input.
        std::erase_if(in->connections_, [&](const PortConnection& back) { return back.node.Get() == this && back.port == from; });
      }
    }
  }
  out->connections_.clear();
  OnRemoveConnection(*out);
}

std::string Node::DebugName() const {
  const NodeGraph* owner = graph_.Get();
  return (owner ? owner->Name() : std::string("(no graph)")) + "/" + Name();
}

}  // namespace engine
