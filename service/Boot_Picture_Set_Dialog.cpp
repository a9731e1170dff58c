/*
 * Builds the radio's power-on picture and sends it. An opened picture becomes the only pixmap item
 * of a 240 x 320 scene. The view's transform carries the zoom and the frame offset, while dragging
 * moves the item itself. Render_Boot_Picture grabs what the view shows under the frame label; that
 * pixmap is either saved to a file or turned into raw ARGB pixels and then a bitmap for sending. A
 * 500 ms timer refills the port list, Port_Guard is lowered during a refill or a send so the combo
 * box handler stores only the user's own choice, and Sending keeps the window open while a
 * transfer runs.
 */
#include "service/Boot_Picture_Set_Dialog.h"

#include "service/Service_Port_Choice.h"
#include "service/core/Boot_Picture_Bmp.h"
#include "service/core/Boot_Picture_Transfer.h"
#include "ui_Boot_Picture_Set_Dialog.h"
#include "widgets/User_Asker.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

namespace
{
// A relative path, so it resolves against the process's working directory; both the open and the
// save file pickers start there.
const QString Picture_Folder = QStringLiteral("./Boot Picture/");
}

Boot_Picture_Set_Dialog::Boot_Picture_Set_Dialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::Boot_Picture_Set_Dialog)
{
    // Must come before Init_Preview_Scene, which uses ui->graphicsView.
    ui->setupUi(this);
    Background_Color = QColor(255, 255, 255);
    ui->progressBar->setStyleSheet(QStringLiteral(
        "QProgressBar{border: 1px solid #cccccc; border-radius: 3px; background-color: #ffffff;"
        " text-align: center; font-weight: bold; font-size: 12px; color: #333333;}"
        "QProgressBar::chunk{background-color: #1E90FF; border-radius: 2px;}"));
    Init_Preview_Scene();
    ui->portHintLabel->hide();
    // The filter sits on the viewport, not the view, because the viewport is what receives the
    // presses, moves and wheel turns that eventFilter turns into dragging and zooming.
    ui->graphicsView->viewport()->installEventFilter(this);
    setMouseTracking(true);

    // The same limit is given to every Boot_Picture_Transfer this dialog creates.
    Retry_Limit = Service_Link::Retry_Limit();
    Port_Timer = new QTimer(this);
    connect(Port_Timer, &QTimer::timeout, this, &Boot_Picture_Set_Dialog::timer_ComList_Check_UpDate);
    Port_Timer->start(500);
    ui->retranslateUi(this);
    // Raised last, so neither the timer's refill nor the combo box handler acts before the dialog
    // is fully built.
    Port_Guard = true;
}

Boot_Picture_Set_Dialog::~Boot_Picture_Set_Dialog() { delete ui; }

// ---------------------------------------------------------------- preview

void Boot_Picture_Set_Dialog::Init_Preview_Scene()
{
    QGraphicsView *view = ui->graphicsView;
    Preview_Scene = new QGraphicsScene(this);
    view->setScene(Preview_Scene);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    view->setDragMode(QGraphicsView::NoDrag);
    view->setInteractive(true);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    // The view is fixed at exactly the target size with both scroll bars off, so the 240 x 320
    // scene rect fills it and there is nothing to scroll.
    view->setFixedSize(Target_Width, Target_Height);
    Preview_Scene->setSceneRect(0, 0, Target_Width, Target_Height);
    Preview_Scene->setBackgroundBrush(QBrush(Background_Color, Qt::SolidPattern));

    // The frame is a child of the view, drawn above the picture, and lets mouse events pass
    // through so drags still reach the viewport filter.
    Frame_Label = new QLabel(view);
    Frame_Label->setFixedSize(Target_Width, Target_Height);
    Frame_Label->setStyleSheet(
        QStringLiteral("border: 2px dashed red;background: transparent;color: red;font-weight: bold;"));
    Frame_Label->setText(QStringLiteral("%1x%2").arg(Target_Width).arg(Target_Height));
    Frame_Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Frame_Label->setAttribute(Qt::WA_TransparentForMouseEvents);
    Center_Frame_Label();
    Frame_Label->show();
}

