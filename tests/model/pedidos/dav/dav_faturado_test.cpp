// The billed DAV against a real database, both its kinds: items kept in
// memory until the save, and items written as they are entered. A save
// refused for lack of stock or lots writes nothing; a save writes header,
// items, reservations and closing row in one transaction, and a failure
// anywhere leaves no row and gives back the numbers drawn; the print count
// survives a second save.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "model/estoque/reservas/dav_valida_estoque_bo.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/lotes/variacao_estoque.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pedidos/parceiros/vendedores/comissao_escalonada_controller.h"
#include "model/pedidos/dav/dav_faturado.h"
#include "model/pedidos/dav/dav_faturado_online.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/falha.h"
#include "support/venda_estoque_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pedidos_dav_dav_faturado_test {

namespace {

using namespace vendaEstoque;

// Runs the billed DAV on a database that SetUp fills anew with one user, one customer, stock and
// parameter rows. A test first calls parametros, then novaVenda, then enters items with camisa,
// remedio or celular, and last saves and counts the rows left. That order matters because the
// document and the sale pick up the branch's parameters when they are made. SetUp also fills
// process-wide state (session, clock, stock and tax providers), which TearDown has to undo or the
// next test would start with it.
class DavFaturadoTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('000001', 'JOSÉ')");
        gravarEstoque(banco);
        banco.executar("INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', 'N')");
        banco.executar("INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, CAMPOINTEGER) VALUES ('01', 'UTILIZADAV', 1)");
        banco.executar("INSERT INTO PARAMDAV (CODEMPRESA, VALIDARESTOQUE, EFETUARRESERVA, ACAOAOVALIDARESTOQUE) "
                       "VALUES ('01', 0, 0, 1)");
        TSessao* s = TSessao::getInstancia();
        s->DefineFilial(kFilial);
        s->DefineUsuario(QStringLiteral("MARIA"));
        s->DefineVersao(QStringLiteral("1.2.3a"));
        // The movement date falls in 2025 while the clock below is fixed in 2026. The two years
        // differ so that the prefix of a DAV number shows which date it was built from: 2025 for
        // the kind kept in memory, 2026 for the on-line kind.
        s->DefineDataMovimento(QDateTime(QDate(2025, 12, 31), QTime(0, 0)));
        relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
        cn = TConexao::getInstancia()->GetConexao();
        // Items get the real stock class, built on the connection they pass in, so shortages and
        // reservations in these tests come from the database rows and not from a double.
        TItemBO::DefinirEstoque([](TSQLConnection* c) { return std::make_shared<TEstoqueBO>(c); });
        TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
    }
    void TearDown() override
    {
        // An empty date lets the clock go again. It is static state, as are the instances
        // destroyed below, and would outlive this fixture object.
        relogio::fixar({});
        TDavValidaEstoqueBO::getInstancia(nullptr);
        TItemBO::destruirInstancia();
        TItemBO::DefinirEstoque({});
        TItemBO::DefinirImpostos(nullptr);
        TImpostoBO::destruirInstancia();
        TItemBaixarBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    // The branch's DAV parameters, read again by the next document made.
    void parametros(int Validar, int Reserva, int Acao)
    {
        banco.executar(QStringLiteral("UPDATE PARAMDAV SET VALIDARESTOQUE = %1, EFETUARRESERVA = %2, "
                                      "ACAOAOVALIDARESTOQUE = %3")
                           .arg(Validar)
                           .arg(Reserva)
                           .arg(Acao));
        // Dropping the instance is what makes the next RetornaParamdav read the row just changed
        // instead of values loaded earlier.
        TParametrosBO::destruirInstancia();
    }

    // A new billed DAV of customer 000001 on the document given.
    std::unique_ptr<TVenda> novaVenda(std::shared_ptr<IDav> Documento)
    {
        auto venda = std::make_unique<TVenda>();
        // 10 is the sale type that the factory test at the end of this suite passes to get the
        // billed DAV classes.
        venda->Inicializa(10);
        TPedidoc& c = *venda->vCabecalho;
        c.SetCodempresa(kFilial);
        // The branch is set twice, on the header and on the branch object the header holds, so
        // that code reading either one finds the same branch.
        c.GetFilial()->SetCodempresa(kFilial);
        c.SetTipopedido(QStringLiteral("55"));
        c.SetCodcliente(QStringLiteral("000001"));
        c.SetCodvendedor(QStringLiteral("0001"));
        c.SetTipodav(QStringLiteral("F"));
        c.SetDatapedido(QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
        // The sale gave change: its closing row is written.
        venda->vPagamentos->Encerramento().SetTrocoGerado(5);
        // The pointer is taken by value and moved in. A test that needs the concrete class keeps
        // its own shared_ptr and passes a copy, as QuandoOEstoqueEVerificado does with its
        // TDavFaturado.
        venda->vDocumentoDAV = std::move(Documento);
        venda->vParametrosDav = TParametrosBO::getInstancia()->RetornaParamdav(kFilial);
        return venda;
    }
    std::unique_ptr<TVenda> novaVenda() { return novaVenda(std::make_shared<TDavFaturado>(cn)); }

    // An item entered through the sale's document.
    std::shared_ptr<TItem> entrar(TVenda& Venda, std::shared_ptr<TProduto> Produto, double Quantidade,
                                  const QString& CodGrade, std::shared_ptr<IVariacaoEstoque> Variacao)
    {
        auto i = std::make_shared<TItem>();
        // The number is the last one used plus one, and the counter is written back at once. In a
        // new sale the items get 1, 2, 3 in order of entry, which the audit texts checked later
        // rely on, such as "item 2, produto: 000030".
        i->SetSequencial(Venda.vItens->GetUltimoSequencial() + 1);
        Venda.vItens->SetUltimoSequencial(i->GetSequencial());
        i->SetProduto(std::move(Produto));
        i->SetQuantidade(Quantidade);
        i->SetPrecoVenda(10);
        i->SetUnidade(QStringLiteral("UN"));
        i->SetCodGrade(CodGrade);
        i->SetEstoqueVariacao(std::move(Variacao));
        // The item is handed the sale's address. novaVenda returns a unique_ptr, so the sale stays
        // at that address when ownership passes to the test.
        i->SetVenda(&Venda);
        i->SetAlterado(true);
        // With TDavFaturado this leaves the writing to Gravar; with TDavFaturadoOnLine the item is
        // written here. In the second case an error leaves through this call, and the caller gets
        // no item back.
        Venda.vDocumentoDAV->ProcessarItem(Venda, i);
        return i;
    }
    // The helpers differ in the last two flags given to produto: neither lot nor serial control
    // here, lot control for REMEDIO and serial control for CELULAR. CAMISA is the one with a
    // grade, so its item carries grade 0001 where the others use 0000.
    std::shared_ptr<TItem> camisa(TVenda& Venda, double Quantidade)
    {
        return entrar(Venda, produto(kGrade, "CAMISA", 1, "N", "N"), Quantidade, QStringLiteral("0001"),
                      variacaoGrade(cn, QStringLiteral("0001")));
    }
    // The lot product planning Prevista units of lot L1.
    std::shared_ptr<TItem> remedio(TVenda& Venda, double Prevista)
    {
        // The planned quantity belongs to a lot, not to the variation interface, hence the cast to
        // the lot class. The same number becomes the item's quantity, so the item and its lot plan
        // agree.
        auto variacao = std::dynamic_pointer_cast<TVariacaoLotes>(variacaoLote(cn, 0));
        variacao->GetLotes()->GetItem(0)->SetQuantPrevista(Prevista);
        return entrar(Venda, produto(kLote, "REMEDIO", 0, "S", "N"), Prevista, QStringLiteral("0000"), variacao);
    }
    std::shared_ptr<TItem> celular(TVenda& Venda)
    {
        // The quantity is 2 because two serial numbers are attached, one for each unit.
        return entrar(Venda, produto(kSerie, "CELULAR", 0, "N", "S"), 2, QStringLiteral("0000"),
                      variacaoSeries(cn, {QStringLiteral("S1"), QStringLiteral("S2")}));
    }

    int contar(const QString& Sql) { return banco.valor(Sql).toInt(); }
    // Rows the save leaves of any order: header, items, reservations, lot
    // reservations, serial reservations, closing rows.
    int linhasDoPedido()
    {
        // Counts cannot be negative, so a sum of 0 proves that each of the tables is empty.
        // CONTSER is filtered by its reservation document because the serials themselves exist
        // before any sale; what a sale leaves there is the reservation mark.
        return contar("SELECT COUNT(*) FROM PEDIDOC") + contar("SELECT COUNT(*) FROM PEDIDOI")
               + contar("SELECT COUNT(*) FROM RESERVASI") + contar("SELECT COUNT(*) FROM RESERVASC")
               + contar("SELECT COUNT(*) FROM LOTEMOVBAIXA")
               + contar("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NOT NULL")
               + contar("SELECT COUNT(*) FROM DAV_ENCERRAMENTO");
    }
    int auditoria(const QString& Texto)
    {
        // STARTING WITH compares the beginning of the text, so callers can leave out the ids and
        // messages that follow. The text goes between quotes as it is, so it must not contain a
        // single quote.
        return contar(QStringLiteral("SELECT COUNT(*) FROM MOVLOG WHERE OBSERVACAO STARTING WITH '%1'").arg(Texto));
    }

    // Built with the fixture object, so it is already in place when SetUp asks TConexao for the
    // connection. The pointer below is borrowed from TConexao and is not deleted here.
    ConexaoDosParametros conexaoParametros;
    TSQLConnection* cn = nullptr;
};

}  // namespace

