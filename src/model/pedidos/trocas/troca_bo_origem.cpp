// The origin documents of an exchange: the search of the documents a
// customer bought the goods on, the items still open for exchange, and the
// checks the exchange screen runs on the chosen document.
#include "access/sessao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "model/estoque/entregas/entregai_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_consulta.h"
#include "model/pedidos/trocas/troca_item.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais.h"

namespace {

using Par = QPair<QString, QVariant>;

QString filialLogada()
{
    return TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
}

void adicionaValor(TCondicaoSQL& C, const QString& Nome, const QVariant& Valor)
{
    C.Parametros << Par(Nome, Valor);
}

// The quantity of the item already exchanged from this document (:EXC for
// the document's own exchanges), and the parts of the item query that
// measure what is still open: exchanged here or on the order that imported
// a pre-sale, returned on invoices, NFC-e or orders, returned on coupons.
const char* const kQtdeTroca =
    "COALESCE((SELECT SUM(T.QUANTIDADE) FROM TROCA_ITEM T WHERE T.CODEMPRESADOCTOORIGEM = I.CODEMPRESA AND "
    "T.TIPODOCTOORIGEM = I.TIPOPEDIDO AND T.CODDOCTOORIGEM = I.CODPEDIDO AND T.CODPROD = I.CODPROD AND "
    "T.CODGRADE = I.CODGRADE), 0)";
const char* const kQtdeTrocaFiscal =
    "CASE WHEN I.TIPOPEDIDO = '55' THEN COALESCE((SELECT SUM(T.QUANTIDADE) FROM TROCA_ITEM T INNER JOIN PEDIDOC F "
    "ON F.CODEMPRESA = T.CODEMPRESADOCTOORIGEM AND F.TIPOPEDIDO = T.TIPODOCTOORIGEM AND F.CODPEDIDO = "
    "T.CODDOCTOORIGEM WHERE F.CODEMPRESA = I.CODEMPRESA AND F.CODCLIENTE = P.CODCLIENTE AND "
    "F.TIPOPEDIDOIMPORTADO = '55' AND F.CODPEDIDOIMPORTADO = I.CODPEDIDO AND T.CODPROD = I.CODPROD AND "
    "T.CODGRADE = I.CODGRADE), 0) ELSE 0 END";
const char* const kQtdeDevolNF =
    "COALESCE((SELECT SUM(D.QUANTIDADE) FROM PEDIDOIDEVOLUCAO D WHERE D.CODEMPRESA = I.CODEMPRESA AND "
    "D.CODPROD = I.CODPROD AND D.CODGRADE = I.CODGRADE AND ("
    "(D.TIPODOCTOORIGEM = 'NF' AND EXISTS (SELECT 1 FROM NFSAIDC N WHERE N.CODEMPRESA = I.CODEMPRESA AND "
    "N.TIPOPEDIDO = I.TIPOPEDIDO AND N.CODPEDIDO = I.CODPEDIDO AND N.NUMNF = D.DOCTOORIGEM AND "
    "N.SERIE = D.COMPDOCTOORIGEM)) OR "
    "(D.TIPODOCTOORIGEM = 'NC' AND COALESCE(D.IDTROCA, '') = '' AND "
    "D.COMPDOCTOORIGEM = SUBSTRING(I.CODPEDIDO FROM 1 FOR 2) AND "
    "D.DOCTOORIGEM = '00' || SUBSTRING(I.CODPEDIDO FROM 3 FOR 8)) OR "
    "(D.TIPODOCTOORIGEM = 'PD' AND D.DOCTOORIGEM = I.CODPEDIDO AND D.COMPDOCTOORIGEM = I.TIPOPEDIDO))), 0)";
const char* const kQtdeDevolECF =
    "COALESCE((SELECT SUM(D.QUANTIDADE) FROM PEDIDOIDEVOLUCAO D WHERE D.CODEMPRESA = I.CODEMPRESA AND "
    "D.CODPROD = I.CODPROD AND D.CODGRADE = I.CODGRADE AND D.TIPODOCTOORIGEM = 'CF' AND "
    "SUBSTRING(D.COMPDOCTOORIGEM FROM 3 FOR 2) || D.DOCTOORIGEM = I.CODPEDIDO), 0)";

}  // namespace

