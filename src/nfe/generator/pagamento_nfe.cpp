#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/filiais.h"

#include <QList>
#include <QSet>

#include <memory>

#include <libxml/tree.h>

namespace pagamentoNFeDetalhe {

using G = TClassGerarXmlNfe;

struct Cartao {
    QString tpIntegra, cnpj, tBand, cAut;
};

struct DetPag {
    QString indPag, tPag, xPag;
    double vPag = 0;
    bool temCartao = false;
    Cartao cartao;
};

struct Pagamentos {
    QList<DetPag> lista;
    double vTroco = 0;
    double total() const
    {
        double t = 0;
        for (const DetPag& p : lista)
            t += p.vPag;
        return t;
    }
    bool temTPag(const QString& TPag) const
    {
        for (const DetPag& p : lista)
            if (p.tPag == TPag)
                return true;
        return false;
    }
};

// Where the payment rows of a scope live: the order's summary or the
// summary of an invoice of several orders, and its card lines.
struct Escopo {
    bool nota;
    // The receivables of the order's service orders instead of the order's own.
    bool ordemServico = false;
    QString filtroReceber() const
    {
        return ordemServico ? QStringLiteral("D.NUMDOCORIG STARTING WITH 'OS' AND D.CODDOCTO STARTING WITH "
                                             "E.TIPOPEDIDO || E.CODPEDIDO")
                            : QStringLiteral("D.NUMDOCORIG = ") + origem();
    }
    QString resumo() const
    {
        return nota ? QStringLiteral("ENCEFATVARIOSPEDIDOS E") : QStringLiteral("ENCEFAT E");
    }
    QString condicao() const
    {
        return nota ? QStringLiteral("E.CODEMPRESA = :CODEMPRESA AND E.SERIENFE = :SERIENFE AND E.NUMERONFE = :NUMERONFE")
                    : QStringLiteral("E.CODEMPRESA = :CODEMPRESA AND E.TIPOPEDIDO = :TIPOPEDIDO AND E.CODPEDIDO = :CODPEDIDO");
    }
    QString linhas() const
    {
        return nota ? QStringLiteral("CONVENCEFATVARPED L ON L.CODEMPRESA = E.CODEMPRESA AND L.SERIENFE = E.SERIENFE "
                                     "AND L.NUMERONFE = E.NUMERONFE")
                    : QStringLiteral("CONVENCEFAT L ON L.CODEMPRESA = E.CODEMPRESA AND L.TIPOPEDIDO = E.TIPOPEDIDO "
                                     "AND L.CODPEDIDO = E.CODPEDIDO");
    }
    // The receivables' origin key.
    QString origem() const
    {
        return nota ? QStringLiteral("'VP' || E.NUMERONFE || E.SERIENFE") : QStringLiteral("E.TIPOPEDIDO || E.CODPEDIDO");
    }
};

const QString kConstantes = QStringLiteral(
    "CAST('0' AS VARCHAR(1)) AS TPINTEGRA, CAST('' AS VARCHAR(18)) AS CNPJ, CAST('99' AS VARCHAR(2)) AS TBAND, "
    "CAST('' AS VARCHAR(20)) AS CAUT");

QString codigos(const char* IndPag, const QString& TPag, const QString& XPag = {})
{
    return QStringLiteral("CAST('%1' AS VARCHAR(1)) AS INDPAG, CAST('%2' AS VARCHAR(2)) AS TPAG, "
                          "CAST('%3' AS VARCHAR(60)) AS XPAG, ")
        .arg(QString::fromLatin1(IndPag), TPag, XPag);
}

QString dinheiro(const Escopo& E, bool ReceberComoDinheiro)
{
    const QString condicao = QStringLiteral(" WHERE ") + E.condicao()
                             + QStringLiteral(" AND (E.VLRDINHEIRO > 0 OR E.VLRTROCO > 0)");
    const QString vencidosHoje = QStringLiteral(" LEFT JOIN DOCUREC D ON D.CODEMPRESA = E.CODEMPRESA AND D.NUMDOCORIG = ")
                                 + E.origem()
                                 + QStringLiteral(" AND D.CODCLIENTE = E.CODCLIENTE AND D.DT_VENCIMENTO = E.DT_MOVIMENTO");
    if (E.nota && ReceberComoDinheiro)
        return QStringLiteral("SELECT ") + codigos("0", QStringLiteral("01"))
               + QStringLiteral("COALESCE(E.VLRDINHEIRO, 0) + COALESCE(D.VALORDOCTO, 0) AS VPAG, ") + kConstantes
               + QStringLiteral(", COALESCE(E.VLRTROCO, 0) AS VTROCO FROM ") + E.resumo() + vencidosHoje + condicao;
    QString sql = QStringLiteral("SELECT ") + codigos("0", QStringLiteral("01"))
                  + QStringLiteral("COALESCE(E.VLRDINHEIRO, 0) AS VPAG, ") + kConstantes
                  + QStringLiteral(", COALESCE(E.VLRTROCO, 0) AS VTROCO FROM ") + E.resumo() + condicao;
    if (E.nota)
        return sql;
    if (ReceberComoDinheiro)
        sql += QStringLiteral(" UNION ALL SELECT ") + codigos("0", QStringLiteral("01"))
               + QStringLiteral("COALESCE(D.VALORDOCTO, 0), ") + kConstantes + QStringLiteral(", COALESCE(E.VLRTROCO, 0) FROM ")
               + E.resumo() + vencidosHoje + condicao;
    // Identical rows count once.
    return QStringLiteral("SELECT DISTINCT * FROM (") + sql + QStringLiteral(")");
}

QString cheque(const Escopo& E)
{
    return QStringLiteral("SELECT ") + codigos("1", QStringLiteral("02"))
           + QStringLiteral("COALESCE(E.VLRCHEQUE, 0) + COALESCE(E.VLRCHPREDATADO, 0) AS VPAG, ") + kConstantes
           + QStringLiteral(", COALESCE(E.VLRCHTROCO, 0) AS VTROCO FROM ") + E.resumo() + QStringLiteral(" WHERE ")
           + E.condicao() + QStringLiteral(" AND (E.VLRCHEQUE > 0 OR E.VLRCHPREDATADO > 0 OR E.VLRCHTROCO > 0)");
}

QString cartao(const Escopo& E, const char* IndPag, const QString& TPag, int Modelo, bool SemCarteira)
{
    return QStringLiteral("SELECT ") + codigos(IndPag, TPag)
           + QStringLiteral("L.VALOR AS VPAG, CAST(CASE WHEN C.TIPO = '1' THEN '1' WHEN C.TIPOCONVENIO = 0 THEN '2' "
                            "ELSE '0' END AS VARCHAR(1)) AS TPINTEGRA, CAST(COALESCE(CL.CGCCPF, '') AS VARCHAR(18)) AS CNPJ, "
                            "CAST(COALESCE(C.TIPOBANDEIRA, '') AS VARCHAR(2)) AS TBAND, "
                            "CAST(COALESCE(L.CODAUTORIZACAO, '') AS VARCHAR(20)) AS CAUT, 0 AS VTROCO FROM ")
           + E.resumo() + QStringLiteral(" INNER JOIN ") + E.linhas()
           + QStringLiteral(" INNER JOIN CARTCON C ON C.CODIGO = L.CONVENIO LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = "
                            "C.CODCLIENTE WHERE ")
           + E.condicao() + QStringLiteral(" AND (E.VLRCARTAO > 0 OR E.VLRCONVENIO > 0) AND C.MODELOCARTAO = %1").arg(Modelo)
           + (SemCarteira ? QStringLiteral(" AND COALESCE(C.TIPO, '') <> '3'") : QString());
}

QString deposito(const Escopo& E)
{
    return QStringLiteral("SELECT ") + codigos("0", QStringLiteral("16")) + QStringLiteral("E.VLRBANCO AS VPAG, ")
           + kConstantes + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo() + QStringLiteral(" WHERE ") + E.condicao()
           + QStringLiteral(" AND E.VLRBANCO > 0");
}

QString creditoConvenio(const Escopo& E)
{
    return QStringLiteral("SELECT ") + codigos("0", QStringLiteral("05")) + QStringLiteral("L.VALOR AS VPAG, ") + kConstantes
           + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo() + QStringLiteral(" INNER JOIN ") + E.linhas()
           + QStringLiteral(" INNER JOIN CARTCON C ON C.CODIGO = L.CONVENIO WHERE ") + E.condicao()
           + QStringLiteral(" AND E.VLRCONVENIO > 0 AND C.TIPO = '2' AND C.TIPOCONVENIO = 1");
}

QString creditoLoja(const Escopo& E, const QString& TPag)
{
    const QString filtro = E.nota ? QStringLiteral("TIPODOCUMENTOBAIXA = 'VP' AND DOCUMENTOBAIXA = :NUMERONFE || :SERIENFE")
                                  : QStringLiteral("TIPODOCUMENTOBAIXA = :TIPOPEDIDO AND DOCUMENTOBAIXA = :CODPEDIDO");
    return QStringLiteral("SELECT * FROM (SELECT ") + codigos("0", TPag)
           + QStringLiteral("COALESCE(SUM(VALORMOVIMENTO), 0) AS VPAG, ") + kConstantes
           + QStringLiteral(", 0 AS VTROCO FROM CREDITOS WHERE CODEMPRESA = :CODEMPRESA AND ") + filtro
           + QStringLiteral(" AND TIPOREGISTRO = 'M') WHERE VPAG > 0");
}

QString outros(const Escopo& E, const QString& TPag)
{
    const QString soma = QStringLiteral("COALESCE(E.VLRFINANC, 0) + COALESCE(E.VLRFINLIQ, 0) + COALESCE(E.VLRCTF, 0) "
                                        "+ COALESCE(E.VLRBANCO, 0) + COALESCE(E.VLRTICKET, 0)")
                         + (E.nota ? QString() : QStringLiteral(" + COALESCE(E.VLRCARTAFRETE, 0)"));
    QString sql = QStringLiteral("SELECT ") + codigos("0", TPag, QStringLiteral("OUTROS")) + soma
                  + QStringLiteral(" AS VPAG, ") + kConstantes + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo()
                  + QStringLiteral(" WHERE ") + E.condicao() + QStringLiteral(" AND ") + soma + QStringLiteral(" > 0");
    if (!E.nota)
        sql += QStringLiteral(" UNION ALL SELECT ") + codigos("0", TPag, QStringLiteral("OUTROS"))
               + QStringLiteral("E.VLRRECEBER, ") + kConstantes + QStringLiteral(", 0 FROM ") + E.resumo()
               + QStringLiteral(" INNER JOIN CONDPAG P ON P.CODPRAZO = E.CODPRAZO WHERE ") + E.condicao()
               + QStringLiteral(" AND E.VLRRECEBER > 0 AND P.FORMAPGTOOUTROS = 1");
    return QStringLiteral("SELECT INDPAG, TPAG, XPAG, SUM(VPAG) AS VPAG, TPINTEGRA, CNPJ, TBAND, CAUT, SUM(VTROCO) AS VTROCO "
                          "FROM (")
           + sql + QStringLiteral(") GROUP BY INDPAG, TPAG, XPAG, TPINTEGRA, CNPJ, TBAND, CAUT");
}

// Digital wallets paid by card, then the PIX and wallet payments of the scope.
QString carteiraDigital(const Escopo& E, bool A2024, bool TagPix)
{
    const QString tPagCarteira = A2024 ? QStringLiteral("20") : QStringLiteral("17");
    QString sql = QStringLiteral("SELECT ") + codigos("0", tPagCarteira)
                  + QStringLiteral("L.VALOR AS VPAG, CAST('0' AS VARCHAR(1)) AS TPINTEGRA, "
                                   "CAST(COALESCE(CL.CGCCPF, '') AS VARCHAR(18)) AS CNPJ, "
                                   "CAST(COALESCE(C.TIPOBANDEIRA, '') AS VARCHAR(2)) AS TBAND, "
                                   "CAST(COALESCE(L.CODAUTORIZACAO, '') AS VARCHAR(20)) AS CAUT, 0 AS VTROCO FROM ")
                  + E.resumo() + QStringLiteral(" INNER JOIN ") + E.linhas()
                  + QStringLiteral(" INNER JOIN CARTCON C ON C.CODIGO = L.CONVENIO LEFT JOIN CLIENTE CL ON "
                                   "CL.CODCLIENTE = C.CODCLIENTE WHERE ")
                  + E.condicao()
                  + QStringLiteral(" AND (E.VLRCARTAO > 0 OR E.VLRCONVENIO > 0) AND C.TIPO = '3' AND C.IDCARTEIRADIGITAL = 15");
    const QString filtro = E.nota ? QStringLiteral("P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = 'VP' AND P.CODPEDIDO = :NUMERONFE")
                                  : QStringLiteral("P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO "
                                                   "AND P.CODPEDIDO = :CODPEDIDO");
    const QString offline = QStringLiteral("COALESCE(CAST(P.PIXOFFLINE AS VARCHAR(5)), '') = '1'");
    sql += QStringLiteral(" UNION ALL ");
    if (A2024 && TagPix)
        sql += QStringLiteral("SELECT CAST('0' AS VARCHAR(1)), CAST(CASE WHEN %1 THEN '20' ELSE '17' END AS VARCHAR(2)), "
                              "CAST('' AS VARCHAR(60)), P.VALOR, CAST(CASE WHEN %1 THEN '0' ELSE '1' END AS VARCHAR(1)), "
                              "CAST(CASE WHEN %1 THEN '' ELSE COALESCE(CL.CGCCPF, '') END AS VARCHAR(18)), "
                              "CAST('99' AS VARCHAR(2)), CAST(CASE WHEN %1 THEN '' WHEN W.SITEF = '1' THEN "
                              "COALESCE(P.DOCUMENTO, '') ELSE CAST(P.IDPAGAMENTO AS VARCHAR(20)) END AS VARCHAR(20)), 0 "
                              "FROM PAGAMENTODIGITAL P INNER JOIN CARTEIRADIGITAL W ON W.ID = P.IDCARTEIRADIGITAL "
                              "LEFT JOIN CLIENTE CL ON CL.CODCLIENTE = W.CODCLIENTE WHERE ")
                   .arg(offline)
               + filtro;
    else
        sql += QStringLiteral("SELECT CAST('0' AS VARCHAR(1)), CAST(%1 AS VARCHAR(2)), CAST('' AS VARCHAR(60)), P.VALOR, ")
                   .arg(A2024 ? QStringLiteral("CASE WHEN %1 THEN '20' ELSE '17' END").arg(offline) : QStringLiteral("'17'"))
               + kConstantes + QStringLiteral(", 0 FROM PAGAMENTODIGITAL P WHERE ") + filtro;
    return sql;
}

QString receberSaldo(const QString& Filtro, const QString& Comparacao, bool SoSituacao2 = false)
{
    return QStringLiteral("SELECT SUM(D.VALORDOCTO - COALESCE(D.VALORDEVOL, 0)) FROM DOCUREC D WHERE D.CODEMPRESA = "
                          "E.CODEMPRESA AND %1 AND D.CODCLIENTE = :CODCLIENTE AND D.DT_VENCIMENTO %2 "
                          ":DT_VENCIMENTO")
               .arg(Filtro, Comparacao)
           + (SoSituacao2 ? QStringLiteral(" AND D.SITUACAO = '2'") : QString());
}

const QString kPrazoAVista = QStringLiteral(
    "P.CODPRAZO IS NOT NULL AND COALESCE(P.NUMPARCELAS, 0) = 0 AND COALESCE(P.PRAZO1, 0) = 0 AND COALESCE(P.PRAZO2, 0) = 0 "
    "AND COALESCE(P.PRAZO3, 0) = 0 AND COALESCE(P.PRAZO4, 0) = 0 AND COALESCE(P.PRAZO5, 0) = 0 AND COALESCE(P.PRAZO6, 0) = 0 "
    "AND COALESCE(P.PRAZO7, 0) = 0 AND COALESCE(P.PRAZO8, 0) = 0 AND COALESCE(P.PRAZO9, 0) = 0 "
    "AND COALESCE(P.PRAZO10, 0) = 0 AND COALESCE(P.PRAZO11, 0) = 0 AND COALESCE(P.PRAZO12, 0) = 0 "
    "AND COALESCE(P.PRAZO13, 0) = 0");

QString receberAVista(const Escopo& E, const QString& Padrao, bool ReceberComoDinheiro, bool Tipo56)
{
    QString cod;
    if (Padrao == QLatin1String("99"))
        cod = codigos("0", QStringLiteral("99"), QStringLiteral("Receber a vista"));
    else if (!ReceberComoDinheiro)
        cod = codigos("1", QStringLiteral("15"));
    else
        cod = codigos("0", QStringLiteral("01"));
    const QString depois = receberSaldo(E.filtroReceber(), QStringLiteral(">"));
    const QString hoje = receberSaldo(E.filtroReceber(), QStringLiteral("="), Tipo56 && !E.nota);
    const QString vpag = QStringLiteral("E.VLRRECEBER - COALESCE((%1), 0)").arg(depois);
    return QStringLiteral("SELECT * FROM (SELECT ") + cod + (E.nota ? vpag : QStringLiteral("ROUND(%1, 3)").arg(vpag))
           + QStringLiteral(" AS VPAG, ") + kConstantes + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo()
           + QStringLiteral(" LEFT JOIN CONDPAG P ON P.CODPRAZO = E.CODPRAZO WHERE ") + E.condicao()
           + QStringLiteral(" AND ROUND(E.VLRRECEBER, 2) > 0 AND (COALESCE((%1), 0) > 0 OR (%2) IS NOT NULL OR (%3))")
                 .arg(hoje, depois, kPrazoAVista)
           + QStringLiteral(") WHERE VPAG > 0");
}

QString receberAPrazo(const Escopo& E, const QString& Padrao, bool ReceberComoDinheiro)
{
    const QString cod = codigos("1", Padrao, Padrao == QLatin1String("99") ? QStringLiteral("Receber a prazo") : QString());
    return QStringLiteral("SELECT ") + cod
           + QStringLiteral("SUM(D.VALORDOCTO - COALESCE(D.VALORDEVOL, 0)) AS VPAG, ") + kConstantes
           + QStringLiteral(", 0 AS VTROCO FROM ") + E.resumo()
           + QStringLiteral(" INNER JOIN DOCUREC D ON D.CODEMPRESA = E.CODEMPRESA AND ") + E.filtroReceber()
           + QStringLiteral(" AND D.CODCLIENTE = :CODCLIENTE AND D.DT_VENCIMENTO %1 :DT_VENCIMENTO "
                            "LEFT JOIN CONDPAG P ON P.CODPRAZO = E.CODPRAZO WHERE ")
                 .arg(ReceberComoDinheiro || E.ordemServico ? QStringLiteral(">") : QStringLiteral(">="))
           + E.condicao()
           + QStringLiteral(" AND E.VLRRECEBER > 0 AND (E.CODPRAZO IS NULL OR P.CODPRAZO IS NULL OR NOT (")
           + kPrazoAVista + QStringLiteral("))")
           + (E.ordemServico ? QStringLiteral(" GROUP BY D.CODEMPRESA, D.NUMDOCORIG, D.CODDOCTO, D.CODCLIENTE, "
                                              "D.DT_VENCIMENTO HAVING COUNT(*) = 1")
                             : QStringLiteral(" GROUP BY D.DT_VENCIMENTO"));
}

// One run of the collector: the scope's keys, the invoice's customer and date.
struct Coleta {
    TGeracaoNFe& ger;
    Pagamentos& pag;
    QString padrao;          // the default receivable tPag
    bool receberComoDinheiro;
    bool a2024, a2020_10, a2020_120, tagPix;
    QString tipoPedido, codPedido, numNF, serie, codCliente;
    QDate emissao;
    QString empresa;  // the branch of the scope; the invoice's when empty
    // The scopes read in this run, shared by the collectors of the links.
    std::shared_ptr<QSet<QString>> visitados = std::make_shared<QSet<QString>>();

