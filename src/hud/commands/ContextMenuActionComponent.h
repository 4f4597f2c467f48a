// The base of a command row of the map context menu: bound to the force the menu shows.
#pragma once

#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "infra/Color.h"

class LandForce;
class NavalForce;

// The die a row shows beside its caption: the lowest face that succeeds, tinted with the rolling
// nation's colour. A roll that needs more than 6 can never succeed and is drawn crossed out; one
// that needs less than 1 always does and shows face 1.
struct ContextMenuRowDie {
  bool shown = false;
  int face = 1;
  bool noFaceSucceeds = false;
  ::Color tint{1, 1, 1, 1};

  static ContextMenuRowDie For(int neededRoll, ::Color tint);
};

// A row shows itself exactly when it applies to the force now; the commands themselves derive
// from it. Each bind runs the row's offer test once: the page counts its cells from that answer.
class ContextMenuActionComponent : public engine::Component {
 public:
  // Active when state is true; nothing when the element already is in that state.
  virtual void Show(bool state);
  // Whether the row is offered for its force; a pure test.
  virtual bool ShouldBeVisible() const { return true; }
  // Bind: the force is kept, then the row shows the answer of its offer test.
  virtual void Set(const std::shared_ptr<LandForce>& force);
  virtual void Set(const std::shared_ptr<NavalForce>& force);
  // A tap on the row's cell.
  virtual void OnClick() {}
  // The caption and tooltip shown, translated from the row's keys.
  virtual std::string Caption() const;
  virtual std::string Tooltip() const;
  // A toggle row draws its state on the cell.
  virtual bool IsToggle() const { return false; }
  virtual bool ToggleState() const { return false; }

  bool isVisible() const;
  // The answer of the offer test at the last bind.
  bool offered() const { return offered_; }

  // --- What the rows share ---------------------------------------------------------------------
  // False on a device that watches the game: no row that changes the model is offered there.
  static bool MayChangeTheGame();
  // The side whose phase runs is the one played on this device (false without a segment).
  static bool PhaseSideIsHuman();
  // The effect played to its end; the click of the interface.
  static void PlaySound(const std::string& name);
  static void PlayClick() { PlaySound("SND_UI_Click1"); }

  // A row of type T on a cell of its own under parent, drawn with its caption, tooltip and die.
  template <class T>
  static T* AddRow(engine::SceneObject* parent, const std::string& captionKey, const std::string& tooltipKey) {
    auto object = engine::SceneObject::Create(captionKey, parent);
    T* row = object->template AddComponent<T>();
    row->captionKey = captionKey;
    row->tooltipKey = tooltipKey;
    AddCell(object.get(), row);
    object->SetActive(false);
    return row;
  }

  std::string captionKey;
  std::string tooltipKey;
  ContextMenuRowDie die;

 protected:
  // Records the answer of the offer test and shows it, for the rows that bind in their own way.
  void Offer(bool state) {
    offered_ = state;
    Show(state);
  }

  std::weak_ptr<LandForce> landForce_;
  std::weak_ptr<NavalForce> navalForce_;

 private:
  static void AddCell(engine::SceneObject* object, ContextMenuActionComponent* row);
  bool offered_ = false;
};
