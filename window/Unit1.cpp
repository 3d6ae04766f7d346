#include "Unit1.h"

#include <string>
#include <string_view>

#include "Announcements.h"
#include "Application.h"
#include "Convert.h"
#include "Lesson.h"
#include "Mapping.h"
#include "Plotting.h"
#include "Random.h"

// Unit1.form, built in.
extern const char Unit1Form[];
extern const std::size_t Unit1FormSize;

TForm1* Form1 = nullptr;
PlotState Plot;

const FormClass& TForm1::Class()
{
    static const FormClass form = {
        "TForm1",
        std::string_view(Unit1Form, Unit1FormSize),
        {
            Field("PaintBox1", &TForm1::PaintBox1),
            Field("Label1", &TForm1::Label1),
            Field("Edit1", &TForm1::Edit1),
            Field("Button1", &TForm1::Button1),
            Field("Button2", &TForm1::Button2),
            Field("Button3", &TForm1::Button3),
            Field("Edit2", &TForm1::Edit2),
            Field("Label2", &TForm1::Label2),
            Field("ListBox1", &TForm1::ListBox1),
            Field("Edit3", &TForm1::Edit3),
            Field("Label3", &TForm1::Label3),
            Field("Edit4", &TForm1::Edit4),
            Field("Edit5", &TForm1::Edit5),
            Field("Edit6", &TForm1::Edit6),
            Field("Label4", &TForm1::Label4),
            Field("Button4", &TForm1::Button4),
            Field("ListBox2", &TForm1::ListBox2),
        },
        {
            Handler("FormCreate", &TForm1::FormCreate),
            Handler("PaintBox1Paint", &TForm1::PaintBox1Paint),
            Handler("Button1Click", &TForm1::Button1Click),
            Handler("Button2Click", &TForm1::Button2Click),
            Handler("PaintBox1MouseUp", &TForm1::PaintBox1MouseUp),
            Handler("Button3Click", &TForm1::Button3Click),
            Handler("Button4Click", &TForm1::Button4Click),
        },
    };
    return form;
}

void TForm1::FormCreate(TObject*)
{
    InitPlotState(Plot, PaintBox1->Width(), PaintBox1->Height());
    // The lists are the two columns of one table, the abscissae and the
    // ordinates of the points: they scroll and select together.
    TListBox::KeepInStep(*ListBox1, *ListBox2);
    // F1 anywhere in the window: the lesson, the window that explains.
    OnFormKey = [](TObject*, TFormKey key, bool& handled) {
        if (key != TFormKey::Help)
            return;
        handled = true;
        OpenLesson();
    };
}

void TForm1::PaintBox1Paint(TObject*)
{
    PaintPlotSurface(*PaintBox1->Canvas(), Plot);
}

// "Disegna": the preset function, at the zoom and in the colour of the fields.
void TForm1::Button1Click(TObject*)
{
    const FollowedByLesson follow;
    if (!Edit3->Text().empty())
        Plot.Zoom = StrToInt(Edit3->Text());
    // The colour is taken only when all three components are given.
    if (!Edit4->Text().empty() && !Edit5->Text().empty() && !Edit6->Text().empty()) {
        Plot.Red = StrToInt(Edit4->Text());
        Plot.Green = StrToInt(Edit5->Text());
        Plot.Blue = StrToInt(Edit6->Text());
    }
    SweepCurve(*PaintBox1->Canvas(), Plot, Curve::Preset);
}

// "Approssima": the interpolating polynomial, in a colour of its own.
void TForm1::Button2Click(TObject*)
{
    if (Edit1->Text().empty()) {
        // No point entered since start or since "Cancella": nothing to draw,
        // which only a screen reader is told.
        Application->Announce(NothingToApproximateText());
        return;
    }
    const FollowedByLesson follow;
    if (!Edit3->Text().empty())
        Plot.Zoom = StrToInt(Edit3->Text());
    Randomize();
    Plot.Red = Random(255);
    Plot.Green = Random(255);
    Plot.Blue = Random(255);
    SweepCurve(*PaintBox1->Canvas(), Plot, Curve::Lagrange);
}

// A point where a mouse button was released; at most one per abscissa.
void TForm1::PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y)
{
    const WorldPos point = ScreenToWorld(Plot, X, Y);
    const PointRefusal refusal = RefusalOf(Plot, point.x);
    if (!EnterPoint(Plot, point.x, point.y)) {
        // The window shows nothing of a refusal; a screen reader is told why.
        Application->Announce(PointRefusedText(refusal, FloatToStr(point.x)));
        return;
    }
    const FollowedByLesson follow;
    const int count = Plot.PointCount;
    Edit1->SetText(FloatToStr(count));
    const std::string x = FloatToStr(point.x);
    const std::string y = FloatToStr(point.y);
    ListBox1->Items()->Add(x);
    ListBox2->Items()->Add(y);
    Edit2->SetText(IntToStr(count - 1));
    Application->Announce(PointEnteredText(count, x, y));
}

// "Cancella": an empty plot and no points; zoom, colour and mode stay.
void TForm1::Button3Click(TObject*)
{
    const FollowedByLesson follow;
    PaintBox1->Refresh();
    ClearPoints(Plot);
    Edit1->SetText("");
    Edit2->SetText("");
    ListBox1->Clear();
    ListBox2->Clear();
}

// The toggle: its caption names what "Approssima" interpolates.
void TForm1::Button4Click(TObject*)
{
    const FollowedByLesson follow;
    if (Plot.PresetMode) {
        Plot.PresetMode = false;
        Button4->SetCaption("Polinomio per Punti");
    } else {
        Plot.PresetMode = true;
        Button4->SetCaption("Funzione Preimpostata");
    }
}
