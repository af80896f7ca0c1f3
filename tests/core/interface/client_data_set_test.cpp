#include "core/interface/client_data_set.h"

#include "core/funcoes/excecao.h"
#include "core/interface/modelo_client_data_set.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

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
