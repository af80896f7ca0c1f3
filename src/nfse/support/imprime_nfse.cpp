#include "nfse/support/imprime_nfse.h"

#include "core/db/sql_connection.h"
#include "core/conexao/transacoes.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/interface/message_util.h"
#include "core/texto/extenso.h"
#include "core/texto/rotinas_texto.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "printing/impressao_paginada.h"
#include "rotinas/configuracoes_fiscais.h"

#include <QFile>
#include <QLocale>

namespace impressaoNFSe {

QString valorNFSe(double Valor) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'f', 2); }

QString telefoneNFSe(const QString& Fone) { return Fone.trimmed().isEmpty() ? Fone : FFormataTelefone(Fone.right(11)); }

}  // namespace impressaoNFSe

using namespace impressaoNFSe;

TDmImprimeNFSe::TDmImprimeNFSe(TSQLConnection* Conexao) : conexao_(Conexao) {}

QString TDmImprimeNFSe::filtro(bool ComFaixa) const
{
    QString f = QStringLiteral(" WHERE LOTENFSE.CODEMPRESA = :PCODEMPRESA");
    if (!NumeroNFSe.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.NUMERONFSE = :PNUMERONFSE");
    if (ComFaixa && !NumNFIni.isEmpty() && !NumNFFim.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.NUMNF BETWEEN :PNUMNFINI AND :PNUMNFFIM");
    if (!Serie.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.SERIENF = :PSERIE");
    if (!Lote.isEmpty())
        f += QStringLiteral(" AND LOTENFSE.LOTE = :PLOTE");
    return f;
}

void TDmImprimeNFSe::vincula(TSQLQuery& Consulta, bool ComFaixa) const
{
    Consulta.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    if (!NumeroNFSe.isEmpty())
        Consulta.ParamByName(QStringLiteral("PNUMERONFSE")).SetAsString(NumeroNFSe);
    if (ComFaixa && !NumNFIni.isEmpty() && !NumNFFim.isEmpty()) {
        Consulta.ParamByName(QStringLiteral("PNUMNFINI")).SetAsString(NumNFIni);
        Consulta.ParamByName(QStringLiteral("PNUMNFFIM")).SetAsString(NumNFFim);
    }
    if (!Serie.isEmpty())
        Consulta.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    if (!Lote.isEmpty())
        Consulta.ParamByName(QStringLiteral("PLOTE")).SetAsString(Lote);
}

QString TDmImprimeNFSe::descricaoServico(const TNFSe& Nota)
{
    const auto chaveDaNota = [&](TSQLQuery& Q) {
        Q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        Q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(Nota.NumNF);
        Q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Nota.Serie);
    };
    // An invoice of several orders keeps no order of its own: its items'
    // free descriptions are those of the orders it bills.
    bool porPedidos = false;
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT FIRST 1 NFSAIDC.CODPEDIDO, NFEPEDI.CODPEDIDO AS PEDIDOFATURADO FROM NFSAIDC "
                                  "LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESA = NFSAIDC.CODEMPRESA AND NFEPEDI.NUMNF = "
                                  "NFSAIDC.NUMNF AND NFEPEDI.SERIE = NFSAIDC.SERIE WHERE NFSAIDC.CODEMPRESA = "
                                  ":PCODEMPRESA AND NFSAIDC.NUMNF = :PNUMNF AND NFSAIDC.SERIE = :PSERIE");
        chaveDaNota(q);
        q.Open();
        porPedidos = !q.IsEmpty() && !q.FieldByName(QStringLiteral("PEDIDOFATURADO")).AsString().trimmed().isEmpty()
                     && q.FieldByName(QStringLiteral("CODPEDIDO")).AsString().trimmed().isEmpty();
        q.Close();
    }
    const QString livrePedido = porPedidos ? QStringLiteral("NFEPEDI") : QStringLiteral("NFSAIDI");
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
                   "SELECT NFSAIDI.CODPROD, NFSAIDI.QUANTIDADE, PRODUTO.DESCRICAO, PRDNCAD.DESCLIVRE, NFSAIDI.TOTALRATEADO, "
                   "(SELECT COUNT(*) FROM PRDNCAD PROPRIO WHERE PROPRIO.CODEMPRESA = NFSAIDI.CODEMPRESA AND "
                   "PROPRIO.TIPOPEDIDO = NFSAIDI.TIPOPEDIDO AND PROPRIO.CODPEDIDO = NFSAIDI.CODPEDIDO AND "
                   "PROPRIO.CODPROD = NFSAIDI.CODPROD AND PROPRIO.ID_ITEM = NFSAIDI.ID_ITEM AND PROPRIO.DESCLIVRE IS "
                   "NOT NULL) AS LIVREPROPRIO FROM NFSAIDI JOIN PRODUTO ON PRODUTO.CODPROD = NFSAIDI.CODPROD ")
            << (porPedidos ? QStringLiteral("JOIN NFEPEDI ON NFEPEDI.CODEMPRESA = NFSAIDI.CODEMPRESA AND NFEPEDI.NUMNF = "
                                            "NFSAIDI.NUMNF AND NFEPEDI.SERIE = NFSAIDI.SERIE ")
                           : QString())
            << QStringLiteral("LEFT JOIN PRDNCAD ON PRDNCAD.CODEMPRESA = %1.CODEMPRESA AND PRDNCAD.TIPOPEDIDO = "
                              "%1.TIPOPEDIDO AND PRDNCAD.CODPEDIDO = %1.CODPEDIDO AND PRDNCAD.CODPROD = NFSAIDI.CODPROD "
                              "AND PRDNCAD.ID_ITEM = NFSAIDI.ID_ITEM WHERE NFSAIDI.CODEMPRESA = :PCODEMPRESA AND "
                              "NFSAIDI.NUMNF = :PNUMNF AND NFSAIDI.SERIE = :PSERIE ORDER BY NFSAIDI.CODPROD")
                   .arg(livrePedido);
    chaveDaNota(q);
    q.Open();
    struct TItem {
        QString produto, descricao, livre;
        double quantidade, rateado;
        bool livreProprio;
        bool operator==(const TItem& O) const
        {
            return produto == O.produto && descricao == O.descricao && livre == O.livre && quantidade == O.quantidade
                   && rateado == O.rateado;
        }
    };
    QList<TItem> itens;
    for (; !q.Eof(); q.Next()) {
        TItem item{q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                   q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                   q.FieldByName(QStringLiteral("DESCLIVRE")).AsString(),
                   q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                   q.FieldByName(QStringLiteral("TOTALRATEADO")).AsFloat(),
                   false};
        item.livreProprio = porPedidos ? q.FieldByName(QStringLiteral("LIVREPROPRIO")).AsInteger() > 0
                                       : !item.livre.trimmed().isEmpty();
        // Each item once, whatever the number of orders the invoice bills.
        if (!porPedidos || !itens.contains(item))
            itens.append(item);
    }
    q.Close();
    const bool vinculada = !Nota.TipoDocto.isEmpty() && !Nota.CodDocto.isEmpty();
    const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    QString d;
    QString ultimo;
    for (const TItem& item : itens) {
        // The product's quantity on the invoice; 1 for products told apart by
        // free descriptions.
        double quantidade = 0;
        int livres = 0;
        for (const TItem& outro : itens)
            if (outro.produto == item.produto) {
                quantidade += outro.quantidade;
                livres += outro.livreProprio ? 1 : 0;
            }
        if (livres >= 2)
            quantidade = 1;
        const QString q = local.toString(quantidade, 'g', 15);
        if (item.produto != ultimo) {
            d += QLatin1Char(' ') + q + QStringLiteral(" - ");
            ultimo = item.produto;
            d += (item.livre.trimmed().isEmpty() ? item.descricao : item.livre) + QLatin1Char(' ');
        } else if (!item.livre.trimmed().isEmpty()) {
            d += QStringLiteral("/ ") + q + QStringLiteral(" - ") + item.livre + QLatin1Char(' ');
        }
        if (!vinculada && item.rateado > 0)
            d += QStringLiteral("  - R$ ") + valorNFSe(item.rateado) + QLatin1Char(' ');
    }
    d.replace(QStringLiteral("\r\n"), QStringLiteral(" /// "))
        .replace(QLatin1Char('\r'), QStringLiteral(" /// "))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return d.left(2000);
}

