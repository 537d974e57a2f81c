#pragma once

#include <QString>

#include <functional>

// The walk of one TeX directory tree for the files of one suffix ("sty" for
// packages, "bst" for bibliography styles), shared by the two scanning
// dialogs.
//
// The tree is walked depth first; the entries of every directory come in
// the order of their names compared character code by character code, files
// and directories mixed. Only directories and regular files count: symbolic
// links are neither followed nor reported, hidden entries and entries whose
// names are not UTF-8 are left out, and a directory that is missing or
// cannot be read contributes nothing. A file is a hit when the text after
// the last "." of its name is the suffix, in the same letter case; it is
// reported by its name up to that "." (x.y.bst gives x.y). That name goes
// unchanged into \usepackage{} or \bibliographystyle{}, into a name list of
// the settings store and into a template's lists, so a hit is reported only
// when the name is printable ASCII without any of \ { } % # , ~ " [ ^ ; | $
// (folders are walked whatever their names). A name is the name QDir lists:
// a leading byte-order mark is kept.
//
// A TeX directory that is empty or blank is not set at all: it walks
// nothing, rather than the current directory.
namespace TexFileWalk {

struct Callbacks {
    // Called with the path of each directory as its walk starts (the
    // directory as given for the top, absolute paths below it). Returns
    // whether to go on into its entries. May be left empty.
    std::function<bool(const QString &path)> entered;
    // Called with the name of every hit. Returns whether to go on.
    std::function<bool(const QString &name)> found;
};

// Whether dir names a directory to walk.
bool isSet(const QString &dir);

// Walks the tree below dir. Returns false when a callback stopped it.
bool walk(const QString &dir, const QString &suffix, const Callbacks &callbacks);

} // namespace TexFileWalk
