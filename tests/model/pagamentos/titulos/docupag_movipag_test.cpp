// Payable documents read and written back, and their movements inserted, on
// a real database.
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pagamentos/titulos/docupag_dao.h"
#include "model/pagamentos/titulos/movipag_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_model_pagamentos_titulos_docupag_movipag_test {

namespace {

// Starts each test with two payable documents of the same supplier, one with most of its columns
// filled and one nearly bare. The tests change a copy read through ler, write it with the DAO and
// read it again, so a check does not rest on the object that was written. The second document
// mostly serves to show that a write did not spread.
class Pagar : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // The dates are written day first: '10.03.2026' is read back as 10 March.
        banco.executar("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, CODMOEDA, VALORDOCTO, "
                       "DT_EMISSAO, DT_VENCIMENTO, SITUACAO, NUMORD, CODPROJ, ANOTACOES, HISTORICO) VALUES ('01', "
                       "'DP', '000123-A', '000045', '01', 150.25, '10.03.2026', '09.04.2026', '1', '000000000077', 4, "
                       "'primeira linha', 'NF 123')");
        // No HISTORICO is given here, which the list test relies on when it expects that text to
        // be still empty.
        banco.executar("INSERT INTO DOCUPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, VALORDOCTO, DT_VENCIMENTO, "
                       "SITUACAO) VALUES ('01', 'DP', '000123-B', '000045', 150.25, '09.05.2026', '1')");
    }

    std::unique_ptr<TDocupag> ler(const char* Coddocto)
    {
        // Reads anew on each call and gives null when the key has no row.
        return TDocupagDao(cn.get()).Retornar("01", "DP", QString::fromLatin1(Coddocto), "000045");
    }

    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(Pagar, RetornaODocumentoComTodasAsColunasOuNadaParaOutraChave)
{
    auto d = ler("000123-A");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetCodmoeda(), QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(d->GetValordocto(), 150.25);
    EXPECT_EQ(d->GetDt_emissao().date(), QDate(2026, 3, 10));
    EXPECT_EQ(d->GetDt_vencimento().date(), QDate(2026, 4, 9));
    EXPECT_EQ(d->GetSituacao(), QStringLiteral("1"));
    EXPECT_EQ(d->GetNumord(), QStringLiteral("000000000077"));
    EXPECT_EQ(d->GetCodproj(), 4);
    EXPECT_EQ(d->GetAnotacoes(), QStringLiteral("primeira linha"));
    EXPECT_EQ(d->GetDoctorecebido(), QStringLiteral("N")) << "the column's default";

    TDocupagDao dao(cn.get());
    // Each call alters one part of the key: supplier, branch, then document. The last uses
    // '000123', the beginning of a stored code, to show that a prefix is not a match.
    EXPECT_FALSE(dao.Retornar("01", "DP", "000123-A", "000046"));
    EXPECT_FALSE(dao.Retornar("02", "DP", "000123-A", "000045"));
    EXPECT_FALSE(dao.Retornar("01", "DP", "000123", "000045"));
}

TEST_F(Pagar, AtualizarMudaAsColunasDaLinhaDaChaveENaoInsere)
{
    TDocupagDao dao(cn.get());
    auto d = ler("000123-A");
    d->SetValorpago(150.25);
    d->SetSituacao(QStringLiteral("2"));
    // The line break has to come back as the same CR LF pair, so the text is compared whole below.
    d->SetAnotacoes(QStringLiteral("paga em dinheiro\r\nsegunda linha"));
    d->SetCodproj(9);
    // Given with a time of day to show that the column keeps the date alone.
    d->SetDt_entrada(QDateTime(QDate(2026, 3, 12), QTime(17, 45)));
    EXPECT_TRUE(dao.Atualizar(*d));

    auto lido = ler("000123-A");
    ASSERT_TRUE(lido);
    EXPECT_DOUBLE_EQ(lido->GetValorpago(), 150.25);
    EXPECT_EQ(lido->GetSituacao(), QStringLiteral("2"));
    EXPECT_EQ(lido->GetAnotacoes(), QStringLiteral("paga em dinheiro\r\nsegunda linha"));
    EXPECT_EQ(lido->GetCodproj(), 9);
    EXPECT_EQ(lido->GetDt_entrada(), QDateTime(QDate(2026, 3, 12), QTime(0, 0))) << "written as a day";
    EXPECT_TRUE(banco.valor("SELECT DT_VENCINI FROM DOCUPAG WHERE CODDOCTO = '000123-A'").isNull())
        << "no date stays NULL";
    EXPECT_EQ(ler("000123-B")->GetSituacao(), QStringLiteral("1")) << "the other document is untouched";

    // A key without a row adds none.
    d->SetCoddocto(QStringLiteral("999999"));
    // The answer is true although no row was changed, so it cannot be used to learn whether the
    // document exists. The count staying at 2 shows that nothing was inserted.
    EXPECT_TRUE(dao.Atualizar(*d));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM DOCUPAG").toInt(), 2);
}