void TDmImprimeNFSe::CarregaNFSe()
{
    NFSe.clear();
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
                   "SELECT LOTENFSE.NUMERONFSE, LOTENFSE.CODIGOVERIFICACAO, LOTENFSE.TIPODOCTO, LOTENFSE.CODDOCTO, "
                   "LOTENFSE.TIPOPEDIDO, LOTENFSE.CODPEDIDO, "
                   "NFSAIDC.NUMNF, NFSAIDC.SERIE, NFSAIDC.DT_EMISSAO, NFSAIDC.CODCLIENTE, NFSAIDC.ALIQUOTASISS, "
                   "NFSAIDC.BASEISS, NFSAIDC.TOTALISS, NFSAIDC.TOTALNF, NFSAIDC.IRRF, NFSAIDC.INSSRETIDO, "
                   "NFSAIDC.VALORPISRETIDO, NFSAIDC.VALORCOFINSRETIDO, NFSAIDC.VALORCSLL, NFSAIDC.VALORISSRETIDO, "
                   "NFSAIDC.VLRRETPISCOFINS, NFSAIDC.OBSERVACAO, CLIENTE.RETEMISS FROM LOTENFSE JOIN COMPLNFSE ON "
                   "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN NFSAIDC ON "
                   "NFSAIDC.CODEMPRESA = LOTENFSE.CODEMPRESA AND NFSAIDC.NUMNF = LOTENFSE.NUMNF AND NFSAIDC.SERIE = "
                   "LOTENFSE.SERIENF AND NFSAIDC.NUMERONFSE = LOTENFSE.NUMERONFSE LEFT JOIN CLIENTE ON "
                   "CLIENTE.CODCLIENTE = NFSAIDC.CODCLIENTE")
            << filtro() << QStringLiteral(" ORDER BY NFSAIDC.NUMNF");
    vincula(q);
    q.Open();
    const auto paranf = TParametrosBO::NovaInstancia(conexao_)->BuscaParanf();
    const bool somenteRetido = paranf && paranf->GetDestacaisssomenteretido() == QLatin1String("S");
    for (; !q.Eof(); q.Next()) {
        const auto v = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsFloat(); };
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        TNFSe n;
        n.NumeroNFSe = t("NUMERONFSE");
        n.CodigoVerificacao = t("CODIGOVERIFICACAO");
        n.TipoDocto = t("TIPODOCTO");
        n.CodDocto = t("CODDOCTO");
        n.TipoPedido = t("TIPOPEDIDO");
        n.CodPedido = t("CODPEDIDO");
        n.NumNF = t("NUMNF");
        n.Serie = t("SERIE");
        n.Emissao = q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
        n.CodCliente = t("CODCLIENTE");
        n.AliquotaISS = v("ALIQUOTASISS");
        n.BaseISS = v("BASEISS");
        n.TotalISS = v("TOTALISS");
        n.TotalNF = v("TOTALNF");
        n.Irrf = v("IRRF");
        n.Inss = v("INSSRETIDO");
        n.Pis = v("VALORPISRETIDO");
        n.Cofins = v("VALORCOFINSRETIDO");
        n.Csll = v("VALORCSLL");
        n.IssRetido = v("VALORISSRETIDO");
        n.RetPisCofins = v("VLRRETPISCOFINS");
        n.Observacao = t("OBSERVACAO");
        n.TotalBruto = n.TotalNF + n.Irrf + n.IssRetido + n.RetPisCofins + n.Inss;
        n.Retencoes = n.Irrf + n.RetPisCofins + n.Inss;
        // ISS shown only when the taker retains it.
        if (somenteRetido && t("RETEMISS") != QLatin1String("S"))
            n.TotalISS = n.AliquotaISS = n.BaseISS = 0;
        NFSe.append(n);
    }
    q.Close();
    for (TNFSe& n : NFSe) {
        n.DescricaoServico = descricaoServico(n);
        TVlrExtenso extenso;
        extenso.setMoedaNoSingular(QStringLiteral("Real"));
        extenso.setMoedaNoPlural(QStringLiteral("Reais"));
        extenso.setValor(n.TotalNF);
        n.ValorExtenso = extenso.Texto().toUpper().left(500);
    }
    carregaVencimentos();
}

