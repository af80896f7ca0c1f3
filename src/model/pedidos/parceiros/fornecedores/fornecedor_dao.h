#pragma once

#include "core/db/dao_tabela.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"

#include <memory>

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
