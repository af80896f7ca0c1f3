// Billing a DAV's stock on a real database: whether an item's grade, lots
// or serials still cover it, and the write-off of a grade, a lot and a
// serial item into MVGERAL, LOTEMOVBAIXA (and LOTES), CONTSER and
// MVUSOSERIAL, decided under the locks of what it checks.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/estoque/series/contser.h"
#include "model/estoque/series/contser_dao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotemovbaixa_dao.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_variacao_estoque.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"
#include "support/lotes_teste.h"
#include "support/venda_estoque_teste.h"

#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_movimento_estoque_bo_baixa_test {

namespace {

// Differs from the order date of 1 February that dav() sets, so a movement's date shows which of
// the two it was taken from.
const QDate kDiaSessao(2026, 3, 10);

// Gives each test one product of each kind of stock, a DAV that is being billed and a TEstoqueBO
// on the shared connection. The item builders choose stock that matches the rows written in SetUp,
// so their codes and item numbers have to change together.
class BaixaDeEstoque : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked row fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"),
                               QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // Comes after the ini is written, so that the connections opened from here on work with
        // the short lock wait.
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(kDiaSessao.startOfDay());
        // 000001 plain, 000002 lots, 000003 serials, 000004 a service, P00001 a "P" code.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('000001', 'GRADE', 'UN')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, CONTROLELOTE) "
                       "VALUES ('000002', 'LOTE', 'UN', 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, CONTROLESERIE) "
                       "VALUES ('000003', 'SERIE', 'UN', 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA, TIPOPROD) "
                       "VALUES ('000004', 'SERVICO', 'UN', 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, UNIDADESAIDA) VALUES ('P00001', 'P', 'UN')");
        // The service and the "P" product get a stock of 10 as well. When they are not written
        // off, it is therefore not for lack of a stock row.
        for (const char* p : {"000001", "000002", "000003", "000004", "P00001"})
            banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, "
                                          "QUANTBLOQUEADA) VALUES ('%1', '01', '0000', 10, 0)")
                               .arg(QLatin1String(p)));
        // The single entry of lot A1. Its 10 is the limit the lot tests work against: 11 is
        // refused, and a reservation of 4 stops fitting once 7 are written off.
        gravarEntradaDeLote(banco, {.produto = "000002", .lote = "A1", .quantidade = 10});
        // MOVATUAL 'S' marks this as the serial's current row, the one RetornaSerieAtual finds. A
        // write-off turns it to 'N' and adds a new current row for the DAV.
        banco.executar("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, "
                       "MOVATUAL, DT_MOVIMENTO) VALUES ('S1', '000003', '01', '01', 'NF1', '000009', 'S', "
                       "'2026-01-10')");
        venda = dav(10, "00000010");
        bo = std::make_unique<TEstoqueBO>(TConexao::getInstancia()->GetConexao());
    }
    void TearDown() override
    {
        // The BO was given a raw pointer to the singleton's connection, so it is released before
        // that connection is destroyed.
        bo.reset();
        parametros.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // A DAV of client 00000007 (kind Tipo: 10 when it is being billed).
    static std::unique_ptr<TVenda> dav(uint8_t Tipo, const char* Codigo)
    {
        auto v = std::make_unique<TVenda>();
        // Must come first: the header filled in below is reached through vCabecalho, which the
        // sale has to have ready by then.
        v->Inicializa(Tipo);
        v->vCabecalho->SetCodempresa(QStringLiteral("01"));
        v->vCabecalho->SetTipopedido(QStringLiteral("55"));
        v->vCabecalho->SetCodpedido(QLatin1String(Codigo));
        v->vCabecalho->SetCodcliente(QStringLiteral("00000007"));
        v->vCabecalho->SetDatapedido(QDate(2026, 2, 1).startOfDay());
        return v;
    }

    std::shared_ptr<TProduto> produto(const char* Codigo, const char* Descricao, const char* Lote = "N",
                                      const char* Serie = "N", const char* Tipo = "P")
    {
        auto p = std::make_shared<TProduto>();
        p->SetCodprod(QLatin1String(Codigo));
        p->SetDescricao(QLatin1String(Descricao));
        p->SetUnidadesaida(QStringLiteral("UN"));
        p->SetControlelote(QLatin1String(Lote));
        p->SetControleserie(QLatin1String(Serie));
        p->SetTipoprod(QLatin1String(Tipo));
        // Called after the lot, serial and type flags are set, so that it works from their final
        // values.
        p->AtualizarTipoEstoque();
        return p;
    }

    // Builds an item without chosen stock. The other builders add the grade, lots or serials with
    // SetEstoqueVariacao; used directly, the item stands for one on which the clerk has picked
    // nothing. It receives the address of the sale, which must therefore outlive it.
    std::shared_ptr<TItem> item(TVenda& Venda, std::shared_ptr<TProduto> Produto, int Id, double Quantidade,
                                double Preco = 100, double Desconto = 15)
    {
        auto i = std::make_shared<TItem>();
        i->SetVenda(&Venda);
        i->SetProduto(std::move(Produto));
        i->SetIdItem(Id);
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(Preco);
        i->SetDesconto(Desconto);
        i->SetUnidade(QStringLiteral("UN"));
        i->SetCodGrade(QStringLiteral("0000"));
        return i;
    }

    // The plain product sold from its grade row.
    std::shared_ptr<TItem> itemGrade(TVenda& Venda, double Quantidade = 2)
    {
        auto i = item(Venda, produto("000001", "GRADE"), 1, Quantidade);
        auto c = std::make_shared<TCompprod>();
        c->SetCodprod(QStringLiteral("000001"));
        c->SetCodempresa(QStringLiteral("01"));
        c->SetCodgrade(QStringLiteral("0000"));
        // The grade names just its key: product, company and grade. No stock figure is set on it,
        // so the numbers the validation weighs have to come from the database.
        i->SetEstoqueVariacao(std::make_shared<TVariacaoGrade>(c));
        return i;
    }

    // Lot A1 of the lot product with what the DAV reserved and expected of it.
    std::shared_ptr<TItem> itemLote(TVenda& Venda, double Reservada, double Prevista)
    {
        // The item's quantity is the sum of the two parts, so lots and item agree. With 0 reserved
        // and 3 expected it sells 3; with 0 and 0 the lot row is there but holds nothing.
        auto i = item(Venda, produto("000002", "LOTE", "S"), 2, Reservada + Prevista);
        auto mov = std::make_shared<TLotemovbaixa>();
        mov->SetCodEmpresa(QStringLiteral("01"));
        mov->SetTipomov(QStringLiteral("55"));
        mov->SetDocumento(Venda.GetCodpedido());
        mov->SetDoctoorig(Venda.GetCodpedido());
        mov->SetCodProd(QStringLiteral("000002"));
        mov->SetCodCliente(QStringLiteral("00000007"));
        mov->SetCodlote(QStringLiteral("A1"));
        // The same number as the item's own. Company, type, document, product, lot and item
        // together tie this movement to the reservation stored for it.
        mov->SetId_item(2);
        mov->SetQuantreservada(Reservada);
        mov->SetQuantPrevista(Prevista);
        auto lotes = std::make_shared<TColLotemovbaixa>();
        lotes->Adicionar(mov);
        i->SetEstoqueVariacao(std::make_shared<TVariacaoLotes>(lotes));
        return i;
    }

    // Serial S1 as the clerk chose it (its current row).
    std::shared_ptr<TItem> itemSerie(TVenda& Venda, TSQLConnection* Conexao = nullptr)
    {
        auto i = item(Venda, produto("000003", "SERIE", "N", "S"), 3, 1);
        // The tests with two stations pass their own connection, so that the serial is read by the
        // station that will write it off. Otherwise the shared one is used.
        TContserDaoImpl dao(Conexao ? Conexao : TConexao::getInstancia()->GetConexao());
        auto series = std::make_shared<TColContser>(true);
        series->Adicionar(dao.RetornaSerieAtual(QStringLiteral("01"), QStringLiteral("000003"),
                                                QStringLiteral("S1"))
                              .release());
        i->SetEstoqueVariacao(std::make_shared<TVariacaoSeries>(series));
        return i;
    }

    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    std::unique_ptr<TVenda> venda;
    std::unique_ptr<TEstoqueBO> bo;
};

}  // namespace

