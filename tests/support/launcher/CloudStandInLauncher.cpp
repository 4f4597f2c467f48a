// Serves the local stand-in of the cloud services until stopped, for trying online play by hand: the settings
// that point the game at it are written into the documents folder given, and a few players, the statistics and
// one in-app message are there to be found.
#include <chrono>
#include <ctime>
#include <iostream>
#include <thread>

#include "engine/Folders.h"
#include "persistence/FileManager.h"
#include "persistence/UserData.h"
#include "support/CloudStandIn.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: cloud_standin DOCUMENTS_FOLDER\n";
    return 2;
  }
  engine::SetDocumentsFolder(argv[1]);
  test_support::CloudStandIn cloud;
  cloud.Configure();
  if (UD::Save() != SaveFileResult::Written) {
    std::cerr << "could not write the settings under " << argv[1] << "\n";
    return 1;
  }
  cloud.AddUser({"bobby@example.org", "Bobby", 0});
  cloud.AddUser({"bobby2@example.org", "Bobby", 1});
  cloud.AddUser({"jeanne@example.org", "Jeanne", 0});
  cloud.PutStats({{"timestamp", {{"integerValue", std::to_string(std::time(nullptr))}}},
                  {"players", {{"integerValue", "3"}}},
                  {"newGames", {{"integerValue", "1"}}},
                  {"ongoingGames", {{"integerValue", "2"}}},
                  {"scenarios", {{"stringValue", "Marengo -- 2 ; Waterloo -- 1 ; "}}}});
  cloud.SetTable("messages", R"({"welcome": {"version": "0", "depth": 0, "isRetroactive": false,
    "title": "Welcome to online play", "text": "Sign up to play against other players.",
    "link": "https://example.org/online"}})");
  std::cout << "stand-in at " << cloud.Address() << "; settings written under " << argv[1] << std::endl;
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}
