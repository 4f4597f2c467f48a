// The asset manager: built-in resources, bundle folders opened once, picture files, and the caches per kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Folders.h"
#include "engine/Pictures.h"
#include "infra/AssetManager.h"
#include "infra/LogUtil.h"
#include "support/TestSupport.h"

namespace {

using test_support::LogContains;
using test_support::WriteText;

// Decodes any bytes but those starting with "bad" into a texture as wide as the bytes are long.
struct CountingLoader : engine::PictureLoader {
  // Counts every call, failed ones included. A request answered from a cache leaves it unchanged,
  // which is how the tests tell a cache hit from a fresh load.
  int decodes = 0;
  std::shared_ptr<engine::Texture> Decode(std::string_view bytes, engine::TextureFormat format) override {
    ++decodes;
    // Stands for a file that is no picture. Taking substr from position 0 is valid for shorter or
    // empty input too.
    if (bytes.substr(0, 3) == "bad") return nullptr;
    auto texture = std::make_shared<engine::Texture>();
    // The width reveals which file was read: a picture file holding the five bytes of the word
    // three gives a texture 5 wide.
    texture->width = int(bytes.size());
    texture->height = 1;
    // The requested format is passed through, so a test can see which one the manager asked for.
    texture->format = format;
    return texture;
  }
};

// An empty component whose only use is its type, by which LoadPrefab finds it on the copied
// object.
struct Badge : engine::Component {};

// Counts the messages that contain the text, however often it occurs within one. The tests for a
// single report need this number, because LogContains only tells whether there is a message at
// all.
int CountLogged(const std::string& text) {
  auto messages = test_support::LoggedMessages();
  return int(std::count_if(messages.begin(), messages.end(),
                           [&](const std::string& m) { return m.find(text) != std::string::npos; }));
}

// Each test works on its own copy of the bundle folders and an empty resources folder, with a
// picture loader that counts. The manager, the templates, the assets folder and the loader are
// shared by the whole process, so TearDown has to put them all back.
class AssetManagerTest : public test_support::PellmoorTest {
 protected:
  void SetUp() override {
    PellmoorTest::SetUp();
    LogUtil::Instance();
    // The fixtures are copied because several tests rewrite or add files, which must not change
    // the originals.
    std::filesystem::copy(std::string(PELLMOOR_TEST_FIXTURES) + "/bundles", Documents() + "/bundles",
                          std::filesystem::copy_options::recursive);
    alpha = Documents() + "/bundles/alpha";
    beta = Documents() + "/bundles/beta";
    assets = Documents() + "/assets";
    std::filesystem::create_directories(assets + "/resources");
    engine::SetAssetsFolder(assets);
    loader = std::make_shared<CountingLoader>();
    // The engine and the fixture share the loader, so the tests can read its count while the
    // manager uses it.
    engine::SetPictureLoader(loader);
    manager = AssetManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  void TearDown() override {
    // Everything global is undone before the base class tears down, so that no cached asset,
    // template or loader reaches the next test.
    engine::SetPictureLoader(nullptr);
    engine::SetAssetsFolder("");
    AssetManager::ClearTemplatesForTests();
    AssetManager::ResetForTests();
    PellmoorTest::TearDown();
  }

  std::string alpha, beta, assets;
  std::shared_ptr<CountingLoader> loader;
  AssetManager* manager = nullptr;
};

// The last argument of LoadResourceFromBundle asks for caching. Without it the opened bundle is
// still kept under its folder path, but the asset is read from disk at each request.
TEST_F(AssetManagerTest, WithoutCacheTheBundleOpensOnceButTheAssetLoadsEachTime) {
  auto first = manager->LoadResourceFromBundle<DataAsset>(alpha, "Notes", false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "first notes");
  auto bundle = manager->LoadResourceFromMemory<AssetBundle>(alpha);
  ASSERT_NE(bundle, nullptr);

  // Changing the file between two requests shows whether the second one went to the disk: new text
  // means it did.
  WriteText(alpha + "/Notes.txt", "second notes");
  auto second = manager->LoadResourceFromBundle<DataAsset>(alpha, "Notes", false);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->text, "second notes");
  EXPECT_EQ(manager->LoadResourceFromMemory<AssetBundle>(alpha), bundle) << "the bundle was opened again";
  // An asset would be kept under its bundle path joined with its name. Nothing may be there after
  // uncached requests.
  EXPECT_EQ(manager->LoadResourceFromMemory<DataAsset>(PathUtil::Combine(alpha, "Notes")), nullptr);
}

TEST_F(AssetManagerTest, WithCacheTheSecondRequestIsAnsweredFromTheMapUnderBundleAndName) {
  auto first = manager->LoadResourceFromBundle<DataAsset>(alpha, "Notes", true);
  ASSERT_NE(first, nullptr);
  WriteText(alpha + "/Notes.txt", "second notes");
  // The file now says something else, yet the same object comes back, so the disk was not asked.
  EXPECT_EQ(manager->LoadResourceFromBundle<DataAsset>(alpha, "Notes", true), first);
  EXPECT_EQ(manager->LoadResourceFromMemory<DataAsset>(PathUtil::Combine(alpha, "Notes")), first);
}

TEST_F(AssetManagerTest, TheSameAssetNameInTwoBundlesGivesTwoKeys) {
  auto fromAlpha = manager->LoadResourceFromBundle<engine::Texture>(alpha, "Flag", true);
  auto fromBeta = manager->LoadResourceFromBundle<engine::Texture>(beta, "Flag", true);
  ASSERT_TRUE(fromAlpha && fromBeta);
  // The loader makes the width from the file's length, so 10 and 15 prove that two different Flag
  // files were read and that neither took the other's place in the map.
  EXPECT_EQ(fromAlpha->width, 10);
  EXPECT_EQ(fromBeta->width, 15);
  EXPECT_EQ(manager->LoadResourceFromMemory<engine::Texture>(PathUtil::Combine(alpha, "Flag")), fromAlpha);
  EXPECT_EQ(manager->LoadResourceFromMemory<engine::Texture>(PathUtil::Combine(beta, "Flag")), fromBeta);
}

TEST_F(AssetManagerTest, ASpriteAskedWithCacheIsNotStoredBecauseSpritesHaveNoMap) {
  auto first = manager->LoadResourceFromBundle<engine::Sprite>(alpha, "Flag", true);
  auto second = manager->LoadResourceFromBundle<engine::Sprite>(alpha, "Flag", true);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  // Two decodes for two requests confirm that the cache flag had no effect for this kind.
  EXPECT_EQ(loader->decodes, 2);
  EXPECT_EQ(first->width, 10);
  EXPECT_EQ(first->pivotX, 0.5f);
  // Storing a sprite directly is ignored without an error, and the lookup after it finds nothing.
  manager->CacheResourceToMemory<engine::Sprite>("Flag", first);
  EXPECT_EQ(manager->LoadResourceFromMemory<engine::Sprite>("Flag"), nullptr);
}

// The caller gives a name without an extension, and the requested kind decides which files count:
// here March is found as an ogg file and Serif as a ttf file.
TEST_F(AssetManagerTest, SoundsAndFontsOfABundleAreItsFilesByName) {
  auto march = manager->LoadResourceFromBundle<AudioClip>(alpha, "March", false);
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(march->name, "March");
  EXPECT_EQ(march->filePath, alpha + "/March.ogg");
  auto font = manager->LoadResourceFromBundle<FontAsset>(alpha, "Serif", true);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->filePath, alpha + "/Serif.ttf");
  EXPECT_EQ(manager->LoadResourceFromBundle<FontAsset>(alpha, "Serif", true), font);
  EXPECT_EQ(manager->LoadResourceFromBundle<AudioClip>(alpha, "Serif", false), nullptr) << "a font is no sound";
}

