/*
 * Shows one pane's video: the widget sits on a cell letterboxed to a proportion (m_placed) and can
 * be zoomed two ways. The widget zoom (WheelZoom, ZoomToRect, DragTo, MoveWindow) grows the
 * geometry past m_placed and keeps it covering m_placed. The frame zoom (ZoomAt, left-drag
 * panning) shrinks m_source, the part of the last frame that paintEvent stretches over the widget.
 * Both set the shared m_bZoomed flag. Render stores frames, SetPlayState switches between the
 * frame and the window's back picture, and the mouse handlers always ignore their events so the
 * pane and the video window see them too.
 */
#include "skin/ext/SFQTVideoWindowPlayWnd.h"

#include "skin/ext/SFQTVideoWindow.h"

#include <QDebug>
#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

// The zoomed pane's shift traces, off unless the category is enabled (QT_LOGGING_RULES).
Q_LOGGING_CATEGORY(lcVideoPane, "tessaly.skin.videopane", QtWarningMsg)

constexpr int kFrameZoomStep = 20;
// The smallest source side ZoomAt starts from or accepts.
constexpr int kMinSource = 10;

// Rounds to nearest, halves away from zero.
int Round(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

CSFQTVideoWindowPlayWnd::CSFQTVideoWindowPlayWnd(CSFQTVideoWindow* window, const QRect& cell, int proportionW,
                                                 int proportionH)
    : QWidget(nullptr),
      m_pWindow(window),
      m_cell(cell),
      m_nProportionW(proportionW),
      m_nProportionH(proportionH),
      m_bkColor(92, 101, 118),
      m_bPlaying(0),
      m_bZoomed(0),
      m_bDragging(0),
      m_nRenderType(0),
      m_nFrameWidth(0),
      m_nFrameHeight(0),
      m_bFrameSeen(0),
      m_bRepaintEnabled(1)
{
    // Moves without a button also arrive here, and mouseMoveEvent passes them on.
    setMouseTracking(true);
    // Until a frame is rendered, the frame size and source are the parentless widget's own size.
    m_nFrameWidth = width();
    m_nFrameHeight = height();
    m_source = rect();
}

// Example: cell (0,0)-(99,99), proportion 16:9: creation rounding gives g = 100/16*9 = 54 and the
// rect (0,23,100,54); exact rounding gives g = 900/16 = 56 and (0,22,100,56). A cell too short for
// the height instead keeps its height and centres a narrower width.
QRect CSFQTVideoWindowPlayWnd::Letterbox(const QRect& cell, int pw, int ph, bool creationRounding)
{
    // A proportion with a part of 0 (or less) fills the cell instead of dividing by it.
    if (pw <= 0 || ph <= 0)
        return cell;
    // 64-bit so that ph * w cannot overflow.
    const int64_t left = cell.left(), top = cell.top(), right = cell.right(), bottom = cell.bottom();
    const int64_t w = right - left + 1;
    const int64_t h = bottom - top + 1;
    const int64_t g = creationRounding ? w / pw * ph : ph * w / pw;
    if (h < g) {
        const int64_t wide = creationRounding ? h / ph * pw : h * pw / ph;
        const int64_t x = left + (right - left - wide + 1) / 2;
        return QRect(static_cast<int>(x), cell.top(), static_cast<int>(wide), static_cast<int>(h));
    }
    const int64_t y = top + (bottom - top - g + 1) / 2;
    return QRect(cell.left(), static_cast<int>(y), static_cast<int>(w), static_cast<int>(g));
}

int CSFQTVideoWindowPlayWnd::Create(const QString& title, QWidget* parent, int /*id*/)
{
    // Creation rounding divides first, so the first placement can be a few pixels smaller than the
    // ones Place makes later.
    m_placed = Letterbox(m_cell, m_nProportionW, m_nProportionH, true);
    setWindowTitle(title);
    setParent(parent);
    setGeometry(m_placed);
    return 1;
}

void CSFQTVideoWindowPlayWnd::Place() { m_placed = Letterbox(m_cell, m_nProportionW, m_nProportionH, false); }

// Moves g, keeping its size, so that on each axis it reaches over m_placed where it is large
// enough: e.g. placed (0,0,100,56) and g at x 10, width 150 gives x 0; g at x -60 gives right edge
// 99, x -50.
QRect CSFQTVideoWindowPlayWnd::CoverPlaced(QRect g) const
{
    if (g.left() > m_placed.left())
        g.moveLeft(m_placed.left());
    else if (g.right() < m_placed.right())
        g.moveRight(m_placed.right());
    if (g.top() > m_placed.top())
        g.moveTop(m_placed.top());
    else if (g.bottom() < m_placed.bottom())
        g.moveBottom(m_placed.bottom());
    return g;
}

QSize CSFQTVideoWindowPlayWnd::MaxZoomSize() const
{
    // Without a window, zoom size is not limited.
    return m_pWindow ? m_pWindow->MaxZoomSize() : QSize(INT_MAX, INT_MAX);
}

// Corners are inclusive. A widget zoom survives only when the widget is still wider than the new
// placement (the height is not checked); otherwise it fits the placement again.
void CSFQTVideoWindowPlayWnd::MoveWindow(int left, int top, int right, int bottom)
{
    m_cell = QRect(QPoint(left, top), QPoint(right, bottom));
    Place();
    if (m_bZoomed && width() > m_placed.width()) {
        const QRect g = geometry();
        // A debug trace of the side the shift takes, kept as it was.
        if (g.left() > m_placed.left())
            qCDebug(lcVideoPane) << "setleft";
        else if (g.right() < m_placed.right())
            qCDebug(lcVideoPane) << "setright";
        setGeometry(CoverPlaced(g));
        return;
    }
    m_bZoomed = 0;
    setGeometry(m_placed);
}

void CSFQTVideoWindowPlayWnd::SetProportion(int w, int h)
{
    m_nProportionW = w;
    m_nProportionH = h;
    Place();
    // Only the widget zoom is dropped; the frame source keeps its zoom.
    LeaveZoom();
}

void CSFQTVideoWindowPlayWnd::GetProportion(int& w, int& h) const
{
    w = m_nProportionW;
    h = m_nProportionH;
}

void CSFQTVideoWindowPlayWnd::SetBkColor(const QColor& color)
{
    m_bkColor = color;
    update();
}

// Starting assumes RGB32 frames. Stopping drops the frame and resets the source. Either way, the
// next Render resets the source to the whole frame.
void CSFQTVideoWindowPlayWnd::SetPlayState(int state)
{
    m_bPlaying = state;
    if (state != 0) {
        m_nRenderType = RENDER_DATA_RGB32;
    } else {
        m_source = rect();
        m_frame = QPixmap();
        m_nRenderType = RENDER_DATA_NONE;
    }
    m_bFrameSeen = 0;
    update();
}

int CSFQTVideoWindowPlayWnd::Render(const BYTE* data, RENDER_DATA_TYPE type, int width, int height)
{
    // The buffer is read as 32-bit pixels, rows width*4 bytes apart, whatever the type.
    if (!data || width <= 0 || height <= 0)
        return 0;
    // A first frame or a new frame size resets the source to the whole frame. Frames of the same
    // size keep the current frame zoom and pan.
    if (!m_bFrameSeen || width != m_nFrameWidth || height != m_nFrameHeight) {
        m_source = QRect(0, 0, width, height);
        m_bFrameSeen = 1;
    }
    m_nFrameWidth = width;
    m_nFrameHeight = height;
    m_nRenderType = type;
    // A deep copy: the caller's buffer is its own again when this returns (a pixmap made
    // from an image over foreign memory may keep pointing at it).
    m_frame = QPixmap::fromImage(QImage(data, width, height, width * 4, QImage::Format_RGB32).copy());
    // RENDER_DATA_RGB32_NO_REPAINT only stores the frame.
    if (type != RENDER_DATA_RGB32_NO_REPAINT)
        update();
    return 1;
}

void CSFQTVideoWindowPlayWnd::WheelZoom(bool in, const QPoint& panePoint, int step)
{
    const QRect g = geometry();
    if (g.width() <= 0 || g.height() <= 0)
        return;
    // The wheel point's place in the current geometry, as fractions kept for the new size.
    const double fx = double(panePoint.x() - g.left()) / g.width();
    const double fy = double(panePoint.y() - g.top()) / g.height();
    double pw = m_nProportionW, ph = m_nProportionH;
    // A proportion part of 0 falls back to the cell's shape.
    if (pw <= 0 || ph <= 0) {
        pw = m_cell.width();
        ph = m_cell.height();
    }
    if (pw <= 0 || ph <= 0)
        return;
    // The growth keeps the proportion; at least one step each way.
    double dx = step, dy = step * ph / pw;
    // Example, 16:9 with step 20: dy = 11.25 < 20, so dy = 20 and dx = 16*20/9 = 35.56, and the
    // widget grows 36 by 20.
    if (dy < step) {
        dy = step;
        dx = pw * (step / ph);
    }
    const int w = Round(g.width() + (in ? dx : -dx));
    const int h = Round(g.height() + (in ? dy : -dy));
    // Zooming out to the placed size or below leaves zoom.
    const bool leave = !in && (w <= m_placed.width() || h <= m_placed.height());
    if (in) {
        const QSize most = MaxZoomSize();
        // A step past MaxZoomSize is refused whole and nothing moves.
        if (w > most.width() || h > most.height())
            return;
        m_bZoomed = 1;
    } else if (leave) {
        m_bZoomed = 0;
    }
    // The wheel point stays near the same place of the picture (15 and 20 on purpose).
    const QRect next = leave ? m_placed
                             : CoverPlaced(QRect(panePoint.x() - Round(fx * w) + 15,
                                                 panePoint.y() - Round(fy * h) + 20, w, h));
    // Repainting comes back only if the owner's last SetUpdatesEnabled did not turn it off.
    if (m_bRepaintEnabled)
        setUpdatesEnabled(true);
    setGeometry(next);
}

void CSFQTVideoWindowPlayWnd::ZoomToRect(int left, int top, int right, int bottom)
{
    const int rw = right - left + 1;
    const int rh = bottom - top + 1;
    // Corners are inclusive, in widget coordinates; rectangles under 10 pixels on a side are
    // ignored.
    if (rw < 10 || rh < 10 || width() <= 0 || height() <= 0)
        return;
    // The scale makes the rectangle fill the placement, capped so the widget stays within
    // MaxZoomSize. Example: widget and placement 100x56, rectangle 50x28 at (20,10): scale 2,
    // widget 200x112 at placement origin less (40,20).
    double scale = std::min(double(m_placed.width()) / rw, double(m_placed.height()) / rh);
    const QSize most = MaxZoomSize();
    scale = std::min({scale, double(most.width()) / width(), double(most.height()) / height()});
    const int w = static_cast<int>(width() * scale);
    const int h = static_cast<int>(height() * scale);
    // A result no larger than the placement is not a zoom.
    if (w <= m_placed.width() || h <= m_placed.height()) {
        LeaveZoom();
        return;
    }
    m_bZoomed = 1;
    setGeometry(
        CoverPlaced(QRect(m_placed.left() - Round(left * scale), m_placed.top() - Round(top * scale), w, h)));
}

void CSFQTVideoWindowPlayWnd::ShiftSourceInsideFrame()
{
    // A source wider or taller than the frame is pinned at 0.
    m_source.moveLeft(std::clamp(m_source.left(), 0, std::max(0, m_nFrameWidth - m_source.width())));
    m_source.moveTop(std::clamp(m_source.top(), 0, std::max(0, m_nFrameHeight - m_source.height())));
}

// The step is split by the cursor's place, so the frame point under it stays put. Example: source
// (0,0,640,360), widget 320x180, 16:9, cursor (160,90), zoom in: stepY 11.25, l 10, r 630, t
// 5.625, b 354.375, w 620, h 349; trimming gives source (10,6,620,349).
void CSFQTVideoWindowPlayWnd::ZoomAt(bool out, int x, int y)
{
    if (!m_bPlaying || m_source.width() < kMinSource || m_source.height() < kMinSource)
        return;
    if (width() <= 0 || height() <= 0)
        return;
    double pw = m_nProportionW, ph = m_nProportionH;
    if (pw <= 0 || ph <= 0) {
        pw = m_nFrameWidth;
        ph = m_nFrameHeight;
    }
    if (pw <= 0 || ph <= 0)
        return;
    const double stepY = kFrameZoomStep * ph / pw;
    const double leftPart = double(x) * kFrameZoomStep / width();
    const double topPart = stepY * y / height();
    const double sign = out ? -1.0 : 1.0;
    double l = m_source.left() + sign * leftPart;
    double r = m_source.left() + m_source.width() - sign * (kFrameZoomStep - leftPart);
    double t = m_source.top() + sign * topPart;
    double b = m_source.top() + m_source.height() - sign * (stepY - topPart);
    int w = Round(r - l), h = Round(b - t);
    if (w < kMinSource || h < kMinSource)
        return;
    // Zooming out past the frame shows the whole frame and leaves zoom.
    if (w > m_nFrameWidth || h > m_nFrameHeight) {
        m_source = QRect(0, 0, m_nFrameWidth, m_nFrameHeight);
        m_bZoomed = 0;
        update();
        return;
    }
    // Trimmed to the proportion around its centre: the longer side gives way.
    const double aspect = pw / ph;
    // The source is trimmed to the proportion around its centre; the longer side gives way.
    if (w > h * aspect) {
        const int nw = std::max(1, Round(h * aspect));
        l += (w - nw) / 2.0;
        w = nw;
    } else {
        const int nh = std::max(1, Round(w / aspect));
        t += (h - nh) / 2.0;
        h = nh;
    }
    m_source = QRect(Round(l), Round(t), w, h);
    ShiftSourceInsideFrame();
    m_bZoomed = 1;
    update();
}

void CSFQTVideoWindowPlayWnd::LeaveZoom()
{
    m_bZoomed = 0;
    // Only the geometry returns; the frame source keeps its zoom.
    setGeometry(m_placed);
}

void CSFQTVideoWindowPlayWnd::DragTo(const QPoint& topLeft)
{
    // The size is kept; the position is pulled back so the widget still covers the placement.
    setGeometry(CoverPlaced(QRect(topLeft, size())));
}

void CSFQTVideoWindowPlayWnd::SetUpdatesEnabled(int enabled)
{
    setUpdatesEnabled(enabled != 0);
    // Remembered so that WheelZoom does not turn repainting back on against the owner.
    m_bRepaintEnabled = enabled != 0 ? 1 : 0;
}

void CSFQTVideoWindowPlayWnd::SetFocus() { setFocus(Qt::OtherFocusReason); }

// ---- Painting and the mouse -------------------------------------------------------------

void CSFQTVideoWindowPlayWnd::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // Stopped: the background colour and the window's back picture, centred at its own size.
    if (!m_bPlaying) {
        painter.fillRect(rect(), m_bkColor);
        const QPixmap back = m_pWindow ? m_pWindow->BackPicture() : QPixmap();
        if (!back.isNull())
            painter.drawPixmap((width() - back.width()) / 2, (height() - back.height()) / 2, back);
        return;
    }
    // A frame kept without a repaint (type 2) shows at the next one.
    if (m_nRenderType != RENDER_DATA_NONE && !m_frame.isNull())
        painter.drawPixmap(rect(), m_frame, m_source);
}

