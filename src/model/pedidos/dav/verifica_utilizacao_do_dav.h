#pragma once

#include <QString>

#include <memory>

class TSQLConnection;
class TSQLQuery;

// Whether a DAV was already consumed: billed into an invoice, closed by a
// coupon, printed by the fiscal printer, imported into another document.
// Screens and business objects ask before they import, reopen or cancel a
// DAV. Each check runs one or two small queries on the connection given, in
// whatever transaction it holds; every text is trimmed and every value goes
// in as a parameter.
class TVerificaUtilizacaoDoDAV {
public:
    TVerificaUtilizacaoDoDAV() = delete;

    // 3 when the logged branch uses both DAVs (PARADIVEMP UTILIZADAV 1) and
    // the fiscal-device rules (its PARAMECF row says Utilizapafecf "S"), 2
    // only DAVs, 1 only the fiscal-device rules, 0 neither.
    static int RetornaTipoUtilizacao();

    // Billed into an invoice, closed by a coupon, imported into an invoice
    // order or printed by the fiscal printer; with VerificaFaturados also
    // billed as a quote or imported into a billed DAV.
    static bool VerificaDAVImportado(TSQLConnection* Conexao, const QString& Codempresa, bool VerificaFaturados,
                                     const QString& Codcliente, const QString& Codpedido);
    // An invoice records this DAV as its origin. A database whose invoices
    // do not record it answers false.
    static bool VerificaNotaDAV(TSQLConnection* Conexao, const QString& Codempresa, const QString& Codpedido);
    // A coupon closed this DAV of the customer. Where the branch uses DAVs,
    // only a coupon whose order came from a billed DAV ("F") counts.
    static bool VerificaCupomDAV(TSQLConnection* Conexao, const QString& Codempresa, const QString& Codcliente,
                                 const QString& Coddav);
    // An invoice order ("51") imported this DAV.
    static bool VerificaDAVImportadoEmNota(TSQLConnection* Conexao, const QString& Codempresa,
                                           const QString& Codpedido);
    // The fiscal printer printed this DAV (its counter is filled).
    static bool VerificaDAVImpressoECF(TSQLConnection* Conexao, const QString& Codempresa, const QString& Codpedido);
    // An order made from this quote of the customer was invoiced. False
    // unless Verifica and all three texts are filled.
    static bool VerificaOrcamentoFaturado(TSQLConnection* Conexao, const QString& Codempresa,
                                          const QString& Codcliente, bool Verifica, const QString& Codpedido);
    // A billed DAV imported this DAV. False unless Verifica.
    static bool VerificaDAVFaturadoEmOutroDAV(TSQLConnection* Conexao, const QString& Codempresa, bool Verifica,
                                              const QString& Codpedido);
    // The header of that branch, code and type exists as a DAV, pre-sale or
    // billed DAV ("D", "P", "F") and, with VerificaValidade, today is not
    // past its validity date.
    static bool VerificaDAVValido(TSQLConnection* Conexao, const QString& Codempresa, bool VerificaValidade,
                                  const QString& Codpedido, const QString& Tipopedido);
    // The invoice order ("51") of that branch and code came from a valid
    // DAV; the billing cancellation warns about it.
    static bool VerificaNotaDeDAV(TSQLConnection* Conexao, const QString& Codempresa, const QString& Codpedido);
    // A new query on the connection holding SQL (none for an empty text).
    static std::unique_ptr<TSQLQuery> CriaQuery(TSQLConnection* Conexao, const QString& SQL);

    // The billing cancellation's names. The order of that key is a DAV,
    // pre-sale or billed DAV (VerificaDAVValido).
    static bool PedidoEhDAV(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                            const QString& CodPedido, bool VerificaValidade);
    // The invoice order ("51") was imported from one, validity not checked
    // (VerificaNotaDeDAV).
    static bool PedidoImportadoDeDAV(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& CodPedido);
};

// The number of characters after the last "." of Texto; 0 without one.
int RetornaQuantidadeCasasDecimais(const QString& Texto);