namespace impressaoNFSe {

// The invoices of the branch that NFEPEDI links to one of the orders of
// that type and that are not cancelled, each as "VP" and its number.
QStringList notasDosPedidos(TSQLConnection* Conexao, const QString& CodEmpresa, const QStringList& Pedidos,
                            const QString& TipoPedido)
{
    if (Pedidos.isEmpty())
        return {};
    QStringList marcas;
    for (qsizetype i = 0; i < Pedidos.size(); ++i)
        marcas << QStringLiteral(":PPED%1").arg(i);
    TSQLQuery q(Conexao);
    q.SQL() << QStringLiteral("SELECT DISTINCT NFEPEDI.NUMNF FROM NFEPEDI JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
                              "NFEPEDI.CODEMPRESA AND NFSAIDC.NUMNF = NFEPEDI.NUMNF AND NFSAIDC.SERIE = NFEPEDI.SERIE "
                              "WHERE NFEPEDI.CODEMPRESA = :PCODEMPRESA AND NFEPEDI.TIPOPEDIDO = :PTIPOPEDIDO AND "
                              "COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S' AND NFEPEDI.CODPEDIDO IN (")
                   + marcas.join(QStringLiteral(", ")) + QStringLiteral(") ORDER BY NFEPEDI.NUMNF");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    for (qsizetype i = 0; i < Pedidos.size(); ++i)
        q.ParamByName(QStringLiteral("PPED%1").arg(i)).SetAsString(Pedidos.at(i));
    q.Open();
    QStringList notas;
    for (; !q.Eof(); q.Next())
        notas << QStringLiteral("VP") + q.Fields(0).AsString();
    q.Close();
    return notas;
}

// Each item between single quotes, separated by ",".
QString textoDaLista(const QStringList& Lista)
{
    QStringList l;
    for (const QString& item : Lista)
        l << QLatin1Char('\'') + item + QLatin1Char('\'');
    return l.join(QLatin1Char(','));
}

}  // namespace impressaoNFSe

