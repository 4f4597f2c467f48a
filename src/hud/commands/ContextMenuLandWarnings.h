// The warning lines under a land force's command rows: what the present battle, siege or move will do to it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hud/commands/ContextMenuActionComponent.h"
#include "widgets/UIToolkit.h"

class LandForce;

// One warning line.
class ContextMenuWarningPrefab : public engine::Component {
 public:
  void Set(const std::string& text) {
    if (_Text) _Text->SetText(text);
  }
  UITextLabel* _Text = nullptr;
};

// Computed anew at each bind of the page; it has no actions and changes nothing in the game.
class ContextMenuLandWarnings : public ContextMenuActionComponent {
 public:
  using ContextMenuActionComponent::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  // Shows the texts, one line each: the lines of earlier binds are reused, the surplus hidden.
  void ShowWarnings(std::vector<std::string> texts);
  // A new line under the block with the text; Clear destroys every line, the last first.
  void Add(const std::string& text);
  void Clear();
  // The line elements under the block, shown or not, in order.
  std::vector<ContextMenuWarningPrefab*> Lines() const;

  // The texts of a bind for that force, in display order.
  static std::vector<std::string> WarningsFor(LandForce& force);

  std::weak_ptr<LandForce> _Force;
  std::vector<std::string> warnings;

  // The block under a page's rows, hidden.
  static ContextMenuLandWarnings* Build(engine::SceneObject* parent);

 private:
  ContextMenuWarningPrefab* NewLine();
};
