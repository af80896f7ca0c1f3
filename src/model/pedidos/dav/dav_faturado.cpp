/*
 * Saves a billed DAV in one transaction, after checks that can refuse it before anything is
 * written. Gravar wraps the private gravar, which runs the stock and lot checks, then writes the
 * header, the items through validarItem, the deductions, payments, freights, discounts and closing
 * row. The reservation modes answered by TDavValidaEstoqueBO decide how each item's stock or lots
 * are held. The document is marked as written only after the transaction succeeds, and the print
 * count is put back last, in a transaction of its own.
 */
#include "model/pedidos/dav/dav_faturado.h"

#include "access/sessao/sessao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/movimento/estoque.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/dav/dav.h"
#include "model/pedidos/dav/dav_faturado_comum.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"

#include <QStringList>

namespace {

// The stock check and the print count restored after the save run in
// transactions of their own, numbered like the save's.
TTransactionDesc transacaoDavFaturado()
{
    TTransactionDesc td;
    td.TransactionID = 1;
    td.IsolationLevel = xilREADCOMMITTED;
    return td;
}

QString linhaProdutoDavFaturado(const TItem& Item)
{
    const TProduto* p = Item.GetProduto().get();
    // An item without a product gives an empty text instead of a "code-description" line.
    return p ? p->GetCodprod() + QStringLiteral("-") + p->GetDescricao() : QString();
}

bool ehLoteComVariacaoDavFaturado(const TItem& Item)
{
    // Both conditions matter: callers go on to use the product and the lot variation without
    // testing them again. The cast gives null for a missing variation as well as for one of
    // another kind.
    return Item.GetProduto() && Item.GetProduto()->GetTipoEstoque() == TProduto::EstoqueLote
           && std::dynamic_pointer_cast<TVariacaoLotes>(Item.GetEstoqueVariacao());
}

// The available quantity of the row of the item's grade in a grade stock
// view, else of its first row.
double disponivelNaGradeDavFaturado(const IEstoque* Estoque, const QString& CodGrade)
{
    if (!Estoque || Estoque->Count() == 0)
        return 0;
    // With rows "0000" holding 5 and "0101" holding 2, asking for "0101" gives 2, and asking for
    // an absent "0202" gives 5 from the first row.
    for (int i = 0; i < Estoque->Count(); ++i)
        if (Estoque->Codigo(i) == CodGrade)
            return Estoque->QuantidadeDisponivel(i);
    return Estoque->QuantidadeDisponivel(0);
}

}  // namespace

TDavFaturado::TDavFaturado(TSQLConnection* Conexao) : TDocumentoDav(Conexao)
{
    // Gravar does not read these again, unlike TDav, so the object keeps working with the
    // parameters found here.
    paramdav_ = TParametrosBO::getInstancia(Conexao)->RetornaParamdav(FilialLogada());
}

TDavFaturado::~TDavFaturado() = default;

QString TDavFaturado::GerarNumeroDAV(TVenda& Venda)
{
    // Takes the year from the session's movement date, not from the clock as TDav does: with a
    // movement date of 31 December, a number drawn on 1 January still carries the old year.
    return NumeroComAno(Venda, FilialCabecalho(Venda), TSessao::getInstancia()->RetornaDataMovimento().date().year());
}

void TDavFaturado::ProcessarItem(TVenda& Venda, std::shared_ptr<TItem> Item)
{
    // A null or unaltered item is dropped silently and never enters the sale.
    if (!Item || !Item->GetAlterado())
        return;
    // The key must exist before DefineDadosDAV receives it on the next line.
    MontaChaveLog(Venda);
    vendaBO_->DefineDadosDAV(Venda, QStringLiteral("PEDIDOI"), chaveLog_);
    IncluiItemNaVenda(Venda, Item);
}

int TDavFaturado::DeveReservarGrade(TItem& Item, TVenda& Venda)
{
    return dav::DeveReservarGrade(conexao_, Item, Venda);
}

// ---- checks made before anything is written -------------------------------------

