/*
 * Declares the small steps and lookups a billing cancellation is put together from; the lookups
 * answer by return value or through reference parameters. They share the run's context, so a step
 * without parameters takes its document from there or from state kept in the object. One piece of
 * state links two steps: the payment summary has to be read before PExcluiEnceFat and is held
 * until register A2 is taken back after the commit. Both steps therefore have to be called on the
 * same object, in that order.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "sales/billingcancel/consultas_cancelamento_passos.h"

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;

// The small steps and lookups of the run.
class TPassosCancelaFatur {
public:
    explicit TPassosCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TPassosCancelaFatur();
    TPassosCancelaFatur(const TPassosCancelaFatur&) = delete;
    TPassosCancelaFatur& operator=(const TPassosCancelaFatur&) = delete;

    // Ownership of the audit object passes to the caller, whose own file needs the full definition
    // of TAuditoria to destroy it; here the type is only forward declared.
    std::unique_ptr<TAuditoria> FCriaAuditoria(const QString& CodEmpresa, const QString& TipoPedido,
                                               const QString& CodPedido, const QString& NumNF, const QString& Serie,
                                               const QString& Motivo);
    void PRetornaDocumento(QString& TipoDocto, QString& CodDocto);
    QString PRetornaDocsCreditoFornecedor(const QString& CodEmpresa, const QString& TipoPedido,
                                          const QString& CodPedido, const QString& CodCliente);
    void PRetornaNotaServico(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                             const QString& Serie, QString& CodPedidoServico, QString& SerieServico);
    bool FNotaDenegada(const QString& CodPedido, const QString& CodCliente, const QString& CodEmpresa);
    void PAtualizaArquivosNFe();
    void PIniciaSincronizacaoNFe();
    void PExcluiNfeCupom();
    void PCancelaReservaDAV();
    void PLimpaPedidoExportadoOrcamento();
    void PCancelaControleEntrega(const QString& CodEmpresa, const QString& Documento);
    void PExcluiPedidoPreVendaEntrega();
    void PExcluiEnceFat();
    void PExcluiConvenioVariosPedidos(bool PorNota, const QString& CodEmpresa, const QString& TipoDocto,
                                      const QString& CodDocto, const QString& NumNF, const QString& Serie);
    void PExcluiPedidoEstorno(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FExcluiLiberacoes(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& TipoPedido,
                           const QString& CodPedido);
    bool FExcluiDocumentoKit(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    void PGravaMotivoREDF(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                          const QString& Motivo);
    bool FExisteComplNFREDF(const QString& CodEmpresa, const QString& NumNf, const QString& Serie);
    void PEstornaRegistroA2();

private:
    // The payment summary of the document, on Conexao: read before
    // PExcluiEnceFat deletes it, for register A2 to be taken back after
    // the run's commit.
    std::optional<TResumoPagamentoCancelamento> lerResumoPagamento(TCustomConnection* Conexao) const;
    // The A2 row of the logged branch, that day and payment kind, lowered
    // by Valor (deleted when nothing is left); nothing without the row.
    void subtraiRegistroA2(int TipoPagamento, double Valor, const QDate& Data);

    // Borrowed, not owned: the context has to outlive this object.
    TContextoCancelaFatur& c_;
    bool resumoGuardado_ = false;
    // Carries the summary over to PEstornaRegistroA2. lerResumoPagamento is const and cannot store
    // it here, so its caller has to.
    std::optional<TResumoPagamentoCancelamento> resumoPagamento_;
};
