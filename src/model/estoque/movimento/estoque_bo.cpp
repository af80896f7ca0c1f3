/*
 * Answers what stock a product has, and reserves, checks and releases it for the items of a sale.
 * A reservation has up to two parts: a header with a TReservasi row for the item and grade, and,
 * for products kept by lot or serial, marks on those lots or serials. ReservarItem and
 * ExcluirReservaItem choose the parts from their flags and the product's stock kind. The header
 * must exist before the item rows, which carry its number, and the sale's vReservasC links the
 * steps. Row locks and partial work last until the caller's transaction ends.
 */
#include "model/estoque/movimento/estoque_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/movimento/estoque_grade.h"
#include "model/estoque/movimento/estoque_lote.h"
#include "model/estoque/movimento/estoque_serie.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/series/mvusoserial_dao.h"
#include "model/estoque/reservas/reserva_lote_bo.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/estoque/reservas/reservasi_dao.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/unidades/produnid.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "params/gerais/paradiv.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"
#include "refdata/grades/subgrade.h"
#include "refdata/grades/subgrade_dao.h"

#include <cmath>

namespace estoqueBO {

// Built on first use by either accessor and freed by destruirInstancia; after that, pointers
// handed out earlier are dangling and the next accessor call builds a new object.
std::unique_ptr<TEstoqueBO> g_instancia;

// The code of stock that is not split by grade. The kind EstoqueGradeEspecial also keeps its stock
// here while selling under other codes, so for it the chosen grade has to be swapped for this one
// before stock is read.
const QString kGradeZero = QStringLiteral("0000");
const QString kGradePadrao = QStringLiteral("GRADE PADRÃO");
const QString kGradePadraoLoteSerie = QStringLiteral("Grade Padrão");
// The sale being billed from a DAV.
constexpr uint8_t kDavFaturado = 10;
// The save modes of a sale that the grade reservation tells apart.
constexpr int kGravaFaturaReserva = 5;
constexpr int kGravaFaturaSemAtualizar = 6;

// The branch that reservations are keyed by: the order's branch object when it carries a code,
// else the code on the order itself. Writing and deleting must both go through here, or rows kept
// under one branch would be sought under another.
QString filialDoPedido(const TPedidoc& Pedidoc)
{
    if (Pedidoc.GetFilial() && !Pedidoc.GetFilial()->GetCodempresa().isEmpty())
        return Pedidoc.GetFilial()->GetCodempresa();
    return Pedidoc.GetCodempresa();
}

// Gives a borrowed pointer, null both for an item outside a sale and for a sale without a header,
// so it has to be tested before use.
const TPedidoc* cabecalho(const TItem& Item)
{
    const TVenda* venda = Item.GetVenda();
    return venda ? venda->vCabecalho.get() : nullptr;
}

// The line a sale item's grade reservation is kept under: the item id on a
// DAV, else the item's sequence in the order. Writing, finding and deleting
// the reservation all go by this one number, or an item whose two numbers
// differ would not find the reservation it holds.
int sequenciaReserva(const TItem& Item, const TPedidoc* Cabecalho)
{
    // For a DAV item with id 7 that stands second in the order this gives 7; without a DAV number
    // it gives 2. A number made of blanks counts as none.
    return Cabecalho && !Cabecalho->GetId_davpv().trimmed().isEmpty() ? Item.GetIdItem() : Item.GetSequencial();
}

QString codprod(const TItem& Item)
{
    return Item.GetProduto() ? Item.GetProduto()->GetCodprod() : QString();
}

uint8_t tipoEstoque(const TItem& Item)
{
    // An item without a product counts as simple stock, so the switches on this value find no lot
    // or serial work for it.
    return Item.GetProduto() ? Item.GetProduto()->GetTipoEstoque() : uint8_t(TProduto::EstoqueSimples);
}

// Null covers a missing variation, one of another type and an empty lot list, so callers need a
// single test. The list stays owned by the item's variation.
TColLotemovbaixa* lotesDe(const TItem& Item)
{
    auto* v = dynamic_cast<TVariacaoLotes*>(Item.GetEstoqueVariacao().get());
    return v && v->GetLotes()->Count() > 0 ? v->GetLotes().get() : nullptr;
}

TColContser* seriesDe(const TItem& Item)
{
    // As with lots, an empty list gives null, so a caller that gets a pointer may take element
    // Count() - 1 without a further test.
    auto* v = dynamic_cast<TVariacaoSeries*>(Item.GetEstoqueVariacao().get());
    return v && v->GetSeries()->Count() > 0 ? v->GetSeries().get() : nullptr;
}

TCompprod* compprodDe(const TItem& Item)
{
    // The result is also null when the item has a grade variation built around a row that was not
    // found, as RetornaVariacaoProduto can build it.
    auto* v = dynamic_cast<TVariacaoGrade*>(Item.GetEstoqueVariacao().get());
    return v ? v->GetCompprod().get() : nullptr;
}

// Raises Texto, a carriage return and the cause's text, keeping a database
// failure's codes.
[[noreturn]] void relancar(const QString& Texto, const std::exception& e)
{
    // Meant for catch blocks: [[noreturn]] lets methods that return a value end there without a
    // return statement, so this must not come back on any path.
    db::RelancarComMensagem(Texto + QLatin1Char('\r') + MensagemDe(e), e);
}

// Raises Texto, a carriage return and "Classe: <class> - <message>.".
[[noreturn]] void relancarComClasse(const QString& Texto, const std::exception& e)
{
    db::RelancarComMensagem(Texto + QStringLiteral("\rClasse: %1 - %2.").arg(pedidos::ClasseDe(e), MensagemDe(e)), e);
}

bool cabeNoLivre(double Livre, double Quantidade)
{
    // The margin absorbs the rounding of doubles. With 0.3 free, asking for 0.1 + 0.2 leaves a
    // tiny negative rest and still fits, while 10 free against 10.001 leaves -0.001 and does not.
    return Livre - Quantidade >= -0.0001;
}

}  // namespace estoqueBO

using namespace estoqueBO;

TEstoqueBO::TEstoqueBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

TEstoqueBO::~TEstoqueBO() = default;

TEstoqueBO* TEstoqueBO::getInstancia(TSQLConnection* Conexao)
{
    // Conexao counts on the creating call alone; once the object exists it is returned with the
    // connection it was built on, whatever is passed.
    if (!g_instancia)
        g_instancia = std::make_unique<TEstoqueBO>(Conexao);
    return g_instancia.get();
}

