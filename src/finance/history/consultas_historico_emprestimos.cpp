/*
 * Composes the loans query without running it: the text and its bound values are returned together
 * in a TCondicaoSQL. The period and the type add their conditions to a filter placed between the
 * fixed "where" and the "group by".
 */
#include "finance/history/consultas_historico_emprestimos.h"

using namespace Qt::Literals::StringLiterals;

TCondicaoSQL TConsultasHistoricoEmprestimos::ConsultaEmprestimos(const QString& CodCliente, const QDate& DataIni,
                                                                 const QDate& DataFim, TTipoEmprestimoHistorico Tipo)
{
    TCondicaoSQL consulta;
    consulta.Parametros.append({u"PCODCLIENTE"_s, CodCliente});
    QString filtro;
    // With just one valid date no period is applied. The two values are added only along with the
    // text that names them, and "between" includes both ends.
    if (DataIni.isValid() && DataFim.isValid()) {
        filtro += u"  and C.DT_EMPRESTIMO between :PDATAINI and :PDATAFIM\r"_s;
        consulta.Parametros.append({u"PDATAINI"_s, DataIni});
        consulta.Parametros.append({u"PDATAFIM"_s, DataFim});
    }
    QString ordem = u"C.DT_EMPRESTIMO"_s;
    if (Tipo == TTipoEmprestimoHistorico::Emprestimo) {
        filtro += u"  and C.TIPOEMPRESTIMO = 'E'\r"_s;
        ordem = u"C.CODEMPRESTIMO"_s;
    } else if (Tipo == TTipoEmprestimoHistorico::Devolucao) {
        filtro += u"  and C.TIPOEMPRESTIMO = 'D'\r"_s;
        ordem = u"C.CODDEVOLUCAO"_s;
    }
    // The filter pieces end in "\r" so that "group by" starts as a separate word. A line of 3
    // units at 10.00 has a TOTAL of 30.00.
    consulta.Texto = u"select C.CODEMPRESTIMO, C.DT_EMPRESTIMO, C.TIPOEMPRESTIMO, I.CODPROD, PR.DESCRICAO,\r"_s
                     u"       I.QUANTIDADE, I.PRECOUNIT, C.CODDEVOLUCAO,\r"_s
                     u"       sum(I.QUANTIDADE * I.PRECOUNIT) as TOTAL\r"_s
                     u"from EMPRESTIMOC C\r"_s
                     u"join EMPRESTIMOI I on I.CODEMPRESA = C.CODEMPRESA and I.CODEMPRESTIMO = C.CODEMPRESTIMO\r"_s
                     u"     and I.TIPOEMPRESTIMO = C.TIPOEMPRESTIMO\r"_s
                     u"join PRODUTO PR on PR.CODPROD = I.CODPROD\r"_s
                     u"where C.CODCLIENTE = :PCODCLIENTE\r"_s
                     + filtro
                     + u"group by C.CODEMPRESTIMO, C.DT_EMPRESTIMO, C.TIPOEMPRESTIMO, I.CODPROD, PR.DESCRICAO,\r"_s
                       u"         I.QUANTIDADE, I.PRECOUNIT, C.CODDEVOLUCAO\r"_s
                       u"order by "_s
                     + ordem;
    return consulta;
}
