#pragma once

#include <QString>
#include <QStringList>

class TCdoperc;
class TSQLConnection;
class TVenda;

// The findings of the list way: one short title per line and its full text
// (possibly empty), in check order.
struct TInconsistenciasImportacao {
    QStringList Titulos;
    QStringList Descricoes;

    void Adiciona(const QString& Titulo, const QString& Descricao)
    {
        Titulos << Titulo;
        Descricoes << Descricao;
    }
};

// Whether a DAV or pre-sale may be copied into a document being entered.
// Two ways of reporting: ValidaImportacao fills a list of every check that
// failed, ValidaDAV raises the first failure. Both reload the sale's order
// header from the database first, and the reloaded header is what the
// caller goes on importing. Nothing here writes to the database; every
// failure reaches the caller as a plain Exception with its own text.
class TValidaImportacaoDAV {
public:
    // The target document's phrase used inside the texts (1 the entry
    // form, 2 NFC-e, 3 SAT, 4 MDF-e, 5 ECF, 6 simple stock transfer,
    // 7 NFS-e).
    static QString DescricaoDestino(int TipoDestino);
    // "a Pré-Venda" when the logged branch uses DAVs without the fiscal
    // device rules, otherwise "o DAV".
    static QString DescricaoDAV();

    // The list way. CdOperNota is the operation chosen in the document
    // (may be null); a hold on the order by Usuario is not a finding.
    // Cancelado becomes true only when the clerk declines the supervisor
    // release of an expired order.
    static void ValidaImportacao(TVenda& Venda, const TCdoperc* CdOperNota, const QString& Usuario, int TipoDestino,
                                 TInconsistenciasImportacao& Inconsistencias, bool& Cancelado);
    // The exception way, against the branch CodEmpresa; true when every
    // check passed.
    static bool ValidaDAV(TSQLConnection* Conexao, TVenda& Venda, const QString& CodEmpresa);

    // The number of the open simple stock transfer made from quote
    // CodOrcamento of branch CodEmpresa, empty in Documento when there is
    // none.
    static void RetornaTransferenciaOrcamento(const QString& CodOrcamento, const QString& CodEmpresa,
                                              QString& Documento);

    // The supervisor release; true when released.
    static bool SolicitaSenhaAlcada();
    // The station truncates values (MovantaECF.Ini, LOCALCONFIG TRUNCARRED
    // "T") instead of rounding them.
    static bool TruncaValores();
};
