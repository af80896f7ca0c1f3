// Customer credits: the rows, the branch-wide lookup and the use of a credit
// that two stations cannot spend twice.
#include "core/conexao/conexao.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "model/pagamentos/titulos/creditos.h"
#include "model/pagamentos/titulos/creditos_dao.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_titulos_creditos_test {

namespace {

// Gives each test an empty credit table, a connection and a builder of credits in memory. The
// tests pass those objects to the DAO and then read the table directly, so what was stored is
// checked apart from what the object says. The last test opens two more connections to act as
// competing stations, which is why the lock wait is shortened here.
class Creditos : public TesteComBanco {
protected:
    void SetUp() override
    {
        // A locked row fails after a second instead of the installation's minute.
        banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nTempoEsperaBloqueio=1\n"));
        // Opened after the ini file is written, so the setting is in place before there is a
        // connection.
        cn = banco.novaConexao();
    }
    // Drops the shared connection object so that nothing of this test's installation is carried
    // into the next one.
    void TearDown() override { TConexao::destruirInstancia(); }

    // Builds a credit without touching the database. Client, type and settlement fields are fixed,
    // so two calls with the same branch and document describe the same row. The origin branch is
    // left unset, and the date has a time of day on purpose, to show that it is not stored.
    std::unique_ptr<TCreditos> credito(const char* Filial, const char* Documento, double Valor, double Usado = 0)
    {
        auto c = std::make_unique<TCreditos>();
        auto f = std::make_shared<TFiliais>();
        f->SetCodempresa(QLatin1String(Filial));
        c->SetFilial(f);
        c->SetTipodocumento(QStringLiteral("01"));
        c->SetDocumento(QLatin1String(Documento));
        c->SetCodcliente(QStringLiteral("00000007"));
        c->SetTiporegistro(QStringLiteral("C"));
        c->SetTipodocumentobaixa(QStringLiteral("0"));
        c->SetDocumentobaixa(QStringLiteral("00000000"));
        c->SetDatamovimento(QDateTime(QDate(2026, 3, 10), QTime(15, 20)));
        c->SetValormovimento(Valor);
        c->SetValoraproveitado(Usado);
        c->SetUsuarioinc(QStringLiteral("CAIXA1"));
        c->SetFormorigemregistro(QStringLiteral("TFFatura"));
        return c;
    }

    std::unique_ptr<TSQLConnection> cn;
};

}  // namespace

