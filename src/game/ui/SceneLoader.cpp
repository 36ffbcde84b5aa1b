/*
 * Loads a scene in a routine that waits frame by frame, while the card is raised by the next fixed
 * step and not by LoadNewScene itself. The loading flag is only the request for the card:
 * OnFixedStep lowers it at once, so it does not tell whether a load is still under way.
 */
#include "game/ui/SceneLoader.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace game {

LOOSE_ENDS_HANDLERS(SceneLoader, engine::Component, LoadNewScene)

void SceneLoader::OnCreate() {
  const engine::ObjectAttributes& a = GetObject().attributes;
  scene = std::string(a.Field("scene"));
  if (const std::string_view card = a.Field("loadingContainer"); !card.empty())
    loadingContainer = GetWorld().SceneRoot().FindDeep(card);
  if (loadingContainer) loadingContainer->SetActive(false);
}

void SceneLoader::OnFixedStep() {
  if (!loading) return;
  loading = false;
  if (loadingContainer) loadingContainer->SetActive(true);
}

void SceneLoader::LoadNewScene() {
  if (scene.empty()) return;
  loading = true;
  Start(Load());
}

engine::Routine SceneLoader::Load() {
  const std::shared_ptr<engine::SceneLoad> load = GetWorld().LoadSceneAsync(scene);
  while (!load->done) co_await engine::NextFrame{};
  if (loadingContainer) loadingContainer->SetActive(false);
  if (endCallback) endCallback();
}

}  // namespace game
