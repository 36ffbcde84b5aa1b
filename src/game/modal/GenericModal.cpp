/*
 * Puts one picture on the modal's content and fades it in over the scene. The named Show picks the
 * file from the current mission and then calls the plain Show, which hides the back button and
 * raises the flags. Close reverses this, lets a waiting dialog go on, and leaves the destroy to
 * the end of the backdrop's fade.
 */
#include "game/modal/GenericModal.h"

#include <spdlog/spdlog.h>

#include "engine/Object.h"
#include "engine/World.h"
#include "game/config/Parameters.h"
#include "game/config/RemoteConfigManager.h"
#include "game/config/RemoteConfigParams.h"
#include "game/modal/CanvasGroupFader.h"
#include "game/room/Fades.h"
#include "game/scene/ServiceHooks.h"
#include "game/state/Tools.h"
#include "game/text/Languages.h"

namespace game {

void GenericModal::OnCreate() {
  ModalBase::OnCreate();
  GetObject().SetName("GenericModal");
  GetObject().order = SORTING_ORDER;
}

void GenericModal::Show() {
  Tools::HideBackButton();
  Parameters::SHOWING_MODAL = true;
  FadeBackdrop(0.5f, kBackdropFade);
  if (canvasGroupFader) canvasGroupFader->FadeIn({});
  Showing = true;
}

void GenericModal::Show(std::string_view name) {
  Tools::HideBackButton();
  Parameters::SHOWING_MODAL = true;
  // Only a known mission becomes part of the picture's path.
  const std::string mission = Tools::GetCurrentMission();
  // An unknown mission or a missing content object is logged, and the modal still opens with
  // whatever its template holds.
  if (engine::Object* content = Content(); content && MissionFileName(mission)) {
    const std::string file = "pictures/Sprites/" + mission + "/Modals/" + std::string(name) + ".webp";
    // A content without a picture gets one of 800 by 600 centred on it. An existing picture
    // changes only its file and keeps its box.
    if (content->pictures.empty())
      content->pictures.push_back({file, {-400, -300, 400, 300}, 0});
    else
      content->pictures.front().file = file;
  } else {
    spdlog::error("A picture modal cannot show \"{}\" for the mission \"{}\"", name, mission);
  }
  Show();
}

// The box is set before Show(name), which leaves it as it is. A size of 600 by 400 gives {-300,
// -200, 300, 200}, centred on the content.
void GenericModal::Show(std::string_view name, float width, float height) {
  if (engine::Object* content = Content(); content && !content->pictures.empty())
    content->pictures.front().box = {-width / 2, -height / 2, width / 2, height / 2};
  Show(name);
}

void GenericModal::Close() {
  Tools::ShowBackButton();
  FadeBackdrop(0, kBackdropFade, [this] { Destroy(); });
  if (canvasGroupFader) canvasGroupFader->FadeOut({});
  Showing = false;
  ServiceHooks& hooks = Services();
  // Each hook may be unset, so it is tested before it is called, and the dialog is asked about
  // only when an overlay exists.
  const bool overlay = hooks.overlayExists && hooks.overlayExists();
  if (overlay && hooks.dialogShowing && hooks.dialogShowing() && hooks.clickEmptyDialog) hooks.clickEmptyDialog();
}

void GenericModal::Destroy() {
  Parameters::SHOWING_MODAL = false;
  GetObject().Destroy();
}

void GenericModal::ClickComingSoonLink() {
  const std::string address = RemoteConfigManager::Instance(GetWorld())
                                  .GetStringRemoteConfigParameter(RemoteConfigParams::ComingSoonUrlAndroid);
  if (address.empty() || !Services().openUrl) return;
  Services().openUrl(address);
}

LOOSE_ENDS_HANDLERS(GenericModal, engine::Component, Close, ClickComingSoonLink)

}  // namespace game
