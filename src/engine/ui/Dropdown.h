#pragma once
// A drop-down: shows the chosen option's text (and picture) and, when pressed, a list of every
// option above the rest of the UI; choosing one sets the value and closes the list, as does
// pressing anywhere else. Listeners hear the new value.
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Label;
class Image;
class RectTransform;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    UiEvent<int> onValueChanged;

    float itemHeight = 72;
    float listMaxHeight = 540;
    float itemFontSize = 32;
    Color listColor{1, 1, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<OptionData>& options() const { return options_; }
    void SetOptions(std::vector<OptionData> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    // Shows the chosen option in the caption.
    void RefreshShownValue();

    Label* captionText() const;
    void SetCaptionText(Label* l);
    Image* captionImage() const;
    void SetCaptionImage(Image* i);

    void Show();
    void Hide();
    bool isExpanded() const { return static_cast<bool>(list_); }
    // The open list's root object (null when closed).
    GameObject* listObject() const { return list_.get(); }

    void OnPointerClick(PointerEventData& data) override;

private:
    void Apply(int v, bool notify);
    int value_ = 0;
    std::vector<OptionData> options_;
    Ref<Label> caption_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
