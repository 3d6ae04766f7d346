#include "Unit2.h"

#include <cstring>
#include <string>
#include <string_view>

#include "Application.h"
#include "Convert.h"
#include "Exceptions.h"
#include "Lesson.h"
#include "LessonFigures.h"
#include "LessonTexts.h"
#include "Mapping.h"
#include "Unit1.h"

// Unit2.form, built in.
extern const char Unit2Form[];
extern const std::size_t Unit2FormSize;

TForm2* Form2 = nullptr;

const FormClass& TForm2::Class()
{
    static const FormClass form = {
        "TForm2",
        std::string_view(Unit2Form, Unit2FormSize),
        {
            Field("PolynomialLabel", &TForm2::PolynomialLabel),
            Field("DifferencesLabel", &TForm2::DifferencesLabel),
            Field("DifferencesList", &TForm2::DifferencesList),
            Field("NewtonLabel", &TForm2::NewtonLabel),
            Field("NewtonList", &TForm2::NewtonList),
            Field("PowerLabel", &TForm2::PowerLabel),
            Field("PowerList", &TForm2::PowerList),
            Field("CopyButton", &TForm2::CopyButton),
            Field("CopyLatexButton", &TForm2::CopyLatexButton),
            Field("BasisLabel", &TForm2::BasisLabel),
            Field("PointsList", &TForm2::PointsList),
            Field("BasisPlot", &TForm2::BasisPlot),
            Field("BasisValueList", &TForm2::BasisValueList),
            Field("ErrorLabel", &TForm2::ErrorLabel),
            Field("ErrorPlot", &TForm2::ErrorPlot),
            Field("MaximaList", &TForm2::MaximaList),
            Field("NodesLabel", &TForm2::NodesLabel),
            Field("CountLabel", &TForm2::CountLabel),
            Field("CountEdit", &TForm2::CountEdit),
            Field("EquispacedButton", &TForm2::EquispacedButton),
            Field("ChebyshevButton", &TForm2::ChebyshevButton),
            Field("PrecisionLabel", &TForm2::PrecisionLabel),
            Field("PrecisionList", &TForm2::PrecisionList),
        },
        {
            Handler("FormCreate", &TForm2::FormCreate),
            Handler("CopyButtonClick", &TForm2::CopyButtonClick),
            Handler("CopyLatexButtonClick", &TForm2::CopyLatexButtonClick),
            Handler("PointsListClick", &TForm2::PointsListClick),
            Handler("BasisPlotPaint", &TForm2::BasisPlotPaint),
            Handler("BasisPlotMouseUp", &TForm2::BasisPlotMouseUp),
            Handler("ErrorPlotPaint", &TForm2::ErrorPlotPaint),
            Handler("EquispacedButtonClick", &TForm2::EquispacedButtonClick),
            Handler("ChebyshevButtonClick", &TForm2::ChebyshevButtonClick),
        },
    };
    return form;
}

// The lesson is made when first asked for: the program starts as fast as
// it did without it, and the page holds one window until then.
void OpenLesson()
{
    if (Form2 == nullptr)
        Application->CreateForm(Form2);
    Form2->Open();
}

void LessonFollowsPlot() noexcept
{
    if (Form2 == nullptr)
        return;
    // Called as a handler of the main window ends, failing or not: what
    // fails here is reported, and ends nothing.
    try {
        Form2->Follow();
    } catch (const std::exception& error) {
        Application->ShowException(error);
    } catch (...) {
    }
}

void TForm2::FormCreate(TObject*)
{
    // F1 brings it to the front here too; Escape closes it, as its close box does.
    OnFormKey = [this](TObject*, TFormKey key, bool& handled) {
        handled = true;
        if (key == TFormKey::Help)
            Open();
        else
            Close();
    };
}

void TForm2::Open()
{
    Show();
    BringToFront();
    if (stale_)
        ShowState();
}

