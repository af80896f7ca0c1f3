#pragma once

#include <QDate>
#include <QString>
#include <memory>

class TFormaCheque;
class TFormaPagamentoMovanta;
class TSQLConnection;
class TSQLQuery;

// Stores the cheques of a billed sale into custody (PRETERC) inside the
// caller's transaction; it keeps the connection it is given and does not
// own it.
class TFormaChequeDAO {
public:
    explicit TFormaChequeDAO(TSQLConnection* Conexao);
    ~TFormaChequeDAO();

    // Every cheque of the composite, in order, under the document RefTipo +
    // RefCod (Rotulo names it in the history: "Pedido", "NF"). The origin
    // is OrigemTipo + OrigemCod, or the closed service order it came from;
    // a cheque already kept (under that origin first, else under any) is
    // updated and keeps the origin it was kept with, a new one is inserted
    // with no origin. Raises "Falha ao gravar cheque. Motivo: " + the
    // cause.
    void GravarCheques(const QString& CodEmpresa, const QString& OrigemTipo, const QString& OrigemCod,
                       const QString& RefTipo, const QString& RefCod, const QString& Usuario,
                       const TFormaPagamentoMovanta& Forma, const QString& Rotulo);
    // Whether the branch keeps that cheque: under NumDocOrig first, else
    // under any origin. NumDocOrig becomes the origin of the row found
    // (empty when none).
    bool ExisteCheque(const QString& CodEmpresa, const QString& CodBanco, QString& NumDocOrig,
                      const QString& NumCheque, const QString& Conta, const QString& CodAgen);
    // The closed service order of that order type and code, the customer
    // and the branch: IdOS becomes its id, untouched when there is none.
    void RetornaOrdemServico(const QString& CodEmpresa, const QString& TipoPedido, QString& IdOS,
                             const QString& CodCliente, const QString& CodPedido);

    // One cheque received at the counter's sale closing, as it is kept.
    struct TChequeRecebido {
        QString CodEmpresa, CodBanco, CodAgen, Conta, NumCheque, NomeBanco;
        QDate DtEmissao, DtEntrada;
        QString CodCliente, Sacado, CodMoeda;
        double VlrCheque = 0;
        QString Historico, NumDocOrig, Lancado, Usuario;
    };
    // Inserts it in the caller's transaction; failures pass unchanged.
    void InserirChequeRecebido(const TChequeRecebido& Cheque);
    // Deletes the branch's kept cheque of that bank, agency, account and
    // number; failures pass unchanged.
    void ExcluirCheque(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                       const QString& Conta, const QString& NumCheque);

private:
    TSQLConnection* conexao_;
    // The insert and delete of a closing's cheques, kept with the DAO so
    // each is prepared once for all its cheques.
    std::unique_ptr<TSQLQuery> insercao_, exclusao_;
    TSQLQuery& consulta(std::unique_ptr<TSQLQuery>& Consulta);

public:
    // The billing cancellation: the cheque handed back to the document it
    // came from (NUMDOCORIG = Origem, NUMDOCORIGPED emptied) with its new
    // history; failures pass unchanged.
    void DevolveChequeAOrigem(const QString& CodEmpresa, const QString& CodBanco, const QString& CodAgen,
                              const QString& Conta, const QString& NumCheque, const QString& Historico,
                              const QString& Origem);
};
