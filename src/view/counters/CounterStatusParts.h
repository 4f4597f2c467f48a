// The small marks of state on a counter: background and flags, expeditionary marks,
// entrenchment, the two supply marks, siege and city, the fleet marks, destroyed and status, the
// set-up hex marker, the stamps and the name-and-count block.
#pragma once

#include <string>
#include <vector>

#include "view/counters/MapPieceComponent.h"

class Nation;

// Declaring one Set in a derived class hides all the base's Set overloads by name. The
// using-declaration brings them back, so a kind of piece not overridden here still resolves to the
// base version when the call is made through this type. The same holds for the classes below that
// repeat the line; without it such calls would not compile.
class MapPieceComponentBackground : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;

 private:
  void Tint(const std::shared_ptr<Nation>& nation);
};

class MapPieceComponentFlag : public MapPieceComponentImage {
 public:
  // Borrowed pointer: nothing in this class deletes it. OnDestroy clears it before the base is
  // torn down, so no stale element is reachable from a destroyed part.
  CounterImage* _Shadow = nullptr;

  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  // Hides instead of doing nothing, so a flag left by an earlier Set does not stay on a fleet's
  // counter.
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
  void OnDestroy() override {
    _Shadow = nullptr;
    MapPieceComponentImage::OnDestroy();
  }
};

// The flag of the other nation of a foreign war that a support unit serves.
class MapPieceComponentFlag2 : public MapPieceComponentImage {
 public:
  CounterImage* _Shadow = nullptr;

  using MapPieceComponentImage::Set;
  // Whole forces, fleets and ships hide this flag; the land unit overload is the one that can
  // bring it up.
  void Set(const std::shared_ptr<LandForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
  void OnDestroy() override {
    _Shadow = nullptr;
    MapPieceComponentImage::OnDestroy();
  }
};

// Force, group and single unit each have their own rule here. SetForce and ShowFor are protected
// so that the leadership variant can reuse them.
class MapPieceComponentExpeditionary : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnitGroup>& group) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;

 protected:
  // The force's rule, for a counter with (or without) a leader on it.
  void SetForce(const std::shared_ptr<LandForce>& force, bool withLeader);
  void ShowFor(const LandUnit& unit);
};

// The same mark for the place beside the leadership figure. It inherits the base's picture
// handling and swaps the rules for force, group and unit.
class MapPieceComponentExpeditionaryLeadership : public MapPieceComponentExpeditionary {
 public:
  using MapPieceComponentExpeditionary::Set;
  // Passes true, so the force's rule is applied for a counter with a leader on it.
  void Set(const std::shared_ptr<LandForce>& force) override { SetForce(force, true); }
  void Set(const std::shared_ptr<LandUnitGroup>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>& unit) override;
};

// Entrenchment is marked on a force as a whole. A unit or a group hides the mark, even when the
// part showed it for a force before.
class MapPieceComponentEntrenched : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnitGroup>&) override { Show(false); }
};

class MapPieceComponentOutOfSupply : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
};

// Unlike the plain supply mark above, this one is hidden for a single land unit; the force alone
// decides it.
class MapPieceComponentOutOfSupplyAtTheStartOftheMovementPhase : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
};

// Its text is the template's own.
class MapPieceComponentSiege : public MapPieceComponentText {
 public:
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
};

// Text and picture together: the base handles the text, while the siege die is a separate element
// that this class must manage itself.
class MapPieceComponentInCity : public MapPieceComponentText {
 public:
  // The die of the siege.
  CounterImage* _Siege = nullptr;

  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  // The die pointer is cleared first, then the base drops its own elements. An override that
  // forgot the base call would leave the text side undone.
  void OnDestroy() override {
    _Siege = nullptr;
    MapPieceComponentText::OnDestroy();
  }
};

class MapPieceComponentBlockadedAtPort : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<NavalForce>& fleet) override;
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
};

// Appears for single naval units at most; a fleet counter always hides it.
class MapPieceComponentAdmiralSymbol : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

// Half-loaded; the full variant shares the rules.
class MapPieceComponentCargo : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnitGroup>& group) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;

 protected:
  // The one test that differs between half and full load. It is virtual so that a variant can
  // replace it and inherit the Set overloads unchanged.
  virtual bool Loaded(const NavalUnit& unit) const;
};

// Declares no Set, so nothing is hidden and no using-declaration is needed.
class MapPieceComponentCargoFull : public MapPieceComponentCargo {
 protected:
  bool Loaded(const NavalUnit& unit) const override;
};

// Never shown: nothing in the game asks for a counter's cargo value.
class MapPieceComponentCargoValue : public MapPieceComponentText {
 public:
  int count = 0;
  bool unknownCount = false;