TEST_F(AssetManagerTest, AMissingBundleIsLoggedOnceAndTriedAgainAtTheNextRequest) {
  const std::string later = Documents() + "/bundles/later";
  EXPECT_EQ(manager->LoadResourceFromBundle<AudioClip>(later, "March", false), nullptr);
  // Another asset name in the same missing folder adds no second message, because the report is
  // made per bundle.
  EXPECT_EQ(manager->LoadResourceFromBundle<AudioClip>(later, "Rappel", false), nullptr);
  EXPECT_EQ(CountLogged("no asset bundle at " + later), 1);
  // The failure itself is not stored as a bundle, so a folder that appears later can still be
  // opened.
  EXPECT_EQ(manager->LoadResourceFromMemory<AssetBundle>(later), nullptr);

  // The folder comes into being with this file. The request that failed before now succeeds, and a
  // wav file serves as a sound as well as an ogg file.
  WriteText(later + "/March.wav", "RIFF");
  auto march = manager->LoadResourceFromBundle<AudioClip>(later, "March", false);
  ASSERT_NE(march, nullptr);
  EXPECT_EQ(march->filePath, later + "/March.wav");
}

TEST_F(AssetManagerTest, AMissingAssetIsLoggedOnceAndAnswersNone) {
  EXPECT_EQ(manager->LoadResourceFromBundle<AudioClip>(alpha, "Rappel", false), nullptr);
  EXPECT_EQ(manager->LoadResourceFromBundle<AudioClip>(alpha, "Rappel", false), nullptr);
  // Both requests fail, but the same asset in the same bundle is reported only the first time.
  EXPECT_EQ(CountLogged("no asset Rappel in bundle " + alpha), 1);
  // A template is made in code and never lies in a bundle folder.
  EXPECT_EQ(manager->LoadResourceFromBundle<PrefabTemplate>(alpha, "Notes", false), nullptr);
}

