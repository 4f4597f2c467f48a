// The rule checklist of a decision screen: binds a list of rule rows to its row widgets, checks them and shows the
// confirm button only while nothing blocks.
#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/SceneObjectExtensions.h"
#include "infra/CallbackList.h"
#include "infra/GameEvent.h"
#include "infra/LogUtil.h"
#include "sequence/GameSequence.h"
#include "sequence/RuntimeGameEvent.h"
#include "sequence/Segment.h"
#include "state/GD.h"
#include "state/GameEntityRulesData.h"
#include "state/GameEntityRulesGameEvent.h"
#include "widgets/UIToolkit.h"

// TEntity is the screen's row widget, TEvent the screen's channel, whose update asks for a new
// check. The handler decides no rule: the rows do; it only chooses where its list comes from.
template <class TEntity, class TEvent>
class GameEntityRulesHandler : public engine::Component {
 public:
  // The rows of the layout below the handler, hidden ones included, in tree order.
  std::vector<TEntity*> Rows() const {
    auto rows = engine::SceneObjectExtensions::GetComponentsInChildren<TEntity>(Object());
    return rows;
  }

  void Reset() {
    for (auto* row : Rows()) row->Reset();
    rules = std::make_shared<GameEntityRulesList>();
  }

  // Row i shows rule i; rows beyond the list are hidden, rules beyond the rows are not shown.
  void Set(std::shared_ptr<GameEntityRulesList> list) {
    try {
      rules = std::move(list);
      auto rows = Rows();
      std::size_t count = rules ? rules->size() : 0;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i < count) {
          rows[i]->Set((*rules)[i]);
          rows[i]->Object()->SetActive(true);
        } else {
          rows[i]->Object()->SetActive(false);
        }
      }
    } catch (const std::exception& e) {
      LogUtil::LogException(e);
    }
  }

  void UpdateRules() {
    try {
      auto sequence = GD::GameSequence();
      if (!sequence) {
        LogUtil::LogMessage("GameEntityRulesHandler.UpdateRules: no game sequence");
        return;
      }
      // A segment's rows, once taken, stay bound until Reset: the segment is asked only while the
      // handler's own list is empty.
      if (rules && !rules->empty())
        Set(rules);
      else if (auto segment = sequence->CurrentSegment())
        Set(std::make_shared<GameEntityRulesList>(segment->RuleSet()));
      else
        Set(std::make_shared<GameEntityRulesList>());
      for (auto* row : Rows()) row->Validate();
      if (_ButtonValidate && _ButtonValidate->Object())
        _ButtonValidate->Object()->SetActive(AllValid() && MayValidate());
      bool any = rules && !rules->empty();
      if (Object()->ActiveSelf() != any) {
        // Hiding withdraws the subscription; showing from here must not check again.
        updating_ = true;
        Object()->SetActive(any);
        updating_ = false;
      }
    } catch (const std::exception& e) {
      LogUtil::LogException(e);
    }
  }

  // Besides the rules, the window may be barred from confirming (a tutorial step that has not opened it yet).
  virtual bool MayValidate() const { return true; }

  // Warnings never block, nor does an empty list.
  bool AllValid() const {
    if (!rules || rules->empty()) return true;
    return std::all_of(rules->begin(), rules->end(),
                       [](const auto& rule) { return !rule || rule->isValid || rule->isWarning; });
  }

  void OnEnable() override {
    if (updating_) {
      // Shown by its own check: only the subscription is missing.
      if (auto channel = GE::Get<TEvent>(); channel && GameRunning() && GD::map()) Subscribe(*channel);
      return;
    }
    OnShow();
  }

  void OnDisable() override { Unsubscribe(); }

  void OnDestroy() override {
    Unsubscribe();
    _ButtonValidate = nullptr;
    rules.reset();
  }

  UIButton* _ButtonValidate = nullptr;
  std::shared_ptr<GameEntityRulesList> rules;

 protected:
  // What showing the checklist does; a checklist whose screen checks it itself replaces it. By
  // default, during a game with a map, it listens to the channel, then checks anew.
  virtual void OnShow() {
    try {
      auto channel = GE::Get<TEvent>();
      if (!channel || !GameRunning() || !GD::map()) return;
      Subscribe(*channel);
      Reset();
      UpdateRules();
    } catch (const std::exception& e) {
      LogUtil::LogException(e);
    }
  }
  // Listens to the channel's update until hidden.
  void Subscribe(TEvent& channel) {
    Unsubscribe();
    subscribedTo_ = &UpdateCallback(channel);
    subscribedChannel_ = GE::Get<TEvent>();
    subscribedTo_->Add(this, &GameEntityRulesHandler::UpdateRules);
  }

  // The callback whose raise asks for a new check: the common update of the rule channels.
  virtual CallbackList& UpdateCallback(TEvent& channel) {
    return static_cast<GameEntityRulesGameEvent&>(channel).onUpdate;
  }

  static bool GameRunning() {
    auto runtime = GE::Get<RuntimeGameEvent>();
    return runtime && (runtime->gameBegan() || runtime->gameEnded());
  }

 private:
  void Unsubscribe() {
    if (subscribedTo_ && !subscribedChannel_.expired())
      subscribedTo_->Remove(this, &GameEntityRulesHandler::UpdateRules);
    subscribedTo_ = nullptr;
    subscribedChannel_.reset();
  }

  CallbackList* subscribedTo_ = nullptr;
  std::weak_ptr<TEvent> subscribedChannel_;
  bool updating_ = false;
};
