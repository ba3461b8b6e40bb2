/*
 * Reads and parses a template's JSON file the first time its tree is asked for, then keeps the
 * result for later calls.
 */
#include "engine/content/template.h"

#include <fstream>
#include <sstream>

#include "engine/content/describe.h"
#include "engine/core/errors.h"

namespace engine {

void Template::Describe(TypeBuilder<Template>& type) { type.Base<Asset>(); }

const ContentValue& Template::Tree() const {
  if (!tree_) {
    std::ifstream in(path_, std::ios::binary);
    if (!in) throw ContentError(File(), 0, "the template file cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    tree_ = std::make_unique<ContentValue>(ParseJson(text.str(), File()));
    if (tree_->kind != ContentValue::Kind::Object) {
      // Copied before the reset destroys the node holding it; dropping the tree makes the next
      // call fail again.
      auto line = tree_->line;
      tree_.reset();
      throw ContentError(File(), line, "expected an object tree (an object with a name)");
    }
  }
  return *tree_;
}

}  // namespace engine
