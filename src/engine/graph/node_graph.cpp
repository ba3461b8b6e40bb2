/*
 * Reads and writes the node list of a graph. Reading first creates each node with its fields and
 * ports and notes its connections, then connects the ports once all nodes exist, so a node can
 * lead to one further down the list. References held in node fields are resolved later still,
 * through bindings deferred on the read context. Afterwards NodeGraph::OnRead gives the nodes
 * their graph, and OnEnabled initialises them.
 */
#include "engine/graph/node_graph.h"

#include <memory>

#include "engine/content/asset_database.h"
#include "engine/content/describe.h"

namespace engine {
namespace {

/// The list being read, so that a node reference inside it names a node of the same graph.
thread_local const NodeList* readingList = nullptr;

// Lives only as long as one read of a list: `at` points into the content being read, so that a
// failed connection can be reported at its own place.
struct PendingConnection {
  Node* from;
  std::string port;
  std::string target;
  std::string targetPort;  ///< empty: the target's first input
  const ContentValue* at;
};

Node* FindIn(const NodeList& list, std::string_view name) {
  for (const Ref<Node>& node : list.items) {
    if (node && node->Name() == name) return node.Get();
  }
  return nullptr;
}

/// A connection is a node's name, or {"node": name, "port": input port}.
void NoteConnection(std::vector<PendingConnection>& pending, Node* from, std::string port, const ContentValue& value,
                    ReadContext& context) {
  if (value.kind == ContentValue::Kind::String) {
    pending.push_back({from, std::move(port), value.text, "", &value});
    return;
  }
  const ContentValue* node = value.kind == ContentValue::Kind::Object ? value.Find("node") : nullptr;
  // The code below uses `node` unchecked, so it counts on FailExpected not returning. ReadNode
  // counts on the same of context.Fail.
  if (!node || node->kind != ContentValue::Kind::String) {
    FailExpected(context, value, "the name of the node that port \"" + port + "\" leads to");
  }
  const ContentValue* input = value.Find("port");
  pending.push_back({from, std::move(port), node->text, input ? input->text : "", &value});
}

// Restores the previous list rather than null, also when a failure unwinds the read, so a read
// nested in another leaves the outer one's list in place.
struct ReadingScope {
  explicit ReadingScope(const NodeList* list) : previous(readingList) { readingList = list; }
  ~ReadingScope() { readingList = previous; }
  const NodeList* previous;
};

}  // namespace

struct NodeListReader {
  static Node* ReadNode(const ContentValue& item, ReadContext& context, NodeList& list, std::vector<PendingConnection>& pending) {
    if (item.kind != ContentValue::Kind::Object) context.Fail(item, "expected a node: an object with \"$type\" and \"name\"");
    const ContentValue* typeName = item.Find("$type");
    if (!typeName || typeName->kind != ContentValue::Kind::String) context.Fail(item, "a node needs a \"$type\"");
    bool ambiguous = false;
    const TypeInfo* type = TypeRegistry::Find(typeName->text, &ambiguous);
    if (!type) {
      context.Fail(*typeName, ambiguous ? "the type name \"" + typeName->text + "\" is ambiguous: write its full name"
                                        : "unknown type \"" + typeName->text + "\"");
    }
    if (!type->IsA(TypeOf<Node>()) || !type->create) {
      context.Fail(*typeName, type->name + (type->create ? " is not a node type" : " cannot be created (it is a base)"));
    }
    const ContentValue* name = item.Find("name");
    if (!name || name->kind != ContentValue::Kind::String || name->text.empty()) context.Fail(item, "a node needs a \"name\"");
    // Names must be unique within the list, because connections and references find their node by
    // name and FindIn returns the first match.
    if (FindIn(list, name->text)) context.Fail(*name, "a second node is named \"" + name->text + "\"");

    auto* node = static_cast<Node*>(type->create());
    // The object table takes ownership before any field is read, so a failure further down does
    // not leak the node. The list holds just a reference.
    ObjectTable::Current()->Add(std::unique_ptr<Object>(node), type);
    node->SetName(name->text);
    list.items.emplace_back(node);

    // Fields go to the node's description; any other key is an output port's connection.
    const std::vector<ListPort> listPorts = node->ListPorts();
    ContentValue fields = ContentValue::Object();
    // The rebuilt object keeps the place of the original, so that errors about it can still name
    // the source and line.
    fields.line = item.line;
    fields.source = item.source;
    for (const auto& [key, value] : item.members) {
      if (key == "$type" || key == "name") continue;
      if (!type->FindField(key)) {
        NoteConnection(pending, node, key, value, context);
        continue;
      }
      // Connection keys are cut out of this copy, while the content itself stays whole for the
      // pending connections that point into it.
      ContentValue copy = value;
      for (const ListPort& listPort : listPorts) {
        if (key != listPort.field || copy.kind != ContentValue::Kind::Array) continue;
        for (std::size_t i = 0; i < copy.items.size(); ++i) {
          ContentValue& entry = copy.items[i];
          if (entry.kind != ContentValue::Kind::Object) continue;
          // For key "conditions" and i = 0 the port is "conditions 0". With entryKey "then", the
          // entry {"condition": "Opened", "then": "Next"} notes a connection to "Next" and keeps
          // {"condition": "Opened"} for the field reader.
          const std::string port = key + " " + std::to_string(i);
          for (auto member = entry.members.begin(); member != entry.members.end(); ++member) {
            if (member->first != listPort.entryKey) continue;
            // The original value stays put, so that its line can be named later.
            NoteConnection(pending, node, port, value.items[i].members[member - entry.members.begin()].second, context);
            // Erasing invalidates `member`, so the offset into the original is used before this
            // and the loop ends right after.
            entry.members.erase(member);
            break;
          }
        }
      }
      fields.members.emplace_back(key, std::move(copy));
    }
    // Fields come before ports, because a node with a list field declares one output per entry and
    // needs the list filled. The node's own check runs last and can look at both.
    context.ReadFields(*type, node, fields);
    node->DeclarePorts();
    node->OnRead(context, item);
    return node;
  }
};

void Serializer<NodeList>::Read(NodeList& value, const ContentValue& content, ReadContext& context) {
  if (content.kind != ContentValue::Kind::Array) FailExpected(context, content, Expected());
  value.items.clear();
  // Must be in force while the nodes are read, since DeferNodeReference picks up the current list
  // at that moment.
  ReadingScope scope(&value);
  std::vector<PendingConnection> pending;
  for (const ContentValue& item : content.items) NodeListReader::ReadNode(item, context, value, pending);

  for (const PendingConnection& connection : pending) {
    // Tested apart from Connect, so that a false result from Connect below can only mean a missing
    // input.
    if (!connection.from->GetOutputPort(connection.port)) {
      // A misspelt field reads as a connection from a port of that name; say both.
      context.Fail(*connection.at, connection.from->Type()->name + " has no field or output port \"" + connection.port + "\"");
    }
    Node* target = FindIn(value, connection.target);
    if (!target) context.Fail(*connection.at, "no node is named \"" + connection.target + "\" in this graph");
    std::string input = connection.targetPort;
    // The short form takes the target's first declared input. If the target has none, `input`
    // stays empty, Connect fails and the message leaves the port name out.
    if (input.empty()) {
      for (const NodePort& port : target->Ports()) {
        if (!port.IsOutput()) {
          input = port.fieldName();
          break;
        }
      }
    }
    if (!connection.from->Connect(connection.port, *target, input)) {
      context.Fail(*connection.at, "node \"" + connection.target + "\" has no input port" +
                                       (input.empty() ? std::string() : " \"" + input + "\""));
    }
  }
}

void Serializer<NodeList>::Write(const NodeList& value, ContentValue& content, WriteContext& context) {
  content = ContentValue::Array();
  for (const Ref<Node>& ref : value.items) {
    const Node* node = ref.Get();
    if (!node) continue;
    ContentValue item;
    context.WriteFields(*node->Type(), node, item);
    // Both inserts go to the front, so "$type" ends up first and "name" second.
    item.members.insert(item.members.begin(), {"name", ContentValue::String(node->Name())});
    item.members.insert(item.members.begin(), {"$type", ContentValue::String(node->Type()->name)});
    for (const NodePort& port : node->Ports()) {
      if (!port.IsOutput() || port.Connections().empty()) continue;
      const PortConnection& first = port.Connections().front();
      ContentValue to = ContentValue::Object();
      to.Set("node", ContentValue::String(first.node ? first.node->Name() : ""));
      to.Set("port", ContentValue::String(first.port));
      // A list entry's connection is written beside the fields, under its port name such as
      // "conditions 0". That reads back, because ReadNode treats a key that is no field as an
      // output port.
      item.Set(port.fieldName(), std::move(to));
    }
    content.items.push_back(std::move(item));
  }
}

void DeferNodeReference(ObjectId& slot, const ContentValue& content, ReadContext& context, bool (*accepts)(Object*),
                        const std::string& expected) {
  // Captured now, because readingList is reset by the time the binding runs. Text, source and line
  // are copied, so the binding does not need the content; the list, the slot and the context are
  // held by pointer and must stay in place until then.
  const NodeList* list = readingList;
  const std::string path = content.text;
  const int source = content.source;
  const int line = content.line;
  ReadContext* where = &context;
  ObjectId* target = &slot;
  context.DeferBinding([=] {
    Node* found = nullptr;
    if (list) {
      found = FindIn(*list, path);
    } else if (const std::size_t slash = path.rfind('/'); slash != std::string::npos && AssetDatabase::Current()) {
      if (auto* graph = AssetDatabase::Current()->Find<NodeGraph>(path.substr(0, slash))) {
        found = graph->FindNode(path.substr(slash + 1)).Get();
      }
    }
    if (!found) {
      where->Fail(source, line,
                  "no node is named \"" + path + "\" (expected " + (list ? "a node of this graph" : "\"<graph>/<node>\"") +
                      " of type " + expected + ")");
    }
    // The type can be checked only here, once the node is found. `accepts` uses a dynamic_cast, so
    // nodes of derived types pass.
    if (!accepts(found)) where->Fail(source, line, "\"" + path + "\" is " + found->Type()->name + ", expected " + expected);
    *target = found->Id();
  });
}

void NodeGraph::Describe(TypeBuilder<NodeGraph>& type) { type.Base<Asset>().Field("nodes", &NodeGraph::nodes); }

Ref<Node> NodeGraph::FindNode(std::string_view name) const { return FindIn(nodes, name); }

void NodeGraph::OnRead(ReadContext&) {
  for (const Ref<Node>& node : nodes.items) {
    // Until this runs graph() is null, so DeclarePorts, a node's own OnRead and
    // OnCreateConnection, which are called while the list is read, cannot use it.
    if (node) node->graph_ = this;
  }
}

void NodeGraph::OnEnabled() {
  for (const Ref<Node>& node : nodes.items) {
    // Runs in list order, so a node's Init must not expect nodes further down to be initialised.
    if (node) node->Init();
  }
}

}  // namespace engine