// The DAV of a grade, a lot and a serial item, billed.
class DavFaturado : public TesteComBanco {
protected:
    void SetUp() override
    {
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(kDiaSessao.startOfDay());
        // The stock and the three-item sale come from the same support code, so the codes and
        // quantities expected in the test are those written there.
        vendaEstoque::gravarEstoque(banco);
    }
    void TearDown() override
    {
        parametros.reset();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }
    QVariant valor(const QString& Sql) const { return banco.valor(Sql); }

    std::unique_ptr<ConexaoDosParametros> parametros;
};

TEST_F(DavFaturado, BaixaGradeLoteESerie)
{
    TSQLConnection* cn = TConexao::getInstancia()->GetConexao();
    TEstoqueBO bo(cn);
    auto venda = vendaEstoque::vendaDeTresItens(cn);
    // Kind 10 marks the DAV as being billed. With another kind, the lot and serial items would be
    // refused by BaixarEstoqueItem.
    venda->vTipoDAV = 10;
    // Each item is checked and then written off before the next one is looked at.
    // ValidarEstoqueItem answers with false and a message, whereas BaixarEstoqueItem reports a
    // refusal by throwing, which would end the test here.
    for (const auto& i : venda->vItens->Itens()) {
        QString mensagem;
        EXPECT_TRUE(bo.ValidarEstoqueItem(*i, QStringLiteral("01"), mensagem)) << mensagem.toStdString();
        bo.BaixarEstoqueItem(*i);
    }

    // One movement per item, of the DAV's type and code.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVGERAL WHERE TIPOMOV = '55' AND DOCUMENTO = '00000100' "
                    "AND TIPOAGENTE = 'C' AND CODIGOAGENTE = '000001'")
                  .toInt(),
              3);
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000010' AND CODGRADE = '0001'").toDouble(),
                     2.0);
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000020'").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000030'").toDouble(), 2.0);
    // No date is handed to the BO: the movement takes the session's date.
    EXPECT_EQ(valor("SELECT MAX(DT_MOVIMENTO) FROM MVGERAL").toDateTime().date(), kDiaSessao);

    // The lot reservation is written off: the lot has 3 less, nothing reserved.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LOTEMOVBAIXA WHERE DOCUMENTO = '00000100' AND ID_ITEM = 2").toInt(), 1);
    // The reserved quantity moves into QUANTIDADE on the item's one row. Reserved and expected
    // drop to zero together, so the same 3 are not counted twice against the lot.
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM LOTEMOVBAIXA").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTRESERVADA + QUANTPREVISTA FROM LOTEMOVBAIXA").toDouble(), 0.0);
    // The lot entry itself is brought up to date too, by the same 3. Later balance checks on the
    // lot depend on this column.
    EXPECT_DOUBLE_EQ(valor("SELECT QTDEBAIXADA FROM LOTES WHERE CODPROD = '000020'").toDouble(), 3.0);

    // The serials' entries are no longer current; their exits on the DAV are.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE TIPOMOV = '01' AND MOVATUAL = 'N'").toInt(), 2);
    // Each serial written off leaves two rows: its entry, now 'N', and this exit, which is current
    // and names the DAV and the item. The exit is what stops the serial from being sold again.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE TIPOMOV = '55' AND MOVATUAL = 'S' "
                    "AND DOCUMENTO = '00000100' AND ID_ITEM = 3 AND NUMSERIE IN ('S1', 'S2')")
                  .toInt(),
              2);
    // S3 was not chosen, so its entry has to stay current; the update must go by serial and not by
    // product.
    EXPECT_EQ(valor("SELECT MOVATUAL FROM CONTSER WHERE NUMSERIE = 'S3'").toString(), QStringLiteral("S"));
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVUSOSERIAL WHERE CODDOCTO = '00000100' AND ID_ITEM = 3 "
                    "AND NUMSERIE IN ('S1', 'S2')")
                  .toInt(),
              2);

    // Written off, a serial no longer passes for another DAV.
    auto outra = vendaEstoque::novaVenda(QStringLiteral("00000101"));
    // The serial is chosen after the write-off, so what is read here is already its exit on DAV
    // 00000100. That row supplies the document and type named in the message.
    auto serie = vendaEstoque::item(*outra, 1, vendaEstoque::produto(vendaEstoque::kSerie, "CELULAR", 0, "N", "S"), 1,
                                    QStringLiteral("0000"), vendaEstoque::variacaoSeries(cn, {QStringLiteral("S1")}));
    QString mensagem;
    EXPECT_FALSE(bo.ValidarEstoqueItem(*serie, QStringLiteral("01"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("A Série \"S1\", do Produto \"000030 - CELULAR\", já foi baixada pelo "
                                       "Documento 00000100, de Tipo 55."));
}

TEST_F(BaixaDeEstoque, UmaPrevisaoDeLoteEBaixadaEOPrecoLevaODesconto)
{
    // What the DAV expected of the lot while it was edited.
    TLotemovbaixa reserva;
    // The key repeats what itemLote sets: company, type, document, product, lot and item 2. If one
    // of them differed, the write-off would not recognise this row as the forecast it replaces.
    reserva.SetCodEmpresa(QStringLiteral("01"));
    reserva.SetTipomov(QStringLiteral("55"));
    reserva.SetDocumento(QStringLiteral("00000010"));
    reserva.SetCodProd(QStringLiteral("000002"));
    reserva.SetCodlote(QStringLiteral("A1"));
    reserva.SetId_item(2);
    reserva.SetQuantPrevista(3);
    TLotemovbaixaDaoImpl(TConexao::getInstancia()->GetConexao()).Inserir(reserva);

    // The item costs 100 with a discount of 15, and MVGERAL must receive the price already
    // reduced, 85.
    bo->BaixarEstoqueItem(*itemGrade(*venda));
    // Nothing is reserved and 3 are expected, so the quantity written off comes from the forecast
    // alone.
    bo->BaixarEstoqueItem(*itemLote(*venda, 0, 3));

    EXPECT_DOUBLE_EQ(valor("SELECT PRECOVENDA FROM MVGERAL WHERE CODPROD = '000001'").toDouble(), 85.0);
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM MVGERAL WHERE CODPROD = '000002'").toDouble(), 3.0);
    // The forecast of 3 is written off as 3, and the forecast row is gone.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LOTEMOVBAIXA").toInt(), 1);
    // One row is left, holding 3 as written off and no forecast. Had the stored forecast stayed
    // beside it, the lot would be charged 6 for a sale of 3.
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM LOTEMOVBAIXA WHERE ID_ITEM = 2").toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTPREVISTA FROM LOTEMOVBAIXA").toDouble(), 0.0);
}

