// The approximate tax burden checked before billing: items without data
// listed, an expired table warned of once per movement date.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "model/fiscal/emissao/ibpt_controller.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/trib_aproximados.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/lista_inconsistencias_gravada.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_emissao_ibpt_controller_test {

namespace {

// The date in the text is the end of validity that the expired cases use, 2024-01-31, written day
// first.
const QString kVencida = QStringLiteral(
    "O arquivo de carga tributária com as alíquotas para atendimento à lei da transparência fiscal venceu em "
    "31/01/2024.\rO cálculo dos tributos aproximados será realizado, porém com dados desatualizados.\r"
    "Acesse a rotina Cadastros >> Produtos >> Carga Tributária e clique em \"Atualizar Versão\".");

// Fixture for the tax burden check on a movement date of 5 March 2024. The controller's two
// outlets are replaced: warnings end up in dialogos and lines of missing data in lista, where the
// tests count and compare them.
class IbptController : public TesteComBanco {
protected:
    void SetUp() override
    {
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
        // Turns on the three settings the check depends on. The source is in lower case and must
        // still be accepted, and the empty alert date means no warning has been given yet.
        banco.executar("UPDATE PARANF SET CALCTRIBUTOAPROX = 'S', FONTETRIBUTOAPROX = 'ibpt', ALERTAIBPT = 1, "
                       "DATAALERTAIBPT = NULL");
    }
    void TearDown() override
    {
        // These are shared instances that would outlive the test along with whatever they hold.
        // The connection is dropped last, after the objects that may still use it.
        TIBPTController::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TSessao::destruirInstancia();
        TConexao::destruirInstancia();
    }

    // A goods item whose approximate taxes are valid up to Fim (none: no data).
    std::shared_ptr<TItem> item(const char* Codigo, const QDate& Fim, const char* Tipo = "R")
    {
        auto produto = std::make_shared<TProduto>();
        produto->SetCodprod(QLatin1String(Codigo));
        produto->SetDescricao(QStringLiteral("PRODUTO ") + QLatin1String(Codigo));
        produto->SetTipoprod(QLatin1String(Tipo));
        auto i = std::make_shared<TItem>();
        i->SetProduto(produto);
        // A default-constructed QDate is invalid, so passing {} leaves the item with no
        // approximate taxes at all.
        if (Fim.isValid()) {
            auto aproximados = new TTribAproximados();
            aproximados->SetVigenciaFim(QDateTime(Fim, QTime(0, 0)));
            i->GetImpostos()->SetTributosAproximados(aproximados);
        }
        return i;
    }

    ConexaoDosParametros conexaoParametros;
    DialogosRoteirizados dialogos;
    ListaGravada lista;
};

}  // namespace

TEST_F(IbptController, SemDadosVaiParaALista)
{
    TColItens itens(nullptr);
    // Of the three items just the first should be listed: the second is valid until 2025-01-01,
    // after the movement date, and the third is a service.
    itens.Adiciona(item("000001", {}));
    itens.Adiciona(item("000002", QDate(2025, 1, 1)));
    itens.Adiciona(item("000003", {}, "S"));  // services are not checked
    // A stale line planted beforehand; if the controller appended without clearing, two lines
    // would be shown instead of one.
    lista.linhas << TLinhaInconsistencia{QStringLiteral("X"), {}, {}, {}, 0, {}};
    // The result 1 is not the number of items without data: the switched-off check below returns 1
    // as well, with nothing listed.
    EXPECT_EQ(TIBPTController::get()->VerificaTributosAproximados(itens, true), 1);
    ASSERT_EQ(lista.exibidas.size(), 1);
    ASSERT_EQ(lista.exibidas[0].size(), 1);  // the list was emptied first
    const TLinhaInconsistencia& l = lista.exibidas[0][0];
    EXPECT_EQ(l.Codigo, QStringLiteral("000001"));
    EXPECT_EQ(l.Descricao, QStringLiteral("PRODUTO 000001"));
    EXPECT_EQ(l.Mensagem, QStringLiteral("Não foram encontrados dados para o cálculo dos tributos aproximados."));
    EXPECT_EQ(l.MensagemDetalhe, QStringLiteral("Não foi encontrado dados para o cálculo dos tributos aproximados. \r"
                                                "Utilize a rotina Cadastros >> Produtos >> Dados Tributários >> "
                                                "Carga Tributária para realizar o cadastro."));
    // Missing data goes to the list alone; the dialog is kept for an expired table.
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

TEST_F(IbptController, TabelaVencidaAvisadaUmaVezPorDia)
{
    TColItens itens(nullptr);
    // Validity ended on 31 January and the movement date is 5 March, so the data exist but are out
    // of date.
    itens.Adiciona(item("000002", QDate(2024, 1, 31)));
    TIBPTController::get()->VerificaTributosAproximados(itens, true);
    // The first call stored the movement date in DATAALERTAIBPT; this one finds the same date
    // there and stays silent.
    TIBPTController::get()->VerificaTributosAproximados(itens, true);
    EXPECT_EQ(dialogos.textos(), QStringList{kVencida});
    EXPECT_EQ(banco.valor("SELECT DATAALERTAIBPT FROM PARANF").toDateTime().date(), QDate(2024, 3, 5));

    // The next movement date warns again.
    TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2024, 3, 6), QTime(0, 0)));
    // The stored date is now 5 March and the movement date 6 March, so they differ and the count
    // of dialogs goes from one to two.
    TIBPTController::get()->VerificaTributosAproximados(itens, true);
    EXPECT_EQ(dialogos.textos().size(), 2);
    // Without Mostrar nothing is shown nor kept.
    TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2024, 3, 7), QTime(0, 0)));
    TIBPTController::get()->VerificaTributosAproximados(itens, false);
    EXPECT_EQ(dialogos.textos().size(), 2);
}

