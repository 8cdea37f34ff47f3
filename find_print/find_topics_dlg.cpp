/*
 * Lists the topics that contain a text and shows the one whose row is chosen. SearchBtnClick fills
 * the list and tags each row with its topic's slot and title; ListBoxClick turns the tag back into
 * a slot through foundTopic and hands it to the host. The order of the list is a setting of the
 * document, so changing it stores the choice there and runs the search again.
 */
#include "find_print/find_topics_dlg.h"

#include "document/help_document.h"
#include "find_print/find_host.h"
#include "find_print/text_search.h"
#include "foundation/shown_title.h"

FindTopicsDlg::FindTopicsDlg(FindHost &host)
    : platform::Window(platform::Window::Frame::Document, QStringLiteral("Find Topics"), 557, 337),
      FindEdit(add<platform::EditField>(QStringLiteral("FindEdit"), 11, 41, 179, 22)),
      StaticText1(add<platform::StaticText>(QStringLiteral("StaticText1"), 11, 13, 96, 21)),
      SearchBtn(add<platform::PushButton>(QStringLiteral("SearchBtn"), 66, 168, 69, 20)),
      MatchWordsCheckBox(add<platform::CheckBox>(QStringLiteral("MatchWordsCheckBox"), 11, 75, 188, 20)),
      StaticText2(add<platform::StaticText>(QStringLiteral("StaticText2"), 11, 107, 89, 20)),
      NaturalRadioButton(add<platform::RadioButton>(QStringLiteral("NaturalRadioButton"), 11, 130, 80, 20)),
      AlphabeticalRadioButton(add<platform::RadioButton>(QStringLiteral("AlphabeticalRadioButton"), 96, 130, 103, 20)),
      // Below the search controls, where the list does not cover it.
      StaticText3(add<platform::StaticText>(QStringLiteral("StaticText3"), 11, 200, 188, 40)),
      TopicListBox(add<platform::ListBox>(QStringLiteral("TopicListBox"), 202, 13, 335, 304)),
      m_host(host)
{
    setGrowBox(false);
    setZoomBox(false);
    setCollapseBox(false);
    setEscapeCloses();
    for (const auto &c : controls())
        c->setTextFont(QStringLiteral("System"), 12);
    StaticText1.setText(QStringLiteral("Contains Text:"));
    SearchBtn.setCaption(QStringLiteral("Search"));
    SearchBtn.setDefault(true);
    MatchWordsCheckBox.setCaption(QStringLiteral("Match Whole Words Only"));
    StaticText2.setText(QStringLiteral("Topic Order:"));
    NaturalRadioButton.setCaption(QStringLiteral("Natural"));
    AlphabeticalRadioButton.setCaption(QStringLiteral("Alphabetical"));
    StaticText3.setMultiline(true);
    StaticText3.setText(QStringLiteral("Related Topics (click to view):"));

    SearchBtn.onAction = [this] { SearchBtn_Action(); };
    NaturalRadioButton.onAction = [this] { NaturalRadioButton_Action(); };
    AlphabeticalRadioButton.onAction = [this] { AlphabeticalRadioButton_Action(); };
    TopicListBox.onChange = [this] { TopicListBox_Change(); };
    TopicListBox.onDoubleClick = [this] { TopicListBox_DoubleClick(); };
}

void FindTopicsDlg::Init()
{
    const bool natural = m_host.findDocument().fNaturalTopicOrder;
    // The radio buttons' handlers are already attached, so without this flag setting the values
    // could write the order back and start a search before the user asks for one.
    m_settingOrder = true;
    NaturalRadioButton.setValue(natural);
    AlphabeticalRadioButton.setValue(!natural);
    m_settingOrder = false;
    FindEdit.setFocus();
}

void FindTopicsDlg::ChangeTopicOrder()
{
    if (m_settingOrder)
        return;
    m_host.findDocument().fNaturalTopicOrder = NaturalRadioButton.value();
    // The rows are not sorted in place; a fresh search with the current text and options rebuilds
    // them in the new order.
    SearchBtnClick();
    FindEdit.setFocus();
}

void FindTopicsDlg::SearchBtnClick()
{
    HelpDocument &doc = m_host.findDocument();
    TopicListBox.deleteAllRows();
    std::vector<std::int32_t> found = FindPrint::findTopics(doc, FindEdit.text(), MatchWordsCheckBox.value());
    // Only the slots are sorted, before the rows are made, so each row's tag still matches its
    // text.
    if (!doc.fNaturalTopicOrder)
        FindPrint::sortSlotsByTitle(doc, found);
    for (const std::int32_t t : found) {
        TopicListBox.addRow(GeneralLib::shownTitle(doc.fTopicTitle[t]));
        // The row shows the title as shownTitle gives it, but the tag keeps the stored title,
        // because foundTopic compares it with fTopicTitle.
        TopicListBox.setRowTag(TopicListBox.listCount() - 1, QVariantList{t, doc.fTopicTitle[t]});
    }
    FindEdit.setFocus();
}

// The window stays up while topics are added, deleted and moved and other documents are
// opened: a row whose slot no longer holds its title finds its topic by the title, if any.
std::int32_t FindTopicsDlg::foundTopic(int row) const
{
    const QVariantList tag = TopicListBox.rowTag(row).toList();
    // A row without the slot and title pair leads to no topic.
    if (tag.size() != 2)
        return 0;
    const HelpDocument &doc = m_host.findDocument();
    const std::int32_t slot = tag.at(0).toInt();
    const QString title = tag.at(1).toString();
    // The slot is tried first, which tells topics of one title apart as long as they have not
    // moved.
    if (slot >= 1 && slot <= doc.fTopicCount && doc.fTopicTitle[slot] == title)
        return slot;
    // If a row was tagged with slot 5 and "Setup" and a topic was then inserted before it, slot 5
    // holds another title and this scan finds "Setup" at 6. Among several topics of that title the
    // first is taken; after a rename there is no match and the result is 0.
    for (std::int32_t t = 1; t <= doc.fTopicCount; ++t) {
        if (doc.fTopicTitle[t] == title)
            return t;
    }
    return 0;
}

void FindTopicsDlg::ListBoxClick()
{
    const int row = TopicListBox.listIndex();
    // A negative index means that no row is selected. A row whose topic is gone gives 0 and is
    // passed over silently.
    if (row >= 0) {
        if (const std::int32_t t = foundTopic(row))
            m_host.showFoundTopic(t);
    }
    // The focus goes back to the search text in each case, so the next search can be typed at
    // once.
    FindEdit.setFocus();
}

void FindTopicsDlg::TopicListBox_DoubleClick() { hide(); }
