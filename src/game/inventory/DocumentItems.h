// Papers that the briefcase opens in a modal of their own when viewed: a manifest, a ticket, a map, a checklist.
// Each names the modal it opens, by the name that modal's object takes, so that viewing the paper again while its
// modal shows does not stack a second copy.
#pragma once

#include <array>
#include <string_view>

namespace game {

class HUD;

struct DocumentItem {
  std::string_view item;
  std::string_view modal;  // the object name the modal takes, looked for before a new one is made
  std::string_view templatePath;
  // With the modal already showing: whether the briefcase closes all the same.
  bool closeWhenShowing = true;
  // Other papers' modals that make way for this one.
  std::array<std::string_view, 2> closes{};
};

inline constexpr std::array<DocumentItem, 10> DOCUMENT_ITEMS = {{
    {"Manifest", "ManifestModal", "Prefabs/Train/ManifestModal", true, {"TicketModal"}},
    {"TrainTicket", "TicketModal", "Prefabs/Train/ModalTicket", true, {"ManifestModal"}},
    {"TrainTicketModified", "TicketModal", "Prefabs/Train/ModalTicket", true, {"ManifestModal"}},
    {"DuctMap", "ModalDucts", "Prefabs/Prison/ModalDucts", false, {}},
    {"EmbalmmentBook",
     "ModalEmbalmmentBook",
     "Prefabs/Museum/ModalEmbalmmentBook",
     true,
     {"ModalCartridge", "MapModal"}},
    {"BookPlane", "PlaneBookModal", "Prefabs/Hangar/ModalPlaneBook", true, {"ChecklistModal"}},
    {"Checklist", "ChecklistModal", "Prefabs/Hangar/ModalChecklist", true, {"PlaneBookModal"}},
    {"Cartridges", "ModalCartridge", "Prefabs/Museum/ModalCartridge", true, {"MapModal", "ModalEmbalmmentBook"}},
    {"Notebook", "ModalNotebook", "Prefabs/Disassembly/ModalNotebook", true, {}},
    {"MuseumMap", "MapModal", "Prefabs/Museum/MapModal", true, {"ModalEmbalmmentBook", "ModalCartridge"}},
}};

const DocumentItem* FindDocumentItem(std::string_view item);

// Opens the paper's modal, closing the briefcase and the papers it replaces. True when its modal was already
// showing, so nothing else happens.
bool OpenDocument(const DocumentItem& document, HUD& hud);

}  // namespace game
