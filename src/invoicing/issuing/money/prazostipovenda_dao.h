#pragma once

#include <QString>
#include <QStringList>

class TCustomConnection;

// The payment terms each sale type allows (PRAZOSTIPOVENDA), on the
// connection given (not owned), in whatever transaction it holds.
class TPrazostipovendaDao {
public:
    explicit TPrazostipovendaDao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The terms of the sale type as stored; empty when it names none.
    QStringList PrazosDoTipoVenda(const QString& CodTVenda);
    // The sale types register: the terms of the type all deleted, and one
    // term allowed to it.
    void ExcluirDoTipoVenda(const QString& CodTVenda);
    void Inserir(const QString& CodTVenda, const QString& CodPrazo);

private:
    TCustomConnection* conexao_;
};
