/*
 * Reads a customer's service orders, and the services and parts of one order, into plain structs.
 * Each method builds one statement, runs it through db::TodasLinhas and copies the rows one by one
 * in the order the statement sorts them. The IdOsCabecalho that OrdensServico returns is the key
 * ServicosOS and PecasOS take. Status filters become numbered parameters, and the helper that
 * writes them also extends the value list, so the text must be complete before that list is used.
 */
#include "finance/history/consultas_historico_os.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// "(:PREFIXO0, :PREFIXO1, ...)" with the values, for an IN list of the
// program's own codes.
QString listaParametros(const QString& Prefixo, const QList<int>& Valores, db::ValoresSql& Parametros)
{
    // Each value gets a numbered name, used both in the text and in Parametros: prefix STATUS with
    // the values 2 and 5 gives "(:STATUS0, :STATUS1)" and adds STATUS0 = 2 and STATUS1 = 5. The
    // prefix must not produce a name already in Parametros.
    QStringList nomes;
    for (int i = 0; i < Valores.size(); ++i) {
        const QString nome = Prefixo + QString::number(i);
        nomes << u":"_s + nome;
        Parametros.append({nome, Valores.at(i)});
    }
    return u"("_s + nomes.join(u", "_s) + u")"_s;
}

}  // namespace

// The left join keeps orders that have no closing yet; their order and quote codes are then null
// in the row. CodEmpresa and CodCliente are both compared as given, so an empty branch does not
// widen the search.
QList<TOrdemServicoLida> TConsultasHistoricoOS::OrdensServico(const QString& CodEmpresa, const QString& CodCliente,
                                                              const QList<int>& StatusOcultos)
{
    db::ValoresSql valores{{u"CODEMPRESA"_s, CodEmpresa}, {u"CODCLIENTE"_s, CodCliente}};
    QString sql = u"SELECT c.CODEMPRESA, c.IDOS_OSCABECALHO, c.DATAABERTURAOS, c.STATUSOS, c.VALORSERVICOPROPRIO,\r"
                  u"  c.VALORSERVICOTERCEIRO, c.VALORPECAS, c.VALORDESLOCAMENTO, c.VALORDESCONTO,\r"
                  u"  e.CODPEDIDO, e.CODORC\r"
                  u"FROM OS_OSCABECALHO c\r"
                  u"LEFT JOIN OS_OSENCERRAMENTO e ON e.IDOS_OSCABECALHO = c.IDOS_OSCABECALHO\r"
                  u"WHERE c.CODEMPRESA = :CODEMPRESA AND c.CODCLIENTE = :CODCLIENTE\r"_s;
    // With nothing to hide the condition is left out altogether, because an empty list would
    // produce "()", which SQL does not accept.
    if (!StatusOcultos.isEmpty())
        sql += u"  AND c.STATUSOS NOT IN "_s + listaParametros(u"STATUS"_s, StatusOcultos, valores) + u"\r"_s;
    sql += u"ORDER BY c.IDOS_OSCABECALHO"_s;
    QList<TOrdemServicoLida> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida linha(l);
        TOrdemServicoLida os;
        os.CodEmpresa = linha.Texto("CODEMPRESA");
        os.IdOsCabecalho = linha.Inteiro("IDOS_OSCABECALHO");
        // Taken straight from the row's variant. A null date becomes an invalid QDateTime, so test
        // isValid() before using it.
        os.DataAberturaOs = l.value(u"DATAABERTURAOS"_s).toDateTime();
        os.StatusOs = linha.Inteiro("STATUSOS");
        os.ValorServicoProprio = linha.Real("VALORSERVICOPROPRIO");
        os.ValorServicoTerceiro = linha.Real("VALORSERVICOTERCEIRO");
        os.ValorPecas = linha.Real("VALORPECAS");
        os.ValorDeslocamento = linha.Real("VALORDESLOCAMENTO");
        os.ValorDesconto = linha.Real("VALORDESCONTO");
        os.CodPedido = linha.Texto("CODPEDIDO");
        os.CodOrc = linha.Texto("CODORC");
        r << os;
    }
    return r;
}

