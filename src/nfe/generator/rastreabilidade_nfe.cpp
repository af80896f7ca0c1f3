#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/texto/preenchimento.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradiv.h"
#include "params/parametros_bo.h"

#include <libxml/tree.h>

namespace rastreabilidadeDetalhe {

using G = TClassGerarXmlNfe;

// The stock write-offs by batch of the invoice's orders billed together, summed
// per batch and dates.
const QString kLotesNota = QStringLiteral(
    "SELECT L.CODLOTE, SUM(L.QUANTIDADE) AS QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE, N.CODEMPRESAPEDIDO, "
    "COALESCE(P.CODREGISTROANVISA, 0) AS CODREGISTROANVISA, COALESCE(P.ISENTOANVISA, 0) AS ISENTOANVISA, "
    "COALESCE(P.MOTIVOISENTOANVISA, '') AS MOTIVOISENTOANVISA "
    "FROM LOTEMOVBAIXA L INNER JOIN PEDIDOC C ON C.TIPOPEDIDO = L.TIPOMOV AND C.CODPEDIDO = L.DOCUMENTO "
    "AND C.CODEMPRESA = L.CODEMPRESA INNER JOIN NFEPEDI N ON N.CODEMPRESAPEDIDO = C.CODEMPRESA "
    "AND N.TIPOPEDIDO = C.TIPOPEDIDO AND N.CODPEDIDO = C.CODPEDIDO INNER JOIN PRODUTO P ON P.CODPROD = L.CODPROD "
    "WHERE N.NUMNF = :NUMNF AND N.SERIE = :SERIE AND N.CODEMPRESA = :CODEMPRESA AND L.CODPROD = :CODPROD "
    "GROUP BY N.NUMNF, N.SERIE, N.CODEMPRESA, N.CODEMPRESAPEDIDO, L.CODPROD, L.CODLOTE, L.DT_FABRICACAO, "
    "L.DT_VALIDADE, P.CODREGISTROANVISA, P.ISENTOANVISA, P.MOTIVOISENTOANVISA");

const QString kLotesItem = QStringLiteral(
    "SELECT L.CODLOTE, L.QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE, COALESCE(P.CODREGISTROANVISA, 0) AS "
    "CODREGISTROANVISA, COALESCE(P.ISENTOANVISA, 0) AS ISENTOANVISA, COALESCE(P.MOTIVOISENTOANVISA, '') AS "
    "MOTIVOISENTOANVISA FROM LOTEMOVBAIXA L INNER JOIN PRODUTO P ON P.CODPROD = L.CODPROD WHERE L.CODEMPRESA = :CODEMPRESA "
    "AND L.TIPOMOV = :TIPOMOV AND L.DOCUMENTO = :DOCUMENTO AND L.CODPROD = :CODPROD AND L.ID_ITEM = :ID_ITEM");

void ligar(TSQLQuery& Q, std::initializer_list<std::pair<const char*, QString>> Valores)
{
    for (const auto& [nome, valor] : Valores)
        Q.ParamByName(QString::fromLatin1(nome)).SetAsString(valor);
}

// The manufacturing and expiry dates of the batch row, or of its LOTES row
// when the row lacks one.
struct Datas {
    QDate fabricacao, validade;
};

Datas datasDoLote(TSQLConnection* Conexao, const TItemNFe& Linha, const QString& CodProd, const QString& Filial)
{
    const TField* fab = Linha.q.FindField(QStringLiteral("DT_FABRICACAO"));
    const TField* val = Linha.q.FindField(QStringLiteral("DT_VALIDADE"));
    if (fab && val && !fab->IsNull() && !val->IsNull() && fab->AsDateTime().date() > QDate(1899, 12, 30))
        return {fab->AsDateTime().date(), val->AsDateTime().date()};
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE CODPROD = :P AND CODEMPRESA = :E "
                              "AND CODLOTE = :L ORDER BY CODLOTE, DT_FABRICACAO, DT_VALIDADE");
    ligar(q, {{"P", CodProd}, {"E", Filial}, {"L", Linha.texto("CODLOTE")}});
    q.Open();
    if (q.IsEmpty())
        return {QDate(1899, 12, 30), QDate(1899, 12, 30)};
    const auto d = [&q](int I) { return q.Fields(I).IsNull() ? QDate(1899, 12, 30) : q.Fields(I).AsDateTime().date(); };
    return {d(0), d(1)};
}

}  // namespace rastreabilidadeDetalhe

