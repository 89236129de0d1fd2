#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Affine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillrun {

class Component;

/// What a node keeps when it changes parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// Whether a search also looks at inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

/// One thing in the scene: a named place in the tree, which owns its children and its components.
///
/// Every node is also a rectangle, anchored in its parent's. In the maze all rectangles are empty and only
/// the position counts; on a canvas they carry the layout. A reference or pointer to a node is good until the
/// end of the frame, whatever is destroyed meanwhile; keep a Ref for longer.
class Node final : public Object {
public:
    /// Use Create or AddChild.
    explicit Node(std::string name);
    ~Node() override;

    /// A new node at the top of the scene.
    static Node& Create(std::string name = {});
    Node& AddChild(std::string name = {});

    /// Destroys the subtree at the end of the frame. Asking again does nothing.
    void Destroy();
    void DestroyNow();
    /// Destroys the children at the end of the frame; they are hidden at once, so layouts pass over them.
    void DestroyChildren();
    /// True from Destroy on.
    bool doomed() const { return _doomed; }
    /// For a node at the top of the scene: loading another scene leaves it in place.
    void KeepAcrossScenes() { _keptAcrossScenes = true; }

    /// Lets generic code take a node where it takes a component.
    Node& node() { return *this; }

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void setTag(std::string_view tag) { _tag = tag; }
    /// The physics layer, from 0 to 31.
    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    /// Whether this node and all above it are active.
    bool active() const { return _active; }
    void SetActive(bool active);

    // The tree. Among siblings, later ones are drawn on top.

    /// Null at the top of the scene.
    Node* parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// Makes this the last child; nothing happens when it is a child already. Null is the top of the scene.
    void SetParent(Node* parent, Keep keep = Keep::WorldPlacement);
    void SetParent(Node& parent, Keep keep = Keep::WorldPlacement) { SetParent(&parent, keep); }
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPlacement) {
        SetParent(parent.get(), keep);
    }
    /// True for the ancestor itself too.
    bool IsWithin(const Node& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    Node& child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// A copy, so the tree may be changed while going through it.
    std::vector<Node*> children() const;
    /// The first node of that name below this one, or null.
    Node* Find(std::string_view name) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(_parent ? _parent->childCount() : 0); }

    // Components.

    /// Outside a template the component is created and enabled within this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    int componentCount() const { return static_cast<int>(_components.size()); }
    Component& component(int index) const { return *_components[static_cast<std::size_t>(index)]; }

    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The nearest T on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// The first T on this node or below it.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (std::size_t i = 0; !found && i < _children.size(); ++i)
            if (_children[i]->IsSearched(search))
                found = _children[i]->GetInChildren<T>(search);
        return found;
    }

    /// Every T on this node and below it, in drawing order.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        Collect(all, search);
        return all;
    }

    // Placement. Angles are degrees, counter-clockwise. A negative scale mirrors; zero is allowed.

    Vec2 localPosition() const { return anchorPoint() + _anchoredPosition; }
    void setLocalPosition(Vec2 position) { setAnchoredPosition(position - anchorPoint()); }
    void setLocalX(float x) { setLocalPosition({x, localPosition().y}); }
    void setLocalY(float y) { setLocalPosition({localPosition().x, y}); }
    /// As it was set, without wrapping.
    float localRotation() const { return _localRotation; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return _localScale; }
    void setLocalScale(Vec2 scale);
    void setScale(float scale) { setLocalScale({scale, scale}); }

    Vec2 position() const { return toWorld().origin; }
    void setPosition(Vec2 position);
    /// The sum of the local angles in [0, 360), whatever the mirroring.
    float rotation() const;
    void setRotation(float degrees);
    /// The product of the local scales.
    Vec2 scale() const;
    const Affine& toWorld() const { return _moved ? RefreshPlacement() : _toWorld; }

    // The rectangle. Anchors are shares of the parent's rectangle and the pivot a share of this one, each
    // from (0, 0) at the lower left to (1, 1); all three start in the middle.

    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 anchor) { SetAnchors(anchor, anchor); }
    Vec2 pivot() const { return _pivot; }
    void setPivot(Vec2 pivot);

    /// The pivot's offset from its place between the anchors.
    Vec2 anchoredPosition() const { return _anchoredPosition; }
    void setAnchoredPosition(Vec2 position);
    void setAnchoredX(float x) { setAnchoredPosition({x, _anchoredPosition.y}); }
    void setAnchoredY(float y) { setAnchoredPosition({_anchoredPosition.x, y}); }

    /// How much larger the rectangle is than the space between its anchors: its size, when they coincide.
    Vec2 sizeDelta() const { return _sizeDelta; }
    void setSizeDelta(Vec2 sizeDelta);
    Vec2 size() const { return _size; }
    void setSize(Vec2 size) { setSizeDelta(size - anchorSpan()); }
    float width() const { return _size.x; }
    void setWidth(float width) { setSizeDelta({width - anchorSpan().x, _sizeDelta.y}); }
    float height() const { return _size.y; }
    void setHeight(float height) { setSizeDelta({_sizeDelta.x, height - anchorSpan().y}); }

    /// The lower left corner's offset from the lower left anchor, and the upper right one's from its own.
    Vec2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 offsetMax() const { return offsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Covers the parent, less a margin on every side.
    void Stretch(float margin = 0);

    /// In the node's own frame, whose origin is the pivot.
    Rect rect() const { return {-_size.x * _pivot.x, -_size.y * _pivot.y, _size.x, _size.y}; }
    Rect worldRect() const { return toWorld().Bounds(rect()); }

private:
    friend class Component;
    friend class Scene;

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void RefreshActiveFlags(std::vector<Component*>& affected);
    void AnnounceDestruction(const Node& top);
    void EndSubtree();

    Vec2 parentSize() const { return _parent ? _parent->_size : Vec2{}; }
    Vec2 anchorSpan() const { return parentSize() * (_anchorMax - _anchorMin); }
    Vec2 anchorPoint() const;
    const Affine& RefreshPlacement() const;
    void MarkMoved();
    void RefreshRect();
    void Notify(void (Component::*notice)()) const;
    void NotifyParent() const;

    bool IsSearched(Search search) const { return _activeSelf || search == Search::IncludeInactive; }

    template <class T>
    void Collect(std::vector<T*>& all, Search search) const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get()))
                all.push_back(found);
        for (const auto& child : _children)
            if (child->IsSearched(search))
                child->Collect(all, search);
    }

    std::string _name;
    std::string _tag;
    int _layer = 0;
    /// The nodes at the top of the scene hang from a hidden root, the only living node without a parent.
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Vec2 _anchoredPosition;
    float _localRotation = 0;
    Vec2 _localScale{1, 1};
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    Vec2 _size;
    mutable Affine _toWorld;
    /// `_toWorld` is stale. Whenever a node's is, so are those of all nodes below it.
    mutable bool _moved = true;

    bool _activeSelf = true;
    bool _active = true;
    bool _doomed = false;
    /// Its destruction is under way or over.
    bool _dying = false;
    bool _keptAcrossScenes = false;
};

} // namespace quillrun
