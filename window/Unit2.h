#pragma once
// The lesson: beside the main window, what its plot does not say. The
// polynomial of the point table exactly (its divided differences, its Newton
// form, its coefficients in powers of x), its error against the sine or its
// Lebesgue function, the basis polynomial of a chosen point, the nodes
// entered at once, and how near the program's own curve comes to the exact
// polynomial. It follows the main window (Lesson.h).
#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "FormClass.h"
#include "Label.h"
#include "ListBox.h"
#include "PaintBox.h"
#include "PlotState.h"
#include <memory>
#include <optional>

#include "LessonFigures.h"
#include "LessonNodes.h"
#include "LessonPolynomial.h"

class TForm2 : public TForm {
public:
    TLabel* PolynomialLabel = nullptr;
    TLabel* DifferencesLabel = nullptr;
    TListBox* DifferencesList = nullptr;
    TLabel* NewtonLabel = nullptr;
    TListBox* NewtonList = nullptr;
    TLabel* PowerLabel = nullptr;
    TListBox* PowerList = nullptr;
    TButton* CopyButton = nullptr;
    TButton* CopyLatexButton = nullptr;
    TLabel* BasisLabel = nullptr;
    TListBox* PointsList = nullptr;
    TPaintBox* BasisPlot = nullptr;
    TListBox* BasisValueList = nullptr;
    TLabel* ErrorLabel = nullptr;
    TPaintBox* ErrorPlot = nullptr;
    TListBox* MaximaList = nullptr;
    TLabel* NodesLabel = nullptr;
    TLabel* CountLabel = nullptr;
    TEdit* CountEdit = nullptr;
    TButton* EquispacedButton = nullptr;
    TButton* ChebyshevButton = nullptr;
    TLabel* PrecisionLabel = nullptr;
    TListBox* PrecisionList = nullptr;

    void FormCreate(TObject* Sender);
    void CopyButtonClick(TObject* Sender);
    void CopyLatexButtonClick(TObject* Sender);
    void PointsListClick(TObject* Sender);
    void BasisPlotPaint(TObject* Sender);
    void BasisPlotMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ErrorPlotPaint(TObject* Sender);
    void EquispacedButtonClick(TObject* Sender);
    void ChebyshevButtonClick(TObject* Sender);

    // Shown, brought to the front and up to date.
    void Open();
    // The main window's state changed: shown anew while open, once the main
    // window's own answer is on the screen (several changes before then
    // shown as one, the latest); otherwise when next opened.
    void Follow();

    static const FormClass& Class();

private:
    // The update, in steps: the polynomial and its lists; the curves, their
    // plots and maxima; the precision. After a change each runs as a call of
    // its own (Application->RunLater), so that input that comes in between
    // is answered between them; on opening they run at once.
    enum class Step { Polynomial, Curves, Precision, Done };
    void ShowState();
    void AskForStep();
    void RunStep();
    void ShowStep();
    void ShowFailure(const std::exception& error);
    void ShowBasis();
    void EnterNodes(NodeKind kind);

    LessonPolynomial polynomial_;  // of the table shown
    std::unique_ptr<LessonFigures> figures_;  // its plots' and numbers; null where they failed
    std::optional<PlotState> followed_;  // the latest state shown, or being shown
    PlotState updating_;       // what the steps work out
    Step step_ = Step::Done;   // the next step
    bool restart_ = false;     // a change came: the next step begins again with it
    bool stepAsked_ = false;   // a step waits to run
    bool stale_ = true;        // the state changed since it was last shown whole
    // Since the last state shown the points were not only added to (the
    // list of points, and the table of differences, begin anew as they do
    // after each such change shown alone).
    bool abscissaeRestarted_ = false;
    bool tableRestarted_ = false;
    bool enteringNodes_ = false;  // the nodes go in as one change
    int basisColumn_ = -1;     // the basis plot's column read at; -1: its middle
    // Held by this window alone: a step waiting when it is destroyed finds
    // it expired and does nothing.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

extern TForm2* Form2;