// Runs the same list twice: once with both documents valid, then with the first one made
// unacceptable to the database.
TEST_F(Pagar, AtualizarListaParaNaPrimeiraFalhaComOTextoDoDao)
{
    TDocupagDao dao(cn.get());
    // The objects are released from their unique_ptr into the list, which alone holds them from
    // then on.
    TListaDe<TDocupag> lista(true);
    lista.Adicionar(ler("000123-A").release());
    lista.Adicionar(ler("000123-B").release());
    lista.GetItem(0)->SetHistorico(QStringLiteral("ok"));
    EXPECT_TRUE(dao.AtualizarLista(lista));
    EXPECT_EQ(ler("000123-A")->GetHistorico(), QStringLiteral("ok"));

    lista.GetItem(0)->SetHistorico(QStringLiteral("primeira"));
    // The bad document is put first, so that the valid one after it shows whether the loop went
    // on.
    lista.GetItem(0)->SetDt_vencimento({});  // a required column left empty
    lista.GetItem(1)->SetHistorico(QStringLiteral("segunda"));
    try {
        dao.AtualizarLista(lista);
        FAIL() << "expected a failure";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TDocupagDao.\rMotivo: ")))
            << e.Message().toStdString();
    }
    // 'segunda' was set in memory but not written: the exception left the loop before the second
    // item was reached.
    EXPECT_EQ(ler("000123-B")->GetHistorico(), QString()) << "the list stopped at the failure";
}

// Fills a movement of document 000123-A in which the type alone varies. The texts differ from
// column to column almost throughout, so a value bound to the wrong column shows up in the
// comparison. The fractions used have exact binary forms, which keeps the comparisons of amounts
// exact.
TMovipag movimento(const char* Tipomov)
{
    TMovipag m;
    m.SetCodempresa(QStringLiteral("01"));
    m.SetTipodocto(QStringLiteral("DP"));
    m.SetCoddocto(QStringLiteral("000123-A"));
    m.SetCodfornec(QStringLiteral("000045"));
    m.SetNumord(QStringLiteral("000000000077"));
    m.SetTipomov(QString::fromLatin1(Tipomov));
    m.SetDt_movimento(QDateTime(QDate(2026, 3, 10), QTime(11, 20)));
    m.SetDt_vencimento(QDateTime(QDate(2026, 4, 9), QTime(0, 0)));
    m.SetValormov(150.25);
    m.SetValordesc(1.5);
    m.SetJurosmulta(0.75);
    m.SetNumdocpgto(QStringLiteral("CH-991"));
    m.SetCodbancopgto(QStringLiteral("0341"));
    m.SetCodagenpgto(QStringLiteral("01234"));
    m.SetContapgto(QStringLiteral("55555-0"));
    m.SetNomebancopgto(QStringLiteral("BANCO X"));
    m.SetSist_manu(QStringLiteral("S"));
    m.SetContacxa(QStringLiteral("0201001"));
    m.SetUsuario(QStringLiteral("MARIA"));
    m.SetDatahora(QStringLiteral("100320261120"));
    m.SetCodoper(QStringLiteral("101"));
    m.SetCodformapgto(QStringLiteral("01"));
    m.SetEstornado(QStringLiteral("N"));
    m.SetNumord2(QStringLiteral("000000000078"));
    m.SetOrdemliqpagar(3);
    m.SetObservacao(QStringLiteral("entrada da nota"));
    return m;
}

