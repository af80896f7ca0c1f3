#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/preenchimento.h"
#include "refdata/filiais.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/vendas/paramtrocas.h"

#include <QSet>

#include <libxml/tree.h>

namespace referenciasNFeDetalhe {

// The first column of the first row of a query with the invoice's branch and
// two more values; empty when none.
QString chaveDe(TGeracaoNFe& G, const QString& Sql, const QString& Numero, const QString& Serie)
{
    TSQLQuery q(G.conexao);
    q.SQL() << Sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(G.codEmpresa);
    q.ParamByName(QStringLiteral("NUMERO")).SetAsString(Numero);
    q.ParamByName(QStringLiteral("SERIE")).SetAsString(Serie);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
}

void refNFe(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Chave)
{
    xmlNodePtr ref = TClassGerarXmlNfe::FCriarElemento(G.documento, QStringLiteral("NFref"));
    TClassGerarXmlNfe::PAdicionarTag(G.documento, ref, QStringLiteral("refNFe"), Chave, true, true);
    TClassGerarXmlNfe::PAdicionarNo(Ide, ref);
}

using G_ = TClassGerarXmlNfe;

// An open query of the statement with its parameters bound as text.
std::unique_ptr<TSQLQuery> abrir(TGeracaoNFe& G, const QString& Sql,
                                 std::initializer_list<std::pair<const char*, QString>> Params)
{
    auto q = std::make_unique<TSQLQuery>(G.conexao);
    q->SQL() << Sql;
    for (const auto& [nome, valor] : Params)
        q->ParamByName(QString::fromLatin1(nome)).SetAsString(valor);
    q->Open();
    return q;
}

QString anoMes(const TItemNFe& Linha, const char* Campo)
{
    const TField* f = Linha.q.FindField(QString::fromLatin1(Campo));
    return !f || f->IsNull() ? QString() : f->AsDateTime().date().toString(QStringLiteral("yyMM"));
}

// An NFref group written whether or not it gets children.
struct Ref {
    TGeracaoNFe& g;
    xmlNodePtr no;
    Ref(TGeracaoNFe& G, xmlNodePtr Ide) : g(G), no(G_::FCriarElemento(G.documento, QStringLiteral("NFref")))
    {
        G_::PAdicionarNo(Ide, no);
    }
    void chave(const QString& Chave) const
    {
        G_::PAdicionarTag(g.documento, no, QStringLiteral("refNFe"), Chave.trimmed(), true, true);
    }
    // refNF or refNFP with its tags in the layout's order.
    void nota(const char* Grupo, std::initializer_list<std::pair<const char*, QString>> Tags) const
    {
        xmlNodePtr n = G_::FCriarElemento(g.documento, QString::fromLatin1(Grupo));
        G_::PAdicionarNo(no, n);
        for (const auto& [nome, valor] : Tags)
            G_::PAdicionarTag(g.documento, n, QString::fromLatin1(nome), valor, true, true);
    }
};

std::pair<const char*, QString> documento(const TItemNFe& Linha)
{
    return {Linha.texto("PESSOA_FJ") == QLatin1String("J") ? "CNPJ" : "CPF", G_::FSomenteNumeros(Linha.texto("CGCCPF"))};
}

// The purchase invoice of a supplier: its key, or its number as a rural
// producer's or a model 1 invoice.
void refNotaEntrada(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Numero, const QString& CodFornec, bool SerieSemZeros)
{
    const auto q = abrir(G,
                         QStringLiteral("SELECT C.CHAVENFE, C.MODELO, C.SERIE, C.DT_EMISSAO, C.NUMERONFORIGINAL, F.ESTADO, "
                                        "F.CGCCPF, F.PESSOA_FJ, F.INSCEST, F.TIPOFORNECE FROM NFENTRC C INNER JOIN FORNECE F "
                                        "ON F.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :E AND C.NUMERONF = :N "
                                        "AND C.CODFORNEC = :F"),
                         {{"E", G.codEmpresa}, {"N", Numero}, {"F", CodFornec}});
    const Ref ref(G, Ide);
    if (q->IsEmpty())
        return;
    const TItemNFe l{*q};
    if (!l.texto("CHAVENFE").isEmpty() && l.texto("MODELO") == QLatin1String("55")) {
        ref.chave(l.texto("CHAVENFE"));
        return;
    }
    const QString uf = QString::number(G_::FRetornaCodigoUF(l.texto("ESTADO")));
    const QString serie = SerieSemZeros ? G_::FRemoveZerosEsquerda(l.texto("SERIE")).trimmed() : l.texto("SERIE");
    const QString numero = G_::FRemoveZerosEsquerda(l.texto("NUMERONFORIGINAL")).trimmed();
    const auto doc = documento(l);
    if (l.texto("TIPOFORNECE") == QLatin1String("4") || l.texto("TIPOFORNECE") == QLatin1String("5"))
        ref.nota("refNFP", {{"cUF", uf}, {"AAMM", anoMes(l, "DT_EMISSAO")}, doc, {"IE", l.texto("INSCEST")},
                            {"mod", QStringLiteral("01")}, {"serie", serie}, {"nNF", numero}});
    else
        ref.nota("refNF", {{"cUF", uf}, {"AAMM", anoMes(l, "DT_EMISSAO")}, {"CNPJ", doc.second},
                           {"mod", QStringLiteral("01")}, {"serie", serie}, {"nNF", numero}});
}

// A coupon of the fiscal printer: refECF when its number is known.
bool refECF(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Pdv, const QString& Cupom)
{
    const auto q = abrir(G, QStringLiteral("SELECT CUPOM, PDV FROM ENCERRA WHERE CODEMPRESA = :E AND PDV = :P AND CUPOM = :C"),
                         {{"E", G.codEmpresa}, {"P", Pdv}, {"C", Cupom}});
    if (q->IsEmpty())
        return false;
    const Ref ref(G, Ide);
    const TItemNFe l{*q};
    if (!l.texto("CUPOM").isEmpty())
        ref.nota("refECF", {{"mod", QStringLiteral("2D")}, {"nECF", l.texto("PDV").mid(1, 3)}, {"nCOO", l.texto("CUPOM")}});
    return true;
}

// An outgoing invoice of the branch: its key, or its number as a model 1 invoice.
void refNotaSaida(TGeracaoNFe& G, xmlNodePtr Ide, const QString& Numero, const QString& Serie)
{
    const auto q = abrir(G,
                         QStringLiteral("SELECT COALESCE(E.CHAVEACESSO, C.CHAVEACESSO) AS CHAVE, N.DT_EMISSAO, L.ESTADO, "
                                        "L.CGCCPF, L.PESSOA_FJ FROM NFSAIDC N INNER JOIN CLIENTE L ON L.CODCLIENTE = "
                                        "N.CODCLIENTE LEFT JOIN COMPLNFE E ON E.CODEMPRESA = N.CODEMPRESA AND E.NUMNF = "
                                        "N.NUMNF AND E.SERIE = N.SERIE LEFT JOIN COMPLNFCE C ON C.CODEMPRESA = N.CODEMPRESA "
                                        "AND C.NUMNFCE = N.NUMNF AND C.SERIE = N.SERIE WHERE N.CODEMPRESA = :E "
                                        "AND N.NUMNF = :N AND N.SERIE = :S"),
                         {{"E", G.codEmpresa}, {"N", Numero}, {"S", Serie}});
    const Ref ref(G, Ide);
    if (q->IsEmpty())
        return;
    const TItemNFe l{*q};
    if (!l.texto("CHAVE").isEmpty()) {
        ref.chave(l.texto("CHAVE"));
        return;
    }
    QString serie = Serie.trimmed();
    if (serie == QLatin1String("U")) {
        const TFiliais* f = G.filial(G.codEmpresa);
        serie = f ? f->GetSeriesintegra().trimmed() : QString();
    }
    ref.nota("refNF", {{"cUF", QString::number(G_::FRetornaCodigoUF(l.texto("ESTADO")))},
                       {"AAMM", anoMes(l, "DT_EMISSAO")},
                       {"CNPJ", l.texto("PESSOA_FJ") == QLatin1String("J") ? G_::FSomenteNumeros(l.texto("CGCCPF"))
                                                                           : G.cnpjFilialLogada},
                       {"mod", QStringLiteral("01")},
                       {"serie", serie},
                       {"nNF", G_::FRemoveZerosEsquerda(Numero)}});
}

// The origin documents of a return order, in the database's order.
std::unique_ptr<TSQLQuery> origensDevolucao(TGeracaoNFe& G)
{
    return abrir(G,
                 QStringLiteral("SELECT DISTINCT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, TIPODOCTOORIGEM FROM "
                                "PEDIDOIDEVOLUCAO WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND CODPEDIDO = :P"),
                 {{"E", G.campo("CODEMPRESA")}, {"T", G.campo("TIPOPEDIDO")}, {"P", G.campo("CODPEDIDO")}});
}

void refOrigemSaida(TGeracaoNFe& G, xmlNodePtr Ide, const TItemNFe& Linha)
{
    const QString tipo = Linha.texto("TIPODOCTOORIGEM");
    if (tipo == QLatin1String("NC"))
        refNotaSaida(G, Ide, FStrZero(Linha.texto("DOCTOORIGEM").right(6), 8),
                     TFuncoes::ConverterSerieNF(Linha.texto("COMPDOCTOORIGEM").left(2), true));
    else
        refNotaSaida(G, Ide, Linha.texto("DOCTOORIGEM"), Linha.texto("COMPDOCTOORIGEM"));
}

// The access key of a SAT coupon of the branch chosen by the condition given.
QString chaveCFeSAT(TGeracaoNFe& G, const QString& Condicao,
                    std::initializer_list<std::pair<const char*, QString>> Params)
{
    const auto q = abrir(G, QStringLiteral("SELECT FIRST 1 S.CHAVEACESSO FROM COMPLCFESAT S WHERE ") + Condicao, Params);
    return q->IsEmpty() ? QString() : TItemNFe{*q}.texto("CHAVEACESSO");
}

void refDevolucaoVenda(TGeracaoNFe& G, xmlNodePtr Ide)
{
    const auto q = origensDevolucao(G);
    for (; !q->Eof(); q->Next()) {
        const TItemNFe l{*q};
        const QString tipo = l.texto("TIPODOCTOORIGEM");
        if (tipo == QLatin1String("NF") || tipo == QLatin1String("NC"))
            refOrigemSaida(G, Ide, l);
        else if (tipo == QLatin1String("CF") && !refECF(G, Ide, l.texto("COMPDOCTOORIGEM"), l.texto("DOCTOORIGEM")))
            Ref(G, Ide);
        else if (tipo == QLatin1String("ST"))
            if (const QString chave = chaveCFeSAT(G,
                                                  QStringLiteral("S.CODEMPRESA = :E AND S.NUMEROSERIE = :S "
                                                                 "AND S.NUMCUPOMSAT = :N"),
                                                  {{"E", l.texto("CODEMPRESA")},
                                                   {"S", l.texto("COMPDOCTOORIGEM")},
                                                   {"N", l.texto("DOCTOORIGEM")}});
                !chave.isEmpty())
                refNFe(G, Ide, chave);
    }
}

void refDevolucaoCompra(TGeracaoNFe& G, xmlNodePtr Ide, const QString& CodFornec)
{
    const auto q = origensDevolucao(G);
    if (q->IsEmpty())
        return;
    if (TItemNFe{*q}.texto("TIPODOCTOORIGEM") == QLatin1String("NP")) {
        refOrigemSaida(G, Ide, TItemNFe{*q});
        return;
    }
    for (; !q->Eof(); q->Next()) {
        const TItemNFe l{*q};
        const QString numero = l.texto("TIPODOCTOORIGEM") == QLatin1String("NC")
                                   ? FStrZero(l.texto("DOCTOORIGEM").right(6), 8)
                                   : l.texto("DOCTOORIGEM");
        refNotaEntrada(G, Ide, numero, CodFornec, true);
    }
}

// The invoice's operation is one of the exchange operations, and the
// unidentified one is set.
bool operacaoDeTroca(TGeracaoNFe& G)
{
    const auto trocas = G.parametros->RetornaParamtrocas();
    if (!trocas || trocas->GetCodoperdoctonaoident().trimmed().toInt() == 0)
        return false;
    const QString codOper = G.campo("CODOPER").trimmed();
    return !codOper.isEmpty()
           && (codOper == trocas->GetCodoperdoctoident().trimmed() || codOper == trocas->GetCodoperdoctonaoident().trimmed());
}

QString fornecedorDoCliente(TGeracaoNFe& G)
{
    const auto q = abrir(G, QStringLiteral("SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :C"), {{"C", G.campo("CODCLIENTE")}});
    return q->IsEmpty() ? QString() : TItemNFe{*q}.texto("CODFORNEC");
}

}  // namespace referenciasNFeDetalhe

