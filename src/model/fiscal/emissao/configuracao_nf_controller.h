#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The invoice counters the invoice settings screen edits for the logged
// branch: the old per-branch counters (NUMERNF), the generator of the
// single-series number (G_NUMNF) and the branch's NFS-e number generator
// (GEN_NUMERONFSE followed by the branch code). Works on the business
// layer's shared connection, each statement committed as it runs, as the
// screen's save expects. Generator names are built only from the program's
// own names and a branch code of letters and digits; any other code is
// refused before any SQL runs.
class TConfiguracaoNFController {
public:
    struct TNumeracao {
        bool Existe = false;  // the branch has its NUMERNF row
        int NumNF = 0;
        int NumNFD = 0;
        int Servico = 0;  // the NFS-e generator's current value
    };

    // The branch's counters; the service number read without moving the
    // generator.
    TNumeracao RetornaNumeracao(const QString& CodEmpresa);
    // Whether NUMERNF carries the series D counter.
    bool TemNumeroSerieD();
    // The current value of G_NUMNF, read without moving it.
    int ValorGeradorNumNF();
    // The highest number issued in the branch's series; 0 when none.
    int UltimaNotaSerie(const QString& CodEmpresa, const QString& Serie);
    // Whether the branch issued that invoice. The number is zero-padded to
    // 8 digits; any series but "D" is read as the branch's own series
    // (FILIAIS.SERIEFILIAIS, trimmed) when it has one.
    bool ExisteNotaFiscal(const QString& CodEmpresa, const QString& Serie, int Numero);
    // Every branch, code and name, ordered by name.
    QList<QPair<QString, QString>> Filiais();
    bool ExisteFilial(const QString& CodEmpresa);

    // The branch's row updated (appended when missing, and then the NFS-e
    // generator is left alone), and G_NUMNF set to the single-series
    // number. When the generator was in use at opening (above 0) and the
    // number differs, the change is audited under "G_NUMNF". A branch code
    // that is not letters and digits raises "Código de filial inválido: "
    // and the code before any statement runs.
    void GravaNumeracao(const QString& CodEmpresa, int NumNF, std::optional<int> NumNFD,
                        std::optional<int> Servico, int GeradorNaAbertura);
};
