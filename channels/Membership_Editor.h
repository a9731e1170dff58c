#pragma once
// The cell editor of the zone and scan-list membership columns: a frameless popup list with
// one check box per list. Every toggle is written to the cell at once and reaches the page's
// membership flags one event-loop turn later.

#include <QListWidget>
#include <QPointer>
#include <QStyledItemDelegate>

class MultiSelectList : public QListWidget
{
    Q_OBJECT
public:
    explicit MultiSelectList(QWidget *parent = nullptr);
    MultiSelectList(const QStringList &labels, QWidget *parent);
    ~MultiSelectList() override;

    void Apply_Look();
    void setItems(const QStringList &labels);
    void setCheckedTexts(const QStringList &texts);
    QStringList checkedTexts() const;
    int preferredWidth() const;
    QSize popupSize() const;

signals:
    void checksChanged();  // an entry was ticked or unticked
    void editingFinished();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

class MultiSelectDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    MultiSelectDelegate(const QStringList *labels, QObject *parent);
    ~MultiSelectDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    QString displayText(const QVariant &value, const QLocale &locale) const override;

    void Set_Labels(const QStringList *labels) { Labels = labels; }
    QList<int> Disabled_Indexes;  // entries shown grey and not checkable (full lists)

    // Ends an edit: the data is committed and the editor closed.
    void Finish_Edit(QWidget *editor);

signals:
    void Encoder_Update_One_Channel_Zone_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    void Encoder_Update_One_Channel_ScanList_Set_Flag(int CH_Num, int Bitmap, bool Write_Ram_File_Later);
    // A membership cell shows a new text; its column may need a new width.
    void Membership_Text_Changed();

public slots:
    void commitDataAndClose(QWidget *editor);

private:
    class EditorEventFilter;
    const QStringList *Labels;
};