TEstoqueBO* TEstoqueBO::RetornaInstancia()
{
    // When this accessor comes first, the object is tied to the connection held by TConexao, and
    // later calls to getInstancia get that same object.
    if (!g_instancia)
        g_instancia = std::make_unique<TEstoqueBO>(TConexao::getInstancia()->GetConexao());
    return g_instancia.get();
}

void TEstoqueBO::destruirInstancia()
{
    g_instancia.reset();
}

// ---------------------------------------------------------------- queries

std::shared_ptr<IEstoque> TEstoqueBO::RetornaEstoqueGrades(const TProduto& Produto, const QString& CodEmpresa)
{
    // Works in steps: collect the rows, put in a placeholder when there are none, then describe
    // each row and drop "0000" for the kinds that are sold by grade. The view shares the finished
    // list and does not copy it.
    try {
        const uint8_t tipo = Produto.GetTipoEstoque();
        auto lista = std::make_shared<TColCompprod>();
        TCompprodDaoImpl compprods(conexao_);
        if (tipo == TProduto::EstoqueGradeEspecial) {
            // Every grade shows the stock kept on "0000".
            grades::TGradeDaoImpl gradeDao(conexao_);
            if (std::unique_ptr<grades::TColGrade> gs = gradeDao.ListarPorProduto(Produto.GetCodprod())) {
                for (const grades::TGrade* g : gs->Itens()) {
                    // Read afresh for each grade, because the list takes the object over and each
                    // one is relabelled. With grades "0001" and "0002" and 10 on "0000", both
                    // elements show 10: the same 10, not 20 in all. Without a "0000" row each
                    // grade is skipped and the placeholder below stands in.
                    std::unique_ptr<TCompprod> c = compprods.RetornaCompprod(Produto.GetCodprod(), CodEmpresa, kGradeZero);
                    if (!c)
                        continue;
                    c->SetCodempresa(CodEmpresa);
                    c->SetCodgrade(g->GetCodgrade());
                    c->SetCodprod(Produto.GetCodprod());
                    c->SetDescricaoGrade(g->GetDescricao());
                    lista->Adicionar(c.release());
                }
            }
        } else if (std::unique_ptr<TColCompprod> rows = compprods.RetornaCompprodsFilial(Produto.GetCodprod(), CodEmpresa)) {
            // Extrair(0) takes the first row out and shortens the source, so the loop ends once
            // the source is empty.
            while (rows->Count() > 0)
                lista->Adicionar(rows->Extrair(0));
        }
        // For the two kinds that drop "0000" further down, this placeholder is dropped again, so a
        // product of those kinds without rows gives an empty view, not a null one.
        if (lista->Count() == 0) {
            auto c = std::make_unique<TCompprod>();
            c->SetCodprod(Produto.GetCodprod());
            c->SetCodempresa(CodEmpresa);
            c->SetCodgrade(kGradeZero);
            c->SetDescricaoGrade(kGradePadrao);
            lista->Adicionar(c.release());
        }
        // Grid kinds 1 and 3 show their grades, not the "0000" row.
        int semGrade = -1;
        // The "0000" row is noted here and removed after the loop, since removing it inside would
        // shift the rows still to be visited.
        for (int i = 0; i < lista->Count(); ++i) {
            TCompprod* c = lista->GetItem(i);
            if ((tipo == TProduto::EstoqueGradeComum || tipo == TProduto::EstoqueGradeComposta)
                && c->GetCodgrade() == kGradeZero)
                semGrade = i;
            else
                DescreverGrade(*c, tipo);
        }
        if (semGrade >= 0)
            lista->Remover(semGrade);
        return std::make_shared<TEstoqueGrade>(std::shared_ptr<const TColCompprod>(std::move(lista)));
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao obter estoque de grades."), e);
    }
}

void TEstoqueBO::DescreverGrade(TCompprod& Compprod, uint8_t TipoEstoque)
{
    switch (TipoEstoque) {
    case TProduto::EstoqueSimples:
        Compprod.SetDescricaoGrade(kGradePadrao);
        break;
    case TProduto::EstoqueGradeComum:
    case TProduto::EstoqueGradeEspecial:
        // On "0000" there is no grade to look up, and the description already on the row stays.
        if (Compprod.GetCodgrade() != kGradeZero) {
            QString descricao;
            grades::TGradeDaoImpl(conexao_).RetornarDescricao(Compprod.GetCodgrade(), descricao);
            Compprod.SetDescricaoGrade(descricao);
        }
        break;
    case TProduto::EstoqueGradeComposta: {
        // A composed code is made of two subgrade codes of two characters: "0512" is looked up as
        // "05" in division 1 and "12" in division 2, and the descriptions are joined by a space.
        // If either is missing the earlier description stays, not half a name.
        grades::TSubgradeDaoImpl dao(conexao_);
        const std::unique_ptr<grades::TSubgrade> s1 = dao.BuscaPorDivisao(Compprod.GetCodgrade().left(2), 1);
        const std::unique_ptr<grades::TSubgrade> s2 = dao.BuscaPorDivisao(Compprod.GetCodgrade().mid(2, 2), 2);
        if (s1 && s2)
            Compprod.SetDescricaoGrade(s1->GetDescsubgrade() + QLatin1Char(' ') + s2->GetDescsubgrade());
        break;
    }
    default:
        Compprod.SetDescricaoGrade(kGradePadraoLoteSerie);
    }
}

std::shared_ptr<IEstoque> TEstoqueBO::RetornaEstoqueSeries(const TProduto& Produto, const QString& CodEmpresa)
{
    try {
        // This condition starts without WHERE, while those for lots start with it; each text must
        // fit the DAO it goes to. TIPOMOV < '50' compares text, not numbers: '9' would not count
        // as below '50'.
        std::unique_ptr<TColContser> series = TContserDaoImpl(conexao_).RetornarLista(
            TCondicaoSQL(QStringLiteral("CODPROD = :CODPROD AND TIPOMOV < '50' AND MOVATUAL = 'S' "
                                        "AND CODEMPRESA = :CODEMPRESA"),
                         {{QStringLiteral("CODPROD"), Produto.GetCodprod()}, {QStringLiteral("CODEMPRESA"), CodEmpresa}}));
        // No serial in stock gives null, unlike the grade view, which is returned even when empty,
        // so callers must test the pointer.
        if (!series || series->Count() == 0)
            return nullptr;
        return std::make_shared<TEstoqueSerie>(std::shared_ptr<const TColContser>(std::move(series)));
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao obter estoque da série."), e);
    }
}

std::shared_ptr<IEstoque> TEstoqueBO::RetornaEstoqueLotes(const TProduto& Produto, const QString& CodEmpresa)
{
    return TReservaLoteBO(conexao_).RetornaEstoqueLote(Produto, CodEmpresa);
}

