/*
 * Keeps the mirror rows of an order in step with its header and items. An update call fills the
 * mirror's key, has the matching layout method write the values as labelled lines, turns those
 * lines into a digest and passes the mirror to the header or item DAO. Deletions skip the layout
 * and need the key alone. A failure while building a layout is wrapped first with the layout's
 * message and again with that of the update call.
 */
#include "model/pedidos/pedido/espelho/espelho_pedido_bo.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/conversao_texto.h"
#include "core/texto/formato_br.h"
#include "core/texto/md5.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/espelho/espelhopedidoc.h"
#include "model/pedidos/pedido/espelho/espelhopedidoi.h"
#include "model/pedidos/pedido/espelho/espelhopedido_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"

namespace {

// The integer of a numeric column kept as text; 0 when it is blank. A text
// that is no number fails as a conversion does.
int inteiroDoEspelho(const QString& Texto)
{
    // The blank test comes before the conversion because an empty text is no number; "12" gives 12
    // and "  " gives 0.
    return Texto.trimmed().isEmpty() ? 0 : conversaoTexto::converterInteiro(Texto);
}

// Fixes two decimals, so 12.5 is written as 12,50. Another mask would change the digest of rows
// whose values stayed the same.
QString valorDoEspelho(double Valor)
{
    return formatarMascara(QStringLiteral("0.00"), Valor);
}

}  // namespace

// Both DAOs share the given connection, which must outlive this object.
TEspelhoPedidoBO::TEspelhoPedidoBO(TSQLConnection* Conexao)
    : conexao_(Conexao),
      cabecalhoDao_(std::make_unique<TEspelhopedidocDaoImpl>(Conexao)),
      itemDao_(std::make_unique<TEspelhopedidoiDaoImpl>(Conexao))
{
}

// Defined where both DAO types are complete, as the unique_ptr members require.
TEspelhoPedidoBO::~TEspelhoPedidoBO() = default;

QString TEspelhoPedidoBO::Digest(const QStringList& Layout)
{
    QString resultado;
    TManipulaMD5::PGeraMD5DaLista(Layout, resultado);
    return resultado;
}

// Labels, padding and line order are all part of the digested text, so changing any of them gives
// a different digest for the same sale.
QStringList TEspelhoPedidoBO::LayoutCabecalho(const TVenda& Venda)
{
    try {
        // Thrown inside the try, so this cause also reaches the caller wrapped in the layout
        // message.
        if (!Venda.vCabecalho)
            throw Exception(QStringLiteral("Não há cabeçalho na venda."));
        const TPedidoc& cab = *Venda.vCabecalho;
        QString nome;
        QString cnpj;
        // When no customer is returned, name and CNPJ stay empty but their lines are still
        // written, which keeps the number of lines fixed.
        if (const std::unique_ptr<TCliente> cliente = TClienteDao(conexao_).RetornaCliente(cab.GetCodcliente())) {
            nome = cliente->GetNome();
            cnpj = cliente->GetCgccpf();
        }
        // The widths pad with blanks on the left and never cut: with %6d, "123" becomes three
        // blanks and 123, a blank column becomes five blanks and 0, and seven digits stay seven.
        return {
            QStringLiteral("Numero COO: ") + QString::asprintf("%6d", inteiroDoEspelho(cab.GetCoodavimpfiscal())),
            QStringLiteral("Numero COODAV: ") + cab.GetId_davpv(),
            QStringLiteral("Numero ECF: ") + QString::asprintf("%3d", inteiroDoEspelho(cab.GetNumcupom())),
            QStringLiteral("Cliente: ") + nome,
            QStringLiteral("CNPJ Cliente: ") + cnpj,
            QStringLiteral("Numero DAV: ") + cab.GetId_davpv(),
            QStringLiteral("Data DAV: ") + formatoBR::data(cab.GetDatapedido().date()),
            QStringLiteral("Valor DAV: ") + valorDoEspelho(cab.GetTotalpedido()),
        };
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema na geração do layout do MD5 da EspelhoPedidoC."), e);
    }
}

