#include "modos_lancamento_trocas_teste.h"

#include "model/pedidos/trocas/troca_cab.h"
#include "sales/exchanges/dialogos_trocas.h"

#include <gtest/gtest.h>

namespace teste_sales_exchanges_modos {

using namespace Qt::Literals::StringLiterals;
using ModosLancamentoTrocas = ModosLancamentoTrocasTeste;

// The search period starts today for 0 or 1 days, that many days back
// otherwise, and on the first day of the previous month without settings;
// it always ends today.
TEST_F(ModosLancamentoTrocas, PeriodoPadraoDaPesquisa)
{
    struct Caso {
        const char* sql;
        QDate inicio;
    };
    const Caso casos[] = {
        {"UPDATE PARAMTROCAS SET QTDEPADRAODIASCONSULTA = 1", QDate(2027, 3, 15)},
        {"UPDATE PARAMTROCAS SET QTDEPADRAODIASCONSULTA = 0", QDate(2027, 3, 15)},
        {"UPDATE PARAMTROCAS SET QTDEPADRAODIASCONSULTA = 20", QDate(2027, 2, 24)},
        {"DELETE FROM PARAMTROCAS", QDate(2027, 2, 1)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sql);
        executar(QString::fromLatin1(caso.sql));
        modos().PEstadoInicial();
        EXPECT_EQ(ctx().FDataInicial, caso.inicio);
        EXPECT_EQ(tela.textos.value(u"edtDtIni"_s), caso.inicio.toString(u"dd/MM/yyyy"_s));
        EXPECT_EQ(tela.textos.value(u"edtDtFim"_s), u"15/03/2027"_s);
    }
}

// Level 1 may only search, consult and (when reprinting is allowed)
// print; level 2 adds include and alter; only level 3 deletes.
TEST_F(ModosLancamentoTrocas, BotoesPorNivelDeAcesso)
{
    struct Caso {
        const char* nivel;
        int reimpressao;
        bool incluir, alterar, excluir, listar;
    };
    const Caso casos[] = {
        {"1", 1, false, false, false, true},
        {"1", 0, false, false, false, false},
        {"2", 1, true, true, false, true},
        {"3", 0, true, true, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.nivel) + " / " + std::to_string(caso.reimpressao));
        executar(u"UPDATE PARAMTROCAS SET PERMITEREIMPRESSAO = %1"_s.arg(caso.reimpressao));
        logaJoao(QString::fromLatin1(caso.nivel));
        modos().FormCreate();
        EXPECT_EQ(ctx().FNivel, QString::fromLatin1(caso.nivel));
        EXPECT_TRUE(tela.Habilitado(u"btnPesquisar"_s));
        EXPECT_TRUE(tela.Habilitado(u"btnConsultar"_s));
        EXPECT_EQ(tela.Habilitado(u"btnIncluir"_s), caso.incluir);
        EXPECT_EQ(tela.Habilitado(u"btnAlterar"_s), caso.alterar);
        EXPECT_EQ(tela.Habilitado(u"btnExcluir"_s), caso.excluir);
        EXPECT_EQ(tela.Habilitado(u"btnListar"_s), caso.listar);
        // Only ADMIN and MESTRE see the settings button.
        EXPECT_FALSE(tela.Visivel(u"btnConfigTroca"_s));
    }
}

// With the fiscal-printer program on, the box of type 55 is hidden; the
// branch's DAV switch names it after the DAV or the pre-sale.
TEST_F(ModosLancamentoTrocas, CaixaDoTipo55)
{
    executar(u"INSERT INTO PARADIVEMP (ID_CODEMPRESA, ID_DESCRICAO, TIPO, CAMPOINTEGER) VALUES ('01', 'UTILIZADAV', "
             "'I', 1)"_s);
    modos().FormCreate();
    EXPECT_TRUE(tela.Visivel(u"chkTipo55"_s));
    EXPECT_FALSE(ctx().FUsaPafEcf);
    EXPECT_EQ(modos().LegendaTipo55(), u"55 - Pré-venda"_s);
    EXPECT_TRUE(tela.Visivel(u"btnConfigTroca"_s));

    executar(u"INSERT INTO PARAMECF (CODEMPRESA, UTILIZAPAFECF) VALUES ('01', 'S')"_s);
    TParametrosBO::destruirInstancia();
    cria();
    modos().FormCreate();
    EXPECT_FALSE(tela.Visivel(u"chkTipo55"_s));
    EXPECT_TRUE(ctx().FUsaPafEcf);
    EXPECT_EQ(modos().LegendaTipo55(), u"55 - DAV"_s);
}