// Mode 3 with action 2 makes the save of a billed DAV refuse a shortage. CAMISA has 5 units free
// and 6 are asked for; CELULAR is covered, so the message must name CAMISA alone.
TEST_F(DavFaturadoTeste, FaltaDeEstoqueRecusaAntesDeQualquerEscrita)
{
    parametros(3, 0, 2);
    auto venda = novaVenda();
    venda->vDAVFaturado = true;
    camisa(*venda, 6);
    celular(*venda);

    EXPECT_EQ(falha([&] { venda->vDocumentoDAV->Gravar(*venda); }),
              QStringLiteral("Os itens abaixo não possuem estoque suficiente:\r000010-CAMISA"));
    EXPECT_EQ(linhasDoPedido(), 0);
    // The refusal still leaves one audit row. MOVLOG is therefore not part of linhasDoPedido, and
    // the log entry must not be lost together with the sale's rows.
    EXPECT_EQ(auditoria(QStringLiteral("Exceção na gravação/atualização do pedido")), 1);
    // The number and the code must be blank again, because a sale that kept them would look
    // numbered although nothing of it is stored.
    EXPECT_TRUE(venda->GetId_davpv().isEmpty());
    EXPECT_TRUE(venda->GetCodpedido().isEmpty());
    EXPECT_FALSE(venda->vGravado);
}

