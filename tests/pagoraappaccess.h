/*
 * Exposes the main window's private state and slots as static functions that each take the window
 * by reference and keep no state of their own. Members come back as references, so a test can both
 * read and assign them in place. Generator inputs can also be set by name through setMember, which
 * tries the flags and lists first and then a table of text members; flag and text read them back
 * by the same names. The Templates menu is flattened to a list of texts so that a test can compare
 * it whole.
 */
#pragma once

// The tests' way into the main window's private members and slots
// (PagoraApp declares this struct its friend).

#include "pagora.h"

#include <QAction>
#include <QFont>
#include <QList>
#include <QMenu>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

struct PagoraAppTestAccess
{
    // Returning a reference lets a test assign as well as read, e.g. restoreSize(app) = false
    // changes the window's own member.
    static bool &restoreSize(PagoraApp &app) { return app.restoreSize; }
    static bool &restorePos(PagoraApp &app) { return app.restorePos; }
    static QFont &previewFont(PagoraApp &app) { return app.previewFont; }
    static QString &workingDir(PagoraApp &app) { return app.workingDir; }
    static QString &texDir(PagoraApp &app) { return app.texDir; }
    static QString &localTexDir(PagoraApp &app) { return app.localTexDir; }
    static QList<Template> &templates(PagoraApp &app) { return app.templates; }
    static QStringList &templateNames(PagoraApp &app) { return app.templateNames; }
    static QStringList &headingOptions(PagoraApp &app) { return app.headingOptions; }
    static QStringList &customMarkup(PagoraApp &app) { return app.customMarkup; }

    // The preview geometry is held as four separate members; this gathers them into one QRect, and
    // setPreviewGeometry splits it back, so a round trip keeps x, y, width and height unchanged.
    static QRect previewGeometry(PagoraApp &app)
    {
        return QRect(app.previewX, app.previewY, app.previewWidth, app.previewHeight);
    }
    static void setPreviewGeometry(PagoraApp &app, const QRect &geometry)
    {
        app.previewX = geometry.x();
        app.previewY = geometry.y();
        app.previewWidth = geometry.width();
        app.previewHeight = geometry.height();
    }

    static QString collectString(PagoraApp &app) { return app.collectString(); }
    static void fileSaveAs(PagoraApp &app) { app.fileSaveAs(); }
    static void filePreview(PagoraApp &app) { app.filePreview(); }
    static void preferences(PagoraApp &app) { app.preferences(); }
    static void saveAllSettings(PagoraApp &app) { app.saveAllSettings(); }

    // Generator inputs by name, for the tables of the text tests.
    static bool setMember(PagoraApp &app, const QString &name, const QVariant &value)
    {
        // Bool and list members are matched by name first, then the text table; any other name
        // returns false, which lets apply() go on to look for a widget with that object name.
        if (name == QLatin1String("useKoma"))
            app.useKoma = value.toBool();
        else if (name == QLatin1String("pdfOutput"))
            app.pdfOutput = value.toBool();
        else if (name == QLatin1String("twoside"))
            app.twoside = value.toBool();
        else if (name == QLatin1String("index"))
            app.index = value.toBool();
        else if (name == QLatin1String("bibliography"))
            app.bibliography = value.toBool();
        else if (name == QLatin1String("headingOptions"))
            app.headingOptions = value.toStringList();
        else if (name == QLatin1String("customMarkup"))
            app.customMarkup = value.toStringList();
        else if (QString *text = textMember(app, name))
            *text = value.toString();
        else
            return false;
        return true;
    }

    static QString *textMember(PagoraApp &app, const QString &name)
    {
        // Pairing each name with a pointer to its member lets one loop serve all eleven text
        // fields; &(app.*member.second) then addresses that field of this particular window.
        const std::pair<const char *, QString PagoraApp::*> members[] = {
            {"titleText", &PagoraApp::titleText},
            {"authorText", &PagoraApp::authorText},
            {"dateText", &PagoraApp::dateText},
            {"titleHead", &PagoraApp::titleHead},
            {"subject", &PagoraApp::subject},
            {"publisher", &PagoraApp::publisher},
            {"acknowledgment", &PagoraApp::acknowledgment},
            {"dedication", &PagoraApp::dedication},
            {"extraTitle", &PagoraApp::extraTitle},
            {"backsideTop", &PagoraApp::backsideTop},
            {"backsideBottom", &PagoraApp::backsideBottom},
        };
        for (const auto &member : members) {
            if (name == QLatin1String(member.first))
                return &(app.*member.second);
        }
        // A name not in the table gives null, so setMember reports it as unknown.
        return nullptr;
    }

    static bool flag(PagoraApp &app, const QString &name)
    {
        if (name == QLatin1String("useKoma"))
            return app.useKoma;
        if (name == QLatin1String("pdfOutput"))
            return app.pdfOutput;
        if (name == QLatin1String("twoside"))
            return app.twoside;
        if (name == QLatin1String("index"))
            return app.index;
        // Any name other than the four checked above reads bibliography.
        return app.bibliography;
    }

    // The result of textMember is dereferenced without a check, so name must be one of the table's
    // eleven.
    static QString text(PagoraApp &app, const QString &name) { return *textMember(app, name); }
    static QString version(PagoraApp &app) { return app.version; }

    // --- Option dialogs ---
    static void headingsOptions(PagoraApp &app) { app.headingsOptions(); }
    static void editCustomMarkup(PagoraApp &app) { app.editCustomMarkup(); }
    static void extendedTitles(PagoraApp &app) { app.extendedTitles(); }
    static void selectBibDb(PagoraApp &app) { app.selectBibDb(); }

    // --- Package lists and bibliography styles ---

    // --- Templates ---
    static QMenu *templatesMenu(PagoraApp &app) { return app.templatesMenu; }
    // The Templates menu as the user sees it; "-" for the separator.
    static QStringList templatesMenuTexts(PagoraApp &app)
    {
        QStringList texts;
        // actions() lists the menu's entries in order with separators among them, so the "-" texts
        // keep their places.
        const QList<QAction *> actions = app.templatesMenu->actions();
        for (const QAction *action : actions)
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    static void saveTemplate(PagoraApp &app) { app.saveTemplate(); }
    static void setTemplate(PagoraApp &app, int index) { app.setTemplate(index); }
    static void manageTemplates(PagoraApp &app) { app.manageTemplates(); }

    // --- Settings store and saving ---
};
