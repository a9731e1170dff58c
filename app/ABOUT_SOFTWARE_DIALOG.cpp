/*
 * Builds the about dialog from its form: it rounds the outline and gives both divider lines a blue
 * halo with zero offset. It shows the picture when the file loads and fills the version and model
 * labels from the program identity. The push button closes it.
 */
#include "app/ABOUT_SOFTWARE_DIALOG.h"

#include "app/Program_Identity.h"
#include "widgets/Rounded_Mask.h"
#include "ui_ABOUT_SOFTWARE_DIALOG.h"

#include <QGraphicsDropShadowEffect>
#include <QPixmap>

namespace
{
void Glow(QWidget *line)
{
    auto *shadow = new QGraphicsDropShadowEffect(line);
    shadow->setColor(QColor(0, 170, 255, 255));
    shadow->setBlurRadius(5);
    shadow->setOffset(0, 0);
    line->setGraphicsEffect(shadow);
}
}

ABOUT_SOFTWARE_DIALOG::ABOUT_SOFTWARE_DIALOG(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ABOUT_SOFTWARE_DIALOG)
{
    ui->setupUi(this);
    Set_Rounded_Mask(this);
    Glow(ui->line);
    Glow(ui->line_2);
    // The path is relative, so the picture is looked up from the working directory. When the file
    // is missing, the label keeps what the form gave it.
    const QPixmap picture(QStringLiteral("./PIC/About Software.png"));
    if (!picture.isNull())
        ui->label_2->setPixmap(picture.scaled(ui->label_2->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    ui->label_7->setText(QString::fromLatin1(kProgram_Version));
    ui->label_5->setText(QString::fromLatin1(kProgram_Model) + QLatin1Char(' '));
}

ABOUT_SOFTWARE_DIALOG::~ABOUT_SOFTWARE_DIALOG() { delete ui; }

void ABOUT_SOFTWARE_DIALOG::on_pushButton_clicked() { close(); }