// Follows one row through insertion, reading, update and a repeated insertion, with a second
// credit whose branch is unknown.
TEST_F(Creditos, GravadoELidoComFilialOrigemESaldo)
{
    TCreditosDaoImpl dao(cn.get());
    // No matching row gives a null list, not an empty one, so callers have to test the pointer.
    EXPECT_FALSE(dao.RetornarLista(TCondicaoSQL(QStringLiteral("CODCLIENTE = :C"), {{QStringLiteral("C"), QStringLiteral("X")}})));
    ASSERT_TRUE(dao.Inserir(*credito("01", "00000010", 100, 30)));
    ASSERT_TRUE(dao.Inserir(*credito("77", "00000011", 50)));  // a branch the register does not have
    // The builder did not set an origin, yet the row has one: it is the code of the credit's own
    // branch.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CODEMPRESAORIGEM FROM CREDITOS WHERE DOCUMENTO = '00000010'")).toString(),
              QStringLiteral("01"));

    auto lista = dao.RetornarLista();
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 2);
    // The list was asked for without an order, so each credit is recognised by its document and
    // not by its position.
    for (const TCreditos* c : lista->Itens()) {
        if (c->GetDocumento() == QLatin1String("00000010")) {
            ASSERT_TRUE(c->GetFilial());
            EXPECT_EQ(c->GetFilial()->GetCodempresa(), QStringLiteral("01"));
            // The balance is the amount less what was used: 100 - 30 = 70.
            EXPECT_DOUBLE_EQ(c->Saldo(), 70.0);
            EXPECT_EQ(c->GetDatamovimento(), QDateTime(QDate(2026, 3, 10), QTime()));  // kept as a day
            EXPECT_EQ(c->GetCodEmpresaOrigem(), QStringLiteral("01"));
            EXPECT_EQ(c->GetFormorigemregistro(), QStringLiteral("TFFatura"));
        } else {
            // The row for branch 77 is still returned, but without a branch object, so GetFilial
            // has to be tested before use.
            EXPECT_FALSE(c->GetFilial());
        }
    }

    auto primeiro = dao.RetornarPrimeiro(TCondicaoSQL(QStringLiteral("DOCUMENTO = :D"), {{QStringLiteral("D"), QStringLiteral("00000011")}}));
    ASSERT_TRUE(primeiro);
    EXPECT_DOUBLE_EQ(primeiro->GetValormovimento(), 50.0);
    EXPECT_FALSE(dao.RetornarPrimeiro(TCondicaoSQL(QStringLiteral("DOCUMENTO = :D"), {{QStringLiteral("D"), QStringLiteral("9")}})));
    try {
        // An empty condition is an error here and does not mean the first row of the table.
        dao.RetornarPrimeiro({});
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("Erro ao buscar créditos.\r")));
    }

    // A fresh object with the same key is enough to update the row: it need not have been read
    // first. The amount used goes from 30 to 45.
    auto c = credito("01", "00000010", 100, 45);
    c->SetUsualteracao(QStringLiteral("GERENTE"));
    EXPECT_TRUE(dao.Atualizar(*c));
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE DOCUMENTO = '00000010'")).toDouble(), 45.0);
    // The origin is part of the key, so the update finds no row and answers false without raising.
    c->SetCodEmpresaOrigem(QStringLiteral("05"));  // another credit's key: nothing to change
    EXPECT_FALSE(dao.Atualizar(*c));

    try {
        // The same key as the first credit, differing in amount alone, so the insertion is refused
        // with the DAO's own text in front of the reason.
        dao.Inserir(*credito("01", "00000010", 1));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCreditosDaoImpl.\rMotivo: ")));
    }
}

// Adds ValorUtilizar over the list: 30 + 12.5 = 42.5. The third entry has type 'M' and its 99 is
// left out, and a null list counts as zero.
TEST_F(Creditos, TotalUtilizadoSomaSoOsCreditos)
{
    EXPECT_EQ(TColCreditos::TotalUtilizado(nullptr), 0.0);
    TColCreditos lista;
    auto* a = credito("01", "1", 100).release();
    a->ValorUtilizar = 30;
    auto* b = credito("01", "2", 100).release();
    b->ValorUtilizar = 12.5;
    auto* m = credito("01", "3", 100).release();
    m->SetTiporegistro(QStringLiteral("M"));
    m->ValorUtilizar = 99;
    lista.Adicionar(a);
    lista.Adicionar(b);
    lista.Adicionar(m);
    EXPECT_DOUBLE_EQ(TColCreditos::TotalUtilizado(&lista), 42.5);
}

