#pragma once
// The VFO scan-edge page: 32 edges (name, low and high frequency in MHz, step, mode) and the
// edges that band A and band B of the VFO scan, chosen in two check-list popups. A load made
// while the page is hidden is applied when the page is next shown; a toggle in a popup stores
// the whole block at once.

#include "pages/Hosted_Page.h"
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "lists/core/Scan_Edge_Codec.h"

class BandCheckMenu;
class DATA_FILE_READ_WRITE;
#include <QComboBox>
class QTableWidget;
class QTableWidgetItem;
class QTimer;
class QToolButton;

namespace Ui
{
class SCAN_EDGE_SET_FORM;
}

class SCAN_EDGE_SET_FORM : public QWidget, public Hosted_Page
{
    Q_OBJECT
public:
    explicit SCAN_EDGE_SET_FORM(QWidget *parent = nullptr);
    ~SCAN_EDGE_SET_FORM() override;

    // Keeps the image and shows the block now when visible, else when next shown.
    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    // Writes the table and both band choices into the block.
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;

    void applyRamToUi(quint64 generation);
    void loadTableFromBlock(const QByteArray &block);
    void Decode_Scan_Edge_Record(int row, const QByteArray &record);
    QByteArray Encode_Scan_Edge_Block(const QByteArray &stored, bool *wroteEmpty = nullptr);

    bool Is_Scan_Edge_Range_Valid(int row);
    bool Is_Scan_Edge_Row_Valid(int row);
    QString Scan_Edge_Label(int row) const;
    void rebuildBandEdgeMenus();
    QString Band_Edge_Mask_Summary(const BandCheckMenu *popup, quint32 mask) const;
    void Update_Band_Edge_Button_Text(QToolButton *button);

    QTableWidget *Table() const;
    QToolButton *Band_Button(int band) const;
    QComboBox *Step_Selector(int row) const { return Step_Selectors.value(row); }
    QComboBox *Mode_Selector(int row) const { return Mode_Selectors.value(row); }
    static quint32 Selector_Value(const QComboBox *selector);

    quint32 Freq_Limit_Left = Scan_Edge_Codec::Default_Limit_Left;
    quint32 Freq_Limit_Right = Scan_Edge_Codec::Default_Limit_Right;
    QStringList Step_Texts_All;
    QStringList Step_Texts_No_833;
    DATA_FILE_READ_WRITE *Ram_File = nullptr;
    bool Is_Loading = false;
    quint64 Requested_Generation = 0;
    quint64 Applied_Generation = 0;
    quint64 Pending_Generation = 0;
    bool Is_Applying = false;
    BandCheckMenu *Band_Edge_Menu_A = nullptr;
    BandCheckMenu *Band_Edge_Menu_B = nullptr;
    quint32 Band_Edge_Mask_A = 0;
    quint32 Band_Edge_Mask_B = 0;

private slots:
    void on_tableWidget_itemChanged(QTableWidgetItem *item);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Ensure_Step_Selector(int row);
    void Ensure_Mode_Selector(int row);
    void Style_Cell_Selector(QComboBox *selector);
    void Fill_Step_Selector(QComboBox *selector, quint32 step);
    void Fill_Mode_Selector(QComboBox *selector, quint32 mode);
    void Refresh_Step_Selector(int row);
    void Refresh_Mode_Selector(int row);
    void Place_Row_Selectors(int row);
    void Place_All_Row_Selectors();
    void Set_Inert_Cell_Item(int row, int column);
    void Clear_Scan_Edge_Row(int row);
    void Apply_Default_Edge_Name(int row);
    void Step_Changed(int row);
    void Mode_Changed(int row);
    void Setup_Band_Edge_Popup_Menus();
    void Style_Scan_Edge_Table(QTableWidget *table);
    void Fit_Scan_Edge_Widths();
    void Set_Cell_Text(int row, int column, const QString &text);
    bool Cell_Hz(int row, int column, quint32 &hz) const;
    void Detach_Selector(QVector<QPointer<QComboBox>> &selectors, int row, int column);
    Scan_Edge_Codec::Freq_Limits Limits() const { return {Freq_Limit_Left, Freq_Limit_Right}; }

    Ui::SCAN_EDGE_SET_FORM *ui;
    QTimer *Deferred_Apply_Timer = nullptr;
    QVector<QPointer<QComboBox>> Step_Selectors;
    QVector<QPointer<QComboBox>> Mode_Selectors;
};
