#pragma once

#include <QList>
#include <QString>

class TCustomConnection;

namespace operacoes {

// A card administrator or a finance company as the link lookup of the
// operation type lists it.
struct TVinculoFinanceiro {
    QString Codigo;
    QString Nome;

    bool operator==(const TVinculoFinanceiro&) const = default;
};

// What the operation type's option rules read: the invoice layouts' single
// invoice switch and the card administrators and finance companies a type
// may be linked to; on the connection given (not owned), in its
// transaction; every value bound; failures pass unchanged.
class TConsultasOpcoesOperacao {
public:
    explicit TConsultasOpcoesOperacao(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The invoice layout issues one invoice per document: the row of
    // TABULANF named "GERA NOTA UNICA" (in any case) is selected, or else a
    // row of that name of some branch's layout in TABULANFEMP is.
    bool GeraNotaUnica();

    // The card administrators (CARTCON) by name.
    QList<TVinculoFinanceiro> AdministradorasCartao();
    // The finance companies (FINANCEIRA) by description.
    QList<TVinculoFinanceiro> Financeiras();

private:
    TCustomConnection* conexao_;
};

}  // namespace operacoes