void TDmImprimeNFSe::carregaVencimentos()
{
    if (NFSe.isEmpty())
        return;
    const auto paranfe = TParametrosBO::NovaInstancia(conexao_)->BuscaParanfe(CodEmpresa);
    const QString imprime = paranfe ? paranfe->GetImprimevencimentosdanfe().trimmed() : QString();
    const bool vencimentosComNFe = imprime == QLatin1String("1") || imprime == QLatin1String("2");

    // The orders the selected invoices bill: several make a several-orders
    // invoice.
    QStringList pedidos;
    QString tipoUltimo;
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT CODPEDIDO, TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF "
                                  "BETWEEN :PNUMNFINI AND :PNUMNFFIM")
                << (Serie.isEmpty() ? QString() : QStringLiteral(" AND SERIE = :PSERIE"))
                << QStringLiteral(" ORDER BY CODPEDIDO");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNFINI")).SetAsString(NumNFIni);
        q.ParamByName(QStringLiteral("PNUMNFFIM")).SetAsString(NumNFFim);
        if (!Serie.isEmpty())
            q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
        q.Open();
        for (; !q.Eof(); q.Next()) {
            pedidos << q.FieldByName(QStringLiteral("CODPEDIDO")).AsString();
            tipoUltimo = q.FieldByName(QStringLiteral("TIPOPEDIDO")).AsString();
        }
        q.Close();
    }
    const bool variosPedidos = !pedidos.isEmpty();
    QStringList lista;
    if (variosPedidos) {
        // Orders that also went into an NF-e print their due dates there.
        if (configuracoesFiscais::FUtilizaNFe(conexao_) && !vencimentosComNFe) {
            TSQLQuery q(conexao_);
            q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM NFEPEDI WHERE CODPEDIDO IN (:PPRIMEIRO, :PULTIMO) AND NOT "
                                      "(SERIE BETWEEN 'A' AND 'Z')");
            q.ParamByName(QStringLiteral("PPRIMEIRO")).SetAsString(pedidos.first());
            q.ParamByName(QStringLiteral("PULTIMO")).SetAsString(pedidos.last());
            q.Open();
            const bool emNFe = !q.IsEmpty();
            q.Close();
            if (emNFe)
                return;
        }
        lista = notasDosPedidos(conexao_, CodEmpresa, pedidos, tipoUltimo);
        if (lista.isEmpty())
            return;
    }

    struct TRecebivel {
        QString origem;
        QDate vencimento;
        double valor;
    };
    QList<TRecebivel> recebiveis;
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT DOCUREC.NUMDOCORIG, DOCUREC.DT_VENCIMENTO, DOCUREC.VALORDOCTO FROM LOTENFSE "
                                  "JOIN COMPLNFSE ON COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = "
                                  "LOTENFSE.LOTE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = LOTENFSE.CODEMPRESA AND "
                                  "NFSAIDC.NUMNF = LOTENFSE.NUMNF AND NFSAIDC.SERIE = LOTENFSE.SERIENF AND "
                                  "NFSAIDC.NUMERONFSE = LOTENFSE.NUMERONFSE JOIN DOCUREC ON DOCUREC.CODEMPRESA = "
                                  "NFSAIDC.CODEMPRESA AND DOCUREC.CODCLIENTE = NFSAIDC.CODCLIENTE")
                << filtro(!variosPedidos);
        QStringList origens;
        QStringList numeros;
        for (qsizetype i = 0; i < lista.size(); ++i) {
            origens << QStringLiteral(":PORIG%1").arg(i);
            numeros << QStringLiteral(":PNUM%1").arg(i);
        }
        if (variosPedidos)
            q.SQL() << QStringLiteral(" AND DOCUREC.NUMDOCORIG IN (") + origens.join(QStringLiteral(", "))
                           + QStringLiteral(") AND LOTENFSE.NUMNF IN (") + numeros.join(QStringLiteral(", "))
                           + QLatin1Char(')');
        else
            q.SQL() << QStringLiteral(" AND COALESCE(DOCUREC.NUMDOCORIG, '') <> '' AND (DOCUREC.NUMDOCORIG = 'VP' || "
                                      "NFSAIDC.NUMNF OR DOCUREC.NUMDOCORIG = LOTENFSE.TIPOPEDIDO || LOTENFSE.CODPEDIDO)");
        q.SQL() << QStringLiteral(" ORDER BY DOCUREC.DT_VENCIMENTO, DOCUREC.CODDOCTO");
        vincula(q, !variosPedidos);
        for (qsizetype i = 0; i < lista.size(); ++i) {
            q.ParamByName(QStringLiteral("PORIG%1").arg(i)).SetAsString(lista.at(i));
            q.ParamByName(QStringLiteral("PNUM%1").arg(i)).SetAsString(lista.at(i).mid(2));
        }
        q.Open();
        for (; !q.Eof(); q.Next())
            recebiveis.append({q.FieldByName(QStringLiteral("NUMDOCORIG")).AsString(),
                               q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime().date(),
                               q.FieldByName(QStringLiteral("VALORDOCTO")).AsFloat()});
        q.Close();
    }
    if (recebiveis.isEmpty())
        return;

    for (TNFSe& n : NFSe) {
        if (!vencimentosComNFe) {
            TSQLQuery q(conexao_);
            q.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM COMPLNFE JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = "
                                      "COMPLNFE.CODEMPRESA AND NFSAIDC.NUMNF = COMPLNFE.NUMNF AND NFSAIDC.SERIE = "
                                      "COMPLNFE.SERIE WHERE COMPLNFE.CODEMPRESA = :PCODEMPRESA AND COMPLNFE.NUMNF = "
                                      ":PNUMNF AND COMPLNFE.SERIE = :PSERIE AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'");
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(n.NumNF);
            q.ParamByName(QStringLiteral("PSERIE")).SetAsString(n.Serie);
            q.Open();
            const bool temNFe = !q.IsEmpty();
            q.Close();
            if (temNFe)
                continue;
        }
        QString prefixo;
        QString referencia;
        if (variosPedidos) {
            prefixo = QStringLiteral("VP");
            referencia = textoDaLista(lista);
        } else if (!n.CodPedido.isEmpty()) {
            prefixo = n.TipoPedido;
            referencia = n.CodPedido;
        } else {
            // The orders the invoice bills through NFEPEDI, from the lowest
            // to the highest.
            TSQLQuery q(conexao_);
            q.SQL() << QStringLiteral("SELECT TIPOPEDIDO, MIN(CODPEDIDO), MAX(CODPEDIDO) FROM NFEPEDI WHERE CODEMPRESA = "
                                      ":PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE GROUP BY TIPOPEDIDO");
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
            q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(n.NumNF);
            q.ParamByName(QStringLiteral("PSERIE")).SetAsString(n.Serie);
            q.Open();
            QStringList notas;
            if (!q.IsEmpty()) {
                const QString tipo = q.Fields(0).AsString();
                const QString menor = q.Fields(1).AsString();
                const QString maior = q.Fields(2).AsString();
                q.Close();
                TSQLQuery p(conexao_);
                p.SQL() << QStringLiteral("SELECT DISTINCT CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :PCODEMPRESA AND "
                                          "TIPOPEDIDO = :PTIPOPEDIDO AND CODPEDIDO BETWEEN :PMENOR AND :PMAIOR");
                p.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
                p.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(tipo);
                p.ParamByName(QStringLiteral("PMENOR")).SetAsString(menor);
                p.ParamByName(QStringLiteral("PMAIOR")).SetAsString(maior);
                p.Open();
                QStringList doIntervalo;
                for (; !p.Eof(); p.Next())
                    doIntervalo << p.Fields(0).AsString();
                p.Close();
                notas = notasDosPedidos(conexao_, CodEmpresa, doIntervalo, tipo);
            }
            q.Close();
            if (notas.isEmpty())
                continue;
            prefixo = QStringLiteral("VP");
            referencia = textoDaLista(notas);
        }
        QStringList entradas;
        for (const TRecebivel& r : recebiveis)
            if (r.origem == prefixo + referencia || (prefixo == QLatin1String("VP") && referencia.contains(r.origem)))
                entradas << r.vencimento.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - R$")
                                + valorNFSe(r.valor);
        const QString texto = entradas.join(QStringLiteral(";  "));
        if (!texto.isEmpty())
            n.VencimentosReceber = texto.left(600);
    }
}

