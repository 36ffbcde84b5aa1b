/*
 * Ties the films to the world: scene files can name the view and tap components, and each film's
 * scene gets a script that adds its director and a camera rig. The director's steps activate views
 * and the rig follows them, so the two meet only through the scene's objects.
 */
#include "frontend/films/Films.h"

#include <memory>
#include <string>

#include "frontend/films/CameraRig.h"
#include "frontend/films/CameraView.h"
#include "frontend/films/E1Manager1.h"
#include "frontend/films/E2Manager1.h"
#include "frontend/films/E3Manager1.h"
#include "frontend/films/E4Manager1.h"
#include "frontend/films/Ending1.h"
#include "frontend/films/Ending2.h"
#include "frontend/films/Ending3.h"
#include "frontend/films/FilmTap.h"
#include "game/Constants.h"

namespace frontend {

namespace {

// Each film's scene gets a director and the camera rig on one object of its own.
template <class Director>
void RegisterFilm(engine::World& world, std::string_view scene) {
  // The lambda captures nothing, since the director's type is fixed by the template argument.
  world.RegisterScene(std::string(scene), [](engine::World&, engine::Object& root) {
    engine::Object& director = root.AddChild("Director");
    director.Add<Director>();
    director.Add<CameraRig>();
  });
}

}  // namespace

void RegisterFilms(engine::World& world) {
  world.RegisterComponent("CameraView", [] { return std::make_unique<CameraView>(); });
  world.RegisterComponent("FilmTap", [] { return std::make_unique<FilmTap>(); });
  // The films load one another by these same constants. A scene left out here would open without a
  // director, and so without a timeline to lead on from it.
  RegisterFilm<E1Manager1>(world, game::SCENE_EPISODE_1);
  RegisterFilm<E2Manager1>(world, game::SCENE_EPISODE_2);
  RegisterFilm<E3Manager1>(world, game::SCENE_EPISODE_3);
  RegisterFilm<E4Manager1>(world, game::SCENE_EPISODE_4);
  RegisterFilm<Ending1>(world, game::SCENE_ENDING_1);
  RegisterFilm<Ending2>(world, game::SCENE_ENDING_2);
  RegisterFilm<Ending3>(world, game::SCENE_ENDING_3);
}

}  // namespace frontend
