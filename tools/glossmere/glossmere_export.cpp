// Export: every translatable text of the help document into the translation file.
#include "foundation/error_report.h"
#include "foundation/path_helpers.h"
#include "foundation/questions.h"
#include "foundation/write_refusal.h"
#include "platform/check_box.h"
#include "platform/edit_field.h"
#include "platform/message_box.h"
#include "platform/safe_file_write.h"
#include "tools/glossmere/glossmere.h"
#include "tools/glossmere/translation_export.h"
#include "tools/tool_common/tool_fields.h"
#include "tools/tool_common/tool_messages.h"

// Each early return leaves the window open; only a completed write reaches close().
void Glossmere::ExportTranslationFile()
{
    if (!readDocumentForOperation())
        return;

    // This must follow the read above, which sets fHelpFileName, the path the translation file is
    // placed beside.
    const QString path = ToolCommon::pathBeside(TranslationFileEdit, fHelpFileName);
    if (ViewConst::FileExists(path)) {
        // The question reaches the dialog through this global, so it has to be set just before the
        // call.
        GeneralConst::gErrorString =
            QStringLiteral("Replace existing file, ") + ViewConst::UserFileName(path) + QStringLiteral("?");
        if (!ViewConst::YesNoDialog(-1))
            return;
    }

    // The whole text is built in memory before the disk is touched.
    const QString report = TranslationFileText(*m_doc, DefaultTranslationCheckBox.value());
    // The old file stays whole until the new one has taken its place.
    const platform::FolderItem item = GeneralLib::MyGetFolderItem(path);
    // A null item never reaches the writer and counts as NotCreated, so it takes the same failure
    // path below.
    const auto result =
        item.isNull() ? platform::SafeWriteResult::NotCreated : platform::writeFileReplacing(item, report.toUtf8());
    if (result != platform::SafeWriteResult::Written) {
        // A specific refusal text is preferred; when there is none, the general message names the
        // path.
        if (const QString refusal = GeneralLib::WriteRefusalText(result, path); !refusal.isEmpty())
            platform::messageBox(refusal);
        else
            ToolCommon::showPathMessage(QStringLiteral("Translation File Not Written"), path);
        return;
    }
    close();
}