namespace {
// Whether the lesson would show the same for both: the same points, mode,
// zoom and plot (the colour is not the lesson's).
bool SameForLesson(const PlotState& a, const PlotState& b)
{
    if (a.PointCount != b.PointCount || a.PresetMode != b.PresetMode || a.Zoom != b.Zoom ||
        a.BoxWidth != b.BoxWidth || a.BoxHeight != b.BoxHeight)
        return false;
    for (int i = 0; i < a.PointCount; ++i)
        if (a.PointX[static_cast<std::size_t>(i)] != b.PointX[static_cast<std::size_t>(i)] ||
            a.PointY[static_cast<std::size_t>(i)] != b.PointY[static_cast<std::size_t>(i)])
            return false;
    return true;
}

// Whether `later` has all of `earlier`'s points first (abscissae only, or
// with their data in the mode's: the sine's at the same abscissae, or the
// clicked ordinates).
bool PointsAdded(const PlotState& earlier, const PlotState& later, bool withData)
{
    if (later.PointCount < earlier.PointCount)
        return false;
    if (withData && later.PresetMode != earlier.PresetMode)
        return false;
    for (int i = 0; i < earlier.PointCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (std::memcmp(&earlier.PointX[k], &later.PointX[k], sizeof(double)) != 0)
            return false;
        if (withData && !later.PresetMode && std::memcmp(&earlier.PointY[k], &later.PointY[k], sizeof(double)) != 0)
            return false;
    }
    return true;
}
}  // namespace

void TForm2::Follow()
{
    if (followed_ && SameForLesson(*followed_, Plot))
        return;  // shown, or on its way
    stale_ = true;
    // While closed, and while nodes go in one by one, nothing is worked out.
    if (enteringNodes_ || !Visible())
        return;
    if (followed_) {
        abscissaeRestarted_ = abscissaeRestarted_ || !PointsAdded(*followed_, Plot, false);
        tableRestarted_ = tableRestarted_ || !PointsAdded(*followed_, Plot, true);
    }
    followed_ = Plot;
    restart_ = true;
    AskForStep();
}

void TForm2::AskForStep()
{
    if (stepAsked_)
        return;
    stepAsked_ = true;
    Application->RunLater([this, alive = std::weak_ptr<const bool>(alive_)] {
        if (!alive.expired())
            RunStep();
    });
}

// One step of the update after a change; the last tells screen readers.
void TForm2::RunStep()
{
    stepAsked_ = false;
    // Shown whole meanwhile (opened), or closed: shown whole when opened.
    if (!stale_ || !Visible())
        return;
    if (restart_) {
        restart_ = false;
        updating_ = Plot;
        step_ = Step::Polynomial;
    }
    ShowStep();
    if (step_ != Step::Done) {
        AskForStep();
        return;
    }
    stale_ = false;
    Application->Announce(ChangeAnnouncement(figures_.get()));
}

// Everything shown worked out anew from the main window's state, at once
// (what changed while the window was closed is shown as one change).
void TForm2::ShowState()
{
    followed_ = Plot;
    updating_ = Plot;
    restart_ = false;
    step_ = Step::Polynomial;
    while (step_ != Step::Done)
        ShowStep();
    stale_ = false;
}

namespace {
// The list shows the lines. Where its lines so far begin them, only the
// rest is added: a point entered adds a row to the differences and a line
// to the points, and the user's choice of a point stays.
void Fill(TListBox& list, const std::vector<std::string>& lines)
{
    const int shown = list.Items()->Count();
    bool prefix = shown <= static_cast<int>(lines.size());
    for (int i = 0; prefix && i < shown; ++i)
        prefix = list.Items()->Strings(i) == lines[static_cast<std::size_t>(i)];
    if (!prefix)
        list.Clear();
    for (std::size_t i = static_cast<std::size_t>(list.Items()->Count()); i < lines.size(); ++i)
        list.Items()->Add(lines[i]);
}
}  // namespace

