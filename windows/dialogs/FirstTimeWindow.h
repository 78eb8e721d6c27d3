#pragma once

#include "windows/base/MyBaseWindow.h"

class Canvas;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class RadioGroup;

// The small window of the first start: it proposes the interface language
// (from the system locale), SI units and saving at exit, lets the user
// change them, and writes the settings file when it closes, by OK, Enter or
// its close box alike. Escape does nothing: the choices must be stored.
//
// At most one exists at a time: instance() answers it, and builds a new one
// when there is none or the last one has closed.
class FirstTimeWindow : public MyBaseWindow
{
    Q_OBJECT

public:
    static FirstTimeWindow *instance();

    virtual void Layout();
    virtual void CreateControls();
    virtual void CreateControls0();
    virtual void popLanguage_SelectionChanged(QComboBox *list, const QString &item);
    virtual void cmdOKClose_Pressed(QPushButton *button);
    virtual void Event_Closing();
    virtual void Event_Opening();

    static QString kInstruction(const QString &languageCode = QString());
    static QString kProposedSettings(const QString &languageCode = QString());
    static QString kFirstTimeSettings(const QString &languageCode = QString());

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class FirstTimeWindowTestAccess;

    FirstTimeWindow();

    QGroupBox *grpPreferences() const;
    QCheckBox *chkSaveSettingsAtExit() const;
    RadioGroup *optUnits() const;
    QComboBox *popLanguage() const;
    Canvas *cnvLang() const;
    QLabel *lblInstruction() const;
    QPushButton *cmdOKClose() const;

    void SetLanguage(const QString &code);
    void SetLanguagePopupMenu(const QString &name);
    void SetLanguageOptUnits(const QString &code);
    void SetGeneralItems();
    void SetUnitSystem();
    void InitClasses();
    void GetLanguage();
    void SetLanguageText(const QString &code);

};
