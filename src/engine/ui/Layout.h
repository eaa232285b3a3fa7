#pragma once

#include "engine/scene/Component.h"

namespace Brindlecove::Engine {

/// Lines up its object's active children at the end of each frame, each at its own size. A row leaves their heights
/// alone and a column their sideways places, so they can be anchored freely across it.
class Layout : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind kind, float spacing = 0) : kind(kind), spacing(spacing) {}

    Kind kind;
    float spacing;
    /// Kept free at both ends.
    float padding = 0;
    /// Where the children go when there is room to spare: 0 at the left or the top, 1 at the other end.
    float align = 0.5f;
    /// A grid's cells are the size of its first child. With no count of columns, as many as fit.
    int columns = 0;
    /// Whether a grid's short last row is centred.
    bool centerLastRow = false;
    /// Makes the object just as long as its children need: the content of a scroll view.
    bool fitsContent = false;

    /// Call it to measure the result before the frame ends.
    void Arrange();

    void OnCreated() override;

private:
    void ArrangeLine(int axis);
    void ArrangeGrid();
    /// Where content of that length begins, measured from the left or the top edge.
    float Begin(int axis, float length);

    std::vector<SceneObject*> items;
};

}  // namespace Brindlecove::Engine