void Boot_Picture_Set_Dialog::Center_Frame_Label()
{
    if (!Frame_Label)
        return;
    // Example: with the view at its fixed 240 x 320, both offsets are (240 - 240) / 2 = 0; a
    // larger view would move the frame to its centre.
    Frame_Label->move((ui->graphicsView->width() - Target_Width) / 2, (ui->graphicsView->height() - Target_Height) / 2);
}

void Boot_Picture_Set_Dialog::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the frame centred whenever the dialog changes size.
    Center_Frame_Label();
}

// Wheel turns over the dialog itself get only QWidget's default handling; zooming happens in
// eventFilter, for wheel events on the viewport.
void Boot_Picture_Set_Dialog::wheelEvent(QWheelEvent *event) { QWidget::wheelEvent(event); }

void Boot_Picture_Set_Dialog::Show_Boot_Picture(const QPixmap &picture)
{
    if (!Preview_Scene)
        return;
    // A new picture replaces the old item; it is removed from the scene before being deleted, so
    // the scene no longer refers to it.
    if (Picture_Item) {
        Preview_Scene->removeItem(Picture_Item);
        delete Picture_Item;
        Picture_Item = nullptr;
    }
    Picture_Item = Preview_Scene->addPixmap(picture);
    Picture_Item->setTransformationMode(Qt::SmoothTransformation);
    Picture_Item->setZValue(0);
    Picture_Item->setPos(0, 0);

    QGraphicsView *view = ui->graphicsView;
    // Drops any zoom left from the previous picture, so each new picture starts at its fitted
    // size.
    view->resetTransform();
    QTransform transform;
    // The translation puts the picture's top-left corner at the frame's top-left corner.
    if (Frame_Label)
        transform.translate(Frame_Label->x(), Frame_Label->y());
    // Example: a 480 x 320 picture gives min(240/480, 320/320) = 0.5 and shows as 240 x 160; a 200
    // x 100 picture fits and stays at 1:1.
    if (picture.width() > Target_Width || picture.height() > Target_Height) {
        // Shown whole, aspect kept, never enlarged.
        const qreal scale = qMin(qreal(Target_Width) / picture.width(), qreal(Target_Height) / picture.height());
        transform.scale(scale, scale);
    }
    view->setTransform(transform);
}

void Boot_Picture_Set_Dialog::Update_Picture_Info(const QPixmap &picture, const QString &path)
{
    // Also called from Set_Background_Color, so the RGB line follows each colour change.
    ui->statusLabel->setText(tr("图片已加载: %1\n原始尺寸: %2×%3 像素\n目标尺寸: %4×%5 像素\n背景色: RGB(%6, %7, %8)\n"
                                "提示: 使用鼠标滚轮缩放, \n\t按住左键拖拽移动")
                                 .arg(QFileInfo(path).fileName())
                                 .arg(picture.width())
                                 .arg(picture.height())
                                 .arg(Target_Width)
                                 .arg(Target_Height)
                                 .arg(Background_Color.red())
                                 .arg(Background_Color.green())
                                 .arg(Background_Color.blue()));
    ui->statusLabel->setStyleSheet(QStringLiteral("color: #333; font-size: 10pt;"));
}

void Boot_Picture_Set_Dialog::Set_Background_Color(const QColor &color)
{
    Background_Color = color;
    if (ui->graphicsView->scene())
        ui->graphicsView->scene()->setBackgroundBrush(QBrush(Background_Color, Qt::SolidPattern));
    if (!Picture_Path.isEmpty() && Picture_Item)
        Update_Picture_Info(Picture, Picture_Path);
}

