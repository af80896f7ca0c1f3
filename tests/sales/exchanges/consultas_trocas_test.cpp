/*
 * Runs the two exchange lookups, the general one with filters and the one for a single customer,
 * against the three exchanges seeded by the fixture. A test builds a local fake screen and an
 * engine over it, calls the handlers as the window would, and reads rows, texts, focus and closing
 * state back from the fake. A chosen exchange is handed over by TomarTroca() once OK has closed
 * the window. Blank dates are filled in from the fixed clock.
 */
#include "consultas_trocas_teste.h"

#include "model/pedidos/trocas/troca_cab.h"
#include "model/pedidos/trocas/troca_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Takes the first column of the rows in their order, so a comparison covers the sorting as well. A
// row without columns gives an empty code instead of a failed access.
QStringList consultasTrocasCodigos(const QList<QStringList>& Linhas)
{
    QStringList codigos;
    for (const QStringList& l : Linhas)
        codigos << l.value(0);
    return codigos;
}

// --- "Consulta Trocas"

TEST_F(ConsultasTrocasTeste, PeriodoEmBrancoVaiDoPrimeiroDiaDoMesAnteriorAteHojeEListaTodasAsFiliais)
{
    VisaoConsultaTrocasFalsa tela;
    TMotorConsultaTrocas motor(tela, conexao());
    motor.btnPesquisarClick();

    // The clock stands at 01/01/2027, so the previous month lies in the previous year: the period
    // runs from 01/12/2026 to today.
    EXPECT_EQ(tela.textos.value(u"edtDataIni"_s), u"01/12/2026"_s);
    EXPECT_EQ(tela.textos.value(u"edtDataFim"_s), u"01/01/2027"_s);
    // Both branches, newest code first; the exchange of November is out.
    ASSERT_EQ(tela.linhas.size(), 2);
    // The columns are code, branch, date and customer, the last one joined as code and name.
    EXPECT_EQ(tela.linhas[0], (QStringList{u"0200000002"_s, u"02"_s, u"10/12/2026"_s, u"00000002 - BETO"_s}));
    EXPECT_EQ(tela.linhas[1][0], u"0100000001"_s);
    // With a list open the filters are locked and OK is free; a search without results leaves it
    // the other way round.
    EXPECT_FALSE(tela.Habilitado(u"pnlFiltros"_s));
    EXPECT_TRUE(tela.Habilitado(u"btnOk"_s));
    EXPECT_EQ(tela.foco, u"gridTrocas"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // Blank customer and product fields are not validated at all.
    EXPECT_THAT(tela.validados, IsEmpty());
}

// The filters narrow the list together, and a frame is validated just when its code is filled in.
TEST_F(ConsultasTrocasTeste, FiltrosDeClienteEProduto)
{
    struct Caso {
        const char* cliente;
        const char* produto;
        QStringList esperadas;
    };
    // Product 000001 is in 0100000001 and 0100000003, and the higher code comes first. Customer
    // 00000001 with product 000002 leaves 0100000001 alone, because 0200000002 has the product but
    // another customer.
    const Caso casos[] = {
        // The exchange holding the product in two items is listed once.
        {"", "000001", {u"0100000003"_s, u"0100000001"_s}},
        {"00000002", "", {u"0200000002"_s}},
        {"00000001", "000002", {u"0100000001"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.cliente) + "/" + c.produto);
        VisaoConsultaTrocasFalsa tela;
        // The period is typed to bring in the exchange of 20/11/2026, which the default period
        // would leave out.
        tela.textos[u"edtDataIni"_s] = u"01/11/2026"_s;
        tela.textos[u"edtDataFim"_s] = u"31/12/2026"_s;
        tela.textos[u"vCliente.edCodCliente"_s] = QString::fromLatin1(c.cliente);
        tela.textos[u"vProduto.edCodProd"_s] = QString::fromLatin1(c.produto);
        TMotorConsultaTrocas motor(tela, conexao());
        motor.btnPesquisarClick();
        EXPECT_EQ(consultasTrocasCodigos(tela.linhas), c.esperadas);
        QStringList validados;
        // A non-empty C string has a first character other than zero. The expected names are added
        // with the customer first, the order in which the engine must validate.
        if (*c.cliente)
            validados << u"vCliente"_s;
        if (*c.produto)
            validados << u"vProduto"_s;
        EXPECT_EQ(tela.validados, validados);
    }
}

TEST_F(ConsultasTrocasTeste, SemTrocasAvisaEVoltaAosFiltros)
{
    VisaoConsultaTrocasFalsa tela;
    // None of the seeded exchanges lies in January 2026.
    tela.textos[u"edtDataIni"_s] = u"01/01/2026"_s;
    tela.textos[u"edtDataFim"_s] = u"31/01/2026"_s;
    tela.textos[u"vCliente.edCodCliente"_s] = u"00000001"_s;
    tela.textos[u"vCliente.edMostraCliente"_s] = u"ANA"_s;
    TMotorConsultaTrocas motor(tela, conexao());
    motor.btnPesquisarClick();

    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existem trocas com os filtros informados."_s));
    EXPECT_FALSE(motor.ListaAberta());
    EXPECT_FALSE(tela.Habilitado(u"btnOk"_s));
    EXPECT_TRUE(tela.Habilitado(u"pnlFiltros"_s));
    // The customer's name must go with the code, or the screen would show a name that no longer
    // filters anything. The streamed name tells which field failed.
    for (const QString& c : {u"edtDataIni"_s, u"edtDataFim"_s, u"vCliente.edCodCliente"_s, u"vCliente.edMostraCliente"_s})
        EXPECT_EQ(tela.textos.value(c), QString()) << c.toStdString();
    EXPECT_EQ(tela.foco, u"vCliente.edCodCliente"_s);
}

TEST_F(ConsultasTrocasTeste, RecusasEncerramAPesquisa)
{
    // frameRecusado is empty when the dates cause the refusal, and mensagem is empty when the
    // wording is not checked.
    struct Caso {
        const char* nome;
        QString inicio;
        QString fim;
        QString frameRecusado;
        QString mensagem;
    };
    const Caso casos[] = {
        {"start after end", u"20/12/2026"_s, u"10/12/2026"_s, {}, u"Data inicial não pode ser maior que data final."_s},
        {"invalid end", u"01/12/2026"_s, u"45/12/2026"_s, {}, {}},
        {"customer refused", u"01/12/2026"_s, u"31/12/2026"_s, u"vCliente"_s, {}},
        {"product refused", u"01/12/2026"_s, u"31/12/2026"_s, u"vProduto"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The dialogues are shared by the rounds, so old messages must go; screen and engine are
        // new in each round.
        dialogos.limpar();
        VisaoConsultaTrocasFalsa tela;
        tela.textos[u"edtDataIni"_s] = c.inicio;
        tela.textos[u"edtDataFim"_s] = c.fim;
        // Both codes are filled in because a blank one would skip its validation and the refusal
        // would never happen.
        tela.textos[u"vCliente.edCodCliente"_s] = u"00000001"_s;
        tela.textos[u"vProduto.edCodProd"_s] = u"000001"_s;
        if (!c.frameRecusado.isEmpty())
            tela.Frames[c.frameRecusado] = false;
        TMotorConsultaTrocas motor(tela, conexao());
        motor.btnPesquisarClick();
        EXPECT_FALSE(motor.ListaAberta());
        EXPECT_THAT(tela.linhas, IsEmpty());
        if (!c.mensagem.isEmpty())
            EXPECT_THAT(dialogos.textos(), ElementsAre(c.mensagem));
        // The invalid end date has no wording to compare but must still give exactly one message.
        // A refused frame is not counted, since the fake's check shows nothing itself.
        if (c.frameRecusado.isEmpty())
            EXPECT_EQ(dialogos.textos().size(), 1);
    }
}

TEST_F(ConsultasTrocasTeste, OkCarregaATrocaDaLinhaComSeusItens)
{
    VisaoConsultaTrocasFalsa tela;
    TMotorConsultaTrocas motor(tela, conexao());
    motor.btnOkClick();  // nothing listed yet: nothing happens
    EXPECT_EQ(tela.fechada, -1);

    motor.btnPesquisarClick();
    // The second row is 0100000001, so the engine must follow the selected row and not simply take
    // the first. The double click acts as OK.
    tela.atual = 1;
    motor.gridTrocasDblClick();
    EXPECT_EQ(tela.fechada, 1);
    // The caller becomes the owner of the exchange, which arrives with its items already loaded.
    const std::unique_ptr<TTroca_cab> troca = motor.TomarTroca();
    ASSERT_TRUE(troca);
    EXPECT_EQ(troca->GetIdtroca(), u"0100000001"_s);
    ASSERT_TRUE(troca->GetItens());
    EXPECT_EQ(troca->GetItens()->Count(), 3);
}

TEST_F(ConsultasTrocasTeste, EscCancelaComOkHabilitadoESaiSemEle)
{
    VisaoConsultaTrocasFalsa tela;
    TMotorConsultaTrocas motor(tela, conexao());
    motor.btnPesquisarClick();
    // The first Esc closes the list and goes back to the filters with the window still open (-1).
    // The second finds OK disabled and closes as Cancel (0), with no exchange to take.
    motor.TeclaEsc();
    EXPECT_FALSE(motor.ListaAberta());
    EXPECT_EQ(tela.fechada, -1);
    motor.TeclaEsc();
    EXPECT_EQ(tela.fechada, 0);
    EXPECT_FALSE(motor.TomarTroca());
}

// --- "Consulta Trocas por Cliente"

TEST_F(ConsultasTrocasTeste, TrocasDoClienteComItensTotalEMotivo)
{
    VisaoConsTrocaPorClienteFalsa tela;
    TMotorConsTrocaPorCliente motor(tela, conexao());
    ASSERT_TRUE(motor.Carregar(u"00000001"_s));

    ASSERT_EQ(tela.trocas.size(), 2);
    // The order follows the code from high to low, not the date: 0100000003 of November stands
    // before 0100000001 of December. The blank first column is reserved for the mark.
    EXPECT_EQ(tela.trocas[0], (QStringList{QString(), u"20/11/2026"_s, u"0100000003"_s}));
    EXPECT_EQ(tela.trocas[1][2], u"0100000001"_s);
    EXPECT_EQ(tela.marcados, (QList<bool>{false, false}));
    EXPECT_EQ(tela.trocaAtual, 0);
    ASSERT_EQ(tela.itens.size(), 1);
    // Loading already selects the first exchange and shows its single item of 3,00, without a
    // click.
    EXPECT_EQ(tela.textos.value(u"lblValorTroca"_s), u"3,00"_s);

    // The total covers the exchange clicked only.
    motor.grdCabecCellClick(1);
    // 10,00 + 5,50 + 2,00 = 17,50, with a quantity of 1 for each item.
    EXPECT_EQ(tela.textos.value(u"lblValorTroca"_s), u"17,50"_s);
    ASSERT_EQ(tela.itens.size(), 3);
    // The columns are product, CODGRADE, quantity, value, CODPEDIDO, TIPODOCTO, NUMNF and SERIE.
    // The order number comes before the document type here, unlike in the fixture's insert.
    EXPECT_EQ(tela.itens[0],
              (QStringList{u"000001 - CANETA"_s, u"0000"_s, u"1,00"_s, u"10,00"_s, u"00000010"_s, u"51"_s, u"123"_s, u"1"_s}));
    // Clicking an exchange also selects its first item, whose reason and justification are shown
    // at once.
    EXPECT_EQ(tela.textos.value(u"edtMotivo"_s), u"1 - DEFEITO"_s);
    EXPECT_EQ(tela.textos.value(u"edtJustificativa"_s), u"TROCOU"_s);
    // A reason number without its row shows the number alone.
    motor.grdItensCellClick(2);
    EXPECT_EQ(tela.textos.value(u"edtMotivo"_s), u"9 - "_s);
    EXPECT_EQ(tela.textos.value(u"edtJustificativa"_s), u"SEM MOTIVO"_s);

    // Marks the current exchange, which the earlier click moved to row 1; row 0 stays unmarked.
    motor.grdCabecDblClick();
    EXPECT_EQ(tela.marcados, (QList<bool>{false, true}));

    motor.btnOkClick();
    EXPECT_EQ(tela.fechada, 1);
    const std::unique_ptr<TTroca_cab> troca = motor.TomarTroca();
    ASSERT_TRUE(troca);
    EXPECT_EQ(troca->GetIdtroca(), u"0100000001"_s);
}

TEST_F(ConsultasTrocasTeste, ClienteSemTrocasAvisa)
{
    // Both seeded customers have exchanges, so this one is added to have none.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000003', 'CAIO')");
    VisaoConsTrocaPorClienteFalsa tela;
    TMotorConsTrocaPorCliente motor(tela, conexao());
    EXPECT_FALSE(motor.Carregar(u"00000003"_s));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não foi encontrada nenhuma troca para esse cliente."_s));
}

TEST_F(ConsultasTrocasTeste, OrdenarPeloTituloMantemATrocaAtual)
{
    VisaoConsTrocaPorClienteFalsa tela;
    TMotorConsTrocaPorCliente motor(tela, conexao());
    ASSERT_TRUE(motor.Carregar(u"00000001"_s));
    // Sorting swaps the rows: 0100000001 moves to the top and the current 0100000003 to index 1.
    // The index has to follow the exchange, and the unchanged total of 3,00 shows that the
    // selection did not jump.
    motor.grdCabecTitleClick(2);  // Documento, ascending
    EXPECT_EQ(tela.trocas[0][2], u"0100000001"_s);
    EXPECT_EQ(tela.trocaAtual, 1);
    EXPECT_EQ(tela.textos.value(u"lblValorTroca"_s), u"3,00"_s);
}

}  // namespace
