// A rule set: a move is allowed when one of its rules allows it (the rules are disjoint by destination).
#pragma once

#include "Modules/Match/Interactor/Rules/IMoveRule.h"

#include <memory>
#include <vector>

namespace Vantrel::Modules::Match::Interactor::Rules
{

class MoveRules final : public IMoveRules
{
  public:
    explicit MoveRules(std::vector<std::unique_ptr<IMoveRule>> rules) : _rules(std::move(rules)) {}

    // The rule set of every match: to a desk, to the waste, to the stock, to a foundation.
    static std::unique_ptr<MoveRules> CreateDefault();

    bool CanPerformMove(const Model::ITable& table, const Model::Move& move,
                        bool isMoveSearch) const override;

  private:
    std::vector<std::unique_ptr<IMoveRule>> _rules;
};

} // namespace Vantrel::Modules::Match::Interactor::Rules