TEST_F(AssetManagerTest, AnAssetNameCannotReachOutsideItsBundle) {
  // The file really exists beside the bundle, so a lookup that followed either name would find it.
  // Both the relative and the absolute form have to answer none.
  WriteText(Documents() + "/bundles/Secret.txt", "secret");
  EXPECT_EQ(manager->LoadResourceFromBundle<DataAsset>(alpha, "../Secret", false), nullptr);
  EXPECT_EQ(manager->LoadResourceFromBundle<DataAsset>(alpha, Documents() + "/bundles/Secret", false), nullptr);
}

TEST_F(AssetManagerTest, LoadResourceReadsBuiltInResourcesAndNeverStores) {
  WriteText(assets + "/resources/Sprites/Dice/Dice3.png", "three");
  // Built-in resources are also asked for without an extension, relative to the resources folder.
  auto dice = manager->LoadResource<engine::Sprite>("Sprites/Dice/Dice3", false);
  ASSERT_NE(dice, nullptr);
  EXPECT_EQ(dice->width, 5);
  // The texture inside the sprite is named without its extension here, whereas LoadTexture keeps
  // the full file name.
  EXPECT_EQ(dice->texture->name, "Dice3");
  EXPECT_EQ(AM::LoadResource<engine::Texture>("Sprites/Dice/Dice3")->width, 5);
  // Even the texture request just above left nothing in the map, although textures do have one.
  EXPECT_EQ(manager->LoadResourceFromMemory<engine::Texture>("Sprites/Dice/Dice3"), nullptr);

  WriteText(assets + "/resources/Notes.txt", "built in");
  EXPECT_EQ(manager->LoadResource<DataAsset>("Notes", false)->text, "built in");
  EXPECT_EQ(manager->LoadResource<DataAsset>("", false), nullptr);
  EXPECT_EQ(manager->LoadResource<AudioClip>("Sounds/Missing", false), nullptr);
  EXPECT_TRUE(LogContains("no built-in resource Sounds/Missing"));
}

TEST_F(AssetManagerTest, LoadResourceAsksTheMapFirstUnlessForced) {
  auto stored = std::make_shared<engine::Texture>();
  // An empty texture is placed under the path of a real file, so the pointer tells whether the map
  // or the disk answered.
  manager->CacheResourceToMemory<engine::Texture>("Sprites/Dice/Dice3", stored);
  WriteText(assets + "/resources/Sprites/Dice/Dice3.png", "three");
  EXPECT_EQ(manager->LoadResource<engine::Texture>("Sprites/Dice/Dice3", false), stored);
  auto forced = manager->LoadResource<engine::Texture>("Sprites/Dice/Dice3", true);
  ASSERT_NE(forced, nullptr);
  EXPECT_NE(forced, stored);
  // A forced load passes by the map and leaves its entry alone. LoadTexture and LoadDataAsset
  // behave differently: there the forced result replaces the entry.
  EXPECT_EQ(manager->LoadResourceFromMemory<engine::Texture>("Sprites/Dice/Dice3"), stored);
}

