#pragma once

#include "refdata/financeiro/contact.h"
#include "refdata/financeiro/contact_dao.h"

#include <QString>
#include <memory>

class TCustomConnection;

// The chart-of-accounts chooser's reads and rules: which accounts it lists,
// what it tells when it has none, and which of them the search box keeps.
// Works on the connection given (not owned).
class TPesquisaContas {
public:
    explicit TPesquisaContas(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The chooser's filter: the logged branch when CodEmpresa is empty, and
    // the branch only when accounts are kept per branch.
    static TFiltroContas Filtro(const QString& CodEmpresa, const QString& NatLancamentos, const QString& NatSaldo,
                                bool PermiteSintetica, int Ordem);
    // The title for the posting nature: "Contas Contábeis Crédito",
    // "... Débito", "... Indiferentes"; empty for any other.
    static QString Titulo(const QString& NatLancamentos);

    struct TConsulta {
        std::unique_ptr<TColContact> Contas;  // null when the read failed
        QString Aviso;                        // what to tell when there is none to choose
    };
    // The accounts of the filter. A failure to read them, or no account,
    // comes back with the text the user is told.
    TConsulta Consulta(const TFiltroContas& Filtro);

    // Whether the search box keeps the account: the beginning of the
    // analytic code (Por 0), the exact reduced number (1) or the beginning
    // of the description (2); a blank text keeps all.
    static bool Passa(const TContact& Conta, int Por, const QString& Texto);
    // "Crédito", "Débito", "Indiferente" for C, D, I; empty for any other.
    static QString NaturezaPorExtenso(const QString& Natureza);

private:
    TCustomConnection* conexao_;
};