double TDavFaturado::quantidadeLivre(TVenda& Venda, TItem& Item, double& Quantidade)
{
    // Returns the free stock and may also convert Quantidade, through the reference, into the unit
    // that stock is counted in; the caller must compare the two only after the call. The item must
    // have a product.
    const TProduto& produto = *Item.GetProduto();
    const QString filial = FilialCabecalho(Venda);
    // Lot, serial and grade products return from inside the switch, so their quantity is never
    // converted.
    switch (produto.GetTipoEstoque()) {
    case TProduto::EstoqueLote:
    case TProduto::EstoqueSerie: {
        // A missing grade row counts as zero free stock, which makes the item show up as lacking.
        const std::unique_ptr<TCompprod> grade =
            Estoque().RetornaCompprod(filial, produto.GetCodprod(), QStringLiteral("0000"));
        return grade ? grade->GetEstoque() - grade->GetQuantbloqueada() : 0;
    }
    case TProduto::EstoqueGradeComum:
    case TProduto::EstoqueGradeComposta: {
        // Uses the grade row the item already carries instead of querying it; without that row the
        // free stock is zero.
        const auto grade = std::dynamic_pointer_cast<TVariacaoGrade>(Item.GetEstoqueVariacao());
        return grade && grade->GetCompprod() ? grade->GetCompprod()->GetEstoque() - grade->GetCompprod()->GetQuantbloqueada()
                                             : 0;
    }
    default:
        break;
    }
    // Converts the sales unit: 2 boxes with a factor of 12 become 24. A unit not found leaves the
    // quantity as it is.
    if (const TProdunid* unidade =
            produto.GetProdunids() ? produto.GetProdunids()->Localiza(produto.GetCodprod(), Item.GetUnidade()) : nullptr)
        Quantidade *= unidade->GetFatorconversao();
    std::shared_ptr<IEstoque> estoque;
    // The source is chosen in this order: the grade stock of a base product, the product the stock
    // is taken from, and last the product itself.
    if (davFaturado::EhProdutoBase(Item)) {
        estoque = TItemBaixarBO::getInstancia()->RetornaEstoqueGrade(produto.GetCodprod());
    } else if (std::shared_ptr<TProduto> baixa = davFaturado::ProdutoBaixa(conexao_, Item)) {
        estoque = Estoque().RetornaEstoqueGrades(*baixa, FilialLogada());
        const double fator = produto.GetFatorconvbaixa();
        const QString modo = produto.GetMultdivbaixa().trimmed();
        // This second factor acts on the quantity already converted by unit: 24 with factor 2
        // becomes 48 under "M" and 12 under "D". The test for zero also keeps the division from
        // running with a zero factor.
        if (fator != 0 && !modo.isEmpty()) {
            if (modo == QLatin1String("M"))
                Quantidade *= fator;
            else if (modo == QLatin1String("D"))
                Quantidade /= fator;
        }
        // The item's own grade code is not used against the other product; its "0000" row is
        // looked up instead.
        return disponivelNaGradeDavFaturado(estoque.get(), QStringLiteral("0000"));
    } else {
        estoque = Estoque().RetornaEstoqueGrades(produto, filial);
    }
    return disponivelNaGradeDavFaturado(estoque.get(), Item.GetCodGrade());
}

QString TDavFaturado::VerificarEstoqueItens(TVenda& Venda, bool Levanta)
{
    QStringList faltas;
    if (Venda.vItens) {
        const bool reservaPropria = Venda.vGravado && TDavValidaEstoqueBO::ReservaModo0();
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
            if (item->GetStatus() == tsCancelado || !item->GetProduto())
                continue;
            double quantidade = item->GetQuantidade();
            // The quantity is passed by reference and may come back converted, so the DAV's own
            // holding added below is in the same unit as the free stock.
            double livre = quantidadeLivre(Venda, *item, quantidade);
            // What a DAV already written holds for the item is its own.
            if (reservaPropria)
                livre += quantidade;
            // The clamp has to follow the addition. With -2 free and 5 held by this DAV, the
            // result is 3 and the item lacks 2; clamping first would give 5 and hide the shortage.
            if (livre < 0)
                livre = 0;
            // The margin absorbs floating-point residue: 0.1 times 3 is slightly more than 0.3 and
            // would otherwise be reported as a shortage. Services are never listed.
            if (!davFaturado::EhServico(*item) && quantidade - livre > 0.0001)
                faltas << linhaProdutoDavFaturado(*item);
        }
    }
    const QString lista = faltas.join(QLatin1Char('\r'));
    if (Levanta && !lista.isEmpty())
        throw Exception(QStringLiteral("Os itens abaixo não possuem estoque suficiente:\r") + lista);
    return lista;
}