std::unique_ptr<TColLotes> TEstoqueBO::RetornaLotes(const QString& CodEmpresa, const QString& CodProd)
{
    try {
        return TLotesDaoImpl(conexao_).RetornarLista(
            TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD"),
                         {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODPROD"), CodProd}}));
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao obter lista de lotes."), e);
    }
}

std::unique_ptr<TCompprod> TEstoqueBO::RetornaCompprod(const QString& CodEmpresa, const QString& CodProd,
                                                       const QString& CodGrade)
{
    try {
        // The DAO takes the product before the branch, the reverse of this method's own order. All
        // three are strings, so a swap would compile unnoticed.
        return TCompprodDaoImpl(conexao_).RetornaCompprod(CodProd, CodEmpresa, CodGrade);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao obter compprod."), e);
    }
}

std::unique_ptr<TCompprod> TEstoqueBO::ConsultaCompprod(const QString& CodEmpresa, const QString& CodProd,
                                                        const QString& CodGrade)
{
    return RetornaCompprod(CodEmpresa, CodProd, CodGrade);
}

std::unique_ptr<TColContser> TEstoqueBO::RetornaListaSeries(const TCondicaoSQL& Where)
{
    try {
        return TContserDaoImpl(conexao_).RetornarLista(Where);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao buscar lista de series."), e);
    }
}

std::shared_ptr<IVariacaoEstoque> TEstoqueBO::RetornaVariacaoProduto(const TProduto& Produto, const QString& CodGrade,
                                                                     const QString& CodEmpresa)
{
    // Lots and serials are copied out of the view, so the variation does not depend on the view,
    // which goes out of scope here.
    switch (Produto.GetTipoEstoque()) {
    case TProduto::EstoqueLote: {
        // The lots in stock, each a row that takes nothing yet.
        const std::shared_ptr<IEstoque> estoque = RetornaEstoqueLotes(Produto, CodEmpresa);
        if (!estoque)
            return nullptr;
        auto movs = std::make_shared<TColLotemovbaixa>();
        for (int i = 0; i < estoque->Count(); ++i) {
            // The cast relies on the view being the lot one, whose rows are TLotes; with a view of
            // another shape it would be undefined behaviour.
            auto lote = std::make_shared<TLotes>(*static_cast<const TLotes*>(estoque->Item(i).Endereco()));
            auto mov = std::make_shared<TLotemovbaixa>();
            mov->SetCodEmpresa(CodEmpresa);
            mov->SetCodProd(Produto.GetCodprod());
            mov->SetCodlote(lote->GetCodlote());
            mov->SetDt_Fabricacao(lote->GetDt_fabricacao());
            mov->SetDt_Validade(lote->GetDt_validade());
            // Handed over last: the move leaves lote null, so its code and dates have to be read
            // before this.
            mov->SetLote(std::move(lote));
            movs->Adicionar(std::move(mov));
        }
        return std::make_shared<TVariacaoLotes>(std::move(movs));
    }
    case TProduto::EstoqueSerie: {
        const std::shared_ptr<IEstoque> estoque = RetornaEstoqueSeries(Produto, CodEmpresa);
        if (!estoque)
            return nullptr;
        auto series = std::make_shared<TColContser>(true);
        for (int i = 0; i < estoque->Count(); ++i)
            series->Adicionar(new TContser(*static_cast<const TContser*>(estoque->Item(i).Endereco())));
        return std::make_shared<TVariacaoSeries>(std::move(series));
    }
    default:
        // The variation is built even when no grade row is found and then holds a null row, so a
        // non-null result here does not prove that there is stock.
        return std::make_shared<TVariacaoGrade>(RetornaCompprodProduto(Produto, CodGrade, CodEmpresa));
    }
}

std::shared_ptr<TCompprod> TEstoqueBO::RetornaCompprodProduto(const TProduto& Produto, const QString& CodGrade,
                                                              const QString& CodEmpresa)
{
    const bool especial = Produto.GetTipoEstoque() == TProduto::EstoqueGradeEspecial;
    // For the special kind the quantities come from "0000" and the chosen code is put on
    // afterwards: asking for "0003" returns the stock of "0000" labelled "0003".
    std::shared_ptr<TCompprod> c = RetornaCompprod(CodEmpresa, Produto.GetCodprod(), especial ? kGradeZero : CodGrade);
    if (!c)
        return nullptr;
    // Has to come before DescreverGrade, which names the row by its code and passes over "0000".
    if (especial)
        c->SetCodgrade(CodGrade);
    DescreverGrade(*c, Produto.GetTipoEstoque());
    return c;
}

std::shared_ptr<IVariacaoEstoque> TEstoqueBO::RetornaVariacaoItemPedido(const TPedidoi& Pedidoi, int Faturado)
{
    try {
        const std::shared_ptr<TProduto>& produto = Pedidoi.GetProduto();
        if (!produto)
            return nullptr;
        const QList<QPair<QString, QVariant>> valores = {
            {QStringLiteral("CODEMPRESA"), Pedidoi.GetCodempresa()},
            {QStringLiteral("TIPOPEDIDO"), Pedidoi.GetTipopedido()},
            {QStringLiteral("CODPEDIDO"), Pedidoi.GetCodpedido()},
            {QStringLiteral("CODPROD"), Pedidoi.GetCodprod()},
            {QStringLiteral("ID_ITEM"), Pedidoi.GetId_Item()}};
        switch (produto->GetTipoEstoque()) {
        case TProduto::EstoqueLote: {
            // Written off by the invoice of the order, or reserved by it.
            const QString texto = Faturado
                ? QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = '51' AND DOCTOORIG = :CODPEDIDO "
                                 "AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM")
                : QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND TIPOMOV = '55' AND DOCUMENTO = :CODPEDIDO "
                                 "AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM");
            QList<QPair<QString, QVariant>> v = valores;
            // Drops TIPOPEDIDO, which the lot SQL does not name, by its position in valores;
            // reordering that list would remove another parameter.
            v.removeAt(1);
            std::unique_ptr<TColLotemovbaixa> lotes = TReservaLoteBO(conexao_).RetornaReservas(TCondicaoSQL(texto, v));
            if (!lotes || lotes->Count() == 0)
                return nullptr;
            return std::make_shared<TVariacaoLotes>(std::shared_ptr<TColLotemovbaixa>(std::move(lotes)));
        }
        case TProduto::EstoqueSerie: {
            // Before billing, the order is sought in the serial's reservation columns; after it,
            // in the serial's own type and document columns.
            const QString texto = Faturado
                ? QStringLiteral("MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA AND TIPOMOV = :TIPOPEDIDO "
                                 "AND DOCUMENTO = :CODPEDIDO AND CODPROD = :CODPROD AND ID_ITEM = :ID_ITEM")
                : QStringLiteral("MOVATUAL = 'S' AND CODEMPRESA = :CODEMPRESA AND CODPROD = :CODPROD "
                                 "AND TIPODOCRESERVA = :TIPOPEDIDO AND DOCTORESERVA = :CODPEDIDO "
                                 "AND ID_ITEM_RESERVA = :ID_ITEM");
            std::unique_ptr<TColContser> series = RetornaListaSeries(TCondicaoSQL(texto, valores));
            if (!series || series->Count() == 0)
                return nullptr;
            return std::make_shared<TVariacaoSeries>(std::shared_ptr<TColContser>(std::move(series)));
        }
        default:
            // Faturado makes no difference here: the current grade row is returned for billed and
            // unbilled items alike.
            return std::make_shared<TVariacaoGrade>(RetornaCompprodItemPedido(Pedidoi));
        }
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Houve um erro ao consultar a variação de estoque do item.\r%1\r%2.")
                                    .arg(MensagemDe(e), pedidos::ClasseDe(e)),
                                e);
    }
}