// Inserts two movements as a list, compares the columns of one with what was set, and then tries
// the key's limits with a repeated and a nearly equal movement.
TEST_F(Pagar, InsereOsMovimentosComTodasAsColunasERecusaAChaveRepetida)
{
    TMovipagDao dao(cn.get());
    // These two differ in type alone, and both are accepted, so the type is part of the key.
    TMovipag entrada = movimento("1");
    TMovipag pagamento = movimento("4");
    TColMovipag lista;
    // The list is given addresses of local objects, so it must not free them. They are declared
    // before it and so outlive it.
    lista.Adicionar(&entrada);
    lista.Adicionar(&pagamento);
    EXPECT_TRUE(dao.InserirLista(lista));

    // The inner query sorts the rows so that LIST joins them in a known order.
    EXPECT_EQ(banco.valor("SELECT LIST(TIPOMOV, ',') FROM (SELECT TIPOMOV FROM MOVIPAG ORDER BY TIPOMOV)").toString(),
              QStringLiteral("1,4"));
    // The text is spliced in as an SQL expression, so a caller may pass several columns joined
    // together as well as one name. It reads a single row as long as there is one movement of type
    // '1', which holds until the end of the test.
    const auto coluna = [&](const char* Coluna) {
        return banco.valor(QStringLiteral("SELECT %1 FROM MOVIPAG WHERE TIPOMOV = '1'").arg(QLatin1String(Coluna)));
    };
    EXPECT_EQ(coluna("CODEMPRESA || TIPODOCTO || CODDOCTO || CODFORNEC || NUMORD").toString(),
              QStringLiteral("01DP000123-A000045000000000077"));
    EXPECT_DOUBLE_EQ(coluna("VALORMOV").toDouble(), 150.25);
    EXPECT_DOUBLE_EQ(coluna("VALORDESC").toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(coluna("JUROSMULTA").toDouble(), 0.75);
    // Joins fourteen columns for one comparison. In SQL a NULL in one of them makes the whole
    // result NULL, so a column left unwritten fails the check too.
    EXPECT_EQ(coluna("NUMDOCPGTO || '|' || CODBANCOPGTO || '|' || CODAGENPGTO || '|' || CONTAPGTO || '|' || "
                     "NOMEBANCOPGTO || '|' || SIST_MANU || '|' || CONTACXA || '|' || USUARIO || '|' || DATAHORA || '|' "
                     "|| CODOPER || '|' || CODFORMAPGTO || '|' || ESTORNADO || '|' || NUMORD2 || '|' || OBSERVACAO")
                  .toString(),
              QStringLiteral("CH-991|0341|01234|55555-0|BANCO X|S|0201001|MARIA|100320261120|101|01|N|000000000078|"
                             "entrada da nota"));
    EXPECT_EQ(coluna("ORDEMLIQPAGAR").toInt(), 3);
    EXPECT_EQ(coluna("DT_MOVIMENTO").toDateTime(), QDateTime(QDate(2026, 3, 10), QTime(0, 0))) << "written as a day";
    EXPECT_EQ(coluna("DT_VENCIMENTO").toDateTime(), QDateTime(QDate(2026, 4, 9), QTime(0, 0)));

    try {
        // The very object already stored, so its key is taken.
        dao.Inserir(entrada);
        FAIL() << "expected a failure";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TMovipagDao.\rMotivo: ")))
            << e.Message().toStdString();
    }
    TMovipag outroNumero = movimento("1");
    // Changing the order number alone makes the key new again, and the third row is accepted.
    outroNumero.SetNumord(QStringLiteral("000000000079"));
    EXPECT_TRUE(dao.Inserir(outroNumero));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM MOVIPAG").toInt(), 3);
}

}  // namespace

}  // namespace teste_model_pagamentos_titulos_docupag_movipag_test
