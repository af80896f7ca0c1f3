#include "core/datas/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "nfe/generator/geracao_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QDateTime>

#include <libxml/tree.h>

namespace cobrancaNFeDetalhe {

struct Parcela {
    QString codDocto;
    QDate vencimento, emissao;
    double valor = 0;
};

struct Recebiveis {
    QList<Parcela> parcelas;
    double valorReceber = 0;
};

// The receivables of one origin key (or of the service orders of an order)
// due after (or on, with the option 0) the emission date.
Recebiveis ler(TGeracaoNFe& G, const QString& Chave, const QDate& Emissao, bool Inclusivo, bool OrdemServico)
{
    const QString op = Inclusivo ? QStringLiteral(">=") : QStringLiteral(">");
    QString sql;
    if (!OrdemServico)
        sql = QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO - COALESCE(VALORDEVOL, 0) AS VALORDOCTO, "
                             "DT_EMISSAO, (SELECT SUM(D2.VALORDOCTO) FROM DOCUREC D2 WHERE D2.CODEMPRESA = "
                             "DOCUREC.CODEMPRESA AND D2.NUMDOCORIG = DOCUREC.NUMDOCORIG AND D2.CODCLIENTE = "
                             "DOCUREC.CODCLIENTE AND D2.DT_VENCIMENTO %1 :EMISSAO) AS VALORRECEBER FROM DOCUREC "
                             "WHERE CODEMPRESA = :CODEMPRESA AND NUMDOCORIG = :CHAVE AND CODCLIENTE = :CODCLIENTE "
                             "AND DT_VENCIMENTO %1 :EMISSAO ORDER BY DT_VENCIMENTO")
                  .arg(op);
    else
        sql = QStringLiteral("SELECT CODDOCTO, DT_VENCIMENTO, VALORDOCTO, DT_EMISSAO, (SELECT SUM(D2.VALORDOCTO) "
                             "FROM DOCUREC D2 WHERE D2.CODEMPRESA = :CODEMPRESA AND D2.CODCLIENTE = :CODCLIENTE AND "
                             "D2.NUMDOCORIG STARTING WITH 'OS' AND D2.CODDOCTO STARTING WITH :CHAVE) AS VALORRECEBER "
                             "FROM DOCUREC WHERE CODEMPRESA = :CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND "
                             "NUMDOCORIG STARTING WITH 'OS' AND CODDOCTO STARTING WITH :CHAVE AND DT_VENCIMENTO %1 "
                             ":EMISSAO ORDER BY DT_VENCIMENTO")
                  .arg(op);
    TSQLQuery q(G.conexao);
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(G.codEmpresa);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsString(Chave);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(G.campo("CODCLIENTE"));
    q.ParamByName(QStringLiteral("EMISSAO")).SetAsDateTime(QDateTime(Emissao, QTime(0, 0)));
    q.Open();
    Recebiveis r;
    for (; !q.Eof(); q.Next()) {
        r.parcelas.append({q.FieldByName(QStringLiteral("CODDOCTO")).AsString(),
                           q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime().date(),
                           q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date(),
                           q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat()});
        r.valorReceber = q.FieldByName(QStringLiteral("VALORRECEBER")).AsFloat();
    }
    return r;
}

QString valorTexto(TGeracaoNFe& G, const QString& Sql, const QList<QPair<QString, QString>>& Valores)
{
    TSQLQuery q(G.conexao);
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Valores)
        q.ParamByName(nome).SetAsString(valor);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString().trimmed();
}

}  // namespace cobrancaNFeDetalhe

