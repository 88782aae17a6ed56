#pragma once

#include "engine/scene/Prefab.h"
#include "game/tables/Enums.h"
#include "game/ui/NPanel.h"

namespace hexfief {

class Camera;
enum class ScreenFxType : int32_t;
struct FTUEDataRow;

/// The stack of open panels, the tutorial's steps and the resource fly effect. A panel is any template whose root
/// carries an `NPanel`; its name is the template's address. Alerts and questions are in Dialogs.h.
///
///     UIManager::Open("PopupUpgrade", {tile});
///
/// Without a manager, as while the app quits, nothing is open and these calls do nothing.
class UIManager final : public PersistMonoSingleton<UIManager> {
public:
    static void Describe(Schema<UIManager>& schema);

    /// Gives nothing when the name is unknown, when the panel closed itself as it opened, and when one of that name is
    /// open and `allowOnlyOne` is set, as it is in the short form.
    static Ref<NPanel> Open(const std::string& panelName, bool allowOnlyOne, const Values& values);
    static Ref<NPanel> Open(const std::string& panelName, const Values& values = {}) {
        return Open(panelName, true, values);
    }
    /// Opens the panel that is named after that class.
    template <std::derived_from<NPanel> Panel>
    static Ref<Panel> Open(const Values& values = {}) {
        return Open(TypeName(typeid(Panel)), values).template Cast<Panel>();
    }
    /// Shows a Text row in the next frame. It is lost while another toast stands.
    static void OpenToast(std::string toastMessage);
    static void TestScreenFx(ScreenFxType type);

    static bool IsOpened(std::string_view panelName) { return bool(GetExistPanel(panelName)); }
    /// The newest panel of that name.
    static Ref<NPanel> GetExistPanel(std::string_view panelName);
    template <std::derived_from<NPanel> Panel>
    static Ref<Panel> GetExistPanel() {
        return GetExistPanel(TypeName(typeid(Panel))).template Cast<Panel>();
    }
    static Ref<NPanel> TopPanel();
    /// The second from the bottom.
    static Ref<NPanel> GetPrevPanel();
    /// From the bottom up.
    static std::vector<Ref<NPanel>> OpenPanels();
    /// `co_await UIManager::UntilClosed("PopupCommon")`; no wait when it is not open.
    static Wait UntilClosed(std::string panelName);

    /// Closes the panel wherever it lies. Whether or not there was one, the top panel is then shown.
    static void Close(Ref<NPanel> uiPanel);
    /// Closes the oldest panel of that name, if any.
    static void Close(std::string_view panelName);
    /// Never closes the bottom panel.
    static void CloseTop();
    /// Closes all without showing any in between.
    static void CloseAll();
    /// Closes all, showing each in turn as the one above it goes.
    static void CloseAllPanel();

    static Ref<GameObject> UICanvas();
    /// Drawn above every panel.
    static Ref<GameObject> FxCanvas();
    /// Moves the panel so that its rectangle lies inside the canvas.
    static void AdjustPopupPosition(Ref<NPanel> panel);

    /// Starts a tutorial group at that step, two frames from now, unless the player has finished it.
    static void ShowFTUE(int groupIndex, int index = -1);
    /// The step at `index` is done: shows the next, or records the group as finished.
    static void ShowFTUENextStep(int groupIndex, int index);
    /// The finished groups are kept by the player's record, which stands above the panels and lends them when it is
    /// created. Reached as `Global<UIManager::TutorialRecord>()`.
    struct TutorialRecord {
        std::function<std::vector<int>&()> sawFTUEs;
    };

    /// Icons burst from the middle of the screen, from an object on the map or from a screen point, and fly to the
    /// resource's counter. Nothing happens without the map's panel, nor, from an object, without the map's camera.
    static void CoinBurst(ResourceType type, int64_t amount);
    static void CoinBurst(ResourceType type, int64_t amount, Ref<GameObject> worldObject);
    static void CoinBurst(ResourceType type, int64_t amount, Vec3 startPos);
    /// The camera through which the map is seen, lent by the map's camera rig, which stands above the panels. Reached
    /// as `Global<UIManager::MapCamera>()`; it gives null while there is no rig.
    struct MapCamera {
        std::function<const Camera*()> camera;
    };

private:
    using Panels = std::vector<Ref<NPanel>>;

    /// The stack, rid of panels that were destroyed behind the manager's back.
    Panels& Stack();
    Ref<NPanel> OpenPanel(const std::string& panelName, Ref<GameObject> panelTemplate, const Values& values);
    void Remove(Ref<NPanel> panel);
    void SetTopActive(bool active);
    /// Hides what the windows over a panel stand for: its close button and its speaker.
    void UncoverTop();
    Sequence ShowToast(std::string textId);
    Sequence ShowFTUEStep(std::vector<const FTUEDataRow*> dataList, int index);

    Ref<GameObject> uiCanvas;
    Ref<GameObject> fxCanvas;
    Prefab flyEffect;
    Panels panelStack;
    /// Panels inside their `OnOpen` and inside their `OnClose`.
    Panels opening, closing;
};

}  // namespace hexfief
