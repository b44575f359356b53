// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Brisel-Projekt
#include "platform/web/panel_json.h"

#include "platform/web/json_writer.h"

namespace platform::web {

namespace {

// A kind without a case here falls through to the last return and goes to the page as a button,
// but without the "copies" field that KindFields writes for a real one.
const char* KindName(TPanelKind kind) {
  switch (kind) {
    case TPanelKind::Toggle:
      return "toggle";
    case TPanelKind::Number:
      return "number";
    case TPanelKind::Button:
      return "button";
    case TPanelKind::Choice:
      return "choice";
    case TPanelKind::Plot:
      return "plot";
    case TPanelKind::Table:
      return "table";
  }
  return "button";
}

// Writes one JSON value, so the caller must have just written a key or be inside an open array, as
// the table's rows are. An empty list gives an empty array.
void Strings(TJsonWriter& json, const std::vector<std::string>& texts) {
  json.BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

// Adds to the object that PanelJson has opened for the control and leaves closing it to PanelJson.
void KindFields(TJsonWriter& json, const TPanelControl& c) {
  switch (c.Kind) {
    case TPanelKind::Toggle:
      json.Key("checked").Bool(c.Checked);
      break;
    case TPanelKind::Number:
      json.Key("value").Fixed(c.Value, c.Decimals).Key("min").Fixed(c.Min, c.Decimals);
      json.Key("max").Fixed(c.Max, c.Decimals).Key("step").Fixed(c.Step, c.Decimals);
      json.Key("decimals").Int(c.Decimals);
      break;
    case TPanelKind::Button:
      json.Key("copies").String(c.Copies);
      break;
    case TPanelKind::Choice:
      // Value is a double shared with the number kind; the cast drops any fraction, so 2.0 is
      // written as 2.
      json.Key("value").Int(static_cast<std::int64_t>(c.Value)).Key("choices");
      Strings(json, c.Choices);
      break;
    case TPanelKind::Plot:
      json.Key("axis").String(c.AxisCaption).Key("summary").String(c.Summary);
      json.Key("samples").BeginArray();
      for (const double sample : c.Samples) json.Fixed(sample, 4);
      json.EndArray().Key("marks").BeginArray();
      for (const TPlotMark& mark : c.Marks) {
        json.BeginObject().Key("x").Fixed(mark.X, 4).Key("label").String(mark.Label);
        json.Key("emphasized").Bool(mark.Emphasized).EndObject();
      }
      json.EndArray();
      break;
    case TPanelKind::Table:
      json.Key("summary").String(c.Summary).Key("columns");
      Strings(json, c.Columns);
      json.Key("rows").BeginArray();
      for (const auto& row : c.Rows) Strings(json, row);
      json.EndArray();
      break;
  }
}

}  // namespace

// Hidden and disabled controls are written too, with their flags, so the array keeps the panel's
// order and positions.
std::string PanelJson(const TPanel& panel) {
  TJsonWriter json;
  json.BeginObject().Key("title").String(panel.Title).Key("controls").BeginArray();
  for (const TPanelControl& c : panel.Controls) {
    // A one-letter C string: a Key of 'R' gives the bytes R and 0. Key 0 stands for no letter and
    // is written as "".
    const char key[2] = {static_cast<char>(c.Key), 0};
    json.BeginObject().Key("kind").String(KindName(c.Kind)).Key("id").String(c.Id);
    json.Key("caption").String(c.Caption).Key("key").String(c.Key ? key : "");
    json.Key("visible").Bool(c.Visible).Key("enabled").Bool(c.Enabled);
    KindFields(json, c);
    json.EndObject();
  }
  json.EndArray().EndObject();
  return json.Text();
}

}  // namespace platform::web
