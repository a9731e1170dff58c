// CHIRP CSV exchange of the memory channel page: export of the present channels to a file and
// import of a file into the table. The file format and the field conversions are in
// channels/core/Chirp_Csv; this file moves the values between the table and that model.
#include "channels/CHANNEL_INFO_FORM.h"

#include <QFile>
#include <QHeaderView>
#include <QSaveFile>
#include <QScrollBar>
#include <QSet>
#include <QTableWidget>

#include <vector>

#include "channels/core/Channel_Flags.h"
#include "channels/core/Chirp_Csv.h"
#include "channels/Scratch_Row.h"
#include "image/Data_File_Read_Write.h"
#include "widgets/User_Asker.h"

namespace C = Channel_Column;

namespace
{
void Tell(QWidget *page, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    User_Asker::Current()->Message(page, icon, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}
}  // namespace

bool CHANNEL_INFO_FORM::Export_Chirp_Csv(const QString &path)
{
    if (Page_Mode != Memory_Mode) {
        Tell(this, QMessageBox::Warning, tr("错误"), tr("仅支持导出存储信道。"));
        return false;
    }
    QList<Chirp_Csv_Channel> channels;
    QStringList cells;
    const int rows = qMin(CHANNEL_MEM_COUNT, Table()->rowCount());
    for (int row = 0; row < rows; ++row) {
        if (!Is_Channel_Present(row))
            continue;
        cells.clear();
        for (int c = 0; c < C::Count; ++c)
            cells << Get_Cell_Text(row, c);
        channels << Chirp_Channel_From_Cells(cells, row, *this);
    }
    // Nothing to export: no file is created, and an existing one is left as it was.
    if (channels.isEmpty()) {
        Tell(this, QMessageBox::Information, tr("提示"), tr("没有可导出的有效信道。"));
        return false;
    }
    // The file is written beside its final name and takes that name only once complete, so a
    // failed write leaves neither a partial file nor a damaged earlier one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        Tell(this, QMessageBox::Critical, tr("错误"), tr("无法创建文件: ") + file.errorString());
        return false;
    }
    const QByteArray text = Chirp_Csv_Export_Text(channels);
    if (file.write(text) != text.size() || !file.commit()) {
        Tell(this, QMessageBox::Critical, tr("错误"), tr("无法写入文件: ") + file.errorString());
        return false;
    }
    return true;
}