// Only viewport events are handled here; returning true consumes an event that was used, and
// everything else goes to the default filter.
bool Boot_Picture_Set_Dialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->graphicsView->viewport())
        return QDialog::eventFilter(watched, event);
    QGraphicsView *view = ui->graphicsView;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // A press with another button, or with no picture loaded, falls through to the default
        // handling.
        if (mouse->button() != Qt::LeftButton || !Picture_Item)
            break;
        Dragging = true;
        const QPoint at = mouse->position().toPoint();
        Last_Mouse_X = at.x();
        Last_Mouse_Y = at.y();
        view->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        if (!Dragging || !Picture_Item)
            break;
        const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
        // Mouse pixels become scene units at the view's current zoom.
        const qreal zoom = view->transform().m11();
        Picture_Item->setPos(Picture_Item->pos() + QPointF((at.x() - Last_Mouse_X) / zoom, (at.y() - Last_Mouse_Y) / zoom));
        Last_Mouse_X = at.x();
        Last_Mouse_Y = at.y();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // A release with no drag in progress is passed on.
        if (!Dragging)
            break;
        Dragging = false;
        view->setCursor(Qt::ArrowCursor);
        return true;
    case QEvent::Wheel: {
        if (!Picture_Item)
            break;
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Each event zooms by 10 %; a vertical delta that is not above zero zooms out.
        const qreal factor = wheel->angleDelta().y() > 0 ? 1.1 : 0.9;
        // The scene point under the cursor stays where it is.
        const QPointF anchor = view->mapToScene(wheel->position().toPoint());
        const int h = view->horizontalScrollBar()->value();
        const int v = view->verticalScrollBar()->value();
        QTransform transform = view->transform();
        // Translating to the anchor, scaling, then translating back scales about the anchor point
        // rather than the scene origin.
        transform.translate(anchor.x(), anchor.y());
        transform.scale(factor, factor);
        transform.translate(-anchor.x(), -anchor.y());
        view->setTransform(transform);
        // The scroll values saved before the new transform are restored, so setTransform does not
        // shift the view.
        view->horizontalScrollBar()->setValue(h);
        view->verticalScrollBar()->setValue(v);
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- open, colour, compose, save

void Boot_Picture_Set_Dialog::on_pushButton_2_clicked()
{
    const QString path = User_Asker::Current()->Open_File_Name(this, tr("选择开机画面图片"), Picture_Folder,
                                                               tr("图片文件 (*.png *.jpg *.jpeg *.bmp *.gif *.ico)"));
    if (path.isEmpty())
        return;
    QPixmap picture;
    // BMP files are loaded through QImage and then converted to a pixmap; every other type loads
    // straight into the pixmap.
    if (path.toLower().endsWith(QLatin1String(".bmp"))) {
        QImage image;
        if (!image.load(path)) {
            User_Asker::Warning(this, tr("图片加载失败"), tr("无法加载BMP图片文件: %1").arg(path));
            return;
        }
        if (image.isNull()) {
            User_Asker::Warning(this, tr("图片无效"), tr("选择的BMP图片文件无效或已损坏。"));
            return;
        }
        picture = QPixmap::fromImage(image);
    } else if (!picture.load(path)) {
        User_Asker::Warning(this, tr("图片加载失败"), tr("无法加载图片文件: %1").arg(path));
        return;
    }
    if (picture.isNull()) {
        User_Asker::Warning(this, tr("图片无效"), tr("选择的图片文件无效或已损坏。"));
        return;
    }
    // Only a fully loaded picture replaces Picture and Picture_Path; every failure above returns
    // first and leaves the previous picture on show.
    Picture = picture;
    Picture_Path = path;
    Show_Boot_Picture(Picture);
    Update_Picture_Info(Picture, Picture_Path);
}

void Boot_Picture_Set_Dialog::on_pushButton_4_clicked()
{
    const QColor color = User_Asker::Current()->Color(this, Background_Color, tr("选择背景色"));
    // A cancelled colour dialog gives an invalid colour, which leaves the background as it was.
    if (color.isValid())
        Set_Background_Color(color);
}

QPixmap Boot_Picture_Set_Dialog::Render_Boot_Picture()
{
    if (!Frame_Label)
        return QPixmap();
    // Filled with the background first, so any area the picture does not cover has the chosen
    // colour.
    QPixmap result(Target_Width, Target_Height);
    result.fill(Background_Color);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The scene as the view shows it under the frame; the frame itself is a widget, not drawn.
    ui->graphicsView->render(&painter, QRectF(0, 0, Target_Width, Target_Height), Frame_Label->geometry(),
                             Qt::KeepAspectRatio);
    painter.end();
    return result;
}

QByteArray Boot_Picture_Set_Dialog::Boot_Picture_To_Bmp()
{
    const QPixmap composed = Render_Boot_Picture();
    if (composed.isNull())
        return QByteArray();
    // ARGB32 gives each pixel as one 32-bit value; rows are copied top first, so 240 x 320 yields
    // 76800 entries.
    const QImage image = composed.toImage().convertToFormat(QImage::Format_ARGB32);
    Argb_Picture picture;
    picture.Width = image.width();
    picture.Height = image.height();
    picture.Pixels.reserve(qsizetype(picture.Width) * picture.Height);
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        for (int x = 0; x < picture.Width; ++x)
            picture.Pixels.append(row[x]);
    }
    // The leading :: calls the free conversion function rather than this member of the same name.
    return ::Boot_Picture_To_Bmp(picture);
}

