// The entry CFOP choices of an operation type on a real database: the OK
// check against the type's CFOP fields, the save of every product type's
// row under the padded code, the kinds that neither write nor delete, the
// missing table, the save inside the register's transaction, and values
// that reach the database only as parameters.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "registers/operations/conversao_cfop_entrada_controller.h"
#include "registers/operations/conversoes_cfop_tipo_op.h"
#include "support/banco_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_conversoes_cfop_tipo_op_test {

using ::testing::ElementsAre;
using operacoes::TConversoesCfopTipoOp;

namespace {

// Follows an operation type's entry CFOP choices, one per product type, between memory and
// CFOP_TIPOOPER_TIPOPRODUTO. Tests load the choices with PCarregaConversoesCfop or replace them
// with escolhas, check them against the type's CFOP fields, then save or delete through
// FGravaConversoesCfop. The last tests call the singleton controller directly. Rows are prepared
// and read back through the test database, apart from the connection under test.
class ConversoesCfop : public TesteComBanco {
protected:
    void SetUp() override { conexao = banco.novaConexao(); }
    // The controller is a shared instance, so it is destroyed to give the next test a new one.
    void TearDown() override { TConversaoCFOPEntradaController::destruirInstancia(); }

    void armazenada(const char* CodOper, const char* Tipo, const char* Cfop, const char* CfopSt)
    {
        banco.executar(QStringLiteral("INSERT INTO CFOP_TIPOOPER_TIPOPRODUTO (CODOPER, CODTIPOPRODUTO, CFOP, CFOP_ST) "
                                      "VALUES ('%1', '%2', '%3', '%4')")
                           .arg(QLatin1String(CodOper), QLatin1String(Tipo), QLatin1String(Cfop),
                                QLatin1String(CfopSt)));
    }
    // The stored rows as "CODOPER/TIPO/CFOP/CFOP_ST", in key order.
    QString linhas() const
    {
        // Null and empty CFOPs read the same here: 007/01// is a row whose two CFOPs are both
        // blank.
        return banco
            .valor("SELECT LIST(L, ' ') FROM (SELECT CODOPER || '/' || CODTIPOPRODUTO || '/' || COALESCE(CFOP, '') "
                   "|| '/' || COALESCE(CFOP_ST, '') AS L FROM CFOP_TIPOOPER_TIPOPRODUTO "
                   "ORDER BY CODOPER, CODTIPOPRODUTO)")
            .toString();
    }
    // Builds choices from product type, CFOP and CFOP ST. The operation code is left unset because
    // FGravaConversoesCfop receives it.
    static std::unique_ptr<TColCFOPTpOperacaoTpProduto>
    escolhas(std::initializer_list<std::tuple<const char*, const char*, const char*>> Itens)
    {
        auto lista = std::make_unique<TColCFOPTpOperacaoTpProduto>();
        for (const auto& [tipo, cfop, cfopSt] : Itens) {
            auto* item = new TCFOPTpOperacaoTpProduto;
            item->SetCodTipoProduto(QLatin1String(tipo));
            item->SetCfop(QLatin1String(cfop));
            item->SetCFOP_ST(QLatin1String(cfopSt));
            lista->Add(item);
        }
        return lista;
    }

    // Owned by the fixture so that a test can close and reopen it; the conversion objects get only
    // the plain pointer.
    std::unique_ptr<TSQLConnection> conexao;
};

}  // namespace

// Each of the two field texts holds two CFOPs of four characters parted by a slash. The list has
// four entries even when a text is short or null, so 1102 alone is followed by three blank ones.
TEST_F(ConversoesCfop, CadaCfopDoTipoOcupaQuatroPosicoesComAsVaziasEmBranco)
{
    EXPECT_THAT(operacoes::ListaCfopsTipoOperacao(QStringLiteral("1102/1403"), QStringLiteral("    /    ")),
                ElementsAre("1102", "1403", "    ", "    "));
    EXPECT_THAT(operacoes::ListaCfopsTipoOperacao(QStringLiteral("1102"), QString()),
                ElementsAre("1102", "    ", "    ", "    "));
}