void TClassGerarXmlNfe::PGerarGruposRastreabilidade(TGeracaoNFe& Ger, const TItemNFe& Item, xmlNodePtr Prod)
{
    using namespace rastreabilidadeDetalhe;
    xmlDocPtr d = Ger.documento;
    TParametrosBO* parametros = Ger.parametros.get();
    const QDate hoje = relogio::hoje();
    const bool rastro = Ger.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00")
                        && hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date();
    const QString codProd = Item.texto("CODPROD");
    TSQLQuery q(Ger.conexao);
    QString filialLote = Ger.codEmpresa;
    const auto porPedido = [&](const QString& Tipo, const QString& Pedido, const QString& IdItem) {
        if (IdItem.isEmpty())
            return false;
        q.Close();
        q.SQL().clear();
        q.SQL() << kLotesItem;
        ligar(q, {{"CODEMPRESA", Ger.codEmpresa}, {"TIPOMOV", Tipo}, {"DOCUMENTO", Pedido}, {"CODPROD", codProd},
                  {"ID_ITEM", IdItem}});
        q.Open();
        return !q.IsEmpty();
    };
    if (Ger.campo("TIPOPEDIDO").isEmpty() && Ger.campo("CODPEDIDO").isEmpty()) {
        q.SQL() << kLotesNota;
        ligar(q, {{"NUMNF", Ger.numNF}, {"SERIE", Ger.serie}, {"CODEMPRESA", Ger.codEmpresa}, {"CODPROD", codProd}});
        q.Open();
    } else if (!porPedido(Ger.campo("TIPOPEDIDO"), Ger.campo("CODPEDIDO"), Item.texto("ID_ITEM"))
               && !(!Ger.campo("CODPEDIDOIMPORTADO").isEmpty()
                    && porPedido(Ger.campo("TIPOPEDIDOIMPORTADO"), Ger.campo("CODPEDIDOIMPORTADO"),
                                 FIdItemImportado(Ger, Ger.codEmpresa, Item.texto("ID_ITEM"))))
               && !Ger.campo("CODPEDIDODEVOLUCAO").isEmpty()) {
        porPedido(Ger.campo("TIPOPEDIDODEVOLUCAO"), Ger.campo("CODPEDIDODEVOLUCAO"), Item.texto("ID_ITEM"));
    }
    const QString vPMC = FFormataNumero(Item.valor("PRECOMAXVENDA"), 2);
    for (q.First(); !q.Eof(); q.Next()) {
        const TItemNFe lote{q};
        const Datas datas = datasDoLote(Ger.conexao, lote, codProd,
                                        lote.texto("CODEMPRESAPEDIDO").isEmpty() ? filialLote
                                                                                 : lote.texto("CODEMPRESAPEDIDO"));
        xmlNodePtr g = FCriarElemento(d, rastro ? QStringLiteral("rastro") : QStringLiteral("med"));
        PAdicionarNo(Prod, g);
        const auto tag = [&](const char* Nome, const QString& Valor) {
            PAdicionarTag(d, g, QString::fromLatin1(Nome), Valor, true, true);
        };
        tag("nLote", lote.texto("CODLOTE"));
        tag("qLote", FFormataNumero(lote.valor("QUANTIDADE"), 3));
        tag("dFab", FFormataDataXML(datas.fabricacao));
        tag("dVal", FFormataDataXML(datas.validade));
        if (!rastro)
            tag("vPMC", vPMC);
    }
    if (!rastro)
        return;
    // The medicine group, without batch data.
    const bool nota2018 = hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_2018.005_1.0"))->GetCampoDate().date()
                          || Ger.opcoesItens.nota2018005;
    const bool devolucao = FDevolucaoVenda(*Ger.operacao);
    double registro = 0;
    int isento = 0;
    QString motivo;
    q.First();
    if (devolucao) {
        TSQLQuery a(Ger.conexao);
        a.SQL() << QStringLiteral("SELECT COALESCE(CODREGISTROANVISA, 0) FROM PRODUTO WHERE CODPROD = :P");
        ligar(a, {{"P", codProd}});
        a.Open();
        registro = a.IsEmpty() ? Item.valor("CODREGISTROANVISA") : a.Fields(0).AsFloat();
        isento = int(Item.valor("ISENTOANVISA"));
        motivo = Item.texto("MOTIVOISENTOANVISA");
    } else if (!q.IsEmpty()) {
        const TItemNFe primeiro{q};
        registro = primeiro.valor("CODREGISTROANVISA");
        isento = int(primeiro.valor("ISENTOANVISA"));
        motivo = primeiro.texto("MOTIVOISENTOANVISA");
    } else {
        return;
    }
    const bool exento = nota2018 && isento == 1;
    if (!(registro > 0 || exento))
        return;
    xmlNodePtr med = FCriarElemento(d, QStringLiteral("med"));
    PAdicionarNo(Prod, med);
    if (exento) {
        PAdicionarTag(d, med, QStringLiteral("cProdANVISA"), QStringLiteral("ISENTO"), true, true);
        PAdicionarTag(d, med, QStringLiteral("xMotivoIsencao"), motivo.left(255), true, true);
    } else {
        QString codigo = FRemoveAcentos(FStrZero(QString::number(qlonglong(registro)), 13));
        codigo.replace(QLatin1Char('\r'), QLatin1Char(' '));
        codigo.remove(QLatin1Char('\n'));
        if (registro != 0 && codigo.trimmed() != QLatin1String("0"))
            PAdicionarTag(d, med, QStringLiteral("cProdANVISA"), codigo.trimmed(), true, true);
    }
    PAdicionarTag(d, med, QStringLiteral("vPMC"), vPMC, true, true);
}