// The exchange date takes input only in include mode with both the setting
// and the user's permission, and only while the grid has no line.
TEST_F(ModosLancamentoTrocas, DataDaTrocaSoNaInclusaoComGradeVazia)
{
    struct Caso {
        int parametro, permissao;
        bool altera;
    };
    for (const Caso& caso : {Caso{1, 1, true}, Caso{1, 0, false}, Caso{0, 1, false}}) {
        SCOPED_TRACE(std::to_string(caso.parametro) + std::to_string(caso.permissao));
        executar(u"UPDATE PARAMTROCAS SET ALTERADATADATROCA = %1"_s.arg(caso.parametro));
        executar(u"DELETE FROM PERMISSAOUSUARIOTROCA"_s);
        executar(u"INSERT INTO PERMISSAOUSUARIOTROCA (USUARIO, ALTERARDATADATROCA) VALUES ('ADMIN', %1)"_s.arg(
            caso.permissao));
        modos().FormCreate();
        EXPECT_FALSE(tela.Habilitado(u"edtDtTroca"_s));
        modos().btnIncluirClick(1);
        EXPECT_EQ(ctx().FOperacao, u"I"_s);
        EXPECT_EQ(tela.Status(0), u"Inclusão"_s);
        EXPECT_EQ(tela.Habilitado(u"edtDtTroca"_s), caso.altera);
        EXPECT_EQ(tela.foco, caso.altera ? u"edtDtTroca"_s : u"vClienteCredito.edCodCliente"_s);
        EXPECT_FALSE(tela.Habilitado(u"btnIncluir"_s));
        EXPECT_FALSE(tela.Habilitado(u"edtIdTroca"_s));
        EXPECT_EQ(tela.restauracoes, 1);
        tela.restauracoes = 0;
        if (!caso.altera)
            continue;
        linha(10);
        EXPECT_FALSE(tela.Habilitado(u"edtDtTroca"_s));
        ctx().cdsTrocas.Close();
        EXPECT_TRUE(tela.Habilitado(u"edtDtTroca"_s));
        // A reset takes the date back.
        modos().btnCancelarClick();
        EXPECT_FALSE(tela.Habilitado(u"edtDtTroca"_s));
        EXPECT_FALSE(ctx().FAlteraData);
    }
}

// Esc closes the screen with no mode and resets it in a mode; F2 to F8
// click their buttons only when enabled.
TEST_F(ModosLancamentoTrocas, TeclasDoFormulario)
{
    executar(u"UPDATE PARAMTROCAS SET PERMITEREIMPRESSAO = 1"_s);
    modos().FormCreate();
    modos().FormKeyDown(27);
    EXPECT_EQ(tela.cliques, QStringList{u"btnSair"_s});
    tela.cliques.clear();
    ctx().FOperacao = u"C"_s;
    modos().FormKeyDown(27);
    EXPECT_EQ(tela.cliques, QStringList{u"btnCancelar"_s});

    tela.cliques.clear();
    for (int tecla : {113, 114, 115, 116, 117, 119})
        EXPECT_TRUE(modos().FormKeyDown(tecla));
    EXPECT_EQ(tela.cliques, (QStringList{u"btnIncluir"_s, u"btnAlterar"_s, u"btnExcluir"_s, u"btnConsultar"_s,
                                         u"btnListar"_s, u"btnPesquisar"_s}));
    tela.cliques.clear();
    tela.Habilitar(u"btnExcluir"_s, false);
    modos().FormKeyDown(115);
    EXPECT_TRUE(tela.cliques.isEmpty());
    EXPECT_EQ(ctx().FUltimaTecla, 115);
    modos().FormKeyUp();
    EXPECT_EQ(ctx().FUltimaTecla, 0);
}