// The next step, from updating_. A failure is shown in the lists, not in an
// error box: it is the lesson's, and must not interrupt what the user does
// in the main window; it ends the update.
void TForm2::ShowStep()
{
    try {
        switch (step_) {
        case Step::Polynomial:
            // Only what a point entered adds is worked out anew; the mode
            // toggled, a part a call.
            if (!polynomial_.FollowInParts(CurrentTable(updating_)))
                return;
            if (abscissaeRestarted_)
                PointsList->Clear();
            if (tableRestarted_)
                DifferencesList->Clear();
            abscissaeRestarted_ = tableRestarted_ = false;
            Fill(*DifferencesList, DifferenceLines(polynomial_));
            Fill(*NewtonList, NewtonLines(polynomial_));
            Fill(*PowerList, PowerLines(polynomial_));
            Fill(*PointsList, PointLines(polynomial_));
            step_ = Step::Curves;
            return;
        case Step::Curves:
            figures_ = WorkOutCurves(updating_);
            Fill(*MaximaList, MaximaLines(*figures_));
            ErrorPlot->Refresh();
            ShowBasis();
            step_ = Step::Precision;
            return;
        case Step::Precision:
            figures_->precision = MeasurePrecision(updating_);
            Fill(*PrecisionList, PrecisionLines(*figures_));
            step_ = Step::Done;
            return;
        case Step::Done:
            return;
        }
    } catch (const std::exception& error) {
        ShowFailure(error);
    }
}

void TForm2::ShowFailure(const std::exception& error)
{
    step_ = Step::Done;
    polynomial_ = LessonPolynomial();
    figures_.reset();
    for (TListBox* list : {DifferencesList, NewtonList, PowerList, MaximaList, PrecisionList})
        Fill(*list, {FailureLine(error)});
    PointsList->Clear();
    ErrorPlot->Refresh();
    ShowBasis();
}

void TForm2::ShowBasis()
{
    BasisPlot->Refresh();
    Fill(*BasisValueList, {BasisValueLine(polynomial_, figures_.get(), PointsList->ItemIndex(), *BasisPlot, basisColumn_)});
}

void TForm2::ErrorPlotPaint(TObject*)
{
    PaintErrorPlot(*ErrorPlot->Canvas(), figures_.get());
}

void TForm2::BasisPlotPaint(TObject*)
{
    PaintBasisPlot(*BasisPlot->Canvas(), figures_.get(), PointsList->ItemIndex());
}

// A point chosen: its basis polynomial drawn, and read at the crosshair.
void TForm2::PointsListClick(TObject*)
{
    ShowBasis();
}

// A click on the basis plot, or Space or Return at its crosshair: the
// basis polynomial read at that column's abscissa.
void TForm2::BasisPlotMouseUp(TObject*, TMouseButton, TShiftState, int X, int)
{
    if (X < 0 || X >= BasisPlot->Width())
        return;
    basisColumn_ = X;
    Fill(*BasisValueList, {BasisValueLine(polynomial_, figures_.get(), PointsList->ItemIndex(), *BasisPlot, basisColumn_)});
}

void TForm2::CopyButtonClick(TObject*)
{
    Application->CopyToClipboard(polynomial_.CopyText());
    Application->Announce(CopiedText(false));
}

void TForm2::CopyLatexButtonClick(TObject*)
{
    Application->CopyToClipboard(polynomial_.CopyLatex());
    Application->Announce(CopiedText(true));
}

void TForm2::EquispacedButtonClick(TObject*)
{
    EnterNodes(NodeKind::Equispaced);
}

void TForm2::ChebyshevButtonClick(TObject*)
{
    EnterNodes(NodeKind::Chebyshev);
}

// n nodes in place of the table, as "Cancella" and n releases on the main
// plot would put them there. Everything is checked before the table is
// cleared: a refusal loses nothing.
void TForm2::EnterNodes(NodeKind kind)
{
    if (Form1 == nullptr)
        return;
    const int n = NodeCount(CountEdit->Text());
    const NodePixels nodes = PixelsOfNodes(Plot, NodeAbscissae(Plot, kind, n));
    if (nodes.sharedColumn >= 0)
        throw Exception(SharedColumnText(kind, n, nodes.sharedColumn));
    {
        // One change for the lesson, once they are all in.
        enteringNodes_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{enteringNodes_};
        Form1->Button3->Click();
        for (const NodePixel& node : nodes.pixels)
            Form1->PaintBox1->ReleaseAt(node.x, node.y);
    }
    Follow();
}
