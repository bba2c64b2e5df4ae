#pragma once
// The x and the y of a net-section path's points, apart, as the drawing's
// curves take them (the tension-path window and the bolted plate's
// strength window draw their sections with them).
#include <QVector>

#include "core/tension/net_area.h"

namespace kelvaron::calc::tension {

inline QVector<double> path_xs(const ::kelvaron::tension::Path& p)
{
    QVector<double> v;
    for (const auto& q : p) v << q.x;
    return v;
}

inline QVector<double> path_ys(const ::kelvaron::tension::Path& p)
{
    QVector<double> v;
    for (const auto& q : p) v << q.y;
    return v;
}

}  // namespace kelvaron::calc::tension
