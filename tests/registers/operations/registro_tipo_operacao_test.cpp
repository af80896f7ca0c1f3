// The operation-type row on its screen and its save: every column to its
// control and back, the values of a new row, the audit remark of "Atualiza
// Estoque", the journals, and the save and the deletion whole or not at all.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "registers/operations/registro_tipo_operacao.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <stdexcept>

namespace teste_registers_operations_registro_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class RegistroTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
    }
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }

    // The register's connection, opened once the test has shaped the
    // database and its switches.
    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};

    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // A new type with the screen's defaults and the code, description and
    // CFOP given; Ajuste changes the screen before OK.
    bool incluir(const QString& Codigo, const std::function<void(VisaoCadTipoOPFalsa&)>& Ajuste = {},
                 TGravacaoTipoOperacao* Gravacao = nullptr)
    {
        VisaoCadTipoOPFalsa v;
        TRegistroTipoOperacao registro(v, TAmbienteTipoOperacao::Ler(conexao()));
        registro.PCamposLimpa();
        v.DefinirTexto(u"CodOper"_s, Codigo);
        v.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
        if (Ajuste)
            Ajuste(v);
        TCdoperc nova;
        const QString observacao = registro.PGrava(nova, true);
        TGravacaoTipoOperacao propria(conexao(), nullptr);
        return (Gravacao ? *Gravacao : propria).Grava(nova, true, observacao);
    }
    // The stored type shown, changed by Ajuste and saved.
    bool alterar(const QString& Codigo, const std::function<void(VisaoCadTipoOPFalsa&)>& Ajuste,
                 std::optional<TAmbienteTipoOperacao> Ambiente = std::nullopt)
    {
        VisaoCadTipoOPFalsa v;
        v.itens[u"cmbRegE316"_s] = QStringList{QString(), u"000 - ICMS a recolher"_s, u"003 - Antecipação"_s};
        TRegistroTipoOperacao registro(v, Ambiente ? *Ambiente : TAmbienteTipoOperacao::Ler(conexao()));
        auto lida = ParametrosDaConexao(conexao())->BuscaCdoperc(Codigo);
        EXPECT_TRUE(lida);
        registro.PMostraDados(*lida);
        Ajuste(v);
        const QString observacao = registro.PGrava(*lida, false);
        return TGravacaoTipoOperacao(conexao(), nullptr).Grava(*lida, false, observacao);
    }
    QString coluna(const QString& Codigo, const QString& Coluna) const
    {
        const QVariant v = banco.valor(u"SELECT %1 FROM CDOPERC WHERE CODOPER = '%2'"_s.arg(Coluna, Codigo));
        return v.isNull() ? u"<null>"_s : v.toString();
    }
    QStringList auditoria() const
    {
        const QVariant v = banco.valor(
            "SELECT LIST(TRIM(NOMETAB) || '|' || TRIM(CHAVE) || '|' || TRIM(ACAO) || '|' || COALESCE(OBSERVACAO, ''), "
            "'#') FROM (SELECT * FROM MOVLOG ORDER BY COALESCE(OBSERVACAO, '') DESC)");
        return v.isNull() ? QStringList{} : v.toString().split(u'#');
    }
    QStringList integracoes() const
    {
        const QVariant v = banco.valor("SELECT LIST(TRIM(TABELA) || '|' || TRIM(CHAVE) || '|' || TRIM(ACAO), '#') "
                                       "FROM MVINTEG");
        return v.isNull() ? QStringList{} : v.toString().split(u'#');
    }
    void armazenar(const QString& Colunas, const QString& Valores) const
    {
        // A sale (kind 2) unless the columns give the kind.
        const bool comTipo = Colunas.contains(u"TPOPERACAO"_s);
        banco.executar(u"INSERT INTO CDOPERC (CODOPER, DESCRICAO, %1%2) VALUES ('010', 'TIPO', %3%4)"_s.arg(
            comTipo ? QString() : u"TPOPERACAO, "_s, Colunas, comTipo ? QString() : u"'2', "_s, Valores));
    }
};

}  // namespace