void TDmImprimeNFSe::gravaCidadeFilial()
{
    try {
        PIniciaTransacao(conexao_, 1);
        TSQLQuery u(conexao_);
        u.SQL() << QStringLiteral("UPDATE FILIAIS SET CIDADE = (SELECT CIDADES.CIDADE FROM CIDADES WHERE "
                                  "CIDADES.CODCIDADE = FILIAIS.CODCIDADE) WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA");
        u.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        u.ExecSQL();
        PConfirmaTransacao(conexao_, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(conexao_, 1);
        TMessageUtil::MostrarErro(QStringLiteral("Erro ao buscar dados da filial.\rMovito: ") + MensagemDe(e));
    }
}

void TDmImprimeNFSe::CarregaFilial()
{
    // A branch without its city's name gets it from its city code.
    {
        TSQLQuery c(conexao_);
        c.SQL() << QStringLiteral("SELECT FIRST 1 1 FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA AND "
                                  "COALESCE(TRIM(CIDADE), '') = ''");
        c.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        c.Open();
        const bool semCidade = !c.IsEmpty();
        c.Close();
        if (semCidade)
            gravaCidadeFilial();
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT FILIAIS.RAZAOSOCIAL, FILIAIS.CGC, FILIAIS.INSCMUNICIPAL, FILIAIS.ENDERECO, "
                              "FILIAIS.BAIRRO, FILIAIS.ESTADO, FILIAIS.CEP, FILIAIS.TELEFONE, FILIAIS.CIDADE, "
                              "CIDADES.CIDADE AS NOMECIDADE FROM FILIAIS LEFT JOIN CIDADES ON CIDADES.CODCIDADE = "
                              "FILIAIS.CODCIDADE WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    Filial = {};
    if (!q.IsEmpty()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        Filial = {t("RAZAOSOCIAL"), t("CGC"),    t("INSCMUNICIPAL"), t("ENDERECO"), t("BAIRRO"),
                  t("NOMECIDADE"),  t("ESTADO"), t("CEP"),           telefoneNFSe(t("TELEFONE")), {}};
        if (Filial.Cidade.isEmpty())
            Filial.Cidade = t("CIDADE");
    }
    q.Close();
}

void TDmImprimeNFSe::CarregaCliente()
{
    Clientes.clear();
    // The invoice's recipient data where it has a value, else the
    // customer's.
    const auto campo = [](const char* Coluna, const char* Nome) {
        return QStringLiteral("COALESCE(NULLIF(TRIM(COMPLNF.%1), ''), CLIENTE.%1) AS %2")
            .arg(QLatin1String(Coluna), QLatin1String(Nome));
    };
    QStringList colunas;
    for (const char* c : {"NOME", "ENDERECO", "BAIRRO", "CODCIDADE", "ESTADO", "CEP", "CGCCPF", "INSCEST", "PESSOA_FJ",
                          "FONE", "EMAIL", "INSCMUNICIPAL", "CODPAIS"})
        colunas << campo(c, c);
    colunas << QStringLiteral("COALESCE(NULLIF(TRIM(COMPLNF.ENDERECO), ''), CLIENTE.ENDERECO) AS ENDERECONFE")
            << QStringLiteral("COMPLNF.NUMERONFE, COMPLNF.COMPLEMENTONFE, COMPLNF.INSCMUNICIPAL AS INSCMUNICIPALNOTA")
            << QStringLiteral("CLIENTE.FAX, CLIENTE.CELULAR, CIDADES.CIDADE");
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DISTINCT ") + colunas.join(QStringLiteral(", "))
                   + QStringLiteral(" FROM LOTENFSE JOIN COMPLNFSE ON COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND "
                                    "COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN CLIENTE ON CLIENTE.CODCLIENTE = "
                                    "LOTENFSE.CODCLIENTE LEFT JOIN COMPCLIE ON COMPCLIE.CODCLIENTE = CLIENTE.CODCLIENTE "
                                    "LEFT JOIN CIDADES ON CIDADES.CODCIDADE = CLIENTE.CODCIDADE LEFT JOIN COMPLNF ON "
                                    "COMPLNF.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNF.NUMNF = LOTENFSE.NUMNF AND "
                                    "COMPLNF.SERIE = LOTENFSE.SERIENF")
            << filtro();
    vincula(q);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const auto t = [&](const char* c) { return q.FieldByName(QLatin1String(c)).AsString(); };
        TPessoa p{t("NOME"),   t("CGCCPF"), t("INSCMUNICIPAL"), t("ENDERECO"), t("BAIRRO"), t("CIDADE"),
                  t("ESTADO"), t("CEP"),    telefoneNFSe(t("FONE")), t("EMAIL")};
        p.CodCidade = t("CODCIDADE");
        p.InscEst = t("INSCEST");
        p.PessoaFJ = t("PESSOA_FJ");
        p.CodPais = t("CODPAIS");
        p.EnderecoNFe = t("ENDERECONFE");
        p.NumeroNFe = t("NUMERONFE");
        p.ComplementoNFe = t("COMPLEMENTONFE");
        p.InscricaoMunicipalNota = t("INSCMUNICIPALNOTA");
        p.Fax = telefoneNFSe(t("FAX"));
        p.Celular = telefoneNFSe(t("CELULAR"));
        Clientes.append(p);
    }
    q.Close();
}

void TDmImprimeNFSe::CarregaAtividades()
{
    Atividades.clear();
    // A batch issued for a receivable sells the licence of the programs.
    {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral("SELECT DISTINCT LOTENFSE.NUMERONFSE FROM LOTENFSE JOIN COMPLNFSE ON "
                                  "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE")
                << filtro()
                << QStringLiteral(" AND COALESCE(LOTENFSE.TIPODOCTO, '') <> '' AND COALESCE(LOTENFSE.CODDOCTO, '') <> ''");
        vincula(q);
        q.Open();
        const QString licenca = QStringLiteral("Licenciamento ou cessão de direito de uso de programas de computação");
        for (; !q.Eof(); q.Next())
            Atividades.append({q.Fields(0).AsString(), QStringLiteral("6202300"), licenca, QStringLiteral("105"), licenca});
        q.Close();
    }
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT DISTINCT LOTENFSE.NUMERONFSE, LISTASERVICOSNFSE.CODIGOATIVIDADE, "
                              "LISTASERVICOSNFSE.DESCRICAOATIVIDADE, LISTASERVICOSNFSE.CODIGOLISTASERVICO, "
                              "LISTASERVICOSNFSE.DESCRICAOLISTASERVICO FROM LOTENFSE JOIN COMPLNFSE ON "
                              "COMPLNFSE.CODEMPRESA = LOTENFSE.CODEMPRESA AND COMPLNFSE.LOTE = LOTENFSE.LOTE JOIN NFSAIDI "
                              "ON NFSAIDI.CODEMPRESA = LOTENFSE.CODEMPRESA AND NFSAIDI.NUMNF = LOTENFSE.NUMNF AND "
                              "NFSAIDI.SERIE = LOTENFSE.SERIENF JOIN FILIAIS ON FILIAIS.CODEMPRESA = LOTENFSE.CODEMPRESA "
                              "JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE JOIN SERVICO_CODATIVIDADE ON "
                              "SERVICO_CODATIVIDADE.CODPROD = NFSAIDI.CODPROD AND SERVICO_CODATIVIDADE.CODMUNICIPIO = "
                              "CIDADES.CODMUNICIPIO JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = "
                              "CIDADES.CODMUNICIPIO AND LISTASERVICOSNFSE.CODIGOATIVIDADE = "
                              "SERVICO_CODATIVIDADE.CODIGOATIVIDADE")
            << filtro()
            << QStringLiteral(" AND NOT (COALESCE(LOTENFSE.TIPODOCTO, '') <> '' AND COALESCE(LOTENFSE.CODDOCTO, '') <> "
                              "'')");
    vincula(q);
    q.Open();
    for (; !q.Eof(); q.Next())
        Atividades.append({q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString(),
                           q.Fields(3).AsString(), q.Fields(4).AsString()});
    q.Close();
}

