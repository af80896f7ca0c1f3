#pragma once

#include "core/db/condicao_sql.h"

#include <QString>
#include <QStringList>
#include <optional>

class TCustomConnection;

// The sub-pages of the history's cheques, in tab order.
enum class TSubPaginaCheques { Ambos, Baixados, NaoBaixados, Devolvidos };

// The figures below a cheque grid.
struct TTotaisCheques {
    double Total = 0;
    int Quantidade = 0;
    double SomaPrazos = 0;  // the days between issue and entry, summed
};

// The reads of the customer history's "Cheques" page (PRETERC with the
// custody bank and portfolio).
class TConsultasHistoricoCheques {
public:
    explicit TConsultasHistoricoCheques(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // Whether PRETERC has both CHDEVOLVIDO and CGCCPF, asked of a statement
    // that returns no row: older databases lack them.
    bool TemColunasDevolucao();

    // The cheques of the customer on the sub-page, of the branch when one is
    // given (empty: every branch), in the order of the fields given (only the
    // grids' own fields count; none: company, bank, agency, account).
    // ComDevolucao: the table has CHDEVOLVIDO and CGCCPF.
    static TCondicaoSQL ConsultaCheques(const QString& CodCliente, const QString& Filial, TSubPaginaCheques SubPagina,
                                        const QStringList& Ordem, bool ComDevolucao);
    TTotaisCheques Totais(const QString& CodCliente, const QString& Filial, TSubPaginaCheques SubPagina);

private:
    TCustomConnection* conexao_;
};

// "R$" and the total as the cheque pages show it.
QString TextoTotalCheques(double Total);
// The average term in whole days; none without cheques (the label keeps
// its text then).
std::optional<int> PrazoMedioCheques(const TTotaisCheques& Totais);
