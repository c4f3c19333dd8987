#pragma once
// The profile values the offer reads: the defaults a reset gives the unit,
// the current user, the release and version of the program, and the export
// folders. Start-up makes one over the application profile and hands it to
// each offer; an offer without one keeps its built-in defaults.
#include <QString>
#include <memory>

namespace zan {

class Profile;

class IImpostazioniOfferta {
public:
    virtual ~IImpostazioniOfferta() = default;

    // Options\DefEcodesign: the default of the unit's ECO flag (1 when absent
    // or not a number).
    virtual int DefEcodesign() const = 0;
    // Options\UserName: the current user (empty when absent).
    virtual QString UserName() const = 0;
    // Options\VERSION: the program version number (-1 when absent or not a number).
    virtual int Version() const = 0;
    // Options\RELEASE: the release text ("N.A." when absent).
    virtual QString Release() const = 0;
    // Path\ExportPath and Path\ExportPathJov: the export folders of the two
    // product lines, as stored ("EXPORT" and "EXPORT\Jov" when absent).
    virtual QString ExportPath() const = 0;
    virtual QString ExportPathJov() const = 0;
    // A value of the profile's Path section (DWGPATH, INSTALLATION,
    // DWGDOCPATH, DocPath: the drawing folders), as stored; the default
    // when absent.
    virtual QString Cartella(const QString& /*entry*/, const QString& defaultValue) const {
        return defaultValue;
    }
    // Options\ERP2016VALID: 1 keeps the 2016 Ecodesign tier applying (0 when
    // absent or not a number).
    virtual int Erp2016Valid() const { return 0; }
    // Settings\Version and OPTIONS\GUID, as stored (empty when absent): the
    // printed offer's application text.
    virtual QString VersioneProgramma() const { return {}; }
    virtual QString Guid() const { return {}; }
};

// Settings of fixed values (batch runs, tests, benchmarks): the Ecodesign
// default 1, everything else empty or 0, and the program-data folder
// (PathProgramDataClient) given.
class CImpostazioniFisse : public IImpostazioniOfferta {
public:
    explicit CImpostazioniFisse(QString datiProgramma = {}) : datiProgramma_(std::move(datiProgramma)) {}
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return {}; }
    int Version() const override { return 1; }
    QString Release() const override { return {}; }
    QString ExportPath() const override { return {}; }
    QString ExportPathJov() const override { return {}; }
    QString Cartella(const QString& entry, const QString& defaultValue) const override {
        return entry.compare(QLatin1String("PathProgramDataClient"), Qt::CaseInsensitive) == 0
                   ? datiProgramma_
                   : defaultValue;
    }

private:
    QString datiProgramma_;
};

// The values read from a profile, at each call (a value written later is seen).
class CImpostazioniProfilo : public IImpostazioniOfferta {
public:
    // A null profile reads every value as absent.
    explicit CImpostazioniProfilo(std::shared_ptr<const Profile> profile);

    int DefEcodesign() const override;
    QString UserName() const override;
    int Version() const override;
    QString Release() const override;
    QString ExportPath() const override;
    QString ExportPathJov() const override;
    QString Cartella(const QString& entry, const QString& defaultValue) const override;
    int Erp2016Valid() const override;
    QString VersioneProgramma() const override;
    QString Guid() const override;

private:
    QString testo(const char* section, const char* entry, const QString& defaultValue) const;
    int numero(const char* section, const char* entry, int defaultValue) const;

    std::shared_ptr<const Profile> profile_;
};

} // namespace zan