std::shared_ptr<TCompprod> TEstoqueBO::RetornaCompprodItemPedido(const TPedidoi& Pedidoi)
{
    try {
        if (!Pedidoi.GetProduto())
            return nullptr;
        return RetornaCompprodProduto(*Pedidoi.GetProduto(), Pedidoi.GetCodgrade(), Pedidoi.GetCodempresa());
    } catch (const std::exception& e) {
        db::RelancarComMensagem(
            QStringLiteral("Houve um erro ao consultar a compprod.\r%1\r%2.").arg(MensagemDe(e), pedidos::ClasseDe(e)), e);
    }
}

// ---------------------------------------------------------------- reservations

void TEstoqueBO::ReservarItem(TItem& Item, bool ApagarTodasLote, bool ComGrade, bool SomenteGrade)
{
    // The grade part goes first because it can refuse the item for lack of stock, and its
    // exception then comes before a lot or serial is touched. SomenteGrade with ComGrade false
    // does nothing at all.
    if (ComGrade)
        ReservarGrade(Item, SomenteGrade);
    if (SomenteGrade)
        return;
    switch (tipoEstoque(Item)) {
    case TProduto::EstoqueLote:
        ReservarLote(Item, ApagarTodasLote);
        break;
    case TProduto::EstoqueSerie:
        ReservarSerie(Item);
        break;
    default:
        break;
    }
}

void TEstoqueBO::ReservarItemVariacao(TItem& Item, bool ApagarTodasLote, bool ComGrade)
{
    ReservarItem(Item, ApagarTodasLote, ComGrade, false);
}

void TEstoqueBO::ReservarSerieControlada(TItem& Item)
{
    // Goes by the product's serial flag, not by its stock kind as ReservarItem does. The item
    // still needs chosen serials, or ReservarSerie returns without acting.
    if (Item.GetProduto() && Item.GetProduto()->GetControleserie() == QLatin1String("S"))
        ReservarSerie(Item);
}

// Venda must have its order header, which ReservarGrade checks before it calls this.
void TEstoqueBO::PrepararCabecalhoReserva(TVenda& Venda)
{
    try {
        const TPedidoc& c = *Venda.vCabecalho;
        TReservascDaoImpl dao(conexao_);
        // One reservation header serves the whole order: it is sought by branch, number and type,
        // and a new number is drawn when none is found. A header that is found keeps the customer,
        // user and seller it was stored with.
        std::unique_ptr<TReservasc> r = dao.RetornaReservaPedido(filialDoPedido(c), c.GetCodpedido(), c.GetTipopedido(), false);
        if (!r) {
            r = std::make_unique<TReservasc>();
            r->SetCodreserva(dao.ProximoCodigo());
            r->SetDatareserva(c.GetDatapedido());
            r->SetCodempresa(filialDoPedido(c));
            r->SetCodcliente(c.GetCodcliente());
            r->SetUsuario(c.GetUsuario());
            r->SetCodpedido(c.GetCodpedido());
            r->SetTipoPedido(c.GetTipopedido());
            if (!c.GetCodvendedor().trimmed().isEmpty())
                r->SetCodvendedor(c.GetCodvendedor());
        }
        // Saved before it is put on the sale, so a save that throws leaves vReservasC as it was.
        dao.Gravar(*r);
        Venda.vReservasC = std::move(r);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Erro ao preparar cabecalho de reserva."), e);
    }
}

// Builds the row in memory and writes nothing. Saving and deleting a grade reservation both start
// from this row, so they arrive at the same header number, grade and sequence for an unchanged
// item.
std::unique_ptr<TReservasi> TEstoqueBO::PrepararItemReserva(const TItem& Item)
{
    const TVenda* venda = Item.GetVenda();
    const TPedidoc* c = cabecalho(Item);
    const TProduto* produto = Item.GetProduto().get();
    auto r = std::make_unique<TReservasi>();
    // Without a reservation header the row is left with its default header number; ReservarGrade
    // and ExcluirReservaGrade make sure there is one before calling.
    if (venda && venda->vReservasC)
        r->SetCodreserva(venda->vReservasC->GetCodreserva());
    r->SetCodprod(codprod(Item));
    double quantidade = Item.GetQuantidade();
    // Reservations are kept in the product's outgoing unit, so a quantity sold in another unit is
    // converted by the factor of that unit's row. When no such row is found the quantity goes in
    // unchanged.
    if (produto && c && !Item.GetUnidade().isEmpty() && Item.GetUnidade() != produto->GetUnidadesaida()) {
        if (const std::unique_ptr<TProdunid> u =
                TProdunidDao(conexao_).RetornaProdunid(produto->GetCodprod(), Item.GetUnidade(), filialDoPedido(*c), true))
            quantidade = QuantidadeNaUnidadeBase(quantidade, u->GetFatorconversao(), u->GetMultdivide());
    }
    r->SetQuantidade(quantidade);
    r->SetPreco(Item.GetPrecoVenda());
    r->SetSequencia(sequenciaReserva(Item, c));
    // Judged by the control flags, not by the stock kind. A product controlled by lot or serial is
    // reserved under "0000" whatever grade its variation reports; another product takes the
    // variation's grade, or "0000" when that is empty.
    const bool loteOuSerie = produto
        && (produto->GetControlelote() == QLatin1String("S") || produto->GetControleserie() == QLatin1String("S"));
    QString grade = kGradeZero;
    if (!loteOuSerie && Item.GetEstoqueVariacao() && !Item.GetEstoqueVariacao()->Codgrade().isEmpty())
        grade = Item.GetEstoqueVariacao()->Codgrade();
    r->SetCodgrade(grade);
    return r;
}