// Which parameters make the save check the stock, with CAMISA short by one.
TEST_F(DavFaturadoTeste, QuandoOEstoqueEVerificado)
{
    struct Caso {
        int validar, reserva, acao;
        bool faturado, liberadoPorSenha, recusa;
    };
    // Action 1 lets the shortage pass, while actions 2 and 3 refuse it in the rows where the check
    // runs. The third row differs from the second in the release alone, and the fifth from the
    // fourth in vDAVFaturado alone, so each pair isolates one condition. The last row shows that
    // validation 1 keeps the save from refusing even with action 2.
    const Caso casos[] = {
        {0, 1, 1, true, false, false},  // validation off and the action only warns
        {0, 1, 2, true, false, true},
        {0, 1, 2, true, true, false},  // one item released by a supervisor
        {3, 1, 3, true, false, true},
        {3, 1, 3, false, false, false},  // the mode 3 check is the billed DAV's
        {1, 1, 2, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.validar << c.reserva << c.acao << c.faturado << c.liberadoPorSenha);
        // The parameters are changed before the document and the sale are made, since both are
        // built anew for each row. The database is not reset between rows, but 6 units are too
        // many from the start, so what earlier rows stored cannot turn an expected refusal into a
        // pass.
        parametros(c.validar, c.reserva, c.acao);
        auto documento = std::make_shared<TDavFaturado>(cn);
        auto venda = novaVenda(documento);
        venda->vDAVFaturado = c.faturado;
        camisa(*venda, 6)->SetLibProdComSenhaAlcada(c.liberadoPorSenha ? 1 : 0);
        bool recusou = false;
        try {
            documento->Gravar(*venda);
        } catch (const EMovanta& e) {
            // Only the stock message counts as a refusal. Another EMovanta leaves recusou false,
            // and an exception of a different type ends the test as a failure.
            recusou = e.Message().startsWith(QStringLiteral("Os itens abaixo não possuem estoque suficiente"));
        }
        EXPECT_EQ(recusou, c.recusa);
    }
}