// Takes most values from Item; Pedidoi supplies the branch for the tax situation and the cancelled
// mark. A missing product is an error, while a missing sale only leaves the DAV number empty. The
// discount is multiplied by the quantity, so 3 units at 1.50 off give 4,50, whereas the surcharge
// is written as the item holds it.
QStringList TEspelhoPedidoBO::LayoutItem(const TPedidoi& Pedidoi, const TItem& Item)
{
    try {
        const TProduto* produto = Item.GetProduto().get();
        if (!produto)
            throw Exception(QStringLiteral("O item não tem produto."));
        const TVenda* venda = Item.GetVenda();
        QString descricao;
        TProdutoDaoImpl(conexao_).RetornaDescricao(produto->GetCodprod(), descricao);
        QString situacao;
        TItemBO::getInstancia(conexao_, Pedidoi.GetCodempresa())->RetornaSituacaoTributaria(*produto, situacao);
        return {
            QStringLiteral("DAV: ") + (venda ? venda->GetId_davpv() : QString()),
            QStringLiteral("Data Inclusao: ") + formatoBR::data(Item.GetDt_Inclusao().date()),
            QStringLiteral("Numero do Item: ") + QString::asprintf("%3d", Item.GetSequencial()),
            QStringLiteral("CodProd: ") + produto->GetCodprod(),
            QStringLiteral("Referência: ") + produto->GetReferencia(),
            QStringLiteral("Descricao: ") + descricao,
            QStringLiteral("Quantidade: ") + formatarMascara(QStringLiteral("0.000"), Item.GetQuantidade()),
            QStringLiteral("Unidade: ") + Item.GetUnidade(),
            QStringLiteral("Valor Unitário: ") + valorDoEspelho(Item.GetPrecoVenda()),
            QStringLiteral("Desconto: ") + valorDoEspelho(Item.GetQuantidade() * Item.GetDesconto()),
            QStringLiteral("Acréscimo: ") + valorDoEspelho(Item.GetAcrescimo()),
            QStringLiteral("Total Líquido: ") + valorDoEspelho(Item.GetTotalLiquido()),
            QStringLiteral("Totalizador Parcial: ") + situacao,
            QStringLiteral("Cancelado: ") + Pedidoi.GetCancelado(),
        };
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema na geração do layout do MD5 da EspelhoPedidoI."), e);
    }
}

// Without a header in the sale, branch, type and customer keep the values of a new mirror object,
// and Operacao 1 or 2 then fails in LayoutCabecalho before the DAO is reached.
void TEspelhoPedidoBO::AtualizaEspelhoPedidoC(const TVenda& Venda, int Operacao)
{
    try {
        TEspelhopedidoc espelho;
        if (Venda.vCabecalho) {
            espelho.SetCodempresa(Venda.vCabecalho->GetCodempresa());
            espelho.SetTipopedido(Venda.vCabecalho->GetTipopedido());
            espelho.SetCodcliente(Venda.vCabecalho->GetCodcliente());
        }
        espelho.SetCodpedido(Venda.GetCodpedido());
        switch (Operacao) {
        case 1:
            // The digest is complete before the DAO is called, so a failing layout writes no row.
            espelho.SetMd5(Digest(LayoutCabecalho(Venda)));
            cabecalhoDao_->Inserir(espelho);
            break;
        case 2:
            espelho.SetMd5(Digest(LayoutCabecalho(Venda)));
            cabecalhoDao_->Atualizar(espelho);
            break;
        default:
            cabecalhoDao_->Excluir(espelho.GetCodempresa(), espelho.GetTipopedido(), espelho.GetCodpedido());
        }
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao atualizar a tabela \"EspelhoPedidoC\"."), e);
    }
}

// The codes differ from the header's: Operacao 3 deletes a header mirror but is ignored here.
void TEspelhoPedidoBO::AtualizaEspelhoPedidoI(const TPedidoi& Pedidoi, const TItem& Item, int Operacao)
{
    try {
        if (Operacao != 1 && Operacao != 2 && Operacao != 4)
            return;
        const TVenda* venda = Item.GetVenda();
        TEspelhopedidoi espelho;
        // Branch and order code come from the sale when it is there, otherwise from the item row.
        // Product, grade and sequence are taken from Pedidoi and not from Item.
        espelho.SetCodempresa(venda && venda->vCabecalho ? venda->vCabecalho->GetCodempresa()
                                                         : Pedidoi.GetCodempresa());
        espelho.SetTipopedido(QStringLiteral("55"));
        espelho.SetCodpedido(venda ? venda->GetCodpedido() : Pedidoi.GetCodpedido());
        espelho.SetCodprod(Pedidoi.GetCodprod());
        espelho.SetCodgrade(Pedidoi.GetCodgrade());
        espelho.SetSequencia(Pedidoi.GetSequencia());
        // Deleting needs only the key, so it comes before the layout and works for an item without
        // a product too.
        if (Operacao == 4) {
            itemDao_->ExcluirEspelho(espelho);
            return;
        }
        espelho.SetMd5(Digest(LayoutItem(Pedidoi, Item)));
        // Two items with the same key thus end in one row: the first is inserted, the second finds
        // it and updates it. Operacao 2 skips the existence test and goes straight to the update.
        if (Operacao == 1 && !itemDao_->ExisteEspelho(espelho))
            itemDao_->Inserir(espelho);
        else
            itemDao_->Atualizar(espelho);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao atualizar a tabela \"EspelhoPedidoI\". "), e);
    }
}