    // Runs the statement bound to the scope and adds its rows.
    void adicionar(const QString& Sql, bool Troco = false)
    {
        TSQLQuery q(ger.conexao);
        q.SQL() << Sql;
        const auto liga = [&](const char* Nome, const QString& Valor) {
            if (Sql.contains(QLatin1Char(':') + QString::fromLatin1(Nome)))
                q.ParamByName(QString::fromLatin1(Nome)).SetAsString(Valor);
        };
        liga("CODEMPRESA", empresa.isEmpty() ? ger.codEmpresa : empresa);
        liga("TIPOPEDIDO", tipoPedido);
        liga("CODPEDIDO", codPedido);
        liga("SERIENFE", serie);
        liga("NUMERONFE", numNF);
        liga("CODCLIENTE", codCliente);
        if (Sql.contains(QStringLiteral(":DT_VENCIMENTO")))
            q.ParamByName(QStringLiteral("DT_VENCIMENTO")).SetAsDateTime(QDateTime(emissao, QTime(0, 0)));
        q.Open();
        DetPag* anterior = nullptr;
        int indiceAnterior = -1;
        for (; !q.Eof(); q.Next()) {
            const TItemNFe linha{q};
            const double vPag = linha.valor("VPAG"), vTroco = linha.valor("VTROCO");
            const QString tPag = linha.texto("TPAG"), tpIntegra = linha.texto("TPINTEGRA");
            if (!(vPag > 0)) {
                if (vTroco > 0.001 && tPag == QLatin1String("01") && Troco)
                    pag.vTroco = vTroco;
                continue;
            }
            const bool comCartao = tpIntegra == QLatin1String("1") || tpIntegra == QLatin1String("2");
            const Cartao c{tpIntegra, linha.texto("CNPJ"), linha.texto("TBAND"), linha.texto("CAUT")};
            anterior = indiceAnterior >= 0 ? &pag.lista[indiceAnterior] : nullptr;
            const bool junta = anterior && anterior->tPag == tPag
                               && (!comCartao
                                   || (anterior->temCartao && anterior->cartao.tpIntegra == c.tpIntegra
                                       && anterior->cartao.cnpj == c.cnpj && anterior->cartao.tBand == c.tBand
                                       && anterior->cartao.cAut == c.cAut));
            if (!junta) {
                DetPag novo;
                novo.indPag = linha.texto("INDPAG");
                novo.tPag = tPag;
                if (tPag == QLatin1String("99") && a2020_120)
                    novo.xPag = linha.texto("XPAG");
                novo.temCartao = comCartao;
                if (comCartao)
                    novo.cartao = c;
                pag.lista.append(novo);
                indiceAnterior = int(pag.lista.size()) - 1;
            }
            pag.lista[indiceAnterior].vPag += vPag;
            pag.vTroco += vTroco;
        }
    }