// The total of the lines shows with the value pattern; a zero total hides
// both labels.
TEST_F(ModosLancamentoTrocas, TotalDaTroca)
{
    executar(u"UPDATE PARAMTROCAS SET MASCARAVALOR = '#,##0.00'"_s);
    modos().FormCreate();
    linha(1000.5);
    linha(234);
    EXPECT_DOUBLE_EQ(ctx().FTotalTroca, 1234.5);
    EXPECT_EQ(tela.textos.value(u"lblValorTroca"_s), u"1.234,50"_s);
    EXPECT_TRUE(tela.Visivel(u"lblValorTroca"_s));
    EXPECT_TRUE(tela.Visivel(u"lblTroca"_s));
    EXPECT_TRUE(tela.Habilitado(u"excluirTodos"_s));
    EXPECT_TRUE(tela.menuGrade.value(u"grdItensTroca"_s));
    ctx().cdsTrocas.Close();
    EXPECT_EQ(ctx().FTotalTroca, 0);
    EXPECT_FALSE(tela.Visivel(u"lblValorTroca"_s));
    EXPECT_FALSE(tela.menuGrade.value(u"grdItensTroca"_s));
}

// Shown without reasons, the screen is blocked but for the reasons button;
// with operation types exchanges cannot use, the settings open and, still
// unusable, the screen stays blocked.
TEST_F(ModosLancamentoTrocas, AberturaSemMotivosOuComConfiguracaoInvalida)
{
    executar(u"DELETE FROM TROCA_MOTIVOS"_s);
    modos().FormCreate();
    modos().FormShow();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Informacao),
              QStringList{u"Todo item de troca exige a informação de um motivo cadastrado, porém não existe nenhum "
                          "cadastrado.\rClique na opção \"Motivos de trocas\" para cadastrar os motivos."_s});
    EXPECT_TRUE(tela.Habilitado(u"btnMotivosTroca"_s));
    EXPECT_EQ(tela.foco, u"btnMotivosTroca"_s);
    EXPECT_FALSE(tela.Habilitado(u"btnIncluir"_s));
    EXPECT_FALSE(tela.Habilitado(u"btnConsultar"_s));

    dialogos.limpar();
    // Type 901 now moves stock although the exchange moves it itself.
    executar(u"UPDATE PARAMTROCAS SET MOVIMENTACAODEESTOQUE = 1"_s);
    int configuracoes = 0;
    Registro<TTelaConfiguraTrocas>::Substituicao config([&configuracoes] { ++configuracoes; });
    modos().PEstadoInicial();
    modos().FormShow();
    EXPECT_EQ(configuracoes, 1);
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta),
              (QStringList{u"Favor realizar as configurações de troca."_s,
                           u"As configurações da troca não foram gravadas."_s}));
    EXPECT_FALSE(tela.Habilitado(u"btnIncluir"_s));
    EXPECT_FALSE(tela.Habilitado(u"vClienteCredito.edCodCliente"_s));
    EXPECT_TRUE(tela.Habilitado(u"btnSair"_s));
}

// An operation type serves exchanges only when it is active, of kind "A",
// without cost or commission, of the return flag asked, and moves stock
// exactly when the exchange does not.
TEST_F(ModosLancamentoTrocas, TipoDeOperacaoDaTroca)
{
    modos().FormCreate();
    struct Caso {
        const char* sql;
        const char* flag;
        bool valido;
    };
    const Caso casos[] = {
        {"", "S", true},
        {"", "N", false},
        {"UPDATE CDOPERC SET GRAVACUSTO = 'N'", "S", true},
        {"UPDATE CDOPERC SET GRAVACUSTO = 'S'", "S", false},
        {"UPDATE CDOPERC SET GRAVACUSTO = NULL, COMISSAO = 'S'", "S", false},
        {"UPDATE CDOPERC SET COMISSAO = 'N', ATIVO = 'N'", "S", false},
        {"UPDATE CDOPERC SET ATIVO = 'S', TPOPERACAO = '2'", "S", false},
        {"UPDATE CDOPERC SET TPOPERACAO = 'A', ATUALEST = 'N'", "S", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.sql);
        if (*caso.sql)
            executar(QString::fromLatin1(caso.sql) + u" WHERE CODOPER = '901'"_s);
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(modos().FValidaTipoOperacao(u"901"_s, QString::fromLatin1(caso.flag)), caso.valido);
    }
    // Not moving stock is right when the exchange moves it itself.
    executar(u"UPDATE PARAMTROCAS SET MOVIMENTACAODEESTOQUE = 1"_s);
    ctx().RelerParamTrocas();
    TParametrosBO::destruirInstancia();
    EXPECT_TRUE(modos().FValidaTipoOperacao(u"901"_s, u"S"_s));
    EXPECT_FALSE(modos().FValidaTipoOperacao(u"999"_s, u"S"_s));
}