// The order of steps matters: settle the header, build the row, read what the item already holds,
// lock and weigh the stock, save, then remove the rows of other grades. An item without a sale,
// order header or product is passed over without an error.
void TEstoqueBO::ReservarGrade(TItem& Item, bool SomenteGrade)
{
    TVenda* venda = Item.GetVenda();
    if (!venda || !venda->vCabecalho || !Item.GetProduto())
        return;
    try {
        const TPedidoc& c = *venda->vCabecalho;
        const QString filial = filialDoPedido(c);
        const TProduto& produto = *Item.GetProduto();
        TReservascDaoImpl cabecalhos(conexao_);
        TReservasiDaoImpl itens(conexao_);

        // A header whose row is gone is made again.
        if (venda->vReservasC
            && !cabecalhos.ExisteReserva(venda->vReservasC->GetCodreserva(), filial, c.GetTipopedido()))
            venda->vReservasC.reset();
        if (!venda->vReservasC)
            PrepararCabecalhoReserva(*venda);

        // Has to follow the header steps above, because the row copies the header's number.
        std::unique_ptr<TReservasi> novo = PrepararItemReserva(Item);
        const int codigo = novo->GetCodreserva();
        // With vVendaAntigaPDVORC set, the lookup of the existing row is given 0 as the sequence,
        // while the new row keeps its own.
        const int sequencia = venda->vVendaAntigaPDVORC ? 0 : novo->GetSequencia();
        // Grid kind 2 keeps its stock on "0000".
        const QString gradeEstoque =
            produto.GetTipoEstoque() == TProduto::EstoqueGradeEspecial ? kGradeZero : novo->GetCodgrade();
        const std::unique_ptr<TReservasi> atual = itens.RetornaItem(codigo, produto.GetCodprod(), novo->GetCodgrade(), sequencia);
        // What the item already holds is added back to the free stock. With stock 10, 8 blocked
        // and 5 of those its own, raising it to 7 gives 5 + 2 - 7 = 0 and fits; raising it to 8
        // gives -1 and does not.
        const double jaReservada = atual ? atual->GetQuantidade() : 0;
        const TParamdav* parametros = venda->vParametrosDav.get();
        const int modo = static_cast<int>(venda->vGravaFatura);

        // Stock is weighed for a sale that is not a billed DAV, and for a billed DAV too when
        // AcaoAoValidarEstoque is 1. The stock test stands first in the condition below, so the
        // lock is taken even for an item whose LibProdComSenhaAlcada waives the shortage.
        if (venda->vTipoDAV != kDavFaturado || (parametros && parametros->GetAcaoAoValidarEstoque() == 1)) {
            // The grade row stays locked until the caller's transaction
            // ends: a second station weighing the same stock waits here and
            // then sees this reservation.
            if (!temEstoqueGradeBloqueando(filial, produto.GetCodprod(), novo->GetQuantidade(), jaReservada, gradeEstoque)
                && Item.GetLibProdComSenhaAlcada() == 0) {
                // A short item without a variation is given a "0000" placeholder, which stays on
                // it when the shortage is let through.
                if (!Item.GetEstoqueVariacao()) {
                    auto semGrade = std::make_shared<TCompprod>();
                    semGrade->SetCodprod(produto.GetCodprod());
                    semGrade->SetCodempresa(filial);
                    semGrade->SetCodgrade(kGradeZero);
                    semGrade->SetDescricaoGrade(kGradePadrao);
                    Item.SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(std::move(semGrade)));
                }
                // A shortage is refused when ValidarEstoque is 3, the sale is saved in mode 5 and
                // the group rule applies: 0 takes in every product, 1 those for which
                // GrupoValidaEstoque says yes. In other cases the row is saved further down
                // despite the shortage.
                if (parametros && parametros->GetValidarEstoque() == 3 && modo == kGravaFaturaReserva
                    && (parametros->GetValidarEstoquePorGrupo() == 0
                        || (parametros->GetValidarEstoquePorGrupo() == 1
                            && TDavValidaEstoqueBO::GrupoValidaEstoque(produto.GetCodprod(), conexao_)))) {
                    // A copy, so that filling in a missing description for the message does not
                    // change the grade chosen on the item.
                    TCompprod grade;
                    if (const TCompprod* escolhida = compprodDe(Item))
                        grade = *escolhida;
                    else
                        grade.SetCodgrade(novo->GetCodgrade());
                    if (grade.GetDescricaoGrade().isEmpty())
                        DescreverGrade(grade, produto.GetTipoEstoque());
                    throw Exception(QStringLiteral("Não há estoque suficiente para reservar o produto %1 -%2 / Grade %3-%4.")
                                        .arg(produto.GetCodprod(), produto.GetDescricao(), grade.GetCodgrade(),
                                             grade.GetDescricaoGrade()));
                }
            }
            itens.Gravar(*novo, false);
        } else {
            // Here the stock is not weighed. Mode 5 saves; mode 6 saves unless the operation has
            // ATUALEST "S" or EfetuarReserva is 2; other modes write no row. In mode 6 an
            // operation that is not found counts as one without ATUALEST "S".
            bool gravar = modo == kGravaFaturaReserva;
            if (modo == kGravaFaturaSemAtualizar) {
                const std::unique_ptr<TCdoperc> operacao = TCdopercDaoImpl(conexao_).BuscaPorCodigo(c.GetCodoper());
                gravar = !(operacao && operacao->GetAtualest() == QLatin1String("S"))
                    && !(parametros && parametros->GetEfetuarreserva() == 2);
            }
            if (gravar)
                itens.Gravar(*novo, venda->vVendaAntigaPDVORC);
        }

        // A grade change leaves one reservation row, of the new grade.
        const std::unique_ptr<TColReservasi> anteriores =
            itens.RetornaOutrasGrades(codigo, produto.GetCodprod(), novo->GetSequencia(), novo->GetCodgrade());
        // These rows were sought with the row's own sequence, not with the 0 that the lookup
        // further up may have used.
        if (anteriores)
            for (const TReservasi* anterior : anteriores->Itens())
                itens.Excluir(*anterior);
    } catch (const std::exception& e) {
        // A call for the grade alone passes on the cause's bare text, while other calls put the
        // item heading in front of it.
        if (SomenteGrade)
            db::RelancarComMensagem(MensagemDe(e), e);
        db::RelancarComMensagem(QStringLiteral("Não foi possível reservar o item.\rMotivo: ") + MensagemDe(e), e);
    }
}