TEST_F(BaixaDeEstoque, ServicosEProdutosPNuncaSaoBaixados)
{
    // The service is recognised by its type 'S'. The other product has the ordinary type 'P', the
    // same as the plain product, so it must be recognised by its code.
    for (const auto& p : {produto("000004", "SERVICO", "N", "N", "S"), produto("P00001", "P")}) {
        SCOPED_TRACE(p->GetCodprod().toStdString());
        // Neither item has chosen stock and yet no error is raised, so these products are passed
        // over before that is asked for.
        bo->BaixarEstoqueItem(*item(*venda, p, 1, 1));
    }
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 0);
}

TEST_F(BaixaDeEstoque, LotesESeriesSoSaoBaixadosDeUmDavFaturadoComOQueFoiEscolhido)
{
    // A DAV of kind 0 is not being billed. Its lot and serial are filled in correctly, so the kind
    // is the one reason for the two refusals that follow.
    auto comum = dav(0, "00000020");
    EXPECT_EQ(falha([&] { bo->BaixarEstoqueItem(*itemLote(*comum, 3, 0)); }),
              QStringLiteral("Esta rotina não suporta baixa de estoque de produtos com lote."));
    EXPECT_EQ(falha([&] { bo->BaixarEstoqueItem(*itemSerie(*comum)); }),
              QStringLiteral("Esta rotina não suporta baixa de estoque de produtos com série."));
    // This time the DAV is being billed but the item has no lots. The message gives product code
    // and description, so the clerk knows which line to complete; the serial item below gets the
    // same treatment.
    EXPECT_EQ(falha([&] { bo->BaixarEstoqueItem(*item(*venda, produto("000002", "LOTE", "S"), 2, 1)); }),
              QStringLiteral("Favor preencher os lotes do produto \"000002-LOTE\"."));
    EXPECT_EQ(falha([&] { bo->BaixarEstoqueItem(*item(*venda, produto("000003", "SERIE", "N", "S"), 3, 1)); }),
              QStringLiteral("Favor preencher as séries do produto \"000003-SERIE\"."));
    // A lot row that holds nothing names the lot and the product.
    EXPECT_EQ(falha([&] { bo->BaixarEstoqueItem(*itemLote(*venda, 0, 0)); }),
              QStringLiteral("Erro ao baixar estoque do produto: '000002' lote: 'A1'.\r\nNão foram informados "
                             "quantidades para o lote A1 do produto 000002.."));
    // More than the lot has left is refused instead of being written off short.
    EXPECT_EQ(falha([&] { bo->BaixarEstoqueItem(*itemLote(*venda, 11, 0)); }),
              QStringLiteral("Erro ao baixar estoque do produto: '000002' lote: 'A1'.\r\nO Lote \"A1\", do Produto "
                             "\"000002 - LOTE\", não possui estoque disponível.."));
    // Six attempts failed, some of them with a lot row already in hand, and none may leave a trace
    // in either table.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM MVGERAL").toInt(), 0);
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LOTEMOVBAIXA").toInt(), 0);
}