TEST_F(DavFaturadoTeste, ListaDeItensSemEstoque)
{
    parametros(3, 0, 2);
    auto documento = std::make_shared<TDavFaturado>(cn);
    auto venda = novaVenda(documento);
    // This test calls VerificarEstoqueItens directly instead of going through Gravar, so it hands
    // the document's parameters to the stock validator itself.
    TDavValidaEstoqueBO::getInstancia(documento->GetParamdav());
    banco.executar("UPDATE COMPPROD SET QUANTBLOQUEADA = 2 WHERE CODPROD = '000010' AND CODGRADE = '0001'");
    auto item = camisa(*venda, 5);
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA) "
                   "VALUES ('000040', 'INSTALACAO', 'S', 0, 'UN')");
    auto servico = produto(QStringLiteral("000040"), "INSTALACAO", 0, "N", "N");
    // The type S is what makes the product a service. Its item has no stock variation at all, so
    // the check has to pass over it without touching that null pointer.
    servico->SetTipoprod(QStringLiteral("S"));
    entrar(*venda, servico, 3, QStringLiteral("0000"), nullptr);

    // Free 3 of the 5: listed; the service, without stock, never is.
    EXPECT_EQ(documento->VerificarEstoqueItens(*venda, false), QStringLiteral("000010-CAMISA"));
    // A DAV already written counts the item's own reservation as free.
    venda->vGravado = true;
    // With the item's own 5 units added to the 3 that are free, 8 cover the 5 asked for, and the
    // list is empty.
    EXPECT_EQ(documento->VerificarEstoqueItens(*venda, false), QString());
    item->SetStatus(tsCancelado);
    // Back to an unwritten sale, so the item's own units are no longer added. The cancelled item
    // must stay off the list although 3 free units still do not cover its 5.
    venda->vGravado = false;
    EXPECT_EQ(documento->VerificarEstoqueItens(*venda, true), QString());
}

// Action 1 lets a plain stock shortage pass, so the refusal expected here comes from the separate
// check of lots and serials. It compares the planned 5 with the lot's balance of 10 - 6 = 4, and
// the message also names the lot.
TEST_F(DavFaturadoTeste, LotePlanejadoAlemDoSaldoRecusaOSalvamento)
{
    parametros(0, 2, 1);
    auto venda = novaVenda();
    // Lot L1 has 10; 6 written off leaves 4.
    banco.executar("UPDATE LOTES SET QTDEBAIXADA = 6 WHERE CODPROD = '000020' AND CODLOTE = 'L1'");
    remedio(*venda, 5);

    EXPECT_EQ(falha([&] { venda->vDocumentoDAV->Gravar(*venda); }),
              QStringLiteral("Os itens abaixo não possuem Série ou Lote disponível:\r000020-REMEDIO-Lote:L1"));
    EXPECT_EQ(linhasDoPedido(), 0);
}

