#pragma once

#include "core/db/condicao_sql.h"

#include <QDate>
#include <QString>

// The choice of the loans page's "Tipo" group, in its order.
enum class TTipoEmprestimoHistorico { Emprestimo = 0, Devolucao = 1, Todos = 2 };

// The read of the customer history's "Empréstimo" page: the goods lent to
// the customer and their returns, line by line.
class TConsultasHistoricoEmprestimos {
public:
    // A period is applied when both dates are valid.
    static TCondicaoSQL ConsultaEmprestimos(const QString& CodCliente, const QDate& DataIni, const QDate& DataFim,
                                            TTipoEmprestimoHistorico Tipo);
};