  // Clears the number but leaves unknownCount as it was, so a part flagged as unknown stays
  // flagged.
  void ResetCount() { count = 0; }
  using MapPieceComponentText::Set;
  void Set(const std::shared_ptr<LandForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>&) override;
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnitGroup>&) override { Show(false); }
};

// Damage is marked per ship or per group of ships; a fleet hides the mark.
class MapPieceComponentDamaged : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnitGroup>& group) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

// Shown only while the damage is still to be applied: naval battle rounds and attrition.
class MapPieceComponentDamagedBeforeCasualty : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

// Covers units and groups on land and at sea. Forces and fleets hide it.
class MapPieceComponentDestroyed : public MapPieceComponentImage {
 public:
  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandForce>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnitGroup>& group) override;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void Set(const std::shared_ptr<NavalUnitGroup>& group) override;
  void Set(const std::shared_ptr<NavalUnit>& unit) override;
};

// Only the land unit rule is replaced; other kinds of piece go to the base class through the
// using-declaration. The text is an extra element beside the base's picture, cleared in OnDestroy.
class MapPieceComponentStatus : public MapPieceComponentImage {
 public:
  CounterText* _Text = nullptr;

  using MapPieceComponentImage::Set;
  void Set(const std::shared_ptr<LandUnit>& unit) override;
  void OnDestroy() override {
    _Text = nullptr;
    MapPieceComponentImage::OnDestroy();
  }
};

// Derives from the plain component, not from the image or text one, so it brings its own Show and
// Paint for its two elements. Only a land force can show it.
class MapPieceComponentHexSetUp : public MapPieceComponent {
 public:
  CounterText* _Text = nullptr;
  CounterImage* _Image = nullptr;
  // Weak, so the marker does not keep a disbanded force alive. Lock it and check the result before
  // each use.
  std::weak_ptr<LandForce> _Force;
  // Channels are fractions of one: 144/255 is about 0.56 and 238/255 about 0.93, which gives an
  // opaque light green.
  Color _EnabledColor = Color(144 / 255.0f, 238 / 255.0f, 144 / 255.0f, 1);
  // Alpha is zero, so this colour is fully transparent, not black.
  Color _DisabledColor = Color(0, 0, 0, 0);
  Color _DoneColor = Color(1, 1, 1, 1);

  void InitAwake() override { Lookup(); }
  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Set(const std::shared_ptr<NavalForce>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<NavalUnit>&) override { Show(false); }
  void Set(const std::shared_ptr<LandUnitGroup>&) override { Show(false); }
  // The Show(false) calls in the overloads above are virtual and land here, so this must deal with
  // both the text and the image.
  void Show(bool state) override;
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
  void OnDestroy() override {
    _Text = nullptr;
    _Image = nullptr;
    _Force.reset();
    MapPieceComponent::OnDestroy();
  }

 private:
  void Lookup();
};

// Holds several pictures at once, gathered by Collect when the part awakes.
class MapPieceComponentStamps : public MapPieceComponent {
 public:
  std::vector<CounterImage*> _Stamps;

  // The silhouettes a force's counter stamps: this game has one, with no picture.
  static std::vector<std::string> Silouhette(const LandForce& force, bool friendly);

  void InitAwake() override { Collect(); }
  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Hide();
  bool KeptByPartialRedraw() const override { return true; }
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
  // Empties the list without deleting the elements, which the part only borrows.
  void OnDestroy() override {
    _Stamps.clear();
    MapPieceComponent::OnDestroy();
  }

 private:
  void Collect();
  void SetStamp(std::size_t index, const std::string& name);
};

class MapPieceComponentNameCount : public MapPieceComponent {
 public:
  // The numbers are written out, so reordering the names does not change their values; CountUp
  // stays 2 wherever it stands.
  enum class TextPosType { Centered = 0, ForceName = 1, CountUp = 2, CountDown = 3 };
  std::vector<CounterText*> _Texts;

  void InitAwake() override { Collect(); }
  using MapPieceComponent::Set;
  void Set(const std::shared_ptr<LandForce>& force) override;
  void Enable(TextPosType pos, bool state);
  void SetCentered(const std::string& text);
  void SetForceName(const std::string& text);
  void Hide();
  bool KeptByPartialRedraw() const override { return true; }
  void Paint(CounterCanvas& canvas, const GameEntity& shown) const override;
  // As with the stamps, the pointers are dropped and the text elements themselves are left alone.
  void OnDestroy() override {
    _Texts.clear();
    MapPieceComponent::OnDestroy();
  }

 private:
  void Collect();
  void ShowOnly(TextPosType pos, const std::string& text);
};
