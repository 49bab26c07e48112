/*
 * Lays out a grid of vertices for a 3-D surface and writes its heights into the Qt3D buffer of a
 * QML plot item. setPlot stores the item and clears the grid, and plotChanged runs connectPlot,
 * which hooks the item's rebuild() and refresh() signals to the slots with the same signatures.
 * rebuild sizes the grid from the item's vertex counts, writes flat positions, normals and texture
 * coordinates, then calls refresh. refresh reads the three axes and sets each vertex's z to the
 * z-axis fraction of zFunction_ at that vertex's x and y. Item properties are read by name, and a
 * missing one logs a warning and leaves the buffer untouched.
 */
#include "Plot3dController.h"

#include "PlotItemTypes.h"

#include <QMetaMethod>
#include <QVariant>
#include <QtEndian>

#include <Qt3DCore/QBuffer>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Byte offsets inside one vertex.
constexpr int zOffset = 8;
// Layout of the 32 bytes: x at 0, y at 4, z at 8, the normal from 12 to 23 and the texture
// coordinate from 24 to 31.
constexpr int normalOffset = 12;
constexpr int textureOffset = 24;
// Texture repeats across the surface in each direction.
constexpr float textureRepeats = 20.0f;

// Fewer than two vertices on an axis leave no cell to draw and a zero
// step between columns.
int usableVertexCount(int count) {
  // Example: a count of 0 or 1 becomes 2, so the divisions by count - 1 below never divide by
  // zero.
  return std::max(count, 2);
}

void putFloat(char *vertex, int offset, float value) {
  // Little-endian whatever the host's byte order.
  qToLittleEndian(value, vertex + offset);
}

std::optional<QVariant> readProperty(const QObject &object, const char *owner, const char *name) {
  QVariant value = object.property(name);
  if (!value.isValid()) {
    plotItemWarning(QStringLiteral("3-D plot: %1 has no property \"%2\"; nothing drawn")
                        .arg(QLatin1String(owner), QLatin1String(name)));
    return std::nullopt;
  }
  return value;
}

QObject *readObject(const QObject &object, const char *owner, const char *name) {
  const std::optional<QVariant> value = readProperty(object, owner, name);
  if (!value)
    return nullptr;
  QObject *found = value->value<QObject *>();
  if (found == nullptr)
    plotItemWarning(QStringLiteral("3-D plot: %1 property \"%2\" is not set; nothing drawn")
                        .arg(QLatin1String(owner), QLatin1String(name)));
  return found;
}

// One axis as read at the start of a refresh.
struct Axis {
  double min = 0;
  double max = 1;
  bool logarithmic = false;

  double valueAt(double fraction) const {
    // Example: min 20, max 20000 and fraction 0.5 give about 632 on a logarithmic axis and 10010
    // on a linear one; fractionOf maps each back to 0.5.
    return logarithmic ? min * std::pow(max / min, fraction) : min + (max - min) * fraction;
  }
  double fractionOf(double value) const {
    return logarithmic ? std::log(value / min) / std::log(max / min) : (value - min) / (max - min);
  }

  static std::optional<Axis> read(const QObject &plot, const char *name) {
    const QObject *axis = readObject(plot, "plot", name);
    if (axis == nullptr)
      return std::nullopt;
    // All three are read before the check, so each missing one gets its own warning.
    const std::optional<QVariant> min = readProperty(*axis, name, "min");
    const std::optional<QVariant> max = readProperty(*axis, name, "max");
    const std::optional<QVariant> logarithmic = readProperty(*axis, name, "logarithmic");
    if (!min || !max || !logarithmic)
      return std::nullopt;
    return Axis{min->toDouble(), max->toDouble(), logarithmic->toBool()};
  }
};

} // namespace

Plot3dController::Plot3dController(QObject *parent) : QObject(parent) {
  connect(this, &Plot3dController::plotChanged, this, &Plot3dController::connectPlot);
}

void Plot3dController::setPlot(QObject *plot) {
  if (plot == plot_)
    return;
  // The plot given up must no longer drive this controller.
  if (plot_)
    disconnect(plot_, nullptr, this, nullptr);
  plot_ = plot;
  // A new plot gets its own grid before any heights.
  vertices_.clear();
  emit plotChanged();
}