    double primeiroValor(const QString& Sql)
    {
        TSQLQuery q(ger.conexao);
        q.SQL() << Sql;
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(ger.codEmpresa);
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(tipoPedido);
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(codPedido);
        q.Open();
        return q.IsEmpty() ? 0.0 : TItemNFe{q}.valor("VPAG");
    }

    bool quitado() const { return std::abs(pag.total() - pag.vTroco - ger.vNF) <= 0.001; }

    void varredura(const Escopo& E)
    {
        for (const char* c : {"01", "03", "04", "05", "10", "11", "12", "13", "14", "21"}) {
            const QString codigo = QString::fromLatin1(c);
            if (pag.temTPag(codigo))
                continue;
            QString sql;
            if (codigo == QLatin1String("01"))
                sql = receberAVista(E, padrao, receberComoDinheiro, tipoPedido == QLatin1String("56"));
            else if (codigo == QLatin1String("03"))
                sql = cartao(E, "1", codigo, 1, true);
            else if (codigo == QLatin1String("04"))
                sql = cartao(E, "0", codigo, 0, true);
            else if (codigo == QLatin1String("05") && !a2024)
                sql = creditoLoja(E, QStringLiteral("05"));
            else if (codigo.startsWith(QLatin1Char('1')) && codigo != QLatin1String("14"))
                sql = cartao(E, "1", codigo, codigo.toInt() - 8, false);
            else if (codigo == QLatin1String("14"))
                sql = receberAPrazo(E, padrao, receberComoDinheiro);
            else if (codigo == QLatin1String("21") && a2024 && !E.nota)
                sql = creditoLoja(E, QStringLiteral("21"));
            if (!sql.isEmpty())
                adicionar(sql);
        }
    }

