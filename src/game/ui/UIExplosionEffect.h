#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/tables/Enums.h"

namespace hexfief {

/// What the resource fly effect needs of "PanelMapPlay".
class ResourceCounters {
public:
    /// Where that resource's counter is on the screen; zero for a type without one.
    virtual Vec3 GetResourceIconPos(ResourceType type) const = 0;

protected:
    ~ResourceCounters() = default;
};

class UIExplosionEffect;

/// One icon of a burst: it pops outward, then swings to the target. Positions are screen pixels.
class UIExplosionEffectItem final : public Component {
public:
    using OnLanded = std::function<void(Ref<UIExplosionEffectItem>)>;

    static void Describe(Schema<UIExplosionEffectItem>& schema);

    /// Without a sprite the picture stays.
    Ref<UIExplosionEffectItem> SetIcon(const Asset<Sprite>& spr);
    Ref<UIExplosionEffectItem> Play(Vec3 startPos, Vec3 targetPos, OnLanded onCompleted, float spredFactor);
    void Stop() { flight.Stop(); }
    void SetOwner(Ref<UIExplosionEffect> ownerFx) { owner = ownerFx; }
    Ref<UIExplosionEffect> Owner() const { return owner; }
    Vec3 Position() const { return Object().Position(); }
    /// The icons lie in the screen's plane.
    void SetPosition(Vec3 position) { Object().SetPosition({position.x, position.y, 0}); }

    Vec3 targetScale{1};

private:
    void OnEnable() override;
    void OnDisable() override;
    Sequence Fly(Vec2 start, Vec2 target, OnLanded onCompleted, float spredFactor);

    Ref<Image> imgIcon;
    Ref<GameObject> trPivot;
    /// The sideways swing, the alpha and scale, and the progress. The flight reads them from 0 to 1.4.
    Curve animCurveSpread, animCurveFade, animCurveBase;
    float durationMin = 0.6f;
    float durationMax = 1.1f;
    /// Played as it lands.
    std::string sfxKey;
    SequenceHandle flight;
    /// The burst that made it.
    Ref<UIExplosionEffect> owner;
};

/// A burst of icons that fly from a gain to its counter.
class UIExplosionEffect final : public Component {
public:
    static void Describe(Schema<UIExplosionEffect>& schema);

    /// Flies one icon at least. `onCompleted` runs once the last has landed.
    void Play(Asset<Sprite> sprIcon, int64_t amount, Vec3 startPos, Vec3 targetScale, Vec3 targetPos,
              Action onCompleted = {});
    /// Takes back the icons in the air. Their burst then never completes.
    void Stop();
    void TestExplosion();

    Ref<CanvasGroup> canvasGroup;

private:
    using Item = Ref<UIExplosionEffectItem>;

    void OnCreate() override { itemTemplate->Object().SetActive(false); }
    Sequence Burst(Asset<Sprite> sprIcon, int count, Vec3 startPos, Vec3 targetScale, Vec3 targetPos,
                   Action onCompleted);
    Item Take();
    void Return(Item item);

    Ref<GameObject> trContents;
    Item itemTemplate;
    /// Despite its name, the most icons of one burst.
    int spreadCountMin = 25;
    float amountScale = 1;
    Ref<GameObject> trTestTarget;
    std::vector<Item> pools;
};

}  // namespace hexfief