TEST_F(ConversoesCfop, OkRecusaCfopEscolhidoQueSaiuDosCamposAteEleVoltar)
{
    TConversoesCfopTipoOp conversoes(conexao.get());
    // The filled CFOPs 1102 and 1403 must both be in the fields. The blank choice asks for
    // nothing, and 9999 is there to show that CFOP ST is not compared.
    conversoes.Conversoes() = escolhas({{"00", "1102", "9999"}, {"01", "", ""}, {"02", "1403", ""}});
    struct Caso {
        const char* modo;
        const char* tipo;
        const char* cfop1;
        const char* cfop2;
        bool aceito;
    };
    const Caso casos[] = {
        {"A", "9", "1102/1403", "    /    ", true},  // both choices in the fields; CFOP ST never checked
        {"A", "9", "1102/1556", "    /    ", false},  // 1403 left the fields
        {"I", "9", "1556/    ", "1403/1102", true},   // back in the second field
        {"A", "9", "1102/    ", "    /    ", false},
        {"E", "9", "1102/    ", "    /    ", true},   // deletion: not checked
        {"A", "1", "5102/    ", "    /    ", true},   // another kind: not checked
    };
    // All cases share one object: the second is refused and the third accepted, so a refusal
    // leaves the choices in place.
    for (const Caso& c : casos)
        EXPECT_EQ(conversoes.FValidaConversoesCfop(QLatin1String(c.modo), QLatin1String(c.tipo),
                                                   QLatin1String(c.cfop1), QLatin1String(c.cfop2)),
                  c.aceito)
            << c.modo << " " << c.tipo << " " << c.cfop1 << " " << c.cfop2;

    // With the choices discarded there is nothing left to miss, so 5102 now passes for kind 9
    // although it matches neither 1102 nor 1403.
    conversoes.Descartar();
    EXPECT_TRUE(conversoes.FValidaConversoesCfop(QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("5102/    "),
                                                 QStringLiteral("    /    ")));
}

TEST_F(ConversoesCfop, GravaUmaLinhaPorTipoDeProdutoComBrancosSobOCodigoPreenchido)
{
    armazenada("007", "00", "1102", "1403");
    armazenada("008", "00", "2102", "");
    TConversoesCfopTipoOp conversoes(conexao.get());
    conversoes.PCarregaConversoesCfop(QStringLiteral("007"));
    ASSERT_TRUE(conversoes.Conversoes());
    ASSERT_EQ(conversoes.Conversoes()->Count(), 1);
    EXPECT_EQ(conversoes.Conversoes()->GetItem(0)->GetCfop(), "1102");

    conversoes.Conversoes() = escolhas({{"00", "1403", ""}, {"01", "", ""}, {"02", "1102", "1403"}});
    // The code arrives as a blank and a 7 and is padded to 007. The first argument is false to
    // save and true to delete.
    EXPECT_TRUE(conversoes.FGravaConversoesCfop(false, QStringLiteral("9"), QStringLiteral(" 7")));
    // The old 1102/1403 of product type 00 gave way to 1403 alone, product type 01 has a row
    // although both its CFOPs are blank, and type 008 is unchanged.
    EXPECT_EQ(linhas(), "007/00/1403/ 007/01// 007/02/1102/1403 008/00/2102/");
}

TEST_F(ConversoesCfop, OutroTipoNemGravaNemExcluiEONoveExcluiSoOsDoCodigo)
{
    armazenada("007", "00", "1102", "");
    armazenada("008", "00", "2102", "");
    TConversoesCfopTipoOp conversoes(conexao.get());
    conversoes.PCarregaConversoesCfop(QStringLiteral("007"));
    // Changed only in memory, so that a save wrongly carried out for another kind would show as
    // 1403 in the table.
    conversoes.Conversoes()->GetItem(0)->SetCfop(QStringLiteral("1403"));

    // The kind was changed from "9": the stored rows stay as they were.
    EXPECT_FALSE(conversoes.FGravaConversoesCfop(false, QStringLiteral("1"), QStringLiteral("007")));
    EXPECT_FALSE(conversoes.FGravaConversoesCfop(true, QStringLiteral("1"), QStringLiteral("007")));
    EXPECT_EQ(linhas(), "007/00/1102/ 008/00/2102/");

    // Same deletion as before but under kind 9: it goes through and takes only the rows of 007.
    EXPECT_TRUE(conversoes.FGravaConversoesCfop(true, QStringLiteral("9"), QStringLiteral("007")));
    EXPECT_EQ(linhas(), "008/00/2102/");
}

