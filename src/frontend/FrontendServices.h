// Plugs the screens and the films into the menu controller, the yes/no modal, the options and the text store.
#pragma once

namespace frontend {

void InstallFrontendServices();

}  // namespace frontend