void TTrocaBO::MontaSqlDocumentosOrigem(const TFiltroDocumentosOrigem& Filtro, TCondicaoSQL& SqlDocumentos,
                                        TCondicaoSQL& SqlItens)
{
    try {
        QStringList tipos;
        if (Filtro.TipoNota)
            tipos << QStringLiteral("51");
        if (Filtro.TipoPreVenda && !Filtro.SemPreVenda)
            tipos << QStringLiteral("55");
        if (Filtro.TipoCupom)
            tipos << QStringLiteral("56");
        if (Filtro.TipoOS)
            tipos << QStringLiteral("65");
        if (tipos.isEmpty()) {
            tipos << QStringLiteral("51");
            if (!Filtro.SemPreVenda)
                tipos << QStringLiteral("55");
            tipos << QStringLiteral("56") << QStringLiteral("65");
        }
        const bool faturados = Filtro.VisualizaPedidosFaturados > 0;

        TCondicaoSQL d;
        const QStringList operacoes = TCdopercDaoImpl(conexao()).Codigos(
            TCondicaoSQL(QStringLiteral("COALESCE(DEVVENDA, 'N') <> 'S' AND COALESCE(DEVCMP, 'N') <> 'S' AND "
                                        "TPOPERACAO IN ('2', '3', '4')")));
        const QStringList devolucoes =
            TCdopercDaoImpl(conexao()).Codigos(TCondicaoSQL(QStringLiteral("DEVVENDA = 'S'")));
        const QString listaOperacoes = ListaEmParametros(QStringLiteral("OPER"), operacoes, d);
        const QString listaTipos = ListaEmParametros(QStringLiteral("TIPO"), tipos, d);

        const QString importouPreVenda =
            QStringLiteral("(SELECT FIRST 1 X.%1 FROM PEDIDOC X WHERE X.CODEMPRESA = P.CODEMPRESA AND "
                           "X.CODCLIENTE = P.CODCLIENTE AND X.TIPOPEDIDO <> '55' AND X.TIPOPEDIDOIMPORTADO = '55' "
                           "AND X.CODPEDIDOIMPORTADO = P.CODPEDIDO")
            + (faturados ? QStringLiteral(" AND X.FATURADO = 'S'") : QString()) + QStringLiteral(")");
        QString interna =
            QStringLiteral("SELECT P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAPEDIDO, P.HORA, "
                           "P.CODCLIENTE || ' - ' || SUBSTRING(COALESCE(C.NOME, '') FROM 1 FOR 49) AS CLIENTE, "
                           "CASE WHEN P.TIPOPEDIDO = '51' AND P.TIPOPEDIDOIMPORTADO = '56' THEN P.CODPEDIDOIMPORTADO "
                           "WHEN P.TIPOPEDIDO = '55' THEN %1 ELSE '' END AS DOCTOFISCAL, "
                           "CASE WHEN P.TIPOPEDIDO = '51' AND P.TIPOPEDIDOIMPORTADO = '56' THEN P.TIPOPEDIDOIMPORTADO "
                           "WHEN P.TIPOPEDIDO = '55' THEN %2 ELSE '' END AS TIPODOCTOFISCAL, "
                           "(SELECT FIRST 1 N.NUMNF FROM NFEPEDI N WHERE N.TIPOPEDIDO = '55' AND "
                           "N.CODPEDIDO = P.CODPEDIDO AND N.CODEMPRESA = P.CODEMPRESA) AS NOTAVARIOSPEDIDOS, "
                           "P.CODVENDEDOR FROM PEDIDOC P INNER JOIN CLIENTE C ON C.CODCLIENTE = P.CODCLIENTE ")
                .arg(importouPreVenda.arg(QStringLiteral("CODPEDIDO")), importouPreVenda.arg(QStringLiteral("TIPOPEDIDO")));
        QString onde = QStringLiteral("WHERE P.CODEMPRESA = :CODEMPRESA");
        adicionaValor(d, QStringLiteral("CODEMPRESA"), filialLogada());
        if (!Filtro.Codprod.trimmed().isEmpty()) {
            interna += QStringLiteral("INNER JOIN PEDIDOI I ON I.CODEMPRESA = P.CODEMPRESA AND I.TIPOPEDIDO = "
                                      "P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO AND I.CODPROD = :CODPROD ");
            adicionaValor(d, QStringLiteral("CODPROD"), Filtro.Codprod);
        }
        if (!Filtro.Numserie.trimmed().isEmpty()) {
            interna += QStringLiteral("LEFT JOIN CONTSER S ON S.CODEMPRESA = P.CODEMPRESA AND S.TIPOMOV = "
                                      "P.TIPOPEDIDO AND S.DOCUMENTO = P.CODPEDIDO ");
            onde += QStringLiteral(" AND S.NUMSERIE = :NUMSERIE AND S.MOVATUAL = 'S'");
            adicionaValor(d, QStringLiteral("NUMSERIE"), Filtro.Numserie);
        }
        if (!Filtro.Codcliente.trimmed().isEmpty()) {
            onde += QStringLiteral(" AND P.CODCLIENTE = :CODCLIENTE");
            adicionaValor(d, QStringLiteral("CODCLIENTE"), Filtro.Codcliente);
        }
        if (!Filtro.CodVendedor.trimmed().isEmpty()) {
            onde += QStringLiteral(" AND P.CODVENDEDOR = :CODVENDEDOR");
            adicionaValor(d, QStringLiteral("CODVENDEDOR"), Filtro.CodVendedor);
        }
        if (!Filtro.Documentos.isEmpty()) {
            onde += QStringLiteral(" AND P.CODPEDIDO IN ") + ListaEmParametros(QStringLiteral("DOC"), Filtro.Documentos, d);
        } else {
            onde += QStringLiteral(" AND P.DATAPEDIDO BETWEEN :DATAINICIAL AND :DATAFINAL");
            adicionaValor(d, QStringLiteral("DATAINICIAL"), Filtro.DataInicial);
            adicionaValor(d, QStringLiteral("DATAFINAL"), Filtro.DataFinal);
        }
        onde += QStringLiteral(" AND P.TOTALPEDIDO > 0 AND P.CODOPER IN ") + listaOperacoes
                + QStringLiteral(" AND P.FATURADO = 'S' AND P.TIPOPEDIDO IN ") + listaTipos;
        const QString qtdeItens = QStringLiteral(
            "(SELECT COALESCE(SUM(Q.QUANTIDADE), 0) FROM PEDIDOI Q WHERE Q.CODEMPRESA = P.CODEMPRESA AND "
            "Q.TIPOPEDIDO = P.TIPOPEDIDO AND Q.CODPEDIDO = P.CODPEDIDO)");
        if (tipos.contains(QStringLiteral("56")))
            onde += QStringLiteral(" AND NOT (P.TIPOPEDIDO = '56' AND %1 <= (SELECT COALESCE(SUM(D.QUANTIDADE), 0) "
                                   "FROM PEDIDOIDEVOLUCAO D INNER JOIN PEDIDOC R ON R.CODEMPRESA = D.CODEMPRESA AND "
                                   "R.TIPOPEDIDO = D.TIPOPEDIDO AND R.CODPEDIDO = D.CODPEDIDO WHERE "
                                   "D.CODEMPRESA = P.CODEMPRESA AND "
                                   "D.COMPDOCTOORIGEM = SUBSTRING(P.CODPEDIDO FROM 1 FOR 2) AND "
                                   "D.DOCTOORIGEM = '00' || SUBSTRING(P.CODPEDIDO FROM 3 FOR 8) AND R.CODOPER IN %2))")
                         .arg(qtdeItens, ListaEmParametros(QStringLiteral("DEV"), devolucoes, d));
        if (Filtro.ExcluirTrocados)
            onde += QStringLiteral(" AND %1 > (SELECT COALESCE(SUM(T.QUANTIDADE), 0) FROM TROCA_ITEM T WHERE "
                                   "T.CODEMPRESADOCTOORIGEM = P.CODEMPRESA AND T.TIPODOCTOORIGEM = P.TIPOPEDIDO AND "
                                   "T.CODDOCTOORIGEM = P.CODPEDIDO)")
                        .arg(qtdeItens);
        onde += QStringLiteral(" AND NOT (P.TIPOPEDIDO = '55' AND EXISTS (SELECT 1 FROM RESERVASC RS WHERE "
                               "RS.CODEMPRESA = P.CODEMPRESA AND RS.CODPEDIDO = P.CODPEDIDO))");

        d.Texto = QStringLiteral("SELECT DISTINCT %1D.CODEMPRESA, D.TIPOPEDIDO, D.CODPEDIDO, D.DATAPEDIDO, D.HORA, "
                                 "D.CLIENTE, COALESCE(D.DOCTOFISCAL, '') AS DOCTOFISCAL, "
                                 "COALESCE(D.TIPODOCTOFISCAL, '') AS TIPODOCTOFISCAL, "
                                 "COALESCE(D.NOTAVARIOSPEDIDOS, '') AS NOTAVARIOSPEDIDOS, D.CODVENDEDOR FROM (")
                      .arg(Filtro.QtdeDocumentos > 0 ? QStringLiteral("FIRST %1 ").arg(Filtro.QtdeDocumentos)
                                                     : QString())
                  + interna + onde + QStringLiteral(") D");
        if (faturados)
            d.Texto += QStringLiteral(" WHERE D.TIPOPEDIDO <> '55' OR COALESCE(D.DOCTOFISCAL, '') <> '' OR "
                                      "COALESCE(D.NOTAVARIOSPEDIDOS, '') <> ''");
        d.Texto += QStringLiteral(" ORDER BY D.DATAPEDIDO DESC");
        SqlDocumentos = d;

        // The items of the chosen document.
        TCondicaoSQL it;
        const bool porTotalItem = Filtro.ConsideraAcrescimo && tipos.contains(QStringLiteral("55"));
        const QString total = porTotalItem
                                  ? QStringLiteral("CASE WHEN I.TIPOPEDIDO = '55' THEN I.TOTALITEM ELSE I.TOTALRATEADO END")
                                  : QStringLiteral("I.TOTALRATEADO");
        const QString emTroca = QStringLiteral("CASE WHEN %2 > 0 THEN %2 ELSE %1 END")
                                    .arg(QLatin1String(kQtdeTroca), QLatin1String(kQtdeTrocaFiscal));
        const QString aberto = QStringLiteral("MAXVALUE(0, I.QUANTIDADE - %1 - %2 - %3)")
                                   .arg(emTroca, QLatin1String(kQtdeDevolNF), QLatin1String(kQtdeDevolECF));
        it.Texto =
            QStringLiteral(
                "SELECT 'N' AS MARCADOR, I.CODPROD, I.CODGRADE, PR.DESCRICAO, PR.UNIDADESAIDA, PR.TIPOPROD, "
                "PR.FRACIONADO, I.CODPEDIDO, I.SEQUENCIA, I.ID_ITEM, I.NUMSERIE, "
                "CASE WHEN PR.CONTROLESERIE = 'S' THEN 'S' ELSE 'N' END AS CONTROLESERIE, "
                "CASE WHEN PR.CONTROLELOTE = 'S' THEN 'S' ELSE 'N' END AS CONTROLELOTE, "
                "CASE WHEN I.QUANTIDADE = 0 THEN 0 ELSE (%1) / I.QUANTIDADE END AS PRECOUNIT, "
                "%1 AS TOTALITEM, %2 AS QUANTIDADE, %2 AS QTDEORIGINAL, "
                "CASE WHEN CAST(I.PRECOUNIT AS VARCHAR10) = CAST(PR.PRECOPROMO AS VARCHAR10) AND "
                "P.DATAPEDIDO BETWEEN PR.DATAINIPROMO AND PR.DATAFIMPROMO THEN 'S' ELSE 'N' END AS PRECOPROMOCIONAL, "
                "I.QUANTIDADE AS QUANTITEMPEDIDO, "
                "CASE WHEN COALESCE(I.CODGRADE, '0000') = '0000' THEN '0000 - GRADE PADRÃO' "
                "WHEN PR.GRADE = 3 THEN I.CODGRADE || ' - ' || COALESCE((SELECT FIRST 1 S1.DESCSUBGRADE FROM "
                "SUBGRADE S1 WHERE S1.CODSUBGRADE = SUBSTRING(I.CODGRADE FROM 1 FOR 2) AND S1.TIPODIVISAO = 1), '') "
                "|| ' ' || COALESCE((SELECT FIRST 1 S2.DESCSUBGRADE FROM SUBGRADE S2 WHERE S2.CODSUBGRADE = "
                "SUBSTRING(I.CODGRADE FROM 3 FOR 2) AND S2.TIPODIVISAO = 2), '') "
                "ELSE I.CODGRADE || ' - ' || COALESCE((SELECT FIRST 1 G.DESCRICAO FROM GRADE G WHERE "
                "G.CODGRADE = I.CODGRADE), 'GRADE PADRÃO') END AS DESCGRADE, "
                "COALESCE((SELECT %3 CASE WHEN F.TIPOPEDIDO = '56' THEN FI.SEQUENCIA ELSE FI.ID_ITEM END FROM "
                "PEDIDOC F INNER JOIN PEDIDOI FI ON FI.CODEMPRESA = F.CODEMPRESA AND FI.TIPOPEDIDO = F.TIPOPEDIDO "
                "AND FI.CODPEDIDO = F.CODPEDIDO WHERE F.CODEMPRESA = I.CODEMPRESA AND F.CODCLIENTE = P.CODCLIENTE "
                "AND F.TIPOPEDIDOIMPORTADO = I.TIPOPEDIDO AND F.CODPEDIDOIMPORTADO = I.CODPEDIDO AND "
                "FI.CODPROD = I.CODPROD AND FI.CODGRADE = I.CODGRADE AND (FI.SEQUENCIA = I.SEQUENCIA OR "
                "FI.ID_ITEM = I.SEQUENCIA)), I.ID_ITEM) AS ID_ITEM_FISCAL, "
                "(SELECT FIRST 1 EI.STATUS FROM ENTREGAC EC INNER JOIN ENTREGAI EI ON EI.IDENTREGAC = "
                "EC.IDENTREGAC AND EI.CODEMPRESA = EC.CODEMPRESA WHERE EC.CODEMPRESA = I.CODEMPRESA AND "
                "EC.TIPO = I.TIPOPEDIDO AND EC.DOCUMENTO = I.CODPEDIDO AND EI.CODPROD = I.CODPROD AND "
                "EI.IDITEM = I.ID_ITEM AND COALESCE(EI.TIPOENTREGA, '') <> 'D') AS STATUS")
                .arg(total, aberto, Filtro.PrimeiroItemFiscal ? QStringLiteral("FIRST 1") : QString());
        if (porTotalItem)
            it.Texto += QStringLiteral(
                ", I.PRECOUNIT AS VLRUNITARIO, P.DESCONTOVLR AS DESCONTOVLRPED, P.DESCONTOPERC AS DESCONTOPERCPED, "
                "I.TOTALITEM AS TOTALUNITARIO, (SELECT SUM(Z.TOTALITEM) FROM PEDIDOI Z WHERE Z.CODEMPRESA = "
                "I.CODEMPRESA AND Z.TIPOPEDIDO = I.TIPOPEDIDO AND Z.CODPEDIDO = I.CODPEDIDO) AS TOTALPEDIDO");
        it.Texto += QStringLiteral(" FROM PEDIDOI I INNER JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD INNER JOIN "
                                   "PEDIDOC P ON P.CODEMPRESA = I.CODEMPRESA AND P.TIPOPEDIDO = I.TIPOPEDIDO AND "
                                   "P.CODPEDIDO = I.CODPEDIDO WHERE I.CODEMPRESA = :Codempresa AND "
                                   "I.TIPOPEDIDO = :Tipopedido AND I.CODPEDIDO = :Codpedido");
        if (!Filtro.Codprod.trimmed().isEmpty()) {
            it.Texto += QStringLiteral(" AND I.CODPROD = :CODPROD");
            adicionaValor(it, QStringLiteral("CODPROD"), Filtro.Codprod);
        }
        if (!Filtro.Numserie.trimmed().isEmpty()) {
            it.Texto += QStringLiteral(" AND UPPER(I.NUMSERIE) = :NUMSERIE");
            adicionaValor(it, QStringLiteral("NUMSERIE"), Filtro.Numserie.toUpper());
        }
        SqlItens = it;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao consultar os pedidos para a troca.\r"), e);
    }
}

