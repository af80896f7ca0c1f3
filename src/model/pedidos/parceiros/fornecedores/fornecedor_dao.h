#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"

#include <memory>

class TSQLQuery;

// The suppliers (FORNECE): read, and their tie to a customer written.
// Nothing found is no error; failures reach the caller unchanged.
class TFornecedorDaoImpl : public db::TDaoModelo<TFornecedor> {
public:
    explicit TFornecedorDaoImpl(TCustomConnection* Conexao);

    std::unique_ptr<TFornecedor> RetornaFornecedor(const QString& Codfornec);
    // The first supplier the condition selects (an empty one: the first of
    // the table), or nullptr.
    std::unique_ptr<TFornecedor> RetornaFornecedorCondicao(const TCondicaoSQL& Condicao);
    // The CNPJ/CPF of the supplier registered for the customer as stored;
    // empty when none.
    QString RetornaCgccpfDoCliente(const QString& Codcliente);

    // The invoice entry form's returns (entryform/specialdocs).
    // CODCLIENTE of the supplier, as read; empty without one.
    QString ClienteDoFornecedor(const QString& Codfornec);

    // The customer register's supplier tie (registers/customers).
    // CODCLIENTE of the supplier of that code becomes Codcliente (an empty
    // one unties it).
    void AmarraClienteFornecedor(const QString& Codcliente, const QString& Codfornec);
    // Every supplier tied to the customer but the one of code Mantido (an
    // empty one: every supplier) is untied.
    void DesamarraOutrosFornecedores(const QString& Codcliente, const QString& Mantido);

    // The supplier register's writes (registers/partners), each in the
    // caller's transaction.
    // The new supplier's row, every column of the model.
    void InsereFornecedor(const TFornecedor& Fornecedor);
    // The row of the supplier's code takes every column of the model; the
    // rows changed.
    int AtualizaFornecedor(const TFornecedor& Fornecedor);
    // ATIVO becomes "N"; the rows changed.
    int DesativaFornecedor(const QString& Codfornec);
    // The row removed; the rows deleted.
    int ExcluiFornecedor(const QString& Codfornec);
    // The highest code among those not beginning with "F" (and beginning
    // with Prefixo when given); empty when there is none.
    QString MaiorCodigo(const QString& Prefixo = {});
    // Opens Query (text replaced) on every column of the supplier.
    void AbreFornecedor(TSQLQuery& Query, const QString& Codfornec);
};

// The suppliers for the business objects, on the business layer's shared
// connection, found by code or by CNPJ/CPF. One object for the program,
// created on first use.
class TFornecedorBO {
public:
    static TFornecedorBO* getInstancia();
    // Frees the object (end of the process, and between tests).
    static void destruirInstancia();

    TFornecedorBO(const TFornecedorBO&) = delete;
    TFornecedorBO& operator=(const TFornecedorBO&) = delete;
    ~TFornecedorBO();

    // A text of fewer than 7 characters is a supplier code, any other a
    // CNPJ or CPF; nullptr when none matches.
    std::unique_ptr<TFornecedor> RetornaFornecedor(const QString& CodigoOuCnpj);
    // The supplier's name; empty when none matches.
    QString RetornaNomeFornecedor(const QString& CodigoOuCnpj);

private:
    TFornecedorBO() = default;
    std::unique_ptr<TFornecedorDaoImpl> dao_;
};
