#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class TContextoCancelaFatur;
class TSQLConnection;
class TAuditoria;
class TPedidoc;
class TConsultasCancelamentoCaixa;
class TMovimen;

// The cash rows of the billing (deleted in an open period, counter-entered in
// a closed one), the financing rows, and the cash and bank entries of the
// origin orders written again.
class TCaixaCancelaFatur {
public:
    explicit TCaixaCancelaFatur(TContextoCancelaFatur& Contexto);
    ~TCaixaCancelaFatur();
    TCaixaCancelaFatur(const TCaixaCancelaFatur&) = delete;
    TCaixaCancelaFatur& operator=(const TCaixaCancelaFatur&) = delete;

    void PEstornaCaixa(bool UsarCodigoVenda);
    void PEstornaFinanciamento();
    void PRegeraCaixaOrigem();
    bool FDataNoPeriodoCaixa(const QString& CodEmpresa, const QString& Data);
    // The object's MOVIMEN writer (Data "dd/mm/yyyy").
    void PInsereMovimen(const QString& CodEmpresa, const QString& Data, double ValorMov, const QString& CentroCusto,
                        const QString& Simulado, const QString& CodEmpresaDespesa, const QString& LancAvulso,
                        const QString& NumDocOrig, const QString& DC, const QString& Historico,
                        const QString& ContaCx);
    // NFSAIDC.CodCliente of the logged branch's invoice; empty when none.
    QString PRetornaClienteNF(const QString& NumNF, const QString& Serie);

    // Deletes the cash movements of that posting number, whatever their
    // branch.
    void PExcluiMovimentoCaixa(const QString& NumOrd);
    // Marks the branch's movement of that posting number as reversed.
    void PMarcaCaixaEstornado(const QString& CodEmpresa, const QString& NumOrd);

    // --- the origin orders' cash and bank entries written again
    // Modo "PD": the cancellation names an order (its imported origin is
    // restored); "VP": an invoice (each of its orders is).
    void PRegeraCaixaPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                            const QString& NumOS, const QString& Modo);
    void PRegeraMovibanPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                              const QString& Modo);
    bool FRegeraCaixaDAV(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
    bool FGeraCaixaOrigem(TSQLConnection* Conexao, const QString& CodPedido, const QString& NumOS,
                          const QString& Modo, const QString& CodEmpresa, const QString& TipoPedido);
    bool FOperacaoIntegraCaixa(const QString& CodOper);

private:
    QString documentoOrigemCaixa(bool UsarCodigoVenda);
    // The checks before a counter-entry in the branch's cash at the
    // session's movement date: the date in its open period and the account
    // of sales reversals set. Answers that account.
    QString contaEstornoConferida(const QString& CodEmpresaCaixa);
    QString intCxaDaOperacao(const QString& CodOper);

    TConsultasCancelamentoCaixa consultas() const;

    TContextoCancelaFatur& c_;
};
