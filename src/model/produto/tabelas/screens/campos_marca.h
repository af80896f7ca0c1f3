#pragma once

class QLineEdit;
class QObject;
class QWidget;
class TClientDataSet;

// What the brand screens share: their data set of brands (fields ID and
// DESCRICAO, named "cdsMarcas") and the brand code edit ("edtCodMarca":
// digits only, at most 9).
TClientDataSet* NovoDataSetMarcas(QObject* Dono);
QLineEdit* NovoEditCodigoMarca(QWidget* Pai);
