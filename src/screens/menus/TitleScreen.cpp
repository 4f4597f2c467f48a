// The title screen.
#include "screens/menus/TitleScreen.h"

#include <imgui.h>

#include <cmath>

#include "engine/SceneObjectExtensions.h"
#include "infra/ApplicationChannels.h"
#include "infra/GameEvent.h"
#include "widgets/RichText.h"
#include "widgets/UIFonts.h"
#include "widgets/UIPainter.h"
#include "widgets/UIPictures.h"

namespace {
using engine::SceneObject;

ImU32 U32(float r, float g, float b, float a = 1) { return ImGui::ColorConvertFloat4ToU32(ImVec4(r, g, b, a)); }
}  // namespace

void TitleScreenLogo::Paint(UIPaintContext& context) {
  float width = preferredSize.x > 0 ? preferredSize.x : 640, height = preferredSize.y > 0 ? preferredSize.y : 200;
  // On whole pixels, so that the bands of the frame below cover whole rows.
  float x = std::round(context.panelX + (context.panelWidth - width) / 2);
  float y = std::round(context.panelY + context.panelHeight * 0.22f);
  drawnX = x, drawnY = y, drawnWidth = width, drawnHeight = height;
  ImDrawList* list = ImGui::GetWindowDrawList();
  if (UIPictures::Exists(picture, "backgrounds")) {
    UIPictures::Draw(list, picture, "backgrounds", x, y, x + width, y + height, {1, 1, 1, 1}, false);
    return;
  }
  // A riveted brass plate with the name in raised letters.
  ImVec2 a(x, y), b(x + width, y + height);
  list->AddRectFilled(ImVec2(a.x + 8, a.y + 10), ImVec2(b.x + 8, b.y + 10), U32(0, 0, 0, 0.45f), 18);
  list->AddRectFilledMultiColor(a, b, U32(0.78f, 0.62f, 0.30f), U32(0.62f, 0.46f, 0.20f), U32(0.45f, 0.32f, 0.12f),
                                U32(0.70f, 0.54f, 0.25f));
  // Each frame is four filled bands. Stroked as a thick outline, an edge was a long thin quad that
  // the software renderer rounded a row up or down part way along: the edge showed a thicker
  // stretch. A band covers the same rows from end to end.
  auto frame = [list](ImVec2 min, ImVec2 max, ImU32 color, float thickness) {
    float half = thickness / 2;
    list->AddRectFilled(ImVec2(min.x - half, min.y - half), ImVec2(max.x + half, min.y + half), color);
    list->AddRectFilled(ImVec2(min.x - half, max.y - half), ImVec2(max.x + half, max.y + half), color);
    list->AddRectFilled(ImVec2(min.x - half, min.y + half), ImVec2(min.x + half, max.y - half), color);
    list->AddRectFilled(ImVec2(max.x - half, min.y + half), ImVec2(max.x + half, max.y - half), color);
  };
  frame(a, b, U32(0.96f, 0.86f, 0.55f), 4);
  frame(ImVec2(a.x + 12, a.y + 12), ImVec2(b.x - 12, b.y - 12), U32(0.35f, 0.24f, 0.08f), 2);
  for (ImVec2 rivet : {ImVec2(a.x + 26, a.y + 26), ImVec2(b.x - 26, a.y + 26), ImVec2(a.x + 26, b.y - 26),
                       ImVec2(b.x - 26, b.y - 26)}) {
    list->AddCircleFilled(rivet, 7, U32(0.40f, 0.28f, 0.10f), 16);
    list->AddCircleFilled(ImVec2(rivet.x - 2, rivet.y - 2), 4, U32(0.95f, 0.85f, 0.55f), 16);
  }
  ImGuiRichTextMetrics metrics;
  RichLayout name = RichText::Layout("<b>PELLMOOR</b>", 96, 0, metrics);
  RichLayout years = RichText::Layout("<b>1792 - 1815</b>", 30, 0, metrics);
  float nx = x + (width - name.width) / 2, ny = y + height * 0.42f - name.height / 2;
  DrawRichText(list, name, nx + 3, ny + 3, {0.25f, 0.16f, 0.05f, 1}, 1);
  DrawRichText(list, name, nx, ny, {0.98f, 0.92f, 0.72f, 1}, 1);
  DrawRichText(list, years, x + (width - years.width) / 2, y + height * 0.78f - years.height / 2,
               {0.25f, 0.16f, 0.05f, 1}, 1);
  ImGui::Dummy(ImVec2(0, 0));
}

PresentationViewController* PresentationViewController::Build(SceneObject* parent) {
  auto screen = SceneObject::Create("TitleScreen", parent);
  screen->AddComponent<RectTransform>();
  auto* panel = screen->AddComponent<UIPanel>();
  panel->padding = 0;
  auto background = SceneObject::Create("_BackgroundImage", screen.get());
  auto* image = background->AddComponent<UIImage>();
  image->bundle = "backgrounds";
  background->AddComponent<RectTransform>();
  auto* logo = SceneObject::Create("_MetalPlateImage", screen.get())->AddComponent<TitleScreenLogo>();
  logo->preferredSize = {680, 220};
  return screen->AddComponent<PresentationViewController>();
}

void PresentationViewController::Awake() {
  if (!_BackgroundImage) {
    auto images = engine::SceneObjectExtensions::GetComponentsInChildren<UIImage>(Object());
    if (!images.empty()) _BackgroundImage = images.front();
  }
  if (!_MetalPlateImage) {
    auto logos = engine::SceneObjectExtensions::GetComponentsInChildren<TitleScreenLogo>(Object());
    if (!logos.empty()) _MetalPlateImage = logos.front();
  }
  if (UIImage* image = _BackgroundImage.Get()) {
    image->picture = BackgroundPicture;
    image->bundle = "backgrounds";
  }
  if (TitleScreenLogo* logo = _MetalPlateImage.Get()) logo->picture = LogoPicture;
  GE::GetOrCreate<UserGameEvent>()->onNewMessage.Add(this, &PresentationViewController::NewMessage);
  subscribed_ = true;
  _MessageController();
}

IInAppMessageView* PresentationViewController::_MessageController() {
  if (message_ && messageObject_) return message_;
  message_ = nullptr;
  for (auto* component : engine::SceneObjectExtensions::GetComponentsInChildren<engine::Component>(Object()))
    if (auto* view = dynamic_cast<IInAppMessageView*>(component)) {
      message_ = view;
      messageObject_ = component->Object()->GetHandle();
      break;
    }
  return message_;
}

void PresentationViewController::OnDestroy() {
  std::shared_ptr<UserGameEvent> user;
  if (subscribed_ && GE::TryGet(user)) user->onNewMessage.Remove(this, &PresentationViewController::NewMessage);
  subscribed_ = false;
  _BackgroundImage = nullptr;
  _MetalPlateImage = nullptr;
  message_ = nullptr;
  messageObject_ = {};
}

void PresentationViewController::NewMessage() {
  std::shared_ptr<UserGameEvent> user;
  if (!GE::TryGet(user) || !user->message()) return;
  if (IInAppMessageView* view = _MessageController()) {
    view->SetMessage(user->message());
    view->ShowWithAnimation();
  }
}