TEST_F(DavFaturadoTeste, SalvaDocumentoComReservasENumeroDoAnoDoMovimento)
{
    parametros(0, 0, 1);
    auto venda = novaVenda();
    camisa(*venda, 2);
    auto lote = remedio(*venda, 3);
    celular(*venda);
    venda->vDocumentoDAV->Gravar(*venda);

    ASSERT_TRUE(venda->vGravado);
    const QString codpedido = venda->GetCodpedido();
    // The year of the session's movement date, then the branch's sequence.
    EXPECT_TRUE(venda->GetId_davpv().startsWith(QStringLiteral("202500000000")));
    // The number is the 4-digit year and a sequence padded to 9 digits, 13 in all. The prefix
    // checked above has 12 characters, which leaves the last digit open and accepts a sequence
    // from 0 to 9.
    EXPECT_EQ(venda->GetId_davpv().size(), 13);
    EXPECT_EQ(banco.valor("SELECT ID_DAVPV FROM PEDIDOC").toString(), venda->GetId_davpv());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI"), 3);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVASI WHERE CODPROD = '000010' AND QUANTIDADE = 2"), 1);
    // Saving turns the plan into a reservation: the 3 units move from QUANTPREVISTA, now 0, to
    // QUANTRESERVADA. The row is also tied to the order code and the item id, which is how a later
    // save can find it.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM LOTEMOVBAIXA WHERE CODPROD = '000020' AND QUANTRESERVADA = 3 "
                                    "AND QUANTPREVISTA = 0 AND DOCUMENTO = '%1' AND ID_ITEM = %2")
                         .arg(codpedido)
                         .arg(lote->GetIdItem())),
              1);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA = '%1'").arg(codpedido)), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DAV_ENCERRAMENTO"), 1);
    EXPECT_EQ(auditoria(QStringLiteral("Reserva efetuada, item ")), 3);
    EXPECT_EQ(auditoria(QStringLiteral("Operação finalizada.")), 1);
    for (const auto& item : venda->vItens->Itens())
        EXPECT_FALSE(item->GetAlterado());

    // The lot item cancelled: its row and its lot reservation go.
    lote->SetStatus(tsCancelado);
    // The first save cleared this flag, so the item must be marked as changed again along with its
    // new status.
    lote->SetAlterado(true);
    venda->vDocumentoDAV->Gravar(*venda);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI"), 2);
    // The condition is on the reserved quantity, so the check holds whether the lot row is deleted
    // or kept with 0 reserved.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LOTEMOVBAIXA WHERE CODPROD = '000020' AND QUANTRESERVADA > 0"), 0);
    EXPECT_EQ(auditoria(QStringLiteral("Exclusão do item ")), 1);
}

TEST_F(DavFaturadoTeste, FalhaNoMeioDoSalvamentoNaoDeixaLinhaELiberaOsNumeros)
{
    parametros(0, 0, 1);
    banco.executar("CREATE EXCEPTION E_TESTE_ENCERRAMENTO 'encerramento recusado'");
    // The trigger makes the insert of the closing row fail. The header, items and reservations of
    // the same save then have to be undone with it, which is what the sum of 0 proves.
    banco.executar("CREATE TRIGGER T_TESTE_ENCERRAMENTO FOR DAV_ENCERRAMENTO BEFORE INSERT AS "
                   "BEGIN EXCEPTION E_TESTE_ENCERRAMENTO; END");
    auto venda = novaVenda();
    camisa(*venda, 2);
    celular(*venda);
    // The in-memory kind already has its number once items have been entered, before Gravar runs.
    // It is kept here to compare with the number drawn after the failure.
    const QString primeiro = venda->GetId_davpv();
    ASSERT_FALSE(primeiro.isEmpty());

    EXPECT_TRUE(falha([&] { venda->vDocumentoDAV->Gravar(*venda); }).contains(QStringLiteral("encerramento recusado")));
    EXPECT_EQ(linhasDoPedido(), 0);
    EXPECT_TRUE(venda->GetId_davpv().isEmpty());
    EXPECT_TRUE(venda->GetCodpedido().isEmpty());
    EXPECT_FALSE(venda->vGravado);
    // The items must still be marked as changed: the database kept none of them, and the next save
    // has to write them again.
    for (const auto& item : venda->vItens->Itens())
        EXPECT_TRUE(item->GetAlterado());

    // Once the closing row can be written the next save draws new numbers.
    banco.executar("DROP TRIGGER T_TESTE_ENCERRAMENTO");
    venda->vDocumentoDAV->Gravar(*venda);
    // Firebird generators stand outside transaction control, so a rollback does not put a drawn
    // value back. The retry therefore gets a different number and leaves a gap in the sequence.
    EXPECT_NE(venda->GetId_davpv(), primeiro);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI"), 2);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NOT NULL"), 2);
}

