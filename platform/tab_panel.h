#pragma once

#include "platform/page_panel.h"

#include <QStringList>
#include <memory>

class QTabWidget;

namespace platform {

// A panel of pages with a row of tabs along its top, one per page: the user's click on a
// tab makes its page current, as setValue() does. The pages keep content-area coordinates,
// as on a page panel; the tab row stays clickable above them.
class TabPanel : public PagePanel
{
public:
    TabPanel(Window &window, const QString &name, const QStringList &captions);
    ~TabPanel() override;

    QStringList captions() const;
    // Where a tab lies, in the window's content area (tests click there).
    QRect tabRect(int page) const;

protected:
    void pageChanged() override;
    void geometryChanged() override;

private:
    struct TabRowWatch;
    QTabWidget *tabs() const;
    // The page layers cover the whole content area; each leaves the tab row out.
    void uncoverTabRow();

    std::unique_ptr<TabRowWatch> m_watch;
};

} // namespace platform