QString TClassGerarXmlNfe::FTextoLotesItem(TGeracaoNFe& Ger, const QString& CodProd)
{
    using namespace rastreabilidadeDetalhe;
    if (!Ger.lotesNotaLidos) {
        // The orders' write-offs of every product; a product without them
        // takes the invoice's own write-offs.
        const auto ler = [&Ger](TSQLQuery& Q, QHash<QString, QList<TGeracaoNFe::LoteNota>>& Destino) {
            for (; !Q.Eof(); Q.Next()) {
                const TItemNFe l{Q};
                const auto data = [&l](const char* Campo) {
                    const TField* f = l.q.FindField(QString::fromLatin1(Campo));
                    return !f || f->IsNull() ? QDate() : f->AsDateTime().date();
                };
                Destino[l.texto("CODPROD")].append(
                    {l.texto("CODLOTE"), l.valor("QUANTIDADE"), data("DT_FABRICACAO"), data("DT_VALIDADE")});
            }
        };
        TSQLQuery pedidos(Ger.conexao);
        pedidos.SQL() << QStringLiteral(
            "SELECT L.CODPROD, L.CODLOTE, SUM(L.QUANTIDADE) AS QUANTIDADE, L.DT_FABRICACAO, L.DT_VALIDADE "
            "FROM LOTEMOVBAIXA L INNER JOIN PEDIDOC C ON C.TIPOPEDIDO = L.TIPOMOV AND C.CODPEDIDO = L.DOCUMENTO "
            "AND C.CODEMPRESA = L.CODEMPRESA INNER JOIN NFEPEDI N ON N.CODEMPRESAPEDIDO = C.CODEMPRESA "
            "AND N.TIPOPEDIDO = C.TIPOPEDIDO AND N.CODPEDIDO = C.CODPEDIDO WHERE N.NUMNF = :NUMNF AND N.SERIE = :SERIE "
            "AND N.CODEMPRESA = :CODEMPRESA GROUP BY N.NUMNF, N.SERIE, N.CODEMPRESA, L.CODPROD, L.CODLOTE, "
            "L.DT_FABRICACAO, L.DT_VALIDADE");
        ligar(pedidos, {{"NUMNF", Ger.numNF}, {"SERIE", Ger.serie}, {"CODEMPRESA", Ger.codEmpresa}});
        pedidos.Open();
        ler(pedidos, Ger.lotesNota);
        TSQLQuery propria(Ger.conexao);
        propria.SQL() << QStringLiteral("SELECT CODPROD, CODLOTE, QUANTIDADE, DT_FABRICACAO, DT_VALIDADE FROM LOTEMOVBAIXA "
                                        "WHERE TIPOMOV = '51' AND DOCUMENTO = :D AND CODEMPRESA = :E");
        ligar(propria, {{"D", Ger.numNF + QStringLiteral("CE")}, {"E", Ger.codEmpresa}});
        propria.Open();
        QHash<QString, QList<TGeracaoNFe::LoteNota>> proprios;
        ler(propria, proprios);
        for (auto it = proprios.cbegin(); it != proprios.cend(); ++it)
            if (!Ger.lotesNota.contains(it.key()))
                Ger.lotesNota.insert(it.key(), it.value());
        Ger.lotesNotaLidos = true;
    }
    QStringList partes;
    for (const TGeracaoNFe::LoteNota& lote : Ger.lotesNota.value(CodProd)) {
        TSQLQuery cadastro(Ger.conexao);
        cadastro.SQL() << QStringLiteral("SELECT DT_FABRICACAO, DT_VALIDADE FROM LOTES WHERE CODPROD = :P "
                                         "AND CODEMPRESA = :E AND CODLOTE = :L ORDER BY CODLOTE, DT_FABRICACAO, DT_VALIDADE");
        ligar(cadastro, {{"P", CodProd}, {"E", Ger.codEmpresa}, {"L", lote.codLote}});
        cadastro.Open();
        if (cadastro.IsEmpty())
            continue;
        Datas datas{lote.fabricacao, lote.validade};
        if (!datas.fabricacao.isValid() || !datas.validade.isValid() || datas.fabricacao <= QDate(1899, 12, 30)) {
            const auto d = [&cadastro](int I) {
                return cadastro.Fields(I).IsNull() ? QDate(1899, 12, 30) : cadastro.Fields(I).AsDateTime().date();
            };
            datas = {d(0), d(1)};
        }
        partes << QStringLiteral("Lote: %1 Qtd: %2 Fab: %3 Val: %4")
                      .arg(lote.codLote, FFormataNumero(lote.quantidade, 2),
                           datas.fabricacao.toString(QStringLiteral("dd/MM/yyyy")),
                           datas.validade.toString(QStringLiteral("dd/MM/yyyy")));
    }
    return partes.join(QStringLiteral("; "));
}
