#pragma once

#include <QString>

class TSQLConnection;

// Deletes an item of an old-style quote (its row, its promotion row and its
// kit components) once a pre-sale replaced the quote. Each operation is one
// DELETE; true when it deleted at least one row. A failure raises "Ocorreu
// um erro ao tentar apagar os dados da TOrcitemDaoImpl.\rMotivo: " and the
// driver's message.
class TOrcitemDaoImpl {
public:
    explicit TOrcitemDaoImpl(TSQLConnection* Conexao) : conexao_(Conexao) {}

    bool ExcluirOrcitem(const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                        const QString& Codgrade);
    bool ExcluirOrcitempromocao(const QString& Codempresa, const QString& Codorc, const QString& Codprod);
    bool ExcluirOrcitenskit(const QString& Codempresa, const QString& Codorc, const QString& Codprod);

private:
    bool excluir(const QString& Tabela, const QString& Codempresa, const QString& Codorc, const QString& Codprod,
                 const QString* Codgrade);

    TSQLConnection* conexao_;
};
