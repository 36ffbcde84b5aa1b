/*
 * Parses an SVG, notes the file and line of its nodes, then swaps each use element that names
 * another file for a group holding a copy of the element it names. A kit goes through the same
 * constructor, so its own outside uses are already inlined when a symbol is copied out of it. Kits
 * travels down this recursion with the chain of files still being built and the kits already read.
 * Positions live in where_, keyed by pugixml's node pointer. They are taken before inlining,
 * because nodes added later have no offset in the text and are entered by hand.
 */
#include "SourceDocument.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "ReadAll.h"

namespace bake {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::optional<std::string> text = ReadAll(file);
  if (!text) throw BakeError({file.string(), 1}, "cannot be read");
  return std::move(*text);
}

// A plain href wins over xlink:href, even when it is empty; with neither attribute the result is
// an empty view. The view points into the document, so InlineUse takes a copy.
std::string_view Href(pugi::xml_node node) {
  if (auto href = node.attribute("href")) return href.value();
  return node.attribute("xlink:href").value();
}

// Only gathers: InlineUse inserts and removes siblings, which would disturb a walk still going
// over them. An href that starts with # stays within the file and is left alone.
void CollectKitUses(pugi::xml_node node, std::vector<pugi::xml_node>& uses) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string_view href = Href(child);
    if (std::string_view(child.name()) == "use" && !href.empty() && href.front() != '#') uses.push_back(child);
    CollectKitUses(child, uses);
  }
}

pugi::xml_node FindId(pugi::xml_node within, std::string_view id) {
  return within.find_node(
      [id](pugi::xml_node n) { return n.type() == pugi::node_element && n.attribute("id").value() == id; });
}

// The ids that a subtree refers to with url(#id) or href="#id".
std::vector<std::string> ReferencedIds(pugi::xml_node subtree) {
  static const std::regex url(R"(url\(\s*['"]?#([^)'"\s]+))");
  std::vector<std::string> ids;
  auto visit = [&](pugi::xml_node node) {
    for (pugi::xml_attribute attribute : node.attributes()) {
      const std::string value = attribute.value();
      const std::string_view name = attribute.name();
      if ((name == "href" || name == "xlink:href") && value.starts_with('#')) ids.push_back(value.substr(1));
      // One attribute may hold several: "fill:url(#a);stroke:url('#b')" gives a and b.
      for (std::sregex_iterator m(value.begin(), value.end(), url), end; m != end; ++m) ids.push_back((*m)[1]);
    }
  };
  visit(subtree);
  // The XPath yields descendants only, hence the separate visit of the subtree's own root above.
  for (const pugi::xpath_node& found : subtree.select_nodes(".//*")) visit(found.node());
  return ids;
}

}  // namespace

// The kits can go when this returns, since their symbols have been copied into the document.
std::unique_ptr<SourceDocument> SourceDocument::Load(const std::filesystem::path& file) {
  Kits kits;
  return std::unique_ptr<SourceDocument>(new SourceDocument(file, kits));
}

SourceDocument::SourceDocument(const std::filesystem::path& file, Kits& kits) : file_(file) {
  const std::string text = ReadFile(file);
  const pugi::xml_parse_result parsed = document_->load_buffer(text.data(), text.size());
  std::vector<size_t> lineStarts{0};
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lineStarts.push_back(i + 1);
  auto lineOf = [&](ptrdiff_t offset) {
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset)) -
                            lineStarts.begin());
  };
  if (!parsed)
    throw BakeError({file.string(), lineOf(parsed.offset)}, std::string("malformed SVG: ") + parsed.description());
  for (const pugi::xpath_node& found : document_->select_nodes("//node()")) {
    const pugi::xml_node node = found.node();
    if (node.offset_debug() >= 0) where_[node.internal_object()] = {file.string(), lineOf(node.offset_debug())};
  }
  if (std::string_view(Root().name()) != "svg") Fail(Root(), "the outermost element is not <svg>");
  // On the chain only while its uses are inlined: a kit met again in that time leads back to
  // itself.
  kits.open.push_back(std::filesystem::weakly_canonical(file));
  InlineKitUses(kits);
  kits.open.pop_back();
}

Location SourceDocument::Where(pugi::xml_node node) const {
  for (; node; node = node.parent()) {
    if (auto found = where_.find(node.internal_object()); found != where_.end()) return found->second;
  }
  return {file_.string(), 1};
}

void SourceDocument::InlineKitUses(Kits& kits) {
  std::vector<pugi::xml_node> uses;
  CollectKitUses(*document_, uses);
  for (pugi::xml_node use : uses) InlineUse(use, kits);
}

