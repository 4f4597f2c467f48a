// The news feed's costs: reading a feed of 500 posts (goal: under 5 ms), and one frame of the news list holding 2,000
// rows (goal: under 1 ms).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Folders.h"
#include "engine/SceneObject.h"
#include "engine/headless/Headless.h"
#include "online/RssReader.h"
#include "screens/menus/RssItemsScroller.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"

namespace {

// A feed as the store writes it, every post with its description, enclosure and date.
std::string FeedOf(int posts) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>News</title>";
  for (int i = 0; i < posts; ++i) {
    std::string n = std::to_string(i);
    // The 600 letters make up most of each post, about 300,000 bytes over 500 posts. The
    // remainders keep day and minute at two digits within valid ranges, 10 to 27 and 10 to 59:
    // post 55 gets day 11 and minute 15.
    text += "<item><title>Campaign update number " + n + "</title><description><![CDATA[<p>" + std::string(600, 'd') +
            "</p>]]></description><link>https://news.example.test/view/" + n +
            "</link><guid isPermaLink=\"true\">https://news.example.test/view/" + n + "</guid><pubDate>Tue, " +
            std::to_string(10 + i % 18) + " Mar 2024 16:" + std::to_string(10 + i % 50) +
            ":00 +0000</pubDate><author>team</author><enclosure url=\"https://pictures.example.test/" + n +
            ".jpg\" length=\"0\" type=\"image/jpeg\"/></item>";
  }
  return text + "</channel></rss>";
}

void BM_ReadFeedOf500Posts(benchmark::State& state) {
  std::string feed = FeedOf(500);
  for (auto _ : state) {
    // The constructor does the reading, so a new reader is made on each pass; its destruction is
    // timed as well.
    RssReader reader(feed);
    benchmark::DoNotOptimize(reader.rowNews.items.size());
  }
  state.counters["bytes"] = double(feed.size());
}
BENCHMARK(BM_ReadFeedOf500Posts)->Unit(benchmark::kMillisecond);

// The toolkit without a window: a frame is built and ended, its drawing lists made but never shown.
struct ListFrame {
  ListFrame() {
    folder = std::filesystem::temp_directory_path() / "pellmoor-feed-bench";
    std::filesystem::create_directories(folder / "Pellmoor");
    engine::SetDocumentsFolder(folder.string());
    engine::Headless::Install();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Kept as a flag, since a constructor has no benchmark state to report to; the benchmark
    // checks it before drawing its first frame.
    fontsLoaded = UIFonts::Load(*io.Fonts);
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    // The pixels are not used. The call is made because it builds the font atlas, which has to
    // exist before a frame starts when no renderer does that work.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.DisplaySize = ImVec2(1280, 800);
    io.DeltaTime = 1.0f / 60;
    // Keeps the toolkit from writing its window settings to an ini file in the working directory.
    io.IniFilename = nullptr;
    root = engine::SceneObject::Create("News");
    scroller = root->AddComponent<RssItemsScroller>();
    std::vector<std::shared_ptr<RssItemViewData>> items;
    for (int i = 0; i < 2000; ++i) {
      auto data = std::make_shared<RssItemViewData>();
      data->title = "Campaign update number " + std::to_string(i) + ": the winter rules, the new scenarios";
      data->appName = i % 2 ? "First app" : "Second app";
      data->pubDate = RssReader::ParseDate("Tue, 05 Mar 2024 16:00:00 +0000");
      items.push_back(std::move(data));
    }
    scroller->SetItems(items);
  }
  ~ListFrame() {
    ImGui::DestroyContext();
    engine::Engine::ResetForTests();
    engine::SetDocumentsFolder("");
    // With an error code the removal reports failure instead of throwing, which would end the
    // program from inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  void Frame(float scroll) {
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1280, 800));
    ImGui::Begin("News", nullptr, ImGuiWindowFlags_NoDecoration);
    // Scrolling comes before painting, so the frame pays for the rows at the new position and not
    // for those of the frame before.
    scroller->ScrollBy(scroll);
    UIPaintContext context;
    scroller->Paint(context);
    ImGui::End();
    ImGui::Render();
  }
  std::filesystem::path folder;
  std::shared_ptr<engine::SceneObject> root;
  RssItemsScroller* scroller = nullptr;
  bool fontsLoaded = false;
};

void BM_FrameOfTheListOf2000Rows(benchmark::State& state) {
  ListFrame list;
  if (!list.fontsLoaded) {
    state.SkipWithError("DejaVu Sans is missing (fonts-dejavu-core)");
    return;
  }
  // One frame outside the timing, so that the work of the first paint does not weigh on the mean.
  list.Frame(0);
  // Raised before use: frames 1 to 19 scroll by 1,150, frames 20 to 39 by -1,150, and frame 40
  // turns down again. Any forty frames in a row hold twenty steps each way, so the list swings
  // about the same stretch however long the run.
  int frame = 0;
  for (auto _ : state) {
    // Scrolling down and back, so that rows are recycled as they would be under the wheel.
    list.Frame(++frame % 40 < 20 ? 230.0f * 5 : -230.0f * 5);
  }
  // To be read against the 2,000 items: a much smaller number shows that rows are being reused.
  state.counters["rows made"] = double(list.scroller->RowCount());
}
BENCHMARK(BM_FrameOfTheListOf2000Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