void Plot3dController::connectPlot() {
  if (!plot_)
    return;
  // Each signal is hooked separately, so a missing one is warned about and the other still
  // connects; UniqueConnection keeps a repeated call from doubling a connection.
  for (const char *signature : {"rebuild()", "refresh()"}) {
    const QMetaObject *plotMeta = plot_->metaObject();
    const int signal = plotMeta->indexOfSignal(signature);
    if (signal < 0) {
      plotItemWarning(QStringLiteral("3-D plot: plot has no signal ") + QLatin1String(signature));
      continue;
    }
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot(signature));
    connect(plot_, plotMeta->method(signal), this, slot, Qt::UniqueConnection);
  }
}

double Plot3dController::defaultLevel(double x, double y) {
  constexpr double flatUntil = 0.01;
  constexpr double floor = -30;
  if (y < flatUntil)
    return 0;
  // Example: at x = 500 the limit is 0.015, so y = 0.0125 gives -30 * 0.0025 / 0.005 = -15.
  const float limit = x < 100 ? 0.125f : (x > 1000 ? 0.075f : 0.015f);
  if (y >= limit)
    return floor;
  return floor * (y - flatUntil) / (limit - flatUntil);
}

void Plot3dController::rebuild() {
  if (!plot_)
    return;
  const std::optional<QVariant> countX = readProperty(*plot_, "plot", "nVerticesX");
  const std::optional<QVariant> countY = readProperty(*plot_, "plot", "nVerticesY");
  if (!countX || !countY)
    return;
  nVerticesX_ = usableVertexCount(countX->toInt());
  nVerticesY_ = usableVertexCount(countY->toInt());

  // The cast to qsizetype comes before the multiplication, so large counts do not overflow int.
  vertices_.resize(qsizetype(nVerticesX_) * nVerticesY_ * vertexBytes);
  char *vertex = vertices_.data();
  for (int i = 0; i < nVerticesY_; ++i) {
    const float v = float(i) / float(nVerticesY_ - 1);
    for (int j = 0; j < nVerticesX_; ++j, vertex += vertexBytes) {
      const float u = float(j) / float(nVerticesX_ - 1);
      // Positions span -1 to 1 on both axes, the normal points along +z, and z stays 0 until
      // refresh sets it.
      putFloat(vertex, 0, 2 * u - 1);
      putFloat(vertex, 4, 2 * v - 1);
      putFloat(vertex, zOffset, 0);
      putFloat(vertex, normalOffset, 0);
      putFloat(vertex, normalOffset + 4, 0);
      putFloat(vertex, normalOffset + 8, 1);
      putFloat(vertex, textureOffset, textureRepeats * u);
      putFloat(vertex, textureOffset + 4, textureRepeats * v);
    }
  }
  refresh();
}

void Plot3dController::refresh() {
  // Nothing to lift before the first rebuild has laid out the grid.
  if (!plot_ || vertices_.isEmpty())
    return;
  const std::optional<Axis> xAxis = Axis::read(*plot_, "xAxis");
  const std::optional<Axis> yAxis = Axis::read(*plot_, "yAxis");
  const std::optional<Axis> zAxis = Axis::read(*plot_, "zAxis");
  if (!xAxis || !yAxis || !zAxis)
    return;
  QObject *target = readObject(*plot_, "plot", "vertexBuffer");
  if (target == nullptr)
    return;
  auto *buffer = qobject_cast<Qt3DCore::QBuffer *>(target);
  if (buffer == nullptr) {
    plotItemWarning(
        QStringLiteral("3-D plot: plot property \"vertexBuffer\" is no 3-D buffer; nothing drawn"));
    return;
  }

  std::vector<double> columnX(static_cast<size_t>(nVerticesX_));
  // x depends only on the column, so it is computed once per column here instead of once per
  // vertex.
  for (int j = 0; j < nVerticesX_; ++j)
    columnX[size_t(j)] = xAxis->valueAt(double(j) / (nVerticesX_ - 1));
  char *vertex = vertices_.data();
  for (int i = 0; i < nVerticesY_; ++i) {
    // Row 0 is the near edge, where the y axis ends.
    const double y = yAxis->valueAt(1.0 - double(i) / (nVerticesY_ - 1));
    for (int j = 0; j < nVerticesX_; ++j, vertex += vertexBytes)
      putFloat(vertex, zOffset, float(zAxis->fractionOf(zFunction_(columnX[size_t(j)], y))));
  }
  buffer->setData(vertices_);
}