void TDavFaturado::ValidarLotes(TVenda& Venda)
{
    QStringList faltas;
    if (Venda.vItens) {
        TLotesDaoImpl lotes(conexao_);
        const QString filial = FilialCabecalho(Venda);
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
            if (item->GetStatus() == tsCancelado || !ehLoteComVariacaoDavFaturado(*item))
                continue;
            // Cannot be null here, because the test above made the same cast.
            const auto variacao = std::dynamic_pointer_cast<TVariacaoLotes>(item->GetEstoqueVariacao());
            for (const std::shared_ptr<TLotemovbaixa>& linha : variacao->GetLotes()->Itens()) {
                const double saldo =
                    lotes.RetornaSaldoLote(filial, item->GetProduto()->GetCodprod(), linha->GetCodlote());
                // Planning exactly the balance is accepted: 5 planned against 5 passes, 6 is
                // listed.
                if (linha->GetQuantPrevista() > saldo)
                    faltas << linhaProdutoDavFaturado(*item) + QStringLiteral("-Lote:") + linha->GetCodlote().trimmed();
            }
        }
    }
    // Raised only after all the items are examined, so the message names each lot that fails.
    if (!faltas.isEmpty())
        throw Exception(QStringLiteral("Os itens abaixo não possuem Série ou Lote disponível:\r")
                        + faltas.join(QLatin1Char('\r')));
}

// ---- the save ------------------------------------------------------------------------

void TDavFaturado::Gravar(TVenda& Venda)
{
    MontaChaveLog(Venda);
    // Filled by gravar only when the header already existed. It stays zero for a new document, and
    // then nothing is restored.
    int vezesImpresso = 0;
    ExecutaEmTransacao(
        Venda, [&] { gravar(Venda, vezesImpresso); },
        [&](auto&&...) {
            RegistraLog(QStringLiteral("PEDIDOC"),
                        QStringLiteral("Exceção na gravação/atualização do pedido ") + Venda.GetCodpedido(), 0);
        });
    // Only a save that reached the database counts as written: a commit
    // that failed leaves the document new and its items still to write.
    Venda.vGravado = true;
    // Follows the transaction because validarItem uses the stored mark to choose between update
    // and insert: marking an item whose row was rolled back would turn its next insert into an
    // update.
    MarcaItensGravados();
    if (Venda.vItens)
        Venda.vItens->NormalizaItens();
    if (vezesImpresso > 0)
        restauraVezesImpresso(Venda, vezesImpresso);
}