TEST_F(ConversoesCfop, SemEscolhasNemTabelaNadaSeCarregaNemGrava)
{
    TConversoesCfopTipoOp conversoes(conexao.get());
    conversoes.PCarregaConversoesCfop(QStringLiteral("007"));
    // A type without stored rows leaves the list null, not empty, so callers must test it before
    // use.
    EXPECT_FALSE(conversoes.Conversoes());
    EXPECT_FALSE(conversoes.FGravaConversoesCfop(false, QStringLiteral("9"), QStringLiteral("007")));
    EXPECT_EQ(linhas(), "");

    armazenada("007", "00", "1102", "");
    // The connection is closed first because the database will not drop a table that is still in
    // use. The object conversoes keeps the old pointer and must not be used from here on.
    conexao.reset();
    banco.executar("DROP TABLE CFOP_TIPOOPER_TIPOPRODUTO");
    conexao = banco.novaConexao();
    TConversoesCfopTipoOp semTabela(conexao.get());
    semTabela.PCarregaConversoesCfop(QStringLiteral("007"));
    EXPECT_FALSE(semTabela.Conversoes());
    // With no table there are no choices, so the check accepts fields it would otherwise have to
    // compare.
    EXPECT_TRUE(semTabela.FValidaConversoesCfop(QStringLiteral("A"), QStringLiteral("9"), QStringLiteral("5102/    "),
                                                QStringLiteral("    /    ")));
    EXPECT_FALSE(semTabela.FGravaConversoesCfop(false, QStringLiteral("9"), QStringLiteral("007")));
}

TEST_F(ConversoesCfop, GravacaoEntraNaTransacaoDoRegistroEDesfazComEla)
{
    TConversoesCfopTipoOp conversoes(conexao.get());
    conversoes.Conversoes() = escolhas({{"00", "1102", ""}});
    // The transaction is opened on the same connection the conversions use; on another one, the
    // cancel would not reach their rows.
    TConexao::getInstancia()->IniciarTransacao(1, conexao.get());
    // The save reports success inside the open transaction, yet its row lasts only if the caller
    // commits.
    EXPECT_TRUE(conversoes.FGravaConversoesCfop(false, QStringLiteral("9"), QStringLiteral("7")));
    TConexao::getInstancia()->CancelarTransacao(1, conexao.get());
    EXPECT_EQ(linhas(), "");
}

TEST_F(ConversoesCfop, CodigoChegaAoBancoSoComoValor)
{
    armazenada("007", "00", "1102", "");
    auto* controlador = TConversaoCFOPEntradaController::get();
    const QString injecao = QStringLiteral("0'7");  // fits the column, breaks a pasted text
    EXPECT_FALSE(controlador->RetornarConversoes(injecao, conexao.get()));
    // True although no row matched: the result tells that the deletion ran, not that it removed
    // something. The blank code below returns false.
    EXPECT_TRUE(controlador->ExcluirConversoes(injecao, conexao.get()));
    EXPECT_EQ(linhas(), "007/00/1102/");
    // A blank code reads and deletes nothing.
    EXPECT_FALSE(controlador->RetornarConversoes(QStringLiteral("   "), conexao.get()));
    EXPECT_FALSE(controlador->ExcluirConversoes(QStringLiteral(""), conexao.get()));
    EXPECT_EQ(linhas(), "007/00/1102/");
}

TEST_F(ConversoesCfop, FalhaDoBancoVoltaComMensagemEClasse)
{
    auto lista = escolhas({{"000", "1102", ""}});  // a product type too long for its column
    // FGravaConversoesCfop is bypassed here, so the operation code has to be set by hand.
    lista->GetItem(0)->SetCodOper(QStringLiteral("007"));
    try {
        TConversaoCFOPEntradaController::get()->GravarConversoes(*lista, conexao.get());
        FAIL() << "no failure";
    } catch (const EMovanta& e) {
        // The message ends with the class name of the original exception after a carriage return,
        // which keeps the kind of failure known once it is raised again as EMovanta.
        EXPECT_TRUE(e.Message().endsWith(QStringLiteral("\rEDatabaseError"))) << e.Message().toStdString();
    }
}

}  // namespace teste_registers_operations_conversoes_cfop_tipo_op_test
