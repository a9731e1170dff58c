/*
 * Shows and stores the spectrum scan settings held in Radio_State_Block. A load reads the block
 * and the image's edges, zones and scan lists as Sources, lets Settle_Loaded_Selection repair the
 * stored choice, writes the block back, and then sets the combos, the custom range editors and the
 * three check-list pickers. A store gathers the widgets into a Choice, lets Store_Selection write
 * it, then shows in the pickers and editors what was written. Is_Loading keeps the slots and
 * picker callbacks quiet while a load sets widgets, and Ram_File lets Refresh_Pickers read the
 * sources again later.
 */
#include "features/SPECTRUM_FORM.h"

#include "features/Feature_Frame_Style.h"
#include "image/Data_File_Read_Write.h"
#include "image/Field_Table.h"
#include "image/Image_Blocks.h"
#include "lists/core/Scan_Edge_Codec.h"
#include "ui_SPECTRUM_FORM.h"
#include "widgets/Band_Check_Menu.h"
#include "widgets/Cell_Delegates.h"
#include "widgets/Settings_Rows.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace
{
// An empty box or no selection has currentIndex -1 and gives 0, not the data of an item.
int Data_Of_Current(const QComboBox *box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// When no item carries the data, the first item is selected instead, so a step that the current
// modulation does not offer falls back to the first step.
void Select_Data(QComboBox *box, int data)
{
    const int index = box->findData(data);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

// Counts the ticked entries among the first List_Count bits of the menu's check mask.
int Checked_List_Count(const BandCheckMenu *menu)
{
    return qPopulationCount(Get_List_Check_Mask(menu, Spectrum::List_Count));
}
}  // namespace

SPECTRUM_FORM::SPECTRUM_FORM(QWidget *parent) : QWidget(parent), ui(new Ui::SPECTRUM_FORM)
{
    ui->setupUi(this);
    Apply_Feature_Frame_Style(this);
    // textEdited is emitted only for user edits, not for setText, so a load filling the editors
    // does not clear the note.
    for (QLineEdit *edge : {ui->lineEdit_custom_lo, ui->lineEdit_custom_hi}) {
        edge->setValidator(new MhzTextValidator(edge));
        // A new range being typed makes the note about the last one stale.
        connect(edge, &QLineEdit::textEdited, this, [this] { Set_Custom_Range_Note(Spectrum::Range_Fault::None, {}); });
    }
    // The note stays hidden until a store has a reason to show one.
    ui->label_custom_note->hide();
    // The order matters. The pickers must exist before Language_Change updates their button texts,
    // and the modulation combo must be filled before Show_Custom_Range picks a step list from it.
    Load_Spectrum_Config();
    Setup_Spectrum_Pickers();
    Language_Change();
    Show_Custom_Range(Spectrum::Range());
    Apply_Spectrum_Mode(ui->comboBox_mode->currentIndex());
}

SPECTRUM_FORM::~SPECTRUM_FORM()
{
    delete ui;
}

Owned_Byte_Map SPECTRUM_FORM::Owned_Shared_Bytes()
{
    // The mode byte plus the range from Low_Offset to Last_Owned, all in Radio_State_Block.
    QSet<int> owned{Spectrum::Mode_Offset};
    Add_Owned_Range(owned, Spectrum::Low_Offset, Spectrum::Last_Owned);
    return {{Memory_Map::Radio_State_Block.Addr, owned}};
}

void SPECTRUM_FORM::Load_Spectrum_Config()
{
    Config = Spectrum::Load_Spectrum_Config();
}

// ---------------------------------------------------------------- load and store

void SPECTRUM_FORM::Set_Windows_Data_From_SP_Read(DATA_FILE_READ_WRITE *image)
{
    // A null image leaves the page and Ram_File as they were.
    if (!image)
        return;
    Ram_File = image;
    // Keeps the mode and modulation slots and the picker callbacks from acting while the widgets
    // are set one by one.
    Is_Loading = true;
    Block_View block = Read_Block_View(image, Memory_Map::Radio_State_Block);
    const Spectrum::Sources sources = Spectrum::Read_Sources(image, Config);
    // The block is passed by reference and can be repaired, so it is written back at once and the
    // image matches what the page shows.
    const Spectrum::Selection sel = Spectrum::Settle_Loaded_Selection(block, sources, Config);
    Write_Block_View(image, Memory_Map::Radio_State_Block, block);
    {
        // The blockers keep on_comboBox_mode_currentIndexChanged from running; Apply_Spectrum_Mode
        // is called once the pickers are filled.
        const QSignalBlocker mode(ui->comboBox_mode);
        const QSignalBlocker speed(ui->comboBox_speed);
        ui->comboBox_mode->setCurrentIndex(sel.Mode);
        ui->comboBox_speed->setCurrentIndex(sel.Speed);
    }
    Show_Custom_Range(sel.Custom);
    // A note about the range the last store put in place stays while that range is what the
    // image holds (a language switch stores and loads again); another file's range ends it.
    if (!(sel.Custom == Custom_Note_Range))
        Set_Custom_Range_Note(Spectrum::Range_Fault::None, {});
    // This must follow Show_Custom_Range, because the custom entry is offered only when the range
    // now in the editors passes Check_Spectrum_Range.
    Fill_Scan_Edge_Picker(sources, sel.Edge_Mask, sel.Custom_Flag);
    Fill_Zone_Picker(sources, sel.Zone_Mask);
    Fill_ScanList_Picker(sources, sel.ScanList_Mask);
    // This runs last so that Update_Custom_Edge_Enabled sees the filled edge picker and its custom
    // tick.
    Apply_Spectrum_Mode(sel.Mode);
    Is_Loading = false;
}

void SPECTRUM_FORM::Set_Ram_Data_From_Windows(DATA_FILE_READ_WRITE *image)
{
    if (!image)
        return;
    Ram_File = image;
    // The block is read from the image first, so bytes this page does not own are written back as
    // they were.
    Block_View block = Read_Block_View(image, Memory_Map::Radio_State_Block);
    Spectrum::Choice choice;
    choice.Mode = ui->comboBox_mode->currentIndex();
    choice.Speed = ui->comboBox_speed->currentIndex();
    choice.Checked_Edges = Get_List_Check_Mask(Edge_Menu, Spectrum::List_Count);
    choice.Custom_Checked = Is_Custom_Edge_Checked();
    // Set to false by the read when either edge text fails to parse; a fault then names the
    // missing number instead of judging the default edge that took its place.
    bool edges_are_numbers = true;
    choice.Typed = Read_Custom_Range_From_Widgets(&edges_are_numbers);
    choice.Checked_Zones = Get_List_Check_Mask(Zone_Menu, Spectrum::List_Count);
    choice.Checked_ScanLists = Get_List_Check_Mask(ScanList_Menu, Spectrum::List_Count);
    const Spectrum::Sources sources = Spectrum::Read_Sources(image, Config);
    // The store may write other ticks or another range than the widgets hold.
    // Show_Stored_Selection compares the two and changes only the picker of the chosen mode.
    Spectrum::Store_Selection(block, sources, Config, choice);
    Write_Block_View(image, Memory_Map::Radio_State_Block, block);
    // Show_Stored_Selection compares the block with the choice and relists only the picker of the
    // chosen mode, and only when the two differ.
    Show_Stored_Selection(block, sources, choice);
    // A typed range the store could not keep was replaced; the editors show what the image holds,
    // and the note says why.
    if (block.Holds(Spectrum::Low_Offset, Spectrum::Modulation_Offset - Spectrum::Low_Offset + 1))
        Show_Custom_Range(Spectrum::Read_Range(block), Range_Shown::As_Stored);
    // A note is shown only when the typed range was part of the store: edge mode with the custom
    // entry ticked. Any other case clears the note.
    const bool typed_range_stored = choice.Mode == Spectrum::Edge_Mode && choice.Custom_Checked;
    Set_Custom_Range_Note(typed_range_stored ? Spectrum::Custom_Range_Fault(choice.Typed, edges_are_numbers, Config)
                                             : Spectrum::Range_Fault::None,
                          Read_Custom_Range_From_Widgets());
}

Spectrum::Range SPECTRUM_FORM::Read_Custom_Range_From_Widgets(bool *edges_are_numbers) const
{
    // A default Range, so an edge that does not parse keeps the default's edge. For example, an
    // empty low text keeps the default low edge and sets numbers to false.
    Spectrum::Range range;  // low and high fall back to the default range's edges
    quint32 hz = 0;
    bool numbers = true;
    if (Spectrum::Parse_MHz_Text(ui->lineEdit_custom_lo->text(), hz))
        range.Low = hz;
    else
        numbers = false;
    if (Spectrum::Parse_MHz_Text(ui->lineEdit_custom_hi->text(), hz))
        range.High = hz;
    else
        numbers = false;
    if (edges_are_numbers)
        *edges_are_numbers = numbers;
    // Step and modulation come from the combos' item data, not their indexes, and an empty combo
    // gives 0.
    range.Step = quint8(Data_Of_Current(ui->comboBox_custom_ts));
    range.Modulation = quint8(Data_Of_Current(ui->comboBox_custom_mode));
    return range;
}

void SPECTRUM_FORM::Show_Custom_Range(const Spectrum::Range &range, Range_Shown shown)
{
    // As_Stored goes through Replace_Text_As_Undo_Step so the user's own edits stay undoable;
    // As_Loaded simply replaces the text.
    const auto show = [shown](QLineEdit *edit, const QString &text) {
        if (shown == Range_Shown::As_Stored)
            Replace_Text_As_Undo_Step(edit, text);
        else
            edit->setText(text);
    };
    show(ui->lineEdit_custom_lo, Spectrum::MHz_Text(range.Low));
    show(ui->lineEdit_custom_hi, Spectrum::MHz_Text(range.High));
    {
        // Blocked so the modulation slot does not refill the step combo with the old step;
        // Fill_Step_Combo below does that with range.Step.
        const QSignalBlocker block(ui->comboBox_custom_mode);
        Select_Data(ui->comboBox_custom_mode, range.Modulation);
    }
    // Runs after the modulation is selected, because the step list depends on it. A stored 8.33
    // kHz step with an FM modulation falls back to the first step.
    Fill_Step_Combo(range.Step);
}

void SPECTRUM_FORM::Set_Custom_Range_Note(Spectrum::Range_Fault fault, const Spectrum::Range &replacement)
{
    // The fault and the range are kept so that Language_Change can build the same note again in
    // the new language.
    Custom_Note_Fault = fault;
    Custom_Note_Range = replacement;
    const QString text = Custom_Range_Note_Text();
    ui->label_custom_note->setText(text);
    // Range_Fault::None gives an empty text, which hides the label.
    ui->label_custom_note->setVisible(!text.isEmpty());
}

QString SPECTRUM_FORM::Custom_Range_Note_Text() const
{
    // MHz without trailing zeros: "108", "146.5".
    const auto mhz = [](quint32 hz) {
        QString text = Spectrum::MHz_Text(hz);
        // Zeros are chopped first, then a trailing point, so a whole number of MHz loses its point
        // as well.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        return text;
    };
    QString why;
    switch (Custom_Note_Fault) {
    case Spectrum::Range_Fault::None:
        return QString();
    case Spectrum::Range_Fault::No_Number:
        why = tr("下限或上限不是频率");
        break;
    case Spectrum::Range_Fault::Low_Not_Below_High:
        why = tr("下限须低于上限");
        break;
    case Spectrum::Range_Fault::Outside_Limits:
        why = tr("范围须在 %1 - %2 MHz 之内").arg(mhz(Config.Limit_Left), mhz(Config.Limit_Right));
        break;
    case Spectrum::Range_Fault::Step_Not_For_Modulation:
        why = tr("8.33k 步进只用于 AM");
        break;
    case Spectrum::Range_Fault::Narrower_Than_Step:
        why = tr("范围须至少宽一个步进");
        break;
    case Spectrum::Range_Fault::Whole_Limits:
        why = tr("范围不能是整个频率范围");
        break;
    }
    // Two lines: the reason, and the range that the store used in place of the typed one.
    return tr("自定义边界无法使用（%1），").arg(why) + QLatin1Char('\n')
           + tr("已改为 %1 - %2 MHz。").arg(mhz(Custom_Note_Range.Low), mhz(Custom_Note_Range.High));
}

// ---------------------------------------------------------------- item lists and modes

void SPECTRUM_FORM::Fill_Combo_Lists()
{
    Mode_List = QStringList{tr("中心频率"), tr("扫描边界"), tr("区域"), tr("扫描列表")};
    Speed_List = QStringList{tr("慢速"), tr("中速"), tr("快速"), tr("高速"), tr("极速")};
    Step_List_AM = Scan_Edge_Codec::Step_Texts();
    // The FM list is the AM list without the Step_833 entry.
    Step_List_FM = Step_List_AM;
    Step_List_FM.removeAt(Spectrum::Step_833);
    // Modulation names are not passed through tr, so they stay the same in every language.
    Modulation_List = QStringList{QStringLiteral("FM"), QStringLiteral("FM-N"), QStringLiteral("AM"), QStringLiteral("AM-N")};
    {
        // clear and addItems change the current index, and the blockers keep the mode and
        // modulation slots from reacting to that.
        const QSignalBlocker mode(ui->comboBox_mode);
        const QSignalBlocker speed(ui->comboBox_speed);
        const QSignalBlocker modulation(ui->comboBox_custom_mode);
        ui->comboBox_mode->clear();
        ui->comboBox_mode->addItems(Mode_List);
        ui->comboBox_speed->clear();
        ui->comboBox_speed->addItems(Speed_List);
        ui->comboBox_custom_mode->clear();
        for (int m = 0; m < Modulation_List.size(); ++m)
            ui->comboBox_custom_mode->addItem(Modulation_List.at(m), m);
    }
    for (QComboBox *box : {ui->comboBox_mode, ui->comboBox_speed})
        Fit_Combo_To_Items(box);
    // Refills the step combo for the current modulation with step 9 selected, or with the first
    // step when 9 is not offered.
    Fill_Step_Combo(9);
}

void SPECTRUM_FORM::Fill_Step_Combo(quint8 step)
{
    const QSignalBlocker block(ui->comboBox_custom_ts);
    ui->comboBox_custom_ts->clear();
    // The step list depends on the modulation already selected, so that combo must be set before
    // this call.
    const bool am = Spectrum::Is_Am_Modulation(Data_Of_Current(ui->comboBox_custom_mode));
    for (int s = 0; s < Spectrum::Step_Count; ++s)
        if (am || s != Spectrum::Step_833)
            ui->comboBox_custom_ts->addItem(Step_List_AM.value(s), s);
    Select_Data(ui->comboBox_custom_ts, step);
}

void SPECTRUM_FORM::Apply_Spectrum_Mode(int mode)
{
    // Only edge mode shows the edge row and the custom range group. Zone and scan list mode each
    // show their own row, and any other mode shows none of them.
    ui->widget_edge_row->setVisible(mode == Spectrum::Edge_Mode);
    ui->widget_custom_group->setVisible(mode == Spectrum::Edge_Mode);
    ui->widget_zone_row->setVisible(mode == Spectrum::Zone_Mode);
    ui->widget_scanlist_row->setVisible(mode == Spectrum::ScanList_Mode);
    ui->line_101->setVisible(true);
    Update_Custom_Edge_Enabled();
}

void SPECTRUM_FORM::Update_Custom_Edge_Enabled()
{
    // The custom range editors can be edited only in edge mode with the custom entry ticked.
    const bool on = ui->comboBox_mode->currentIndex() == Spectrum::Edge_Mode && Is_Custom_Edge_Checked();
    for (QWidget *editor : std::initializer_list<QWidget *>{ui->lineEdit_custom_lo, ui->lineEdit_custom_hi,
                                                            ui->comboBox_custom_ts, ui->comboBox_custom_mode})
        editor->setEnabled(on);
}

bool SPECTRUM_FORM::Is_Custom_Edge_Checked() const
{
    // Before the pickers are built, or when the range did not earn a custom entry, the answer is
    // false.
    if (!Edge_Menu || !Edge_Menu->List)
        return false;
    for (int i = 0; i < Edge_Menu->List->count(); ++i) {
        const QListWidgetItem *item = Edge_Menu->List->item(i);
        // Entries are matched by their bit role, not their position, since the custom entry sits
        // after a varying number of edges.
        if (item->data(Check_Item_Bit_Role).toInt() == Spectrum::Custom_Bit)
            return item->data(Check_Item_Checked_Role).toBool();
    }
    return false;
}

void SPECTRUM_FORM::on_comboBox_mode_currentIndexChanged(int index)
{
    // A load applies the mode itself once the pickers are filled.
    if (!Is_Loading)
        Apply_Spectrum_Mode(index);
}

void SPECTRUM_FORM::on_comboBox_custom_mode_currentIndexChanged(int)
{
    // The chosen step stays when the new modulation offers it (8.33 kHz is AM only).
    if (!Is_Loading)
        Fill_Step_Combo(quint8(Data_Of_Current(ui->comboBox_custom_ts)));
}

// ---------------------------------------------------------------- pickers

void SPECTRUM_FORM::Setup_Spectrum_Pickers()
{
    for (QToolButton *button : {ui->btn_edge, ui->btn_zone, ui->btn_scanlist})
        Style_Check_Popup_Button(button);
    // The three pickers are created once. Refresh_Pickers and the fill functions later replace
    // their items but never the menus.
    Edge_Menu = new BandCheckMenu(ui->btn_edge);
    Zone_Menu = new BandCheckMenu(ui->btn_zone);
    ScanList_Menu = new BandCheckMenu(ui->btn_scanlist);
    const auto refresh = [this] { Refresh_Pickers(); };
    // The change callbacks do nothing during a load, because the fill functions update the button
    // texts themselves.
    Bind_Check_Popup(Edge_Menu, ui->btn_edge, this, refresh, [this] {
        if (Is_Loading)
            return;
        Update_Edge_Button_Text();
        Update_Custom_Edge_Enabled();
    }, tr("无可用的扫描边界"));
    Bind_Check_Popup(Zone_Menu, ui->btn_zone, this, refresh, [this] {
        if (!Is_Loading)
            Update_Zone_Button_Text();
    }, tr("无可用的区域"));
    Bind_Check_Popup(ScanList_Menu, ui->btn_scanlist, this, refresh, [this] {
        if (!Is_Loading)
            Update_ScanList_Button_Text();
    }, tr("无可用的扫描列表"));
}

void SPECTRUM_FORM::Fill_Scan_Edge_Picker(const Spectrum::Sources &sources, quint32 mask, quint8 custom_flag)
{
    Edge_Menu->List->clear();
    Add_Scan_Edge_Items(sources, mask);
    if (Spectrum::Check_Spectrum_Range(Read_Custom_Range_From_Widgets(), Config))
        Add_Check_List_Item(Edge_Menu, tr("自定义"), Spectrum::Custom_Bit, custom_flag != 0);
    Update_Edge_Button_Text();
    Update_Custom_Edge_Enabled();
}

void SPECTRUM_FORM::Add_Scan_Edge_Items(const Spectrum::Sources &sources, quint32 mask)
{
    // Each record that cannot be read, or whose range fails Check_Spectrum_Range, is skipped. Its
    // bit stays out of the menu, so the tick is lost. Mask 0b101 ticks edges 0 and 2 when both are
    // listed.
    for (int i = 0; i < Spectrum::List_Count; ++i) {
        Spectrum::Range range;
        QString name;
        if (!Spectrum::Read_Scan_Edge_Record(sources.Edge_Block, i, range, &name)
            || !Spectrum::Check_Spectrum_Range(range, Config))
            continue;
        // An edge without a name is shown by its index.
        if (name.isEmpty())
            name = tr("Edge %1").arg(i);
        Add_Check_List_Item(Edge_Menu, name, i, (mask >> i) & 1u);
    }
}

void SPECTRUM_FORM::Relist_Scan_Edges(const Spectrum::Sources &sources, quint32 mask, std::optional<bool> custom)
{
    // The custom entry is taken out before the list is cleared, so its text and tick outlive the
    // relisting. The loop stops at the first match.
    QListWidgetItem *custom_item = nullptr;
    for (int i = 0; i < Edge_Menu->List->count() && !custom_item; ++i)
        if (Edge_Menu->List->item(i)->data(Check_Item_Bit_Role).toInt() == Spectrum::Custom_Bit)
            custom_item = Edge_Menu->List->takeItem(i);
    Edge_Menu->List->clear();
    Add_Scan_Edge_Items(sources, mask);
    if (custom_item) {
        // The custom entry goes back after the edges, ticked as custom says, or as it was when
        // custom is not given.
        Add_Check_List_Item(Edge_Menu, custom_item->text(), Spectrum::Custom_Bit,
                            custom.value_or(custom_item->data(Check_Item_Checked_Role).toBool()));
        // takeItem hands the item to the caller, so it is deleted here once its text and tick have
        // been copied.
        delete custom_item;
    }
    Update_Edge_Button_Text();
    Update_Custom_Edge_Enabled();
}

void SPECTRUM_FORM::Show_Stored_Selection(const Block_View &block, const Spectrum::Sources &sources,
                                          const Spectrum::Choice &choice)
{
    // The store judged the ticks against what the image holds now: it dropped those the image
    // no longer backs and, with none left, took the first usable entry, as a load does.
    if (!block.Holds(Spectrum::First_Owned, Spectrum::Last_Owned - Spectrum::First_Owned + 1))
        return;
    switch (choice.Mode) {
    case Spectrum::Edge_Mode: {
        // A 4-byte little mask in which bit i ticks entry i, as in Add_Scan_Edge_Items.
        const quint32 mask = block.Uint(Spectrum::Edge_Mask_Offset, 4);
        const bool custom = block.Byte(Spectrum::Custom_Flag_Offset) != 0;
        // A difference in the edges or in the custom tick relists the edges with what was stored;
        // otherwise the user's ticks and the list order stay untouched.
        if (mask != choice.Checked_Edges || custom != choice.Custom_Checked)
            Relist_Scan_Edges(sources, mask, custom);
        break;
    }
    case Spectrum::Zone_Mode:
        if (const quint32 mask = block.Uint(Spectrum::Zone_Mask_Offset, 4); mask != choice.Checked_Zones)
            Fill_Zone_Picker(sources, mask);
        break;
    case Spectrum::ScanList_Mode:
        if (const quint32 mask = block.Uint(Spectrum::ScanList_Mask_Offset, 4); mask != choice.Checked_ScanLists)
            Fill_ScanList_Picker(sources, mask);
        break;
    // Other modes have no picker to update.
    default:
        break;
    }
}

void SPECTRUM_FORM::Refresh_Pickers()
{
    // Nothing happens before the first load or store, during a load, or while the image's address
    // index cannot be made ready.
    if (!Ram_File || Is_Loading || !Ensure_Addr_Index_Ready(Ram_File))
        return;
    // Emitted before the sources are read, so pages holding working copies get their chance to
    // store them into the image first.
    emit Picker_Sources_Flush_Wanted();
    const Spectrum::Sources sources = Spectrum::Read_Sources(Ram_File, Config);
    // The current ticks are passed back in, so a refresh keeps them. A ticked entry that is no
    // longer usable is not listed and drops out.
    Relist_Scan_Edges(sources, Get_List_Check_Mask(Edge_Menu, Spectrum::List_Count));
    Fill_Zone_Picker(sources, Get_List_Check_Mask(Zone_Menu, Spectrum::List_Count));
    Fill_ScanList_Picker(sources, Get_List_Check_Mask(ScanList_Menu, Spectrum::List_Count));
}

void SPECTRUM_FORM::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the page reads the image again, so the pickers reflect edits made on other pages
    // since the last load.
    Refresh_Pickers();
}

void SPECTRUM_FORM::Fill_Zone_Picker(const Spectrum::Sources &sources, quint32 mask)
{
    // Only zones that Is_Usable_Zone accepts are listed; the fallback name takes the zone's index.
    Fill_List_Picker(Zone_Menu, mask, [&](int i) { return Spectrum::Is_Usable_Zone(sources, i, Config); },
                     [&](int i) { return Spectrum::Zone_Name(sources, i); }, tr("区域%1"));
    Update_Zone_Button_Text();
}

void SPECTRUM_FORM::Fill_ScanList_Picker(const Spectrum::Sources &sources, quint32 mask)
{
    // Same as the zone picker, with the scan-list tests and names.
    Fill_List_Picker(ScanList_Menu, mask, [&](int i) { return Spectrum::Is_Usable_ScanList(sources, i, Config); },
                     [&](int i) { return Spectrum::ScanList_Name(sources, i); }, tr("扫描列表%1"));
    Update_ScanList_Button_Text();
}

void SPECTRUM_FORM::Fill_List_Picker(BandCheckMenu *menu, quint32 mask, const std::function<bool(int)> &usable,
                                     const std::function<QString(int)> &name, const QString &fallback)
{
    // The list is rebuilt from scratch, and the mask alone decides the ticks.
    menu->List->clear();
    for (int i = 0; i < Spectrum::List_Count; ++i) {
        if (!usable(i))
            continue;
        const QString text = name(i);
        // Each item's bit is its index i, so Get_List_Check_Mask gives back the same bit layout
        // the block uses.
        Add_Check_List_Item(menu, text.isEmpty() ? fallback.arg(i) : text, i, (mask >> i) & 1u);
    }
}

QString SPECTRUM_FORM::Selected_Text(int count) const
{
    // A count of zero shows the not-selected text rather than a count of 0.
    return count > 0 ? tr("已选%1项").arg(count) : tr("未选择");
}

void SPECTRUM_FORM::Update_Edge_Button_Text()
{
    const int count = Checked_List_Count(Edge_Menu);
    const bool custom = Is_Custom_Edge_Checked();
    // Two ticked edges plus custom give the count text, then " + ", then the custom text. Custom
    // alone gives just the custom text, and nothing ticked gives the not-selected text.
    QString text = count > 0 ? Selected_Text(count) : QString();
    if (custom)
        text += (text.isEmpty() ? QString() : QStringLiteral(" + ")) + tr("自定义");
    ui->btn_edge->setText(text.isEmpty() ? tr("未选择") : text);
}

void SPECTRUM_FORM::Update_Zone_Button_Text()
{
    ui->btn_zone->setText(Selected_Text(Checked_List_Count(Zone_Menu)));
}

void SPECTRUM_FORM::Update_ScanList_Button_Text()
{
    ui->btn_scanlist->setText(Selected_Text(Checked_List_Count(ScanList_Menu)));
}

// ---------------------------------------------------------------- language

void SPECTRUM_FORM::Language_Change()
{
    // The current choices are saved first, because Fill_Combo_Lists clears and refills the combos
    // and that loses their selection.
    const int mode = ui->comboBox_mode->currentIndex();
    const int speed = ui->comboBox_speed->currentIndex();
    const int modulation = Data_Of_Current(ui->comboBox_custom_mode);
    // An empty step combo falls back to step 9, the same step Fill_Combo_Lists selects.
    const int step = ui->comboBox_custom_ts->currentIndex() < 0 ? 9 : Data_Of_Current(ui->comboBox_custom_ts);
    ui->retranslateUi(this);
    Fill_Combo_Lists();
    {
        const QSignalBlocker block_mode(ui->comboBox_mode);
        const QSignalBlocker block_speed(ui->comboBox_speed);
        const QSignalBlocker block_modulation(ui->comboBox_custom_mode);
        // Indexes are restored only while they fit the refilled lists.
        if (mode >= 0 && mode < ui->comboBox_mode->count())
            ui->comboBox_mode->setCurrentIndex(mode);
        if (speed >= 0 && speed < ui->comboBox_speed->count())
            ui->comboBox_speed->setCurrentIndex(speed);
        Select_Data(ui->comboBox_custom_mode, modulation);
    }
    // Refilled after the modulation is restored, so the list offers the steps of that modulation.
    Fill_Step_Combo(quint8(step));
    Apply_Spectrum_Mode(ui->comboBox_mode->currentIndex());
    Update_Edge_Button_Text();
    Update_Zone_Button_Text();
    Update_ScanList_Button_Text();
    // Builds the saved note again in the new language, keeping it visible if it was shown before.
    Set_Custom_Range_Note(Custom_Note_Fault, Custom_Note_Range);
}