TEST_F(BaixaDeEstoque, ValidacaoNoLimiteDoEstoqueLivre)
{
    // Stock 10, 8 blocked of which this sale holds 3: 5 are free for it.
    banco.executar("INSERT INTO RESERVASC (CODRESERVA, CODEMPRESA, CODPEDIDO, TIPOPEDIDO) "
                   "VALUES (1, '01', '00000010', '55')");
    // The 3 that this sale holds itself. They are part of the 8 blocked and are given back to it
    // in the calculation: 10 less 8 plus 3 is 5.
    banco.executar("INSERT INTO RESERVASI (CODRESERVA, CODPROD, CODGRADE, SEQUENCIA, QUANTIDADE) "
                   "VALUES (1, '000001', '0000', 1, 3)");
    banco.executar("UPDATE COMPPROD SET QUANTBLOQUEADA = 8 WHERE CODPROD = '000001'");
    // The reservation's code on the sale is what allows its own 3 to be recognised. Without them,
    // 10 less 8 would leave just 2 free.
    venda->vReservasC = std::make_shared<TReservasc>();
    venda->vReservasC->SetCodreserva(1);
    auto paramdav = std::make_shared<TParamdav>();
    // Turns the check by group off, so that the item's own quantity is what is compared with the 5
    // free.
    paramdav->SetValidarEstoquePorGrupo(0);
    venda->vParametrosDav = paramdav;

    // Exactly the free quantity passes; a thousandth more does not.
    const struct {
        double quantidade;
        bool passa;
    } casos[] = {{5, true}, {5.001, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.quantidade);
        QString mensagem;
        EXPECT_EQ(bo->ValidarEstoqueItem(*itemGrade(*venda, c.quantidade), QStringLiteral("01"), mensagem), c.passa);
        // A check that passes must leave the message empty.
        EXPECT_EQ(mensagem, c.passa ? QString()
                                    : QStringLiteral("O Produto \"000001 - GRADE\" não possui estoque disponível."));
    }
    // Without DAV parameters nothing is weighed.
    venda->vParametrosDav.reset();
    QString mensagem;
    // 50 is ten times what is free, so it passes solely because the DAV parameters are missing.
    EXPECT_TRUE(bo->ValidarEstoqueItem(*itemGrade(*venda, 50), QStringLiteral("01"), mensagem));
}

