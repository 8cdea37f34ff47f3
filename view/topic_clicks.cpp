// Clicks in a topic view: a link under the point is followed to its target topic, here or in
// another help document; otherwise an action under the point is run.
#include "document/help_document.h"
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/report_boxes.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/scroll_bar.h"
#include "platform/static_text.h"
#include "platform/window.h"
#include "platform/yield.h"
#include "view/link_validity.h"
#include "view/topic_view.h"

#include <algorithm>

namespace {

constexpr std::int32_t kInvalidExternalLink = 10005;

using Edges = BoundedArray<std::int32_t, TTopicView::MaxRefs>;

// The lowest-numbered of `count` rectangle pairs holding the point, 0 when none. A second
// rectangle (the part wrapped onto the next line) counts only where its top is not 0. The
// count is read afresh after every turn of the event loop: the tables may be laid out anew.
std::int32_t hitRectangle(const std::int32_t &count, std::int32_t x, std::int32_t y, const Edges &top1,
                     const Edges &left1, const Edges &bottom1, const Edges &right1, const Edges &top2,
                     const Edges &left2, const Edges &bottom2, const Edges &right2)
{
    for (std::int32_t i = 1; i <= std::min(count, TTopicView::MaxRefs); ++i) {
        const bool hit = ViewConst::PtInRect(top1[i], left1[i], bottom1[i], right1[i], x, y) ||
                         (top2[i] != 0 && ViewConst::PtInRect(top2[i], left2[i], bottom2[i], right2[i], x, y));
        platform::yield();
        if (hit)
            return i;
    }
    return 0;
}

// The canvas shows page point (x, y) at (x, y) less the values of its enabled bars.
std::int32_t canvasFromPage(std::int32_t page, const platform::ScrollBar *bar)
{
    return bar && bar->isEnabled() ? page - bar->value() : page;
}

} // namespace

void TTopicView::MouseDown(std::int32_t x, std::int32_t y)
{
    if (!m_host)
        return;
    const std::int32_t hitX = ViewConst::GetMouseX;
    const std::int32_t hitY = ViewConst::GetMouseY;

    const std::int32_t link = hitRectangle(fLinkCount, hitX, hitY, fLinksR1Top, fLinksR1Left, fLinksR1Bottom,
                                      fLinksR1Right, fLinksR2Top, fLinksR2Left, fLinksR2Bottom, fLinksR2Right);
    if (link != 0) {
        QString target;
        LinkValidity::linkTarget(m_doc, m_titleLabel->text(), fLinksMatchingWords[link], target);
        if (!target.isEmpty()) {
            // A link that led nowhere leaves the page as it was.
            if (target.startsWith(QLatin1Char('[')) && !LoadExternalFile(target))
                return;
            if (m_page == ViewHost::Page::Contents)
                m_host->SelectContentsByTitle(target);
            else if (m_page == ViewHost::Page::Index)
                m_host->ShowContentsTopic(target, false);
            // The point now lies over whatever the link showed, which was not clicked.
            return;
        }
    }

    const std::int32_t action =
        hitRectangle(fActionRefCount, hitX, hitY, fActionRefsR1Top, fActionRefsR1Left, fActionRefsR1Bottom,
                fActionRefsR1Right, fActionRefsR2Top, fActionRefsR2Left, fActionRefsR2Bottom, fActionRefsR2Right);
    if (action == 0)
        return;
    // The action's windows open where the pointer is: the canvas point, not the page point.
    std::int32_t screenX = canvasFromPage(x, fXScrollbar);
    std::int32_t screenY = canvasFromPage(y, fYScrollbar);
    if (fCanvas) {
        screenX += fCanvas->window().left() + fCanvas->left();
        screenY += fCanvas->window().top() + fCanvas->top();
    }
    m_host->DoAction(fActionRefsActionID[action], screenX, screenY);
}

bool TTopicView::LoadExternalFile(QString &target)
{
    const std::int32_t close = ViewConst::Pos(QStringLiteral("]"), target);
    if (close == 0) {
        GeneralConst::gConflictType = kInvalidExternalLink;
        GeneralLib::PoseConflictDialog();
        return false;
    }
    // The first character is the "[", whatever it holds.
    QString file = target.mid(1, std::max(0, close - 2));
    if (!file.contains(QLatin1Char(':')))
        file = ViewConst::ExtractFilePath(m_doc.fHelpFileName) + file;
    if (!m_host)
        return false;
    // The open document is replaced only once it is safely written.
    if (!m_doc.fReadOnly && !m_host->WriteHelpFile())
        return false;
    // An empty label lets the target show anew, also where the topic shown has its title.
    const QString shown = m_titleLabel->text();
    m_titleLabel->setText(QString());
    if (!m_host->OpenHelpFile(ViewConst::ChangeFileExt(file, QString()), QString())) {
        m_titleLabel->setText(shown);
        return false;
    }
    target = target.mid(close);
    m_host->SetPageControl(m_page == ViewHost::Page::Contents ? 0 : 1);
    return true;
}
