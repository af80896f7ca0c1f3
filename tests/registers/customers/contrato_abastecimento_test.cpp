// The supply contract without its window, on a real database: the
// customer's one contract, its payment kinds and switches as stored, the
// three grids' checks and keys, the rewrite of the lists on an alteration,
// the deletion and the listing of a period.
#include "contrato_abastecimento_teste.h"

#include "core/funcoes/registro.h"
#include "core/interface/relatorios/lista_texto.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_contrato_abastecimento_test {

using namespace testeContratoAbastecimento;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

using ContratoAbastecimento = ContratoAbastecimentoTeste;

// Walks one inclusion from the button to the stored rows. The grids are addressed as column, row,
// with row 0 as the heading, so (0, 1) is the first plate and (1, 1) its vehicle.
TEST_F(ContratoAbastecimento, UmaInclusaoSemanalGravaQuartaComoQuatroENuloNasChavesDesmarcadas)
{
    // Needed for the MVINTEG check near the end: with this switch at S, the inclusion is expected
    // to leave a row naming the table and the operation I.
    banco.executar("UPDATE PARACAD SET USARINTEG = 'S'");
    motor->BtIncClick();
    EXPECT_EQ(visao.status, u"Inclusão"_s);
    EXPECT_EQ(visao.Texto(u"DtAutorizacao"_s), u"02/01/2027"_s);
    ASSERT_TRUE(cliente(u"1"_s));
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), u"00000001"_s);
    EXPECT_EQ(visao.Texto(u"MostraCliente"_s), u"ANA"_s);
    EXPECT_FALSE(visao.Habilitado(u"CodCliente"_s));

    // A plate typed in lower case without its hyphen.
    visao.grade("GridPlacas").DefinirCelula(0, 1, motor->Grades().CaractereDigitado(u"GridPlacas"_s, u'a'));
    // The single key comes back in upper case from CaractereDigitado. The hyphen only appears when
    // the whole cell is confirmed: abc1234 becomes ABC-1234 and the cursor moves on to column 1.
    EXPECT_EQ(visao.grade("GridPlacas").Celula(0, 1), u"A"_s);
    digitar("GridPlacas", 0, 1, u"abc1234"_s);
    EXPECT_EQ(visao.grade("GridPlacas").Celula(0, 1), u"ABC-1234"_s);
    EXPECT_EQ(visao.grade("GridPlacas").Coluna(), 1);
    digitar("GridPlacas", 1, 1, u"Caminhao"_s);
    visao.DefinirTexto(u"RgTipoPgto"_s, u"2"_s);
    motor->RgTipoPgtoClick();
    EXPECT_TRUE(visao.Visivel(u"PnSemanal"_s));
    EXPECT_FALSE(visao.Visivel(u"PnPrazo"_s));
    // The radio index counts from 0 and the stored weekday from 1, so index 3 must reach
    // DIASEMANAL as 4. RgTipoPgto has no such shift: its index 2 is stored in TIPOPAGTO as 2.
    visao.DefinirTexto(u"RGDiaSemanal"_s, u"3"_s);  // Quarta-Feira
    motor->BtOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(conta("SELECT TIPOPAGTO FROM CLIENTEAUT WHERE CODCLIENTE = '00000001'"), 2);
    EXPECT_EQ(conta("SELECT DIASEMANAL FROM CLIENTEAUT WHERE CODCLIENTE = '00000001'"), 4);
    // COALESCE folds a null into an empty text, so this check accepts either one. It proves only
    // that a weekly contract keeps no payment term.
    EXPECT_EQ(texto("SELECT COALESCE(CODPRAZO, '') FROM CLIENTEAUT"), QString());
    EXPECT_EQ(banco.valor("SELECT DATAAUT FROM CLIENTEAUT").toDate(), QDate(2027, 1, 2));
    // The ten conditions are joined by AND, so the count is 1 only when every switch left unticked
    // was stored as null. An N in a single column would make it 0.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEAUT WHERE EXIGEAUT IS NULL AND IMPRIMENOTINHA IS NULL AND "
                    "PLACAOBRIGATORIA IS NULL AND EXIGEKM IS NULL AND USACARTAFRETE IS NULL AND USANOTINHAS IS NULL "
                    "AND USAVALE IS NULL AND USACTF IS NULL AND SOMENTECHEQUE IS NULL AND PAGTOQUINZENAL IS NULL"),
              1);
    EXPECT_EQ(texto("SELECT PLACA || ' ' || VEICULO FROM CLIENTEPLACA WHERE CODCLIENTE = '00000001'"),
              u"ABC-1234 Caminhao"_s);
    EXPECT_EQ(texto("SELECT TABELA || ' ' || ACAO FROM MVINTEG"), u"CLIENTEAUT I"_s);
    // The screen stays in inclusion for the next contract.
    EXPECT_EQ(motor->Opcao, u"I"_s);
    // The code is cleared and opened again for the next customer, while UltimoCliente keeps the
    // one just saved.
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), QString());
    EXPECT_TRUE(visao.Habilitado(u"CodCliente"_s));
    EXPECT_EQ(motor->UltimoCliente, u"00000001"_s);
}

