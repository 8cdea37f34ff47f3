#pragma once

#include <QString>

// The preferences record: one instance for the program's life (AppString::gAppOptions).
// Every field starts empty or false; the preferences reader fills it, the writer stores it
// back under keys of the fields' own names.
class AppOptions
{
public:
    bool AutoDetectLineEndings = false;
    bool LineEndingRetention = false;
    QString ReportLineEndings;
    QString XMLLineEndings;
    QString PageSetup;
};
