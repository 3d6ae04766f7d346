#pragma once
// The main window: a plot on the left; on the right the point counters, the
// lists of the entered points, the zoom and colour fields and the buttons.
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "FormClass.h"
#include "Label.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "PlotState.h"

class TForm1 : public TForm {
public:
    TPaintBox* PaintBox1 = nullptr;
    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TEdit* Edit2 = nullptr;
    TLabel* Label2 = nullptr;
    TListBox* ListBox1 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel* Label3 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TLabel* Label4 = nullptr;
    TButton* Button4 = nullptr;
    TListBox* ListBox2 = nullptr;

    void FormCreate(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void PaintBox1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    // The controls and handlers above by name, and the form description
    // (Unit1.form) the window is built from.
    static const FormClass& Class();
};

extern TForm1* Form1;

// What the window remembers between events; set to its defaults when the
// window is created.
extern PlotState Plot;
