#pragma once

#include <QString>
#include <memory>

class TFormaConvenio;
class TSQLConnection;
class TSQLQuery;

// Stores the covenant and card entries of a billed sale inside the caller's
// transaction; it keeps the connection it is given and does not own it.
// Failures are raised as "Falha ao gravar convênio, tabela <Tabela>.
// Motivo: " + the cause; what earlier entries wrote stays in the caller's
// transaction.
class TFormaConvenioDAO {
public:
    explicit TFormaConvenioDAO(TSQLConnection* Conexao);
    ~TFormaConvenioDAO();

    // The entries of one order (CONVENCEFAT), in order: a new covenant and
    // registration inserts its row, one the order already has adds the
    // entry's total to that row's value.
    void GravarConvEncefat(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                           const TFormaConvenio& Forma);
    // The entries of an invoice of several orders (CONVENCEFATVARPED), on
    // the shared connection: a row already there gets the entry's member
    // and total, a new one is inserted.
    void GravarConvEncefatVarPed(const QString& CodEmpresa, const QString& NumeroNF, const QString& Serie,
                                 const TFormaConvenio& Forma);

    // One entry of a counter sale's closing as its CONVENCEFAT row, in the
    // caller's transaction; failures pass unchanged.
    void InserirConvenioPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                               const QString& Convenio, const QString& Matricula, const QString& Conveniado,
                               double Valor);

private:
    TSQLConnection* conexao_;
    // The insert of a closing's entries, kept with the DAO so it is
    // prepared once for all of them.
    std::unique_ptr<TSQLQuery> insercaoPedido_;

public:
    // Removes the covenant entries of one order (CONVENCEFAT), in the
    // caller's transaction.
    void ExcluiDoPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido);
};
