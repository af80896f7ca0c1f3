#pragma once

#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"

#include <QList>
#include <QPair>
#include <QVariantHash>
#include <memory>

class TParametrosBO;
class TProduto;
class TSQLConnection;

// What the item section keeps between its handlers: the parameters read on
// the form's connection and whether the product typed was refused.
struct TItensDigEmNf::Dados {
    Dados();
    ~Dados();
    TParametrosBO& parametros(TSQLConnection* Conexao);

    std::unique_ptr<TParametrosBO> bo;
    bool recusado = false;
    int tipoEncontrado = 0;  // how the typed text found the product (4: a sale unit's barcode)
    QString textoDigitado;   // the text the clerk typed, kept for the unit barcode  // the product typed was refused by the repeat or lookup step
};

namespace itensDigEmNf {

// Decimals the item fields show quantities and prices with.
inline constexpr int kCasasQuantidade = 3;
inline constexpr int kCasasPreco = 2;
inline const QString kGradePadrao = QStringLiteral("0000 - GRADE PADRÃO");


// The branch has a stock row (COMPPROD) of the product and grade.
bool existeEstoque(TSQLConnection* Conexao, const QString& CodProd, const QString& CodGrade);

// The columns of a row as the lines of a memo, trailing blanks cut.
QString linhasSemBrancos(const QVariantHash& Linha, const QStringList& Colunas);

// One occurrence of the product in a document as "Produtos Repetidos"
// lists it: the line's values, and the grade it is kept under for plain
// and grid products (the standard grade otherwise).
IDialogosDigEmNf::TItemRepetido itemRepetido(const TPedidoi& Linha, const TProduto* Produto);

}  // namespace itensDigEmNf
