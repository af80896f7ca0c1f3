#include "core/interface/pesquisa/client_data_set.h"

#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/modelo_client_data_set.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace teste_core_interface_pesquisa_client_data_set_test {

namespace {

TEST(ClientDataSet, LocalizaPorDoisCampos)
{
    TClientDataSet d;
    d.AddField(QStringLiteral("CODPROD"));
    d.AddField(QStringLiteral("CODLOTE"));
    d.AddField(QStringLiteral("SALDO"));
    d.CreateDataSet();
    d.AppendRecord({QStringLiteral("000001"), QStringLiteral("L1"), 5.0});
    d.AppendRecord({QStringLiteral("000001"), QStringLiteral("L2"), 7.0});
    d.AppendRecord({QStringLiteral("000002"), QStringLiteral("L1"), 9.0});

    ASSERT_TRUE(d.Locate(QStringLiteral("codprod;CodLote"), {QStringLiteral("000002"), QStringLiteral("L1")}));
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("SALDO")).AsFloat(), 9.0);
    EXPECT_FALSE(d.Eof());
    // No match leaves the cursor where it was; a value must match exactly.
    EXPECT_FALSE(d.Locate(QStringLiteral("CODPROD;CODLOTE"), {QStringLiteral("000002"), QStringLiteral("L1 ")}));
    EXPECT_EQ(d.RecNo(), 3);
    // A row being edited is posted before moving.
    d.Edit();
    d.FieldByName(QStringLiteral("SALDO")).SetValue(1.0);
    ASSERT_TRUE(d.Locate(QStringLiteral("CODPROD;CODLOTE"), {QStringLiteral("000001"), QStringLiteral("L2")}));
    EXPECT_EQ(d.RecNo(), 2);
    EXPECT_EQ(d.State(), TClientDataSet::dsBrowse);
    ASSERT_TRUE(d.Locate(QStringLiteral("CODPROD;CODLOTE"), {QStringLiteral("000002"), QStringLiteral("L1")}));
    EXPECT_DOUBLE_EQ(d.FieldByName(QStringLiteral("SALDO")).AsFloat(), 1.0);
    EXPECT_THROW(d.Locate(QStringLiteral("CODPROD"), {QStringLiteral("a"), QStringLiteral("b")}), Exception);
}

TEST(ClientDataSet, EdicaoCancelamentoEOrdem)
{
    TClientDataSet d;
    d.AddField(QStringLiteral("NOME"));
    d.AddField(QStringLiteral("VALOR"));
    d.CreateDataSet();
    ModeloClientDataSet modelo(&d);
    d.AppendRecord({QStringLiteral("b"), 2});
    d.AppendRecord({QStringLiteral("a"), 10});
    EXPECT_EQ(modelo.rowCount(), 2);
    EXPECT_THROW(d.FieldByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x")), Exception);
    EXPECT_THROW(d.FieldByName(QStringLiteral("NADA")), Exception);

    d.First();
    d.Edit();
    d.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("z"));
    d.Cancel();
    EXPECT_EQ(d.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("b"));

    d.Append();
    d.Fields(0).SetAsString(QStringLiteral("c"));
    d.Cancel();
    EXPECT_EQ(d.RecordCount(), 2);
    EXPECT_EQ(modelo.rowCount(), 2);

    // Numbers sort as numbers; the cursor stays on its record.
    d.SetRecNo(2);
    d.SetIndexFieldNames(QStringLiteral("VALOR"));
    EXPECT_EQ(modelo.index(0, 0).data().toString(), QStringLiteral("b"));
    EXPECT_EQ(d.RecNo(), 2);
    EXPECT_EQ(d.FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("a"));

    // Suspended updates reach the grid only when resumed.
    QSignalSpy reinicios(&modelo, &QAbstractItemModel::modelReset);
    d.DisableControls();
    d.AppendRecord({QStringLiteral("c"), 1});
    EXPECT_EQ(reinicios.count(), 0);
    d.EnableControls();
    EXPECT_EQ(reinicios.count(), 1);
    EXPECT_EQ(modelo.rowCount(), 3);
    EXPECT_EQ(modelo.index(0, 0).data().toString(), QStringLiteral("c"));
}

}  // namespace

}  // namespace teste_core_interface_pesquisa_client_data_set_test
