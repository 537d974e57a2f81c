#pragma once

// The groups and keys of the settings store, given character for character
// as the store has always had them. QSettings drops the leading slashes.
namespace SettingsKeys {

inline constexpr char root[] = "/pagora";

inline constexpr char geometry[] = "/geometry";
inline constexpr char width[] = "/width";
inline constexpr char height[] = "/height";
inline constexpr char xPos[] = "/x_pos";
inline constexpr char yPos[] = "/y_pos";
inline constexpr char previewWidth[] = "/preview_width";
inline constexpr char previewHeight[] = "/preview_height";
inline constexpr char previewX[] = "/preview_x";
inline constexpr char previewY[] = "/preview_y";

inline constexpr char preferences[] = "/preferences";
inline constexpr char fontPrevDlg[] = "/font_prevdlg";
inline constexpr char workingDir[] = "/workingdir";
inline constexpr char texDir[] = "/texdir";
inline constexpr char localTexDir[] = "/localtexdir";
inline constexpr char bibtexDb[] = "/bibtex_db";
inline constexpr char statusbar[] = "/statusbar";
inline constexpr char toolbar[] = "/toolbar";
inline constexpr char restoreSize[] = "/restore_Size";
inline constexpr char restorePos[] = "/restore_Pos";
inline constexpr char templateNames[] = "/template_names";

// The document options of the option pages are listed, in their order, with
// their widgets in pagora.cpp; these are the three kept apart from them.
inline constexpr char texOptions[] = "/tex_options";
inline constexpr char toc[] = "/toc";
inline constexpr char useKoma[] = "/use_koma";
inline constexpr char headingOptions[] = "/heading_options";
inline constexpr char customMacros[] = "/custom_macros";

inline constexpr char packages[] = "/packages";
inline constexpr char pkgs[] = "/pkgs";
inline constexpr char pkgsLoaded[] = "/pkgs_loaded";
inline constexpr char bibStyles[] = "/bib_styles";
inline constexpr char bibCurrentStyle[] = "/bib_current_style";

inline constexpr char templates[] = "/templates";

} // namespace SettingsKeys
