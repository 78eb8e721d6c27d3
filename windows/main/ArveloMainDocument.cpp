#include "windows/main/ArveloMain.h"

// The document of the current input and results, as plain text.

QString ArveloMain::Design4DocText()
{
    return CreateDocumentText();
}

QString ArveloMain::CreateDocumentText()
{
    return QString();
}

QString ArveloMain::CreateHeader()
{
    return QString();
}

QString ArveloMain::CreateFooter()
{
    return QString();
}

QString ArveloMain::CreateMaterialInput()
{
    return QString();
}

QString ArveloMain::CreateDimensionInput()
{
    return QString();
}

QString ArveloMain::CreateResults()
{
    return QString();
}
