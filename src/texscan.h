#pragma once

#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// The walk of one TeX tree as the scanning dialogs run it: every hit goes to
// report, and after every hit the event loop runs for at most 100 ms, so
// that the window repaints and a click on the abort button gets through; the
// walk goes on while scanning stays true. dirLabel shows the directory last
// entered whenever the window repaints.
//
// With thousands of hits, laying out the growing list and the dialog after
// each one would cost many times what the walk itself does. So the window is
// brought up to date at most every 40 ms: at the first hit and then at the
// first hit after each such interval the label is set and all events run;
// at the hits between, everything but timer events runs (input such as the
// abort click included), and the timers that lay out and repaint the list
// wait for the next update.
void scanTexTree(const QString &dir, const QString &suffix, const bool &scanning,
                 QLabel *dirLabel, const std::function<void(const QString &name)> &report);

// The widgets of a scanning dialog that a scan drives, and their texts,
// translated by the dialog.
struct TexScanWidgets {
    QPushButton *scan;
    QPushButton *ok;
    QPushButton *cancel;
    QLabel *status;
    QLabel *dir;
    QListWidget *list;
};

struct TexScanTexts {
    QString abort;
    QString scanning;
    QString scan;
    QString noTexDirectory;
};

// A click on the scan button. During a scan (scanning true) the click is an
// abort, delivered while the walk lets events run: the walk ends at the next
// entry it looks at. Otherwise the list is cleared and searchFiles walks the
// main tree, then the local one, with the button reading "Abort" and OK and
// Cancel disabled; beforeWalks runs just before. When neither tree is set,
// nothing is walked and the list stays as it is (so that OK cannot empty
// the main window's list), and the status label says why.
void clickScan(bool &scanning, const TexScanWidgets &widgets, const TexScanTexts &texts,
               const QString &texDir, const QString &localTexDir,
               const std::function<void(const QString &dir)> &searchFiles,
               const std::function<void()> &beforeWalks = {});

// Escape and the window's close box reach the dialog's reject(), though
// Cancel is disabled during a scan. Hidden, the dialog would leave its walk
// running unseen and the main window usable. So during a scan they do what a
// click on the scan button does: abort, or nothing while the unchecked box
// disables the button; QDialog then keeps the shown dialog open and ignores
// the close event. Returns true when the scan took the reject, false when the
// dialog should reject as usual.
bool scanTakesReject(bool scanning, QPushButton *scan);