void CSFQTVideoWindowPlayWnd::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && width() > 0 && height() > 0) {
        // The frame point under the cursor, which a drag keeps under the cursor.
        m_dragAnchor = QPoint(m_source.left() + m_source.width() * p.x() / width(),
                              m_source.top() + m_source.height() * p.y() / height());
        m_bDragging = 1;
    } else if (event->button() == Qt::RightButton) {
        // The right button shows the whole frame again; m_bZoomed clears but the geometry is left
        // as it is.
        if (m_bFrameSeen)
            m_source = QRect(0, 0, m_nFrameWidth, m_nFrameHeight);
        m_bZoomed = 0;
        update();
    }
    // Repainting stays on, so frames rendered after a press keep appearing. The press goes
    // on to the pane and the video window.
    event->ignore();
}

void CSFQTVideoWindowPlayWnd::mouseMoveEvent(QMouseEvent* event)
{
    // Panning needs a left press made in this widget, drag mode on and frame-zoom mode off.
    if ((event->buttons() & Qt::LeftButton) && m_bDragging && m_pWindow && m_pWindow->IsDragMode() &&
        !m_pWindow->IsEnableFrameZoom() && width() > 0 && height() > 0) {
        const QPoint p = event->position().toPoint();
        m_source.moveLeft(m_dragAnchor.x() - m_source.width() * p.x() / width());
        m_source.moveTop(m_dragAnchor.y() - m_source.height() * p.y() / height());
        ShiftSourceInsideFrame();
        update();
    }
    event->ignore();
}

void CSFQTVideoWindowPlayWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = 0;
    event->ignore();
}

void CSFQTVideoWindowPlayWnd::wheelEvent(QWheelEvent* event)
{
    if (m_bPlaying && event->angleDelta().y() != 0) {
        const QPoint p = event->position().toPoint();
        // Wheel down zooms the frame out, wheel up zooms in.
        ZoomAt(event->angleDelta().y() < 0, p.x(), p.y());
    }
    event->ignore();
}
