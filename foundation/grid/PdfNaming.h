#pragma once
// Where a grid printed on the PDF printer is written: the documents folder,
// a "PDF" subfolder (with the product line's own), and a name built from the
// user, the offer and its print flags. Output never leaves the documents
// folder (the test output folder in test mode): names are cleaned for use as
// file names and a name that climbs out with ".." is refused.
#include <QString>
#include <optional>

namespace zan {

struct PdfNameInput {
    QString docPath;          // Path "DocPath"
    QString installationPath; // Path "Installation": the default of DocPath
    QString userName;
    int year = 0;
    int offerNumber = 0;
    int unitPosition = 1; // 1-based position of the unit in the offer
    bool wholeOffer = false;
    bool printSummary = false;
    bool printPrices = false;
    bool summaryOnly = false;
    bool testMode = false; // the offer works on the test database
    int offerId = 0;
    int unitRowId = 0;
    double supplyAirFlow = 0;
    QString testOutputFolder;
    bool explicitName1 = false;
    bool explicitName2 = false;
    QString explicitName;
    int printType = 0;
    int productLine = 1;
};

struct PdfTarget {
    bool ok = false;
    QString error;        // why the name was refused
    QString outputFolder; // documents folder with a trailing "/"
    QString filePath;     // the PDF file
    // The output options of the PDF printer (147 or 151); none where the
    // options are left as they were.
    std::optional<int> options;
};

PdfTarget BuildPdfTarget(const PdfNameInput& in);

// Unit letters of a 1-based position: 1 "A", 26 "Z", 27 "AA", 52 "AZ", 53 "AAA".
QString UnitLetters(int position);

// Makes a text usable as a file name: "\" and "/" become "-"; ":", "*", "?",
// "'", ">", "<", "|" and the double quote are removed.
QString CleanNomeFile(QString text);

} // namespace zan
