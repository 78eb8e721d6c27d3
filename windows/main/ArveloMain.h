#pragma once

#include "app/HingeInputTable.h"
#include "model/HingeInputs.h"
#include "windows/base/MyBaseWindow.h"
#include "windows/base/ControlRegistry.h"

#include <QMap>
#include <QString>

#include <memory>

class Canvas;
class ColouredPushButton;
class MyDesktopListBox;
class NumTextFieldDimension;
class NumTextFieldWithUnit;
class NumTextFieldYieldStress;
class NumTextFieldYoungsMod;
class QAction;
class QCloseEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class ResultTextFieldForce;
class ResultTextFieldRotation;
class ResultTextFieldStiffness;
class ResultTextFieldStress;
class UrlConnection;
class theHinge;

class ControlFactory;

// The program's main window: the materials list with the Young's modulus
// and maximum stress, the hinge's dimensions, the results of one hinge, and
// the menu bar.
//
// The program has one, ArveloMain::instance(), which builds it and opens it.
// Building (the constructor) runs Layout (frame and menu bar),
// CreateControls (the 70 controls from the table of MainWindowControls, in
// three stages, each with its handlers bound) and AddMenuHandlers (24 menu
// actions); nothing of the opening runs then. Event_Opening opens it:
// settings, language, units, materials list, visible.
//
// Controls are reached only through their accessors (txtD1(), lblMM(2),
// ...), which look the control up by name, and index for a set member, on
// every call and check its class; menu items through theirs (HelpAbout(),
// Separator1(1), ...), which look the item up in the window's menu bar.
// Both throw NilObjectException when the item is missing or of another
// class.
//
// Every bound handler and menu action runs inside Globals::guard: what it
// throws is reported (location "ArveloMain.<control>.<Event>", e.g.
// "ArveloMain.cmdMaterial.Pressed", or "ArveloMain.<item>_Action"), and
// nothing reaches Qt. A handler that must report at positions of its own
// catches for itself.
//
// Tests reach the private operations through a class of their own named
// ArveloMainTestAccess, which this class befriends.
class ArveloMain : public MyBaseWindow, public HingeInputs
{
    Q_OBJECT

public:
    // The main window: built and opened on the first call, the same window
    // on every later one. It is stored before it opens, so a call during
    // the opening (the error report reads the title) gets it. Deleted when
    // closed. An error while it is built passes to the caller.
    static ArveloMain *instance();

    // Builds a window that is not opened: frame, controls, handlers and
    // menu actions. The program makes its window only through instance();
    // tests build their own. It takes the program's menu bar
    // (MainMenuBar::instance()) from whichever window held it.
    ArveloMain();
    ~ArveloMain() override;

    // --- Properties ---------------------------------------------------

    // Releasing the space bar in an input field may start a calculation.
    bool bDoCalculations = false;
    // The document of the current input and results, built on every read.
    QString Design4DocText();
    // The inputs in SI units (metres, pascals), read from the fields anew
    // on every call; a field's parse error passes to the caller.
    double UserInputD1() override;
    double UserInputD2() override;
    double UserInputDZ() override;
    double UserInputL() override;
    double UserInputT() override;
    double UserInputH() override;
    // Whole pascals.
    double UserInputEmod() override;
    double UserInputYieldStress() override;
    // Days between scheduled update checks: 7, 30, or 99999 for never.
    qint64 UpdCheckPeriod = 7;

    // --- Virtual operations, in their order -------------------------------

    // Background, menu bar, frame.
    virtual void Layout();
    // CreateControls0, CreateControls1, CreateControls2.
    virtual void CreateControls();
    // Controls 1 to 30, 31 to 60, 61 to 70 of the table.
    virtual void CreateControls0();
    virtual void CreateControls1();
    virtual void CreateControls2();

    virtual MyDesktopListBox *lstMat() const;
    virtual QLabel *lblNonValidFlexure() const;

