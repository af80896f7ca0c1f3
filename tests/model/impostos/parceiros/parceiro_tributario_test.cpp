// The tax-data partner switch: whether the logged company takes its tax
// rules from an outside partner, and the partner's change notes.
#include "model/impostos/parceiros/parceiro_tributario_bo.h"

#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "model/impostos/parceiros/alteracoes_tributarias_parceiro_dao.h"
#include "support/filial_tributaria_teste.h"

#include <QDate>
#include <gtest/gtest.h>

namespace teste_model_impostos_parceiros_parceiro_tributario_test {

namespace {

// Adds the partner row to the branch data of the base fixture. TParceiroTributarioBO is a shared
// instance that keeps the row it has read, so a test that changes the table must also make it read
// again: by destroying the instance, logging into another company or handing it another
// connection.
class ParceiroTributario : public TesteFilialTributaria {
protected:
    // The kept row would outlast the test inside the shared instance, so it is dropped here and
    // the next test reads its own data.
    void liberar() override
    {
        TesteFilialTributaria::liberar();
        TParceiroTributarioBO::DestroyInstancia();
    }
    // Matches on CODEMPRESA, so a second call for the same company replaces its code and
    // operation. It changes the table only, not a row already kept.
    void parceiro(const char* empresa, int codigo, const char* operacao = "")
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARCEIROTRIBUTARIO (CODEMPRESA, "
                                      "CODIGO_PARCEIRO_TRIBUTARIO, CODOPER) VALUES ('%1', %2, '%3') "
                                      "MATCHING (CODEMPRESA)")
                           .arg(QLatin1String(empresa))
                           .arg(codigo)
                           .arg(QLatin1String(operacao)));
    }
    // The name comes back through the argument. Starting from "antes" shows when the call left it
    // untouched, as it does with no partner row and with code 2.
    static QString nome()
    {
        QString n = QStringLiteral("antes");
        TParceiroTributarioBO::getInstancia()->RetornaNomeParceiro(n);
        return n;
    }
};

TEST_F(ParceiroTributario, CodigoDoParceiroDecideUsoENome)
{
    filial(QStringLiteral("PR"));
    EXPECT_FALSE(TParceiroTributarioBO::getInstancia()->UtilizaParceiroTributario());
    EXPECT_EQ(nome(), QStringLiteral("antes"));
    EXPECT_EQ(TParceiroTributarioBO::getInstancia()->RetornaParceiroTributario().GetCodEmpresa(), QString());

    parceiro("01", 1, "501");
    EXPECT_TRUE(TParceiroTributarioBO::getInstancia()->UtilizaParceiroTributario());  // no row was kept
    EXPECT_EQ(nome(), QStringLiteral("imendes"));
    EXPECT_EQ(TParceiroTributarioBO::getInstancia()->RetornaParceiroTributario().GetCodOper(), QStringLiteral("501"));

    // The row with code 1 is kept by now, so code 2 would go unseen without this.
    TParceiroTributarioBO::DestroyInstancia();
    parceiro("01", 2);
    EXPECT_TRUE(TParceiroTributarioBO::getInstancia()->UtilizaParceiroTributario());
    EXPECT_EQ(nome(), QStringLiteral("antes"));

    parceiro("01", -1);
    // An instance of its own has kept nothing yet, so it reads code -1 at once, with no
    // DestroyInstancia before it.
    auto propria = TParceiroTributarioBO::NovaInstancia();
    EXPECT_FALSE(propria->UtilizaParceiroTributario());
    EXPECT_NE(propria.get(), TParceiroTributarioBO::getInstancia());
}

// The kept row follows the logged company, and a row read on another
// connection is not taken for this one's.
TEST_F(ParceiroTributario, TrocaDeEmpresaOuDeConexaoLeDeNovo)
{
    filial(QStringLiteral("SP"), QStringLiteral("N"), QStringLiteral("3"), QStringLiteral("02"));
    filial(QStringLiteral("PR"));
    parceiro("01", 1);
    parceiro("02", 0, "502");
    TParceiroTributarioBO* bo = TParceiroTributarioBO::getInstancia();
    EXPECT_TRUE(bo->UtilizaParceiroTributario());

    // Company 01 has code 1 and company 02 has code 0, so the answer turns from true to false on
    // the same object.
    TSessao::get()->DefineFilial(QStringLiteral("02"));
    EXPECT_FALSE(bo->UtilizaParceiroTributario());
    EXPECT_EQ(bo->RetornaParceiroTributario().GetCodOper(), QStringLiteral("502"));

    parceiro("02", 1, "502");
    EXPECT_FALSE(bo->UtilizaParceiroTributario());  // the same company on the same connection: kept
    // Asking with another connection returns the same object, bound to the new connection, and it
    // then sees the code 1 that the kept row hid.
    auto outra = banco.novaConexao();
    EXPECT_EQ(TParceiroTributarioBO::getInstancia(outra.get()), bo);
    EXPECT_EQ(bo->Conexao(), outra.get());
    EXPECT_TRUE(bo->UtilizaParceiroTributario());

    // Puts the instance back on the main connection before outra is destroyed at the end of the
    // test.
    TParceiroTributarioBO::getInstancia();
    EXPECT_EQ(bo->Conexao(), TConexao::getInstancia()->GetConexao());
}

TEST_F(ParceiroTributario, NotasDeAlteracaoDoParceiro)
{
    TAlteracoesTributariasParceiroDAO dao(TConexao::getInstancia()->GetConexao());
    const TCondicaoSQL doProduto(QStringLiteral("CODPROD = :CODPROD AND TIPO = 'P'"),
                                 {{QStringLiteral("CODPROD"), QStringLiteral("000123")}});
    EXPECT_FALSE(dao.Retornar(doProduto));

    TAlteracoesTributariasParceiro nota;
    nota.SetReferencia(QStringLiteral("REF-123"));
    nota.SetCodProd(QStringLiteral("000123"));
    // Saved with 15:30 but read back at midnight: only the date survives the round trip.
    nota.SetDataInclusao(QDateTime(QDate(2026, 12, 17), QTime(15, 30)));
    nota.SetTipo(QStringLiteral("P"));
    nota.SetMotivo(QStringLiteral("01"));
    nota.SetMensagem(QStringLiteral("Produto não encontrado no parceiro"));
    dao.Inserir(nota);

    const auto lida = dao.Retornar(doProduto);
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->GetReferencia(), QStringLiteral("REF-123"));
    EXPECT_EQ(lida->GetDataInclusao(), QDateTime(QDate(2026, 12, 17), QTime(0, 0)));
    EXPECT_EQ(lida->GetMensagem(), QStringLiteral("Produto não encontrado no parceiro"));
}

}  // namespace

}  // namespace teste_model_impostos_parceiros_parceiro_tributario_test
