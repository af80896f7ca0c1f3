/*
 * Builds, without running it, the statement listing a customer's card and agreement orders. The
 * values travel as named parameters beside the text.
 */
#include "finance/history/consultas_historico_cartao.h"

using namespace Qt::Literals::StringLiterals;

TCondicaoSQL TConsultasHistoricoCartao::ConsultaCartaoConvenio(const QString& CodCliente, const QString& Filial)
{
    TCondicaoSQL consulta;
    consulta.Parametros.append({u"PCODCLIENTE"_s, CodCliente});
    QString filtro;
    // The condition and its parameter are added together, so the text never names a parameter that
    // has no value.
    if (!Filial.isEmpty()) {
        filtro = u"  and P.CODEMPRESA = :PCODEMPRESA\r"_s;
        consulta.Parametros.append({u"PCODEMPRESA"_s, Filial});
    }
    // The receivable the agreement became: by the order as its origin, or,
    // for one that came from a service order, by its code.
    consulta.Texto = u"select P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, CC.NOME, CV.VALOR\r"_s
                     u"from PEDIDOC P\r"_s
                     u"join CONVENCEFAT CV on CV.CODEMPRESA = P.CODEMPRESA and CV.TIPOPEDIDO = P.TIPOPEDIDO\r"_s
                     u"     and CV.CODPEDIDO = P.CODPEDIDO\r"_s
                     u"join CARTCON CC on CC.CODIGO = CV.CONVENIO\r"_s
                     u"join DOCUREC D on D.CODEMPRESA = P.CODEMPRESA\r"_s
                     u"     and (D.NUMDOCORIG = P.TIPOPEDIDO || P.CODPEDIDO\r"_s
                     u"       or (D.NUMDOCORIG starting with 'OS'\r"_s
                     u"           and D.CODDOCTO starting with P.TIPOPEDIDO || P.CODPEDIDO))\r"_s
                     u"where P.CODCLIENTE = :PCODCLIENTE\r"_s
                     u"  and coalesce(P.FATURADO, 'N') <> 'X'\r"_s
                     + filtro
                     + u"group by P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, CC.NOME, CV.VALOR\r"_s
                       u"order by P.DATAPEDIDO desc"_s;
    // The grouping repeats the selected columns with no aggregate, so an order with several
    // matching receivables appears once. The joins drop orders lacking an agreement or a
    // receivable, and a null FATURADO counts as 'N', which keeps its order in.
    return consulta;
}