void TClassGerarXmlNfe::PGerarTagCobr(TGeracaoNFe& G, QString& Parcelas)
{
    using namespace cobrancaNFeDetalhe;
    TParametrosBO* parametros = G.parametros.get();
    const QString logada = sessaoAtual::codigoFilial();
    const int aVistaComoDinheiro =
        parametros->RetornaParaDivEmp(logada, QStringLiteral("RECEBERAVISTACOMODINHEIRO_NFE"))->GetCampoInteger();
    const bool inclusivo = aVistaComoDinheiro == 0;
    const bool layoutLogada4 = G.paranfeLogada->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const bool layoutNota4 = G.paranfe->GetVersaolayout().trimmed() == QLatin1String("4.00");
    const QDate emissao = G.cabecalho.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().date();
    const QString tipoPedido = G.campo("TIPOPEDIDO");
    const QString codPedido = G.campo("CODPEDIDO");

    const QString tipoNota = valorTexto(
        G,
        QStringLiteral("SELECT FIRST 1 TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMPRESA AND NUMNF = :NUMNF "
                       "AND SERIE = :SERIE"),
        {{QStringLiteral("CODEMPRESA"), G.codEmpresa},
         {QStringLiteral("NUMNF"), G.numNF},
         {QStringLiteral("SERIE"), TFuncoes::ConverterSerieNF(G.serie, false)}});
    const double permitido =
        tipoNota == QLatin1String("65") && G.totalServicosPedidos > 0 ? G.vNF + G.totalServicosPedidos : G.vNF;
    const auto aceita = [&](const Recebiveis& R, double Limite) {
        return !R.parcelas.isEmpty() && R.valorReceber - Limite <= 0.001;
    };
    const auto umaParcelaAVista = [&](const Recebiveis& R) {
        if (!layoutNota4 || R.parcelas.size() != 1 || aVistaComoDinheiro != 1)
            return true;
        return R.parcelas.first().vencimento != R.parcelas.first().emissao;
    };
    const auto pedidoImportado = [&](const QString& Tipo, const QString& Codigo) {
        TSQLQuery q(G.conexao);
        q.SQL() << QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = "
                                  ":CODEMPRESA AND CODCLIENTE = :CODCLIENTE AND CODPEDIDO = :CODPEDIDO AND "
                                  "TIPOPEDIDO = :TIPOPEDIDO");
        q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(G.codEmpresa);
        q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(G.campo("CODCLIENTE"));
        q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(Codigo);
        q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(Tipo);
        q.Open();
        if (q.IsEmpty())
            return QPair<QString, QString>();
        return qMakePair(q.Fields(0).AsString().trimmed(), q.Fields(1).AsString().trimmed());
    };

    Recebiveis escolhidos;
    bool achou = false;
    QString chave = tipoPedido + codPedido;
    if (chave.trimmed().isEmpty())
        chave = QStringLiteral("VP") + G.numNF + G.serie;
    escolhidos = ler(G, chave, emissao, inclusivo, false);
    achou = aceita(escolhidos, permitido) && umaParcelaAVista(escolhidos);
    if (!achou) {
        const bool vencPdv = G.paranfe->GetGerarvencpdv().trimmed() == QLatin1String("S");
        const bool vencEcf = G.paranfe->GetGerarvencecf().trimmed() == QLatin1String("S");
        QPair<QString, QString> importado;
        chave.clear();
        if (vencPdv || vencEcf || layoutLogada4) {
            importado = pedidoImportado(tipoPedido, codPedido);
            chave = importado.first + importado.second;
            if (!layoutLogada4 && ((!vencPdv && importado.first == QLatin1String("55"))
                                   || (!vencEcf && importado.first == QLatin1String("56"))))
                chave.clear();
        }
        if (chave.trimmed().isEmpty())
            return;
        escolhidos = ler(G, chave, emissao, inclusivo, false);
        achou = aceita(escolhidos, permitido) && umaParcelaAVista(escolhidos);
        if (!achou) {
            escolhidos = ler(G, chave, emissao, inclusivo, true);
            achou = aceita(escolhidos, G.vNF) && umaParcelaAVista(escolhidos);
        }
        if (!achou && vencEcf && importado.first == QLatin1String("56")) {
            const auto doCupom = pedidoImportado(QStringLiteral("56"), importado.second);
            chave = doCupom.first + doCupom.second;
            if (chave.trimmed().isEmpty())
                return;
            escolhidos = ler(G, chave, emissao, inclusivo, false);
            achou = aceita(escolhidos, permitido);
        }
    }
    if (!achou)
        return;

    G.grupoCobranca = true;
    xmlDocPtr d = G.documento;
    const auto tag = [d](xmlNodePtr No, const char* Nome, const QString& Valor) {
        PAdicionarTag(d, No, QString::fromLatin1(Nome), Valor, true, true);
    };
    xmlNodePtr cobr = FCriarElemento(d, QStringLiteral("cobr"));
    PAdicionarNo(G.infNFe, cobr);
    const QDate hoje = relogio::hoje();
    if (layoutLogada4 && hoje >= parametros->RetornaParaDiv(QStringLiteral("DATA_NT_1.5"))->GetCampoDate().date()) {
        xmlNodePtr fat = FCriarElemento(d, QStringLiteral("fat"));
        tag(fat, "nFat", G.numNF);
        tag(fat, "vOrig", FFormataNumero(escolhidos.valorReceber, 2));
        if (hoje >= parametros->RetornaParaDivEmp(logada, QStringLiteral("DATA_NT_1.6_FAT"))->GetCampoDate().date())
            tag(fat, "vDesc", QStringLiteral("0.00"));
        tag(fat, "vLiq", FFormataNumero(escolhidos.valorReceber, 2));
        PAdicionarNo(cobr, fat);
    }
    const bool sequencia =
        layoutLogada4
        && hoje >= parametros->RetornaParaDivEmp(G.codEmpresa, QStringLiteral("DATA_NT_1.6_DUP"))->GetCampoDate().date();
    int n = 1;
    for (const Parcela& p : escolhidos.parcelas) {
        xmlNodePtr dup = FCriarElemento(d, QStringLiteral("dup"));
        tag(dup, "nDup", sequencia ? FStrZero(QString::number(n), 3) : p.codDocto.trimmed());
        tag(dup, "dVenc", FFormataDataXML(p.vencimento));
        tag(dup, "vDup", FFormataNumero(p.valor, 2));
        PAdicionarNo(cobr, dup);
        if (sequencia)
            Parcelas += (Parcelas.isEmpty() ? QString() : QStringLiteral(", ")) + p.codDocto.trimmed();
        ++n;
    }
    if (escolhidos.parcelas.size() > 12)
        Parcelas = valorTexto(G,
                              QStringLiteral("SELECT CONDPAG.DESCRICAO FROM PEDIDOC INNER JOIN CONDPAG ON "
                                             "CONDPAG.CODPRAZO = PEDIDOC.CODPRAZO WHERE PEDIDOC.CODEMPRESA = "
                                             ":CODEMPRESA AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND "
                                             "PEDIDOC.CODPEDIDO = :CODPEDIDO"),
                              {{QStringLiteral("CODEMPRESA"), logada},
                               {QStringLiteral("TIPOPEDIDO"), tipoPedido},
                               {QStringLiteral("CODPEDIDO"), codPedido}});
}
