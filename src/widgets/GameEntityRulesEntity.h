// One row of a rule checklist on the screen: a coloured spot and the row's text, over one row of data.
#pragma once

#include <memory>

#include "engine/SceneObject.h"
#include "infra/Color.h"
#include "state/GameEntityRulesData.h"
#include "widgets/UIToolkit.h"

// The spot of a row: a disc in the picture's colour.
class RuleSpot : public UIImage {
 public:
  void Paint(UIPaintContext& context) override;
};

// The base row shows its rule as kept; each checklist derives the row that checks its own rules.
// The spot shows the last check, the data's isValid records it: the handler reads the data.
class GameEntityRulesEntity : public engine::Component {
 public:
  static constexpr ::Color kValid{0.0f, 128.0f / 255.0f, 0.0f, 1.0f};
  static constexpr ::Color kWarning{0.894f, 0.584f, 0.047f, 1.0f};
  static constexpr ::Color kInvalid{1.0f, 0.0f, 0.0f, 1.0f};
  static constexpr ::Color kReset{1.0f, 1.0f, 1.0f, 1.0f};

  // Finds the spot and the label among its children when they are not set, and whitens the spot.
  void Reset();
  void Set(std::shared_ptr<GameEntityRulesData> data);
  // The row's text is shown as it is: builders localise it.
  void UpdateRuleText();
  virtual void Validate();
  // Paints the spot; the data's isValid is for the derived Validate to write.
  void ShowValid(bool state);
  void OnDestroy() override;

  const std::shared_ptr<GameEntityRulesData>& data() const { return _Data; }
  // The spot is green.
  bool isValid() const;
  bool isVisible() const { return Object() && Object()->ActiveSelf(); }
  ::Color spotColor() const;

  // A row object under the parent: the spot, then the text.
  template <class Row>
  static Row* Build(engine::SceneObject* parent) {
    auto object = engine::SceneObject::Create("Rule", parent);
    auto* row = object->AddComponent<Row>();
    row->BuildParts();
    return row;
  }

  UIImage* _Spot = nullptr;
  UITextLabel* _Text = nullptr;
  std::shared_ptr<GameEntityRulesData> _Data;

 protected:
  // Whether a game has begun or ended: rows are checked only then.
  static bool GameRunning();

 private:
  void BuildParts();
};