TEST_F(DavFaturadoTeste, SalvarDeNovoGuardaAsImpressoesEAssumeUsuarioETurno)
{
    parametros(0, 1, 1);
    auto venda = novaVenda();
    camisa(*venda, 2);
    venda->vDocumentoDAV->Gravar(*venda);
    // Another user and a print count are put straight into the row. The second save must replace
    // the first, USUARIO, and leave the second, VEZESIMPRESSO, as it finds it.
    banco.executar("UPDATE PEDIDOC SET VEZESIMPRESSO = 2, USUARIO = 'OUTRO'");
    // The cash opening belongs to MARIA and is dated on the session's movement date, not on the
    // day of the fixed clock. The second save takes shift 03 from it.
    banco.executar("INSERT INTO ABERTURACAIXA (ID, USUARIO, DT_ABERTURA, HORA_AB, CODEMPRESA, CODTURNO, ABERTURAECF) "
                   "VALUES (1, 'MARIA', '2025-12-31', '08:00', '01', '03', 0)");

    venda->vDAVFaturado = true;
    venda->vItens->GetItem(0)->SetQuantidade(3);
    venda->vItens->GetItem(0)->SetStatus(tsAlterado);
    venda->vItens->GetItem(0)->SetAlterado(true);
    venda->vDocumentoDAV->Gravar(*venda);

    EXPECT_EQ(contar("SELECT VEZESIMPRESSO FROM PEDIDOC"), 2);
    EXPECT_EQ(banco.valor("SELECT USUARIO FROM PEDIDOC").toString().trimmed(), QStringLiteral("MARIA"));
    EXPECT_EQ(banco.valor("SELECT CODTURNO FROM PEDIDOC").toString().trimmed(), QStringLiteral("03"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI WHERE QUANTIDADE = 3"), 1);
}

// ---- items written as they are entered --------------------------------------------------

TEST_F(DavFaturadoTeste, OnLineGravaCadaItemAoEntrar)
{
    parametros(0, 1, 1);
    auto venda = novaVenda(std::make_shared<TDavFaturadoOnLine>(cn));
    // With no item entered, the on-line kind has no header row to complete, so Gravar refuses and
    // leaves the tables empty.
    EXPECT_EQ(falha([&] { venda->vDocumentoDAV->Gravar(*venda); }),
              QStringLiteral("Informe ao menos um item antes de gravar o documento."));
    EXPECT_EQ(linhasDoPedido(), 0);

    auto primeiro = camisa(*venda, 2);
    // Entering the first item writes the header, the item and its reservation, so the sale counts
    // as saved before Gravar is called.
    EXPECT_TRUE(venda->vGravado);
    EXPECT_FALSE(primeiro->GetAlterado());
    // The year of today, then the sequence.
    EXPECT_TRUE(venda->GetId_davpv().startsWith(QStringLiteral("202600000000")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOC"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM RESERVASI WHERE CODPROD = '000010' AND QUANTIDADE = 2"), 1);

    auto serie = celular(*venda);
    EXPECT_EQ(serie->GetEstoqueVariacao()->Series(), (QStringList{QStringLiteral("S1"), QStringLiteral("S2")}));
    EXPECT_EQ(auditoria(QStringLiteral("Inserção do item 2, produto: 000030")), 1);

    serie->SetStatus(tsCancelado);
    serie->SetAlterado(true);
    // A cancellation goes through ProcessarItem like an entry and takes effect at once. The item
    // leaves the sale's list, its row is deleted and both serials are freed; the local shared_ptr
    // keeps the object alive meanwhile.
    venda->vDocumentoDAV->ProcessarItem(*venda, serie);
    EXPECT_EQ(venda->vItens->Count(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PEDIDOI"), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CONTSER WHERE DOCTORESERVA IS NOT NULL"), 0);

    // The items are already stored; this call completes the document, after which exactly one
    // closing row is expected.
    venda->vDocumentoDAV->Gravar(*venda);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM DAV_ENCERRAMENTO"), 1);
}

// The failing item is the first one, so the header that goes with it must disappear too, and the
// number and code drawn for it are cleared. The item is also taken out of the list, while the
// audit row stays.
TEST_F(DavFaturadoTeste, OnLineFalhaNoItemDesfazTudoETiraOItemDaVenda)
{
    parametros(0, 1, 1);
    banco.executar("CREATE EXCEPTION E_TESTE_ITEM 'item recusado'");
    banco.executar("CREATE TRIGGER T_TESTE_ITEM FOR PEDIDOI BEFORE INSERT AS BEGIN EXCEPTION E_TESTE_ITEM; END");
    auto venda = novaVenda(std::make_shared<TDavFaturadoOnLine>(cn));

    EXPECT_TRUE(falha([&] { camisa(*venda, 2); }).contains(QStringLiteral("item recusado")));
    EXPECT_EQ(linhasDoPedido(), 0);
    EXPECT_EQ(venda->vItens->Count(), 0);
    EXPECT_TRUE(venda->GetId_davpv().isEmpty());
    EXPECT_TRUE(venda->GetCodpedido().isEmpty());
    EXPECT_EQ(auditoria(QStringLiteral("Exceção no Item 1, produto 000010. Mensagem: ")), 1);
}

TEST_F(DavFaturadoTeste, FabricaEscolheOsDocumentosDoDavFaturado)
{
    RegistrarDocumentosDav();
    struct Caso {
        const char* paf;
        int reserva;
        const char* filial;
        const char* classe;
    };
    // The billed classes need a branch and PAF-ECF switched off; the reservation parameter then
    // picks between the in-memory and the on-line one. When either condition fails, the same type
    // 10 gives a plain TDav.
    const Caso casos[] = {
        {"N", 0, "01", "TDavFaturado"},
        {"N", 1, "01", "TDavFaturadoOnLine"},
        {"S", 0, "01", "TDav"},
        {"N", 0, "", "TDav"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.paf << c.reserva << c.filial);
        banco.executar(QStringLiteral("UPDATE PARAMECF SET UTILIZAPAFECF = '%1'").arg(QLatin1String(c.paf)));
        parametros(0, c.reserva, 1);
        // The parameters are read for branch 01 even in the row with a blank branch, so the branch
        // argument is the one thing that differs from the first row.
        auto paramdav = TParametrosBO::getInstancia()->RetornaParamdav(kFilial);
        std::shared_ptr<IDav> documento = TFactoryDAV::ObterTipoDeVenda(cn, 10, paramdav, QLatin1String(c.filial));
        ASSERT_TRUE(documento);
        // dynamic_cast also succeeds for a base class, so the more specific classes are tried
        // first. In the opposite order an on-line document could be reported under its base's
        // name.
        const char* classe = dynamic_cast<TDavFaturadoOnLine*>(documento.get()) ? "TDavFaturadoOnLine"
                             : dynamic_cast<TDavFaturado*>(documento.get())     ? "TDavFaturado"
                             : dynamic_cast<TDav*>(documento.get())             ? "TDav"
                                                                                : "?";
        EXPECT_STREQ(classe, c.classe);
    }
    RemoverDocumentosDav();
}

}  // namespace teste_model_pedidos_dav_dav_faturado_test
