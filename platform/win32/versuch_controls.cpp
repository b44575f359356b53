// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
// The tool panel's two controls that show numbers: a plot painted into a
// child window of our own, and a table in a report-style list view.
#include <algorithm>

#include "platform/win32/versuch_window.h"
#include "platform/win32/wide_text.h"
// after the form model
#include <commctrl.h>

namespace platform::win32 {

namespace {

// Paints a curve with labelled vertical marks and fills a list view with rows, both from a
// TPanelControl. A plot window carries its own TPlotData behind GWLP_USERDATA: CreatePlotControl
// attaches it, ShowPlot replaces its contents and invalidates the window, WM_PAINT draws from it
// through PlotPoint, and WM_NCDESTROY frees it. For a table no copy is kept here; ShowTable
// empties the list view and refills it on every call. Both controls are created hidden and with
// zero size, so the caller has to show and place them.
constexpr wchar_t PlotClassName[] = L"BqVersuchPlot";
constexpr int PlotInset = 6;  // pixels between the frame and the curve
constexpr COLORREF CurveColour = RGB(0, 90, 181);
constexpr COLORREF MarkColour = RGB(200, 80, 0);

// The plot's samples and marks, kept with the window.
struct TPlotData {
  std::vector<double> Samples;
  std::vector<TPlotMark> Marks;
};

// Null until CreatePlotControl has attached the data, and again after WM_NCDESTROY; messages can
// arrive at both times.
TPlotData* DataOf(HWND plot) {
  return reinterpret_cast<TPlotData*>(GetWindowLongPtrW(plot, GWLP_USERDATA));
}

// Samples from 0 to 1 left to right; the value 1 at the top.
POINT PlotPoint(const RECT& area, double x, double value) {
  // Rounds to the nearest pixel. In an area 200 wide and 100 high whose corner is at (6, 6), x 0.5
  // and value 0.25 give (106, 81). The value is clamped, so 1.2 lands on the top edge; x is not,
  // and must come in range.
  const double w = area.right - area.left, h = area.bottom - area.top;
  return {area.left + static_cast<LONG>(x * w + 0.5),
          area.bottom - static_cast<LONG>(std::clamp(value, 0.0, 1.0) * h + 0.5)};
}

void PaintMarks(HDC dc, const RECT& area, const std::vector<TPlotMark>& marks) {
  SetBkMode(dc, TRANSPARENT);
  for (const TPlotMark& mark : marks) {
    HPEN pen = CreatePen(PS_SOLID, mark.Emphasized ? 2 : 1,
                         mark.Emphasized ? MarkColour : RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(dc, pen);
    const POINT top = PlotPoint(area, mark.X, 1), bottom = PlotPoint(area, mark.X, 0);
    MoveToEx(dc, top.x, top.y, nullptr);
    LineTo(dc, bottom.x, bottom.y);
    // The pen has to leave the device context before it is deleted, since a selected pen can't be
    // deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
    const std::wstring label = Widen(mark.Label);
    TextOutW(dc, top.x + 2, top.y, label.c_str(), static_cast<int>(label.size()));
  }
}

void PaintPlot(HWND plot) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(plot, &paint);
  RECT client{};
  GetClientRect(plot, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  const RECT area{client.left + PlotInset, client.top + PlotInset, client.right - PlotInset,
                  client.bottom - PlotInset};
  // A curve needs two samples; with fewer, the marks are left out too and only the empty frame
  // shows. This also keeps the divisor last above zero.
  if (const TPlotData* data = DataOf(plot); data && data->Samples.size() > 1) {
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(GetParent(plot), WM_GETFONT, 0, 0)));
    // The marks go first, so that the curve runs over them.
    PaintMarks(dc, area, data->Marks);
    std::vector<POINT> points;
    // The last index, not the count, so that the final sample reaches the right edge: 5 samples
    // sit at 0, 0.25, 0.5, 0.75 and 1.
    const double last = static_cast<double>(data->Samples.size() - 1);
    for (std::size_t i = 0; i < data->Samples.size(); ++i)
      points.push_back(PlotPoint(area, static_cast<double>(i) / last, data->Samples[i]));
    HPEN pen = CreatePen(PS_SOLID, 2, CurveColour);
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, points.data(), static_cast<int>(points.size()));
    SelectObject(dc, old);
    DeleteObject(pen);
  }
  EndPaint(plot, &paint);
}

