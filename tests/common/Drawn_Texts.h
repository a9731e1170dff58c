#pragma once
// The texts a widget really draws, as its paint code hands them to the painter after any
// eliding, each with the box it covers in the widget's coordinates. A text width measured
// beside the paint code tells nothing of the margins and elision of the style that draws it.

#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QWidget>

struct Drawn_Text
{
    QString Text;
    QRectF Box;  // the advance of the text along its base line, in the widget's coordinates
};

namespace Drawn_Texts_Detail
{
class Engine : public QPaintEngine
{
public:
    explicit Engine(QList<Drawn_Text> *texts) : QPaintEngine(AllFeatures), Texts(texts) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QRectF box = state->transform().mapRect(
            QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        const qreal baseLine = state->transform().map(at).y();
        // A text that mixes scripts comes in runs, one per font; a run that goes on where the
        // last one ended, on its base line, is the same text.
        if (!Texts->isEmpty()) {
            Drawn_Text &last = Texts->last();
            if (qAbs(Last_Base_Line - baseLine) < 0.5 && qAbs(last.Box.right() - box.left()) < 0.5) {
                last.Text += item.text();
                last.Box = last.Box.united(box);
                return;
            }
        }
        Texts->append({item.text(), box});
        Last_Base_Line = baseLine;
    }
    Type type() const override { return User; }

private:
    QList<Drawn_Text> *Texts;
    qreal Last_Base_Line = 0;
};

class Device : public QPaintDevice
{
public:
    explicit Device(QSize size) : Size(size) {}
    QList<Drawn_Text> Texts;
    QPaintEngine *paintEngine() const override { return &Recorder; }
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return Size.width();
        case PdmHeight: return Size.height();
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    QSize Size;
    mutable Engine Recorder{&Texts};
};
}  // namespace Drawn_Texts_Detail

// Paints the widget as it stands, without its children, and returns the texts it drew.
inline QList<Drawn_Text> Drawn_Texts(QWidget *widget)
{
    Drawn_Texts_Detail::Device device(widget->size());
    {
        QPainter painter(&device);
        widget->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    return device.Texts;
}
