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
#include "WebpEncoder.h"

namespace bake {
namespace {

struct Job {
  SceneObject* object;
  Picture* picture;
  RenderedPicture rendered;
  std::vector<uint8_t> webp;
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
  ParallelFor(jobs.size(), [&](size_t i) { jobs[i].rendered = renderer.Render(jobs[i].picture->shapes); });
  // Encoding takes longest for the largest pictures: those start first, so that no core is left with one at the end.
  std::vector<Job*> bySize;
  for (Job& job : jobs) bySize.push_back(&job);
  std::ranges::stable_sort(bySize, std::greater{}, [](const Job* job) { return job->rendered.rgba.size(); });
  ParallelFor(bySize.size(), [&](size_t i) {
    Job& job = *bySize[i];
    if (job.rendered.rgba.empty()) return;
    job.webp = EncodeWebp(job.rendered);
    if (job.webp.empty()) document->Fail(job.picture->shapes.front(), "cannot encode this picture");
  });

  const std::filesystem::path pictureFolder = std::filesystem::path("pictures") / scene.name;
  OutputFiles output(contentDir);
  std::map<std::string, int> counts;
  for (Job& job : jobs) {
    if (job.webp.empty()) continue;
    const std::string file = job.object->name + "-" + std::to_string(++counts[job.object->name]) + ".webp";
    job.picture->file = (pictureFolder / file).generic_string();
    job.picture->box = job.rendered.box;
    output.Write(job.picture->file, {reinterpret_cast<const char*>(job.webp.data()), job.webp.size()});
  }
  for (SceneObject& object : scene.objects) {
    std::erase_if(object.pictures, [](const Picture& picture) { return picture.file.empty(); });
  }
  PlaceObjects(scene, renderer, *document);

  const std::filesystem::path data =
      std::filesystem::path(scene.kind == "template" ? "templates" : "scenes") / (scene.name + ".json");
  output.Write(data, SceneJson(scene).dump(1) + "\n");
  output.Commit();
  output.RemoveOthersIn(pictureFolder);
  return contentDir / data;
}

}  // namespace bake