TEST_F(BaixaDeEstoque, ValidacaoDaSerieEDoLote)
{
    const struct {
        const char* tipo;
        bool passa;
    } casos[] = {{"51", false}, {"10", true}};
    // The same serial with two different types on its current row. Type 51 counts as written off,
    // while type 10 leaves it available.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // S1 has the one row in CONTSER, so the update needs no WHERE. It runs before itemSerie is
        // called, which means the item already carries the changed type.
        banco.executar(QStringLiteral("UPDATE CONTSER SET TIPOMOV = '%1', DOCUMENTO = 'NF9'").arg(QLatin1String(c.tipo)));
        QString mensagem;
        EXPECT_EQ(bo->ValidarEstoqueItem(*itemSerie(*venda), QStringLiteral("01"), mensagem), c.passa);
        if (!c.passa) {
            EXPECT_EQ(mensagem, QStringLiteral("A Série \"S1\", do Produto \"000003 - SERIE\", já foi baixada pelo "
                                               "Documento NF9, de Tipo 51."));
        }
    }

    // The lot's stored reservation must still fit in what the lot has not written off.
    auto i = itemLote(*venda, 4, 0);
    // Stores the very movement the item carries, so item and database agree on a reservation of 4.
    // The cast to a reference throws if the item's stock is not made of lots, instead of giving a
    // null pointer.
    TLotemovbaixaDaoImpl(TConexao::getInstancia()->GetConexao())
        .Inserir(*dynamic_cast<TVariacaoLotes&>(*i->GetEstoqueVariacao()).GetLotes()->GetItem(0));
    QString mensagem;
    EXPECT_TRUE(bo->ValidarEstoqueItem(*i, QStringLiteral("01"), mensagem)) << mensagem.toStdString();
    // 10 less 7 leaves 3, and the reserved 4 no longer fit. Nothing changed on the item, so the
    // refusal must come from reading the lot again.
    banco.executar("UPDATE LOTES SET QTDEBAIXADA = 7");
    EXPECT_FALSE(bo->ValidarEstoqueItem(*i, QStringLiteral("01"), mensagem));
    EXPECT_EQ(mensagem, QStringLiteral("O Lote \"A1\", do Produto \"000002 - LOTE\", não possui estoque disponível."));

    // No stock chosen at all.
    EXPECT_FALSE(bo->ValidarEstoqueItem(*item(*venda, produto("000001", "GRADE"), 1, 1), QStringLiteral("01"),
                                        mensagem));
    // An item without chosen stock is refused with a message of its own; for the plain product
    // this is an answer of false, not an exception.
    EXPECT_EQ(mensagem, QStringLiteral("Não foi possível encontrar o estoque do Produto 000001 - GRADE."));
}

