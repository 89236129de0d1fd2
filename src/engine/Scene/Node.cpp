/*
 * Keeps the tree of nodes: adding, reparenting and destroying them, and switching them on and off.
 * Destroy queues the node with the scene, while DestroyNow deactivates the subtree, announces its
 * destruction, ends its lifetimes and hands the detached node to the scene. RefreshActive first
 * sets the flags down the tree and then lets the affected components catch up with them. Parents
 * hear of changes through NotifyParent.
 */
#include "engine/Scene/Node.h"

#include "engine/Scene/Component.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace quillrun {

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() = default;

Node& Node::Create(std::string name) {
    return Scene::current()._root.AddChild(std::move(name));
}

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(name)));
    child._parent = this;
    child._active = _active;
    // A child that a callback adds during destruction is ended at once. That marks it as dying
    // too, so Attach ends whatever is put on it.
    if (_dying)
        child.EndSubtree();
    child.NotifyParent();
    return child;
}

Component& Node::Attach(std::unique_ptr<Component> owned) {
    Component& component = *_components.emplace_back(std::move(owned));
    component._node = this;
    if (_dying)
        component.End();
    else
        Scene::current().Create(component);
    return component;
}

void Node::Destroy() {
    if (!std::exchange(_doomed, true))
        Scene::current()._doomedNodes.push_back(*this);
}

void Node::DestroyNow() {
    if (_dying)
        return;
    // Set first, because RefreshActiveFlags counts a dying node as inactive. The live components
    // are thus disabled before the first WhenDestroyed.
    _doomed = _dying = true;
    RefreshActive();
    AnnounceDestruction(*this);
    EndSubtree();
    Scene::current()._destroyedNodes.push_back(Detach());
}

void Node::DestroyChildren() {
    for (Node* child : children()) {
        child->Destroy();
        child->SetActive(false);
    }
}

// All the callbacks of a subtree run before any of it reads as gone, so a controller can still reach its
// parts.
void Node::AnnounceDestruction(const Node& top) {
    _doomed = _dying = true;
    // By index, since a callback may add components and make the vector reallocate.
    for (std::size_t i = 0; i < _components.size(); ++i)
        _components[i]->AnnounceDestruction();
    // A child is not dying until its own turn, so an earlier callback may have moved it out of the
    // subtree; the test then spares it.
    for (Node* child : children())
        if (child->IsWithin(top))
            child->AnnounceDestruction(top);
}

void Node::EndSubtree() {
    _doomed = _dying = true;
    EndLifetime();
    for (const auto& component : _components)
        component->End();
    for (const auto& child : _children)
        child->EndSubtree();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    // After the erase, so that the parent's list is up to date, but before `_parent` is cleared.
    NotifyParent();
    _parent = nullptr;
    return self;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active)
        return;
    _activeSelf = active;
    NotifyParent();
    RefreshActive();
}

// The flags of the whole subtree change before the first callback, which may change them again.
void Node::RefreshActive() {
    std::vector<Component*>& affected = Scene::current()._componentsToRefresh;
    // Nested calls share this list. If it holds 3 entries and this call adds 2, the loop covers 3
    // and 4; a callback that switches another node works from 5 on and cuts the list back to 5.
    const std::size_t first = affected.size();
    RefreshActiveFlags(affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i)
        affected[i]->RefreshEnabled();
    affected.resize(first);
}

void Node::RefreshActiveFlags(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_active);
    if (_active == active)
        return;
    _active = active;
    for (const auto& component : _components) {
        if (!active)
            component->StopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children)
        child->RefreshActiveFlags(affected);
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& newParent = parent ? *parent : Scene::current()._root;
    if (_dying || &newParent == _parent)
        return;
    if (newParent._dying)
        return DestroyNow();
    if (newParent.IsWithin(*this))
        throw std::logic_error("The node \"" + _name + "\" cannot become its own descendant");

    const Vec2 oldPosition = position();
    const float oldRotation = rotation();
    const Vec2 oldScale = scale();
    const Vec2 oldSize = _size;
    newParent._children.push_back(Detach());
    _parent = &newParent;
    if (keep == Keep::WorldPlacement) {
        const Vec2 outer = newParent.scale();
        // Under an outer scale of 4, a world scale of 2 becomes a local 0.5. An outer scale of
        // zero allows no division, so that axis keeps its local scale.
        _localScale = {outer.x != 0 ? oldScale.x / outer.x : _localScale.x,
                       outer.y != 0 ? oldScale.y / outer.y : _localScale.y};
        _sizeDelta = oldSize - anchorSpan();
        setRotation(oldRotation);
        setPosition(oldPosition);
    }
    // Needed in both modes: even with unchanged local values, the new parent gives another world
    // placement and perhaps another size.
    RefreshRect();
    NotifyParent();
    // Last, because its callbacks may move or destroy this node again.
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> nodes(_children.size());
    std::ranges::transform(_children, nodes.begin(), &std::unique_ptr<Node>::get);
    return nodes;
}

Node* Node::Find(std::string_view name) const {
    // Depth first: a match deep below the first child wins over the second child itself.
    for (const auto& child : _children)
        if (Node* found = child->_name == name ? child.get() : child->Find(name))
            return found;
    return nullptr;
}

// From the back, because the nodes that move most are the newest.
int Node::siblingIndex() const {
    int index = _parent ? _parent->childCount() - 1 : 0;
    while (index > 0 && _parent->_children[static_cast<std::size_t>(index)].get() != this)
        --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    const auto from = _parent->_children.begin() + siblingIndex();
    // The siblings in between shift by one place. In A B C D, moving B to 3 gives A C D B, and
    // moving D to 1 gives A D B C.
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->childCount() - 1);
    if (from == to)
        return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    NotifyParent();
}

void Node::Notify(void (Component::*notice)()) const {
    for (const auto& component : _components)
        if (component->live())
            (*component.*notice)();
}

void Node::NotifyParent() const {
    if (_parent)
        _parent->Notify(&Component::NoticeChildrenChanged);
}

} // namespace quillrun