// A new row takes the screen's defaults; its "Atualiza Estoque" differs from
// the empty column, so its remark is journaled although audit is off.
TEST_F(RegistroTipoOperacao, NovoTipoGravaOsPadroesEAObservacaoDoEstoque)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'N', USARINTEG = 'N'");
    ASSERT_TRUE(incluir(u"001"_s));
    const struct {
        const char* coluna;
        const char* valor;
    } casos[] = {
        {"DESCRICAO", "VENDA"}, {"TPOPERACAO", "1"},        {"GERAREC", "S"},      {"GERACTB", "N"},
        {"GERAPAGAR", "N"},     {"GERALIVROS", "1"},        {"GERALIVROIPI", "1"}, {"INTBAN", "1"},
        {"INTCXA", "1"},        {"ATIVO", "S"},             {"ATUALEST", "N"},     {"IPIINCIDEFRETE", "N"},
        {"IPINFNAODESTACA", "N"}, {"NOP", "    /    "},     {"NOP2", "<null>"},    {"TIPOVINCULO", "N"},
        {"USAFORMADEPAGAMENTO", "S"}, {"ENTRADATIPOFISCAL", "1"}, {"ENTRADAABATEICMSDESONERADO", "1"},
        {"ABATEFINANCEIRODEVOLUCAONF", "S"}, {"PERCPISCOFINS", "0"}, {"NOTACOMPLEMENTOVALOR", "0"},
        {"DEVOLUCAOVARIOSPEDIDOS", "N"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(coluna(u"001"_s, QLatin1String(c.coluna)), QLatin1String(c.valor)) << c.coluna;
    EXPECT_THAT(auditoria(), ElementsAre(u"CDOPERC|001|Inclusão|Complemento Atualiza Estoque: N"_s));
    EXPECT_THAT(integracoes(), IsEmpty());
}

// Each stored value, shown and saved again, against what the row then holds.
TEST_F(RegistroTipoOperacao, ColunasMostradasEGravadasDeNovo)
{
    const struct {
        const char* nome;
        const char* colunas;
        const char* valores;
        std::function<void(VisaoCadTipoOPFalsa&)> ajuste;
        const char* coluna;
        const char* esperado;
    } casos[] = {
        {"empty IPI on freight shows checked and saves S", "IPIINCIDEFRETE", "NULL", {}, "IPIINCIDEFRETE", "S"},
        {"IPI on freight N stays N", "IPIINCIDEFRETE", "'N'", {}, "IPIINCIDEFRETE", "N"},
        {"kind 1 clears the second CFOP pair", "NOP, NOP2", "'5933/6933', '5102/6102'",
         [](auto& v) { v.DefinirIndice(u"TpOperacao"_s, 0); }, "NOP2", "<null>"},
        {"kind 2 keeps it", "NOP, NOP2", "'5102/6102', '5405/6404'",
         [](auto& v) { v.DefinirIndice(u"TpOperacao"_s, 1); }, "NOP2", "5405/6404"},
        {"IPI always in the ICMS base, unchecked, is NULL", "IPISEMPREBASEICM", "'S'",
         [](auto& v) { v.DefinirTexto(u"ckIpiBaseIcms"_s, u"N"_s); }, "IPISEMPREBASEICM", "<null>"},
        {"IPI added to the total is always N", "IPINFNAODESTACA", "'S'", {}, "IPINFNAODESTACA", "N"},
        {"both card boxes: the card administrator", "TIPOVINCULO, CODVINCULO", "'F', '007'",
         [](auto& v) { v.DefinirTexto(u"ckAdmCart"_s, u"S"_s); }, "TIPOVINCULO || CODVINCULO", "A007"},
        {"neither box: N, no code", "TIPOVINCULO, CODVINCULO", "'A', '007'",
         [](auto& v) { v.DefinirTexto(u"ckAdmCart"_s, u"N"_s); }, "TIPOVINCULO || COALESCE(CODVINCULO, '')", "N"},
        {"no integration option chosen keeps the column", "OPCAOVINCULO", "'2'",
         [](auto& v) { v.DefinirIndice(u"OpcaoIntegracaoFinanceiraAdmCart"_s, -1); }, "OPCAOVINCULO", "2"},
        {"purchase-return credit C shows the second item, other expenses off", "ABATEFINANCEIRODEVOLUCAONF, "
         "ABATEOUTRASDESPESASDEVCOMPRA", "'C', 1", {}, "ABATEFINANCEIRODEVOLUCAONF || ABATEOUTRASDESPESASDEVCOMPRA",
         "C0"},
        {"IPI book code out of the list saves 2", "GERALIVROIPI", "'7'", {}, "GERALIVROIPI", "2"},
        {"printing anything else than S and N is optional", "IMPRIMENF", "'X'", {}, "IMPRIMENF", "D"},
        {"the first special note wins and the others go", "NOTACOMPLEMENTODIFAL, NOTACREDITOICMS", "1, 1", {},
         "NOTACOMPLEMENTODIFAL || NOTACREDITOICMS", "10"},
        {"E316 by its first three characters", "REGISTROE316", "'003'", {}, "REGISTROE316", "003"},
        {"kind 4 keeps both accounts", "TPOPERACAO, CONTAANAL, CONTACONTABILSERVICO", "'4', '111', '222'", {},
         "CONTAANAL || '/' || CONTACONTABILSERVICO", "111/222"},
        {"another kind empties the service account", "CONTAANAL, CONTACONTABILSERVICO", "'111', '222'",
         [](auto& v) { v.DefinirIndice(u"TpOperacao"_s, 1); v.DefinirTexto(u"ContaContabil"_s, u"333"_s); },
         "CONTAANAL || '/' || COALESCE(CONTACONTABILSERVICO, '')", "333/"},
        {"a stored kind outside the list is kept", "PERCENTUAL", "12.5", {}, "PERCENTUAL", "12.5"},
        {"without NF-e, several orders' return is N", "DEVOLUCAOVARIOSPEDIDOS, NFAPURACAOICMSST", "'S', 2", {},
         "DEVOLUCAOVARIOSPEDIDOS || NFAPURACAOICMSST", "N2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.executar("DELETE FROM CDOPERC");
        armazenar(QLatin1String(c.colunas) + u", ATUALEST"_s, QLatin1String(c.valores) + u", 'N'"_s);
        ASSERT_TRUE(alterar(u"010"_s, c.ajuste ? c.ajuste : [](auto&) {}));
        EXPECT_EQ(coluna(u"010"_s, QLatin1String(c.coluna)), QLatin1String(c.esperado));
    }
}

// A branch that issues NF-e: a credit appropriation note of kind C shows
// its adjustment item and keeps it; the customer-as-company option counts
// only while its box is enabled.
TEST_F(RegistroTipoOperacao, OpcoesDaNfeSoComFilialQueEmite)
{
    armazenar(u"TPOPERACAO, APROPRIACAOCREDITOICMS, NFAJUSTEICMSST, CLIENTEEMPRESANFE, OPERACAOEXPORTACAO"_s,
              u"'C', 1, 0, 1, '2'"_s);
    TAmbienteTipoOperacao nfe;
    nfe.UsaNfe = true;
    ASSERT_TRUE(alterar(u"010"_s, [](auto& v) {
        EXPECT_EQ(v.Indice(u"rdgNFAjusteIcmsStEst"_s), 4);
        v.Habilitar(u"chkClienteEmpresaNFe"_s, false);
        v.DefinirIndice(u"rdgExportacao"_s, 3);
    }, nfe));
    EXPECT_EQ(coluna(u"010"_s, u"NFAJUSTEICMSST || APROPRIACAOCREDITOICMS || UTILIZACAOCREDITOICMS"_s), u"410"_s);
    EXPECT_EQ(coluna(u"010"_s, u"CLIENTEEMPRESANFE || TRIM(OPERACAOEXPORTACAO)"_s), u"03"_s);
}

// Unchecking "Atualiza Estoque" journals the old and the new value, with
// audit on the alteration's own row after it.
TEST_F(RegistroTipoOperacao, AlteracaoDoEstoqueJornaleiaAntesEDepois)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'S'");
    armazenar(u"ATUALEST"_s, u"'S'"_s);
    ASSERT_TRUE(alterar(u"010"_s, [](auto& v) { v.DefinirTexto(u"AtualEst"_s, u"N"_s); }));
    EXPECT_THAT(auditoria(), ElementsAre(u"CDOPERC|010|Alteração|Complemento Atualiza Estoque: S -> N"_s,
                                         u"CDOPERC|010|Alteração|"_s));
    EXPECT_THAT(integracoes(), ElementsAre(u"CDOPERC|010|A"_s));
    // Unchanged, only the alteration's own row.
    ASSERT_TRUE(alterar(u"010"_s, [](auto&) {}));
    EXPECT_EQ(auditoria().size(), 3);
}

// The optional column: a database without it loads and saves with its box
// hidden; one with it keeps "S" only for the invoice kinds.
TEST_F(RegistroTipoOperacao, UsaSusSomenteOndeOBancoTemAColuna)
{
    armazenar(u"ATUALEST"_s, u"'N'"_s);
    {
        VisaoCadTipoOPFalsa v;
        TRegistroTipoOperacao r(v, TAmbienteTipoOperacao::Ler(conexao()));
        r.PMostraDados(*ParametrosDaConexao(conexao())->BuscaCdoperc(u"010"_s));
        EXPECT_FALSE(v.Visivel(u"UsaSus"_s));
    }
    ASSERT_TRUE(alterar(u"010"_s, [](auto& v) { v.DefinirTexto(u"UsaSus"_s, u"S"_s); }));
    TConexao::destruirInstancia();
    TParametrosBO::destruirInstancia();

    banco.executar("ALTER TABLE CDOPERC ADD USASUSNF VARCHAR(1)");
    const struct {
        int tipo;
        const char* esperado;
    } casos[] = {{1, "S"}, {9, "<null>"}};
    for (const auto& c : casos) {
        ASSERT_TRUE(alterar(u"010"_s, [&](auto& v) {
            EXPECT_TRUE(v.Visivel(u"UsaSus"_s));
            v.DefinirTexto(u"UsaSus"_s, u"S"_s);
            v.DefinirIndice(u"TpOperacao"_s, c.tipo);
        }));
        EXPECT_EQ(coluna(u"010"_s, u"NULLIF(USASUSNF, '')"_s), QLatin1String(c.esperado)) << c.tipo;
    }
}

// A later step of the same save that fails undoes the row and its journals,
// and the driver's text reaches the user.
TEST_F(RegistroTipoOperacao, FalhaDeUmPassoPosteriorDesfazTudo)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'S'");
    TGravacaoTipoOperacao gravacao(conexao(), nullptr);
    gravacao.AdicionarPassoGravacao([](const QString&) { throw std::runtime_error("conta por filial recusada"); });
    DialogosRoteirizados dialogos;
    EXPECT_FALSE(incluir(u"002"_s, {}, &gravacao));
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"conta por filial recusada"_s));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CDOPERC").toInt(), 0);
    EXPECT_THAT(auditoria(), IsEmpty());
    EXPECT_THAT(integracoes(), IsEmpty());
    EXPECT_FALSE(conexao()->InTransaction());
}