TEST_F(BaixaDeEstoque, DataDoMovimentoPelosParametros)
{
    // The loop below changes the parameters with an UPDATE, which would do nothing on an empty
    // table.
    if (valor("SELECT COUNT(*) FROM PARATLM").toInt() == 0)
        banco.executar("INSERT INTO PARATLM DEFAULT VALUES");
    // The delivery parameter takes precedence over the order one. In the first case both are on,
    // and the missing delivery date leads to the session's date and not to the order's 1 February.
    const struct {
        int tipoDav;
        const char* pedido;
        const char* entrega;
        QDate dia;
    } casos[] = {
        {10, "S", "S", kDiaSessao},        // no delivery date: the session's
        {10, "S", "N", QDate(2026, 2, 1)},  // the order's date
        {0, "S", "N", kDiaSessao},          // not a billed DAV: the session's
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoDav);
        // Leaves a single movement for the query at the end of each round, which has no WHERE.
        banco.executar("DELETE FROM MVGERAL");
        banco.executar(QStringLiteral("UPDATE PARATLM SET DTMVGERALDTPEDIDO = '%1', DTMVGERALDTENTREGA = '%2'")
                           .arg(QLatin1String(c.pedido), QLatin1String(c.entrega)));
        // The parameters are held by a singleton. Destroying it makes the next use read the row
        // just updated; otherwise the values of the previous round would still apply.
        TParametrosBO::destruirInstancia();
        // The third case uses kind 0, and the plain product is still written off: the kind bars
        // lots and serials, not grades.
        venda->vTipoDAV = c.tipoDav;
        bo->BaixarEstoqueItem(*itemGrade(*venda));
        EXPECT_EQ(valor("SELECT DT_MOVIMENTO FROM MVGERAL").toDateTime().date(), c.dia);
    }
}

TEST_F(BaixaDeEstoque, GravaMvGeralDeUmItemDaNota)
{
    // A static call, which needs no BO object. The date is text with the day first, so 05/03/2026
    // is 5 March, and a blank grade is stored as 0000.
    TEstoqueBO::GravaMvGeral("01", "000001", " ", "05/03/2026", "C", "00000007", "51", "NF77", 4, 0, 12.5, 0, "",
                             "UN", "S", "S");
    EXPECT_EQ(valor("SELECT CODGRADE FROM MVGERAL WHERE DOCUMENTO = 'NF77'").toString(), QStringLiteral("0000"));
    EXPECT_EQ(valor("SELECT DT_MOVIMENTO FROM MVGERAL WHERE DOCUMENTO = 'NF77'").toDateTime().date(),
              QDate(2026, 3, 5));
    EXPECT_DOUBLE_EQ(valor("SELECT QUANTIDADE FROM MVGERAL WHERE DOCUMENTO = 'NF77'").toDouble(), 4.0);
    // There is no day 35, so the conversion fails before a movement can be written. The error is
    // passed on with product and grade in front and the class of the original exception named; the
    // empty grade already appears as 0000.
    EXPECT_TRUE(falha([] {
                    TEstoqueBO::GravaMvGeral("01", "000001", "", "35/03/2026", "C", "00000007", "51", "NF78", 1, 0,
                                             1, 0, "", "UN", "S", "S");
                }).startsWith(QStringLiteral("Erro ao baixar estoque do produto: '000001' grade: '0000'.\r\n"
                                             "Classe: EConvertError - ")));
}