// The arguments of Excluir name the branch but not the origin, so one call removes the rows of
// origins 01 and 02 together. The credit with the other document stays, and a second call has
// nothing to delete and returns false.
TEST_F(Creditos, ExcluirApagaOCreditoDeTodaOrigem)
{
    TCreditosDaoImpl dao(cn.get());
    auto c = credito("01", "00000010", 100);
    ASSERT_TRUE(dao.Inserir(*c));
    // Changing the origin alone is enough for the same object to be inserted again.
    c->SetCodEmpresaOrigem(QStringLiteral("02"));
    ASSERT_TRUE(dao.Inserir(*c));
    ASSERT_TRUE(dao.Inserir(*credito("01", "00000011", 100)));
    EXPECT_TRUE(dao.Excluir("01", "01", "00000010", "00000007", "C", "0", "00000000"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CREDITOS")).toInt(), 1);
    EXPECT_FALSE(dao.Excluir("01", "01", "00000010", "00000007", "C", "0", "00000000"));
}

TEST_F(Creditos, ExisteEmOutraFilialSoComCreditoDeTodasAsFiliais)
{
    // Not used by name: it is declared for its lifetime, which has to cover each rebuilding of the
    // parameters in the loop.
    ConexaoDosParametros parametros;
    TCreditosDaoImpl dao(cn.get());
    ASSERT_TRUE(dao.Inserir(*credito("02", "00000010", 100)));
    const struct {
        const char* todasFiliais;
        const char* filial;
        bool existe;
    } casos[] = {{"N", "01", false}, {"N", "02", true}, {"S", "01", true}, {"S", "02", true}};
    for (const auto& caso : casos) {
        banco.executar(QStringLiteral("UPDATE PARATLM SET USARCREDITOTODASFILIAIS = '%1'").arg(QLatin1String(caso.todasFiliais)));
        // The parameters are kept in memory once read, so the instance is dropped after the update
        // to have the new flag loaded.
        TParametrosBO::destruirInstancia();
        EXPECT_EQ(dao.Existe(caso.filial, "01", "00000010", "00000007", "C", "0", "00000000"), caso.existe)
            << caso.todasFiliais << " " << caso.filial;
    }
}

TEST_F(Creditos, UmCreditoEmUsoNaoEGastoPorOutraEstacao)
{
    TCreditosDaoImpl dao(cn.get());
    ASSERT_TRUE(dao.Inserir(*credito("01", "00000010", 100)));

    // Station 1 takes 60 and has not committed yet.
    auto estacao1 = banco.novaConexao();
    TCreditosDaoImpl dao1(estacao1.get());
    // The transaction stays open until the commit further down, and with it the lock that
    // Aproveitar takes on the row.
    estacao1->StartTransaction({});
    auto usado1 = credito("01", "00000010", 100);
    usado1->SetUsualteracao(QStringLiteral("CAIXA1"));
    dao1.Aproveitar(*usado1, 60);
    // Aproveitar updates the object as well as the row: 100 - 60 = 40.
    EXPECT_DOUBLE_EQ(usado1->Saldo(), 40.0);

    // Station 2, with the balance it read before, cannot take the same money.
    auto estacao2 = banco.novaConexao();
    TCreditosDaoImpl dao2(estacao2.get());
    // Built with nothing used, so in memory this station still believes in a balance of 100.
    auto usado2 = credito("01", "00000010", 100);
    estacao2->StartTransaction({});
    try {
        dao2.Aproveitar(*usado2, 60);
        FAIL() << "o crédito em uso deveria estar bloqueado";
    } catch (const db::EDatabaseError& e) {
        // The failure has to be recognisable as a lock conflict even though the DAO has put its
        // own text in front, so that callers can tell it from other database errors.
        EXPECT_TRUE(e.EhConflitoDeBloqueio()) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TCreditosDaoImpl.\rMotivo: ")));
    }
    // Station 2 ends its failed transaction so that the next one starts afresh, and station 1's
    // commit then releases the row.
    estacao2->Rollback({});
    estacao1->Commit({});

    // Once station 1 is done, station 2 sees what is left.
    estacao2->StartTransaction({});
    try {
        // The same stale object is used again, and the refusal below quotes 40, not 100. The
        // balance checked is therefore the one in the database.
        dao2.Aproveitar(*usado2, 60);
        FAIL() << "o saldo restante não cobre 60";
    } catch (const db::EDatabaseError&) {
        FAIL() << "recusa esperada, não erro de banco";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Saldo do crédito insuficiente: saldo 40,00, valor utilizado 60,00."));
    }
    // Exactly what is left is accepted: 60 from station 1 and 40 from here make up the 100 stored.
    dao2.Aproveitar(*usado2, 40);
    estacao2->Commit({});
    EXPECT_DOUBLE_EQ(usado2->Saldo(), 0.0);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE DOCUMENTO = '00000010'")).toDouble(), 100.0);

    // Without a transaction of the caller's, the use commits on its own.
    ASSERT_TRUE(dao.Inserir(*credito("01", "00000012", 30)));
    auto sozinho = credito("01", "00000012", 30);
    dao.Aproveitar(*sozinho, 30);
    EXPECT_DOUBLE_EQ(banco.valor(QStringLiteral("SELECT VALORAPROVEITADO FROM CREDITOS WHERE DOCUMENTO = '00000012'")).toDouble(), 30.0);
    try {
        // A credit with no row is reported by its own message and is neither inserted nor treated
        // as an insufficient balance.
        dao.Aproveitar(*credito("01", "99999999", 30), 1);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Crédito não encontrado."));
    }
}

}  // namespace teste_model_pagamentos_titulos_creditos_test