TEST_F(ContratoAbastecimento, ACadaClienteUmContratoEAsOutrasOperacoesExigemUm)
{
    contratoGravado("00000001");
    struct Caso {
        // A pointer to the button's method, so that one loop can enter each mode. It must be
        // called on the object behind motor, hence the dereference in the loop.
        void (TContratoAbastecimento::*modo)();
        const char* codigo;
        QString aviso;
    };
    const Caso casos[] = {
        {&TContratoAbastecimento::BtIncClick, "1", u"Cliente já foi autorizado !"_s},
        {&TContratoAbastecimento::BtAltClick, "2", u"Cliente não foi autorizado !"_s},
        {&TContratoAbastecimento::BtConsClick, "2", u"Cliente não foi autorizado !"_s},
        {&TContratoAbastecimento::BtExcClick, "2", u"Cliente não foi autorizado !"_s},
        {&TContratoAbastecimento::BtIncClick, "99", u"Cliente não cadastrado !"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Leaves the mode of the previous case before the next button is pressed. The dialogs are
        // cleared only after the mode is entered, so the one message expected below comes from the
        // customer check alone.
        motor->BtCancelarClick();
        ((*motor).*c.modo)();
        dialogos.limpar();
        EXPECT_FALSE(cliente(QString::fromLatin1(c.codigo)));
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.aviso));
        EXPECT_EQ(visao.Texto(u"CodCliente"_s), QString());
        EXPECT_EQ(visao.foco, u"CodCliente"_s);
    }
    // Only the contract stored at the start remains: the refused second inclusion for customer 1
    // added no row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEAUT"), 1);
}

TEST_F(ContratoAbastecimento, SemEscolhaNaPesquisaOCodigoFicaVazioENadaSeGrava)
{
    motor->BtIncClick();
    // An empty code opens the customer search. With no customer chosen the entry fails without a
    // message and the field stays enabled, which is why the list checked after BtOkClick holds
    // just the message of the OK button.
    EXPECT_FALSE(cliente(QString()));
    EXPECT_EQ(visao.pesquisasCliente, 1);
    EXPECT_EQ(visao.foco, u"CodCliente"_s);
    EXPECT_TRUE(visao.Habilitado(u"CodCliente"_s));
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O campo cliente não pode ficar em branco !"_s));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEAUT"), 0);

    // Now the search returns a customer. The chosen code goes through the same path as a typed one
    // and is padded from 2 to 00000002.
    visao.clienteEscolhido = u"2"_s;
    EXPECT_TRUE(cliente(QString()));
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), u"00000002"_s);
}