    // Control handlers: the control that raised the event comes first.
    virtual void txtEmod_TextChanged(NumTextFieldYoungsMod *field);
    virtual void txtEmod_KeyUp(NumTextFieldYoungsMod *field, const QString &key);
    virtual void cmdMaterial_Pressed(QPushButton *button);
    virtual void lstMat_SelectionChanged(MyDesktopListBox *list);
    // Answers whether result holds the comparison of the two rows (-1, 0, 1).
    virtual bool lstMat_RowComparison(MyDesktopListBox *list, qint64 row1, qint64 row2, qint64 column,
                                      qint64 &result);
    virtual bool cnvWeb_MouseDown(Canvas *canvas, qint64 x, qint64 y);
    virtual void cnvWeb_MouseEnter(Canvas *canvas);
    virtual void cnvWeb_MouseExit(Canvas *canvas);
    virtual void cnvMail_MouseEnter(Canvas *canvas);
    virtual void cnvMail_MouseExit(Canvas *canvas);
    virtual bool cnvMail_MouseDown(Canvas *canvas, qint64 x, qint64 y);
    virtual void txtD1_TextChanged(NumTextFieldDimension *field);
    virtual void txtD1_KeyUp(NumTextFieldDimension *field, const QString &key);
    virtual void txtD2_TextChanged(NumTextFieldDimension *field);
    virtual void txtD2_KeyUp(NumTextFieldDimension *field, const QString &key);
    virtual void txtH_TextChanged(NumTextFieldDimension *field);
    virtual void txtH_KeyUp(NumTextFieldDimension *field, const QString &key);
    virtual void txtT_TextChanged(NumTextFieldDimension *field);
    virtual void txtT_KeyUp(NumTextFieldDimension *field, const QString &key);
    virtual void txtL_TextChanged(NumTextFieldDimension *field);
    virtual void txtL_KeyUp(NumTextFieldDimension *field, const QString &key);
    virtual void txtDZ_TextChanged(NumTextFieldDimension *field);
    virtual void txtDZ_KeyUp(NumTextFieldDimension *field, const QString &key);
    virtual void cmdExit_Pressed(QPushButton *button);
    virtual void cmdCalculate_Pressed(ColouredPushButton *button);
    virtual void cmdClearAllInput_Pressed(QPushButton *button);
    virtual void cmdLoadExample_Pressed(QPushButton *button);
    virtual void myURLConnection_ContentReceived(UrlConnection *connection, const QString &url, qint64 httpStatus,
                                                 const QString &content);

    // Menu items of the window's menu bar, by name. A menu or submenu is
    // its menuAction(); FileQuit is the quit item; Separator1 takes its
    // number in its set (1).
    virtual QAction *HelpMenu() const;
    virtual QAction *HelpAbout() const;
    virtual QAction *HelpCheckforUpdate() const;
    virtual QAction *HelpDonate() const;
    virtual QAction *HelpMail() const;
    virtual QAction *HelpWebsite() const;
    virtual QAction *hlpQuickHelp() const;
    virtual QAction *hlpFullHelp() const;
    virtual QAction *SettingsMenu() const;
    virtual QAction *SettingsLanguage() const;
    virtual QAction *SettingsSpanish() const;
    virtual QAction *SettingsDutch() const;
    virtual QAction *SettingsFrench() const;
    virtual QAction *SettingsGerman() const;
    virtual QAction *SettingsEnglish() const;
    virtual QAction *Separator3() const;
    virtual QAction *SettingsCHMViewerInstalled() const;
    virtual QAction *Separator2() const;
    virtual QAction *SettingsUpdateCheck() const;
    virtual QAction *UpdateCheckCheckNow() const;
    virtual QAction *UpdateCheckNever() const;
    virtual QAction *UpdateCheckMonthly() const;
    virtual QAction *UpdateCheckWeekly() const;
    virtual QAction *SettingsImperial() const;
    virtual QAction *SettingsMetric() const;
    virtual QAction *Separator1(qint64 index) const;
    virtual QAction *SettingsSaveAtExit() const;
    virtual QAction *EditMenu() const;
    virtual QAction *MakeDocument() const;
    virtual QAction *MyEditCopy() const;
    virtual QAction *FileMenu() const;
    virtual QAction *FileQuit() const;
    virtual QAction *FileLoadConfig() const;
    virtual QAction *FileSaveConfig() const;

    // Binds the 24 menu actions of target, which must be an ArveloMain
    // (else NilObjectException), to their items. An item the bar lacks
    // ends the binding there with NilObjectException.
    virtual void AddMenuHandlers(QObject *target);

    virtual void Event_Opening();
    virtual void Event_Closing();
    // The key pressed while no control took it, and the space bar pressed
    // anywhere in the window but the change-handled fields and the push
    // buttons (WindowSpaceBar); true when consumed.
    virtual bool Event_KeyDown(const QString &key);

    // Menu actions: true when the choice was handled.
    virtual bool hlpQuickHelp_Action();
    virtual bool hlpFullHelp_Action();
    virtual bool MyEditCopy_Action();
    virtual bool FileSaveConfig_Action();
    virtual bool FileLoadConfig_Action();
    virtual bool SettingsSaveAtExit_Action();
    virtual bool SettingsDutch_Action();
    virtual bool SettingsEnglish_Action();
    virtual bool SettingsImperial_Action();
    virtual bool SettingsMetric_Action();
    virtual bool SettingsGerman_Action();
    virtual bool SettingsFrench_Action();
    virtual bool HelpWebsite_Action();
    virtual bool HelpMail_Action();
    virtual bool MakeDocument_Action();
    virtual bool SettingsSpanish_Action();
    virtual bool SettingsCHMViewerInstalled_Action();
    virtual bool HelpDonate_Action();
    virtual bool HelpCheckforUpdate_Action();
    virtual bool HelpAbout_Action();
    virtual bool UpdateCheckWeekly_Action();
    virtual bool UpdateCheckMonthly_Action();
    virtual bool UpdateCheckNever_Action();
    virtual bool UpdateCheckCheckNow_Action();

