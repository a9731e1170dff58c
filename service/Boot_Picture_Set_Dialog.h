#pragma once
// The power-on picture editor and sender: a picture is opened, framed at the radio's 240 x 320,
// moved with the mouse, zoomed with the wheel, given a background colour where it does not
// reach, saved as a file, and sent to the radio as its 16-bit bitmap over the chosen cable port.
// The send runs in the event loop: the window repaints and shows its progress meanwhile.

#include <QByteArray>
#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QString>

class QGraphicsPixmapItem;
class QGraphicsScene;
class QLabel;
class QTimer;

namespace Ui
{
class Boot_Picture_Set_Dialog;
}

class Boot_Picture_Set_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Boot_Picture_Set_Dialog(QWidget *parent = nullptr);
    ~Boot_Picture_Set_Dialog() override;

    // The composed 240 x 320 picture; null without a frame.
    QPixmap Render_Boot_Picture();
    // The composed picture as the radio's bitmap file; empty when there is nothing to compose.
    QByteArray Boot_Picture_To_Bmp();

    int Last_Send_Status() const { return Send_Status; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_clicked();
    void on_pushButton_4_clicked();
    void timer_ComList_Check_UpDate();
    void on_comboBox_currentTextChanged(const QString &text);

private:
    void Init_Preview_Scene();
    void Center_Frame_Label();
    void Show_Boot_Picture(const QPixmap &picture);
    void Update_Picture_Info(const QPixmap &picture, const QString &path);
    void Set_Background_Color(const QColor &color);
    void Set_Send_Widgets_Enabled(bool enabled);
    void Send_Failed(const QString &text);

    Ui::Boot_Picture_Set_Dialog *ui;
    int Target_Width = 240;
    int Target_Height = 320;
    QColor Background_Color = QColor(255, 255, 255);
    QPixmap Picture;
    QString Picture_Path;
    QGraphicsPixmapItem *Picture_Item = nullptr;
    QGraphicsScene *Preview_Scene = nullptr;
    QLabel *Frame_Label = nullptr;
    bool Dragging = false;
    int Last_Mouse_X = 0;
    int Last_Mouse_Y = 0;

    QByteArray Bitmap;
    QTimer *Port_Timer = nullptr;
    bool Port_Guard = false;
    int Retry_Limit = 0;  // read once when the dialog is made
    bool Sending = false;
    int Send_Status = 0;
};