bool TTrocaBO::ValidaDocumentoOrigem(QString& Tipopedido, QString& Codpedido, const QString& Codpedido2,
                                     const QString& Tipopedido2)
{
    try {
        if (!Tipopedido2.trimmed().isEmpty())
            Tipopedido = Tipopedido2;
        if (!Codpedido2.trimmed().isEmpty())
            Codpedido = Codpedido2;
        if (Tipopedido == QLatin1String("56"))
            return true;
        const QString filial = filialLogada();
        QString numnf, serie;
        trocas::Percorrer(conexao(),
                          TCondicaoSQL(QStringLiteral("SELECT FIRST 1 NUMNF, SERIE FROM NFEPEDI WHERE CODEMPRESA = :E "
                                                      "AND CODPEDIDO = :P AND TIPOPEDIDO = :T"),
                                       {Par(QStringLiteral("E"), filial), Par(QStringLiteral("P"), Codpedido),
                                        Par(QStringLiteral("T"), Tipopedido)}),
                          [&](TSQLQuery& q) {
                              numnf = q.Fields(0).AsString();
                              serie = q.Fields(1).AsString();
                              return false;
                          });
        if (!numnf.isEmpty()) {
            TMessageUtil::MostrarAlerta(
                QStringLiteral("O documento selecionado está associado a uma nota de vários pedidos:\rNúmero ") + numnf
                + QStringLiteral(", série ") + serie
                + QStringLiteral(".\r\rA troca não poderá ser realizada!\rNeste caso será necessário emitir uma nota "
                                 "fiscal de devolução."));
            return false;
        }
        QString tipo, codigo, faturado;
        trocas::Percorrer(conexao(),
                          TCondicaoSQL(QStringLiteral("SELECT FIRST 1 TIPOPEDIDO, CODPEDIDO, FATURADO FROM PEDIDOC "
                                                      "WHERE CODEMPRESA = :E AND CODEMPRESAIMPORTADO = :E AND "
                                                      "TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :P AND "
                                                      "COALESCE(FATURADO, 'N') <> 'X'"),
                                       {Par(QStringLiteral("E"), filial), Par(QStringLiteral("P"), Codpedido),
                                        Par(QStringLiteral("T"), Tipopedido)}),
                          [&](TSQLQuery& q) {
                              tipo = q.Fields(0).AsString();
                              codigo = q.Fields(1).AsString();
                              faturado = q.Fields(2).AsString();
                              return false;
                          });
        if (codigo.isEmpty())
            return true;
        Tipopedido = tipo;
        Codpedido = codigo;
        if (faturado != QLatin1String("S")) {
            TMessageUtil::MostrarInformacao(
                QStringLiteral("O documento selecionado foi importado para um novo pedido e este não está faturado. "
                               "Para realizar a troca, desfaça a importação, excluindo o pedido ")
                + tipo + QLatin1Char('/') + codigo + QStringLiteral(", ou fature o mesmo."));
            return false;
        }
        if (tipo == QLatin1String("51"))
            TMessageUtil::MostrarInformacao(
                QStringLiteral("O documento selecionado foi importado para um novo pedido. A troca será feita "
                               "referênciando o pedido ")
                + tipo + QLatin1Char('/') + codigo + QLatin1Char('.'));
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("...\r"), e);
    }
}

