#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The 22 choices of a verification run. The preferences keep them between runs, under the
// same names. Each report option writes its lines; each Delete option removes what its Unused
// check finds, whether or not that check reports.
struct VerifyOptions
{
    bool VerifyDuplicateTopicTitle = false;
    bool VerifyInvalidTopicCondition = false;
    bool VerifyInvalidTagSyntax = false;
    bool VerifyInvalidLink = false;
    bool VerifyInvalidLinkDefinition = false;
    bool VerifyUnusedLinkDefinition = false;
    bool VerifyTopicWithoutIndexWords = false;
    bool VerifyUndefinedImageReference = false;
    bool VerifyUnusedImage = false;
    bool VerifyDeleteUnusedLinkDefinition = false;
    bool VerifyDeleteUnusedImage = false;
    bool VerifyUnusedAction = false;
    bool VerifyDeleteUnusedAction = false;
    bool VerifyUnusedCondition = false;
    bool VerifyUnusedParameter = false;
    bool VerifyUndefinedParameterReference = false;
    bool VerifyUndefinedActionReference = false;
    bool VerifyUndefinedActionTopic = false;
    bool VerifyUnusedTable = false;
    bool VerifyDeleteUnusedTable = false;
    bool VerifyUndefinedTableReference = false;
    bool DuplicateGlobalLinkDefinition = false;

    bool operator==(const VerifyOptions &) const = default;

    // Every option, in the order the options dialog lists them.
    static const std::array<bool VerifyOptions::*, 22> &options();
    static VerifyOptions all(bool on);
};

// The preferences record: one instance for the program's life (AppString::gAppOptions).
// Every field starts empty, 0 or false; the preferences reader fills it (or the first-run
// values do), the writer stores it back under keys of the fields' own names.
class AppOptions : public VerifyOptions
{
public:
    std::int32_t Version = 0;
    QString CodeLineEndings;
    QString XMLLineEndings;
    QString PageSetup;
    bool FindWholeWords = false;
    bool AutoDetectLineEndings = false;
    QString GotoWhat;
    QString LastHelpFileName;
    bool LineEndingRetention = false;
    QString ReportFolder;
    QString ReportLineEndings;
    bool SearchInName = false;
    QString ProjectFolder;

    bool CopyCellExcludeAction = false;
    bool CopyCellExcludePicture = false;
    bool CopyCellExcludeText = false;

    bool operator==(const AppOptions &) const = default;
};
