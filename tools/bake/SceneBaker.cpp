/*
 * Turns one scene file into pictures and a JSON file in two parallel passes followed by a
 * sequential one. The first pass renders and splits the pictures, the second encodes the pieces,
 * and the last names and writes them in scene order, places the objects and writes the data. Files
 * are committed after all of this has succeeded, and leftovers in the scene's picture folder are
 * removed after that.
 */
#include "SceneBaker.h"

#include <algorithm>
#include <functional>
#include <map>

#include "OutputFiles.h"
#include "ParallelFor.h"
#include "PictureRenderer.h"
#include "SceneJson.h"
#include "SceneLayout.h"
#include "SceneReader.h"
#include "SourceDocument.h"
#include "SparsePicture.h"
#include "UniformPicture.h"
#include "WebpEncoder.h"

namespace bake {
namespace {

// Points into the scene, so neither the objects nor their picture vectors may be resized or
// replaced while jobs are in use. `webp` runs parallel to `pieces`.
struct Job {
  SceneObject* object;
  Picture* picture;
  std::vector<RenderedPicture> pieces;  // the picture, or the pieces of a sparse one
  std::vector<std::vector<uint8_t>> webp;
};

}  // namespace

std::filesystem::path BakeSceneFile(const std::filesystem::path& source, const std::filesystem::path& contentDir) {
  const std::unique_ptr<SourceDocument> document = SourceDocument::Load(source);
  Scene scene = ReadScene(*document);
  const PictureRenderer renderer(*document, scene);

  std::vector<Job> jobs;
  for (SceneObject& object : scene.objects) {
    for (Picture& picture : object.pictures) jobs.push_back({&object, &picture, {}, {}});
  }
  ParallelFor(jobs.size(), [&](size_t i) {
    RenderedPicture rendered = renderer.Render(jobs[i].picture->shapes);
    // The job keeps no pieces, so the later steps pass over it.
    if (rendered.rgba.empty()) return;
    ShrinkUniform(rendered);
    jobs[i].pieces = SplitSparse(rendered);
    // An empty split means that the picture stays whole, as a single piece.
    if (jobs[i].pieces.empty()) jobs[i].pieces.push_back(std::move(rendered));
    // Sized here so that the encoding threads each fill a slot of their own and never grow a
    // vector that they share.
    jobs[i].webp.resize(jobs[i].pieces.size());
  });
  // Encoding takes longest for the largest pictures: those start first, so that no core is left with one at the end.
  std::vector<std::pair<Job*, size_t>> bySize;
  for (Job& job : jobs)
    for (size_t piece = 0; piece < job.pieces.size(); ++piece) bySize.emplace_back(&job, piece);
  std::ranges::stable_sort(bySize, std::greater{},
                           [](const auto& entry) { return entry.first->pieces[entry.second].rgba.size(); });
  ParallelFor(bySize.size(), [&](size_t i) {
    auto [job, piece] = bySize[i];
    job->webp[piece] = EncodeWebp(job->pieces[piece]);
    if (job->webp[piece].empty()) document->Fail(job->picture->shapes.front(), "cannot encode this picture");
  });

  const std::filesystem::path pictureFolder = std::filesystem::path("pictures") / scene.name;
  OutputFiles output(contentDir);
  std::map<std::string, int> counts;
  std::map<const SceneObject*, std::vector<Picture>> written;
  for (Job& job : jobs) {
    std::vector<Picture>& pictures = written[job.object];
    for (size_t piece = 0; piece < job.pieces.size(); ++piece) {
      // Numbering follows the order of the jobs, not the order in which threads finish, so names
      // are repeatable. The count belongs to the name and not the object: if one "door" has two
      // pieces and another has one, they become door-1, door-2 and door-3.
      const std::string file = job.object->name + "-" + std::to_string(++counts[job.object->name]) + ".webp";
      // The copy keeps `after`, so all pieces of a split picture stay at the same depth among the
      // object's children.
      Picture& out = pictures.emplace_back(*job.picture);
      out.file = (pictureFolder / file).generic_string();
      out.box = job.pieces[piece].box;
      output.Write(out.file, {reinterpret_cast<const char*>(job.webp[piece].data()), job.webp[piece].size()});
    }
  }
  // A run that draws nothing has no picture.
  for (SceneObject& object : scene.objects) object.pictures = std::move(written[&object]);
  PlaceObjects(scene, renderer, *document);

  const std::filesystem::path data =
      std::filesystem::path(scene.kind == "template" ? "templates" : "scenes") / (scene.name + ".json");
  output.Write(data, SceneJson(scene).dump(1) + "\n");
  output.Commit();
  output.RemoveOthersIn(pictureFolder);
  return contentDir / data;
}

}  // namespace bake
