// The billing closing of an order and the covenant rows of an invoice of
// several orders.
#include "core/db/sql_connection.h"
#include "model/pagamentos/fechamento/convencefatvarped.h"
#include "model/pagamentos/fechamento/convencefatvarped_dao.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "support/banco_teste.h"

#include <QMetaProperty>
#include <gtest/gtest.h>

namespace teste_model_pagamentos_fechamento_encefat_test {

namespace {

// Writes closing and covenant rows through their DAOs on the fixture's connection and reads them
// back by key. The closing row is filled and compared by walking its Qt properties, so its columns
// are not listed by hand. The covenant rows go through insert, read, update and delete in turn,
// each step relying on the rows left by the one before. Both tests end by repeating a stored key
// and checking how the error text begins.
class Encerramentos : public TesteComConexao {};

// Branch and invoice number are fixed, so rows differ in what the caller passes. The row is owned
// by the returned pointer; a temporary one lives until the insert that uses it has finished.
std::unique_ptr<TConvencefatvarped> convenio(const char* Serie, const char* Convenio, const char* Matricula, double Valor)
{
    auto c = std::make_unique<TConvencefatvarped>();
    c->SetCodempresa(QStringLiteral("01"));
    c->SetNumeronfe(QStringLiteral("00001234"));
    c->SetSerienfe(QLatin1String(Serie));
    c->SetConvenio(QLatin1String(Convenio));
    c->SetMatricula(QLatin1String(Matricula));
    c->SetConveniado(QStringLiteral("FULANO"));
    c->SetValor(Valor);
    c->SetCodautorizacao(QStringLiteral("AUT-0123456789-XYZ"));  // wider than ten characters
    return c;
}

}  // namespace

TEST_F(Encerramentos, EncefatGravadoELidoComTodosOsCampos)
{
    TEncefatDao dao(cn.get());
    EXPECT_FALSE(dao.Retornar(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000001")));

    // Every field a value of its own, so a column mixed up with another shows.
    TEncefat e;
    const QMetaObject& mo = TEncefat::staticMetaObject;
    // Starting at the offset leaves out inherited properties, so n counts TEncefat's own from 0. A
    // double at n = 3 gets 4.25 and a date there gets 4 March; text gets a single digit, which
    // fits even a one-character column.
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i) {
        QMetaProperty p = mo.property(i);
        const int n = i - mo.propertyOffset();
        if (p.metaType().id() == QMetaType::Double)
            p.writeOnGadget(&e, 1.25 + n);
        else if (p.metaType().id() == QMetaType::QDateTime)
            p.writeOnGadget(&e, QDateTime(QDate(2026, 3, 1 + n), QTime()));
        else
            p.writeOnGadget(&e, QString::number(n % 10));
    }
    // The key is set after the loop, which has already put single digits in these fields; set
    // earlier, it would be overwritten and the read below would find nothing.
    e.SetCodempresa(QStringLiteral("01"));
    e.SetTipopedido(QStringLiteral("01"));
    e.SetCodpedido(QStringLiteral("00000001"));
    ASSERT_TRUE(dao.Inserir(e));

    auto lido = dao.Retornar(QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("00000001"));
    ASSERT_TRUE(lido);
    int campos = 0;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i, ++campos)
        EXPECT_EQ(mo.property(i).readOnGadget(lido.get()), mo.property(i).readOnGadget(&e)) << mo.property(i).name();
    // Pins the number of properties compared, so a property added or lost calls for a look at this
    // test, and a loop that compared nothing cannot pass.
    EXPECT_EQ(campos, 34);

    try {
        dao.Inserir(e);
        FAIL();
    } catch (const std::exception& x) {
        EXPECT_TRUE(QString::fromUtf8(x.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TEncefatDao.\rMotivo: ")));
    }
}

TEST_F(Encerramentos, ConveniosDaNotaDeVariosPedidos)
{
    TConvencefatvarpedDAO dao(cn.get());
    ASSERT_TRUE(dao.Inserir(*convenio("1", "0001", "M1", 30)));
    ASSERT_TRUE(dao.Inserir(*convenio("1", "0002", "M2", 20)));
    ASSERT_TRUE(dao.Inserir(*convenio("2", "0001", "M1", 10)));  // the same number in another series

    auto c = dao.Retornar(QStringLiteral("01"), QStringLiteral("00001234"), QStringLiteral("1"), QStringLiteral("0001"),
                          QStringLiteral("M1"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->GetCodautorizacao(), QStringLiteral("AUT-0123456789-XYZ"));
    c->SetValor(35.5);
    c->SetConveniado(QStringLiteral("CICLANO"));
    EXPECT_TRUE(dao.Atualizar(*c));
    auto atualizado = dao.Retornar(QStringLiteral("01"), QStringLiteral("00001234"), QStringLiteral("1"),
                                   QStringLiteral("0001"), QStringLiteral("M1"));
    EXPECT_DOUBLE_EQ(atualizado->GetValor(), 35.5);
    EXPECT_EQ(atualizado->GetConveniado(), QStringLiteral("CICLANO"));
    EXPECT_FALSE(dao.Retornar(QStringLiteral("01"), QStringLiteral("00001234"), QStringLiteral("1"), QStringLiteral("0009"),
                              QStringLiteral("M1")));

    // No covenant or member is given, so both rows of series 1 go together; the row of series 2,
    // with the same invoice number, stays.
    EXPECT_TRUE(dao.Excluir(QStringLiteral("01"), QStringLiteral("00001234"), QStringLiteral("1")));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM CONVENCEFATVARPED")).toInt(), 1);
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT SERIENFE FROM CONVENCEFATVARPED")).toString(), QStringLiteral("2"));

    try {
        // Repeats the key of the surviving row with another amount, so the insert must fail: the
        // amount does not make a row distinct.
        dao.Inserir(*convenio("2", "0001", "M1", 1));
        FAIL();
    } catch (const std::exception& x) {
        EXPECT_TRUE(QString::fromUtf8(x.what()).startsWith(
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TConvencefatvarpedDAO.\rMotivo: ")));
    }
}

}  // namespace teste_model_pagamentos_fechamento_encefat_test
