#pragma once
// A node graph: a data asset that owns a list of nodes. Its nodes are written inline, each with `$type` and a
// `name` unique in the graph, and their connections by the names of the nodes they lead to; the loader refuses a
// connection to a missing node or from a missing port, with file and line. The first node is the graph's start.
// Once every asset is linked, each node's `Init` runs, in list order.

#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/graph/node.h"

namespace engine {

/// The nodes of a graph, in authored order. Its own type, so that the loader reads it in the graph's form.
struct NodeList {
  std::vector<Ref<Node>> items;
};

class NodeGraph : public Asset {
 public:
  static void Describe(TypeBuilder<NodeGraph>& type);

  const std::vector<Ref<Node>>& Nodes() const { return nodes.items; }
  /// The node of that name, or null.
  Ref<Node> FindNode(std::string_view name) const;
  /// The first node, or null for an empty graph.
  Ref<Node> StartNode() const { return nodes.items.empty() ? Ref<Node>() : nodes.items.front(); }

  void OnRead(ReadContext& context) override;
  void OnEnabled() override;

  NodeList nodes;
};

template <>
struct Serializer<NodeList> {
  static std::string Expected() { return "a list of nodes, each with \"$type\" and \"name\""; }
  static void Read(NodeList& value, const ContentValue& content, ReadContext& context);
  static void Write(const NodeList& value, ContentValue& content, WriteContext& context);
};

}  // namespace engine