    // Runs one calculation and shows its results.
    virtual void ShowResults();

    // --- The other control accessors, in creation order -----------------
    // (Public so that tests reach the controls of the opened window.)

    QGroupBox *grpMaterial() const;
    NumTextFieldYoungsMod *txtEmod() const;
    NumTextFieldYieldStress *txtMaxS() const;
    QPushButton *cmdMaterial() const;
    QLabel *lblGpa() const;
    // The stress unit labels: 0 beside txtMaxS, 1 beside ResultStress.
    QLabel *lblMpa(qint64 index) const;
    QLabel *lblEmod() const;
    QLabel *lblMaxS() const;
    QGroupBox *grpResults() const;
    QGroupBox *grpStiffness() const;
    // Beside ResultCxx, ResultCyy, ResultCzz.
    QLabel *lblNm_rad(qint64 index) const;
    QLabel *lblCzz() const;
    QLabel *lblCyy() const;
    QLabel *lblCxx() const;
    // Beside ResultCx, ResultCy, ResultCz, ResultCs.
    QLabel *lblN_m(qint64 index) const;
    QLabel *lblCz() const;
    QLabel *lblCy() const;
    QLabel *lblCx() const;
    QLabel *lblCs() const;
    ResultTextFieldStiffness *ResultCs() const;
    ResultTextFieldStiffness *ResultCz() const;
    ResultTextFieldStiffness *ResultCy() const;
    ResultTextFieldStiffness *ResultCx() const;
    ResultTextFieldStiffness *ResultCxx() const;
    ResultTextFieldStiffness *ResultCzz() const;
    ResultTextFieldStiffness *ResultCyy() const;
    QLabel *lblForce() const;
    QLabel *lblStress() const;
    ResultTextFieldForce *ResultForce() const;
    ResultTextFieldStress *ResultStress() const;
    QLabel *lblN() const;
    QLabel *lblmrad() const;
    QLabel *lblRotation() const;
    ResultTextFieldRotation *ResultRotation() const;
    Canvas *cnvVariables() const;
    QLabel *lblKemo() const;
    Canvas *cnvWeb() const;
    Canvas *cnvMail() const;
    QGroupBox *grpDimensions() const;
    QLabel *lblD1() const;
    QLabel *lblL() const;
    QLabel *lblT() const;
    QLabel *lblD2() const;
    QLabel *lblH() const;
    QLabel *lblDZ() const;
    // Beside txtD1, txtD2, txtH, txtT, txtL, txtDZ.
    QLabel *lblMM(qint64 index) const;
    NumTextFieldDimension *txtD1() const;
    NumTextFieldDimension *txtD2() const;
    NumTextFieldDimension *txtH() const;
    NumTextFieldDimension *txtT() const;
    NumTextFieldDimension *txtL() const;
    NumTextFieldDimension *txtDZ() const;
    // The field of one of the hinge's eight inputs.
    NumTextFieldWithUnit *inputField(HingeInputTable::Input input) const;
    QPushButton *cmdExit() const;
    ColouredPushButton *cmdCalculate() const;
    QPushButton *cmdClearAllInput() const;
    QPushButton *cmdLoadExample() const;
    UrlConnection *myURLConnection() const;

    // --- Localised texts ("ArveloMain.<name>"); empty code: the default
    // locale's language ---------------------------------------------------