void Boot_Picture_Set_Dialog::on_pushButton_3_clicked()
{
    if (Picture_Path.isEmpty()) {
        User_Asker::Warning(this, tr("提示"), tr("请先选择一张图片"));
        return;
    }
    // The composed frame is saved, not the original file, so the saved image matches what would be
    // sent.
    const QPixmap composed = Render_Boot_Picture();
    if (composed.isNull()) {
        User_Asker::Warning(this, tr("错误"), tr("无法获取裁剪后的图片"));
        return;
    }
    const QString path = User_Asker::Current()->Save_File_Name(
        this, tr("保存开机图片"), Picture_Folder, tr("PNG图片 (*.png);;JPEG图片 (*.jpg *.jpeg);;BMP图片 (*.bmp)"));
    if (path.isEmpty())
        return;
    // QPixmap::save takes the format from the suffix of the chosen file name.
    if (!composed.save(path)) {
        User_Asker::Warning(this, tr("错误"), tr("图片保存失败"));
        return;
    }
    User_Asker::About(this, tr("成功"),
                      tr("图片保存成功！\n保存路径: %1\n保存尺寸: %2×%3 像素\n背景色: 与预览区域一致")
                          .arg(path)
                          .arg(composed.width())
                          .arg(composed.height()));
}

// ---------------------------------------------------------------- port and send

void Boot_Picture_Set_Dialog::timer_ComList_Check_UpDate()
{
    // Skips the tick while a refill or a send has the guard down.
    if (!Port_Guard)
        return;
    Port_Guard = false;
    Service_Port_Choice::Refresh(ui->comboBox, this);
    // Write is enabled only while a port is chosen.
    ui->pushButton->setEnabled(!ui->comboBox->currentText().isEmpty());
    // Why Write is disabled: no cable port at all (a port merely not chosen is plain to see).
    const QString hint = ui->comboBox->count() == 0 ? Service_Port_Choice::No_Cable_Text() : QString();
    if (ui->portHintLabel->text() != hint)
        ui->portHintLabel->setText(hint);
    ui->portHintLabel->setVisible(!hint.isEmpty());
    Port_Guard = true;
}

void Boot_Picture_Set_Dialog::on_comboBox_currentTextChanged(const QString &)
{
    // Changes made while the guard is down, and empty texts, are ignored, so only the user's own
    // choice is stored.
    if (!Port_Guard || ui->comboBox->currentText().isEmpty())
        return;
    Port_Guard = false;
    Service_Port_Choice::Store(ui->comboBox->currentText());
    Port_Guard = true;
}

