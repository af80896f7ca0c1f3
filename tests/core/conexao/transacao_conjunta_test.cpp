#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/copia_arquivo.h"

#include <QDir>
#include <gtest/gtest.h>

namespace teste_core_conexao_transacao_conjunta {

namespace {

// Two databases (the test's and a second copy of the template beside it),
// each a connection of its own: one transaction over both.
class TransacaoConjunta : public TesteComBanco {
protected:
    void SetUp() override
    {
        segundo = QDir(banco.pasta().caminho()).filePath(QStringLiteral("SEGUNDO.FDB"));
        ASSERT_TRUE(copiarArquivo(BancoDeTeste::modelo(), segundo));
        a = banco.novaConexao();
        b = consultaTeste::conectar(segundo);
    }
    static int contaCidades(TSQLConnection* C)
    {
        return db::PrimeiroValor(C, QStringLiteral("SELECT COUNT(*) FROM CIDADES WHERE CODCIDADE = '99999'")).toInt();
    }
    int fora(bool NoSegundo) const
    {
        auto c = NoSegundo ? consultaTeste::conectar(segundo) : banco.novaConexao();
        return contaCidades(c.get());
    }
    static void gravaCidade(TSQLConnection* C)
    {
        db::ExecutarSql(C, QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('99999', 'X', 'SP')"));
    }

    QString segundo;
    std::unique_ptr<TSQLConnection> a, b;
};

TEST_F(TransacaoConjunta, CommitDoPrincipalGravaOsDoisBancos)
{
    a->IniciarTransacaoConjunta(*b);
    gravaCidade(a.get());
    gravaCidade(b.get());
    EXPECT_EQ(contaCidades(b.get()), 1) << "each connection sees its own rows inside the transaction";
    EXPECT_EQ(fora(false), 0);
    EXPECT_EQ(fora(true), 0);
    // A routine that joins and commits inside the run lets go only.
    PIniciaTransacao(b.get(), 1);
    PConfirmaTransacao(b.get(), 1);
    PConfirmaTransacao(a.get(), 1);
    EXPECT_EQ(fora(false), 1);
    EXPECT_EQ(fora(true), 1);
    PConfirmaTransacao(b.get(), 1);
    EXPECT_FALSE(a->InTransaction());
    EXPECT_FALSE(b->InTransaction());
    EXPECT_EQ(fora(true), 1);
}

TEST_F(TransacaoConjunta, RollbackDeQualquerUmDesfazOsDois)
{
    for (bool peloSegundo : {false, true}) {
        SCOPED_TRACE(peloSegundo);
        a->IniciarTransacaoConjunta(*b);
        gravaCidade(a.get());
        gravaCidade(b.get());
        PCancelaTransacao(peloSegundo ? b.get() : a.get(), 1);
        PCancelaTransacao(peloSegundo ? a.get() : b.get(), 1);
        EXPECT_FALSE(a->InTransaction());
        EXPECT_FALSE(b->InTransaction());
        EXPECT_EQ(fora(false), 0);
        EXPECT_EQ(fora(true), 0);
    }
}

// A caller's running transaction taken into one over both databases: the
// run's commit lets go; the caller's commit keeps both, its rollback undoes
// both, what the caller wrote before included.
TEST_F(TransacaoConjunta, TransacaoDoChamadorJuntaOOutroBanco)
{
    for (bool confirma : {true, false}) {
        SCOPED_TRACE(confirma);
        PIniciaTransacao(a.get(), 1);
        gravaCidade(a.get());
        a->JuntarTransacaoConjunta(*b);
        gravaCidade(b.get());
        PConfirmaTransacao(a.get(), 1);
        PConfirmaTransacao(b.get(), 1);
        EXPECT_TRUE(a->InTransaction());
        EXPECT_EQ(fora(true), 0) << "kept until the caller commits";
        if (confirma)
            PConfirmaTransacao(a.get(), 1);
        else
            PCancelaTransacao(a.get(), 1);
        PCancelaTransacao(b.get(), 1);
        EXPECT_FALSE(a->InTransaction());
        EXPECT_FALSE(b->InTransaction());
        EXPECT_EQ(fora(false), confirma ? 1 : 0);
        EXPECT_EQ(fora(true), confirma ? 1 : 0);
        for (auto* c : {a.get(), b.get()})
            db::ExecutarSql(c, QStringLiteral("DELETE FROM CIDADES WHERE CODCIDADE = '99999'"));
    }
}

TEST_F(TransacaoConjunta, RecusadaQuandoUmaJaEstaEmTransacao)
{
    PIniciaTransacao(b.get(), 1);
    EXPECT_ANY_THROW(a->IniciarTransacaoConjunta(*b));
    EXPECT_FALSE(a->InTransaction());
    PCancelaTransacao(b.get(), 1);
    // The same connection twice is one plain transaction.
    a->IniciarTransacaoConjunta(*a);
    gravaCidade(a.get());
    PConfirmaTransacao(a.get(), 1);
    EXPECT_EQ(fora(false), 1);
}

}  // namespace

}  // namespace teste_core_conexao_transacao_conjunta
