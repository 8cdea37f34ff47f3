#pragma once

#include "foundation/app_options.h"

#include <QString>
#include <optional>

class TXMLNode;

// The preferences file: one element "VeltorinePreferences" with one child per key of
// AppOptions, written in a fixed order and read in any order, keys compared ignoring case.

enum class OptionsRead {
    Read,           // every top-level element was the preferences element (or there was none)
    NotPreferences, // a top-level element had another name; reading stopped there
};

// The values a record takes when there is no preferences file.
void SetFirstRunOptions(AppOptions &options);

// The whole file as a tree: a document root whose one child is the preferences element.
void OptionsToTree(const AppOptions &options, TXMLNode &root);
// Reads the preferences elements among the root's children into the record. Keys the tree
// does not name keep their values; a wrong element ends the reading, with what came before
// it kept.
OptionsRead OptionsFromTree(const TXMLNode &root, AppOptions &options);

// GeneralConst::gOptionName into AppString::gAppOptions, through XMLModule::gRootNode. The
// caller has made sure the file exists and the record is blank, so no line-ending
// conversion applies to it.
OptionsRead ReadOptions();
// AppString::gAppOptions to GeneralConst::gOptionName, in the XMLLineEndings of the record.
void WriteOptions();

// The start-up step: gives the record its first-run values when the file at
// GeneralConst::gOptionName is missing, else reads it. A file that is not a preferences
// file shows message 3 with its path in the stop box; the result is then the exit code the
// program must quit with. Nothing in the record may be relied on after that.
std::optional<int> LoadOptionsAtStartUp();
