#include "invoicing/entryform/items/kits_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/precos_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"

#include <QHash>

#include <algorithm>

bool TKitsItemDigEmNf::FProdutoEhKit(const QString& CodProd)
{
    if (CodProd.size() >= 7 || CodProd.trimmed().isEmpty())
        return false;
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral("SELECT FIRST 1 CODPROD FROM KITPADRAO WHERE CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodProd);
    q.Open();
    return !q.IsEmpty();
}

double TKitsItemDigEmNf::FEstoqueKit(const QString& CodKit)
{
    // A kit opened in the form counts with its components as the clerk
    // left them.
    for (const TMotorDigEmNf::TKitPadrao& kit : m_.ColecaoKits) {
        if (kit.CodKit != CodKit.trimmed())
            continue;
        double menor = kSemLimiteKit;
        for (const auto& c : kit.Componentes) {
            if (c.CodProd.startsWith(u'P') || c.Quantidade <= 0)
                continue;
            TSQLQuery q(m_.Conexao());
            q.SQL().append(QStringLiteral(
                "SELECT P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE C.CODEMPRESA = :PCODEMPRESA AND "
                "C.CODPROD = P.CODPROD) AS ESTOQUE FROM PRODUTO P WHERE P.CODPROD = :PCODPROD"));
            q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
            q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(c.CodProd);
            q.Open();
            if (!q.Eof() && q.FieldByName(QStringLiteral("TIPOPROD")).AsString().trimmed() == QLatin1String("S"))
                continue;
            const double estoque = q.Eof() ? 0 : q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat();
            menor = std::min(menor, estoque / c.Quantidade);
        }
        return menor;
    }
    // Each component's branch stock in kits of it; services, generic "P"
    // codes and components of quantity 0 do not limit the kit.
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT K.CODPROD, K.QUANTIDADE, P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE C.CODEMPRESA = "
        ":PCODEMPRESA AND C.CODPROD = K.CODPROD) AS ESTOQUE FROM KITPADRAO K LEFT JOIN PRODUTO P ON P.CODPROD = "
        "K.CODPROD WHERE K.CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(sessaoAtual::codigoFilial());
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodKit.trimmed());
    q.Open();
    double menor = kSemLimiteKit;
    for (; !q.Eof(); q.Next()) {
        const double quantidade = q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        if (q.FieldByName(QStringLiteral("TIPOPROD")).AsString().trimmed() == QLatin1String("S")
            || q.FieldByName(QStringLiteral("CODPROD")).AsString().startsWith(u'P') || quantidade <= 0)
            continue;
        menor = std::min(menor, q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat() / quantidade);
    }
    return menor;
}

void TKitsItemDigEmNf::btKitClick()
{
    TSQLConnection* cn = m_.Conexao();
    IVisaoDigEmNf& v = m_.Visao();
    TParametrosBO* p = TParametrosBO::getInstancia(cn);
    const auto parafat = p->RetornaParafat();
    if (!parafat || parafat->GetUsakit().trimmed() != QLatin1String("S"))
        return;
    const QString codKit = v.Texto(QStringLiteral("CodProd")).trimmed();
    const auto parapdv = p->RetornaParapdv();
    QString coluna;
    TPrecosItemDigEmNf::FColunaPrecoLista(parapdv && parapdv->GetPrecokit() > 0 ? parapdv->GetPrecokit() : 1, coluna);
    TSQLQuery q(cn);
    q.SQL().append(QStringLiteral("SELECT KITPADRAO.CODPROD, KITPADRAO.QUANTIDADE, ") + coluna +
                   QStringLiteral(" FROM KITPADRAO JOIN PRODUTO ON PRODUTO.CODPROD = KITPADRAO.CODPROD WHERE "
                                  "KITPADRAO.CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(codKit);
    q.Open();
    if (q.Eof())
        return;
    struct TLinhaKit {
        double Quantidade, Preco;
    };
    QList<IDialogosDigEmNf::TComponenteKit> doCadastro;
    QHash<QString, TLinhaKit> porComponente;
    for (; !q.Eof(); q.Next()) {
        const QString codProd = q.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed();
        const TLinhaKit l{q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                          q.FieldByName(QStringLiteral("PRECO")).AsFloat()};
        doCadastro.append({codProd, l.Quantidade, l.Preco});
        porComponente.insert(codProd, l);
    }
    int indice = -1;
    for (int i = 0; i < m_.ColecaoKits.size(); ++i)
        if (m_.ColecaoKits.at(i).CodKit == codKit)
            indice = i;
    TMotorDigEmNf::TKitPadrao kit{codKit, doCadastro};
    if (indice >= 0) {
        // A kit opened before keeps its components, with the quantities
        // the document wrote off (an item being altered) or the register's,
        // and the register's prices.
        kit = m_.ColecaoKits.at(indice);
        QList<QPair<QString, double>> baixas;
        const TPedidoi* item = m_.PosicaoItem >= 0 && m_.PosicaoItem < m_.PedidoI.size() ? &m_.PedidoI.at(m_.PosicaoItem)
                                                                                          : nullptr;
        if (m_.OpcaoItem == QLatin1String("A")) {
            TSQLQuery b(cn);
            b.SQL().append(QStringLiteral("SELECT CODPROD, QUANTIDADE FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO "
                                          "= '51' AND CODKIT = :K AND CODPEDIDO = :P"));
            b.ParamByName(QStringLiteral("E")).SetAsString(sessaoAtual::codigoFilial());
            b.ParamByName(QStringLiteral("K")).SetAsString(codKit);
            b.ParamByName(QStringLiteral("P")).SetAsString(v.Texto(QStringLiteral("CodPedido")).trimmed());
            b.Open();
            for (; !b.Eof(); b.Next())
                baixas.append({b.FieldByName(QStringLiteral("CODPROD")).AsString().trimmed(),
                               b.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
        }
        for (auto& c : kit.Componentes) {
            const auto linha = porComponente.constFind(c.CodProd);
            bool daBaixa = false;
            for (const auto& [produto, quantidade] : baixas)
                if (produto == c.CodProd && quantidade == c.Quantidade && item && item->GetQuantidade() != 0) {
                    c.Quantidade = quantidade / item->GetQuantidade();
                    daBaixa = true;
                    break;
                }
            if (!daBaixa && linha != porComponente.constEnd())
                c.Quantidade = linha->Quantidade;
            if (linha != porComponente.constEnd())
                c.PrecoUnit = linha->Preco;
        }
    }
    const auto paranf = p->RetornaParanf();
    const bool editavel = paranf && paranf->GetAlteracomponenteskit().trimmed() == QLatin1String("S") &&
                          (m_.OpcaoItem == QLatin1String("I") || m_.OpcaoItem == QLatin1String("A"));
    if (const auto editados = TMotorDigEmNf::Dialogos().AlteraKit(codKit, kit.Componentes, editavel))
        kit.Componentes = *editados;
    if (indice >= 0)
        m_.ColecaoKits[indice] = kit;
    else
        m_.ColecaoKits.append(kit);
    v.DefinirTexto(QStringLiteral("EstoqueAtual"), formatoBR::numero(FEstoqueKit(codKit), 2));
    if (v.Habilitado(QStringLiteral("BtOkItem")))
        v.Focar(QStringLiteral("BtOkItem"));
}
