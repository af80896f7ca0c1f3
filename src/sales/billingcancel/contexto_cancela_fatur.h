#pragma once

#include "model/estoque/movimento/cancela_fatur.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TColPedidoi;
class TCdoperc;
class TCliente;
class TFiliais;
class TCadusua;
class TColNfsaidc;
class TColCreditos;
struct TCondicaoSQL;

class TReceberCancelaFatur;
class TCaixaCancelaFatur;
class TBancoCancelaFatur;
class TChecagensCancelaFatur;
class TListasCancelaFatur;
class TPassosCancelaFatur;
class TEntregaCancelaFatur;
class TNumeracaoCancelaFatur;
class TPedidoCancelaFatur;
class TReservasCancelaFatur;
class TDavCancelaFatur;
class TEstoqueCancelaFatur;
class TLotesCancelaFatur;
class TNotasCancelaFatur;
class TCreditosCancelaFatur;
class TNFeCancelaFatur;
class TNFSeCancelaFatur;

// What every step of one billing cancellation reads: the two connections,
// the document being undone, the rows the preliminaries loaded, the flags
// several steps share and the result lists. Each step class owns the rest
// of its own state; they reach one another through this object.
//
// Conexao is the caller's connection; ConexaoNF the invoice database's
// (the same object when there is no separate invoice database). During a
// run both are inside the run's one transaction: a step never begins,
// commits or rolls back anything.
class TContextoCancelaFatur {
public:
    TContextoCancelaFatur();
    ~TContextoCancelaFatur();
    TContextoCancelaFatur(const TContextoCancelaFatur&) = delete;
    TContextoCancelaFatur& operator=(const TContextoCancelaFatur&) = delete;

    // --- connections
    TSQLConnection* Conexao = nullptr;
    TSQLConnection* ConexaoNF = nullptr;
    bool BancoNFSeparado() const { return ConexaoNF != Conexao; }

    // --- the document (empty text: not given)
    QString CodEmpresa, TipoPedido, CodPedido, NumNF, Serie;
    QString CodCliente;  // from PEDIDOC or NFSAIDC (pre-checks, preliminaries)
    QString CodOper;     // operation of the order or invoice (preliminaries)
    // Document key of the money rows (DOCUREC, MOVIMEN, MOVIBAN, PRETERC
    // NUMDOCORIG): the order type and code, or "VP" and the invoice key.
    QString TipoDocto, CodDocto;
    QString Motivo;

    // --- rows the preliminaries (or the pre-checks) loaded; null when none
    std::unique_ptr<TPedidoc> Pedido;         // order header, FATURADO not "X"
    std::unique_ptr<TColPedidoi> ItensPedido; // its not-cancelled items
    std::unique_ptr<TCdoperc> Operacao;       // CDOPERC of CodOper
    std::unique_ptr<TCliente> Cliente;        // CLIENTE of CodCliente
    std::unique_ptr<TFiliais> Filial;         // FILIAIS of CodEmpresa
    std::unique_ptr<TCadusua> Usuario;        // the logged user's CADUSUA row
    std::unique_ptr<TAuditoria> Auditoria;    // null when auditing is off

    // --- flags several steps share
    bool FaturamentoIncompleto = false;
    bool EntregaConfirmada = false;   // set by the pre-checks, cleared by the delivery step
    bool ReaproveitaNumero = false;   // set by the invoice-row step, cleared by the DAV step
    bool CaixaEncerrado = false;      // pre-checks
    bool NFMultiSeries = false;
    bool UsaNFe = false, UsaNFSe = false, UsaREDF = false;
    bool NFServFormCont = false;
    bool UsaDAV = false;
    // 0: a failure is shown after the run's prefix; 1: the step's refusal
    // text alone. Set by Recusa.
    int ModoErro = 0;

    // --- result lists (filled by the preparation, read by the screen)
    bool ListasPreparadas = false;  // NFGeradas is "nil" before a preparation
    QList<TDadosNF> NFGeradas;
    QList<TDadosReceber> ReceberGerado;
    QList<TDadosCaixa> CaixaGerado;
    QList<TDadosCheque> ChequesGerados;
    TDadosCreditos CreditoGerado;
    QList<TDadosCreditos> CreditoAproveitado;
    bool PreparadoPorNota = false;  // PedidosNF is "nil" unless by invoice
    QList<TDadosPedidoNF> PedidosNF;
    bool TemMovEstoque = false;
    bool TemFinanciamento = false;
    double TotalPedido = 0;

