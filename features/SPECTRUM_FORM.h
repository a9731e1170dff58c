#pragma once
// The spectrum scan page: scan speed, spectrum mode, and what the mode sweeps: scan edges
// (plus an optional custom range), zones or scan lists, each chosen in a check-list popup.
// A load checks the stored choice against the channels, lists and edges in the image, repairs
// it and writes it back at once; a store checks the choice again.

#include "pages/Hosted_Page.h"
#include "pages/Shared_Block_Page.h"
#include "features/core/Spectrum_Rules.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class BandCheckMenu;

namespace Ui
{
class SPECTRUM_FORM;
}

class SPECTRUM_FORM : public QWidget, public Hosted_Page, public Shared_Block_Page<SPECTRUM_FORM>
{
    Q_OBJECT
public:
    explicit SPECTRUM_FORM(QWidget *parent = nullptr);
    ~SPECTRUM_FORM() override;

    void Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image) override;
    void Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image) override;
    void Language_Change() override;

    static Owned_Byte_Map Owned_Shared_Bytes();

    void Load_Spectrum_Config();
    void Fill_Combo_Lists();
    void Fill_Step_Combo(quint8 step);
    void Apply_Spectrum_Mode(int mode);
    void Update_Custom_Edge_Enabled();
    bool Is_Custom_Edge_Checked() const;
    void Fill_Scan_Edge_Picker(const Spectrum::Sources &sources, quint32 mask, quint8 custom_flag);
    void Fill_Zone_Picker(const Spectrum::Sources &sources, quint32 mask);
    void Fill_ScanList_Picker(const Spectrum::Sources &sources, quint32 mask);
    void Update_Edge_Button_Text();
    void Update_Zone_Button_Text();
    void Update_ScanList_Button_Text();
    // The typed range; an edge that is no number takes the default range's edge, and
    // edges_are_numbers (when given) says whether both were numbers.
    Spectrum::Range Read_Custom_Range_From_Widgets(bool *edges_are_numbers = nullptr) const;
    // How the edge editors take a range: a load replaces their texts; after a store they change
    // as undo steps of their own, so their undo history stays.
    enum class Range_Shown { As_Loaded, As_Stored };
    void Show_Custom_Range(const Spectrum::Range &range, Range_Shown shown = Range_Shown::As_Loaded);
    // The line under the custom range that says why the last store replaced the typed range
    // (hidden while there is nothing to say).
    void Set_Custom_Range_Note(Spectrum::Range_Fault fault, const Spectrum::Range &replacement);
    QString Custom_Range_Note_Text() const;

    BandCheckMenu *Edge_Menu = nullptr;
    BandCheckMenu *Zone_Menu = nullptr;
    BandCheckMenu *ScanList_Menu = nullptr;
    QStringList Mode_List;
    QStringList Speed_List;
    QStringList Step_List_AM;
    QStringList Step_List_FM;
    QStringList Modulation_List;
    Spectrum::Config Config;  // frequency limits and channel layout, read once
    bool Is_Loading = false;
    Spectrum::Range_Fault Custom_Note_Fault = Spectrum::Range_Fault::None;
    Spectrum::Range Custom_Note_Range;  // the range the typed one was replaced by

    // The pickers offer what the image holds now: the edges, zones and scan lists are read
    // again when the page is shown and when a picker opens; the ticks stay where they are.
    void Refresh_Pickers();

signals:
    // The pickers are about to be refreshed: pages that keep list members or scan edges in
    // working copies should store them first. The main window answers it.
    void Picker_Sources_Flush_Wanted();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_comboBox_mode_currentIndexChanged(int index);
    void on_comboBox_custom_mode_currentIndexChanged(int index);

private:
    void Setup_Spectrum_Pickers();
    void Add_Scan_Edge_Items(const Spectrum::Sources &sources, quint32 mask);
    // The usable scan edges listed anew with the given ticks; the custom entry, which follows
    // the typed range only at a load, stays, ticked as custom says (unchanged when not given).
    void Relist_Scan_Edges(const Spectrum::Sources &sources, quint32 mask, std::optional<bool> custom = std::nullopt);
    // The picker of the stored mode shows what the store wrote when it differs from the ticks.
    void Show_Stored_Selection(const Block_View &block, const Spectrum::Sources &sources,
                               const Spectrum::Choice &choice);
    // The zones or scan lists that hold a usable channel, by name (fallback "%1" = index).
    void Fill_List_Picker(BandCheckMenu *menu, quint32 mask, const std::function<bool(int)> &usable,
                          const std::function<QString(int)> &name, const QString &fallback);
    QString Selected_Text(int count) const;

    Ui::SPECTRUM_FORM *ui;
    DATA_FILE_READ_WRITE *Ram_File = nullptr;  // the image of the last load or store
};