void TDmImprimeNFSe::CarregaParametros()
{
    const auto parametros = TParanfseDao(conexao_).Busca(CodEmpresa);
    Prefeitura = parametros ? parametros->GetPrefeitura() : -1;
    PortalFiscal = parametros ? parametros->GetPortalfiscal() : QString();
    ExibirListaServico = Prefeitura == 1 || Prefeitura == 3 ? QStringLiteral("N") : QStringLiteral("S");
}

void TDmImprimeNFSe::Carregar()
{
    CarregaNFSe();
    CarregaFilial();
    CarregaCliente();
    CarregaParametros();
    CarregaAtividades();
}

QString TDmImprimeNFSe::Texto() const
{
    QStringList l;
    for (qsizetype i = 0; i < NFSe.size(); ++i) {
        const TNFSe& n = NFSe.at(i);
        const TPessoa c = i < Clientes.size() ? Clientes.at(i) : (Clientes.isEmpty() ? TPessoa{} : Clientes.first());
        if (i > 0)
            l << QStringLiteral("\f");
        l << QStringLiteral("NOTA FISCAL DE SERVIÇO ELETRÔNICA - NFS-e")
          << QStringLiteral("Número da NFS-e: ") + n.NumeroNFSe
          << QStringLiteral("Data de emissão: ") + n.Emissao
          << QStringLiteral("Código de verificação: ") + n.CodigoVerificacao
          << QStringLiteral("RPS: nota ") + n.NumNF + QStringLiteral(" série ") + n.Serie << QString()
          << QStringLiteral("PRESTADOR DE SERVIÇOS") << Filial.Nome
          << QStringLiteral("CNPJ: ") + Filial.Documento + QStringLiteral("  Inscrição municipal: ") + Filial.InscricaoMunicipal
          << Filial.Endereco + QStringLiteral(" - ") + Filial.Bairro
          << Filial.Cidade + QStringLiteral(" - ") + Filial.Estado + QStringLiteral("  CEP: ") + Filial.Cep
          << QStringLiteral("Telefone: ") + Filial.Fone << QString() << QStringLiteral("TOMADOR DE SERVIÇOS")
          << c.Nome
          << QStringLiteral("CPF/CNPJ: ") + c.Documento + QStringLiteral("  Inscrição municipal: ") + c.InscricaoMunicipal
          << c.Endereco + QStringLiteral(" - ") + c.Bairro
          << c.Cidade + QStringLiteral(" - ") + c.Estado + QStringLiteral("  CEP: ") + c.Cep
          << QStringLiteral("Telefone: ") + c.Fone + QStringLiteral("  E-mail: ") + c.Email << QString()
          << QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS");
        if (ExibirListaServico == QLatin1String("S"))
            for (const TAtividade& a : Atividades)
                if (a.NumeroNFSe == n.NumeroNFSe)
                    l << QStringLiteral("Atividade: ") + a.CodigoAtividade + QStringLiteral(" - ") + a.DescricaoAtividade
                      << QStringLiteral("Item da lista de serviços: ") + a.CodigoListaServico + QStringLiteral(" - ")
                             + a.DescricaoListaServico;
        QString descricao = n.DescricaoServico.trimmed();
        while (!descricao.isEmpty()) {
            l << descricao.left(80);
            descricao = descricao.mid(80);
        }
        l << QString() << QStringLiteral("VALOR TOTAL DA NOTA: R$ ") + valorNFSe(n.TotalNF)
          << QStringLiteral("(") + n.ValorExtenso + QStringLiteral(")")
          << QStringLiteral("Base de cálculo: ") + valorNFSe(n.BaseISS) + QStringLiteral("  Alíquota: ") +
                 valorNFSe(n.AliquotaISS) + QStringLiteral("%  ISS: ") + valorNFSe(n.TotalISS)
          << QStringLiteral("Retenções: PIS ") + valorNFSe(n.Pis) + QStringLiteral("  COFINS ") + valorNFSe(n.Cofins) +
                 QStringLiteral("  CSLL ") + valorNFSe(n.Csll) + QStringLiteral("  IRRF ") + valorNFSe(n.Irrf) +
                 QStringLiteral("  INSS ") + valorNFSe(n.Inss) + QStringLiteral("  ISS ") + valorNFSe(n.IssRetido)
          << QStringLiteral("Valor bruto: R$ ") + valorNFSe(n.TotalBruto);
        if (!n.VencimentosReceber.isEmpty())
            l << QStringLiteral("Vencimentos: ") + n.VencimentosReceber;
        if (!PortalFiscal.isEmpty())
            l << QString() << QStringLiteral("Consulte a autenticidade em ") + PortalFiscal;
    }
    return l.join(QStringLiteral("\r\n"));
}