bool TTrocaBO::PedidoPossuiDocumentoFiscal(const QString& Codpedido, const QString& Codempresa,
                                           const QStringList& Tipos, const QDateTime& DataInicial,
                                           const QDateTime& DataFinal, bool& ExisteNoPeriodo)
{
    try {
        ExisteNoPeriodo = false;
        TCondicaoSQL c(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND "
                                      "CODPEDIDO = :P AND DATAPEDIDO BETWEEN :DI AND :DF"),
                       {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("P"), Codpedido),
                        Par(QStringLiteral("DI"), DataInicial), Par(QStringLiteral("DF"), DataFinal)});
        if (!Tipos.isEmpty())
            c.Texto += QStringLiteral(" AND TIPOPEDIDO IN ") + ListaEmParametros(QStringLiteral("TP"), Tipos, c);
        if (!trocas::Existe(conexao(), c))
            return false;
        ExisteNoPeriodo = true;
        return trocas::Existe(conexao(),
                              TCondicaoSQL(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E "
                                                          "AND TIPOPEDIDO IN ('51', '56') AND FATURADO = 'S' AND "
                                                          "TIPOPEDIDOIMPORTADO = '55' AND CODPEDIDOIMPORTADO = :P AND "
                                                          "DATAPEDIDO BETWEEN :DI AND :DF"),
                                           {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("P"), Codpedido),
                                            Par(QStringLiteral("DI"), DataInicial),
                                            Par(QStringLiteral("DF"), DataFinal)}));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar se o pedido foi importado para um docto fiscal.\r")
                        + MensagemDe(e));
    }
}

