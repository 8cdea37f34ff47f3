#pragma once

#include <QString>

// The explanatory texts of the tester's tabs. Paragraphs are joined by two CRs.
namespace ProbelarkText {

QString About();
QString HelpFileHint();
QString TopicHint();
QString AppleEventPanel();
QString ClipboardPanel();
QString CommandPanel();
QString ControlFilePanel();

} // namespace ProbelarkText
