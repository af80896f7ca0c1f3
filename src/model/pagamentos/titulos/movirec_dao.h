#pragma once

#include <QDateTime>

#include "core/db/dao_tabela.h"
#include "model/pagamentos/titulos/movirec.h"

#include <QList>
#include <QPair>
#include <QVariant>

#include <QDateTime>
#include <QString>
#include <memory>

class TForpgtoDao;
class TCustomConnection;

// The movements of the receivable documents (MOVIREC) on the connection
// given (not owned), in the caller's transaction: nothing here starts,
// commits or rolls back one. Reads give movements and lists the caller
// owns, nullptr when no row matches; read errors reach the caller
// unchanged, a failed delete raises "Ocorreu um erro ao tentar apagar os
// dados da TMovirecDao." + carriage return + "Motivo: " + the cause.
class TMovirecDao : public db::TDaoModelo<TMovirec> {
public:
    explicit TMovirecDao(TCustomConnection* Conexao);
    ~TMovirecDao() override;

    // Deletes every movement of the document.
    bool Excluir(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                 const QString& CodCliente);
    // The settlements (full or partial, not reversed) that match the
    // filter. By Tipo: 0 those made outside any liquidation, 1 those of a
    // receivables liquidation, 2 of a settlement by value, 3 of an
    // integrated settlement; any other, all.
    std::unique_ptr<TColMovirec> RetornarLiquidacoes(const TFiltroMovirec& Filtro, quint8 Tipo);
    // The first movement where the condition holds; a condition that
    // begins with WHERE goes as it is, any other gets WHERE in front.
    std::unique_ptr<TMovirec> RetornarPrimeiro(const TCondicaoSQL& Filtro = {});
    // What the movement's document still owed just before that movement:
    // its entry value plus the interest, less the discounts and the amounts
    // of the settlements numbered before it (reversed ones apart), to four
    // decimal places.
    double ValorEmAbertoAntes(const TMovirec& Movirec);

    // The current row of a query over MOVIREC (every held column and the
    // payment form present) as a new movement.
    std::unique_ptr<TMovirec> CriarMovirec(TSQLQuery& Query);
    // The conditions of the filter's filled fields, each opened by "AND".
    static TCondicaoSQL MontarFiltro(const TFiltroMovirec& Filtro);

    // The kind and number of every movement of the document, by number.
    QList<QPair<QString, QVariant>> MovimentosDoDocumento(const QString& CodEmpresa, const QString& TipoDocto,
                                                          const QString& CodDocto, const QString& CodCliente);
    // Deletes the movements of the at-sight receivables ("AV") of the
    // origin document, prepared once for the DAO's life.
    void ExcluiAVistaDaOrigem(const QString& CodEmpresa, const QString& NumDocOrig);
    // Marks as returns ("09") the client's movements of the documents of
    // the origin whose value is 0, in a transaction of their own unless one
    // is running.
    void MarcarDevolucao(const QString& CodEmpresa, const QString& CodCliente, const QString& NumDocOrig);

    // The sum of the movements (alias M) of the condition; 0 for none.
    double SomaMovimentos(const TCondicaoSQL& Movimentos);

    // What the issuing form reads and writes of the receivables' movements.

    // Whether the document has the movement of that number and kind.
    bool ExisteMovimento(const QString& CodEmpresa, const QString& TipoDocto, const QString& NumOrd,
                         const QString& TipoMov, const QString& CodCliente, const QString& CodDocto);
    // A movement of a sale return's deduction: no discount nor fine, not
    // reversed.
    void InsereDeducaoDevolucao(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                const QString& CodCliente, const QString& TipoMov, const QString& NumOrd,
                                double ValorMov, const QDateTime& Movimento, const QDateTime& Vencimento,
                                const QString& DataHora, const QString& Usuario, const QString& CodOper);

    // The rows "AV" of branch "00" of the customer numbered by the order (the
    // first 8 characters of CODDOCTO) whose receivable no bank holds
    // (no DOCUREC row of the same key with CODBANCO other than '9999') become
    // "NF" of the invoice number (the rest of the code kept).
    void RenumeraPlu(const QString& CodCliente, const QString& CodPedido, const QString& NumNf);

    // Opens Query (text replaced) on TIPOMOV and NUMORD of the document's
    // movements that have both, in that order.
    void AbreMovimentosDoDocumento(TSQLQuery& Query, const QString& CodEmpresa, const QString& CodCliente,
                                   const QString& TipoDocto, const QString& CodDocto);

    // --- the several-orders billing ----------------------------------------
    // Deletes the movements of the document of that key.
    void ExcluiMovimentosDocumento(const QString& CodEmpresa, const QString& CodCliente, const QString& TipoDocto,
                                   const QString& CodDocto);
    // The NFS-e engine's move of a duplicate's movements ("DP") to the
    // invoice issued for it.
    void PassaDuplicataParaNota(const QString& CodEmpresa, const QString& CodCliente, const QString& Duplicata,
                                const QString& NumNF, const QDateTime& Movimento, const QString& DataHora,
                                double Valor);

    // A movement written by the generation of a payment term's receivables,
    // each column as the generation fills it.
    struct TLinhaCondicao {
        QString CodEmpresa, TipoDocto, CodDocto, CodCliente, TipoMov, NumOrd;
        double ValorMov = 0, ValorDesc = 0;
        QDateTime Dt_Movimento, Dt_Vencimento;
        QString CodFormaPgto, ContaCxa, DataHora, Usuario, CodOper, CodBancoAnt, CodBancoAt, CodCartAnt, CodCartAt;
        int SequenciaEnceLiq = 0;
    };
    // Inserts it (no interest, no bank of payment, generated by the system,
    // not reversed); failures pass unchanged.
    void InserirDaCondicao(const TLinhaCondicao& Linha);

private:
    std::unique_ptr<TMovirec> criar(const db::TLeitorModelo& Leitor, TSQLQuery& Query);

    TCustomConnection* conexao_;
    std::unique_ptr<TForpgtoDao> formas_;

public:
    // --- the billing cancellation ------------------------------------------
    // Deletes the document's sale-return movements ("09"), only those of
    // that entry number when NumOrd is not empty; the rows deleted.
    int ExcluiDevolucoesDocumento(const QString& CodEmpresa, const QString& TipoDocto, const QString& CodDocto,
                                  const QString& CodCliente, const QString& NumOrd);
};
