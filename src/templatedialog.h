#pragma once

#include "template.h"
#include "templatedlg.h"

#include <QList>

// The template manager. It works on copies of the main window's templates:
// renames and removals change only these, and the main window takes them
// over with getTemplates() when the user presses OK.
class TemplateDialog : public TemplateDlg
{
    Q_OBJECT

public:
    explicit TemplateDialog(QWidget *parent = nullptr, const char *name = nullptr);
    ~TemplateDialog() override;

    void setTemplates(const QList<Template> &list);
    // The edited copies, in row order.
    const QList<Template> &getTemplates() const;

private slots:
    void rename() override;
    void rename(QListWidgetItem *item) override;
    void remove() override;
    void currentItemChanged(QListWidgetItem *item) override;

private:
    QListWidgetItem *selectedRow() const;
    // The template a row of the list stands for; -1 for no row.
    int templateIndex(QListWidgetItem *item) const;
    void showTemplate(int i);

    // Row i of listBoxTemplates shows the name of entry i.
    QList<Template> templates;
};