void TEstoqueBO::ReservarLote(TItem& Item, bool ApagarTodasLote)
{
    const TPedidoc* c = cabecalho(Item);
    if (!c)
        return;
    try {
        TReservaLoteBO lotes(conexao_);
        TColLotemovbaixa* movs = lotesDe(Item);
        // An item left without lots has its earlier lot reservations deleted and nothing written
        // in their place.
        if (!movs) {
            lotes.ExcluirItem(filialDoPedido(*c), c->GetTipopedido(), c->GetCodpedido(), codprod(Item), Item.GetIdItem());
            return;
        }
        // Each movement is stamped with the order's keys before the old reservations go, because
        // both Excluir and Reservar are handed the movement itself.
        for (const std::shared_ptr<TLotemovbaixa>& mov : movs->Itens()) {
            mov->SetDocumento(c->GetCodpedido());
            mov->SetDoctoorig(c->GetCodpedido());
            mov->SetId_item(Item.GetIdItem());
            mov->SetTipomov(c->GetTipopedido());
            mov->SetCodEmpresa(filialDoPedido(*c));
            mov->SetCodProd(codprod(Item));
            mov->SetCodCliente(c->GetCodcliente());
        }
        // Released before reserving, so that the item's own earlier hold does not weigh against
        // the lots it takes again.
        ExcluirReservasLoteItem(Item, ApagarTodasLote);
        // Each lot is locked and weighed again by the lot object.
        for (const std::shared_ptr<TLotemovbaixa>& mov : movs->Itens())
            lotes.Reservar(*mov);
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Erro ao reservar lote.");
        // An error that already begins with this heading goes on unchanged, so the heading is not
        // repeated.
        if (MensagemDe(e).startsWith(texto))
            throw;
        relancar(texto, e);
    }
}

void TEstoqueBO::ReservarSerie(TItem& Item)
{
    const TPedidoc* c = cabecalho(Item);
    TColContser* series = seriesDe(Item);
    if (!c || !series)
        return;
    try {
        TContserDaoImpl dao(conexao_);
        const QString filial = filialDoPedido(*c);
        // The line's earlier reservations are cleared first, so a serial taken off the item since
        // the last save does not stay held by it.
        dao.ExcluirReservasItem(c->GetTipopedido(), c->GetCodpedido(), filial, codprod(Item), Item.GetIdItem());
        ExcluirUsoSerialItem(Item);
        for (TContser* serie : series->Itens()) {
            // The update takes the serial's lock and leaves a serial that
            // another document holds as it is.
            bool reservada = false;
            try {
                reservada = dao.ReservarSerie(c->GetTipopedido(), c->GetCodpedido(), *serie, Item.GetIdItem());
            } catch (const std::exception& e) {
                relancar(QStringLiteral("Erro ao reservar a série"), e);
            }
            // One refused serial stops the whole item. Serials marked earlier in the loop are not
            // given back here; undoing them is up to the caller's rollback.
            if (!reservada)
                throw Exception(QStringLiteral("Já existe uma reserva com a série que está sendo utilizada no produto '%1'.")
                                    .arg(codprod(Item)));
            // Copied to the object once the row is updated, because ExcluirReservaSerie reads
            // these fields to know which document holds the serial.
            serie->SetTipodocreserva(c->GetTipopedido());
            serie->SetDoctoreserva(c->GetCodpedido());
            serie->SetId_Item_Reserva(Item.GetIdItem());
            GravarUsoSerial(Item, *serie);
        }
    } catch (const std::exception& e) {
        relancarComClasse(QStringLiteral("Erro ao reservar série do item."), e);
    }
}

// ---------------------------------------------------------------- releasing

void TEstoqueBO::ExcluirReservaItem(TItem& Item, bool SemGrade, bool SomenteGrade, bool ApagarTodasLote)
{
    // The log entry belongs to the grade part, so a call with SemGrade writes none. SemGrade
    // together with SomenteGrade does nothing.
    if (!SemGrade) {
        ExcluirReservaGrade(Item);
        RegistrarLogExclusaoReserva(Item);
    }
    if (SomenteGrade)
        return;
    switch (tipoEstoque(Item)) {
    case TProduto::EstoqueLote:
        ExcluirReservasLoteItem(Item, ApagarTodasLote);
        break;
    case TProduto::EstoqueSerie:
        ExcluirReservaSerie(Item);
        break;
    default:
        break;
    }
}

void TEstoqueBO::ExcluirReservasVenda(TVenda& Venda)
{
    // The items go before the header, and vReservasC is reset last, because ExcluirReservaGrade
    // needs the header's number for the key of each row and returns early without it.
    if (Venda.vItens)
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens())
            ExcluirReservaItem(*item, false, false, false);
    if (Venda.vReservasC)
        TReservascDaoImpl(conexao_).Excluir(Venda.vReservasC->GetCodreserva());
    Venda.vReservasC.reset();
}

void TEstoqueBO::LimparCabecalhoReserva(TVenda& Venda, bool SemItem)
{
    // One reservation is enough to keep the header, so the search stops at the first. A sale
    // without items counts as having none.
    bool algumaReserva = false;
    if (Venda.vItens)
        for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens())
            if (ExisteReservaItem(*item, false, SemItem)) {
                algumaReserva = true;
                break;
            }
    // vReservasC stays on the sale after its row is deleted; ReservarGrade checks that the row
    // exists before using it and otherwise prepares a header again.
    if (!algumaReserva && Venda.vReservasC)
        TReservascDaoImpl(conexao_).Excluir(Venda.vReservasC->GetCodreserva());
}

void TEstoqueBO::ExcluirReservaCompletaLote(const QString& CodEmpresa, const QString& TipoMov, int Id_Item,
                                            const QString& CodProd, const QString& Documento)
{
    try {
        // ExcluirItem takes the document before the product and the item id last, which is not the
        // order of this method's own parameters.
        TReservaLoteBO(conexao_).ExcluirItem(CodEmpresa, TipoMov, Documento, CodProd, Id_Item);
    } catch (const std::exception& e) {
        relancar(QStringLiteral("Houve um erro ao excluir a reserva completa do item."), e);
    }
}

void TEstoqueBO::ExcluirReservaGrade(TItem& Item)
{
    const TVenda* venda = Item.GetVenda();
    if (!venda || !venda->vReservasC)
        return;
    // Rebuilt for the sake of its key, by the same rules that wrote the reservation, including
    // "0000" for products controlled by lot or serial.
    const std::unique_ptr<TReservasi> r = PrepararItemReserva(Item);
    TReservasiDaoImpl(conexao_).ExcluirChave(r->GetCodreserva(), r->GetCodprod(), r->GetCodgrade(), r->GetSequencia());
    ExcluirUsoSerialItem(Item);
}