bool TTrocaBO::EhFaturamentoEntregaFutura(const QString& Codempresa, const QString& Tipopedido, bool Importado,
                                          const QString& Codpedido)
{
    try {
        if (Codempresa.trimmed().isEmpty() || Tipopedido.trimmed().isEmpty() || Codpedido.trimmed().isEmpty())
            return false;
        const QString pedido = Importado ? QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDOIMPORTADO = :T AND "
                                                          "CODPEDIDOIMPORTADO = :P")
                                         : QStringLiteral("CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P");
        const QString codoper =
            trocas::Valor(conexao(), TCondicaoSQL(QStringLiteral("SELECT FIRST 1 CODOPER FROM PEDIDOC WHERE ") + pedido,
                                                  {Par(QStringLiteral("E"), Codempresa),
                                                   Par(QStringLiteral("T"), Tipopedido),
                                                   Par(QStringLiteral("P"), Codpedido)}))
                .toString();
        if (codoper.isEmpty())
            return false;
        const auto operacao = TCdopercDaoImpl(conexao()).BuscaPorCodigo(codoper);
        return operacao && operacao->GetFaturamentoEntregaFutura() == 1;
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um erro ao verificar se a nota é de simples remessa.\r") + MensagemDe(e));
    }
}

bool TTrocaBO::PedidoImportadoVariosDocumentos(const QString& Codempresa, const QString& Tipopedido,
                                               const QString& Codpedido, const QString& Codprod, QString& Codigos,
                                               QStringList& Lista)
{
    try {
        TCondicaoSQL c(QStringLiteral("SELECT FIRST 1 P.CODEMPRESA, P.TIPOPEDIDO, P.CODPEDIDO FROM PEDIDOC P "
                                      "INNER JOIN PEDIDOI I ON I.CODEMPRESA = P.CODEMPRESA AND I.TIPOPEDIDO = "
                                      "P.TIPOPEDIDO AND I.CODPEDIDO = P.CODPEDIDO WHERE P.CODEMPRESA = :E AND "
                                      "P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P"),
                       {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("T"), Tipopedido),
                        Par(QStringLiteral("P"), Codpedido)});
        if (!Codprod.trimmed().isEmpty()) {
            c.Texto += QStringLiteral(" AND I.CODPROD = :PROD");
            c.Parametros << Par(QStringLiteral("PROD"), Codprod);
        }
        QString empresa, tipo, codigo;
        trocas::Percorrer(conexao(), c, [&](TSQLQuery& q) {
            empresa = q.Fields(0).AsString();
            tipo = q.Fields(1).AsString();
            codigo = q.Fields(2).AsString();
            return false;
        });
        if (codigo.isEmpty())
            return false;
        QStringList numeros, linhas;
        trocas::Percorrer(conexao(),
                          TCondicaoSQL(QStringLiteral("SELECT TIPOPEDIDO, CODPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E "
                                                      "AND TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :P AND "
                                                      "COALESCE(FATURADO, 'N') <> 'X'"),
                                       {Par(QStringLiteral("E"), empresa), Par(QStringLiteral("T"), tipo),
                                        Par(QStringLiteral("P"), codigo)}),
                          [&](TSQLQuery& q) {
                              numeros << QLatin1Char('"') + q.Fields(1).AsString() + QLatin1Char('"');
                              linhas << QStringLiteral("Tipo: \"") + q.Fields(0).AsString()
                                            + QStringLiteral("\" Docto: \"") + q.Fields(1).AsString()
                                            + QLatin1Char('"');
                              return true;
                          });
        if (numeros.size() <= 1)
            return false;
        Codigos = numeros.join(QLatin1Char(','));
        Lista = linhas;
        return true;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(
            QStringLiteral("Houve um erro ao verificar se o pedido foi importado em mais de um documento.\r"), e);
    }
}