void TClassGerarXmlNfe::PGerarTagNFref(TGeracaoNFe& G, xmlNodePtr Ide, bool Reversao, const QString& ChaveEstorno)
{
    using namespace referenciasNFeDetalhe;
    if (Reversao) {
        refNFe(G, Ide, ChaveEstorno.trimmed());
        return;
    }
    const TCdoperc& op = *G.operacao;
    if (G.restituicaoICMSST) {
        // Each return invoice's key once.
        QSet<QString> escritas;
        const auto q = abrir(G,
                             QStringLiteral("SELECT CHAVENFEDEVOLUCAO FROM RESTITUICAOICMSSTDEV WHERE CODEMPRESA = :E "
                                            "AND NUMNF = :N AND SERIE = :S"),
                             {{"E", G.codEmpresa}, {"N", G.numNF}, {"S", G.serie}});
        for (; !q->Eof(); q->Next())
            if (const QString chave = TItemNFe{*q}.texto("CHAVENFEDEVOLUCAO"); !chave.isEmpty() && !escritas.contains(chave)) {
                escritas.insert(chave);
                refNFe(G, Ide, chave);
            }
        return;
    }
    if (G.ressarcimentoICMSST) {
        // The entry invoices of the refunded items: their keys, else their numbers.
        QSet<QString> escritas, notas;
        const auto q = abrir(G,
                             QStringLiteral("SELECT CHAVEACESSONFENT, DTEMISSAONFENT, NUMNFENTRADA, SERIENFENTRADA, "
                                            "CODFORNECE FROM NFSAIDIRESSARCIMENTOST WHERE CODEMPRESA = :E AND NUMNF = :N "
                                            "AND SERIE = :S"),
                             {{"E", G.codEmpresa}, {"N", G.numNF}, {"S", G.serie}});
        for (; !q->Eof(); q->Next())
            if (const QString chave = TItemNFe{*q}.texto("CHAVEACESSONFENT"); !chave.isEmpty() && !escritas.contains(chave)) {
                escritas.insert(chave);
                refNFe(G, Ide, chave);
            }
        for (q->First(); !q->Eof(); q->Next()) {
            const TItemNFe l{*q};
            const QString combinacao = G.codEmpresa + QLatin1Char('|') + l.texto("NUMNFENTRADA") + QLatin1Char('|')
                                       + l.texto("CODFORNECE");
            if (!l.texto("CHAVEACESSONFENT").isEmpty() || notas.contains(combinacao))
                continue;
            notas.insert(combinacao);
            const auto e = abrir(G,
                                 QStringLiteral("SELECT C.MODELO, F.ESTADO, F.CGCCPF FROM NFENTRC C INNER JOIN FORNECE F "
                                                "ON F.CODFORNEC = C.CODFORNEC WHERE C.CODEMPRESA = :E AND C.CODFORNEC = :F "
                                                "AND C.NUMERONF = :N"),
                                 {{"E", G.codEmpresa}, {"F", l.texto("CODFORNECE")}, {"N", l.texto("NUMNFENTRADA")}});
            if (e->IsEmpty())
                continue;
            const TItemNFe entrada{*e};
            Ref(G, Ide).nota("refNF", {{"cUF", QString::number(FRetornaCodigoUF(entrada.texto("ESTADO")))},
                                       {"AAMM", anoMes(l, "DTEMISSAONFENT")},
                                       {"CNPJ", entrada.texto("CGCCPF")},
                                       {"mod", entrada.texto("MODELO")},
                                       {"serie", l.texto("SERIENFENTRADA")},
                                       {"nNF", l.texto("NUMNFENTRADA")}});
        }
        return;
    }
    if (!G.numNFOrigCompl.isEmpty() && G.finNFe != QLatin1String("4")) {
        QString chave = chaveDe(G,
                                QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFE WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND NUMNF = :NUMERO AND SERIE = :SERIE"),
                                G.numNFOrigCompl, G.serieNFOrigem);
        if (chave.isEmpty())
            chave = chaveDe(G,
                            QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND NUMNFCE = :NUMERO AND SERIE = :SERIE"),
                            G.numNFOrigCompl, G.serieNFOrigem);
        refNFe(G, Ide, chave);
        return;
    }
    if (!G.numNFOrigCompl.isEmpty()) {
        refNotaEntrada(G, Ide, G.numNFOrigCompl, fornecedorDoCliente(G), false);
        return;
    }
    if (G.finNFe != QLatin1String("4")) {
        const QString cfop = G.campo("NOP").left(4);
        if (cfop == QLatin1String("5929") || cfop == QLatin1String("6929")) {
            // The coupons the invoice covers.
            const auto q = abrir(G,
                                 QStringLiteral("SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E "
                                                "AND NUMNF = :N AND SERIE = :S UNION SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO "
                                                "FROM NFECUPOM WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
                                 {{"E", G.codEmpresa}, {"N", G.numNF}, {"S", G.serie}});
            for (; !q->Eof(); q->Next()) {
                const TItemNFe l{*q};
                if (l.texto("TIPOPEDIDO") != QLatin1String("56"))
                    continue;
                const QString pedido = l.texto("CODPEDIDO");
                if (refECF(G, Ide, FStrZero(pedido.left(2), 4), pedido.mid(2, 6)))
                    continue;
                const QString chaveSAT = chaveCFeSAT(G, QStringLiteral("S.CODEMPRESA = :E AND S.NUMCUPOMINTERNO = :P"),
                                                     {{"E", l.texto("CODEMPRESA")}, {"P", pedido}});
                if (!chaveSAT.isEmpty()) {
                    Ref(G, Ide).chave(chaveSAT);
                    continue;
                }
                const QString chave = chaveDe(G,
                                              QStringLiteral("SELECT CHAVEACESSO FROM COMPLNFCE WHERE CODEMPRESA = "
                                                             ":CODEMPRESA AND NUMNFCE = :NUMERO AND SERIE = :SERIE"),
                                              FStrZero(pedido.mid(2), 8), pedido.left(2));
                const Ref ref(G, Ide);
                if (!chave.isEmpty())
                    ref.chave(chave);
            }
        } else if (op.GetOperacaoexportacao().trimmed().toInt() == 3) {
            const auto q = abrir(G,
                                 QStringLiteral("SELECT DISTINCT CHAVENFEORIGEM FROM COMPLNFEI WHERE CODEMPRESA = :E "
                                                "AND NUMNF = :N AND SERIE = :S"),
                                 {{"E", G.codEmpresa}, {"N", G.numNF}, {"S", G.serie}});
            for (; !q->Eof(); q->Next())
                if (const QString chave = TItemNFe{*q}.texto("CHAVENFEORIGEM"); !chave.isEmpty())
                    refNFe(G, Ide, chave);
        } else if (op.GetContranotaprodutor().trimmed() == QLatin1String("S")) {
            const auto q = abrir(G,
                                 QStringLiteral("SELECT P.NUMNFPRODUTOR, P.SERIENFPRODUTOR, COALESCE(P.MODELONFPRODUTOR, "
                                                "' 0 ') AS MODELONFPRODUTOR, P.DTEMISSAONFPRODUTOR, L.ESTADO, L.CGCCPF, "
                                                "L.PESSOA_FJ, L.INSCEST FROM CONTRANOTAPRODUTOR P INNER JOIN CLIENTE L ON "
                                                "L.CODCLIENTE = :C WHERE P.CODEMPRESA = :E AND P.TIPOPEDIDO = :T "
                                                "AND P.CODPEDIDO = :P"),
                                 {{"C", G.campo("CODCLIENTE")}, {"E", G.campo("CODEMPRESA")}, {"T", G.campo("TIPOPEDIDO")},
                                  {"P", G.campo("CODPEDIDO")}});
            if (!q->IsEmpty()) {
                const TItemNFe l{*q};
                const QString ie = l.texto("INSCEST");
                Ref(G, Ide).nota("refNFP", {{"cUF", QString::number(FRetornaCodigoUF(l.texto("ESTADO")))},
                                            {"AAMM", anoMes(l, "DTEMISSAONFPRODUTOR")},
                                            documento(l),
                                            {"IE", ie.isEmpty() ? QStringLiteral("ISENTO") : ie},
                                            {"mod", l.texto("MODELONFPRODUTOR")},
                                            {"serie", l.texto("SERIENFPRODUTOR")},
                                            {"nNF", l.texto("NUMNFPRODUTOR")}});
                // The CT-e that carried the producer's invoice.
                const auto cte = abrir(G,
                                       QStringLiteral("SELECT FIRST 1 CHAVEACESSO FROM CHAVENFEVINCULADACTE_NFENTRCMAT "
                                                      "WHERE CODEMPRESA = :E AND CODFORNEC = :F AND NUMERONF = :N"),
                                       {{"E", G.codEmpresa}, {"F", fornecedorDoCliente(G)}, {"N", G.numNF}});
                if (!cte->IsEmpty())
                    if (const QString chave = TItemNFe{*cte}.texto("CHAVEACESSO"); !chave.isEmpty()) {
                        xmlNodePtr ref = FCriarElemento(G.documento, QStringLiteral("NFref"));
                        PAdicionarTag(G.documento, ref, QStringLiteral("refCTe"), chave, true, true);
                        PAdicionarNo(Ide, ref);
                    }
            }
        }
        return;
    }

    // A return without complemented invoice: its origin.
    const QString codDevolucao = G.campo("CODPEDIDODEVOLUCAO"), tipoDevolucao = G.campo("TIPOPEDIDODEVOLUCAO");
    if (codDevolucao.isEmpty()) {
        if (op.GetDevcmp().trimmed() == QLatin1String("S"))
            refDevolucaoCompra(G, Ide, fornecedorDoCliente(G));
        else
            refDevolucaoVenda(G, Ide);
    } else if (tipoDevolucao == QLatin1String("01")) {
        refNotaEntrada(G, Ide, codDevolucao, fornecedorDoCliente(G), true);
    } else if (tipoDevolucao == QLatin1String("51")) {
        const auto q = abrir(G,
                             QStringLiteral("SELECT E.CHAVEACESSO, N.NUMNF, N.SERIE FROM NFSAIDC N LEFT JOIN COMPLNFE E "
                                            "ON E.CODEMPRESA = N.CODEMPRESA AND E.NUMNF = N.NUMNF AND E.SERIE = N.SERIE "
                                            "WHERE N.CODEMPRESA = :E AND N.TIPOPEDIDO = :T AND N.CODPEDIDO = :P "
                                            "ORDER BY E.CHAVEACESSO DESC NULLS LAST"),
                             {{"E", G.codEmpresa}, {"T", tipoDevolucao}, {"P", codDevolucao}});
        const Ref ref(G, Ide);
        if (!q->IsEmpty()) {
            const TItemNFe l{*q};
            if (!l.texto("CHAVEACESSO").isEmpty())
                ref.chave(l.texto("CHAVEACESSO"));
            else
                ref.nota("refNF", {{"cUF", QString::number(FRetornaCodigoUF(G.campo("ESTADO")))},
                                   {"AAMM", G.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date().toString(
                                                QStringLiteral("yyMM"))},
                                   {"CNPJ", G.cnpjFilialLogada},
                                   {"mod", QStringLiteral("01")},
                                   {"serie", l.texto("SERIE")},
                                   {"nNF", FRemoveZerosEsquerda(l.texto("NUMNF"))}});
        }
    } else if (tipoDevolucao == QLatin1String("56")) {
        if (!refECF(G, Ide, FStrZero(codDevolucao.left(2), 4), FStrZero(codDevolucao.mid(2, 6), 6))) {
            const auto q = abrir(G,
                                 QStringLiteral("SELECT C.CHAVEACESSO FROM NFSAIDC N INNER JOIN COMPLNFCE C ON C.CODEMPRESA "
                                                "= N.CODEMPRESA AND C.NUMNFCE = N.NUMNF AND C.SERIE = N.SERIE WHERE "
                                                "N.CODEMPRESA = :E AND N.TIPOPEDIDO = '56' AND N.CODPEDIDO = :P "
                                                "ORDER BY C.CHAVEACESSO DESC"),
                                 {{"E", G.codEmpresa}, {"P", codDevolucao}});
            const Ref ref(G, Ide);
            if (!q->IsEmpty()) {
                ref.chave(TItemNFe{*q}.texto("CHAVEACESSO"));
            } else if (const QString chave = chaveCFeSAT(
                           G,
                           QStringLiteral("EXISTS (SELECT 1 FROM CFESATC C WHERE C.CODEMPRESA = S.CODEMPRESA "
                                          "AND C.NUMEROSERIE = S.NUMEROSERIE AND C.NUMCUPOMINTERNO = S.NUMCUPOMINTERNO "
                                          "AND C.CODEMPRESA = :E AND C.TIPOPEDIDO = '56' AND C.CODPEDIDO = :P)"),
                           {{"E", G.codEmpresa}, {"P", codDevolucao}});
                       !chave.isEmpty()) {
                // Into the group already opened: an empty one would fail the schema.
                ref.chave(chave);
            } else if (operacaoDeTroca(G)) {
                // An exchange names the origins of its items instead; the empty
                // group would fail the schema.
                xmlUnlinkNode(ref.no);
                xmlFreeNode(ref.no);
                refDevolucaoVenda(G, Ide);
            }
        }
    }
}
