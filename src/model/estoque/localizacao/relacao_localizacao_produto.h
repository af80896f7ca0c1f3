#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"

#include <QDateTime>
#include <QString>

// A product, grade or lot placed at a stock location of a branch
// (RELACAOLOCALIZACAOPRODUTO).
class TRelacaoLocalizacaoProduto {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(int, Id_Localizacao, 0)
    MOVANTA_COLUNA(QString, CodProd, {})
    MOVANTA_COLUNA(QString, CodGrade, {})
    MOVANTA_COLUNA(QString, CodLote, {})
    MOVANTA_COLUNA(QString, Usuario, {})
    MOVANTA_COLUNA(QDateTime, Dt_Relacionamento, {})
    MOVANTA_COLUNA(QString, Localizacao, {})
};

// The products placed at one location; owns its rows.
class TColRelacaoLocalizacaoProduto : public TListaDe<TRelacaoLocalizacaoProduto> {
public:
    TColRelacaoLocalizacaoProduto() : TListaDe<TRelacaoLocalizacaoProduto>(true) {}
};