    bool coletar()
    {
        const bool nota = tipoPedido.isEmpty() || tipoPedido == QLatin1String("VP");
        const Escopo e{nota};
        if (nota) {
            if (pag.total() == 0) {
                adicionar(dinheiro(e, receberComoDinheiro));
                adicionar(cheque(e));
                adicionar(a2020_10 ? deposito(e) : outros(e, a2024 ? QStringLiteral("05") : QStringLiteral("99")));
                adicionar(carteiraDigital(e, a2024, tagPix));
                if (a2024) {
                    adicionar(creditoConvenio(e));
                    adicionar(creditoLoja(e, QStringLiteral("21")));
                }
            }
            varredura(e);
            return false;
        }
        if (pag.total() == 0) {
            const bool troco = primeiroValor(cheque(e)) - ger.vNF > 0.001;
            adicionar(dinheiro(e, receberComoDinheiro), troco);
            adicionar(cheque(e));
            adicionar(a2020_10 ? deposito(e) : outros(e, a2024 ? QStringLiteral("05") : QStringLiteral("99")));
            adicionar(carteiraDigital(e, a2024, tagPix));
            if (a2024)
                adicionar(creditoConvenio(e));
        }
        varredura(e);
        if (quitado())
            return true;
        // The orders billed with this one, else the order imported into it.
        TSQLQuery q(ger.conexao);
        q.SQL() << QStringLiteral(
            "SELECT DISTINCT A.NUMNF, A.CODPEDIDO, CAST('VP' AS VARCHAR(2)) AS TIPOPEDIDO, A.SERIE, "
            "A.CODEMPRESAPEDIDO, C.CODCLIENTE FROM NFEPEDI A INNER JOIN NFSAIDC C ON C.CODEMPRESA = A.CODEMPRESA "
            "AND C.NUMNF = A.NUMNF AND C.SERIE = A.SERIE WHERE A.CODEMPRESA || A.TIPOPEDIDO || A.CODPEDIDO IN "
            "(SELECT B.CODEMPRESAPEDIDO || B.TIPOPEDIDO || B.CODPEDIDO FROM NFEPEDI B WHERE B.CODEMPRESA = :E "
            "AND B.NUMNF = :N AND B.SERIE = :S)");
        q.ParamByName(QStringLiteral("E")).SetAsString(ger.codEmpresa);
        q.ParamByName(QStringLiteral("N")).SetAsString(numNF);
        q.ParamByName(QStringLiteral("S")).SetAsString(FStrZero(serie, 2));
        q.Open();
        if (q.IsEmpty()) {
            q.Close();
            q.SQL().clear();
            q.SQL() << QStringLiteral("SELECT P.CODEMPRESA AS CODEMPRESAPEDIDO, P.TIPOPEDIDOIMPORTADO AS TIPOPEDIDO, "
                                      "P.CODPEDIDOIMPORTADO AS CODPEDIDO, CAST(' ' AS VARCHAR(1)) AS NUMNF, "
                                      "CAST(' ' AS VARCHAR(1)) AS SERIE, I.CODCLIENTE FROM PEDIDOC P LEFT JOIN PEDIDOC I "
                                      "ON I.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO AND I.CODPEDIDO = P.CODPEDIDOIMPORTADO "
                                      "WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T AND P.CODPEDIDO = :P "
                                      "AND TRIM(COALESCE(P.TIPOPEDIDOIMPORTADO, '')) <> ''");
            q.ParamByName(QStringLiteral("E")).SetAsString(ger.codEmpresa);
            q.ParamByName(QStringLiteral("T")).SetAsString(tipoPedido);
            q.ParamByName(QStringLiteral("P")).SetAsString(codPedido);
            q.Open();
        }
        for (; !q.Eof(); q.Next()) {
            const TItemNFe l{q};
            Coleta outra = *this;
            outra.tipoPedido = l.texto("TIPOPEDIDO");
            outra.codPedido = l.texto("CODPEDIDO");
            outra.numNF = l.texto("NUMNF");
            outra.serie = l.texto("SERIE");
            outra.codCliente = l.texto("CODCLIENTE");
            // A link that leads back to a scope already read ends there.
            const QString escopo = outra.tipoPedido + QLatin1Char('|') + outra.codPedido + QLatin1Char('|')
                                   + outra.numNF + QLatin1Char('|') + outra.serie;
            if (visitados->contains(escopo))
                continue;
            visitados->insert(escopo);
            // The service orders of the linked order, at sight and on term.
            Coleta servicos = outra;
            servicos.empresa = l.texto("CODEMPRESAPEDIDO");
            const Escopo os{false, true};
            if (!pag.temTPag(QStringLiteral("01")))
                servicos.adicionar(receberAVista(os, padrao, receberComoDinheiro, false));
            if (!pag.temTPag(QStringLiteral("14")))
                servicos.adicionar(receberAPrazo(os, padrao, receberComoDinheiro));
            if (quitado())
                return true;
            if (outra.coletar())
                return true;
        }
        return false;
    }
};

}  // namespace pagamentoNFeDetalhe