bool CHANNEL_INFO_FORM::Import_Chirp_Csv(const QString &path, Chirp_Csv_Import_Counts *counts)
{
    if (Page_Mode != Memory_Mode) {
        Tell(this, QMessageBox::Warning, tr("错误"), tr("仅支持导入存储信道。"));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Tell(this, QMessageBox::Critical, tr("错误"), tr("无法打开文件: ") + file.errorString());
        return false;
    }
    QTableWidget *table = Table();
    const int rows = qMin(CHANNEL_MEM_COUNT, table->rowCount());
    Chirp_Csv_Limits limits = Chirp_Csv_Limits::From_Item_Lists(*this, rows);
    limits.Set_Frequency_Limits(*this);
    Chirp_Csv_Import result;
    // Read record by record: a huge file costs only the channels it keeps.
    const Chirp_Csv_Status status = Chirp_Csv_Parse(file, limits, result);
    if (file.error() != QFileDevice::NoError) {
        Tell(this, QMessageBox::Critical, tr("错误"), tr("无法打开文件: ") + file.errorString());
        return false;
    }
    file.close();
    if (status != Chirp_Csv_Status::Ok) {
        Tell(this, QMessageBox::Critical, tr("错误"), tr("文件数据异常!"));
        return false;
    }
    // A file without a single usable line replaces nothing.
    if (result.Channels.isEmpty()) {
        Tell(this, QMessageBox::Information, tr("提示"),
             tr("文件中没有可导入的信道（跳过%1行），信道表保持不变。").arg(result.Skipped));
        return false;
    }

    // Cells are written by code from here on: no per-cell checks and no layout passes.
    Disconnect_Item_Changed();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Every row written renews the row labels, which is cheap only while they are the plain
    // row numbers (no horizontal scroll); the view's position is restored afterwards.
    QScrollBar *scrollBar = table->horizontalScrollBar();
    const int scrolled = scrollBar->value();
    const bool scrollSignalsBlocked = scrollBar->blockSignals(true);
    scrollBar->setValue(0);

    // The page writes every changed block into the image as soon as it changes; with up to a
    // thousand rows that is done once at the end instead, from the page's working copies.
    DATA_FILE_READ_WRITE *const image = Ram_File;
    Ram_File = nullptr;

    // The file replaces the channel list: every channel it does not name goes, as a clear
    // would remove it (record, presence bit, zones and scan lists). Row 0 stays unless named.
    // Each cell is written a few times per row; the views hear of the change once, at the end,
    // instead of once per write.
    QAbstractItemModel *model = table->model();
    const bool modelSignalsBlocked = model->blockSignals(true);

    QSet<int> named;
    for (const Chirp_Csv_Channel &ch : result.Channels)
        named.insert(ch.Location);
    for (int row = 1; row < rows; ++row) {
        if (!named.contains(row)
            && (!Get_Cell_Text(row, C::Rx).isEmpty() || Get_Present_Bit(Present_Bitmap_Hex, row)))
            Empty_Chirp_Row(row);
    }
    // Each channel is built away from the table, through the same cell checks as a typed
    // edit, and encoded into its record; the table then takes the finished rows in one pass.
    std::vector<Scratch_Row> built(size_t(result.Channels.size()));
    for (int i = 0; i < result.Channels.size(); ++i)
        Import_Chirp_Channel(result.Channels.at(i), built[size_t(i)]);
    for (const Scratch_Row &row : built) {
        for (int c = 0; c < C::Count; ++c) {
            Set_Cell(row.Row, c, row.Texts[c]);
            if (row.Colours[c] != Scratch_Row::Unchanged)
                Set_Cell_Dimmed(row.Row, c, row.Colours[c] == Scratch_Row::Dimmed);
        }
    }
    model->blockSignals(modelSignalsBlocked);
    emit model->dataChanged(model->index(0, 0), model->index(model->rowCount() - 1, model->columnCount() - 1));

    Ram_File = image;
    if (Ram_File) {
        // The records of channels with consecutive numbers go in one write (the channels come
        // in ascending order).
        const int len = CHANNEL_INFO_EACH_LEN;
        for (int i = 0; i < result.Channels.size();) {
            const int first = result.Channels.at(i).Location;
            int count = 1;
            while (i + count < result.Channels.size() && result.Channels.at(i + count).Location == first + count)
                ++count;
            // An image that lacks some of these records still takes every record it has.
            if (!Ram_File->Write_String_To_Ram_File(CHANNEL_INFO_STORE_ADDR + first * len,
                                                    Channel_Records_Hex.mid(2 * first * len, 2 * count * len))) {
                for (int k = first; k < first + count; ++k)
                    Ram_File->Write_String_To_Ram_File(CHANNEL_INFO_STORE_ADDR + k * len,
                                                       Channel_Records_Hex.mid(2 * k * len, 2 * len));
            }
            i += count;
        }
        Ram_File->Write_String_To_Ram_File(Channel_Zone_Flags_Addr, Zone_Flags_Hex);
        Ram_File->Write_String_To_Ram_File(Channel_Scan_List_Flags_Addr, Scan_List_Flags_Hex);
        Write_Channel_Valid_Flags();
    }

    scrollBar->setValue(scrolled);
    scrollBar->blockSignals(scrollSignalsBlocked);
    Connect_Item_Changed();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    HorizontalScrollBar_Value_Changed(scrollBar->value());
    if (counts) {
        counts->Imported = result.Channels.size();
        counts->Skipped = result.Skipped;
    }
    return true;
}

