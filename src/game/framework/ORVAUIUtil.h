#pragma once

#include "engine/scene/GameObject.h"

namespace hexfief::ORVAUIUtil {

inline void SetWidth(RectTransform& rectTransform, float width) {
    rectTransform.SetSizeDelta({width, rectTransform.Size().y});
}

/// Hides the object and shows it again, so that its components are enabled anew.
inline void SetEnable(GameObject& go) {
    go.SetActive(false);
    go.SetActive(true);
}

}  // namespace hexfief::ORVAUIUtil
