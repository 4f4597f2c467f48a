// Puts a renderer on a sorting layer at an order.
#include "view/SetSortingLayer.h"

void SetSortingLayer::Start() {
  if (!MyRenderer && Object()) MyRenderer = Object()->GetComponent<engine::Renderer>();
  SetLayer();
}

void SetSortingLayer::SetLayer() {
  if (!MyRenderer) return;
  MyRenderer->sortingLayerName = MySortingLayer;
  MyRenderer->sortingOrder = MySortingOrderInLayer;
}