// Runs inside the transaction opened by Gravar. Any exception raised here, by a check or by a
// write, abandons the save as a whole.
void TDavFaturado::gravar(TVenda& Venda, int& VezesImpresso)
{
    if (!Venda.vCabecalho)
        throw Exception(QStringLiteral("Não há cabeçalho na venda."));
    validaEstoque_ = TDavValidaEstoqueBO::getInstancia(paramdav_);
    // Without parameters both settings are zero, which turns the stock check off in the block
    // below.
    const int validar = paramdav_ ? paramdav_->GetValidarEstoque() : 0;
    const int acao = paramdav_ ? paramdav_->GetAcaoAoValidarEstoque() : 0;

    // 1-2. Refusals made before anything is written.
    const bool v0 = TDavValidaEstoqueBO::NaoValidaEstoque();
    bool checar = (v0 && TDavValidaEstoqueBO::ReservaModo0())
                  || (Venda.vDAVFaturado && (TDavValidaEstoqueBO::ValidaEstoqueModo3() || v0));
    // With setting 0 or 3 the check survives only if the action is 2 or 3 and no item has
    // GetLibProdComSenhaAlcada equal to 1; a single such item turns it off for the whole document.
    // With other settings the value computed above stands.
    if (validar == 0 || validar == 3) {
        if (acao != 2 && acao != 3)
            checar = false;
        if (Venda.vItens)
            for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens())
                if (item->GetLibProdComSenhaAlcada() == 1)
                    checar = false;
    }
    if (checar)
        VerificarEstoqueItens(Venda, true);
    // Independent of the stock check: the lots are verified in this mode even when that check was
    // turned off.
    if (TDavValidaEstoqueBO::ReservaModo2())
        ValidarLotes(Venda);

    // 3-5. The header.
    vendaBO_->DefineDadosDAV(Venda, QStringLiteral("PEDIDOC"), chaveLog_);
    // Placed before the header is inserted or updated, so whatever it changes there is saved with
    // it.
    davFaturado::AplicarCreditos(Venda);
    if (Venda.vGravado) {
        if (Venda.vDAVFaturado)
            davFaturado::AssumirUsuarioETurno(Venda);
        RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Pedido já gravado anteriormente, atualizando-o."), 0);
        // Read before AtualizaCabecalho, which does not preserve the count; Gravar puts this value
        // back after the commit.
        VezesImpresso = vendaBO_->RetornaVezesImpresso(&Venda);
        vendaBO_->AtualizaCabecalho(Venda);
        davFaturado::AtualizarClienteDaReserva(*vendaBO_, Venda);
        vendaBO_->GravaLogPedidoEntrega(&Venda, TSessao::getInstancia()->NomeUsuario());
    } else {
        RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Iniciando gravação do pedido."), 0);
        vendaBO_->InsereCabecalho(Venda);
    }
    // Optional hook, called once the header is written and before the items, still inside the
    // transaction: an exception from it stops the save.
    if (Venda.vAoGravarCabecalho)
        Venda.vAoGravarCabecalho();

    // 7-9. Items, deductions of the derived products, and the closing rows.
    bool houveExclusao = false;
    ValidarItens(Venda, houveExclusao);
    davFaturado::BaixasDaVenda(Venda);
    vendaBO_->GravaPagamentos(Venda);
    GravaFretes(Venda);
    // Only a deleted row leaves a gap in the sequence, so the renumbering is skipped when no item
    // was cancelled.
    if (houveExclusao)
        vendaBO_->AjustaSequencialItens(Venda);
    GravaDescontoAtacado(Venda);
    vendaBO_->GravaEncerramento(Venda);
    RegistraLog(QStringLiteral("PEDIDOC"), QStringLiteral("Operação finalizada."), 0);
}

// Works after the document is committed, so a failure here is swallowed instead of being reported
// as a failed save. The transaction test in the handler covers a failure of StartTransaction
// itself, when there is nothing to roll back.
void TDavFaturado::restauraVezesImpresso(TVenda& Venda, int VezesImpresso)
{
    try {
        conexao_->StartTransaction(transacaoDavFaturado());
        if (vendaBO_->AtualizaVezesImpresso(&Venda, VezesImpresso))
            conexao_->Commit(transacaoDavFaturado());
        else
            conexao_->Rollback(transacaoDavFaturado());
    } catch (const std::exception&) {
        // The document is saved; only its print count stays as the header
        // update left it.
        if (conexao_->InTransaction())
            conexao_->Rollback(transacaoDavFaturado());
    }
}

// ---- items -----------------------------------------------------------------------------