void TDmImprimeNFSe::ImprimirNFSe(const QString& CodEmpresa_, const QString& Lote_, const QString& NumeroNFSe_,
                                  const QString& NumNF, const QString& Serie_)
{
    CodEmpresa = CodEmpresa_;
    Lote = Lote_;
    NumeroNFSe = NumeroNFSe_;
    NumNFIni = NumNFFim = NumNF;
    Serie = Serie_;
    if (CodEmpresa.isEmpty()) {
        TMessageUtil::MostrarInformacao(QStringLiteral("Código da Filial não informado!"));
        return;
    }
    Carregar();
    if (NFSe.isEmpty())
        return;
    impressaoPaginada::imprimirImpressora(QString(), Texto(), TOpcoesPaginas{});
}

bool TDmImprimeNFSe::ExportarPDF(const QString& CodEmpresa_, const QString& NumeroNFSe_, const QString& NumNF,
                                 const QString& Serie_, const QString& Arquivo)
{
    const std::pair<const QString&, const char16_t*> exigidos[] = {
        {CodEmpresa_, u"Código da Filial não informado!"},
        {NumeroNFSe_, u"Número da NFS-e não informado!"},
        {NumNF, u"Número da NF não informado!"}};
    for (const auto& [valor, mensagem] : exigidos)
        if (valor.isEmpty()) {
            TMessageUtil::MostrarInformacao(QString::fromUtf16(mensagem));
            return false;
        }
    CodEmpresa = CodEmpresa_;
    NumeroNFSe = NumeroNFSe_;
    NumNFIni = NumNFFim = NumNF;
    Serie = Serie_;
    Lote.clear();
    Carregar();
    // An empty form would pass for an NFS-e: no file.
    if (NFSe.isEmpty())
        return false;
    return impressaoPaginada::gerarPdf(Arquivo, Texto(), TOpcoesPaginas{});
}
