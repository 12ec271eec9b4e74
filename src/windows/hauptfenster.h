#pragma once
// The main window: owner of the boundary table and all computing state, the
// calculator page, the points list, the settings file and printing.

#include "core/boundarytable.h"
#include "framework/controls.h"
#include "framework/window.h"

#include <QMainWindow>
#include <array>
#include <cstdint>

namespace fw {
class Graphics;
class MenuBar;
class MenuItem;
}

namespace calc {

class Graphics;
struct SettingsNames;

class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // The open main window, built (and opened) first when there is none.
    static Hauptfenster* Instance() { return fw::ImplicitInstance<Hauptfenster>::Get(); }

    Hauptfenster();
    // Run once by the accessor after construction: the open events, then show.
    void Open();

    // ---- properties
    std::int64_t& Grenzen(std::int64_t row, GradingSystem system) { return table_.Grenzen(row, system); }
    std::int64_t& GrenzenAnzahl(GradingSystem system) { return table_.GrenzenAnzahl(system); }
    const BoundaryTable& Table() const { return table_; }
    std::int64_t Summe = 0;
    QString FromString;
    QString ToString;
    QString PrefName;
    std::int64_t Count = 0;
    std::int64_t iSelectedLB = 0;
    QString NamePlenzoPlusMinus;
    QString NamePlenzo;
    QString NamePunkte;
    QString NamePage;
    QString NameMaxPunkte;

    // ---- control accessors (a missing control is a std::out_of_range failure)
    fw::TabPanel* TabPanel1() const;
    fw::Listbox* LB(std::int64_t index) const;
    fw::TextField* MaxPunkt() const;
    fw::Label* StaticText1() const;
    fw::Label* StaticText2() const;
    fw::TextField* Punkte() const;
    fw::Label* StaticText3() const;
    fw::TextField* Note() const;
    fw::Listbox* PunkteListe() const;
    fw::PushButton* AddValue(std::int64_t index) const;
    fw::PushButton* PushButtonClear() const;
    fw::PushButton* PushButtonCL() const;
    fw::TextField* EFSumme() const;
    fw::Label* StaticText4() const;
    fw::PushButton* PushButtonNote() const;
    fw::PushButton* PushButton3() const;
    fw::PushButton* PushButtonChange() const;
    fw::PopupMenu* PopupMenu1() const;
    fw::Label* StaticText5() const;
    fw::PushButton* PushButton1() const;
    int ControlCount() const { return controls_.Count(); }

    // ---- control event handlers
    void TabPanel1_Open(fw::TabPanel* panel);
    void TabPanel1_Change(fw::TabPanel* panel);
    bool LB_SortColumn(fw::Listbox* list, std::int64_t column);
    bool MaxPunkt_KeyDown(fw::TextField* field, const QString& key);
    void MaxPunkt_LostFocus(fw::TextField* field);
    void Punkte_TextChange(fw::TextField* field);
    bool PunkteListe_KeyDown(fw::Listbox* list, const QString& key);
    void PunkteListe_DoubleClick(fw::Listbox* list);
    void AddValue_Action(fw::PushButton* button);
    void PushButtonClear_Action(fw::PushButton* button);
    void PushButtonCL_Action(fw::PushButton* button);
    void PushButtonNote_Action(fw::PushButton* button);
    void PushButton3_Action(fw::PushButton* button);
    void PushButtonChange_Action(fw::PushButton* button);
    void PopupMenu1_Change(fw::PopupMenu* popup);
    void PushButton1_Action(fw::PushButton* button);

    // ---- menu items and commands
    fw::MenuBar* MenuBarItems() const { return menuBar_; }
    fw::MenuItem& AppleUeber() const;
    void AddMenuHandlers();
    void Event_Close();
    void Event_EnableMenuItems();
    void Event_Open();
    bool AppleUeber_Action();
    bool AppleEinstellungen_Action();
    bool AblageDrucken_Action();
    bool EditCopy_Action();

    // ---- computations
    void BerechneNote();
    void BerechneTabelle();
    void InitBerechnung();
    void ChangePunkte(double v);
    QString StrToPkt(const QString& s) const;
    void SchreibeGrenzen();
    void LeseGrenzen();
    void DruckeTabelle();
    void ErstelleDruckTabelle(fw::Graphics* g);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    // Helpers of the control builders
    fw::Listbox* makeBoundaryList(std::int64_t index, int height);
    fw::PushButton* makeAddValue(std::int64_t index);
    // The settings file's names as the properties hold them
    SettingsNames settingsNames() const;
    // The maximum as the computations read it, parsed again only when its text
    // or the separator pair has changed.
    double maximum();

    // Typed pointers to the controls every keystroke reaches, set as they are
    // built: no lookup by name per key. The accessors fall back to the
    // registry (and its failure) for anything not set here.
    fw::TabPanel* tabPanel1_ = nullptr;
    std::array<fw::Listbox*, SystemCount> lb_{};
    fw::TextField* maxPunkt_ = nullptr;
    fw::TextField* punkte_ = nullptr;
    fw::TextField* note_ = nullptr;
    struct ParsedMaximum {
        QString text, from, to;
        double value = 0;
        bool valid = false;
    } maximum_;

    BoundaryTable table_;
    // The last LeseGrenzen found a settings file but could not take in all
    // of it: the next save keeps that file as a backup first.
    bool unreadFile_ = false;
    fw::ControlRegistry controls_;
    fw::MenuBar* menuBar_ = nullptr;
    QWidget* content_ = nullptr;
};

}  // namespace calc
