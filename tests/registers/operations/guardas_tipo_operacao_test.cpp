// The guards of the operation-type register on a fresh database: the point
// of sale's exchange type kept an own-document entry marked as a sales
// return, a type that any document or movement carries refused for
// deletion, and the users' access to a deleted type removed.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "params/parametros_bo.h"
#include "registers/operations/guardas_tipo_operacao.h"
#include "registers/operations/visao_cad_tipo_op_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_operations_guardas_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const QString kMensagemTroca =
    u"Não será possível aplicar as alterações realizadas.\rEste tipo de operação está sendo usado como troca no PDV, "
    u"e deve ser do tipo:\r\"A - Ent. Via Doc. Próprio\" e \"Devolução de Vendas\"."_s;
const QString kMensagemEmUso = u"Tipo de operação não pode ser excluído!\rHouveram movimentações utilizando esse "
                               u"tipo de operação.\rO mesmo poderá ser desativado, caso desejado."_s;

class GuardasTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        TParametrosBO::destruirInstancia();
        conexao = TConexao::getInstancia()->GetConexao();
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('010', 'DEVOLUCAO')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO) VALUES ('020', 'COMPRA')");
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    TSQLConnection* conexao = nullptr;
    DialogosRoteirizados dialogos;
};

}  // namespace

// The screen as the alteration leaves it: code, kind (item of
// "123456789ABCDE") and the sales-return mark.
TEST_F(GuardasTipoOperacao, TrocaDoPdvSoComoEntradaPorDocumentoProprioDeDevolucao)
{
    if (banco.valor("SELECT COUNT(*) FROM PARAFAT").toInt() == 0)
        banco.executar("INSERT INTO PARAFAT (TPOPTROCA) VALUES (NULL)");
    banco.executar("UPDATE PARAFAT SET TPOPTROCA = '010'");
    struct Caso {
        const char* codigo;
        int tipo;
        const char* devolucao;
        bool aceita;
    };
    const Caso casos[] = {
        {"010", 9, "S", true},    // "A" with the return mark
        {"010", 8, "S", false},   // kind "9"
        {"010", 9, "N", false},   // "A" without the mark
        {"020", 8, "N", true},    // any other type is not checked
    };
    for (const Caso& c : casos) {
        VisaoCadTipoOPFalsa visao;
        visao.DefinirTexto(u"CodOper"_s, QLatin1String(c.codigo));
        visao.DefinirIndice(u"TpOperacao"_s, c.tipo);
        visao.DefinirTexto(u"DevVenda"_s, QLatin1String(c.devolucao));
        dialogos.limpar();
        EXPECT_EQ(TGuardasTipoOperacao(conexao).FValidaOperacaoTroca(visao), c.aceita) << c.codigo << c.tipo;
        if (c.aceita)
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(kMensagemTroca));
    }
    // The exchange type is read at each save, not from what was read before.
    banco.executar("UPDATE PARAFAT SET TPOPTROCA = '020'");
    VisaoCadTipoOPFalsa visao;
    visao.DefinirTexto(u"CodOper"_s, u"010"_s);
    visao.DefinirIndice(u"TpOperacao"_s, 8);
    EXPECT_TRUE(TGuardasTipoOperacao(conexao).FValidaOperacaoTroca(visao));
}

// Each table alone makes the type used; the warning is shown once and only
// for a used type.
TEST_F(GuardasTipoOperacao, UsadaPorQualquerDocumentoOuMovimentoNaoSeExclui)
{
    const char* const usos[] = {
        "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, CODOPER) VALUES ('01', '1', '010')",
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODOPER) VALUES ('01', 'P', '1', 1, '010')",
        "INSERT INTO NFENTRC (CODEMPRESA, CODOPER) VALUES ('01', '010')",
        "INSERT INTO MOVIREC (CODEMPRESA, CODOPER) VALUES ('01', '010')",
        "INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, CODOPER) "
        "VALUES ('01', 'D', '1', '1', 1, 'E', '010')",
        "INSERT INTO CFESATC (CODEMPRESA, NUMEROSERIE, NUMCUPOMINTERNO, CODOPER) VALUES ('01', '1', 1, '010')",
    };
    TGuardasTipoOperacao guardas(conexao);
    EXPECT_FALSE(guardas.FOperacaoEmUso(u"010"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    for (const char* uso : usos) {
        SCOPED_TRACE(uso);
        banco.executar(uso);
        dialogos.limpar();
        EXPECT_TRUE(guardas.FOperacaoEmUso(u"010"_s));
        EXPECT_THAT(dialogos.textos(), ElementsAre(kMensagemEmUso));
        EXPECT_FALSE(guardas.FOperacaoEmUso(u"020"_s));
        banco.executar("DELETE FROM NFSAIDC");
        banco.executar("DELETE FROM PEDIDOC");
        banco.executar("DELETE FROM NFENTRC");
        banco.executar("DELETE FROM MOVIREC");
        banco.executar("DELETE FROM MOVIPAG");
        banco.executar("DELETE FROM CFESATC");
    }
    // Movements under a code no type has: nothing to protect.
    banco.executar("INSERT INTO MOVIREC (CODEMPRESA, CODOPER) VALUES ('01', '099')");
    dialogos.limpar();
    EXPECT_FALSE(guardas.FOperacaoEmUso(u"099"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(GuardasTipoOperacao, ExclusaoTiraATodosOsUsuariosSoAquelaOperacao)
{
    for (const char* linha : {"('010', 'ANA')", "('010', 'BETO')", "('020', 'ANA')"})
        banco.executar(QStringLiteral("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES %1").arg(QLatin1String(linha)));
    conexao->ExecutarEmTransacao([&] { TGuardasTipoOperacao(conexao).PApagaUsuariosOperacao(u"010"_s); });
    EXPECT_EQ(banco.valor("SELECT LIST(CODOPER || '/' || USUARIO) FROM CDOPERC_CADUSUA").toString(), u"020/ANA"_s);
}

}  // namespace teste_registers_operations_guardas_tipo_operacao_test
