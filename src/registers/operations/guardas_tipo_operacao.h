#pragma once

#include <QString>

class IVisaoCadTipoOP;
class TSQLConnection;

// The guards of the operation-type register's save and delete, on the
// connection given (not owned), in its running transaction; database
// failures pass unchanged.
class TGuardasTipoOperacao {
public:
    explicit TGuardasTipoOperacao(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // Before an alteration writes anything: the type the point of sale uses
    // for exchanges (PARAFAT.TPOPTROCA, read now) must stay an entry by the
    // company's own document ("A") marked "Devolução de Vendas"; otherwise
    // the user is told why and the answer is false. Any other code: true.
    bool FValidaOperacaoTroca(const IVisaoCadTipoOP& Visao);
    // First step of a deletion: true, after the user is told the type may
    // only be deactivated, when documents or movements use it.
    bool FOperacaoEmUso(const QString& CodOper);
    // Inside the deletion's transaction: every user's access to the type
    // (CDOPERC_CADUSUA).
    void PApagaUsuariosOperacao(const QString& CodOper);

private:
    TSQLConnection* conexao_;
};
