// The credits panel of the main menu: the credits, the privacy text and the news feed.
#pragma once

#include <functional>

#include "engine/SceneObject.h"
#include "infra/Enum.h"
#include "infra/InterfaceRef.h"

class UIButton;

enum class CreditMode { Credits = 0, Privacy = 1 };
PELLMOOR_ENUM_NAMES(CreditMode, Credits, Privacy);

class CreditsView : public engine::Component {
 public:
  // The panel with its tabs, texts and news view under `parent`, hidden.
  static CreditsView* Build(engine::SceneObject* parent);
  static void Open(CreditsView* view);

  void OnEnable() override;
  void OnDestroy() override;

  void SetMode(CreditMode mode);
  void UpdateView();
  void OnCredits();
  void OnPrivacy();
  // Shows the news view when it is hidden, hides it when it is shown.
  void OnNews();
  void OnMainMenu();
  // The news-feed view, found among the panel's children on first use.
  engine::SceneObject* newsReader();

  CreditMode _Mode = CreditMode::Credits;
  InterfaceRef<UIButton> _CreditsButton;
  InterfaceRef<UIButton> _PrivacyButton;
  engine::Handle<engine::SceneObject> _CreditPanel;
  engine::Handle<engine::SceneObject> _PrivacyPanel;
  // What the main menu does to come back in its home mode; without it the panel only hides.
  std::function<void()> onMainMenu;

  // The name of the news-feed view among the children.
  static constexpr const char* NewsReaderName = "_NewsReader";

 private:
  engine::Handle<engine::SceneObject> _NewsReader;
};
