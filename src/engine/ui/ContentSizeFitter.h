#pragma once
// Sizes its own rectangle to what its content asks for (the min or preferred size of its layout
// group or label) on the axes asked, so a list grows with its rows.
#include "engine/Behaviour.h"

namespace engine::ui {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    FitMode horizontalFit() const { return fit_[0]; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

    // Run by the layout rebuilder for one axis.
    void SetLayout(int axis);

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
