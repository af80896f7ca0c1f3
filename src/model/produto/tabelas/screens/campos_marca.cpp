/*
 * Builds the data set and the code edit that brand screens share, each owned by the parent passed
 * in.
 */
#include "model/produto/tabelas/screens/campos_marca.h"

#include "core/interface/pesquisa/client_data_set.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

TClientDataSet* NovoDataSetMarcas(QObject* Dono)
{
    auto* ds = new TClientDataSet(Dono);
    ds->setObjectName(QStringLiteral("cdsMarcas"));
    ds->AddField(QStringLiteral("ID"));
    ds->AddField(QStringLiteral("DESCRICAO"));
    return ds;
}

QLineEdit* NovoEditCodigoMarca(QWidget* Pai)
{
    auto* edit = new QLineEdit(Pai);
    edit->setObjectName(QStringLiteral("edtCodMarca"));
    edit->setMaxLength(9);
    // The pattern also accepts an empty text, so a blank code must be checked by the caller.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")), edit));
    return edit;
}