void TDavFaturado::ValidarItens(TVenda& Venda, bool& HouveExclusao)
{
    try {
        for (const std::shared_ptr<TItem>& item : dav::ItensAlterados(Venda))
            validarItem(Venda, *item, HouveExclusao);
    } catch (const std::exception& e) {
        RegistraLog(QStringLiteral("PEDIDOC"),
                    QStringLiteral("Exceção no ValidarItens do pedido ") + Venda.GetCodpedido(), 0);
        // The failure is passed on after being logged; swallowing it would let Gravar commit a
        // document with only part of its items.
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}

// Writes one item according to its status, then holds its stock by mode: mode 0 makes real
// reservations, mode 2 records only the planned lots, and in neither mode are just the rows
// written. Services take no new reservation.
void TDavFaturado::validarItem(TVenda& Venda, TItem& Item, bool& HouveExclusao)
{
    const bool r0 = TDavValidaEstoqueBO::ReservaModo0();
    const bool r2 = TDavValidaEstoqueBO::ReservaModo2();
    const bool servico = davFaturado::EhServico(Item);
    const bool lote = ehLoteComVariacaoDavFaturado(Item);
    const QString codigo = TProduto::CodprodDe(Item.GetProduto().get());
    const QString codpedido = Venda.GetCodpedido();
    // Works on the same connection as the rows, so the item and its reservation are kept or undone
    // together.
    davFaturado::TReservasItem reservas(conexao_, Estoque());
    TItemBO& itemBO = ItemBO(Venda);
    const auto descricaoLivre = [&] {
        if (!Item.GetDescricaoLivre().trimmed().isEmpty())
            itemBO.GravaDescricaoLivre(Venda.vCabecalho.get(), &Item);
    };
    // The lots planned for the item go in as planned only; what the item
    // plans is kept with the reservation or the deductions.
    const auto registraPrevisto = [&] {
        // When the preparation reports nothing to plan, neither a reservation nor an audit row is
        // made.
        if (!davLotes::Preparar(Item, davLotes::TPreparo::SoPrevisto, codpedido))
            return;
        // A derived product is held through its components, not through its own stock.
        if (davFaturado::EhProdutoBase(Item))
            TItemBaixarBO::getInstancia()->ReservarComponentes(Item);
        else
            Estoque().ReservarItem(Item, false, false, false);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Registrando qt prevista do lote, item "), Item),
                    0);
    };
    const auto reservaNovo = [&] {
        reservas.Reservar(Item, DeveReservarGrade(Item, Venda) == 1);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Reserva efetuada, item "), Item), 0);
    };

    std::unique_ptr<TPedidoi> linha = ConverteItem(Item);
    // Must come before the switch, since the insert and the update write the row from this object.
    davFaturado::AplicarComissaoEscalonada(Venda, Item, *linha);

    switch (Item.GetStatus()) {
    case tsCancelado:
        itemBO.ExcluiItem(*linha);
        descricaoLivre();
        if (r0) {
            reservas.Excluir(Item);
        } else if (r2 && Item.GetProduto() && Item.GetProduto()->GetTipoEstoque() == TProduto::EstoqueLote) {
            // Tests only the stock type, not the lot variation, so planned lots are released even
            // if the cancelled item does not carry its lots.
            Estoque().ExcluirReservaItem(Item, true, false, false);
        }
        GravaDocumentosAmbiente(Item, 3);
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Exclusão do item "), Item), 1);
        HouveExclusao = true;
        break;
    case tsAlterado:
        // The lots are prepared before the reservation further down uses them.
        if (r0 && !servico && lote)
            davLotes::Preparar(Item, davLotes::TPreparo::Alterado, codpedido);
        if (Item.GetGravado()) {
            itemBO.AtualizaItem(*linha);
            descricaoLivre();
            RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Atualização do item "), Item), 2);
            if (r0 && !servico) {
                // Serials are released and then reserved again one after the other; the reverse
                // order would drop what was just reserved. Other products go through
                // ReservarNovamente.
                if (Item.GetProduto()->GetTipoEstoque() == TProduto::EstoqueSerie) {
                    Estoque().ExcluirReservaItem(Item, true, false, false);
                    Estoque().ReservarSerieControlada(Item);
                } else {
                    reservas.ReservarNovamente(Item, DeveReservarGrade(Item, Venda) == 1);
                }
                RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Reserva atualizada, item "), Item),
                            2);
            } else if (r2 && lote && !servico) {
                // Clears the item's earlier lot plan before registering the new one, otherwise the
                // old and new plans would both remain.
                Estoque().ExcluirReservaCompletaLote(FilialCabecalho(Venda), Venda.vCabecalho->GetTipopedido(),
                                                     Item.GetIdItem(), codigo, codpedido);
                registraPrevisto();
            }
        } else {
            // The item was edited before ever being stored, so it is inserted although its status
            // says altered.
            InsereItem(*linha, Item);
            descricaoLivre();
            RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Inserção do item "), Item), 0);
            // A billed DAV's changed item that never had a row takes no
            // reservation.
            if (r0 && !Venda.vDAVFaturado && !servico)
                reservaNovo();
        }
        GravaDocumentosAmbiente(Item, 2);
        break;
    case tsAtivo:
        RegistraLog(QStringLiteral("PEDIDOI"), DescricaoItem(QStringLiteral("Inserção do item "), Item), 0);
        InsereItem(*linha, Item);
        descricaoLivre();
        if (r2 && lote && !servico)
            registraPrevisto();
        if (r0 && !servico) {
            // Marks the lots as reserved before reservaNovo runs, while the mode 2 branch above
            // prepares them as planned only.
            if (lote)
                davLotes::Preparar(Item, davLotes::TPreparo::Reservado, codpedido);
            reservaNovo();
        }
        GravaDocumentosAmbiente(Item, 1);
        break;
    // Items with another status had their row converted above, but nothing is written for them.
    default:
        break;
    }
}
