/*
 * Collects the prescription numbers of a document's items and later writes them to the database.
 * FInformaReceituarios merges the items with the list held by the import object, fills in numbers
 * already stored, lets the clerk complete them in a window and puts the result back.
 * PGravaReceituarios reads that same list, so it stores what was typed only if the first step ran
 * before it. Both do nothing when the billing parameter turns the control off.
 */
#include "invoicing/entryform/commands/receituarios_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "model/pedidos/itens/receituarios/pedidoireceituario_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <QSet>

bool TReceituariosDigEmNf::controlaReceituario()
{
    const auto parafat = TParametrosBO::getInstancia(m_.Conexao())->RetornaParafat();
    // A branch without a parameter record counts as not controlled, so billing is not held up by
    // prescriptions there.
    return parafat && parafat->GetControlereceituario().trimmed() == QLatin1String("S");
}

bool TReceituariosDigEmNf::FProdutoControlaReceituario(const QString& CodProd)
{
    return TProdutodetalheDao(m_.Conexao()).ControleReceituario(CodProd).toString().trimmed() == QLatin1String("S");
}

void TReceituariosDigEmNf::FDescricaoProduto(const QString& CodProd, QString& Descricao)
{
    Descricao = TProdutoDaoImpl(m_.Conexao()).DescricaoProduto(CodProd).toString();
}

bool TReceituariosDigEmNf::FInformaReceituarios()
{
    if (!controlaReceituario())
        return true;
    // With no operation loaded the document is not taken for a return, and the prescriptions are
    // still asked for.
    if (m_.CdOperc()
        && (m_.CdOperc()->GetDevvenda().trimmed() == QLatin1String("S")
            || m_.CdOperc()->GetDevcmp().trimmed() == QLatin1String("S")))
        return true;
    QList<TReceituarioItem> lista = m_.Importacao().Receituarios();
    const auto naLista = [&](const QString& CodProd) {
        return std::any_of(lista.cbegin(), lista.cend(), [&](const TReceituarioItem& R) { return R.CodProd == CodProd; });
    };
    QSet<QString> produtos;
    for (const TPedidoi& item : m_.PedidoI()) {
        const QString codProd = item.GetCodprod().trimmed();
        produtos.insert(codProd);
        // The list is tested first, which keeps a number typed earlier, saves a query and gives a
        // repeated product one row. With items A, A, B where only A is controlled, the list ends
        // up with a single A.
        if (naLista(codProd) || !FProdutoControlaReceituario(codProd))
            continue;
        TReceituarioItem novo{codProd, {}, {}};
        FDescricaoProduto(codProd, novo.Descricao);
        if (const auto gravado = TPedidoireceituarioDao(m_.Conexao())
                                     .RetornaReceituario(item.GetCodempresa(), item.GetTipopedido(),
                                                         item.GetCodgrade(), item.GetCodprod(), item.GetCodpedido()))
            novo.NumReceituario = gravado->GetNumreceituario().trimmed();
        lista.append(novo);
    }
    // Rows of products no longer among the items go away; otherwise the window would ask for a
    // number nobody needs.
    lista.removeIf([&](const TReceituarioItem& R) { return !produtos.contains(R.CodProd); });
    // Stored before the window opens, so the engine has the merged list even if the dialog raises.
    m_.Importacao().DefinirReceituarios(lista);
    if (lista.isEmpty())
        return true;
    const bool informado = TMotorDigEmNf::Dialogos().ControleReceituario(lista);
    // The numbers typed in the window stay with the document.
    m_.Importacao().DefinirReceituarios(lista);
    return informado;
}

void TReceituariosDigEmNf::PGravaReceituarios()
{
    // The empty test also protects the call to first() below.
    if (!controlaReceituario() || m_.PedidoI().isEmpty())
        return;
    const TPedidoi& primeiro = m_.PedidoI().first();
    try {
        m_.Conexao()->ExecutarEmTransacao([&] {
            TPedidoireceituarioDao receituarios(m_.Conexao());
            // Old rows go first, in the same transaction as the inserts, so a product that lost
            // its number or left the document keeps no stale row. The key comes from the first
            // item, which relies on all items belonging to one order.
            receituarios.ExcluiDoPedido(primeiro.GetCodempresa(), primeiro.GetTipopedido(), primeiro.GetCodpedido());
            QSet<QString> gravados;
            for (const TPedidoi& item : m_.PedidoI()) {
                const QString codProd = item.GetCodprod().trimmed();
                const auto entrada =
                    std::find_if(m_.Importacao().Receituarios().cbegin(), m_.Importacao().Receituarios().cend(),
                                 [&](const TReceituarioItem& R) { return R.CodProd == codProd; });
                if (entrada == m_.Importacao().Receituarios().cend() || gravados.contains(codProd))
                    continue;
                // Marked before the blank test, so later items of the same product are skipped
                // whether or not a row was written.
                gravados.insert(codProd);
                if (entrada->NumReceituario.trimmed().isEmpty())
                    continue;
                receituarios.InsereNumero(item.GetCodempresa(), item.GetTipopedido(), item.GetCodpedido(),
                                          item.GetCodprod(), item.GetCodgrade(), entrada->NumReceituario.trimmed());
            }
        });
    } catch (const EMovanta& e) {
        // The error ends here as a warning; the caller gets no sign that the numbers were not
        // stored.
        TMessageUtil::MostrarAlerta(QStringLiteral("Ocorreu um erro durante a gravação do receituario:\r") + e.Message());
    }
}