void TEstoqueBO::ExcluirReservasLoteItem(TItem& Item, bool ApagarTodasLote)
{
    const TPedidoc* c = cabecalho(Item);
    TColLotemovbaixa* movs = lotesDe(Item);
    if (!c || !movs)
        return;
    TReservaLoteBO lotes(conexao_);
    for (const std::shared_ptr<TLotemovbaixa>& mov : movs->Itens()) {
        // Lots with nothing reserved or planned are skipped. With reserved amounts of 0, 5 and 3,
        // ApagarTodasLote makes the second lot trigger one deletion for the whole item and ends
        // the loop; without the flag the second and third are deleted one by one.
        if (!(mov->GetQuantreservada() > 0 || mov->GetQuantPrevista() > 0))
            continue;
        if (ApagarTodasLote) {
            lotes.ExcluirItem(filialDoPedido(*c), c->GetTipopedido(), c->GetCodpedido(), codprod(Item), Item.GetIdItem());
            return;
        }
        lotes.Excluir(*mov, false);
    }
}

void TEstoqueBO::ExcluirReservaSerie(TItem& Item)
{
    TColContser* series = seriesDe(Item);
    if (!series)
        return;
    try {
        TContserDaoImpl dao(conexao_);
        for (TContser* serie : series->Itens()) {
            // The document asked about is the one noted on the serial object, so a serial no
            // longer held by that document is left alone.
            if (!dao.SerieReservada(serie, serie->GetDoctoreserva(), serie->GetTipodocreserva()))
                continue;
            // A release is the same update with no document and item id 0; the object's fields are
            // then cleared to match the row.
            dao.ReservarSerie(QString(), QString(), *serie, 0);
            serie->SetTipodocreserva(QString());
            serie->SetDoctoreserva(QString());
            serie->SetId_Item_Reserva(0);
        }
    } catch (const std::exception& e) {
        relancarComClasse(QStringLiteral("Erro ao excluir a reserva de série do item."), e);
    }
}

void TEstoqueBO::ExcluirUsoSerialItem(const TItem& Item)
{
    const TPedidoc* c = cabecalho(Item);
    if (!c)
        return;
    // By the order type, the type the usage rows are written with.
    TMvusoserialDao(conexao_).ExcluirDocumento(filialDoPedido(*c), c->GetCodpedido(), c->GetTipopedido(),
                                               c->GetCodcliente(), codprod(Item));
}

void TEstoqueBO::GravarUsoSerial(const TItem& Item, const TContser& Serie)
{
    const TPedidoc* c = cabecalho(Item);
    if (!c)
        return;
    // Branch, document, type, customer and product have to be filled as ExcluirUsoSerialItem
    // passes them, or its deletion would not find these rows.
    TMvusoserial uso;
    uso.SetCodempresa(filialDoPedido(*c));
    uso.SetCoddocto(c->GetCodpedido());
    uso.SetTipodocto(c->GetTipopedido());
    uso.SetCodcliente(c->GetCodcliente());
    uso.SetCodprod(codprod(Item));
    uso.SetNumserie(Serie.GetNumserie());
    uso.SetId_item(Item.GetIdItem());
    TMvusoserialDao(conexao_).Inserir(uso);
}

void TEstoqueBO::RegistrarLogExclusaoReserva(const TItem& Item)
{
    const TPedidoc* c = cabecalho(Item);
    if (!c)
        return;
    // The table named in the log follows the stock kind: RESERVASC unless the product is kept by
    // lot or serial. Lots "A1" and "B2" appear as "A1/B2/", with a slash after each.
    QString tabela = QStringLiteral("RESERVASC");
    QString texto = QStringLiteral("Exclusão da reserva do item \"%1-%2\"").arg(codprod(Item), Item.GetCodGrade());
    if (tipoEstoque(Item) == TProduto::EstoqueLote) {
        tabela = QStringLiteral("LOTEMOVBAIXA");
        texto += QStringLiteral(" Lote(s): ");
        if (TColLotemovbaixa* movs = lotesDe(Item))
            for (const std::shared_ptr<TLotemovbaixa>& mov : movs->Itens())
                texto += mov->GetCodlote().trimmed() + QLatin1Char('/');
    } else if (tipoEstoque(Item) == TProduto::EstoqueSerie) {
        tabela = QStringLiteral("CONTSER");
        texto += QStringLiteral(" Série(s): ");
        if (TColContser* series = seriesDe(Item))
            for (const TContser* serie : series->Itens())
                texto += serie->GetNumserie().trimmed() + QLatin1Char('/');
    }
    // The log key is branch, type and number joined by semicolons, for instance "01;05;1234".
    const QString chave = QStringList{filialDoPedido(*c), c->GetTipopedido(), c->GetCodpedido()}.join(QLatin1Char(';'));
    TLogBO::getInstancia()->RegistraLog(tabela, chave, texto, 1);
}

// ---------------------------------------------------------------- existence

bool TEstoqueBO::ExisteReservaItem(const TItem& Item, bool SemVariacaoConta, bool SemItem)
{
    // SemItem has an effect on the grade kinds alone and SemVariacaoConta on lots and serials
    // alone. A stock kind not listed here counts as not reserved.
    switch (tipoEstoque(Item)) {
    case TProduto::EstoqueLote:
        return ExisteReservaLote(Item, SemVariacaoConta);
    case TProduto::EstoqueSerie:
        return ExisteReservaSerie(Item, SemVariacaoConta);
    case TProduto::EstoqueSimples:
    case TProduto::EstoqueGradeComum:
    case TProduto::EstoqueGradeEspecial:
    case TProduto::EstoqueGradeComposta:
        return ExisteReservaGrade(Item, SemItem);
    default:
        return false;
    }
}

bool TEstoqueBO::ExisteReservaLote(const TItem& Item, bool SemVariacaoConta)
{
    TColLotemovbaixa* movs = lotesDe(Item);
    if (!movs) {
        // With no lots chosen there is nothing to look up, so a rule decides: yes if the caller
        // asked for that through SemVariacaoConta, else yes when the parameter is 1.
        if (SemVariacaoConta)
            return true;
        const std::shared_ptr<const TParaDiv> complemento =
            TParametrosBO::getInstancia()->RetornaParaDiv(QStringLiteral("UTILIZACOMPLEMENTOLOTESERIE"));
        return complemento && complemento->GetCampoInteger() == 1;
    }
    const TPedidoc* c = cabecalho(Item);
    if (!c)
        return false;
    // The last lot stands for the whole list: ReservarLote goes through it in order and an
    // exception ends the run, so the last one is reserved after all the others.
    const TLotemovbaixa& ultimo = *movs->GetItem(movs->Count() - 1);
    return TReservaLoteBO(conexao_).RetornaMovimento(filialDoPedido(*c), c->GetTipopedido(), c->GetCodpedido(),
                                                     codprod(Item), ultimo.GetCodlote(), Item.GetIdItem())
        != nullptr;
}

