/*
 * Stacks the credit blocks into a column and moves it upward each frame until a timer or the
 * player ends the screen. Timer, Back and Escape all run OnClickBack, whose flag lets just the
 * first of them load a scene. cameFromEnding picks that scene and is lowered in OnEnd, after
 * OnClickBack has read it.
 */
#include "frontend/CreditsScene.h"

#include "engine/Label.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "frontend/MenuHooks.h"
#include "game/Constants.h"

namespace frontend {
namespace {

constexpr float SCREEN_BOTTOM = -600;
constexpr float BLOCK_GAP = 70;

}  // namespace

LOOSE_ENDS_HANDLERS(CreditsScene, MenuScreen, OnClickBack)

void CreditsScene::OnCreate() {
  Hooks().HideLoadingPanel();
  Invoke("OnClickBack", DURATION);
  // The blocks are drawn side by side in the file; here they are stacked into one column whose top starts just
  // below the screen.
  engine::Object* content = Child("Content");
  if (!content) return;
  if (const auto field = content->attributes.Field("speed"); !field.empty()) speed = std::stof(std::string(field));
  float top = 0;
  for (const auto& block : content->Children()) {
    float height = 0;
    if (auto* label = block->GetInChildren<engine::Label>()) height = label->box.y1 - label->box.y0;
    const float half = height / 2;
    // A block is placed by its centre: with heights 100 and 200, the first sits at -50, top
    // becomes -170, and the second sits at -270.
    block->position = {0, top - half};
    top -= height + BLOCK_GAP;
  }
  content->position = {0, SCREEN_BOTTOM};
}

void CreditsScene::OnFrame() {
  if (engine::Object* content = Child("Content")) content->position.y += speed * GetWorld().DeltaTime();
  MenuScreen::OnFrame();
}

void CreditsScene::OnClickBack() {
  if (leaving_) return;
  leaving_ = true;
  CancelInvoke("OnClickBack");
  PlayMenuSound(game::MenuSound::buttonClick);
  GetWorld().LoadScene(std::string(cameFromEnding ? game::SCENE_MENU : game::SCENE_OPTIONS));
}

void CreditsScene::OnEnd() {
  Hooks().VolumeDownAndDestroyAudio(game::MenuSound::endingTheme);
  cameFromEnding = false;
  Hooks().DestroyAudioSource(game::MenuSound::voyeur);
}

}  // namespace frontend