void Boot_Picture_Set_Dialog::Set_Send_Widgets_Enabled(bool enabled)
{
    // Locks everything that could change the picture or the port while a send runs.
    for (QWidget *widget : {static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->pushButton_2),
                            static_cast<QWidget *>(ui->pushButton_3), static_cast<QWidget *>(ui->pushButton_4),
                            static_cast<QWidget *>(ui->comboBox), static_cast<QWidget *>(ui->graphicsView)})
        widget->setEnabled(enabled);
}

void Boot_Picture_Set_Dialog::Send_Failed(const QString &text)
{
    // The failure text also stays in the status label after the message box is closed.
    ui->label->setText(text);
    User_Asker::Current()->Message(this, QMessageBox::Critical, tr("出错"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void Boot_Picture_Set_Dialog::on_pushButton_clicked()
{
    if (Picture_Path.isEmpty()) {
        User_Asker::Warning(this, tr("提示"), tr("请先选择一张图片"));
        return;
    }
    const QString port = ui->comboBox->currentText();
    if (port.isEmpty()) {
        User_Asker::Current()->Message(this, QMessageBox::Warning, tr("出错"), tr("请选择正确的设备串口！"),
                                       QMessageBox::Ok, QMessageBox::Ok);
        return;
    }
    ui->label->setText(tr("图片处理中:"));
    // Lets the label repaint, for up to 10 ms of event processing, before the conversion starts.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Held down for the whole send, so the timer neither refills the list nor stores a port
    // meanwhile.
    Port_Guard = false;
    Sending = true;
    Set_Send_Widgets_Enabled(false);
    ui->progressBar->setValue(0);

    Bitmap.clear();
    Bitmap = Boot_Picture_To_Bmp();
    if (Bitmap.isEmpty()) {
        // An empty bitmap is recorded as Boot_Picture_Too_Small but reported with its own warning,
        // not through Send_Failed, and nothing is sent.
        Send_Status = Boot_Picture_Too_Small;
        ui->label->setText(tr("图片处理失败!"));
        User_Asker::Warning(this, tr("错误"), tr("无法生成RGB565 BMP数据"));
    } else {
        ui->label->setText(tr("图片处理完成:"));
        ui->progressBar->setValue(0);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ui->label->setText(tr("查找设备中:"));

        // The transfer object lives only in this block; its Writing signal drives the label and
        // the progress bar, and the connection ends with the object.
        Boot_Picture_Transfer transfer(Retry_Limit);
        connect(&transfer, &Boot_Picture_Transfer::Writing, this, [this](int percent) {
            ui->label->setText(tr("写频中："));
            ui->progressBar->setValue(percent);
        });
        // The returned code is kept so Last_Send_Status can report it after the send.
        Send_Status = transfer.Run(port, Bitmap);
        switch (Send_Status) {
        case Boot_Picture_Done:
            ui->label->setText(tr("写频完成："));
            break;
        case Boot_Picture_No_Cable: Send_Failed(tr("设备未连接！")); break;
        case Boot_Picture_Port_Not_Open: Send_Failed(tr("设备连接失败！")); break;
        case Boot_Picture_Too_Small: Send_Failed(tr("图片数据不完整，写入失败！")); break;
        case Boot_Picture_Time_Out: Send_Failed(tr("设备无应答，写入失败！")); break;
        // Any other code is reported as a general reply error.
        default: Send_Failed(tr("设备应答错误，写入失败！")); break;
        }
    }
    // Reached on every path, so the widgets and both flags are always restored after an attempt.
    Set_Send_Widgets_Enabled(true);
    Sending = false;
    Port_Guard = true;
}

// A send cannot be left half done: the window stays open until it ends.
void Boot_Picture_Set_Dialog::reject()
{
    if (!Sending)
        QDialog::reject();
}

void Boot_Picture_Set_Dialog::closeEvent(QCloseEvent *event)
{
    // Covers the title-bar close as well, which arrives as a close event rather than through
    // reject.
    if (Sending)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