TEST_F(BaixaDeEstoque, DuasEstacoesNaoBaixamAMesmaSerie)
{
    // Each station is a connection with its own transaction. The shared connection of the fixture
    // would not do, since a transaction does not block itself.
    auto estacao1 = banco.novaConexao();
    auto estacao2 = banco.novaConexao();
    TEstoqueBO bo1(estacao1.get());
    TEstoqueBO bo2(estacao2.get());
    auto outro = dav(10, "00000011");
    // Both items are read before either station writes, so both hold S1 as free. From here on,
    // what station 2 knows about the serial is out of date.
    auto serie1 = itemSerie(*venda, estacao1.get());
    auto serie2 = itemSerie(*outro, estacao2.get());

    // Station 1 writes the serial off and has not committed yet.
    estacao1->StartTransaction({});
    bo1.BaixarEstoqueItem(*serie1);

    // Station 2, billing it on another DAV at the same moment, waits and fails.
    estacao2->StartTransaction({});
    try {
        // The BO must try to lock the serial's row before it trusts what the item says. The lock
        // held by station 1 makes that fail once the configured wait is over.
        bo2.BaixarEstoqueItem(*serie2);
        FAIL() << "a série em baixa deveria estar bloqueada";
    } catch (const db::EDatabaseError& e) {
        // The error has to be recognisable as a lock conflict, so that a busy row can be told
        // apart from other database errors.
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
    }
    // Station 2 gives up its transaction first. The one it starts after the commit below is new,
    // and so it can see what station 1 wrote.
    estacao2->Rollback({});
    estacao1->Commit({});

    // Once station 1 is done, the serial is gone for station 2.
    estacao2->StartTransaction({});
    // The item is the same as before and still shows S1 as free. The refusal, which names DAV
    // 00000010, can therefore come only from reading the row again under the lock.
    EXPECT_EQ(falha([&] { bo2.BaixarEstoqueItem(*serie2); }),
              QStringLiteral("A Série \"S1\", do Produto \"000003 - SERIE\", já foi baixada pelo Documento 00000010, "
                             "de Tipo 55."));
    estacao2->Rollback({});
    // One exit in all: neither the attempt that hit the lock nor the one that was refused left a
    // second one.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM CONTSER WHERE TIPOMOV = '55'").toInt(), 1);
    EXPECT_EQ(valor("SELECT DOCUMENTO FROM CONTSER WHERE TIPOMOV = '55'").toString().trimmed(),
              QStringLiteral("00000010"));
}

TEST_F(BaixaDeEstoque, AValidacaoNaTransacaoDoFaturamentoSeguraOEstoqueDaGrade)
{
    auto estacao1 = banco.novaConexao();
    auto estacao2 = banco.novaConexao();
    TEstoqueBO bo1(estacao1.get());
    TEstoqueBO bo2(estacao2.get());
    QString mensagem;

    // Station 1 checked the grade inside its billing and holds it until it ends.
    estacao1->StartTransaction({});
    // A check alone, with nothing written off, must already lock the grade's row. Without that,
    // two stations could both pass on the same stock and both write it off afterwards.
    EXPECT_TRUE(bo1.ValidarEstoqueItem(*itemGrade(*venda), QStringLiteral("01"), mensagem));

    estacao2->StartTransaction({});
    auto outro = dav(10, "00000011");
    try {
        // The other DAV sells just 2 of a stock of 10, so there is enough for both. What stops it
        // is the lock and not the quantity, which is why an exception is expected instead of
        // false.
        bo2.ValidarEstoqueItem(*itemGrade(*outro), QStringLiteral("01"), mensagem);
        FAIL() << "a grade em faturamento deveria estar bloqueada";
    } catch (const db::EDatabaseError& e) {
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
    }
    // Both transactions are rolled back, which releases the lock and leaves the stock as SetUp
    // wrote it.
    estacao2->Rollback({});
    estacao1->Rollback({});
}

}  // namespace teste_model_estoque_movimento_estoque_bo_baixa_test