// The deletion takes the users' access with it and journals before the row
// goes; a failing step leaves the row and shows the error box.
TEST_F(RegistroTipoOperacao, ExclusaoLevaOsAcessosEJornaleia)
{
    banco.executar("UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'S'");
    armazenar(u"ATUALEST"_s, u"'N'"_s);
    banco.executar("INSERT INTO CDOPERC_CADUSUA (CODOPER, USUARIO) VALUES ('010', 'ANA')");
    {
        TGravacaoTipoOperacao gravacao(conexao(), nullptr);
        gravacao.AdicionarPassoExclusao([](const QString&) { throw std::runtime_error("em uso"); });
        DialogosRoteirizados dialogos;
        EXPECT_FALSE(gravacao.Exclui(u"010"_s));
        ASSERT_EQ(dialogos.mensagens().size(), 1);
        EXPECT_EQ(dialogos.mensagens()[0].texto, u"Ocorreu um erro durante a operação:\rem uso\rTente novamente!"_s);
        EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Erro"_s);
        EXPECT_EQ(coluna(u"010"_s, u"DESCRICAO"_s), u"TIPO"_s);
    }
    EXPECT_TRUE(TGravacaoTipoOperacao(conexao(), nullptr).Exclui(u"010"_s));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CDOPERC").toInt(), 0);
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM CDOPERC_CADUSUA").toInt(), 0);
    EXPECT_THAT(integracoes(), ElementsAre(u"CDOPERC|010|E"_s));
    EXPECT_THAT(auditoria(), ElementsAre(u"CDOPERC|010|Exclusão|"_s));
}

}  // namespace teste_registers_operations_registro_tipo_operacao_test
