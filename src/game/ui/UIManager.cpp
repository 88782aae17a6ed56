/*
 * Keeps the stack of open panels and decides which of them are shown. `Open` finds the template
 * and hands it to `OpenPanel`, which runs `OnOpen`, hides the panel beneath unless the new one is
 * a popup, and only then pushes the new one. Closing goes through `Remove`, and `Close` then shows
 * the panel that has become the top. The lists `opening` and `closing` mark panels that are inside
 * their own callbacks, so that those callbacks may close panels too.
 */
#include "game/ui/UIManager.h"

#include "game/framework/NDebug.h"
#include "game/tables/LocalDb.h"
#include "game/tables/VrbDataUtil.h"
#include "game/ui/FxManager.h"

namespace hexfief {
namespace {

constexpr const char* kToast = "PopupToastMessage";

const std::string& NameOf(Ref<NPanel> panel) { return panel->Object().Name(); }

// The panel's `UiData` decides; without one the name does, so "PopupUpgrade" is a popup and
// "PanelMapPlay" is not. A popup leaves the panel beneath it visible.
bool IsPopup(Ref<NPanel> panel) {
    const auto data = panel->Get<UiData>();
    return data ? data->isPopup : NameOf(panel).starts_with("Popup");
}

bool IsGone(Ref<NPanel> panel) { return !panel || panel->Object().IsDoomed(); }

bool Holds(const std::vector<Ref<NPanel>>& panels, Ref<NPanel> panel) { return std::ranges::count(panels, panel) > 0; }

}  // namespace

HEXFIEF_COMPONENT(UIManager);

void UIManager::Describe(Schema<UIManager>& schema) {
    schema.Field("uiCanvas", &UIManager::uiCanvas).Required();
    schema.Field("fxCanvas", &UIManager::fxCanvas).Required();
    schema.Field("flyEffect", &UIManager::flyEffect);
}

Ref<NPanel> UIManager::Open(const std::string& panelName, bool allowOnlyOne, const Values& values) {
    if (!Exists()) return {};
    if (allowOnlyOne && IsOpened(panelName)) {
        NDebug::LogWarning("UIManager.Open : " + panelName + " is already opened and allowOnlyOne is true.");
        return {};
    }
    const auto panelTemplate = LoadTemplate(panelName);
    if (!panelTemplate || !panelTemplate->Get<NPanel>()) {
        NDebug::LogWarning("uiName : " + panelName + " is not exist in UIDataContainer.");
        return {};
    }
    return Inst()->OpenPanel(panelName, panelTemplate, values);
}

Ref<NPanel> UIManager::OpenPanel(const std::string& panelName, Ref<GameObject> panelTemplate, const Values& values) {
    const auto name = [&](GameObject& object) { object.SetName(panelName); };
    const Ref<NPanel> panel = Instantiate(panelTemplate, uiCanvas, name)->Get<NPanel>();
    // The panel is not on the stack during `OnOpen`. `Remove` accepts panels from this list as
    // well, which lets one close itself there.
    opening.push_back(panel);
    try {
        panel->OnOpen(values);
    } catch (...) {
        // Off the stack nothing could ever close it, and its backdrop would block the whole game.
        std::erase(opening, panel);
        // `OnClose` does not run on this path, so the listener is taken off here.
        EventManager::RemoveEventListener(panel.Ptr(), &NPanel::OnGameEvent);
        Destroy(panel->Object());
        throw;
    }
    std::erase(opening, panel);
    // One that closed itself as it opened hides nothing: the panel beneath would stay hidden with nothing over it.
    if (IsGone(panel)) return {};

    // Must come before the push, while the top is still the panel beneath: a popup passes true and
    // keeps it shown, any other panel passes false and hides it.
    SetTopActive(IsPopup(panel));
    panelStack.push_back(panel);
    UncoverTop();
    return panel;
}

void UIManager::OpenToast(std::string toastMessage) {
    if (Exists()) Inst()->Run(Inst()->ShowToast(std::move(toastMessage)));
}

Sequence UIManager::ShowToast(std::string textId) {
    co_await NextFrame();
    const auto* row = LocalDb::GetData<TextDataRow>(textId);
    if (!row) co_return NDebug::LogWarning("UIManager.OpenToast : no Text row \"" + textId + "\"");
    Open(kToast, {VrbDataUtil::Text(row)});
}

void UIManager::TestScreenFx(ScreenFxType type) { Open("PopupScreenFx", {type}); }

std::vector<Ref<NPanel>> UIManager::OpenPanels() { return Exists() ? Inst()->Stack() : Panels(); }

Ref<NPanel> UIManager::GetExistPanel(std::string_view panelName) {
    if (!Exists()) return {};
    for (const auto panel : Inst()->Stack() | std::views::reverse) {
        if (NameOf(panel) == panelName) return panel;
    }
    return {};
}

Ref<NPanel> UIManager::TopPanel() { return !Exists() || Inst()->Stack().empty() ? nullptr : Inst()->Stack().back(); }

Ref<NPanel> UIManager::GetPrevPanel() {
    const Panels panels = OpenPanels();
    return panels.size() < 2 ? nullptr : panels[1];
}

Wait UIManager::UntilClosed(std::string panelName) {
    // Looks the name up afresh at each check, so another panel of that name prolongs the wait, and
    // the loss of the manager ends it.
    return Until([panelName = std::move(panelName)] { return !IsOpened(panelName); });
}

void UIManager::Close(Ref<NPanel> uiPanel) {
    if (!Exists()) return;
    Inst()->Remove(uiPanel);
    Inst()->SetTopActive(true);
    Inst()->UncoverTop();
}

void UIManager::Close(std::string_view panelName) {
    // Walks a copy, since closing changes the stack itself.
    for (const auto panel : OpenPanels()) {
        if (NameOf(panel) == panelName) return Close(panel);
    }
}

void UIManager::CloseTop() {
    if (OpenPanels().size() >= 2) Close(TopPanel());
}

// Asks for the top again after each removal, so a panel that some `OnClose` opens on the way is
// closed too.
void UIManager::CloseAll() {
    while (const auto top = TopPanel()) Inst()->Remove(top);
}

void UIManager::CloseAllPanel() {
    while (const auto top = TopPanel()) Close(top);
}

Ref<GameObject> UIManager::UICanvas() { return Exists() ? Inst()->uiCanvas : nullptr; }

Ref<GameObject> UIManager::FxCanvas() { return Exists() ? Inst()->fxCanvas : nullptr; }

void UIManager::AdjustPopupPosition(Ref<NPanel> panel) {
    if (!Exists()) return;
    GameObject& object = panel->Object();
    const Rect canvas = UICanvas()->Rect().WorldRect();
    const Rect popup = object.Rect().WorldRect();
    // Each term counts only an overhang. On a canvas from 0 to 1000, a popup from 900 to 1100
    // moves by 0 - 100 = -100, and one from -50 to 150 by +50. One that hangs over both edges
    // moves by the difference.
    const Vec2 shift = glm::max(canvas.min - popup.min, 0.0f) - glm::max(popup.max - canvas.max, 0.0f);
    object.SetPosition(object.Position() + Vec3(shift, 0));
}

// Returns the member itself, so a loop over it must not open or close panels; `OpenPanels` gives a
// copy for that.
UIManager::Panels& UIManager::Stack() {
    std::erase_if(panelStack, IsGone);
    return panelStack;
}

void UIManager::Remove(Ref<NPanel> panel) {
    // Makes a second close of the same panel do nothing, so `OnClose` is not run again for it.
    if (!Holds(Stack(), panel) && !Holds(opening, panel)) return;
    // What its `OnClose` sets off may close it again; that only takes it off the stack.
    if (!Holds(closing, panel)) {
        closing.push_back(panel);
        Guard([panel] { panel->OnClose(); });
        std::erase(closing, panel);
    }
    std::erase(opening, panel);
    std::erase(panelStack, panel);
    Destroy(panel->Object());
}

void UIManager::UncoverTop() {
    // Goes from the top down, and a panel's own parts are marked before it counts as covering.
    // With a toast over a window over a map panel, a toast without such parts leaves the window's
    // uncovered, and the window's visible close button then covers the map panel's.
    bool covered = false;
    for (const auto panel : Stack() | std::views::reverse) {
        // A panel with such parts is a window or a speaker, and whatever of them it shows covers those beneath.
        bool covers = false;
        for (const auto& part : panel->Object().GetAllInChildren<HiddenWhenCovered>(Search::All)) {
            part->covered = covered;
            covers |= part->Object().ActiveInHierarchy();
        }
        covered |= covers;
    }
}

// Switches just the topmost panel that is not a toast; those further down keep their state.
void UIManager::SetTopActive(bool active) {
    // A toast hides nothing and comes and goes by itself, so it stands in for nobody.
    for (const auto panel : Stack() | std::views::reverse) {
        if (NameOf(panel) != kToast) return panel->Object().SetActive(active);
    }
}

}  // namespace hexfief