    // --- shared routines
    // One INFO line of the daily log, with the cancellation as sender.
    void Log(const QString& Texto) const;
    // A step's refusal: ModoErro becomes 1 and the text is raised.
    [[noreturn]] void Recusa(const QString& Texto);
    // One value of a parameter table (PARAFAT, PARAPDV, PARACAD, PARATLM,
    // PARAMDAV, PARAMECF, PARANFE, PARANFSE, PARANF, PARADIV, PARADIVEMP,
    // FILIAIS) as text: the column of the first row matching Condicao.
    // A missing table, column or row reads as empty text, never raised.
    QString PRetornaCampo(const QString& Tabela, const QString& Campo, const TCondicaoSQL& Condicao) const;
    // The same for the branch's row: CODEMPRESA = CodEmpresa (or the
    // logged branch when empty).
    QString PRetornaCampoFilial(const QString& Tabela, const QString& Campo, const QString& Empresa = {}) const;
    // The invoice headers of the non-empty keys, with the cancellation
    // filter: an NF-e branch's order "51" sees only not-cancelled ones;
    // otherwise Cancelado "N" or "S" filters, anything else does not.
    // Read on ConexaoNF, series as stored; nullptr when none.
    std::shared_ptr<TColNfsaidc> FAbreNfSaidC(const QString& Empresa, const QString& Tipo, const QString& Pedido,
                                              const QString& Nota, const QString& SerieNota,
                                              const QString& Cancelado) const;
    // The CREDITOS rows of the non-empty keys (on Conexao); nullptr when
    // none.
    std::unique_ptr<TColCreditos> FAbreCreditos(const QString& Empresa, const QString& TipoDocumento, const QString& Documento,
                                   const QString& Cliente, const QString& TipoRegistro,
                                   const QString& TipoDocumentoBaixa, const QString& DocumentoBaixa) const;

    // --- the steps (owned by TCancelaFatur)
    TReceberCancelaFatur& Receber() const { return *receber_; }
    TCaixaCancelaFatur& Caixa() const { return *caixa_; }
    TBancoCancelaFatur& Banco() const { return *banco_; }
    TChecagensCancelaFatur& Checagens() const { return *checagens_; }
    TListasCancelaFatur& Listas() const { return *listas_; }
    TPassosCancelaFatur& Passos() const { return *passos_; }
    TEntregaCancelaFatur& Entrega() const { return *entrega_; }
    TNumeracaoCancelaFatur& Numeracao() const { return *numeracao_; }
    TPedidoCancelaFatur& PedidoPasso() const { return *pedido_; }
    TReservasCancelaFatur& Reservas() const { return *reservas_; }
    TDavCancelaFatur& Dav() const { return *dav_; }
    TEstoqueCancelaFatur& Estoque() const { return *estoque_; }
    TLotesCancelaFatur& Lotes() const { return *lotes_; }
    TNotasCancelaFatur& Notas() const { return *notas_; }
    TCreditosCancelaFatur& Creditos() const { return *creditos_; }
    TNFeCancelaFatur& NFe() const { return *nfe_; }
    TNFSeCancelaFatur& NFSe() const { return *nfse_; }

private:
    friend class TCancelaFatur;
    std::unique_ptr<TReceberCancelaFatur> receber_;
    std::unique_ptr<TCaixaCancelaFatur> caixa_;
    std::unique_ptr<TBancoCancelaFatur> banco_;
    std::unique_ptr<TChecagensCancelaFatur> checagens_;
    std::unique_ptr<TListasCancelaFatur> listas_;
    std::unique_ptr<TPassosCancelaFatur> passos_;
    std::unique_ptr<TEntregaCancelaFatur> entrega_;
    std::unique_ptr<TNumeracaoCancelaFatur> numeracao_;
    std::unique_ptr<TPedidoCancelaFatur> pedido_;
    std::unique_ptr<TReservasCancelaFatur> reservas_;
    std::unique_ptr<TDavCancelaFatur> dav_;
    std::unique_ptr<TEstoqueCancelaFatur> estoque_;
    std::unique_ptr<TLotesCancelaFatur> lotes_;
    std::unique_ptr<TNotasCancelaFatur> notas_;
    std::unique_ptr<TCreditosCancelaFatur> creditos_;
    std::unique_ptr<TNFeCancelaFatur> nfe_;
    std::unique_ptr<TNFSeCancelaFatur> nfse_;
};