void SourceDocument::InlineUse(pugi::xml_node use, Kits& kits) {
  const std::string href(Href(use));
  const size_t hash = href.find('#');
  if (hash == std::string::npos || hash + 1 == href.size())
    Fail(use, "a kit symbol is named as file.svg#id, not " + href);
  const std::string kitName = href.substr(0, hash), id = href.substr(hash + 1);
  // Kit names are relative to the file that uses them, not to the working directory.
  const std::filesystem::path kitFile = (file_.parent_path() / kitName).lexically_normal();
  if (!std::filesystem::is_regular_file(kitFile)) Fail(use, "no kit file " + kitName);
  const std::filesystem::path key = std::filesystem::weakly_canonical(kitFile);
  // Must come before the lookup in loaded: a kit still being built has a null entry there and
  // would be read again without end.
  if (std::ranges::find(kits.open, key) != kits.open.end()) Fail(use, "kit file " + kitName + " uses itself");
  // The nested constructor may add kits to the same map; a std::map keeps this reference valid
  // meanwhile.
  auto& kit = kits.loaded[key];
  if (!kit) kit.reset(new SourceDocument(kitFile, kits));
  const pugi::xml_node symbol = FindId(kit->Root(), id);
  if (!symbol) Fail(use, kitName + " has no symbol #" + id);

  // <use x y transform> draws its target moved by (x, y) after its own transform: a group says the same.
  pugi::xml_node group = use.parent().insert_child_before("g", use);
  where_[group.internal_object()] = Where(use);
  std::string transform = use.attribute("transform").value();
  if (use.attribute("x") || use.attribute("y")) {
    // The rightmost function acts first, so the shift goes last in the list: scale(2) with x=3
    // becomes "scale(2) translate(3 0)" and moves the origin to 6.
    transform +=
        " translate(" + std::string(use.attribute("x").as_string("0")) + " " + use.attribute("y").as_string("0") + ")";
  }
  if (!transform.empty()) group.append_attribute("transform") = transform.c_str();
  for (pugi::xml_attribute attribute : use.attributes()) {
    static const std::vector<std::string_view> consumed{"href", "xlink:href", "x", "y", "width", "height", "transform"};
    // What remains, such as a fill or the use's own id, moves to the group, where the copy can
    // inherit the fill.
    if (std::ranges::find(consumed, std::string_view(attribute.name())) == consumed.end()) group.append_copy(attribute);
  }
  // The symbol may use the kit's namespace prefixes, such as xlink:.
  for (pugi::xml_attribute declared : kit->Root().attributes()) {
    const std::string_view name = declared.name();
    if (name.starts_with("xmlns:") && !Root().attribute(declared.name())) Root().append_copy(declared);
  }
  pugi::xml_node copy = group.append_copy(symbol);
  RememberCopy(symbol, copy, *kit);
  // Two uses of one symbol would otherwise leave two elements with its id.
  copy.remove_attribute("id");
  // A symbol element is not drawn where it stands, but a group is; the attributes removed here
  // have no meaning on a group.
  if (std::string_view(copy.name()) == "symbol") {
    copy.set_name("g");
    copy.remove_attribute("viewBox");
    copy.remove_attribute("preserveAspectRatio");
  }
  CopyReferencedResources(copy, *kit);
  use.parent().remove_child(use);
}

// A kit symbol may fill with the kit's own gradients: those come along into this file's <defs>, unless an element of
// that id is here already.
void SourceDocument::CopyReferencedResources(pugi::xml_node copy, const SourceDocument& kit) {
  for (const std::string& id : ReferencedIds(copy)) {
    if (FindId(*document_, id)) continue;
    const pugi::xml_node resource = FindId(kit.Root(), id);
    if (!resource) continue;
    // Added before its own references are followed, so resources that refer to each other are
    // found by FindId on the next round and the recursion ends.
    pugi::xml_node added = Defs().append_copy(resource);
    RememberCopy(resource, added, kit);
    CopyReferencedResources(added, kit);
  }
}

pugi::xml_node SourceDocument::Defs() {
  if (pugi::xml_node defs = Root().child("defs")) return defs;
  pugi::xml_node defs = Root().prepend_child("defs");
  where_[defs.internal_object()] = Where(Root());
  return defs;
}

// Walks both trees in step, so it is called while the copy still has the shape of its source.
// Asking the kit's Where carries positions through nested kits: a fault names the file the element
// was first written in.
void SourceDocument::RememberCopy(pugi::xml_node from, pugi::xml_node to, const SourceDocument& kit) {
  where_[to.internal_object()] = kit.Where(from);
  for (pugi::xml_node f = from.first_child(), t = to.first_child(); f && t; f = f.next_sibling(), t = t.next_sibling())
    RememberCopy(f, t, kit);
}

}  // namespace bake