    static QString kStiffness(const QString &languageCode);
    static QString kForce(const QString &languageCode);
    static QString kStress(const QString &languageCode);
    static QString kSendMail(const QString &languageCode);
    static QString kGotoWebsite(const QString &languageCode);
    static QString kCalculate(const QString &languageCode);
    static QString kShortcutSpace(const QString &languageCode);
    static QString kSaveConfig(const QString &languageCode);
    static QString kLoadConfig(const QString &languageCode);
    static QString kSettings(const QString &languageCode);
    static QString kFullHelp(const QString &languageCode);
    static QString kCopyToClipboard(const QString &languageCode);
    static QString kWebsite(const QString &languageCode);
    static QString kHelp(const QString &languageCode);
    static QString kFile(const QString &languageCode);
    static QString kLanguage(const QString &languageCode);
    static QString kRotation(const QString &languageCode);
    static QString kDeflection(const QString &languageCode);
    static QString kLength(const QString &languageCode);
    static QString kThickness(const QString &languageCode);
    static QString kHeight(const QString &languageCode);
    static QString kMakeDocument(const QString &languageCode);
    static QString kDesign(const QString &languageCode);
    static QString kEspagnol(const QString &languageCode);
    static QString kWebAddress(const QString &languageCode);
    static QString kLoadExample(const QString &languageCode);
    static QString kLoadExampleToolTip(const QString &languageCode);
    static QString kClearInput(const QString &languageCode);
    static QString kInvalidFlexure(const QString &languageCode);
    static QString kDonate(const QString &languageCode);
    static QString kDonateAddress(const QString &languageCode);
    static QString kYouHaveTheLatestVersion(const QString &languageCode);
    static QString kNewVersionGoToTheDownloadPage(const QString &languageCode);
    static QString kCheck4Updates(const QString &languageCode);
    static QString kNever(const QString &languageCode);
    static QString kWeekly(const QString &languageCode);
    static QString kMonthly(const QString &languageCode);
    static QString kCheckNow(const QString &languageCode);
    static QString kUpdateCheck(const QString &languageCode);
    static QString kAbout(const QString &languageCode);
    static QString kVersion(const QString &languageCode);
    static QString kReleaseDate(const QString &languageCode);
    static QString kCopyright(const QString &languageCode);
    static QString kHomepage(const QString &languageCode);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class ArveloMainTestAccess;

    // --- Private operations, in declared order ----------------------------

    void SetLanguage();
    void ApplyUnitLabels();
    // The settings file's text.
    QString NewSettingsData();
    void ApplySettings();
    void InitSettings();
    void SaveConfiguration();
    // A hinge file's text.
    QString NewSettingsData(bool forHingeFile);
    void LoadMaterialsToListbox();
    // Reloads the list after the material editor wrote it, and selects the
    // material of that name and code (running the selection's handling), or
    // no row when the list no longer holds it.
    void ReloadMaterialsSelecting(const QStringList &material);
    void LoadFlexure();
    void SaveFlexure();
    QString CreateDocumentText();
    void ShowNilResult();
    void ApplyResultUnits();
    void ShowFirstTimeWindow();
    QString CreateHeader();
    QString CreateFooter();
    QString CreateMaterialInput();
    QString CreateDimensionInput();
    QString CreateResults();
    void ApplyUserSettings();
    void ApplySavedInputValues();
    void ApplyInputFieldUnits();
    void ApplyResultFieldUnits();
    void CalculateIfShortcutSpacebar(const QString &key);
    void LoadFlexureExample();
    void SetInputAsAllPrefs();
    void SetLanguageMenuItems(const QString &languageCode);
    void SetLanguageButtons(const QString &languageCode);
    void SetLanguageMaterialItems(const QString &languageCode);
    bool isValidResults();
    void SetResultColors();
    void SetMaxRotationColors();
    void RemoveLinuxMenuItem();
    void SetHtmlPath();
    void SetMaxStressColor();
    void CheckVersion();
    void EvaluateContent(const QString &content);
    void ScheduledCheck4Update();

    // The body of the two unit actions: the chosen item's mark turns over,
    // the other item takes the opposite; reports at location, position 0.
    bool SwitchUnitSystem(QAction *chosen, QAction *other, const QString &location);
    // The body of the five language actions: the shared code and the
    // setting become languageCode, then SetLanguage.
    bool ChooseLanguage(const QString &languageCode);

    // --- Private properties -----------------------------------------------

    // "D1", "D2", "H", "L", "T", "dZ", "Emod", "MaxStress" of the example
    // hinges: a new map on every call.
    QMap<QString, double> MetricExample() const;
    QMap<QString, double> ImperialExample() const;
    // The download page for the current language.
    QString DownloadPage() const;

    QString UnitDimension = QStringLiteral("mm");
    QString UnitForce;
    QString UnitLinearStiffness;
    QString UnitRotationStiffness;
    QString UnitStress;
    QString UnitYoungsMod = QStringLiteral("GPa");
    // The window's calculation model; none until the opening makes it.
    std::unique_ptr<theHinge> GatSchar;
    bool ManualCheckNow = false;

    // --- Control registry and creation ------------------------------------

    // The controls in creation order, for walks over all of them; null for
    // a control that has been destroyed. OutOfBoundsException outside 0 to
    // ControlCount() - 1.
    qint64 ControlCount() const;
    QObject *ControlAt(qint64 index) const;

    // The control by name (and index), as a T; NilObjectException when it is
    // missing or of another class.
    template <typename T>
    T *control(const QString &name, qint64 index = -1) const
    {
        return m_controls.get<T>(name, index);
    }
    // The item of the menu bar by name; NilObjectException when the window
    // has no menu bar or the bar no such item.
    QAction *menuItem(const QString &name) const;

    // The creation procedure over this window's table and handlers.
    ControlFactory factory();

    ControlRegistry m_controls;
};