// Each case starts from a new inclusion for customer 1, spoils one thing and presses OK. Exactly
// one message is expected, so the table also fixes which check wins when several fields are wrong.
TEST_F(ContratoAbastecimento, OkRecusaComOCampoEmFaltaENadaGrava)
{
    struct Caso {
        const char* nome;
        // Run inside the loop, after the customer is accepted. The lambdas capture by reference,
        // which holds because the table and the loop share this test's scope.
        std::function<void()> preparar;
        QString mensagem;
        // The page OK must bring to the front. Empty means the page is not checked for that case.
        QString aba;
    };
    // The order of the checks shows here. The advance-voucher case and the blank date also have an
    // empty CodPrazo, yet each reports its own message, so both are tested before the missing
    // term. The first case fills CodPrazo to keep the term out of the way.
    const Caso casos[] = {
        {"limite sem vale",
         [&] {
             visao.DefinirTexto(u"CodPrazo"_s, u"7"_s);
             visao.DefinirTexto(u"LimiteVale"_s, u"50,00"_s);
         },
         u"Favor marcar a opção \"Utiliza vale adiantamento\"!"_s, u"Configurações"_s},
        {"vale a prazo sem prazo", [&] { visao.DefinirTexto(u"CkVale"_s, u"S"_s); },
         u"para utilizar vale adiantamento é necessário cadastrar um prazo de pagamento!"_s, u"Configurações"_s},
        {"prazo em branco", [] {}, u"Código do prazo não pode ficar em branco."_s, u"Pagamentos"_s},
        {"quinzenal acima de 15",
         [&] {
             visao.DefinirTexto(u"RgTipoPgto"_s, u"0"_s);
             visao.DefinirTexto(u"CkQuinzenal"_s, u"S"_s);
             visao.DefinirTexto(u"DiaVenc"_s, u"16"_s);
         },
         u"O dia do vencimento tem que ser menor que quinze!"_s, QString()},
        {"mensal acima de 31",
         [&] {
             visao.DefinirTexto(u"RgTipoPgto"_s, u"0"_s);
             visao.DefinirTexto(u"DiaVenc"_s, u"32"_s);
         },
         u"O dia do vencimento tem que ser menor que trinta e um!"_s, QString()},
        {"preço esvaziado",
         [&] {
             visao.DefinirTexto(u"CodPrazo"_s, u"7"_s);
             digitar("GridProd", 0, 1, u"2"_s);
             // Writes the cell directly, past the check that runs when a cell is typed. The price
             // that came with product 2 vanishes unnoticed, and only the check made by OK can
             // catch it.
             visao.grade("GridProd").DefinirCelula(2, 1, QString());
         },
         u"O Preço Promocional deve ser maior que 0!"_s, u"Preços Promocionais"_s},
        {"data em branco", [&] { visao.DefinirTexto(u"DtAutorizacao"_s, u"  /  /    "_s); },
         u"Data da Autorização não pode ficar em branco!"_s, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        motor->BtCancelarClick();
        motor->BtIncClick();
        ASSERT_TRUE(cliente(u"1"_s));
        c.preparar();
        // Drops anything the preparation may have shown, so that only the messages of OK are
        // compared.
        dialogos.limpar();
        // Starts from a page that no case expects, so a match below proves that OK itself changed
        // the page.
        visao.DefinirTexto(u"PageControl"_s, u"Veículos"_s);
        motor->BtOkClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        if (!c.aba.isEmpty()) {
            EXPECT_EQ(visao.Texto(u"PageControl"_s), c.aba);
        }
        EXPECT_EQ(motor->Opcao, u"I"_s);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEAUT"), 0);
    }
    // Fifteen passes twice a month, thirty-one once a month.
    for (const auto& [quinzenal, dia] : {std::pair{"S", "15"}, std::pair{"N", "31"}}) {
        motor->BtCancelarClick();
        motor->BtIncClick();
        ASSERT_TRUE(cliente(u"1"_s));
        visao.DefinirTexto(u"RgTipoPgto"_s, u"0"_s);
        visao.DefinirTexto(u"CkQuinzenal"_s, QString::fromLatin1(quinzenal));
        visao.DefinirTexto(u"DiaVenc"_s, QString::fromLatin1(dia));
        // Calls the check of the day directly instead of pressing OK, so no other field can
        // influence the result.
        EXPECT_TRUE(motor->DiaVencExit2()) << dia;
    }
}

// Loads a stored contract, replaces the content of all three grids and saves. The tables must then
// hold exactly the rows of the grids, with nothing left of the old lists.
TEST_F(ContratoAbastecimento, UmaAlteracaoReescreveAsListasPelasLinhasDasGrades)
{
    contratoGravado("00000001");
    motor->BtConsClick();
    ASSERT_TRUE(cliente(u"1"_s));
    EXPECT_TRUE(motor->Navegando);
    EXPECT_EQ(visao.Texto(u"CkCtf"_s), u"S"_s);
    EXPECT_EQ(visao.Texto(u"CodPrazo"_s), u"007"_s);
    // dados joins the given number of columns with a bar, one text per data row. This and the next
    // two lines confirm the stored lists were loaded before they are changed, otherwise the
    // rewrite below would prove little.
    EXPECT_EQ(visao.grade("GridPlacas").dados(2), QStringList({u"AAA-1111|CAMINHAO"_s, u"BBB-2222|CARRO"_s}));
    EXPECT_EQ(visao.grade("GridProd").dados(5), QStringList({u"000001|GASOLINA|6,000|100,000|500,000"_s}));
    EXPECT_EQ(visao.grade("GridProdLib").dados(4), QStringList({u"000002|OLEO|2,000|60,000"_s}));

    // Altering from the browsed contract needs no new code: the customer is locked at once and the
    // focus goes to the date.
    motor->BtAltClick();
    EXPECT_FALSE(visao.Habilitado(u"CodCliente"_s));
    EXPECT_EQ(visao.foco, u"DtAutorizacao"_s);
    visao.grade("GridPlacas").preencher({{u"CCC-3333"_s, u"MOTO"_s}});
    visao.grade("GridProd").preencher({});
    // Leaves the heading and one blank row, the shape of an empty list. That blank row must not be
    // stored, so CLIENTEPROM is expected to end with no rows.
    visao.grade("GridProd").DefinirLinhas(2);
    visao.grade("GridProdLib").preencher({{u"000003"_s, u"FILTRO"_s, u"1,000"_s, u"0"_s},
                                          {u"000002"_s, u"OLEO"_s, u""_s, u"10"_s}});
    visao.DefinirTexto(u"CkCtf"_s, u"N"_s);
    motor->BtOkClick();

    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(texto("SELECT LIST(PLACA || ' ' || VEICULO) FROM CLIENTEPLACA"), u"CCC-3333 MOTO"_s);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEPROM"), 0);
    // The inner ORDER BY gives LIST a fixed order, since the grid has 000003 first. The blank
    // quantity of 000002 must be stored as 0 and not as null, because a null would swallow its
    // whole concatenated text. The cell 1,000 uses the decimal comma and so reads back as 1.
    EXPECT_EQ(texto("SELECT LIST(TRIM(CODPROD) || ':' || CAST(QUANTMAX AS INTEGER) || ':' || "
                    "CAST(VALORMAX AS INTEGER), ' ') FROM (SELECT * FROM PRODUTOAUT ORDER BY CODPROD)"),
              u"000002:0:10 000003:1:0"_s);
    // The contract was loaded with this switch at S. Unticking it must write null over the old
    // value, the same form an inclusion uses.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEAUT WHERE USACTF IS NULL"), 1);
    // Back to browsing the contract.
    EXPECT_EQ(motor->Opcao, u"P"_s);
    EXPECT_EQ(visao.grade("GridPlacas").dados(2), QStringList({u"CCC-3333|MOTO"_s}));
}

TEST_F(ContratoAbastecimento, QuemSoConsultaNaoAlteraNemExclui)
{
    contratoGravado("00000001");
    // The access level has to be set before HabilitaOpcao, which applies it to the buttons. Level
    // 1 can browse, but cannot include, alter or delete.
    visao.nivel = u"1"_s;
    motor->HabilitaOpcao();
    EXPECT_FALSE(visao.Habilitado(u"BtInc"_s));
    motor->BtConsClick();
    ASSERT_TRUE(cliente(u"1"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtAlt"_s));
    EXPECT_FALSE(visao.Habilitado(u"BtExc"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtProximo"_s));
    // Raising the level is followed by Voltacons, which sets the buttons of the browsed contract
    // again. Alteration and deletion then become available without loading the customer anew.
    visao.nivel = u"3"_s;
    motor->Voltacons();
    EXPECT_TRUE(visao.Habilitado(u"BtAlt"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtExc"_s));
}

TEST_F(ContratoAbastecimento, AExclusaoConfirmadaLevaOContratoESuasListas)
{
    contratoGravado("00000001");
    contratoGravado("00000002");
    motor->BtExcClick();
    // The answer must be queued before the code is entered, because the question appears while the
    // customer is being accepted. Refusing still counts as a valid customer, so cliente returns
    // true and both contracts stay.
    dialogos.responder(false);
    ASSERT_TRUE(cliente(u"1"_s));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEAUT"), 2);
    motor->BtExcClick();
    dialogos.responder(true);
    ASSERT_TRUE(cliente(u"1"_s));
    // The dialogs are not cleared between the two attempts, so the question is listed twice: once
    // refused, once confirmed.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma Exclusão da Autorização do Cliente ?"_s,
                                               u"Confirma Exclusão da Autorização do Cliente ?"_s));
    // The contract and its three lists must all lose the customer's rows. The plates of customer
    // 2, checked next, show that the deletion is limited to one code.
    for (const char* t : {"CLIENTEAUT", "CLIENTEPLACA", "CLIENTEPROM", "PRODUTOAUT"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODCLIENTE = '00000001'").arg(QLatin1String(t))), 0)
            << t;
    EXPECT_EQ(conta("SELECT COUNT(*) FROM CLIENTEPLACA WHERE CODCLIENTE = '00000002'"), 2);
    // USARINTEG is not switched on in this test, unlike in the weekly inclusion, so the deletion
    // is expected to record nothing here.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM MVINTEG"), 0);
}

TEST_F(ContratoAbastecimento, APesquisaDoPeriodoNavegaPorDataECliente)
{
    contratoGravado("00000002");
    contratoGravado("00000001");
    // Moves customer 2 to November while customer 1 keeps 01/12/2026. The December period then
    // finds only ANA, and the wider one lists 00000002 first, which an order by code alone would
    // not do.
    banco.executar("UPDATE CLIENTEAUT SET DATAAUT = '2026-11-30' WHERE CODCLIENTE = '00000002'");
    visao.periodo = {QDate(2026, 12, 1), QDate(2026, 12, 31)};
    motor->BtPesqClick();
    EXPECT_EQ(visao.pesquisa, QList<QStringList>({{u"00000001"_s, u"ANA"_s, u"01/12/2026"_s}}));
    EXPECT_TRUE(visao.pesquisaVisivel);
    EXPECT_FALSE(visao.Visivel(u"BtOk"_s));
    EXPECT_TRUE(visao.Visivel(u"BtVoltar"_s));

    visao.periodo = {QDate(2026, 11, 1), QDate(2026, 12, 31)};
    motor->BtVoltarClick();
    motor->BtPesqClick();
    ASSERT_EQ(visao.pesquisa.size(), 2);
    EXPECT_EQ(visao.pesquisa[0][0], u"00000002"_s);
    // Rows of the search count from 0, so this picks ANA, the last of the two. BtProximoClick has
    // no later contract to go to: BETO, the first, is expected, together with one beep.
    visao.linhaPesquisa = 1;
    motor->GridClienteAutSelecionar();
    EXPECT_EQ(visao.Texto(u"MostraCliente"_s), u"ANA"_s);
    EXPECT_EQ(visao.foco, u"BtProximo"_s);
    motor->BtProximoClick();
    EXPECT_EQ(visao.Texto(u"MostraCliente"_s), u"BETO"_s);
    EXPECT_EQ(visao.bipes, 1);

    motor->BtVoltarClick();
    visao.periodo = {QDate(2020, 1, 1), QDate(2020, 1, 31)};
    motor->BtPesqClick();
    // With nothing in the period the user gets a message and the search grid is not shown.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há nenhum cliente autorizado!"_s));
    EXPECT_FALSE(visao.pesquisaVisivel);
}

TEST_F(ContratoAbastecimento, EscLargaANavegacaoDepoisOModoEPorFimFecha)
{
    contratoGravado("00000001");
    motor->BtConsClick();
    ASSERT_TRUE(cliente(u"1"_s));
    ASSERT_TRUE(motor->Navegando);
    // 27 is the Esc key. Each press undoes one level and no more: first the browsed contract, then
    // the mode, and the window closes only when neither is left.
    EXPECT_TRUE(motor->FormKeyDown(27));
    EXPECT_FALSE(motor->Navegando);
    EXPECT_EQ(visao.Texto(u"CodCliente"_s), QString());
    EXPECT_FALSE(visao.fechada);
    motor->BtIncClick();
    EXPECT_TRUE(motor->FormKeyDown(27));
    EXPECT_EQ(motor->Opcao, QString());
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));
    EXPECT_FALSE(visao.fechada);
    EXPECT_TRUE(motor->FormKeyDown(27));
    EXPECT_TRUE(visao.fechada);
}

// --- the grids

TEST_F(ContratoAbastecimento, ACelulaDaPlacaAceitaSeteOuOitoComHifen)
{
    motor->BtIncClick();
    struct Caso {
        QString digitada;
        QString celula;
        QString mensagem;  // empty: accepted
    };
    // The length is judged together with the hyphen. Seven characters pass without one, and the
    // hyphen is put after the third; eight pass with one, which stays where it was typed, as in
    // XY-12345. ABC-123 also has seven characters, but with the hyphen, so it is refused. A
    // refused text stays in the cell.
    const Caso casos[] = {
        {u"abc1234"_s, u"ABC-1234"_s, {}},
        {u"XY-12345"_s, u"XY-12345"_s, {}},
        {u"ABC123"_s, u"ABC123"_s, u"Placa inválida!"_s},
        {u"ABC-123"_s, u"ABC-123"_s, u"Placa inválida!"_s},
        {QString(), QString(), u"A placa não pode ficar em branco!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitada.toStdString());
        dialogos.limpar();
        visao.grade("GridPlacas").preencher({});
        // Back to one blank data row, so that a plate from the previous case cannot count as a
        // duplicate.
        visao.grade("GridPlacas").DefinirLinhas(2);
        digitar("GridPlacas", 0, 1, c.digitada);
        EXPECT_EQ(visao.grade("GridPlacas").Celula(0, 1), c.celula);
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        }
    }
    visao.grade("GridPlacas").preencher({{u"ABC-1234"_s, u""_s}, {u""_s, u""_s}});
    dialogos.limpar();
    // The comparison uses the formatted plate: abc1234 matches the ABC-1234 of row 1 only after it
    // is put in upper case and given its hyphen, and the message quotes that form.
    digitar("GridPlacas", 0, 2, u"abc1234"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A placa ABC-1234 já exite na lista!"_s));
    EXPECT_EQ(visao.Texto(u"PageControl"_s), u"Veículos"_s);
}

TEST_F(ContratoAbastecimento, OCombustivelSoERecusadoNosProdutosAutorizados)
{
    motor->BtIncClick();
    // Set to another page first, so that the change to the page of the refused grid can be seen.
    visao.DefinirTexto(u"PageControl"_s, u"Veículos"_s);
    digitar("GridProdLib", 0, 1, u"1"_s);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Nesta operação só serão aceitos produtos que não pertencem ao grupo de combustíveis!"_s));
    // The refused code does not stay in the cell: the row's four columns are empty, which dados
    // shows as three bars.
    EXPECT_EQ(visao.grade("GridProdLib").dados(4), QStringList({u"|||"_s}));
    EXPECT_EQ(visao.Texto(u"PageControl"_s), u"Produtos Autorizados"_s);

    dialogos.limpar();
    digitar("GridProd", 0, 1, u"1"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The product's price fills an empty price cell; the cursor skips the
    // description.
    EXPECT_EQ(visao.grade("GridProd").dados(5), QStringList({u"000001|GASOLINA|6,500||"_s}));
    EXPECT_EQ(visao.grade("GridProd").Coluna(), 2);
    // A price already typed stays.
    visao.grade("GridProd").preencher({{u""_s, u""_s, u"5,90"_s}});
    digitar("GridProd", 0, 1, u"1"_s);
    // The typed price is kept character by character, not even reformatted to three decimals.
    EXPECT_EQ(visao.grade("GridProd").Celula(2, 1), u"5,90"_s);

    dialogos.limpar();
    visao.grade("GridProd").preencher({{u"000001"_s, u"GASOLINA"_s, u"5,90"_s}, {u""_s}});
    digitar("GridProd", 0, 2, u"1"_s);
    // Duplicates are found on the padded code, so typing 1 matches the 000001 of row 1.
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código 000001 já exite na lista!"_s));
    dialogos.limpar();
    digitar("GridProd", 0, 2, u"999"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto não cadastrado!"_s));
    // A blank code opens the product search; without a choice the row empties.
    dialogos.limpar();
    digitar("GridProd", 0, 2, QString());
    EXPECT_EQ(visao.pesquisasProduto, 1);
    EXPECT_EQ(visao.grade("GridProd").Celula(0, 2), QString());
    // With a product chosen in the search, the same blank entry fills the row with code,
    // description and price, as a typed code would.
    visao.produtoEscolhido = u"000003"_s;
    digitar("GridProd", 0, 2, QString());
    EXPECT_EQ(visao.grade("GridProd").dados(5)[1], u"000003|FILTRO|12,000||"_s);
}

TEST_F(ContratoAbastecimento, OsNumerosDasGradesVaoComTresDecimaisOuSaoRecusados)
{
    motor->BtIncClick();
    struct Caso {
        const char* grade;
        int coluna;
        QString digitado;
        QString celula;
        QString mensagem;
    };
    // A blank becomes 0,000, while a refused number is replaced by the cell's own default. In
    // GridProd that is 1,000 for the price and 0,000 for both maximums; in GridProdLib it is 1,000
    // for both. GridProdLib has no price, so its maximums sit one column earlier, in 2 and 3.
    const Caso casos[] = {
        {"GridProd", 3, QString(), u"0,000"_s, {}},
        {"GridProd", 4, u"12,5"_s, u"12,500"_s, {}},
        {"GridProd", 2, u"0"_s, u"1,000"_s, u"O Preço Promocional deve ser maior que 0!"_s},
        {"GridProd", 2, u"x"_s, u"1,000"_s, u"Valor Inválido!"_s},
        {"GridProd", 3, u"-1"_s, u"0,000"_s, u"A Quantidade Máxima não pode ser menor que zero!"_s},
        {"GridProd", 4, u"-1"_s, u"0,000"_s, u"Valor Máximo não pode ser menor que zero!"_s},
        {"GridProdLib", 2, QString(), u"0,000"_s, {}},
        {"GridProdLib", 2, u"-2"_s, u"1,000"_s, u"A Quantidade Máxima tem que ser maior que zero!"_s},
        {"GridProdLib", 3, u"-2"_s, u"1,000"_s, u"Valor Máximo tem que ser maior que zero!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.grade) + " " + std::to_string(c.coluna) + " " + c.digitado.toStdString());
        dialogos.limpar();
        digitar(c.grade, c.coluna, 1, c.digitado);
        EXPECT_EQ(visao.grade(c.grade).Celula(c.coluna, 1), c.celula);
        if (c.mensagem.isEmpty()) {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        } else {
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        }
    }
    // The decimal point becomes a comma only in a grid with numbers; the plates keep the character
    // as typed.
    EXPECT_EQ(motor->Grades().CaractereDigitado(u"GridProd"_s, u'.'), u',');
    EXPECT_EQ(motor->Grades().CaractereDigitado(u"GridPlacas"_s, u'.'), u'.');
}

TEST_F(ContratoAbastecimento, EnterInsertEDeleteNasGrades)
{
    motor->BtIncClick();
    // A reference to the view's own grid, so g shows what the engine does to it. Linhas counts the
    // heading too: three products make 4 rows.
    GradeTextoFalsa& g = visao.grade("GridProdLib");
    g.preencher({{u"000002"_s, u"OLEO"_s, u"1,000"_s, u"2,000"_s},
                 {u"000003"_s, u"FILTRO"_s, u"3,000"_s, u"4,000"_s},
                 {u"000009"_s, u"X"_s, u"5,000"_s, u"6,000"_s}});
    // Enter on the last column of the last row adds a row.
    digitar("GridProdLib", 3, 3, u"6,000"_s);
    EXPECT_EQ(g.Linhas(), 5);
    EXPECT_EQ(g.Linha(), 4);
    EXPECT_EQ(g.Coluna(), 0);
    // Insert adds none while the last row is blank; leaving drops it.
    motor->Grades().TeclaPressionada(u"GridProdLib"_s, 45);
    // 45 is the Insert key. The row added by Enter is still blank, so the count stays at 5. After
    // Sair drops it the last row holds data, and the next Insert does add one.
    EXPECT_EQ(g.Linhas(), 5);
    motor->Grades().Sair(u"GridProdLib"_s);
    EXPECT_EQ(g.Linhas(), 4);
    motor->Grades().TeclaPressionada(u"GridProdLib"_s, 45);
    EXPECT_EQ(g.Linhas(), 5);
    motor->Grades().Sair(u"GridProdLib"_s);

    // Deleting the first row moves the others up, all their columns.
    g.Selecionar(0, 1);
    // The answer is queued before the Delete key, 46, since the question is asked while the key is
    // handled.
    dialogos.responder(true);
    motor->Grades().TeclaPressionada(u"GridProdLib"_s, 46);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja excluir o produto 000002?"_s));
    EXPECT_EQ(g.dados(4), QStringList({u"000003|FILTRO|3,000|4,000"_s, u"000009|X|5,000|6,000"_s}));
    // The last data row is emptied, not removed.
    GradeTextoFalsa& p = visao.grade("GridPlacas");
    p.preencher({{u"ABC-1234"_s, u"MOTO"_s}});
    p.Selecionar(1, 1);
    dialogos.limpar();
    dialogos.responder(true);
    motor->Grades().TeclaPressionada(u"GridPlacas"_s, 46);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja excluir a placa ABC-1234?"_s));
    // A grid keeps at least one data row, so removing the only plate leaves its two columns empty:
    // a single bar.
    EXPECT_EQ(p.dados(2), QStringList({u"|"_s}));
    // Entering a product grid: the third column when the row has a code.
    g.Selecionar(0, 1);
    motor->Grades().Entrar(u"GridProdLib"_s);
    EXPECT_EQ(g.Coluna(), 2);
}

// --- the listing

class SaidaListaFalsa : public ISaidaListaTexto {
public:
    // Collects pieces in linha until one ends the line. Each piece is padded up to its column;
    // qMax keeps the padding at zero when the text already goes past it. After the 23 characters
    // of customer 1, a piece at column 70 gets 47 spaces. Finished lines are trimmed at both ends,
    // so the expected texts carry no outer spaces.
    void ImprimeTexto(const QString&, const QString& Texto, int Coluna, bool NovaLinha) override
    {
        linha += QString(qMax(0, Coluna - int(linha.size())), u' ') + Texto;
        if (NovaLinha) {
            linhas << linha.trimmed();
            linha.clear();
        }
    }
    void NovaPagina() override {}
    // Returns no style codes, so the collected lines hold plain text only.
    QString CodigoEstilo(IMotorImpressaoTexto::Estilo, bool) const override { return {}; }
    QString linha;
    QStringList linhas;
};

TEST_F(ContratoAbastecimento, AListaDoPeriodoAvisaQuandoVaziaEMostraAsPlacas)
{
    contratoGravado("00000001");
    // A contract without plates, to reach the branch that prints a notice in place of the plate
    // table.
    banco.executar("INSERT INTO CLIENTEAUT (CODCLIENTE, DATAAUT) VALUES ('00000002', '2026-12-05')");
    QList<TListaTexto> impressas;
    bool preparada = true;
    SaidaListaFalsa saida;
    // Stands in for the printer and follows the same order: Preparar first, and Corpo only if it
    // returned true. It captures the three locals by reference, so they are declared before it and
    // outlive it.
    Registro<listaTexto::Impressor>::Substituicao impressor([&](const TListaTexto& L) {
        impressas << L;
        preparada = L.Preparar();
        if (preparada)
            L.Corpo(saida);
        return preparada ? listaTexto::Resultado::Impressa : listaTexto::Resultado::Abandonada;
    });
    visao.periodo = {QDate(2025, 1, 1), QDate(2025, 1, 31)};
    motor->BtListaClick();
    EXPECT_FALSE(preparada);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há nenhum cliente autorizado !"_s));
    EXPECT_THAT(saida.linhas, IsEmpty());

    visao.periodo = {QDate(2026, 12, 1), QDate(2026, 12, 31)};
    motor->BtListaClick();
    // The empty period counts as well, because each listing is recorded before Preparar is called.
    // The December listing is therefore at index 1.
    ASSERT_EQ(impressas.size(), 2);
    EXPECT_EQ(impressas[1].Titulo, u"Relatorio de Autorizacao de Abastecimento"_s);
    EXPECT_EQ(impressas[1].Direita, u"Periodo de 01/12/2026 a 31/12/2026"_s);
    EXPECT_EQ(impressas[1].Largura, 100);
    const QString dupla(100, u'=');
    const QString simples(100, u'-');
    // Per customer: heading, double rule, plate table or notice, single rule and an empty line.
    // The column titles appear only when there are plates. The date starts at column 70 whatever
    // the name, hence 70 less the 23 or 24 characters before it.
    EXPECT_EQ(saida.linhas,
              QStringList({u"CLIENTE: 00000001 - ANA"_s + QString(70 - 23, u' ') + u"DATA AUT.: 01/12/2026"_s, dupla,
                           u"PLACA               VEICULO"_s, dupla, u"AAA-1111            CAMINHAO"_s,
                           u"BBB-2222            CARRO"_s, simples, QString(),
                           u"CLIENTE: 00000002 - BETO"_s + QString(70 - 24, u' ') + u"DATA AUT.: 05/12/2026"_s, dupla,
                           u"SEM PLACAS CADASTRADAS"_s, dupla, simples, QString()}));
}

}  // namespace teste_registers_customers_contrato_abastecimento_test