bool TTrocaBO::ItemEmEntrega(const QString& Codempresa, const QString& Tipo, const QString& Documento,
                             const QString& Codprod, int IdItem)
{
    try {
        for (const QString* v : {&Codempresa, &Tipo, &Documento, &Codprod})
            if (v->trimmed().isEmpty())
                return false;
        return trocas::Existe(conexao(),
                              TCondicaoSQL(QStringLiteral("SELECT FIRST 1 EI.IDENTREGAI FROM ENTREGAC EC INNER JOIN "
                                                          "ENTREGAI EI ON EI.IDENTREGAC = EC.IDENTREGAC AND "
                                                          "EI.CODEMPRESA = EC.CODEMPRESA WHERE EC.CODEMPRESA = :E AND "
                                                          "EC.TIPO = :T AND EC.DOCUMENTO = :D AND EI.CODPROD = :P AND "
                                                          "EI.IDITEM = :ID"),
                                           {Par(QStringLiteral("E"), Codempresa), Par(QStringLiteral("T"), Tipo),
                                            Par(QStringLiteral("D"), Documento), Par(QStringLiteral("P"), Codprod),
                                            Par(QStringLiteral("ID"), IdItem)}));
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo(QStringLiteral("Houve um problema ao verificar se o item está em processo de "
                                                "entrega.\r"),
                                 e);
    }
}

