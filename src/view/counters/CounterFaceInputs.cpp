// The record of what a counter's face was painted from, and its comparison with what it reads now.
#include "view/counters/CounterFaceInputs.h"

#include "engine/SceneObject.h"
#include "state/GameEntity.h"
#include "state/Nation.h"
#include "view/counters/CounterFace.h"
#include "view/counters/MapPieceUI.h"

namespace {

// The record that painting faces report to; one pointer for the whole program with no lock, so two
// threads must not paint recorded faces at once.
CounterFaceInputs* recording = nullptr;

}  // namespace

CounterFaceInputs* CounterFaceInputs::Recording() { return recording; }

// The stamp is taken before the face is painted, so it stands for the tree as the painting found
// it.
void CounterFaceInputs::Paint(const MapPieceUIBase& view, CounterCanvas& canvas) {
  if (view.Object())
    painted_.Take(*view.Object());
  else
    painted_.Forget();
  auto shown = view.Valid() ? view.GetEntity() : nullptr;
  entity_ = shown;
  elements_.clear();
  partElements_.clear();
  // Cleared flags make Same pass over the colours, symbol and short text left from an earlier
  // face, so those values need no clearing.
  nationRead_ = symbolRead_ = shortTextRead_ = false;
  nation_ = nullptr;
  nationHeld_.reset();
  // A painting started inside another reports to its own record; the outer one then takes up its
  // reports again.
  CounterFaceInputs* outer = recording;
  recording = this;
  CounterFace::Paint(view, canvas);
  recording = outer;
  // A face of no entity paints nothing, and is asked again.
  if (!shown) painted_.Forget();
}

// One of the two pointers is set, and it picks the branch. The floats are compared exactly, as
// they are copies and not results of a calculation.
bool CounterFaceInputs::Element::Holds() const {
  if (image)
    return image->name == words && image->bundle == bundle && image->tint == color && image->x0 == x0 &&
           image->y0 == y0 && image->x1 == x1 && image->y1 == y1;
  return text->text == words && text->color == color && text->x0 == x0 && text->y0 == y0 && text->x1 == x1 &&
         text->y1 == y1 && text->size == size && text->alignment == alignment && text->bold == bold;
}

bool CounterFaceInputs::Same(const MapPieceUIBase& view) const {
  // The elements and parts read are components of the view's subtree: while nothing there or above
  // changed, they are alive and shown as they were.
  if (!view.Object() || !painted_.Holds(*view.Object())) return false;
  auto shown = view.Valid() ? view.GetEntity() : nullptr;
  // An expired entity locks to null, which never equals the non-null one shown, so a new entity at
  // an old address is not taken for the old.
  if (!shown || entity_.lock() != shown) return false;
  for (const Element& element : elements_)
    if (!element.Holds()) return false;
  for (const PartElement& read : partElements_)
    if (read.part->_Value != read.element) return false;
  if (nationRead_) {
    auto nation = CounterFace::DisplayedNation(*shown);
    // The address alone could match a new nation built where a gone one stood; the expired hold
    // tells them apart. No nation then and none now counts as the same.
    if (nation.get() != nation_ || (nation && nationHeld_.expired())) return false;
    if (nation && (nation->CounterForegroundColor() != foreground_ || nation->CounterBackgroundColor() != background_))
      return false;
  }
  // Symbol and short text are worked out afresh, since the entity can change without any change in
  // the tree.
  if (symbolRead_ && CounterFace::FrontSymbol(*shown) != symbol_) return false;
  if (shortTextRead_ && CounterFace::ShortText(*shown) != shortText_) return false;
  return true;
}

// The values are copied beside the pointer because the element can be changed in place, and Holds
// needs what it was.
void CounterFaceInputs::Read(const CounterImage& image) {
  Element& read = elements_.emplace_back();
  read.image = &image;
  read.bundle = image.bundle;
  read.words = image.name;
  read.color = image.tint;
  read.x0 = image.x0, read.y0 = image.y0, read.x1 = image.x1, read.y1 = image.y1;
}

void CounterFaceInputs::Read(const CounterText& text) {
  Element& read = elements_.emplace_back();
  read.text = &text;
  read.words = text.text;
  read.color = text.color;
  read.x0 = text.x0, read.y0 = text.y0, read.x1 = text.x1, read.y1 = text.y1;
  read.size = text.size;
  read.alignment = text.alignment;
  read.bold = text.bold;
}

void CounterFaceInputs::ReadElementOf(const MapPieceComponentText& part) {
  partElements_.push_back({&part, part._Value});
}

// The first report stands for the whole face. A null nation is also recorded as read, so that
// gaining one later repaints the face.
void CounterFaceInputs::ReadNation(const std::shared_ptr<Nation>& nation) {
  // The symbol's and the texts' ink is the same nation's.
  if (nationRead_) return;
  nationRead_ = true;
  nation_ = nation.get();
  nationHeld_ = nation;
  if (!nation) return;
  foreground_ = nation->CounterForegroundColor();
  background_ = nation->CounterBackgroundColor();
}

void CounterFaceInputs::ReadSymbol(const std::string& symbol) {
  symbolRead_ = true;
  symbol_ = symbol;
}

void CounterFaceInputs::ReadShortText(const std::string& text) {
  shortTextRead_ = true;
  shortText_ = text;
}
