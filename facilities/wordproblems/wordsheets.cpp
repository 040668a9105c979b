/*
 * Builds the controls and page designs that printed word-problem sheets are assembled from. Small
 * helpers each return one positioned control; a sheet's builder collects them and hands the list
 * to layout(), which adds a frame, a page header and a publisher band. Question boxes are named
 * Text1, Text2 and so on, and bindQuestions() finds them by those names to tie them to data
 * fields.
 */
#include "facilities/wordproblems/wordsheets.h"

namespace sb::wordproblems::sheet {

ReportControlSpec question(int k, int top) {
    return {.kind = ControlKind::TextBox, .name = QString("Text%1").arg(k), .left = 240, .top = top, .width = 9465,
            .height = 600, .font = arial(9.75), .wordWrap = true, .wrapAtBlanks = true};
}

ReportControlSpec text(const QString& name, int left, int top, int width, const QString& caption, Align align) {
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top, .width = width, .height = 255,
            .caption = caption, .font = arial(9), .align = align};
}

ReportControlSpec value(const QString& name, int left, int top, int width) {
    // Set 15 higher and made 15 taller than text(), so both end on one line: at top 1230 the frame
    // runs from 1215 to 1485, and text() ends at 1230 + 255 = 1485.
    return {.kind = ControlKind::Label, .name = name, .left = left, .top = top - 15, .width = width, .height = 270,
            .font = verdana(9), .align = Align::Centre, .border = true};
}

ReportControlSpec over(const QString& name, int left, int top, int width) {
    return hline(name, left, top, width);
}

ReportDesign layout(const QString& name, const QString& title, int height, const QList<ReportControlSpec>& controls) {
    ReportDesign d{.name = name, .caption = title, .section1 = height};
    d.addPageHeader(HeaderFamily::B, {.title = title});
    QList<ReportControlSpec> c{{.kind = ControlKind::Shape, .name = "Frame", .left = 30, .top = 30, .width = 10650,
                                .height = height - 60, .borderColor = rpt::DarkGrey}};
    c += controls;
    d.add("Section1", c);
    d.addPublisherBand("Section3", "shpPublisher", "Label14");
    return d;
}

void bindQuestions(Report& r, const QList<int>& fieldOfText) {
    for (int k = 1; k <= fieldOfText.size(); ++k)
        r.control("Section1", QString("Text%1").arg(k)).setDataField(QString("Field%1").arg(fieldOfText[k - 1]));
}

} // namespace sb::wordproblems::sheet
