// The accounting steps in the operation type's one save on a real database:
// accounts per branch and templates written with the CDOPERC row, and a
// failure at the accounts per branch that leaves none of the save behind.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/sessao/valores_login.h"
#include "params/faturamento/cdoperc.h"
#include "registers/operations/contabilidade_tipo_operacao.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"
#include "registers/operations/registro_tipo_operacao.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "visao_cad_tipo_op_falsa.h"

#include <gtest/gtest.h>

namespace teste_registers_operations_contabilidade_tipo_operacao_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Saves one operation type together with its accounting and checks that everything lands in a
// single transaction. The setup prepares login values, two branches and their accounts. The helper
// inclui then builds the grid row, a posting template and the CDOPERC values, hooks the accounting
// steps to the save and runs it. One test follows the save through to the stored rows. The other
// breaks it at the accounts per branch and expects the tables to be empty.
class ContabilidadeTipoOperacao : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        ValoresLogin().DataMovimento = u"10/03/2026"_s;
        banco.executar(u"DELETE FROM FILIAIS"_s);
        for (const char* f : {"01", "02"})
            banco.executar(u"INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('%1', 'F%1', 'S')"_s
                               .arg(QLatin1String(f)));
        banco.executar(u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                       "VALUES (10, '1.1', '01', 'CAIXA', 'A', 'I')"_s);
        // The code has 23 characters: CONTACT stores it, so the grid accepts it, and it fails only
        // when the save writes it to the narrower column.
        banco.executar(u"INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, ANALSINT, NATLANCAMENTOS) "
                       "VALUES (11, '1.234567890123456789012', '02', 'LONGA', 'A', 'I')"_s);
        // Accounts per branch, whether or not the new database has its accounting row.
        banco.executar(u"UPDATE PARACTB SET CONTASPORFILIAL = 'S'"_s);
        // Runs after the plain update: with an existing row at another value, matching on
        // CONTASPORFILIAL alone would insert a second row instead of changing that one.
        banco.executar(u"UPDATE OR INSERT INTO PARACTB (CONTASPORFILIAL) VALUES ('S') MATCHING (CONTASPORFILIAL)"_s);
    }
    // The login values outlive a test, so they go back to their defaults for the next one.
    void TearDown() override { ValoresLogin() = TValoresLogin{}; }
    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    TSQLConnection* conexao() { return TConexao::getInstancia()->GetConexao(); }

    // Includes type 001 with the grid row of the branch and account given.
    bool inclui(const char* Filial, const char* Conta)
    {
        TContasFilialTipoOperacao contas(conexao());
        TLancamentosContabeisTipoOperacao lancamentos(conexao(), true, u"01"_s);
        // EXPECT is used here because googletest's ASSERT macros need a function returning void,
        // and this one returns the save's result.
        EXPECT_TRUE(contas.AdicionaConta(QLatin1String(Filial), QLatin1String(Conta), false).Aceita());
        TCamposLancamento campos;
        // This is the CONTAREDU of account 1.1 in branch 01, from the setup.
        campos.ContaDeb = u"10"_s;
        EXPECT_EQ(lancamentos.Inclui(campos), QString());
        VisaoCadTipoOPFalsa v;
        TRegistroTipoOperacao registro(v, TAmbienteTipoOperacao::Ler(conexao()));
        registro.PCamposLimpa();
        v.DefinirTexto(u"CodOper"_s, u"001"_s);
        v.DefinirTexto(u"Descricao"_s, u"VENDA"_s);
        TCdoperc nova;
        const QString observacao = registro.PGrava(nova, true);
        TGravacaoTipoOperacao gravacao(conexao(), nullptr);
        EXPECT_TRUE(ContasContabeisPorFilial(conexao()));
        // Must come before Grava, or the type would be saved without its accounts and templates.
        LigaContabilidadeNaGravacao(gravacao, contas, lancamentos, ContasContabeisPorFilial(conexao()),
                                    [] { return TEstadoContabilTipoOperacao{true, u"1"_s}; });
        return gravacao.Grava(nova, true, observacao);
    }
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }
};

}  // namespace

TEST_F(ContabilidadeTipoOperacao, ContasELancamentosNaMesmaTransacaoDoTipo)
{
    DialogosRoteirizados dialogos;
    ASSERT_TRUE(inclui("01", "1.1"));
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CDOPERC WHERE CODOPER = '001'"_s), 1);
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM CONTACONTABIL_TPO_FILIAL WHERE CODOPER = '001'"_s), 1);
    // The single template, with only its debit account filled in, is stored as two rows.
    EXPECT_EQ(conta(u"SELECT COUNT(*) FROM INTCONTABILC WHERE CODOPER = '001'"_s), 2);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ContabilidadeTipoOperacao, FalhaNasContasPorFilialDesfazOTipoInteiro)
{
    // Switched on so that the zero counts of MOVLOG and MVINTEG below stand for rows undone, not
    // for features left off.
    banco.executar(u"UPDATE PARACAD SET USARLOG = 'S', USARINTEG = 'S'"_s);
    DialogosRoteirizados dialogos;
    EXPECT_FALSE(inclui("02", "1.234567890123456789012"));  // longer than the table's column
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(
        u"Ocorreu um erro ao tentar inserir os dados da TContacontabil_tpo_filialDao."_s));
    // The counts have no filter by code, so the tables must also be empty before the save.
    for (const char* tabela : {"CDOPERC", "MOVLOG", "MVINTEG", "INTCONTABILC", "CONTACONTABIL_TPO_FILIAL"})
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM %1"_s.arg(QLatin1String(tabela))), 0) << tabela;
}

}  // namespace teste_registers_operations_contabilidade_tipo_operacao_test