// The hint of the status bar: the credit customer first, then what the tab
// expects, and the number for the modes that load an exchange.
TEST_F(ModosLancamentoTrocas, DicaDaBarraDeStatus)
{
    modos().FormCreate();
    modos().PMensagemStatus(1);
    EXPECT_EQ(tela.Status(1), u"Informe o cliente que receberá o crédito."_s);
    tela.DefinirTexto(u"vClienteCredito.edCodCliente"_s, u"00000001"_s);
    modos().PMensagemStatus(1);
    EXPECT_EQ(tela.Status(1), u"Ao pesquisar e selecionar um pedido, clique duas vezes sobre um de seus itens para "
                              "abrir a tela de detalhamento de troca."_s);
    tela.aba = u"SemDoctoOrigem"_s;
    modos().PMensagemStatus(1);
    EXPECT_EQ(tela.Status(1), u"Inclua itens sem documento de origem informando seus dados e clicando em "
                              "\"Selecionar Item\"."_s);
    linha(5);
    modos().PMensagemStatus(1);
    EXPECT_EQ(tela.Status(1), QString());
    modos().PMensagemStatus(3);
    EXPECT_EQ(tela.Status(1), u"Informe o Número da Troca."_s);
    modos().PMensagemStatus(6);
    EXPECT_EQ(tela.Status(1), u"Pesquisa"_s);
}

// A date typed wrong is refused and the movement date comes back; a blank
// one becomes today, and a valid one ends the search period.
TEST_F(ModosLancamentoTrocas, DataDaTrocaDigitada)
{
    TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2027, 3, 14), QTime()));
    modos().FormCreate();
    ctx().FUltimaTecla = 13;
    tela.DefinirTexto(u"edtDtTroca"_s, u"31/02/2027"_s);
    EXPECT_FALSE(modos().edtDtTrocaExit());
    EXPECT_EQ(tela.textos.value(u"edtDtTroca"_s), u"14/03/2027"_s);
    EXPECT_EQ(dialogos.textos().size(), 1);
    tela.DefinirTexto(u"edtDtTroca"_s, u"  /  /    "_s);
    EXPECT_TRUE(modos().edtDtTrocaExit());
    EXPECT_EQ(tela.textos.value(u"edtDtTroca"_s), u"15/03/2027"_s);
    tela.DefinirTexto(u"edtDtTroca"_s, u"10/03/2027"_s);
    EXPECT_TRUE(modos().edtDtTrocaExit());
    EXPECT_EQ(tela.textos.value(u"edtDtFim"_s), u"10/03/2027"_s);
}

// The exchanges of the credit customer: a code first, a registered one,
// then the exchange picked is shown in consult mode.
TEST_F(ModosLancamentoTrocas, TrocasDoCliente)
{
    modos().FormCreate();
    QStringList pedidos;
    Registro<TTelaConsultaTrocasCliente>::Substituicao consulta([&pedidos](const QString& Codigo) {
        pedidos << Codigo;
        return std::unique_ptr<TTroca_cab>();
    });
    modos().btnConsClientesClick();
    tela.Frames[u"vClienteCredito"_s] = false;
    tela.DefinirTexto(u"vClienteCredito.edCodCliente"_s, u"00000009"_s);
    modos().btnConsClientesClick();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Alerta),
              (QStringList{u"Informe um cliente antes de usar essa funcionalidade."_s,
                           u"Informe um cliente cadastrado antes de usar essa funcionalidade."_s}));
    tela.Frames[u"vClienteCredito"_s] = true;
    modos().btnConsClientesClick();
    EXPECT_EQ(pedidos, QStringList{u"00000009"_s});
    EXPECT_EQ(tela.foco, u"vClienteCredito.edCodCliente"_s);
    EXPECT_TRUE(ctx().FOperacao.isEmpty());
}

}  // namespace teste_sales_exchanges_modos