bool TEstoqueBO::ExisteReservaSerie(const TItem& Item, bool SemVariacaoConta)
{
    TColContser* series = seriesDe(Item);
    // Without serials the caller's flag is the whole answer; the parameter consulted for lots
    // plays no part here.
    if (!series)
        return SemVariacaoConta;
    const TPedidoc* c = cabecalho(Item);
    if (!c)
        return false;
    // The last serial again stands for the list, and it is compared with the order's own number
    // and type, not with those noted on the serial object.
    return TContserDaoImpl(conexao_).SerieReservada(series->GetItem(series->Count() - 1), c->GetCodpedido(),
                                                    c->GetTipopedido());
}

bool TEstoqueBO::ExisteReservaGrade(const TItem& Item, bool SemItem)
{
    const TVenda* venda = Item.GetVenda();
    // No header on the sale means no grade reservation, and the database is not asked.
    if (!venda || !venda->vReservasC)
        return false;
    QString grade = Item.GetEstoqueVariacao() ? Item.GetEstoqueVariacao()->Codgrade() : QString();
    if (grade.isEmpty())
        grade = kGradeZero;
    // SemItem passes 0 in place of the line number under which the reservation was written.
    return TReservasiDaoImpl(conexao_).ExisteItemGrade(venda->vReservasC->GetCodreserva(), codprod(Item), grade,
                                                       QString(), SemItem ? 0 : sequenciaReserva(Item, cabecalho(Item)));
}

// ---------------------------------------------------------------- base products

namespace estoqueBO {

// A copy of the item that sells the base product, grade "0000", from the
// base product's grade row in the logged-in branch.
std::unique_ptr<TItem> copiaDoProdutoBase(TEstoqueBO& Bo, const TItem& Item, std::shared_ptr<TProduto> Base)
{
    std::unique_ptr<TItem> copia = TFuncoes::ClonarObjeto(&Item);
    // The reservation methods reach the order through the item's sale and pass over an item
    // without one, so the copy has to point at the same sale.
    copia->SetVenda(Item.GetVenda());
    // Read before the move below, which leaves Base null.
    const QString codigo = Base->GetCodprod();
    copia->SetProduto(std::move(Base));
    copia->SetCodGrade(kGradeZero);
    const QString filial = TSessao::getInstancia()->RetornaFilial()->GetCodempresa();
    std::shared_ptr<TCompprod> grade = Bo.RetornaCompprod(filial, codigo, kGradeZero);
    // A base product without a grade row still gets a variation, with its three codes filled in
    // and no quantity set.
    if (!grade) {
        grade = std::make_shared<TCompprod>();
        grade->SetCodprod(codigo);
        grade->SetCodempresa(filial);
        grade->SetCodgrade(kGradeZero);
    }
    copia->SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(std::move(grade)));
    return copia;
}

}  // namespace estoqueBO

bool TEstoqueBO::ReservarProdutoBase(TItem* Item, bool ApagarTodasLote, std::shared_ptr<TProduto> BaseProduto,
                                     bool ComGrade, bool SomenteGrade)
{
    if (!Item || !BaseProduto)
        return false;
    // The copy lives until the end of this statement, so a variation set on it during the
    // reservation does not reach the caller's item. True means that the call was carried out; a
    // refusal arrives as an exception.
    ReservarItem(*copiaDoProdutoBase(*this, *Item, std::move(BaseProduto)), ApagarTodasLote, ComGrade, SomenteGrade);
    return true;
}

bool TEstoqueBO::ReservarProdutoBaseVariacao(TItem* Item, bool ApagarTodasLote, std::shared_ptr<TProduto> BaseProduto,
                                             bool ComGrade)
{
    if (!Item || !BaseProduto)
        return false;
    ReservarItemVariacao(*copiaDoProdutoBase(*this, *Item, std::move(BaseProduto)), ApagarTodasLote, ComGrade);
    return true;
}

bool TEstoqueBO::ExcluirReservaProdutoBase(TItem* Item, std::shared_ptr<TProduto> BaseProduto)
{
    if (!Item || !BaseProduto)
        return false;
    ExcluirReservaItem(*copiaDoProdutoBase(*this, *Item, std::move(BaseProduto)), false, false, false);
    return true;
}

bool TEstoqueBO::ExisteReservaProdutoBase(TItem* Item, std::shared_ptr<TProduto> BaseProduto)
{
    if (!Item || !BaseProduto)
        return false;
    // False therefore covers both a missing argument and a reservation that was not found.
    return ExisteReservaItem(*copiaDoProdutoBase(*this, *Item, std::move(BaseProduto)), false, false);
}

// ---------------------------------------------------------------- stock check

bool TEstoqueBO::TemEstoqueGrade(const QString& CodEmpresa, const QString& CodProd, double Quantidade,
                                 double QuantJaReservada, const QString& CodGrade)
{
    // Reads without asking for a lock, so the answer may be out of date when it is used;
    // ReservarGrade goes through temEstoqueGradeBloqueando instead. With stock 10 and 4 blocked, 6
    // fits and 7 does not. A missing row counts as no stock.
    const std::unique_ptr<TCompprod> c = RetornaCompprod(CodEmpresa, CodProd, CodGrade);
    return c && cabeNoLivre(QuantJaReservada + c->GetEstoque() - c->GetQuantbloqueada(), Quantidade);
}

bool TEstoqueBO::temEstoqueGradeBloqueando(const QString& CodEmpresa, const QString& CodProd, double Quantidade,
                                           double QuantJaReservada, const QString& CodGrade)
{
    double estoque = 0;
    double bloqueada = 0;
    // The figures have to be read under the lock: two stations that each saw 5 free could
    // otherwise both reserve 5. False, as when no row is found, counts as no stock.
    if (!TCompprodDaoImpl(conexao_).TravaEstoqueBloqueado(CodEmpresa, CodProd, CodGrade, estoque, bloqueada))
        return false;
    const double livre = estoque - bloqueada;
    return cabeNoLivre(QuantJaReservada + livre, Quantidade);
}

void TEstoqueBO::CancelaReserva(TVenda& Venda)
{
    try {
        ExcluirReservasVenda(Venda);
    } catch (const std::exception& e) {
        // The caller gets a plain Exception with the cause's text and no heading put in front.
        throw Exception(MensagemDe(e));
    }
}