void TClassGerarXmlNfe::PGerarTagPag(TGeracaoNFe& Ger, bool Faturamento)
{
    using namespace pagamentoNFeDetalhe;
    xmlDocPtr d = Ger.documento;
    xmlNodePtr pagNo = FCriarElemento(d, QStringLiteral("pag"));
    const auto detPag = [&](const DetPag& P, bool ComIndPag, bool ComCnpj) {
        xmlNodePtr n = FCriarElemento(d, QStringLiteral("detPag"));
        PAdicionarNo(pagNo, n);
        const auto tag = [&](xmlNodePtr Pai, const char* Nome, const QString& Valor) {
            PAdicionarTag(d, Pai, QString::fromLatin1(Nome), Valor, true);
        };
        if (ComIndPag)
            tag(n, "indPag", P.indPag);
        tag(n, "tPag", P.tPag);
        if (!P.xPag.isEmpty())
            tag(n, "xPag", P.xPag);
        tag(n, "vPag", FFormataNumero(P.vPag, 2));
        if (P.temCartao) {
            xmlNodePtr c = FCriarElemento(d, QStringLiteral("card"));
            PAdicionarNo(n, c);
            tag(c, "tpIntegra", P.cartao.tpIntegra);
            const QString cnpj = FSomenteNumeros(P.cartao.cnpj);
            if (ComCnpj && !cnpj.isEmpty())
                tag(c, "CNPJ", cnpj);
            tag(c, "tBand", P.cartao.tBand);
            tag(c, "cAut", P.cartao.cAut);
        }
    };
    if (Ger.complementoFcp) {
        DetPag p;
        p.indPag = QStringLiteral("0");
        p.tPag = QStringLiteral("90");
        detPag(p, true, false);
        PAdicionarNo(Ger.infNFe, pagNo);
        return;
    }
    TParametrosBO* parametros = Ger.parametros.get();
    const QString logada = sessaoAtual::codigoFilial();
    const QDate hoje = relogio::hoje();
    const auto desde = [&](const QString& CodEmpresa, const char* Chave) {
        return hoje >= parametros->RetornaParaDivEmp(CodEmpresa, QString::fromLatin1(Chave))->GetCampoDate().date();
    };
    const QString codPedido = Ger.campo("CODPEDIDO"), numNF = Ger.numNF;
    if (codPedido.isEmpty() && numNF.isEmpty())
        throw Exception(QString::fromUtf8("É necessário informar o código do pedido ou da nota fiscal."));
    Pagamentos pag;
    const int outrosTipo = Ger.tipoPagamentoOutros;
    const QString padrao = Faturamento && outrosTipo != 1 ? QStringLiteral("15") : QStringLiteral("99");
    if (Ger.finNFe != QLatin1String("3") && Ger.finNFe != QLatin1String("4")) {
        Coleta coleta{Ger,
                      pag,
                      padrao,
                      parametros->RetornaParaDivEmp(logada, QStringLiteral("RECEBERAVISTACOMODINHEIRO_NFE"))
                              ->GetCampoInteger()
                          != 0,
                      desde(logada, "DATA_NT_2024.0107"),
                      desde(logada, "DATA_NT_2020.006_1.0"),
                      desde(logada, "DATA_NT_2020.006_1.20"),
                      parametros->RetornaParaDivEmp(logada, QStringLiteral("TAG_CARD_PIX_NT_2023.004_NFE"))
                              ->GetCampoInteger()
                          == 1,
                      Ger.campo("TIPOPEDIDO"),
                      codPedido,
                      numNF,
                      Ger.serie,
                      Ger.campo("CODCLIENTE"),
                      Ger.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date(),
                      {}};
        coleta.coletar();
    }
    const auto receber = [&pag](double Valor) {
        DetPag p;
        p.indPag = QStringLiteral("0");
        p.tPag = QStringLiteral("99");
        p.xPag = QStringLiteral("Receber");
        p.vPag = Valor;
        pag.lista.append(p);
    };
    const double total = pag.total();
    if (!pag.lista.isEmpty() && total > 0.001) {
        if (total - pag.vTroco - Ger.vNF > 0.001) {
            pag.lista.clear();
            if (outrosTipo != 1 && Ger.grupoCobranca) {
                DetPag p;
                p.indPag = QStringLiteral("1");
                p.tPag = QStringLiteral("15");
                p.vPag = Ger.vNF;
                pag.lista.append(p);
            } else {
                receber(Ger.vNF);
            }
        }
        const double restante = pag.total() - pag.vTroco;
        if (Ger.vNF - restante > 0.001)
            receber(Ger.vNF - restante);
    }
    if (pag.lista.isEmpty()) {
        if (Ger.finNFe != QLatin1String("3") && Ger.finNFe != QLatin1String("4") && Ger.usaFormasPagamento) {
            receber(Ger.vNF);
        } else {
            DetPag p;
            p.indPag = QStringLiteral("0");
            p.tPag = QStringLiteral("90");
            p.vPag = Ger.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")
                             && desde(Ger.codEmpresa, "DATA_NT_1.6")
                         ? 0.0
                         : Ger.vNF;
            pag.lista.append(p);
        }
    }
    const bool comIndPag = hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date();
    const bool comCnpj = parametros->RetornaParaDiv(QStringLiteral("UF_ENVIACNPJADMCARTAO"))
                             ->GetCampoString()
                             .contains(Ger.filialLogada->GetEstado().trimmed())
                         && !Ger.filialLogada->GetEstado().trimmed().isEmpty();
    for (const DetPag& p : pag.lista)
        detPag(p, comIndPag, comCnpj);
    if (pag.vTroco > 0.001)
        PAdicionarTag(d, pagNo, QStringLiteral("vTroco"), FFormataNumero(pag.vTroco, 2), true);
    PAdicionarNo(Ger.infNFe, pagNo);
}