// The header is joined just to repeat its billing kind on each service line, so a line can be
// priced without reading the order again. An order without services gives an empty list.
QList<TServicoOSLido> TConsultasHistoricoOS::ServicosOS(int IdOsCabecalho)
{
    // The product's description needs its own alias: the row is a hash keyed by column name, and
    // two DESCRICAO columns could not both be kept. The left join keeps services whose code has no
    // product.
    const QString sql = u"SELECT s.IDOS_OSSERVICO, s.CODPROD, s.DESCRICAO, p.DESCRICAO AS DESCRICAOPRODUTO,\r"
                        u"  s.QUANTIDADE, s.TEMPOPADRAO, s.PRECOALTERADO, s.VALORDESCONTO, c.FATURARSERVICOSPOR\r"
                        u"FROM OS_OSSERVICO s\r"
                        u"JOIN OS_OSCABECALHO c ON c.IDOS_OSCABECALHO = s.IDOS_OSCABECALHO\r"
                        u"LEFT JOIN PRODUTO p ON p.CODPROD = s.CODPROD\r"
                        u"WHERE s.IDOS_OSCABECALHO = :IDOS_OSCABECALHO\r"
                        u"ORDER BY s.IDOS_OSSERVICO"_s;
    QList<TServicoOSLido> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, {{u"IDOS_OSCABECALHO"_s, IdOsCabecalho}})) {
        const db::TLinhaLida linha(l);
        TServicoOSLido s;
        s.IdOsServico = linha.Inteiro("IDOS_OSSERVICO");
        s.CodProd = linha.Texto("CODPROD");
        s.Descricao = linha.Texto("DESCRICAO");
        s.DescricaoProduto = linha.Texto("DESCRICAOPRODUTO");
        s.Quantidade = linha.Real("QUANTIDADE");
        s.TempoPadrao = linha.Real("TEMPOPADRAO");
        s.PrecoAlterado = linha.Real("PRECOALTERADO");
        s.ValorDesconto = linha.Real("VALORDESCONTO");
        s.FaturarServicosPor = linha.Inteiro("FATURARSERVICOSPOR");
        r << s;
    }
    return r;
}

// Returns one entry per requisition line, without adding up: a product requested in two
// requisitions appears twice, each time with its own IdOsRequisicao.
QList<TPecaOSLida> TConsultasHistoricoOS::PecasOS(int IdOsCabecalho, const QList<int>& StatusRequisicao)
{
    db::ValoresSql valores{{u"IDOS_OSCABECALHO"_s, IdOsCabecalho}};
    // The quantity is what was requested less what came back, nulls counting as 0: 5 requested and
    // 2 returned give 3, while 2 requested and 2 returned give 0 and the line is dropped. The
    // WHERE repeats the expression because it cannot refer to the QTDE alias, so change both
    // together. listaParametros fills valores while this text is being put together.
    const QString sql =
        u"SELECT r.IDOS_REQUISICAO, rp.CODPROD, p.REFERENCIA, p.REFFABRICANTE, pr.IMPRIMIRPECASOSCOM,\r"
        u"  rp.DESCRICAO, CAST(COALESCE(rp.QTDEREQUISITADA, 0) - COALESCE(rp.QTDEDEVOLVIDA, 0) AS DOUBLE PRECISION)"
        u" AS QTDE,\r"
        u"  rp.PRECOALTERADO, rp.VALORDESCONTO\r"
        u"FROM OS_REQUISICAO r\r"
        u"JOIN OS_REQUISICAOPECA rp ON rp.IDOS_REQUISICAO = r.IDOS_REQUISICAO\r"
        u"LEFT JOIN PRODUTO p ON p.CODPROD = rp.CODPROD\r"
        u"LEFT JOIN COMPPROD cp ON cp.CODPROD = rp.CODPROD AND cp.CODEMPRESA = r.CODEMPRESA AND cp.CODGRADE = '0000'\r"
        u"LEFT JOIN OS_PROPRIEDADE pr ON pr.CODEMPRESA = r.CODEMPRESA\r"
        u"WHERE r.IDOS_OSCABECALHO = :IDOS_OSCABECALHO AND r.TIPOREQUISICAO = 0\r"
        u"  AND r.STATUSREQUISICAO IN "_s +
        listaParametros(u"STATUS"_s, StatusRequisicao, valores) +
        u"\r  AND COALESCE(rp.QTDEREQUISITADA, 0) - COALESCE(rp.QTDEDEVOLVIDA, 0) > 0\r"
        u"ORDER BY rp.CODPROD"_s;
    QList<TPecaOSLida> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida linha(l);
        TPecaOSLida p;
        p.IdOsRequisicao = linha.Inteiro("IDOS_REQUISICAO");
        p.CodProd = linha.Texto("CODPROD");
        p.Referencia = linha.Texto("REFERENCIA");
        p.RefFabricante = linha.Texto("REFFABRICANTE");
        // The left join yields null when the branch has no OS_PROPRIEDADE row. The value -1, also
        // the struct's default, keeps that case apart from a stored 0.
        p.ImprimirPecasOsCom = linha.Nulo("IMPRIMIRPECASOSCOM") ? -1 : linha.Inteiro("IMPRIMIRPECASOSCOM");
        p.Descricao = linha.Texto("DESCRICAO");
        p.Quantidade = linha.Real("QTDE");
        p.PrecoAlterado = linha.Real("PRECOALTERADO");
        p.ValorDesconto = linha.Real("VALORDESCONTO");
        r << p;
    }
    return r;
}