TEST_F(IbptController, VerificacaoDesligada)
{
    TColItens itens(nullptr);
    // This item has no data and would be listed if the check ran, so an empty list proves that it
    // was skipped.
    itens.Adiciona(item("000001", {}));
    for (const char* ajuste : {"UPDATE PARANF SET ALERTAIBPT = 0", "UPDATE PARANF SET FONTETRIBUTOAPROX = 'OUTRA'",
                               "UPDATE PARANF SET CALCTRIBUTOAPROX = 'N'"}) {
        SCOPED_TRACE(ajuste);
        // Restores all the settings before switching one off, so that each case shows its own
        // setting is enough to stop the check. Reversing the two updates would cancel the
        // adjustment.
        banco.executar("UPDATE PARANF SET CALCTRIBUTOAPROX = 'S', FONTETRIBUTOAPROX = 'IBPT', ALERTAIBPT = 1");
        banco.executar(QLatin1String(ajuste));
        EXPECT_EQ(TIBPTController::get()->VerificaTributosAproximados(itens, true), 1);
        EXPECT_TRUE(lista.exibidas.isEmpty());
    }
    // The last case left CALCTRIBUTOAPROX at 'N', which also turns off the calculation itself, not
    // just the warning.
    EXPECT_FALSE(TIBPTController::get()->CalculaTributosAproximados());
}

TEST_F(IbptController, ProdutoPelaCargaTributariaDaFilial)
{
    // The product leads to its fiscal class, the class to its NCM, and the NCM with the branch to
    // the burden row.
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('01', '09012100')");
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODIGONCM) VALUES ('02', '17019900')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODCLASFIS) VALUES ('000123', 'CAFE', 'R', '01')");
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, CODCLASFIS) VALUES ('000124', 'ACUCAR', 'R', '02')");
    // The burden table keeps the NCM as a number, so '09012100' has to match 9012100 without its
    // leading zero. No row is added for 17019900, the NCM of product 000124.
    banco.executar("INSERT INTO CARGATRIB (CODEMPRESA, CODIGO, EX, TABELA, VIGENCIAFIM) "
                   "VALUES ('01', 9012100, 0, '0', '2024-01-31')");
    TIBPTController* c = TIBPTController::get();
    c->VerificaTributosAproximadosProduto(QStringLiteral("000124"), QStringLiteral("01"), true);
    ASSERT_EQ(lista.exibidas.size(), 1);  // no burden row for its NCM
    EXPECT_EQ(lista.exibidas[0][0].Codigo, QStringLiteral("000124"));
    EXPECT_TRUE(dialogos.mensagens().isEmpty());

    // This product has a burden row, but one that ended on 2024-01-31: the list stays at the one
    // showing from the previous call and the expiry warning appears instead.
    c->VerificaTributosAproximadosProduto(QStringLiteral("000123"), QStringLiteral("01"), true);
    EXPECT_EQ(lista.exibidas.size(), 1);
    EXPECT_EQ(dialogos.textos(), QStringList{kVencida});
    EXPECT_TRUE(c->CalculaTributosAproximados());
}

}  // namespace teste_model_fiscal_emissao_ibpt_controller_test
