#pragma once

#include "app/frame/kit/place.h"
#include "engine/graph/machine.h"

namespace app {

/// Keeps two variables of a graph at the user's credits and at the most that come back by themselves.
class CreditIconProcess : public Component {
public:
    /// Carries the graphs, of which the one named `FSMreferenceName` is fed.
    Ref<Object> obj;
    std::string FSMreferenceName;
    std::string VariableName, StaminaMaxName;
    std::vector<Ref<graph::Machine>> FSMs;
    /// What it fed last.
    int stamina = 0;

private:
    void start() override;
    void update() override;
};

/// Adds a row of hearts, "Credits", that a graph keeps in step with the user's credits.
void buildCreditIcons(Object& parent, const Place& place);

}  // namespace app
