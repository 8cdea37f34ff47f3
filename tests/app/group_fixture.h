#pragma once

#include "links_form_fixture.h"

#include "app/group_dlg.h"

// The group command run over rows `from` to `to` of its pop-up menus (topics from + 1 and
// to + 1), with the choices `choose` makes in the dialog before it presses `button`.
class GroupFixture : public LinksFormFixture
{
protected:
    void SetUp() override
    {
        LinksFormFixture::SetUp();
        isTestedDialog = [](platform::Window &w) { return dynamic_cast<TGroupDlg *>(&w) != nullptr; };
        onDialog = [this](platform::ModalRun &run) {
            auto &dialog = static_cast<TGroupDlg &>(run.window());
            dialog.FromPopup.setListIndex(m_from);
            dialog.ToPopup.setListIndex(m_to);
            if (m_choose)
                m_choose(dialog);
            run.press(m_button);
        };
    }

    void runGroup(int from, int to, std::function<void(TGroupDlg &)> choose, const QString &button = QStringLiteral("OKBtn"))
    {
        m_from = from;
        m_to = to;
        m_choose = std::move(choose);
        m_button = button;
        m_form->edit().group().GroupBtnClick();
    }

private:
    int m_from = 0;
    int m_to = 0;
    std::function<void(TGroupDlg &)> m_choose;
    QString m_button;
};