std::unique_ptr<TTroca_item> TTrocaBO::RetornaTrocaPorSerie(const QString& Numserie)
{
    try {
        if (Numserie.trimmed().isEmpty())
            return nullptr;
        std::unique_ptr<TTroca_item> item;
        trocas::Percorrer(conexao(),
                          TCondicaoSQL(QStringLiteral("SELECT FIRST 1 T.IDTROCA, T.CODDOCTOORIGEM FROM TROCA_ITEM T "
                                                      "WHERE EXISTS (SELECT 1 FROM CONTSER S WHERE S.NUMSERIE = :N AND "
                                                      "S.CODEMPRESA = T.CODEMPRESADOCTOORIGEM AND S.TIPOMOV = "
                                                      "T.TIPODOCTOORIGEM AND S.DOCUMENTO = T.CODDOCTOORIGEM AND "
                                                      "S.CODPROD = T.CODPROD) ORDER BY T.CODDOCTOORIGEM DESC"),
                                       {Par(QStringLiteral("N"), Numserie)}),
                          [&](TSQLQuery& q) {
                              item = std::make_unique<TTroca_item>();
                              item->SetIdtroca(q.Fields(0).AsString());
                              item->SetCoddoctoorigem(q.Fields(1).AsString());
                              return false;
                          });
        return item;
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}

void TTrocaBO::RetornaClienteFilial(const QString& Codempresa, QString& Codcliente)
{
    try {
        Codcliente = trocas::Valor(conexao(),
                                   TCondicaoSQL(QStringLiteral("SELECT FIRST 1 C.CODCLIENTE FROM CLIENTE C INNER JOIN "
                                                               "FILIAIS F ON F.CGC = C.CGCCPF WHERE F.CODEMPRESA = :Emp "
                                                               "AND COALESCE(F.CGC, '') <> ''"),
                                                {Par(QStringLiteral("Emp"), Codempresa)}))
                         .toString();
    } catch (const std::exception& e) {
        pedidos::FalhaComPrefixo({}, e);
    }
}
