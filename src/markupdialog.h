#pragma once

#include "markupdlg.h"

#include <QString>
#include <QStringList>

// The custom markup dialog. Its rows are the working copy of the custom
// macro list; the main window takes them back only when it is accepted.
class MarkupDialog : public MarkupDlg
{
    Q_OBJECT

public:
    explicit MarkupDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~MarkupDialog() override;

    // Appends the lines as rows, in order.
    void setList(const QStringList &list);
    QStringList getList() const;

private slots:
    void addItem() override;
    void removeItem() override;
    void modifyItem() override;
    void defaultEntries() override;
    void whatsThis() override;

private:
    // The one-line input box; an empty text when the user cancels.
    QString askCommand(const QString &caption, const QString &label, const QString &preset);
};
