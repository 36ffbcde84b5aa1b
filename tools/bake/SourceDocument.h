// One scene or template SVG as bake reads it: parsed once, with the shared symbols of kit files brought in, and the
// file and line of every element kept so that each fault names the place an artist can open.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "BakeError.h"

namespace bake {

class SourceDocument {
 public:
  // Throws BakeError for a malformed file, a missing kit file or a missing symbol.
  static std::unique_ptr<SourceDocument> Load(const std::filesystem::path& file);
  SourceDocument(const SourceDocument&) = delete;
  SourceDocument& operator=(const SourceDocument&) = delete;

  pugi::xml_node Root() const { return document_->document_element(); }
  const std::filesystem::path& File() const { return file_; }
  // Where a node was written; a node that bake made itself answers with the line of its nearest written ancestor.
  Location Where(pugi::xml_node node) const;
  [[noreturn]] void Fail(pugi::xml_node node, const std::string& what) const { throw BakeError(Where(node), what); }

 private:
  // The kit files read for one source: each is read once, and a kit that comes back to itself is caught.
  struct Kits {
    std::vector<std::filesystem::path> open;
    std::map<std::filesystem::path, std::unique_ptr<SourceDocument>> loaded;
  };

  SourceDocument(const std::filesystem::path& file, Kits& kits);
  void InlineKitUses(Kits& kits);
  void InlineUse(pugi::xml_node use, Kits& kits);
  void CopyReferencedResources(pugi::xml_node copy, const SourceDocument& kit);
  pugi::xml_node Defs();
  void RememberCopy(pugi::xml_node from, pugi::xml_node to, const SourceDocument& kit);

  std::filesystem::path file_;
  std::unique_ptr<pugi::xml_document> document_ = std::make_unique<pugi::xml_document>();
  std::unordered_map<const void*, Location> where_;
};

}  // namespace bake