LRESULT CALLBACK PlotProc(HWND plot, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      PaintPlot(plot);
      return 0;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the window's last message, so no later paint can need the data. The
      // pointer is cleared all the same, so that DataOf gives null rather than freed memory.
      delete DataOf(plot);
      SetWindowLongPtrW(plot, GWLP_USERDATA, 0);
      break;
  }
  return DefWindowProcW(plot, message, wParam, lParam);
}

}  // namespace

HWND CreatePlotControl(HWND parent, int id) {
  // A window class is registered once per process; the static initializer runs with the first plot
  // alone.
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &PlotProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = PlotClassName;
    return RegisterClassExW(&windowClass) != 0;
  }();
  (void)registered;
  HWND plot = CreateWindowExW(0, PlotClassName, L"", WS_CHILD, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
  // The window owns this object from here on; PlotProc deletes it.
  SetWindowLongPtrW(plot, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new TPlotData));
  return plot;
}

void ShowPlot(HWND plot, const TPanelControl& control) {
  TPlotData* data = DataOf(plot);
  // Equal data causes no repaint: the panel is synced after every input, mostly with an unchanged
  // curve.
  if (!data || (data->Samples == control.Samples && data->Marks == control.Marks)) return;
  data->Samples = control.Samples;
  data->Marks = control.Marks;
  // No background erase is asked for, since PaintPlot fills the whole client area; erasing first
  // would only flicker.
  InvalidateRect(plot, nullptr, FALSE);
}

HWND CreateTableControl(HWND parent, int id) {
  HWND table = CreateWindowExW(
      WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
      WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, 0,
      0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
      nullptr);
  ListView_SetExtendedListViewStyle(table, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  return table;
}

// Columns and rows afresh; each column as wide as its widest text.
void ShowTable(HWND table, const TPanelControl& control) {
  SetWindowTextW(table, Widen(control.Caption).c_str());
  // Drawing is off while the table is rebuilt, so the intermediate states don't flicker.
  SendMessageW(table, WM_SETREDRAW, FALSE, 0);
  ListView_DeleteAllItems(table);
  // Deleting column 0 moves the others down, so the loop ends when none is left and the call
  // fails.
  while (ListView_DeleteColumn(table, 0)) {
  }
  for (std::size_t c = 0; c < control.Columns.size(); ++c) {
    std::wstring head = Widen(control.Columns[c]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = head.data();
    // A provisional width; the real one is measured once the rows are in.
    column.cx = 60;
    ListView_InsertColumn(table, static_cast<int>(c), &column);
  }
  for (std::size_t r = 0; r < control.Rows.size(); ++r) {
    const auto& row = control.Rows[r];
    // Cells beyond the last column are dropped, and a short row leaves its remaining cells blank.
    for (std::size_t c = 0; c < row.size() && c < control.Columns.size(); ++c) {
      std::wstring cell = Widen(row[c]);
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = static_cast<int>(r);
      item.iSubItem = static_cast<int>(c);
      item.pszText = cell.data();
      // The first cell creates the list item; the others are subitems and can only be set on an
      // item that exists.
      if (c == 0)
        ListView_InsertItem(table, &item);
      else
        ListView_SetItem(table, &item);
    }
  }
  // After the rows, because the width is taken from the header and the cells present at this
  // moment.
  for (std::size_t c = 0; c < control.Columns.size(); ++c)
    ListView_SetColumnWidth(table, static_cast<int>(c), LVSCW_AUTOSIZE_USEHEADER);
  SendMessageW(table, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(table, nullptr, TRUE);
}

}  // namespace platform::win32
