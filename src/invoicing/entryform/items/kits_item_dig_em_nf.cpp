/*
 * Serves the standard kits of the item entry: tells whether a code is a kit, works out how many
 * kits the branch's stock can make, and runs the component dialog. The dialog starts from the
 * registered components or from the copy kept at an earlier opening, and its result goes into
 * colecaoKits_. The stock count looks in that collection first and reads the register only for
 * kits not found there, so the stock shown after the dialog follows the clerk's components. The
 * collection belongs to the instance: another one on the same engine starts with no opened kits.
 */
#include "invoicing/entryform/items/kits_item_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"
#include "invoicing/entryform/items/precos_item_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/kits/kitpadrao_dao.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <QHash>

#include <algorithm>

bool TKitsItemDigEmNf::FProdutoEhKit(const QString& CodProd)
{
    // The length is taken before trimming, so blanks around a short code count towards the 7
    // characters. Both tests also spare a query.
    if (CodProd.size() >= 7 || CodProd.trimmed().isEmpty())
        return false;
    return TKitpadraoDao(m_.Conexao()).EhKit(CodProd);
}

double TKitsItemDigEmNf::FEstoqueKit(const QString& CodKit)
{
    // A kit opened in the form counts with its components as the clerk
    // left them.
    for (const TKitPadrao& kit : colecaoKits_) {
        if (kit.CodKit != CodKit.trimmed())
            continue;
        // Starting at the no-limit value makes a kit with only services, "P" codes or zero
        // quantities return kSemLimiteKit instead of 0. Stocks of 10 and 9 with quantities 2 and 3
        // give 5 and 3, so the answer is 3. Nothing is rounded: 7 / 2 counts as 3.5 kits.
        double menor = kSemLimiteKit;
        for (const auto& c : kit.Componentes) {
            if (c.CodProd.startsWith(u'P') || c.Quantidade <= 0)
                continue;
            const auto produto =
                TConsultasItensDigEmNf(m_.Conexao()).TipoEEstoqueProduto(sessaoAtual::codigoFilial(), c.CodProd);
            if (produto && produto->first.trimmed() == QLatin1String("S"))
                continue;
            // A component the query has no answer for counts as stock 0, so the kit cannot come
            // out above 0.
            const double estoque = produto ? produto->second : 0;
            menor = std::min(menor, estoque / c.Quantidade);
        }
        return menor;
    }
    // Each component's branch stock in kits of it; services, generic "P"
    // codes and components of quantity 0 do not limit the kit.
    double menor = kSemLimiteKit;
    for (const TConsultasItensDigEmNf::TComponenteEstoque& c :
         TConsultasItensDigEmNf(m_.Conexao()).ComponentesComEstoque(sessaoAtual::codigoFilial(), CodKit.trimmed())) {
        if (c.TipoProd.trimmed() == QLatin1String("S") || c.CodProd.startsWith(u'P') || c.Quantidade <= 0)
            continue;
        menor = std::min(menor, c.Estoque / c.Quantidade);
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
    // The price list set for kits is used when it is above 0, otherwise list 1.
    TPrecosItemDigEmNf::FColunaPrecoLista(parapdv && parapdv->GetPrecokit() > 0 ? parapdv->GetPrecokit() : 1, coluna);
    TConsultasItensDigEmNf consultas(cn);
    const auto registrados = consultas.ComponentesComPreco(codKit, coluna);
    if (registrados.isEmpty())
        return;
    struct TLinhaKit {
        double Quantidade, Preco;
    };
    QList<IDialogosDigEmNf::TComponenteKit> doCadastro;
    QHash<QString, TLinhaKit> porComponente;
    for (const TConsultasItensDigEmNf::TComponentePreco& r : registrados) {
        const QString codProd = r.CodProd.trimmed();
        const TLinhaKit l{r.Quantidade, r.Preco};
        doCadastro.append({codProd, l.Quantidade, l.Preco});
        // A code registered twice keeps its last row here, while doCadastro keeps both.
        porComponente.insert(codProd, l);
    }
    // Stays -1 when this kit was not opened before. The end of the method then appends it instead
    // of replacing its entry, which keeps one entry per code.
    int indice = -1;
    for (int i = 0; i < colecaoKits_.size(); ++i)
        if (colecaoKits_.at(i).CodKit == codKit)
            indice = i;
    TKitPadrao kit{codKit, doCadastro};
    if (indice >= 0) {
        // A kit opened before keeps its components, with the quantities
        // the document wrote off (an item being altered) or the register's,
        // and the register's prices.
        kit = colecaoKits_.at(indice);
        QList<QPair<QString, double>> baixas;
        // Null when the current position points at no item of the document; the written-off
        // quantities are then passed over, since they need the item's quantity as divisor.
        const TPedidoi* item = m_.Itens().PosicaoItem() >= 0 && m_.Itens().PosicaoItem() < m_.PedidoI().size()
                                   ? &m_.PedidoI().at(m_.Itens().PosicaoItem())
                                   : nullptr;
        if (m_.Quadro().OpcaoItem() == QLatin1String("A")) {
            for (const auto& [produto, quantidade] : consultas.BaixasDoKit(
                     sessaoAtual::codigoFilial(), v.Texto(QStringLiteral("CodPedido")).trimmed(), codKit))
                baixas.append({produto.trimmed(), quantidade});
        }
        // A component no longer in the register finds no price there and keeps the one it had.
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
    const bool editavel =
        paranf && paranf->GetAlteracomponenteskit().trimmed() == QLatin1String("S") &&
        (m_.Quadro().OpcaoItem() == QLatin1String("I") || m_.Quadro().OpcaoItem() == QLatin1String("A"));
    // Without a result from the dialog the components stay as prepared above, and the kit is
    // stored all the same.
    if (const auto editados = TMotorDigEmNf::Dialogos().AlteraKit(codKit, kit.Componentes, editavel))
        kit.Componentes = *editados;
    if (indice >= 0)
        colecaoKits_[indice] = kit;
    else
        colecaoKits_.append(kit);
    // Must come after the kit is stored: FEstoqueKit reads it from colecaoKits_ and would
    // otherwise count the earlier components or the register's.
    v.DefinirTexto(QStringLiteral("EstoqueAtual"), formatoBR::numero(FEstoqueKit(codKit), 2));
    if (v.Habilitado(QStringLiteral("BtOkItem")))
        v.Focar(QStringLiteral("BtOkItem"));
}