void CHANNEL_INFO_FORM::Empty_Chirp_Row(int row)
{
    for (int c = 0; c < C::Count; ++c)
        Set_Cell(row, c, QString());
    const int len = 2 * CHANNEL_INFO_EACH_LEN;
    if (Channel_Records_Hex.size() >= (row + 1) * len)
        Channel_Records_Hex.replace(row * len, len, QString(len, QLatin1Char('F')));
    // A store keeps the stored mark of a row without text, so the emptied row takes the code of
    // an empty channel here.
    Set_Channel_Scan_Mark(Scan_Mark_Hex, row, QString());
    // Memberships go with the channel; the lists are told at once.
    Encoder_Update_One_Channel_Zone_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
    Encoder_Update_One_Channel_ScanList_Set_Flag_With_Siganl_Emit_Set(row, 0, false, true);
    Set_Channel_Valid_Flag(false, row);
}

void CHANNEL_INFO_FORM::Import_Chirp_Channel(const Chirp_Csv_Channel &ch, Scratch_Row &row)
{
    const int r = ch.Location;
    row.Row = r;
    Scratch = &row;
    auto set = [this, r](int column, const QString &text) { Set_Cell(r, column, text); };

    // A fresh channel: the new-channel defaults fill the row and drop its old memberships.
    set(C::Rx, ch.Rx_Freq);
    Apply_Rx_Freq_Edit_At(r);

    // Mode and step before the frequency is checked for good, so that it is snapped to the
    // channel's own raster (an 8.33 kHz airband channel keeps its frequency).
    set(C::Mode, Channel_Mode_List.value(Chirp_Mode_Position(ch.Channel_Mode), Channel_Mode_List.value(0)));
    if (!ch.Step.isEmpty())
        set(C::Step, ch.Step);
    set(C::Rx, ch.Rx_Freq);
    Apply_Rx_Freq_Edit_At(r);

    if (!ch.Name.isEmpty()) {
        set(C::Name, ch.Name);
        Limit_Name_At(r);
    }

    set(C::Offset_Mode, Offset_Mode_List.value(qMax(ch.Offset_Mode, 0)));
    Apply_Offset_Mode_At(r);
    set(C::Offset, ch.Offset);
    Check_Offset_At(r);
    if (ch.Offset_Mode == 3) {
        set(C::Tx, ch.Tx_Freq);
        Check_Tx_At(r);
    }
    if (ch.Rx_Only == 1)
        set(C::Rx_Only, Rx_Only_List.value(1));

    if (ch.Scan_Mark == 1)
        set(C::Scan_Mark, Scan_Mark_List.value(1));
    if (ch.Power >= 0)
        set(C::Power, Tx_Power_List.value(ch.Power));

    set(C::Squelch, Squelch_Type_List.value(qMax(ch.Squelch_Type, 0)));
    Apply_Squelch_Type_At(r);
    if (ch.Tone_Encode_Type >= 0) {
        set(C::Tone_Encode_Type, Tone_Encode_Type_List.value(ch.Tone_Encode_Type));
        Apply_Tone_Encode_Type_At(r);
    }
    if (ch.Tone_Decode_Type >= 0) {
        set(C::Tone_Decode_Type, Tone_Decode_Type_List.value(ch.Tone_Decode_Type));
        Apply_Tone_Decode_Type_At(r);
    }
    if (!ch.Encode_Tone.isEmpty())
        set(C::Encode_Tone, ch.Encode_Tone);
    if (!ch.Decode_Tone.isEmpty())
        set(C::Decode_Tone, ch.Decode_Tone);
    if (ch.Dcs_Polarity >= 0)
        set(C::Dcs_Polarity, Dcs_Polarity_List.value(ch.Dcs_Polarity));

    Write_One_Channel_Row(r);
    Scratch = nullptr;
}