TEST_F(AssetManagerTest, TheMemoryMapsKeepOneEntryPerPathAndIgnoreEmptyPaths) {
  auto first = std::make_shared<AudioClip>();
  auto second = std::make_shared<AudioClip>();
  // An empty path is ignored when storing, so it can never become a key that later empty requests
  // would hit.
  manager->CacheResourceToMemory<AudioClip>("", first);
  EXPECT_EQ(manager->LoadResourceFromMemory<AudioClip>(""), nullptr);
  manager->CacheResourceToMemory<AudioClip>("Rappel", first);
  // Storing under a path already in use replaces the entry.
  manager->CacheResourceToMemory<AudioClip>("Rappel", second);
  EXPECT_EQ(manager->LoadResourceFromMemory<AudioClip>("Rappel"), second);
  EXPECT_EQ(manager->LoadResourceFromMemory<AudioClip>("rappel"), nullptr) << "keys are case-sensitive";
  EXPECT_EQ(manager->LoadResourceFromMemory<FontAsset>("Rappel"), nullptr) << "each kind has its own map";
}

// The second argument of LoadTexture forces a new load and the third keeps the result out of the
// cache. Each call sets errorMsg anew, so a message must be read before the next load.
TEST_F(AssetManagerTest, LoadTextureReportsEmptyAndMissingPathsAndNamesTheTextureAfterItsFile) {
  EXPECT_EQ(manager->LoadTexture("", false, false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadTexture] Texture path is empty.");
  EXPECT_TRUE(AM::hadError());

  const std::string missing = Documents() + "/Missing.png";
  EXPECT_EQ(manager->LoadTexture(missing, false, false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadTexture] Texture Not Found : " + missing);

  auto texture = manager->LoadTexture(alpha + "/Flag.png", false, false);
  ASSERT_NE(texture, nullptr);
  // A success clears the message left by the failure before it, and hadError on the facade
  // follows.
  EXPECT_EQ(manager->errorMsg(), "");
  EXPECT_FALSE(AM::hadError());
  EXPECT_EQ(texture->name, "Flag.png");
  EXPECT_EQ(texture->format, engine::TextureFormat::RGBA32);
  // The key is the full path with its extension, unlike the names used for bundles and resources.
  EXPECT_TRUE(manager->HasTexture(alpha + "/Flag.png"));
  EXPECT_EQ(manager->LoadTexture(alpha + "/Flag.png", false, false), texture);
  // Two requests and one decode: the second was answered from the map.
  EXPECT_EQ(loader->decodes, 1);

  auto reloaded = manager->LoadTexture(alpha + "/Flag.png", true, false);
  EXPECT_NE(reloaded, texture);
  // The reloaded texture has taken over the entry, so later plain requests get it and not the
  // first one.
  EXPECT_EQ(manager->LoadTexture(alpha + "/Flag.png", false, false), reloaded);
}

TEST_F(AssetManagerTest, LoadTextureWithoutCacheStoresNothingButStillAnswersAnEarlierTexture) {
  auto uncached = manager->LoadTexture(beta + "/Flag.png", false, true);
  ASSERT_NE(uncached, nullptr);
  EXPECT_FALSE(manager->HasTexture(beta + "/Flag.png"));

  auto cached = manager->LoadTexture(alpha + "/Flag.png", false, false);
  // The third argument stops only the storing. A texture that is already in the map is still
  // handed out.
  EXPECT_EQ(manager->LoadTexture(alpha + "/Flag.png", false, true), cached);
  manager->ClearTextures();
  EXPECT_FALSE(manager->HasTexture(alpha + "/Flag.png"));
  EXPECT_FALSE(manager->HasTexture(""));
}

TEST_F(AssetManagerTest, AFileThatIsNoPictureFailsWithAMessage) {
  EXPECT_EQ(manager->LoadTexture(alpha + "/Broken.png", false, false), nullptr);
  // Reading worked and decoding did not, which has a message of its own, apart from the one for a
  // missing file.
  EXPECT_EQ(manager->errorMsg(), "[loadTexture] Texture could not be decoded : " + alpha + "/Broken.png");
  // A failed decode leaves no empty entry behind, so a later request would try the file again.
  EXPECT_FALSE(manager->HasTexture(alpha + "/Broken.png"));
}

TEST_F(AssetManagerTest, LoadCursorIsAlwaysCachedUnnamedAndInArgb) {
  EXPECT_EQ(manager->LoadCursor("", false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadCursor] Cursor path is empty.");
  EXPECT_EQ(manager->LoadCursor(Documents() + "/none.png", false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadCursor] Cursor Not Found : " + Documents() + "/none.png");

  auto cursor = manager->LoadCursor(alpha + "/Flag.png", false);
  ASSERT_NE(cursor, nullptr);
  // Cursors ask the loader for ARGB32, where LoadTexture asks for RGBA32.
  EXPECT_EQ(cursor->format, engine::TextureFormat::ARGB32);
  EXPECT_EQ(cursor->name, "");
  // Cursors share the map of the textures, so HasTexture finds this one under its path.
  EXPECT_TRUE(manager->HasTexture(alpha + "/Flag.png"));
  EXPECT_EQ(manager->errorMsg(), "");
}

TEST_F(AssetManagerTest, LoadSpriteKeepsItsSpriteEvenWhenForcedAndLeavesTheTextureUncached) {
  auto sprite = manager->LoadSprite(alpha + "/Flag.png", false);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, 10);
  EXPECT_EQ(sprite->height, 1);
  // The picture was loaded for the sprite only. The sprite is what is kept, and the texture map
  // stays empty.
  EXPECT_FALSE(manager->HasTexture(alpha + "/Flag.png"));
  // The force flag does not replace a sprite that is already kept: the same pointer comes back and
  // the decode count stays at 1.
  EXPECT_EQ(manager->LoadSprite(alpha + "/Flag.png", true), sprite);
  EXPECT_EQ(loader->decodes, 1);

  EXPECT_EQ(manager->LoadSprite(Documents() + "/none.png", false), nullptr);
  // The message carries the loadTexture prefix because the picture of a sprite is fetched through
  // LoadTexture.
  EXPECT_EQ(manager->errorMsg(), "[loadTexture] Texture Not Found : " + Documents() + "/none.png");
}

TEST_F(AssetManagerTest, LoadKeepsTheObjectUnderItsPathAndReloadsWhenForced) {
  EXPECT_EQ(manager->Load("", false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadPrefab] Prefab path is empty");
  EXPECT_EQ(manager->Load("Prefabs/Nothing", false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadPrefab] Prefab path invalid : Prefabs/Nothing");

  WriteText(assets + "/resources/Data/Table.txt", "one");
  auto first = manager->LoadDataAsset<DataAsset>("Data/Table", false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "one");
  EXPECT_EQ(manager->errorMsg(), "");
  // The changed file shows the difference between the two calls below: the plain one still returns
  // the old object, the forced one reads the new text.
  WriteText(assets + "/resources/Data/Table.txt", "two");
  EXPECT_EQ(manager->LoadDataAsset<DataAsset>("Data/Table", false), first);
  auto forced = manager->LoadDataAsset<DataAsset>("Data/Table", true);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->text, "two");
  EXPECT_EQ(manager->LoadDataAsset<DataAsset>("Data/Table", false), forced) << "the forced load replaced the entry";
  // The entry under this path is a text asset. Asking for it as another kind gives null and not an
  // object of the wrong type.
  EXPECT_EQ(manager->LoadDataAsset<PrefabTemplate>("Data/Table", false), nullptr);
}

TEST_F(AssetManagerTest, LoadPrefabCopiesATemplateUnderItsParent) {
  // A template has to be registered under its path before LoadPrefab can copy it, since it is made
  // in code and not read from a folder.
  AssetManager::RegisterTemplate("Prefabs/Badge", PrefabTemplate::Of<Badge>("Badge"));
  auto parent = engine::SceneObject::Create("Panel");
  Badge* badge = manager->LoadPrefab<Badge>("Prefabs/Badge", parent.get(), false);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Object()->Parent(), parent.get());
  EXPECT_EQ(badge->Object()->Name(), "Badge");
  // The form without a parent puts the copy at the root. Each call makes a new object, so this
  // badge differs from the first.
  Badge* atRoot = manager->LoadPrefab<Badge>("Prefabs/Badge", false);
  ASSERT_NE(atRoot, nullptr);
  EXPECT_EQ(atRoot->Object()->Parent(), nullptr);
  EXPECT_NE(atRoot, badge);
  // A base type works as well, since the copy is searched for a component of the requested type or
  // one derived from it.
  EXPECT_EQ(manager->LoadPrefab<engine::Component>("Prefabs/Badge", nullptr, false)->Object()->Name(), "Badge");

  WriteText(assets + "/resources/Prefabs/Text.txt", "no template");
  // The resource is found here but is no template, so the message speaks of copying. A path that
  // leads nowhere is called invalid instead, as below.
  EXPECT_EQ(manager->LoadPrefab("Prefabs/Text", parent.get(), false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadPrefab] Prefab could not be copied : Prefabs/Text");
  EXPECT_EQ(manager->LoadPrefab("Prefabs/None", parent.get(), false), nullptr);
  EXPECT_EQ(manager->errorMsg(), "[loadPrefab] Prefab path invalid : Prefabs/None");
  // Only the first badge hangs under the panel. The copies at the root do not count, and the
  // failed loads left no half-made child.
  EXPECT_EQ(parent->ChildCount(), 1u);
}

TEST_F(AssetManagerTest, AudioClipsAreKeptByPathAndDroppedTogether) {
  EXPECT_EQ(manager->GetAudioClip("Rappel"), nullptr);
  EXPECT_EQ(manager->GetAudioClip(""), nullptr);
  auto clip = std::make_shared<AudioClip>();
  manager->AddAudioClip("", clip);
  // A null clip may be handed in without harm, and the lookup answers as if the path were unknown.
  manager->AddAudioClip("Retraite", nullptr);
  EXPECT_EQ(manager->GetAudioClip("Retraite"), nullptr);
  manager->AddAudioClip("Rappel", clip);
  EXPECT_EQ(manager->GetAudioClip("Rappel"), clip);
  manager->ClearAudioClips();
  EXPECT_EQ(manager->GetAudioClip("Rappel"), nullptr);
}

TEST_F(AssetManagerTest, TheTextureRoutineStoresThePictureAtItsFirstStepAndThenStaysEnded) {
  auto routine = manager->LoadTextureCoroutine(alpha + "/Flag.png");
  // MoveNext runs the routine up to its next pause and returns false once it has ended. The whole
  // load happens in this first step, so the texture is already stored when the call returns.
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_TRUE(manager->HasTexture(alpha + "/Flag.png"));
  EXPECT_EQ(manager->LoadResourceFromMemory<engine::Texture>(alpha + "/Flag.png")->name, "Flag.png");
  // Advancing an ended routine does nothing, which the single decode below confirms.
  EXPECT_FALSE(routine.MoveNext());
  EXPECT_EQ(loader->decodes, 1);

  const std::string missing = Documents() + "/none.png";
  auto failing = manager->LoadTextureCoroutine(missing);
  EXPECT_FALSE(failing.MoveNext());
  // The routine words its error in its own way, with a file address and without a prefix in
  // brackets, and it writes the error to the log as well.
  EXPECT_EQ(manager->errorMsg(), "Loading failed (Cannot read file://" + missing + ") for image " + missing);
  EXPECT_TRUE(LogContains("Loading failed (Cannot read file://" + missing));
  EXPECT_FALSE(manager->HasTexture(missing));
}

TEST_F(AssetManagerTest, TheManagerIsOneInstanceThatTheFacadeReaches) {
  EXPECT_EQ(AssetManager::Instance(), manager);
  EXPECT_EQ(manager->Object()->Name(), "(singleton) AssetManager");
  auto notes = AM::LoadResourceFromBundle<DataAsset>(alpha, "Notes", true);
  ASSERT_NE(notes, nullptr);
  // What the static facade cached is found through the instance, so both work on the same maps.
  EXPECT_EQ(manager->LoadResourceFromMemory<DataAsset>(PathUtil::Combine(alpha, "Notes")), notes);
}

}  // namespace
