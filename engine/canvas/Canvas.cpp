#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectMask2D.h"
#include "engine/canvas/UIGestureTargets.h"
#include "engine/canvas/WorldSpaceUI.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "engine/world/Camera.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t nextEnableOrder = 1;

// The layout step and the canvases' draw source, installed with the first canvas.
void InstallSystem() {
    static PlayerLoop::Hook layout;
    static std::uint64_t source = 0;
    WorldSpaceUI::Install();
    UIGestureTargets::Install();
    if (!layout) layout = PlayerLoop::AddHook(FramePhase::Layout, [] { Canvas::ForceUpdateCanvases(); });
    if (!source) {
        source = Display::AddDrawSource(100, [](RenderDevice&, DrawList& list) {
            static std::vector<Canvas*> canvases;
            Canvas::ScreenCanvases(canvases);
            for (Canvas* canvas : canvases)
                canvas->BuildDrawList(list);
        });
    }
}

struct Walk {
    DrawList& list;
    float screenHeight;
};

void DrawObject(Walk& walk, GameObject& object, const CanvasMapping& above, float alpha) {
    if (!object.activeInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return;
    for (Component* component : object.components()) {
        auto* group = dynamic_cast<CanvasGroup*>(component);
        if (!group || !group->enabled()) continue;
        alpha = group->ignoreParentGroups() ? group->alpha() : alpha * group->alpha();
    }
    if (alpha <= 0) return;
    const CanvasMapping mapping = rect->MappingUnder(above);
    GraphicDrawContext context{walk.list, mapping, walk.screenHeight, alpha};
    bool clipped = false;
    for (Component* component : object.components()) {
        if (auto* mask = dynamic_cast<RectMask2D*>(component); mask && mask->enabled() && !clipped) {
            walk.list.PushClip(context.ToPixels(rect->rect()));
            clipped = true;
        }
    }
    for (Component* component : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component); graphic && graphic->enabled())
            graphic->Draw(context);
    }
    for (GameObject* child : object.children()) {
        if (!Canvas::StartsLayer(*child)) DrawObject(walk, *child, mapping, alpha);
    }
    if (clipped) walk.list.PopClip();
}

} // namespace

void Canvas::OnEnable() {
    InstallSystem();
    enableOrder_ = nextEnableOrder++;
    Enabled().push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(Enabled(), this);
}

void Canvas::SetScaleFactor(float factor) {
    if (factor <= 0 || factor == scaleFactor_) return;
    scaleFactor_ = factor;
    if (isRootCanvas()) FitToScreen();
}

Canvas& Canvas::AddPopupLayer(GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = &object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(PopupSortingOrder);
    return *canvas;
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

bool Canvas::isLayer() const {
    return overrideSorting_ || isRootCanvas();
}

bool Canvas::StartsLayer(const GameObject& object) {
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->enabled() && canvas->isLayer();
}

bool Canvas::isRootCanvas() const {
    GameObject* parent = gameObject().parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* at = gameObject().parent(); at; at = at->parent()) {
        if (auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->enabled()) root = canvas;
    }
    return *root;
}

void Canvas::FitToScreen() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform& rect = rectTransform();
    const Vector2 size{Screen::width() / scaleFactor_, Screen::height() / scaleFactor_};
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    rect.SetLocalPosition({Screen::width() / 2.0f, Screen::height() / 2.0f, 0});
}

namespace {

// A nested layer keeps its root's render mode.
RenderMode ModeOf(Canvas& layer) {
    return layer.rootCanvas().renderMode();
}

bool DrawsBefore(Canvas* a, Canvas* b, std::uint64_t aEnabled, std::uint64_t bEnabled) {
    const bool aOverlay = ModeOf(*a) == RenderMode::ScreenSpaceOverlay;
    const bool bOverlay = ModeOf(*b) == RenderMode::ScreenSpaceOverlay;
    if (aOverlay != bOverlay) return !aOverlay;
    if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
    return aEnabled < bEnabled;
}

} // namespace

std::vector<Canvas*> Canvas::ScreenCanvases() {
    std::vector<Canvas*> canvases;
    ScreenCanvases(canvases);
    return canvases;
}

void Canvas::ScreenCanvases(std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (Canvas* canvas : Enabled()) {
        if (canvas->isLayer() && ModeOf(*canvas) != RenderMode::WorldSpace && canvas->isActiveAndEnabled())
            canvases.push_back(canvas);
    }
    // The enable order breaks every tie, so a plain sort is stable here (and needs no buffer).
    std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        return DrawsBefore(a, b, a->enableOrder_, b->enableOrder_);
    });
}

void Canvas::WorldCanvases(std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (Canvas* canvas : Enabled()) {
        if (canvas->isRootCanvas() && canvas->renderMode_ == RenderMode::WorldSpace && canvas->isActiveAndEnabled())
            canvases.push_back(canvas);
    }
    // The enable order breaks every tie, so a plain sort is stable here (and needs no buffer).
    std::sort(canvases.begin(), canvases.end(), [](Canvas* a, Canvas* b) {
        return DrawsBefore(a, b, a->enableOrder_, b->enableOrder_);
    });
}

void Canvas::ForceUpdateCanvases() {
    // A size-changed listener may run this again from inside; that call takes a list of its own.
    static std::vector<Canvas*> kept;
    static bool busy = false;
    std::vector<Canvas*> own;
    std::vector<Canvas*>& canvases = busy ? own : kept;
    const bool outer = !busy;
    busy = true;
    ScreenCanvases(canvases);
    for (Canvas* canvas : canvases) {
        if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
            scaler->Handle();
        canvas->FitToScreen();
    }
    if (outer) busy = false;
    LayoutRebuilder::RebuildPending();
}

void Canvas::BuildDrawList(DrawList& list) {
    GameObject* parent = gameObject().parent();
    CanvasMapping above;
    if (parent) {
        if (auto* parentRect = parent->GetComponent<RectTransform>()) above = parentRect->mapping();
    }
    BuildDrawList(list, above, static_cast<float>(Screen::height()));
}

void Canvas::BuildDrawList(DrawList& list, const CanvasMapping& above, float targetHeight) {
    Walk walk{list, targetHeight};
    DrawObject(walk, gameObject(), above, CanvasGroup::AlphaOf(gameObject()));
}

} // namespace engine
